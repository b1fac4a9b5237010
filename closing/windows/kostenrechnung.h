#pragma once
// "Kostenträgerrechnung" (Form117) and "Kostenstellenrechnung" (Form118): windows that stand
// ready in the menu with their button bar; they tell at once that the function is not
// available yet, and only "Abbrechen" acts.
#include <QDialog>

namespace abschluss {

class Kostenrechnungsfenster : public QDialog {
public:
    // schluessel: the name of the window's keys in ZELVO_K.INI [Fenster] ("KuL", "KuL1").
    Kostenrechnungsfenster(const QString& name, const QString& schluessel, const QString& titel,
                           const QString& hinzufuegen, QWidget* eltern);

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool gemeldet_ = false;
};

class Form117 : public Kostenrechnungsfenster {
public:
    explicit Form117(QWidget* eltern = nullptr);
};
class Form118 : public Kostenrechnungsfenster {
public:
    explicit Form118(QWidget* eltern = nullptr);
};

}  // namespace abschluss
