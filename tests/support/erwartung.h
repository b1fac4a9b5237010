#pragma once
// Files compared with an expected file of tests/testdaten, byte for byte: the text baselines
// of the fixed-column formats. A difference is reported at its first byte, with its line
// (counted from 1) and both lines as they stand, or, in a file without line ends, the bytes
// around it; bytes outside printable ASCII are shown as \xNN.
// With ZELVO_ERWARTUNG_SCHREIBEN=1 in the environment the bytes become the expected file
// and the comparison passes: for a deliberate change of a format, whose diff is then read.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

// erwartung: the expected file's path below tests/testdaten ("dtaus/DTAUS0").
::testing::AssertionResult wie_erwartet(const QByteArray& ist, const QString& erwartung);
