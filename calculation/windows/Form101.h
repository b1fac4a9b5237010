#pragma once
// "Kalkulations-Übersicht": the cost structure of the whole document per cost kind with
// the mean factors, the contribution-margin table, and "Berechnen", which gives every
// position the typed factor of each cost kind. The factor boxes are values at full precision
// (the mean factors with every decimal they have); only a factor the user changed is given.
#include "calculation/worksheet/positionskalkulation.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace kalkulation {

class Form101 : public QDialog {
public:
    explicit Form101(QWidget* eltern = nullptr);

    QWidget* Panel3D1 = nullptr;
    QWidget* SSPanel6 = nullptr;
    // The factor boxes label41, label42, label76, label77, label78.
    std::array<QLineEdit*, 5> Faktorboxen{};
    std::array<QLabel*, 5> Kosten_Art{};
    QPushButton* Befehl1 = nullptr;
    QPushButton* befehl2 = nullptr;
    QPushButton* befehl3 = nullptr;

    // Shows the last computed cost sums and shares; a factor box of a cost kind without
    // purchase value, and one the user changed, keeps what it holds.
    void auffrischen();
    // Gives the positions the factors the user changed; with none changed the document stays
    // as it is, and the status line says so.
    void berechnen();

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    void faktoren_zeigen();

    Faktorfelder faktoren_;
    bool lade_ = false;
};

// Opens the overview without waiting (one instance) and fills it.
void kalkulationsuebersicht_zeigen(QWidget* eltern);
// Refills the open overview, if any.
void kalkulationsuebersicht_auffrischen();

}  // namespace kalkulation
