/*
 * Records drawing operations page by page and replays them through a scaled painter, so one
 * recording serves any zoom. Recording grows seiten_ as needed and raises stand_, while drawing
 * only reads, through seite().
 */
#include "printing/vorschauseiten.h"

#include <QPainter>

#include <cmath>

void Vorschauseiten::einrichten(double breite, double hoehe) {
    breite_ = breite;
    hoehe_ = hoehe;
    leeren();
}

void Vorschauseiten::leeren() {
    seiten_.clear();
    ++stand_;
}

void Vorschauseiten::ausgeben(const Druckoperation& op) {
    if (op.seitenbild < 0) return;
    if (op.art == Druckoperationsart::NeueSeite) return;
    const auto index = static_cast<size_t>(op.seitenbild);
    // A page number past the end also adds the pages between as empty ones: with one page held,
    // seitenbild 3 makes four.
    if (index >= seiten_.size()) seiten_.resize(index + 1);
    auto& seite = seiten_[index];
    switch (op.art) {
    case Druckoperationsart::SeiteLeeren: seite.clear(); break;
    case Druckoperationsart::Text:
        if (op.text.isEmpty()) return;
        seite.append(op);
        break;
    default: seite.append(op);
    }
    ++stand_;
}

const QVector<Druckoperation>& Vorschauseiten::seite(int index) const {
    // Static, because the caller gets a reference that has to outlive this call.
    static const QVector<Druckoperation> leer;
    if (index < 0 || static_cast<size_t>(index) >= seiten_.size()) return leer;
    return seiten_[static_cast<size_t>(index)];
}

// At faktor 1 a width of 11906 twips gives 793.7 and rounds to 794; at 0.5 it gives 397.
int Vorschauseiten::pixel(double twips, double faktor) { return static_cast<int>(std::lround(twips * faktor / 15.0)); }

void Vorschauseiten::seite_zeichnen(QPainter& maler, int index, double faktor) const {
    maler.save();
    // The operations keep their twips; only the painter is scaled, and restore() gives the caller
    // its own scale back.
    maler.scale(faktor / 15.0, faktor / 15.0);
    for (const Druckoperation& op : seite(index)) druckoperation_zeichnen(maler, op);
    maler.restore();
}

QImage Vorschauseiten::seite_rendern(int index, double faktor) const {
    QImage bild(pixel(breite_, faktor), pixel(hoehe_, faktor), QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing, true);
    maler.setRenderHint(QPainter::TextAntialiasing, true);
    seite_zeichnen(maler, index, faktor);
    return bild;
}

Vorschauseiten& vorschauseiten() {
    static Vorschauseiten seiten;
    return seiten;
}
