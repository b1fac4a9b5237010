/*
 * Shows a computed list as a table with a fixed total row beneath it, or as a graph in the table's
 * place. The constructor creates the grids, the graph and the buttons, then summenliste_aufbauen
 * fills them from liste_, which grafik_zeichnen also reads for the points. After that
 * befehl2_klick only switches visibility and nothing is computed again. Both views have a print
 * button of their own, shown together with the view.
 */
#include "booking/windows/Form47.h"

#include "accounts/kontenarten.h"
#include "accounts/windows/kontenfensterkit.h"
#include "booking/summenliste_druck.h"
#include "foundation/windows/ansichtshilfe.h"
#include "books/gitterzellen.h"
#include "foundation/windows/gitter.h"
#include "foundation/einstellungswerte.h"
#include "foundation/meldungen.h"
#include "foundation/windows/diagramm.h"
#include "foundation/windows/fensterdienste.h"
#include "platform/meldung.h"
#include "printing/druckerausgabe.h"
#include "printing/windows/druckfensterhilfe.h"
#include "printing/druckmodul.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace buchen {

namespace {
// The order must match the cells written below each heading: the line's text first, then the four
// values in the order texte() gives them.
const char* const SUMMENLISTE_KOPF[] = {"Kontenart", "Summe Soll", "Summe Haben", "Saldo S", "Saldo H"};
}  // namespace

Form47::Form47(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form47"));
    setWindowTitle(QStringLiteral("Summenliste"));
    auto* aufbau = new QVBoxLayout(this);
    QList<QPushButton*> k;
    aufbau->addWidget(konten::kontenleiste_anlegen(this,
                                                   {{"befehl1", "i_ok", QStringLiteral("OK")},
                                                    {"befehl2", "i_grafik", QStringLiteral("Grafik")},
                                                    {"befehl3", "i_drucke", QStringLiteral("Drucken")},
                                                    {"befehl6", "i_drucke", QStringLiteral("Drucken")}},
                                                   k));
    // The list k follows the order of the button descriptions above, so index 2 is befehl3 and
    // index 3 is befehl6. Inserting a button there shifts these indexes and the connections below.
    befehl3_ = k[2];
    befehl6_ = k[3];
    connect(k[0], &QPushButton::clicked, this, [this] { accept(); });
    connect(k[1], &QPushButton::clicked, this, [this] { befehl2_klick(); });
    connect(k[2], &QPushButton::clicked, this, [this] { befehl3_klick(); });
    connect(k[3], &QPushButton::clicked, this, [this] { befehl6_klick(); });
    grundlage::statushilfe_anbinden(k[0], QStringLiteral("Die Summenliste wird verlassen ..."), QString());
    grundlage::statushilfe_anbinden(k[1], QStringLiteral("Eine Grafik zur Summenliste kann angesehen werden ..."),
                                    QStringLiteral("Grafik"));
    grundlage::statushilfe_anbinden(k[2], QStringLiteral("Ausgabe der Grafik auf dem Drucker ..."),
                                    QStringLiteral("Drucken"));
    grundlage::statuszeile_leeren_anbinden(this);
    // The print buttons of the graph and of the list stand at one place.
    grundlage::an_einem_platz({befehl3_, befehl6_});
    // The window opens with the table, so the graph's print button starts hidden, as graph1_ does
    // further down. befehl2_klick relies on this matching start.
    befehl3_->hide();

    // Row 0 takes the headings. With letzte_zeile at 9 the grid gets 11 rows, the heading and ten
    // list lines.
    const int zeilen = aktive_gliederung().letzte_zeile + 2;
    const bool linien = Gitter_Summenliste != 0;
    // Both grids use the same widths and alignments, so that the totals stand under their columns.
    const std::initializer_list<int> breiten = {2050, 1600, 1600, 1600, 1600};
    const std::initializer_list<Qt::Alignment> ausrichtung = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight,
                                                              Qt::AlignRight, Qt::AlignRight};
    gitter0_ =
        grundlage::ansichtsgitter_anlegen(this, QStringLiteral("Gitter(0)"), zeilen, breiten, ausrichtung, linien);
    gitter1_ =
        grundlage::ansichtsgitter_anlegen(this, QStringLiteral("Gitter(1)"), zeilen, breiten, ausrichtung, linien);
    // The total grid is created with as many rows as the table, but only row 0 is used. The height
    // is fixed to that one row plus the frame at top and bottom, and the scroll bar is off so the
    // empty rows stay out of reach.
    gitter1_->setFixedHeight(gitter1_->rowHeight(0) + 2 * gitter1_->frameWidth());
    gitter1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // In a Qt scroll area the mouse is over the viewport, so the status help is bound there and
    // not to the grid itself.
    for (grundlage::Gitter* g : {gitter0_, gitter1_})
        grundlage::statushilfe_anbinden(g->viewport(), QStringLiteral("Aufstellung als Tabelle ..."),
                                        QStringLiteral("Tabelle"));

    graph1_ = new grundlage::Diagramm(this, QStringLiteral("Graph1"));
    graph1_->hide();
    grundlage::statushilfe_anbinden(graph1_->viewport(), QStringLiteral("(Mit Doppelclick eine andere Ansicht ...)"),
                                    QStringLiteral("Grafik"));
    // Table and graph have the same stretch and only one of them is visible, so the shown one
    // takes all the free height above the total row.
    aufbau->addWidget(gitter0_, 1);
    aufbau->addWidget(graph1_, 1);
    aufbau->addWidget(gitter1_);

    resize(pixel_aus_twips(8775), pixel_aus_twips(4950));
    // This comes last because it writes into the grids and the graph created above.
    summenliste_aufbauen();
}

void Form47::summenliste_aufbauen() {
    warten_beginnen();
    grundlage::fenster_positionieren(this, 0, -1);
    // The leading :: is needed: without it the name would find this member function instead of the
    // global one that computes the list.
    liste_ = ::summenliste_aufbauen();
    if (!liste_.gelesen) {
        // The balance file could not be read (said): no totals and no graph.
        warten_beenden();
        return;
    }
    for (int s = 0; s < 5; ++s) gitterzelle_schreiben(gitter0_, 0, s, QString::fromUtf8(SUMMENLISTE_KOPF[s]));
    // Entry t goes to row t + 1, below the headings: entry 0 is written to row 1.
    for (size_t t = 0; t < liste_.Zeilen.size(); ++t) {
        const Summenzeile& z = liste_.Zeilen[t];
        const int zeile = static_cast<int>(t) + 1;
        gitterzelle_schreiben(gitter0_, zeile, 0, z.Text);
        const auto texte = z.texte(false);
        for (int s = 0; s < 4; ++s) gitterzelle_schreiben(gitter0_, zeile, s + 1, texte[static_cast<size_t>(s)]);
    }
    gitterzelle_schreiben(gitter1_, 0, 0, liste_.Summe.Text);
    const auto summe = liste_.Summe.texte(false);
    for (int s = 0; s < 4; ++s) gitterzelle_schreiben(gitter1_, 0, s + 1, summe[static_cast<size_t>(s)]);
    // After this message the call below still runs and passes an empty point list, while the table
    // stays filled.
    if (!liste_.Grafik_moeglich)
        fehler_anzeigen(QStringLiteral("Kann hier keine Grafik bilden !"), MB_AUSRUF, QStringLiteral("Fehler"));
    grafik_zeichnen();
    warten_beenden();
}

void Form47::grafik_zeichnen() {
    QList<grundlage::Diagrammpunkt> punkte;
    if (liste_.Grafik_moeglich)
        for (const Grafikpunkt& p : liste_.Punkte) punkte.append({p.Beschriftung, p.Wert});
    graph1_->zeichnen(grundlage::Diagrammdaten::eine_reihe(QStringLiteral("Summenliste"), punkte));
}

int Form47::grafikart() const { return graph1_->art(); }

QList<Grafikpunkt> Form47::grafikpunkte() const {
    QList<Grafikpunkt> punkte;
    for (const grundlage::Diagrammpunkt& p : graph1_->punkte()) punkte.append({p.Beschriftung, p.Wert});
    return punkte;
}

// isHidden tells whether the graph itself was hidden, so the answer is right even before the
// window is shown. isVisible would be false until then.
bool Form47::grafik_gezeigt() const { return !graph1_->isHidden(); }

void Form47::befehl2_klick() {
    // The state is read once before anything changes, since the first setVisible would alter the
    // answer. With the table showing, grafik is false: graph and befehl3 appear, table and befehl6
    // go. The total row stays in both views.
    const bool grafik = grafik_gezeigt();
    graph1_->setVisible(!grafik);
    befehl3_->setVisible(!grafik);
    gitter0_->setVisible(grafik);
    befehl6_->setVisible(grafik);
}

void Form47::befehl3_klick() { druck::diagramm_drucken(*graph1_); }

void Form47::befehl6_klick() {
    // Only the chosen target is passed on; liste_ is not handed to the print.
    const int16_t ziel = druckziel_waehlen(QStringLiteral("Ausdruck der Summenliste ..."));
    summenliste_drucken(ziel);
}

void Form47::grafikart_weiterschalten() { graph1_->art_weiterschalten(); }

// Takes the selection of the table only; the total row is a separate grid and is not part of it.
void Form47::summenliste_kopieren() { grundlage::gitterauswahl_kopieren(gitter0_); }

void Form47::keyPressEvent(QKeyEvent* ereignis) {
    switch (ereignis->key()) {
    // Esc ends with accept like the OK button, where QDialog by itself would reject.
    case Qt::Key_Escape: accept(); return;
    case Qt::Key_F2: befehl2_klick(); return;
    case Qt::Key_Insert: summenliste_kopieren(); return;
    default: QDialog::keyPressEvent(ereignis);
    }
}

}  // namespace buchen
