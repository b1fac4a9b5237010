#pragma once
// Closing windows by name: the top-level windows and the main window's child windows.
#include <QStringList>

namespace buecher {

// Closes every visible top-level window and every child window of the main window whose
// object name is in namen.
void fenster_schliessen(const QStringList& namen);
// Closes the account statement and the journal (Form17, Form18), which show the books as
// they were when opened.
void kontoansichten_schliessen();

}  // namespace buecher
