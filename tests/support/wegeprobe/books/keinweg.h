#pragma once
// What holds calls but carries none up: a call run at once beside another parameter, a call
// made and given back, a struct of ports read through a const reference, a constant call.
#include "books/buecherports.h"

#include <QObject>

#include <functional>

void klick_anbinden(QObject* ziel, std::function<void()> aktion);
std::function<void()> aufruf_bilden(int nummer);
const Buecherdienste& buecherdienste_lesen();
inline const std::function<int(int)> verdoppeln = [](int x) { return 2 * x; };
