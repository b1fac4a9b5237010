/*
 * Gives all document kinds in memory the same folder.
 */
#include "foundation/dokumentartsatz.h"

void dokumentartenordner_setzen(const QString& ordner) {
    for (DokumentartSatz& d : Dokumentarten) d.Ordner = ordner;
}
