#pragma once
// Open items: putting an item into the debtor or creditor list in name order, and the
// reminder appointment of an item.
#include "books/nebendateien.h"

#include <QString>

#include <cstdint>
#include <optional>

// What a caller hands to debitor_einfuegen and kreditor_einfuegen. The creditor list
// takes every field as well (its file keeps them since version 7).
struct OffenerPostenEingabe {
    QString Name1, Name2;
    QString Beleg;            // cut to 20 characters
    QString Forderungsdatum;  // a date text; normalised in place (empty or invalid: today)
    QString Termin;           // a date text; empty: no due date
    double Gezahlt = 0;       // the amounts as the window read them
    QString Bemerkungen;      // cut to 80 characters
    double Forderung = 0;
    int16_t Mahnstufe = 0;
    QString Strasse, Ort, Telefon, Telefax, Kundennummer, Bemerkung;
    QString Anrede, Titel, Adressschluessel, PLZ;
    QString KontoSoll, KontoHaben, AusgleichSoll, AusgleichHaben;
};

// The item the input makes, checked: a full list (last index 100) is refused with "Das Maximum
// ist erreicht !"; an amount or payment that is not to the cent, a due date that is no date, and
// an item with neither a name (name 1 or 2) nor an amount (claim or payment), are refused with a
// message. An item with the same name lines and document number as one in the list (blanks
// around them left out; a blank document number compares with none; the item ohne, the one being
// changed, left out) asks first whether a second one is to go in, No the default. None when
// refused or answered No.
std::optional<OffenerPostenSatz> posten_bilden(bool debitor, OffenerPostenEingabe& eingabe,
                                               const OffenerPostenSatz* ohne = nullptr);
// Says that the list is full, under the title of its input.
void posten_maximum_melden(bool debitor);
// The item of a booking: made by posten_bilden and put at once into the file as it stands, after
// every item with the same or a smaller name 1 (compared by character codes). True when the item
// is in the file.
bool debitor_einfuegen(OffenerPostenEingabe& eingabe);
bool kreditor_einfuegen(OffenerPostenEingabe& eingabe);

// The reminder appointment of a claim (kind 2, "Forderung:") or a liability (kind 3,
// "Verbindlichkeit:") at the standard reminder time.
void forderung_termin_anlegen(const QString& name1, const QString& name2, const QString& beleg, const QString& termin);
void verbindlichkeit_termin_anlegen(const QString& name1, const QString& name2, const QString& beleg,
                                    const QString& termin);
