#pragma once
// "Gesamt-Übersicht der Budget-Planung": the planned amounts of the 24 months of the open
// year and the next, one row per account, with the sums and an info panel of one cell.
// It only reads the budget files.
#include "planning/budget.h"

#include <QWidget>

namespace grundlage {
class Gitter;
}
class QGroupBox;
class QLabel;

namespace planung {

class Form68 : public QWidget {
public:
    explicit Form68(QWidget* eltern = nullptr);

    void gesamtuebersicht_aufbauen();
    void kontoinfo_zeigen();  // F2

    const Budgetuebersicht& uebersicht() const { return tabelle_; }

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    Budgetuebersicht tabelle_;
    grundlage::Gitter* gitter_ = nullptr;
    QGroupBox* SSFrame1 = nullptr;
    QLabel* bezeichnungen_[11] = {};
};

}  // namespace planung
