#pragma once
// The recalculation window "Artikel-Neu-Berechnung": the key prefix of the articles to
// recalculate and the material surcharge factor, and the start of the run.
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace artikel {

class Form142 : public QWidget {
    Q_OBJECT
public:
    explicit Form142(QWidget* eltern = nullptr);

    QPushButton* SSCommand2 = nullptr;  // "Abbrechen": closes the window
    QLabel* Label8 = nullptr;
    QLineEdit* Text1 = nullptr;  // the key prefix
    QLabel* Label1 = nullptr;
    QLineEdit* Text2 = nullptr;       // the factor
    QLabel* Label2 = nullptr;         // the progress line
    QPushButton* Command4 = nullptr;  // "weiter >>"

    // "weiter >>": the recalculation of the articles of the prefix.
    void neu_berechnen();
};

// Shows the program's recalculation window.
void neuberechnung_zeigen(QWidget* eltern);
// Unloads it (a change of client: it works on the old client's database).
void neuberechnungsfenster_entladen();

}  // namespace artikel
