#pragma once
// "Konto-Korrent-Berechnung": the interest numbers and the interest of one account of the
// open year between two dates, with one rate for debit and one for credit balances.
#include <QWidget>

namespace grundlage {
class Gitter;
}
class QComboBox;
class QLabel;
class QLineEdit;

namespace planung {

class Form91 : public QWidget {
public:
    explicit Form91(QWidget* eltern = nullptr);

    // "Berechnen" (Befehl2).
    void zinszahlen_berechnen();

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    void konto_zeigen();
    void konto_verlassen();

    QComboBox* Combo1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLabel* Bezeichnung10 = nullptr;
    grundlage::Gitter* gitter_ = nullptr;
    QLabel* Bezeichnung1 = nullptr;
    QLabel* Bezeichnung2 = nullptr;
    QLabel* Bezeichnung3 = nullptr;
    QLabel* Bezeichnung4 = nullptr;
    QLabel* Bezeichnung5 = nullptr;
};

}  // namespace planung
