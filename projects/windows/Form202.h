#pragma once
// The cost entry "Eingabe der Kosten": cost rows of any project typed, or taken from an
// article of the article window and a supplier of the address book; browsed and changed.
#include "platform/datenbank.h"
#include "projects/projektbuchungen.h"

#include <QDialog>
#include <QList>

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

class Form202 : public QDialog {
    Q_OBJECT
public:
    explicit Form202(QWidget* eltern = nullptr);

    QPushButton* befehl1 = nullptr;  // OK
    QPushButton* befehl2 = nullptr;  // Hinzufüg.
    QPushButton* befehl3 = nullptr;  // Ändern
    QPushButton* befehl4 = nullptr;  // Löschen (hidden)
    QPushButton* befehl5 = nullptr;  // Neu
    QListWidget* List1 = nullptr;
    QLineEdit* Combo1 = nullptr;
    QLabel* Panel3D1 = nullptr;
    QList<QLineEdit*> Text;  // Text1 .. Text9 at 0 .. 8
    QPlainTextEdit* Text10 = nullptr;
    QList<QCheckBox*> Check3D;  // Check3D1 .. Check3D4
    QList<QLabel*> letzter;     // Label14, Label15, Label18, Label19, Label22, Label23
    QPushButton* Command3 = nullptr;  // supplier "A"
    QPushButton* Command4 = nullptr;  // article
    QPushButton* Command5 = nullptr;  // <<
    QPushButton* Command1 = nullptr;  // <
    QPushButton* Command2 = nullptr;  // >
    QPushButton* Command6 = nullptr;  // >>

    void kostensatz_anzeigen();
    // false when refused (message shown, inputs kept, focus on the field to mend)
    bool kostensatz_speichern(bool neu);
    void projektliste_fuellen();

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    Kosteneingaben eingaben() const;
    void felder_leeren(bool mit_projekt);
    void projekt_waehlen();
    void artikel_holen();
    void lieferant_holen();
    void bewegen(int richtung);
    void hinzufuegen();
    void aendern();

    std::optional<Recordset> kosten_;
    Buchungsbetraege betraege_;
    bool geaendert_ = false;
    bool neuanlage_ = false;
    bool fuellen_ = false;
    bool zeile_gezeigt_ = false;
};

// The window of the program run, shown without waiting; unloaded on a change of client.
void kostenerfassung_zeigen(QWidget* eltern);
void kostenerfassung_entladen();
