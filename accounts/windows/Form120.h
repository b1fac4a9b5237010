#pragma once
// "Bitte Konto auswählen": every used account of the year; OK opens its statement.
#include <QDialog>
#include <QList>

class QLabel;
class QListWidget;

namespace konten {

class Form120 : public QDialog {
public:
    explicit Form120(QWidget* eltern = nullptr);

private:
    void eintrag_zeigen();
    void ok();

    QListWidget* List1 = nullptr;
    QList<QLabel*> werte_;       // Label6 to Label10
    QList<QString> nummern_;     // per list position (from 0)
    int klasse_ = 0, slot_ = 0;  // the choice
};

}  // namespace konten
