#pragma once
// What the account info window reads and stores of one account: its totals in the
// balance file, the record count of its file, links to other accounts, and the fields
// the window changes.
#include <QString>

#include <cstdint>

// The Soll and Haben totals of the cell from FSALDEN.DAT (file 5), read under a lock of
// that one record. False when they could not be read (reported).
bool kontostand_lesen(int klasse, int slot, double& soll, double& haben);

// The cell (klasse * 331 + slot) of the used account whose number or short code equals
// the text (5 characters, with case); a number match wins. -1 when there is none.
int verknuepftes_konto(const QString& text);

// The account's line in one structure (0: Art1, 1: Art3), into the table and at once
// into fkonten.rel. False when the user may not change the chart.
bool kontoart_setzen(int klasse, int slot, int struktur, int16_t zeile);

// The fields the window stores on OK.
struct Kontoinfoeingabe {
    QString Kurzzeichen, Namen1, Namen2, Namen3, Adressschluessel;
    QString Unterkonto, Erloeskonto;  // account numbers, blank for none
    int16_t Art2 = 0, UstZeilennummer = 0, UstSpalte = 0;
};
// Stores the fields into the cell and the cell into fkonten.rel (under a lock of the
// file). A short code that is not allowed or that equals a number or short code of
// another account is refused with a message, and nothing changes.
bool kontoinfo_speichern(int klasse, int slot, const Kontoinfoeingabe& eingabe);
