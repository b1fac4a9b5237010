/*
 * Fills the VAT return's line table held in memory and hands it out. A constant list carries the
 * lines that differ from the default; the build first gives every line the default and then lays
 * the list over it. Readers go through ust_zeilen(), which builds on first use and afterwards
 * returns the same shared table by reference. Wording and flags are kept apart from the amounts:
 * the build leaves the amounts alone, and emptying the amounts leaves wording and flags alone, so
 * either can be repeated without disturbing the other.
 */
#include "accounts/ust_erklaerung.h"

#include "platform/laufzeit.h"

namespace {

// One entry laid over the default line. It holds plain literals and numbers so that the whole list
// can be constexpr; the QString is made when the table is built.
struct UstVorgabe {
    // Index into UstErklaerung, so it must lie between 0 and 113. Were a line listed twice, the
    // later entry would win.
    int zeile;
    // UTF-8 text, decoded before it is padded: § and the umlauts take two bytes here but count as
    // one character each of the 80.
    const char* text;
    int16_t spalte1;
    int16_t spalte2;
};

// The lines with wording or with a column; every other line reads "-" and has none.
constexpr UstVorgabe UST_VORGABEN[] = {
    {29, "Umsatz im Kalenderjahr 1993...............................         <238>", 0, -1},
    {30, "Umsatz im Kalenderjahr 1994...............................         <239>", 0, -1},
    {32, "Lieferungen und sonstige Leistungen ...................... zu 15 % <280>", -1, -1},
    {33, "Eigenverbrauch: a) Entnahme von Gegenständen.............. zu 15 % <281>", -1, -1},
    {34, "                b) Entnahme von sonstigen Leistungen ..... zu 15 % <282>", -1, -1},
    {35, "                c) Aufw. i.S. des § 4 Abs. 5 Satz 1 ...... zu 15 % <283>", -1, -1},
    {36, "Unentgeltl. Leist. v.Gesellschaft. an ihre Gesellschaft... zu 15 % <284>", -1, -1},
    {37, "Lieferungen und sonstige Leistungen ...................... zu  7 % <275>", -1, -1},
    {38, "Eigenverbrauch: a) Entnahme von Gegenständen ............. zu  7 % <276>", -1, -1},
    {39, "                b) Entnahme von sonstigen Leistungen ..... zu  7 % <277>", -1, -1},
    {40, "                c) Aufw. i.S. des § 4 Abs. 5 Satz 1 ...... zu  7 % <278>", -1, -1},
    {41, "Unentgeltl. Leist. v.Gesellschaft. an ihre Gesellschaft... zu  7 % <279>", -1, -1},
    {43, "Umsätze in der Zeit v. 1. Juli 1993 bis 31. Dez. 1992..... zu 14 % <270>", -1, -1},
    {44, "Umsätze zu anderen Steuersätzen...........................         <155>/<156>", -1, -1},
    {45, "UMSÄTZE LAND- U.  FROSTWIRTSCHAFTLICHER BETRIEBE NACH § 24 UStG         ", 0, 0},
    {46, "a) Liefer.in das übrige Gemeinschaftsgeb.an Abnehmer mit Ust-Id-Nr.<777>", -1, 0},
    {47, "b) Steuerpfl.Lief.u.Eigenverbr.v.Sägewerkserzeugnis.,nicht aufg.        ", 0, 0},
    {48, "   ab 1. Januar 1994 ..................................... zu  6 % <265>", -1, -1},
    {49, "   in früheren Kalenderjahren ............................         <255>/<256>", -1, -1},
    {50, "c) Steuerpfl.Lief.u.Eigenverbr. v. Getränken,sow.alkohol. Fl.           ", 0, 0},
    {51, "   ab 1. Januar 1994 .....................................         <266>", -1, -1},
    {52, "   in früheren Kalenderjahren ............................         <257>/<258>", -1, -1},
    {53, "d) Steuerpfl.Lief.u.Eigenverbr.d.Tierzucht- u.Tierhaltungsb.            ", 0, 0},
    {54, "   v.1.7.85-31.12.91 b.Überschreiten d.Obergrenze im le.WJ         <260>/<261>", -1, -1},
    {55, "e) übrige steuerpfl.Umsätze land-/forstwirtschaftl.Betriebe        <361>", -1, 0},
    {56, "STEUER INFOLGE WECHSELS DER BESTEUERUNGSART/-FORM:                      ", 0, 0},
    {57, "Nachsteuer/Anrechnung der Steuer,                                       /<317>", 0, -1},
    {58, "Betrag d.Anzahl.,f.die anzurechnende Steuer ..............         <367>", -1, 0},
    {59, "NACHSTEUER auf verst.Anzahlungen u.ä. wegen Steuersatzänd.              /<319>", 0, -1},
    {60, "S u m m e ................................................              /<340>", 0, -1},
    {61, "-", 0, -1},
    {62, "Vorsteuerbeträge a.Rechnungen von anderen Unternehmen ....         <320>", 0, -1},
    {63, "Vorsteuerbeträge aus dem innergemeinschaftl.Erwerb v. Geg.         <761>", 0, -1},
    {64, "entrichtete Einfuhrumsatzsteuer (§ 15 Abs. 1 Nr. 2 UStG) .         <762>", 0, -1},
    {65, "Vorsteuerbeträge, d.nach allgem.Durchschnitts.berechnet s.         <333>", 0, -1},
    {66, "Vorsteuerbeträge, f.best. Körperschaften,Personenverein.,          <334>", 0, -1},
    {67, "Vorsteuerabzug f.inngergemeinsch.Liefer. neuer Fahrzeuge .         <759>", 0, -1},
    {68, "S u m m e ................................................              ", 0, -1},
    {87, "zu 2. (Grundstücke usw.) .................................              ", -1, -1},
    {88, "zu 3. (bewegliche Wirtschaftgüter) .......................              ", -1, -1},
    {89, "S u m m e ................................................         <357>/<359>", -1, -1},
    {91, "-", -1, -1},
    {92, "Umsatzsteuer auf steuerpfl.Lieferungen,sonst.Leist.u.Eigen.             ", -1, -1},
    {93, "Umsatzsteuer im Ausland ansässiger Unternehmer f.Leistungen             ", -1, -1},
    {94, "Umsatzsteuer auf innergemeinschaftliche Erwerbe ..........              ", -1, -1},
    {95, "Vorsteuerbeträge, die zurückzuzahlen sind ................              ", -1, -1},
    {96, "Z w i s c h e n s u m m e ................................              ", -1, -1},
    {97, "Abziehbare Vorsteuerbeträge ..............................              ", -1, -1},
    {98, "Vorsteuerbeträgem die nachträglich abziehbar sind ........              ", -1, -1},
    {99, "Kürzungsbeträge nach dem BerlinFG ........................              ", -1, -1},
    {100, "Andere Kürzungsbeträge f.frühere Kalenderjahre ...........              ", -1, -1},
    {101, "V e r b l e i b e n d e r   B e t r a g ..................              ", -1, -1},
    {102, "In Rechn. unberechtigt ausgewiesene Steuerbeträge ........              ", -1, -1},
    {103, "Steuerbeträge, die geschuldet werden .....................              ", -1, -1},
    {104, "Steuer-/Vorsteuer- u.Kürzungsbetr., die auf frühere Best.               ", -1, -1},
    {105, "UMSATZSTEUER/ÜBERSCHUSS ..................................              ", -1, -1},
    {106, "Anrechnung der einbehalt. Umsatzsteuer im Abzugsverfahren               ", 0, 0},
    {107, "a) f. Werklieferungen im Ausland ansässiger Unternehmer                 ", 0, -1},
    {108, "b) f. Lieferungen v.sicherungsübereign.Gegenständen                     ", 0, -1},
    {109, "Anrechnung d. bei d.Beförderungseinzelbest.entr.Umsatzst.               ", 0, -1},
    {110, "VERBLEIBENDE UMSATZSTEUER/VERBLEIBENDER ÜBERSCHUSS                      ", 0, -1},
    {111, "         (kann auf 10 Pf zu Ihren Gunsten gerundet werden)              ", 0, 0},
    {112, "Vorauszahlungssoll 1994 (einschl. Sondervorauszahlung)                  ", 0, -1},
    {113, "NOCH AN FINANZKASSE ENTRICHTEN/ERSTATTUNGSANSPRUCH                      ", 0, -1},
};

}  // namespace

// Can be called again: it works from the constant list alone and does not look at
// UstTabelleAufgebaut first.
void ust_zeilen_aufbauen() {
    UstTabelleAufgebaut = true;
    // Must run before the list is laid over the table, since it overwrites text and flags of every
    // line. Lines missing from the list, such as 31 or 69 to 86, end with these values.
    for (UstZeile& z : UstErklaerung) {
        z.Zeilentext = text_fest(QStringLiteral("-"), UST_TEXTBREITE);
        z.Spalte1Aktiv = 0;
        z.Spalte2Aktiv = 0;
    }
    for (const UstVorgabe& v : UST_VORGABEN) {
        UstZeile& z = UstErklaerung[static_cast<size_t>(v.zeile)];
        z.Zeilentext = text_fest(QString::fromUtf8(v.text), UST_TEXTBREITE);
        z.Spalte1Aktiv = v.spalte1;
        z.Spalte2Aktiv = v.spalte2;
    }
}

// Callers get a reference to the global table, so amounts written to UstErklaerung later show
// through it. The reference is const: amounts are changed through UstErklaerung itself.
const std::array<UstZeile, UST_ZEILEN>& ust_zeilen() {
    if (!UstTabelleAufgebaut) ust_zeilen_aufbauen();
    return UstErklaerung;
}

// Works whether or not the table has been built; UstTabelleAufgebaut stays as it is, so
// ust_zeilen() still builds afterwards if needed.
void ust_betraege_leeren() {
    for (UstZeile& z : UstErklaerung) z.Betrag1 = z.Betrag2 = 0;
}
