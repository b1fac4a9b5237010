#pragma once
// What the article window shows of an article and what it stores back: one table of
// every input with the field behind it, the display texts of a row, the store of the
// inputs into a row, and the price model of the five cost kinds.
#include "foundation/zahleingabe.h"
#include "platform/datenbank.h"
#include "platform/geld.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

// The inputs of the window by control name ("Text1(13)", "Combo8", "SSCheck1"): their
// texts; the check box holds "1" when checked, else "0".
using Artikeleingaben = QHash<QString, QString>;

enum class Artikelanzeige {
    Text,      // the field's text, blanks cut on both sides
    Dez2,      // the field read as a number, point style, two decimals, empty for zero
    Dez4,      // the same with four decimals
    Datum,     // a day number as "dd.mm.yy"
    Position,  // the price unit: the entry of the list at the stored position
    Haken,     // checked when the number is not 0
    Keine      // not filled from the row
};

enum class Artikelspeicherung {
    Text,         // the input padded and cut to the column's size, only when not empty
    Schluessel,   // the input as typed, cut to the column's size (never padded), only when not empty
    Memo,         // the input unchanged, only when not empty
    Zahl,         // the input read as a whole number, only when not empty
    ZahlImmer,    // the input read as a whole number, 0 when empty
    StatusImmer,  // the number at the start of the first character, always
    Haken,        // -1 checked, 0 not, always
    DatumHeute,   // today's day number, always
    Position,     // the list position of the price unit, only when not empty
    Keine         // not stored
};

struct Artikelfeld {
    QString steuerelement;
    QString feld;  // the field shown (empty: none)
    Artikelanzeige anzeige;
    Artikelspeicherung speicherung;
    QStringList speicherfelder;  // the fields stored into (empty: the field shown)
};

// Every input of the window in the order the display fills them.
const std::vector<Artikelfeld>& artikelfelder();

// The entries of the price unit box, position 0 to 6.
const QStringList& preiseinheiten();

// The display texts of the row the recordset stands on, by control name. A stored price
// unit outside the list shows an empty box.
Artikeleingaben artikel_anzeigetexte(const Recordset& rs);

// Whether the input holds a number (a value, a factor, a purchase price or discount, the gross
// price and its discount rate), stored as the plain number text its column keeps.
bool artikel_zahlenfeld(const QString& steuerelement);
// What a number input takes: at most four decimals, nothing larger than 99.999.999,99.
Zahlregel artikel_zahlregel();

// Whether the input holds a whole number stored into an integer column (the weight, the
// multiplier switch, the price mark and the three discount marks), and what it takes: a whole
// number from 0 to the largest the column keeps, with words that name the input.
inline constexpr int ARTIKEL_GANZZAHL_HOECHSTENS = 32767;
bool artikel_ganzzahlfeld(const QString& steuerelement);
Zahlregel artikel_ganzzahlregel(const QString& steuerelement);

// Why the inputs cannot be stored, empty when they can (a number input that holds no number
// its rule takes among them): the message, and in feld the
// control the focus goes to.
QString artikeleingaben_pruefen(const Artikeleingaben& eingaben, QString* feld = nullptr);

// Writes the inputs into the buffer of the recordset (after neu() or bearbeiten()): each
// text up to its column's size, the key as typed, an empty input leaves its field as it was.
// A value the column refuses throws the layer's error.
void artikeleingaben_setzen(Recordset& rs, const Artikeleingaben& eingaben);
// Stores the inputs as a new row or into the current row of rs (artikeleingaben_setzen
// between AddNew or Edit and Update); a refused row leaves nothing stored. gezeigt: the row
// as the window showed it (a change is refused when another program changed or deleted it
// since, see Recordset::bearbeiten).
Zeilenergebnis artikelzeile_speichern(Recordset& rs, bool neu, const Artikeleingaben& eingaben,
                                      const Zeilenbild* gezeigt = nullptr);

// The inputs to store into the row they were shown from: an amount or factor that the
// display rounded (two or four decimals), and the key that the display showed without its
// blanks, left out while they still read as shown, so that the stored value stays as it was
// (an imported price of 12.345 stays 12.345, a key padded by an earlier version stays padded
// until the user changes it).
Artikeleingaben artikeleingaben_ohne_unveraenderte(const Artikeleingaben& eingaben, const Artikeleingaben& angezeigt);

// The stored texts behind the inputs that the display rounds (two or four decimals), by
// control name.
Artikeleingaben artikel_gespeicherte_zahlen(const Recordset& rs);
// The inputs as the prices and the hand-over take them: an amount or factor that the
// display rounded and that still reads as shown stands for its stored value (a price of
// 5.064 shown as 5.06 is priced as 5.064).
Artikeleingaben artikeleingaben_ungerundet(const Artikeleingaben& eingaben, const Artikeleingaben& angezeigt,
                                           const Artikeleingaben& gespeichert);

// The sales value (VK) of one cost kind: value x factor, unrounded. Every window and list that
// prices a cost kind (the article window, the set and its printout, the overview list, the
// price list) takes it from here.
inline double kostenart_vk(double wert, double faktor) { return wert * faktor; }
// The same as it is shown and added: rounded once to the cent.
inline Geld kostenart_vk_geld(double wert, double faktor) { return Geld::aus_wert(kostenart_vk(wert, faktor)); }

// The price model: VK of each cost kind = value x factor (inputs Text1(2i+1), Text1(2i+2)) to
// the cent, the sales price the sum of those VK in whole cents, the gross price the sales price
// with the VAT rate, rounded once.
struct Artikelpreis {
    Geld vk[5] = {};
    Geld summe;
    Geld brutto;
};
Artikelpreis artikelpreis_rechnen(const Artikeleingaben& eingaben, double mwst_satz);
// The value the Material input gets from "Brutto" and "Rabatt%": brutto - brutto x rabatt / 100,
// as the suite's number text.
QString materialwert_aus_brutto(const QString& brutto, const QString& rabatt);
// A number in the point style with the given decimals, empty for zero, blanks cut.
QString artikelzahl_zeigen(double wert, int dezimalen);
