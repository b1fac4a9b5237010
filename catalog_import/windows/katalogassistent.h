#pragma once
// The two catalogue import wizards, built alike: a start page, the file, the options of
// the run, the start, the status while it goes and the done page. Form137a (DATANORM) and
// Form134 (ELDANORM) differ only in what Katalogassistent::Art says.
#include "catalog_import/katalogimport.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListView;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStandardItemModel;
class QStackedWidget;
class QTreeView;

namespace katalog {

class Katalogassistent : public QWidget, public Katalogrueckmeldung {
    Q_OBJECT
public:
    enum class Art { Datanorm, Eldanorm };
    Katalogassistent(Art art, QWidget* eltern);
    ~Katalogassistent() override;

    QPushButton* Abbrechen = nullptr;       // the toolbar's button
    QStackedWidget* Seiten = nullptr;       // pages 1 to 6 at 0 to 5
    std::array<QPushButton*, 7> weiter{};   // weiter(1) .. weiter(4)
    std::array<QPushButton*, 7> zurueck{};  // zurueck(2) .. zurueck(6)
    QPushButton* Fertig = nullptr;
    QComboBox* Drive1 = nullptr;
    QTreeView* Dir1 = nullptr;
    QListView* File1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QPushButton* Command3D1 = nullptr;  // L: the supplier list
    QPushButton* Command3D2 = nullptr;  // A: an address from the address book
    QLineEdit* Text1 = nullptr;         // list id
    QLineEdit* Text2 = nullptr;         // standard factor
    QLabel* Adresse[4] = {};
    std::array<QRadioButton*, 3> Option3D1{};
    QCheckBox* Check3D1 = nullptr;          // Umlaute wandeln
    QCheckBox* Check3D2 = nullptr;          // Abbruchabfrage alle 500 DS
    QCheckBox* Check3D3 = nullptr;          // Zuschlag: VK gleich Listenpreis (ELDANORM)
    std::array<QLabel*, 12> Statuszeile{};  // status1(i) or the ELDANORM labels
    QProgressBar* Fortschritt = nullptr;
    QLabel* Zaehler = nullptr;  // the counts while the run goes
    QLabel* Bericht = nullptr;  // the summary on the done page

    // The page shown (1 to 6).
    int seite() const;
    void seite_zeigen(int seite);
    // The folder of the folder list and the file chosen in the file list.
    QString ordner() const;
    QString datei() const;
    // The folder chosen: its files in the file list, and in the folder list the folder with
    // the chain of its parents and its subfolders (each item's path in Qt::UserRole).
    void ordner_setzen(const QString& ordner);
    void datei_waehlen(const QString& name);
    void lieferanten_auswahl_fuellen(bool neuen_waehlen = false);
    // Starts the run (the "weiter >>" of page 4).
    void einlesen_starten();
    bool laeuft() const { return laeuft_; }

    // The run's feedback.
    void status(const std::array<QString, 12>& zeilen) override;
    bool frage(const QString& text, int stil, const QString& titel) override;
    void fortschritt(const Katalogbericht& bericht, int64_t gelesen, int64_t gesamt) override;
    bool abbrechen() override;

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    void ordnerliste_fuellen(const QString& ordner);
    void ordnerliste_ausrichten();
    // Asks whether to end the run (or, between runs, to close the wizard).
    void abbruch_fragen();
    const Art art_;
    QStandardItemModel* ordnermodell_ = nullptr;
    QFileSystemModel* dateimodell_ = nullptr;
    QString datei_;
    std::vector<std::pair<qlonglong, QString>> lieferanten_;  // nr and Kennung
    bool laeuft_ = false;
    bool abbruch_ = false;
};

}  // namespace katalog
