#pragma once
// "Titelkalkulation": the titles of the document with their cost sums and weighted
// factors; one factor per cost kind set for a title and given to the lines of that title.
// The chosen title is one value at full precision (its factors shown with every decimal they
// have); "Ändern" writes back only what the user changed.
#include "calculation/worksheet/titelkalkulation.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kalkulation {

class Form109 : public QDialog {
public:
    explicit Form109(QWidget* eltern = nullptr);

    QTableWidget* gitter = nullptr;  // gitter(0)
    QLabel* Label7 = nullptr;
    QLineEdit* Text6 = nullptr;
    std::array<QLineEdit*, 5> Text{};  // Text1 .. Text5
    std::array<QLabel*, 5> Kosten_Art{};
    QPushButton *befehl1 = nullptr, *befehl2 = nullptr, *befehl3 = nullptr, *befehl4 = nullptr, *befehl5 = nullptr;
    // The chosen title, 0 while none is chosen.
    int Titelwahl = 0;

    void gitter_fuellen();
    void titel_waehlen(int zeile);
    void aendern();
    // Asks whether to compute; true when answered with Yes.
    bool berechnen();

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void keyReleaseEvent(QKeyEvent* ereignis) override;

private:
    void eingabe_zeigen();

    Titeleingabe eingabe_;
    bool lade_ = false;
};

// Opens the title calculation without waiting (one instance, loaded afresh).
void titelkalkulation_zeigen(QWidget* eltern);

}  // namespace kalkulation
