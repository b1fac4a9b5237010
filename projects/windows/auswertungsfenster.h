#pragma once
// What the project view and the project monitoring share: the buttons "OK" and
// "Berechnen", the project list List1 under its headings, the tabs of the contact and the
// object address, and the project recordset both move.
#include <QDialog>
#include <QList>
#include <QString>

class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

namespace projekte {

class Auswertungsfenster : public QDialog {
    Q_OBJECT
public:
    QPushButton* befehl1 = nullptr;  // OK
    QPushButton* befehl2 = nullptr;  // Berechnen
    QLabel* SSPanel1 = nullptr;
    QLabel* SSPanel2 = nullptr;
    QListWidget* List1 = nullptr;
    QTabWidget* SSTab1 = nullptr;
    QList<QLabel*> kontaktadresse;  // Label13 .. Label16: name, street, postcode, town
    QList<QLabel*> objektadresse;   // Label18, Label17, Label12, Label3

    // "Berechnen": the project recordset created anew; the list filled when it holds rows.
    void auswertungsprojekte_laden();
    // All projects by number into List1, each "nummer-kurztext" with its nr as item data.
    void auswertungsliste_fuellen();
    // The addresses of the keys into the two tabs.
    void projektadressen_anzeigen();

protected:
    Auswertungsfenster(QWidget* eltern, const QString& name);
    // The window's column below the list and the address tabs.
    QVBoxLayout* aufbau_ = nullptr;
    QString kontakt_;
    QString objekt_;
    // A click in the list moved the shared project to the one highlighted.
    virtual void projekt_gewaehlt() = 0;

private:
    void listenklick();
};

}  // namespace projekte
