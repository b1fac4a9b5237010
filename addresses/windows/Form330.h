#pragma once
// "Adressenverwaltung": the address book of every program. Lists the addresses by key,
// shows one in its fields, adds, changes and deletes addresses, lists the documents of
// the shown address, and hands the shown address over to the window that asked for it.
#include "addresses/adressliste.h"
#include "foundation/windows/zeilenauffrischung.h"
#include "platform/datenbank.h"

#include <QAbstractListModel>
#include <QDialog>
#include <QList>

#include <optional>
#include <vector>

class QCheckBox;
class QLineEdit;
class QListView;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace adressen {

// The key list as a model over the address list, so thousands of keys fill at once.
class Adresslistenmodell : public QAbstractListModel {
public:
    explicit Adresslistenmodell(QObject* eltern = nullptr) : QAbstractListModel(eltern) {}
    Adressliste& liste() { return liste_; }
    void setzen(std::vector<Adresslisteneintrag> eintraege);
    int rowCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle) const override;

private:
    Adressliste liste_;
};

class Form330 : public QDialog {
public:
    explicit Form330(QWidget* eltern = nullptr);
    ~Form330() override;

    // Shows the window modally for a pick; true when an address was handed over.
    bool auswaehlen();
    // Shows it as a free window.
    void frei_zeigen();
    bool auswahlmodus() const { return auswahlmodus_; }

    // The procedures of the window (the buttons call them).
    void adressliste_fuellen();
    void adressen_suchen(const QString& feld);
    void adresse_anzeigen();
    bool adresse_speichern(bool neu);
    void adresse_loeschen();
    void adressseite_zeigen(int seite);
    void adressdokumente_zeigen(const QString& schluessel);
    void adresse_uebergeben();
    void adresse_kopieren();
    void adresse_an_word_uebergeben();

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void listenklick(int platz);
    // The quick find among the addresses as stored now (of the list's search): the address
    // its text finds is shown; false when none is found.
    bool gespeichert_suchen(const QString& text);
    void felder_leeren();
    void hinzufuegen();
    void aendern();
    // The inputs emptied for a new address; hinzugefuegt: after "Hinzufüg.", no entry of the
    // list chosen. Otherwise a long list shows its entry chosen last again.
    void nach_speichern(bool hinzugefuegt);
    void neuer_datensatz();
    void abbrechen();
    void rechte_anwenden();

    std::optional<Recordset> recordset_;
    // The conditions of the list's last search (none: the list of all keys).
    std::vector<Bedingung> suche_;
    Adresslistenmodell* modell_ = nullptr;
    QList<QLineEdit*> Text1;
    QPlainTextEdit* Text2 = nullptr;
    QList<QCheckBox*> Check1;  // "Kunde", "Lieferant", "Privat", "Sonstige"
    QLineEdit* Text3 = nullptr;
    QListView* List1 = nullptr;
    QListWidget* List2 = nullptr;
    QListWidget* Outline1 = nullptr;
    QList<QWidget*> seiten_;
    QWidget* SSPanel1 = nullptr;
    QPushButton* neu_ = nullptr;
    QPushButton* aendern_ = nullptr;
    QPushButton* loeschen_ = nullptr;
    QPushButton* neu_ds_ = nullptr;

    bool auswahlmodus_ = false;
    bool uebergabe_erfolgt_ = false;
    bool geaendert_ = false;
    bool neuanlage_ = false;
    bool liste_auffrischen_ = false;
    bool nach_neu_ds_ = false;  // the fields were cleared by "Neu DS" over a shown address
    bool fuellen_ = false;
    int letzter_listenplatz_ = -1;
    int seite_ = 0;
    QString aktueller_schluessel_;
    // The address as it was read when it was shown: changed and deleted only while stored so.
    Zeilenbild bild_;
    // After a refused change: the address shown read as stored now and shown.
    void gespeichertes_zeigen();
    // Shown again or activated: the list with its search and the shown address as they are
    // stored now; inputs typed and not stored stay. Also reads the address anew before a
    // hand-over.
    grundlage::Zeilenauffrischung auffrischung_{this};
};

}  // namespace adressen
