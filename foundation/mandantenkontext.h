#pragma once
// The client context: which client (and which year of it) the program works on.
// Paths in memory use "/" as separator; a base path keeps the case it was given.
#include <QString>
#include <QStringList>

#include <cstdint>

struct MandantenkontextSatz {
    QString Basispfad;        // the folder that holds the client folder, ending in "/"
    QString Mandant;          // the client key, upper-case
    QString Mandantenordner;  // Basispfad + Mandant + "/"
    QString Jahresordner;     // Mandantenordner + year + "/"
    QString Mandantendatei;   // "ZELVO0.INI" .. "ZELVO29.INI", empty while no client is set
    int16_t Jahresindex = 0;  // index of the year in Jahresliste
};

inline MandantenkontextSatz Mandantenkontext;

// The 35 year texts "1990" to "2024" (index = year - 1990), filled at program start.
inline QStringList Jahresliste;

// A client window's request to create the chosen client (and year).
inline int16_t NeuanlageAngefordert = 0;
inline int16_t NeuanlageIndex = 0;

// "Mandant-" + client key + "-" while a client is set, empty otherwise: the prefix of
// every per-client section of the client settings file.
QString Abschnittsvorsatz();
// The client settings file with its folder (the program folder alone while no client is set).
QString mandantendatei_pfad();
