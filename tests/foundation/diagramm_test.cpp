// The shared graph: every kind holds the data it was given, a double click steps the kinds,
// several data sets with their colours, a fixed value range, and the print into a PDF file.
#include "testhilfe.h"

#include "foundation/windows/diagramm.h"

#include <QAbstractBarSeries>
#include <QApplication>
#include <QAreaSeries>
#include <QBarSet>
#include <QChart>
#include <QFileInfo>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPieSeries>
#include <QPointer>
#include <QValueAxis>
#include <QXYSeries>

namespace {
void doppelklicken(grundlage::Diagramm& d) {
    QMouseEvent doppelt(QEvent::MouseButtonDblClick, QPointF(5, 5), d.viewport()->mapToGlobal(QPointF(5, 5)),
                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(d.viewport(), &doppelt);
}

bool diagramm_gleich(const QList<grundlage::Diagrammpunkt>& a, const QList<grundlage::Diagrammpunkt>& b) {
    if (a.size() != b.size()) return false;
    for (int i = 0; i < a.size(); ++i)
        if (a[i].Beschriftung != b[i].Beschriftung || a[i].Wert != b[i].Wert) return false;
    return true;
}
}  // namespace

TEST(Diagramm, JedeArtHaeltPunkteUndDoppelklickSchaltetWeiter) {
    grundlage::Diagramm d(nullptr, QStringLiteral("Graph1"));
    EXPECT_EQ(d.objectName(), QStringLiteral("Graph1"));
    EXPECT_TRUE(d.punkte().isEmpty());
    // Two labels alike (blank rows of a balance) keep their own places and read back alike.
    const QList<grundlage::Diagrammpunkt> punkte = {{"Kasse", 70}, {"", 0}, {"", 12.5}, {"Erlöse", -82.34}};
    d.zeichnen(grundlage::Diagrammdaten::eine_reihe(QStringLiteral("Aktiv/Passiv"), punkte));
    EXPECT_EQ(d.chart()->title(), QStringLiteral("Aktiv/Passiv"));
    for (int schritt = 0; schritt <= grundlage::Diagramm::ARTEN; ++schritt) {
        const int art = schritt % grundlage::Diagramm::ARTEN + 1;
        EXPECT_EQ(d.art(), art);
        QList<grundlage::Diagrammpunkt> erwartet = punkte;
        if (art == 7 || art == 8) erwartet[3].Wert = 82.34;  // a pie has no sign
        EXPECT_TRUE(diagramm_gleich(d.punkte(), erwartet)) << "Art " << art;
        EXPECT_EQ(d.reihen_gezeichnet(), 1) << "Art " << art;
        doppelklicken(d);
    }
    EXPECT_EQ(d.art(), 2);
    // Switched off, the double click keeps the kind.
    d.doppelklick_schaltet_art(false);
    doppelklicken(d);
    EXPECT_EQ(d.art(), 2);
    d.art_setzen(12);
    EXPECT_EQ(d.art(), 1);
    // An empty chart keeps its title and holds no points.
    d.leeren();
    EXPECT_EQ(d.chart()->title(), QStringLiteral("Aktiv/Passiv"));
    EXPECT_TRUE(d.punkte().isEmpty());
    EXPECT_EQ(d.reihen_gezeichnet(), 0);
}

TEST(Diagramm, MehrereReihenMitFarbenUndFestemBereich) {
    grundlage::Diagramm d(nullptr, QStringLiteral("Graph2(0)"));
    grundlage::Diagrammdaten daten;
    daten.Titel = QStringLiteral("Monatsabschluß: Gesamtübersicht");
    daten.Beschriftungen = {"Ja", "Fe", "Mä"};
    daten.Reihen = {{1, 2, 3}, {4, 5}};  // the second set is short: 0 at the third point
    daten.Reihennamen = {"Aufwand", "Ertrag"};
    daten.Farben = {QColor(Qt::red), QColor(Qt::black)};
    daten.Wertebereich = std::pair{-10.0, 10.0};
    d.zeichnen(daten);
    EXPECT_TRUE(d.chart()->legend()->isVisible());
    for (int art : {1, 3, 6, 7}) {
        d.art_setzen(art);
        const int reihen = art == 7 ? 1 : 2;
        ASSERT_EQ(d.reihen_gezeichnet(), reihen) << art;
        EXPECT_TRUE(diagramm_gleich(d.punkte(0), {{"Ja", 1}, {"Fe", 2}, {"Mä", 3}})) << art;
        if (reihen == 2) {
            EXPECT_TRUE(diagramm_gleich(d.punkte(1), {{"Ja", 4}, {"Fe", 5}, {"Mä", 0}})) << art;
        }
        EXPECT_TRUE(d.punkte(2).isEmpty());
        if (art == 7) continue;
        const QList<QAbstractAxis*> achsen = d.chart()->axes(Qt::Vertical);
        ASSERT_EQ(achsen.size(), 1);
        auto* werte = qobject_cast<QValueAxis*>(achsen.first());
        ASSERT_NE(werte, nullptr);
        EXPECT_EQ(werte->min(), -10.0);
        EXPECT_EQ(werte->max(), 10.0);
    }
    d.art_setzen(1);
    auto* balken = qobject_cast<QAbstractBarSeries*>(d.chart()->series().first());
    ASSERT_NE(balken, nullptr);
    EXPECT_EQ(balken->barSets()[0]->color(), QColor(Qt::red));
    EXPECT_EQ(balken->barSets()[1]->color(), QColor(Qt::black));
    d.art_setzen(3);
    EXPECT_EQ(qobject_cast<QXYSeries*>(d.chart()->series()[1])->color(), QColor(Qt::black));

    // Without labels the points are numbered and read back without a label.
    grundlage::Diagrammdaten ohne;
    ohne.Reihen = {{5, -5}};
    d.zeichnen(ohne);
    EXPECT_TRUE(diagramm_gleich(d.punkte(), {{"", 5}, {"", -5}}));
}

TEST_F(OrdnerTest, DiagrammDrucktInPdfDatei) {
    grundlage::Diagramm d(nullptr, QStringLiteral("Graph1"));
    d.zeichnen(grundlage::Diagrammdaten::eine_reihe(QStringLiteral("Summenliste"), {{"A", 1}, {"B", 2}}));
    const QString datei = programmordner() + QStringLiteral("grafik.pdf");
    ASSERT_TRUE(d.drucken(QString(), datei));
    const QByteArray pdf = datei_lesen(datei);
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_GT(pdf.size(), 1000);
    // A folder that does not exist: the print fails and says so.
    EXPECT_FALSE(d.drucken(QString(), programmordner() + QStringLiteral("fehlt/grafik.pdf")));
}

// The line under an area graph goes when the graph is drawn anew (it is not the chart's own
// series, so nothing else would delete it).
TEST(Diagramm, FlaechenlinieGehtMitDemNeuenBild) {
    grundlage::Diagramm d(nullptr, QStringLiteral("Graph1"));
    d.zeichnen(grundlage::Diagrammdaten::eine_reihe(QStringLiteral("Umsatz"), {{"Jan", 3}, {"Feb", 5}}));
    d.art_setzen(6);
    ASSERT_EQ(d.chart()->series().size(), 1);
    auto* flaeche = qobject_cast<QAreaSeries*>(d.chart()->series().first());
    ASSERT_NE(flaeche, nullptr);
    QPointer<QLineSeries> linie = flaeche->upperSeries();
    ASSERT_FALSE(linie.isNull());
    d.art_setzen(1);
    EXPECT_TRUE(linie.isNull());
}
