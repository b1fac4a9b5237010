#pragma once
// The booking change window: shows one booking of the journal, reverses it with a
// counter-booking marked "(STORNO)", and in the direct edit mode (behind the configured
// code) changes it.
#include "books/buchung_aendern.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace buecher {

class Form34 : public QDialog {
public:
    // Reads booking n (first booking = 1) and fills the controls.
    explicit Form34(int index, QWidget* eltern = nullptr);

    // False when the booking could not be read or is a split booking (the window closes).
    bool geladen() const { return geladen_; }
    bool direktbearbeitung() const { return direktbearbeitung_; }

    void storno();                     // befehl3, F3
    void aendern();                    // befehl2, F2
    void direktbearbeitung_oeffnen();  // double-click on Menue_Leiste
    void nadeln();                     // befehl4

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    GewaehlteBuchung buchung_;
    bool geladen_ = false;
    bool direktbearbeitung_ = false;
    std::array<QLineEdit*, 9> text_{};  // Text1 .. Text8 at 1 .. 8
    std::array<QRadioButton*, 3> option1_{};
    QLabel* bezeichnung7 = nullptr;
    QLabel* bezeichnung8 = nullptr;
    QLabel* Bezeichnung19 = nullptr;
    QLabel* SSPanel2 = nullptr;
    QWidget* Menue_Leiste = nullptr;
    QPushButton* befehl1 = nullptr;
    QPushButton* befehl2 = nullptr;
    QPushButton* befehl3 = nullptr;
    QPushButton* befehl4 = nullptr;
};

// Opens the window not modal for booking n; nullptr when it closed again at once.
Form34* buchungsaenderung_zeigen(int index, QWidget* eltern = nullptr);

}  // namespace buecher
