#pragma once

class QPoint;
class QString;
class QRect;
class QSize;
class QWidget;

namespace plattform {

// The window a box or a dialog belongs to: the active modal window, else the window of the
// program last shown or activated that is still on the screen (the one the user works in,
// or the one the running function has just opened), else the active window, else the
// window holding the focus, else the program's visible main window or its only visible
// window; nullptr when there is none. ausser is never the answer (the dialog being placed).
QWidget* meldungsbezug(const QWidget* ausser = nullptr);
// The frame on the screen a box of the window stands over: the window's frame, or, in a
// main window whose inner window is active, that inner window's.
QRect meldungsrahmen(const QWidget* fenster);
// Where a box of the size groesse stands: centred on its window, moved back onto the
// screen where it would leave it; centred on the screen when there is no window.
QPoint meldungsplatz(const QSize& groesse, const QRect& fenster, const QRect& bildschirm);

// A window that only shows that the program is busy (the wait window, the progress of a
// run) is marked so: no box or dialog stands over it as its window, and while a box is shown
// it is hidden, so that no empty frame stands behind the box; it comes back when the box is
// answered and the work goes on.
void wartefenster_kennzeichnen(QWidget* fenster);
bool ist_wartefenster(const QWidget* fenster);

// The message box drawn with the widgets of the running program: shows it modally over
// the window it belongs to (centred once its size is known, and again when its size
// changes while it stands, inside the screen), in front of a window kept above the others,
// and returns the answer.
int meldungsfenster_zeigen(const QString& text, int stil, const QString& titel);
// Installs it as the display of meldung_zeigen(), and the input box and the file dialog
// for storing an output with it.
void meldungsfenster_einrichten();

}  // namespace plattform
