/*
 * Lets the user browse, change, add and delete the rows of one table through the recordset rs_,
 * with a key list beside the inputs. The constructor only builds the controls; laden then opens
 * rs_ and fills the list. A list click, a quick-find hit or a step up or down positions rs_, and
 * anzeigen copies that row into the inputs and into bild_, which changes and deletions are checked
 * against. The flags geaendert, neueingabe and listeneu tie these paths together. Each filling of
 * the list opens a new recordset, so a position has to be sought again afterwards.
 */
#include "article_sets/windows/jumbostammfenster.h"

#include "article_sets/jumbodatenbank.h"
#include "article_sets/jumborechnung.h"
#include "articles/artikeluebergabe.h"
#include "articles/windows/stammfensterteile.h"
#include "foundation/einstellungswerte.h"
#include "foundation/feldtext.h"
#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "foundation/schluesselsuche.h"
#include "foundation/windows/datenfensterkit.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/fremdaenderung.h"
#include "foundation/windows/kleindialoge.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <utility>

namespace jumbo {

namespace {

const QString STAMM_SCHLUESSEL = QStringLiteral("Schlüssel");

// An error that brings its own text shows that; otherwise the text is looked up by its number.
QString stamm_fehlertext(const Laufzeitfehler& f) { return f.text.isEmpty() ? fehlertext(f.nummer) : f.text; }

}  // namespace

Jumbostammfenster::Jumbostammfenster(const QString& objektname, const QString& titel, const QString& kopftext,
                                     const QString& fenstername, const QString& tabelle, Datenbank& datenbank,
                                     const QList<Knopf>& knoepfe, QWidget* eltern)
    : QDialog(eltern), db_(datenbank), tabelle_(tabelle), fenstername_(fenstername) {
    setObjectName(objektname);
    setWindowTitle(titel);
    auto* haupt = new QVBoxLayout(this);
    const grundlage::Knopfleiste leiste =
        grundlage::knopfleiste_anlegen(this, haupt, QStringLiteral("Menue_Leiste"), knoepfe);
    // Bar and buttons are registered before the look-ups below, because knopf finds a button only
    // through steuer_. Each look-up is tested for null, so a window may leave a button out of its
    // bar.
    merke(leiste.leiste, leiste.leiste->objectName());
    for (QPushButton* b : leiste.knoepfe) merke(b, b->objectName());
    if (QPushButton* b = knopf(QStringLiteral("Command3D1")))
        connect(b, &QPushButton::clicked, this, &Jumbostammfenster::abbrechen);
    if (QPushButton* b = knopf(QStringLiteral("neu")))
        connect(b, &QPushButton::clicked, this, &Jumbostammfenster::hinzufuegen);
    if (QPushButton* b = knopf(QStringLiteral("Command3D3")))
        connect(b, &QPushButton::clicked, this, &Jumbostammfenster::aendern);
    if (QPushButton* b = knopf(QStringLiteral("löschen")))
        connect(b, &QPushButton::clicked, this, &Jumbostammfenster::loeschen);
    if (QPushButton* b = knopf(QStringLiteral("Command3")))
        connect(b, &QPushButton::clicked, this, [this] {
            QApplication::clipboard()->setText(text1_[0]->text() + QLatin1Char(' ') + Text2->toPlainText() +
                                               QStringLiteral("\r\n"));
        });
    if (QPushButton* b = knopf(QStringLiteral("Command4")))
        connect(b, &QPushButton::clicked, this, [this] { uebergeben(); });

    auto* mitte = new QHBoxLayout;
    haupt->addLayout(mitte, 1);
    auto* links = new QVBoxLayout;
    mitte->addLayout(links);
    auto* kopf = new QLabel(QStringLiteral("Schlüssel"), this);
    merke(kopf, QStringLiteral("SSPanel3"));
    links->addWidget(kopf);
    List1 = new QListWidget(this);
    merke(List1, QStringLiteral("List1"));
    List1->setMinimumWidth(153);
    links->addWidget(List1, 1);
    Text3 = new QLineEdit(this);
    merke(Text3, QStringLiteral("Text3"));
    links->addWidget(Text3);
    // Row -1 means that no entry is current, and liste_laeuft_ is set while code fills the list or
    // moves its mark; neither may load a row into the inputs.
    connect(List1, &QListWidget::currentRowChanged, this, [this](int zeile) {
        if (zeile >= 0 && !liste_laeuft_) liste_gewaehlt();
    });
    // A click on the entry that is already current emits no currentRowChanged, so this connection
    // is what shows its row again, for instance after the quick find showed a row outside the
    // list.
    connect(List1, &QListWidget::itemClicked, this, [this] { liste_gewaehlt(); });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] {
        if (auswahl) uebergeben();
    });
    connect(Text3, &QLineEdit::textChanged, this, &Jumbostammfenster::schnellsuche_geaendert);

    auto* rechts = new QVBoxLayout;
    mitte->addLayout(rechts, 1);
    auto* titelfeld = new QLabel(kopftext, this);
    merke(titelfeld, QStringLiteral("SSPanel4"));
    rechts->addWidget(titelfeld);
    auto* oben = new QGridLayout;
    rechts->addLayout(oben);
    QFont fest(QStringLiteral("Courier New"));
    fest.setStyleHint(QFont::TypeWriter);
    for (int i = 0; i < 3; ++i) {
        text1_[i] = new QLineEdit(this);
        merke(text1_[i], QStringLiteral("Text1(%1)").arg(i));
        text1_[i]->installEventFilter(this);
        if (i > 0) text1_[i]->setFont(fest);
        // The short texts keep every character typed, a comma too.
        connect(text1_[i], &QLineEdit::textEdited, this, [this, i] {
            // textEdited comes from typing only, not from setText, so showing a row does not count
            // as a change. An edited key also asks for the list to be read again after storing,
            // because the list shows the keys.
            geaendert = true;
            if (i == 0) listeneu = true;
        });
    }
    // Key and both descriptions as the set and the time tables store them.
    const Tabellendefinition stammtabelle = tabelle == zeiten_tabelle().name ? zeiten_tabelle() : jumbotexte_tabelle();
    // The inputs are named here by the object names merke gave them, so those names and the ones
    // in this table must stay the same.
    grundlage::eingabelaengen_setzen(this, stammtabelle,
                                     {{QStringLiteral("Text1(0)"), STAMM_SCHLUESSEL},
                                      {QStringLiteral("Text1(1)"), QStringLiteral("Bezeichnung1")},
                                      {QStringLiteral("Text1(2)"), QStringLiteral("Bezeichnung2")}});
    oben->addWidget(new QLabel(QStringLiteral("Schlüssel"), this), 0, 0);
    oben->addWidget(text1_[0], 0, 1);
    auto* zurueck = new QPushButton(QStringLiteral("<<"), this);
    merke(zurueck, QStringLiteral("Command1"));
    auto* vor = new QPushButton(QStringLiteral(">>"), this);
    merke(vor, QStringLiteral("Command2"));
    for (QPushButton* b : {zurueck, vor}) b->setAutoDefault(false);
    connect(zurueck, &QPushButton::clicked, this, [this] { blaettern(-1); });
    connect(vor, &QPushButton::clicked, this, [this] { blaettern(1); });
    oben->addWidget(zurueck, 0, 2);
    oben->addWidget(vor, 0, 3);
    oben->addWidget(new QLabel(QStringLiteral("Artikel- Kurztext"), this), 1, 0);
    oben->addWidget(text1_[1], 1, 1, 1, 3);
    SSCheck1 = new QCheckBox(QStringLiteral("Liste"), this);
    merke(SSCheck1, QStringLiteral("SSCheck1"));
    SSCheck1->hide();
    connect(SSCheck1, &QCheckBox::clicked, this, [this] { geaendert = true; });
    oben->addWidget(SSCheck1, 2, 0);
    oben->addWidget(text1_[2], 2, 1, 1, 3);
    oben->addWidget(new QLabel(QStringLiteral("Langtext"), this), 3, 0);
    Text2 = new QPlainTextEdit(this);
    merke(Text2, QStringLiteral("Text2"));
    Text2->setFont(fest);
    // Unlike textEdited above, textChanged also fires when code sets the text. Showing or emptying
    // the long text therefore sets geaendert, and the callers clear it afterwards. Cutting the
    // text fires the signal once more from within: 1005 characters are cut to 1000, and the inner
    // call finds 1000 and cuts nothing.
    connect(Text2, &QPlainTextEdit::textChanged, this, [this] {
        if (Text2->toPlainText().size() > 1000) Text2->setPlainText(Text2->toPlainText().left(1000));
        geaendert = true;
    });
    oben->addWidget(Text2, 3, 1, 1, 3);
    zusatz = new QVBoxLayout;
    rechts->addLayout(zusatz, 1);

    SSPanel1 = new QWidget(this);
    merke(SSPanel1, QStringLiteral("SSPanel1"));
    auto* such_l = new QVBoxLayout(SSPanel1);
    const QList<std::pair<const char*, const char*>> suche = {{"Command11", "in Schlüssel suchen"},
                                                              {"Command5", "in Kurztext suchen"},
                                                              {"Command6", "in Langtext suchen"},
                                                              {"Command7", "Komplettliste"}};
    // Runs parallel to suche by index: the first button searches the key, the second Bezeichnung1
    // (not Bezeichnung2), the third langtext. The last has no field, which the click handler takes
    // as the request for the complete list.
    const QStringList felder = {STAMM_SCHLUESSEL, QStringLiteral("Bezeichnung1"), QStringLiteral("langtext"),
                                QString()};
    for (int i = 0; i < suche.size(); ++i) {
        auto* b = new QPushButton(QString::fromUtf8(suche[i].second), SSPanel1);
        b->setAutoDefault(false);
        merke(b, QString::fromUtf8(suche[i].first));
        such_l->addWidget(b);
        const QString feld = felder.at(i);
        connect(b, &QPushButton::clicked, this, [this, feld] {
            SSPanel1->hide();
            if (feld.isEmpty()) {
                warten_beginnen();
                liste_fuellen();
                warten_beenden();
            } else {
                suchen(feld);
            }
        });
    }
    artikel::suchpanel_anlegen(SSPanel1);
    // The refresher gets the window's steps as callbacks: read the list again the way it was last
    // read, reach the recordset, name the shown row, show it, switch to an empty new entry, mark
    // the list and tell whether something was typed. While a new entry is pending the shown key is
    // given as -1, so that no stored row is taken for the one being edited.
    auffrischung_.einrichten(
        {[this] {
             if (suchfeld_.isEmpty())
                 liste_fuellen();
             else
                 suchliste_lesen(suchfeld_, suchbegriff_);
         },
         [this] { return rs_.get(); }, [this] { return neueingabe ? int64_t{-1} : bild_.schluessel; },
         [this] {
             anzeigen();
             geaendert = false;
         },
         [this] {
             felder_leeren();
             neueingabe = true;
             geaendert = false;
         },
         [this] { gezeigte_zeile_markieren(); }, [this] { return geaendert; }},
        {text1_[0], text1_[1], text1_[2], Text2, SSCheck1});
    if (QPushButton* b = knopf(QStringLiteral("SSCommand1")))
        connect(b, &QPushButton::clicked, this,
                [this, titelfeld] { artikel::suchpanel_umschalten(SSPanel1, titelfeld); });
}

// The position is saved on destruction, not on hiding, under the same name stem that laden uses to
// place the window.
Jumbostammfenster::~Jumbostammfenster() { grundlage::fenstergeometrie_sichern(this, fenstername_); }

// Sets the object name and the entry in steuer_ together, so both ways of finding a control agree.
// A second control under the same name would replace the first in steuer_.
void Jumbostammfenster::merke(QWidget* w, const QString& name) {
    w->setObjectName(name);
    steuer_.insert(name, w);
}

// Null both for an unknown name and for a control that is not a push button.
QPushButton* Jumbostammfenster::knopf(const QString& name) const {
    return qobject_cast<QPushButton*>(steuer_.value(name));
}

// Has to run after the derived constructor has built its own fields: inside the base constructor
// the virtual zusatz functions would still be the empty ones of this class. With no table or no
// rows the window starts as a new entry.
void Jumbostammfenster::laden() {
    warten_beginnen();
    grundlage::datenfenster_platzieren(this, fenstername_);
    try {
        rs_ = std::make_unique<Recordset>(db_.recordset(Abfrage{tabelle_, {}, {{STAMM_SCHLUESSEL}}}));
    } catch (const Laufzeitfehler&) {
        rs_.reset();  // a missing database: the list stays empty, a new entry can be typed
    }
    if (!rs_ || rs_->anzahl() == 0) {
        neueingabe = true;
    } else {
        liste_fuellen();
        geaendert = false;
    }
    warten_beenden();
}

// A recordset before its first or after its last row, or one whose key cannot be read, counts as
// having no current row, so callers need only test for a value of 0 or more.
int64_t Jumbostammfenster::aktuelle_nr() const {
    if (!rs_ || rs_->eof() || rs_->bof()) return -1;
    try {
        return rs_->schluessel();
    } catch (const Laufzeitfehler&) {
        return -1;
    }
}

int64_t Jumbostammfenster::anzahl() const { return rs_ ? rs_->anzahl() : 0; }

// One more than the configured number of entries: without a setting, 300 gives 301.
// gespeicherten_treffer_zeigen compares the length of the list with the same value to tell whether
// the list is full.
int64_t Jumbostammfenster::listengrenze() const {
    const double grenze = max_Darstellung_Artikel > 0 ? max_Darstellung_Artikel : 300;
    return static_cast<int64_t>(grenze) + 1;
}

// liste_ and List1 must keep the same order, because the quick find returns an index into liste_
// that is used as a row of List1. The stable sort leaves entries with equal keys in the order they
// were read.
void Jumbostammfenster::liste_zeigen(std::vector<Artikeleintrag> liste) {
    std::stable_sort(liste.begin(), liste.end(), [](const Artikeleintrag& a, const Artikeleintrag& b) {
        return jet_vergleichen(a.schluessel, b.schluessel) < 0;
    });
    liste_laeuft_ = true;
    liste_ = std::move(liste);
    artikel::schluesselliste_fuellen(List1, liste_);
    liste_laeuft_ = false;
}

// The recordset covers the whole table, while the list stops at listengrenze; a row beyond the
// limit can still be reached by its number. The limit applies before sorting, so a full list holds
// the first rows read, not the lowest keys. Clearing suchfeld_ ends an earlier search. If opening
// fails, the previous rs_ stays in place.
void Jumbostammfenster::liste_fuellen() {
    warten_beginnen();
    suchfeld_.clear();
    std::vector<Artikeleintrag> liste;
    try {
        rs_ = std::make_unique<Recordset>(db_.recordset(Abfrage{tabelle_, {}, {}}));
        db_.spalten_lesen(
            Abfrage{tabelle_, {}, {}}, {STAMM_SCHLUESSEL},
            [&liste](int64_t nr, const QVariantList& w) {
                liste.push_back({nr, feldtext_holen(w.value(0))});
            },
            listengrenze());
    } catch (const Laufzeitfehler&) {
        liste.clear();  // an unreadable table shows an empty list
    }
    liste_zeigen(std::move(liste));
    warten_beenden();
}

void Jumbostammfenster::suchen(const QString& feld) {
    SSPanel1->hide();
    grundlage::suchbegriff_abfragen(Suchbegriff);
    // The window keeps its own copy of the term, so a later refresh repeats this search even when
    // Suchbegriff has changed since.
    suchliste_lesen(feld, Suchbegriff);
}

// Recordset and list are both narrowed to the matches, so moving to a row works only among them,
// and no limit is set on their number. A refresh passes suchfeld_ and suchbegriff_ themselves, for
// which the assignments below change nothing.
void Jumbostammfenster::suchliste_lesen(const QString& feld, const QString& begriff) {
    warten_beginnen();
    suchfeld_ = feld;
    suchbegriff_ = begriff;
    // The term is taken literally: its pattern characters match only themselves.
    const Abfrage abfrage{tabelle_, {{feld, Vergleich::Wie, suchbegriff_muster(begriff)}}, {}};
    std::vector<Artikeleintrag> liste;
    try {
        rs_ = std::make_unique<Recordset>(db_.recordset(abfrage));
        db_.spalten_lesen(abfrage, {STAMM_SCHLUESSEL}, [&liste](int64_t nr, const QVariantList& w) {
            liste.push_back({nr, feldtext_holen(w.value(0))});
        });
    } catch (const Laufzeitfehler&) {
        liste.clear();
    }
    liste_zeigen(std::move(liste));
    warten_beenden();
}

// Copies the current row of rs_ into the inputs; without a current row they stay as they are.
// geaendert is saved and put back because setting the long text would raise it, so a caller that
// wants the row to count as unchanged clears the flag itself.
void Jumbostammfenster::anzeigen() {
    const bool war_geaendert = geaendert;
    try {
        if (aktuelle_nr() >= 0) {
            schluessel_gezeigt_ = feldtext_holen(rs_->wert(STAMM_SCHLUESSEL));
            text1_[0]->setText(schluessel_gezeigt_);
            text1_[1]->setText(feldtext_holen(rs_->wert(QStringLiteral("Bezeichnung1"))));
            text1_[2]->setText(feldtext_holen(rs_->wert(QStringLiteral("Bezeichnung2"))));
            Text2->setPlainText(feldtext_holen(rs_->wert(QStringLiteral("langtext"))));
            SSCheck1->setChecked(rs_->zahl(QStringLiteral("Liste")) != 0);
            zusatz_anzeigen(*rs_);
            bild_ = rs_->zeilenbild();
        }
    } catch (const Laufzeitfehler&) {
        // a row deleted by another program meanwhile shows nothing new
    }
    geaendert = war_geaendert;
    nach_anzeigen();
    auffrischung_.gezeigt();
}

// Emptying the long text can raise geaendert, so callers clear it afterwards and set neueingabe.
// With bild_ empty, speichern(false) refuses and loeschen finds no row to delete.
void Jumbostammfenster::felder_leeren() {
    // Every input for a new entry, the hidden "Liste" mark and the window's own ones too.
    bild_ = {};
    schluessel_gezeigt_.clear();
    auffrischung_.eingaben_leeren();
    zusatz_leeren();
}

bool Jumbostammfenster::speichern(bool neu) {
    // An unchanged stored row counts as success without any writing, so callers go on as after a
    // store. A pending new entry goes on to the checks even when nothing was typed.
    if (!geaendert && !neueingabe) return true;
    const QString schluessel = text1_[0]->text();
    if (trimmen(schluessel).isEmpty()) {
        meldung_zeigen(QStringLiteral("Bitte Kurztext eingeben!"), MB_KRITISCH, QStringLiteral("Problem"));
        text1_[0]->setFocus();
        return false;
    }
    if (!zusatz_pruefen()) return false;
    try {
        // rs_ is null when the table could not be opened on loading; it is tried again here, and a
        // failure ends in the error message below.
        if (!rs_) rs_ = std::make_unique<Recordset>(db_.recordset(Abfrage{tabelle_, {}, {}}));
        if (!neu) {
            // A change goes into the row the inputs came from (as they showed it), never into
            // one not on screen.
            if (bild_.leer()) {
                meldung_zeigen(QStringLiteral("Bitte zuerst einen Eintrag aus der Liste wählen!"), MB_KRITISCH,
                               QStringLiteral("Problem"));
                return false;
            }
        }
        // The key as typed, never padded; into the shown row only when it was changed, so that a
        // key stored padded by an earlier version stays as stored until then.
        const bool schluessel_schreiben = neu || schluessel != schluessel_gezeigt_;
        // Only prepared here. The functions below run it after their check of the key, so that the
        // check and the write belong together. For a change, bild_ goes along, so that a row
        // altered elsewhere since it was shown is not overwritten.
        const auto speichern = [this, &schluessel, neu, schluessel_schreiben] {
            return zeile_speichern(
                *rs_, neu,
                [this, &schluessel, schluessel_schreiben](Recordset& r) {
                    if (schluessel_schreiben) r.setzen(STAMM_SCHLUESSEL, schluessel.left(50));
                    if (!text1_[1]->text().isEmpty())
                        r.setzen(QStringLiteral("Bezeichnung1"), text1_[1]->text().left(40));
                    if (!text1_[2]->text().isEmpty())
                        r.setzen(QStringLiteral("Bezeichnung2"), text1_[2]->text().left(40));
                    if (!Text2->toPlainText().isEmpty())
                        r.setzen(QStringLiteral("langtext"), Text2->toPlainText().left(2600));
                    // Jet stores true as -1; anzeigen takes every value other than 0 as set.
                    r.setzen(QStringLiteral("Liste"), SSCheck1->isChecked() ? -1 : 0);
                    zusatz_setzen(r);
                },
                neu ? nullptr : &bild_);
        };
        Zeilenergebnis e;
        // Three cases: a new entry and a row whose key is untouched go through eintrag_speichern;
        // a shown row whose key went from A1 to A2 goes through the check below, which leaves out
        // the row itself by its number.
        if (neu || !schluessel_schreiben) {
            // A new row under a key stored already is added only when the user says so (the rows
            // stored under it stay as they are).
            const auto ergebnis =
                grundlage::eintrag_speichern(*rs_, neu, STAMM_SCHLUESSEL, schluessel, speichern, text1_[0]);
            if (!ergebnis) return false;
            e = *ergebnis;
        } else {
            // A changed key may not take another row's, one another program stored a moment ago
            // included: looked up in the store's own transaction.
            const auto ergebnis =
                neuen_schluessel_speichern(*rs_, STAMM_SCHLUESSEL, schluessel, speichern, bild_.schluessel);
            if (!ergebnis) {
                meldung_zeigen(QStringLiteral("Dieser Schlüssel ist bereits vorhanden!"), MB_KRITISCH,
                               QStringLiteral("Problem"));
                text1_[0]->setFocus();
                return false;
            }
            e = *ergebnis;
        }
        // A store that reports failure in its result joins the thrown errors here, so one handler
        // deals with both.
        if (!e.gespeichert) throw Datenbankfehler(e.nummer, e.text);
        // Moves to the added row, because anzeigen below reads whichever row is current.
        if (neu) rs_->gehe_zu(e.schluessel);
    } catch (const Laufzeitfehler& f) {
        if (!grundlage::fremde_aenderung_melden(f.nummer, f.text, [this] { gespeichertes_zeigen(); }))
            fehler_anzeigen(
                QStringLiteral("Eingabe nicht korrekt. Ein Fehler ist aufgetreten :\r") + stamm_fehlertext(f),
                MB_KRITISCH, QStringLiteral("Artikel:Sichern-Fehler !") + zahl_text(f.nummer));
        return false;
    }
    geaendert = false;
    // Shown before the list is read again, since liste_fuellen replaces the recordset and with it
    // the position. That call also brings back the complete list after a search. geaendert is
    // cleared once more because anzeigen and the list may have touched it.
    anzeigen();
    if (listeneu) liste_fuellen();
    geaendert = false;
    neueingabe = false;
    return true;
}

// With an unchanged stored row on screen nothing is written, and the inputs are merely emptied for
// a new entry.
void Jumbostammfenster::hinzufuegen() {
    listeneu = true;
    if (speichern(true)) nach_dem_speichern();
}

void Jumbostammfenster::aendern() {
    // The entry stays shown as it is stored now.
    if (!speichern(false)) return;
    // Storing may have refilled the list, which loses its mark; it is found again through the row
    // number in bild_.
    gezeigte_zeile_markieren();
    text1_[0]->setFocus();
}

void Jumbostammfenster::nach_dem_speichern() {
    // The inputs stay empty for the next entry: no entry of the list is shown or chosen in
    // them. A long list keeps the entry chosen last in sight.
    geaendert = false;
    neueingabe = true;
    felder_leeren();
    geaendert = false;
    text1_[0]->setFocus();
    grundlage::liste_fuer_naechsten_eintrag(List1, listenposition);
}

void Jumbostammfenster::blaettern(int richtung) {
    // A change is stored into the shown row only when the user says so; new rows come
    // only from "Hinzufüg.".
    if (geaendert && !neueingabe && !bild_.leer()) {
        if (meldung_zeigen(QStringLiteral("Die Änderungen des angezeigten Eintrags speichern ?"), MB_JANEIN | MB_FRAGE,
                           QStringLiteral("FRAGE")) == ANTWORT_JA &&
            !speichern(false))
            return;
    }
    // Cleared before the row moves: with liste_haelt_aenderung set, liste_gewaehlt would otherwise
    // refuse the step and mark the old entry again.
    geaendert = false;
    const int zeile = List1->currentRow();
    int ziel = zeile;
    // With no entry marked, down goes to row 0 and up stays at -1. In a list of 5, down from row 4
    // gives 5, which is out of range; then the current row is shown again as stored, which also
    // drops a change the user declined to save.
    if (richtung > 0)
        ziel = zeile < 0 ? 0 : zeile + 1;
    else if (zeile > 0)
        ziel = zeile - 1;
    if (ziel >= 0 && ziel < List1->count() && ziel != zeile)
        List1->setCurrentRow(ziel);
    else if (aktuelle_nr() >= 0)
        anzeigen();
    geaendert = false;
}

void Jumbostammfenster::liste_gewaehlt() {
    // The list has already moved to the clicked entry; its mark is set back so that it matches the
    // inputs, and rs_ is not moved.
    if (geaendert && liste_haelt_aenderung) {
        gezeigte_zeile_markieren();
        return;
    }
    warten_beginnen();
    if (QListWidgetItem* item = List1->currentItem(); item && rs_) {
        try {
            grundlage::zeile_ansteuern(*rs_, [this, item] { rs_->gehe_zu(item->data(Qt::UserRole).toLongLong()); });
        } catch (const Laufzeitfehler& f) {
            // The row shown stays, marked in the list, with the recordset on it.
            warten_beenden();
            fehlerbox_zeigen(QStringLiteral("Liste !"), f.nummer, stamm_fehlertext(f));
            gezeigte_zeile_markieren();
            return;
        }
    }
    listeneu = false;
    // A stored row is shown: an input pending as a new entry is given up.
    neueingabe = false;
    listenposition = std::max(0, List1->currentRow());
    anzeigen();
    geaendert = false;
    warten_beenden();
}

// Compares the row numbers held in the entries, not the key texts, because several rows may share
// a key. When no row is shown, or the shown one lies outside the list, zeile stays -1 and the mark
// is removed.
void Jumbostammfenster::gezeigte_zeile_markieren() {
    int zeile = -1;
    for (int i = 0; bild_.schluessel >= 0 && i < List1->count(); ++i)
        if (List1->item(i)->data(Qt::UserRole).toLongLong() == bild_.schluessel) zeile = i;
    liste_laeuft_ = true;
    List1->setCurrentRow(zeile);
    liste_laeuft_ = false;
}

void Jumbostammfenster::schnellsuche_geaendert(const QString& text) {
    if (liste_laeuft_) return;
    grundlage::schnellsuche_ausfuehren(Text3, text, [this](const QString& t) { return schnellsuche_finden(t); });
}

// Returns true for a hit or an empty text, false when nothing matches, and no value when the
// look-up failed and its error was already shown.
std::optional<bool> Jumbostammfenster::schnellsuche_finden(const QString& text) {
    const int treffer = text.isEmpty() ? -1 : schnellsuche(liste_, text);
    if (text.isEmpty() || treffer >= 0) {
        // Moving the mark is enough: currentRowChanged calls liste_gewaehlt, which shows the row.
        // An entry already marked is not loaded again.
        if (treffer >= 0 && List1->currentRow() != treffer) List1->setCurrentRow(treffer);
        return true;
    }
    // The list was read earlier: the key may be one another program added since. The rows
    // of the list's search as stored now are asked; what the text finds there is shown.
    // Nothing found: the text stays as typed and the status line says so.
    std::optional<Schluesseltreffer> gespeichert;
    try {
        std::vector<Bedingung> suche;
        // Adds the condition of the current search, so that the quick find stays within the rows
        // the list stands for.
        if (!suchfeld_.isEmpty()) suche.push_back({suchfeld_, Vergleich::Wie, suchbegriff_muster(suchbegriff_)});
        gespeichert = schnellsuche_gespeichert(db_, tabelle_, STAMM_SCHLUESSEL, text, suche);
    } catch (const Laufzeitfehler& f) {
        fehlerbox_zeigen(QStringLiteral("Liste !"), f.nummer, stamm_fehlertext(f));
        return std::nullopt;
    }
    if (gespeichert) gespeicherten_treffer_zeigen(gespeichert->nr);
    return gespeichert.has_value();
}

void Jumbostammfenster::gespeicherten_treffer_zeigen(int64_t nr) {
    // A list of all rows below its limit, and a search list, take a row added since; a full
    // list holds the first rows of the table.
    if (!suchfeld_.isEmpty())
        suchliste_lesen(suchfeld_, suchbegriff_);
    else if (static_cast<int64_t>(liste_.size()) < listengrenze())
        liste_fuellen();
    // The mark is moved silently and liste_gewaehlt called directly, so the row is shown exactly
    // once, even if filling the list had already made this entry current.
    if (const int platz = listenplatz(liste_, nr); platz >= 0) {
        liste_laeuft_ = true;
        List1->setCurrentRow(platz);
        liste_laeuft_ = false;
        liste_gewaehlt();
        return;
    }
    // From here on the row is not in the list, for example the 400th row of a table whose list
    // stops at 301. It is shown straight from the recordset, unless an unstored change has to be
    // kept.
    if (liste_haelt_aenderung && geaendert) return;
    try {
        if (!rs_ || !rs_->gehe_zu(nr)) return;
    } catch (const Laufzeitfehler& f) {
        fehlerbox_zeigen(QStringLiteral("Liste !"), f.nummer, stamm_fehlertext(f));
        return;
    }
    listeneu = false;
    neueingabe = false;
    anzeigen();
    geaendert = false;
    gezeigte_zeile_markieren();
}

// The window is only hidden, so list and recordset remain for the next showing. The shown row is
// read back now, so that the discarded input does not reappear.
void Jumbostammfenster::abbrechen() {
    // The edit is discarded: the next showing shows the row as stored.
    geaendert = false;
    Uebergabemerker = false;
    if (!bild_.leer() && rs_ && rs_->gehe_zu(bild_.schluessel)) anzeigen();
    geaendert = false;
    hide();
}

// Needs an open rs_ positioned on the row in bild_, which loeschen sees to. Only a refusal by the
// user returns false; a failed deletion throws, and loeschen reports it.
bool Jumbostammfenster::zeile_entfernen() {
    if (meldung_zeigen(QStringLiteral("Datensatz Löschen ?"), MB_JANEIN | MB_FRAGE, QStringLiteral("FRAGE")) !=
        ANTWORT_JA)
        return false;
    // Deleted only while it is stored as shown: checked in the delete's transaction.
    sperrwartend([this] { rs_->loeschen(bild_); });
    return true;
}

void Jumbostammfenster::gespeichertes_zeigen() {
    const int64_t nr = bild_.schluessel;
    geaendert = false;
    neueingabe = false;
    // The fresh recordset has to be moved back to the row by its number. If the row is gone, the
    // inputs stay as they are.
    liste_fuellen();
    try {
        if (!rs_ || !rs_->gehe_zu(nr)) return;
    } catch (const Laufzeitfehler& f) {
        fehlerbox_zeigen(QStringLiteral("Liste !"), f.nummer, stamm_fehlertext(f));
        return;
    }
    anzeigen();
    geaendert = false;
}

void Jumbostammfenster::loeschen() {
    warten_beginnen();
    listeneu = true;
    if (neueingabe) {
        // The pending input is dropped and the shown row comes back.
        if (aktuelle_nr() >= 0) anzeigen();
        neueingabe = false;
        geaendert = false;
        warten_beenden();
        return;
    }
    // Only the row on screen is deleted; with none shown, that is said.
    if (bild_.leer() || !rs_ || !rs_->gehe_zu(bild_.schluessel)) {
        warten_beenden();
        if (bild_.leer()) grundlage::zeile_zum_loeschen_gezeigt(false);
        return;
    }
    try {
        if (!zeile_entfernen()) {
            warten_beenden();
            return;
        }
        // Among A, B and C, deleting B leads on to C; deleting C runs past the end and steps back
        // to B.
        rs_->naechster();
        if (rs_->eof()) rs_->vorheriger();
    } catch (const Laufzeitfehler& f) {
        warten_beenden();
        if (!grundlage::fremde_aenderung_melden(f.nummer, f.text, [this] { gespeichertes_zeigen(); }))
            fehlerbox_zeigen(QStringLiteral("Löschen !"), f.nummer, stamm_fehlertext(f));
        return;
    }
    if (rs_->anzahl() > 0) {
        // The row the recordset moved to is shown, so that no later store lands elsewhere.
        const int64_t naechste = aktuelle_nr();
        geaendert = false;
        // Filling the list replaces rs_, which is why the number of the neighbouring row was taken
        // beforehand and is sought again here.
        liste_fuellen();
        if (naechste >= 0) rs_->gehe_zu(naechste);
        anzeigen();
        geaendert = false;
    } else {
        meldung_zeigen(QStringLiteral("Keine weiteren Datensätze vorhanden"), MB_KRITISCH, QStringLiteral("Hinweis"));
        felder_leeren();
        liste_zeigen({});
        neueingabe = true;
        geaendert = false;
    }
    warten_beenden();
}

// QDialog calls this for the Escape key. Plain hiding would leave the unstored input in place, so
// it takes the same way as the cancel button.
void Jumbostammfenster::reject() { abbrechen(); }

void Jumbostammfenster::closeEvent(QCloseEvent* ereignis) {
    // Closed without a hand-over: a pick reports none. The window is unloaded.
    Uebergabemerker = false;
    // The base closeEvent is not called, as it would go through reject and only hide the window.
    // deleteLater waits until the event has been handled before destroying it.
    ereignis->accept();
    deleteLater();
}

// Watches the three short inputs. A result other than 0 is a key that moves the focus, forward if
// positive, back if negative. The event is then consumed, so that it does not reach the dialog and
// press a button.
bool Jumbostammfenster::eventFilter(QObject* ziel, QEvent* ereignis) {
    if (const int richtung = artikel::eingabetaste_richtung(ereignis)) {
        if (richtung > 0)
            focusNextChild();
        else
            focusPreviousChild();
        return true;
    }
    return QDialog::eventFilter(ziel, ereignis);
}

void Jumbostammfenster::uebergabe_anbieten(bool an) {
    grundlage::uebergabeknoepfe_anbieten({knopf(QStringLiteral("Command4"))}, an,
                                         QStringLiteral("Übergabe an Quotarix ..."));
}

}  // namespace jumbo
