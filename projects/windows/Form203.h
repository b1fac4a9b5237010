#pragma once
// "Ausgabe aller Kosten": the cost rows of all projects or of one, with the row totals and
// the sums per cost kind.
#include "projects/windows/projektlistenfenster.h"

namespace projekte {

class Form203 : public Projektlistenfenster {
    Q_OBJECT
public:
    explicit Form203(QWidget* eltern = nullptr);
    QPushButton* befehl1 = nullptr;  // OK
    QPushButton* befehl2 = nullptr;  // Alle
    QPushButton* befehl3 = nullptr;  // Projekt
};

// The window of the program run, shown without waiting; unloaded on a change of client.
void kostenliste_zeigen(QWidget* eltern);
void kostenliste_entladen();

}  // namespace projekte
