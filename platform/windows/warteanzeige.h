#pragma once

class QDialog;

namespace plattform {

// The display of the program's waits (platform/wartezeit.h), drawn with the widgets of the
// running program. While a wait runs, the program's events are worked between its slices
// without its timers and its sockets (no other work of the program starts inside the wait),
// so that every window is painted; the user's input to the windows (keys, the mouse, closing
// a window) is dropped, so that nothing is pressed or typed twice and no store is started
// again inside its own wait. From abbrechen_nach_ms of the wait on, a small window
// ("Wartedialog") shows the wait's note with the button "Abbrechen", which alone takes input
// and cancels the wait.
void warteanzeige_einrichten(int abbrechen_nach_ms = 3000);
// The window that offers to cancel the running wait, nullptr while none is shown.
QDialog* wartedialog();

}  // namespace plattform
