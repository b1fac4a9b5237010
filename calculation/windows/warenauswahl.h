#pragma once
// The pick windows of the article program as the worksheet opens them, kept apart from the
// worksheet's own sources: the set program names its base hourly rates as the calculation
// program names its settings.
#include "calculation/worksheet/warenuebernahme.h"

namespace kalkulation {

// Opens the article, set or labour-time window for a pick (art Zeit: the time window, Jumbo:
// the set window, else the article window); true when it handed an item over.
bool ware_waehlen(Uebernahmeart art);
// The quantity prompt (proposal 1) through the hook menge_abfragen; the quantity typed.
double menge_erfragen();
// The calculation program's hook menge_abfragen: the prompt "Mengeneingabe" for the line being
// picked (Vorbereitete_Zeile). Its box takes what the worksheet's quantity box takes, refusing
// the rest with the same words, and OK, Enter or Esc close it only on a quantity that line can
// store (its total within what a line holds); else it says why and stays, the text selected for
// correction. The quantity stands in Eingabemenge afterwards.
void mengenabfrage_zeigen();
// The same windows as normal windows (the worksheet's master-data menu), and their
// installation at the program's start.
void warenfenster_installieren();
// The article texts unloaded and the article, set and time databases closed (the article,
// discount, set and time windows go by themselves at a change of client).
void warenfenster_entladen();
void artikelverwaltung_zeigen();
void jumboverwaltung_zeigen();
void zeitenverwaltung_zeigen();

}  // namespace kalkulation
