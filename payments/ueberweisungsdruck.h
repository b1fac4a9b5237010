#pragma once
// The printouts of the transfers: the slips filled in at the positions of the slip layout,
// the accompanying slip that goes with a DTA file to the bank, and the control list of
// the transfers in that file. All print through the print engine on the target the
// caller chose (-1 printer, 0 preview).
#include <QObject>

#include <cstdint>

// Whether a slip layout is set up (ueberweisungslayout_leer of UeberweisungsLayout); where
// none is, the user is told so and where to set one up, and nothing is to be printed.
bool ueberweisungslayout_eingerichtet();

// One slip per pending transfer, all three variants of the layout at their positions;
// then the count, the control list of the last DTA run (only when that run found its bank
// and the list was asked for), the posting offer and the question whether to empty the
// list, which empties it and stores the empty list at once. Without a slip layout nothing of
// this: only the words of ueberweisungslayout_eingerichtet.
void ueberweisungen_drucken(QObject* aufrufer, int16_t ziel);

// The menu's print of the slips: the list loaded once, the slip layout read, the target
// chosen ("Ausdruck der Überweisungen ..."), then the slips; without a slip layout no target is
// asked for.
void ueberweisungen_ausdrucken(QObject* aufrufer);

// The accompanying slip of the last DTA run for the bank at that index of Bankliste;
// kopie 1 marks it "(Kopie)". The firm's stored left margin is left as it is. Nothing is
// printed for an index outside the list.
void begleitzettel_drucken(int16_t ziel, int16_t bank, int16_t kopie);

// The control list of the transfers the last DTA run wrote, under the header of the bank
// at that index. Nothing is printed for an index outside the list.
void kontrolliste_drucken(int16_t ziel, int16_t bank);
