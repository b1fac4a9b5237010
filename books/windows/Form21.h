#pragma once
// The system report "REPORT Zelvora": where the program and the books lie, how full the
// books and the side files of the open year are, the closing state and the booking changes.
#include <QDialog>
#include <QString>

#include <functional>

namespace buecher {

// What the report shows of the parts of the program that keep their own counts. The
// program hands the window the function that fills it; without one every count is 0 and
// the texts are empty.
struct BerichtsbestandSatz {
    QString Kassenkonto;        // the account last chosen in the cash book
    QString Aenderungsdatum;    // "dd.mm.yyyy" of the last booking change
    int Aenderungszaehler = 0;  // number of changed bookings
    int Termine = 0, Afa = 0, Budget = 0, Vorbuchungen = 0, Adressen = 0, Debitoren = 0, Kreditoren = 0,
        Dauerbuchungen = 0, Ueberweisungen = 0;
    int Gliederungsart = 0;     // 0 simple, 1 complex balance-sheet structure
    int Gliederungszeilen = 0;  // lines of the structure in use
};

class Form21 : public QDialog {
public:
    explicit Form21(QWidget* eltern = nullptr, std::function<BerichtsbestandSatz()> bestand = {});
    // F2 and "Fehlerkorr.": the year rebuild Form72, while the button is visible and the
    // current user holds right 1.
    void fehlerkorrektur();

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    std::function<BerichtsbestandSatz()> bestand_;
};

}  // namespace buecher
