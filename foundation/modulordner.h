#pragma once
// Data folders of the modules that are held outside the settings groups: the folder of
// the bookkeeping program's pending transfers (its own key Überweisungen_Pfad, read and
// written by the program's path hooks) and the folder of the current-account file, which
// has no setting of its own (the current folder at program start). Both use "/" and end
// in "/" once set.
#include <QString>

#include <cstdint>

inline QString Ueberweisungen_Pfad;
inline QString Kontokorrentordner;
// Set when the transfer folder changed: the pending transfers are read again on their next use.
inline int16_t Ueberweisungen_neu_laden = 0;
