/*
 * Builds the column of program buttons and paints the picture areas from simple shapes, without
 * image files. A button starts its program directly, whereas a Bildkachel knows no program: it
 * hands clicks and mouse moves to the callbacks geklickt and bewegt, which its owner sets and
 * which may stay empty. Button sizes are converted from twips, while the pictures scale with the
 * widget.
 */
#include "launcher/windows/leistenknoepfe.h"

#include "foundation/fenstergeometrie.h"
#include "launcher/leiste.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <QtMath>

namespace startleiste {

int leiste_pixel(int twips) { return pixel_aus_twips(twips); }

int programmknoepfe_anlegen(QWidget* eltern, int links, int oben) {
    int unten = oben;
    int zeile = 0;
    for (const int nummer : leistenreihenfolge()) {
        const Leistenprogramm& programm = leistenprogramm(nummer);
        auto* knopf = new QPushButton(programm.beschriftung, eltern);
        knopf->setObjectName(programm.knopf);
        // links and oben are pixels already; only the offsets and sizes are twips. The step of 360
        // twips is 24 pixels and the height of 375 is 25, so neighbouring buttons overlap by one
        // pixel row. With oben = 0 the eighth button starts at 168 and the result is 193.
        knopf->setGeometry(links, oben + leiste_pixel(zeile * 360), leiste_pixel(1935), leiste_pixel(375));
        const QString dateiname = programm.dateiname;
        // The lambda holds its own copy of the file name, and eltern as context ends the
        // connection when that widget goes.
        QObject::connect(knopf, &QPushButton::clicked, eltern, [dateiname] { programm_starten(dateiname); });
        unten = knopf->geometry().bottom() + 1;
        ++zeile;
    }
    return unten;
}

Bildkachel::Bildkachel(const QString& name, Bild bild, const QString& aufschrift, const QColor& farbe, QWidget* eltern)
    : QWidget(eltern), bild_(bild), aufschrift_(aufschrift), farbe_(farbe) {
    setObjectName(name);
    // Without tracking, Qt reports moves only while a button is held, and bewegt would miss plain
    // hovering.
    setMouseTracking(true);
}

void Bildkachel::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.setRenderHint(QPainter::Antialiasing);
    const QRectF flaeche = QRectF(rect()).adjusted(3, 3, -3, -3);
    QLinearGradient verlauf(flaeche.topLeft(), flaeche.bottomLeft());
    verlauf.setColorAt(0, farbe_.lighter(150));
    verlauf.setColorAt(1, farbe_.darker(130));
    maler.setPen(QPen(farbe_.darker(200), 1.5));
    maler.setBrush(verlauf);
    maler.drawRoundedRect(flaeche, 10, 10);

    maler.setPen(QPen(Qt::white, 2.5));
    // The gradient brush has to go first, or the shapes below, even the open line of the chart,
    // would be filled with it.
    maler.setBrush(Qt::NoBrush);
    const QPointF mitte = flaeche.center();
    // The drawn symbols are measured in r. The widest, the board with 2.8 r, takes about 0.9 of
    // the shorter side and so stays inside the frame.
    const qreal r = std::min(flaeche.width(), flaeche.height()) * 0.32;
    switch (bild_) {
    case Bild::Aufschrift: {
        QFont schrift(QStringLiteral("Arial"));
        schrift.setBold(true);
        schrift.setPixelSize(static_cast<int>(flaeche.height() * 0.28));
        maler.setFont(schrift);
        maler.drawText(flaeche, Qt::AlignCenter, aufschrift_);
        break;
    }
    case Bild::Praesentation: {
        const QRectF tafel(mitte.x() - 1.4 * r, mitte.y() - r, 2.8 * r, 1.6 * r);
        maler.drawRect(tafel);
        maler.drawLine(QPointF(mitte.x(), tafel.bottom()), QPointF(mitte.x() - 0.7 * r, mitte.y() + 1.2 * r));
        maler.drawLine(QPointF(mitte.x(), tafel.bottom()), QPointF(mitte.x() + 0.7 * r, mitte.y() + 1.2 * r));
        QPainterPath balken;
        balken.moveTo(tafel.left() + 0.3 * r, tafel.bottom() - 0.3 * r);
        balken.lineTo(mitte.x() - 0.2 * r, tafel.top() + 0.7 * r);
        balken.lineTo(mitte.x() + 0.3 * r, tafel.top() + 1.0 * r);
        balken.lineTo(tafel.right() - 0.3 * r, tafel.top() + 0.3 * r);
        maler.drawPath(balken);
        break;
    }
    case Bild::Uhr: {
        maler.drawEllipse(mitte, r, r);
        for (int stunde = 0; stunde < 12; ++stunde) {
            const qreal winkel = qDegreesToRadians(stunde * 30.0);
            // Clockwise from twelve, with y growing downwards: stunde 3 gives 90 degrees and the
            // direction (1, 0), to the right.
            const QPointF richtung(qSin(winkel), -qCos(winkel));
            maler.drawPoint(mitte + richtung * (r * 0.82));
        }
        maler.drawLine(mitte, mitte + QPointF(0, -r * 0.7));
        maler.drawLine(mitte, mitte + QPointF(r * 0.5, 0));
        break;
    }
    case Bild::Blatt: {
        const QRectF blatt(mitte.x() - 0.8 * r, mitte.y() - 1.1 * r, 1.6 * r, 2.2 * r);
        maler.drawRect(blatt);
        for (int zeile = 1; zeile <= 4; ++zeile) {
            const qreal y = blatt.top() + zeile * blatt.height() / 5;
            maler.drawLine(QPointF(blatt.left() + 0.25 * r, y), QPointF(blatt.right() - 0.25 * r, y));
        }
        break;
    }
    }
}

void Bildkachel::mouseMoveEvent(QMouseEvent* ereignis) {
    // The move belongs to the area alone, not to the window beneath it.
    ereignis->accept();
    if (bewegt) bewegt(ereignis->position().toPoint());
}

// Accepting the press makes this widget receive the matching release; an ignored press would pass
// to the parent, and the release with it.
void Bildkachel::mousePressEvent(QMouseEvent* ereignis) { ereignis->accept(); }

void Bildkachel::mouseReleaseEvent(QMouseEvent* ereignis) {
    ereignis->accept();
    // The release arrives here even when the mouse has left the area, so the position is tested:
    // dragging off before letting go cancels the click.
    if (ereignis->button() == Qt::LeftButton && rect().contains(ereignis->position().toPoint()) && geklickt) geklickt();
}

}  // namespace startleiste
