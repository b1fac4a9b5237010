#pragma once
// The running numbers of a client: booking documents, customers and one range per
// document kind, in the section Nummern (with the client section prefix) of the client
// settings file.
#include "foundation/dokumentarten.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

struct NummernkreiseSatz {
    int32_t Beleg = 0;  // the booking document number given out last
    int32_t KD = 0;     // the customer number given out last
    // Per document kind the number its next document receives.
    std::array<int32_t, DOKUMENTARTEN_LETZTE + 1> Rechnung{};
};

inline NummernkreiseSatz Nummernkreise;

// The key of a document kind's range: "Rechnung( 0)" to "Rechnung( 9)".
QString rechnungsschluessel(int art);

// Reads Beleg, KD and the ten document ranges; a missing key reads 1, a value beyond the
// 32-bit range reads 1 and is reported.
void nummern_lesen(const QString& vorsatz);

// The next booking document number and the next customer number for the open client: the
// number stored as given out last, plus one, read and stored under the lock of the settings
// file, so that two programs drawing at once never get the same number; Nummernkreise then
// holds it. Without a client the number comes from Nummernkreise alone. Nothing (after a
// message) when the settings file could not be written.
std::optional<int32_t> belegnummer_ziehen();
std::optional<int32_t> kundennummer_ziehen();

// A number of the client set by hand ("Beleg", "KD" or a kind's rechnungsschluessel), with the
// number the window showed.
struct Nummernaenderung {
    QString schluessel;
    int32_t gezeigt = 0;
    int32_t neu = 0;
};
// A number another program stored meanwhile, as it is stored now.
struct Nummernablehnung {
    QString schluessel;
    int32_t gespeichert = 0;
};
// Stores the numbers set by hand, each only where the settings file still holds the number
// shown, all in one locked write; Nummernkreise then holds each number as stored (the refused
// ones with the number the file holds). Without a client only Nummernkreise changes. The numbers
// refused; nothing (after a message, file unchanged) when the file could not be written.
std::optional<QList<Nummernablehnung>> nummern_aendern(const QList<Nummernaenderung>& aenderungen);

// Draws the next number of a document kind for the open client: the number stored for the
// kind is taken and the stored one increased, both under the lock of the settings file, so
// that two programs drawing at once never get the same number; Nummernkreise then holds
// the increased value. Without a client the number comes from Nummernkreise alone.
// Nothing (after a message) when the settings file could not be written.
std::optional<int32_t> dokumentnummer_ziehen(int art);
// A number typed for a document of that kind (a whole number, as the ranges give them)
// counts as given out: the kind's range goes on after it, under the same lock, so that the
// next proposal is not a number already used; a range beyond it stays. Other texts leave
// the range alone. False (after a message) when the settings file could not be written.
bool dokumentnummer_vermerken(int art, const QString& nummer);
