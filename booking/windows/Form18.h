#pragma once
// The journal window "JOURNAL-Auszug": the last 1951 records of the journal of the year
// it was opened on, the texts and split lines of a booking, its check mark, the search
// over the whole journal, the print and the reversal through the booking change window.
#include "booking/journalansicht.h"

#include <QDialog>

namespace grundlage {
class Gitter;
}
class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace buchen {

class Form18 : public QDialog {
public:
    explicit Form18(QWidget* eltern = nullptr);

    // The actions of the buttons and keys, public for the program and the tests.
    void zeile_waehlen(int zeile);          // Click on a grid row
    void markierung_umschalten(int zeile);  // DblClick
    void journal_suchen();                  // befehl2, F2
    void treffer_waehlen(int zeile);        // Click on a line of List2
    void storno_oeffnen();                  // befehl3, F3
    void zurueck_zum_journal();             // F4
    void journalseite_zeigen(int seite);    // Outline1
    void journal_drucken_starten();         // SSCommand1, F6
    void journal_kopieren();                // Insert

    int64_t erster_satz() const { return ansicht_.ErsterSatz; }
    int64_t gewaehlter_satz() const { return gewaehlt_; }
    const QString& ordner() const { return ordner_; }

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void done(int ergebnis) override;

private:
    void laden();
    void journal_anordnen();

    QString ordner_;  // the year folder the window shows
    Journalansicht ansicht_;
    int64_t gewaehlt_ = 0;  // none
    QList<int64_t> ergebnissaetze_;
    bool geschlossen_ = false;

    QWidget* Menue_Leiste = nullptr;
    QPushButton* befehl1 = nullptr;
    QPushButton* befehl2 = nullptr;
    QPushButton* befehl3 = nullptr;
    QPushButton* befehl5 = nullptr;
    QPushButton* SSCommand1 = nullptr;
    QTreeWidget* Outline1 = nullptr;
    QWidget* seite_[2] = {};
    grundlage::Gitter* gitter0_ = nullptr;
    grundlage::Gitter* gitter1_ = nullptr;
    QListWidget* List2 = nullptr;
    QLabel* Label20 = nullptr;
    QLabel* Bezeichnung8 = nullptr;
    QLabel* Bezeichnung1 = nullptr;
    QWidget* Panel1 = nullptr;
};

}  // namespace buchen
