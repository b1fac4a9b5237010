#pragma once
// The program's current printer and the sink that draws on it: a printer reached
// through the system's print service, or a PDF file, which is how a user without a
// printer keeps a list.
#include "printing/druckausgabe.h"

#include <QList>
#include <QSizeF>
#include <QString>

#include <cstdint>
#include <memory>

struct DruckerwahlSatz {
    QString Druckername;    // an installed printer; empty: the system's default printer
    int16_t Pdf = 0;        // -1: the output goes into the PDF file
    QString Pdfdatei;       // full path of that file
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
// created when missing; named after the program, with a number when that file exists.
QString pdf_vorschlag();
// Takes the chosen file as the current PDF file (".pdf" appended when it has no
// extension) and keeps its folder for the next one.
void pdf_datei_merken(const QString& datei);

// A sink on the current printer. Nothing is printed before beginnen(); a new page is
// fed only when something is drawn after it, so an empty last page never comes out.
std::unique_ptr<Druckausgabe> druckerausgabe_erzeugen();
