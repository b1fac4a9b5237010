#pragma once
// The tax rates window "Steuersätze festlegen": the tax keys 1 to 8 of the open year, one
// row a key with its account, the account's name, the rate, the key's text and the VAT
// flag. OK (or Esc) stores them, when every filled row names an account; closing it any
// other way stores nothing.
#include "payments/steuersaetze.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zahlungen {

class Form9 : public QDialog {
    Q_OBJECT
public:
    explicit Form9(QWidget* eltern = nullptr);

    QPushButton* befehl1 = nullptr;  // OK
    QPushButton* befehl2 = nullptr;  // the short chart
    std::array<QComboBox*, STEUERSATZ_ZEILEN> Kombo1{};
    std::array<QLabel*, STEUERSATZ_ZEILEN> Panel1{};
    std::array<QLineEdit*, STEUERSATZ_ZEILEN> Text1{};  // rate
    std::array<QLineEdit*, STEUERSATZ_ZEILEN> Text2{};  // text
    std::array<QCheckBox*, STEUERSATZ_ZEILEN> MwSt_Kennung{};
    QLabel* Bezeichnung4 = nullptr;

    // OK: checks and stores; closes the window when the keys were stored.
    void ok();

public slots:
    void done(int ergebnis) override;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void zeile_nachsehen(int zeile);
    void satz_verlassen(int zeile);
    bool konto_zeigen(int zeile);
    Steuersatzzeilen zeilen() const;
    // Shows the rows as the keys hold them and takes them as the rows shown.
    void zeilen_zeigen();
    Steuersatzzeilen gezeigt_{};  // the rows as shown, for the store
    bool geschlossen_ = false;
};

}  // namespace zahlungen
