/*
 * Draws data sets as one of several chart kinds and reads the drawn points back. Data and kind are
 * kept in the object, and a change of either goes through neu_zeichnen, which builds a whole new
 * chart and swaps it in. Kinds 1, 2 and 9 upward are bars, 3 to 6 are lines, splines, scatter
 * points and areas, 7 and 8 are pies. Reading back uses the chart itself, not the stored data, so
 * it reports what is shown. Printing renders the same scene onto a paint device.
 */
#include "foundation/windows/diagramm.h"

#include <QAbstractBarSeries>
#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QGraphicsScene>
#include <QHorizontalBarSeries>
#include <QHorizontalPercentBarSeries>
#include <QLegend>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QPercentBarSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QPrinter>
#include <QScatterSeries>
#include <QSplineSeries>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <cmath>

namespace grundlage {

namespace {
// Expects a kind accepted by ist_balkenart; the default branch serves the one left over, 11.
QAbstractBarSeries* balkenreihe_anlegen(int art) {
    switch (art) {
    case 1: return new QBarSeries;
    case 2: return new QHorizontalBarSeries;
    case 9: return new QStackedBarSeries;
    case 10: return new QPercentBarSeries;
    default: return new QHorizontalPercentBarSeries;
    }
}

// The kinds between the two tests, 3 to 6, are drawn as point series, so a new number has to fit
// these ranges.
bool ist_balkenart(int art) { return art <= 2 || art >= 9; }
bool ist_tortenart(int art) { return art == 7 || art == 8; }

// The axis of the points: their labels as categories, or their numbers 1..n without labels.
QAbstractAxis* punktachse_anlegen(const Diagrammdaten& d, int punkte, bool linie) {
    if (!d.Beschriftungen.isEmpty()) {
        auto* kategorien = new QBarCategoryAxis;
        // A copy is altered here and the stored labels stay as given. Of three labels "A" the
        // second gets one invisible blank and the third two; punkte strips them again.
        QStringList namen = d.Beschriftungen;
        // Category names must differ; a repeated label gets invisible blanks to keep its place.
        for (int i = 0; i < namen.size(); ++i)
            while (namen.indexOf(namen[i]) < i) namen[i] += QChar(0x200B);
        while (namen.size() < punkte) namen << QString(namen.size() + 1, QChar(0x200B));
        // Points beyond the labels have been given names made only of blanks, each one longer than
        // the last, so they differ too: two labels for four points add names of three and four
        // blanks.
        kategorien->append(namen);
        return kategorien;
    }
    auto* nummern = new QValueAxis;
    // Line points lie at x = 0 to n - 1, so five points span 0 to 4. A single point gets 0 to 1,
    // as a range of no width could not be drawn.
    nummern->setRange(linie ? 0 : 0.5, linie ? std::max(punkte - 1, 1) : punkte + 0.5);
    nummern->setLabelFormat(QStringLiteral("%d"));
    return nummern;
}

int punktzahl(const Diagrammdaten& d) {
    // The longest of the labels and all data sets counts: 3 labels with sets of 5 and 2 values
    // give 5 points.
    qsizetype n = d.Beschriftungen.size();
    for (const QList<double>& r : d.Reihen) n = std::max(n, r.size());
    return static_cast<int>(n);
}

// The value at a point of a data set; a data set shorter than the points has 0 there.
double wert_bei(const QList<double>& reihe, int i) { return i < reihe.size() ? reihe[i] : 0.0; }

// value() returns an empty name when there are fewer names than data sets.
QString reihenname(const Diagrammdaten& d, int r) { return d.Reihennamen.value(r); }
}  // namespace

Diagrammdaten Diagrammdaten::eine_reihe(const QString& titel, const QList<Diagrammpunkt>& punkte) {
    Diagrammdaten d;
    d.Titel = titel;
    QList<double> werte;
    // Labels and values are filled in step, so index i means the same point in both. No points
    // still give one data set, an empty one, which is drawn as a bare chart.
    for (const Diagrammpunkt& p : punkte) {
        d.Beschriftungen << p.Beschriftung;
        werte << p.Wert;
    }
    d.Reihen << werte;
    return d;
}

Diagramm::Diagramm(QWidget* eltern, const QString& name) : QChartView(eltern) {
    setObjectName(name);
    setRenderHint(QPainter::Antialiasing);
    leeren();
}

void Diagramm::leeren() {
    Diagrammdaten leer;
    // Only the title survives; labels, names, colours and value range are dropped, and the chosen
    // kind stays as it is.
    leer.Titel = daten_.Titel;
    zeichnen(leer);
}

void Diagramm::zeichnen(const Diagrammdaten& daten) {
    // Kept so that a later change of kind can redraw without the caller handing the data over
    // again.
    daten_ = daten;
    neu_zeichnen();
}

void Diagramm::art_setzen(int art) {
    // A number outside 1 to ARTEN falls back to kind 1.
    art_ = art >= 1 && art <= ARTEN ? art : 1;
    neu_zeichnen();
}

void Diagramm::art_weiterschalten() { art_setzen(art_ >= ARTEN ? 1 : art_ + 1); }

void Diagramm::neu_zeichnen() {
    auto* grafik = new QChart;
    grafik->setTitle(daten_.Titel);
    bool legende = false;
    // One name that is not empty is enough to show the legend.
    for (const QString& n : daten_.Reihennamen) legende = legende || !n.isEmpty();
    grafik->legend()->setVisible(legende);
    const int n = punktzahl(daten_);
    // A data set without a valid colour of its own keeps the one from the chart theme.
    const auto farbe_setzen = [&](int r, auto&& setzen) {
        if (r < daten_.Farben.size() && daten_.Farben[r].isValid()) setzen(daten_.Farben[r]);
    };
    // Without points the chart keeps its title but gets no series, a state that punkte and
    // reihen_gezeichnet check for.
    if (!daten_.Reihen.isEmpty() && n > 0) {
        QList<QAbstractSeries*> reihen;
        if (ist_tortenart(art_)) {
            // A pie shows the first data set only, by absolute value: -30 becomes a slice of 30
            // and is read back as 30. It is not added to reihen, so no axes are made for it.
            auto* torte = new QPieSeries;
            for (int i = 0; i < n; ++i)
                torte->append(daten_.Beschriftungen.value(i), std::abs(wert_bei(daten_.Reihen.first(), i)));
            if (art_ == 8) torte->setHoleSize(0.35);
            grafik->addSeries(torte);
        } else if (ist_balkenart(art_)) {
            QAbstractBarSeries* balken = balkenreihe_anlegen(art_);
            for (int r = 0; r < daten_.Reihen.size(); ++r) {
                auto* satz = new QBarSet(reihenname(daten_, r));
                // Short data sets are filled with 0 up to n, so all sets have the same number of
                // bars.
                for (int i = 0; i < n; ++i) satz->append(wert_bei(daten_.Reihen[r], i));
                balken->append(satz);
            }
            grafik->addSeries(balken);
            // Colours after the series joined the chart, whose theme would paint over them.
            for (int r = 0; r < daten_.Reihen.size(); ++r) {
                QBarSet* satz = balken->barSets()[r];
                farbe_setzen(r, [satz](const QColor& c) { satz->setColor(c); });
            }
            // All bar sets live in one series, so this list has a single entry here, against one
            // for each data set with the line kinds.
            reihen << balken;
        } else {
            for (int r = 0; r < daten_.Reihen.size(); ++r) {
                QXYSeries* linie = nullptr;
                // Kind 6 must end in the last branch: the area below casts its line to QLineSeries
                // unchecked.
                if (art_ == 4)
                    linie = new QSplineSeries;
                else if (art_ == 5)
                    linie = new QScatterSeries;
                else
                    linie = new QLineSeries;
                // x is the index from 0, where the category axis places its labels; punkte uses it
                // to find the label again.
                for (int i = 0; i < n; ++i) linie->append(i, wert_bei(daten_.Reihen[r], i));
                QAbstractSeries* reihe = linie;
                if (art_ == 6) {
                    // An area series does not own its line: it goes with the area as its child.
                    reihe = new QAreaSeries(static_cast<QLineSeries*>(linie));
                    linie->setParent(reihe);
                }
                reihe->setName(reihenname(daten_, r));
                grafik->addSeries(reihe);
                farbe_setzen(r, [linie, reihe](const QColor& c) {
                    if (auto* flaeche = qobject_cast<QAreaSeries*>(reihe))
                        flaeche->setColor(c);
                    else
                        linie->setColor(c);
                });
                reihen << reihe;
            }
        }
        if (!reihen.isEmpty()) {
            // Kinds 2 and 11 lie on their side, so the points go to the left axis and the values
            // to the bottom.
            const bool waagrecht = art_ == 2 || art_ == 11;
            QAbstractAxis* punktachse = punktachse_anlegen(daten_, n, !ist_balkenart(art_));
            auto* werte = new QValueAxis;
            // The percent kinds show shares, not the raw values, so a range given in raw values is
            // not applied to them.
            if (daten_.Wertebereich && art_ != 10 && art_ != 11)
                werte->setRange(daten_.Wertebereich->first, daten_.Wertebereich->second);
            // Both axes have to belong to the chart before a series can be attached to them.
            grafik->addAxis(punktachse, waagrecht ? Qt::AlignLeft : Qt::AlignBottom);
            grafik->addAxis(werte, waagrecht ? Qt::AlignBottom : Qt::AlignLeft);
            for (QAbstractSeries* r : reihen) {
                r->attachAxis(punktachse);
                r->attachAxis(werte);
            }
        }
    }
    // setChart takes over the new chart and releases the old one to the caller, who must delete
    // it. The swap comes first so that the view is not left pointing at a deleted chart.
    QChart* alt = chart();
    setChart(grafik);
    delete alt;
}

QList<Diagrammpunkt> Diagramm::punkte(int reihe) const {
    QList<Diagrammpunkt> ergebnis;
    const QChart* grafik = chart();
    if (grafik == nullptr || grafik->series().isEmpty() || reihe < 0) return ergebnis;
    QStringList namen;
    // A chart drawn without labels has no category axis; namen then stays empty and the points
    // come back with empty texts.
    for (QAbstractAxis* achse : grafik->axes())
        if (auto* k = qobject_cast<QBarCategoryAxis*>(achse)) namen = k->categories();
    // Labels made distinct for the axis read back as they were given.
    for (QString& name : namen)
        while (name.endsWith(QChar(0x200B))) name.chop(1);
    const QList<QAbstractSeries*> reihen = grafik->series();
    if (auto* torte = qobject_cast<QPieSeries*>(reihen.first())) {
        // A pie holds data set 0 alone, so a higher number gives an empty list.
        if (reihe != 0) return ergebnis;
        for (const QPieSlice* s : torte->slices()) ergebnis.append({s->label(), s->value()});
        return ergebnis;
    }
    if (auto* balken = qobject_cast<QAbstractBarSeries*>(reihen.first())) {
        if (reihe >= balken->barSets().size()) return ergebnis;
        const QBarSet* satz = balken->barSets()[reihe];
        for (int i = 0; i < satz->count(); ++i) ergebnis.append({namen.value(i), satz->at(i)});
        return ergebnis;
    }
    if (reihe >= reihen.size()) return ergebnis;
    const QXYSeries* xy = qobject_cast<QXYSeries*>(reihen[reihe]);
    // An area is not a QXYSeries, so the cast above yields nullptr for it; its values are in the
    // upper line.
    if (auto* flaeche = qobject_cast<QAreaSeries*>(reihen[reihe])) xy = flaeche->upperSeries();
    if (xy == nullptr) return ergebnis;
    // The x value turns back into an index: the point (2, 7.5) gives the third label and 7.5.
    for (const QPointF& p : xy->points()) ergebnis.append({namen.value(static_cast<int>(p.x())), p.y()});
    return ergebnis;
}

int Diagramm::reihen_gezeichnet() const {
    const QChart* grafik = chart();
    if (grafik == nullptr || grafik->series().isEmpty()) return 0;
    // Bars are counted by their sets, since they share one series; a pie counts as 1.
    if (auto* balken = qobject_cast<QAbstractBarSeries*>(grafik->series().first()))
        return static_cast<int>(balken->barSets().size());
    return static_cast<int>(grafik->series().size());
}

bool Diagramm::auf_geraet_zeichnen(QPaintDevice& geraet) {
    QPainter maler;
    if (!maler.begin(&geraet)) return false;
    // A graph that was never laid out (a hidden window) is drawn at a usual screen size.
    if (chart()->size().isEmpty() || !isVisible())
        chart()->resize(QSizeF(std::max(width(), 640), std::max(height(), 420)));
    // Taken after the resize, which changes the rectangle. It is then scaled onto the whole device
    // without distortion.
    const QRectF quelle = chart()->sceneBoundingRect();
    scene()->render(&maler, QRectF(maler.viewport()), quelle, Qt::KeepAspectRatio);
    // Finishing can fail as well, and that result becomes the answer of the print.
    return maler.end();
}

bool Diagramm::drucken(const QString& druckername, const QString& pdfdatei, bool quer) {
    QPrinter drucker(QPrinter::HighResolution);
    // A PDF file takes precedence over a printer name; with neither, Qt's default printer is used.
    if (!pdfdatei.isEmpty()) {
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(pdfdatei);
    } else if (!druckername.isEmpty()) {
        drucker.setPrinterName(druckername);
    }
    // The orientation must be set before painting begins, because the page area the chart is
    // fitted into depends on it.
    drucker.setPageOrientation(quer ? QPageLayout::Landscape : QPageLayout::Portrait);
    return auf_geraet_zeichnen(drucker);
}

void Diagramm::mouseDoubleClickEvent(QMouseEvent* ereignis) {
    // Only with this switch on does a double click step to the next kind; otherwise the base class
    // handles it.
    if (doppelklick_) {
        art_weiterschalten();
        ereignis->accept();
        return;
    }
    QChartView::mouseDoubleClickEvent(ereignis);
}

}  // namespace grundlage
