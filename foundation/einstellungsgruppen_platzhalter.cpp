#include "foundation/einstellungsgruppen_platzhalter.h"

void stammdaten_lesen() {}
void stammdaten_speichern() {}
void programm_einstellungen_lesen() {}
void programm_druckeinstellungen_schreiben(const QString&) {}
