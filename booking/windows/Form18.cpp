/*
 * Builds and runs a dialog that shows the tail of one year's journal in a grid, with a search
 * page, reversal, printing and copying beside it. The constructor makes the widgets, connects them
 * and calls laden(), which fixes ordner_ and fills ansicht_; record reads and the search then use
 * that folder. A click on a grid row or on a search hit becomes a record number in gewaehlt_,
 * which storno_oeffnen() later hands on. The value Sort, kept outside the window, decides whether
 * the grid can be used. Buttons and function keys lead to the same methods.
 */
#include "booking/windows/Form18.h"

#include "accounts/kontoauswahl.h"
#include "accounts/windows/kontenfensterkit.h"
#include "booking/journal_druck.h"
#include "books/windows/Form34.h"
#include "foundation/windows/gitter.h"
#include "foundation/windows/betrachterhilfe.h"
#include "booking/windows/buchungsbetrachter.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/windows/fensterdienste.h"
#include "platform/laufzeit.h"
#include "printing/druckmodul.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace buchen {

namespace {
// With Sort at 1 or -1, laden() hides the grid, the booking texts and the reversal button, and row
// clicks do nothing. Other values show them, though storno_oeffnen() insists on exactly 0.
bool journal_sortiert() { return Sort == 1 || Sort == -1; }
}  // namespace

Form18::Form18(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form18"));
    // Qt deletes the window once it is closed, so it has to be created with new, and a pointer to
    // it must not be used after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* aufbau = new QVBoxLayout(this);
    QList<QPushButton*> k;
    Menue_Leiste = konten::kontenleiste_anlegen(this,
                                                {{"befehl1", "i_ok", QStringLiteral("OK")},
                                                 {"befehl2", "i_suchen", QStringLiteral("Suchen")},
                                                 {"befehl3", "i_aender", QStringLiteral("Storno")},
                                                 {"befehl5", "i_journa", QStringLiteral("Journal")},
                                                 {"SSCommand1", "i_drucke", QStringLiteral("Drucken")}},
                                                k);
    aufbau->addWidget(Menue_Leiste);
    // The buttons come back in the order of the list above, so a new entry in the middle of that
    // list shifts these indices.
    befehl1 = k[0];
    befehl2 = k[1];
    befehl3 = k[2];
    befehl5 = k[3];
    SSCommand1 = k[4];
    befehl5->hide();
    connect(befehl1, &QPushButton::clicked, this, [this] { reject(); });
    connect(befehl2, &QPushButton::clicked, this, [this] { journal_suchen(); });
    connect(befehl3, &QPushButton::clicked, this, [this] { storno_oeffnen(); });
    connect(befehl5, &QPushButton::clicked, this, [this] { zurueck_zum_journal(); });
    connect(SSCommand1, &QPushButton::clicked, this, [this] { journal_drucken_starten(); });
    grundlage::statushilfe_anbinden(
        befehl1, QStringLiteral("Abbruch der Funktion Journal und aus dem Speicher des Computers löschen ..."),
        QString());
    grundlage::statushilfe_anbinden(befehl2,
                                    QStringLiteral("Sie können einen Text aus den Buchungssätzen suchen lassen ..."),
                                    QStringLiteral("Suchen"));
    grundlage::statushilfe_anbinden(befehl5, QStringLiteral("Rückkehr aus der Such-Routine ins normale Journal ..."),
                                    QStringLiteral("Journal"));
    grundlage::statushilfe_anbinden(SSCommand1, QStringLiteral("Das Journal wird ausgedruckt ..."),
                                    QStringLiteral("Drucken"));

    Bezeichnung1 = new QLabel(QStringLiteral("JOURNAL"), this);
    Bezeichnung1->setObjectName(QStringLiteral("Bezeichnung1"));
    aufbau->addWidget(Bezeichnung1);

    Outline1 = grundlage::seitenwahl_anlegen(this, aufbau, QStringLiteral("Outline1"),
                                             {QStringLiteral("Journal"), QStringLiteral("Suchergebnis")}, seite_);
    Outline1->setCurrentItem(Outline1->topLevelItem(0));
    // itemClicked reports clicks of the user, not setCurrentItem(), so journalseite_zeigen() can
    // set the current entry without calling itself again.
    connect(Outline1, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* e, int) { journalseite_zeigen(Outline1->indexOfTopLevelItem(e)); });

    auto* seite0 = new QVBoxLayout(seite_[0]);
    gitter0_ = grundlage::betrachtergitter_anlegen(
        seite_[0], QStringLiteral("gitter(0)"),
        {QStringLiteral("Beleg"), QStringLiteral("Datum"), QStringLiteral("Soll-K."), QStringLiteral("Haben-K."),
         QStringLiteral("Betrag"), QStringLiteral("Text"), QStringLiteral("K")},
        {1300, 700, 800, 800, 1700, 4200, 150}, {4});
    seite0->addWidget(gitter0_);
    // Mouse presses on cells arrive at the viewport, not at the table itself, so the filter has to
    // sit there for eventFilter() to see them.
    gitter0_->viewport()->installEventFilter(this);
    connect(gitter0_, &QTableWidget::cellClicked, this, [this](int zeile, int) { zeile_waehlen(zeile); });
    connect(gitter0_, &QTableWidget::cellDoubleClicked, this, [this](int zeile, int) { markierung_umschalten(zeile); });

    suchseite_anlegen(seite_[1], true, Label20, List2);
    connect(List2, &QListWidget::itemClicked, this, [this](QListWidgetItem* e) { treffer_waehlen(List2->row(e)); });

    Bezeichnung8 = new QLabel(this);
    Bezeichnung8->setObjectName(QStringLiteral("Bezeichnung8"));
    aufbau->addWidget(Bezeichnung8);

    gitter1_ = splittpanel_anlegen(this, Panel1);

    resize(pixel_aus_twips(9675), pixel_aus_twips(6000));
    // Half of 9330 is 4665, so the left edge lies 4665 twips left of the middle. The geometry kept
    // under "Journal", the key done() saves with, is applied after this default.
    move(pixel_aus_twips(Bildschirmmitte - 9330 / 2), pixel_aus_twips(1040));
    grundlage::fenstergeometrie_anwenden(this, QStringLiteral("Journal"));
    // Comes last because loading already writes to both grids, the text label and the reversal
    // button.
    laden();
}

void Form18::laden() {
    warten_beginnen();
    journalseite_zeigen(0);
    // Taken once and kept: later reads stay with this year even when the program moves to another
    // one, which storno_oeffnen() checks for.
    ordner_ = jahresordner();
    setWindowTitle(QStringLiteral("JOURNAL-Auszug ") + aktuelles_jahr());
    gitter0_->setShowGrid(Gitter_Journal != 0);
    gitter1_->setShowGrid(Gitter_Journal != 0);
    journal_anordnen();
    gitter0_->setVisible(!journal_sortiert());
    befehl3->setVisible(!journal_sortiert());
    Bezeichnung8->setVisible(!journal_sortiert());
    try {
        journalansicht_laden(ordner_, !journal_sortiert(), ansicht_);
        // One row more than there are records: row 0 holds no booking, and the first record goes
        // to row 1. The click handlers rely on this offset.
        gitter0_->setRowCount(static_cast<int>(ansicht_.Saetze.size()) + 1);
        int zeile = 1;
        for (const JournalSatz& s : ansicht_.Saetze) {
            const auto zellen = journal_gitterzeile(s, Gitter_Platz == -1);
            grundlage::betrachtergitter_zeile_setzen(gitter0_, zeile++, zellen.data(), static_cast<int>(zellen.size()));
        }
    } catch (const Laufzeitfehler& f) {
        // A missing journal is an error of its own; one that is damaged (its last record cut
        // off), held or unreadable is said, naming it, as the other viewers say it. No
        // booking is shown.
        ansicht_ = Journalansicht();
        // Just row 0 is left, which zeile_waehlen() and markierung_umschalten() refuse, so no
        // click can reach a record of the emptied view.
        gitter0_->setRowCount(1);
        warten_beenden();
        if (f.nummer == 53)
            fehlerbox_zeigen(QStringLiteral("Fehler !"), f.nummer, f.text);
        else
            buecherdatei_nicht_gezeigt(QStringLiteral("Das Journal"), journalpfad(ordner_), f.nummer, windowTitle());
        return;
    }
    warten_beenden();
}

void Form18::zeile_waehlen(int zeile) {
    if (zeile < 1 || journal_sortiert()) return;
    // Row 1 is the first record loaded. With ErsterSatz at 50, row 3 gives 50 + 3 - 1 = record 52.
    const int64_t r = ansicht_.ErsterSatz + zeile - 1;
    gewaehlt_ = r;
    try {
        const JournalSatz satz = journal_satz_lesen(ordner_, r);
        Bezeichnung8->setText(buchungstexte(r, satz.Text1, satz.Text2, satz.Text3, QLatin1Char('\r')));
        splittzeilen_zeigen(gitter1_, satz.Splittkonten, satz.Splittbetraege);
        // A record whose Splittkennung is -1 takes the reversal button away; choosing another row
        // brings it back.
        befehl3->setVisible(satz.Splittkennung != -1);
    } catch (const Laufzeitfehler& f) {
        grundlage::ansicht_fehler_zeigen(f, false, QStringLiteral("Fehler !"));
    }
}

void Form18::markierung_umschalten(int zeile) {
    if (zeile < 1 || journal_sortiert()) return;
    const int64_t r = ansicht_.ErsterSatz + zeile - 1;
    gewaehlt_ = r;
    try {
        // The file is changed first and returns the new state. If that throws, the cell keeps its
        // old mark, so the grid doesn't show a mark that was not stored.
        const int16_t neu = journal_markierung_umschalten(ordner_, r);
        const QString zelle = neu == -1 ? QStringLiteral("X") : QString();
        gitter0_->item(zeile, 6)->setText(zelle);
    } catch (const Laufzeitfehler& f) {
        grundlage::ansicht_fehler_zeigen(f, true, QStringLiteral("Fehler !"));
    }
}

void Form18::journal_suchen() {
    grundlage::suchbegriff_abfragen(Suchbegriff);
    warten_beginnen();
    journalseite_zeigen(1);
    Label20->setText(Suchbegriff);
    List2->clear();
    // Entry n of this list belongs to line n of List2. Both are emptied together and filled in the
    // same order, which treffer_waehlen() needs to find the record.
    ergebnissaetze_.clear();
    try {
        const QList<Suchtreffer> treffer = journal_durchsuchen(ordner_, Suchbegriff);
        QStringList zeilen;
        for (const Suchtreffer& t : treffer) {
            zeilen << t.Zeile;
            ergebnissaetze_ << t.Satz;
        }
        List2->addItems(zeilen);
    } catch (const Laufzeitfehler&) {
        // The search goes on after an error without a message: what was found stays listed.
    }
    befehl5->hide();
    warten_beenden();
}

void Form18::treffer_waehlen(int zeile) {
    // The row is -1 for an item that is not in the list; the upper bound guards the lookup below.
    if (zeile < 0 || zeile >= ergebnissaetze_.size()) return;
    gewaehlt_ = ergebnissaetze_.at(zeile);
    try {
        const JournalSatz satz = journal_satz_lesen(ordner_, gewaehlt_);
        Bezeichnung8->setText(buchungstexte(satz.Text1, satz.Text2, satz.Text3, QLatin1Char('\r')));
    } catch (const Laufzeitfehler& f) {
        grundlage::ansicht_fehler_zeigen(f, false, QStringLiteral("Fehler !"));
    }
    befehl3->show();
}

void Form18::storno_oeffnen() {
    if (Sort != 0) return;
    // Only a booking: record 1 is the journal's header, and nothing chosen opens nothing.
    // A window left on another year than the open one reverses nothing.
    if (gewaehlt_ < 2 || ordner_ != jahresordner()) return;
    befehl3->hide();
    // Records count from 1 with the header first, so record 2 is booking 1: the number handed over
    // is one less than the record.
    buecher::buchungsaenderung_zeigen(static_cast<int>(gewaehlt_ - 1), parentWidget());
}

void Form18::zurueck_zum_journal() {
    journalseite_zeigen(0);
    Outline1->setCurrentItem(Outline1->topLevelItem(0));
    gitter0_->setVisible(!journal_sortiert());
    befehl3->show();
    SSCommand1->show();
}

void Form18::journalseite_zeigen(int seite) {
    // indexOfTopLevelItem() gives -1 for an entry that is not at the top level; such a value must
    // not reach the two-element array.
    if (seite < 0 || seite > 1) return;
    seite_[0]->hide();
    seite_[1]->hide();
    seite_[seite]->show();
    Outline1->setCurrentItem(Outline1->topLevelItem(seite));
}

void Form18::journal_drucken_starten() {
    const int16_t ziel = druckziel_waehlen(QStringLiteral("Ausdruck des Journals ..."));
    journal_drucken(ziel);
}

void Form18::journal_kopieren() { grundlage::betrachtergitter_kopieren(seite_[0]->isVisible() ? gitter0_ : nullptr); }

void Form18::journal_anordnen() {
    if (isMinimized()) return;
    Bezeichnung8->setMinimumHeight(pixel_aus_twips(700));
}

void Form18::keyPressEvent(QKeyEvent* ereignis) {
    switch (ereignis->key()) {
    case Qt::Key_Escape: reject(); return;
    case Qt::Key_F2: journal_suchen(); return;
    case Qt::Key_F3:
        // The key follows the button: where the button is hidden, for example for a split record,
        // F3 does nothing either.
        if (befehl3->isVisible()) storno_oeffnen();
        return;
    case Qt::Key_F4: zurueck_zum_journal(); return;
    case Qt::Key_F6: journal_drucken_starten(); return;
    case Qt::Key_Insert: journal_kopieren(); return;
    default: QDialog::keyPressEvent(ereignis);
    }
}

bool Form18::eventFilter(QObject* ziel, QEvent* ereignis) {
    if (ziel == gitter0_->viewport()) {
        if (ereignis->type() == QEvent::MouseButtonPress) {
            auto* m = static_cast<QMouseEvent*>(ereignis);
            if (m->button() == Qt::LeftButton) {
                // rowAt() gives -1 below the last row, which zeile_waehlen() ignores. For a
                // booking it fills the split grid before the panel is brought up at the pointer.
                const int zeile = gitter0_->rowAt(m->position().toPoint().y());
                zeile_waehlen(zeile);
                Panel1->move(gitter0_->viewport()->mapTo(this, m->position().toPoint()));
                Panel1->raise();
                Panel1->show();
            }
        } else if (ereignis->type() == QEvent::MouseButtonRelease) {
            // The split panel stays up while the mouse button is held. The event still goes on to
            // the base class, so the grid handles its clicks as usual.
            Panel1->hide();
        }
    }
    return QDialog::eventFilter(ziel, ereignis);
}

void Form18::resizeEvent(QResizeEvent* ereignis) {
    QDialog::resizeEvent(ereignis);
    journal_anordnen();
}

void Form18::done(int ergebnis) {
    if (!geschlossen_) {
        // Set before saving, so the geometry is stored once however often closing comes through
        // here. It is saved while the window still stands, as the base call hides it.
        geschlossen_ = true;
        grundlage::fenstergeometrie_sichern(this, QStringLiteral("Journal"));
    }
    QDialog::done(ergebnis);
}

}  // namespace buchen
