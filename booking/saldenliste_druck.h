#pragma once
// The trial balance ("Saldenliste") of the open year: one line per used account of the
// chosen classes with its year totals, its year balance and its balance over the print
// period (Von_Tag.Von_Monat to Bis_Tag.Bis_Monat of the print layout).
#include <cstdint>

// Classes outside von_klasse..bis_klasse (0 to 9) are skipped.
void saldenliste_drucken(int16_t ziel, int von_klasse, int bis_klasse);
// The page head.
void saldenliste_kopf_drucken(int16_t ziel);
// The column rules from the table top down to y (twips).
void saldenliste_linien_drucken(int16_t ziel, double y);

// The trial-balance print of the chosen classes: asks for printer or screen
// ("Ausdruck der Saldenliste ...") and prints.
void saldenliste_ausgeben();
