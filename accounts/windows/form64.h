#pragma once
// The structure editor "Bilanzgliederung festlegen": the year's two structures, the one in
// force chosen and edited; confirming re-points the accounts and stores KONTEN.ART.
#include "accounts/gliederungseditor.h"
#include "accounts/windows/gliederungsfenster.h"

namespace konten {

class form64 : public Gliederungsfenster {
    Q_OBJECT
public:
    explicit form64(QWidget* eltern = nullptr);

    // Remembers the accounts' lines (the last step of opening).
    void kontenbezuege_merken();
    // Asks, and points the accounts at their lines' new places.
    void kontenplan_anpassen();

protected:
    Gliederung& gliederung() override { return aktive_gliederung_bearbeiten(); }
    bool markieren() const override { return true; }
    void ok() override;
    void drucken() override;
    void original() override;
    void laden() override;
    void bilanzart_geklickt(int option) override;
    void liste_fuellen() override { gliederungsliste_fuellen(this); }

private:
    Kontenbezuege bezuege_;
};

}  // namespace konten
