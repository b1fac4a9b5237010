#pragma once
// Reversing a booking of the journal with a mirrored counter-booking marked "(STORNO)",
// and changing a booking: its document number, date, texts and amount in place (the
// amount difference also reaches both accounts' totals), as one press through the log of
// the posting store; a change of accounts is made as a reversal plus a new booking in one
// press, so no record of another account is overwritten.
#include "books/buecherdateien.h"

#include <QString>

#include <cstdint>

// The code that opens the direct edit mode: a setting, by default "KORVU".
inline QString Direktbearbeitung_Code = QStringLiteral("KORVU");
// Reads it from the workstation's settings, ZELVO_S.INI [Sonstiges] "Direktbearbeitung_Code"
// (an empty value switches the direct edit mode off); called when a year is loaded.
void direktbearbeitung_code_lesen();
// True when the typed code is the setting's code (compared in constant time).
bool direktbearbeitung_code_passt(const QString& eingabe);

// The chosen booking: its index n (first booking = 1, journal record n + 1), the
// journal record and the kind code of its record in the Soll account's file.
struct GewaehlteBuchung {
    int Index = 0;
    JournalSatz Journal;
    QString Artcode;  // 5 characters
};
// Reads booking n; false (reported) when there is no such booking.
bool buchung_lesen(int index, GewaehlteBuchung& buchung);

// The reversal: refused in a year whose state is not 0 and without the booking right 1;
// asks "Wollen Sie hierfür eine STORNO-Buchung erstellen ?". True when it was posted.
bool storno_buchen(const GewaehlteBuchung& buchung);

// What the change window hands over.
struct Buchungsaenderung {
    QString Beleg, Datum, Betrag, Text1, Text2, Text3;
    QString Soll, Haben;      // only in the direct edit mode; empty: unchanged
    int16_t Buchungsart = 0;  // 0..2
};
// The change: refused for split bookings and in a closed year; asks "Wollen Sie die
// Änderungen durchführen ?". Counts the change in the year header and stores the year.
bool buchung_aendern(const GewaehlteBuchung& buchung, const Buchungsaenderung& aenderung);

// The kind code of a booking kind 0..2: "00000", "00001", "00010".
QString buchungsartcode(int16_t art);
