/*
 * Draws six charts from the global Zwischenbilanztabelle, which must have been filled beforehand,
 * since nothing is calculated here. The button with index i calls grafik_zeichnen(i), which
 * collects named points from the totals or from the rows of one side and hands them to Graph1.
 * Opening the window draws nothing by itself. Printing uses Graph1 too, so the paper shows the
 * chart drawn last.
 */
#include "closing/windows/Form84.h"

#include "closing/zwischenbilanz.h"
#include "foundation/fenstergeometrie.h"
#include "foundation/meldungen.h"
#include "foundation/windows/diagramm.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "printing/windows/druckfensterhilfe.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace abschluss {

namespace {
// Button captions and chart titles share one index, the nummer of grafik_zeichnen. A change of
// order has to be made in both arrays and in the choices of that method.
const char* const PANEELE[6] = {"Bilanz", "GuV", "Aktiv", "Passiv", "Erträge", "Aufwendungen"};
const char* const TITEL[6] = {"Aktiv/Passiv",       "Aufwendungen/Erträge", "Aktiva-Verteilung",
                              "Passiva-Verteilung", "Ertrags-Verteilung",   "Aufwands-Verteilung"};

QString punktname(const Bilanzzeile& z) {
    return text_fest(z.Text, 45) + QLatin1Char(' ') + text_fest(z.Kurzzeichen, 5);
}
}  // namespace

Form84::Form84(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("Form84"));
    setWindowTitle(QStringLiteral("Bilanzverhältnisse"));
    auto* spalte = new QVBoxLayout(this);
    QWidget* leiste = nullptr;
    QHBoxLayout* bar = grundlage::menueleiste_anlegen(this, spalte, &leiste);
    auto* befehl1 =
        grundlage::dialogknopf(leiste, QStringLiteral("befehl1"), QStringLiteral("i_ok"), QStringLiteral("OK"));
    auto* befehl8 = grundlage::dialogknopf(leiste, QStringLiteral("befehl8"), QStringLiteral("i_drucke"),
                                           QStringLiteral("Drucken"));
    bar->addWidget(befehl1);
    bar->addWidget(befehl8);
    bar->addSpacing(12);
    for (int i = 0; i < 6; ++i) {
        auto* tab = new QPushButton(QString::fromUtf8(PANEELE[i]), leiste);
        tab->setObjectName(QStringLiteral("Pic_Kenn(%1)").arg(i));
        tab->setFlat(true);
        connect(tab, &QPushButton::clicked, this, [this, i] { grafik_zeichnen(i); });
        bar->addWidget(tab);
    }
    bar->addStretch(1);
    Graph1 = new grundlage::Diagramm(this, QStringLiteral("Graph1"));
    spalte->addWidget(Graph1, 1);
    connect(befehl1, &QPushButton::clicked, this, &QWidget::close);
    connect(befehl8, &QPushButton::clicked, this, [this] { druck::diagramm_drucken(*Graph1); });
    grundlage::statushilfe_anbinden(befehl8, QStringLiteral("Die angezeigte Grafik wird ausgedruckt ..."), QString());
    resize(pixel_aus_twips(7965), pixel_aus_twips(6135));
    grundlage::fenster_positionieren(this, 0, -1);
}

// Charts 0 and 1 compare two totals; charts 2 to 5 spread one side over its rows. Drawing comes
// last, after the checks that can end the method.
bool Form84::grafik_zeichnen(int nummer) {
    if (nummer < 0 || nummer > 5) return false;
    const ZwischenbilanztabelleSatz& t = Zwischenbilanztabelle;
    QList<grundlage::Diagrammpunkt> punkte;
    if (nummer == 0) {
        // The totals may carry a sign, while the chart compares sizes, so absolute values are
        // used.
        punkte = {{QStringLiteral("AKTIVA"), std::fabs(t.Aktiva)}, {QStringLiteral("PASSIVA"), std::fabs(t.Passiva)}};
    } else if (nummer == 1) {
        punkte = {{QStringLiteral("Aufwand"), std::fabs(t.GuV_links)},
                  {QStringLiteral("Ertrag"), std::fabs(t.GuV_rechts)}};
    } else {
        // Charts 4 and 5 read the same profit and loss side; the loop below tells them apart by
        // the column it takes.
        const int seite = nummer == 2 ? BILANZ_AKTIV : nummer == 3 ? BILANZ_PASSIV : BILANZ_GUV;
        const Zwischenbilanzseite& s = t.seiten[size_t(seite)];
        // Rows are counted from 1 to n, so the limit keeps the index within ZWISCHENBILANZZEILEN
        // even if the stored count is too large or negative.
        const int n = std::clamp(s.anzahl, 0, ZWISCHENBILANZZEILEN);
        if (n < 2) {
            fehler_anzeigen(QStringLiteral("Kann hier keine Grafik bilden !"), MB_AUSRUF, QStringLiteral("Fehler"));
            return false;
        }
        // Charts 2 and 3 take the net amount of each row without its sign: Links 200 and Rechts
        // 800 give 600. Charts 4 and 5 skip rows whose amount is not above 0, so fewer than two
        // points can remain although the side has enough rows; nameless points of 0 then fill up
        // to two.
        for (int r = 1; r <= n; ++r) {
            const Bilanzzeile& z = s.zeilen[size_t(r)];
            if (nummer <= 3)
                punkte.append({punktname(z), std::fabs(z.Links - z.Rechts)});
            else if (nummer == 4 && z.Links > 0)
                punkte.append({punktname(z), z.Links});
            else if (nummer == 5 && z.Rechts > 0)
                punkte.append({punktname(z), z.Rechts});
        }
        while (punkte.size() < 2) punkte.append({QString(), 0});
    }
    Graph1->zeichnen(grundlage::Diagrammdaten::eine_reihe(QString::fromUtf8(TITEL[nummer]), punkte));
    return true;
}

}  // namespace abschluss
