#pragma once
// The price update: every article line of the document takes the current cost values of
// its article from the client's article database and is priced again.
#include "calculation/worksheet/kalkulationsdokument.h"

#include <QString>

#include <functional>
#include <optional>

// The cost values of one article as the database holds them.
struct Artikelkosten {
    double Material = 0;
    double Lager = 0;
    double Fremd = 0;
    double Maschinen = 0;
    double Lohn = 0;  // wage minutes
};

// The article of that number (the field kurztext, compared as the database compares
// texts; an apostrophe in the number is an ordinary character); none when not found.
using Artikelsuche = std::function<std::optional<Artikelkosten>(const QString& artikelnummer)>;

// Every line with an article number: the five costs of a found article replace the
// line's, factors, rate, quantity and texts stay; then EP from the costs (a typed price is
// replaced, also on lines whose article is not found) and GP for positions and text lines.
// Sum lines stay as they are until the document is priced again. Gives the number of
// lines whose article was found.
int preise_uebernehmen(Kalkulationsdokument& d, const Artikelsuche& suche,
                       const std::function<void(int n)>& gefunden = {});

// The worksheet's "Preis&update": opens the article database without its window (nothing
// changes when it cannot be opened), updates Dokument, prices its totals and shows it.
// False when the database was not available, or where the new prices would take a line or a
// sum of the document past the limit of money (GELD_HOECHSTENS_CENT): that refusal is shown and nothing changes.
bool preise_aktualisieren();
