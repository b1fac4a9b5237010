/*
 * Carries the closing balances of a closed year over into the opening balance of the next one. The
 * callback installed by einrichten reads them into the global Uebernahmeseiten and then refreshes
 * the open window or opens one; the window itself keeps no copy of the rows. vorjahr_waehlen
 * starts the selection of the year, zeilen_zeigen puts the result into the two grids, and
 * eroeffnungsbilanz_uebernehmen books it. gebucht_ links booking and closing: as long as it is
 * false, closing or destroying the window cancels the takeover.
 */
#include "closing/windows/Form69.h"

#include "books/buecherports.h"
#include "books/buecherdateien.h"
#include "books/eroeffnungsbilanz.h"
#include "closing/eroeffnung.h"
#include "foundation/benachrichtigung.h"
#include "foundation/formate.h"
#include "foundation/hostmodul.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/Form15.h"
#include "foundation/zugriffscodes.h"
#include "platform/meldung.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace abschluss {

namespace {

// Set by the constructor and emptied by QPointer itself when the dialog is destroyed, so offen()
// returns null afterwards instead of a dangling pointer.
QPointer<Form69> Offenes_Fenster;

QString betrag(double wert) { return betrag_formatieren(wert, 0, 0, -1, 2); }
QString betrag(Geld wert) { return betrag_formatieren(wert, 0, 0, -1); }

}  // namespace

// Builds the button bar, the voucher and date fields and one grid with two totals per side. It
// ends with zeilen_zeigen because the callback may open the window after the reading is done, so
// rows can already be waiting.
Form69::Form69(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form69"));
    setWindowTitle(QStringLiteral("Übernahme der Eröffnungsbilanz"));
    Offenes_Fenster = this;
    auto* spalte = new QVBoxLayout(this);
    QWidget* leiste = nullptr;
    QHBoxLayout* knoepfe = grundlage::menueleiste_anlegen(this, spalte, &leiste);
    auto* befehl1 = grundlage::dialogknopf(leiste, QStringLiteral("befehl1"), QStringLiteral("i_abbrec"),
                                           QStringLiteral("Abbrechen"));
    befehl2_ = grundlage::dialogknopf(leiste, QStringLiteral("befehl2"), QStringLiteral("i_nichts"),
                                      QStringLiteral("&SBK einlesen"));
    befehl3_ = grundlage::dialogknopf(leiste, QStringLiteral("befehl3"), QStringLiteral("i_nichts"),
                                      QStringLiteral("&EBK bilden"));
    auto* befehl4 =
        grundlage::dialogknopf(leiste, QStringLiteral("befehl4"), QStringLiteral("i_aender"), QStringLiteral("Ändern"));
    befehl4->setVisible(false);
    for (QPushButton* k : {befehl1, befehl2_, befehl3_, befehl4}) knoepfe->addWidget(k);
    knoepfe->addStretch(1);
    grundlage::statushilfe_anbinden(befehl1, QStringLiteral("Das Fenster wird geschlossen ..."), QString());
    grundlage::statushilfe_anbinden(befehl2_, QStringLiteral("Die Schlußbilanz aus dem Vorjahr wird eingelesen ..."),
                                    QStringLiteral("Einlesen"));
    grundlage::statushilfe_anbinden(befehl3_, QStringLiteral("Es wird eine neue EBK gebildet (aus dem Vorhahr) ..."),
                                    QStringLiteral("EBK"));
    grundlage::statuszeile_leeren_anbinden(leiste);
    connect(befehl1, &QPushButton::clicked, this, &QDialog::close);
    connect(befehl2_, &QPushButton::clicked, this, [this] { vorjahr_waehlen(); });
    connect(befehl3_, &QPushButton::clicked, this, [this] { eroeffnungsbilanz_uebernehmen(); });
    connect(befehl4, &QPushButton::clicked, this, [] { funktion_fehlt_anzeigen(); });

    auto* kopf = new QGridLayout;
    text1_ = new QLineEdit(QStringLiteral("EBK"), this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setMaxLength(9);
    text2_ = new QLineEdit(QStringLiteral("01.01"), this);
    text2_->setObjectName(QStringLiteral("Text2"));
    text2_->setMaxLength(5);
    kopf->addWidget(new QLabel(QStringLiteral("Beleg"), this), 0, 0);
    kopf->addWidget(text1_, 0, 1);
    kopf->addWidget(new QLabel(QStringLiteral("Datum"), this), 0, 2);
    kopf->addWidget(text2_, 0, 3);
    spalte->addLayout(kopf);

    const char* summennamen[4] = {"bezeichnung7", "Bezeichnung3", "bezeichnung8", "Bezeichnung4"};
    // Side s is the index into gitter_ and Uebernahmeseiten alike, 0 for AKTIVA and 1 for PASSIVA.
    // The totals lie flat in summen_ at 2 * s + i: the second total of PASSIVA is 2 * 1 + 1 = 3,
    // named "Bezeichnung4".
    for (int s = 0; s < 2; ++s) {
        spalte->addWidget(new QLabel(s == 0 ? QStringLiteral("AKTIVA") : QStringLiteral("PASSIVA"), this));
        auto* g = new QTableWidget(0, 3, this);
        g->setObjectName(QStringLiteral("Gitter(%1)").arg(s));
        g->setHorizontalHeaderLabels(s == 0 ? QStringList{QStringLiteral("Konto"), QStringLiteral("Betrag Aktiv"),
                                                          QStringLiteral("Betrag Passiv")}
                                            : QStringList{QStringLiteral("Konto"), QStringLiteral("Betrag Passiv"),
                                                          QStringLiteral("Betrag Aktiv")});
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        gitter_[size_t(s)] = g;
        spalte->addWidget(g);
        auto* zeile = new QHBoxLayout;
        for (int i = 0; i < 2; ++i) {
            auto* l = new QLabel(this);
            l->setObjectName(QString::fromLatin1(summennamen[2 * s + i]));
            l->setAlignment(Qt::AlignRight);
            summen_[size_t(2 * s + i)] = l;
            zeile->addWidget(l);
        }
        spalte->addLayout(zeile);
    }
    grundlage::fenster_positionieren(this, 1, -1);
    zeilen_zeigen();
}

// Covers a window that is destroyed without a close event. After an ordinary close without booking
// the cancelling runs a second time here, so uebernahme_abbrechen has to bear being called twice.
Form69::~Form69() {
    if (!gebucht_) uebernahme_abbrechen();
}

Form69* Form69::offen() { return Offenes_Fenster.data(); }

// The lambda captures nothing and looks the window up when it runs, so it can stay installed while
// windows come and go.
void Form69::einrichten() {
    Buecherports.eroeffnungsbilanz_vorbereiten = [] {
        QString fehler;
        warten_beginnen();
        const bool gelesen = eroeffnungsbilanz_einlesen(fehler);
        // The waiting state ends before the message box appears, so the user does not answer it
        // while the program still shows itself as busy.
        warten_beenden();
        if (!gelesen) meldung_zeigen(fehler, MB_AUSRUF, QStringLiteral("EBK"));
        // An open window is refreshed in place. Otherwise a new one is opened, whose constructor
        // shows the same rows. Both happen after a failed reading too, once the error has been
        // confirmed.
        if (Form69* f = offen())
            f->zeilen_zeigen();
        else
            fenster_zeigen(QStringLiteral("Form69"));
    };
}

// Rebuilds both grids and the totals from Uebernahmeseiten, and decides whether booking is
// possible.
void Form69::zeilen_zeigen() {
    for (int s = 0; s < 2; ++s) {
        const Uebernahmeseite& seite = Uebernahmeseiten[size_t(s)];
        QTableWidget* g = gitter_[size_t(s)];
        // Two rows more than the data, which starts at grid row 1: three entries give five grid
        // rows, with row 0 and row 4 left blank.
        g->setRowCount(int(seite.zeilen.size()) + 2);
        g->clearContents();
        for (size_t r = 0; r < seite.zeilen.size(); ++r) {
            const Uebernahmezeile& z = seite.zeilen[r];
            g->setItem(int(r) + 1, 0, new QTableWidgetItem(z.Text));
            // A title row carries text and no amount.
            if (z.Titel) continue;
            // The larger of the two amounts decides the column, and that amount is shown without
            // its sign. Links 500 and Rechts 0 go to column 1 as 500, Links 0 and Rechts 300 to
            // column 2 as 300; equal amounts go to column 1.
            const int spalte = z.Links >= z.Rechts ? 1 : 2;
            auto* zelle = new QTableWidgetItem(betrag(spalte == 1 ? std::abs(z.Links) : std::abs(z.Rechts)));
            zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            g->setItem(int(r) + 1, spalte, zelle);
        }
        summen_[size_t(2 * s)]->setText(betrag(seite.summe_links));
        summen_[size_t(2 * s + 1)]->setText(betrag(seite.summe_rechts));
    }
    // Booking needs rows on at least one side, so the button stays grey until a reading has
    // brought some.
    befehl3_->setEnabled(!Uebernahmeseiten[0].zeilen.empty() || !Uebernahmeseiten[1].zeilen.empty());
}

// Lets the user choose the year to take over from. The outcome comes back through globals:
// NeuanlageAngefordert tells whether a new year was asked for, and Uebernahmeseiten holds what was
// read.
void Form69::vorjahr_waehlen() {
    NeuesJahrModus = -1;
    // Cleared before the selection, so that a -1 found afterwards stems from this selection and
    // not from an earlier one.
    NeuanlageAngefordert = 0;
    hostmodul().mandant_auswaehlen(0);
    if (NeuanlageAngefordert == -1) {
        // A new year is of no use here: the takeover needs the closed year to read from.
        uebernahme_abbrechen();
        meldung_zeigen(
            QStringLiteral("Also, ein neues Jahr kann ich hier nicht gebrauchen ! Bitte ein bestehendes Jahr laden !"),
            MB_AUSRUF, QStringLiteral("EBK"));
        return;
    }
    // A selection left without a year (or with a year that gave nothing to take over)
    // ends the takeover.
    if (Uebernahmeseiten[0].zeilen.empty() && Uebernahmeseiten[1].zeilen.empty()) {
        uebernahme_abbrechen();
        return;
    }
    // Once rows have been read, a second reading is barred. The button comes back when a booking
    // fails.
    befehl2_->setEnabled(false);
}

// Books the rows under the voucher and date as typed; the texts go to eroeffnungsbilanz_buchen
// unchecked, and its error text is what the user sees on failure.
void Form69::eroeffnungsbilanz_uebernehmen() {
    QString fehler;
    if (!eroeffnungsbilanz_buchen(text1_->text(), text2_->text(), this, fehler)) {
        meldung_zeigen(fehler, MB_AUSRUF, QStringLiteral("EBK"));
        // A takeover that failed left no year: it can be started again from the reading.
        zeilen_zeigen();
        befehl2_->setEnabled(true);
        return;
    }
    // Has to be set before close(), because closeEvent would otherwise cancel the takeover that
    // has just been booked.
    gebucht_ = true;
    meldung_zeigen(QStringLiteral("Die Eröffnungsbilanz wurde aus der SBK übernommen und abgeschlossen !"), MB_AUSRUF,
                   QStringLiteral("EBK"));
    meldung_zeigen(QStringLiteral("Aus Sicherheitsgründen, müssen Sie die Zugriffscodes neu aktivieren ..."), MB_AUSRUF,
                   QStringLiteral("EBK"));
    // The rights of the new year are set anew by whom may set them.
    if (recht_vorhanden(9)) grundlage::zugriffscode_aendern();
    emit benachrichtigung().hauptfenster_geaendert();
    close();
}

// Cancels first and then lets QDialog close, so the takeover has ended by the time the window
// disappears.
void Form69::closeEvent(QCloseEvent* e) {
    if (!gebucht_) uebernahme_abbrechen();
    QDialog::closeEvent(e);
}

void Form69::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    // QDialog itself answers Escape with reject(), which hides the window without a close event.
    // Calling close() leads through closeEvent, where an unbooked takeover is cancelled.
    case Qt::Key_Escape: close(); return;
    // click() does nothing on a disabled button, so F2 and F3 obey the same locks as the mouse.
    case Qt::Key_F2: befehl2_->click(); return;
    case Qt::Key_F3: befehl3_->click(); return;
    default: QDialog::keyPressEvent(e);
    }
}

}  // namespace abschluss
