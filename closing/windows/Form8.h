#pragma once
// "Statistik <year>": one account of the open year as a chart, the net movement of each
// month as bars or the running balance day by day as a line, with its name, its totals
// from the balance file, the scale and the date and value under the mouse pointer.
#include "closing/kontostatistik.h"

#include <QWidget>

#include <array>

namespace grundlage {
class Diagramm;
}
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace abschluss {

class Form8 : public QWidget {
public:
    explicit Form8(QWidget* eltern = nullptr);

    void kontoangaben_zeigen();
    void monatsstatistik_zeichnen();
    void jahresstatistik_zeichnen();
    void statistik_anordnen();
    // Befehl4 "Monatsstatistik" (modus 1) and Befehl5 "Jahrestatistik" (modus 2).
    void statistik_waehlen(int modus);
    // The date and value at a share (0..1) of the chart's width.
    void zeigerwerte_setzen(double anteil);
    void info();  // befehl2, F2
    int modus() const { return modus_; }

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    QLabel* feld(const char* name) const;
    void skala_zeigen(double m);

    QString konto_;
    int modus_ = 0;
    Monatsstatistik monate_;
    Jahresstatistik tage_;
    QComboBox* Kombo1 = nullptr;
    grundlage::Diagramm* Bild1 = nullptr;
    std::array<QRadioButton*, 3> Option1{};
};

}  // namespace abschluss
