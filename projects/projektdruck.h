#pragma once
// The project printouts through the print engine: the costs of one project by cost kind,
// its services, and the list of all projects; each on the printer (-1) or the screen (0).
#include <QString>

#include <array>
#include <cstdint>

// The cost printout of the chosen kinds (flags -1 for material, stock, outside services,
// machines, wages) and, with the sixth flag -1, the service printout: each a run of its own.
void projekt_drucken(int16_t ziel, const QString& nummer, const std::array<int16_t, 6>& auswahl);
// The costs of one project: a block per row and chosen kind that is not 0 (date, quantity,
// amount, quantity x amount, kind code, the row's text), then the five kind sums and the
// total. Every sum weighs each amount by its row's quantity, so the kinds add up to the
// total; the sums take in every row, also of the kinds not chosen.
void projektbewegungen_drucken(int16_t ziel, const QString& nummer, const std::array<int16_t, 5>& arten);
// The services of one project with their sum.
void projektleistungen_drucken(int16_t ziel, const QString& nummer);
// Every project's number and name, ordered by number.
void projektliste_drucken(int16_t ziel);
// The page head: kind 1 costs, 2 services (each with the project line), 3 the list;
// spaltenkoepfe -1 prints the column heads.
void projektdruck_kopf_ausgeben(int16_t ziel, const QString& nummer, int16_t spaltenkoepfe, int16_t art);
