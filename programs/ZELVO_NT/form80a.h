#pragma once
// The start assistant "Start Assistent": the usual first steps of a session.
#include <QDialog>

#include <array>

class QLabel;
class QPushButton;
class QRadioButton;

namespace buchhaltungsprogramm {

class form80a : public QDialog {
public:
    explicit form80a(QWidget* eltern = nullptr);
    ~form80a() override;

    QLabel* Label2 = nullptr;
    QLabel* Image1 = nullptr;
    std::array<QRadioButton*, 7> Option1{};  // there is no element 4
    QPushButton* SSCommand1 = nullptr;
    int gewaehlt = 0;

    void weiter();

protected:
    void closeEvent(QCloseEvent* ereignis) override;
};

// The assistant is shown by startassistent_zeigen (programmablauf.h).

}  // namespace buchhaltungsprogramm
