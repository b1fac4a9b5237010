#pragma once
// The depreciation list: the checks of an entry, and
// the posting of a year's depreciation as one booking from the depreciation account to the
// asset account.
//
// The list itself (Afaliste, AfaSatz), its file and the schedule of an asset (afaplan.h)
// belong to the books.
#include "books/afaplan.h"
#include "books/nebendateien.h"

#include <QObject>
#include <QString>

#include <optional>

// The input fields of an asset, as typed.
struct AfaEingabe {
    QString Objekt, Datum, Anlagenkonto, Abschreibungskonto;
    QString Wert, Laufzeit, SatzProzent, SatzDM;
    int16_t Methode = 0;
    bool Halbjahresregel = false;
};
// The fields an entry needs: name, date, value, useful life, both rates and the asset account
// (the depreciation account may be empty), in this order.
enum class AfaFeld { Objekt, Datum, Wert, Laufzeit, SatzProzent, SatzDM, Anlagenkonto };
// The first of them that is empty; none when the fields make an entry.
std::optional<AfaFeld> afa_eingabe_luecke(const AfaEingabe& e);
// The asset of the fields. False, with the message shown, when the useful life is
// outside 1 to 100 years or the date is no date; nothing is built then.
bool afa_eingabe_lesen(const AfaEingabe& e, AfaSatz& s);

// A year's depreciation to be posted, as the window holds it.
struct AfaBuchungsdaten {
    QString Sollkonto;   // the depreciation account (text of its box)
    QString Habenkonto;  // the asset account
    QString Betrag;      // the amount as typed
    QString Beleg;
    QString Datum;  // "dd.mm" of the open year
    QString Objekt;
};
enum class AfaBuchungsausgang {
    Abgewiesen,      // a check or the user stopped it: nothing written
    Gebucht,         // the booking is complete
    Fehlgeschlagen,  // the books refused or failed (reported by them)
};
// Checks accounts, date and amount, asks when the asset account's balance is below the
// amount and for the confirmation, and posts. The success message is shown only after
// a complete posting. With the year closed nothing happens.
AfaBuchungsausgang afa_buchen(const AfaBuchungsdaten& d, QObject* form);
