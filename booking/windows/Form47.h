#pragma once
// The sum list "Summenliste": for every line of the structure in force the Soll and Haben
// totals of its accounts and the line's balance, a total row, and the line balances as a
// graph. Computed once when the window opens.
#include "booking/summenlisten.h"

#include <QDialog>

namespace grundlage {
class Gitter;
}
class QPushButton;
namespace grundlage {
class Diagramm;
}

namespace buchen {

class Form47 : public QDialog {
public:
    explicit Form47(QWidget* eltern = nullptr);

    const Summenliste& liste() const { return liste_; }
    // The chart kind 1 to 11 and the points the graph holds now (read back from its series).
    int grafikart() const;
    QList<Grafikpunkt> grafikpunkte() const;
    bool grafik_gezeigt() const;

    void befehl2_klick();             // table or graph
    void befehl3_klick();             // print the graph
    void befehl6_klick();             // print the sum list
    void grafikart_weiterschalten();  // double-click on the graph
    void summenliste_kopieren();

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void summenliste_aufbauen();
    void grafik_zeichnen();

    Summenliste liste_;
    grundlage::Gitter* gitter0_ = nullptr;
    grundlage::Gitter* gitter1_ = nullptr;
    grundlage::Diagramm* graph1_ = nullptr;
    QPushButton* befehl3_ = nullptr;
    QPushButton* befehl6_ = nullptr;
};

}  // namespace buchen
