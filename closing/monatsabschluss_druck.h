#pragma once
// The two lists of the month closing: the month statement (one line per month with the four
// figures of the month table) and the overall overview (one line per profit-and-loss account
// with its twelve month amounts from Erfolgsuebersicht, and a sum line).
#include <cstdint>

// The month statement of the rows in Monatstabelle, titled with the year they belong to.
void monatsaufstellung_drucken(int16_t ziel);
void monatsaufstellung_kopf_drucken(int16_t ziel);
// The overall overview of Erfolgsuebersicht as the overview window filled it, the rows in
// chart order of the profit-and-loss accounts.
void gesamtuebersicht_drucken(int16_t ziel);
void gesamtuebersicht_kopf_drucken(int16_t ziel);

// The print of the overview as its window and the print menu start it: the wide-print
// notice, the printer or screen choice (remembered), the list.
void gesamtuebersicht_ausgeben();
// From the print menu, for the open year: its month table read first (told when it has
// none, and nothing printed), or the overview computed from the account files first.
void monatsaufstellung_des_jahres_drucken();
void gesamtuebersicht_des_jahres_drucken();
