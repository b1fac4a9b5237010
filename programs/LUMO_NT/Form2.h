#pragma once
// The detail view of the launcher bar: a borderless window with a large picture whose
// areas start the programs, a hover label naming the area under the mouse, and a panel
// that slides in from the right with the settings, the end and the eight program buttons.
#include <QWidget>

class QFrame;
class QLabel;

namespace startleistenprogramm {

class Form2 : public QWidget {
public:
    explicit Form2(QWidget* eltern = nullptr);

    // Shows the hover label with the text at the place given in twips within the window;
    // the label stays inside the window.
    void hinweis_zeigen(const QString& text, int left, int top);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void moveEvent(QMoveEvent* ereignis) override;

private:
    void beenden_fragen();

    // Where the window was put (centred on the screen), whether it has been painted, and how
    // often a place the window system reported before that was answered with it.
    QPoint platz_;
    bool gemalt_ = false;
    int platz_erneuert_ = 0;

    QLabel* Label1 = nullptr;
    QFrame* SSPanel2 = nullptr;
};

}  // namespace startleistenprogramm
