/*
 * Builds the window for one cell of Kontentabelle and carries its edits back. The constructor
 * fixes class and slot from Kontoauswahl, lays out four pages in one column and loads them from
 * the record. Texts, links, the tax check box and the tax line stay in the widgets until ok()
 * gathers them into a Kontoinfoeingabe for kontoinfo_speichern. A clicked structure line or tax
 * column goes out at once through its handler, without waiting for OK. The order of filling and
 * connecting matters throughout, because several handlers write to the record.
 */
#include "accounts/windows/Form24.h"

#include "accounts/kontenarten.h"
#include "accounts/kontoauswahl.h"
#include "accounts/kontoinfo.h"
#include "accounts/jahresdienste.h"
#include "accounts/nachbardienste.h"
#include "accounts/ust_erklaerung.h"
#include "accounts/windows/kontenfensterkit.h"
#include "books/buchen.h"
#include "books/kontodienste.h"
#include "foundation/formate.h"
#include "foundation/meldungen.h"
#include "foundation/windows/fensterdienste.h"
#include "platform/geld.h"
#include "platform/laufzeit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace konten {

namespace {
// The name becomes the object name, by which the label can be found from outside; it is read as
// Latin-1, so it must stay plain ASCII.
QLabel* info_feld(QWidget* eltern, const char* name) {
    auto* l = new QLabel(eltern);
    l->setObjectName(QLatin1String(name));
    l->setFrameShape(QFrame::Panel);
    return l;
}
// The window deletes itself on closing and QPointer then turns null, so no pointer to a dead
// window is left for the next zeigen().
QPointer<Form24> offenes_form24;
}  // namespace

void Form24::zeigen() { nach_vorn(einzelfenster(offenes_form24)); }

Form24::Form24(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form24"));
    // accept() and reject() also delete the dialog with this flag, not just the close button, so
    // nobody may keep a plain pointer to it after ok() succeeded.
    setAttribute(Qt::WA_DeleteOnClose);
    // Class and slot are checked separately, and a bad value becomes 0. With a valid class and
    // Slot -1 the window shows slot 0 of that class.
    klasse_ = Kontoauswahl.Klasse >= 0 && Kontoauswahl.Klasse < KLASSEN ? Kontoauswahl.Klasse : 0;
    slot_ = Kontoauswahl.Slot >= 0 && Kontoauswahl.Slot < SLOTS ? Kontoauswahl.Slot : 0;
    // A reference into the table, not a copy: what a handler writes into the cell while the
    // constructor still runs is seen by the later reads of k.
    const KontoSatz& k = Kontentabelle[static_cast<size_t>(klasse_)][static_cast<size_t>(slot_)];

    auto* aufbau = new QVBoxLayout(this);
    QList<QPushButton*> knoepfe;
    aufbau->addWidget(kontenleiste_anlegen(this, {{"befehl1", "i_ok", QStringLiteral("OK")}}, knoepfe));
    grundlage::statushilfe_anbinden(
        knoepfe[0], QStringLiteral("Die Konten-Daten werden gespeichert und das Fenster geschlossen ..."), QString());
    connect(knoepfe[0], &QPushButton::clicked, this, [this] { ok(); });
    auto* kopf = new QGridLayout;
    auto* bezeichnung4 = info_feld(this, "bezeichnung4");
    Text1 = grundlage::eingabefeld(this, QStringLiteral("Text1"), 5);
    Text2 = grundlage::eingabefeld(this, QStringLiteral("Text2"), 40);
    Text3 = grundlage::eingabefeld(this, QStringLiteral("Text3"), 40);
    Text4 = grundlage::eingabefeld(this, QStringLiteral("Text4"), 40);
    kopf->addWidget(new QLabel(QStringLiteral("Konto-Nr.:"), this), 0, 0);
    kopf->addWidget(bezeichnung4, 0, 1);
    kopf->addWidget(new QLabel(QStringLiteral("Kurzzeichen:"), this), 0, 2);
    kopf->addWidget(Text1, 0, 3);
    kopf->addWidget(new QLabel(QStringLiteral("Konten- Bezeichnung:"), this), 1, 0);
    kopf->addWidget(Text2, 1, 1, 1, 3);
    kopf->addWidget(Text3, 2, 1, 1, 3);
    kopf->addWidget(Text4, 3, 1, 1, 3);
    aufbau->addLayout(kopf);
    grundlage::statushilfe_anbinden(Text1, QStringLiteral("Bitte Kontokurzbezeichnung eingeben ..."),
                                    QStringLiteral("Kurzbezeichnung"));
    grundlage::statushilfe_anbinden(Text2, QStringLiteral("Bitte 1.Namenszeile eingeben ..."),
                                    QStringLiteral("1. Namen"));
    grundlage::statushilfe_anbinden(Text3, QStringLiteral("Bitte 2.Namenszeile eingeben ..."),
                                    QStringLiteral("2. Namen"));
    grundlage::statushilfe_anbinden(Text4, QStringLiteral("Bitte 3.Namenszeile eingeben ..."),
                                    QStringLiteral("3. Namen"));

    auto* mitte = new QHBoxLayout;
    auto* Outline1 = new QListWidget(this);
    Outline1->setObjectName(QStringLiteral("Outline1"));
    mitte->addWidget(Outline1);
    auto* seitenaufbau = new QVBoxLayout;
    // The position in seiten_ is the page number. It has to match the order of the entries added
    // to Outline1 below, since the row chosen there is used directly as the index.
    for (int i = 0; i < 4; ++i) {
        auto* s = new QWidget(this);
        s->setObjectName(grundlage::feldname("Pic_Kenn", i));
        seiten_ << s;
        seitenaufbau->addWidget(s);
    }
    mitte->addLayout(seitenaufbau, 1);
    aufbau->addLayout(mitte);

    // Page Konten.
    auto* konten = new QGridLayout(seiten_[0]);
    Combo2 = new QComboBox(seiten_[0]);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    konto1 = info_feld(seiten_[0], "konto1");
    Label6 = new QLabel(QStringLiteral("Erlösberichtigung:"), seiten_[0]);
    Label6->setObjectName(QStringLiteral("Label6"));
    Combo3 = new QComboBox(seiten_[0]);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    Text5 = grundlage::eingabefeld(seiten_[0], QStringLiteral("Text5"), 40);
    auto* command1 = new QPushButton(QStringLiteral("A"), seiten_[0]);
    command1->setObjectName(QStringLiteral("Command1"));
    command1->setAutoDefault(false);
    auto* panel = new QWidget(seiten_[0]);
    panel->setObjectName(QStringLiteral("Panel3D1"));
    auto* pa = new QVBoxLayout(panel);
    for (int i = 0; i < 4; ++i) {
        adresse_[i] = new QLabel(panel);
        adresse_[i]->setObjectName(QStringLiteral("Label%1").arg(16 + i));
        pa->addWidget(adresse_[i]);
    }
    grundlage::statushilfe_anbinden(
        panel, QStringLiteral("Bitte geben Sie das Konto für die Erlösberichtigung (Skonto-Abzug) an ..."),
        QStringLiteral("Erlösberichtigung"));
    konten->addWidget(new QLabel(QStringLiteral("Unterkonto von:"), seiten_[0]), 0, 0);
    konten->addWidget(Combo2, 0, 1);
    konten->addWidget(konto1, 0, 2);
    konten->addWidget(Label6, 1, 0);
    konten->addWidget(Combo3, 1, 1);
    konten->addWidget(new QLabel(QStringLiteral("Debitoren/Kreditoren-Adresse"), seiten_[0]), 2, 0);
    konten->addWidget(Text5, 2, 1);
    konten->addWidget(command1, 2, 2);
    konten->addWidget(panel, 3, 0, 1, 3);

    // Page Steuer.
    auto* steuer = new QGridLayout(seiten_[1]);
    Check1 = new QCheckBox(QStringLiteral("Umsatzsteuerabzug (Steuerabzug durchführen)"), seiten_[1]);
    Check1->setObjectName(QStringLiteral("Check1"));
    grundlage::statushilfe_anbinden(Check1, QStringLiteral("Aktivieren für USt-Abzug ..."), QStringLiteral("USt"));
    Combo1 = new QComboBox(seiten_[1]);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    // The button ids 0 and 1 are the very values kept in UStSpalte, so the click handler can store
    // the id without translating it.
    auto* spalten = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        spalte_[i] = new QRadioButton(i == 0 ? QStringLiteral("Spalte 1") : QStringLiteral("Spalte 2"), seiten_[1]);
        spalte_[i]->setObjectName(grundlage::feldname("Option_spalte", i));
        spalten->addButton(spalte_[i], i);
        steuer->addWidget(spalte_[i], 2, i);
    }
    steuer->addWidget(Check1, 0, 0, 1, 2);
    steuer->addWidget(new QLabel(QStringLiteral("Nr. der Umsatzsteuererklärungs-Pos."), seiten_[1]), 1, 0);
    steuer->addWidget(Combo1, 1, 1);

    // Page Gliederung.
    auto* gliederung = new QGridLayout(seiten_[2]);
    List1 = new QListWidget(seiten_[2]);
    List1->setObjectName(QStringLiteral("List1"));
    List2 = new QListWidget(seiten_[2]);
    List2->setObjectName(QStringLiteral("List2"));
    Text6 = new QPlainTextEdit(seiten_[2]);
    Text6->setObjectName(QStringLiteral("Text6"));
    grundlage::statushilfe_anbinden(List1, QStringLiteral("Bitte Gliederungszuordnung anwählen ..."),
                                    QStringLiteral("Gliederung"));
    grundlage::statushilfe_anbinden(List2, QStringLiteral("Bitte Gliederungszuordnung anwählen ..."),
                                    QStringLiteral("Gliederung"));
    gliederung->addWidget(new QLabel(QStringLiteral("einfache Gliederung"), seiten_[2]), 0, 0);
    gliederung->addWidget(new QLabel(QStringLiteral("komplexe Gliederung"), seiten_[2]), 0, 1);
    gliederung->addWidget(List1, 1, 0);
    gliederung->addWidget(List2, 1, 1);
    gliederung->addWidget(Text6, 2, 0, 1, 2);

    // Page Infos.
    auto* infos = new QGridLayout(seiten_[3]);
    // namen, titel and werte run in parallel: entry i of each belongs to row i of the page. The
    // loading code below addresses werte by number, so a new row in the middle shifts those
    // numbers.
    const char* namen[] = {"bezeichnung18", "bezeichnung11", "bezeichnung14", "bezeichnung15",
                           "bezeichnung16", "bezeichnung17", "bezeichnung19", "SSPanel1"};
    const QString titel[] = {QStringLiteral("Kontenklasse"),     QStringLiteral("angelegt am:"),
                             QStringLiteral("Kontostand:"),      QStringLiteral("Kontostand:"),
                             QStringLiteral("Saldo:"),           QStringLiteral("Saldo:"),
                             QStringLiteral("bish. Buchungen:"), QStringLiteral("Anfangsbestand:")};
    QLabel* werte[8];
    for (int i = 0; i < 8; ++i) {
        werte[i] = info_feld(seiten_[3], namen[i]);
        infos->addWidget(new QLabel(titel[i], seiten_[3]), i, 0);
        infos->addWidget(werte[i], i, 1);
    }

    // Loading.
    setWindowTitle(QStringLiteral("Konten-Info ") + aktuelles_jahr());
    strukturlisten_fuellen(List1, List2);
    // Art1 is a row number in the simple structure and Art3 one in the complex structure. A value
    // outside the loaded lines selects nothing, and the list stays without a current row.
    if (k.Art1 >= 0 && k.Art1 <= Gliederungen.gliederung[0].letzte_zeile) {
        List1->setCurrentRow(k.Art1);
        // speichern is false while loading, so showing the stored line does not set it again on
        // the account.
        art_klick(0, k.Art1, false);
    }
    if (k.Art3 >= 0 && k.Art3 <= Gliederungen.gliederung[1].letzte_zeile) {
        List2->setCurrentRow(k.Art3);
        // Runs after the simple structure, so when both lines are valid the visibility of Label6
        // follows the complex one.
        art_klick(1, k.Art3, false);
    }
    // itemClicked comes from the user's mouse and not from setCurrentRow, so the preselection
    // above can't be mistaken for a choice that has to be stored.
    connect(List1, &QListWidget::itemClicked, this, [this] { art_klick(0, List1->currentRow(), true); });
    connect(List2, &QListWidget::itemClicked, this, [this] { art_klick(1, List2->currentRow(), true); });
    Outline1->addItems(
        {QStringLiteral("Konten"), QStringLiteral("Steuer"), QStringLiteral("Gliederung"), QStringLiteral("Infos")});
    connect(Outline1, &QListWidget::currentRowChanged, this, [this](int i) { seite_zeigen(i); });
    Outline1->setCurrentRow(0);
    seite_zeigen(0);
    bezeichnung4->setText(k.Nummer);
    Text1->setText(rechts_trimmen(k.Kurzzeichen));
    Text2->setText(rechts_trimmen(k.Namen1));
    Text3->setText(rechts_trimmen(k.Namen2));
    Text4->setText(rechts_trimmen(k.Namen3));
    // The key may hold NUL characters, which are taken out before trimming. remove() changes its
    // string in place, hence the temporary copy; the record keeps its key as it is.
    Text5->setText(rechts_trimmen(QString(k.Adressschluessel).remove(QChar(0))));
    statuszeile_setzen(k.Anlegen, QString());
    // Replaces the text art_klick put into Text6 during loading. When no type is found for the
    // account, the text of the last structure line stays.
    if (const KontenartSatz* art = kontenart_des_kontos(k)) Text6->setPlainText(trimmen(art->INFO));
    werte[0]->setText(zahl_text(klasse_));
    werte[1]->setText(k.Anlegen);
    Check1->setChecked(k.Art2 != 0);
    double soll = 0, haben = 0;
    // When the totals can't be read, the debit, credit and balance fields stay empty instead of
    // showing zeros.
    if (kontostand_lesen(klasse_, slot_, soll, haben)) {
        werte[2]->setText(betrag_formatieren(soll, 0, -1, -1, 2));
        werte[3]->setText(betrag_formatieren(haben, 0, -1, -1, 2));
        // The balance of the two totals in whole cents.
        const Geld s = Geld::aus_wert(soll), h = Geld::aus_wert(haben);
        // The larger side decides the field. Debit 150.00 and credit 40.00 put 110.00 into field
        // 4; debit 40.00 and credit 150.00 pass -110.00 to field 5. Equal totals also land in
        // field 5, as 0.
        werte[s > h ? 4 : 5]->setText(betrag_formatieren((s - h).betrag(), 0, 0));
    }
    werte[6]->setText(zahl_text(static_cast<double>(kontenblatt_saetze(k.Nummer))));

    // Both links are turned from stored numbers into the form kontenboxen_fuellen takes. That call
    // fills both boxes and kontonummern_, returns the position for Combo2 and delivers the one for
    // Combo3 through pos_erloes.
    int erloeskonto = verknuepftes_konto(k.Erloeskonto);
    int pos_erloes = 0;
    const int pos_unter = kontenboxen_fuellen(Combo2, Combo3, QStringLiteral("- kein"), kontonummern_,
                                              verknuepftes_konto(k.Unterkonto), &erloeskonto, &pos_erloes);
    connect(Combo2, &QComboBox::currentIndexChanged, this,
            [this](int) { konto1->setText(kontoname_zur_eingabe(Combo2->currentText())); });
    // setCurrentIndex emits nothing when the index stays the same. Going through -1 first forces a
    // change, so konto1 gets its text even if the box already stood on pos_unter.
    Combo2->setCurrentIndex(-1);
    Combo2->setCurrentIndex(pos_unter);
    Combo3->setCurrentIndex(pos_erloes);

    // Filled before the handler is connected: the first entry added to an empty box becomes
    // current, and that must not reach the code that writes UStSpalte.
    ustliste_fuellen(Combo1, true);
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this](int i) {
        ust_zeile_gewaehlt(i);
        // A line with one column: the account goes into that column.
        for (int s = 0; s < 2; ++s)
            if (!spalte_[size_t(s)]->isEnabled() && spalte_[size_t(1 - s)]->isEnabled()) {
                // Example: if just column 2 is enabled, s = 0 finds spalte_[0] off and spalte_[1]
                // on, checks spalte_[1] and stores 1. With both on or both off, nothing is chosen
                // and the stored column stays.
                spalte_[size_t(1 - s)]->setChecked(true);
                // Written here because setChecked does not raise idClicked, so the handler of the
                // button group would not store the new column.
                Kontentabelle[static_cast<size_t>(klasse_)][static_cast<size_t>(slot_)].UStSpalte = int16_t(1 - s);
            }
    });
    Combo1->setCurrentIndex(k.UStKennung >= 0 && k.UStKennung < Combo1->count() ? k.UStKennung : 0);
    // Needed when the box already stood on this line: no change signal came then, and the two
    // column buttons would not be enabled or disabled to suit the line.
    ust_zeile_gewaehlt(Combo1->currentIndex());
    // Read after the tax line was set, so a column forced by the handler above is the one shown.
    // Values other than 0 and 1 leave both buttons unchecked and also guard the array index.
    if (k.UStSpalte == 0 || k.UStSpalte == 1) spalte_[k.UStSpalte]->setChecked(true);
    connect(spalten, &QButtonGroup::idClicked, this, [this](int i) {
        Kontentabelle[static_cast<size_t>(klasse_)][static_cast<size_t>(slot_)].UStSpalte = static_cast<int16_t>(i);
    });
    connect(command1, &QPushButton::clicked, this, [this] { adresse_holen(); });
    adresse_zum_konto();
}

// Shows the text of a structure line, with struktur 0 for List1 and 1 for List2. With speichern
// set, the line is also handed to kontoart_setzen for the cell of this window. No row (-1) or an
// unknown line changes nothing.
void Form24::art_klick(int struktur, int zeile, bool speichern) {
    const KontenartSatz* z = Gliederungen.gliederung[static_cast<size_t>(struktur)].zeile(zeile);
    if (!z || zeile < 0) return;
    if (speichern) kontoart_setzen(klasse_, slot_, struktur, static_cast<int16_t>(zeile));
    Text6->setPlainText(trimmen(z->TEXT) + QLatin1Char(' ') + trimmen(z->INFO));
    Label6->setVisible(z->ART == 2);
    Combo3->setVisible(true);
}

void Form24::seite_zeigen(int seite) {
    // Hides every page but the wanted one. With -1, when the list has no current row, no page
    // matches and all are hidden.
    for (int i = 0; i < seiten_.size(); ++i) seiten_[i]->setVisible(i == seite);
}

// Enables the column buttons that the tax line allows. A flag counts as set just at -1, so 1 would
// disable the button. A line outside the table leaves both as they were.
void Form24::ust_zeile_gewaehlt(int zeile) {
    const auto& ust = ust_zeilen();
    if (zeile < 0 || zeile >= static_cast<int>(ust.size())) return;
    spalte_[0]->setEnabled(ust[static_cast<size_t>(zeile)].Spalte1Aktiv == -1);
    spalte_[1]->setEnabled(ust[static_cast<size_t>(zeile)].Spalte2Aktiv == -1);
}

// Fills the address labels from the key stored in the record, not from Text5. There is no early
// return, so that warten_beenden() always follows warten_beginnen().
void Form24::adresse_zum_konto() {
    warten_beginnen();
    const QString schluessel = Kontentabelle[static_cast<size_t>(klasse_)][static_cast<size_t>(slot_)].Adressschluessel;
    AdresseSatz a;
    // A key of nothing but NULs and blanks counts as no address and is not looked up. The search
    // itself gets the key unstripped, as stored. If nothing is found, the labels keep their
    // contents.
    if (!trimmen(QString(schluessel).remove(QChar(0))).isEmpty() && adresse_zum_schluessel(schluessel, a)) {
        adresse_[0]->setText(a.NACHNAME + QLatin1Char(' ') + a.VORNAME);
        adresse_[1]->setText(a.STRASSE);
        adresse_[2]->setText(a.PLZ1);
        adresse_[3]->setText(a.ort1);
    }
    warten_beenden();
}

void Form24::adresse_holen() {
    // A cancelled pick changes nothing.
    const auto gewaehlt = adresse_auswaehlen();
    if (!gewaehlt) return;
    const AdressuebergabeSatz& a = *gewaehlt;
    adresse_[0]->setText(a.Nachname + QLatin1Char(' ') + a.Vorname);
    adresse_[1]->setText(a.Strasse);
    adresse_[2]->setText(a.PLZ1);
    adresse_[3]->setText(a.Ort1);
    // The picked address reaches the account just through this key, which ok() reads from Text5;
    // the four labels above are display and are not read back.
    grundlage::begrenzt_setzen(Text5, a.Schluessel);
}

namespace {
// Turns a box position into an account number. Entry 0 stands for no account, so position 3 gives
// nummern[2]. No account, no selection and a position beyond the list all give five blanks, the
// width of an empty number.
QString info_gewaehlt(const QComboBox* box, const QStringList& nummern) {
    const int i = box->currentIndex();
    return i < 1 ? QString(5, QLatin1Char(' ')) : nummern.value(i - 1, QString(5, QLatin1Char(' ')));
}
}  // namespace

// Collects the fields and passes them on as one set. If kontoinfo_speichern refuses them, the
// window stays open with the input intact.
bool Form24::ok() {
    const KontoSatz& k = Kontentabelle[static_cast<size_t>(klasse_)][static_cast<size_t>(slot_)];
    Kontoinfoeingabe e;
    e.Kurzzeichen = Text1->text();
    e.Namen1 = Text2->text();
    e.Namen2 = Text3->text();
    e.Namen3 = Text4->text();
    e.Adressschluessel = Text5->text();
    // Stored as -1 for on and 0 for off; the chart in Form7 prints its tax mark for exactly -1, so
    // a 1 here would lose the mark.
    e.Art2 = Check1->isChecked() ? -1 : 0;
    e.UstZeilennummer = static_cast<int16_t>(qMax(0, Combo1->currentIndex()));
    // Taken from the record and not from the radio buttons, because their handlers have already
    // written it there.
    e.UstSpalte = k.UStSpalte;
    e.Unterkonto = info_gewaehlt(Combo2, kontonummern_);
    e.Erloeskonto = info_gewaehlt(Combo3, kontonummern_);
    if (!kontoinfo_speichern(klasse_, slot_, e)) return false;
    accept();
    return true;
}

void Form24::keyPressEvent(QKeyEvent* ereignis) {
    // Without this, QDialog would answer the key press with reject() and close the window before
    // the release could save anything.
    if (ereignis->key() == Qt::Key_Escape) return;  // acts on release, as OK
    QDialog::keyPressEvent(ereignis);
}

void Form24::keyReleaseEvent(QKeyEvent* ereignis) {
    if (ereignis->key() == Qt::Key_Escape) {
        // The result can be ignored: when saving is refused, ok() has left the window open.
        ok();
        return;
    }
    QDialog::keyReleaseEvent(ereignis);
}

}  // namespace konten
