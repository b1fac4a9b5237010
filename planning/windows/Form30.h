#pragma once
// "Afa-Liste": the client's depreciable assets with the schedule of the chosen one, and
// the posting of a year's depreciation.
#include "planning/abschreibung.h"
#include "books/nebendateien.h"
#include "foundation/windows/eintragswahl.h"

#include <QWidget>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace planung {

class Form30 : public QWidget {
public:
    explicit Form30(QWidget* eltern = nullptr);

    void afaliste_anzeigen();
    void afafelder_leeren();
    void afa_eintrag_hinzufuegen();
    // Shows the asset of row zeile (row r is slot r + 1) and its schedule.
    void afa_tabelle_berechnen(int zeile);
    void afa_buchen();

    void hinzufuegen();  // F2
    void aendern();      // F3
    void loeschen();     // F4
    void drucken();      // F6
    void kontenplan();   // F7

    // The chosen asset's line now (from 0), -1 for none.
    int ausgewaehlt();
    bool gespeichert() const { return gespeichert_; }

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    QLineEdit* feld(int nr) const { return texte_[nr - 1]; }
    // The fields as an entry, each number box by the number it holds.
    AfaEingabe eingabe() const;
    void laufzeit_geaendert();
    void laufzeit_verlassen();
    void wert_geaendert();
    void konto_zeigen(QComboBox* kombo, QLabel* name);
    void nach_aenderung();
    void neu();  // F5
    // The asset in the boxes, chosen, with its schedule.
    void eintrag_zeigen(const AfaSatz& s);
    // The box of a field the asset needs.
    QWidget* box(AfaFeld f) const;
    // The asset the boxes make; none (said, an empty box that is needed named beside it) when
    // they make none.
    std::optional<AfaSatz> eingabe_lesen();
    void luecke_verbergen();
    // One change into the list as it stands; false (said) when refused or not stored.
    bool ausfuehren(const Afaaenderung& a);

    QListWidget* List1 = nullptr;
    QLineEdit* texte_[9] = {};
    QComboBox* Kombo1 = nullptr;
    QComboBox* Kombo2 = nullptr;
    QComboBox* Kombo3 = nullptr;
    QRadioButton* optionen_[2] = {};
    QCheckBox* kontroll1 = nullptr;
    QLabel* Bezeichnung11 = nullptr;
    QLabel* Bezeichnung12 = nullptr;
    QPushButton* befehl3 = nullptr;
    QPushButton* befehl4 = nullptr;
    QPushButton* Befehl8 = nullptr;
    grundlage::Eintragswahl<AfaSatz> wahl_;  // the chosen asset as read
    bool gespeichert_ = true;
};

}  // namespace planung
