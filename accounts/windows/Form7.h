#pragma once
// The chart of accounts window "Kontenplan": one class at a time in a grid of its 331
// slots; select, search, delete, print, statement, info, journal, new account, exchange.
#include <QDialog>

namespace grundlage {
class Gitter;
}
class QLabel;
class QListWidget;
class QPushButton;

namespace konten {

class Form7 : public QDialog {
public:
    explicit Form7(QWidget* eltern = nullptr);
    // The one chart window: made on first use, shown and brought to the front.
    static void zeigen();

    // The class the grid shows; selections, deletions and exchanges refer to it.
    int klasse() const { return klasse_; }
    bool geaendert() const { return geaendert_; }
    void gitter_fuellen(int klasse);

public:
    void done(int ergebnis) override;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void zeile_waehlen(int zeile);
    void auswahl_zeigen(int klasse, int slot);
    void suchen();
    void treffer_waehlen(bool doppelt);
    void auswahl_setzen();
    void kontoauszug();
    void info();
    void drucken();
    void loeschen();
    void kopieren();
    void kopieren_ablegen();

    grundlage::Gitter* gitter_ = nullptr;
    QListWidget* Liste1 = nullptr;
    QPushButton* befehl11 = nullptr;
    QPushButton* befehl13 = nullptr;
    QPushButton* befehl15 = nullptr;
    QPushButton* SSCommand1 = nullptr;
    QLabel* SSPanel1 = nullptr;
    QLabel* Bezeichnung1 = nullptr;
    QLabel* pos1 = nullptr;
    QLabel* pos2 = nullptr;
    QList<QPushButton*> klassenknoepfe_;
    QStringList treffer_;
    int klasse_ = 0;
    int auswahl_klasse_ = 0, auswahl_slot_ = 0;  // the account selected here
    bool suche_ = false;
    bool markiert_ = false;
    int quelle_klasse_ = 0, quelle_slot_ = 0;
    bool geaendert_ = false;
    bool geschlossen_ = false;
};

}  // namespace konten
