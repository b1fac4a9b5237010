#pragma once
// A window of the books, in the books' windows' namespace.
namespace buecher {

class Fenster {};

}  // namespace buecher
