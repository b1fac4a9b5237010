#pragma once
// The backup window "Datensicherung: SICHERN": a wizard of seven pages over the backup
// of the open year (books/datensicherung.h).
#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTreeView;
class QFileSystemModel;

namespace buecher {

class Form46a : public QDialog {
    Q_OBJECT
public:
    explicit Form46a(QWidget* eltern = nullptr);

    // Shows the page 1 to 7.
    void seite_zeigen(int seite);
    int seite() const { return seite_; }

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void liste_aufbauen();
    void laufwerk_gewechselt();
    void pfade_uebernehmen();
    void anzeige_auffrischen();
    void pfadfeld_verlassen(int index);
    void auswahl_oeffnen(int index);
    void auswahl_schliessen(bool uebernehmen);

    int seite_ = 1;
    int auswahlindex_ = -1;
    QStackedWidget* seiten_ = nullptr;
    std::array<QWidget*, 7> seitenfelder_{};
    QListWidget* List1 = nullptr;
    QComboBox* Laufwerk1 = nullptr;
    QLabel* bezeichnung6 = nullptr;
    QLabel* bezeichnung9 = nullptr;
    QLabel* Panel1 = nullptr;
    std::array<QLineEdit*, 13> text2_{};
    QPushButton* befehl1 = nullptr;
    QWidget* Panel2 = nullptr;
    QComboBox* Drive1 = nullptr;
    QTreeView* Dir1 = nullptr;
    QFileSystemModel* ordnermodell_ = nullptr;
};

// The menu entry "Sicherung": shows Form46a (not modal) while a year is open and the
// current user holds right 14; otherwise nothing happens.
void datensicherung_zeigen();

}  // namespace buecher
