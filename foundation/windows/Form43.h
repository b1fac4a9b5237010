#pragma once
// The general settings dialog "allgem. Programmeinstellungen": the switches and small
// values of the settings groups on ten pages, stored all at once.
#include <QDialog>

#include <functional>

namespace grundlage {

class Form43 : public QDialog {
public:
    explicit Form43(QWidget* eltern = nullptr);

    // The printer set-up dialog of Druck-Opt, installed by the program's print windows.
    static inline std::function<void(QWidget* fenster)> druckereinrichtung_zeigen;

    // OK: copies every control into its setting, closes, stores all settings and
    // refreshes the main window. A time of day that cannot be read is refused with a
    // message and nothing is changed (false).
    bool bestaetigen();

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
};

}  // namespace grundlage
