#pragma once
// "Budget-Planung": the planned amount per account for one month, compared with the
// month's actual amounts of the open year; loads and stores the month's file, sums,
// prints, shows the bar graph of the two sums and opens the two-year overview.
//
// The plan belongs to the month it was opened, loaded or stored for: the automatic store
// and the store on closing write only that month's file, whatever the boxes show since.
#include "foundation/nebendateiliste.h"

#include <QList>
#include <QWidget>

namespace grundlage {
class Gitter;
}
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace planung {

class Form29 : public QWidget {
public:
    explicit Form29(QWidget* eltern = nullptr);

    void budgetgitter_fuellen();
    void budgeteintrag_anzeigen(int eintrag);
    void budgeteintrag_aendern();  // F3
    void budget_vergleichen();     // F2
    void budget_loeschen();        // F4
    void budget_automatisch_speichern();
    void gleichsetzen();
    void grafik();     // F5
    void drucken();    // F6
    void laden();      // F7
    void speichern();  // F8
    void tabelle();    // F9
    void dateien();    // "D"

    int monat() const;  // the chosen month, 1 to 12
    int jahr() const;   // the year of the year box
    bool gespeichert() const { return gespeichert_; }

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void nach_aenderung();
    // After a store: the plan as its file stands shown, the changes refused said.
    void gespeichert_melden(const QList<Eintragsausgang>& abgelehnt);
    void auswahl_uebernehmen();
    void auswahl_zeigen();
    void zelle_gewaehlt(int zeile, int spalte);

    QComboBox* Kombo2 = nullptr;
    QComboBox* Kombo3 = nullptr;
    QComboBox* kombo1 = nullptr;
    grundlage::Gitter* gitter_ = nullptr;
    QListWidget* List1 = nullptr;
    QLineEdit* texte_[5] = {};
    QLabel* bezeichnung11 = nullptr;
    QLabel* bezeichnung12 = nullptr;
    QLabel* bezeichnung6 = nullptr;
    QLabel* bezeichnung3 = nullptr;
    QLabel* bezeichnung4 = nullptr;
    QWidget* Panel3D3 = nullptr;
    QWidget* Graph1 = nullptr;
    QWidget* Panel3D2 = nullptr;
    QListWidget* File1 = nullptr;
    bool gespeichert_ = true;
    bool auswahl_wird_gesetzt_ = false;
};

}  // namespace planung
