#pragma once
// "Mengeneingabe": asks for the quantity of an article or a labour time added to a set and
// leaves it in Eingabemenge. Enter, Esc and OK confirm alike; every showing starts with 1.
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace jumbo {

class Form137 : public QDialog {
    Q_OBJECT
public:
    explicit Form137(QWidget* eltern = nullptr);

    QLineEdit* Text1 = nullptr;
    QPushButton* Befehl1 = nullptr;

    // Takes the quantity from the text and closes the prompt.
    void bestaetigen();

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void reject() override;
};

// The quantity prompt as the set window and the programs' hook menge_abfragen show it: the
// busy state ends, the prompt is shown modally, the quantity stands in Eingabemenge afterwards.
void mengenabfrage_zeigen();

}  // namespace jumbo
