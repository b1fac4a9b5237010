#pragma once
// The printout choice "Ausdruck auswählen": which parts of a project's movements to print,
// and the project.
#include <QDialog>
#include <QHash>
#include <QList>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace projekte {

class Form207 : public QDialog {
    Q_OBJECT
public:
    explicit Form207(QWidget* eltern = nullptr);

    QPushButton* befehl1 = nullptr;  // OK
    QPushButton* befehl2 = nullptr;  // Abbrechen
    QList<QCheckBox*> Check3D;       // Check3D1 .. Check3D7 at 0 .. 6
    QComboBox* Combo1 = nullptr;
    QLabel* Panel3D1 = nullptr;

    // OK: the chosen parts of the chosen project, on the target the printer choice gives.
    void drucken();

protected:
    // Shown again: the projects as they are stored now, the chosen one kept.
    void showEvent(QShowEvent* ereignis) override;

private:
    // The projects by number into the list, with their names.
    void projekte_lesen();
    QHash<qlonglong, QString> namen_;
    bool neu_geladen_ = true;
};

// The choice of the program run (filled when first shown), shown without waiting; and its
// unloading (a change of client).
void projektdruckwahl_zeigen(QWidget* eltern);
void projektdruckwahl_entladen();

}  // namespace projekte
