#pragma once
// Another program's own window, in its own namespace.
namespace anderprogramm {

class Hauptfenster {};

}  // namespace anderprogramm
