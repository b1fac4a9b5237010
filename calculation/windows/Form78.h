#pragma once
// "Formular-Generator für Rechnungen": the layout editor of the printed documents. Four
// pages edit the head positions and the line-table columns of the first and the following
// pages, the columns of the calculation printout, three document fonts, the sender block,
// and which of the four print patterns each document kind uses with the pattern's switches.
// OK stores the print layout and the document-kind file; the sender boxes, the control line
// and the fonts take effect at once for the program run.
#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;
namespace druck {
class Standarddialog;
}

namespace kalkulation {

class Form78 : public QDialog {
    Q_OBJECT
public:
    explicit Form78(QWidget* eltern = nullptr);

    QListWidget* Outline1 = nullptr;
    std::array<QWidget*, 4> Pic_Kenn{};
    QPushButton *Command3D1 = nullptr, *Command3D2 = nullptr, *Command3D3 = nullptr, *Command3D4 = nullptr;
    // The position fields Text1 .. Text47 (index 0 unused).
    std::array<QLineEdit*, 48> Text{};
    // The font buttons "S": Command3, Command2, Command5 and the hidden Command4 of the first
    // page, Command1 and Command6 of the calculation page (index 0 unused).
    std::array<QPushButton*, 7> Command{};
    QCheckBox *Check2 = nullptr, *Check4 = nullptr;
    // The print boxes SSCheck1 .. SSCheck13 of the calculation page and SSCheck14 "Absender
    // ausdrucken" of the following pages (index 0 unused).
    std::array<QCheckBox*, 15> SSCheck{};
    // The samples of the sender block of the first and the following pages.
    std::array<QWidget*, 2> Absenderprobe{};
    std::array<QComboBox*, 10> Combo1{};
    std::array<QCheckBox*, 4> Check_Titel{}, Check_Pos{}, Check_Artikel{};

    // "OK": takes every field and box into the layout and the document kinds and stores
    // both; the window closes only when both were written.
    bool speichern();

private:
    void seite_eins_anlegen();
    void folgeseiten_anlegen();
    void kalkulationsseite_anlegen();
    void musterseite_anlegen();
    QLineEdit* positionsfeld(int nummer, QWidget* seite);
    void werte_zeigen();

    druck::Standarddialog* CMDialog1 = nullptr;
    // The value each position field was filled with and the text shown for it: a field
    // whose text is unchanged stores its value as it was (the two decimals shown never
    // round a stored position).
    std::array<double, 48> geladen_{};
    std::array<QString, 48> gezeigt_{};
};

// Shows the form generator without waiting; an open one comes to the front as it stands.
void formulargenerator_zeigen(QWidget* eltern);

}  // namespace kalkulation
