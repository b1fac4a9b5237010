#include "booking/windows/Form47.h"

#include "accounts/kontenarten.h"
#include "accounts/windows/kontenfenster.h"
#include "booking/windows/ansichtshilfe.h"
#include "books/kontodienste.h"
#include "books/windows/gitter.h"
#include "foundation/einstellungswerte.h"
#include "foundation/meldungen.h"
#include "foundation/windows/fensterdienste.h"
#include "lists/summenliste_druck.h"
#include "platform/meldung.h"
#include "printing/druckerausgabe.h"
#include "printing/druckmodul.h"

#include <QAbstractBarSeries>
#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHorizontalBarSeries>
#include <QHorizontalPercentBarSeries>
#include <QKeyEvent>
#include <QLineSeries>
#include <QPainter>
#include <QPercentBarSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QPrinter>
#include <QPushButton>
#include <QScatterSeries>
#include <QSplineSeries>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <QVBoxLayout>

namespace {
const char* const SUMMENLISTE_KOPF[] = {"Kontenart", "Summe Soll", "Summe Haben", "Saldo S", "Saldo H"};
constexpr int SUMMENLISTE_GRAFIKARTEN = 11;

// The points as the bars, the pie or the line of the chart hold them; the x value of a
// line's point is its position, its label the category of that position.
QList<Grafikpunkt> summenliste_reihe_lesen(const QChart* chart) {
    QList<Grafikpunkt> punkte;
    if (chart == nullptr || chart->series().isEmpty()) return punkte;
    QAbstractSeries* reihe = chart->series().first();
    if (auto* torte = qobject_cast<QPieSeries*>(reihe)) {
        for (const QPieSlice* s : torte->slices()) punkte.append({s->label(), s->value()});
        return punkte;
    }
    QStringList namen;
    for (QAbstractAxis* achse : chart->axes())
        if (auto* k = qobject_cast<QBarCategoryAxis*>(achse)) namen = k->categories();
    if (auto* balken = qobject_cast<QAbstractBarSeries*>(reihe)) {
        if (balken->barSets().isEmpty()) return punkte;
        const QBarSet* satz = balken->barSets().first();
        for (int i = 0; i < satz->count(); ++i) punkte.append({namen.value(i), satz->at(i)});
        return punkte;
    }
    const QXYSeries* xy = qobject_cast<QXYSeries*>(reihe);
    if (auto* flaeche = qobject_cast<QAreaSeries*>(reihe)) xy = flaeche->upperSeries();
    if (xy == nullptr) return punkte;
    for (const QPointF& p : xy->points()) punkte.append({namen.value(static_cast<int>(p.x())), p.y()});
    return punkte;
}
}  // namespace

Form47::Form47(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form47"));
    setWindowTitle(QStringLiteral("Summenliste"));
    auto* aufbau = new QVBoxLayout(this);
    QList<QPushButton*> k;
    aufbau->addWidget(kontenleiste_anlegen(this,
                                           {{"befehl1", "i_ok", QStringLiteral("OK")},
                                            {"befehl2", "i_grafik", QStringLiteral("Grafik")},
                                            {"befehl3", "i_drucke", QStringLiteral("Drucken")},
                                            {"befehl6", "i_drucke", QStringLiteral("Drucken")}},
                                           k));
    befehl3_ = k[2];
    befehl6_ = k[3];
    connect(k[0], &QPushButton::clicked, this, [this] { accept(); });
    connect(k[1], &QPushButton::clicked, this, [this] { befehl2_klick(); });
    connect(k[2], &QPushButton::clicked, this, [this] { befehl3_klick(); });
    connect(k[3], &QPushButton::clicked, this, [this] { befehl6_klick(); });
    statushilfe_anbinden(k[0], QStringLiteral("Die Summenliste wird verlassen ..."), QString());
    statushilfe_anbinden(k[1], QStringLiteral("Eine Grafik zur Summenliste kann angesehen werden ..."),
                         QStringLiteral("Grafik"));
    statushilfe_anbinden(k[2], QStringLiteral("Ausgabe der Grafik auf dem Drucker ..."), QStringLiteral("Drucken"));
    statuszeile_leeren_anbinden(this);
    befehl3_->hide();

    const int zeilen = aktive_gliederung().letzte_zeile + 2;
    const bool linien = Gitter_Summenliste != 0;
    const std::initializer_list<int> breiten = {2050, 1600, 1600, 1600, 1600};
    const std::initializer_list<Qt::Alignment> ausrichtung = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight,
                                                              Qt::AlignRight, Qt::AlignRight};
    gitter0_ = ansichtsgitter_anlegen(this, QStringLiteral("Gitter(0)"), zeilen, breiten, ausrichtung, linien);
    gitter1_ = ansichtsgitter_anlegen(this, QStringLiteral("Gitter(1)"), zeilen, breiten, ausrichtung, linien);
    gitter1_->setFixedHeight(gitter1_->rowHeight(0) + 2 * gitter1_->frameWidth());
    gitter1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (Gitter* g : {gitter0_, gitter1_})
        statushilfe_anbinden(g->viewport(), QStringLiteral("Aufstellung als Tabelle ..."), QStringLiteral("Tabelle"));

    graph1_ = new QChartView(this);
    graph1_->setObjectName(QStringLiteral("Graph1"));
    graph1_->hide();
    graph1_->viewport()->installEventFilter(this);
    statushilfe_anbinden(graph1_->viewport(), QStringLiteral("(Mit Doppelclick eine andere Ansicht ...)"),
                         QStringLiteral("Grafik"));
    aufbau->addWidget(gitter0_, 1);
    aufbau->addWidget(graph1_, 1);
    aufbau->addWidget(gitter1_);

    resize(twips_pixel(8775), twips_pixel(4950));
    summenliste_aufbauen();
}

void Form47::summenliste_aufbauen() {
    warten_beginnen();
    fenster_positionieren(this, 0, -1);
    liste_ = ::summenliste_aufbauen();
    for (int s = 0; s < 5; ++s) gitterzelle_schreiben(gitter0_, 0, s, QString::fromUtf8(SUMMENLISTE_KOPF[s]));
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
    if (!liste_.Grafik_moeglich)
        fehler_anzeigen(QStringLiteral("Kann hier keine Grafik bilden !"), MB_AUSRUF, QStringLiteral("Fehler"));
    grafik_zeichnen();
    warten_beenden();
}

void Form47::grafik_zeichnen() {
    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("Summenliste"));
    chart->legend()->hide();
    if (liste_.Grafik_moeglich) {
        QStringList namen;
        for (const Grafikpunkt& p : liste_.Punkte) namen << p.Beschriftung;
        QAbstractSeries* reihe = nullptr;
        if (art_ == 7 || art_ == 8) {
            auto* torte = new QPieSeries;
            for (const Grafikpunkt& p : liste_.Punkte) torte->append(p.Beschriftung, p.Wert);
            if (art_ == 8) torte->setHoleSize(0.35);
            reihe = torte;
            chart->addSeries(reihe);
        } else if (art_ <= 2 || art_ >= 9) {
            QAbstractBarSeries* balken = nullptr;
            switch (art_) {
                case 1: balken = new QBarSeries; break;
                case 2: balken = new QHorizontalBarSeries; break;
                case 9: balken = new QStackedBarSeries; break;
                case 10: balken = new QPercentBarSeries; break;
                default: balken = new QHorizontalPercentBarSeries; break;
            }
            auto* satz = new QBarSet(QStringLiteral("Summenliste"));
            for (const Grafikpunkt& p : liste_.Punkte) satz->append(p.Wert);
            balken->append(satz);
            reihe = balken;
            chart->addSeries(reihe);
            auto* kategorien = new QBarCategoryAxis;
            kategorien->append(namen);
            auto* werte = new QValueAxis;
            const bool waagrecht = art_ == 2 || art_ == 11;
            chart->addAxis(kategorien, waagrecht ? Qt::AlignLeft : Qt::AlignBottom);
            chart->addAxis(werte, waagrecht ? Qt::AlignBottom : Qt::AlignLeft);
            reihe->attachAxis(kategorien);
            reihe->attachAxis(werte);
        } else {
            QXYSeries* linie = nullptr;
            if (art_ == 4) linie = new QSplineSeries;
            else if (art_ == 5) linie = new QScatterSeries;
            else linie = new QLineSeries;
            for (int i = 0; i < liste_.Punkte.size(); ++i) linie->append(i, liste_.Punkte[i].Wert);
            if (art_ == 6) reihe = new QAreaSeries(static_cast<QLineSeries*>(linie));
            else reihe = linie;
            chart->addSeries(reihe);
            auto* kategorien = new QBarCategoryAxis;
            kategorien->append(namen);
            auto* werte = new QValueAxis;
            chart->addAxis(kategorien, Qt::AlignBottom);
            chart->addAxis(werte, Qt::AlignLeft);
            reihe->attachAxis(kategorien);
            reihe->attachAxis(werte);
        }
    }
    QChart* alt = graph1_->chart();
    graph1_->setChart(chart);
    delete alt;
}

QList<Grafikpunkt> Form47::grafikpunkte() const { return summenliste_reihe_lesen(graph1_->chart()); }

bool Form47::grafik_gezeigt() const { return !graph1_->isHidden(); }

void Form47::befehl2_klick() {
    const bool grafik = grafik_gezeigt();
    graph1_->setVisible(!grafik);
    befehl3_->setVisible(!grafik);
    gitter0_->setVisible(grafik);
    befehl6_->setVisible(grafik);
}

void Form47::befehl3_klick() {
    const DruckerwahlSatz& d = aktueller_drucker();
    QPrinter drucker(QPrinter::HighResolution);
    if (d.Pdf == -1) {
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(d.Pdfdatei);
    } else if (!d.Druckername.isEmpty()) {
        drucker.setPrinterName(d.Druckername);
    }
    QPainter maler;
    if (!maler.begin(&drucker)) return;
    // The graph as shown, scaled to fill the page's width or height.
    const QRect flaeche = maler.viewport();
    const double faktor = std::min(double(flaeche.width()) / std::max(graph1_->width(), 1),
                                   double(flaeche.height()) / std::max(graph1_->height(), 1));
    maler.scale(faktor, faktor);
    static_cast<QWidget*>(graph1_)->render(&maler, QPoint(), QRegion(), QWidget::DrawChildren);
    maler.end();
}

void Form47::befehl6_klick() {
    const int16_t ziel = druckziel_waehlen(QStringLiteral("Ausdruck der Summenliste ..."));
    summenliste_drucken(ziel);
}

void Form47::grafikart_weiterschalten() {
    art_ = art_ >= SUMMENLISTE_GRAFIKARTEN || art_ < 1 ? 1 : art_ + 1;
    grafik_zeichnen();
}

void Form47::summenliste_kopieren() { gitterauswahl_kopieren(gitter0_); }

bool Form47::eventFilter(QObject* ziel, QEvent* ereignis) {
    if (ziel == graph1_->viewport() && ereignis->type() == QEvent::MouseButtonDblClick) {
        grafikart_weiterschalten();
        return true;
    }
    return QDialog::eventFilter(ziel, ereignis);
}

void Form47::keyPressEvent(QKeyEvent* ereignis) {
    switch (ereignis->key()) {
        case Qt::Key_Escape: accept(); return;
        case Qt::Key_F2: befehl2_klick(); return;
        case Qt::Key_Insert: summenliste_kopieren(); return;
        default: QDialog::keyPressEvent(ereignis);
    }
}
