#pragma once
// The master-data dialog "Stammdaten": the firm's master data, its own bank connections
// and the five info lines of the open client.
#include "foundation/bankbearbeitung.h"
#include "foundation/stammdaten.h"
#include "foundation/windows/eintragswahl.h"

#include <QDialog>
#include <QSet>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace grundlage {

class Form41 : public QDialog {
public:
    explicit Form41(QWidget* eltern = nullptr);

    int seite() const { return seite_; }
    // The chosen bank's row now (1 to the last), 0 for none.
    int bankzeile();
    // -1 while the bank list is unchanged, 0 once a bank was added, changed or removed.
    int bankflag() const { return bankflag_; }

    void hinzufuegen();
    void aendern();
    void loeschen();
    // OK: the boxes into the firm master data, stored; the window closes.
    void bestaetigen();
    // A row of the bank grid chosen (as a click on it).
    void bankzeile_waehlen(int zeile);

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    void gitter_fuellen();
    void seite_zeigen(int seite);
    void sachkonto_nachschlagen();
    QLineEdit* feld(int nummer) const;
    void boxen_leeren();
    // The bank of the boxes; none with name, BLZ or account number empty.
    std::optional<BankSatz> bank_der_boxen() const;
    // Whether a change was made; a refusal by the file as it stands is said, what was typed stays.
    bool angewandt(const std::optional<Bankergebnis>& r);

    int seite_ = 0;
    Eintragswahl<BankSatz> bankwahl_;  // the chosen bank as read
    int bankflag_ = -1;
    bool geschlossen_ = false;
    QSet<int> muster_felder_;  // the boxes that stand empty over the sample firm's value
    QTableWidget* gitter_ = nullptr;
    QComboBox* Combo1 = nullptr;
    QLabel* Panel1 = nullptr;
    QPushButton* befehl1 = nullptr;
    QPushButton* befehl2 = nullptr;
    QPushButton* befehl3 = nullptr;
    QPushButton* befehl4 = nullptr;
    QPushButton* befehl5 = nullptr;
    QPushButton* befehl6 = nullptr;
};

}  // namespace grundlage
