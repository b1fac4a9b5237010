#pragma once
// The tax keys of a client year: rows 1 to 12 of Steuerarten in STEUERN.ART of the year
// folder; row 0 is the key for no tax and is never stored.
#include <QString>

#include <array>
#include <cstdint>

struct SteuerartSatz {
    QString Konto;     // 5 characters: the tax account
    double Satz = 0;   // rate in per cent
    QString Text1;     // 40 characters: the key's name
    QString Text2;     // 40 characters
    QString Text3;     // 40 characters
    int16_t MwSt = 0;  // the "MwSt." box (-1 on)
};

inline constexpr int STEUERARTEN_MAX = 12;

inline std::array<SteuerartSatz, STEUERARTEN_MAX + 1> Steuerarten;
// Line 2 of STEUERN.ART: kept as read and written back (0 for a new file).
inline int16_t Steuerarten_Zeile2 = 0;

// The tax keys of a program start: row 0 "keiner" / 0 % / "0-ohne", row 1 "2600"
// Vorsteuer 15 %, row 2 "4800" Mehrwertsteuer 15 %, the other rows empty.
void steuerarten_vorbelegen();

// Writes rows 1 to 12 to STEUERN.ART of the year folder, in the busy state; a failed
// write is reported and leaves the old file whole.
bool steuerarten_speichern();
// Reads STEUERN.ART of the year folder into rows 1 to 12. Those rows first take the
// start values, so nothing of a year read before stays. A missing file is reported when
// meldung is -1. Tags "STEUERN1" to "STEUERN3" are read; a key count beyond 12 is
// refused with a message.
void steuerarten_lesen(int16_t meldung);
// The same from another year folder than the open one.
void steuerarten_lesen_aus(const QString& ordner, int16_t meldung);
// The keys of the open year as its STEUERN.ART holds them now: read again when another
// program wrote the file since they were read or written here (nothing otherwise).
void steuerarten_auffrischen();
