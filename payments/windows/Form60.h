#pragma once
// "Offene Posten-Liste (Kreditoren)": the open items of the creditors, grouped by
// creditor, with their address and the reminder of a due date.
#include "payments/windows/postenfenster.h"

class QPlainTextEdit;

namespace zahlungen {

class Form60 : public Postenfenster {
public:
    explicit Form60(QWidget* eltern = nullptr);

    void termin_anlegen();  // "-> Terminverwaltung"
    void adresse_holen();   // the address book's pick into the fields

protected:
    void felder_zeigen(const OffenerPostenSatz& satz) override;
    void felder_leeren() override;
    bool felder_lesen(OffenerPostenEingabe& eingabe) override;
    bool taste(int taste) override;

private:
    QWidget* seite_offene_posten();
    QWidget* seite_adresse();

    QPlainTextEdit* Text9 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* bezeichnung17 = nullptr;
};

}  // namespace zahlungen
