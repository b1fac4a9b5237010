#pragma once
// The journal of the open year, or of the days between a start and an end day (a day
// journal): one line per journal record in the journal's order.
#include <QString>

#include <cstdint>

// Asks for the start and the end day ("tt.mm") and prints the journal between them.
void journal_drucken(int16_t ziel);
// Prints the records whose day key (day + 31 x month) lies between the two keys.
void journal_zeitraum_drucken(int16_t ziel, int von_schluessel, int bis_schluessel);
// The day key of an answer: the number in its first two and in its last two characters
// (day + 31 x month, rounded to a whole number); an empty answer gives 0.
int journal_tagesschluessel(const QString& antwort);
// The page head.
void journal_kopf_drucken(int16_t ziel);
// The column rules from the table top down to y (twips).
void journal_linien_drucken(int16_t ziel, double y);
