#pragma once
// The address files of the time before the address database: the head table <name>.ADR
// (text lines) and the address records <name>.REL (886 bytes each).
#include "platform/satzdatei.h"

#include <QString>

#include <cstdint>
#include <vector>

// One entry of the head table: two texts of 30 characters and a 16-bit number.
struct AdresskopfSatz {
    QString Text1;
    QString Text2;
    int16_t Zahl = 0;
};

// The head table as read last: entries 0 to Adresskopf_Letzter, and the second number of
// the file, kept without further use.
inline std::vector<AdresskopfSatz> Adresskopf;
inline int16_t Adresskopf_Letzter = -1;
inline double Adresskopf_Zweitwert = 0;

// Reads <ordner>/<name>.ADR into Adresskopf; meldung is handed to the file test. A file
// older than "NEXARO5" is warned about; a count the file cannot hold is refused as damage
// and leaves the table empty.
void adressdatei_alt_lesen(const QString& ordner, const QString& name, int16_t meldung);

inline constexpr int ADRESSSATZ_REL_LAENGE = 886;
// The open .REL file, its record count and the record read last.
inline Satzdatei Adressdatei_REL;
inline int64_t Adressdatei_REL_Anzahl = 0;
inline Satz Adresssatz_REL{ADRESSSATZ_REL_LAENGE};

// Opens <Adressen_Pfad>/<address base name>.REL; -1 when open, 0 after its message.
int16_t adressdatei_rel_oeffnen();
// Reads record n into Adresssatz_REL; a record past the end reads empty.
void adresssatz_rel_lesen(int64_t n);
void adressdatei_rel_schliessen();
