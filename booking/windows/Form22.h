#pragma once
// The trial balance "Saldenliste": the balances of one account class, its totals, the
// rebuild of the balance file, and the way to the statement, the class totals, the sum
// list and the print. The window keeps the class it shows and the account pressed in it;
// other windows changing the program-wide selection change neither.
#include <QDialog>
#include <QList>

namespace grundlage {
class Gitter;
}
class QLabel;
class QPushButton;
class QWidget;

namespace buchen {

class Form22 : public QDialog {
public:
    explicit Form22(QWidget* eltern = nullptr);
    ~Form22() override;

    int klasse() const { return klasse_; }
    // The procedures of the window.
    void saldenklasse_zeigen(int klasse);
    void saldenmenue_zeigen(int x, int y);
    void saldenliste_kopieren();
    void saldenliste_anordnen();

    // The buttons' actions (also the keys and the pop-up entries).
    void klasse_waehlen(int klasse);
    void konto_druecken(int zeile);
    void konto_loslassen();
    void kontoauszug();
    void klassensummen();
    void summenliste();
    void berechnen();
    void drucken();

    void done(int ergebnis) override;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    grundlage::Gitter* gitter_ = nullptr;
    QLabel* bezeichnung2_ = nullptr;
    QWidget* popup_ = nullptr;
    QPushButton* befehl2_ = nullptr;
    QList<QPushButton*> klassenknoepfe_;
    int klasse_ = 0;
    int auswahl_klasse_ = -1, auswahl_slot_ = -1;  // the account pressed in this window
    bool geschlossen_ = false;
};

// The windows the trial balance opens, one instance each: shown and brought to the front.
void klassensummen_zeigen();  // Form48
void summenliste_zeigen();    // Form47
// The open window of that name (Form22, Form47, Form48), else a new one; nullptr for
// another name. The program's window map opens them through this.
QWidget* saldenfenster_holen(const QString& name, QWidget* eltern = nullptr);

}  // namespace buchen
