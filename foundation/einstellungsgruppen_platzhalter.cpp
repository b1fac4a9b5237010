/*
 * Defines the firm master data load and store without any effect.
 */
#include "foundation/einstellungsgruppen_platzhalter.h"

void stammdaten_lesen() {}
void stammdaten_speichern() {}
