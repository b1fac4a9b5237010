#pragma once

class QPoint;
class QRect;
class QSize;
class QWidget;

namespace plattform {

// The window a box belongs to: the active modal window, else the active window, else the
// window holding the focus, else the program's visible main window or its only visible
// window; nullptr when there is none.
QWidget* meldungsbezug();
// Where a box of the size groesse stands: centred on its window, moved back onto the
// screen where it would leave it; centred on the screen when there is no window.
QPoint meldungsplatz(const QSize& groesse, const QRect& fenster, const QRect& bildschirm);

// The message box drawn with the widgets of the running program.
// Installs itself as the display of meldung_zeigen(), and the input box and the file
// dialog for storing an output with it.
void meldungsfenster_einrichten();

}  // namespace plattform
