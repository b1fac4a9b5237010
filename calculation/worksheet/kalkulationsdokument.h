#pragma once
// The calculation document the calculation program holds in memory: the header, the line
// table 0 to 5000 (line 0 is a spare slot that the file stores but nobody shows, edits or
// prices), the document kind and the document's three hourly rates. The worksheet window
// shows it and calls the operations here; the model itself never touches a window: what a
// window must show again is announced through the ports at the end.
#include "addresses/adressuebergabe.h"

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

inline constexpr int ZEILEN_HOECHSTZAHL = 5000;
inline constexpr int TITEL_LETZTER = 999;

// Zeilenart: how a line is priced and shown.
enum Zeilenart : int16_t {
    ZA_TEXT = 0,                    // "nur einfacher Text"
    ZA_POSITION = 1,                // "Normal-Position"
    ZA_ALTERNATIV = 2,              // "Alternativ-Position"
    ZA_ZWISCHENSUMME = 3,           // "Zwischen-Summe"
    ZA_MWST = 4,                    // "MwSt."
    ZA_STRICH = 5,                  // "Strich -"
    ZA_DOPPELSTRICH = 6,            // "Strich ="
    ZA_SUMME = 7,                   // "Summe"
    ZA_LOSKOPF = 8,                 // "Loskopf"
    ZA_LOSSUMME = 9,                // "Lossumme"
    ZA_TITELKOPF = 10,              // "Titelkopf/Anfang"
    ZA_TITELSUMME = 11,             // "Titelsumme/Ende"
    ZA_TITELZUSAMMENSTELLUNG = 12,  // "Titelzusammenstellung"
    ZA_ZUSCHLAG = 13,               // "einfacher Zuschlag"
    ZA_SEITENVORSCHUB = 14,         // "Seitenvorschub"
    ZA_LEER = 15,                   // no role
};
inline constexpr int ZEILENART_LETZTE = 15;

// The display names of the line kinds, index = Zeilenart.
extern const std::array<QString, ZEILENART_LETZTE + 1> Zeilenartnamen;

// Zeilen_Reserve1 of a VAT line: 1 marks a VAT taken out of the gross amount above it
// ("Mehrwertsteuer aus Brutto"); every other value is VAT on the net amount.
inline constexpr int16_t MWST_AUS_BRUTTO = 1;

struct Dokumentkopf {
    QString Anrede;
    QString Name;
    QString Name2;
    QString Strasse;
    QString PLZ;
    QString Ort;
    QString Kundennummer;
    QString Dokumentnummer;
    QString Fax;
    int16_t Fax_drucken = 0;
    double Datum = 0;  // day number from 30.12.1899; 0: not set (shown and set as today)
    QString Objekt;
    QString Projekt;
    QString Projektnummer;
    QString Projektname;
    QString Forderungskonto;
    QString Erloeskonto;
    QString Adressschluessel;
    int16_t Kopf_Reserve = 0;
};

// The header's address as its dialog shows it: every field without its surrounding blanks.
Kopfanschrift kopfanschrift(const Dokumentkopf& k);
// The address (as the dialog holds it) into the header.
void kopfanschrift_setzen(Dokumentkopf& k, const Kopfanschrift& a);

struct Dokumentzeile {
    QString Artikelnummer;
    QString Lieferantenartikelnummer;
    QString Mengeneinheit;
    int16_t Titel = 0;
    QString Position;
    double Menge = 0;
    QString Langtext;  // may hold line breaks
    QString Kurztext;  // may hold line breaks
    double Material = 0;
    double Faktor_Material = 0;
    double Lohn = 0;  // wage minutes per unit; on a title sum the title's wage money
    int16_t Satzindex = 0;
    double Faktor_Lohn = 0;
    double EP = 0;
    double EK_Summe = 0;
    double GP = 0;
    int16_t Zeilenart = ZA_POSITION;
    QString Zuschlag_Prozent;
    double Lager = 0;
    double Faktor_Lager = 0;
    double Fremd = 0;
    double Faktor_Fremd = 0;
    double Maschinen = 0;
    double Faktor_Maschinen = 0;
    int16_t Markiert = 0;
    int16_t Textwahl = 0;  // 0: Langtext is shown and edited, else Kurztext
    int16_t Zeilen_Reserve1 = 0;
    int16_t Zeilen_Reserve2 = 0;

    bool operator==(const Dokumentzeile&) const = default;
};

// The ten costs and factors of a line in the order the position dialog and the edit panel show
// them: material, storage, bought-in, machines, labour minutes, each cost followed by its factor.
inline constexpr std::array<double Dokumentzeile::*, 10> Positionskostenfelder = {
    &Dokumentzeile::Material,  &Dokumentzeile::Faktor_Material,
    &Dokumentzeile::Lager,     &Dokumentzeile::Faktor_Lager,
    &Dokumentzeile::Fremd,     &Dokumentzeile::Faktor_Fremd,
    &Dokumentzeile::Maschinen, &Dokumentzeile::Faktor_Maschinen,
    &Dokumentzeile::Lohn,      &Dokumentzeile::Faktor_Lohn};
// The factor of cost kind k (0 material .. 4 labour) of a line.
constexpr double Dokumentzeile::*kostenfaktor(size_t k) { return Positionskostenfelder[2 * k + 1]; }

// A normal or an alternative position: a line whose unit price comes from its costs.
inline bool position_kalkulierbar(const Dokumentzeile& z) {
    return z.Zeilenart == ZA_POSITION || z.Zeilenart == ZA_ALTERNATIV;
}

// The text a line shows in the worksheet's grid and prints: the one it chooses (long or short),
// or its other text where the chosen one is blank, as a set an earlier version took over with
// its short text only.
inline const QString& zeilentext(const Dokumentzeile& z) {
    const QString& gewaehlt = z.Textwahl != 0 ? z.Kurztext : z.Langtext;
    if (!gewaehlt.trimmed().isEmpty()) return gewaehlt;
    return z.Textwahl != 0 ? z.Langtext : z.Kurztext;
}

// The kinds of line whose total the worksheet's total column shows.
inline bool gesamtpreis_gezeigt(int16_t art) {
    switch (art) {
    case ZA_POSITION:
    case ZA_ZWISCHENSUMME:
    case ZA_MWST:
    case ZA_SUMME:
    case ZA_TITELSUMME:
    case ZA_TITELZUSAMMENSTELLUNG:
    case ZA_ZUSCHLAG: return true;
    default: return false;
    }
}

// The net and gross total of a document's priced lines, rounded to cents: the net of the
// positions; the gross the net above the last VAT line plus that VAT, the net total without a
// VAT line.
struct Dokumentsummen {
    double netto = 0, brutto = 0;
    bool mit_mwst = false;
};

// The names of the three hourly rates where the client's settings give none.
inline std::array<QString, 3> stundensatznamen_vorgabe() {
    return {QStringLiteral("Standard"), QStringLiteral("Standard2"), QStringLiteral("Standard3")};
}

struct Kalkulationsdokument {
    Dokumentkopf Kopf;
    std::vector<Dokumentzeile> Zeilen = std::vector<Dokumentzeile>(ZEILEN_HOECHSTZAHL + 1);
    int16_t Zeilenanzahl = 0;
    int16_t Dokumentart_Index = 0;
    std::array<double, 3> Stundensaetze{};
    // Its sums as it was priced last (preisberechnung.h): what the worksheet shows as its totals.
    Dokumentsummen Summen;
    // The names of its rates: taken with them from the client's base rates, and kept while the
    // base rates change. The file keeps the rates only; a document read names them as
    // stundensatznamen_binden (kalkulationseinstellungen.h) ties them.
    std::array<QString, 3> Stundensatznamen = stundensatznamen_vorgabe();

    Dokumentzeile& zeile(int n) { return Zeilen[static_cast<size_t>(n)]; }
    const Dokumentzeile& zeile(int n) const { return Zeilen[static_cast<size_t>(n)]; }
    // The hourly rate that prices the wage of a line (a Satzindex outside 0..2 prices none).
    double stundensatz(const Dokumentzeile& z) const {
        return z.Satzindex >= 0 && z.Satzindex <= 2 ? Stundensaetze[static_cast<size_t>(z.Satzindex)] : 0.0;
    }
};

// The one document of the program and the worksheet's state around it.
inline Kalkulationsdokument Dokument;
inline int16_t Aktuelle_Zeile = 0;
inline int16_t Dokument_gespeichert = -1;  // -1 stored and unchanged, 0 changed since
// The kind the worksheet's edit panel gives the next line typed (its kind list). A command that
// adds a line of a kind of its own builds that line itself and leaves this as it is.
inline int16_t Neue_Zeilenart = ZA_POSITION;

// What a window showing the document must redraw. The worksheet installs them, the main
// window that holds the worksheet the last two; without a window they do nothing.
struct Kalkulationsanzeige {
    std::function<void(int n)> zeile_zeigen = [](int) {};
    std::function<void()> zeilenanzahl_zeigen = [] {};  // Label51 and label52
    std::function<void()> kopfdaten_anzeigen = [] {};
    // The edit panel emptied for a new line; no line of the grid is chosen.
    std::function<void()> eingabefelder_leeren = [] {};
    std::function<void()> arbeitsblatt_auffrischen = [] {};
    std::function<void()> summen_zeigen = [] {};  // Label14, Label17 and the overview's tables
    std::function<void()> verrechnungssaetze_auflisten = [] {};
    std::function<void()> dokumenttitel_anzeigen = [] {};
    // Aktuelle_Zeile shown as the grid's current row, the place of the next insert: no line is
    // chosen, and the panel no longer shows a line of the grid.
    std::function<void()> aktuelle_zeile_zeigen = [] {};
    // The edit panel at "Normal-Position", with no grid line loaded into it (a new document).
    std::function<void()> zeilenart_vorgeben = [] {};
    // The panel no longer holds a grid line of the document (another document was read).
    std::function<void()> geladene_zeile_vergessen = [] {};
    // The main window's caption: the document's file name, the program's name for none.
    std::function<void(const QString& titel)> hauptfenster_titel = [](const QString&) {};
    // The worksheet shown inside the main window and made its active window.
    std::function<void()> arbeitsblatt_zeigen = [] {};
};
inline Kalkulationsanzeige Anzeige;

// zeile_leeren: line n emptied whole, every field at its start value (texts, text choice,
// unit, costs, factors, mark, reserves): an empty "Normal-Position". A slot past the last line
// is always such a line, so that nothing of an earlier line comes back into a document.
void zeile_leeren(Dokumentzeile& z);
void zeile_leeren(int n);

// Empties the document: every slot of the line table, whole, the whole header but the kind
// and the rates (a new document takes nothing of the previous customer: address, accounts,
// address key, object and project are cleared too), the date becomes today, no lines.
// Dokument itself is emptied and priced by dokument_leeren() of zeilenbefehle.h.
void dokument_leeren(Kalkulationsdokument& d);

// Zeilenanzahl + 1 and the document counts as changed.
void zeilenanzahl_erhoehen();

// Puts the line `neu` at line n (1 .. 5000): lines n .. Zeilenanzahl move down by one;
// a row beyond the last line puts it at the end of the document, with no empty rows
// before or after it. False (after zeilenmaximum_melden) at 5000 lines: nothing changes.
// Every command builds the line it inserts itself; nothing of an earlier one comes with it.
// The wrapper (into Dokument) shows the lines and makes the row after the new line the
// current row.
bool zeile_einfuegen(Kalkulationsdokument& d, int n, const Dokumentzeile& neu);
bool zeile_einfuegen(int n, const Dokumentzeile& neu);
// The row a line inserted at row n takes: n, or the end of the document for a row beyond it.
int einfuegezeile(const Kalkulationsdokument& d, int n);

// Removes the lines of a selection of rows von .. bis, given in either order: the rows
// beyond the last line are not part of it; the lines below move up and the freed slots
// at the end are cleared. Gives the number of lines removed (0: nothing changed).
int zeilen_loeschen(Kalkulationsdokument& d, int von, int bis);

// The decimals of a number as its number text gives them (15 significant digits: what a
// document file stores).
int dezimalstellen(double wert);
// The most decimals a quantity of a document has: what the quantity column shows and prints.
// A file that holds more (written by another program) is read with its quantities rounded.
inline constexpr int MENGEN_DEZIMALEN_HOECHSTENS = 4;
// The decimals quantities are typed and shown with: Kalk_KommaStellen (1 to 4; 2 while the
// setting holds none of these).
int mengen_dezimalen();
// The decimals unit prices and totals are shown, printed and rounded with: cents.
int preis_dezimalen();
// The decimals that show this quantity whole: mengen_dezimalen(), or as many as the quantity
// has beyond them (a file written with more), so that the quantity shown is the one that
// prices the line.
int mengen_dezimalen(double menge);

// "Es ist leider das Maximum erreicht ! : 5000 Zeilen !"
void zeilenmaximum_melden();
// The title heads of the document and the refusal of one more beyond 999.
int titelkoepfe_zaehlen(const Kalkulationsdokument& d);
void titelmaximum_melden();

// A title number that can index the title list (1..999); anything else is no title (0).
int16_t titel_pruefen(double wert);
