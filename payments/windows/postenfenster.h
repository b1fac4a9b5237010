#pragma once
// What the two open-item windows share: the overview of the list with its total, the
// choice of an item (found again by its contents when the list changed meanwhile),
// Hinzufügen, Ändern and Löschen, automatic storing, the moves of Enter, Down and Up
// through the entry fields, the keys of the tool bar and the closing with its question.
#include "books/offeneposten.h"
#include "foundation/windows/eintragswahl.h"
#include "payments/offene_posten.h"
#include "planning/windows/planungsknoepfe.h"

#include <QList>
#include <QWidget>

#include <initializer_list>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QVBoxLayout;

namespace zahlungen {

class Postenfenster : public QWidget {
public:
    // The chosen item's position (1 to the count) or -1.
    int ausgewaehlt();
    // False while the window holds changes that are not in the file.
    bool gespeichert() const { return gespeichert_; }
    double summe() const { return summe_wert_; }

    void liste_anzeigen();
    void hinzufuegen();  // F2
    void aendern();      // F3
    void loeschen();     // F4
    // "Neu": the fields emptied for a new item; no item stays chosen.
    void neu();

protected:
    struct Angaben {
        Postenart art;
        QString geometrie;  // the key stem in ZELVO_K.INI [Fenster]
        int breite = 0;     // default size, twips
        int hoehe = 0;
        QString frage;  // the closing question and its title
        QString fragetitel;
    };
    Postenfenster(QWidget* eltern, Angaben angaben);

    // The window's own fields.
    virtual void felder_zeigen(const OffenerPostenSatz& satz) = 0;
    virtual void felder_leeren() = 0;
    // The fields as an item; false (after a message) when they cannot be one.
    virtual bool felder_lesen(OffenerPostenEingabe& eingabe) = 0;
    // After an item line was chosen (the debtor window fills its grid).
    virtual void nach_auswahl() {}
    // The key of the tool bar beyond F2 to F4 (F5, F6); true when handled.
    virtual bool taste(int taste) = 0;

    // The tool bar Menue_Leiste as the first row of the column, with its buttons.
    QWidget* werkzeugleiste_anlegen(QVBoxLayout* spalte, std::initializer_list<planung::Planungsknopf> knoepfe);
    // Names and texts of the overview: the heading, the three column heads (name, text,
    // width in twips), the overview list, the label "Summe" and the total.
    struct Spaltenkopf {
        const char* name;
        const char* text;
        int breite;
    };
    struct Uebersichtsnamen {
        const char* ueberschrift_name;
        const char* ueberschrift;
        Spaltenkopf koepfe[3];
        const char* liste;
        const char* summe_beschriftung;
        const char* summe;
    };
    // The heading, column heads, overview and total as the next rows of the column.
    void uebersicht_anlegen(QVBoxLayout* spalte, const Uebersichtsnamen& namen);
    // The page list Outline1 with its entries and, right of it, the pages it shows, one over
    // the other in a place as large as the largest page.
    void seiten_anlegen(QVBoxLayout* spalte, const QStringList& eintraege, const QList<QWidget*>& seiten);
    // A label (named when a name is given) and a one-line field "Text<nr>".
    static QLabel* beschriftung(QWidget* eltern, const QString& text, const QString& name = {});
    // A named label that shows a value of the item: what it shows never widens its column,
    // so that the buttons beside it stay where they are when an item is chosen.
    static QLabel* anzeige(QWidget* eltern, const QString& name);
    static QLineEdit* textfeld(QWidget* eltern, int nr, int laenge = 0);
    // A field by its number.
    QLineEdit* feld(int nr) const;

    // To be called once the subclass made its controls: builds the overview, hides the
    // buttons that only an item line shows (befehl3, befehl4) and places the window.
    void einrichten();
    // Fields with the properties "statustext" (and "statushilfe") that have this window as
    // their event filter show them in the status line while they have the focus.
    // The fields Enter and Down move through in order; Up moves back, from the first to
    // the last. The last field has no moves.
    void feldfolge_setzen(const QList<QWidget*>& felder);
    // A date field checked as on leaving it: empty becomes today, a wrong date the
    // message and today.
    static void datumsfeld_pruefen(QLineEdit* feld);
    // The chosen item's position now, found again by its contents; -1 without a choice or
    // when it has left the list (said once, and the overview is built anew).
    int gewaehlte_stelle();
    const OffenerPostenSatz& gewaehlter_posten() const { return wahl_.eintrag(); }
    Postenart art() const { return angaben_.art; }

    bool event(QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void zeile_gewaehlt(int zeile);
    // Whether a change goes into the file at once (automatic store) or is held back.
    bool sofort() const;
    // One change into the list as it stands; false (said) when it was refused or not stored.
    bool ausfuehren(const Postenaenderung& a);
    void nach_aenderung();

    Angaben angaben_;
    QListWidget* liste_ = nullptr;
    QLabel* summe_ = nullptr;
    QPushButton* befehl3_ = nullptr;
    QPushButton* befehl4_ = nullptr;
    QList<QWidget*> feldfolge_;
    // The items as the overview shows them, by position, and the chosen one.
    QList<OffenerPostenSatz> angezeigt_;
    grundlage::Eintragswahl<OffenerPostenSatz> wahl_;
    bool gespeichert_ = true;
    bool baut_ = false;
    double summe_wert_ = 0;
};

}  // namespace zahlungen
