#pragma once
// The ten document kinds of the suite (offers, invoices, delivery notes, letters ...) and
// their file .REA: name, short code, print options, copies, form layout type and folder of
// each kind, and the three switches of each of the four layout types.
#include "foundation/dokumentartsatz.h"
#include "foundation/zahleingabe.h"

#include <QString>

#include <cstdint>

// The most copies of a document printed at once: as many as the kinds' file keeps (a 16-bit
// number), so that every count an earlier version stored is shown as a count the box takes.
inline constexpr int KOPIEN_HOECHSTENS = 32767;
// The rule of a box where a count of copies is typed: a whole number from 0 to
// KOPIEN_HOECHSTENS, with its words.
Zahlregel kopienregel();

// What a printed document is called: its kind's name and its number ("Rechnung 4711"),
// either left out when empty.
QString dokument_bezeichnung(int16_t art, const QString& nummer);

// Reads ordner + name + ".REA" into Dokumentarten; ordner receives a trailing "/" (also in
// the caller's variable). The table is first emptied (folders = the client folder) and
// filled with the program's defaults through the hook dokumentarten_vorbelegen; a missing
// folder or file is reported when meldung is 1 or -1 and leaves those defaults. Tags "1"
// to "4" are read as far as they go; a last index beyond 9 is refused with a message.
void dokumentarten_lesen(QString& ordner, const QString& name, int16_t meldung);
// Writes the table to pfad + ".REA" in version "4"; false (reported) when it failed.
bool dokumentarten_speichern(const QString& pfad);
// The table as its file holds it now: read again (without a message) from where it was read
// last when another program wrote the file since; nothing when it is as read or written here.
void dokumentarten_auffrischen();
