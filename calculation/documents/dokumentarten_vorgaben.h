#pragma once
// The calculation program's ten document kinds: the defaults a client without its .REA
// file gets, and the names under which the program reads the print switches of a kind
// (the table and its file belong to the foundation, foundation/dokumentarten.h).
#include "foundation/dokumentarten.h"

#include <QString>

#include <array>

// Positions in DokumentartSatz::Druckoption.
enum Druckoptionsplatz { EP_drucken = 0, Menge_drucken = 1, GP_drucken = 2, Kalk_drucken = 3 };
// Positions in DokumentartSatz::Weitere and in each row of Formularschalter (the MusterSatz).
enum Musterplatz { Artikel_drucken = 0, Pos_drucken = 1, Titel_drucken = 2 };

// Kinds with a fixed meaning elsewhere in the program.
enum Dokumentartindex {
    DA_ANGEBOT = 0,
    DA_BESTELLUNG = 2,
    DA_RECHNUNG = 5,
    DA_ZEITVORGABE = 6,
    DA_KALKULATION = 7,
    DA_GUTSCHRIFT = 9
};

// True for a kind whose document lowers the customer's debt (the credit note): it is
// handed over to the bookkeeping with the accounts of an invoice the other way round.
bool dokumentart_mindert_forderung(int index);

// The names of the four print patterns as the form generator lists them.
extern const std::array<QString, 4> Musternamen;

// The hook the document-kind reader calls when the client has no .REA file: the ten kinds
// with their names, print switches, short codes, copies and patterns; every kind keeps its
// folder (the client folder the client context set); every pattern has all three switches
// on.
void dokumentarten_vorbelegen();

// Every kind takes the three switches of its pattern (what applying the form generator does).
void muster_anwenden();

// The short code of a kind without blanks at either end (empty for an index outside 0..9).
QString dokumentart_kuerzel(int index);
