/*
 * Compares bytes with a stored file and words the first difference for a test's failure message.
 * The comparison finds the offset, one helper cuts out the bytes around it on each side, the other
 * makes them printable. In writing mode nothing is compared: the given bytes replace the stored
 * file.
 */
#include "erwartung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace {

// The bytes readable: printable ASCII as it is, everything else as \xNN (\r and \n too).
std::string lesbar(const QByteArray& b) {
    std::string s;
    for (const char c : b) {
        // Where char is signed, a byte such as 0xE4 would be negative and index outside ziffern;
        // as unsigned it gives E and 4.
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7F && u != '\\') {
            s += c;
        } else {
            static const char ziffern[] = "0123456789ABCDEF";
            s += "\\x";
            s += ziffern[u >> 4];
            s += ziffern[u & 0xF];
        }
    }
    return s;
}

// The line of b that holds the offset (without its line end), or, in bytes without a line
// end, 32 bytes either side of it.
QByteArray umgebung(const QByteArray& b, qsizetype stelle) {
    if (!b.contains('\n')) {
        const qsizetype von = std::max<qsizetype>(0, stelle - 32);
        return b.mid(von, 64);
    }
    // Offset 0 is handled apart because lastIndexOf takes a start of -1 as the last byte. An
    // offset on a line end yields the line it closes.
    const qsizetype anfang = stelle == 0 ? 0 : b.lastIndexOf('\n', stelle - 1) + 1;
    qsizetype ende = b.indexOf('\n', stelle);
    if (ende < 0) ende = b.size();
    return b.mid(anfang, ende - anfang);
}

}  // namespace

::testing::AssertionResult wie_erwartet(const QByteArray& ist, const QString& erwartung) {
    const QString pfad = QStringLiteral(ZELVO_TESTDATEN "/") + erwartung;
    if (qEnvironmentVariableIntValue("ZELVO_ERWARTUNG_SCHREIBEN") == 1) {
        QDir().mkpath(QFileInfo(pfad).path());
        QSaveFile f(pfad);
        // A short write fails too; until commit succeeds, the previous expected file stays in
        // place.
        if (!f.open(QIODevice::WriteOnly) || f.write(ist) != ist.size() || !f.commit())
            return ::testing::AssertionFailure() << "the expected file " << pfad.toStdString() << " was not written";
        return ::testing::AssertionSuccess();
    }
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return ::testing::AssertionFailure() << "the expected file " << pfad.toStdString() << " cannot be read";
    const QByteArray soll = f.readAll();
    if (ist == soll) return ::testing::AssertionSuccess();
    qsizetype stelle = 0;
    // If one side is a prefix of the other, the offset stops at the shorter length.
    const qsizetype gemeinsam = std::min(ist.size(), soll.size());
    while (stelle < gemeinsam && ist[stelle] == soll[stelle]) ++stelle;
    auto fehler = ::testing::AssertionFailure();
    fehler << erwartung.toStdString() << ": " << ist.size() << " bytes, " << soll.size()
           << " expected; the first difference at byte " << stelle;
    if (soll.contains('\n')) fehler << ", line " << soll.left(stelle).count('\n') + 1;
    fehler << "\n  expected: " << lesbar(umgebung(soll, std::min(stelle, soll.size())))
           << "\n  written:  " << lesbar(umgebung(ist, std::min(stelle, ist.size())));
    return fehler;
}
