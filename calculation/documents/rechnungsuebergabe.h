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

// The notes of the documents handed over: ZELVO_RU.UEB in the client folder, one line per
// hand-over, "<kind> <day of the hand-over> <document date> <number>" (dates "dd.mm.yyyy",
// "-" for a document date that names no day), appended under the file's lock and readable
// by its owner alone. A document without a number is not noted.
QString uebergabevermerk_pfad();

// Hands the document over: its note first, then its line, so that no document is ever in
// the hand-over file without its note. The note's file stays locked until the line is on
// disk; a line that cannot be written takes its note back. A kill between the two leaves a
// note without a line: printing the document again asks before it is handed over again,
// and nothing is posted twice. False, with the file concerned and the reason, when the
// note or the line could not be written (then neither is in its file).
bool rechnung_uebergeben_und_vermerken(const RechnungsuebergabeSatz& satz, const Uebergabedokument& dokument,
                                       const QDate& am, QString* fehler = nullptr);

// What the notes say of a document.
struct Uebergabestand {
    enum class Art {
        nie,         // never handed over (or it has no number)
        uebergeben,  // handed over on the day am (invalid when its note names none that reads)
        unbekannt,   // the notes cannot be read, or one of them: it may have been handed over
    };
    Art art = Art::nie;
    QDate am;
    QString grund;  // unbekannt: what could not be read, in the words of a message
};
// Reads the notes as their writers leave them, never through a symbolic link; CR alone ends
// a line as CR LF does. A note that does not read (cut off, emptied, garbled) counts as one
// that may name the document, unless a note that reads names it.
Uebergabestand uebergeben_am(const Uebergabedokument& dokument);
