#pragma once
// What the windows of the discount rates, the recalculation and the price list share: the
// progress display of a batch run, and one window of each kind a program run (each window
// keeps its own and unloads it).
#include "articles/artikellauf.h"
#include "foundation/windows/fensterdienste.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QProgressDialog;

namespace artikel {

// The progress of a batch run: the modal dialog "Fortschritt" with its bar and the button
// "Abbrechen", which stops the run after the block in work (what is done stays done), and
// the window's own progress line (the count with its leading blank, a blank and the key of
// the last article). While it is open no other window takes input.
class Laufanzeige {
public:
    Laufanzeige(QWidget* eltern, const QString& titel, QLabel* zeile);
    ~Laufanzeige();
    Laufanzeige(const Laufanzeige&) = delete;
    Laufanzeige& operator=(const Laufanzeige&) = delete;
    Laufmelder melder();

private:
    QProgressDialog* dialog_;
    QLabel* zeile_;
    int16_t modal_vorher_;
};

// Shows the one window of its kind (made on first use, a window of its own above the
// caller) and brings it to the front.
template <class Fenster>
Fenster* einzelfenster_zeigen(QPointer<Fenster>& fenster, QWidget* eltern) {
    if (!fenster) {
        fenster = new Fenster(eltern);
        fenster->setAttribute(Qt::WA_DeleteOnClose);
        fenster->setWindowFlag(Qt::Window);
    }
    grundlage::fenster_nach_vorn(fenster);
    return fenster;
}

}  // namespace artikel
