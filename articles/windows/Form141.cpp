/*
 * Maintains the rows of one table through a single Recordset, whose current row is copied into the
 * Text1 fields together with a snapshot of it in bild_. A click in the outline moves the Recordset
 * by row number, and rabattsatz_anzeigen then fills the fields. Adding and changing both go
 * through rabattsatz_speichern, and after a success the fields are emptied for the next entry.
 * Changing and deleting depend on bild_: an empty snapshot means that no row is shown, a filled
 * one is compared with the stored row. The flags geaendert and neuer_satz decide whether there is
 * anything to store.
 */
#include "articles/windows/Form141.h"

#include "articles/artikeldatenbank.h"
#include "articles/artikelfelder.h"
#include "articles/windows/artikelfensterhilfe.h"
#include "foundation/benachrichtigung.h"
#include "foundation/fenstergeometrie.h"
#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/fremdaenderung.h"
#include "foundation/windows/zahlbox.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace artikel {

namespace {

const QString RABATTFENSTER_TABELLE = QStringLiteral("RABATTE");
// Width and height in twips, the starting values before the stored geometry is read.
constexpr int RABATTFENSTER_BREITE = 7020;
constexpr int RABATTFENSTER_HOEHE = 4800;

// Empties itself when the window is destroyed, so rabattfenster_entladen may be called at any
// time, also twice in a row.
QPointer<Form141>& rabattfenster() {
    static QPointer<Form141> fenster;
    return fenster;
}

void rabattfenster_fehler(const QString& kontext, const Laufzeitfehler& f) {
    fehlerbox_zeigen(kontext, f.nummer, f.text);
}

}  // namespace

Form141::Form141(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("Form141"));
    setWindowTitle(QStringLiteral("Artikel-Rabatt-Sätze"));
    setStyleSheet(QStringLiteral("Form141 { background: #c0c0c0; }"));
    auto* aufbau = new QVBoxLayout(this);
    QHBoxLayout* leiste = grundlage::menueleiste_anlegen(this, aufbau);
    SSCommand1 =
        grundlage::dialogknopf(this, QStringLiteral("SSCommand1"), QStringLiteral("i_ok"), QStringLiteral("OK"));
    SSCommand2 = grundlage::dialogknopf(this, QStringLiteral("SSCommand2"), QStringLiteral("i_hinzuf"),
                                        QStringLiteral("Hinzufüg."));
    SSCommand3 = grundlage::dialogknopf(this, QStringLiteral("SSCommand3"), QStringLiteral("i_aender"),
                                        QStringLiteral("Ändern"));
    SSCommand4 = grundlage::dialogknopf(this, QStringLiteral("SSCommand4"), QStringLiteral("i_loesch"),
                                        QStringLiteral("Löschen"));
    SSCommand5 =
        grundlage::dialogknopf(this, QStringLiteral("SSCommand5"), QStringLiteral("i_neu"), QStringLiteral("Neu DS"));
    SSCommand6 = grundlage::dialogknopf(this, QStringLiteral("SSCommand6"), QStringLiteral("i_berech"),
                                        QStringLiteral("Berechnen"));
    for (QPushButton* k : {SSCommand1, SSCommand2, SSCommand3, SSCommand4, SSCommand5, SSCommand6})
        leiste->addWidget(k);
    leiste->addStretch();

    auto* mitte = new QHBoxLayout;
    aufbau->addLayout(mitte, 1);
    auto* links = new QVBoxLayout;
    auto* kennung = new QLabel(QStringLiteral("Kennung"), this);
    kennung->setObjectName(QStringLiteral("SSPanel1"));
    links->addWidget(kennung);
    Outline1 = new QTreeWidget(this);
    Outline1->setObjectName(QStringLiteral("Outline1"));
    Outline1->setHeaderHidden(true);
    Outline1->setRootIsDecorated(true);
    links->addWidget(Outline1, 1);
    mitte->addLayout(links, 2);

    auto* rechts = new QVBoxLayout;
    auto* satz = new QLabel(QStringLiteral("Rabatt-Satz"), this);
    satz->setObjectName(QStringLiteral("SSPanel2"));
    rechts->addWidget(satz);
    auto* raster = new QGridLayout;
    rechts->addLayout(raster);
    const char* const beschriftungen[] = {"Lieferant",  "Waren-/ Rabattgruppe", "Bezeichnung",  "",
                                          "Kennziffer", "Rabattsatz in %",      "Rabattfaktor", "letzte Änderung"};
    for (int i = 0; i < 8; ++i) {
        Text1[static_cast<size_t>(i)] = new QLineEdit(this);
        QLineEdit* feld = Text1[static_cast<size_t>(i)];
        feld->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        feld->setMaxLength(i <= 3 ? 40 : 15);
        // The filter sits on all eight fields, but eventFilter acts only on the rate (5) and the
        // factor (6).
        feld->installEventFilter(this);
        raster->addWidget(new QLabel(QString::fromUtf8(beschriftungen[i]), this), i, 0);
        raster->addWidget(feld, i, 1);
        // textEdited comes only from input by the user. Filling or clearing the fields from code
        // therefore leaves geaendert alone, and the callers set the flags themselves.
        connect(feld, &QLineEdit::textEdited, this, [this] { geaendert = true; });
    }
    // Holds the digit of the kind, "1" for a rate and "2" for a factor. The options below write
    // it, so it takes no typing.
    Text1[4]->setEnabled(false);
    for (int i : {5, 6}) grundlage::zahlbox_einrichten(Text1[static_cast<size_t>(i)], artikel_zahlregel);
    Command1 = new QPushButton(QStringLiteral("A"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAutoDefault(false);
    raster->addWidget(Command1, 0, 2);
    // Both options have the same parent, so Qt lets only one be checked. They stand in grid rows 5
    // and 6, beside the field each belongs to.
    Option1[0] = new QRadioButton(QStringLiteral("Rabattkennung"), this);
    Option1[1] = new QRadioButton(QStringLiteral("Faktorkennung"), this);
    for (int i = 0; i < 2; ++i) {
        Option1[static_cast<size_t>(i)]->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        raster->addWidget(Option1[static_cast<size_t>(i)], 5 + i, 2);
    }
    Label8 = new QLabel(this);
    Label9 = new QLabel(this);
    Label10 = new QLabel(this);
    Label11 = new QLabel(this);
    int n = 8;
    for (QLabel* l : {Label8, Label9, Label10, Label11}) {
        l->setObjectName(QStringLiteral("Label%1").arg(n++));
        rechts->addWidget(l);
    }
    rechts->addStretch();
    mitte->addLayout(rechts, 3);

    // Position and size as stored; the window never stores them itself.
    Fenstergeometrie lage;
    lage.Top = 1040;
    // Half the width to the left of the screen's middle: 7020 / 2 = 3510 twips.
    lage.Left = Bildschirmmitte - RABATTFENSTER_BREITE / 2;
    lage.Width = RABATTFENSTER_BREITE;
    lage.Height = RABATTFENSTER_HOEHE;
    fenstergeometrie_lesen(QStringLiteral("Rabatte"), lage);
    resize(pixel_aus_twips(lage.Width), pixel_aus_twips(lage.Height));
    // A negative stored place is raised to 0, so a Left of -300 puts the window at the left edge.
    move(pixel_aus_twips(std::max(lage.Left, 0)), pixel_aus_twips(std::max(lage.Top, 0)));
    if (lage.WindowState == 1) setWindowState(Qt::WindowMinimized);
    if (lage.WindowState == 2) setWindowState(Qt::WindowMaximized);

    connect(Option1[0], &QRadioButton::toggled, this, [this](bool an) {
        if (an) Text1[4]->setText(QStringLiteral("1"));
    });
    connect(Option1[1], &QRadioButton::toggled, this, [this](bool an) {
        if (an) Text1[4]->setText(QStringLiteral("2"));
    });
    // Comes after the two connects, because it is the toggled signal that writes the first "1"
    // into Text1[4].
    Option1[0]->setChecked(true);
    connect(Command1, &QPushButton::clicked, this, [] { funktion_fehlt_anzeigen(); });
    connect(SSCommand1, &QPushButton::clicked, this, &QWidget::close);
    connect(SSCommand2, &QPushButton::clicked, this, &Form141::hinzufuegen);
    connect(SSCommand3, &QPushButton::clicked, this, &Form141::aendern);
    connect(SSCommand4, &QPushButton::clicked, this, &Form141::loeschen);
    connect(SSCommand5, &QPushButton::clicked, this, &Form141::neu_eingeben);
    connect(SSCommand6, &QPushButton::clicked, this, &Form141::berechnen);
    connect(Outline1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* e) { gliederung_gewaehlt(e); });
    // A change of client unloads the program's window: it reads the old client's database.
    connect(&benachrichtigung(), &Benachrichtigung::mandant_gewechselt, this, [] { rabattfenster_entladen(); });

    // If the table cannot be opened, rs_ stays null and the window still appears. That is why the
    // methods working on rs_ test it first.
    try {
        rs_ = std::make_unique<Recordset>(
            Artikeldatenbank.recordset(Abfrage{RABATTFENSTER_TABELLE, {}, {{QStringLiteral("Firma"), false}}}));
        // With no rows there is nothing to show, and the window starts in the entry of a new row.
        // Otherwise the first row by Firma is shown.
        if (rs_->eof()) {
            neuer_satz = true;
        } else {
            rabattliste_fuellen();
            rabattsatz_anzeigen();
            geaendert = neuer_satz = false;
        }
    } catch (const Laufzeitfehler& f) {
        rabattfenster_fehler(QStringLiteral("Nexaro-Form: Load !"), f);
    }
}

Form141::~Form141() = default;

// Takes all eight texts first and then replaces 4, 5 and 6, whose boxes may show something other
// than what is to be stored.
Rabatteingaben Form141::eingaben() const {
    Rabatteingaben e;
    for (size_t i = 0; i < e.size(); ++i) e[i] = Text1[i]->text();
    // The rate and the factor as the number each box read, in the plain form (no zero before it
    // that the column's width would keep in its place).
    for (const size_t i : {size_t(5), size_t(6)}) e[i] = grundlage::zahlbox_text(Text1[i]);
    // The kind stored is the one the options show, also after the fields were emptied for
    // the next row (choosing the option already chosen writes no digit again).
    e[4] = Option1[1]->isChecked() ? QStringLiteral("2") : QStringLiteral("1");
    return e;
}

// The fields and bild_ are emptied together, since an empty bild_ tells "Ändern" and "Löschen"
// that no row is shown. rs_ keeps its current row and the options keep their choice.
void Form141::felder_leeren() {
    for (QLineEdit* f : Text1) f->clear();
    bild_ = {};
}

// Builds the tree in one pass, which works only because the rows arrive sorted by Firma: the rows
// A/10, A/20, B/10 give A with two groups and B with one. Unsorted rows would give a supplier
// several entries. Clearing the tree deletes its items, so no item pointer may be kept across this
// call.
void Form141::rabattliste_fuellen() {
    Outline1->clear();
    QTreeWidgetItem* lieferant = nullptr;
    QString vorher;
    try {
        Artikeldatenbank.spalten_lesen(
            Abfrage{RABATTFENSTER_TABELLE,
                    {},
                    {{QStringLiteral("Firma"), false}, {QStringLiteral("Warengruppe"), false}}},
            {QStringLiteral("Firma"), QStringLiteral("Warengruppe")}, [&](int64_t nr, const QVariantList& w) {
                const QString firma = w.at(0).toString();
                // The null test matters for a first row with an empty Firma: it equals the still
                // empty vorher, and its group would have no parent entry.
                if (!lieferant || firma != vorher) {
                    lieferant = new QTreeWidgetItem(Outline1, {trimmen(firma)});
                    // -1 marks a supplier heading; the groups carry their row number, which
                    // gliederung_gewaehlt passes to gehe_zu.
                    lieferant->setData(0, Qt::UserRole, -1);
                    lieferant->setExpanded(true);
                    vorher = firma;
                }
                auto* gruppe = new QTreeWidgetItem(lieferant, {trimmen(w.at(1).toString())});
                gruppe->setData(0, Qt::UserRole, QVariant::fromValue<qlonglong>(nr));
            });
    } catch (const Laufzeitfehler& f) {
        rabattfenster_fehler(QStringLiteral("Nexaro-Form: Load !"), f);
    }
    Outline1->expandAll();
}

void Form141::rabattsatz_anzeigen() {
    if (!rs_ || rs_->bof() || rs_->eof()) return;
    Rabatteingaben t;
    // The texts are collected before any field is touched, so a read error leaves the fields and
    // bild_ as they were.
    try {
        t = rabattsatz_anzeigetexte(*rs_);
    } catch (const Laufzeitfehler& f) {
        rabattfenster_fehler(QStringLiteral("Nexaro-Form: Load !"), f);
        return;
    }
    for (size_t i = 0; i < t.size(); ++i) {
        Text1[i]->setText(t[i]);
        // A value that was only shown does not count as typed, so leaving the box does not
        // recalculate its counterpart.
        Text1[i]->setModified(false);
    }
    // Any kind other than "2" selects the first option. If that switches the option, its handler
    // overwrites Text1[4] with "1" or "2", so the stored text is set again afterwards.
    Option1[t[4] == QLatin1String("2") ? 1 : 0]->setChecked(true);
    Text1[4]->setText(t[4]);
    // Taken last, when the fields show the row: from here on "Ändern" and "Löschen" refer to this
    // snapshot.
    bild_ = rs_->zeilenbild();
}

void Form141::gespeichertes_zeigen() {
    try {
        // Goes by the key in bild_, not by the current position of rs_. If the row is not found,
        // the fields and both flags stay as they are; if it is found, the stored values replace
        // what was typed.
        if (!rs_->gehe_zu(bild_.schluessel)) return;
        rabattsatz_anzeigen();
        rabattliste_fuellen();
    } catch (const Laufzeitfehler& f) {
        rabattfenster_fehler(QStringLiteral("Nexaro-Form: Load !"), f);
        return;
    }
    geaendert = neuer_satz = false;
}

bool Form141::eventFilter(QObject* ziel, QEvent* ereignis) {
    if (ziel == Text1[5] || ziel == Text1[6]) {
        const bool prozent = ziel == Text1[5];
        if (ereignis->type() == QEvent::FocusIn) {
            // Entering a box chooses its kind, so the kind stored follows the box entered last
            // unless the user then picks the other option.
            Option1[prozent ? 0 : 1]->setChecked(true);
        } else if (ereignis->type() == QEvent::FocusOut) {
            // The other form of the rate follows a typed one.
            QLineEdit* feld = prozent ? Text1[5] : Text1[6];
            // Only from a number: a text that is no number keeps its words beside it.
            if (feld->isModified() && grundlage::zahlbox_lesen(feld).genommen()) {
                // setText leaves the counterpart unmodified, so leaving that box later does not
                // calculate back and alter the typed value by rounding. Clearing the flag on this
                // box keeps a second visit without typing from converting again.
                Text1[prozent ? 6 : 5]->setText(prozent ? rabattfaktor_aus_prozent(feld->text())
                                                        : rabattprozent_aus_faktor(feld->text()));
                feld->setModified(false);
            }
        }
    }
    return QWidget::eventFilter(ziel, ereignis);
}

bool Form141::rabattsatz_speichern(bool als_neu) {
    // True without storing anything: a row shown and not edited is neither written nor copied, yet
    // hinzufuegen and aendern go on to empty the fields.
    if (!geaendert && !neuer_satz) return true;
    // A rate or factor that is no number is said beside it, and nothing is stored.
    if (!grundlage::zahlbox_pruefen(Text1[5]) || !grundlage::zahlbox_pruefen(Text1[6])) return false;
    if (trimmen(Text1[0]->text()).isEmpty()) {
        meldung_zeigen(QStringLiteral("Bitte Kurztext eingeben!"), MB_KRITISCH, QStringLiteral("Problem"));
        Text1[0]->setFocus();
        return false;
    }
    // "Ändern" stores only into the row the fields show: after they were emptied for a new
    // entry it would overwrite a row the user no longer sees.
    if (!als_neu && (bild_.leer() || !rs_ || rs_->bof() || rs_->eof())) {
        meldung_zeigen(QStringLiteral("Es wird kein Rabatt-Satz angezeigt, der geändert werden kann. Bitte den Eintrag "
                                      "mit \"Hinzufüg.\" als neuen Satz speichern."),
                       MB_KRITISCH, QStringLiteral("Problem"));
        return false;
    }
    // Only an addition can still arrive here without a Recordset, since the test above has turned
    // a change away.
    if (!rs_) return false;
    // The texts are copied once before the write, so the lambda works on fixed values and not on
    // the live fields.
    const Rabatteingaben e = eingaben();
    const Zeilenergebnis z = sperrwartend([&] {
        // A new row has no earlier state to compare with, so it gets no snapshot. A change passes
        // bild_, the row as it was when shown.
        return zeile_speichern(
            *rs_, als_neu, [&e](Recordset& r) { rabatteingaben_setzen(r, e); }, als_neu ? nullptr : &bild_);
    });
    if (!z.gespeichert) {
        // A foreign change has its own message, which can bring the stored row back through
        // gespeichertes_zeigen. When that call returns false, the general error box appears
        // instead.
        if (!grundlage::fremde_aenderung_melden(z.nummer, z.text, [this] { gespeichertes_zeigen(); }))
            fehlerbox_zeigen(QStringLiteral("Nexaro:Sichern !"), z.nummer, z.text);
        return false;
    }
    // The row is already stored here, so an error while showing it again is reported but the
    // result stays true. Showing it again also renews bild_.
    try {
        if (als_neu) rs_->letzter();
        rabattsatz_anzeigen();
        rabattliste_fuellen();
    } catch (const Laufzeitfehler& f) {
        rabattfenster_fehler(QStringLiteral("Nexaro:Sichern !"), f);
    }
    geaendert = neuer_satz = false;
    return true;
}

void Form141::hinzufuegen() {
    // A refused store keeps the entry.
    if (!rabattsatz_speichern(true)) return;
    felder_leeren();
    Text1[0]->setFocus();
    // With this set, pressing "Hinzufüg." on the empty fields does not pass as nothing to store
    // but reaches the checks and asks for the missing entry.
    neuer_satz = true;
    geaendert = false;
}

// Same ending as hinzufuegen: the changed row does not stay in the fields. The emptied bild_ makes
// a second "Ändern" refuse until a row is shown again.
void Form141::aendern() {
    if (!rabattsatz_speichern(false)) return;
    felder_leeren();
    Text1[0]->setFocus();
    neuer_satz = true;
    geaendert = false;
}

// Only the fields and bild_ are reset; rs_ does not move. "Löschen" pressed now therefore shows
// the current row again and deletes nothing.
void Form141::neu_eingeben() {
    felder_leeren();
    Text1[0]->setFocus();
}

void Form141::loeschen() {
    if (!rs_) return;
    // While a new row is entered, or the fields show no row, the current row is shown again
    // instead of deleting a row the user does not see.
    if (neuer_satz || bild_.leer()) {
        rabattsatz_anzeigen();
        geaendert = neuer_satz = false;
        return;
    }
    if (meldung_zeigen(QStringLiteral("Datensatz Löschen ?"), MB_JANEIN + MB_FRAGE, QStringLiteral("FRAGE")) !=
        ANTWORT_JA)
        return;
    try {
        // Deleted only while it is stored as shown: checked in the delete's transaction.
        sperrwartend([this] { rs_->loeschen(bild_); });
        // Moves to the following row, or back to the last one if there is none: of A, B, C,
        // deleting B shows C, and deleting C then shows A.
        rs_->naechster();
        if (rs_->eof()) rs_->letzter();
    } catch (const Laufzeitfehler& f) {
        // On a foreign change the row can be shown as stored now; other errors get the general
        // box. Either way the list is not rebuilt here.
        if (!grundlage::fremde_aenderung_melden(f.nummer, f.text, [this] { gespeichertes_zeigen(); }))
            rabattfenster_fehler(QStringLiteral("Nexaro:Löschen !"), f);
        return;
    }
    // The last row is gone: the list is rebuilt empty and the window goes over to the entry of a
    // new row, as it does when opened on an empty table.
    if (rs_->anzahl() == 0) {
        meldung_zeigen(QStringLiteral("Keine weiteren Datensätze vorhanden"), MB_KRITISCH, QStringLiteral("Hinweis"));
        felder_leeren();
        rabattliste_fuellen();
        neuer_satz = true;
        return;
    }
    rabattliste_fuellen();
    rabattsatz_anzeigen();
}

// A click stores nothing: the chosen row replaces whatever was typed in the fields.
void Form141::gliederung_gewaehlt(QTreeWidgetItem* eintrag) {
    if (!eintrag || !rs_) return;
    const qlonglong nr = eintrag->data(0, Qt::UserRole).toLongLong();
    // A supplier heading stands for no row, so the fields and with them bild_ are emptied.
    if (nr < 0) {
        felder_leeren();
        return;
    }
    warten_beginnen();
    try {
        if (rs_->gehe_zu(nr)) rabattsatz_anzeigen();
    } catch (const Laufzeitfehler&) {
        // A row another program deleted meanwhile is not shown; the fields stay.
    }
    geaendert = false;
    // Reached after an error too, because the catch above swallows it; otherwise the waiting state
    // would stay on.
    warten_beenden();
}

// The display is created with the first progress report, so a run that ends before reporting shows
// none, and deleting the null pointer does nothing. The reporter holds anzeige by reference and is
// meant only for the duration of this call. Its return value is passed on to the calculation
// unchanged.
void Form141::berechnen() {
    Laufanzeige* anzeige = nullptr;
    const Laufmelder melder = [this, &anzeige](const Laufstand& s) {
        if (!anzeige) anzeige = new Laufanzeige(this, QStringLiteral("Rabatte berechnen"), Label8);
        return anzeige->melder()(s);
    };
    const std::optional<Rabattergebnis> e = rabatte_berechnen(melder);
    delete anzeige;
    // Without a result the labels keep what an earlier run wrote.
    if (!e) return;
    Label9->clear();
    Label11->clear();
    // Group, rate and percentage of the last match, separated by blanks; a run without a match
    // clears the line.
    if (e->letzter_treffer)
        Label10->setText(e->letzter_treffer->gruppe + QLatin1Char(' ') + e->letzter_treffer->satz + QLatin1Char(' ') +
                         zahl_text(e->letzter_treffer->prozent));
    else
        Label10->clear();
}

void rabattfenster_zeigen(QWidget* eltern) {
    // The constructor reads the table at once, so the database must be open before the window is
    // built. If that fails, no window appears.
    if (!artikeldatenbank_oeffnen(0, 0)) return;
    einzelfenster_zeigen(rabattfenster(), eltern);
}

void rabattfenster_entladen() { delete rabattfenster().data(); }

}  // namespace artikel
