#pragma once
// The posting logic of the booking window: reading what the user typed, the VAT line of
// a single booking, and posting a single booking or a split booking through the books
// core. No widgets: the window collects the fields and shows what these return.
#include "platform/geld.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>

// An amount the books keep: a finite number of whole cents. The windows read their amount
// boxes by the one number reader, whose rule takes no third decimal; this holds what they
// hand over to that.
bool buchungsbetrag_in_cent(double betrag);

// Day (characters 1 and 2) and month (4 and 5) of a booking date "dd.mm". A day outside
// 1 to 31 shows "Solche Tage gibt es nicht !", else a month outside 1 to 12 "Solche Monate
// gibt es nicht !" (title "Fehler", critical). True when both pass.
bool buchungsdatum_pruefen(const QString& datum);

// The tax key a booking counts with: 1 to 12 as given, anything else 0 (no VAT).
int steuerschluessel_gueltig(int schluessel);

// The VAT line of a single booking. Both accounts are looked up (konto_pruefen): when
// exactly one of them has the VAT flag (Art2 -1), the line moves the tax share
// brutto x rate / (100 + rate), rounded half up to cents, between that account and the
// tax key's account, with the keys as the year's STEUERN.ART holds them now. No line for
// key 0, both or neither flag, an unknown tax account or a share of 0.
struct Steuerzeile {
    bool konten_bekannt = false;  // both booking accounts were found
    bool vorhanden = false;       // a VAT line is to be booked
    QString Soll, Haben;          // its accounts (numbers, 5 characters)
    double Betrag = 0;
};
Steuerzeile steuerzeile_ermitteln(const QString& soll, const QString& haben, double brutto, int steuerschluessel);

// What comes of a booking.
enum class Buchungsausgang {
    Abgewiesen,  // refused by a check (with its message) or nothing to book: nothing written
    Gebucht,     // every posting of the booking is complete
    Teilweise,   // a posting failed after earlier ones were made (reported)
};

// One single booking as the window holds it.
struct Einzelbuchungsdaten {
    QString Beleg, Datum, Soll, Haben;
    double Betrag = 0;  // the amount the window read
    QString Text1, Text2, Text3;
    bool Steuerautomatik = false;  // book the VAT line
    int Steuerschluessel = 0;      // 0 to 12
    QString Buchungsartcode = QStringLiteral("00000");
};

// Posts one booking between two known accounts (looked up here; a short code is booked
// under the account's number). The amount is taken to the cent. With
// zeigen -1 the booking enters the last five bookings and the form's grid "gitter(0)".
// False when the books core refused or failed (reported by it).
bool einzelbuchung_schreiben(const QString& beleg, const QString& datum, const QString& soll, const QString& haben,
                             double betrag, const QString& text1, const QString& text2, const QString& text3,
                             const QString& buchungsartcode, QObject* form);

// The whole road of a single booking: the booking right, date, both accounts and the
// amount (positive, to the cent) are checked first (each refusal with its message, nothing written); then the
// booking, then, with the VAT automatic on, its VAT line. A failed booking stops before
// the VAT line; a failed VAT line is reported as such. keine_ust receives true when the
// automatic was on and no VAT line was due.
Buchungsausgang einzelbuchung_buchen(const Einzelbuchungsdaten& d, QObject* form, bool* keine_ust = nullptr);

// --- split bookings -------------------------------------------------------------------------

// A line's amounts are the numbers the window read (0 for an empty box).
struct Splittzeilendaten {
    QString Soll;
    double BetragSoll = 0;
    QString Haben;
    double BetragHaben = 0;
    QString Text3;
};
struct Splittbuchungsdaten {
    QString Beleg, Datum, Text1, Text2;
    std::array<Splittzeilendaten, 4> Zeilen;
    QString Buchungsartcode = QStringLiteral("00000");
};

// The amounts of the lines as the preview counts them, each taken to its cents: a side
// without account counts 0. The sums are added in whole cents.
struct Splittsummen {
    std::array<Geld, 4> Soll{}, Haben{};
    Geld SummeSoll, SummeHaben;
};
Splittsummen splittsummen_ermitteln(const Splittbuchungsdaten& d);
// True when the two sums are the same to the cent, as the preview shows them.
bool splittsummen_gleich_angezeigt(const Splittsummen& s);

// Checks every line, then posts each line as a booking of its own against the counter
// account, every journal record carrying the whole split. Refused with its message and
// nothing written: the booking right, a day or month out of range, an amount below 0 or not
// to the cent, an unknown account, a counter-account text that names an
// account or no file, sums that differ in whole cents. All lines empty: nothing happens (Abgewiesen, no message). A
// line that fails after others were posted stops the run with a message naming what was posted.
Buchungsausgang splittbuchung_buchen(const Splittbuchungsdaten& d, QObject* form);

// The balance (debit total minus credit total) of a cell from FSALDEN.DAT, read under a
// lock of its one record. False when there is no balance file or the record is held.
bool kontostand_lesen(int klasse, int slot, double& stand);

// Today's date "dd.mm.yyyy" into [Fenster] Letzte_Buchung of the client settings file.
void letzte_buchung_vermerken();

// A message of the booking road: the busy state ends first without its end sound.
int buchungsmeldung(const QString& text, int stil, const QString& titel);
