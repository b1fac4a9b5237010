#pragma once
// What the windows of the project program share: one window of a kind a program run,
// loaded at its first showing, shown without waiting and unloaded on a change of client;
// and the sunken figure fields.
#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;

namespace projekte {

// The loaded window of that kind, or null.
template <class Fenster>
QPointer<Fenster>& projektfenster_zeiger() {
    static QPointer<Fenster> f;
    return f;
}

// Loads the window at its first showing, then shows and raises it. beim_schliessen_entladen:
// closing unloads it; otherwise it only hides and the next showing finds it as it was.
template <class Fenster>
Fenster* projektfenster_zeigen(QWidget* eltern, bool beim_schliessen_entladen) {
    QPointer<Fenster>& f = projektfenster_zeiger<Fenster>();
    if (!f) {
        f = new Fenster(eltern);
        if (beim_schliessen_entladen) f->setAttribute(Qt::WA_DeleteOnClose);
    }
    f->show();
    f->raise();
    return f.data();
}

template <class Fenster>
void projektfenster_entladen() {
    if (QPointer<Fenster>& f = projektfenster_zeiger<Fenster>(); f) delete f.data();
}

// A sunken field for a figure, right-aligned.
QLabel* projekt_zahlfeld(QWidget* eltern, const QString& name);

}  // namespace projekte
