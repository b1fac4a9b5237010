#pragma once
// What the set window and the labour-times window share: the button bar, the sorted key
// list with its quick find and search panel, the key, the two short-text lines and the
// long text of a row, and storing, browsing and deleting rows with their marks. Each window
// adds its own fields and its hand-over.
#include "articles/artikelliste.h"
#include "foundation/windows/datenfensterkit.h"
#include "foundation/windows/zeilenauffrischung.h"
#include "platform/datenbank.h"

#include <QDialog>
#include <QHash>

#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

namespace jumbo {

class Jumbostammfenster : public QDialog {
    Q_OBJECT
public:
    using Knopf = grundlage::Leistenknopf;
    // fenstername: the stem of its geometry keys ("Jumbo", "Zeiten"); datenbank: the handle
    // it works on.
    Jumbostammfenster(const QString& objektname, const QString& titel, const QString& kopftext,
                      const QString& fenstername, const QString& tabelle, Datenbank& datenbank,
                      const QList<Knopf>& knoepfe, QWidget* eltern);
    ~Jumbostammfenster() override;

    QWidget* steuerelement(const QString& name) const { return steuer_.value(name); }
    QLineEdit* text1(int i) const { return text1_[i]; }
    QPushButton* knopf(const QString& name) const;

    QListWidget* List1 = nullptr;
    QLineEdit* Text3 = nullptr;
    QPlainTextEdit* Text2 = nullptr;
    QCheckBox* SSCheck1 = nullptr;
    QWidget* SSPanel1 = nullptr;

    bool geaendert = false;
    bool neueingabe = false;
    bool listeneu = false;
    int listenposition = 0;
    // The window was shown for a pick.
    bool auswahl = false;
    // A list click while the inputs hold an unstored change keeps the inputs (and the list
    // marks the entry they show); otherwise the click shows the clicked entry.
    bool liste_haelt_aenderung = false;

    // The current row of the window's recordset, -1 for none.
    int64_t aktuelle_nr() const;
    // The stored row the inputs show, -1 when they show none (emptied, or a new entry).
    int64_t gezeigte_nr() const { return bild_.schluessel; }
    int64_t anzahl() const;

    void liste_fuellen();
    void suchen(const QString& feld);
    void anzeigen();
    // Stores the inputs (new: as a new row). False when refused or failed: the inputs stay.
    bool speichern(bool neu);
    void hinzufuegen();
    void aendern();
    void blaettern(int richtung);  // -1 up, 1 down
    void liste_gewaehlt();
    void abbrechen();
    virtual void loeschen();
    virtual bool uebergeben() = 0;
    // Whether "Ablage" can hand the entry over: only while a window waits for the pick (see
    // grundlage::uebergabeknoepfe_anbieten); a window made on its own offers it.
    void uebergabe_anbieten(bool an);

protected:
    // The window's own part, below the long text.
    QVBoxLayout* zusatz = nullptr;
    // Loads the rows (at the end of the subclass's constructor).
    void laden();
    void merke(QWidget* w, const QString& name);
    // The own fields of the shown row, their writing, emptying, and what follows showing.
    virtual void zusatz_anzeigen(const Recordset& r) {}
    virtual void zusatz_setzen(Recordset& r) {}
    // Whether the own fields can be stored; the first that cannot says why beside it.
    virtual bool zusatz_pruefen() { return true; }
    virtual void zusatz_leeren() {}
    virtual void nach_anzeigen() {}
    // Deletes the shown row (and what belongs to it); false when the user said no.
    virtual bool zeile_entfernen();
    // The row as it was read when it was shown, empty when the inputs show none (its key -1):
    // changed and deleted only while it is shown and stored so.
    Zeilenbild bild_;
    void felder_leeren();
    void reject() override;
    void closeEvent(QCloseEvent* ereignis) override;
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

    Datenbank& db_;
    std::unique_ptr<Recordset> rs_;
    QString tabelle_;
    // Knows whether the user typed into the shown row (a window's own inputs are added to
    // it); refreshes the window and the row before a hand-over.
    grundlage::Zeilenauffrischung auffrischung_{this};

private:
    void liste_zeigen(std::vector<Artikeleintrag> liste);
    // The rows whose field holds the search term, into the list and the recordset.
    void suchliste_lesen(const QString& feld, const QString& begriff);
    // Marks the list entry of the shown row (none when the inputs show no stored row),
    // without the list click.
    void gezeigte_zeile_markieren();
    // After "Hinzufüg." stored the inputs: they are emptied for the next entry.
    void nach_dem_speichern();
    void schnellsuche_geaendert(const QString& text);
    // The quick find's look-up of one text (grundlage::schnellsuche_ausfuehren).
    std::optional<bool> schnellsuche_finden(const QString& text);
    // Shows the row with the key nr that the quick find found among the stored ones.
    void gespeicherten_treffer_zeigen(int64_t nr);
    int64_t listengrenze() const;

    QString fenstername_;
    QHash<QString, QWidget*> steuer_;
    QLineEdit* text1_[3] = {};
    std::vector<Artikeleintrag> liste_;
    bool liste_laeuft_ = false;
    QString schluessel_gezeigt_;  // the key as the shown row's display showed it
    // After a refused change: the row shown read as stored now and shown.
    void gespeichertes_zeigen();
    // The field and the term the list was searched with last (no field: the complete list).
    QString suchfeld_;
    QString suchbegriff_;
};

}  // namespace jumbo
