#pragma once
// "Offene Posten-Liste (Debitoren)": the open items of the debtors, grouped by debtor,
// with their address, dunning level and booking accounts, all claims of a debtor in a
// grid, the reminder of a due date and the dunning letter.
#include "payments/windows/postenfenster.h"

namespace grundlage {
class Gitter;
}
class QComboBox;
class QPlainTextEdit;

namespace zahlungen {

class Form59 : public Postenfenster {
public:
    explicit Form59(QWidget* eltern = nullptr);

    void mahnliste();       // F6: the dunning letter of the chosen item's debtor
    void termin_anlegen();  // "-> Terminverwaltung"
    void adresse_holen();   // the address book's pick into the fields
    void forderungsgitter_fuellen();

protected:
    void felder_zeigen(const OffenerPostenSatz& satz) override;
    void felder_leeren() override;
    bool felder_lesen(OffenerPostenEingabe& eingabe) override;
    void nach_auswahl() override { forderungsgitter_fuellen(); }
    bool taste(int taste) override;

private:
    QWidget* seite_offene_posten();
    QWidget* seite_adresse();
    QWidget* seite_forderungen();

    QPlainTextEdit* Text7 = nullptr;
    QPlainTextEdit* Text14 = nullptr;
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    QComboBox* Combo3 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* bezeichnung15 = nullptr;
    grundlage::Gitter* gitter0 = nullptr;
};

}  // namespace zahlungen
