#pragma once
// The service entry "Eingabe der Leistungen": the revenues of projects typed, browsed and
// changed; the project number stays for the next entry.
#include "platform/datenbank.h"

#include <QDialog>
#include <QList>

#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

class Form205 : public QDialog {
    Q_OBJECT
public:
    explicit Form205(QWidget* eltern = nullptr);

    QPushButton* befehl1 = nullptr;  // OK
    QPushButton* befehl2 = nullptr;  // Hinzufüg.
    QPushButton* befehl3 = nullptr;  // Ändern
    QPushButton* befehl4 = nullptr;  // Löschen (hidden)
    QPushButton* befehl5 = nullptr;  // Neu
    QListWidget* List1 = nullptr;
    QLineEdit* Combo1 = nullptr;
    QLabel* Panel3D1 = nullptr;
    QList<QLineEdit*> Text;  // Text1 .. Text3 at 0 .. 2
    QPlainTextEdit* Text4 = nullptr;
    QList<QLabel*> letzter;  // Label14, Label18, Label22, Label23
    QPushButton* Command1 = nullptr;  // <<
    QPushButton* Command2 = nullptr;  // >>

    void leistungssatz_anzeigen();
    bool leistungssatz_speichern(bool neu);

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void felder_leeren(bool mit_projekt);
    void bewegen(int richtung);
    void nach_speichern(bool neu);

    std::optional<Recordset> leistungen_;
    QString gespeichert_;
    QString angezeigt_;
    bool geaendert_ = false;
    bool neuanlage_ = false;
    bool fuellen_ = false;
    bool zeile_gezeigt_ = false;
};

void leistungserfassung_zeigen(QWidget* eltern);
void leistungserfassung_entladen();
