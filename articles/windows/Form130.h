#pragma once
// The article window "Artikelverwaltung": the key list with its nine searches and quick
// find, one article shown field by field on five pages, editing with the price model,
// browsing, storing, deleting and the hand-over to the window that picked an article.
#include "articles/artikelfelder.h"
#include "articles/artikelliste.h"
#include "articles/artikeluebergabe.h"
#include "foundation/windows/zeilenauffrischung.h"
#include "platform/datenbank.h"

#include <QDialog>
#include <QHash>

#include <memory>
#include <optional>

struct Laufzeitfehler;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace artikel {

class Form130 : public QDialog {
    Q_OBJECT
public:
    explicit Form130(QWidget* eltern = nullptr);
    ~Form130() override;

    // Inputs of the Text1 array by index, and every control by its name.
    QLineEdit* text1(int index) const { return text1_.value(index); }
    QWidget* steuerelement(const QString& name) const;

    QListWidget* List1 = nullptr;
    QLineEdit* Text3 = nullptr;
    QPlainTextEdit* Text2 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Panel3D1 = nullptr;
    QCheckBox* SSCheck1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo7 = nullptr;
    QComboBox* Combo8 = nullptr;
    QLabel* zw_summe[5] = {};
    QLabel* Kosten_Art[5] = {};
    QWidget* SSPanel1 = nullptr;
    QListWidget* Outline1 = nullptr;
    QStackedWidget* seiten = nullptr;
    QWidget* Picture2 = nullptr;
    // The supplier's address, shown and hidden by the right mouse button on "A": the lines
    // Label6, Label7, Label56 to Label59.
    QWidget* SSPanel2 = nullptr;
    QLabel* adresszeilen[6] = {};

    // State of the window.
    bool geaendert = false;
    bool eingabe_leer = false;
    bool schluessel_geaendert = false;
    int listenposition = 0;
    int suchart = SUCHART_KOMPLETT;
    // The inputs Text1(0) to Text1(34) as the last hand-over took them.
    QStringList uebergabetexte;

    // The procedures the buttons and keys run.
    void artikelliste_fuellen();
    void artikel_suchen(int art);
    void artikel_anzeigen();
    void artikelseite_zeigen(int seite);
    bool artikel_speichern(bool als_neu);
    // Whether every number input holds a number (or nothing); the first that does not says why
    // beside it and takes the focus.
    bool zahlenfelder_pruefen();
    void artikelsatz_loeschen();
    bool artikel_uebergeben();
    // Whether "Ablage" (the bar's and the supplier rows') can hand an article over: only while
    // a document or window waits for one (the window shown for a pick). Off, the buttons say
    // why in their tooltip and status text; a window made on its own offers it.
    void uebergabe_anbieten(bool an);
    // The hand-over with the supplier row 1 to 5 of the page "Kalk-Werte 2" (the buttons
    // SSCommand3 to SSCommand7).
    bool lieferant_uebergeben(int zeile);
    // The right mouse button on "A": hides the address panel, or shows it with the address
    // of the supplier key.
    void lieferantenadresse_umschalten();
    void hinzufuegen();
    void aendern();
    void neu_eingeben();
    void abbrechen();
    void blaettern(int richtung);  // -2 first, -1 previous, 1 next, 2 last
    void liste_gewaehlt();
    // The window's refresh (grundlage::Zeilenauffrischung), as showing it again or activating
    // it runs it: the list with its search and the shown article as they are stored now;
    // inputs typed and not stored stay.
    grundlage::Zeilenstand auffrischen();
    // The inputs as they stand.
    Artikeleingaben eingaben() const;
    // The number of records of the window's dynaset.
    int64_t anzahl() const;

protected:
    void reject() override;
    void closeEvent(QCloseEvent* ereignis) override;
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    void aufbauen();
    void eingaben_setzen(const Artikeleingaben& e);
    void preise_berechnen();
    void eingaben_leeren(int bis);
    void schnellsuche_geaendert(const QString& text);
    // The quick find's look-up of one text (grundlage::schnellsuche_ausfuehren).
    std::optional<bool> schnellsuche_finden(const QString& text);
    // Shows the article with the key nr that the quick find found among the stored ones.
    void gespeicherten_treffer_zeigen(int64_t nr);
    void liste_zeigen(std::vector<Artikeleintrag> liste);
    // The articles whose fields of the search kind hold the term, into the list.
    void suchliste_lesen(int art, const QString& begriff);
    // After "Hinzufüg." stored the inputs: they are emptied for the next article.
    void nach_dem_speichern();
    // Marks the list entry of the shown article, without the list's click.
    void gezeigten_eintrag_markieren();
    int64_t listengrenze() const;
    bool uebergeben(const Warenuebergabe& u);
    // The long text with its line breaks as stored (CR LF for typed ones).
    QString langtext() const;
    // The text of a database error, or the standard text of its number when it brings none.
    static QString fehlertext_von(int nummer, const QString& text);

    QHash<int, QLineEdit*> text1_;
    QHash<QString, QWidget*> steuer_;
    std::unique_ptr<Recordset> rs_;
    std::vector<Artikeleintrag> liste_;
    bool wird_angezeigt_ = false;
    // The term of the list's last search.
    QString suchbegriff_;
    bool schnellsuche_laeuft_ = false;
    // The row of the dynaset as it was read when the display put it into the inputs, empty once
    // they are emptied: "Ändern" stores into it and "Löschen" deletes it only while it is shown
    // and stored so.
    Zeilenbild bild_;
    // After a refused change: the row shown read as stored now and shown.
    void gespeichertes_zeigen();
    // An error reading the row for the display, said as such.
    void darstellungsfehler_zeigen(const Laufzeitfehler& f);
    // The long text is set by the program (not typed), and its length after the last change.
    bool text2_programm_ = false;
    qsizetype text2_laenge_ = 0;
    // The display texts of the shown article, and the stored texts behind its rounded ones.
    Artikeleingaben angezeigt_;
    Artikeleingaben gespeichert_;
    // The inputs as prices and hand-overs take them (unrounded while they read as shown).
    Artikeleingaben rechenwerte(const Artikeleingaben& e) const;
    // The long text as the display put it in, and as the box gave it back then.
    QString text2_gezeigt_;
    QString text2_gezeigt_eben_;
    QWidget* command9_ = nullptr;
    // Knows whether the user typed into the shown article (also into the inputs that do not
    // mark a change); refreshes the window and the row before a hand-over.
    grundlage::Zeilenauffrischung auffrischung_{this};
};

// Installs the article window as the one artikeldatenbank_oeffnen shows: one window a
// program run, loaded on first use.
void artikelfenster_installieren();
// The loaded window, nullptr when none is.
Form130* artikelfenster();
// Unloads the article window with the overview lists (Form131a): both show rows of the
// database, and reopen on the rows as they are then. A change of client (the notifier's
// mandant_gewechselt) unloads them too.
void artikelfenster_entladen();

}  // namespace artikel
