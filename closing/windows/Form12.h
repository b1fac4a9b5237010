#pragma once
// "Eröffnungsbilanz buchen": the opening balance of a year typed line by line (accounts
// against EBK), stored unfinished with "Save>Ende" or closed for good with "Abschluß".
// Both commands act only while the year is in the opening-balance state. A chart of
// accounts can be loaded once, before the first booking, and is the year's chart at once.
// Closing the window with a line typed in full but not booked asks first.
#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace abschluss {

// The chart load of a window of the opening balance: refused with its message while the
// journal holds bookings; the file dialog ("Kontenplan (*.KPL)" in the program folder);
// then the chart taken over (gewaehlt runs between the choice and the load). True when a
// chart was loaded.
bool eroeffnung_kontenplan_waehlen(QWidget* fenster, const std::function<void()>& gewaehlt = {});

class Form12 : public QDialog {
public:
    explicit Form12(QWidget* eltern = nullptr);

    void eroeffnungsbuchung_buchen();            // befehl3 "EBK-Buchen"
    void eingabefelder_leeren();                 // befehl4 "Neu"
    void eroeffnungsbilanz_zwischenspeichern();  // Befehl7 "Save>Ende"
    void eroeffnungsbilanz_abschliessen();       // befehl1 "Abschluß"
    void kontenplan_laden();                     // Befehl8 "Konten&plan laden"

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* ziel, QEvent* e) override;

private:
    void kontenlisten_fuellen();
    void konto_anzeigen(QComboBox* feld, QLabel* name);
    void konto_verlassen(QComboBox* feld, QComboBox* anderes);
    QLineEdit *text5_, *text6_, *text3_, *text4_, *text1_, *text2_;
    QComboBox *combo1_, *combo2_;
    QLabel *label9_, *label10_;
    QCheckBox *check1_, *check2_;
    QPushButton *befehl3_, *befehl7_, *befehl1_, *befehl8_, *befehl2_, *befehl5_ = nullptr, *befehl6_ = nullptr;
    QLabel* label13_;
    QTableWidget* gitter_;
    bool ohne_frage_schliessen_ = false;  // stored or closed: nothing is left to ask about
};

}  // namespace abschluss
