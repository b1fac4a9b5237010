#pragma once
// The worksheet's commands on the lines of Dokument that price it again: the document
// emptied, a special line inserted, the line being edited in the panel appended as a line or
// stored into one.
// The document itself and its pricing are below them (kalkulationsdokument.h,
// preisberechnung.h).
#include "calculation/worksheet/kalkulationsdokument.h"
#include "calculation/worksheet/preisberechnung.h"

#include <QString>

#include <cstdint>
#include <optional>

// Empties Dokument (as dokument_leeren of the document), shows it, makes its first row the
// current one and prices its empty sums.
void dokument_leeren();

// Inserts a line of that kind with that text at Aktuelle_Zeile, built from an empty line
// (nothing of an earlier command comes with it), and prices the document again. A 1000th
// title head is refused with a message. A VAT line comes net-based; the gross-based command
// marks it with MWST_AUS_BRUTTO afterwards.
bool sonderzeile_einfuegen(int16_t art, const QString& text);

// How the unit price of the line being edited comes about.
enum class Preisherkunft : int8_t {
    Kosten,       // the engine's price of the line's costs, factors and wage: it follows them
    Gespeichert,  // the price the loaded line carries, not that of its costs: kept as stored
    Getippt,      // typed into the panel: asked about when it differs from the price of the costs
};

// The line being edited in the worksheet's panel, one value at full precision: every field the
// panel holds (the whole article number, the costs and factors as stored or as typed, the
// quantity, both texts, the unit, kind, rate, title and position) and where its unit price
// comes from; `zeile.EP` is the price kept or typed. The window shows it in its boxes and
// changes it by their edits; the commands below take it, never the boxes' texts.
struct Eingabezeile {
    Dokumentzeile zeile;
    Preisherkunft preis = Preisherkunft::Kosten;

    bool operator==(const Eingabezeile&) const = default;
};

// The largest quantity, and the largest unit price, cost or total, that a line holds to the
// cent (a double keeps cents exactly far beyond them).
inline constexpr double MENGE_HOECHSTENS = 9999999.9999;
inline constexpr double BETRAG_HOECHSTENS = 99999999.99;

// Whether lines of that kind have their price and total computed from the lines above them (a
// subtotal, the VAT, a surcharge, a sum, a title sum or summary): the panel's price box shows
// none of it, and no bound of a typed price refuses such a line when it is changed.
bool preis_berechnet(int16_t art);

// Line z of the document as the panel takes it: its price is the engine's when it is the price
// of its costs (to the cent), else the price it carries, kept as stored.
Eingabezeile eingabezeile_laden(const Kalkulationsdokument& d, const Dokumentzeile& z);
// The unit price of the line being edited: the engine's price of its values (einheitspreis of
// preisberechnung.h, the function that prices every stored line), or the price kept or typed.
double eingabepreis(const Kalkulationsdokument& d, const Eingabezeile& e);
// Why the line being edited cannot be stored (a number that is not finite, a quantity, unit
// price or total beyond what a line holds to the cent); nothing when it can.
std::optional<QString> eingabe_pruefen(const Kalkulationsdokument& d, const Eingabezeile& e);
// The same, with the figure of the line that makes it so, so that the words can stand beside
// the box that holds it: the quantity (a quantity beyond a line's, or one that is no number), a
// cost or factor that is no number, else the unit price where it is kept or typed, or where its
// costs give it the cost of the kind that adds most to it (its factor, where that is the larger
// figure). kostenfeld: the cost or factor as the index into Positionskostenfelder
// (kalkulationsdokument.h), 0 material, 1 its factor ... 9 the labour factor.
struct Eingabefehler {
    enum class Feld : int8_t { Menge, Preis, Kosten };
    QString grund;
    Feld feld = Feld::Preis;
    int kostenfeld = -1;
};
std::optional<Eingabefehler> eingabefehler(const Kalkulationsdokument& d, const Eingabezeile& e);

// A unit price typed for a normal or alternative position that differs from the engine's price
// of the same costs: the window asks before the line is stored, in the text below ("Einzelpreis",
// Yes and No).
struct Preisfrage {
    double getippt = 0;
    double aus_kosten = 0;
};
std::optional<Preisfrage> preisfrage(const Kalkulationsdokument& d, const Eingabezeile& e);
QString preisfrage_text(const Preisfrage& f);
// The answer: Yes carries the typed price into the line's costs (every calculation gives it
// back); No stores it as typed until the calculation that ends the command sets the price of the
// costs.
enum class Preisantwort { In_die_Kosten, Bis_zur_Berechnung };

// The words of a number box that holds no number it takes (a lone minus sign, a point).
QString keine_zahl_text(const QString& eingabe);

// Appends the line being edited as a new last line; stores it into line n. Both end with the
// document priced whole (dokument_berechnen), as storing prices it. False at 5000 lines
// (appending), for a line outside the document (changing) or for a line that cannot be stored
// (eingabe_pruefen). A surcharge ("einfacher Zuschlag") takes the value's percentage.
bool zeile_anhaengen(const Eingabezeile& e, Preisantwort a = Preisantwort::Bis_zur_Berechnung);
bool zeile_aendern(int n, const Eingabezeile& e, Preisantwort a = Preisantwort::Bis_zur_Berechnung);

// "Ändern" that takes line n's text or amount away (whichever boxes were emptied: the quantity,
// the text, the price): the window asks first, in the text below ("Ändern", Yes and No, No the
// default), naming the line, its amount and the net (and the gross, where a VAT line makes one)
// before and after, as storing prices the document, and "Löschen" as the command that removes a
// line.
struct Leerfrage {
    int zeile = 0;
    bool text_weg = false, betrag_weg = false;
    Dokumentzeile zeile_vorher;  // as priced now
    Dokumentsummen summen_vorher, summen_nachher;
};
std::optional<Leerfrage> leerfrage(const Kalkulationsdokument& d, int n, const Eingabezeile& e,
                                   Preisantwort a = Preisantwort::Bis_zur_Berechnung);
QString leerfrage_text(const Leerfrage& f);

// A kind chosen for a stored line, as the kind list and "&No/Al" give it at once: line n takes
// the kind; a line that becomes a position is priced from its costs, a text line or position
// gets its total (quantity × unit price), a sum, VAT or surcharge line is priced from the lines
// above it. The other lines and the totals are the caller's: the worksheet prices the document.
void zeilenart_setzen(Kalkulationsdokument& d, int n, int16_t art);

// A kind change that moves money: the line's amount leaves the totals or comes into them, or
// its price or total changes. The window asks first, naming the line, its amount after and the
// net (and the gross, where a VAT line makes one) before and after, from copies of the document
// priced as storing prices them (the figures the worksheet shows after "Ja"); a change that
// moves no money is not asked. Nothing of the document or the program changes by asking.
struct Artfrage {
    int zeile = 0;
    int16_t art = ZA_POSITION;             // the kind chosen
    std::optional<double> betrag_nachher;  // the line's amount then (none: its kind shows none)
    double netto_vorher = 0, netto_nachher = 0;
    double brutto_vorher = 0, brutto_nachher = 0;
};
std::optional<Artfrage> artfrage(const Kalkulationsdokument& d, int n, int16_t art);
// The question ("Zeilenart", Yes and No, No the default); art_bleibt: No keeps the chosen kind
// for the next line typed, which the text says.
QString artfrage_text(const Kalkulationsdokument& d, const Artfrage& f, bool art_bleibt);

// The line being edited as a new line: every field the panel holds that the line's kind takes
// (a position all; every other kind its text, the words typed for it, a title line its title
// too; nothing of an earlier line, pick or template), a surcharge's percentage, the unit price
// (the answer applied) and GP = quantity × unit price.
Dokumentzeile zeile_aus_eingabe(const Eingabezeile& e, Preisantwort a = Preisantwort::Bis_zur_Berechnung);
