#pragma once
// What the structure editor form64 and the export structure editor form64a share: the
// controls, the list of the structure's lines, the choices of a line and the line
// operations. Each window says which structure it edits and what its buttons do.
#include "accounts/kontenarten.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QListWidget;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace konten {

// Clears the list box List1 of the window and adds the list texts of lines 0 to
// letzte_zeile of the structure in force (position i = line i). A window without the
// list gets nothing.
void gliederungsliste_fuellen(QWidget* fenster);

class Gliederungsfenster : public QDialog {
    Q_OBJECT
public:
    // The names of the controls in which the two windows differ.
    struct Bauplan {
        QString fenstername;      // "form64", "form64a"
        QString titel;            // caption
        QString kennungsrahmen;   // caption of SSFrame3
        bool kennung_als_kombi;   // Kombi1 (combo box) instead of List2
        QString gruppenoptionen;  // "ssoption4" or "SSOption4"
        QString pruefkasten;      // "Kontroll1" or "kontroll1"
        bool mit_speichern;       // the button befehl10 "Speichern"
    };
    Gliederungsfenster(const Bauplan& plan, QWidget* eltern);

    // The button strip and its buttons.
    QWidget* Menue_Leiste = nullptr;
    QPushButton* befehl1 = nullptr;
    QPushButton* befehl2 = nullptr;
    QPushButton* befehl3 = nullptr;
    QPushButton* befehl4 = nullptr;
    QPushButton* befehl5 = nullptr;
    QPushButton* befehl6 = nullptr;
    QPushButton* befehl7 = nullptr;
    QPushButton* befehl8 = nullptr;
    QPushButton* befehl9 = nullptr;
    QPushButton* befehl10 = nullptr;  // form64a
    QPushButton* Command3D1 = nullptr;
    QGroupBox* SSFrame1 = nullptr;
    QGroupBox* SSFrame2 = nullptr;
    QGroupBox* SSFrame3 = nullptr;
    QGroupBox* SSFrame4 = nullptr;
    QGroupBox* SSFrame5 = nullptr;
    QGroupBox* SSFrame6 = nullptr;
    QGroupBox* SSFrame7 = nullptr;
    QGroupBox* Frame3D1 = nullptr;
    QGroupBox* Frame3D2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPlainTextEdit* Text2 = nullptr;
    QListWidget* List1 = nullptr;
    QListWidget* List2 = nullptr;  // form64
    QComboBox* Kombi1 = nullptr;   // form64a
    QCheckBox* Kontroll1 = nullptr;
    QList<QRadioButton*> SSOption1, SSOption2, SSOption3, SSOption4, SSOption5;

protected:
    // The structure the window shows and edits.
    virtual Gliederung& gliederung() = 0;
    // Whether new lines and freed slots get the "no line" marker (the re-pointing).
    virtual bool markieren() const = 0;
    // A line was added, changed or deleted.
    virtual void veraendert() {}
    // The buttons of the strip that differ.
    virtual void ok() = 0;
    virtual void drucken() = 0;
    virtual void original() = 0;
    virtual void laden() = 0;
    virtual void bilanzart_geklickt(int option) = 0;
    // F-keys beyond the common ones.
    virtual bool taste(int taste);

    // Fills List1 with the lines of the structure shown.
    virtual void liste_fuellen();
    // Selects list position p as the current line and loads it into the fields.
    void zeile_waehlen(int p);
    void kontenart_hinzufuegen();
    void kontenart_aendern();
    void kontenart_loeschen();
    void zeile_verschieben(int richtung);
    void verschieben_verbergen();
    // Selects the option of the structure shown without running its click.
    void bilanzart_zeigen(int option);
    // Dresses the strip's buttons (picture and caption by the settings).
    void knoepfe_einkleiden(const QList<QPushButton*>& knoepfe, const QStringList& bilder, const QStringList& texte);
    // The status line while the mouse is over the element (long text and caption).
    void statushilfe(QWidget* element, const QString& text, const QString& kurz);
    // The focus texts of the status line, and their clearing.
    void fokushilfe(QWidget* element, const QString& text, bool beim_verlassen_leeren = true);
    // Filters the window's keys before its controls (Esc and the function keys).
    void tasten_vorab_filtern();

    bool eventFilter(QObject* ziel, QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

    int aktuelle_zeile_ = -1;

private:
    KontenartSatz eingabe_zeile() const;
    void kennung_zeigen();
    bool tastenvorschau(int taste);

    // The choices, taken from the options as the window first shows them.
    int16_t abschluss_ = 0;
    int16_t abschnitt_ = 0;
    int16_t gruppe_ = 4;
    int16_t berechnung_ = 0;
    int kennung_ = 0;
};

}  // namespace konten
