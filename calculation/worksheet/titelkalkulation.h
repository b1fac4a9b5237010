#pragma once
// The title calculation: one factor per cost kind for a title, given to every line of the
// titles the list was built with from the current document.
#include "calculation/worksheet/kalkulationsdokument.h"

#include <QString>

#include <array>

// The five factor boxes in the order material, storage, bought-in, machines, labour.
using Titelfaktoren = std::array<QString, 5>;

// Entry t of the title list is one the last build made (1 .. Titelanzahl).
bool titel_vorhanden(int t);
// Entry t takes the text and the typed factors (leading number, empty is 0); then every
// line whose title is a closed entry of the list, or t itself, takes its title's factors.
// Lines outside a title, or with a title the list does not hold, keep theirs. false (and
// nothing changed) when t is no entry of the list.
bool titelfaktoren_aendern(Kalkulationsdokument& d, int t, const QString& text, const Titelfaktoren& boxen);
