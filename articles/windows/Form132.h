#pragma once
// The price-list window "Artikelliste drucken": the title, the cost kinds the price is made
// of, the head and foot lines, and the start of the print.
#include <QDialog>

#include <array>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace artikel {

class Form132 : public QDialog {
    Q_OBJECT
public:
    explicit Form132(QWidget* eltern = nullptr);

    QPushButton* SSCommand1 = nullptr;  // "Abbrechen"
    QPushButton* SSCommand2 = nullptr;  // "OK": stores the texts and prints
    QLineEdit* Text3 = nullptr;         // title
    std::array<QCheckBox*, 5> Check{};  // the price parts
    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, 2> SSOption{};
    QGroupBox* Frame2 = nullptr;
    std::array<QRadioButton*, 2> SSOption2{};
    QLineEdit* Text1 = nullptr;  // head lines
    QLineEdit* Text5 = nullptr;
    QLineEdit* Text2 = nullptr;  // foot lines
    QLineEdit* Text4 = nullptr;

    // "OK": the texts and price parts taken, the layout stored and the list printed; false
    // (nothing stored or printed, the focus in the longest text) when the texts would leave
    // no room for the articles on a page.
    bool drucken();
};

// Shows the program's price-list window (the article database opened first).
void preisliste_zeigen(QWidget* eltern);
// Unloads it (a change of client: it holds the old client's layout and database).
void preislistenfenster_entladen();

}  // namespace artikel
