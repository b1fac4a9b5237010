#pragma once
// The folder of a year in the client folder, for a new year and for the year an
// opening-balance takeover builds.
#include <QString>

// A year names its folder: four characters of the year list, one plain folder name. False
// (reported) when it does not.
bool jahr_als_ordner_zulaessig(const QString& j);

// Makes the year folder below the client folder. On return ordner holds the client folder
// with the year appended. False (reported) when the folder exists or the year is refused.
// With a bauordner the year folder is made in that folder instead (the year's place in the
// client folder stays free until the year is complete) and the context points there.
bool jahresordner_anlegen(const QString& laufwerk, QString& ordner, const QString& jahr,
                          const QString& bauordner = QString());
