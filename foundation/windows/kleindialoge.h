#pragma once
// The small shared windows: the splash window, the about box, the search-term prompt,
// the disk browser and the hidden service window.
#include <QDialog>

#include "foundation/fehlersuche.h"

#include <QString>

#include <cstdint>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QTreeView;
class QFileSystemModel;

namespace grundlage {

// Fills the drive list with the mounted volumes and gives the folder tree a model of
// the folders alone (one column); returns the model.
QFileSystemModel* ordnerbaum_einrichten(QComboBox* laufwerke, QTreeView* baum);

// The splash window shown during start-up, topmost and centred on the screen.
class ZELVO_Titelbild : public QDialog {
public:
    explicit ZELVO_Titelbild(QWidget* eltern = nullptr);
    QLabel* Image1 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label1 = nullptr;
    bool hintergrundbild() const { return hintergrund_; }

private:
    bool hintergrund_ = false;
};

// The about box "Info über <program>". A double click on its picture offers the
// service window through the program's hook.
class Form19a : public QDialog {
public:
    explicit Form19a(QWidget* eltern = nullptr);
    QPushButton* Command1 = nullptr;
    QLabel* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label17 = nullptr;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;
};

// The operating-system line of the about box: empty on a system that is neither of the
// two the box names.
QString betriebssystem_text();

// The search-term prompt: offers the term and returns the text of its box, whichever
// way it is left (Enter and Esc confirm).
class Form35 : public QDialog {
public:
    explicit Form35(const QString& suchbegriff, QWidget* eltern = nullptr);
    QLabel* bezeichnung3 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* befehl1 = nullptr;
    QPushButton* Command1 = nullptr;
    QString suchbegriff() const { return ergebnis_; }
    void reject() override;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    void uebernehmen();
    QString ergebnis_;
};
// Shows Form35 modally (with ModalerDialog set meanwhile) and leaves the new term in the
// caller's text.
void suchbegriff_abfragen(QString& suchbegriff);

// The disk browser "Directory": drives, folders and files; it only browses.
class Form20 : public QDialog {
public:
    explicit Form20(QWidget* eltern = nullptr);
    QComboBox* Laufwerk1 = nullptr;
    QTreeView* Verzeichnis1 = nullptr;
    QListView* Datei1 = nullptr;
    QPushButton* befehl1 = nullptr;
    void laufwerk_waehlen(const QString& laufwerk);
    void ordner_waehlen(const QString& ordner);
    QString dateiordner() const;

private:
    QFileSystemModel* ordner_ = nullptr;
    QFileSystemModel* dateien_ = nullptr;
};

// The hidden service window "Top-Secret". Its check box for skipping the access-code
// prompt is shown, but never switches the prompt off.
class Form71 : public QDialog {
public:
    explicit Form71(QWidget* eltern = nullptr);
    QCheckBox* Check3D1 = nullptr;  // skipping the code prompt (refused)
    QCheckBox* Check3D2 = nullptr;  // the picture flag, hidden
    QLineEdit* Text1 = nullptr;
    QPushButton* Command3D1 = nullptr;
    QPushButton* Command3D2 = nullptr;
};

// The service code of this workstation: ZELVO_S.INI [Sonstiges] "Dienstcode".
QString dienstcode();
// Whether the typed code opens the service window: a stored value in libsodium's password
// hash form ("$argon2...") is verified against it, any other value compared in constant
// time; an empty setting opens nothing.
bool dienstcode_stimmt(const QString& eingabe, const QString& gespeichert);
// Asks for the code with Form15; the right code opens Form71, any other the no-access
// notice. The typed code is cleared afterwards in either case.
void geheimeinstellungen_anbieten();

}  // namespace grundlage
