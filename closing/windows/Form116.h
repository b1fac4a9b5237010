#pragma once
// "Betriebsabrechnungsbogen": the cost-allocation sheet in a grid; rows added and changed
// with their factors, computed from the books for the year or a month, loaded and stored.
#include "closing/bab.h"
#include "foundation/windows/eintragswahl.h"

#include <QWidget>

#include <array>
#include <cstdint>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;

namespace abschluss {

class Form116 : public QWidget {
public:
    explicit Form116(QWidget* eltern = nullptr);

    void bab_anzeigen();
    bool bab_eingabe_pruefen();
    // The twelve factors as their boxes hold them (an empty box 0).
    Babfaktoren faktoren() const;
    // Whether every factor box holds a number or nothing; the first that does not says why.
    bool faktoren_genommen();
    void hinzufuegen();  // Befehl2
    void aendern();      // Befehl3
    void berechnen();    // Befehl4
    void laden();        // befehl5
    void speichern();    // befehl6
    void zeile_waehlen(int gitterzeile);
    // The chosen row's place now (1 to the count), 0 for none.
    int gewaehlte_zeile();

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void zeile_fuellen(int zeile);
    void modus_setzen(int spalte, int modus);

    QTableWidget* gitter0 = nullptr;
    QComboBox *Combo1 = nullptr, *Combo2 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit *Text5 = nullptr, *Text6 = nullptr;
    std::array<QRadioButton*, 2> Option1{};
    std::array<QRadioButton*, 2> SSOption5{};
    std::array<QLineEdit*, 12> faktoren_{};        // Text2(0..3), Text3(0..3), Text4(0..3)
    std::array<QButtonGroup*, 6> modusgruppen_{};  // SSOption21, 22, 31, 32, 41, 42
    std::array<int16_t, 6> modus_{};
    grundlage::Eintragswahl<BabSatz> wahl_;  // the chosen row as shown
    bool gespeichert_ = true;
};

}  // namespace abschluss
