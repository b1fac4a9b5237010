#pragma once
// A window of the program declared in a namespace nested in that of the books' windows,
// written at once.
namespace buecher::intern {

class Hilfsfenster {};

}  // namespace buecher::intern
