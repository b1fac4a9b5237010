#pragma once
// The cost-allocation sheet ("Betriebsabrechnungsbogen", BAB): one row per profit-and-loss
// account (or a free row), its expense or income of the year from the books in column
// group I, and three column pairs that take a percentage of it or a fixed amount (group II
// the firm's neutral part, group III the cost-accounting corrections, group IV operating
// costs and revenues); stored as a text file "<name>.BAB".
#include "foundation/nebendateiliste.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

class Kontenblattfehler;

// One row of the sheet, fields in the order of the file.
struct BabSatz {
    QString Nummer;   // the account number (5) or a free number
    QString Text;     // the account's first name (40) or a free text
    int16_t Art = 0;  // 0 account row, 1 free row
    int16_t Reserve = 0;
    std::array<double, 4> Reserven{};
    // Columns 4..9 (index 0..5): mode 0 percentage of the group I value, 1 fixed amount.
    std::array<int16_t, 6> Modus{};
    std::array<double, 6> Prozent{};
    std::array<double, 6> Betrag{};
    std::array<double, 8> Werte{};  // columns 2..9 (index 0..7) as shown
    bool operator==(const BabSatz&) const = default;
};

constexpr int BABZEILEN = 2970;  // rows 1..2970; row 0 is stored but never shown
constexpr int BAB_FELDER = 34;   // lines of a row in the file

struct BabTabelleSatz {
    std::vector<BabSatz> zeilen = std::vector<BabSatz>(BABZEILEN + 1);
    int anzahl = 0;
    std::array<double, 8> Summen{};  // columns 2..9
};
inline BabTabelleSatz BabTabelle;

inline const QString BAB_KENNUNG = QStringLiteral("BAB-1.0");

// Soll total minus Haben total of the normal bookings of the account at (klasse, slot):
// the whole year (monat 0) or one month (1..12). A file that cannot be read gives 0 and is
// taken into fehler (when given).
double bab_kontowert_berechnen(int slot, int klasse, int monat, Kontenblattfehler* fehler = nullptr);

// Computes the columns of every account row (monat 0 the year, 1..12 that month) and the
// column sums. Rows whose number is no account keep their values and count in the sums.
// False when an account file could not be read: said once, naming the files, and the table
// stays as it was.
bool bab_berechnen(int monat = 0);
// Only the column sums of the rows as they stand.
void bab_summieren();
void bab_summieren(BabTabelleSatz& t);

// Rows 1..n become the used profit-and-loss accounts in chart order (class outside, slot
// inside); each keeps the factors and values its account had in the sheet, a new one
// starts empty; the free rows follow them.
void bab_zeilen_aufbauen();
// Appends an empty row (kind, number, text and factors to be filled); nullptr when the
// sheet is full.
BabSatz* bab_zeile_anhaengen();

// The file of a chosen name: the name up to the last "." of its file part, then ".BAB".
QString bab_dateiname(const QString& name);
QStringList bab_zeilen(const BabTabelleSatz& t, const QString& datum);
QByteArray bab_inhalt(const QString& datum);

// The file the sheet was loaded from or last stored to, and the sheet as that file gave it: the
// base its changes go onto the file from, row by row. None once the rows were built afresh.
struct Babherkunft {
    QString datei;
    BabTabelleSatz tabelle;
};
inline Babherkunft BabHerkunft;

// How a sheet lies in its file (the kind of list of foundation/nebendateiliste.h): a row is
// known by its kind and number; a changed row keeps its place, a new one goes last; row 0 stays
// as the file holds it, the column sums are those of the rows.
const Nebendateiart<BabTabelleSatz, BabSatz>& bab_art();

// Stores the sheet dated today. Onto the file it was loaded from or last stored to only the
// rows changed, added or deleted since go, onto the file as it stands, row by row: another
// workstation's rows stay, a change of a row another changed or deleted meanwhile is refused
// (given back in abgelehnt; the sheet then shows the file's row). Any other file gets the
// sheet whole, a new document. Afterwards the sheet is the file as it stands. False with the
// reason when the file could not be read or written.
bool bab_speichern(const QString& name, QString* fehler = nullptr, QList<Eintragsausgang>* abgelehnt = nullptr);

enum class Babladung { Gelesen, Fremd, Beschaedigt, Fehlt };
// Reads a sheet file; a tag that sorts before "BAB-1.0" loads nothing. The whole file is
// checked first (its row count against the sheet's rows, every line present): a damaged
// file leaves the sheet as it was. Rows above the file's count keep what they held.
Babladung bab_laden(const QString& name);

// The factor input of a row, in the order of the window's boxes: for each of the groups
// II, III, IV the percentages of its two columns, then their amounts.
using Babfaktoren = std::array<double, 12>;
// True when the input fits one of the nine plausible patterns (each value rounded to a
// whole number, halves to the even neighbour).
bool bab_eingabe_plausibel(const Babfaktoren& f);
// Fills the factors of a row (modes, percentages, amounts) from the input.
void bab_faktoren_setzen(BabSatz& zeile, const std::array<int16_t, 6>& modus, const Babfaktoren& f);
Babfaktoren bab_faktoren(const BabSatz& zeile);
