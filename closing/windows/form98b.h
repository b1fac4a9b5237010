#pragma once
// "EBK Assistent": leads a new user through the first year page by page: client and year,
// the system accounts, the balance-sheet structure, a chart of accounts (loaded or made by
// hand) with its VAT accounts, the firm's master data, and on to the opening balance.
// The assistant stores nothing itself; the windows it opens do.
//
// The system accounts and the chart load need the closing right (the tenth), as the menu
// asks for the system accounts; a chart is loaded only while the journal holds no booking.
#include <QDialog>

#include <array>

class QLabel;
class QPushButton;
class QStackedWidget;

namespace abschluss {

class form98b : public QDialog {
public:
    explicit form98b(QWidget* eltern = nullptr);

    // The page on show: "Picture6" (start), "Picture1", "Picture5", "Picture4", "Picture3",
    // "Picture2".
    QString seite() const;

    void mandant_waehlen();     // SSCommand3
    void systemkonten();        // SSCommand1
    void gliederung();          // SSCommand5
    void kontenplan_laden();    // SSCommand12
    void kontenplan_anlegen();  // SSCommand7
    void stammdaten();          // SSCommand9
    void eroeffnungsbilanz();   // SSCommand11

private:
    void zeigen(const char* seite);
    void fortschritt(const QString& text);
    QStackedWidget* seiten_ = nullptr;
    QLabel* label11_ = nullptr;
};

}  // namespace abschluss
