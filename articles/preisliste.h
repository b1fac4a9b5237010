#pragma once
// The price list of the client's articles: one line per article with its short text,
// optionally its key, and its price from the chosen cost kinds with its price unit, under a
// title, two head lines and two foot lines. The layout is kept per client in section
// "Artikel" of the client settings; the list goes to the printer or the screen preview
// through the print engine.
#include "platform/geld.h"

#include <QString>

#include <array>
#include <cstdint>

// The layout, each value under its key. For the head, foot and title the key ending in
// _OBEN holds the distance from the left and the one ending in _LINKS the distance from the
// top (stored files hold them so); the column keys mean what they say. Centimetres.
// Defaults for keys not stored: the price column ends 18 cm from the left (inside a right
// margin of 2 cm on A4) and the article lines print at 11 points, so that short text, key
// and a five-digit price share an A4 line. A price column past the page's right margin
// (Rand_rechts) ends at the margin.
struct PreislistenLayoutSatz {
    double AR_RAND_OBEN = 2;
    double AR_RAND_LINKS = 2;
    double AR_RAND_UNTEN = 4;  // a line starting lower than page height - this begins a new page
    double AR_RAND_RECHTS = 2;
    double AR_KOPF_OBEN = 2;
    double AR_KOPF_LINKS = 3.5;
    double AR_FUSS_OBEN = 2;
    double AR_FUSS_LINKS = 27;
    double AR_TITEL_OBEN = 2;
    double AR_TITEL_LINKS = 2;
    double AR_BEZ_LINKS = 2;
    double AR_ARTIKEL_LINKS = 12;
    double AR_PREIS_LINKS = 18;  // right edge of the prices
    double AR_BEZ_OBEN = 6;      // the row of column heads
    int16_t AR_ARTIKEL_DRUCKEN = 0;
    QString AR_LISTE_BEZEICHNUNG = QStringLiteral("Preisliste");
    QString AR_LISTE_KOPF_TEXT1;
    QString AR_LISTE_KOPF_TEXT2;
    QString AR_LISTE_FUSS_TEXT1 = QStringLiteral("Preise zuzügl. Mehrwertsteuer");
    QString AR_LISTE_FUSS_TEXT2;
    // The head font (title, head and foot lines, column heads) and the table font.
    QString AR_LISTE_KOPF_FONT = QStringLiteral("Arial");
    double AR_LISTE_KOPF_SIZE = 22;
    int16_t AR_LISTE_KOPF_BOLD = -1;
    int16_t AR_LISTE_KOPF_ITALIC = 0;
    QString AR_LISTE_TAB_FONT = QStringLiteral("Arial");
    double AR_LISTE_TAB_SIZE = 11;
    int16_t AR_LISTE_TAB_BOLD = -1;
    int16_t AR_LISTE_TAB_ITALIC = 0;
};
inline PreislistenLayoutSatz PreislistenLayout;
// Whether the layout was read in this run (the set printout takes its fonts only then).
inline bool PreislistenLayout_gelesen = false;

// Which cost kinds make the price (material, stock, outside services, machines, labour):
// set from the print window before each print, kept for the run, not stored.
inline std::array<bool, 5> Preisanteile{true, true, true, true, true};

// Reads the firm master data, the document layout, every key of the layout (a key not
// stored gives its default) and the letterhead.
void preisliste_layout_lesen();
// Stores every key of the layout. False, after the error box, when a key could not be
// written; the keys after it keep their old values.
bool preisliste_layout_schreiben();

// The price of one article: over the chosen kinds, value x factor (each read by the
// leading-number rule; one that is not positive makes the kind count 0) to the cent, added in
// whole cents as the article window adds them.
Geld preisliste_preis(const std::array<QString, 5>& werte, const std::array<QString, 5>& faktoren);
// The price unit of the stored list position (0 to 6: 10 to its power; anything else 1).
int64_t preisliste_preiseinheit(int64_t position);
// The price as printed: the display form with two decimals (the Euro display applies), and
// " / " with the price unit when that is not 1; empty for a price of 0.
QString preisliste_preistext(Geld preis, int64_t preiseinheit);

// Prints the list of every article in key order on the target (-1 printer, 0 preview). The
// title, the head lines and the foot lines are printed whole: a text its line cannot hold up
// to the right margin wraps onto the lines below it, and what would then meet the title, the
// head lines or the column heads below it moves down.
void preisliste_drucken(int16_t ziel);
// The head of one page: page number, page set-up, title, head and foot lines, column heads.
void preisliste_kopf_drucken(int16_t ziel);
// Whether a page of the list on the chosen printer's paper (the preview's too) holds its
// title, head and foot lines as they are printed and still one article line.
bool preisliste_seite_hat_platz();
