#pragma once
// The three contract registers of personal finance: insurances, building-savings and
// savings contracts. One design, three lists, three files (.VER) in the one folder
// Versicherungen_Pfad; the registers share no data.
#include "planning/registerliste.h"

#include <QString>

#include <array>
#include <cstdint>

// One contract.
struct VertragSatz {
    QString Name;  // insurer, building-savings bank or bank
    QString Gesellschaft;
    QString Vertragsnummer;
    double Beitrag = 0;        // per period
    double Jahresbeitrag = 0;  // Beitrag x the factor of Zahlperiode
    int16_t Zahlperiode = 0;   // 0 to 5
    double Beginn = 0;         // day number
    double Ende = 0;           // day number
    double Reserve = 0;
    std::array<int16_t, 3> Frei{};

    const QString& sortiername() const { return Name; }
    bool operator==(const VertragSatz&) const = default;
};

constexpr int VERTRAEGE_MAX = 100;
using Vertragsliste = Registerliste<VertragSatz, VERTRAEGE_MAX>;

enum class Vertragsart { Versicherungen, Bausparen, Sparen };

// What differs between the three registers.
struct Vertragsregister {
    Vertragsart Art;
    QString Fenster;      // Form90, Form113, Form114
    QString Titel;        // window caption
    QString Erstes_Feld;  // caption of the first field
    QString Kennung;      // file tag, line 1
    QString Fragetitel;   // title of the store question
    QString Grenztitel;   // title of the limit message
    QString Okstatus;     // status text of the OK button
    QString Okhilfe;      // help caption of the OK button
};
const Vertragsregister& vertragsregister(Vertragsart art);

// The register's list, alive for the whole program run.
Vertragsliste& vertragsliste(Vertragsart art);
// Its base name (Dateinamen) and its path without extension in Versicherungen_Pfad.
QString vertraege_basisname(Vertragsart art);
QString vertraege_pfad(Vertragsart art);

// Reads <ordner>/<name>.VER into the register's list. A missing folder or file reads
// nothing and shows nothing; a file with another tag (case counts) reads nothing; a
// damaged file (a count outside 0 to 100, lines missing, a number beyond its field) is
// reported and read not at all. In every such case the list stays as it was, unless it
// belonged to another client or file (then it is empty).
void vertraege_lesen(Vertragsart art, const QString& ordner, const QString& name);
// The changes of the register's file (<pfad>.VER), entry by entry.
Nebendateiliste<Vertragsliste, VertragSatz>& vertragsaenderungen(Vertragsart art);

// The lines of the file and the list read back from them (for the file format alone).
QStringList vertraege_zeilen(Vertragsart art, const Vertragsliste& liste);
