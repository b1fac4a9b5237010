#pragma once
// One call handed out by reference, for callers to set.
#include <QString>

#include <functional>

std::function<bool(const QString& pfad)>& pruefung();
