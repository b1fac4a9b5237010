#pragma once
// The log of the presses of the booking window in FBUCHEN.LAU: its layout, its pure
// encoding and decoding, and its replay into the books after a kill or a power loss.
//
// Each entry: a header of PROTOKOLL_KOPF bytes
//     0  the tag "ZELVOPRO"
//     8  the number of the log's cycle (64 bits, little-endian)
//    16  the entry's number in the cycle, from 1
//    24  the length of the content that follows the header
//    32  the check sum over the first 32 header bytes and the content
// and the content: the anchor (the journal's record count before the press and the check
// sum of the journal's last record then, 8 bytes each), then per write of the press the
// length of the file's name (1 byte), the name (1252), the byte position (8), the number
// of bytes (4) and the bytes. The entries of a cycle follow each other from the start of
// the file; the cycle ends when the header at the start is emptied. The file is kept at a
// fixed length written once, so that flushing an entry moves data only.
//
// Every cycle this version writes begins with a tag entry (number 1): the anchor empty and one
// write named PROTOKOLL_FASSUNG of no bytes at position 0, then the presses' entries from
// number 2 on. An earlier version reads the tag entry whole and takes its name for a file
// outside the books: it refuses the log in words, writes nothing and keeps it, instead of
// taking this version's statements (below) for a torn entry and emptying the log. A log
// without it (an earlier version's) is replayed as before.
//
// Among the writes stand statements of the press, each with an empty name: at position 1
// an account whose file the press writes (its text, the name the file was written under),
// at 2 the split bookings' counter account the press writes (its text, BUCHUNG_DOP_TEXT as
// it was then), at 3 the bytes the write that follows replaces (a record changed in place).
// A log of an earlier version has none: it is replayed as before.
//
// A workstation that works in another's log (or its own after a failure) marks it taken
// over first, behind its last entry ("ZELVOUEB" and the cycle): the log's owner then no
// longer writes on in it nor empties it, and whoever takes the journal next works it in
// again, the owner too, until it is emptied.
//
// The replay writes only into the books files of the year folder, named exactly as the
// books name them: FJOURNAL.KON, FSALDEN.DAT and the account files. A log that names any
// other file is refused whole and nothing is written. So is a log that writes where its
// presses cannot have written. Each press writes only inside its own window in each file,
// in whole records at record boundaries: its own records one after the other into the
// journal from the count of its anchor on and into an account file from the file's end
// before the press on, and the balance records of accounts of the chart in place in
// FSALDEN.DAT. Account files are those of the accounts of the chart, that of the split
// bookings' counter account, and those the press itself names; the chart and the counter
// account's setting are those held in memory and, for a log another workstation wrote since
// they were read, those on disk. A record changed in place stands before the journal's
// anchor or inside its account file, and what stands there is what it replaces or the new
// record (or the new one begun over it). Every record the log writes in the journal and the
// account files holds before the replay what was there before the press, a part of what
// the press writes, or that.
//
// The replay writes no balance records: after the journal and the account files it sums
// FSALDEN.DAT anew from the account files of every account of the year's chart on disk.
#include "platform/laufzeit.h"
#include "platform/satzdatei.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <utility>
#include <vector>

inline constexpr char PROTOKOLL_KENNUNG[8] = {'Z', 'E', 'L', 'V', 'O', 'P', 'R', 'O'};
inline constexpr int PROTOKOLL_KOPF = 40;
inline constexpr int PROTOKOLL_ANKER = 16;
inline constexpr int64_t PROTOKOLL_GROESSE = 1024 * 1024;
// The name of the tag entry's write: what an earlier version shows as the file it does not
// know, so its words say what to do.
inline constexpr char PROTOKOLL_FASSUNG[] =
    "Protokoll einer neueren Programmversion - das Jahr dort öffnen, diese Datei nicht löschen";

// 64-bit little-endian numbers and the check sum (FNV-1a) of the marker file.
void zahl64_setzen(char* z, int64_t wert);
int64_t zahl64(const char* z);
uint64_t pruefsumme(const char* z, size_t n, uint64_t h = 14695981039346656037ull);
// The check sum of the journal's record nr (0 for nr 0, 1 when it cannot be read): the
// anchor that ties the log and the bulk-run marker to the books they belong to.
uint64_t journalsatz_summe(const Satzdatei& journal, int64_t nr);

// The records from the start of the bytes, each satz long (one record when satz is 0),
// without the mark the journal and account views set in place at any time (the two bytes
// at 170: Markierung of a journal record, Frei2 of an account record).
QByteArray ohne_marke(QByteArray saetze, qsizetype satz = 0);

// True for the names of the books files a posting writes: FJOURNAL.KON, FSALDEN.DAT and an
// account file ("F", an account of at most 7 characters without separator, ":" or "..",
// ".KON"), spelt as the books spell them.
bool buecherdatei_name_ok(const QString& name);
bool kontenblatt_name_ok(const QString& name);

// One write of a press.
struct Protokollschreiben {
    Protokollschreiben() = default;
    Protokollschreiben(QString n, int64_t p, QByteArray b, QByteArray v = {})
        : name(std::move(n)), position(p), bytes(std::move(b)), vorher(std::move(v)) {}
    QString name;
    int64_t position = 0;
    QByteArray bytes;
    QByteArray vorher;  // a record changed in place: the bytes it replaces (else empty)
};

// One entry: the anchor, the writes of its press and the accounts whose files it writes
// (the split bookings' counter account apart).
struct Protokolleintrag {
    int64_t journal_anzahl = 0;
    uint64_t journal_summe = 0;
    std::vector<Protokollschreiben> schreiben;
    QStringList konten;
    QString splittkonto;
};

// The content of an entry (what follows its header).
QByteArray protokolleintrag_inhalt(const Protokolleintrag& e);
// The whole entry, header and content.
QByteArray protokolleintrag_kodieren(uint64_t zyklus, uint64_t nummer, const QByteArray& inhalt);
// The content of the tag entry that begins a cycle.
QByteArray protokollkennung_inhalt();

// The entries of the log's cycle whose check sums hold, in order; a torn entry (a press
// that was never acknowledged) and what follows it are left out, and so is a whole entry
// whose content this version cannot read (unlesbar: the log is then not worked in). fremd: the names of
// whole entries that are no books files (the log is then not worked in).
struct Protokollinhalt {
    bool gekennzeichnet = false;  // the cycle begins with the tag entry
    std::vector<Protokolleintrag> eintraege;
    QStringList fremd;
    bool unlesbar = false;  // a whole entry whose content this version cannot read
    uint64_t zyklus = 0;
    int64_t ende = 0;  // where the last whole entry ends
};
Protokollinhalt protokoll_dekodieren(const QByteArray& datei);

// What the header at the start of the marker file says.
enum class Markenart { leer, lauf, protokoll };
// kopf, when given, receives the first PROTOKOLL_KOPF bytes.
Markenart markenart(const Satzdatei& marke, char* kopf = nullptr);

// The take-over mark behind the log's last entry (at ende) for the cycle: set (flushed),
// and whether it stands there.
void protokoll_uebernehmen(Satzdatei& marke, int64_t ende, uint64_t zyklus);
bool protokoll_uebernommen(const Satzdatei& marke, int64_t ende, uint64_t zyklus);

// Works the log into the files of the year folder: it is marked taken over, every write
// into the journal and the account files it holds that the files lack is made, the files
// are flushed, the balances are summed again from the account files on disk, and the log
// is emptied. The journal is locked by the caller. Returns what was repaired (empty when
// the files already held everything). Throws Markenfehler when the log names a file that
// is no books file, does not belong to the journal as it stands, or writes where its presses
// cannot have written (nothing written, the log kept; the words name the file and what is
// wrong with it); for the file of an account neither the chart nor the split bookings'
// setting knows (a log of an earlier version, which names no accounts), its words say which
// account or text of "Text f. Doppelbuchung" to give back. A log is emptied only after it
// was worked in.
QString protokoll_nachholen(Satzdatei& marke, const Satzdatei& journal, const QString& ordner,
                            const QString& salden_pfad);

// A marker file that is not acted on: damaged, stale, or naming files that are not the
// books'. Its text names the file and says what to do.
struct Markenfehler : Laufzeitfehler {
    explicit Markenfehler(const QString& text);
};

// "Beleg vom dd.mm (Soll/Haben)" of a journal record, for the repair's message.
QString journalbuchung_beschreiben(const char* journalsatz);

// The text of a refused marker file: what is wrong with it (a sentence) and what to do.
QString markenfehler_text(const QString& pfad, const QString& grund);
