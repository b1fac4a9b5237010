#pragma once
// The account statement "Konto-Auszug": every booking of one account file of a year with
// the running balance, the totals and the balance; the split lines and texts of a
// booking, a selection sum, the check mark, the search, the short list by document
// number and the account's address. Each window keeps the account (or sheet) and the year
// it shows: what other windows choose later changes neither its list nor its print.
#include "booking/kontoauszug.h"

#include <QDialog>

namespace grundlage {
class Gitter;
}
class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace buchen {

class Form17 : public QDialog {
public:
    // Reads Auszugsart, Kontoauswahl and Blattname as its opener left them.
    explicit Form17(QWidget* eltern = nullptr);

    void zeile_waehlen(int zeile);          // Click on a statement row
    void markierung_umschalten(int zeile);  // DblClick
    void auswahlsumme_zeigen();             // mouse move over the grid with a selection
    void auszug_suchen();                   // befehl2, F2
    void suche_beenden();                   // befehl6, F5
    void auszugsseite_zeigen(int seite);    // Outline2
    void konto_oder_jahr_waehlen();         // Combo1, Combo2
    void drucken();                         // befehl5, F6
    void grafik();                          // befehl3, F3
    void journal_zeigen();                  // befehl4, F4
    void info();                            // befehl7, F7
    void kopieren();                        // Insert

    int16_t art() const { return art_; }
    const QString& gezeigter_name() const { return name_; }
    const QString& gezeigtes_jahr() const { return jahr_; }
    int64_t versatz() const { return daten_.Versatz; }
    bool gesperrt() const { return gesperrt_; }

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void done(int ergebnis) override;

private:
    void kontoauszug_aufbauen();
    void kontoadresse_zeigen();
    void kurzliste_fuellen();
    void popup_zeigen(const QPoint& ort);

    int16_t art_ = 0;
    int klasse_ = 0, slot_ = 0;  // the account shown (Auszugsart 1)
    QString name_;               // the account number or the sheet's name
    QString jahr_;               // the year whose file is shown
    Kontoauszugsdaten daten_;
    bool gesperrt_ = false;
    bool kurzliste_gebaut_ = false;
    bool geschlossen_ = false;

    QWidget* Menue_Leiste = nullptr;
    QPushButton* Befehl1 = nullptr;
    QPushButton* befehl2 = nullptr;
    QPushButton* befehl3 = nullptr;
    QPushButton* befehl4 = nullptr;
    QPushButton* befehl5 = nullptr;
    QPushButton* befehl6 = nullptr;
    QPushButton* befehl7 = nullptr;
    QPushButton* befehl8 = nullptr;
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    QLabel* Bezeichnung1 = nullptr;
    QTreeWidget* Outline2 = nullptr;
    QWidget* seite_[4] = {};
    grundlage::Gitter* gitter0_ = nullptr;
    grundlage::Gitter* gitter1_ = nullptr;
    QLabel* Bezeichnung12 = nullptr;
    QWidget* SSPanel1 = nullptr;
    QLabel* bezeichnung8 = nullptr;
    QLabel* bezeichnung9 = nullptr;
    QLabel* bezeichnung10 = nullptr;
    QLabel* bezeichnung11 = nullptr;
    QWidget* Panel1 = nullptr;
    QWidget* Panel3D1 = nullptr;
    QLabel* Bezeichnung15 = nullptr;
    QListWidget* List2 = nullptr;
    QLabel* Label20 = nullptr;
    QTreeWidget* Outline1 = nullptr;
    QLabel* adresse_[7] = {};  // Label11 to Label17
    QPlainTextEdit* label18 = nullptr;
    QWidget* PopUpMenue = nullptr;
};

}  // namespace buchen
