#pragma once
// "Druckausgabe": the print dialog of the calculation document. The kind under which the
// document prints (and thereby its kind), the kind's print columns, the number of copies
// and the option to leave out the totals of positions; OK asks for printer or preview and
// prints.
#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kalkulation {

class Form102 : public QDialog {
    Q_OBJECT
public:
    explicit Form102(QWidget* eltern = nullptr);

    QComboBox* Combo1 = nullptr;
    QLabel* Label85 = nullptr;
    QCheckBox *CheckD1 = nullptr, *CheckD2 = nullptr, *CheckD3 = nullptr, *CheckD4 = nullptr;
    QLineEdit* Text1 = nullptr;
    QCheckBox *SSCheck1 = nullptr, *SSCheck2 = nullptr, *SSCheck3 = nullptr;
    QPushButton *befehl1 = nullptr, *befehl2 = nullptr;

    // The kind chosen: it becomes the document's kind at once, and its flags and copies
    // are shown.
    void art_gewaehlt(int index);
    // "OK": the options and the kind's four print flags taken, the document priced again,
    // this dialog closed, the target asked for and the document printed (the copies on the
    // printer, one on the preview). A copy count beyond 999 is refused with a message and
    // the dialog stays.
    void drucken();
};

// The print command of the worksheet and the main window: the document priced again and
// the print dialog shown without waiting (one at a time); an invoice also opens the
// hand-over to the bookkeeping program beside it: rechnungsuebergabe, by default (empty)
// the invoice hand-over Form110 when the hand-over to the bookkeeping is switched on.
void druckausgabe_zeigen(QWidget* fenster, const std::function<void()>& rechnungsuebergabe = {});

}  // namespace kalkulation
