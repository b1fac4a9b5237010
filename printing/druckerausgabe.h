#pragma once
// The program's current printer and the sink that draws on it: a printer reached
// through the system's print service, or a PDF file, which is how a user without a
// printer keeps a list.
#include "printing/druckausgabe.h"

#include <QList>
#include <QSizeF>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

struct DruckerwahlSatz {
    QString Druckername;      // an installed printer; empty: the system's default printer
    int16_t Pdf = 0;          // -1: the output goes into the PDF file
    QString Pdfdatei;         // full path of that file
    int16_t Ausrichtung = 1;  // 1 portrait, 2 landscape
};

// The current printer of the program (chosen in the printer choice, kept for the
// following prints). Without any installed printer it starts as the PDF file.
DruckerwahlSatz& aktueller_drucker();

// An installed printer: its device name and where it stands (the old "port").
struct Druckerangabe {
    QString Name;
    QString Ort;
};
// The installed printers; tests replace the list.
QList<Druckerangabe> drucker_auflisten();
void druckerliste_vorgeben(const QList<Druckerangabe>* liste);  // nullptr: ask the system

// The name shown for the current printer: the printer's device name, or "PDF-Datei".
QString druckername_anzeigen();
// The device name shown for the PDF choice.
inline const QString PDF_DRUCKERNAME = QStringLiteral("PDF-Datei");
// The sheet of the current printer in twips, in its orientation (A4 when unknown).
QSizeF drucker_seitengroesse();

// The unprintable edge of a common office laser printer, kept free on every side of a
// PDF page, so that what the old printers printed fits on the PDF sheet as well.
inline constexpr double PDF_RAND_MM = 4.2;

// The PDF file offered for the next print: in the folder of the last PDF file (kept in
// ZELVO_S.INI [Sonstiges] PDF_Ordner), else in the user's documents folder, which is
// created when missing (a folder that cannot be made or written is reported by name and
// the home folder offered instead); named after the program and the document
// ("ITMO_NT_Artikelliste.pdf"), with a number when that file exists.
QString pdf_vorschlag(const QString& dokument = {});
// Asks for the file with the dialog until the user chooses one that does not exist yet or
// agrees to replace it ("No" asks again); ".pdf" is appended to a name without an
// extension. Empty: cancelled.
QString pdf_datei_erfragen(const std::function<QString(const QString& vorschlag)>& dialog, const QString& vorschlag);
// Takes the file the user chose as the current PDF file (".pdf" appended when it has no
// extension) and keeps its folder for the next one.
void pdf_datei_merken(const QString& datei);
// Whether the current PDF file was set since the last print into a PDF file (by the user's
// choice, or by the program or a test that set aktueller_drucker().Pdfdatei): such a file
// is taken as chosen. A file already printed into is asked for again.
bool pdf_datei_vorgegeben();
// Whether the current PDF file is the one the user chose through pdf_datei_merken.
bool pdf_datei_vom_benutzer();
// The print into the current PDF file begins: the next one asks again.
void pdf_datei_verbrauchen();
// Checks the folder of the current PDF file before printing into it; a folder that is
// missing or cannot be written is reported with the file and the folder named. False:
// nothing is printed.
bool pdf_ordner_pruefen();

// A sink on the current printer. Nothing is printed before beginnen(); a new page is
// fed only when something is drawn after it, so an empty last page never comes out.
std::unique_ptr<Druckausgabe> druckerausgabe_erzeugen();
