#pragma once
// The header dialog form104 ("Adresseneingabe + Verrechnungssätze") of the calculation
// document, and Form115 ("Grund-Stundenverrechnungssätze"), the client's base hourly rates.
#include "addresses/windows/adresseneingabe.h"

#include <QDialog>
#include <QString>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kalkulation {

// The address boxes, the date, "D", "OK" and "Ablage" come from Adresseneingabe.
class form104 : public adressen::Adresseneingabe {
    Q_OBJECT
public:
    explicit form104(QWidget* eltern = nullptr);

    QLineEdit *Text5 = nullptr, *Text13 = nullptr, *Text14 = nullptr, *Text11 = nullptr, *Text12 = nullptr,
              *Text9 = nullptr, *Text10 = nullptr;
    std::array<QLineEdit*, 3> Stundensatz{};
    std::array<QLabel*, 3> Stundensatz_Bezeichnung{};
    QComboBox* Combo1 = nullptr;
    QCheckBox* Check3d1 = nullptr;
    QPushButton *Command2 = nullptr, *Command3 = nullptr;

    // The kind chosen in Combo1 with the number it would get; drawn only by OK.
    void art_waehlen(int index);
    // "OK": the header, the kind with a newly drawn number, the rates; false (the dialog
    // stays open) when no number could be drawn, when the typed number holds a character
    // the hand-over to the books cannot carry (said, and marked in its box), or when the rates
    // would price a line or the document's sum past what its numbers keep to the cent (said,
    // nothing taken).
    bool uebernehmen();
    void projekt_holen();            // "P"
    void grundsaetze_uebernehmen();  // "Übernahme aus Grund- Verrechnungs- sätze"

protected:
    // "Ablage" takes the address's accounts too.
    void adresse_ergaenzen(const Adressuebergabe& a) override;

private:
    void kopfdialog_tasten_binden();
    // The document priced at the typed rates stays within the limit of its amounts; else the
    // refusal is said and the first rate box is marked.
    bool kopfdialog_saetze_in_grenzen();

    int gewaehlte_art_ = -1;
    QString vorgeschlagene_nummer_;  // the number shown when the kind was chosen
    // The names beside the rate boxes: the document's own, or the base rates' once they are
    // taken into the boxes; OK gives them to the document with the rates.
    std::array<QString, 3> satznamen_;
    // The rates the names came with: a rate changed in its box is the document's own at OK.
    std::array<double, 3> satzwerte_{};
};

class Form115 : public QDialog {
    Q_OBJECT
public:
    explicit Form115(QWidget* eltern = nullptr);

    std::array<QLineEdit*, 3> Text1{};  // the rates
    std::array<QLineEdit*, 3> Text2{};  // their names
    QPushButton *Befehl1 = nullptr, *Befehl2 = nullptr;

    // "OK": stores the base rates and names; false (the dialog stays open) when they could
    // not be stored.
    bool uebernehmen();
};

// Shows form104 without waiting (one at a time), Form115 modally (then the worksheet's rate
// list is filled again).
void kopfdialog_zeigen(QWidget* eltern);
void grundsaetze_dialog_zeigen(QWidget* eltern);

}  // namespace kalkulation
