#pragma once
// A key held down as the window system delivers it: to the widget with the focus, with
// time stamps, and the strokes the keyboard repeats in one of the forms they come in.
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QString>
#include <QWidget>

// How the strokes of a held key come: marked as repeated (isAutoRepeat()); unmarked, as
// X11 sends them when Qt does not find the press queued yet as it handles the release (a
// release and a press with one and the same time stamp); or as presses only, unmarked.
enum class Wiederholung { markiert, gleiche_zeit, nur_druck };
constexpr Wiederholung ALLE_WIEDERHOLUNGEN[] = {Wiederholung::markiert, Wiederholung::gleiche_zeit,
                                                Wiederholung::nur_druck};
inline const char* wiederholungsname(Wiederholung w) {
    return w == Wiederholung::markiert ? "markiert" : w == Wiederholung::gleiche_zeit ? "gleiche Zeit" : "nur Druck";
}

struct Tastenhand {
    int taste = Qt::Key_Return;
    QString text;
    Wiederholung wiederholung = Wiederholung::gleiche_zeit;
    // The widget that gets the strokes while no widget has the focus.
    QPointer<QWidget> ersatz;
    // The time of the last stroke, in milliseconds.
    quint64 zeit = 100000;

    // The press.
    void druecken() { senden(QEvent::KeyPress, false); }
    // n strokes the keyboard repeats: the first half a second after the press, then one
    // every 30 ms.
    void wiederholen(int n) {
        const bool markiert = wiederholung == Wiederholung::markiert;
        for (int i = 0; i < n; ++i) {
            zeit += i == 0 ? 500 : 30;
            if (wiederholung != Wiederholung::nur_druck) senden(QEvent::KeyRelease, markiert);
            senden(QEvent::KeyPress, markiert);
        }
    }
    // The release, 20 ms after the last stroke.
    void loslassen() {
        zeit += 20;
        senden(QEvent::KeyRelease, false);
    }
    // Held down for n repeats.
    void halten(int n = 5) {
        druecken();
        wiederholen(n);
        loslassen();
    }
    // Waits (in the stamps) before the next press.
    void warten(quint64 ms) { zeit += ms; }

    void senden(QEvent::Type art, bool wiederholt) {
        QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : ersatz.data();
        if (!ziel) return;
        QKeyEvent e(art, taste, Qt::NoModifier, text, wiederholt);
        e.setTimestamp(zeit);
        QApplication::sendEvent(ziel, &e);
    }
};
