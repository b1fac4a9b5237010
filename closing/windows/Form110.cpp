/*
 * Shows revenues or expenses side by side, as a bar chart on one page and as a table on the other.
 * A button computes the list for its kind and puts it into the grid; the list and its title stay
 * in the window, and the chart is drawn from them when a page is chosen. The chart is wider than
 * the box around it, so the scroll bar moves it sideways and an event filter fits it whenever the
 * box changes size.
 */
#include "closing/windows/Form110.h"

#include "foundation/fenstergeometrie.h"
#include "foundation/windows/ansichtshilfe.h"
#include "foundation/windows/gitter.h"
#include "foundation/formate.h"
#include "foundation/meldungen.h"
#include "foundation/windows/diagramm.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "platform/laufzeit.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace abschluss {

// Builds the controls first and loads the data last, because filling the list needs the grid and
// drawing needs the chart. The widgets get a parent or a layout of this window, so Qt deletes them
// with it.
Form110::Form110(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("Form110"));
    setWindowTitle(QStringLiteral("Vergleich der Erlöse und Aufwendungen"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(pixel_aus_twips(9270), pixel_aus_twips(4740));
    auto* spalte = new QVBoxLayout(this);
    QWidget* leiste = nullptr;
    QHBoxLayout* bar = grundlage::menueleiste_anlegen(this, spalte, &leiste);
    befehl1 = grundlage::dialogknopf(leiste, QStringLiteral("befehl1"), QStringLiteral("i_ok"), QStringLiteral("OK"));
    befehl2 = grundlage::dialogknopf(leiste, QStringLiteral("befehl2"), QStringLiteral("i_nichts"), QString());
    befehl3 = grundlage::dialogknopf(leiste, QStringLiteral("befehl3"), QStringLiteral("i_nichts"), QString());
    // These two always show their captions.
    befehl2->setText(QStringLiteral("Erlöse"));
    befehl3->setText(QStringLiteral("Aufwend."));
    for (QPushButton* k : {befehl1, befehl2, befehl3}) bar->addWidget(k);
    bar->addStretch(1);
    connect(befehl1, &QPushButton::clicked, this, &QWidget::close);
    connect(befehl2, &QPushButton::clicked, this, [this] { vergleichsliste_fuellen(true); });
    connect(befehl3, &QPushButton::clicked, this, [this] { vergleichsliste_fuellen(false); });
    grundlage::statushilfe_anbinden(befehl1, QStringLiteral("Dieses Modul wird beendet ..."), QStringLiteral("OK"));
    grundlage::statushilfe_anbinden(befehl2, QStringLiteral("Es werden die Erlöse ausgewählt ..."),
                                    QStringLiteral("Erlöse"));
    grundlage::statushilfe_anbinden(befehl3, QStringLiteral("Es werden die Aufwendungen ausgewählt ..."),
                                    QStringLiteral("Aufwendungen"));
    grundlage::statuszeile_leeren_anbinden(leiste);

    auto* mitte = new QHBoxLayout;
    Outline1 = new QListWidget(this);
    Outline1->setObjectName(QStringLiteral("Outline1"));
    Outline1->setFixedWidth(pixel_aus_twips(1455));
    mitte->addWidget(Outline1);
    Pic_Kenn[0] = grundlage::dialogseite(this, QStringLiteral("Pic_Kenn(0)"));
    auto* grafikseite = new QVBoxLayout(Pic_Kenn[0]);
    Picture2 = new QWidget(Pic_Kenn[0]);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setAutoFillBackground(true);
    Picture2->setStyleSheet(QStringLiteral("background: white"));
    Graph1 = new grundlage::Diagramm(Picture2, QStringLiteral("Graph1"));
    HScroll1 = new QScrollBar(Qt::Horizontal, Pic_Kenn[0]);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    // The range goes 5 beyond both ends, so the chart can be pushed slightly past either edge of
    // its box; 0 is the left-aligned position.
    HScroll1->setRange(-5, 105);
    HScroll1->setValue(0);
    grafikseite->addWidget(Picture2, 1);
    grafikseite->addWidget(HScroll1);
    connect(HScroll1, &QScrollBar::valueChanged, this, &Form110::graph_schieben);
    Pic_Kenn[1] = grundlage::dialogseite(this, QStringLiteral("Pic_Kenn(1)"));
    auto* tabellenseite = new QVBoxLayout(Pic_Kenn[1]);
    // Starts with the one row that carries the headings; vergleichsliste_fuellen adds the account
    // rows below it.
    gitter_ = grundlage::ansichtsgitter_grundform(Pic_Kenn[1], QStringLiteral("gitter(0)"), 1, 3, {875, 4412, 1500});
    tabellenseite->addWidget(gitter_);
    for (QWidget* p : Pic_Kenn) mitte->addWidget(p, 1);
    spalte->addLayout(mitte, 1);

    // Load.
    Outline1->addItems({QStringLiteral("Grafik"), QStringLiteral("Tabelle")});
    Outline1->setCurrentRow(0);
    const char* kopf[3] = {"Konto", "Bezeichnung", "Saldo"};
    for (int s = 0; s < 3; ++s) {
        auto* z = new QTableWidgetItem(QString::fromUtf8(kopf[s]));
        z->setTextAlignment((s == 2 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        gitter_->setItem(0, s, z);
    }
    // itemClicked reacts to the user's click and not to setCurrentRow above, so the first page has
    // to be chosen by the direct call at the end.
    connect(Outline1, &QListWidget::itemClicked, this, [this](QListWidgetItem* e) { seite_waehlen(Outline1->row(e)); });
    Pic_Kenn[1]->hide();
    // The filter goes in after Graph1 and HScroll1 exist, since it uses both. No layout manages
    // the chart inside Picture2, so it gets its size from the filter.
    Picture2->installEventFilter(this);
    // Must come before seite_waehlen, which draws at once from the list and title set here.
    vergleichsliste_fuellen(true);
    seite_waehlen(0);
}

void Form110::vergleichsliste_fuellen(bool erloese) {
    warten_beginnen();
    liste_ = vergleichsliste_berechnen(erloese);
    // A run that takes no account shows an empty list, not the previous one.
    const int n = static_cast<int>(liste_.size());
    // Row 0 stays the heading, hence one more row than entries. Going from 10 accounts to 4 sets 5
    // rows, and Qt drops the surplus rows with their items.
    gitter_->setRowCount(n + 1);
    for (int r = 1; r <= n; ++r) {
        // Grid row 1 shows list entry 0.
        const Vergleichseintrag& e = liste_[size_t(r - 1)];
        const QString texte[3] = {e.Konto, rechts_trimmen(e.Namen1), betrag_formatieren(e.Saldo, 0, 0, -1, 2)};
        for (int s = 0; s < 3; ++s) {
            auto* z = new QTableWidgetItem(texte[s]);
            z->setTextAlignment((s == 2 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            // The grid takes ownership of the new item and deletes the one that was in the cell,
            // so repeated filling does not pile up items.
            gitter_->setItem(r, s, z);
        }
    }
    titel_ = erloese ? QStringLiteral("Erlöse") : QStringLiteral("Aufwendungen");
    warten_beenden();
}

void Form110::seite_waehlen(int seite) {
    if (seite < 0 || seite > 1) return;
    // Both pages are hidden before one is shown, as they share the same layout and would otherwise
    // stand next to each other.
    for (QWidget* p : Pic_Kenn) p->hide();
    Pic_Kenn[seite]->show();
    seite_ = seite;
    vergleichsgrafik_zeichnen();
}

void Form110::vergleichsgrafik_zeichnen() {
    grundlage::Diagrammdaten d;
    d.Titel = titel_;
    // With no entries the chart gets the title and no series, so the bars of the earlier list do
    // not stay on screen.
    if (liste_.empty()) {
        Graph1->zeichnen(d);
        return;
    }
    // The first bar stays empty and unlabelled (a blank: a category axis drops an empty
    // label); the balances as booked, not converted.
    d.Beschriftungen << QStringLiteral(" ");
    // The leading 0 belongs to the blank label, which keeps labels and values the same length: two
    // accounts give three of each.
    QList<double> werte{0};
    for (const Vergleichseintrag& e : liste_) {
        d.Beschriftungen << trimmen(e.Konto);
        werte << e.Saldo;
    }
    d.Reihen << werte;
    Graph1->zeichnen(d);
}

void Form110::graph_schieben(int wert) {
    // At 100 the graph's right edge meets the right edge of its box.
    const int ueberstand = Graph1->width() - Picture2->width();
    // Multiplies before dividing, because whole-number division of wert by 100 would give 0 for
    // nearly the entire range. With an overhang of 400 pixels, 50 moves the chart to -200, 100 to
    // -400 and -5 to 20.
    Graph1->move(-ueberstand * wert / 100, Graph1->y());
}

bool Form110::eventFilter(QObject* ziel, QEvent* ereignis) {
    // The graph is wider than its box by 5760 twips and scrolls within it.
    if (ziel == Picture2 && ereignis->type() == QEvent::Resize) {
        Graph1->resize(Picture2->width() + pixel_aus_twips(5760), Picture2->height());
        // The scroll position is applied again after the resize, so the chart stays where the bar
        // says for its new width.
        graph_schieben(HScroll1->value());
    }
    // The event is passed on and not consumed, so Picture2 still handles its own resize.
    return QWidget::eventFilter(ziel, ereignis);
}

}  // namespace abschluss
