#pragma once
// "Ausgabe aller Leistungen": the service rows of all projects or of one, with the revenue
// sum.
#include "projects/windows/projektlistenfenster.h"

namespace projekte {

class Form204 : public Projektlistenfenster {
    Q_OBJECT
public:
    explicit Form204(QWidget* eltern = nullptr);
    QPushButton* befehl1 = nullptr;     // OK
    QPushButton* Command3D1 = nullptr;  // Alle
    QPushButton* Command3D2 = nullptr;  // Projekt
};

void leistungsliste_zeigen(QWidget* eltern);
void leistungsliste_entladen();

}  // namespace projekte
