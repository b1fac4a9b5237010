#pragma once
// The books' values that the program's start sets before any settings are read: the
// booking kinds, the system accounts and their cells of the chart, the print margins.
#include <QString>

#include <array>
#include <cstdint>

// One booking kind: its name (20 characters) and its code (5 characters).
struct BuchungsartSatz {
    QString Name;
    QString Code;
};

// The booking kinds 0 to 2; windows that offer a kind show one option per row with its
// name. The table holds its defaults from the start.
inline std::array<BuchungsartSatz, 3> Buchungsart = {
    BuchungsartSatz{QStringLiteral("Normal (Saldenl.+Mon"), QStringLiteral("00000")},
    BuchungsartSatz{QStringLiteral("Eröffnungsbilanz    "), QStringLiteral("00001")},
    BuchungsartSatz{QStringLiteral("Schlußbilanz        "), QStringLiteral("00010")},
};
inline int16_t Buchungsart_Letzter = 2;
// The booking kind of the next postings (0..2), the imports' among them.
inline int16_t IST_B_ART = 0;

// Fills the booking kinds with their defaults, keeps 2 as the last index and sets the
// kind of the next postings (IST_B_ART) to 0.
void buchungsarten_vorbelegen();

// The places of the system accounts (EBK 8/0, SBK 8/1, GuV 8/2, EK 3/0) and their cells
// of the Kontentabelle: number, short code, name, sub-account, class, Frei 1, the three
// kinds and today's date as creation date. The other fields of the cells stay.
void systemkonten_vorbelegen();

// The print margins and the top of the text in centimetres until the print settings
// are read: left 1, right 1, bottom 6, top 1, text top 5.
void druckrand_vorbelegen();
