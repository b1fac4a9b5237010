#pragma once
// The tax keys of a client year: rows 1 to 12 of Steuerarten in STEUERN.ART of the year
// folder; row 0 is the key for no tax and is never stored.
#include <QByteArray>
#include <QString>
#include <QStringList>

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

using Steuerartenliste = std::array<SteuerartSatz, STEUERARTEN_MAX + 1>;
inline Steuerartenliste Steuerarten;
// Line 2 of STEUERN.ART: kept as read and written back (0 for a new file).
inline int16_t Steuerarten_Zeile2 = 0;

// The tax keys of a program start: row 0 "keiner" / 0 % / "0-ohne", row 1 "2600"
// Vorsteuer 15 %, row 2 "4800" Mehrwertsteuer 15 %, the other rows empty.
void steuerarten_vorbelegen();

// Writes rows 1 to 12 to STEUERN.ART of the year folder, in the busy state; a failed
// write is reported and leaves the old file whole.
bool steuerarten_speichern();
// The keys of a STEUERN.ART apart from the program's: rows 1 to 12 and line 2.
struct Steuerartenstand {
    Steuerartenliste arten{};
    int16_t zeile2 = 0;
};
// The file's lines for them.
QStringList steuerarten_dateizeilen(const Steuerartenstand& stand);
// The keys a STEUERN.ART content (code page 1252) gives, read as steuerarten_lesen reads the
// file; an empty content is a file not yet made (the keys of a program start). False when the
// content is of another kind, refuses its key count (said, naming pfad) or is damaged.
bool steuerarten_aus_inhalt(const QByteArray& inhalt, const QString& pfad, Steuerartenstand& stand);
// STEUERN.ART of the open year (empty while no year is open).
QString steuerarten_pfad();
// The keys just written to the open year's STEUERN.ART become the program's.
void steuerarten_gespeichert(const Steuerartenstand& stand);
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
