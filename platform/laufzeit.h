#pragma once
// The old runtime's rules for numbers, dates and fixed-width texts, and its
// numbered run-time errors. Used everywhere a file or a setting is read or written.
#include <QDate>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <exception>

// A run-time error with the old runtime's number and German text.
struct Laufzeitfehler : std::exception {
    int nummer = 0;
    QString text;
    Laufzeitfehler(int n, QString t = {});
    const char* what() const noexcept override { return "Laufzeitfehler"; }
};

// The error text of the old runtime for a number ("Datei nicht gefunden" for 53).
QString fehlertext(int nummer);

// The error being reported by the current handler (the old Err object).
struct Fehlerzustand {
    int nummer = 0;
    QString text;
};
Fehlerzustand& aktueller_fehler();
void fehler_setzen(int nummer, const QString& text = {});
void fehler_loeschen();

// The number at the start of a text: blanks anywhere are skipped, an optional sign,
// digits with at most one point, an optional exponent; reading stops at the first
// other character; no number gives 0. "7,5" reads 7, "1 000" reads 1000.
double zahl_lesen(const QString& text);

// A number as text: one leading blank when not negative, at most 15 significant
// digits, no zero before the point (".5"), exponent form outside 1E-4 .. 1E15.
QString zahl_text(double wert);
// The same without the leading blank (the runtime's CStr in an English locale).
QString zahl_text_ohne_blank(double wert);

// The 16-bit conversion: the nearest integer, halves to the even neighbour;
// outside -32768..32767 throws error 6 (overflow).
int16_t ganzzahl16(double wert);
// The same into 32 bits.
int32_t ganzzahl32(double wert);

// The cent rule of the house: a value is rounded to cents on its decimal value, a half away
// from zero. The decimal value is the number its number text shows (15 significant digits),
// so that 0.75 * 12.34 = 9.255 gives 9.26 although the double of the product lies a little
// below 9.255; where 15 significant digits reach no further than the cents (from 1e13 on) it is
// the value the double holds exactly, so that 19999999999999.98 stays as it is. A negative
// amount rounds as its positive one and keeps its sign (-9.255 gives -9.26, -0.005 gives
// -0.01): a credit note mirrors its invoice to the cent. The result is the double that
// cents / 100.0 gives. Not a number and infinities come back as they are. Money itself is
// taken by Geld::aus_wert (platform/geld.h), which applies this rule.
double cent_runden(double wert);
// The same rule to stellen decimals (0 to 15), for quantities (4) and any decimal figure:
// the double that units / 10^stellen gives. A value of 1e15 or more, and one whose units
// would pass 1e18, comes back as it is.
double dezimal_runden(double wert, int stellen);
// Whole cents of an amount by the cent rule (1234 for 12.34); beyond the range of the
// result it saturates, and what is no number gives 0.
int64_t in_cent(double betrag);

// A number with stellen decimals (0 to 15) by the rule of dezimal_runden, as fixed decimals
// with a point and a minus sign, never a significant-digit or exponent form ("-1234567890123.45").
QString festkomma_text(double wert, int stellen);

// Day numbers counted from 30.12.1899 (day 0), as the old date type stores them.
int64_t tagnummer(const QDate& datum);
QDate datum_aus_tagnummer(int64_t tag);
// The same for a day number read from a file as a double (whole days, the time of day cut
// off): invalid for a number that is not finite or lies outside the years 100 to 9999.
QDate datum_aus_tagzahl(double tag);

// Builds a date, carrying overflow of month and day (31.01 plus one month is 03.03;
// day 0 is the last day of the previous month). Invalid when outside 100..9999.
QDate datum_bauen(int jahr, int monat, int tag);

// Fixed-width text: cut to width characters or filled with blanks on the right.
QString text_fest(const QString& text, int breite);
// A number in a column of a list or a printout, breite characters wide, filled with blanks on
// the left (rechtsbuendig) or on the right (linksbuendig). A number wider than its column is
// never cut: it keeps every digit and its sign, and its column or its line widens by what it
// needs; right-aligned it then stands one blank apart from what comes before it.
QString zahl_rechtsbuendig(const QString& text, int breite);
QString zahl_linksbuendig(const QString& text, int breite);
// The width of a column of right-aligned numbers: breite, or where one is wider, the widest and
// the blank before it.
int zahlspalte_breite(int breite, const QStringList& texte);
// Trailing blanks removed (RTrim), and both ends (Trim).
QString rechts_trimmen(const QString& text);
QString trimmen(const QString& text);
