#pragma once

class QHeaderView;
class QWidget;

namespace grundlage {

// The least size of every window: it opens at least as large as its controls need at the
// default font, each column of its grids at least as wide as its heading, and wide enough for
// all the columns of its grids (a table whose heads stand in its first row too) as far as the
// screen allows; and each label high enough for the accents and descenders of its font, so no
// label cuts the dots of an Ü. One filter on the application sees every window as it is shown
// and every label as it is made, so no window does this itself; a larger size (the stored
// one of the window included) stays as it is.

// Installs (true) or removes (false) the filter on the application.
void fenstergroesse_einrichten(bool an);
// What the filter does to a window being shown; a test may call it directly. A window inside
// a main window's work area grows no larger than the area, and one maximised there keeps the
// area's size.
void fenster_mindestgroesse_herstellen(QWidget* fenster);
// Then a window opens inside the screen's available area, its frame and title bar included
// (a window larger than the area is made smaller, down to its least size); a maximised,
// full-screen or minimised window and a popup stay as they are.
void fenster_einpassen(QWidget* fenster);
// The width that column spalte needs for its heading (0 when it has none).
int spalte_mindestbreite(const QHeaderView* kopf, int spalte);
// True for a column that its window collapses on purpose (hidden or at most 2 pixels).
bool spalte_verborgen(const QHeaderView* kopf, int spalte);

}  // namespace grundlage
