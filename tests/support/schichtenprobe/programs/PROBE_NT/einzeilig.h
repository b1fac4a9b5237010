#pragma once
// A window of the program declared in the namespace of the books' windows, opened on one line
// inside an unnamed namespace.
// clang-format off
namespace { namespace buecher {
// clang-format on

class Nebenfenster {};

}  // namespace buecher
}  // namespace
