/*
 * Runs the entry window for bank transfers on the program's one pending list, Ueberweisungsliste,
 * whose slots count from 1 while the rows of List1 count from 0. A clicked row copies its transfer
 * into the fields and into wahl_. Adding, changing and deleting hand an old and a new state to
 * ueberweisungen_aendern, and angewandt judges the result before the list is redrawn and the
 * fields are emptied. Buttons, function keys and the event filter lead to the same methods.
 * gespeichert_ follows ueberweisungen_offen after each such change and after the DTA run, and
 * decides whether closing asks about storing.
 */
#include "payments/windows/Form86.h"

#include "accounts/nachbardienste.h"
#include "accounts/windows/kontenfensterkit.h"
#include "books/buchen.h"
#include "books/buecherdateien.h"
#include "foundation/einstellungswerte.h"
#include "foundation/firmenstammdaten.h"
#include "foundation/formate.h"
#include "platform/geld.h"
#include "foundation/meldungen.h"
#include "foundation/modulordner.h"
#include "foundation/stammdaten.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/fremdaenderung.h"
#include "foundation/windows/zahlbox.h"
#include "foundation/zahleingabe.h"
#include "payments/dta_lauf.h"
#include "payments/ueberweisungen.h"
#include "payments/ueberweisungsdruck.h"
#include "payments/ueberweisungslayout.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "printing/druckmodul.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHash>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace zahlungen {

// A QPointer turns null by itself when the window is destroyed, so offen() does not hand out a
// dangling address.
QPointer<Form86> Form86::offen_;

namespace {

const QString EINGABE_TITEL = QStringLiteral("Überweisungen");

// The monospace hint lets Qt fall back on another fixed-pitch font where Courier New is not
// installed. List1 needs equal character widths, because each row is one string whose two columns
// are lined up by counting characters.
QFont festbreite() {
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::Monospace);
    return f;
}

// Name and place are joined by a comma without a blank. The constructor and absender() both take
// the sender from here, so the text proposed at opening and the one the button brings back stay
// the same.
QString absendertext() { return Firmenstammdaten.Name1 + QLatin1Char(',') + Firmenstammdaten.Ort; }

}  // namespace

// Qt::Window makes this a window of its own even with a parent, which then still owns and deletes
// it. The order inside matters: the widgets come first, then the data, and the signals of the bank
// box are connected after it has been filled.
Form86::Form86(QWidget* eltern) : QWidget(eltern, Qt::Window) {
    setObjectName(QStringLiteral("Form86"));
    setWindowTitle(EINGABE_TITEL);
    // The newest window takes the place of an earlier one here. For that reason closeEvent and the
    // destructor clear the pointer only if it still names their own window.
    offen_ = this;
    auto* aufbau = new QVBoxLayout(this);
    QWidget* leiste = nullptr;
    auto* leistenaufbau = grundlage::menueleiste_anlegen(this, aufbau, &leiste);
    befehl1 = grundlage::dialogknopf(leiste, QStringLiteral("befehl1"), QStringLiteral("i_ok"), QStringLiteral("OK"));
    befehl2 = grundlage::dialogknopf(leiste, QStringLiteral("befehl2"), QStringLiteral("i_hinzuf"),
                                     QStringLiteral("Hinzufüg."));
    befehl3 =
        grundlage::dialogknopf(leiste, QStringLiteral("befehl3"), QStringLiteral("i_aender"), QStringLiteral("Ändern"));
    befehl4 = grundlage::dialogknopf(leiste, QStringLiteral("befehl4"), QStringLiteral("i_loesch"),
                                     QStringLiteral("Löschen"));
    befehl5 = grundlage::dialogknopf(leiste, QStringLiteral("befehl5"), QStringLiteral("i_neu"), QStringLiteral("Neu"));
    befehl6 = grundlage::dialogknopf(leiste, QStringLiteral("befehl6"), QStringLiteral("i_drucke"),
                                     QStringLiteral("Drucken"));
    befehl7 = grundlage::dialogknopf(leiste, QStringLiteral("befehl7"), QStringLiteral("i_tabell"),
                                     QStringLiteral("Tabelle"));
    Befehl9 = grundlage::dialogknopf(leiste, QStringLiteral("Befehl9"), QStringLiteral("i_save"),
                                     QStringLiteral("Speichern"));
    for (QPushButton* k : {befehl1, befehl2, befehl3, befehl4, befehl5, befehl6, befehl7, Befehl9})
        leistenaufbau->addWidget(k);
    leistenaufbau->addStretch(1);
    connect(befehl1, &QPushButton::clicked, this, [this] { ok(); });
    connect(befehl2, &QPushButton::clicked, this, [this] { hinzufuegen(); });
    connect(befehl3, &QPushButton::clicked, this, [this] { aendern(); });
    connect(befehl4, &QPushButton::clicked, this, [this] { loeschen(); });
    connect(befehl5, &QPushButton::clicked, this, [this] { neu(); });
    connect(befehl6, &QPushButton::clicked, this, [this] { drucken(); });
    connect(Befehl9, &QPushButton::clicked, this, [this] { speichern(); });
    grundlage::statushilfe_anbinden(befehl1, QString(), QString());
    grundlage::statushilfe_anbinden(befehl2, QStringLiteral("Hinzufügen einer Überweisung ..."),
                                    QStringLiteral("Hinzufügen"));
    grundlage::statushilfe_anbinden(befehl3, QStringLiteral("Ändern einer bestehenden Überweisung ..."),
                                    QStringLiteral("Ändern"));
    grundlage::statushilfe_anbinden(befehl4, QStringLiteral("Herauslöschen einer einzelnen Überweisung ..."),
                                    QStringLiteral("Löschen"));
    grundlage::statushilfe_anbinden(befehl5, QStringLiteral("Felder freimachen für eine Neueingabe ..."),
                                    QStringLiteral("Neu"));
    grundlage::statushilfe_anbinden(befehl6, QStringLiteral("Drucken der Überweisungen ..."),
                                    QStringLiteral("Drucken"));
    grundlage::statushilfe_anbinden(Befehl9, QStringLiteral("Sichern für den Datenträgeraustausch mit der Bank ..."),
                                    QStringLiteral("DTA"));
    grundlage::statuszeile_leeren_anbinden(this);

    // The slip: ordering bank, code and date; recipient, account, code, bank; amount;
    // three purpose lines; ordering party and account. Beside it the posting data.
    auto* mitte = new QHBoxLayout;
    auto* beleg = new QFrame(this);
    beleg->setObjectName(QStringLiteral("Picture1"));
    beleg->setFrameShape(QFrame::Box);
    grundlage::statushilfe_anbinden(beleg, QStringLiteral("Überweisungsfeld für die Eingabe ..."),
                                    QStringLiteral("Überweisung"));
    auto* raster = new QGridLayout(beleg);
    const QFont fest = festbreite();
    // Makes one text box of the slip. The object name is more than a label: eventFilter looks up
    // the status line help by it, so a renamed box loses its help. A length of 0 would leave the
    // box without a limit.
    const auto feld = [&](const QString& name, int laenge) {
        auto* t = new QLineEdit(beleg);
        t->setObjectName(name);
        if (laenge > 0) t->setMaxLength(laenge);
        grundlage::laengenhinweis_anbinden(t);
        grundlage::zeichensatz_anbinden(t, UEBERWEISUNGSDATEI);
        t->setFont(fest);
        // Without the filter the box would take no part in the Enter chain, the arrow keys, the
        // status line help or the date check.
        t->installEventFilter(this);
        return t;
    };
    // Each slip row takes two grid rows, the label at zeile * 2 and the box below it at zeile * 2
    // + 1. Widgets placed directly must follow the same sum: the amount in row 4 has its box in
    // grid row 9, so Label9 goes to 9, and Command1 goes to 17 beside the sender in row 8.
    const auto beschriftet = [&](const QString& text, QWidget* w, int zeile, int spalte, int breite = 1) {
        raster->addWidget(new QLabel(text, beleg), zeile * 2, spalte, 1, breite);
        raster->addWidget(w, zeile * 2 + 1, spalte, 1, breite);
    };
    text1 = new QComboBox(beleg);
    text1->setObjectName(QStringLiteral("text1"));
    text1->setEditable(true);
    text1->setFont(fest);
    // The filter sits on the combo box itself and not on its line edit, because eventFilter and
    // naechstes_feld compare with text1 and the help is found under its object name.
    text1->installEventFilter(this);
    // Every box takes no more than its field of the transfers file and the bank file keeps;
    // what goes beyond is said beside the box, as is a character the file cannot keep.
    text1->lineEdit()->setMaxLength(27);
    grundlage::laengenhinweis_anbinden(text1->lineEdit());
    grundlage::zeichensatz_anbinden(text1->lineEdit(), UEBERWEISUNGSDATEI);
    Text2 = feld(QStringLiteral("Text2"), 8);
    Text3 = feld(QStringLiteral("Text3"), 10);
    Text4 = feld(QStringLiteral("Text4"), 27);
    Text5 = feld(QStringLiteral("Text5"), 10);
    Text6 = feld(QStringLiteral("Text6"), 8);
    Text11 = feld(QStringLiteral("Text11"), 27);
    Text12 = feld(QStringLiteral("Text12"), 12);
    Text7 = feld(QStringLiteral("Text7"), 27);
    Text8 = feld(QStringLiteral("Text8"), 27);
    Text14 = feld(QStringLiteral("Text14"), 27);
    Text9 = feld(QStringLiteral("Text9"), 27);
    Text10 = feld(QStringLiteral("Text10"), 10);
    grundlage::komma_als_punkt(Text3);
    grundlage::zahlbox_einrichten(Text12, ueberweisungsbetragsregel());
    Command1 = new QPushButton(QStringLiteral("Ab"), beleg);
    Command1->setObjectName(QStringLiteral("Command1"));
    befehl8 = new QPushButton(QStringLiteral("A"), beleg);
    befehl8->setObjectName(QStringLiteral("befehl8"));
    for (QPushButton* k : {Command1, befehl8}) k->setAutoDefault(false);
    connect(Command1, &QPushButton::clicked, this, [this] { absender(); });
    connect(befehl8, &QPushButton::clicked, this, [this] { adresse_holen(); });
    Label9 = new QLabel(beleg);
    Label9->setObjectName(QStringLiteral("Label9"));
    // textChanged also fires for text set by the program, so the label follows a chosen row and
    // the emptying of the fields as well as typing.
    connect(Text12, &QLineEdit::textChanged, Label9, &QLabel::setText);

    beschriftet(QStringLiteral("Kreditinstitut"), text1, 0, 0, 2);
    beschriftet(QStringLiteral("BLZ"), Text2, 0, 2);
    beschriftet(QStringLiteral("Datum"), Text3, 0, 3);
    beschriftet(QStringLiteral("Empfänger"), Text4, 1, 0, 3);
    raster->addWidget(befehl8, 3, 3);
    beschriftet(QStringLiteral("Konto-Nr. des Empfängers"), Text5, 2, 0, 2);
    beschriftet(QStringLiteral("BLZ Empfänger"), Text6, 2, 2);
    beschriftet(QStringLiteral("bei Kreditinstitut"), Text11, 3, 0, 3);
    beschriftet(QStringLiteral("Betrag"), Text12, 4, 2);
    raster->addWidget(Label9, 9, 3);
    beschriftet(QStringLiteral("Verwendungszweck"), Text7, 5, 0, 3);
    beschriftet(QStringLiteral("Verwendungszweck"), Text8, 6, 0, 3);
    beschriftet(QStringLiteral("Verwendungszweck"), Text14, 7, 0, 3);
    beschriftet(QStringLiteral("Ihr Name und Adresse"), Text9, 8, 0, 3);
    raster->addWidget(Command1, 17, 3);
    beschriftet(QStringLiteral("Ihre Kontonummer"), Text10, 9, 0, 2);
    mitte->addWidget(beleg, 3);

    auto* buchung = new QFrame(this);
    buchung->setObjectName(QStringLiteral("Frame1"));
    auto* buchungsaufbau = new QVBoxLayout(buchung);
    Text13 = new QLineEdit(buchung);
    Text13->setObjectName(QStringLiteral("Text13"));
    Text13->setMaxLength(9);
    grundlage::laengenhinweis_anbinden(Text13);
    grundlage::zeichensatz_anbinden(Text13, UEBERWEISUNGSDATEI);
    // Text13 stands outside the Enter chain and has no help text. The filter gives it the function
    // keys, and Enter in it is swallowed without moving the focus.
    Text13->installEventFilter(this);
    Combo1 = new QComboBox(buchung);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo2 = new QComboBox(buchung);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    for (QComboBox* c : {Combo1, Combo2}) {
        c->setEditable(true);
        c->setFont(fest);
        // An account as the transfers file keeps it: its number or short code in 5 characters.
        c->lineEdit()->setMaxLength(5);
        grundlage::laengenhinweis_anbinden(c->lineEdit());
        grundlage::zeichensatz_anbinden(c->lineEdit(), UEBERWEISUNGSDATEI);
        // Both account boxes share the single Label18, so it describes whichever of the two texts
        // changed last.
        connect(c, &QComboBox::editTextChanged, this, [this](const QString& t) { konto_zeigen(t); });
    }
    Label18 = new QLabel(buchung);
    Label18->setObjectName(QStringLiteral("Label18"));
    Check1 = new QCheckBox(QStringLiteral("Buchung bei DTA durchführen"), buchung);
    Check1->setObjectName(QStringLiteral("Check1"));
    buchungsaufbau->addWidget(new QLabel(QStringLiteral("Beleg"), buchung));
    buchungsaufbau->addWidget(Text13);
    buchungsaufbau->addWidget(new QLabel(QStringLiteral("Soll/Haben"), buchung));
    buchungsaufbau->addWidget(Combo1);
    buchungsaufbau->addWidget(Combo2);
    buchungsaufbau->addWidget(Label18);
    buchungsaufbau->addWidget(Check1);
    buchungsaufbau->addStretch(1);
    mitte->addWidget(buchung, 1);
    aufbau->addLayout(mitte);

    auto* koepfe = new QHBoxLayout;
    koepfe->addWidget(new QLabel(QStringLiteral("Empfänger"), this), 1);
    koepfe->addWidget(new QLabel(QStringLiteral("Verwendungszweck"), this), 1);
    aufbau->addLayout(koepfe);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFont(fest);
    // Mouse events of a list reach its viewport, not the list widget, so the filter has to be
    // installed there for the bank sum to see them.
    List1->viewport()->installEventFilter(this);
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* e) { zeile_waehlen(List1->row(e)); });
    grundlage::statushilfe_anbinden(List1,
                                    QStringLiteral("Liste der Überweisungen (Mouse gedrückt = Summe der Banken) ..."),
                                    QStringLiteral("Liste"));
    aufbau->addWidget(List1, 1);
    Label15 = new QFrame(this);
    Label15->setObjectName(QStringLiteral("Label15"));
    Label15->setFrameShape(QFrame::Panel);
    auto* summe = new QHBoxLayout(Label15);
    Label17 = new QLabel(Label15);
    Label17->setObjectName(QStringLiteral("Label17"));
    Label16 = new QLabel(Label15);
    Label16->setObjectName(QStringLiteral("Label16"));
    summe->addWidget(Label17);
    summe->addWidget(Label16);
    aufbau->addWidget(Label15);
    // The sum panel starts hidden. It appears while a mouse button is held on a list row, see
    // eventFilter.
    Label15->hide();

    // Opening.
    grundlage::fenster_positionieren(this, 0, -1);
    // The pending list has to be there before ueberweisungsliste_anzeigen below reads it.
    ueberweisungen_einmal_laden();
    ueberweisungsformular_lesen();
    grundlage::begrenzt_setzen(Text9, absendertext());
    // Bank slots count from 1, so slot i becomes position i - 1 in the box, and bank_waehlen adds
    // the 1 again. Slot 0 is left out here because it stands for "no bank of the list". The second
    // bound keeps the loop inside the array whatever Letzter says.
    for (int i = 1; i <= Bankliste.Letzter && i <= BANKLISTE_MAX; ++i)
        text1->addItem(text_fest(Bankliste.Eintrag[size_t(i)].Name, 27));
    // Adding the first entry to an empty combo box selects it, so the choice is taken back. The
    // two connections follow after this, otherwise filling the box would already run bank_waehlen
    // and write into the bank fields.
    text1->setCurrentIndex(-1);
    // A pick from the drop-down changes the text first and sends activated afterwards. Where two
    // banks bear the same name, findText below returns the first of them, and this later call puts
    // in the one really picked.
    connect(text1, &QComboBox::activated, this, [this](int i) { bank_waehlen(i); });
    connect(text1, &QComboBox::editTextChanged, this, [this](const QString& t) {
        // A typed name that is no bank of the list chooses the empty entry.
        const int i = text1->findText(t);
        // This runs at each edit of the name, so a code, own account or credit account entered
        // before an unlisted bank name is replaced by the values of slot 0. Emptying the name
        // leaves those fields alone unless the list itself has an empty entry.
        if (i >= 0 || !t.isEmpty()) bank_waehlen(i);
    });
    QStringList nummern;
    konten::kontenboxen_fuellen(Combo1, Combo2, QString(), nummern);
    // Filling may have selected an entry, and a new transfer starts without accounts. The account
    // boxes are already connected to konto_zeigen, so Label18 is cleared after these two lines and
    // not before.
    Combo1->setCurrentIndex(-1);
    Combo2->setCurrentIndex(-1);
    Label18->clear();
    ueberweisungsliste_anzeigen();
    gespeichert_ = true;
}

// Covers a window deleted without having been closed. A newer window that has registered itself
// meanwhile stays registered.
Form86::~Form86() {
    if (offen_ == this) offen_ = nullptr;
}

Form86* Form86::offen() { return offen_; }

// Rebuilds the list from slot 1 upwards without gaps, which keeps the rule that row r shows slot r
// + 1. zeile_waehlen and banksumme_zeigen rely on it, so the rows must not be sorted or filtered
// here alone. Call it after whatever may have changed Ueberweisungsliste.
void Form86::ueberweisungsliste_anzeigen() {
    List1->clear();
    for (int i = 1; i <= Ueberweisungsliste.Anzahl; ++i) {
        const UeberweisungSatz& u = Ueberweisungsliste.Eintrag[size_t(i)];
        // The recipient gets 28 places, one more than the 27 its box allows, so a blank remains
        // between the two columns.
        List1->addItem(text_fest(u.EMPF_NAME, 28) + text_fest(u.VERW1, 27));
    }
}

// Loads a row into the fields, for example row 2 from slot 3. A row outside the list is ignored
// and leaves fields and choice as they were.
void Form86::zeile_waehlen(int zeile) {
    if (zeile < 0 || zeile >= Ueberweisungsliste.Anzahl) return;
    const UeberweisungSatz& u = Ueberweisungsliste.Eintrag[size_t(zeile + 1)];
    // The whole transfer is remembered, not its row number, because the list can be reordered or
    // reloaded before the user changes or deletes it. ausgewaehlt() and the change methods look
    // its place up again.
    wahl_.waehlen(u);
    // Without the blocker, setting the bank name would run bank_waehlen and put in the code and
    // accounts from the bank list. The fields are meant to show what this transfer was stored
    // with.
    const QSignalBlocker sperre(text1);
    text1->setEditText(trimmen(u.AUFTR_BANK));
    Text2->setText(trimmen(u.AUFTR_BLZ));
    const QDate datum = datum_aus_tagzahl(u.DATUM);
    // A stored day number that gives no valid date leaves the box empty. A valid one has the ten
    // characters that datum_verlassen expects.
    Text3->setText(datum.isValid() ? datum.toString(QStringLiteral("dd.MM.yyyy")) : QString());
    Text4->setText(trimmen(u.EMPF_NAME));
    Text5->setText(trimmen(u.EMPF_KONTO));
    Text6->setText(trimmen(u.EMPF_BLZ));
    Text11->setText(trimmen(u.EMPF_BANK));
    Text12->setText(betrag_formatieren(u.BETRAG, 1, -1, 0, 2));
    Text7->setText(trimmen(u.VERW1));
    Text8->setText(trimmen(u.VERW2));
    Text14->setText(trimmen(u.VERW3));
    Text9->setText(trimmen(u.AG));
    Text10->setText(trimmen(u.KONTO));
    Text13->setText(trimmen(u.BELEG));
    Combo1->setEditText(trimmen(u.SOLL));
    Combo2->setEditText(trimmen(u.HABEN));
    // Any value other than 0 counts as ticked. ueberweisung_aus_feldern hands over -1 for a tick
    // and 0 for none.
    Check1->setChecked(u.BUCHEN != 0);
}

// Fills the ordering party's bank code, account and credit account from one bank entry. Position 0
// means slot 1. Position -1 gives k = 0 and so the empty slot 0, as does a position beyond the
// end, so the array is not read out of range. The bank name itself is not touched, which keeps
// this from calling itself through editTextChanged.
void Form86::bank_waehlen(int position) {
    const int k = position + 1;
    const BankSatz& b =
        k >= 1 && k <= Bankliste.Letzter && k <= BANKLISTE_MAX ? Bankliste.Eintrag[size_t(k)] : Bankliste.Eintrag[0];
    Text2->setText(trimmen(b.BLZ));
    Text10->setText(trimmen(b.Konto));
    Combo2->setEditText(trimmen(b.Sachkonto));
}

void Form86::konto_zeigen(const QString& text) {
    // konto_pruefen gets a copy, as the text handed in by the signal is constant.
    QString konto = text;
    // A successful check leaves the place of the account in the global Kontoposition, which the
    // next line reads. No other account lookup may come between the two. A blank text is not
    // looked up at all and shows "?" like an unknown account.
    if (!trimmen(konto).isEmpty() && konto_pruefen(konto))
        Label18->setText(Kontentabelle[size_t(Kontoposition.Klasse)][size_t(Kontoposition.Slot)].Namen1);
    else
        Label18->setText(QStringLiteral("?"));
}

// Adds up the amounts of all pending transfers that have the same ordering bank as the row under
// the mouse. With 10.00 and 20.50 for one bank and 5.00 for another, a press on either of the
// first two shows 30.50. A press below the last row arrives as -1 and shows nothing.
void Form86::banksumme_zeigen(int zeile) {
    if (zeile < 0 || zeile >= Ueberweisungsliste.Anzahl) return;
    const QString bank = Ueberweisungsliste.Eintrag[size_t(zeile + 1)].AUFTR_BANK;
    Geld summe;
    // Banks are matched by their stored name, character for character, so two spellings of one
    // bank give two sums. The adding is done in Geld and not in the double that the record holds.
    for (int i = 1; i <= Ueberweisungsliste.Anzahl; ++i)
        if (Ueberweisungsliste.Eintrag[size_t(i)].AUFTR_BANK == bank)
            summe += Geld::aus_wert(Ueberweisungsliste.Eintrag[size_t(i)].BETRAG);
    Label16->setText(betrag_formatieren(summe, 0, -1, -1));
    Label17->setText(bank);
    Label15->show();
}

// Asks just whether recipient, amount and account hold any text; a single blank counts as filled.
// Whether the amount can be read is left to betrag_pruefen.
bool Form86::felder_vollstaendig() const {
    return !Text4->text().isEmpty() && !Text12->text().isEmpty() && !Text5->text().isEmpty();
}

// Sets betrag only when it returns true; on false the caller's value is untouched and the caller
// must stop. The result is rounded to the cent before it goes into the transfer.
bool Form86::betrag_pruefen(double& betrag) {
    // A text that is no amount to the cent stays as typed, its words beside it.
    if (!grundlage::zahlboxen_genommen({Text12})) return false;
    betrag = cent_runden(grundlage::zahlbox_lesen(Text12).wert);
    return true;
}

// The date and the amount are missing from this list because the record keeps them as a day number
// and a number, not as text. A new text box that goes into the file has to be added here.
bool Form86::zeichensatz_pruefen() {
    return grundlage::zeichensatz_pruefen({text1->lineEdit(), Text2, Text4, Text5, Text6, Text11, Text7, Text8, Text14,
                                           Text9, Text10, Text13, Combo1->lineEdit(), Combo2->lineEdit()});
}

// Collects the fields in the order ueberweisung_bilden expects, so a swapped argument would
// compile and still mix up the slip. The amount comes from betrag, already checked and rounded,
// and not from the text of Text12. An empty result makes the callers stop with the fields as
// typed.
std::optional<UeberweisungSatz> Form86::ueberweisung_aus_feldern(double betrag) const {
    return ueberweisung_bilden(text1->currentText(), Text2->text(), Text3->text(), Text4->text(), Text5->text(),
                               Text6->text(), Text11->text(), zahl_text(betrag), Text7->text(), Text8->text(),
                               Text14->text(), QString(), Text9->text(), Text10->text(), Text13->text(),
                               Combo1->currentText(), Combo2->currentText(), zahl_text(Check1->isChecked() ? -1 : 0));
}

// Common end of adding, changing and deleting; true means the caller may empty the fields. An
// absent result counts as not applied and changes nothing here.
bool Form86::angewandt(const std::optional<Ueberweisungsergebnis>& r) {
    if (!r) return false;
    // Read before the outcome is judged, because the question at closing depends on what is still
    // pending in the list, even when this one change was refused.
    gespeichert_ = !ueberweisungen_offen();
    if (r->angewandt()) return true;
    // Another workstation changed or deleted the transfer: what was typed stays, unless the user
    // asks for the transfer as stored.
    ueberweisungsliste_anzeigen();
    // The list has been redrawn by now, so the search runs over the current slots. It compares
    // whole records, since the place of the transfer may have shifted. r->gespeichert must hold a
    // transfer whenever this callback runs.
    grundlage::fremde_aenderung_melden(r->ausgang, [this, &r] {
        for (int i = 1; i <= Ueberweisungsliste.Anzahl; ++i)
            if (Ueberweisungsliste.Eintrag[size_t(i)] == *r->gespeichert) {
                zeile_waehlen(i - 1);
                return;
            }
    });
    // A transfer deleted elsewhere has no slot any more, so the choice ends, while the typed
    // fields remain and can be added as a new transfer.
    if (r->ausgang == Eintragsausgang::fremd_geloescht) wahl_.beenden(List1);
    return false;
}

namespace {
// Gives wahl_ the transfer at a slot, so that it can find the remembered one without knowing the
// list. The slot must lie between 1 and Anzahl.
UeberweisungSatz ueberweisung_an(int platz) { return Ueberweisungsliste.Eintrag[size_t(platz)]; }
}  // namespace

// Negative answers of the lookup are turned into 0, so callers have one value for "none chosen".
int Form86::ausgewaehlt() { return std::max(0, wahl_.stelle(1, Ueberweisungsliste.Anzahl, ueberweisung_an)); }

// Empties the sender in Text9 too, although the constructor proposes it. After adding or changing,
// the user gets it back with the "Ab" button or by choosing a row.
void Form86::ueberweisungsfelder_leeren() {
    // Keeps the emptying of the bank box from reaching bank_waehlen, which would write into fields
    // that are being cleared.
    const QSignalBlocker sperre(text1);
    text1->setCurrentIndex(-1);
    text1->setEditText(QString());
    for (QLineEdit* t :
         {Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11, Text12, Text13, Text14})
        t->clear();
    Combo1->setEditText(QString());
    Combo2->setEditText(QString());
    Check1->setChecked(false);
}

// Shared by adding and changing, after success. The choice must end together with the emptying,
// otherwise a later change would apply newly typed fields to the transfer chosen before.
void Form86::nach_aenderung() {
    ueberweisungsliste_anzeigen();
    wahl_.beenden(List1);
    ueberweisungsfelder_leeren();
    text1->setFocus();
}

void Form86::hinzufuegen() {
    // Without recipient, account or amount nothing is added (the fields are emptied all
    // the same); an amount that cannot be read keeps the fields for correcting it.
    if (felder_vollstaendig()) {
        double betrag = 0;
        // The character check comes first and the amount second; either one failing leaves all
        // fields and the list untouched.
        if (!zeichensatz_pruefen() || !betrag_pruefen(betrag)) return;
        const std::optional<UeberweisungSatz> s = ueberweisung_aus_feldern(betrag);
        // Into the file as it stands, at once with the automatic store, else held back.
        if (!s || !angewandt(ueberweisungen_aendern({std::nullopt, *s}, Auto_Save == -1))) return;
    }
    update();
    nach_aenderung();
}

void Form86::aendern() {
    // The place is looked up afresh from the remembered transfer. Below 1 there is none to change,
    // and the method ends before it reads a slot.
    const int platz = wahl_.zum_aendern(1, Ueberweisungsliste.Anzahl, ueberweisung_an, Text4);
    if (platz < 1) return;
    // Checked before the chosen transfer is taken out, so a change that cannot be entered
    // loses nothing.
    double betrag = 0;
    if (!felder_vollstaendig()) {
        meldung_zeigen(QStringLiteral("Bitte Empfänger, Konto-Nr. und Betrag angeben !"), MB_AUSRUF, EINGABE_TITEL);
        return;
    }
    if (!zeichensatz_pruefen() || !betrag_pruefen(betrag)) return;
    const std::optional<UeberweisungSatz> s = ueberweisung_aus_feldern(betrag);
    if (!s) return;
    // The transfer as the window showed it is changed in the file as it stands.
    const UeberweisungSatz gezeigt = Ueberweisungsliste.Eintrag[size_t(platz)];
    // Old and new state together mean a change. Adding passes no old state and deleting no new
    // one. The old state lets a transfer altered at another workstation be recognised instead of
    // overwritten.
    if (!angewandt(ueberweisungen_aendern({gezeigt, *s}, Auto_Save == -1))) return;
    nach_aenderung();
}

// Works on the chosen transfer as the list holds it, so edits in the fields play no part and are
// not checked for completeness. They are lost once the deletion has been applied.
void Form86::loeschen() {
    const int platz = wahl_.zum_loeschen(1, Ueberweisungsliste.Anzahl, ueberweisung_an);
    if (platz < 1) return;
    const UeberweisungSatz gezeigt = Ueberweisungsliste.Eintrag[size_t(platz)];
    if (!angewandt(ueberweisungen_aendern({gezeigt, std::nullopt}, Auto_Save == -1))) return;
    ueberweisungsliste_anzeigen();
    wahl_.beenden(List1);
    ueberweisungsfelder_leeren();
}

// Changes nothing in the list or the file. Ending the choice is what makes the next entry a new
// transfer.
void Form86::neu() {
    ueberweisungsfelder_leeren();
    wahl_.beenden(List1);
}

// Without a layout for the slip no print target is asked for. The list is redrawn afterwards
// because printing works on the same pending transfers.
void Form86::drucken() {
    if (!ueberweisungslayout_eingerichtet()) return;
    const int16_t ziel = druckziel_waehlen(QStringLiteral("Ausdruck der Überweisungen ..."));
    ueberweisungen_drucken(this, ziel);
    ueberweisungsliste_anzeigen();
}

void Form86::speichern() {
    dta_datei_schreiben(this);
    // The flag is taken from the state of the list and not simply set to true, so a run that
    // leaves changes pending still leads to the question at closing.
    gespeichert_ = !ueberweisungen_offen();
    ueberweisungsliste_anzeigen();
}

// The loaded mark is withdrawn first, then close() runs closeEvent with its question about unsaved
// changes. Closing by the title bar goes through closeEvent alone and leaves the mark as it is.
void Form86::ok() {
    Ueberweisungsliste.Geladen = false;
    close();
}

void Form86::absender() { grundlage::begrenzt_setzen(Text9, absendertext()); }

void Form86::adresse_holen() {
    // Only an address actually picked fills the recipient; a cancelled pick takes nothing.
    const auto a = adresse_auswaehlen();
    if (!a) return;
    // A field longer than its box keeps its beginning, and the box says that the rest was
    // not taken.
    grundlage::begrenzt_setzen(Text4, rechts_trimmen(a->Nachname + QLatin1Char(' ') + a->Vorname));
    grundlage::begrenzt_setzen(Text11, a->Bank);
    grundlage::begrenzt_setzen(Text6, a->BLZ);
    grundlage::begrenzt_setzen(Text5, a->Konto);
}

// Replaces the typed date by the form datum_pruefen returns. A full date such as 01.02.2024 has
// ten characters, so any other length is reported in the status line. The focus is not held back,
// and the user can go on with the rest of the slip.
void Form86::datum_verlassen() {
    statuszeile_setzen(QString(), QString());
    QString t = Text3->text();
    Text3->setText(datum_pruefen(t, 0));
    if (Text3->text().size() != 10) statuszeile_setzen(QStringLiteral("Datum existiert nicht !"), QString());
}

// Returns null where the chain has no neighbour, and the caller then leaves the focus where it is.
QWidget* Form86::naechstes_feld(QObject* feld, bool vor) const {
    // The Enter chain of the slip; the date is reached with the mouse or Tab only.
    const QList<QWidget*> kette = {text1,  Text2, Text4, Text5,  Text6, Text11,
                                   Text12, Text7, Text8, Text14, Text9, Text10};
    // The date is not in the chain, but leaving it by key leads to the fields on either side of
    // its place, Text2 and Text4.
    if (feld == Text3) return vor ? static_cast<QWidget*>(Text4) : static_cast<QWidget*>(Text2);
    // The cast serves the comparison of addresses. The filter is installed on widgets only, so it
    // holds for each object that arrives here.
    const qsizetype i = kette.indexOf(static_cast<QWidget*>(feld));
    if (i < 0) return nullptr;
    // Past the last field, Text10, the focus goes to the add button, so a slip can be completed
    // with Enter alone.
    if (vor) return i + 1 < kette.size() ? kette[i + 1] : static_cast<QWidget*>(befehl2);
    return i > 0 ? kette[i - 1] : nullptr;
}

// Returns true for each key it knows, even when the button is hidden and nothing happens, so that
// the key is not handled a second time elsewhere. isVisibleTo asks whether the button itself has
// been hidden, independent of whether the window is on the screen yet.
bool Form86::taste_verarbeiten(int taste) {
    const auto sichtbar = [](QPushButton* k) { return k->isVisibleTo(k->window()); };
    switch (taste) {
    case Qt::Key_Escape: ok(); return true;
    case Qt::Key_F2:
        if (sichtbar(befehl2)) hinzufuegen();
        return true;
    case Qt::Key_F3:
        if (sichtbar(befehl3)) aendern();
        return true;
    case Qt::Key_F4:
        if (sichtbar(befehl4)) loeschen();
        return true;
    case Qt::Key_F5:
        if (sichtbar(befehl5)) neu();
        return true;
    case Qt::Key_F6:
        if (sichtbar(befehl6)) drucken();
        return true;
    case Qt::Key_F8:
        if (sichtbar(Befehl9)) speichern();
        return true;
    default: return false;
    }
}

// Sees the events of the fields and of the list before they do. Returning true swallows an event;
// the list events are passed on, so that a press also selects the row as usual.
bool Form86::eventFilter(QObject* ziel, QEvent* ereignis) {
    // List1 is tested first because the slip fields already carry this filter while the
    // constructor has yet to create the list.
    if (List1 && ziel == List1->viewport()) {
        if (ereignis->type() == QEvent::MouseButtonPress)
            banksumme_zeigen(List1->indexAt(static_cast<QMouseEvent*>(ereignis)->position().toPoint()).row());
        else if (ereignis->type() == QEvent::MouseButtonRelease)
            Label15->hide();
        return QWidget::eventFilter(ziel, ereignis);
    }
    // Built once, at the first event that gets this far. The keys are the object names given in
    // the constructor. Fields without an entry, such as Text3 and Text13, leave the status line
    // unchanged on entering.
    static const QHash<QString, std::pair<const char*, const char*>> hilfe = {
        {QStringLiteral("text1"), {"Bitte die Bankverbindung angeben ...", "Bank"}},
        {QStringLiteral("Text2"), {"Bitte BLZ angeben ...", "BLZ"}},
        {QStringLiteral("Text4"), {"Bitte Empfänger angeben ...", "Empfänger"}},
        {QStringLiteral("Text5"), {"Bitte Konto des Empfängers angeben ...", "E-Konto"}},
        {QStringLiteral("Text6"), {"Bitte BLZ des Empfängers angeben ...", "E-BLZ"}},
        {QStringLiteral("Text11"), {"Bitte Bank des Empfängers angeben ...", "E-Bank"}},
        {QStringLiteral("Text12"), {"Betrag", "Betrag"}},
        {QStringLiteral("Text7"), {"Verwendungszweck 1", "Verwendung"}},
        {QStringLiteral("Text8"), {"Verwendungszweck 2", "Verwendung"}},
        {QStringLiteral("Text14"), {"Verwendungszweck 3", "Verwendung"}},
        {QStringLiteral("Text9"), {"Ihr Name und Adresse", "Absender"}},
        {QStringLiteral("Text10"), {"Ihre Kontonummer", "Kontonummer"}},
    };
    switch (ereignis->type()) {
    case QEvent::KeyPress: {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        // Function keys and Escape come before the field movement, so they work from every field
        // that carries the filter.
        if (taste_verarbeiten(taste)) return true;
        const bool eingabe = taste == Qt::Key_Return || taste == Qt::Key_Enter;
        if (eingabe) {
            int16_t code = 13;
            eingabetaste_filtern(code);
        }
        if (eingabe || taste == Qt::Key_Down || taste == Qt::Key_Up) {
            // Up moves backwards, while Enter and Down move forwards.
            if (QWidget* w = naechstes_feld(ziel, taste != Qt::Key_Up)) w->setFocus();
            // Enter is swallowed even where no next field exists. The arrow keys are still passed
            // on to text1, because the bank box uses them to step through its entries.
            if (eingabe || ziel != text1) return true;
        }
        break;
    }
    case QEvent::FocusIn: {
        const auto h = hilfe.find(ziel->objectName());
        if (h != hilfe.end()) statuszeile_setzen(QString::fromUtf8(h->first), QString::fromUtf8(h->second));
        break;
    }
    case QEvent::FocusOut: {
        const Qt::FocusReason grund = static_cast<QFocusEvent*>(ereignis)->reason();
        // Switching to another window or opening a context menu also takes the focus away. The
        // date is not checked then, since the user comes back to finish typing it.
        if (ziel == Text3 && grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason) datum_verlassen();
        break;
    }
    default: break;
    }
    return QWidget::eventFilter(ziel, ereignis);
}

// Takes the keys while the focus is on a widget without the filter, such as a button or the list,
// whose unused keys travel up to the window. Keys already handled in eventFilter do not get here.
void Form86::keyPressEvent(QKeyEvent* ereignis) {
    if (!taste_verarbeiten(ereignis->key())) QWidget::keyPressEvent(ereignis);
}

// Asks only when changes are still held back. Storing can turn down single changes; these are
// collected in abgelehnt and reported after the waiting state has ended. The window closes after
// either answer.
void Form86::closeEvent(QCloseEvent* ereignis) {
    if (!gespeichert_ && meldung_zeigen(QStringLiteral("Wollen Sie die Überweisungen abspeichern ?"),
                                        MB_JANEIN + MB_FRAGE, EINGABE_TITEL) == ANTWORT_JA) {
        warten_beginnen();
        QList<Eintragsausgang> abgelehnt;
        if (ueberweisungen_speichern(&abgelehnt)) gespeichert_ = true;
        warten_beenden();
        grundlage::abgelehnte_aenderungen_melden(abgelehnt, EINGABE_TITEL);
    }
    // Answered No: the list in memory keeps the changes for the print and the DTA run.
    if (offen_ == this) offen_ = nullptr;
    ereignis->accept();
}

}  // namespace zahlungen
