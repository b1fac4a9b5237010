#pragma once
// The VAT return window "Umsatzsteuererklärung": the pages of the tax office's form, the
// tax office, the signature and the forms A to F, forms B to F showing the lines of
// UstErklaerung in grids. "Berechnen" computes the return from the open year's balances;
// nothing typed on the pages is stored. The advance-return window "Umsatzsteuervoranmeldung"
// is a bare button bar.
#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace zahlungen {

class Form97 : public QDialog {
    Q_OBJECT
public:
    explicit Form97(QWidget* eltern = nullptr);
    // The open window, when there is one.
    static Form97* offen();

    QPushButton* Befehl1 = nullptr;  // OK
    QPushButton* befehl6 = nullptr;  // Berechnen
    QPushButton* befehl5 = nullptr;  // Drucken
    QPushButton* befehl7 = nullptr;  // Laden
    QPushButton* befehl8 = nullptr;  // Speichern
    QListWidget* Outline1 = nullptr;
    std::array<QWidget*, 8> Pic_Kenn{};
    std::array<QTableWidget*, 5> gitter{};
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr;
    QLineEdit *Text10 = nullptr, *Text11 = nullptr, *Text12 = nullptr, *Text13 = nullptr, *Text14 = nullptr;
    QLineEdit *Text15 = nullptr, *Text16 = nullptr, *Text17 = nullptr, *Text18 = nullptr, *Text19 = nullptr;
    QLineEdit* Text20 = nullptr;
    QComboBox* Combo1 = nullptr;      // Jahr
    QComboBox* Combo2 = nullptr;      // Monat
    QPushButton* Command1 = nullptr;  // "A": the tax office from the address book
    QPushButton* Command2 = nullptr;  // "D": today's date
    std::array<QRadioButton*, 2> Option1{};

    // Fills the five grids from UstErklaerung.
    void ust_gitter_fuellen();
    // Shows page n and hides the others.
    void ust_seite_zeigen(int n);
    // "Berechnen": asks, then computes and shows the return.
    void berechnen();
    // "A": the tax office's address picked in the address book.
    void finanzamt_holen();
};

class Form119 : public QDialog {
    Q_OBJECT
public:
    explicit Form119(QWidget* eltern = nullptr);

    QPushButton* Befehl1 = nullptr;
    QPushButton* befehl6 = nullptr;
    QPushButton* befehl5 = nullptr;
    QPushButton* befehl7 = nullptr;
    QPushButton* befehl8 = nullptr;
};

}  // namespace zahlungen
