#pragma once
// The ten document kinds of the suite (offers, invoices, delivery notes, letters ...) and
// their file .REA: name, short code, print options, copies, form layout type and folder of
// each kind, and the three switches of each of the four layout types.
#include <QString>

#include <array>
#include <cstdint>

struct DokumentartSatz {
    QString Name;                            // printed on the document
    std::array<int16_t, 4> Druckoption{};    // the boxes "EP", "Menge", "GP", "Kalk"
    QString Kurzzeichen;                     // two letters
    int16_t Kopien = 0;
    int16_t Layouttyp = 0;                   // 0 to 3
    std::array<int16_t, 3> Weitere{};        // further print settings of the kind
    QString Ordner;                          // folder of the kind's documents, ending in "/"
};

inline constexpr int DOKUMENTARTEN_LETZTE = 9;

inline std::array<DokumentartSatz, DOKUMENTARTEN_LETZTE + 1> Dokumentarten;
// Per layout type 0 to 3 the switches Check_Artikel, Check_Pos and Check_Titel.
inline std::array<std::array<int16_t, 3>, 4> Formularschalter{};

// What a printed document is called: its kind's name and its number ("Rechnung 4711"),
// either left out when empty.
QString dokument_bezeichnung(int16_t art, const QString& nummer);

// Every kind's folder becomes the folder given (the client folder when the client changes).
void dokumentartenordner_setzen(const QString& ordner);
// Installs the folder setter the client context calls (done once at start).
void dokumentarten_einrichten();

// Reads ordner + name + ".REA" into Dokumentarten; ordner receives a trailing "/" (also in
// the caller's variable). The table is first emptied (folders = the client folder) and
// filled with the program's defaults through the hook dokumentarten_vorbelegen; a missing
// folder or file is reported when meldung is 1 or -1 and leaves those defaults. Tags "1"
// to "4" are read as far as they go; a last index beyond 9 is refused with a message.
void dokumentarten_lesen(QString& ordner, const QString& name, int16_t meldung);
// Writes the table to pfad + ".REA" in version "4"; false (reported) when it failed.
bool dokumentarten_speichern(const QString& pfad);
