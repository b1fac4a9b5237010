#pragma once
// "Zeitenverwaltung": the labour times of ZEITEN.MDB with their minutes and wage factor, what
// a time costs at the three base hourly rates, and the hand-over of a time to the window
// that picked it.
#include "article_sets/windows/jumbostammfenster.h"

class QLabel;

namespace jumbo {

class Form140 : public Jumbostammfenster {
    Q_OBJECT
public:
    explicit Form140(QWidget* eltern = nullptr);

    QLineEdit* Text4 = nullptr;  // minutes
    QLineEdit* Text5 = nullptr;  // wage factor
    QLabel* Label7[3] = {};      // the rates
    QLabel* Label5[3] = {};      // the sums

    void summen_berechnen();
    // The three rates of Verrechnungssaetze in their labels, and the sums at them.
    void verrechnungssaetze_zeigen();
    bool uebergeben() override;

protected:
    void zusatz_anzeigen(const Recordset& r) override;
    void zusatz_setzen(Recordset& r) override;
    bool zusatz_pruefen() override;
    void zusatz_leeren() override;
};

// Shows the labour-times window (one window a program run, loaded on first use): for a pick
// modally, true when the pick handed a labour time over; otherwise as a normal window.
bool zeitenfenster_zeigen(bool auswahl);
// Installs it as the one zeitendatenbank_oeffnen shows; the loaded window, nullptr when none is.
void zeitenfenster_installieren();
Form140* zeitenfenster();

}  // namespace jumbo
