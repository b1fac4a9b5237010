#pragma once
// The letter program's print layout in the client settings file: the print values of
// section "Drucken" (kept in DruckLayout with the letter program's defaults), the letter's
// own positions and fonts of section "WORD", and MWST_BRUTTO and KONTO_ANZEIGE of section
// "Allgemein", each behind the client's section prefix. Positions are centimetres.
#include "foundation/druckeinstellungen.h"

#include <cstdint>

struct BrieflayoutSatz {
    double WO_BET_OBEN = 2, WO_BET_LINKS = 0;  // the subject lines on the first page
    double WO_TEX_OBEN = 3, WO_TEX_LINKS = 0;  // the body on the first page
    SchriftSatz WO_TEXT{QStringLiteral("Courier New"), 11, 0, 0};
    SchriftSatz WO_BETR{QStringLiteral("Courier New"), 11, 0, 0};
};
inline BrieflayoutSatz Brieflayout;

// The frame about every printed page ("Kontroll-Linie" of the layout editor), for this run.
inline int16_t Briefrahmen_drucken = 0;

// The default of the page footer.
inline const QString BRIEF_FUSSZEILE =
    QStringLiteral("Erstellt mit Scrivano, dem Briefprogramm der Zelvora-Bürosoftware");

// brieflayout_lesen: firm master data, "Drucken", the document layout of "Rechnungen",
// "WORD", the letterhead fonts and positions, "Allgemein"; the worksheet's subject and body
// boxes take their fonts (Briefanzeige_aktuell.schriften_anwenden).
void brieflayout_lesen();
// brieflayout_schreiben: firm master data, "Drucken", "WORD", "Allgemein". A refused write
// ends it with the message "Ein Fehler ist aufgetreten ! Nr.: ..."; false then.
bool brieflayout_schreiben();
