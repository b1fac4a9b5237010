#pragma once
// What the header dialogs of a document share (the calculation document's "Adresseneingabe +
// Verrechnungssätze" and the letter's "Adresseneingabe"): the address boxes with the address
// key, the date box with its "D", and "OK" and "Ablage", by the object names both dialogs
// give them. Each dialog creates them where its focus order has them and lays out the rest.
#include "addresses/adressuebergabe.h"

#include <QDialog>
#include <QString>

class QFormLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace adressen {

class Adresseneingabe : public QDialog {
    Q_OBJECT
public:
    QLineEdit *Text7 = nullptr, *Text1 = nullptr, *Text15 = nullptr, *Text2 = nullptr, *Text16 = nullptr,
              *Text3 = nullptr, *Text4 = nullptr, *Text8 = nullptr, *Text6 = nullptr;
    QLabel* Label13 = nullptr;
    QPushButton *Command1 = nullptr, *befehl1 = nullptr, *befehl2 = nullptr;

    void adresse_holen();    // "Ablage": a picked address into the boxes
    void heute_eintragen();  // "D"

protected:
    explicit Adresseneingabe(QWidget* eltern);

    // A text box with the object name.
    QLineEdit* eingabefeld(const QString& name);
    // Two widgets side by side, as one row of the form.
    static QHBoxLayout* nebeneinander(QWidget* links, QWidget* rechts);
    // Text7 (salutation), Text1 and Text15 (name), Text2 (street), Text16 and Text3 (post
    // code and place) and their rows "Anrede", "Name", "Straße" and "Ort" of the form.
    void adressfelder_anlegen(QFormLayout* formular);
    void schluesselfeld_anlegen();  // Label13
    void datumsknopf_anlegen();     // Command1 "D"
    // befehl1 "OK" and befehl2 "Ablage" with their faces; the dialog connects "OK".
    void knoepfe_anlegen();
    // The two as the last row of the dialog, on the left.
    void knopfleiste_einfuegen(QVBoxLayout* aufbau);

    // The address and its key into the boxes; the address as the boxes hold it.
    void anschrift_anzeigen(const Kopfanschrift& a);
    Kopfanschrift anschrift() const;
    // The day (a day number; 0, none yet, becomes today) shown as dd.MM.yy in the date box.
    void datum_anzeigen(double& tag);
    // The date box checked (a date that does not exist is reported and becomes today) and
    // its day stored.
    void datum_uebernehmen(double& tag);

    // What a dialog takes from a picked address beyond the boxes above.
    virtual void adresse_ergaenzen(const Adressuebergabe& a);

private:
    QString schluessel_;
};

}  // namespace adressen
