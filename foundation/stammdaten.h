#pragma once
// The firm's master data and print flags (client settings file, sections Stammdaten and
// Stammdaten_Dr with the client section prefix) and its own bank connections (the
// text file .BAN).
#include "foundation/firmenstammdaten.h"
#include "foundation/speicherergebnis.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

class Zeilenleser;

// Reads both groups of the open client; a missing key gives its default, a flag beyond
// 16 bits gives its default and is reported, and reading goes on.
void stammdaten_lesen();
// Writes both groups of the open client in one locked write of the client settings file,
// each key against what was read (einstellungen_schreiben_wie_gezeigt),
// in the busy state (a caller's busy state is left to the caller); a refused write is
// reported. Without a client nothing is written. True when stored.
bool stammdaten_speichern();
// The same writes without busy state or message, for the stores that collect the results
// of several groups and report them once.
Speicherergebnis stammdaten_schreiben();

// The master data as printed: every field that still holds the sample value a new
// client starts with is empty (the third info line holds the name of whichever program of
// the suite stored it), so that no invented firm reaches a letterhead.
FirmenstammdatenSatz firmenstammdaten_ohne_muster(const FirmenstammdatenSatz& daten);
// True when the firm's name is still the sample's: the firm has entered no data of its own.
bool firmenstammdaten_sind_muster(const FirmenstammdatenSatz& daten);
// The sample firm a new client starts with (the defaults of every field).
FirmenstammdatenSatz firmenstammdaten_muster();

// One of the firm's own banks.
struct BankSatz {
    QString Name;   // 27 characters
    QString BLZ;    // 8 characters
    QString Konto;  // 10 characters
    int16_t Reserve = 0;
    QString Sachkonto;  // 5 characters: the bank's account in the chart
    bool operator==(const BankSatz&) const = default;
};

inline constexpr int BANKLISTE_MAX = 10;

// Entries 1 to Letzter hold the banks; entry 0 stays empty and is stored like the others.
struct BanklisteSatz {
    int16_t Letzter = 0;
    std::array<BankSatz, BANKLISTE_MAX + 1> Eintrag;
};

inline BanklisteSatz Bankliste;

// Empties the list (every entry blank-filled to its widths, last index 0).
void bankliste_leeren();
// Reads ordner/name.BAN into Bankliste. The list is emptied first; a missing folder or
// file is reported when meldung is 1 or -1. Tags "4" and up are read, the ledger account
// from "5" on; a last index beyond the list's ten banks is refused with a message.
void bankliste_lesen(const QString& ordner, const QString& name, int16_t meldung);
// The list from a bank file's lines (false for a tag below "4" or a last index refused), and
// the lines of a list in version "5". The file is changed bank by bank through
// foundation/bankbearbeitung.h.
bool bankdatei_lesen(Zeilenleser& leser, BanklisteSatz& liste, const QString& pfad);
QStringList bankdatei_zeilen(const BanklisteSatz& liste);
