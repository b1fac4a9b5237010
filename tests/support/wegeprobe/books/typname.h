#pragma once
// A call kept at namespace scope under a type that names it.
#include <QString>

#include <functional>

using Meldungsruf = std::function<void(const QString& text)>;
inline Meldungsruf meldungsruf;
