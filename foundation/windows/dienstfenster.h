#pragma once
// The windows of the shared services: the wait window Form14, the notices Form63 and Form70
// and the file dialog, installed as the message services show them (dienstfenster_setzen,
// dateiauswahlanzeige_setzen). The window kit they are built with is fensterdienste.h.

namespace grundlage {

// Installs the wait window, the two notices and the file dialog as the windows of the
// shared services.
void dienstfenster_einrichten();

}  // namespace grundlage
