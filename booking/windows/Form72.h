#pragma once
// The year rebuild "Fehlerkorrektur": every booking of a year's journal is posted again
// into a new folder made in the chosen target folder.
#include <QDialog>
#include <QString>
#include <QStringList>

class QFileSystemModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;
class QWidget;

namespace buchen {

class Form72 : public QDialog {
public:
    explicit Form72(QWidget* eltern = nullptr);

    // The folder chosen in Verzeichnis1 (1) or Verzeichnis2 (2), and choosing one.
    QString ordner(int liste) const;
    void ordner_waehlen(int liste, const QString& pfad);
    // "Berechnen": the backup question, then the run; the window's first view afterwards.
    void berechnen();
    // The progress display: a new line at the bottom, the oldest of four drops out.
    void fortschritt_zeigen(const QString& zeile);

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void ansicht_umschalten(bool lauf);

    QTreeView* Verzeichnis1 = nullptr;
    QTreeView* Verzeichnis2 = nullptr;
    QFileSystemModel* modell_ = nullptr;
    QWidget* SSFrame1 = nullptr;
    QWidget* SSFrame2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* Bezeichnung1 = nullptr;
    QLabel* Bezeichnung2 = nullptr;
    QLabel* Bezeichnung4 = nullptr;
    QLabel* Bezeichnung5 = nullptr;
    QPushButton* befehl1 = nullptr;
    QPushButton* befehl2 = nullptr;
    QStringList zeilen_;
};

}  // namespace buchen
