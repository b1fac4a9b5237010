/*
 * Keeps the list of standing bookings and lets the user add, change and delete them through one
 * set of entry fields. A click on a list line copies that entry into the fields and remembers it
 * in wahl_; the commands then find its present place from there, hand the fields to the booking
 * functions and refill the list. Every result passes through angewandt, which decides whether the
 * window may go on or must keep what was typed. Accepted changes are held back until the window
 * closes, when the user chooses between saving and dropping them. The interval lives in the shared
 * variable Dauerbuchung_Intervall, so buttons and variable must be set together.
 */
#include "booking/windows/Form67.h"

#include "booking/buchungsvorlagen.h"
#include "books/nebendateien.h"
#include "foundation/einstellungsspeicher.h"
#include "foundation/fenstergeometrie.h"
#include "foundation/formate.h"
#include "foundation/meldungen.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/fremdaenderung.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace buchen {

namespace {
// The position is the stored interval number, 0 for daily to 6 for yearly; reordering the names
// would give existing entries another meaning.
const char* const form67_intervalle[7] = {"täglich",         "wöchentlich",  "zweiwöchentlich", "monatlich",
                                          "vierteljährlich", "halbjährlich", "jährlich"};
}  // namespace

Form67::Form67(QWidget* eltern) : QWidget(eltern, Qt::Window) {
    setObjectName(QStringLiteral("Form67"));
    setWindowTitle(QStringLiteral("Dauerbuchungen"));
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
    for (QPushButton* k : {befehl1, befehl2, befehl3, befehl4, befehl5}) leistenaufbau->addWidget(k);
    leistenaufbau->addStretch(1);
    // OK goes through close(), so closeEvent puts its question about open changes here just as it
    // does for Escape.
    connect(befehl1, &QPushButton::clicked, this, &QWidget::close);
    connect(befehl2, &QPushButton::clicked, this, [this] { hinzufuegen(); });
    connect(befehl3, &QPushButton::clicked, this, [this] { aendern(); });
    connect(befehl4, &QPushButton::clicked, this, [this] { loeschen(); });
    connect(befehl5, &QPushButton::clicked, this, [this] { neu(); });
    grundlage::statushilfe_anbinden(befehl1, QStringLiteral("Die Dauerbuchungen werden verlassen ..."), QString());
    grundlage::statushilfe_anbinden(befehl2, QStringLiteral("Ein neuer Datensatz wird hinzugefügt ..."),
                                    QStringLiteral("Hinzufügen"));
    grundlage::statushilfe_anbinden(befehl3, QStringLiteral("Ein bestehender aktueller Datensatz wird geändert ..."),
                                    QStringLiteral("Ändern"));
    grundlage::statushilfe_anbinden(befehl4, QStringLiteral("Der aktuelle Datensatz wird gelöscht ..."),
                                    QStringLiteral("Löschen"));
    grundlage::statushilfe_anbinden(befehl5, QStringLiteral("Die Felder für eine Neueingabe werden freigemacht ..."),
                                    QStringLiteral("Neu"));
    grundlage::statuszeile_leeren_anbinden(this);

    auto* erklaerung1 = new QLabel(QStringLiteral("Dauerbuchungen sind in immer gleich- bleibend und werden in einem "
                                                  "bestimmten Rhytmus fällig, d. h. sie wiederholen sich immer wieder "
                                                  "(Bsp. Miete, Beiträge, ...). "),
                                   this);
    erklaerung1->setWordWrap(true);
    aufbau->addWidget(erklaerung1);
    aufbau->addWidget(
        new QLabel(QStringLiteral("Hier können solche Buchungen eingegeben und verwaltet werden:"), this));

    auto* mitte = new QHBoxLayout;
    auto* links = new QVBoxLayout;
    auto* panel = new QLabel(QStringLiteral("Bezeichnung"), this);
    panel->setObjectName(QStringLiteral("SSPanel1"));
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    links->addWidget(panel);
    links->addWidget(List1, 1);
    mitte->addLayout(links, 1);
    // Only a click chooses an entry; moving through the list with the arrow keys leaves the fields
    // and wahl_ as they are.
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { eintrag_waehlen(List1->row(i)); });

    for (int i = 1; i <= 10; ++i) {
        text_[size_t(i)] = new QLineEdit(this);
        text_[size_t(i)]->setObjectName(QStringLiteral("Text%1").arg(i));
        grundlage::eingabetaste_anbinden(text_[size_t(i)]);
        text_[size_t(i)]->installEventFilter(this);  // sees the keys first
    }
    // The due date takes a comma as its point; the document number keeps it; the amount is a
    // number box kept to the cent.
    grundlage::komma_als_punkt(text_[2]);
    grundlage::zahlbox_einrichten(text_[7], grundlage::centregel());
    text_[1]->setMaxLength(40);
    text_[3]->setMaxLength(9);
    text_[5]->setMaxLength(5);
    text_[6]->setMaxLength(5);
    for (int i : {8, 9, 10}) text_[size_t(i)]->setMaxLength(40);

    auto* rechts = new QVBoxLayout;
    auto* kopf = new QGridLayout;
    kopf->addWidget(new QLabel(QStringLiteral("Dauerbuchung"), this), 0, 0);
    kopf->addWidget(text_[1], 0, 1);
    kopf->addWidget(new QLabel(QStringLiteral("nächste Fälligkeit"), this), 1, 0);
    kopf->addWidget(text_[2], 1, 1);
    rechts->addLayout(kopf);

    auto* satz = new QGroupBox(QStringLiteral("Buchungssatz"), this);
    satz->setObjectName(QStringLiteral("SSFrame2"));
    auto* satzaufbau = new QGridLayout(satz);
    satzaufbau->addWidget(new QLabel(QStringLiteral("Beleg"), satz), 0, 0);
    satzaufbau->addWidget(new QLabel(QStringLiteral("Datum"), satz), 0, 1);
    satzaufbau->addWidget(new QLabel(QStringLiteral("Soll"), satz), 0, 2);
    satzaufbau->addWidget(new QLabel(QStringLiteral("Haben"), satz), 0, 4);
    satzaufbau->addWidget(new QLabel(QStringLiteral("Betrag"), satz), 0, 5);
    satzaufbau->addWidget(text_[3], 1, 0);
    satzaufbau->addWidget(text_[4], 1, 1);
    satzaufbau->addWidget(text_[5], 1, 2);
    satzaufbau->addWidget(new QLabel(QStringLiteral("/"), satz), 1, 3);
    satzaufbau->addWidget(text_[6], 1, 4);
    satzaufbau->addWidget(text_[7], 1, 5);
    satzaufbau->addWidget(new QLabel(QStringLiteral("Buchungstext"), satz), 2, 0);
    // The three text lines sit below the caption in row 2: box 8 goes to row 3, 9 to row 4 and 10
    // to row 5, each across all six columns.
    for (int i = 8; i <= 10; ++i) satzaufbau->addWidget(text_[size_t(i)], i - 5, 0, 1, 6);
    rechts->addWidget(satz);

    auto* zeitraum = new QGroupBox(QStringLiteral("Zahlungszeitraum"), this);
    zeitraum->setObjectName(QStringLiteral("SSFrame1"));
    auto* zeitraumaufbau = new QGridLayout(zeitraum);
    for (int i = 0; i < 7; ++i) {
        option_[size_t(i)] = new QRadioButton(QString::fromUtf8(form67_intervalle[i]), zeitraum);
        option_[size_t(i)]->setObjectName(QStringLiteral("SSOption1(%1)").arg(i));
        // Four buttons to a row: number 3 ends the first row, number 5 stands in row 1, column 1.
        zeitraumaufbau->addWidget(option_[size_t(i)], i / 4, i % 4);
        // The signal clicked comes only from the user. Code that calls setChecked has to set
        // Dauerbuchung_Intervall itself.
        connect(option_[size_t(i)], &QRadioButton::clicked, this, [i] { Dauerbuchung_Intervall = int16_t(i); });
    }
    grundlage::statuszeile_leeren_anbinden(zeitraum);
    grundlage::statuszeile_leeren_anbinden(satz);
    rechts->addWidget(zeitraum);
    mitte->addLayout(rechts, 2);
    aufbau->addLayout(mitte, 1);

    // Opening: the stored position (the size is not kept), the hidden commands, the list.
    adjustSize();
    // The same key is used in closeEvent to store the position; the two must stay equal or the
    // window forgets its place.
    grundlage::fensterlage_anwenden(this, QStringLiteral("Dauerbuchen"));
    // Changing and deleting need a chosen entry, so both buttons stay hidden until eintrag_waehlen
    // shows them for the first time.
    befehl3->hide();
    befehl4->hide();
    liste_fuellen();
}

// List line n must stand for entry n + 1, because eintrag_waehlen turns the line number into the
// entry's place that way. Clearing the list also drops its own marking, while the choice in wahl_
// survives.
void Form67::liste_fuellen() {
    List1->clear();
    List1->addItems(dauerbuchungsliste_zeilen());
    List1->update();
}

// Prepares the fields for a new entry, with monthly (number 3) as the interval. The variable is
// set beside the button because setChecked does not emit clicked; otherwise felder() would still
// return the interval of the entry shown before.
void Form67::felder_leeren() {
    for (int i = 1; i <= 10; ++i) text_[size_t(i)]->clear();
    option_[3]->setChecked(true);
    Dauerbuchung_Intervall = 3;
    text_[1]->setFocus();
}

// The flag is derived afresh from the changes still held back instead of simply being set to
// false, so it follows them in both directions.
void Form67::geaendert() { unveraendert_ = !dauerbuchungen_offen(); }

// Judges the result of adding, changing or deleting. An empty result means that nothing was
// carried out and gives false without a message from here. A result that was applied gives true.
// Otherwise the conflict is reported, the list is refilled and false tells the caller to leave the
// fields alone.
bool Form67::angewandt(const Vorlagenergebnis<DauerbuchungSatz>& r) {
    if (!r) return false;
    if (r->angewandt()) return true;
    // Another workstation changed or deleted the standing booking: what was typed stays, unless
    // the user asks for it as stored.
    grundlage::fremde_aenderung_melden(r->ausgang, [this, &r] {
        for (int i = 1; i <= Dauerbuchungen_Anzahl && i <= DAUERBUCHUNGEN_MAX; ++i)
            if (Dauerbuchungsliste[size_t(i)] == *r->gespeichert) eintrag_waehlen(i - 1);
    });
    // An entry deleted elsewhere can no longer be the chosen one; after a mere change the choice
    // remains.
    if (r->ausgang == Eintragsausgang::fremd_geloescht) wahl_.beenden();
    liste_fuellen();
    return false;
}

// The place is searched anew on each call because the list may have shifted since the click. A
// negative search result is turned into 0, the value for no choice.
int Form67::gewaehlt() { return std::max(0, wahl_.stelle(1, List1->count(), dauerbuchung_felder)); }

// Makes a list line the current entry: the fields as read are handed to wahl_, which later finds
// the entry by them, and then shown. A line outside the list is ignored and leaves the earlier
// choice in force.
void Form67::eintrag_waehlen(int zeile) {
    if (zeile < 0 || zeile >= List1->count()) return;
    const Dauerbuchungsfelder f = dauerbuchung_felder(zeile + 1);
    wahl_.waehlen(f);
    // The empty first element lets the index match the numbering of the boxes, which starts at 1.
    const QString texte[11] = {{},      f.Name,   f.Faelligkeit, f.Beleg, f.Datum, f.Soll,
                               f.Haben, f.Betrag, f.Text1,       f.Text2, f.Text3};
    for (int i = 1; i <= 10; ++i) text_[size_t(i)]->setText(texte[i]);
    // The check protects the index into option_, which has only the places 0 to 6.
    if (f.Intervallart >= 0 && f.Intervallart <= 6) {
        option_[size_t(f.Intervallart)]->setChecked(true);
        Dauerbuchung_Intervall = f.Intervallart;
    }
    befehl3->show();
    befehl4->show();
}

// Gathers the record from the window. The amount is read through the number box and the interval
// from the shared variable, not from the radio buttons.
Dauerbuchungsfelder Form67::felder() const {
    Dauerbuchungsfelder f;
    f.Name = text_[1]->text();
    f.Faelligkeit = text_[2]->text();
    f.Beleg = text_[3]->text();
    f.Datum = text_[4]->text();
    f.Soll = text_[5]->text();
    f.Haben = text_[6]->text();
    f.Betrag = grundlage::zahlbox_text(text_[7]);
    f.Text1 = text_[8]->text();
    f.Text2 = text_[9]->text();
    f.Text3 = text_[10]->text();
    f.Intervallart = Dauerbuchung_Intervall;
    return f;
}

// Adds the typed entry as a new one, whatever is chosen in the list. An amount the number box
// refuses stops it at once. On a conflict angewandt has already refilled the list, so the method
// just returns.
void Form67::hinzufuegen() {
    if (!grundlage::zahlboxen_genommen({text_[7]})) return;
    const Vorlagenergebnis<DauerbuchungSatz> r = dauerbuchung_einfuegen(felder());
    if (r && !angewandt(r)) return;
    // With an empty result nothing was added; the typed text then stays in the fields for
    // correction, though the choice still ends below.
    if (r) felder_leeren();
    liste_fuellen();
    wahl_.beenden(List1);
    geaendert();
}

// Writes the fields over the chosen entry. A place below 1 means there is none to change, and
// nothing happens. Fields and choice are cleared only after success, so a refused change can be
// corrected and sent again.
void Form67::aendern() {
    const int platz = wahl_.zum_aendern(1, List1->count(), dauerbuchung_felder, text_[1]);
    if (platz < 1 || !grundlage::zahlboxen_genommen({text_[7]})) return;
    // A change with a required field empty is refused; the entry stays as it was.
    if (!angewandt(dauerbuchung_aendern(platz, felder()))) return;
    felder_leeren();
    liste_fuellen();
    wahl_.beenden(List1);
    geaendert();
}

// The place is determined before the question, so the user is not asked when no entry can be
// deleted. Any answer but yes leaves everything untouched.
void Form67::loeschen() {
    const int platz = wahl_.zum_loeschen(1, List1->count(), dauerbuchung_felder);
    if (platz < 1) return;
    if (meldung_zeigen(QStringLiteral("Wollen Sie diese Dauerbuchung wirklich löschen ?"), MB_JANEIN + MB_FRAGE,
                       QStringLiteral("Dauerbuchung")) != ANTWORT_JA)
        return;
    if (!angewandt(dauerbuchung_entfernen(platz))) return;
    liste_fuellen();
    felder_leeren();
    wahl_.beenden(List1);
    geaendert();
}

// Besides clearing the fields this gives up the choice, so a following change or deletion no
// longer refers to the entry shown before.
void Form67::neu() {
    felder_leeren();
    wahl_.beenden(List1);
}

// Handles the keys and the loss of focus of the ten entry boxes; events of other objects go
// straight to the base class. Returning true swallows a key, which is done only for those that
// move the focus.
bool Form67::eventFilter(QObject* ziel, QEvent* ereignis) {
    int feld = 0;
    for (int i = 1; i <= 10; ++i)
        if (ziel == text_[size_t(i)]) feld = i;
    if (feld == 0) return QWidget::eventFilter(ziel, ereignis);
    if (ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        // The booking date follows the next due date while it is typed, and the reverse.
        if (feld == 2) text_[4]->setText(text_[2]->text());
        // The filter runs before the box takes the key, so the copy holds the text as it was
        // before this press. After typing "15" the other box has "1"; the Enter that leaves the
        // box brings over "15".
        if (feld == 4) text_[2]->setText(text_[4]->text());
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter || taste == Qt::Key_Down) {
            // Moves on in a ring: from box 3 to 4, and from 10 back to 1, since 10 % 10 + 1 is 1.
            text_[size_t(feld % 10 + 1)]->setFocus();
            return true;
        }
        if (taste == Qt::Key_Up) {
            text_[size_t(feld == 1 ? 10 : feld - 1)]->setFocus();
            return true;
        }
    } else if (ereignis->type() == QEvent::FocusOut && (feld == 2 || feld == 4)) {
        // The date is checked only on leaving the box, so half a date can stand there while it is
        // being typed. The result replaces the text.
        QString t = text_[size_t(feld)]->text();
        text_[size_t(feld)]->setText(datum_pruefen(t, 0));
    }
    return QWidget::eventFilter(ziel, ereignis);
}

// The function keys call the commands directly and therefore also work while the buttons for
// changing and deleting are hidden; the commands themselves check whether an entry is chosen.
void Form67::keyPressEvent(QKeyEvent* ereignis) {
    switch (ereignis->key()) {
    case Qt::Key_Escape: close(); return;
    case Qt::Key_F2: hinzufuegen(); return;
    case Qt::Key_F3: aendern(); return;
    case Qt::Key_F4: loeschen(); return;
    case Qt::Key_F5: neu(); return;
    default: QWidget::keyPressEvent(ereignis);
    }
}

// Stores the window position, then settles the open changes: yes saves them and reports the
// entries that were refused, any other answer drops them. The close is accepted in every case, so
// the question cannot be used to stay in the window.
void Form67::closeEvent(QCloseEvent* ereignis) {
    grundlage::fensterlage_sichern(this, QStringLiteral("Dauerbuchen"));
    if (!unveraendert_ && meldung_zeigen(QStringLiteral("Wollen Sie die Dauerbuchungen abspeichern ?"),
                                         MB_JANEIN + MB_FRAGE, QStringLiteral("Dauerbuchungen")) == ANTWORT_JA) {
        warten_beginnen();
        bool ok = false;
        const QList<Eintragsergebnis<DauerbuchungSatz>> abgelehnt = dauerbuchungen_speichern(ok);
        // The waiting state ends before the refusals are reported, so the message does not appear
        // under it.
        warten_beenden();
        QList<Eintragsausgang> ausgaenge;
        for (const auto& r : abgelehnt) ausgaenge << r.ausgang;
        grundlage::abgelehnte_aenderungen_melden(ausgaenge, QStringLiteral("Dauerbuchungen"));
    } else if (!unveraendert_) {
        // The changes held back are dropped: the list is the file as it stands.
        dauerbuchungen_verwerfen();
    }
    ereignis->accept();
}

}  // namespace buchen
