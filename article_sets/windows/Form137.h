#pragma once
// "Mengeneingabe": asks for the quantity of an article or a labour time added to a set and
// leaves it in Eingabemenge. Enter, Esc and OK confirm alike; every showing starts with 1.
// The box takes every key and is read whole on confirming, a typed comma as a decimal point
// and a German number ("1.000,5") as such; a text that is no quantity keeps the prompt open,
// the box as typed and the reason said under it.
#include <QDialog>

#include <QString>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace jumbo {

class Form137 : public QDialog {
    Q_OBJECT
public:
    explicit Form137(QWidget* eltern = nullptr);

    QLineEdit* Text1 = nullptr;
    QPushButton* Befehl1 = nullptr;
    // Why the text is no quantity the prompt takes, under the box.
    QLabel* Zahlhinweis = nullptr;

    // Takes the quantity from the text and closes the prompt; a text that is no quantity it
    // takes keeps it open and says why.
    void bestaetigen();

protected:
    // Why a quantity, a number the box takes, cannot be taken all the same: none here.
    virtual std::optional<QString> menge_pruefen(double menge) const;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void reject() override;
};

// The quantity prompt as the set window and the programs' hook menge_abfragen show it: the
// busy state ends, the prompt is shown modally, the quantity stands in Eingabemenge afterwards.
void mengenabfrage_zeigen();

}  // namespace jumbo
