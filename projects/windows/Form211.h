#pragma once
// "Projektüberwachung": the documents the calculation and the letter program registered for
// one project, by kind in eight tabs, each opened in a document view by a double click;
// and the project's addresses. Changes nothing.
#include "projects/projektansicht.h"
#include "projects/windows/auswertungsfenster.h"

namespace projekte {

class Form211 : public Auswertungsfenster {
    Q_OBJECT
public:
    explicit Form211(QWidget* eltern = nullptr);

    QTabWidget* SSTab2 = nullptr;
    QList<QListWidget*> List2;  // List2(0) .. List2(7)

    void projektueberwachung_anzeigen();
    void projektueberwachung_fuellen(const QString& nummer);

protected:
    void projekt_gewaehlt() override { projektueberwachung_anzeigen(); }
};

// The window of the program run, shown without waiting; a later showing finds it as it
// was. Unloaded on a change of client.
void projektueberwachung_zeigen(QWidget* eltern);
void projektueberwachung_entladen();

}  // namespace projekte
