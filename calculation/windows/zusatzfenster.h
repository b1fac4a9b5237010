#pragma once
// The windows of other folders that the menus of the calculation worksheet and of the main
// window open: the shared dialogs by name, the info database and the cost-kind names.
#include <QString>

class QWidget;

namespace kalkulation {

// The shared windows the menus open by name: Form19a, Form32, Form37, Form41, Form43,
// Form106, Form107 (modal).
void zusatzfenster_zeigen(const QString& name, QWidget* eltern);
// The info database window when the info database is on, else its notice.
void infodatenbank_zeigen();
// The article program's cost-kind names window, modeless.
void kostenartnamen_zeigen(QWidget* eltern);

}  // namespace kalkulation
