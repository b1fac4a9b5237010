#pragma once
// The project program's main window "Taskvero" with its menus, toolbar and hidden module
// menu; its start menu form80a; and the form-generator window Form209 behind a menu entry
// that stays disabled.
#include "foundation/windows/begleitrahmen.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QLabel;
class QPushButton;
class QRadioButton;

namespace projektprogramm {

class Projekthauptfenster : public grundlage::Begleithauptfenster {
    Q_OBJECT
public:
    explicit Projekthauptfenster(QWidget* eltern = nullptr);
    // Starts a program of the hidden module menu by its caption ("Kontaxa", "Itemora",
    // "Scrivano", "Zelvora", "Quotarix") with the open client's context line.
    void modul_starten(const QString& eintrag);
};

// The context line of the open client: base path, client and year, each trimmed, joined by
// commas.
QString projekt_kontextzeile();
// The program file of the suite a module entry starts (absolute, in the program folder);
// empty for any other caption.
QString projekt_modulprogramm(const QString& eintrag);

class Projektstartmenue : public QDialog {
    Q_OBJECT
public:
    explicit Projektstartmenue(QWidget* eltern = nullptr);
    QLabel* Label1 = nullptr;
    QList<QRadioButton*> Option1;  // indexes 0, 1, 2 and 5, in this order
    QPushButton* SSCommand1 = nullptr;
    int gewaehlt = 0;
    void weiter();
};

// Shows the start menu over the main window without waiting.
void projektstartmenue_zeigen();

class Form209 : public QDialog {
    Q_OBJECT
public:
    explicit Form209(QWidget* eltern = nullptr);
    QPushButton* befehl1 = nullptr;
    QPushButton* befehl2 = nullptr;
    QPushButton* befehl3 = nullptr;
};

}  // namespace projektprogramm
