#pragma once
// The drive and library facts the file services ask the system for.
#include <QString>

#include <cstdint>
#include <functional>

// Free bytes available to this user on the volume that holds the path (64-bit);
// -1 when the path lies on no volume that can be asked.
int64_t freier_speicherplatz(const QString& pfad);
using Speicherplatzabfrage = std::function<int64_t(const QString& pfad)>;
// Installs a stand-in; an empty one restores the system's answer.
void speicherplatzabfrage_setzen(Speicherplatzabfrage abfrage);

// The folders that stand for the old system folder: the folder of the Qt libraries
// and the folder of the Qt plugins, without trailing separator.
QString bibliotheksordner_ermitteln();
QString pluginordner_ermitteln();
