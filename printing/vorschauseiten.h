#pragma once
// The pages of the on-screen preview: as many pages as the run draws on, each as large as
// the printer's sheet, each keeping the operations drawn on it. Showing a page at any
// scale is drawing its operations again under that scale.
#include "printing/druckausgabe.h"

#include <QImage>
#include <QVector>

#include <vector>
#include <cstdint>

class Vorschauseiten final : public Druckausgabe {
public:
    // Size of every box in twips; all boxes are emptied.
    void einrichten(double breite, double hoehe);
    void leeren();

    void ausgeben(const Druckoperation& op) override;
    double seitenbreite() const override { return breite_; }
    double seitenhoehe() const override { return hoehe_; }

    // Page index (from 0); a page not drawn on is empty.
    const QVector<Druckoperation>& seite(int index) const;
    // The number of pages drawn on since the last emptying.
    int anzahl() const { return static_cast<int>(seiten_.size()); }
    // Counts every change, so a view knows when to repaint.
    uint64_t stand() const { return stand_; }

    // Draws box index on a painter at faktor (1 = full size, 15 twips a pixel).
    void seite_zeichnen(QPainter& maler, int index, double faktor) const;
    // The box as an image: (sheet in twips / 15) x faktor pixels, white with its drawing.
    QImage seite_rendern(int index, double faktor) const;
    // The pixel size of a page at faktor.
    static int pixel(double twips, double faktor);

private:
    std::vector<QVector<Druckoperation>> seiten_;
    double breite_ = 11906;
    double hoehe_ = 16838;
    uint64_t stand_ = 0;
};

// The preview pages of the program.
Vorschauseiten& vorschauseiten();
