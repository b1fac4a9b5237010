#pragma once
// The access-code prompt: takes a code (shown as "X") and stores it in Zugriffscode.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace grundlage {

class Form15 : public QDialog {
    Q_OBJECT
public:
    explicit Form15(QWidget* eltern = nullptr);

    QLineEdit* Text1 = nullptr;
    QPushButton* befehl1 = nullptr;

public slots:
    void done(int ergebnis) override;
    void reject() override;

protected:
    void showEvent(QShowEvent* ereignis) override;
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void uebernehmen();
    bool uebernommen_ = false;
};

// "Zugriffscode ändern": asks for a code and opens the rights dialog Form65 when the code
// belongs to a user who holds right 9.
void zugriffscode_aendern();

}  // namespace grundlage
