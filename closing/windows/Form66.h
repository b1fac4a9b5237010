#pragma once
// "Gesamt-Übersicht der Erfolgskonten": every profit-and-loss account of the open year as a
// row, the twelve months as columns with the account's net movement in the month, and a sum
// row; computed from the account files each time the window opens; printed as the overall
// overview.
#include <QWidget>

namespace grundlage {
class Gitter;
}
class QPushButton;

namespace abschluss {

class Form66 : public QWidget {
public:
    explicit Form66(QWidget* eltern = nullptr);

    void drucken();  // befehl2
    int kontozeilen() const { return n_; }

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    void uebersicht_fuellen();

    int n_ = 0;
    grundlage::Gitter* gitter_ = nullptr;
    QPushButton *befehl1 = nullptr, *befehl2 = nullptr;
};

}  // namespace abschluss
