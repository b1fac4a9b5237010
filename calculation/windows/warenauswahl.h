#pragma once
// The pick windows of the article program as the worksheet opens them, kept apart from the
// worksheet's own sources: the set program names its base hourly rates as the calculation
// program names its settings.
#include "calculation/worksheet/warenuebernahme.h"

#include <array>

namespace kalkulation {

// Opens the article, set or labour-time window for a pick (art Zeit: the time window, Jumbo:
// the set window, else the article window); true when it handed an item over.
bool ware_waehlen(Uebernahmeart art);
// The quantity prompt (proposal 1) through the hook menge_abfragen for the line being picked;
// the quantity typed.
double menge_erfragen(const Dokumentzeile& zeile);
// The line the quantity prompt is asked for, while it is asked (nullptr otherwise): the prompt
// checks its quantity against it.
const Dokumentzeile* abgefragte_zeile();
// The base hourly rates the labour-times window prices a time at (its Verrechnungssaetze), and
// that window shown with them when it is loaded: the program hands them over whenever it loads
// a client's settings and when the user stored new ones.
void zeitensaetze_setzen(const std::array<double, 3>& saetze);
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
