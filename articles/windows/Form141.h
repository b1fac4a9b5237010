#pragma once
// The discount-rate window "Artikel-Rabatt-Sätze": the rows of RABATTE in an outline by
// supplier and group, one row shown with its rate as percentage and factor, adding,
// changing and deleting rows, and the start of the discount calculation.
#include "articles/rabattberechnung.h"
#include "platform/datenbank.h"

#include <QWidget>

#include <array>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace artikel {

class Form141 : public QWidget {
    Q_OBJECT
public:
    explicit Form141(QWidget* eltern = nullptr);
    ~Form141() override;

    QPushButton* SSCommand1 = nullptr;  // OK
    QPushButton* SSCommand2 = nullptr;  // Hinzufüg.
    QPushButton* SSCommand3 = nullptr;  // Ändern
    QPushButton* SSCommand4 = nullptr;  // Löschen
    QPushButton* SSCommand5 = nullptr;  // Neu DS
    QPushButton* SSCommand6 = nullptr;  // Berechnen
    QPushButton* Command1 = nullptr;    // "A" beside the supplier
    QTreeWidget* Outline1 = nullptr;
    std::array<QLineEdit*, 8> Text1{};
    std::array<QRadioButton*, 2> Option1{};
    QLabel* Label8 = nullptr;  // progress of the calculation
    QLabel* Label9 = nullptr;  // result of the last match
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;

    // The edit state: a key typed into a field; a new row being entered.
    bool geaendert = false;
    bool neuer_satz = false;
    // The row the fields show, as it was read when it was shown (what "Ändern" and "Löschen" act
    // on, only while it is stored so); empty once the fields were emptied.
    Zeilenbild bild_;
    // After a refused change: the row shown read as stored now and shown.
    void gespeichertes_zeigen();

    void rabattliste_fuellen();
    void rabattsatz_anzeigen();
    // Stores the fields as a new row or into the shown row; false when refused or failed.
    bool rabattsatz_speichern(bool als_neu);
    void hinzufuegen();
    void aendern();
    void loeschen();
    void neu_eingeben();
    void berechnen();
    void gliederung_gewaehlt(QTreeWidgetItem* eintrag);

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    Rabatteingaben eingaben() const;
    void felder_leeren();
    std::unique_ptr<Recordset> rs_;
};

// Shows the program's discount-rate window, and unloads it (after the discount delete; a
// change of client, the notifier's mandant_gewechselt, unloads it too).
void rabattfenster_zeigen(QWidget* eltern);
void rabattfenster_entladen();

}  // namespace artikel
