#pragma once
// The marker FBUCHEN.LAU of a bulk run: its layout, its pure encoding and decoding, and the
// repair of a run that a kill or a power loss interrupted.
//
// A bulk run writes the header and one entry per account file of the chart before its first
// write, and an entry for every other account file before that file is first written, each
// flushed before a file it names is written. At its end the files are flushed and the
// marker is emptied.
//
// Header (LAUFMARKE_KOPF bytes):
//     0  the tag "ZELVOLA2"
//     8  the journal's record count before the run (64 bits, little-endian)
//    16  the anchor: the check sum of the journal's last record then (0 for none)
//    24  the check sum over bytes 0 to 23
// Entry (LAUFMARKE_EINTRAG bytes):
//     0  the account file's name (16 characters, 1252, padded with spaces)
//    16  its record count before the run
//    24  the check sum over bytes 0 to 23, begun with the header's check sum
//
// A header shorter than its length, or a part of an entry at the end, is a write that a
// kill cut: what it would name was not written yet, so it counts as not there. Beyond that
// a marker is acted on only when it is whole (every check sum holds), belongs to the
// journal as it is (the anchor matches, the journal holds the counted records), names only
// account files, and no count exceeds its file. Any other marker, and a marker of the older
// layout without check sums ("ZELVOLAU"), is refused: nothing is cut, the marker stays, and
// the message names it and says what to do.
#include "platform/satzdatei.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>

inline constexpr char LAUFMARKE_KENNUNG[8] = {'Z', 'E', 'L', 'V', 'O', 'L', 'A', '2'};
inline constexpr char LAUFMARKE_KENNUNG_ALT[8] = {'Z', 'E', 'L', 'V', 'O', 'L', 'A', 'U'};
inline constexpr int LAUFMARKE_KOPF = 32;
inline constexpr int LAUFMARKE_EINTRAG = 32;
inline constexpr int LAUFMARKE_NAME = 16;
// Longer than any run writes (a header and an entry per account file of the chart, and of
// the accounts outside it that the run posts to).
inline constexpr int64_t LAUFMARKE_GROESSTE = 4 * 1024 * 1024;

// The header of a run that starts at the journal's record count, with its anchor.
QByteArray laufmarke_kopf(int64_t journal_anzahl, uint64_t journal_summe);
// The entry of an account file with its record count before the run, for that header.
QByteArray laufmarke_eintrag(const QByteArray& kopf, const QString& name, int64_t anzahl);

// What a marker holds.
struct Laufmarke {
    int64_t journal_anzahl = 0;
    uint64_t journal_summe = 0;
    QHash<QString, int64_t> kontenblaetter;  // name -> record count before the run
    QStringList reihenfolge;                 // the names in the marker's order
};

enum class Laufmarkenbefund { ganz, alt, beschaedigt, fremd };
// Decodes the whole marker file (at least a header long). fremd receives the names that
// are no account-file names.
Laufmarkenbefund laufmarke_dekodieren(const QByteArray& datei, Laufmarke& m, QStringList& fremd);

// Repairs after a marker left behind; the journal is locked by this program. The bookings
// after the marked journal count stay that have both account-file records, the rest is cut
// off the journal and the account files, the balance file is rebuilt and the marker
// emptied. Returns what was repaired, for the message. Throws Markenfehler (nothing
// changed) for a marker that is not acted on.
QString laufmarke_reparieren(Satzdatei& marke, Satzdatei& journal, const QString& ordner, const QString& salden_pfad);
