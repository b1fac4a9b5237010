#pragma once
// The printout of the calculation document through the print engine: the copies of a run,
// the head of the first page (page set-up, letterhead, address block, object and project,
// the kind's name as the title) and of every following page, the column headings, every
// line in the order of its kind's print pattern with the page break under the bottom
// margin, the rules and page feeds of the line kinds, the closing sum block, and for the
// calculation printout the cost and factor columns with the running cost sums.
//
// Positions are centimetres of the client's invoice layout, drawn at cm x 567 twips; the
// y of the line being printed is Druckzeile, in centimetres.
#include "calculation/worksheet/kalkulationsdokument.h"

#include <QString>
#include <QStringList>

#include "platform/geld.h"

#include <array>
#include <cstdint>

// The y (cm) at which the current line's columns are printed.
inline double Druckzeile = 0;
// The print options of the print dialog (-1 on), kept until its next print.
inline int16_t Menge_unterdruecken = 0;
inline int16_t Einzelpreise_unterdruecken = 0;
inline int16_t Gesamtpreise_unterdruecken = 0;
// The cost sums of the calculation printout (material, stock, external, machines, wage
// minutes), from the start of each copy: each position's cost times its quantity rounded to the
// cent as the document prices its purchase sum, added in whole cents (the wage minutes to the
// hundredth by the same rule).
inline std::array<Geld, 5> Kostenspaltensummen{};

// Prints Dokument kopien times on ziel (-1 printer, 0 preview) as kind art; each copy is
// a document of its own with its own first-page head. No copies, no print.
void dokument_drucken(int16_t ziel, int16_t art, int16_t kopien);

void erste_seite_kopf_drucken(int16_t ziel, int16_t art);
void folgeseite_kopf_drucken(int16_t ziel, int16_t art);
void spaltenkoepfe_drucken(int16_t ziel, int16_t art, double linker_rand);
// Druckzeile = the target's current y.
void druckzeile_nachfuehren(int16_t ziel);

// The columns of line zeile of Dokument, at Druckzeile; the kind is the document's.
void menge_drucken(int16_t ziel, int zeile, int16_t art, const QString& mengentext, const QString& einheit);
void titelnummer_drucken(int16_t ziel, int zeile);
void positionstext_drucken(int16_t ziel, int zeile);
void artikelnummer_drucken(int16_t ziel, int zeile, int16_t art, double x);
void zeilentext_drucken(int16_t ziel, int zeile);
void einzelpreis_drucken(int16_t ziel, int zeile);
void gesamtpreis_drucken(int16_t ziel, int zeile);
void kalkulationsspalten_drucken(int16_t ziel, int zeile);

// The print lines of a line's text: each line break (CR LF, CR or LF) ends one; a text
// ending in a break has an empty last line; an empty text is one empty line.
QStringList druckzeilen_des_textes(const QString& text);

// Prints Dokument once, as its own kind, into the PDF file datei through the printer
// target (the program's printer choice is kept), without asking for the file. True when
// the file was written.
bool dokument_in_pdf_drucken(const QString& datei);
