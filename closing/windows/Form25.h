#pragma once
// "Monatsabschluß Grafik 1": the month table as four small graphs and as one graph of all
// four figures, and the course of the equity and of the profit day by day, drawn from the
// profit-and-loss accounts of the open year.
#include "closing/erfolgsauswertung.h"

#include <QLineF>
#include <QList>
#include <QWidget>

#include <array>

namespace grundlage {
class Diagramm;
}
class QLabel;
class QListWidget;
class QPushButton;

namespace abschluss {

// A drawing box: the lines of a curve in twips, kept until it is cleared.
class Zeichenbox : public QWidget {
public:
    struct Linie {
        QLineF Strecke;  // twips
        QColor Farbe;
    };
    Zeichenbox(QWidget* eltern, const QString& name);
    void leeren();
    void linie(double x1, double y1, double x2, double y2, const QColor& farbe);
    const QList<Linie>& linien() const { return linien_; }
    // Width and height in whole twips.
    int breite_twips() const;
    int hoehe_twips() const;

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QList<Linie> linien_;
};

class Form25 : public QWidget {
public:
    explicit Form25(QWidget* eltern = nullptr);

    // A click in the page list (page 0 also at load).
    void seite_waehlen(int seite);
    void einzelgrafik_zeichnen();
    void gesamtgrafik_zeichnen();
    void entwicklungsgrafik_zeichnen(double startwert, Zeichenbox* box);
    // The mouse at x twips over the drawing box of page 2 or 3.
    void maus_ueber_kurve(int x_twips, Zeichenbox* box);
    void drucken();  // befehl2
    const Tagesverlauf& verlauf() const { return verlauf_; }

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    int seite_ = 0;
    Tagesverlauf verlauf_;
    QListWidget* Outline1 = nullptr;
    std::array<QWidget*, 4> Pic_Kenn{};
    std::array<grundlage::Diagramm*, 4> Graph2{};
    grundlage::Diagramm* Graph1 = nullptr;
    std::array<Zeichenbox*, 2> Bild1{};
    QLabel *Bezeichnung12 = nullptr, *Bezeichnung16 = nullptr, *Bezeichnung14 = nullptr;
    QPushButton *befehl1 = nullptr, *befehl2 = nullptr;
};

}  // namespace abschluss
