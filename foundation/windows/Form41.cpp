/*
 * Edits the firm's master data on three pages: address and tax fields, own bank accounts, and
 * extra text lines. The table stammfelder drives pages 0 and 2: it creates the boxes, loads them
 * from Firmenstammdaten and writes them back in bestaetigen, with a box found again by its name
 * TextN. Page 1 works on Bankliste: a clicked row fills the boxes, and adding, changing and
 * deleting go through banken_aendern with the record before and after. These bank changes are held
 * open, marked by bankflag_, until closeEvent asks whether to store them.
 */
#include "foundation/windows/Form41.h"

#include "foundation/bankbearbeitung.h"
#include "foundation/benachrichtigung.h"
#include "foundation/einstellungsspeicher.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/hostmodul.h"
#include "foundation/meldungen.h"
#include "foundation/stammdaten.h"
#include "foundation/startschritte.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/fremdaenderung.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QList>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace grundlage {

namespace {
// Ties one text box to one field of FirmenstammdatenSatz. nummer gives the box its name TextN and
// is what the rings below refer to; seite is its page. A laenge of 0 means that just the general
// limit for settings applies, and a null status means that the box puts no text in the status
// line.
struct Stammfeld {
    int nummer;
    int seite;
    const char* beschriftung;
    int laenge;
    QString FirmenstammdatenSatz::*feld;
    const char* status;
};
// The order here is the order of the boxes on their page; the numbers serve as names and need not
// ascend, as in 6, 9, 10, 7, 8. Numbers 11 to 13 are absent because the bank boxes do not belong
// to this record and are built separately in the constructor.
const Stammfeld stammfelder[] = {
    {1, 0, "Firma", 30, &FirmenstammdatenSatz::Name1,
     "Geben Sie hier Ihren Firmennamen an. Er wird auf allen Ausdrucken erwähnt ..."},
    {2, 0, "", 30, &FirmenstammdatenSatz::Name2,
     "Geben Sie hier Ihren Firmennamen an (2. Zeile). Er wird auf allen Ausdrucken erwähnt ..."},
    {3, 0, "Straße", 50, &FirmenstammdatenSatz::Strasse, "Geben Sie hier Ihre Straße an ..."},
    {4, 0, "", 10, &FirmenstammdatenSatz::Postfach, "Geben Sie hier ein evtl. Postfach an ..."},
    {5, 0, "PLZ", 8, &FirmenstammdatenSatz::PLZ, "Hier geben Sie Ihre PLZ (bis 8 Stellen) an ..."},
    {6, 0, "", 50, &FirmenstammdatenSatz::Ort, "Geben Sie Ihren Ort an ..."},
    {9, 0, "Telefon", 15, &FirmenstammdatenSatz::Telefon, "Platz für Ihre Telefon-Nummer ..."},
    {10, 0, "", 15, &FirmenstammdatenSatz::Telefax, "Platz für ein evtl. Telefax ..."},
    {7, 0, "Finanzamt", 50, &FirmenstammdatenSatz::Finanzamt,
     "Geben Sie hier den Sitz Ihres zuständigen Finanzamtes an ..."},
    {8, 0, "USt-ID", 50, &FirmenstammdatenSatz::Steuer_Nummer,
     "Tragen Sie hier Ihre zuletzt zugewiesene Steuernummer ein ..."},
    {14, 0, "allg. Bank- verbindung Name", 0, &FirmenstammdatenSatz::Bank_Name, nullptr},
    {15, 0, "BLZ", 0, &FirmenstammdatenSatz::Bank_BLZ, nullptr},
    {16, 0, "Konto", 0, &FirmenstammdatenSatz::Bank_Konto, nullptr},
    {22, 0, "Geschäftsführer", 0, &FirmenstammdatenSatz::Geschaeftsfuehrer, nullptr},
    {23, 0, "HGB-Eintragung", 0, &FirmenstammdatenSatz::HGB_Eintrag, nullptr},
    {17, 2, "Infozeile 1", 0, &FirmenstammdatenSatz::Infozeile1, nullptr},
    {18, 2, "Infozeile 2", 0, &FirmenstammdatenSatz::Infozeile2, nullptr},
    {19, 2, "Infozeile 3", 0, &FirmenstammdatenSatz::Infozeile3, nullptr},
    {21, 2, "Infozeile 4", 0, &FirmenstammdatenSatz::Infozeile4, nullptr},
    {20, 2, "Infozeile 5", 0, &FirmenstammdatenSatz::Infozeile5, nullptr},
};
// The rings of Enter / cursor down (next) and cursor up (previous) of each page.
const int ring0[] = {1, 2, 3, 4, 5, 6, 9, 10, 7, 8};
const int ring1[] = {11, 12, 13};
const int ring2[] = {17, 18, 19, 21, 20};

// Shows a text in the status line while the watched widget has the focus and clears it when the
// focus leaves. It returns false, so the widget still gets its focus events.
class Stammfokus : public QObject {
public:
    Stammfokus(QObject* eltern, QString status) : QObject(eltern), status_(std::move(status)) {}
    bool eventFilter(QObject*, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::FocusIn) statuszeile_setzen(status_, QString());
        if (ereignis->type() == QEvent::FocusOut) statuszeile_setzen(QString(), QString());
        return false;
    }

private:
    QString status_;
};
}  // namespace

Form41::Form41(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form41"));
    setWindowTitle(QStringLiteral("Stammdaten"));
    auto* aufbau = new QVBoxLayout(this);
    QWidget* leiste = nullptr;
    auto* leistenaufbau = menueleiste_anlegen(this, aufbau, &leiste);
    befehl1 = dialogknopf(leiste, QStringLiteral("befehl1"), QStringLiteral("i_ok"), QStringLiteral("OK"));
    befehl2 = dialogknopf(leiste, QStringLiteral("befehl2"), QStringLiteral("i_abbrec"), QStringLiteral("Abbrechen"));
    befehl3 = dialogknopf(leiste, QStringLiteral("befehl3"), QStringLiteral("i_hinzuf"), QStringLiteral("Hinzufüg."));
    befehl4 = dialogknopf(leiste, QStringLiteral("befehl4"), QStringLiteral("i_aender"), QStringLiteral("Ändern"));
    befehl5 = dialogknopf(leiste, QStringLiteral("befehl5"), QStringLiteral("i_loesch"), QStringLiteral("Löschen"));
    befehl6 = dialogknopf(leiste, QStringLiteral("befehl6"), QStringLiteral("i_nadel"), QStringLiteral("nadeln"));
    for (auto* k : {befehl1, befehl2, befehl3, befehl4, befehl5, befehl6}) leistenaufbau->addWidget(k);
    leistenaufbau->addStretch(1);
    statuszeile_leeren_anbinden(leiste);
    // The filter has the button it watches as its parent, so it is deleted together with it.
    befehl1->installEventFilter(
        new Stammfokus(befehl1, QStringLiteral("Hier werden die Stammdaten verlassen und gesichert ...")));
    befehl2->installEventFilter(
        new Stammfokus(befehl2, QStringLiteral("Die Stammdaten werden ohne Sicherung verlassen ...")));
    statushilfe_anbinden(befehl3, QStringLiteral("Es werden neue Bankverbindungen hinzugefügt ..."),
                         QStringLiteral("Hinzufügen"));
    statushilfe_anbinden(befehl4, QStringLiteral("Eine Bankverbindung wird geändert ..."), QStringLiteral("Ändern"));
    statushilfe_anbinden(befehl5, QStringLiteral("Es wird eine Bankverbindung gelöscht ..."),
                         QStringLiteral("Löschen"));
    connect(befehl1, &QPushButton::clicked, this, [this] { bestaetigen(); });
    connect(befehl2, &QPushButton::clicked, this, [this] { close(); });
    connect(befehl3, &QPushButton::clicked, this, [this] { hinzufuegen(); });
    connect(befehl4, &QPushButton::clicked, this, [this] { aendern(); });
    connect(befehl5, &QPushButton::clicked, this, [this] { loeschen(); });
    // This works one way: after the first click the button is gone, so the window offers no way
    // back.
    connect(befehl6, &QPushButton::clicked, this, [this] {
        fenster_obenhalten(this);
        befehl6->hide();
    });

    auto* mitte = new QHBoxLayout;
    auto* outline1 = new QListWidget(this);
    outline1->setObjectName(QStringLiteral("Outline1"));
    outline1->setMaximumWidth(120);
    mitte->addWidget(outline1);
    QList<QWidget*> seiten;
    QList<QFormLayout*> formen;
    auto* seitenspalte = new QVBoxLayout;
    // All three pages are built at once, so their boxes can be found by name, filled and read back
    // whichever page is showing.
    for (int i = 0; i < 3; ++i) {
        QWidget* s = dialogseite(this, QStringLiteral("Pic_Kenn(%1)").arg(i));
        formen << new QFormLayout(s);
        seiten << s;
        seitenspalte->addWidget(s);
    }
    mitte->addLayout(seitenspalte, 1);
    aufbau->addLayout(mitte);

    auto* jahr = new QLabel(seiten[0]);
    jahr->setObjectName(QStringLiteral("Bezeichnung16"));
    for (const Stammfeld& f : stammfelder) {
        auto* t = new QLineEdit(seiten[f.seite]);
        t->setObjectName(QStringLiteral("Text%1").arg(f.nummer));
        // Each text is a setting, which keeps its first 254 characters; typed past its box's
        // limit, the shared note beside the box says so.
        t->setMaxLength(f.laenge > 0 ? f.laenge : EINSTELLUNG_HOECHSTLAENGE);
        laengenhinweis_anbinden(t);
        formen[f.seite]->addRow(QString::fromUtf8(f.beschriftung), t);
        if (f.status) t->installEventFilter(new Stammfokus(t, QString::fromUtf8(f.status)));
        // The window's keys are seen before the Enter filter of the box.
        if (f.nummer <= 13) eingabetaste_anbinden(t);
        t->installEventFilter(this);
        // The booking year is a label and no entry of the table, so its row is put in when box 8
        // has been placed.
        if (f.nummer == 8) formen[0]->addRow(QStringLiteral("lfd. Jahr"), jahr);
    }
    gitter_ = new QTableWidget(4, 3, seiten[1]);
    gitter_->setObjectName(QStringLiteral("Gitter(0)"));
    // The grid is there for showing and choosing; a bank is changed through the boxes below it.
    gitter_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gitter_->setSelectionBehavior(QAbstractItemView::SelectRows);
    gitter_->horizontalHeader()->hide();
    gitter_->verticalHeader()->hide();
    formen[1]->addRow(gitter_);
    for (int i = 11; i <= 13; ++i) {
        auto* t = new QLineEdit(seiten[1]);
        t->setObjectName(QStringLiteral("Text%1").arg(i));
        t->setMaxLength(i == 11 ? 27 : (i == 12 ? 8 : 10));
        laengenhinweis_anbinden(t);
        eingabetaste_anbinden(t);
        t->installEventFilter(this);
        formen[1]->addRow(
            i == 11 ? QStringLiteral("Bank") : (i == 12 ? QStringLiteral("BLZ") : QStringLiteral("Konto-Nr.")), t);
    }
    Combo1 = new QComboBox(seiten[1]);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    formen[1]->addRow(QStringLiteral("Konto"), Combo1);
    Panel1 = new QLabel(seiten[1]);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    formen[1]->addRow(Panel1);
    // Looked up when the user types or picks an account, not when the window fills the box.
    connect(Combo1->lineEdit(), &QLineEdit::textEdited, this, [this] { sachkonto_nachschlagen(); });
    connect(Combo1, &QComboBox::activated, this, [this] { sachkonto_nachschlagen(); });
    connect(gitter_, &QTableWidget::cellClicked, this, [this](int zeile, int) { bankzeile_waehlen(zeile); });

    // Loading (a failing step is reported and the next one runs).
    auto schritt = [](const std::function<void()>& tun) {
        // Laufzeitfehler alone is caught here; another exception would leave the constructor.
        try {
            tun();
        } catch (const Laufzeitfehler& f) {
            fehlerbox_zeigen(QStringLiteral("Fehler !"), f.nummer, f.text);
        }
    };
    schritt([this] { fenster_positionieren(this, 1, -1); });
    connect(outline1, &QListWidget::currentRowChanged, this, [this](int zeile) { seite_zeigen(zeile); });
    gliederung_anbinden(
        outline1, {QStringLiteral("Stammdaten"), QStringLiteral("Bankverb."), QStringLiteral("Zusatztexte")}, seiten);
    // Called directly so that the buttons match page 0 even if attaching the outline sent no
    // change of row.
    seite_zeigen(0);
    schritt([this, jahr] {
        jahr->setText(Buchungsjahr);
        // The sample firm a new client starts with is no data of the firm: its fields stand
        // empty with the sample as a hint. A stored text longer than its box is shown whole.
        const FirmenstammdatenSatz muster = firmenstammdaten_muster();
        const FirmenstammdatenSatz eigene = firmenstammdaten_ohne_muster(Firmenstammdaten);
        for (const Stammfeld& f : stammfelder) {
            QLineEdit* box = feld(f.nummer);
            const QString wert = trimmen(Firmenstammdaten.*(f.feld));
            // A value that is present in the record but gone from the copy without the sample is
            // sample text. It becomes the placeholder, and its number is kept in muster_felder_,
            // so that bestaetigen can tell an untouched sample box from one the user emptied.
            if (!wert.isEmpty() && trimmen(eigene.*(f.feld)).isEmpty()) {
                muster_felder_.insert(f.nummer);
                box->setPlaceholderText(wert);
                box->clear();
                continue;
            }
            box->setPlaceholderText(trimmen(muster.*(f.feld)));
            // The limit has to grow before setText, which would cut the text at the old one: 36
            // characters for box 1 raise its limit from 30 to 36. As bestaetigen writes the box
            // texts back, a text cut here would be stored cut.
            if (wert.size() > box->maxLength()) box->setMaxLength(static_cast<int>(wert.size()));
            box->setText(wert);
        }
    });
    // The divisions are whole-number ones and give widths of 233, 133 and 200.
    gitter_->setColumnWidth(0, 3500 / 15);
    gitter_->setColumnWidth(1, 2000 / 15);
    gitter_->setColumnWidth(2, 3000 / 15);
    // -1 means that no bank change is waiting to be stored, 0 that one is. angewandt keeps the
    // value up to date and closeEvent asks its question at 0.
    bankflag_ = -1;
    schritt([this] {
        // The accounts of the chart's cells that hold one; a program without books has none.
        for (int16_t k = 0; k < 10; ++k)
            for (int16_t s = 0; s < 331; ++s) {
                // Cells without an account are passed over before a text is formed for them; 10
                // times 331 cells are visited.
                if (!hostmodul().konto_vorhanden(s, k)) continue;
                const QString text = trimmen(hostmodul().kontotext_bilden(s, k));
                if (!text.isEmpty()) Combo1->addItem(text);
            }
        // Adding the first item makes it the current one, so the choice is taken back and the text
        // emptied. Otherwise the box would open with the first account already entered for a new
        // bank.
        Combo1->setCurrentIndex(-1);
        Combo1->setEditText(QString());
    });
    gitter_fuellen();
}

// nummer has to be one from stammfelder or 11 to 13, since the callers use the result without
// testing it for null.
QLineEdit* Form41::feld(int nummer) const { return findChild<QLineEdit*>(QStringLiteral("Text%1").arg(nummer)); }

void Form41::seite_zeigen(int seite) {
    // The outline reports row -1 when no row is current; page and buttons then stay as they are.
    if (seite < 0 || seite > 2) return;
    // seite_ also decides what F2, F3 and F4 do in keyPressEvent.
    seite_ = seite;
    befehl3->setVisible(seite == 1);
    befehl4->setVisible(seite == 1);
    befehl5->setVisible(seite == 1);
    befehl2->setVisible(seite != 1);
}

void Form41::gitter_fuellen() {
    gitter_->clearContents();
    // Row 0 is the heading, so bank i stands in row i and a clicked row is directly an index into
    // Bankliste. There are at least 3 rows: one bank gives 3, five banks give 6.
    gitter_->setRowCount(std::max(3, Bankliste.Letzter + 1));
    const char* const titel[3] = {"Bank", "BLZ", "Konto"};
    for (int s = 0; s < 3; ++s) gitter_->setItem(0, s, new QTableWidgetItem(QString::fromLatin1(titel[s])));
    for (int i = 1; i <= Bankliste.Letzter; ++i) {
        const BankSatz& b = Bankliste.Eintrag[static_cast<size_t>(i)];
        gitter_->setItem(i, 0, new QTableWidgetItem(trimmen(b.Name)));
        gitter_->setItem(i, 1, new QTableWidgetItem(trimmen(b.BLZ)));
        gitter_->setItem(i, 2, new QTableWidgetItem(trimmen(b.Konto)));
    }
}

namespace {
// Gives bankwahl_ access to the list by position, so that it can look for the chosen bank there.
BankSatz bank_an(int zeile) { return Bankliste.Eintrag[static_cast<size_t>(zeile)]; }
// The clamp keeps a search within the list whatever Letzter holds; 0 makes the range from 1 empty.
int letzte_bank() { return std::clamp<int>(Bankliste.Letzter, 0, BANKLISTE_MAX); }
}  // namespace

// 0 stands for no chosen bank: negative results are raised to it, and banks start at 1.
int Form41::bankzeile() { return std::max(0, bankwahl_.stelle(1, letzte_bank(), bank_an)); }

void Form41::bankzeile_waehlen(int zeile) {
    // A click on the heading or on a filler row below the last bank ends the choice and leaves the
    // boxes as they are.
    if (zeile < 1 || zeile > Bankliste.Letzter) {
        bankwahl_.beenden();
        return;
    }
    const BankSatz& b = Bankliste.Eintrag[static_cast<size_t>(zeile)];
    // The choice is given the record and not the row number; the row is looked up again through
    // bank_an when an action needs it.
    bankwahl_.waehlen(b);
    feld(11)->setText(b.Name);
    feld(12)->setText(b.BLZ);
    feld(13)->setText(b.Konto);
    Combo1->setEditText(b.Sachkonto);
    // Setting the text from code does not send textEdited, so the lookup has to be called here.
    sachkonto_nachschlagen();
}

void Form41::sachkonto_nachschlagen() {
    QString text = Combo1->currentText();
    bool gefunden = false;
    // The check reports through gefunden. kontoname_bilden is passed no account, so it is called
    // directly after the check and only when that succeeded.
    hostmodul().konto_pruefen(gefunden, text);
    if (gefunden) Panel1->setText(hostmodul().kontoname_bilden());
}

void Form41::boxen_leeren() {
    for (int i = 11; i <= 13; ++i) feld(i)->clear();
    Combo1->setEditText(QString());
}

// The result can be empty, and hinzufuegen then adds nothing.
std::optional<BankSatz> Form41::bank_der_boxen() const {
    return bank_bilden(feld(11)->text(), feld(12)->text(), feld(13)->text(), Combo1->currentText());
}

// Evaluates what banken_aendern returned for the three bank actions; true tells the caller that
// the change took effect and the boxes may be cleared. No result counts as not applied and leaves
// flag and grid alone. Otherwise bankflag_ is set from banken_offen even after a refusal, because
// earlier changes may still be waiting.
bool Form41::angewandt(const std::optional<Bankergebnis>& r) {
    if (!r) return false;
    bankflag_ = banken_offen() ? 0 : -1;
    if (r->angewandt()) return true;
    // Another workstation changed or deleted the bank: what was typed stays, unless the user
    // asks for the bank as stored.
    gitter_fuellen();
    fremde_aenderung_melden(r->ausgang, [this, &r] {
        // The stored bank may stand in another row than before, so it is found by its content.
        // Choosing it replaces the typed text with the stored values.
        for (int i = 1; i <= letzte_bank(); ++i)
            if (Bankliste.Eintrag[size_t(i)] == *r->gespeichert) {
                bankzeile_waehlen(i);
                return;
            }
    });
    // A bank deleted elsewhere cannot stay chosen, while its typed text remains in the boxes and
    // can be added again.
    if (r->ausgang == Eintragsausgang::fremd_geloescht) bankwahl_.beenden(gitter_);
    return false;
}

// The pair given to banken_aendern tells the kind of change: nothing and a new record here, old
// and new in aendern, old and nothing in loeschen. If the bank is incomplete or refused, the boxes
// keep what was typed; the grid is refilled and the choice ended in either case.
void Form41::hinzufuegen() {
    const std::optional<BankSatz> b = bank_der_boxen();
    // The change is held back until the window closes.
    if (b && angewandt(banken_aendern({std::nullopt, *b}, false))) boxen_leeren();
    gitter_fuellen();
    bankwahl_.beenden(gitter_);
    update();
    feld(11)->setFocus();
}

void Form41::aendern() {
    const int zeile = bankwahl_.zum_aendern(1, letzte_bank(), bank_an, feld(11));
    if (zeile < 1) return;
    // A change with an empty box would remove the bank: refused.
    if (feld(11)->text().isEmpty() || feld(12)->text().isEmpty() || feld(13)->text().isEmpty()) {
        meldung_zeigen(QStringLiteral("Bitte geben Sie Bank, BLZ und Konto-Nr. an !"), MB_AUSRUF,
                       QStringLiteral("Eigene Banken-Eingabe"));
        return;
    }
    // This is a copy, so the record from before the change stays fixed while banken_aendern works
    // on the list. After a refusal the method returns at once, with the typed text still in the
    // boxes.
    const BankSatz gezeigt = Bankliste.Eintrag[size_t(zeile)];
    if (!angewandt(banken_aendern({gezeigt, bank_der_boxen()}, false))) return;
    boxen_leeren();
    gitter_fuellen();
    bankwahl_.beenden(gitter_);
    feld(11)->setFocus();
}

// The chosen bank alone decides what is deleted; the boxes are not read. They are cleared only
// after the deletion took effect.
void Form41::loeschen() {
    const int zeile = bankwahl_.zum_loeschen(1, letzte_bank(), bank_an);
    if (zeile < 1) return;
    const BankSatz gezeigt = Bankliste.Eintrag[size_t(zeile)];
    if (!angewandt(banken_aendern({gezeigt, std::nullopt}, false))) return;
    gitter_fuellen();
    bankwahl_.beenden(gitter_);
    boxen_leeren();
}

// Writes the boxes of pages 0 and 2 to Firmenstammdaten and stores them before closing. The banks
// are not handled here: close leads to closeEvent, which asks about them. A box that held no
// sample is stored as empty when the user has emptied it.
void Form41::bestaetigen() {
    for (const Stammfeld& f : stammfelder) {
        const QString text = feld(f.nummer)->text();
        // A sample field left empty keeps the sample: the firm has still not given that datum.
        if (text.isEmpty() && muster_felder_.contains(f.nummer)) continue;
        Firmenstammdaten.*(f.feld) = text;
    }
    stammdaten_speichern();
    close();
}

void Form41::closeEvent(QCloseEvent* ereignis) {
    if (!geschlossen_) {
        // Set before the question is asked, so another close event neither asks nor sends the
        // signal a second time.
        geschlossen_ = true;
        // Abbrechen comes here too: it drops the entries of pages 0 and 2, but waiting bank
        // changes are still asked about.
        if (bankflag_ == 0 && meldung_zeigen(QStringLiteral("Wollen Sie die Bankverbindungen abspeichern ?"),
                                             MB_JANEIN | MB_FRAGE, QStringLiteral("Bankverbindungen")) == ANTWORT_JA) {
            warten_beginnen();
            QList<Eintragsausgang> abgelehnt;
            // Changes refused while storing are collected and reported after the wait state has
            // ended.
            banken_speichern(abgelehnt);
            warten_beenden();
            abgelehnte_aenderungen_melden(abgelehnt, QStringLiteral("Bankverbindungen"));
        }
        // Sent once per window, whatever the answer was and also when no bank was changed.
        emit benachrichtigung().stammdaten_geaendert(Stammdatenart::bankverbindungen, QString());
    }
    QDialog::closeEvent(ereignis);
}

void Form41::keyPressEvent(QKeyEvent* ereignis) {
    switch (ereignis->key()) {
    // Escape stores and closes as OK does and must not reach QDialog, which would reject the
    // window. Leaving without storing is F2 on page 0; on page 1 F2 adds a bank, and on page 2 it
    // does nothing.
    case Qt::Key_Escape: bestaetigen(); return;
    case Qt::Key_F2:
        if (seite_ == 0) close();
        if (seite_ == 1) hinzufuegen();
        return;
    case Qt::Key_F3:
        if (seite_ == 1) aendern();
        return;
    case Qt::Key_F4:
        if (seite_ == 1) loeschen();
        return;
    default: QDialog::keyPressEvent(ereignis);
    }
}

bool Form41::eventFilter(QObject* ziel, QEvent* ereignis) {
    if (ereignis->type() != QEvent::KeyPress) return QDialog::eventFilter(ziel, ereignis);
    const int taste = static_cast<QKeyEvent*>(ereignis)->key();
    // The window handles these keys even when a box has the focus. Returning true stops the event,
    // which could otherwise travel up from the box and run the action twice.
    if (taste == Qt::Key_Escape || taste == Qt::Key_F2 || taste == Qt::Key_F3 || taste == Qt::Key_F4) {
        keyPressEvent(static_cast<QKeyEvent*>(ereignis));
        return true;
    }
    const bool vor = taste == Qt::Key_Return || taste == Qt::Key_Enter || taste == Qt::Key_Down;
    const bool zurueck = taste == Qt::Key_Up;
    if (!vor && !zurueck) return false;
    const QString name = ziel->objectName();
    // The number follows the four letters of "Text", so Text12 gives 12. A name without a number
    // there gives 0, which is in no ring.
    const int nummer = name.mid(4).toInt();
    auto im_ring = [&](const int* ring, int laenge) {
        for (int i = 0; i < laenge; ++i) {
            if (ring[i] != nummer) continue;
            // In box 8 Enter and cursor up go to the OK button; cursor down alone wraps round to
            // box 1.
            if (nummer == 8 && taste != Qt::Key_Down) {
                befehl1->setFocus();
                return true;
            }
            // Going back adds the length minus 1 instead of subtracting 1, so the index never gets
            // negative. Up from box 1 in ring0 gives (0 + 9) % 10 = 9, which is box 8; down from
            // box 13 in ring1 gives (2 + 1) % 3 = 0, which is box 11.
            feld(ring[(i + (vor ? 1 : laenge - 1)) % laenge])->setFocus();
            return true;
        }
        return false;
    };
    // No number stands in two rings, so the order of these tests does not matter, and focus stays
    // on the page of the box.
    if (im_ring(ring0, 10) || im_ring(ring1, 3) || im_ring(ring2, 5)) return true;
    // Boxes in no ring, such as 14 to 16, 22 and 23, follow the ordinary tab order, forwards or
    // backwards.
    if (auto* w = qobject_cast<QWidget*>(ziel)) {
        focusNextPrevChild(vor);
        (void)w;
        return true;
    }
    return false;
}

}  // namespace grundlage
