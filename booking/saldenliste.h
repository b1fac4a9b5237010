#pragma once
// The trial balance's work beyond filling its list: the rebuild of the balance file on
// request and the class range and period of its print.
#include <QObject>
#include <QString>

#include <cstdint>

// The first and the last account class of the class-range list prints (0 to 9); 0 at
// program start, set by the class-range dialog.
inline int16_t druckklasse_von = 0;
inline int16_t druckklasse_bis = 0;

// "Berechnen": for a user with the trial-balance right only, rebuilds FSALDEN.DAT from the
// account files and fills the window's list with its class. False when the right is
// missing (the no-access notice is shown) or the rebuild failed.
bool saldenliste_berechnen(int16_t& klasse, QObject* form);

// A day of the print period as the class-range dialog takes it: "dd.mm" (also "d.m"), a
// day that exists in that month. False for anything else ("1.3.", "15", "32.01").
bool druckdatum_lesen(const QString& text, int16_t& tag, int16_t& monat);

// Takes the class range and the period into the print state (druckklasse_von/_bis and
// Von_Tag .. Bis_Monat of the print layout). A date that cannot be read shows
// "Falsches Datum ! Dieses Datum existiert nicht !" and takes nothing.
bool druckklassen_uebernehmen(int von_klasse, int bis_klasse, const QString& von_datum, const QString& bis_datum);
