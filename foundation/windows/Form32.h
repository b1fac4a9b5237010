#pragma once
// The module paths dialog "Verzeichnis für Modul-Dateien": the data folder of each module,
// typed or picked, tested and stored with all settings.
#include <QDialog>

#include <array>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeView;

namespace grundlage {

class Form32 : public QDialog {
public:
    explicit Form32(QWidget* eltern = nullptr);

    // OK: tests every folder; a refused one is said once with the focus on its box, and the
    // window stays. Otherwise takes them all, stores all settings, unloads the data windows,
    // closes.
    void bestaetigen();
    // The ".." of row i: the picker for that row.
    void auswahl_oeffnen(int zeile);
    // OK (true) or cancel of the picker; OK puts the picked folder into the row.
    void auswahl_schliessen(bool uebernehmen);
    // The folder shown in the picker (the picker's folder list follows it).
    void auswahl_ordner_setzen(const QString& ordner);

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void dateien_zeigen();

    int zeile_ = -1;
    QString muster_;
    QString ordner_;
    std::array<QLineEdit*, 19> text1_{};
    std::array<bool, 19> leer_geladen_{};  // the box was empty when the window opened
    QPushButton* befehl1 = nullptr;
    QPushButton* abbrechen_ = nullptr;
    QWidget* Panel3D1 = nullptr;
    QComboBox* Drive1 = nullptr;
    QTreeView* Dir1 = nullptr;
    QListWidget* File1 = nullptr;
    QLabel* Label11 = nullptr;
    QFileSystemModel* ordnermodell_ = nullptr;
};

}  // namespace grundlage
