#pragma once
// The hand-over of an invoice to the bookkeeping program: one line of 176 columns in
// ZELVO_RU.DAT of the client folder, appended under the lock of the whole file, which the
// bookkeeping program's import takes as well. The bookkeeping program reads the columns as
// below and posts each confirmed line.
#include <QString>

#include <array>

// The fields as the hand-over window holds them, each a text as typed.
struct RechnungsuebergabeSatz {
    QString Beleg;             // columns 1-9
    QString Datum;             // 10-14, "dd.mm"
    QString Sollkonto;         // 15-19
    QString Habenkonto;        // 20-24
    QString Betrag;            // 25-39, the amount text; its leading number is written
    int Steuerschluessel = 0;  // 40, one digit; anything outside 0..9 is 0 (no tax)
    std::array<QString, 3> Buchungstext;  // 56-95, 96-135, 136-175
    // 41-55 hold the amount 0, column 176 the split mark "0".
};

inline constexpr int UEBERGABEZEILE_LAENGE = 176;
// The tax keys the hand-over offers: one digit in the line.
inline constexpr int UEBERGABE_STEUERSCHLUESSEL_LETZTER = 9;

// The hand-over file of the open client.
QString rechnungsuebergabe_pfad();
// An amount in the line's form: the number rounded to cents with "." and two decimals, a
// leading blank when not negative, no "0" before the point, right-aligned in 15 columns.
QString uebergabe_betrag(double wert);
// The line without CR LF: exactly 176 characters of code page 1252. Line breaks and other
// control characters of the fields become blanks and characters outside the code page "?",
// so no field can break the line or add a line of its own.
QString uebergabezeile_bilden(const RechnungsuebergabeSatz& satz);
// Appends the line to the hand-over file; false and the reason when it could not be
// opened, locked or written (then nothing of the line is in the file).
bool rechnung_anhaengen(const RechnungsuebergabeSatz& satz, QString* fehler = nullptr);
