#pragma once
// "Kostenarten bestimmen": the five names of the client's cost kinds.
#include <QDialog>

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
    // "OK": the names as typed are stored for the client; the article window is unloaded so
    // that it shows them when it opens again. False (the dialog stays) when they could not
    // be stored.
    bool uebernehmen();
};

}  // namespace artikel
