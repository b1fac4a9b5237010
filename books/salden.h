#pragma once
// Account totals and the balance file FSALDEN.DAT.
#include "books/kontenblattleser.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <array>
#include <cstdint>

// The Soll and the Haben total of the account summed last (also the class totals of
// saldenliste_fuellen), and its running balance Soll minus Haben.
inline std::array<double, 2> Kontosummen{};
inline double Laufsaldo = 0;
// The outcome of the last read of kontosummen_berechnen.
inline Kontenblattergebnis Kontosummenfehler;

// One row per month (0 to 12): four numbers and the 10-character date of the month
// closing; kontosummen_berechnen adds the month's Soll amounts into the third and its
// Haben amounts into the fourth number.
struct MonatssummenSatz {
    std::array<double, 4> Werte{};
    QString Datum;
};
inline std::array<MonatssummenSatz, 13> Monatssummen;

// Date key of a "dd.mm" text: day + month * 31. False when the text has no day or month.
bool datumsschluessel(const QString& datum, int& schluessel);

// Sums an account file between two dates. With a non-empty account text that account's
// file; else the file of cell (klasse, slot). Totals are kept to the cent. Nothing is
// written whatever the store flag (the first argument) says: a balance record is written by
// the posting of a booking and by the rebuild of the whole file alone.
// False when the account file exists but could not be read in full: the totals are then 0
// and Kontosummenfehler names the file, for the caller to report.
bool kontosummen_berechnen(int16_t speichern, const QString& konto, int slot, int klasse, int von_tag, int von_monat,
                           int bis_tag, int bis_monat);
// Works in a press's log left behind, then rebuilds every record of FSALDEN.DAT from the
// chart and the account files as they stand on disk (saldendatei_aus_der_platte_aufbauen),
// written with one write under the file's lock. False after an error; an account file that
// exists but cannot be read (held by another program, damaged) is named in a message and
// leaves the file as it was.
bool salden_aufbauen();
void salden_neu_aufbauen();
// Says once that the balance file at pfad cannot be read (error number), followed by what
// the caller does instead (folge), under the title.
void saldendatei_lesefehler_melden(const QString& pfad, int fehlernummer, const QString& folge, const QString& titel);
// Rebuilds the balance file when its length is not 105,920 bytes.
void saldendatei_pruefen();
// Clears the balance record of a cell (an account that is deleted leaves no totals behind).
bool saldo_loeschen(int klasse, int slot);

// Fills the trial-balance window (grid "Gitter(0)", labels Bezeichnung1, 8, 9, 10) for
// one class; a class outside 0..9 becomes 0 (also in the caller's variable).
void saldenliste_fuellen(int16_t& klasse, QObject* form);
void saldenliste_zelle_setzen(QObject* form, int zeile, int spalte, const QString& text);
