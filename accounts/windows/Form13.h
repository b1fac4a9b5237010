#pragma once
// "Neues Konto anlegen": creates accounts one after the other in the chart of the open year.
#include <QDialog>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;

namespace konten {

class Form13 : public QDialog {
public:
    explicit Form13(QWidget* eltern = nullptr);
    // The one window (it stays loaded when hidden): shown and brought to the front, or
    // modally with ModalerDialog set meanwhile.
    static void zeigen(bool modal);

    // "Anlegen": true when the account was created.
    bool anlegen();
    void felder_leeren();

    void done(int ergebnis) override;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void kontolisten_fuellen();
    void art_klick(int struktur, int zeile);
    void adresse_holen();

    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLineEdit* Text5 = nullptr;
    QLineEdit* Text6 = nullptr;
    QLineEdit* Text10 = nullptr;
    QListWidget* List1 = nullptr;
    QListWidget* List2 = nullptr;
    QPlainTextEdit* Text7 = nullptr;
    QCheckBox* Check1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    QComboBox* Combo3 = nullptr;
    QRadioButton* spalte2_ = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Bezeichnung5 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QCheckBox* SSCheck1 = nullptr;
    QCheckBox* SSCheck2 = nullptr;
    QStringList kontonummern_;  // per entry of Combo1 and Combo3 from 1
};

}  // namespace konten
