#pragma once
// Creating an account of the open year: the checks of its number and short code, the
// lowest free slot of its class, its account record and its account file's header.
#include <QString>

#include <cstdint>

// An account number: 1 to 5 characters after trailing blanks, no blank, point or comma
// and only characters that one file name may hold (dateiname_pruefen shows the message;
// an empty number fails without one).
bool kontonummer_pruefen(const QString& nummer);
// A short code may be blank; otherwise it holds only characters one file name may hold.
bool kurzzeichen_pruefen(const QString& kurzzeichen);

// What the new-account window hands over.
struct NeuesKonto {
    QString Nummer, Kurzzeichen, Namen1, Namen2, Namen3;
    int Klasse = 0;       // the class as the window read it (outside 0 to 9: 0)
    int16_t Art1 = 0;     // line in structure 0
    int16_t Art3 = 0;     // line in structure 1
    bool Steuer = false;  // Art2 -1
    QString Unterkonto;   // number of the upper account, blank for none
    QString Erloeskonto;  // number of the revenue-adjustment account, blank for none
    int16_t UstZeilennummer = 0;
    int16_t UstSpalte = 0;
    QString Adressschluessel;
};

enum class Anlegeergebnis {
    angelegt,
    nummer_ungueltig,       // reported (or an empty number)
    nummer_vorhanden,       // number equals a number or short code of the chart
    kurzzeichen_ungueltig,  // reported
    kurzzeichen_vorhanden,  // short code equals a number or short code of the chart
    klasse_voll,            // "Konnte dieses Konto nicht anlegen !"
    kontodatei_belegt,      // an account file of that number already holds bookings
    kein_recht,             // the current user may not change the chart
    schreibfehler,          // the account file or the record could not be written (reported)
};

// Creates the account: checks number and short code against every cell of the chart,
// puts it into the lowest free slot of its class (aktuelle_klasse becomes that class),
// writes the account file's header record and the account record at class x 331 +
// slot + 1 of fkonten.rel. klasse and slot receive the cell.
Anlegeergebnis konto_anlegen(const NeuesKonto& eingabe, int& klasse, int& slot);
