#pragma once
// The tool strip of the planning windows: one row of buttons, each with its picture,
// caption, status texts and action; a button without an action closes the window.
#include <QString>

#include <functional>
#include <initializer_list>

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace planung {

struct Planungsknopf {
    const char* name;
    const char* bild;
    const char* text;
    const char* status;
    const char* hilfe;
    std::function<void()> aktion;
};

// Adds the buttons to the strip of the window, then a stretch.
void planungsknoepfe_anlegen(QWidget* fenster, QWidget* leiste, QHBoxLayout* knoepfe,
                             std::initializer_list<Planungsknopf> daten);

}  // namespace planung
