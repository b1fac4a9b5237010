#pragma once
// The save-as dialog: stores the open year in the program's own format; the second
// format is offered and does nothing.
#include <QDialog>

namespace buecher {

class Form33 : public QDialog {
public:
    explicit Form33(QWidget* eltern = nullptr);
    int format() const { return format_; }
    // OK and Escape: stores the year when the first format is chosen, then closes.
    void bestaetigen();

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    int format_ = 0;
};

// The menu entry "speichern als ...": shows Form33 (not modal) while a year is open in
// normal state and the current user holds right 1; otherwise nothing happens.
void speichern_als_zeigen();

}  // namespace buecher
