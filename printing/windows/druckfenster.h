#pragma once

class QMdiArea;

namespace druck {

// Connects the print engine to its windows: the printer choice Form94 and the print
// setup Form37 shown modally, the preview Form79 loaded by the first drawing of a run.
class Form79;

// Installs the windows as the engine's observer. With an MDI area the preview opens
// maximised inside it, else as a window of its own.
void druckfenster_einrichten(QMdiArea* bereich = nullptr);
// The loaded preview window, or nullptr.
Form79* vorschaufenster();

}  // namespace druck
