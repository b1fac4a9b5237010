#pragma once
// Whether a document's totals hold together before it goes out as an invoice: its VAT
// line is computed from all the positions above it, and taken once; no priced line stands
// where no total takes it in. The engine prices each line as its kind says (a VAT line from the line
// above it); this check finds the document whose lines, so priced, give a VAT that leaves
// positions out or a gross total below the net, and names the line.
#include "calculation/worksheet/kalkulationsdokument.h"

#include <QString>
#include <QStringList>

#include <optional>

enum class Summenfehlerart {
    // A VAT line whose base (the line above it) is not the net of all positions above it.
    Mwst_deckt_nicht,
    // A second VAT line over the same positions: a total below it holds the VAT twice.
    Mwst_doppelt,
    // A position below the last VAT line: in the net total, in no VAT and not in the gross.
    Position_unter_mwst,
    // A surcharge above a VAT line: shown with its amount, but in no total at all.
    Zuschlag_ohne_summe,
};

struct Summenfehler {
    Summenfehlerart art = Summenfehlerart::Mwst_deckt_nicht;
    int zeile = 0;                // the line named
    int mwst_zeile = 0;           // the VAT line it concerns (Mwst_doppelt: the first one)
    double betrag = 0;            // the VAT's base (Mwst_deckt_nicht) or the line's amount
    double netto = 0;             // the positions above the VAT line
    int16_t bezugsart = ZA_LEER;  // the kind of the line the VAT is priced from (Mwst_deckt_nicht)

    bool operator==(const Summenfehler&) const = default;
};

// The first fault in line order over the lines as priced; nothing for a document without
// a VAT line or whose totals hold together. Amounts are compared to the half cent.
std::optional<Summenfehler> summen_pruefen(const Kalkulationsdokument& d);

// The fault in the words of the message that shows it: the line, its amount, what the VAT
// takes and what the positions give.
QString summenfehler_text(const Summenfehler& f);

// Whether the amounts the lines hold are those the engine prices from the lines as they are:
// false after a line was added, changed or deleted until the document is priced again
// ("neu berechnen"), while a total can still be that of an earlier state. Only then does
// summen_pruefen speak of the document as it is. A title summary counts as it stands.
bool summen_berechnet(const Kalkulationsdokument& d);

// The texts of every fault with the widest values a document gives (its last line, the
// longest line kind, amounts of nine digits): the room a window keeps for its note.
QStringList summenfehler_texte_groesste();
