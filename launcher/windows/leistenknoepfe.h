#pragma once
// What both views of the launcher bar share: the eight program buttons and the picture
// areas of the detail window.
#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>

namespace startleiste {

// Twips of the bar's layout in pixels, 15 twips to a pixel.
int leiste_pixel(int twips);

// The eight program buttons from the top in the bar's order, each 1935 × 375 twips and
// 360 twips apart, the first at (links, oben) in pixels; a click starts its program.
// Gives the bottom edge of the last button in pixels.
int programmknoepfe_anlegen(QWidget* eltern, int links, int oben);

// A picture area: a drawn picture that reports clicks and mouse moves.
class Bildkachel : public QWidget {
public:
    enum class Bild { Aufschrift, Praesentation, Uhr, Blatt };
    Bildkachel(const QString& name, Bild bild, const QString& aufschrift, const QColor& farbe, QWidget* eltern);

    std::function<void()> geklickt;                  // a click, when set
    std::function<void(const QPoint& maus)> bewegt;  // the mouse moved over the area

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;

private:
    Bild bild_;
    QString aufschrift_;
    QColor farbe_;
};

}  // namespace startleiste
