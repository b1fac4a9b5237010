#pragma once
// The plant-type window "Anlagen-Typen": names and option captions of plant types 1 to 4
// (the fifth is kept as it is). "OK" stores only the plant types changed in the window, each
// against the entry as the window showed it: one another workstation changed meanwhile is
// refused, what was typed for it staying in the boxes.
#include "service/kundendienstdaten.h"

#include <QDialog>
#include <QList>

class QLineEdit;

namespace kundendienst {

class Form132 : public QDialog {
    Q_OBJECT
public:
    explicit Form132(QWidget* eltern = nullptr);
    QList<QLineEdit*> Text1;
    QList<QLineEdit*> Text2;

private:
    void ok();
    void zeigen(int i);

    Anlagentypliste gezeigt_;  // each entry as the window showed it
};

// Shows the plant-type window modeless; a hidden one is shown as it was left.
Form132* anlagentypenfenster_zeigen();

}  // namespace kundendienst
