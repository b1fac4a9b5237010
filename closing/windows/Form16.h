#pragma once
// "Schlußbilanz": while the year is open the place of the year-end closing (the GuV and
// SBK accounts, the closing date, "Abschluß"); once it is closed the closing balance
// sheet side by side (AKTIV, PASSIV, profit and loss) with its print.
#include <QWidget>

#include <array>

namespace grundlage {
class Gitter;
}
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace abschluss {

class Form16 : public QWidget {
public:
    explicit Form16(QWidget* eltern = nullptr);

    // Shows side 0, 1 or 2 (the view mode when the year is closed).
    void seite_waehlen(int seite);
    // "Ab&schluß" (Befehl5): the three questions, then the closing.
    void jahresabschluss();
    int seite() const { return seite_; }

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    void knoepfe_setzen();
    void seite_zeigen(int seite);
    void konto_anzeigen(QComboBox* feld, QLabel* name);

    int seite_ = 0;
    QListWidget* Outline1 = nullptr;
    std::array<QWidget*, 3> Pic_Kenn{};
    std::array<grundlage::Gitter*, 3> Gitter_{};
    QLabel *Bezeichnung2 = nullptr, *Bezeichnung3 = nullptr, *Bezeichnung6 = nullptr, *Bezeichnung7 = nullptr,
           *Bezeichnung8 = nullptr;
    QGroupBox* Frame3D1 = nullptr;
    QComboBox *Combo1 = nullptr, *Combo2 = nullptr;
    QLabel *Panel3D3 = nullptr, *Panel3D4 = nullptr;
    QLineEdit* Text1 = nullptr;
    QWidget* Bild1 = nullptr;
    QCheckBox* kontroll1 = nullptr;
    QPushButton *Befehl2 = nullptr, *Befehl3 = nullptr, *Befehl4 = nullptr, *Command1 = nullptr, *Befehl5 = nullptr;
    QPushButton *befehl1 = nullptr, *befehl10 = nullptr, *befehl9 = nullptr;
};

}  // namespace abschluss
