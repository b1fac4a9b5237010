#pragma once
// The hand-over of an invoice to the bookkeeping program: one line (its columns in
// foundation/rechnungsuebergabesatz.h) appended to ZELVO_RU.DAT of the client folder under
// the lock of the whole file, which the bookkeeping program's import takes as well. Each
// document handed over is noted beside it, so that printing it again says so.
#include "foundation/rechnungsuebergabesatz.h"

#include <QDate>
#include <QString>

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

// The notes of the documents handed over: ZELVO_RU.UEB in the client folder, one line per
// hand-over, "<kind> <day of the hand-over> <document date> <number>" (dates "dd.mm.yyyy",
// "-" for a document date that names no day), appended under the file's lock and readable
// by its owner alone. A document without a number is not noted.
QString uebergabevermerk_pfad();
bool uebergabe_vermerken(const Uebergabedokument& dokument, const QDate& am, QString* fehler = nullptr);
// The day the document was last handed over (an invalid date when its note holds none that
// reads); nothing when it never was, or when it has no number.
std::optional<QDate> uebergeben_am(const Uebergabedokument& dokument);
