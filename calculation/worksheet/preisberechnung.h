#pragma once
// The pricing of a calculation document: the unit price of a position from its five cost
// kinds, factors and wage minutes priced at the document's hourly rates; subtotals, VAT
// lines, surcharges, running totals, title sums and title summaries; the net and gross
// totals; the document-wide cost sums and the contribution margins of the calculation
// overview. Money totals count a labour line's minutes at its hourly rate; cells that
// show labour alone stay in minutes. A percentage whose divisor is 0 is an empty cell.
// Every amount a line shows is rounded half up to cents where it is computed (the unit
// price, the total, the purchase sum, a VAT, a surcharge and every sum), and the sums add
// those rounded amounts: the lines shown or printed add up to the sums shown or printed.
// The overview's purchase sums of material, storage, bought-in services and machines add each
// position's cost times its quantity rounded to the cent, as the calculation printout adds
// them, and its sales sums each position's sales value of a kind (quantity × cost × factor)
// rounded to the cent, all in whole cents; its mean factors, its percentages and the wage
// minutes come from the values themselves and stay unrounded.
#include "calculation/worksheet/kalkulationsdokument.h"
#include "platform/geld.h"

#include <QList>
#include <QPair>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

struct Titelsumme {
    int16_t Abgeschlossen = 0;
    QString Titeltext;
    int16_t Nummer = 0;
    double Material_Summe = 0, Material_Faktor = 0, Material_bewertet = 0;
    double Lohn_Summe = 0, Lohn_Faktor = 0, Lohn_bewertet = 0;
    double Lager_Summe = 0, Lager_Faktor = 0, Lager_bewertet = 0;
    double Fremd_Summe = 0, Fremd_Faktor = 0, Fremd_bewertet = 0;
    double Maschinen_Summe = 0, Maschinen_Faktor = 0, Maschinen_bewertet = 0;
    double GP = 0;
};

// The cost table of the overview: the purchase (EK) and sales (VK) sums of material, storage,
// bought-in services and machines and their totals in whole cents; the wage row in minutes;
// the mean factors from the values themselves.
struct Kostensummen {
    Geld Material_EK, Material_VK, Lager_EK, Lager_VK, Fremd_EK, Fremd_VK, Maschinen_EK, Maschinen_VK;
    Geld EK_gesamt, VK_gesamt;
    double Lohn_EK = 0, Lohn_VK = 0;  // minutes
    double Material_Faktor = 0, Lohn_Faktor = 0, Lager_Faktor = 0, Fremd_Faktor = 0, Maschinen_Faktor = 0;
    double Faktor_gesamt = 0;
};

// The contribution-margin table ("Deckungsbeitragsrechnung"): K and V the cost and sale
// of material, storage, bought-in services and machines; W and WV the labour in minutes;
// WG and WVG the same labour as money. Percentages are empty where their divisor is 0.
struct Kostenanteile {
    Geld K, V, WG, WVG;
    double W = 0, WV = 0;
    std::optional<double> kosten_prozent;       // Label7
    std::optional<double> zuschlag_prozent;     // Label13
    std::optional<double> material_prozent;     // Label6
    std::optional<double> material_vk_prozent;  // Label20
    std::optional<double> lohn_prozent;         // Label8
    std::optional<double> lohn_vk_prozent;      // Label22
};

// What the last walk left: the title list, the index of the last title met, the totals.
inline std::array<Titelsumme, TITEL_LETZTER + 1> Titelliste;
inline int16_t Titelanzahl = 0;
inline double Nettosumme = 0;
inline double Bruttosumme = 0;
inline Kostensummen Kostensumme;
inline Kostenanteile Kostenanteil;

// The title list of the title heads and title sums of the lines 1 to bis (as priced last):
// entries 0 .. anzahl, a title sum before the first head in entry 0.
struct Titelstand {
    std::vector<Titelsumme> liste;
    int16_t anzahl = 0;
    // Entry t; an empty entry for a title the walk did not meet.
    const Titelsumme& eintrag(int t) const;
};
Titelstand titelliste_bilden(const Kalkulationsdokument& d, int bis);
// Titelliste and Titelanzahl from titelliste_bilden; entries of an earlier build are emptied.
void titelliste_aufbauen(const Kalkulationsdokument& d, int bis);

// An amount as a message names it, written from its cents: decimal comma, two decimals, a
// zero before the comma ("58,00", "0,50", "-5,51"); euro: converted for the display as the
// worksheet's amounts are.
QString betrag_in_meldung(Geld wert, bool euro);

// Wage minutes as money at an hourly rate: rate × minutes / 60.
double lohn_als_geld(double stundensatz, double minuten);
// The cost kinds of a position in their order: material, storage, bought-in, machines, wage.
inline constexpr int KOSTENART_LOHN = 4;
// The sales value of one cost kind: cost × factor; the wage's cost is minutes, priced at
// the hourly rate first.
double verkaufswert(int kostenart, double kosten, double faktor, double stundensatz);

// Material × factor + storage × factor + bought-in × factor + machines × factor + hourly
// rate × wage minutes / 60 × wage factor; rounded to cents by the cent rule (cent_runden:
// a half away from zero on the decimal value, 0,555 gives 0,56 and -0,125 gives -0,13).
double kostenpreis(const Kalkulationsdokument& d, const Dokumentzeile& z);
double einheitspreis(const Kalkulationsdokument& d, const Dokumentzeile& z);
// A line's total: quantity × unit price, rounded to cents by the cent rule (0,75 × 12,34 =
// 9,255 gives 9,26).
double gesamtpreis(double menge, double ep);
// Carries a unit price into the line's costs so that the engine gives it back: a line with
// a cost price has every factor scaled by ep / cost price; a line without one gets ep as
// bought-in cost (Fremd) at factor 1.
void einheitspreis_in_kosten(const Kalkulationsdokument& d, Dokumentzeile& z, double ep);

// One line by its kind, with the lines above already priced.
void zeile_berechnen(Kalkulationsdokument& d, int n);
void zeile_berechnen(int n);
// EP from the typed price (its number) or, when empty, from the costs; GP (rounded to cents)
// for kinds 0 and 1.
void position_berechnen(Kalkulationsdokument& d, int n, const QString& ep_text, int16_t art);
void position_berechnen(int n, const QString& ep_text, int16_t art);
// Nettosumme and Bruttosumme (the net of the positions above the last VAT line plus that
// VAT; without a VAT line the net total); every position's GP is priced again first from its
// quantity and unit price.
void dokumentsummen_berechnen(Kalkulationsdokument& d);
void dokumentsummen_berechnen();
// The net and gross total that the totals the lines hold give (Dokumentsummen), changing no
// line.
Dokumentsummen summen_der_zeilen(const Kalkulationsdokument& d);
// The document's sums and Nettosumme and Bruttosumme from them.
void dokumentsummen_addieren(Kalkulationsdokument& d);
void kostensummen_berechnen(const Kalkulationsdokument& d);
void kostensummen_berechnen();
void kostenanteile_berechnen(const Kalkulationsdokument& d);
void kostenanteile_berechnen();
// The one pricing of a document, as storing, printing and every command of the worksheet
// price it: every line in ascending order (sums, VAT, surcharges, title sums and title
// summaries from the lines above them), then the document's sums (net and gross) from the priced
// lines, which it returns. It changes nothing but the document it is given: a copy priced for a
// question leaves the program's totals and title list as they are.
Dokumentsummen dokument_bepreisen(Kalkulationsdokument& d);
// Where the document, priced, would hold a line (unit price, total or cost total) or a net or
// gross sum beyond the limit of money (GELD_HOECHSTENS_CENT), which its 8-byte numbers no longer keep to the cent:
// the refusal in words, naming the line and the limit; empty where everything stays within.
// It prices a copy; the document stays as it is.
QString dokumentgrenze_pruefen(const Kalkulationsdokument& d);
// Runs aendern on a copy of the document's lines; where that copy passes dokumentgrenze_pruefen,
// its lines are taken into d, else d stays as it was and the refusal is returned.
QString zeilen_in_grenzen_aendern(Kalkulationsdokument& d, const std::function<void(Kalkulationsdokument&)>& aendern);
// The lines of a document (up to its last) with its head, rates and sums, to be changed or
// priced apart from it.
Kalkulationsdokument zeilen_kopieren(const Kalkulationsdokument& d);
// dokument_bepreisen, then the program's results of it: Nettosumme and Bruttosumme, the title
// list as the document's last title summary builds it, the cost sums and the cost shares; the
// wrapper without a document prices Dokument and tells the windows to show it.
void dokument_berechnen(Kalkulationsdokument& d);
void dokument_berechnen();

// The texts of the labels that show the results, as (object name, text): the worksheet's
// totals (Label14, Label17: the sums of Dokument), the overview Form101's cost table and contribution-margin
// table, the position dialog Form103's cost labels for line n or for the line it is editing.
using Anzeigetexte = QList<QPair<QString, QString>>;
Anzeigetexte dokumentsummen_texte();
Anzeigetexte kostensummen_texte();
Anzeigetexte kostenanteile_texte();
Anzeigetexte positionskosten_texte(const Kalkulationsdokument& d, int n);
Anzeigetexte positionskosten_texte(const Kalkulationsdokument& d, const Dokumentzeile& z);
