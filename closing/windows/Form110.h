#pragma once
// "Vergleich der Erlöse und Aufwendungen": the revenue or the expense accounts of the open
// year with their balance for the year, as a table and as a bar graph, one bar per account.
#include "closing/erfolgsauswertung.h"

#include <QWidget>

#include <vector>

namespace grundlage {
class Diagramm;
class Gitter;
}  // namespace grundlage
class QListWidget;
class QPushButton;
class QScrollBar;

namespace abschluss {

class Form110 : public QWidget {
public:
    explicit Form110(QWidget* eltern = nullptr);

    // befehl2 (true) and befehl3: the list computed anew from the account files.
    void vergleichsliste_fuellen(bool erloese);
    // A click in the page list: shows page k (0 the graph, 1 the table) and draws the graph.
    void seite_waehlen(int seite);
    void vergleichsgrafik_zeichnen();
    const std::vector<Vergleichseintrag>& liste() const { return liste_; }

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    void graph_schieben(int wert);

    std::vector<Vergleichseintrag> liste_;
    QString titel_;
    int seite_ = 0;
    QListWidget* Outline1 = nullptr;
    QWidget* Pic_Kenn[2] = {};
    QWidget* Picture2 = nullptr;
    grundlage::Diagramm* Graph1 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    grundlage::Gitter* gitter_ = nullptr;
    QPushButton *befehl1 = nullptr, *befehl2 = nullptr, *befehl3 = nullptr;
};

}  // namespace abschluss
