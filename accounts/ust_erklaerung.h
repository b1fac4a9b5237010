#pragma once
// The annual VAT return as a table of 114 lines in memory: the tax office's wording of
// each line (field numbers in angle brackets at its right end), the two amounts and
// whether accounts may be tied to column 1 and column 2. The chart's accounts name a line
// and a column (UStKennung and UStSpalte of their record); the chart windows offer the
// line texts, the VAT return window shows the amounts. Nothing of it is stored.
#include <QString>

#include <array>
#include <cstdint>

inline constexpr int UST_ZEILEN = 114;  // lines 0 to 113
inline constexpr int UST_TEXTBREITE = 80;

struct UstZeile {
    QString Zeilentext;        // 80 characters, blank-padded; "-" for a line without wording
    double Betrag1 = 0;        // column 1 (DM)
    double Betrag2 = 0;        // column 2 (DM)
    int16_t Spalte1Aktiv = 0;  // -1: accounts may be tied to column 1
    int16_t Spalte2Aktiv = 0;  // -1: accounts may be tied to column 2
};

inline std::array<UstZeile, UST_ZEILEN> UstErklaerung;
inline bool UstTabelleAufgebaut = false;

// Builds the texts and flags of all 114 lines and sets UstTabelleAufgebaut; the amounts
// stay as they are.
void ust_zeilen_aufbauen();
// The table, built first when it has not been.
const std::array<UstZeile, UST_ZEILEN>& ust_zeilen();
// Sets both amounts of every line to 0.
void ust_betraege_leeren();
