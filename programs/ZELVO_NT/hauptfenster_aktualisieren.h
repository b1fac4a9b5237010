#pragma once
// Brings the main window into line with the program's state: caption, client panel,
// bars, the enables of the year state and the current user's rights, the module menu.
class QWidget;

namespace buchhaltungsprogramm {

class MDIForm1;

void hauptfenster_aktualisieren(MDIForm1& fenster);
// The program's main window, when one is loaded (nullptr otherwise).
MDIForm1* hauptfenster();
// Fills the account box "Combo2" of the main window with the number of every account.
void kontenliste_fuellen(QWidget* hauptfenster);

}  // namespace buchhaltungsprogramm
