/*
 * Lets the user browse, edit, delete and reuse stored transfers. The boxes show the current row of
 * one dynaset, while the tree is filled from a recordset of its own and leads back to rows by
 * their keys. Three flags steer this: bereit_ says that the dynaset exists, neu_modus_ that the
 * boxes hold an entry without a row, geaendert_ that the user typed since the last display. A row
 * reaches the boxes through datensatz_anzeigen, which also keeps its image; saving and deleting
 * hand that image on to detect changes made elsewhere.
 */
#include "payments/windows/Form111.h"

#include "foundation/fenstergeometrie.h"
#include "foundation/formate.h"
#include "foundation/meldungen.h"
#include "foundation/windows/datenfensterkit.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/fremdaenderung.h"
#include "foundation/windows/zahlbox.h"
#include "foundation/zahleingabe.h"
#include "payments/ueberweisungen.h"
#include "payments/windows/Form86.h"
#include "platform/datenbankmeldungen.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace zahlungen {

// A QPointer turns null by itself when the window is destroyed, so offen() does not return a
// dangling pointer.
QPointer<Form111> Form111::offen_;

namespace {

const QString DATENBANK_TITEL = QStringLiteral("Überweisungs-Datenbank");
// Positions in DATENBANK_FELDER and in text1_. These two boxes have no member pointer, because
// their text must be converted to a number; when the table is reordered, both constants must
// follow.
constexpr int FELD_BETRAG = 4, FELD_DATUM = 13;

// The boxes in their order: label, column (empty for amount and date) and most characters,
// which is the column's width, so that no text is longer than its column.
struct Feldbox {
    const char* beschriftung;
    QString UeberweisungsdatenbankSatz::*wert;
    int laenge;
};
using DS = UeberweisungsdatenbankSatz;
// The index of an entry is also the index of its box in text1_. Entry 0, the recipient, is the one
// that must be filled before a row is saved.
const std::array<Feldbox, 14> DATENBANK_FELDER{{
    {"Empfänger", &DS::EMPF_NAME, 27},
    {"E-Konto", &DS::EMPF_KONTO, 10},
    {"E-BLZ", &DS::EMPF_BLZ, 8},
    {"E-Bank", &DS::EMPF_BANK, 27},
    {"Betrag", nullptr, 15},
    {"VerW1", &DS::VERW1, 27},
    {"VerW2", &DS::VERW2, 27},
    {"VerW3", &DS::VERW3, 27},
    {"VerW4", &DS::VERW4, 27},
    {"Absender", &DS::AG, 27},
    {"A-Konto", &DS::KONTO, 10},
    {"A-BLZ", &DS::AUFTR_BLZ, 8},
    {"A-Bank", &DS::AUFTR_BANK, 27},
    {"Datum", nullptr, 10},
}};

// An error that brings its own text is shown with it; otherwise the text is looked up by the
// number.
void datenbankfenster_fehler(const Laufzeitfehler& f) {
    fehler_anzeigen(
        QStringLiteral("Ein Fehler ist aufgetreten :\r") + (f.text.isEmpty() ? fehlertext(f.nummer) : f.text),
        MB_KRITISCH, QStringLiteral("Nexaro-Form: Fehler ! ") + QString::number(f.nummer));
}

}  // namespace

// Builds the widgets first and opens the table last. When the database cannot be provided or
// reading fails, the window still appears, with the error shown in the second case.
Form111::Form111(QWidget* eltern) : QWidget(eltern, Qt::Window) {
    setObjectName(QStringLiteral("Form111"));
    setWindowTitle(QStringLiteral("Überweisungen-Datenbank"));
    offen_ = this;
    auto* aufbau = new QVBoxLayout(this);
    QWidget* leiste = nullptr;
    auto* leistenaufbau = grundlage::menueleiste_anlegen(this, aufbau, &leiste);
    struct Knopf {
        const char* name;
        const char* bild;
        const char* text;
        const char* status;
        const char* hilfe;
        void (Form111::*aktion)();
    };
    // The names given here become object names, and taste_verarbeiten finds the buttons by them; a
    // name changed here must be changed there too.
    static const Knopf knoepfe[] = {
        {"Command3D1", "i_ok", "OK", "Die Überweisungsdatenbank wird beendet ...", "Sichern", &Form111::ok},
        {"neu", "i_hinzuf", "Hinzufüg.", "Ein neuer Datensatz wird hinzugefügt ...", "Hinzufügen",
         &Form111::hinzufuegen},
        {"Command3D3", "i_aender", "Ändern", "Ein Datensatz wird geändert ...", "Ändern", &Form111::aendern},
        {"löschen", "i_loesch", "Löschen", "Ein Datensatz wird gelöscht ...", "Löschen", &Form111::loeschen},
        {"Command3D4", "i_neu", "Neu", "Ein neuer Datensatz kann eingegeben werden ...", "Neu", &Form111::neu},
        {"Command3", "i_clip", "Zwisch-Abl.", "Übergabe in die Zwischenablage ...", "Zwischenablage",
         &Form111::zwischenablage},
        {"Command4", "i_ablage", "neu ÜW", "Übergabe an Quotarix ...", "Übergabe", &Form111::uebergeben},
    };
    for (const Knopf& k : knoepfe) {
        QPushButton* b = grundlage::dialogknopf(leiste, QString::fromUtf8(k.name), QString::fromUtf8(k.bild),
                                                QString::fromUtf8(k.text));
        leistenaufbau->addWidget(b);
        connect(b, &QPushButton::clicked, this, k.aktion);
        grundlage::statushilfe_anbinden(b, QString::fromUtf8(k.status), QString::fromUtf8(k.hilfe));
    }
    QPushButton* suchen_knopf = grundlage::dialogknopf(leiste, QStringLiteral("SSCommand1"), QStringLiteral("i_suchen"),
                                                       QStringLiteral("Suchen"));
    // This button only reports that the function is missing; the working search is the box Text3
    // under the tree.
    connect(suchen_knopf, &QPushButton::clicked, this, [] { funktion_fehlt_anzeigen(); });
    leistenaufbau->addWidget(suchen_knopf);
    leistenaufbau->addStretch(1);
    grundlage::statuszeile_leeren_anbinden(leiste);

    auto* titel = new QLabel(DATENBANK_TITEL, this);
    titel->setObjectName(QStringLiteral("SSPanel3"));
    aufbau->addWidget(titel);
    auto* mitte = new QHBoxLayout;
    auto* links = new QVBoxLayout;
    SSPanel2 = new QPushButton(QStringLiteral("Schlüssel"), this);
    SSPanel2->setObjectName(QStringLiteral("SSPanel2"));
    SSPanel2->setFlat(true);
    SSPanel2->setAutoDefault(false);
    links->addWidget(SSPanel2);
    Outline1 = new QTreeWidget(this);
    Outline1->setObjectName(QStringLiteral("Outline1"));
    Outline1->setHeaderHidden(true);
    Outline1->setFixedWidth(pixel_aus_twips(2175));
    connect(SSPanel2, &QPushButton::clicked, this, [this] {
        // Switches between two widths. The limit of 2200 lies just above the narrow one: 2175 is
        // below it and becomes 3135, and 3135 is above it and goes back to 2175.
        Outline1->setFixedWidth(pixel_aus_twips(Outline1->width() < pixel_aus_twips(2200) ? 3135 : 2175));
    });
    connect(Outline1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* e) { eintrag_waehlen(e); });
    connect(Outline1, &QTreeWidget::itemDoubleClicked, this, [this] {
        // The first click of the double click has already run eintrag_waehlen, so the boxes hold
        // the chosen entry when it is handed over.
        uebergeben();
        ok();
    });
    links->addWidget(Outline1, 1);
    Text3 = new QLineEdit(this);
    Text3->setObjectName(QStringLiteral("Text3"));
    connect(Text3, &QLineEdit::textChanged, this, [this](const QString& t) { suchen(t); });
    links->addWidget(Text3);
    mitte->addLayout(links);

    auto* felder = new QGridLayout;
    for (int i = 0; i < 14; ++i) {
        auto* l = new QLabel(QString::fromUtf8(DATENBANK_FELDER[size_t(i)].beschriftung), this);
        auto* t = new QLineEdit(this);
        t->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        t->setMaxLength(DATENBANK_FELDER[size_t(i)].laenge);
        // Routes the keys of this box through eventFilter, which turns Enter and the arrow keys
        // into focus moves.
        t->installEventFilter(this);
        connect(t, &QLineEdit::textChanged, this, [this] {
            // setText and clear emit textChanged as well; fuellt_ keeps such filling by the
            // program from counting as an edit.
            if (!fuellt_) geaendert_ = true;
        });
        text1_[size_t(i)] = t;
        felder->addWidget(l, i, 0);
        felder->addWidget(t, i, 1);
    }
    // The row goes into the transfers file when it is taken over: its amount is kept as there.
    grundlage::zahlbox_einrichten(text1_[FELD_BETRAG], ueberweisungsbetragsregel());
    grundlage::komma_als_punkt(text1_[FELD_DATUM]);
    // "Überweisung erneut durchführen" puts the texts into the transfers file: a character it
    // cannot keep is named beside its box, as on the slip.
    for (int i = 0; i < 14; ++i)
        if (i != FELD_BETRAG && i != FELD_DATUM) grundlage::zeichensatz_anbinden(text1_[size_t(i)], UEBERWEISUNGSDATEI);
    Kontroll1 = new QCheckBox(QStringLiteral("Überweisung wurde gebucht"), this);
    Kontroll1->setObjectName(QStringLiteral("Kontroll1"));
    Kontroll2 = new QCheckBox(QStringLiteral("Überweisung per DTA"), this);
    Kontroll2->setObjectName(QStringLiteral("Kontroll2"));
    for (QCheckBox* k : {Kontroll1, Kontroll2})
        connect(k, &QCheckBox::toggled, this, [this] {
            if (!fuellt_) geaendert_ = true;
        });
    felder->addWidget(Kontroll1, 14, 1);
    felder->addWidget(Kontroll2, 15, 1);
    auto* blaettern_zeile = new QHBoxLayout;
    auto* command1 = new QPushButton(QStringLiteral("<<"), this);
    command1->setObjectName(QStringLiteral("Command1"));
    auto* command2 = new QPushButton(QStringLiteral(">>"), this);
    command2->setObjectName(QStringLiteral("Command2"));
    auto* command5 = new QPushButton(QStringLiteral("Überweisung erneut durchführen"), this);
    command5->setObjectName(QStringLiteral("Command5"));
    for (QPushButton* k : {command1, command2, command5}) {
        k->setAutoDefault(false);
        blaettern_zeile->addWidget(k);
    }
    connect(command1, &QPushButton::clicked, this, [this] { zurueck(); });
    connect(command2, &QPushButton::clicked, this, [this] { vor(); });
    connect(command5, &QPushButton::clicked, this, [this] { erneut_durchfuehren(); });
    felder->addLayout(blaettern_zeile, 16, 0, 1, 2);
    mitte->addLayout(felder, 1);
    aufbau->addLayout(mitte, 1);

    // A lost connection to the server opened anew: the list is read again (read during the
    // loss, it came back empty, and rows may have changed meanwhile).
    connect(&datenbankmeldungen(), &Datenbankmeldungen::wiederverbunden, this, [this] {
        // A window that is not visible is left alone; its tree is not read again here.
        if (!isVisible()) return;
        try {
            liste_fuellen();
        } catch (const Laufzeitfehler& f) {
            datenbankfenster_fehler(f);
        }
    });
    // Loading: the dynaset of the table by recipient; an empty table waits for a new row.
    try {
        // Returning here leaves bereit_ false and dynaset_ without a value. Methods that use the
        // dynaset must therefore test bereit_ first.
        if (!Ueberweisungsdatenbank.offen() && !ueberweisungsdatenbank_bereitstellen()) return;
        dynaset_.emplace(Ueberweisungsdatenbank.recordset(
            Abfrage{UEBERWEISUNGSTABELLE, {}, {{QStringLiteral("EMPF_NAME"), false}}}));
        bereit_ = true;
        if (dynaset_->anzahl() == 0) {
            // With no row to show, the first entry must be inserted and not written over a row.
            neu_modus_ = true;
        } else {
            liste_fuellen();
            dynaset_->erster();
            datensatz_anzeigen();
        }
    } catch (const Laufzeitfehler& f) {
        datenbankfenster_fehler(f);
    }
}

Form111* Form111::offen() { return offen_; }

// Rebuilds the tree with recipients as headings and their purposes below. It reads through its own
// recordset, so the position of dynaset_ stays. Clearing destroys all items, so pointers to them
// held from before are invalid afterwards.
void Form111::liste_fuellen() {
    if (!bereit_) return;
    Outline1->clear();
    Recordset r = Ueberweisungsdatenbank.recordset(
        Abfrage{UEBERWEISUNGSTABELLE, {}, {{QStringLiteral("EMPF_NAME"), false}, {QStringLiteral("VERW1"), false}}});
    QTreeWidgetItem* empfaenger = nullptr;
    QString voriger;
    for (; !r.eof(); r.naechster()) {
        const QString name = rechts_trimmen(r.text(QStringLiteral("EMPF_NAME")));
        // Groups by comparing with the previous name, which works only because the query sorts by
        // recipient. Three rows for one name give one heading with three entries. The test for a
        // null heading lets the first row open a group even when its name is empty, like the
        // initial voriger.
        if (!empfaenger || name != voriger) {
            empfaenger = new QTreeWidgetItem(Outline1, {name});
            // -1 marks a heading, which belongs to no row; eintrag_waehlen treats a negative key
            // so.
            empfaenger->setData(0, Qt::UserRole, qlonglong(-1));
            voriger = name;
        }
        auto* zweck = new QTreeWidgetItem(empfaenger, {rechts_trimmen(r.text(QStringLiteral("VERW1")))});
        zweck->setData(0, Qt::UserRole, qlonglong(r.schluessel()));
    }
    Outline1->expandAll();
}

// Brings the current row into the boxes and resets geaendert_. Without a current row it does
// nothing, and the boxes keep what they hold.
void Form111::datensatz_anzeigen() {
    if (!bereit_ || dynaset_->bof() || dynaset_->eof()) return;
    const UeberweisungsdatenbankSatz z = ueberweisungszeile_lesen(*dynaset_);
    // The image must belong to the values shown: it is what a later save or delete passes on as
    // the state the user saw.
    bild_ = dynaset_->zeilenbild();
    fuellt_ = true;
    for (size_t i = 0; i < DATENBANK_FELDER.size(); ++i)
        if (DATENBANK_FELDER[i].wert) text1_[i]->setText(z.*DATENBANK_FELDER[i].wert);
    text1_[FELD_BETRAG]->setText(betrag_formatieren(z.BETRAG, 1, -1, 0, 2));
    const QDate datum = datum_aus_tagzahl(z.DATUM);
    // A day number that yields no valid date shows as an empty box.
    text1_[FELD_DATUM]->setText(datum.isValid() ? datum.toString(QStringLiteral("dd.MM.yyyy")) : QString());
    Kontroll1->setChecked(z.BUCHEN != 0);
    Kontroll2->setChecked(z.DTA != 0);
    fuellt_ = false;
    geaendert_ = false;
}

// Empties the boxes without marking an edit. It changes neither neu_modus_ nor geaendert_; callers
// that start a new entry set these themselves.
void Form111::felder_leeren() {
    fuellt_ = true;
    for (QLineEdit* t : text1_) t->clear();
    Kontroll1->setChecked(false);
    Kontroll2->setChecked(false);
    fuellt_ = false;
}

// Lays the boxes over the record passed in, so columns without a box keep the values the caller
// brought. Amount and date are skipped here, as their member pointers are null.
UeberweisungsdatenbankSatz Form111::felder_lesen(UeberweisungsdatenbankSatz z) const {
    for (size_t i = 0; i < DATENBANK_FELDER.size(); ++i)
        if (DATENBANK_FELDER[i].wert) z.*DATENBANK_FELDER[i].wert = text1_[i]->text();
    // Ticked is stored as -1; on display every value other than 0 counts as ticked.
    z.BUCHEN = Kontroll1->isChecked() ? int16_t(-1) : int16_t(0);
    z.DTA = Kontroll2->isChecked() ? int16_t(-1) : int16_t(0);
    return z;
}

// Replaces the amount only when the box holds a number, rounded to the cent; otherwise z keeps the
// amount it came with.
void Form111::betrag_lesen(UeberweisungsdatenbankSatz& z) const {
    const Zahlbefund b = grundlage::zahlbox_lesen(text1_[FELD_BETRAG]);
    if (b.art == Zahlbefund::Art::Zahl) z.BETRAG = cent_runden(b.wert);
}

// Stores the boxes as a new row or into the shown one. True means that the caller may go on, also
// when there was nothing to store; false means that the entry was refused or the write failed, and
// the caller must stay where it is.
bool Form111::datensatz_speichern(bool neu) {
    // In new mode this goes on even without an edit, so that an empty entry meets the check for
    // the recipient below.
    if (!bereit_ || (!neu_modus_ && !geaendert_)) return true;
    if (text1_[0]->text().isEmpty()) {
        meldung_zeigen(QStringLiteral("Bitte Kurztext eingeben!"), MB_KRITISCH, QStringLiteral("Problem"));
        text1_[0]->setFocus();
        return false;
    }
    // A new entry is always a row of its own; nothing overwrites the shown row by mistake.
    const bool neue_zeile = neu || neu_modus_ || dynaset_->bof() || dynaset_->eof();
    // The columns the window does not show (document, accounts) stay as the row has them.
    UeberweisungsdatenbankSatz z =
        felder_lesen(neue_zeile ? UeberweisungsdatenbankSatz{} : ueberweisungszeile_lesen(*dynaset_));
    // A text that is no amount to the cent stays as typed, its words beside it.
    if (!grundlage::zahlboxen_genommen({text1_[FELD_BETRAG]})) return false;
    betrag_lesen(z);
    QString datum = text1_[FELD_DATUM]->text();
    datum_pruefen(datum, 0);
    z.DATUM = double(tagnummer(datum_lesen(datum)));
    // The row is stored whole or not at all.
    const Zeilenergebnis e = sperrwartend(
        [&] { return ueberweisungszeile_speichern(*dynaset_, neue_zeile, z, neue_zeile ? nullptr : &bild_); });
    // A row changed elsewhere is reported by fremde_aenderung_melden, which gets
    // gespeichertes_zeigen as its way to show the stored state. Whatever it does not take as such
    // a case goes to the general error box.
    if (!e.gespeichert) {
        if (!grundlage::fremde_aenderung_melden(e.nummer, e.text, [this] { gespeichertes_zeigen(); }))
            datenbankfenster_fehler(Laufzeitfehler(e.nummer, e.text));
        return false;
    }
    // After an insert the dynaset is moved to the new row, because datensatz_anzeigen shows the
    // current one.
    if (neue_zeile) dynaset_->gehe_zu(dynaset_->letzte_aenderung());
    // Reading the row back also renews bild_; with the old image the next save would look like a
    // change by someone else.
    datensatz_anzeigen();
    liste_fuellen();
    geaendert_ = false;
    // Left set, this flag would make the next save insert the same transfer a second time.
    neu_modus_ = false;
    return true;
}

// Asked before the window leaves the row. A new entry is stored without a question, while edits of
// a shown row need a yes. True also follows when the user declines.
bool Form111::aenderungen_sichern() {
    if (!geaendert_) return true;
    if (neu_modus_) return datensatz_speichern(true);
    // Edits of a shown row go into that row, and only when the user says so.
    if (meldung_zeigen(QStringLiteral("Sollen die Änderungen an diesem Datensatz gespeichert werden ?"),
                       MB_JANEIN + MB_FRAGE, DATENBANK_TITEL) != ANTWORT_JA) {
        // Declining drops the edits: with the flag cleared, a following save does not pick them
        // up.
        geaendert_ = false;
        return true;
    }
    return datensatz_speichern(false);
}

void Form111::ok() {
    // A refused save keeps the window open with what was typed.
    if (aenderungen_sichern()) close();
}

// Edited boxes are stored as a row of their own, even when they began as a shown row: changing the
// purpose of a shown transfer and choosing this leaves the old row and adds a second. The boxes
// are then emptied for the next entry.
void Form111::hinzufuegen() {
    if (geaendert_ && !datensatz_speichern(true)) return;
    neu_modus_ = true;
    felder_leeren();
    geaendert_ = false;
    text1_[0]->setFocus();
}

void Form111::aendern() {
    // Only a stored row the boxes show is changed; a new entry goes in by "Hinzufüg.".
    if (!grundlage::zeile_zum_aendern_gezeigt(zeile_gezeigt(), text1_[0])) return;
    // zeile_gezeigt has ruled out new mode, so passing false writes into the shown row.
    if (geaendert_ && !datensatz_speichern(false)) return;
    // After the change the window waits for a new entry; the row just changed is no longer shown.
    neu_modus_ = true;
    felder_leeren();
    geaendert_ = false;
    text1_[0]->setFocus();
}

// Deletes the shown row after a question, then shows a neighbour. A failed delete leaves the
// position and the boxes to the error handling below.
void Form111::loeschen() {
    if (!bereit_) return;
    // A new entry not yet stored shows no row: refused, what was typed stays.
    if (!grundlage::zeile_zum_loeschen_gezeigt(zeile_gezeigt())) return;
    if (meldung_zeigen(QStringLiteral("Datensatz Löschen ?"), MB_JANEIN + MB_FRAGE, QStringLiteral("FRAGE")) !=
        ANTWORT_JA)
        return;
    try {
        // Deleted only while it is stored as shown: checked in the delete's transaction.
        sperrwartend([this] { dynaset_->loeschen(bild_); });
        // Steps on to the following row; when that runs past the end, back to the last one left.
        dynaset_->naechster();
        if (dynaset_->eof()) dynaset_->letzter();
    } catch (const Laufzeitfehler& f) {
        if (!grundlage::fremde_aenderung_melden(f.nummer, f.text, [this] { gespeichertes_zeigen(); }))
            datenbankfenster_fehler(f);
        return;
    }
    // With the table empty there is nothing to display, so boxes and tree are emptied here instead
    // of through datensatz_anzeigen.
    if (dynaset_->anzahl() == 0) {
        meldung_zeigen(QStringLiteral("Keine weiteren Datensätze vorhanden"), MB_KRITISCH, QStringLiteral("Hinweis"));
        felder_leeren();
        Outline1->clear();
        geaendert_ = false;
        return;
    }
    datensatz_anzeigen();
    liste_fuellen();
}

// Handed to fremde_aenderung_melden by saving and deleting; replaces the boxes with the row as it
// is stored now.
void Form111::gespeichertes_zeigen() {
    try {
        // The key comes from the image of the row last shown. When that row is gone, the boxes
        // stay as they are.
        if (!dynaset_->gehe_zu(bild_.schluessel)) return;
        liste_fuellen();
    } catch (const Laufzeitfehler& f) {
        datenbankfenster_fehler(f);
        return;
    }
    neu_modus_ = false;
    datensatz_anzeigen();
}

// The order of the tests matters: bereit_ must come first, since dynaset_ has no value while it is
// false.
bool Form111::zeile_gezeigt() const { return bereit_ && !neu_modus_ && !dynaset_->bof() && !dynaset_->eof(); }

// Starts an empty entry without storing or asking, unlike hinzufuegen, which saves edits first.
void Form111::neu() {
    neu_modus_ = true;
    felder_leeren();
    text1_[0]->setFocus();
    geaendert_ = false;
}

// Copies the recipient alone, followed by a blank and a line end.
void Form111::zwischenablage() { QApplication::clipboard()->setText(text1_[0]->text() + QStringLiteral(" \r\n")); }

void Form111::uebergeben() { ueberweisung_uebergeben(felder_lesen({})); }

// Steps one row back for a negative richtung, otherwise one forward; the size of the number does
// not matter. Edits are settled first, and a refused save cancels the step.
void Form111::blaettern(int richtung) {
    if (!bereit_ || !aenderungen_sichern()) return;
    try {
        if (dynaset_->anzahl() == 0) return;
        grundlage::zeile_blaettern(*dynaset_, richtung < 0 ? -1 : 1);
    } catch (const Laufzeitfehler& f) {
        // The transfer shown stays, with the dynaset on it.
        datenbankfenster_fehler(f);
        return;
    }
    // Paging away from a new entry returns to stored rows, so the next save must update again.
    neu_modus_ = false;
    datensatz_anzeigen();
}

void Form111::zurueck() { blaettern(-1); }
void Form111::vor() { blaettern(1); }

// Puts the shown transfer into the transfers list once more. Amount, characters and recipient are
// checked before anything is read or inserted.
void Form111::erneut_durchfuehren() {
    if (!grundlage::zahlboxen_genommen({text1_[FELD_BETRAG]})) return;
    if (!grundlage::zeichensatz_pruefen(std::vector<QLineEdit*>(text1_.begin(), text1_.end()))) return;
    if (trimmen(text1_[0]->text()).isEmpty()) {
        meldung_zeigen(QStringLiteral("Leider ist kein Empfänger angegeben. Kann keine Überweisung übernehmen."),
                       MB_INFORMATION, QStringLiteral("Überweisungen übertragen"));
        return;
    }
    // Begun after the last early return, so that those paths need no warten_beenden.
    warten_beginnen();
    // The booking data of the shown row goes with it; a new entry has none.
    const bool gezeigt = zeile_gezeigt();
    UeberweisungsdatenbankSatz z =
        felder_lesen(gezeigt ? ueberweisungszeile_lesen(*dynaset_) : UeberweisungsdatenbankSatz{});
    // felder_lesen has just set BUCHEN from the check box. The stored value replaces it, so a tick
    // that was not saved has no effect; a new entry gets 0.
    z.BUCHEN = gezeigt ? ueberweisungszeile_lesen(*dynaset_).BUCHEN : int16_t(0);
    betrag_lesen(z);
    // Form86 is closed only when the insert succeeded; otherwise it stays open.
    if (ueberweisung_erneut_einfuegen(z))
        if (Form86* eingabe = Form86::offen()) eingabe->close();
    warten_beenden();
}

// Shows the row behind a clicked tree entry, found by the key that liste_fuellen stored in it.
void Form111::eintrag_waehlen(QTreeWidgetItem* eintrag) {
    if (!eintrag || !bereit_) return;
    const qlonglong schluessel = eintrag->data(0, Qt::UserRole).toLongLong();
    // A heading names a recipient and no single transfer: the boxes are emptied, and the dynaset
    // does not move.
    if (schluessel < 0) {
        felder_leeren();
        return;
    }
    // A row added meanwhile (by the DTA run) is found after the dynaset is read again.
    try {
        bool gefunden = false;
        grundlage::zeile_ansteuern(*dynaset_,
                                   [this, schluessel, &gefunden] { gefunden = dynaset_->gehe_zu(schluessel); });
        if (!gefunden) {
            dynaset_->neu_abfragen();
            // When the row is missing even after the new query, the boxes keep what they show.
            if (!dynaset_->gehe_zu(schluessel)) return;
        }
    } catch (const Laufzeitfehler& f) {
        datenbankfenster_fehler(f);
        return;
    }
    neu_modus_ = false;
    datensatz_anzeigen();
}

void Form111::suchen(const QString& text) {
    grundlage::schnellsuche_ausfuehren(Text3, text,
                                       [this](const QString& t) -> std::optional<bool> { return eintrag_suchen(t); });
}

// Marks the first tree entry that matches, headings and purposes alike, ignoring case. "mei" finds
// "Meier" by its beginning; "*bau" finds "Hochbau" anywhere in the text. An empty text counts as
// found and moves nothing.
bool Form111::eintrag_suchen(const QString& text) {
    if (text.isEmpty()) return true;
    const auto waehlen = [this, &text] {
        const bool irgendwo = text.startsWith(QLatin1Char('*'));
        const QString begriff = irgendwo ? text.mid(1) : text;
        for (QTreeWidgetItemIterator it(Outline1); *it; ++it) {
            const QString eintrag = (*it)->text(0);
            if (irgendwo ? eintrag.contains(begriff, Qt::CaseInsensitive)
                         : eintrag.startsWith(begriff, Qt::CaseInsensitive)) {
                // Setting the current item emits no itemClicked, so a hit is only marked; the
                // boxes change when the user clicks it.
                Outline1->setCurrentItem(*it);
                return true;
            }
        }
        return false;
    };
    // The list in memory is tried first; the database is read again only when it has no match.
    bool gefunden = waehlen();
    if (!gefunden) {
        // Another program may have recorded a transfer since the list was read: it is read
        // anew and looked through once more; the marked entry stays marked.
        const QTreeWidgetItem* markiert = Outline1->currentItem();
        const bool war_markiert = markiert != nullptr;
        // Key, text and parent are copied now, because liste_fuellen destroys the item markiert
        // points to.
        const QVariant nr = markiert ? markiert->data(0, Qt::UserRole) : QVariant();
        const QString name = markiert ? markiert->text(0) : QString();
        // All headings share the key -1, so the key alone does not identify an entry; text and
        // parent text are compared as well.
        const QString ueber = markiert && markiert->parent() ? markiert->parent()->text(0) : QString();
        try {
            liste_fuellen();
        } catch (const Laufzeitfehler& f) {
            datenbankfenster_fehler(f);
        }
        gefunden = waehlen();
        // Runs only when the second search failed too; a hit found there keeps the mark.
        for (QTreeWidgetItemIterator it(Outline1); !gefunden && war_markiert && *it; ++it)
            if ((*it)->data(0, Qt::UserRole) == nr && (*it)->text(0) == name &&
                ((*it)->parent() ? (*it)->parent()->text(0) : QString()) == ueber) {
                Outline1->setCurrentItem(*it);
                break;
            }
    }
    return gefunden;
}

// Returns true for every key listed here, even when its button is hidden and nothing happens, so
// that the key is not passed on.
bool Form111::taste_verarbeiten(int taste) {
    const auto sichtbar = [this](const char* name) {
        // The names are UTF-8 literals and one has an umlaut, hence fromUtf8, the same conversion
        // the constructor uses for the buttons.
        auto* k = findChild<QPushButton*>(QString::fromUtf8(name));
        return k && k->isVisibleTo(this);
    };
    switch (taste) {
    case Qt::Key_Escape: ok(); return true;
    case Qt::Key_F2:
        if (sichtbar("neu")) hinzufuegen();
        return true;
    case Qt::Key_F3:
        if (sichtbar("Command3D3")) aendern();
        return true;
    case Qt::Key_F4:
        if (sichtbar("löschen")) loeschen();
        return true;
    case Qt::Key_F5:
        if (sichtbar("Command3D4")) neu();
        return true;
    case Qt::Key_F7:
        if (sichtbar("Command3")) zwischenablage();
        return true;
    case Qt::Key_F8:
        if (sichtbar("Command4")) uebergeben();
        return true;
    default: return false;
    }
}

// Receives the events of the 14 field boxes. Enter and Down go to the next widget, Up to the
// previous one; true consumes the key, so the box does not see it.
bool Form111::eventFilter(QObject* ziel, QEvent* ereignis) {
    if (ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter || taste == Qt::Key_Down) {
            focusNextChild();
            return true;
        }
        if (taste == Qt::Key_Up) {
            focusPreviousChild();
            return true;
        }
    }
    return QWidget::eventFilter(ziel, ereignis);
}

// Function keys and Escape act on release. A line edit does not use them then, so the event
// travels up to the window from whichever box has the focus.
void Form111::keyReleaseEvent(QKeyEvent* ereignis) {
    if (!taste_verarbeiten(ereignis->key())) QWidget::keyReleaseEvent(ereignis);
}

}  // namespace zahlungen
