#pragma once
// The chart of accounts lists: the long chart (one class as a list of its own) and the
// short chart (the classes FO_KP_VON to FO_KP_BIS in one list); the same three lists of
// the export chart table.
#include <cstdint>

// Head kinds of the class body: the head printed after a page break.
inline constexpr int16_t KONTENPLAN_KURZKOPF = 0;
inline constexpr int16_t KONTENPLAN_LANGKOPF = 1;

void kontenplan_lang_drucken(int16_t ziel, int klasse);
void kontenplan_kurz_drucken(int16_t ziel);
// The used accounts of one class in slot order.
void kontenplan_klasse_drucken(int16_t ziel, int klasse, int16_t kopfart);
void kontenplan_lang_kopf_drucken(int16_t ziel);
void kontenplan_kurz_kopf_drucken(int16_t ziel);
// The column rules from the table top down to y (twips).
void kontenplan_linien_drucken(int16_t ziel, double y);

// The same from the export chart table; the page break is tested against Rand_unten.
void exportkontenplan_lang_drucken(int16_t ziel, int klasse);
void exportkontenplan_kurz_drucken(int16_t ziel);
void exportkontenplan_klasse_drucken(int16_t ziel, int klasse, int16_t kopfart);
