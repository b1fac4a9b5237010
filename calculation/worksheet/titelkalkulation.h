#pragma once
// The title calculation: one factor per cost kind for a title, given to the lines of that
// title. The edit area is one value (the chosen title's text and factors at full precision);
// only what the user changed in it is written back.
#include "calculation/worksheet/kalkulationsdokument.h"
#include "calculation/worksheet/positionskalkulation.h"

#include <QString>

// Entry t of the title list is one the last build made (1 .. Titelanzahl).
bool titel_vorhanden(int t);

// The chosen entry of the title list (0: none), its text and its five factors as the list
// holds them (zero shown as 0.0000), changed by the box edits.
struct Titeleingabe {
    int titel = 0;
    QString text;
    Faktorfelder faktoren;
};
// Entry t as the edit area shows it; nothing chosen when t is no entry of the list.
Titeleingabe titeleingabe_laden(int t);
// The entry takes the text, if changed, and the factors the user changed; the lines of that
// title take the changed factors, every other factor and line keeps its own. True when a line
// changed; false, with every line as it was, when the title is no entry of the list or no
// factor was changed.
bool titelfaktoren_aendern(Kalkulationsdokument& d, const Titeleingabe& e);
