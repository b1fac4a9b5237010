#pragma once
// The hand-over of an invoice to the bookkeeping program: one line (its columns in
// foundation/rechnungsuebergabesatz.h) appended to ZELVO_RU.DAT of the client folder under
// the lock of the whole file, which the bookkeeping program's import takes as well. Each
// document handed over is noted beside it, so that printing it again says so.
#include "foundation/rechnungsuebergabesatz.h"

#include <QDate>
#include <QString>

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
// owner alone. It is made holding its mark, the line "ZELVO_RU.UEB 2", and is never without it
// from then on (never empty, not after a kill either). Each hand-over appends one note under
// the file's lock,
//     "<state> <kind> <day of the hand-over> <document date> <number>"
// state "B" (begun) while its line is on the way, "E" (done) once the line is in the hand-over
// file; dates "dd.mm.yyyy", "-" for a document date that names no day; the number as the
// hand-over file carries it (uebergabetext), blanks around it left out. A document without a
// number is not noted. A record made before the mark existed begins with a note without
// state, "<kind> <day> <date> <number>": it is read as it stands, such notes count as done,
// and the notes appended to it have their state.
QString uebergabevermerk_pfad();
inline const QString UEBERGABEVERMERK_KENNZEILE = QStringLiteral("ZELVO_RU.UEB 2");
// The number of a document as its note holds it.
QString vermerknummer(const QString& nummer);

// Hands the document over: its note first, as begun, then its line, then the note done, so
// that no document is ever in the hand-over file without its note. The note's file stays
// locked until the line is on disk and the note is done; a line that cannot be written takes
// its note back, and a missing record is made with its mark first. A kill between note and
// line or before the note is done leaves it begun: printing the document again says that it
// is not known whether it reached the books and asks before it is handed over again. False,
// with the file concerned and the reason, when the note or the line could not be written
// (then neither is in its file).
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
    QString grund;  // unbekannt: what could not be read, in the words of a message
};
// Reads the notes as their writers leave them, never through a symbolic link; CR alone ends
// a line as CR LF does. A record that is empty or does not begin with its mark (nor with a
// note of a record made before the mark existed) was emptied or cut at its start, and a note
// that does not read (cut off, garbled) may have named the document: either counts as
// unbekannt, unless a note that reads names it (a done note before a begun one).
Uebergabestand uebergeben_am(const Uebergabedokument& dokument);
