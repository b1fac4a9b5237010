#pragma once
// The magazine register: subscriptions with publisher, customer number, the amount per
// period, the period and a remark of several lines; the yearly amount of each and the
// yearly total. Stored as a text file .ZEI in the folder Zeitschriften_Pfad.
#include "foundation/textdateien.h"
#include "planning/registerliste.h"

#include <QString>

#include <cstdint>

// One subscription.
struct ZeitschriftSatz {
    QString Zeitschrift;
    QString Verlag;
    double Betrag = 0;  // per period
    QString Kundennummer;
    QString Reservetext;
    double Von = 0;  // day number
    double Bis = 0;  // day number
    int16_t Frei = 0;
    QString Bemerkung;        // lines ended by CR LF
    int16_t Zahlperiode = 0;  // 0 to 5
    double Jahresbetrag = 0;  // Betrag x the factor of Zahlperiode

    const QString& sortiername() const { return Zeitschrift; }
    bool operator==(const ZeitschriftSatz&) const = default;
};

constexpr int ZEITSCHRIFTEN_MAX = 100;
using Zeitschriftenliste_t = Registerliste<ZeitschriftSatz, ZEITSCHRIFTEN_MAX>;
inline Zeitschriftenliste_t Zeitschriftenliste;

inline const QString KENNUNG_ZEITSCHRIFTEN = QStringLiteral("ZEITSCHRIFTEN2");

// The path without extension in Zeitschriften_Pfad.
QString zeitschriften_pfad();

// Reads <ordner>/<name>.ZEI: a tag not below "ZEITSCHRIFTEN1" is read, the period and the
// yearly amount only from "ZEITSCHRIFTEN2" on (an older record keeps what its slot held).
// Missing, older and damaged files as the contract registers.
void zeitschriften_lesen(const QString& ordner, const QString& name);
QStringList zeitschriften_zeilen(const Zeitschriftenliste_t& liste);
// The changes of the register's file (<pfad>.ZEI), entry by entry in the current version.
Nebendateiliste<Zeitschriftenliste_t, ZeitschriftSatz>& zeitschriftenaenderungen();
