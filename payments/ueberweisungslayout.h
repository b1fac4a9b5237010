#pragma once
// Where the transfer slips are filled in: for three slip variants printed together the
// position of every slip field in centimetres, the page feed between transfers and the
// header font. A setting of the client: section "Ueberweisungen" of the client settings
// file (with the client prefix), 87 keys.
#include <QList>
#include <QString>

#include <array>
#include <cstdint>

// The positions of one slip variant: y ("_OBEN") and x ("_LINKS") of each field.
struct UeberweisungsvarianteSatz {
    double BANK_OBEN = 0, BANK_LINKS = 0;
    double DATUM_OBEN = 0, DATUM_LINKS = 0;
    double AUFTR_BLZ_OBEN = 0, AUFTR_BLZ_LINKS = 0;
    double EMPF_OBEN = 0, EMPF_LINKS = 0;
    double BLZ_OBEN = 0, BLZ_LINKS = 0;
    double KONTO_EMP_OBEN = 0, KONTO_EMP_LINKS = 0;
    double KREDIT_OBEN = 0, KREDIT_LINKS = 0;
    double BETRAG_OBEN = 0, BETRAG_LINKS = 0;
    double VERW1_OBEN = 0, VERW1_LINKS = 0;
    double VERW2_OBEN = 0, VERW2_LINKS = 0;
    double AG_OBEN = 0, AG_LINKS = 0;
    double KONTO_OBEN = 0, KONTO_LINKS = 0;
    double BETRAG2_OBEN = 0, BETRAG2_LINKS = 0;
    int16_t DR_BANK = 0;  // 1 or -1: the ordering bank's name and code are printed

    bool bank_drucken() const { return DR_BANK == 1 || DR_BANK == -1; }
};

struct UeberweisungsLayoutSatz {
    std::array<UeberweisungsvarianteSatz, 3> Variante;  // variants 1, 2, 3
    int16_t SEITENVORSCHUB = 0;                         // -1: a new page after each transfer
    double SEITE_LAENGE = 0;                            // cm from one transfer to the next without page feed
    QString KOPF_FONT = QStringLiteral("Courier New");
    double KOPF_SIZE = 0;
    int16_t KOPF_BOLD = 0;
    int16_t KOPF_ITALIC = 0;
};
inline UeberweisungsLayoutSatz UeberweisungsLayout;

// One slip field: its key part and its two positions in a variant.
struct Belegfeld {
    const char* name;  // "BANK", "AUFTR_BLZ", ...
    double UeberweisungsvarianteSatz::*oben;
    double UeberweisungsvarianteSatz::*links;
};
// The 13 fields in the order of their keys.
const std::array<Belegfeld, 13>& belegfelder();

// Whether no slip layout is set up: every position of every variant is 0, so that every
// field of every slip would stand at one spot.
bool ueberweisungslayout_leer(const UeberweisungsLayoutSatz& l);

// The section of the open client ("Mandant-<client>-Ueberweisungen", or "Ueberweisungen").
QString ueberweisungslayout_abschnitt();
// Fills UeberweisungsLayout from the client settings file; missing keys give 0 (the font
// "Courier New"); a flag beyond 16 bits counts 0.
void ueberweisungsformular_lesen();
// Writes all 87 keys in one locked write of the client settings file, in the order a new
// section keeps them. False when the file could not be written (nothing of it stored).
bool ueberweisungsformular_schreiben();
