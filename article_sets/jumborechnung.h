#pragma once
// The items of a set and its sums: each item names an article of ARTIKEL.MDB (kind 1) or a
// labour time of ZEITEN.MDB (kind 2) by key, with a quantity and a factor per cost kind.
// The listing prices every item from its article or time (the article's values per piece,
// that is divided by its price unit), leaves out an item whose article or time no longer
// exists, and adds the set's purchase sums EK and sales sums VK per cost kind. Also the
// changes of item rows, each found by its row number.
#include "platform/datenbank.h"

#include <QVariant>

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

inline constexpr int JUMBO_ART_ARTIKEL = 1;
inline constexpr int JUMBO_ART_ZEIT = 2;

// One row of JUMBO_ARTIKEL as stored (texts as they stand, blanks included).
struct Jumbozeile {
    int64_t nr = -1;
    QString schluessel;  // key of the set
    QString anzahl;      // quantity text
    QString kurztext;
    QString artikel_schluessel;  // key of the article or time
    QString infos;
    std::array<QString, 5> faktoren;  // f_material, f_lager, f_fremd, f_maschinen, f_lohn
    int art = 0;
};

// One listed item: its row, its numbers, and the cost values of its article or time.
struct Jumboposten {
    Jumbozeile zeile;
    double menge = 0;
    std::array<double, 5> faktor{};
    // The article or time was found (kind 1 or 2 only); a missing one counts nothing.
    bool gefunden = false;
    // Cost value per piece of each kind (an article's five values divided by its price
    // unit; a time's minutes in kind 4).
    std::array<double, 5> wert{};
};

// The set's sums per kind: each line's quantity times its value (ek) and its sales value (vk),
// rounded to the cent as its line shows it (the minutes of kind 4 to the hundredth), added in
// whole cents, so that the lines shown add up to the sums shown.
struct Jumbosummen {
    std::array<double, 5> ek{};
    std::array<double, 5> vk{};
};

struct Jumboauflistung {
    std::vector<Jumboposten> posten;
    Jumbosummen summen;
};

// The text shown for an item whose article or labour time no longer exists.
QString jumbo_fehlt_text(int art);

// The price unit of an article from its stored list position 0..6 (1, 10, ..., 1000000);
// any other value counts as 1.
double preiseinheit_aus_position(const QVariant& position);

// Lists the items of the set with this key (in the order they were added) and adds the
// sums. Every article and time is looked up by its key through the index.
Jumboauflistung jumbo_auflisten(const Datenbank& jumbo, const Datenbank& artikel, const Datenbank& zeiten,
                                const QString& schluessel);

// The 25 cells of an item's grid row (row number j from 1) and of the sums row.
std::array<QString, 25> jumbo_gitterzeile(int j, const Jumboposten& p);
std::array<QString, 25> jumbo_summenzeile(const Jumbosummen& s);
// The captions of both grids with the five cost-kind names.
std::array<QString, 25> jumbo_gitterkopf(const std::array<QString, 5>& kostenarten);

// --- item rows ---------------------------------------------------------------------------------

// The item row of this number; nr -1 when there is none.
Jumbozeile jumbozeile_lesen(const Datenbank& jumbo, int64_t nr);
// Adds an item to a set: the key of the set is required. Texts are stored padded to their
// field widths (the article key 50, the short text 40, the factors 15). The new row's
// number; throws a Datenbankfehler when it could not be stored.
int64_t jumbozeile_anlegen(Datenbank& jumbo, const Jumbozeile& z);
// Changes the item as the window showed it (gezeigt, from jumbozeile_bild): each of article
// key, quantity, short text and factors only when its text is not empty; the remark becomes a
// blank and the date now. Throws a Datenbankfehler when it could not be stored: 3021 for an
// empty gezeigt, 3197 or 3167 when another program changed or deleted the item since, see
// Recordset::bearbeiten.
void jumbozeile_aendern(Datenbank& jumbo, const Zeilenbild& gezeigt, const Jumbozeile& neu);
// Deletes the item as the window showed it; refused as the change.
void jumbozeile_loeschen(Datenbank& jumbo, const Zeilenbild& gezeigt);
// The item row of this number as stored now (empty when there is none): what a window that
// shows the item changes and deletes it over. zeile (when given) receives the item's fields from
// the same read (an empty Jumbozeile when there is none).
Zeilenbild jumbozeile_bild(const Datenbank& jumbo, int64_t nr, Jumbozeile* zeile = nullptr);
// The number of items of the set with this key.
int64_t jumbo_postenzahl(const Datenbank& jumbo, const QString& schluessel);
// Deletes the current set row of the recordset (on JUMBO_TEXTE) and every item of its key,
// in one transaction; the items stay while another set row keeps the same key. gezeigt: the set
// row as the window showed it; deleted only while it is stored so (3197 or 3167 otherwise,
// nothing deleted).
void jumbo_mit_posten_loeschen(Datenbank& jumbo, Recordset& satz, const Zeilenbild& gezeigt);

// Whether a row of the table other than ausser_nr has this key (Schlüssel).
bool jumboschluessel_vorhanden(const Datenbank& db, const QString& tabelle, const QString& schluessel,
                               int64_t ausser_nr = -1);
