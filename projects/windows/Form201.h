#pragma once
// The project master data window "Taskvero Stammdaten": projects created, changed,
// searched, deleted and handed over; also the project pick of the calculation and the
// letter program (a double click hands number and name over).
#include "foundation/windows/zeilenauffrischung.h"
#include "platform/datenbank.h"
#include "projects/projektstamm.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace projekte {

// The pick handed back to a caller: number and short text of the double-clicked project.
struct ProjektauswahlSatz {
    QString nummer;
    QString kurztext;
};
inline ProjektauswahlSatz Projektauswahl;

class Form201 : public QDialog {
    Q_OBJECT
public:
    explicit Form201(QWidget* eltern = nullptr);
    ~Form201() override;

    QList<QLineEdit*> Text1;  // Text1(0) .. Text1(12)
    QPlainTextEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QListWidget* List1 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Panel3D1 = nullptr;
    QCheckBox* Check3D1 = nullptr;
    QCheckBox* SSCheck1 = nullptr;
    QTabWidget* SSTab1 = nullptr;
    QList<QLabel*> kundenadresse;  // Label13 .. Label16: name, street, postcode, town
    QList<QLabel*> objektadresse;  // Label21, Label20, Label19, Label18
    QWidget* SSPanel7 = nullptr;
    QPushButton* Command3D1 = nullptr;  // Abbrechen
    QPushButton* neu = nullptr;         // Hinzufüg.
    QPushButton* Command3D3 = nullptr;  // Ändern
    QPushButton* loeschen = nullptr;    // Löschen
    QPushButton* Command3D4 = nullptr;  // Neu
    QPushButton* Command3 = nullptr;    // Zwisch-Abl.
    QPushButton* Command4 = nullptr;    // Ablage
    QPushButton* SSCommand1 = nullptr;  // Suchen
    QPushButton* Command6 = nullptr;    // customer address
    QPushButton* Command7 = nullptr;    // object address
    QPushButton* Command8 = nullptr;    // N

    void projekt_anzeigen();
    // After a refused change: the row shown read as stored now and shown.
    void gespeichertes_zeigen();
    // Stores the inputs (neu: as a new row); false when refused (a message was shown, the
    // inputs stay and the focus is on the field to mend).
    bool projekt_speichern(bool neu);
    void stammdatenliste_fuellen();
    void projekte_suchen(const QString& feld);
    void projekt_loeschen();
    void projektadressen_anzeigen();
    void projekt_uebergeben();
    // A click on the list entry at platz (a changed entry is offered for storing first).
    void listenklick(int platz);

    // Shows the window, modally for a pick; true when a project was handed over.
    bool zeigen(bool modal);
    bool geaendert() const { return geaendert_; }
    const QString& kundenschluessel() const { return kunde_; }
    const QString& objektschluessel() const { return objekt_; }

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void abbrechen();
    void hinzufuegen();
    void aendern();
    void neuer_eintrag();
    // The inputs emptied for a new project; hinzugefuegt: after "Hinzufüg.", no entry of the
    // list chosen. Otherwise a long list shows the project changed again, ready for the next
    // command.
    void tail_nach_speichern(bool hinzugefuegt);
    void felder_leeren();
    void adresse_holen(bool kunde);
    bool zeile_aktuell() const;
    Projekteingaben eingaben() const;
    void ausblenden();
    void suchliste_lesen(const QString& feld, const QString& begriff);
    // The sum of the five costs beside their boxes, nothing while one of them holds no number.
    void kosten_zeigen();

    std::optional<Recordset> recordset_;
    // The field and the term the list was searched with last (no field: the complete list).
    QString suchfeld_;
    QString suchbegriff_;
    Projektbetraege betraege_;
    QString kunde_;
    QString objekt_;
    bool geaendert_ = false;
    bool neuanlage_ = false;
    bool liste_auffrischen_ = false;
    bool fuellen_ = false;
    // The row that a display put into the fields and that they still show, as it was read then
    // (empty after "Neu", a store's clearing or an empty table): only such a row is changed by
    // "Ändern", and only while it is stored so.
    Zeilenbild bild_;
    int letzter_listenplatz_ = -1;
    // Shown again or activated: the list with its search and the shown project as they are
    // stored now; inputs typed and not stored stay. Also reads the project anew before a
    // hand-over.
    grundlage::Zeilenauffrischung auffrischung_{this};
};

// Shows the master data window, modally or without waiting: one window a program run, loaded
// at its first showing as a child of the main window; unloading closes it. The project
// program installs it as the project database's port.
void projektstammdaten_zeigen(bool modal);
// The loaded master data window, or nullptr.
Form201* projektstammfenster();

}  // namespace projekte
