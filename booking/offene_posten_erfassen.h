#pragma once
// The open item of a single booking: which accounts are debtors and creditors, the name
// and address of an account, writing the item into the debtors' or creditors' list and
// file, and its reminder appointment.
#include <QString>

#include <cstdint>

// Kind of open item: 0 none, 1 debtor (a debit account), 2 creditor (a credit account).
// The account text is looked up; its type's designation code decides.
int16_t op_art_des_kontos(const QString& konto, bool sollseite);
// True when the account text names a cash account (type code "01000").
bool konto_ist_kasse(const QString& konto);

// The name and address an open item carries.
struct Postenadresse {
    QString Name1, Name2;  // surname, first name
    QString Strasse, Titel, PLZ, Ort, Telefon, Telefax, Kundennummer, Bemerkung, Adressschluessel;
};

// The address of an account through its address key (the first of its three trailing
// texts). False, changing nothing, when the account is unknown, its key is blank or
// null, or no address has that key; else the values of the address are taken.
bool adresse_des_kontos(const QString& konto, Postenadresse& adresse);

// The address the address book handed over. The hand-over is emptied before the book is
// shown, so only an address chosen now arrives; false, changing nothing, when none was
// chosen.
bool adresse_aus_adressbuch(Postenadresse& adresse);

// What the booking window gives an open item.
struct Postendaten {
    int16_t op_art = 0;  // 1 debtor, 2 creditor
    Postenadresse adresse;
    QString Termin;         // due date "dd.mm.yyyy"
    QString Beleg;          // reference
    QString Buchungsdatum;  // "dd.mm" of the booking
    double Betrag = 0;      // the booking's gross amount as the window read it
    QString Text;           // the booking's three texts joined
    QString Soll, Haben;    // the booking's account texts (debtors only)
};

// Inserts the item into its list by name and writes the list's file. False when the
// item was refused (reported by the list) or the kind is 0; the file is written also
// when the list refused the item.
bool offenen_posten_schreiben(const Postendaten& posten);

// The reminder appointment of the item on its due date, added to the appointment file as it
// stands (a missing folder of the file said there).
void posten_termin_schreiben(int16_t op_art, const QString& name1, const QString& name2, const QString& beleg,
                             const QString& termin);
