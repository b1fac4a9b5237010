#pragma once
// "Bilanzverhältnisse": the interim balance as charts, the balance sheet and the profit and
// loss as a whole and the distribution of each side over its rows; every click draws from
// the interim table as it stands.
#include <QWidget>

namespace grundlage {
class Diagramm;
}

namespace abschluss {

class Form84 : public QWidget {
public:
    explicit Form84(QWidget* eltern = nullptr);

    // Draws chart 0..5 (the panel of that number); false with the message when the side
    // has fewer than two rows (the previous drawing stays).
    bool grafik_zeichnen(int nummer);
    grundlage::Diagramm* graph() const { return Graph1; }

private:
    grundlage::Diagramm* Graph1 = nullptr;
};

}  // namespace abschluss
