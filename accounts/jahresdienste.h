#pragma once
// Services of the year's books that the chart windows call: the cells of the system
// accounts, the account file's header record, storing the whole chart, and the rule for
// the characters of account numbers and short codes.
#include "books/jahr_anlegen.h"

#include <QString>

#include <cstdint>

// SystemkontenSatz, Systemkonten: books/jahr_anlegen.h

// True when the cell holds one of the four system accounts.
bool ist_systemkonto(int klasse, int slot);

// kontenblatt_anlegen: books/jahr_anlegen.h

// Stores the year header and every account record of the chart (the year store of the books).
bool jahresdaten_speichern(int16_t unbenutzt = 0);

// True when the text (right-trimmed) uses only characters that one file-name component
// may hold: no separator, no ":", "*", "?", '"', "<", ">", "|" and no control character.
// Empty texts pass (a blank short code is allowed).
bool kontozeichen_zulaessig(const QString& text);

// The path of the account file of a validated number, or "" when the path would not lie
// directly in the year folder.
QString kontenblatt_pfad_sicher(const QString& nummer);

// The number of records (286 bytes) of the account file of a number; 0 when it is missing.
qint64 kontenblatt_saetze(const QString& nummer);

// A question of the chart windows: ends the busy state and shows the box; the answer.
int frage_zeigen(const QString& text, int stil, const QString& titel);

// Writes the cell's record into fkonten.rel without a lock (kontendatei_oeffnen,
// kontosatz_schreiben, close). False when it could not be written (reported).
bool kontosatz_sichern(int klasse, int slot);
