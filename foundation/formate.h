#pragma once
// Amounts, dates and a few texts, shown and written the same way in every program.
#include "platform/geld.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// Amount as text. stil 0: display form (decimal comma, no grouping, ",50");
// stil 1: file form (" 12.50", "-3.00"). null_zeigen: a zero gives text at all.
// euro: -1 converts by EURO_FAKTOR when EURO_WAEHRUNG is -1. dezimalen 1 to 4; with 2 the
// amount is taken to its cents (Geld) and written from them, at every size.
// The caller's value receives the conversion and the rounding.
QString betrag_formatieren(double& wert, int stil, int null_zeigen, int euro, int dezimalen);
QString betrag_formatieren(const double& wert, int stil, int null_zeigen, int euro, int dezimalen);
// Money in either style, written from its cents with two decimals; no conversion.
QString betrag_formatieren(Geld wert, int stil, int null_zeigen);
// An amount text as a printed document shows it: a value below 1 with the zero before its
// decimal sign ("0,50", "-0,40", " 0.50"); any other text as it is. Screens and files keep
// the form without it.
QString betrag_mit_vornull(const QString& text);

// modus 0: a full date, returned as "dd.mm.yyyy"; modus 1: day and month within
// Buchungsjahr, returned as "dd.mm". An invalid date shows the error box and gives
// today's date "dd.mm.yyyy". The caller's text receives what was completed.
// In modus 1 a date typed with a year other than Buchungsjahr is refused with
// fremdes_jahr_meldung and gives an empty text; the caller's text stays as typed.
QString datum_pruefen(QString& text, int modus);

// The longest date a booking-date field takes: "dd.mm.yyyy", whose year is checked
// against the year of the books and cut off.
inline constexpr int DATUMSEINGABE_LAENGE = 10;

// The year typed with a date ("15.03.2023", "15.03.23" is 2023), 0 when the text holds
// no year or no valid date.
int datum_jahr(const QString& text);
// The refusal of a booking date of another year, naming both years.
QString fremdes_jahr_meldung(const QString& datum, int jahr);
// True when the date holds no year or the year of the open books (Buchungsjahr, or
// any year while none is set); otherwise fremdes_jahr_meldung is shown.
bool buchungsjahr_pruefen(const QString& datum);

// The check of a booking date "dd.mm" (or with its own year) when it is posted: the
// refusal's text, empty when the date may be booked. Day 1 to 31 ("Solche Tage gibt es
// nicht !"), month 1 to 12 ("Solche Monate gibt es nicht !"), a year of its own only that of
// the books (fremdes_jahr_meldung). kalendertag: the day must also exist in that month of
// the books' year (29.02 only in a leap year).
QString buchungsdatum_fehler(const QString& datum, bool kalendertag = false);

// The DOS 437 codes of the German letters, read byte for byte as 1252, become the letters.
QString umlaute_wandeln(QString& text);
// Every character of the 1252 code replaced by the first character of ersatz.
QString zeichen_ersetzen(QString& text, int code, const QString& ersatz);

// Monatsnamen[1..12]; index 0 is empty.
inline QStringList Monatsnamen(13);
void monatsnamen_vorbelegen();

int16_t zaehler_weiterschalten(int16_t& wert, int16_t maximum, int16_t neustart);
int16_t zaehler_zurueckschalten(int16_t& wert, int16_t minimum, int16_t neustart);

// Reads a date typed in the German form (day, month and year separated by points; a
// two-digit year is 1930..2029; a missing year is the current one). Invalid: a null date.
class QDate;
QDate datum_lesen(const QString& text);
