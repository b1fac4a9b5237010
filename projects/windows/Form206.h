#pragma once
// The overall cost overview "Gesamtkostenübersicht": every project's costs per kind, its
// total costs, revenue and profit or loss, with a sum row; each calculation writes the
// projects' sums back.
#include "projects/projektuebersicht.h"

#include <QDialog>

class QPushButton;
class QTableWidget;

namespace projekte {

class Form206 : public QDialog {
    Q_OBJECT
public:
    explicit Form206(QWidget* eltern = nullptr);

    QPushButton* befehl1 = nullptr;   // OK
    QPushButton* befehl2 = nullptr;   // Berechnen
    QTableWidget* gitter0 = nullptr;  // gitter(0)

    // The whole calculation: sums, grid, write-back (a failed write-back is reported).
    void gesamtuebersicht_berechnen();
    const Projektuebersicht& uebersicht() const { return uebersicht_; }

private:
    Projektuebersicht uebersicht_;
};

// The window of the program run, shown without waiting (calculated when it loads); unloaded
// on a change of client.
void gesamtuebersicht_zeigen(QWidget* eltern);
void gesamtuebersicht_entladen();

}  // namespace projekte
