#pragma once
// The general settings dialog "allgem. Programmeinstellungen": the switches and small
// values of the settings groups on ten pages, stored all at once.
#include <QDialog>

namespace grundlage {

class Form43 : public QDialog {
public:
    explicit Form43(QWidget* eltern = nullptr);

    // OK: copies every control into its setting, closes, stores all settings and
    // refreshes the main window. A time of day that cannot be read is refused with a
    // message and nothing is changed (false).
    bool bestaetigen();

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
};

}  // namespace grundlage
