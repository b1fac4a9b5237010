#pragma once
// "Projektansicht": one project at a time with its budget against its actual costs, its
// revenue, long text and addresses, and its cost and service rows in two grids with a
// detail panel for a row's text. Changes nothing.
#include "projects/projektansicht.h"
#include "projects/windows/auswertungsfenster.h"

class QFrame;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;

namespace projekte {

class Form208 : public Auswertungsfenster {
    Q_OBJECT
public:
    explicit Form208(QWidget* eltern = nullptr);

    QTabWidget* SSTab2 = nullptr;  // "Ergebnis", "Kosten", "Leistungen"
    QLabel* Label8 = nullptr;      // Soll, Kosten
    QLabel* Label6 = nullptr;      // Ist, Kosten
    QLabel* Label7 = nullptr;      // Ist, Leistungen
    QLabel* Label9 = nullptr;      // Soll, Leistungen (invisible)
    QPlainTextEdit* Text2 = nullptr;
    QList<QTableWidget*> gitter;  // gitter(0) costs, gitter(1) services
    QFrame* Panel3D1 = nullptr;   // the detail panel
    QPushButton* Command3D1 = nullptr;
    QPlainTextEdit* Text10 = nullptr;
    QLineEdit* Text1 = nullptr;  // Lieferant
    QLineEdit* Text3 = nullptr;  // Rechnungs-Nr.
    QLineEdit* Text4 = nullptr;  // Datum

    void projektkopf_anzeigen();
    void ansichtsgitter_fuellen();
    void kostengitter_fuellen(const QString& nummer);
    void leistungsgitter_fuellen(const QString& nummer);
    // Fills the detail panel from the current row of the grid, while the panel is shown.
    void kostendetail_anzeigen(int index);
    // A double click in a grid: the panel shown over everything.
    void detail_zeigen();

    const Ansichtsgitter& kosten() const { return kosten_; }
    const Ansichtsgitter& leistungen() const { return leistungen_; }

protected:
    void projekt_gewaehlt() override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void gitter_schreiben(int index, const Ansichtsgitter& g);
    Ansichtsgitter kosten_;
    Ansichtsgitter leistungen_;
};

// The window of the program run, shown without waiting; a later showing finds it as it
// was. Unloaded on a change of client.
void projektansicht_zeigen(QWidget* eltern);
void projektansicht_entladen();

}  // namespace projekte
