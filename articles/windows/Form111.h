#pragma once
// "Kostenarten bestimmen": the five names of the client's cost kinds.
#include <QDialog>
#include <QString>

#include <array>

class QLineEdit;
class QPushButton;

namespace artikel {

class Form111 : public QDialog {
    Q_OBJECT
public:
    explicit Form111(QWidget* eltern = nullptr);
    QLineEdit* Kosten_Art[5] = {};
    QPushButton* command1 = nullptr;
    QPushButton* command2 = nullptr;
    // "OK": the names changed here are stored for the client, each only where the settings file
    // still holds the name shown; the article window is unloaded so that it shows them when it
    // opens again. False (the dialog stays, what was typed too) when they could not be stored
    // or a name was refused: another program stored it meanwhile, which is said; the window
    // then counts that name as shown, so that OK once more stores what was typed over it.
    bool uebernehmen();

private:
    std::array<QString, 5> gezeigt_;
};

}  // namespace artikel
