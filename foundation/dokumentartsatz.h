#pragma once
// The table of the ten document kinds in memory and the folder of each kind, which the
// client context sets whenever the client changes; their file .REA is read and written by
// foundation/dokumentarten.h.
#include <QString>

#include <array>
#include <cstdint>

struct DokumentartSatz {
    QString Name;                          // printed on the document
    std::array<int16_t, 4> Druckoption{};  // the boxes "EP", "Menge", "GP", "Kalk"
    QString Kurzzeichen;                   // two letters
    int16_t Kopien = 0;
    int16_t Layouttyp = 0;             // 0 to 3
    std::array<int16_t, 3> Weitere{};  // further print settings of the kind
    QString Ordner;                    // folder of the kind's documents, ending in "/"
};

inline constexpr int DOKUMENTARTEN_LETZTE = 9;

inline std::array<DokumentartSatz, DOKUMENTARTEN_LETZTE + 1> Dokumentarten;
// Per layout type 0 to 3 the switches Check_Artikel, Check_Pos and Check_Titel.
inline std::array<std::array<int16_t, 3>, 4> Formularschalter{};

// Every kind's folder becomes the folder given (the client folder when the client changes).
void dokumentartenordner_setzen(const QString& ordner);
