#pragma once
// The tax keys 1 to 8 as the tax rates window edits them: one row a key with the tax
// account, the rate, the key's text and the VAT flag. The rows are checked before anything
// is changed; they reach Steuerarten and STEUERN.ART only together, and only when the
// file could be written.
#include <QString>

#include <array>
#include <cstdint>

inline constexpr int STEUERSATZ_ZEILEN = 8;  // row i is tax key i + 1

struct SteuersatzZeile {
    QString Konto;     // as typed: number or short code
    QString Satz;      // as typed: read from its start, point as decimal separator
    QString Text;      // the key's first text
    int16_t MwSt = 0;  // -1 output VAT, 0 input tax
};
using Steuersatzzeilen = std::array<SteuersatzZeile, STEUERSATZ_ZEILEN>;

// The rows as the keys 1 to 8 of Steuerarten hold them (account and text without their
// trailing blanks, the rate as the window shows it: " 15.00", empty for 0).
Steuersatzzeilen steuersaetze_vorlegen();
// The rate as the window shows it: a leading blank, a point and two decimals; 0 is empty.
QString steuersatz_anzeigen(double satz);

// A row that holds anything (account, rate, text or the VAT flag).
bool steuersatz_zeile_gefuellt(const SteuersatzZeile& zeile);
// The account of a row looked up by number or short code (blank-padded and cut to 5);
// the account's number, or nothing.
bool steuerkonto_finden(const QString& text, QString& nummer);

enum class Steuersatzergebnis {
    gespeichert,
    konto_fehlt,      // a filled row names no account: nothing changed
    fremd_geaendert,  // another program changed the key of a row changed here since it was shown: nothing written
    schreibfehler     // STEUERN.ART could not be written (reported): the keys in memory stay as before
};
struct Steuersatzausgang {
    Steuersatzergebnis ergebnis = Steuersatzergebnis::gespeichert;
    int zeile = -1;  // with konto_fehlt: the topmost row whose account is missing; with fremd_geaendert: that row
};

// Checks every row; when every filled row names an account, the rows that differ from the rows
// as shown (gezeigt, as steuersaetze_vorlegen gave them) go into STEUERN.ART of the open year as
// it stands, under its lock: an empty row becomes an empty key (no account, rate 0, no text,
// flag 0); the second and third texts and every key not changed here stay as stored. A changed
// row whose key another program changed since it was shown refuses the whole store. The keys
// in memory are then the file's.
Steuersatzausgang steuersaetze_speichern(const Steuersatzzeilen& gezeigt, const Steuersatzzeilen& zeilen);
