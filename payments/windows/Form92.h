#pragma once
// The options dialog of the DTA run: the ordering bank, the folder the file goes to,
// credit transfer or direct debit, customer or bank diskette, the payment kind and three
// print options. OK is the only way out.
#include "payments/dta.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace zahlungen {

class Form92 : public QDialog {
    Q_OBJECT
public:
    explicit Form92(QWidget* eltern = nullptr);

    // The choices as the dialog holds them; filled into the caller's record by OK.
    const DtaAuswahlSatz& auswahl() const { return auswahl_; }

    QLabel* Label2 = nullptr;
    QComboBox* Combo1 = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* Drive1 = nullptr;
    QPushButton* Drive1_Wahl = nullptr;
    QGroupBox* Frame3D1 = nullptr;
    QGroupBox* Frame3D2 = nullptr;
    QGroupBox* Frame3D3 = nullptr;
    std::array<QRadioButton*, 2> Option1{};
    std::array<QRadioButton*, 2> Option2{};
    std::array<QRadioButton*, 10> Option3{};
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;
    QCheckBox* Check3 = nullptr;
    QPushButton* Befehl1 = nullptr;

public slots:
    // Without a cancel the dialog stays until OK.
    void reject() override {}

private:
    void befehl1_klick();
    DtaAuswahlSatz auswahl_;
};

// Installs the DTA run's dialog into its services and the transfer database window.
void payments_fenster_einrichten();

}  // namespace zahlungen
