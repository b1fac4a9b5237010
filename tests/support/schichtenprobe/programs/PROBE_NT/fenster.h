#pragma once
// The program's main window, declared in the namespace of the books' windows.
namespace buecher {

class Hauptfenster {};

}  // namespace buecher
