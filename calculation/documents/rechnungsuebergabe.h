#pragma once
// The hand-over of an invoice to the bookkeeping program: one line (its columns in
// foundation/rechnungsuebergabesatz.h) appended to ZELVO_RU.DAT of the client folder under
// the lock of the whole file, which the bookkeeping program's import takes as well. Each
// document handed over is noted beside it, so that printing it again says so.
#include "foundation/rechnungsuebergabesatz.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

// Appends the line to the hand-over file; false and the reason when it could not be
// opened, locked or written, or when the amount does not fit its columns (then nothing of
// the line is in the file).
bool rechnung_anhaengen(const RechnungsuebergabeSatz& satz, QString* fehler = nullptr);

// A document as its hand-over note names it: kind, number (blanks around it do not count)
// and date (the header's day number), so that a number used again later is another document.
struct Uebergabedokument {
    int Dokumentart = 0;
    QString Nummer;
    double Datum = 0;
};

// The record of the documents handed over: ZELVO_RU.UEB in the client folder, readable by its
// owner alone. It is made holding its mark, the line "ZELVO_RU.UEB 3", and is never without it
// from then on (never empty, not after a kill either). Each hand-over appends one note under
// the file's lock,
//     "<state> <kind> <day of the hand-over> <document date> <number> #<check>"
// state "B" (begun) while its line is on the way, "E" (done) once the line is in the hand-over
// file, turned in place; dates "dd.mm.yyyy", "-" for a document date that names no day; the
// number as the hand-over file carries it (uebergabetext), blanks around it left out; the check
// eight hex digits of the MD5 of the note's code page bytes between its state and its check, so
// that the state may turn and a note cut anywhere (before the next note is appended behind it or
// after) is told from a whole one. A document without a number is not noted.
// Records of earlier versions are read as they stand, their notes without a check: one marked
// "ZELVO_RU.UEB 2", and one made before the mark existed, which begins with a note without
// state, "<kind> <day> <date> <number>" (such notes count as done). Such a record that reads
// whole is given the present form under its lock before the next note: its notes with their
// state and check behind the mark. A record that holds nothing (0 bytes) was emptied outside
// the program (a file server's crash, a restore, a tool): its notes are lost, so it is a record
// that cannot be read, kept as it is until the user has it renewed. A program that knows only
// the notes without a check reads the present mark as a record cut at its start and asks about
// every document; it never takes a note with its check for that of another number.
QString uebergabevermerk_pfad();
inline const QString UEBERGABEVERMERK_KENNZEILE = QStringLiteral("ZELVO_RU.UEB 3");
// The number of a document as its note holds it.
QString vermerknummer(const QString& nummer);

// Hands the document over: its note first, as begun, then its line, then the note done, so
// that no document is ever in the hand-over file without its note. The note's file stays
// locked until the line is on disk and the note is done; a line that cannot be written takes
// its note back, and the record is given its present form first (vermerkverzeichnis_vorbereiten).
// A note the record ends with cut off is kept one that never reads whole: the new note follows
// it on a line of its own. A kill between note and line or before the note is done leaves it
// begun: printing the document again says that it is not known whether it reached the books
// and asks before it is handed over again. False, with the file concerned and the reason, when
// the note or the line could not be written (then neither is in its file).
bool rechnung_uebergeben_und_vermerken(const RechnungsuebergabeSatz& satz, const Uebergabedokument& dokument,
                                       const QDate& am, QString* fehler = nullptr);

// What the notes say of a document.
struct Uebergabestand {
    enum class Art {
        nie,         // never handed over (or it has no number)
        uebergeben,  // handed over on the day am (invalid when its note names none that reads)
        begonnen,    // a hand-over begun on the day am whose line was never confirmed
        unbekannt,   // the notes cannot be read, or one of them: it may have been handed over
    };
    Art art = Art::nie;
    QDate am;
    QString grund;            // unbekannt: what could not be read, in the words of a message
    bool erneuerbar = false;  // unbekannt: the record was read, and vermerkverzeichnis_erneuern helps
    bool leer = false;        // unbekannt: the record holds nothing, renewed every document reads "nie"
};
// Reads the notes as their writers leave them, never through a symbolic link; CR alone ends
// a line as CR LF does. A record that does not begin with its mark (nor with a note of a record
// made before the mark existed) was emptied or cut at its start: every document it does not
// name in a note that reads counts as unbekannt. A note with its check that does not hold (cut
// off, garbled) counts as unbekannt for each document whose note it could be the beginning of,
// and for no other; a note without a check in a record of an earlier version that does not read
// counts as unbekannt for every document, as it did there. A note that reads and names the
// document wins over both (a done note over a begun one).
Uebergabestand uebergeben_am(const Uebergabedokument& dokument);

// Gives the record its present form under its lock before a note is appended: made with its
// mark when there is none; one of an earlier version that reads whole rewritten with its notes
// checked. One that does not read whole, or holds nothing, is left as it is: a note appended to
// it keeps every other document asked about. False and the reason when the record could not be made, read or written.
bool vermerkverzeichnis_vorbereiten(QString* fehler = nullptr);
// The name under which a record that cannot be read is kept when it is renewed on the day am:
// "ZELVO_RU_<yyyymmdd>.UEB" in the client folder, "_2", "_3" ... behind the date when taken.
QString vermerkverzeichnis_sicherung(const QDate& am);
// Renews a record that cannot be read, under its lock: its content is kept whole under the name
// sicherung (taken already: refused), and only then is it replaced by a record in its present
// form that holds every note of it that reads (a cut or garbled note and one of a document
// whose note is lost is left out: such a document then reads as never handed over; renewed
// from a record that holds nothing, every document does). A kill at
// any step leaves the old record under one of the two names and the record whole. A record in
// its present form that reads whole (renewed meanwhile by another program) is left as it is, and
// nothing is kept. False and the reason when anything failed; the record is then as it was.
bool vermerkverzeichnis_erneuern(const QString& sicherung, QString* fehler = nullptr);

// A line of the hand-over file whose Beleg (blanks around it left out) is what the line holds of
// one of belege (uebergabe_beleg: a number longer than the column is compared by the beginning
// the line holds of it): its number in the file from 1 and its fields. A document whose line
// stands there is posted when the bookkeeping program imports the file (or was, when the file
// was kept after its import), whatever its note says.
struct WartendeUebergabezeile {
    int Zeilennummer = 0;
    Uebergabezeile Zeile;
};
// The first such line of the document of the kind art with the number nummer (the line of
// another document with the same Beleg, uebergabezeile_anderer_art, left out), none when the
// file is missing or holds none; false and the reason when the file cannot be read (then nothing
// is known of its lines). The file is read in one pass up to that line, never held whole.
bool wartende_uebergabezeile_suchen(int art, const QString& nummer, const QStringList& belege,
                                    std::optional<WartendeUebergabezeile>& gefunden, QString* fehler = nullptr);

// The first line of the booking text the hand-over gives a document of the kind art with the
// number nummer: a kind that lowers the customer's debt (a credit note) by its name
// ("GUTSCHRIFT 1"), every other as "Ausgangsrechnung 1".
QString uebergabe_buchungstext(int art, const QString& nummer);
// Whether a waiting line is that of another document than the one of the kind art with the
// number nummer: each kind numbers from 1, so a line with the same Beleg whose booking text
// names the same number under another kind ("Ausgangsrechnung 1" beside "GUTSCHRIFT 1") is
// another document. A line whose text names no kind (typed over) is never taken as another.
bool uebergabezeile_anderer_art(const Uebergabezeile& zeile, int art, const QString& nummer);
