#pragma once
// The graph of the suite's windows, a chart view: a title, a number of points with their
// labels, one or more data sets with a value per point and a colour each, and the eleven
// kinds of graph that a double click steps through:
//   1 bars, 2 horizontal bars, 3 line, 4 smooth line, 5 points, 6 area, 7 pie, 8 ring,
//   9 stacked bars, 10 percent bars, 11 horizontal percent bars.
// A pie shows the first data set only, each value as its absolute value.
// What is drawn is read back from the chart's own series, so a test checks the data the
// graph holds, not its pixels.
#include <QChartView>
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

class QPaintDevice;

namespace grundlage {

struct Diagrammpunkt {
    QString Beschriftung;
    double Wert = 0;
};

struct Diagrammdaten {
    QString Titel;
    QStringList Beschriftungen;   // the label of each point; empty: the points are numbered
    QList<QList<double>> Reihen;  // the data sets, each with one value per point
    QStringList Reihennamen;      // names of the data sets; a legend shows when one is named
    QList<QColor> Farben;         // colour of each data set; missing: the chart's own
    // A fixed range of the value axis (lowest, highest); without it the axis fits the values.
    std::optional<std::pair<double, double>> Wertebereich;

    // One data set of points (label and value each).
    static Diagrammdaten eine_reihe(const QString& titel, const QList<Diagrammpunkt>& punkte);
};

class Diagramm : public QChartView {
public:
    static constexpr int ARTEN = 11;

    // A graph named as the window's control (its Qt object name), empty until drawn.
    Diagramm(QWidget* eltern, const QString& name);

    // Draws the data in the current kind; the data are kept for a change of kind.
    void zeichnen(const Diagrammdaten& daten);
    // An empty chart with no series (the title stays).
    void leeren();
    const Diagrammdaten& daten() const { return daten_; }

    int art() const { return art_; }
    // Kind 1..11 (another value is taken as 1); redraws the data held.
    void art_setzen(int art);
    // The next kind, after 11 back to 1, and redraws.
    void art_weiterschalten();
    // Whether a double click on the graph steps its kind (on unless switched off).
    void doppelklick_schaltet_art(bool an) { doppelklick_ = an; }

    // The points as the series of data set `reihe` hold them; the label is the category of
    // the point's position (empty without categories). Empty when nothing is drawn.
    QList<Diagrammpunkt> punkte(int reihe = 0) const;
    // The number of data sets the chart shows (a pie shows only the first).
    int reihen_gezeichnet() const;

    // The graph as shown, scaled to the device's page; false when nothing could be drawn on it.
    bool auf_geraet_zeichnen(QPaintDevice& geraet);
    // Prints the graph into the PDF file when one is named, otherwise on the named printer
    // (empty: the system's default printer). The program's current printer is handed over
    // by diagramm_drucken (printing/windows/druckfensterhilfe.h).
    bool drucken(const QString& druckername, const QString& pdfdatei, bool quer = false);

protected:
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;

private:
    void neu_zeichnen();

    Diagrammdaten daten_;
    int art_ = 1;
    bool doppelklick_ = true;
};

}  // namespace grundlage
