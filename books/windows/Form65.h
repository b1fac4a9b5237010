#pragma once
// The rights dialog "Verteilung von Zugriffsrechten": the three access codes of the open
// year and rights 1 to 23 of each user, as ZC.COD holds them when the window opens. Codes are
// never shown: a box starts empty, and only a box the user changed sets a new code (emptied:
// the code is removed). The window holds what is changed in it; "OK" stores only the users
// changed, each against the user as the window showed it: a user another workstation changed
// meanwhile is refused, what was typed for it staying in the window.
#include "foundation/zugriffscodes.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace buecher {

class Form65 : public QDialog {
public:
    explicit Form65(QWidget* eltern = nullptr);

    // The right (1 to 23) each of the 23 check boxes sets, in the order of the boxes.
    static const std::array<int, 23>& rechtenummern();
    int benutzer() const { return benutzer_; }
    // The users as the window shows them, with what was changed in it (codes not yet taken).
    const Zugriffsbenutzer& bearbeitet() const { return bearbeitet_; }
    // Makes the user (0 to 2) current and shows its rights.
    void benutzer_waehlen(int benutzer);
    // Takes the codes, stores the users changed and the year, refreshes the main window, and
    // closes unless a change was refused.
    void bestaetigen();

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void rechte_zeigen();

    int benutzer_ = 0;
    bool zeigt_ = false;
    Zugriffsbenutzer gezeigt_{};     // each user as the window showed it
    Zugriffsbenutzer bearbeitet_{};  // each user with what was changed in the window
    std::array<QLineEdit*, 3> codes_{};
    std::array<bool, 3> geaendert_{};
    std::array<QRadioButton*, 3> option1_{};
    std::array<QCheckBox*, 23> rechte_{};
    QPushButton* befehl1 = nullptr;
};

}  // namespace buecher
