#pragma once
// Fitting texts into the room a layout leaves them: a text that would run into the next
// column or past the page's right margin (Rand_rechts) is cut where it still fits, so that
// no two texts of a printed page are drawn over each other and none runs past the margin.
#include <QString>

#include <cstdint>
#include <initializer_list>
#include <vector>

// The gap kept between a cut text and what follows it on its line, twips (1 mm).
inline constexpr double DRUCK_SPALTENABSTAND = 57;

// Where the lines of a page end: its right margin (Rand_rechts), twips from the printable
// area's left edge of a page that wide.
double seiten_rechter_rand(double seitenbreite);

// The longest beginning of the text whose printed width in the target's current font is
// at most breite twips, blanks at its end dropped; the whole text when it fits, empty when
// not even its first character does.
QString druck_text_kuerzen(int16_t ziel, const QString& text, double breite);
// The text cut so that, printed at x (twips), it ends a gap before bis (twips), and never
// beyond the right margin.
QString druck_text_bis(int16_t ziel, double x, double bis, const QString& text);
// The same up to the right margin alone.
QString druck_text_bis_rand(int16_t ziel, double x, const QString& text);

// One text of a printed line: its x (twips) and whether it is printed whole (amounts and
// numbers are never cut).
struct Druckzeilentext {
    double x = 0;
    QString text;
    bool ganz = false;
};
// Prints the texts on the line y (twips), left to right: each text that may be cut ends a
// gap before the next one begins (the last one at the right margin), and a text that
// would begin inside the one before it begins a gap after its end. The position then
// stands on the next line.
void druck_zeile_einpassen(int16_t ziel, double y, std::vector<Druckzeilentext> texte);
// A row of column heads as druck_tabellenzeile_ausgeben prints it (x in cm), each head cut
// to end before the next column's head begins, the last one moved left to end at the right
// margin where it would pass it.
void druck_tabellenzeile_einpassen(int16_t ziel, double y_cm, std::initializer_list<Druckzeilentext> koepfe);
