#pragma once
// The letter program's start menu "Zelvora  Office NT" (window form80a): six choices in
// the frame "Scrivano", each with its own button beside "Abbrechen".
#include <QDialog>

#include <array>

class QFrame;
class QPushButton;
class QRadioButton;

namespace schreibprogramm {

class Briefstartmenue : public QDialog {
    Q_OBJECT
public:
    explicit Briefstartmenue(QWidget* eltern = nullptr);

    QFrame* Frame1 = nullptr;
    std::array<QRadioButton*, 6> Option1{};
    std::array<QPushButton*, 6> befehl1{};

    void waehlen(int index);  // a choice shows its button
    void ausfuehren(int index);
};

// The start menu over eltern (the worksheet, which its "Laden" opens a letter into), not
// modal; it goes when closed.
void briefstartmenue_zeigen(QWidget* eltern);

}  // namespace schreibprogramm
