#pragma once
// "Übernahme der Eröffnungsbilanz": "&SBK einlesen" chooses the closed year and makes the
// next one from it; its closing balances show as the rows of the new opening balance, and
// "&EBK bilden" books them against EBK. Leaving the window without booking ends the
// takeover, so a later opening of a year is an ordinary one.
#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace abschluss {

class Form69 : public QDialog {
public:
    explicit Form69(QWidget* eltern = nullptr);
    ~Form69() override;

    void vorjahr_waehlen();                // befehl2
    void eroeffnungsbilanz_uebernehmen();  // befehl3
    // Shows the sides read last (Uebernahmeseiten).
    void zeilen_zeigen();

    // The window open now, if any.
    static Form69* offen();
    // Installs the preparation of the takeover that the making of the next year calls.
    static void einrichten();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QLineEdit *text1_, *text2_;
    QPushButton *befehl2_, *befehl3_;
    std::array<QTableWidget*, 2> gitter_{};
    std::array<QLabel*, 4> summen_{};
    bool gebucht_ = false;
};

}  // namespace abschluss
