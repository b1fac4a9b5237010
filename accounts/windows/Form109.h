#pragma once
// The short chart "Kurzkontenplan": the 331 slots of one class as fixed-width lines.
// Shown not modally as a reference, or modally as the account pick.
#include <QDialog>

class QListWidget;
class QPushButton;

namespace konten {

class Form109 : public QDialog {
public:
    explicit Form109(QWidget* eltern = nullptr);
    // The one short chart shown as a reference: made on first use, shown and brought to
    // the front.
    static void zeigen();
    // The account pick: a short chart of its own, modally; the number taken (Kurzplanwahl),
    // or "" (also when the short chart is shown as a reference already).
    static QString auswahl_zeigen();

    // The line of a slot: number, blank, short code, blank, first name (52 characters).
    static QString zeilentext(int klasse, int slot);
    int klasse() const { return klasse_; }
    // True when the window closed with a pick (OK or a double click).
    bool gewaehlt() const { return gewaehlt_; }

public:
    void done(int ergebnis) override;

private:
    void liste_fuellen(int klasse);
    void zeile_nehmen();
    void ok();

    QListWidget* List1 = nullptr;
    int klasse_ = 0;
    bool gewaehlt_ = false;
};

}  // namespace konten
