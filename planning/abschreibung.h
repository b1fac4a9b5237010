#pragma once
// The depreciation list: the schedule of one asset year by year, the sorted insertion of a
// new asset, the checks of an entry, and the posting of a year's depreciation as one
// booking from the depreciation account to the asset account.
//
// The list itself (Afaliste, AfaSatz) and its file belong to the books.
#include "books/nebendateien.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// The longest useful life an entry may have; a file's larger value is cut here for the schedule.
constexpr int AFA_LAUFZEIT_MAX = 100;

// One year of the schedule: opening value, depreciation, closing value (DM, cents).
struct AfaJahr {
    int Jahr = 0;
    double AB = 0;
    double AFA = 0;
    double EB = 0;
};

// True for the declining-balance method (1; -1 as older files hold it); any other value
// is taken as linear.
bool afa_degressiv(int16_t methode);

// The schedule as the list window shows it: Laufzeit years, one more with the half-year
// rule (whose first and last years are halved); linear by Jahresbetrag, declining by the
// rate of each year's opening value. Every value rounded to cents; no lower bound.
QList<AfaJahr> afa_tabelle_berechnen(const AfaSatz& s);
// A schedule line: the year right-aligned in 3, two blanks, AB, AFA and EB each in 13
// (display form, zero empty, Euro conversion when set).
QString afa_tabellenzeile(const AfaJahr& j);
// The lines of a whole schedule, as above; a column whose widest value needs more than its
// width widens on every line, so that each value stands whole under the one before.
QStringList afa_tabellenzeilen(const QList<AfaJahr>& tabelle);

// Where a new asset of that name goes among slots 1 to Afa_Letzter: before the first
// stored name that, blank-padded to 40 characters, sorts after the name as typed (code
// page order, upper case first); behind all others.
int afa_einfuegestelle(const QString& name);
// Inserts the asset at its place; false (nothing changed) when the list holds 150 assets.
bool afa_eintrag_einfuegen(const AfaSatz& s);

// The input fields of an asset, as typed.
struct AfaEingabe {
    QString Objekt, Datum, Anlagenkonto, Abschreibungskonto;
    QString Wert, Laufzeit, SatzProzent, SatzDM;
    int16_t Methode = 0;
    bool Halbjahresregel = false;
};
// The fields make an entry: name, date, value, useful life, both rates and the asset
// account are filled (the depreciation account may be empty).
bool afa_eingabe_vollstaendig(const AfaEingabe& e);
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
