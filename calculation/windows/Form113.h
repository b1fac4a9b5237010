#pragma once
// "Verzeichnis für Quotarix-Dokumente": the folder of each document kind, typed or picked
// from a drive and folder list that shows the documents already there. OK stores the
// kinds table in the document-kind file.
#include <QDialog>

#include <array>

class QComboBox;
class QFileSystemModel;
class QFrame;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QTreeView;

namespace kalkulation {

class Form113 : public QDialog {
public:
    explicit Form113(QWidget* eltern = nullptr);

    std::array<QLabel*, 10> b1{};
    std::array<QLineEdit*, 10> KALK_Pfad{};
    std::array<QPushButton*, 10> Command1{};
    QPushButton *befehl1 = nullptr, *Command3D2 = nullptr;
    // The picker panel.
    QFrame* Panel3D1 = nullptr;
    QLabel* Art = nullptr;
    QComboBox* Drive1 = nullptr;
    QTreeView* Dir1 = nullptr;
    QListView* File1 = nullptr;
    QPushButton *Command3D1 = nullptr, *Command3D3 = nullptr;
    // The row whose "..." opened the panel, -1 while it is closed.
    int Zeile = -1;

    void picker_oeffnen(int zeile);
    void ordner_waehlen(const QString& ordner);
    QString gewaehlter_ordner() const;
    void picker_schliessen(bool uebernehmen);
    // Takes every row's folder as typed into the table and stores it; closes.
    void uebernehmen();

private:
    QFileSystemModel* ordner_ = nullptr;
    QFileSystemModel* dateien_ = nullptr;
};

// The document-folders dialog: modal (the folder-settings hook) or without waiting (menu).
void dokumentordner_zeigen(QWidget* eltern, bool modal);

}  // namespace kalkulation
