/*
 * Shows the bookings of one account or sheet in a dialog of four pages: statement, search result,
 * short list and address. The constructor copies the global choice into members, builds the
 * widgets and then fills the statement and the address. Later steps go back to the file through
 * jahr_ and name_, and a grid row becomes a record number by adding daten_.Versatz. Another
 * account or year comes in through konto_oder_jahr_waehlen, which drops what belonged to the
 * former one and loads again. Buttons, pop-up panel and function keys lead to the same methods.
 */
#include "booking/windows/Form17.h"

#include "accounts/kontoauswahl.h"
#include "accounts/kontoauszug_druck.h"
#include "accounts/nachbardienste.h"
#include "accounts/windows/Form24.h"
#include "accounts/windows/kontenfensterkit.h"
#include "books/buchen.h"
#include "books/kontodienste.h"
#include "books/windows/Form26.h"
#include "foundation/windows/gitter.h"
#include "foundation/windows/betrachterhilfe.h"
#include "booking/windows/buchungsbetrachter.h"
#include "foundation/einstellungsspeicher.h"
#include "foundation/einstellungswerte.h"
#include "foundation/formate.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/zugriffscodes.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "printing/druckmodul.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace buchen {

namespace {
// While this is true, zeile_waehlen and markierung_umschalten return at once, so no grid row is
// turned into a record number there, and the text label Bezeichnung12 is hidden.
bool auszug_sortiert() { return Sort == 1 || Sort == -1; }
// Default widths in twips, in the order of the grid's columns; they stand in where the stored
// width is out of range.
const int AUSZUG_BREITEN[8] = {1300, 700, 800, 1700, 1700, 1, 4200, 150};
// Without a layout the label is only created; the caller then places it itself, as the grid
// layouts for totals and address do.
QLabel* auszug_label(QWidget* eltern, const QString& name, QLayout* aufbau = nullptr) {
    auto* l = new QLabel(eltern);
    l->setObjectName(name);
    if (aufbau) aufbau->addWidget(l);
    return l;
}
}  // namespace

// Order matters here: the widgets must exist before the first page is shown, and art_, name_ and
// jahr_ must be set before kontoauszug_aufbauen reads the file.
Form17::Form17(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form17"));
    setAttribute(Qt::WA_DeleteOnClose);
    art_ = Auszugsart;
    // A class or slot outside the table falls back to 0, so the later accesses to Kontentabelle
    // through klasse_ and slot_ stay within its bounds.
    klasse_ = Kontoauswahl.Klasse >= 0 && Kontoauswahl.Klasse < KLASSEN ? Kontoauswahl.Klasse : 0;
    slot_ = Kontoauswahl.Slot >= 0 && Kontoauswahl.Slot < SLOTS ? Kontoauswahl.Slot : 0;
    if (art_ == 2) name_ = Blattname;

    auto* aufbau = new QVBoxLayout(this);
    QList<QPushButton*> k;
    Menue_Leiste = konten::kontenleiste_anlegen(this,
                                                {{"Befehl1", "i_ok", QStringLiteral("Abbrechen")},
                                                 {"befehl2", "i_suchen", QStringLiteral("Suchen")},
                                                 {"befehl3", "i_grafik", QStringLiteral("Grafik")},
                                                 {"befehl4", "i_journa", QStringLiteral("Journal")},
                                                 {"befehl6", "i_kontoa", QStringLiteral("Kontoausz.")},
                                                 {"befehl5", "i_drucke", QStringLiteral("Drucken")},
                                                 {"befehl7", "i_info", QStringLiteral("Info")},
                                                 {"befehl8", "i_abbrec", QStringLiteral("Abbrechen")}},
                                                k);
    aufbau->addWidget(Menue_Leiste);
    Befehl1 = k[0];
    befehl2 = k[1];
    befehl3 = k[2];
    befehl4 = k[3];
    // The bar shows befehl6 before befehl5, so the positions 4 and 5 do not follow the numbers in
    // the names. The actions and help texts below are in bar order too.
    befehl6 = k[4];
    befehl5 = k[5];
    befehl7 = k[6];
    befehl8 = k[7];
    // befehl6 appears only once a search has run; befehl8 stays hidden and has no action bound to
    // it.
    befehl6->hide();
    befehl8->hide();
    // One table serves both the bar and the pop-up panel, so its order must match the button list
    // above and the entries of the panel below.
    const std::function<void()> aktionen[7] = {
        [this] { reject(); },        [this] { auszug_suchen(); }, [this] { grafik(); }, [this] { journal_zeigen(); },
        [this] { suche_beenden(); }, [this] { drucken(); },       [this] { info(); }};
    for (int i = 0; i < 7; ++i) connect(k[i], &QPushButton::clicked, this, aktionen[i]);
    const char* const hilfe[8][2] = {
        {"Konto-Auszug aus dem Speicher des Computers entfernen ...", ""},
        {"Suchen Sie nach einem beliebigen Begriff aus allen angezeigten Buchungen ...", "Suchen"},
        {"Wechsel zur Grafikdarstellung dieses Kontos ...", "Grafik"},
        {"Anzeige des Journales ...", "Journal"},
        {"Rücksprung vom Such-Modus in die normale Anzeige ...", "Suchen-Ende"},
        {"Ausgabe dieses Konto-Auszuges auf dem Drucker ...", "Drucken"},
        {"Informationen über dieses Konto anzeigen lassen ...", "Info"},
        {"", ""}};
    for (int i = 0; i < 8; ++i)
        grundlage::statushilfe_anbinden(k[i], QString::fromUtf8(hilfe[i][0]), QString::fromUtf8(hilfe[i][1]));

    auto* kopf = new QHBoxLayout;
    Bezeichnung1 = auszug_label(this, QStringLiteral("Bezeichnung1"), kopf);
    kopf->setStretchFactor(Bezeichnung1, 1);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    kopf->addWidget(Combo1);
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    kopf->addWidget(Combo2);
    aufbau->addLayout(kopf);
    // The signal activated comes only from a choice by the user, so filling the boxes and calling
    // setCurrentIndex in code does not start a reload.
    connect(Combo1, &QComboBox::activated, this, [this](int) { konto_oder_jahr_waehlen(); });
    connect(Combo2, &QComboBox::activated, this, [this](int) { konto_oder_jahr_waehlen(); });

    // The order of these titles fixes the page numbers 0 to 3 that auszugsseite_zeigen expects.
    Outline2 = grundlage::seitenwahl_anlegen(this, aufbau, QStringLiteral("Outline2"),
                                             {QStringLiteral("Kontoauszug"), QStringLiteral("Suchergebnis"),
                                              QStringLiteral("Kurzliste"), QStringLiteral("Adresse")},
                                             seite_);
    connect(Outline2, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* e, int) { auszugsseite_zeigen(Outline2->indexOfTopLevelItem(e)); });

    // Page 0: the statement, the texts of a booking, the totals.
    auto* seite0 = new QVBoxLayout(seite_[0]);
    gitter0_ = grundlage::betrachtergitter_anlegen(
        seite_[0], QStringLiteral("gitter(0)"),
        {QStringLiteral("Beleg"), QStringLiteral("Datum"), QStringLiteral("Gegenkonto"), QStringLiteral("Soll"),
         QStringLiteral("Haben"), QStringLiteral("Zwischensumme"), QStringLiteral("Text"), QStringLiteral("K")},
        {}, {3, 4, 5});
    seite0->addWidget(gitter0_, 1);
    // Mouse events of an item view arrive at its viewport and focus events at the grid itself,
    // hence the two filters.
    gitter0_->viewport()->installEventFilter(this);
    // With tracking on, moves are reported without a pressed button as well, so the selection sum
    // follows the mouse after the selection is made.
    gitter0_->viewport()->setMouseTracking(true);
    gitter0_->installEventFilter(this);
    connect(gitter0_, &QTableWidget::cellClicked, this, [this](int zeile, int) { zeile_waehlen(zeile); });
    connect(gitter0_, &QTableWidget::cellDoubleClicked, this, [this](int zeile, int) { markierung_umschalten(zeile); });
    auto* unten = new QHBoxLayout;
    Bezeichnung12 = auszug_label(seite_[0], QStringLiteral("Bezeichnung12"), unten);
    unten->setStretchFactor(Bezeichnung12, 1);
    SSPanel1 = new QWidget(seite_[0]);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    auto* summen = new QGridLayout(SSPanel1);
    summen->addWidget(new QLabel(QStringLiteral("Summe"), SSPanel1), 0, 0);
    summen->addWidget(new QLabel(QStringLiteral("Saldo"), SSPanel1), 1, 0);
    bezeichnung8 = auszug_label(SSPanel1, QStringLiteral("bezeichnung8"));
    bezeichnung9 = auszug_label(SSPanel1, QStringLiteral("bezeichnung9"));
    bezeichnung10 = auszug_label(SSPanel1, QStringLiteral("bezeichnung10"));
    bezeichnung11 = auszug_label(SSPanel1, QStringLiteral("bezeichnung11"));
    summen->addWidget(bezeichnung8, 0, 1);
    summen->addWidget(bezeichnung9, 0, 2);
    summen->addWidget(bezeichnung10, 1, 1);
    summen->addWidget(bezeichnung11, 1, 2);
    for (QLabel* l : {bezeichnung8, bezeichnung9, bezeichnung10, bezeichnung11}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(pixel_aus_twips(1500));
    }
    unten->addWidget(SSPanel1);
    seite0->addLayout(unten);

    gitter1_ = splittpanel_anlegen(seite_[0], Panel1);
    // This panel belongs to no layout and floats over the page; that is why it needs adjustSize
    // here and raise whenever it is shown.
    Panel3D1 = new QWidget(seite_[0]);
    Panel3D1->setObjectName(QStringLiteral("Panel3D1"));
    Panel3D1->setAutoFillBackground(true);
    auto* p3 = new QHBoxLayout(Panel3D1);
    p3->addWidget(new QLabel(QStringLiteral("Summe"), Panel3D1));
    Bezeichnung15 = auszug_label(Panel3D1, QStringLiteral("Bezeichnung15"), p3);
    Panel3D1->adjustSize();
    Panel3D1->hide();

    // Page 1: the search result.
    suchseite_anlegen(seite_[1], false, Label20, List2);

    // Page 2: the short list.
    auto* seite2 = new QVBoxLayout(seite_[2]);
    Outline1 = new QTreeWidget(seite_[2]);
    Outline1->setObjectName(QStringLiteral("Outline1"));
    Outline1->setHeaderHidden(true);
    seite2->addWidget(Outline1);

    // Page 3: the address.
    auto* seite3 = new QGridLayout(seite_[3]);
    seite3->addWidget(new QLabel(QStringLiteral("Adresse zum Konto"), seite_[3]), 0, 0, 1, 2);
    const char* const felder[7] = {"Name (N/V)",         "Straße", "PLZ/Ort", "Telefon", "Telefax", "Kundennummer",
                                   "Zahlungsbedingungen"};
    for (int i = 0; i < 7; ++i) {
        seite3->addWidget(new QLabel(QString::fromUtf8(felder[i]), seite_[3]), i + 1, 0);
        adresse_[i] = auszug_label(seite_[3], QStringLiteral("Label%1").arg(11 + i));
        seite3->addWidget(adresse_[i], i + 1, 1);
    }
    seite3->addWidget(new QLabel(QStringLiteral("Bemerkungen"), seite_[3]), 8, 0);
    label18 = new QPlainTextEdit(seite_[3]);
    label18->setObjectName(QStringLiteral("label18"));
    label18->setReadOnly(true);
    seite3->addWidget(label18, 8, 1);

    // The pop-up panel of buttons.
    PopUpMenue = new QWidget(this);
    PopUpMenue->setObjectName(QStringLiteral("PopUpMenue"));
    PopUpMenue->setAutoFillBackground(true);
    auto* pop = new QVBoxLayout(PopUpMenue);
    const char* const eintraege[7] = {"Menue", "Suchen", "Grafik", "Journal", "Kontoauszug", "Drucken", "Konten-Info"};
    for (int i = 0; i < 7; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(eintraege[i]), PopUpMenue);
        b->setObjectName(QStringLiteral("SSCommand%1").arg(i + 1));
        // Push buttons in a QDialog are auto-default unless told otherwise; without this the Enter
        // key could trigger an entry of the panel.
        b->setAutoDefault(false);
        // The lambda keeps its own copy, because aktionen is a local array that is gone once the
        // constructor returns.
        const std::function<void()> aktion = aktionen[i];
        connect(b, &QPushButton::clicked, this, [this, aktion] {
            PopUpMenue->hide();
            aktion();
        });
        pop->addWidget(b);
    }
    PopUpMenue->adjustSize();
    PopUpMenue->hide();

    // Loading.
    resize(pixel_aus_twips(9645), pixel_aus_twips(5910));
    // Half the default width is taken off the centre: with Bildschirmmitte at 9600 the left edge
    // is 9600 - 4822 = 4778 twips. The call for the window geometry follows, so that its result is
    // the one that stands.
    move(pixel_aus_twips(Bildschirmmitte - 9645 / 2), pixel_aus_twips(1040));
    grundlage::fenstergeometrie_anwenden(this, QStringLiteral("Kontoauszug"));
    auszugsseite_zeigen(0);
    Bezeichnung12->setVisible(!auszug_sortiert());
    gitter0_->setShowGrid(Gitter_Kontoauszug != 0);
    gitter1_->setShowGrid(Gitter_Kontoauszug != 0);
    for (int s = 0; s < 8; ++s) {
        // The width is read as a floating number and accepted only from 0 to below 1e6, which also
        // keeps the cast to int in range. A stored -5 in column 0 therefore gives 1300.
        const double b = ini_zahl_lesen(QStringLiteral("Fenster"), QStringLiteral("Auszug_Gitter%1").arg(s),
                                        zahl_text(AUSZUG_BREITEN[s]), QStringLiteral("ZELVO_K.INI"));
        gitter0_->setColumnWidth(s, pixel_aus_twips(b >= 0 && b < 1e6 ? static_cast<int>(b) : AUSZUG_BREITEN[s]));
    }
    // The Zwischensumme column follows the setting, whatever width was stored.
    if (Spalte_Kontoauszug == -1)
        gitter0_->setColumnWidth(5, pixel_aus_twips(1700));
    else
        gitter0_->setColumnHidden(5, true);
    // A sheet is no entry of the account table, so the graph button, both choice boxes and the
    // Gegenkonto column are taken away.
    if (art_ == 2) {
        befehl3->hide();
        Combo1->hide();
        Combo2->hide();
        gitter0_->setColumnHidden(2, true);
    }
    if (art_ == 1 || art_ == -1) {
        // The number is compared while the box is filled, so the account asked for ends up
        // preselected.
        const QString gesucht = Kontentabelle[static_cast<size_t>(klasse_)][static_cast<size_t>(slot_)].Nummer;
        for (int klasse = 0; klasse < KLASSEN; ++klasse)
            for (int slot = 0; slot < SLOTS; ++slot) {
                const KontoSatz& konto = Kontentabelle[static_cast<size_t>(klasse)][static_cast<size_t>(slot)];
                // Unused slots are skipped, so a position in the box says nothing about class and
                // slot; konto_oder_jahr_waehlen therefore goes by the text.
                if (!konto.ist_konto()) continue;
                Combo1->addItem(kontotext_bilden(slot, klasse));
                if (konto.Nummer == gesucht) Combo1->setCurrentIndex(Combo1->count() - 1);
            }
        name_ = gesucht;
    } else {
        Combo1->hide();
    }
    // The year box offers 1990 to the last year of the year list (2028 at least) and
    // preselects the open year.
    jahr_ = aktuelles_jahr();
    const QStringList jahre = Jahresliste.isEmpty() ? jahresliste_bilden() : Jahresliste;
    const int bis = std::max(2028, jahre.last().toInt());
    for (int j = ERSTES_JAHR; j <= bis; ++j) {
        Combo2->addItem(zahl_text(j));
        if (trimmen(zahl_text(j)) == jahr_) Combo2->setCurrentIndex(Combo2->count() - 1);
    }
    kontoauszug_aufbauen();
    kontoadresse_zeigen();
}

// Rebuilds heading, rows and totals from the file of jahr_ and name_. For an account name_ is
// taken from the table again, so a caller has to set klasse_, slot_ and jahr_ beforehand.
void Form17::kontoauszug_aufbauen() {
    warten_beginnen();
    Panel3D1->hide();
    if (art_ == 1 || art_ == -1) {
        const KontoSatz& konto = Kontentabelle[static_cast<size_t>(klasse_)][static_cast<size_t>(slot_)];
        Bezeichnung1->setText(text_fest(konto.Nummer, 5) + text_fest(konto.Namen1, 40));
        name_ = konto.Nummer;
    } else {
        Bezeichnung1->setText(name_);
    }
    setWindowTitle(QStringLiteral("Konto-Auszug: ") + name_.left(11));
    // Row 0 holds no booking and is kept; bookings start at row 1, so booking data sits at index
    // row - 1 in daten_.Zeilen.
    gitter0_->setRowCount(1);
    // Emptied before reading, so that no rows, totals or offset of the account shown before can
    // remain.
    daten_ = Kontoauszugsdaten();
    try {
        kontoauszug_lesen(jahr_, name_, !auszug_sortiert(), daten_);
    } catch (const Laufzeitfehler& f) {
        // An account without a file shows an empty statement. A file that is damaged (its
        // last record cut off), held or unreadable is said, naming it: an empty list, zero
        // totals, and no figure of part of it.
        daten_ = Kontoauszugsdaten();
        if (f.nummer != 53) {
            // The wait state is ended for the message and begun again afterwards, so that the call
            // at the end of the method still has its counterpart.
            warten_beenden();
            buecherdatei_nicht_gezeigt(QStringLiteral("Die Kontodatei"), kontenblatt_pfad(jahr_, name_), f.nummer,
                                       windowTitle());
            warten_beginnen();
        }
    }
    // Three bookings give four rows, filled from 1 to 3.
    gitter0_->setRowCount(static_cast<int>(daten_.Zeilen.size()) + 1);
    int zeile = 1;
    for (const Auszugszeile& z : daten_.Zeilen) {
        const auto zellen = auszug_gitterzeile(z, Gitter_Platz == -1);
        grundlage::betrachtergitter_zeile_setzen(gitter0_, zeile++, zellen.data(), static_cast<int>(zellen.size()));
    }
    bezeichnung8->setText(ansichtssumme(daten_.SummeSoll));
    bezeichnung9->setText(ansichtssumme(daten_.SummeHaben));
    const Auszugssaldo saldo = auszug_saldo(daten_.SummeSoll, daten_.SummeHaben);
    bezeichnung10->setText(saldo.Soll);
    bezeichnung11->setText(saldo.Haben);
    // A side is hidden only when it is empty and the other one is not. With a Soll text and no
    // Haben text only the Soll label shows; with both empty, both labels stay visible.
    bezeichnung10->setVisible(!saldo.Soll.isEmpty() || saldo.Haben.isEmpty());
    bezeichnung11->setVisible(!saldo.Haben.isEmpty() || saldo.Soll.isEmpty());
    warten_beenden();
}

void Form17::kontoadresse_zeigen() {
    if (art_ != 1 && art_ != -1) return;
    warten_beginnen();
    const QString schluessel = Kontentabelle[static_cast<size_t>(klasse_)][static_cast<size_t>(slot_)].Adressschluessel;
    AdresseSatz a;
    // A blank key, or one of 40 null characters, counts as no address, and the lookup is then not
    // made at all.
    if (!trimmen(schluessel).isEmpty() && schluessel != QString(40, QChar(0)) &&
        adresse_zum_schluessel(schluessel, a)) {
        const QString werte[7] = {a.NACHNAME + QLatin1Char(' ') + a.VORNAME,
                                  a.STRASSE,
                                  a.PLZ1 + QLatin1Char(' ') + a.ort1,
                                  a.TELEFON,
                                  a.TELEFAX,
                                  a.KUNDENNR,
                                  a.ZAHLUNGSZIEL};
        for (int i = 0; i < 7; ++i) adresse_[i]->setText(werte[i]);
        label18->setPlainText(a.BEMERKUNG);
    }
    warten_beenden();
}

// Exactly one page is visible at a time. Numbers outside 0 to 3 are ignored, which covers the -1
// that indexOfTopLevelItem gives for an item that is not at top level. Setting the current item
// keeps Outline2 in step when the call comes from code, and it does not raise itemClicked again.
void Form17::auszugsseite_zeigen(int seite) {
    if (seite < 0 || seite > 3) return;
    for (QWidget* s : seite_) s->hide();
    seite_[seite]->show();
    Outline2->setCurrentItem(Outline2->topLevelItem(seite));
    // The short list is built when its page is first opened, and again after a change of account
    // or year has cleared the flag.
    if (seite == 2 && !kurzliste_gebaut_) kurzliste_fuellen();
}

void Form17::kurzliste_fuellen() {
    warten_beginnen();
    Outline1->clear();
    Outline1->setFont(QFont(QStringLiteral("courier new")));
    try {
        QTreeWidgetItem* schluessel = nullptr;
        for (const Kurzlisteneintrag& e : kurzliste_bilden(jahr_, name_)) {
            // A new parent node begins whenever the key differs from the one before: the keys 12,
            // 12, 15 give two nodes with two and one lines. Equal keys must therefore follow one
            // another to share a node.
            if (!schluessel || schluessel->text(0) != e.Schluessel) {
                schluessel = new QTreeWidgetItem(QStringList(e.Schluessel));
                Outline1->addTopLevelItem(schluessel);
            }
            schluessel->addChild(new QTreeWidgetItem(QStringList(e.Zeile)));
        }
    } catch (const Laufzeitfehler&) {
    }
    // Set after a failed read as well, so returning to the page does not try the file again.
    kurzliste_gebaut_ = true;
    warten_beenden();
}

// Shows the texts and split lines of the booking in a grid row. Row 0 and the -1 that rowAt gives
// below the last row are both turned away here, so callers may pass them on unchecked.
void Form17::zeile_waehlen(int zeile) {
    if (auszug_sortiert() || gesperrt_ || zeile < 1) return;
    // Records are counted in the file, rows in the grid: with an offset of 100, row 3 is record
    // 103.
    const int64_t r = daten_.Versatz + zeile;
    try {
        const KontenblattSatz b = auszug_satz_lesen(jahr_, name_, r);
        Bezeichnung12->setText(buchungstexte(r, b.Text1, b.Text2, b.Text3, QLatin1Char('\n')));
        splittzeilen_zeigen(gitter1_, b.Splittkonten, b.Splittbetraege);
    } catch (const Laufzeitfehler& f) {
        grundlage::ansicht_fehler_zeigen(f, true, QStringLiteral("Fehler !"));
    }
}

// Switches the check mark of a booking in the file first and only then in the grid and in daten_,
// so a failed write leaves the display as it was.
void Form17::markierung_umschalten(int zeile) {
    if (auszug_sortiert() || gesperrt_ || zeile < 1) return;
    try {
        // The file shown is opened again: no other file can receive the mark.
        const int16_t neu = auszug_markierung_umschalten(jahr_, name_, daten_.Versatz + zeile);
        // The new state comes back from the call: -1 is marked and shows an X, anything else
        // clears the cell.
        gitter0_->item(zeile, 7)->setText(neu == -1 ? QStringLiteral("X") : QString());
        daten_.Zeilen[static_cast<size_t>(zeile - 1)].Satz.Frei2 = neu;
    } catch (const Laufzeitfehler& f) {
        grundlage::ansicht_fehler_zeigen(f, true, QStringLiteral("Fehler !"));
    }
}

void Form17::auswahlsumme_zeigen() {
    const QList<QTableWidgetSelectionRange> bereiche = gitter0_->selectedRanges();
    if (bereiche.isEmpty()) return;
    // Several selected ranges are joined into one span from the topmost to the lowest row: rows 2
    // to 4 and 8 to 9 are summed as 2 to 9.
    int von = bereiche.first().topRow(), bis = bereiche.first().bottomRow();
    for (const QTableWidgetSelectionRange& b : bereiche) {
        von = std::min(von, b.topRow());
        bis = std::max(bis, b.bottomRow());
    }
    // A selection that includes row 0 is counted from the first booking.
    von = std::max(von, 1);
    double summe = 0;
    try {
        summe = auszug_auswahlsumme(jahr_, name_, daten_.Versatz + von, daten_.Versatz + bis);
    } catch (const Laufzeitfehler&) {
    }
    Panel3D1->raise();
    Panel3D1->show();
    Bezeichnung15->setText(ansichtssumme(summe));
}

void Form17::auszug_suchen() {
    // Asked before the wait state begins, so that the user is not prompted during it.
    grundlage::suchbegriff_abfragen(Suchbegriff);
    warten_beginnen();
    auszugsseite_zeigen(1);
    List2->clear();
    Label20->setText(Suchbegriff);
    try {
        // The hits are gathered apart and added in one go; if the read fails, the result list
        // stays empty.
        QStringList zeilen;
        for (const Suchtreffer& t : auszug_durchsuchen(jahr_, name_, Suchbegriff)) zeilen << t.Zeile;
        List2->addItems(zeilen);
    } catch (const Laufzeitfehler&) {
    }
    befehl6->show();
    warten_beenden();
}

// Leads from the search back to the normal view. F5 can call it without a search before it, which
// does no harm, as it only sets pages and buttons to their normal state.
void Form17::suche_beenden() {
    if (!auszug_sortiert()) auszugsseite_zeigen(0);
    if (art_ != 2) befehl3->show();
    befehl5->show();
    befehl6->hide();
    SSPanel1->show();
    Bezeichnung12->setVisible(!auszug_sortiert());
}

// Account and year are both checked before any member changes, so a refused choice leaves the
// statement shown as it is.
void Form17::konto_oder_jahr_waehlen() {
    if (art_ != 1 && art_ != -1) return;
    QString text = Combo1->currentText();
    if (!konto_pruefen(text)) return;
    const QString jahr = trimmen(Combo2->currentText());
    if (!auszugsjahr_vorhanden(jahr)) {
        // A year without a folder shows nothing new; the box returns to the year shown.
        for (int i = 0; i < Combo2->count(); ++i)
            if (trimmen(Combo2->itemText(i)) == jahr_) Combo2->setCurrentIndex(i);
        return;
    }
    // The position is read from Kontoposition, and only after konto_pruefen has accepted the text.
    klasse_ = Kontoposition.Klasse;
    slot_ = Kontoposition.Slot;
    // The global choice is moved along, so that windows that go by it meet the account now shown
    // here.
    Kontoauswahl.Klasse = Kontoposition.Klasse;
    Kontoauswahl.Slot = Kontoposition.Slot;
    jahr_ = jahr;
    // Search hits and short list belong to the former account or year and must go before the new
    // statement is shown.
    List2->clear();
    kurzliste_gebaut_ = false;
    kontoauszug_aufbauen();
    kontoadresse_zeigen();
    auszugsseite_zeigen(0);
}

void Form17::drucken() {
    // From here on this window ignores row clicks and check marks; nothing in the class sets the
    // flag back.
    gesperrt_ = true;
    if (art_ == 1 || art_ == -1) {
        // An account is printed for the month chosen here, whereas a sheet passes 0 as its month.
        // Both print by jahr_ and name_, whatever the global choice is by then.
        const int16_t monat = konten::monat_waehlen();
        const int16_t ziel = druckziel_waehlen(QStringLiteral("Ausdruck eines Kontoauszuges ..."));
        kontoauszug_jahr_drucken(ziel, jahr_, name_, KONTOAUSZUG_KONTO, monat);
    } else if (art_ == 2) {
        const int16_t ziel = druckziel_waehlen(QStringLiteral("Ausdruck eines Kontoauszuges ..."));
        kontoauszug_jahr_drucken(ziel, jahr_, name_, KONTOAUSZUG_MONATSBLATT, 0);
    }
}

void Form17::grafik() {
    gesperrt_ = true;
    // The statistics window takes this window's account over.
    Aufrufkonto = trimmen(name_);
    Aufrufmodus = 2;
    fenster_zeigen(QStringLiteral("Form8"));
}

void Form17::journal_zeigen() { fenster_zeigen(QStringLiteral("Form18")); }

void Form17::info() {
    if (art_ != 1 && art_ != -1) return;
    // Another window may have moved the global choice since this one was opened, so it is set back
    // to the account shown before the info window appears.
    Kontoauswahl.Klasse = static_cast<int16_t>(klasse_);
    Kontoauswahl.Slot = static_cast<int16_t>(slot_);
    konten::Form24::zeigen();
}

// The grid is handed over only while the statement page is visible; on the other pages the call
// gets a null pointer.
void Form17::kopieren() { grundlage::betrachtergitter_kopieren(seite_[0]->isVisible() ? gitter0_ : nullptr); }

// The position is expected in coordinates of the dialog, the parent of the panel.
void Form17::popup_zeigen(const QPoint& ort) {
    PopUpMenue->move(ort);
    PopUpMenue->raise();
    PopUpMenue->show();
}

// Handled keys return without reaching QDialog; the others, Enter among them, keep its standard
// behaviour.
void Form17::keyPressEvent(QKeyEvent* ereignis) {
    switch (ereignis->key()) {
    case Qt::Key_Escape: reject(); return;
    case Qt::Key_F2: auszug_suchen(); return;
    case Qt::Key_F3: grafik(); return;
    case Qt::Key_F4: journal_zeigen(); return;
    case Qt::Key_F5: suche_beenden(); return;
    case Qt::Key_F6: drucken(); return;
    case Qt::Key_F7: info(); return;
    case Qt::Key_F8: {
        // Created under this window's parent, so it stays open when the statement is closed, and
        // it frees itself on its own closing.
        auto* grafik = new buecher::Form52(parentWidget());
        grafik->setAttribute(Qt::WA_DeleteOnClose);
        grafik->show();
        return;
    }
    case Qt::Key_Insert: kopieren(); return;
    default: QDialog::keyPressEvent(ereignis);
    }
}

// Only watches: each event is passed on afterwards, so selecting and clicking in the grid keep
// working.
bool Form17::eventFilter(QObject* ziel, QEvent* ereignis) {
    if (ziel == gitter0_->viewport()) {
        switch (ereignis->type()) {
        case QEvent::MouseButtonPress: {
            auto* m = static_cast<QMouseEvent*>(ereignis);
            // The same click is mapped twice: into the dialog for the pop-up panel, and further
            // down into page 0 for the split panel.
            const QPoint ort = gitter0_->viewport()->mapTo(this, m->position().toPoint());
            PopUpMenue->hide();
            if (m->button() == Qt::RightButton) {
                popup_zeigen(ort);
            } else if (m->button() == Qt::LeftButton && art_ == 1) {
                Panel1->move(gitter0_->viewport()->mapTo(seite_[0], m->position().toPoint()));
                Panel1->raise();
                Panel1->show();
                zeile_waehlen(gitter0_->rowAt(m->position().toPoint().y()));
                Panel3D1->raise();
                Panel3D1->show();
            }
            break;
        }
        case QEvent::MouseButtonRelease:
            Panel3D1->hide();
            Panel1->hide();
            break;
        case QEvent::MouseMove:
            // Each move over the grid asks for the sum again from the file, as long as something
            // is selected.
            if (!gitter0_->selectedRanges().isEmpty()) auswahlsumme_zeigen();
            break;
        default: break;
        }
    } else if (ziel == gitter0_) {
        if (ereignis->type() == QEvent::FocusIn)
            statuszeile_setzen(QStringLiteral("Aufstellung der bisherigen Buchungen auf diesem Konto ..."), QString());
        else if (ereignis->type() == QEvent::FocusOut)
            statuszeile_setzen(QString(), QString());
    }
    return QDialog::eventFilter(ziel, ereignis);
}

// Covers clicks that reach the dialog itself; the position is already in its coordinates and needs
// no mapping. Hiding first lets a left click close the panel.
void Form17::mousePressEvent(QMouseEvent* ereignis) {
    PopUpMenue->hide();
    if (ereignis->button() == Qt::RightButton) popup_zeigen(ereignis->position().toPoint());
    QDialog::mousePressEvent(ereignis);
}

void Form17::done(int ergebnis) {
    // The flag makes sure that geometry and column widths are saved once, even if done is called
    // again.
    if (!geschlossen_) {
        geschlossen_ = true;
        grundlage::fenstergeometrie_sichern(this, QStringLiteral("Kontoauszug"));
        for (int s = 0; s < 8; ++s) {
            // Qt reports a width of 0 for a hidden column, so 1 is stored in its place. Widths go
            // out in twips, the unit in which the constructor reads them.
            const int breite = gitter0_->isColumnHidden(s) ? 1 : twips_aus_pixel(gitter0_->columnWidth(s));
            ini_schreiben(QStringLiteral("Fenster"), QStringLiteral("Auszug_Gitter%1").arg(s), zahl_text(breite),
                          QStringLiteral("ZELVO_K.INI"));
        }
        kurzliste_gebaut_ = false;
    }
    QDialog::done(ergebnis);
}

}  // namespace buchen
