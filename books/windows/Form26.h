#pragma once
// The month choice: one month of the open year or the whole year, into Monatswahl.
#include <QDialog>

#include <array>

class QRadioButton;

namespace buecher {

class Form26 : public QDialog {
public:
    explicit Form26(QWidget* eltern = nullptr);

private:
    std::array<QRadioButton*, 13> option1_{};
};

// Shows the month choice modally (ModalerDialog set meanwhile) and returns Monatswahl
// (the chart windows' month picker unless a test installs Kontenports.monatsdialog).
int16_t monatswahl_zeigen();

// The overview graphic: an empty white drawing area and two panels.
class Form52 : public QDialog {
public:
    explicit Form52(QWidget* eltern = nullptr);
};

}  // namespace buecher
