#pragma once
// The reminder pop-up "Agendix für Windows": the appointment that is past or announced,
// and the choice to be reminded again after an interval or not. Only OK records a
// choice; closed by its frame it asks for no new reminder.
#include "planning/terminpruefung.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace planung {

class Form112 : public QDialog {
public:
    explicit Form112(const Terminmeldung& meldung, QWidget* eltern = nullptr);

    // The choice made with OK; nothing chosen until then.
    Terminantwort antwort() const { return antwort_; }
    // OK: records the choice and closes.
    void bestaetigen();

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    QPushButton* befehl1 = nullptr;
    QLabel* Label8 = nullptr;
    QComboBox* Combo1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QRadioButton* wieder_ = nullptr;  // Option1(0)
    QRadioButton* nicht_ = nullptr;   // Option1(1)
    Terminantwort antwort_;
};

// Installs the pop-up and the closing of the appointment window as the scan's windows.
void terminfenster_einrichten();

}  // namespace planung
