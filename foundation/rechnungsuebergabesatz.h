#pragma once
// The invoice hand-over line: one line of ZELVO_RU.DAT in the client folder, which the
// calculation program appends for an invoice and the bookkeeping program's import reads,
// confirms and posts. Both programs build and read the line here, and nowhere else.
//
// A line is exactly 176 characters of code page 1252, followed by CR LF; columns from 1:
//     1-9    Beleg              left-aligned, blank-padded (so are all texts)
//    10-14   Datum              "dd.mm"
//    15-19   Sollkonto
//    20-24   Habenkonto
//    25-39   Betrag             right-aligned, "." and two decimals, no "0" before the point
//    40      Steuerschluessel   one digit, 0 no tax
//    41-55   Zweitbetrag        always 0 in the amount's form; not read
//    56-95, 96-135, 136-175     Buchungstext 1 to 3
//    176     Splittkennung      "0"
#include <QString>

#include <array>
#include <optional>

// The fields of a line, each a text.
struct RechnungsuebergabeSatz {
    QString Beleg;
    QString Datum;
    QString Sollkonto;
    QString Habenkonto;
    // Writing: the amount as typed, of which its leading number is written. Reading: the
    // 15 columns as they stand.
    QString Betrag;
    int Steuerschluessel = 0;  // writing: anything outside 0..9 is written as 0
    std::array<QString, 3> Buchungstext;
};

inline constexpr int UEBERGABEZEILE_LAENGE = 176;
// The columns of the document number (Beleg): a longer one is cut to its first 9.
inline constexpr int UEBERGABE_BELEG_BREITE = 9;
// The tax keys a line can carry: one digit.
inline constexpr int UEBERGABE_STEUERSCHLUESSEL_LETZTER = 9;

// The hand-over file of the open client.
QString rechnungsuebergabe_pfad();

// An amount in the line's form: the number rounded to cents with "." and two decimals, a
// leading blank when not negative, no "0" before the point, right-aligned in 15 columns.
QString uebergabe_betrag(double wert);
// An amount read back from that form: blanks around it, an optional "-", digits with at
// most one "." among them. Nothing for any other text (letters, an empty field).
std::optional<double> uebergabe_betrag_lesen(const QString& text);
// False for an amount whose text is wider than its 15 columns: the line would lose its
// leading digits.
bool uebergabe_betrag_passt(double wert);

// A text as the line carries it, character for character: line breaks, tabs and other control
// characters become blanks, characters outside code page 1252 "?" (one for each half of a
// character beyond 16 bits, such as an emoji).
QString uebergabetext(const QString& text);
// A document number as the line's Beleg holds it: blanks around it left out, as the line
// carries it, its first 9 characters (blanks at the end of the cut left out too). A longer
// number is cut: the bookkeeping receives only this.
QString uebergabe_beleg(const QString& nummer);
// Whether the Beleg holds the number whole.
bool uebergabe_beleg_ganz(const QString& nummer);
// Where a text holds the first character the line cannot carry as it is (the start of a
// character beyond 16 bits); -1 when it holds none.
qsizetype uebergabe_fremdes_zeichen(const QString& text);

// The line without CR LF: exactly 176 characters of code page 1252, each field as
// uebergabetext gives it, so no field can break the line or add a line of its own.
QString uebergabezeile_bilden(const RechnungsuebergabeSatz& satz);

// A line as the import reads it. The fields stand as in the line, blanks included; a line
// shorter than a field gives what there is of it.
struct Uebergabezeile {
    RechnungsuebergabeSatz satz;
    int Laenge = 0;                // characters of the line; a whole line has 176
    int Tag = 0;                   // the number of columns 10-11
    int Monat = 0;                 // the number of columns 13-14
    std::optional<double> Betrag;  // the amount, when its columns hold one
    int Splittkennung = 0;         // the number of column 176
};
// Column 40 counts as its digit; a blank or any other character as 0.
Uebergabezeile uebergabezeile_lesen(const QString& zeile);
