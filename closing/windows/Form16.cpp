/*
 * Shows the three sides of a year's closing balance and, while the year is open, runs the closing
 * itself. The shared Jahresstatus decides between the two faces of the window: the closing part
 * with its accounts and date, or the filled grids with sums and printing. The constructor builds
 * both and reads the stored balances of a closed year. A row chosen in Outline1 goes through
 * seite_waehlen, which hands on to seite_zeigen only once the year is closed. jahresabschluss
 * asks, runs the closing with the typed values and then switches the same window to the closed
 * face.
 */
#include "closing/windows/Form16.h"

#include "books/buchen.h"
#include "books/buecherdateien.h"
#include "books/jahr_anlegen.h"
#include "books/kontodienste.h"
#include "closing/bilanz_druck.h"
#include "foundation/fenstergeometrie.h"
#include "foundation/windows/gitter.h"
#include "closing/jahresabschluss.h"
#include "closing/schlusssalden.h"
#include "foundation/formate.h"
#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/zugriffscodes.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "printing/druckmodul.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace abschluss {

namespace {

// Title of the three questions before the closing; the window's own title is built from
// Buchungsjahr in the constructor.
const QString FENSTERTITEL = QStringLiteral("Jahresabschluß");

// Both -1 and 1 count as closed. The test is not the exact opposite of Jahresstatus == 0, which
// governs the account fields and the date: any further value would enable Buchen and Abschluß but
// leave the accounts hidden and the date locked.
bool geschlossen() { return Jahresstatus == -1 || Jahresstatus == 1; }

// Labels created without a text are filled later, by konto_anzeigen or seite_zeigen. The parent
// owns the label.
QLabel* bezeichnung(QWidget* eltern, const QString& name, const QString& text = {}) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(name);
    return l;
}

QPushButton* knopf(QWidget* eltern, const QString& name, const QString& text) {
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(name);
    return k;
}

// Drops the sign before formatting, because the column already tells the side: -250 is handed on
// as 250.
QString betrag_oder_leer(double wert) { return betrag_formatieren(std::fabs(wert), 0, 0, -1, 2); }

}  // namespace

// The order of the load at the end matters: the row is preselected before its signal is connected,
// the status decides what is visible, and the balances are read before the first page is built
// from them.
Form16::Form16(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("Form16"));
    auto* spalte = new QVBoxLayout(this);
    QWidget* leiste = nullptr;
    // Returns the layout for the buttons and hands back the bar itself through leiste, which must
    // be set before the buttons below take it as their parent.
    QHBoxLayout* bar = grundlage::menueleiste_anlegen(this, spalte, &leiste);
    befehl1 = grundlage::dialogknopf(leiste, QStringLiteral("befehl1"), QStringLiteral("i_ok"), QStringLiteral("OK"));
    befehl10 = grundlage::dialogknopf(leiste, QStringLiteral("befehl10"), QStringLiteral("i_drucke"),
                                      QStringLiteral("Drucken"));
    befehl9 = knopf(leiste, QStringLiteral("befehl9"), QString());
    for (QPushButton* k : {befehl1, befehl10, befehl9}) bar->addWidget(k);
    bar->addStretch(1);
    connect(befehl1, &QPushButton::clicked, this, &QWidget::close);
    connect(befehl10, &QPushButton::clicked, this, [] {
        const int16_t ziel = druckziel_waehlen(QStringLiteral("Ausdruck der Bilanz ..."));
        bilanz_drucken(ziel, 0);
    });

    auto* mitte = new QHBoxLayout;
    Outline1 = new QListWidget(this);
    Outline1->setObjectName(QStringLiteral("Outline1"));
    // The row number is also the index into Pic_Kenn, Gitter_ and Bilanztabelle, so a change of
    // order or number here has to be made in all of them.
    Outline1->addItems({QStringLiteral("Aktiv"), QStringLiteral("Passiv"), QStringLiteral("GuV")});
    Outline1->setMaximumWidth(pixel_aus_twips(1500));
    mitte->addWidget(Outline1);
    auto* rechts = new QVBoxLayout;
    Bezeichnung6 = bezeichnung(this, QStringLiteral("Bezeichnung6"));
    rechts->addWidget(Bezeichnung6);
    const QStringList kopf = {QStringLiteral("Konto(-Art)"), QStringLiteral("Soll"), QStringLiteral("Haben")};
    for (int i = 0; i < 3; ++i) {
        QWidget* seite = grundlage::dialogseite(this, QStringLiteral("Pic_Kenn(%1)").arg(i));
        auto* l = new QVBoxLayout(seite);
        l->setContentsMargins(0, 0, 0, 0);
        // Starts with a single row, which serves as the heading because the table's own headers
        // are hidden. seite_zeigen therefore puts its data from row 1 on.
        auto* g = new grundlage::Gitter(1, 3, seite);
        g->setObjectName(QStringLiteral("Gitter(%1)").arg(i));
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->horizontalHeader()->hide();
        g->verticalHeader()->hide();
        const int breiten[] = {3905, 1700, 1700};
        for (int s = 0; s < 3; ++s) {
            g->setColumnWidth(s, pixel_aus_twips(breiten[s]));
            auto* zelle = new QTableWidgetItem(kopf.at(s));
            zelle->setTextAlignment((s == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
            g->setItem(0, s, zelle);
        }
        l->addWidget(g);
        Pic_Kenn[size_t(i)] = seite;
        Gitter_[size_t(i)] = g;
        rechts->addWidget(seite);
        statuszeile_leeren_anbinden(g);
    }
    auto* summen = new QGridLayout;
    Bezeichnung2 = bezeichnung(this, QStringLiteral("Bezeichnung2"));
    Bezeichnung3 = bezeichnung(this, QStringLiteral("Bezeichnung3"));
    Bezeichnung7 = bezeichnung(this, QStringLiteral("Bezeichnung7"));
    Bezeichnung8 = bezeichnung(this, QStringLiteral("Bezeichnung8"));
    for (QLabel* l : {Bezeichnung2, Bezeichnung3, Bezeichnung7, Bezeichnung8}) l->setAlignment(Qt::AlignRight);
    // The first row holds the two totals, the second the difference; column 1 belongs to the left
    // side and column 2 to the right. Column 0 stays empty.
    summen->addWidget(Bezeichnung2, 0, 1);
    summen->addWidget(Bezeichnung3, 0, 2);
    summen->addWidget(Bezeichnung7, 1, 1);
    summen->addWidget(Bezeichnung8, 1, 2);
    rechts->addLayout(summen);
    mitte->addLayout(rechts, 1);
    spalte->addLayout(mitte, 1);

    // The closing part.
    Frame3D1 = new QGroupBox(QStringLiteral("Jahres-Abschluß-Konten"), this);
    Frame3D1->setObjectName(QStringLiteral("Frame3D1"));
    auto* rahmen = new QGridLayout(Frame3D1);
    Combo1 = new QComboBox(Frame3D1);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo2 = new QComboBox(Frame3D1);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    for (QComboBox* c : {Combo1, Combo2}) {
        c->setEditable(true);
        // Without this an Enter in the editable field would add the typed text to the list of
        // accounts.
        c->setInsertPolicy(QComboBox::NoInsert);
    }
    Panel3D3 = bezeichnung(Frame3D1, QStringLiteral("Panel3D3"));
    Panel3D4 = bezeichnung(Frame3D1, QStringLiteral("Panel3D4"));
    rahmen->addWidget(new QLabel(QStringLiteral("GuV"), Frame3D1), 0, 0);
    rahmen->addWidget(Combo1, 0, 1);
    rahmen->addWidget(Panel3D3, 0, 2);
    rahmen->addWidget(new QLabel(QStringLiteral("SBK"), Frame3D1), 1, 0);
    rahmen->addWidget(Combo2, 1, 1);
    rahmen->addWidget(Panel3D4, 1, 2);
    spalte->addWidget(Frame3D1);
    // The signal comes with each change of the text, typed, chosen or set by code, so the presets
    // at the end of the constructor also fill the name labels.
    connect(Combo1, &QComboBox::currentTextChanged, this, [this] { konto_anzeigen(Combo1, Panel3D3); });
    connect(Combo2, &QComboBox::currentTextChanged, this, [this] { konto_anzeigen(Combo2, Panel3D4); });

    auto* datum = new QHBoxLayout;
    datum->addWidget(bezeichnung(this, QStringLiteral("Bezeichnung1"), QStringLiteral("Abschlußdatum")));
    Text1 = new QLineEdit(QStringLiteral("31.12"), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    // Needed for the date check in eventFilter, which runs when the field loses the focus.
    Text1->installEventFilter(this);
    datum->addWidget(Text1);
    kontroll1 = new QCheckBox(QStringLiteral("&Abschluß nach Bilanzrichtlliniengesetz"), this);
    kontroll1->setObjectName(QStringLiteral("kontroll1"));
    datum->addWidget(kontroll1);
    datum->addStretch(1);
    spalte->addLayout(datum);
    Bild1 = grundlage::dialogseite(this, QStringLiteral("Bild1"));
    auto* bild = new QHBoxLayout(Bild1);
    bild->addWidget(bezeichnung(Bild1, QStringLiteral("Bezeichnung4"), QStringLiteral("Anmerkung:")));
    bild->addWidget(bezeichnung(Bild1, QStringLiteral("Bezeichnung5"),
                                QStringLiteral("Wird der Jahresabschluß durchgeführt, so sind keine Änderungen mehr "
                                               "durchführbar !")));
    spalte->addWidget(Bild1);

    auto* befehle = new QHBoxLayout;
    Befehl2 = knopf(this, QStringLiteral("Befehl2"), QStringLiteral("&Buchen"));
    Befehl3 = knopf(this, QStringLiteral("Befehl3"), QStringLiteral("&Saldenliste"));
    Befehl4 = knopf(this, QStringLiteral("Befehl4"), QStringLiteral("&Journal"));
    Command1 = knopf(this, QStringLiteral("Command1"), QStringLiteral("Umsatzsteuererkl."));
    Befehl5 = knopf(this, QStringLiteral("Befehl5"), QStringLiteral("Ab&schluß"));
    for (QPushButton* k : {Befehl2, Befehl3, Befehl4, Command1, Befehl5}) befehle->addWidget(k);
    spalte->addLayout(befehle);
    connect(Befehl2, &QPushButton::clicked, this, [] { fenster_zeigen(QStringLiteral("Form2")); });
    connect(Befehl3, &QPushButton::clicked, this, [] { fenster_zeigen(QStringLiteral("Form22")); });
    connect(Befehl4, &QPushButton::clicked, this, [] { fenster_zeigen(QStringLiteral("Form18")); });
    // Unlike the other buttons that open a window, this one asks for a right first; Form97 is not
    // opened without it.
    connect(Command1, &QPushButton::clicked, this, [] {
        if (recht_vorhanden(16)) fenster_zeigen(QStringLiteral("Form97"));
    });
    connect(Befehl5, &QPushButton::clicked, this, [this] { jahresabschluss(); });
    const struct {
        QPushButton* k;
        const char *status, *hilfe;
    } hilfen[] = {
        {Befehl2, "Es können noch div. Buchungen durchgeführt werden ...", "Buchen"},
        {Befehl3, "Die Saldenliste wird angezeigt ...", "Saldenliste"},
        {Befehl4, "Das Journal wird angezeigt ...", "Journal"},
        {befehl10, "Die Bilanz wird ausgedruckt ...", "Drucken"},
        {Befehl5, "Der Jahresabschluß wird durchgeführt (nicht rückgängig) ...", "Jahresabschluß"},
    };
    // The texts are plain char literals with umlauts, hence the explicit conversion from UTF-8.
    for (const auto& h : hilfen)
        grundlage::statushilfe_anbinden(h.k, QString::fromUtf8(h.status), QString::fromUtf8(h.hilfe));
    // The casts give the braced list one element type; a Form16* beside QPushButton* would not
    // compile.
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(befehl1), static_cast<QWidget*>(befehl9)})
        grundlage::statuszeile_leeren_anbinden(w);

    // Load.
    grundlage::fenster_positionieren(this, 0, -1);
    // Set before the connection below, so that it does not call seite_waehlen while the window is
    // still being set up.
    Outline1->setCurrentRow(0);
    connect(Outline1, &QListWidget::currentRowChanged, this, [this](int zeile) {
        if (zeile >= 0) seite_waehlen(zeile);
    });
    setWindowTitle(QStringLiteral("Schlußbilanz ") + Buchungsjahr);
    // An open year has no figures to show yet; seite_waehlen brings the grid back once the year is
    // closed.
    Gitter_[0]->hide();
    knoepfe_setzen();
    Frame3D1->setVisible(Jahresstatus == 0);
    Text1->setEnabled(Jahresstatus == 0);
    // The lists are needed only where the account fields are visible, so the walk through the
    // whole chart is spared otherwise.
    if (Jahresstatus == 0) {
        for (int klasse = 0; klasse < KLASSEN; ++klasse)
            for (int slot = 0; slot < SLOTS; ++slot)
                if (Kontentabelle[size_t(klasse)][size_t(slot)].ist_konto()) {
                    // Takes the slot first and the class second, the reverse of kontozelle and of
                    // the index order of Kontentabelle.
                    const QString t = kontotext_bilden(slot, klasse);
                    Combo1->addItem(t);
                    Combo2->addItem(t);
                }
    }
    // Must follow the filling of the lists: the first item added to an empty combo box becomes its
    // current one, and the preset number replaces it.
    Combo1->setEditText(kontozelle(Systemkonten.GuV_Klasse, Systemkonten.GuV_Slot).Nummer);
    Combo2->setEditText(kontozelle(Systemkonten.SBK_Klasse, Systemkonten.SBK_Slot).Nummer);
    for (int i = 0; i < 3; ++i) Pic_Kenn[size_t(i)]->setVisible(i == 0);
    if (geschlossen()) {
        // Has to come before seite_waehlen, which builds the page at once in a closed year.
        schlusssalden_lesen();
        seite_waehlen(0);
    }
    // The window filters its own events to catch the Insert key, which arrives here when the
    // focused child leaves it unhandled.
    installEventFilter(this);
}

// Follows Jahresstatus at the moment of the call, so it has to run again after a closing. Booking
// and closing are open to an open year, printing to a closed one.
void Form16::knoepfe_setzen() {
    Befehl5->setEnabled(!geschlossen());
    Befehl2->setEnabled(!geschlossen());
    befehl10->setVisible(geschlossen());
    befehl9->hide();
}

// Relies on konto_pruefen leaving the found account in the shared Kontoposition, so nothing that
// moves this position may come between the check and the reading. A text that fails the check
// leaves the label as it was.
void Form16::konto_anzeigen(QComboBox* feld, QLabel* name) {
    QString t = feld->currentText();
    if (konto_pruefen(t)) name->setText(rechts_trimmen(kontozelle(Kontoposition.Klasse, Kontoposition.Slot).Namen1));
}

// In an open year only the visible page changes. In a closed one the controls of the closing are
// hidden as well and the grid is rebuilt on each choice. Numbers outside 0 to 2 are ignored, which
// protects the array accesses.
void Form16::seite_waehlen(int seite) {
    if (seite < 0 || seite > 2) return;
    for (QWidget* p : Pic_Kenn) p->hide();
    Pic_Kenn[size_t(seite)]->show();
    seite_ = seite;
    if (!geschlossen()) return;
    for (QWidget* w :
         std::initializer_list<QWidget*>{kontroll1, Befehl2, Befehl3, Befehl4, Befehl5, Command1, Text1, Bild1})
        w->hide();
    Befehl2->setEnabled(false);
    // Showing Gitter_[0] is harmless on the other pages, since its parent page is hidden there.
    // Both difference labels are shown here, so this must precede seite_zeigen, which hides one of
    // them again.
    for (QWidget* w : std::initializer_list<QWidget*>{Gitter_[0], Bezeichnung2, Bezeichnung3, Bezeichnung6,
                                                      Bezeichnung7, Bezeichnung8})
        w->show();
    seite_zeigen(seite);
}

void Form16::seite_zeigen(int seite) {
    Outline1->show();
    Bezeichnung6->setText(bilanzseite_titel(seite));
    // Builds the lines of this side in Bilanztabelle; the rows and sums below are read from there.
    bilanzzeilen_aufbauen(seite);
    const Bilanzseite& b = Bilanztabelle[size_t(seite)];
    grundlage::Gitter* g = Gitter_[size_t(seite)];
    g->setRowCount(b.anzahl + 1);
    for (int r = 1; r <= b.anzahl; ++r) {
        const Bilanzzeile& z = b.zeilen[size_t(r)];
        const QString texte[3] = {z.Text, betrag_oder_leer(z.Links), betrag_oder_leer(z.Rechts)};
        for (int s = 0; s < 3; ++s) {
            auto* zelle = new QTableWidgetItem(texte[s]);
            zelle->setTextAlignment((s == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
            // The table owns its items and deletes the one it replaces, so a repeated build leaks
            // nothing.
            g->setItem(r, s, zelle);
        }
    }
    const Geld links = b.summe_links.betrag(), rechts = b.summe_rechts.betrag();
    Bezeichnung2->setText(betrag_formatieren(links, 0, -1, -1));
    Bezeichnung3->setText(betrag_formatieren(rechts, 0, -1, -1));
    // The difference stands under the larger total. Left 1200 and right 1000 put 200 into
    // Bezeichnung7; left 900 and right 1200 put 300 into Bezeichnung8. Equal totals take the
    // second branch with a difference of zero.
    if (links > rechts) {
        Bezeichnung7->setText(betrag_formatieren(links - rechts, 0, -1, -1));
        Bezeichnung7->show();
        Bezeichnung8->hide();
    } else {
        Bezeichnung8->setText(betrag_formatieren(rechts - links, 0, 0, -1));
        Bezeichnung8->show();
        Bezeichnung7->hide();
    }
}

// Any answer but the confirming one ends it before anything has changed. The second button is the
// default in all three questions, so a bare Enter does not start the closing.
void Form16::jahresabschluss() {
    if (meldung_zeigen(QStringLiteral("Wollen Sie wirklich einen Jahresabschluß durchführen ?"),
                       MB_JANEIN | MB_FRAGE | MB_ZWEITER_STANDARD, FENSTERTITEL) != ANTWORT_JA)
        return;
    if (meldung_zeigen(QStringLiteral("Bedenken Sie, daß Sie danach keine Buchungen mehr durchführen können ..."),
                       MB_OKABBRECHEN | MB_INFORMATION | MB_ZWEITER_STANDARD, FENSTERTITEL) != ANTWORT_OK)
        return;
    if (meldung_zeigen(QStringLiteral("... und den Jahresabschluß nicht rückgängig machen können !"),
                       MB_OKABBRECHEN | MB_INFORMATION | MB_ZWEITER_STANDARD, FENSTERTITEL) != ANTWORT_OK)
        return;
    warten_beginnen();
    // The windows for booking and for the list of balances are closed before the run; they are not
    // reopened if it fails.
    grundlage::fenster_schliessen({QStringLiteral("Form2"), QStringLiteral("Form22")});
    Frame3D1->hide();
    Abschlussauftrag a;
    a.GuV = Combo1->currentText();
    a.SBK = Combo2->currentText();
    a.Datum = Text1->text();
    const Abschlussergebnis e = jahresabschluss_ausfuehren(a);
    if (e.ausgang != Abschlussausgang::Abgeschlossen) {
        // The year stays open (the closing reported why): the closing part comes back.
        Frame3D1->setVisible(Jahresstatus == 0);
        // Each way out after warten_beginnen needs its own warten_beenden.
        warten_beenden();
        return;
    }
    // From here on the closed face depends on Jahresstatus already standing at closed. Unlike the
    // constructor, this path does not call schlusssalden_lesen; the page is built from what the
    // closing run left behind.
    knoepfe_setzen();
    grundlage::fenster_schliessen({QStringLiteral("Form2")});
    seite_waehlen(0);
    // Sends a signal only if another row was selected, and then builds the page a second time.
    // With row 0 already selected nothing would come, hence the direct call before it.
    Outline1->setCurrentRow(0);
    warten_beenden();
}

// Both cases only add to the normal handling: the event goes on to the base class and is not
// swallowed here.
bool Form16::eventFilter(QObject* ziel, QEvent* ereignis) {
    if (ziel == Text1 && ereignis->type() == QEvent::FocusOut) {
        QString t = Text1->text();
        // The field takes over the text returned by the check, so the closing later reads the date
        // in that form.
        Text1->setText(datum_pruefen(t, 1));
    } else if (ziel == this && ereignis->type() == QEvent::KeyPress &&
               static_cast<QKeyEvent*>(ereignis)->key() == Qt::Key_Insert) {
        QStringList zeilen;
        for (QTableWidgetItem* i : Gitter_[0]->selectedItems()) zeilen << i->text();
        // The selected cells become one line separated by tabs; an empty selection puts an empty
        // text on the clipboard.
        QApplication::clipboard()->setText(zeilen.join(QLatin1Char('\t')));
    }
    return QWidget::eventFilter(ziel, ereignis);
}

}  // namespace abschluss
