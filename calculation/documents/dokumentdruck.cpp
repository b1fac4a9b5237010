#include "calculation/documents/dokumentdruck.h"

#include "articles/artikelbefehle.h"
#include "calculation/documents/dokumentarten_vorgaben.h"
#include "calculation/documents/kalkulationseinstellungen.h"
#include "calculation/worksheet/preisberechnung.h"
#include "foundation/dokumentarten.h"
#include "foundation/druckeinstellungen.h"
#include "foundation/einstellungswerte.h"
#include "foundation/formate.h"
#include "platform/laufzeit.h"
#include "printing/briefkopf.h"
#include "printing/dokumentkopf.h"
#include "printing/druckerausgabe.h"
#include "printing/druckmodul.h"
#include "printing/listenrahmen.h"
#include "printing/seitenkopf.h"
#include "printing/textumbruch.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace {

constexpr double DOKDRUCK_TWIPS_JE_CM = 567;

// What the run prepares for the line being printed.
struct DokdruckZeilentexte {
    QString einzelpreis;  // EP
    QString gesamtpreis;  // GP, for orders the purchase sum
    QString menge;
    double gerundete_menge = 0;
};
DokdruckZeilentexte dokdruck_texte;

const DokumentartSatz& dokdruck_art(int16_t art) {
    static const DokumentartSatz leer;
    return art >= 0 && art <= DOKUMENTARTEN_LETZTE ? Dokumentarten[static_cast<size_t>(art)] : leer;
}
int16_t dokdruck_aktuelle_art() { return Dokument.Dokumentart_Index; }
bool dokdruck_an(int16_t schalter) { return schalter == -1; }
bool dokdruck_kalk(int16_t art) { return dokdruck_an(dokdruck_art(art).Druckoption[Kalk_drucken]); }
int dokdruck_muster(int16_t art) { return dokdruck_art(art).Layouttyp; }

void dokdruck_schrift(int16_t ziel, const QString& name, double groesse, bool fett, bool kursiv) {
    QString n = name;
    double g = groesse;
    druck_schrift_setzen(ziel, fett ? -1 : 0, kursiv ? -1 : 0, n, g, 0);
}
void dokdruck_schrift(int16_t ziel, const SchriftSatz& s, bool fett_erzwingen = false) {
    dokdruck_schrift(ziel, s.Name, s.Groesse, fett_erzwingen || s.Fett != 0, s.Kursiv != 0);
}
// The calculation printout's head and sum font, and its line font.
void dokdruck_kalkschrift(int16_t ziel) { dokdruck_schrift(ziel, QStringLiteral("Courier New"), 8, true, true); }
void dokdruck_kalkzeilenschrift(int16_t ziel) {
    dokdruck_schrift(ziel, QStringLiteral("Courier New"), 8, false, false);
}
// The font of heads, headings and sums.
void dokdruck_kopfschrift(int16_t ziel, int16_t art) {
    if (dokdruck_kalk(art))
        dokdruck_kalkschrift(ziel);
    else
        dokdruck_schrift(ziel, DruckLayout.RE_TAB);
}

// A text at x cm (left edge) on the line Druckzeile.
void dokdruck_links(int16_t ziel, double x_cm, const QString& text) {
    druck_text_ausgeben(ziel, x_cm, Druckzeile, text);
}
// A text that ends at x cm on the line Druckzeile.
void dokdruck_rechts(int16_t ziel, double x_cm, const QString& text) {
    const double x = druck_rechtsbuendig_berechnen(ziel, x_cm * DOKDRUCK_TWIPS_JE_CM, text);
    druck_text_twips_ausgeben(ziel, x, Druckzeile * DOKDRUCK_TWIPS_JE_CM, text);
}

// Amounts: two decimals, zero empty, with or without the Euro display conversion; below 1
// with the zero before the comma.
QString dokdruck_betrag(double wert, bool umrechnen) {
    return betrag_mit_vornull(betrag_formatieren(wert, 0, 0, umrechnen ? -1 : 0, preis_dezimalen()));
}
// A sum of whole cents as the amounts are printed.
QString dokdruck_summe(Geld summe, bool umrechnen) { return dokdruck_betrag(summe.wert(), umrechnen); }
QString dokdruck_faktor(double wert) { return betrag_mit_vornull(betrag_formatieren(wert, 0, 0, 0, 4)); }

void dokdruck_texte_vorbereiten(int16_t art, const Dokumentzeile& z) {
    dokdruck_texte.einzelpreis = dokdruck_betrag(z.EP, true);
    dokdruck_texte.gesamtpreis = dokdruck_betrag(art == DA_BESTELLUNG ? z.EK_Summe : z.GP, true);
    // The quantity with every decimal it has: the one that prices the line.
    const int stellen = mengen_dezimalen(z.Menge);
    dokdruck_texte.menge = betrag_mit_vornull(betrag_formatieren(z.Menge, 0, 0, 0, stellen));
    dokdruck_texte.gerundete_menge = dezimal_runden(z.Menge, stellen);
}

// Whether the page being printed carries the firm letterhead, and where the line texts
// end on the right (twips).
bool dokdruck_briefkopf_auf_seite = false;
double dokdruck_textende = 0;
double dokdruck_textanfang = 0;  // twips; 0: at RE_BE_LINKS

double dokdruck_untere_grenze(int16_t ziel) {
    return zeilen_grenze(ziel, dokdruck_briefkopf_auf_seite, DruckLayout.RE_RAND_UNTEN, DruckLayout.RE_TAB);
}

// The lowest end (twips) of the letterhead lines in the upper half of the page.
double dokdruck_briefkopf_unten(int16_t ziel) {
    const double hoehe = druck_hoehe_lesen(ziel);
    double unten = 0;
    for (const Briefkopfzeile& z : briefkopf_planen(druck_breite_lesen(ziel), hoehe))
        if (z.y <= hoehe / 2) unten = std::max(unten, z.y + z.hoehe);
    return unten;
}

Druckschrift dokdruck_zeilenschrift(int16_t art, bool fett = false) {
    if (dokdruck_kalk(art)) {
        Druckschrift d;
        d.Name = QStringLiteral("Courier New");
        d.Groesse = 8;
        return d;
    }
    Druckschrift d = druckschrift_aus(DruckLayout.RE_TAB);
    d.Fett = d.Fett || fett;
    return d;
}

// The x (cm) of the text column: RE_BE_LINKS, or further right where an article number
// printed on the text's own line (print patterns 0 and 2) would reach into it.
double dokdruck_textanfang_berechnen(int16_t art) {
    double anfang = DruckLayout.RE_BE_LINKS * DOKDRUCK_TWIPS_JE_CM;
    const int muster = dokdruck_muster(art);
    if ((muster != 0 && muster != 2) || !dokdruck_an(dokdruck_art(art).Weitere[Artikel_drucken])) return anfang;
    if (DruckLayout.RE_AR_LINKS >= DruckLayout.RE_BE_LINKS) return anfang;
    const Schriftmetrik& m = schriftmetrik();
    const Druckschrift schrift = dokdruck_zeilenschrift(art);
    for (int n = 1; n <= Dokument.Zeilenanzahl; ++n) {
        const Dokumentzeile& z = Dokument.zeile(n);
        if (!(z.Menge > 0)) continue;
        const QString nummer = art == DA_BESTELLUNG ? z.Lieferantenartikelnummer : z.Artikelnummer;
        anfang = std::max(anfang, DruckLayout.RE_AR_LINKS * DOKDRUCK_TWIPS_JE_CM + m.textbreite(schrift, nummer) +
                                      0.2 * DOKDRUCK_TWIPS_JE_CM);
    }
    return anfang;
}
double dokdruck_text_x() {
    return (dokdruck_textanfang > 0 ? dokdruck_textanfang : DruckLayout.RE_BE_LINKS * DOKDRUCK_TWIPS_JE_CM) /
           DOKDRUCK_TWIPS_JE_CM;
}

// The columns of a line that the run places for the document's texts.
enum DokdruckSpalte { DS_POS, DS_TITEL, DS_MENGE, DS_EINHEIT, DS_TEXT, DS_EP, DS_GP, DS_ANZAHL };
using DokdruckLage = std::array<double, DS_ANZAHL>;
// The layout's places (cm).
DokdruckLage dokdruck_gespeicherte_lage() {
    const DruckLayoutSatz& l = DruckLayout;
    return {l.RE_POS_LINKS,    l.RE_TIT_LINKS, l.RE_MENGE_LINKS, l.RE_MEEINH_LINKS,
            dokdruck_text_x(), l.RE_EP_LINKS,  l.RE_GP_LINKS};
}
// The places of the run being printed; outside a run the layout's.
std::optional<DokdruckLage> dokdruck_lage;
double dokdruck_spalte(DokdruckSpalte s) {
    return (dokdruck_lage ? *dokdruck_lage : dokdruck_gespeicherte_lage())[static_cast<size_t>(s)];
}

// The calculation printout's cost columns: each kind's cost and its factor, in the order of
// the cost kinds.
struct DokdruckKostenspalte {
    double Kalkulationsdrucklayout::*x;
    int16_t Kalkulationsdrucklayout::*schalter;
    double Dokumentzeile::*wert;
    int kostenart;
    bool faktor;
};
using DokdruckKL = Kalkulationsdrucklayout;
constexpr std::array<DokdruckKostenspalte, 10> DOKDRUCK_KOSTENSPALTEN{{
    {&DokdruckKL::re_kalk_mat, &DokdruckKL::re_kalk_mat_drucken, &Dokumentzeile::Material, 0, false},
    {&DokdruckKL::re_kalk_f_mat, &DokdruckKL::re_kalk_f_mat_drucken, &Dokumentzeile::Faktor_Material, 0, true},
    {&DokdruckKL::re_kalk_lager, &DokdruckKL::re_kalk_lager_drucken, &Dokumentzeile::Lager, 1, false},
    {&DokdruckKL::re_kalk_f_lager, &DokdruckKL::re_kalk_f_lager_drucken, &Dokumentzeile::Faktor_Lager, 1, true},
    {&DokdruckKL::re_kalk_fremd, &DokdruckKL::re_kalk_fremd_drucken, &Dokumentzeile::Fremd, 2, false},
    {&DokdruckKL::re_kalk_f_fremd, &DokdruckKL::re_kalk_f_fremd_drucken, &Dokumentzeile::Faktor_Fremd, 2, true},
    {&DokdruckKL::re_kalk_masch, &DokdruckKL::re_kalk_masch_drucken, &Dokumentzeile::Maschinen, 3, false},
    {&DokdruckKL::re_kalk_f_masch, &DokdruckKL::re_kalk_f_masch_drucken, &Dokumentzeile::Faktor_Maschinen, 3, true},
    {&DokdruckKL::re_kalk_lohn, &DokdruckKL::re_kalk_lohn_drucken, &Dokumentzeile::Lohn, 4, false},
    {&DokdruckKL::re_kalk_f_lohn, &DokdruckKL::re_kalk_f_lohn_drucken, &Dokumentzeile::Faktor_Lohn, 4, true},
}};
bool dokdruck_kostenspalte_an(const DokdruckKostenspalte& s) { return dokdruck_an(Kalkulationsdruck.*s.schalter); }
// A cost column's text of line z: the amount (the wage in minutes, not converted) or the factor.
QString dokdruck_kostentext(const DokdruckKostenspalte& s, const Dokumentzeile& z) {
    return s.faktor ? dokdruck_faktor(z.*s.wert) : dokdruck_betrag(z.*s.wert, s.kostenart != KOSTENART_LOHN);
}
// A position's costs times its quantity into the sums of the cost columns: each product rounded
// once to the cent, as the document prices the line's purchase sum, so that the calculation
// printout and the order printout of one document add the same amounts.
void dokdruck_kosten_addieren(std::array<Geld, 5>& summen, const Dokumentzeile& z) {
    for (const DokdruckKostenspalte& s : DOKDRUCK_KOSTENSPALTEN)
        if (!s.faktor) summen[static_cast<size_t>(s.kostenart)] += Geld::produkt(z.Menge, z.*s.wert);
}
// The places (cm) of the cost columns and of the unit price in the run being printed; outside
// a run the layout's.
std::optional<std::array<double, 10>> dokdruck_kostenlage;
double dokdruck_kostenspalte_x(size_t i) {
    return dokdruck_kostenlage ? (*dokdruck_kostenlage)[i] : Kalkulationsdruck.*DOKDRUCK_KOSTENSPALTEN[i].x;
}
std::optional<double> dokdruck_kalk_ep_lage;
bool dokdruck_kostensummen_darunter = false;
double dokdruck_kalk_ep_x() { return dokdruck_kalk_ep_lage.value_or(Kalkulationsdruck.re_kalk_ep); }

// Places the calculation printout's cost columns for the document's widest cost, factor and
// cost sum in the line font (spalten_einpassen: a column keeps its layout place while its texts
// fit, else it and the columns right of it move right), and its unit price so that the widest
// begins on the sheet.
void dokdruck_kostenspalten_einpassen(double rechts_twips, double& gp_cm) {
    const Schriftmetrik& m = schriftmetrik();
    const Druckschrift schrift = dokdruck_zeilenschrift(DA_KALKULATION);
    std::array<double, 10> breite{};
    std::array<Geld, 5> summen{};
    double ep = 0, gp = 0;
    for (int n = 1; n <= Dokument.Zeilenanzahl; ++n) {
        const Dokumentzeile& z = Dokument.zeile(n);
        for (size_t i = 0; i < breite.size(); ++i)
            breite[i] = std::max(breite[i], m.textbreite(schrift, dokdruck_kostentext(DOKDRUCK_KOSTENSPALTEN[i], z)));
        if (z.Zeilenart == ZA_POSITION) dokdruck_kosten_addieren(summen, z);
        if (z.Menge > 0) ep = std::max(ep, m.textbreite(schrift, dokdruck_betrag(z.EP, true)));
        if (z.Zeilenart == ZA_SUMME) gp = std::max(gp, m.textbreite(schrift, dokdruck_betrag(z.GP, true)));
    }
    std::vector<Listenspalte> spalten;
    std::vector<size_t> welche;
    for (size_t i = 0; i < breite.size(); ++i) {
        const DokdruckKostenspalte& s = DOKDRUCK_KOSTENSPALTEN[i];
        if (!dokdruck_kostenspalte_an(s)) continue;
        if (!s.faktor)
            breite[i] =
                std::max(breite[i], m.textbreite(schrift, dokdruck_summe(summen[static_cast<size_t>(s.kostenart)],
                                                                         s.kostenart != KOSTENART_LOHN)));
        spalten.push_back({Kalkulationsdruck.*s.x, true, breite[i]});
        welche.push_back(i);
    }
    const double abstand = 0.2 * DOKDRUCK_TWIPS_JE_CM;
    const std::vector<double> cm = spalten_einpassen(spalten, rechts_twips / DOKDRUCK_TWIPS_JE_CM, abstand);
    // A sum line's total stands on the line of the cost sums: it ends a gap and its width right
    // of them, within the limit.
    double summen_ende = 0;
    for (size_t k = 0; k < welche.size(); ++k)
        if (!DOKDRUCK_KOSTENSPALTEN[welche[k]].faktor)
            summen_ende = std::max(summen_ende, cm[k] * DOKDRUCK_TWIPS_JE_CM);
    // Where the limit leaves no room for it there, the cost sums stand on the line below the
    // total, as a position's costs stand below its text.
    const double gp_x = gp_cm * DOKDRUCK_TWIPS_JE_CM;
    const double gp_ende = std::max(gp_x, summen_ende + abstand + gp);
    dokdruck_kostensummen_darunter = gp > 0 && gp_ende > std::max(rechts_twips, gp_x);
    if (gp > 0 && !dokdruck_kostensummen_darunter) gp_cm = gp_ende / DOKDRUCK_TWIPS_JE_CM;
    std::array<double, 10> lage{};
    for (size_t i = 0; i < lage.size(); ++i) lage[i] = Kalkulationsdruck.*DOKDRUCK_KOSTENSPALTEN[i].x;
    for (size_t k = 0; k < welche.size(); ++k) lage[welche[k]] = cm[k];
    dokdruck_kostenlage = lage;
    dokdruck_kalk_ep_lage = std::max(Kalkulationsdruck.re_kalk_ep, ep / DOKDRUCK_TWIPS_JE_CM);
}

// Places the columns for the texts the document prints (spalten_um_text_einpassen): the
// quantity, its unit, the unit price and the total are measured from the document's widest
// amount in the bold line font, their headings included; a column keeps its layout place while
// that fits, else it takes its room from the text column, whose words wrap. Returns where the
// line texts end: before the unit price and the total where they stand on the text's own line
// (print patterns 0 and 1 of the kinds without the calculation printout), else at the right
// margin (twips).
double dokdruck_spalten_einpassen(int16_t ziel, int16_t art) {
    const double rechts = druck_breite_lesen(ziel) - std::max(0.0, DruckLayout.Rand_rechts) * DOKDRUCK_TWIPS_JE_CM;
    const DokumentartSatz& a = dokdruck_art(art);
    const bool kalk = dokdruck_kalk(art);
    const Schriftmetrik& m = schriftmetrik();
    const Druckschrift fett = dokdruck_zeilenschrift(art, true);
    const DokdruckLage gespeichert = dokdruck_gespeicherte_lage();
    std::array<QStringList, DS_ANZAHL> texte;
    std::array<bool, DS_ANZAHL> gedruckt{};
    const bool mengen = dokdruck_an(a.Druckoption[Menge_drucken]);
    gedruckt[DS_POS] = mengen || dokdruck_an(a.Weitere[Pos_drucken]);
    // The title number stands only on the title's head line, which prints no quantity: it keeps
    // its place.
    gedruckt[DS_MENGE] = gedruckt[DS_EINHEIT] = mengen;
    gedruckt[DS_TEXT] = true;
    gedruckt[DS_EP] = dokdruck_an(a.Druckoption[EP_drucken]) && !kalk;
    gedruckt[DS_GP] = dokdruck_an(a.Druckoption[GP_drucken]);
    if (mengen) texte[DS_POS] << QStringLiteral("Pos.");
    texte[DS_MENGE] << QStringLiteral("Menge");
    texte[DS_EP] << (art == DA_ZEITVORGABE ? QStringLiteral("min.") : QStringLiteral("EP"));
    texte[DS_GP] << (art == DA_ZEITVORGABE ? QStringLiteral("Summe/min") : QStringLiteral("GP"))
                 << QStringLiteral("NEP");
    for (int n = 1; n <= Dokument.Zeilenanzahl; ++n) {
        const Dokumentzeile& z = Dokument.zeile(n);
        if (dokdruck_an(a.Weitere[Pos_drucken])) texte[DS_POS] << z.Position;
        const int stellen = mengen_dezimalen(z.Menge);
        texte[DS_MENGE] << betrag_mit_vornull(betrag_formatieren(z.Menge, 0, 0, 0, stellen));
        if (z.Zeilenart == ZA_POSITION || z.Zeilenart == ZA_ALTERNATIV) texte[DS_EINHEIT] << z.Mengeneinheit;
        if (art == DA_BESTELLUNG) {
            texte[DS_EP] << dokdruck_betrag(z.Material, true);
            texte[DS_GP] << dokdruck_betrag(z.EK_Summe, true);
        } else if (art == DA_ZEITVORGABE) {
            texte[DS_EP] << dokdruck_betrag(z.Lohn, false);
            texte[DS_GP] << dokdruck_betrag(z.Lohn * z.Menge, false);
        } else {
            texte[DS_EP] << dokdruck_betrag(z.EP, true);
            texte[DS_GP] << dokdruck_betrag(z.GP, true);
        }
    }
    static constexpr std::array<bool, DS_ANZAHL> rechtsbuendig{false, false, true, false, false, true, true};
    std::vector<Listenspalte> spalten;
    std::vector<size_t> welche;
    size_t text = 0;
    for (size_t i = 0; i < DS_ANZAHL; ++i) {
        if (!gedruckt[i]) continue;
        if (i == DS_TEXT) text = spalten.size();
        Listenspalte s{gespeichert[i], rechtsbuendig[i], 0};
        for (const QString& t : texte[i]) s.breite = std::max(s.breite, m.textbreite(fett, t));
        spalten.push_back(s);
        welche.push_back(i);
    }
    double text_ende_cm = 0;
    const std::vector<double> cm = spalten_um_text_einpassen(spalten, text, rechts / DOKDRUCK_TWIPS_JE_CM,
                                                             0.2 * DOKDRUCK_TWIPS_JE_CM, text_ende_cm);
    DokdruckLage lage = gespeichert;
    for (size_t k = 0; k < welche.size(); ++k) lage[welche[k]] = cm[k];
    if (kalk) dokdruck_kostenspalten_einpassen(rechts, lage[DS_GP]);
    dokdruck_lage = lage;
    const int muster = dokdruck_muster(art);
    if (kalk || (muster != 0 && muster != 1)) return rechts;
    return text_ende_cm * DOKDRUCK_TWIPS_JE_CM;
}

// Sets up the page of the document (list kind 13): left margin Rand_links, none for the
// calculation printout.
void dokdruck_seite_einrichten(int16_t ziel, int16_t art, int16_t briefkopf) {
    const bool kalk = dokdruck_kalk(art);
    double rand_links = kalk ? 0 : DruckLayout.Rand_links;
    druck_seite_einrichten(0, briefkopf, ziel, 13, rand_links, DruckLayout.Rand_oben, kalk ? -1 : 0);
}

// The header date as printed: "dd.mm.yy"; a header without a date shows today, as the
// header dialog does.
QString dokdruck_datum(double tag) {
    const QDate d = tag == 0 ? QDate::currentDate() : datum_aus_tagzahl(tag);
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yy")) : QString();
}

// The closing sum block: lines n .. n+5 are rule, sum, VAT, rule, sum, double rule.
bool dokdruck_summenblock_folgt(int n) {
    static constexpr std::array<int16_t, 6> folge{ZA_STRICH, ZA_SUMME, ZA_MWST, ZA_STRICH, ZA_SUMME, ZA_DOPPELSTRICH};
    if (Summe_als_Einzeiler != -1 || n + 5 > Dokument.Zeilenanzahl) return false;
    for (int i = 0; i < 6; ++i)
        if (Dokument.zeile(n + i).Zeilenart != folge[static_cast<size_t>(i)]) return false;
    return true;
}

void dokdruck_summenblock_drucken(int16_t ziel, int16_t art, int n) {
    const bool kalk = dokdruck_kalk(art);
    const double oben = Druckzeile;
    if (kalk)
        dokdruck_kalkschrift(ziel);
    else
        dokdruck_schrift(ziel, DruckLayout.RE_TAB, true);
    dokdruck_links(ziel, 2, QStringLiteral("Summe netto:"));
    dokdruck_links(ziel, 9, QStringLiteral("MwSt.:"));
    dokdruck_links(ziel, 14, QStringLiteral("Summe brutto:"));
    druckzeile_nachfuehren(ziel);
    const auto betrag = [art](const Dokumentzeile& z) {
        // The point form, without the blank it has before a positive number.
        return betrag_mit_vornull(
            betrag_formatieren(art == DA_BESTELLUNG ? z.EK_Summe : z.GP, 1, -1, -1, preis_dezimalen()).trimmed());
    };
    dokdruck_links(ziel, 2, betrag(Dokument.zeile(n + 1)));
    dokdruck_links(ziel, 9, betrag(Dokument.zeile(n + 2)));
    dokdruck_links(ziel, 14, betrag(Dokument.zeile(n + 4)));
    druckzeile_nachfuehren(ziel);
    if (kalk)
        dokdruck_kalkschrift(ziel);
    else
        dokdruck_schrift(ziel, DruckLayout.RE_TAB);
    druck_linie_ziehen(ziel, DruckLayout.Rand_links * DOKDRUCK_TWIPS_JE_CM, oben * DOKDRUCK_TWIPS_JE_CM,
                       druck_breite_lesen(ziel) - DruckLayout.Rand_rechts * DOKDRUCK_TWIPS_JE_CM,
                       Druckzeile * DOKDRUCK_TWIPS_JE_CM, 1);
}

// Whether the line prints an article number: the pattern's switch is on and it has a quantity.
bool artikelnummer_zu_drucken(int zeile, int16_t art) {
    return dokdruck_an(dokdruck_art(art).Weitere[Artikel_drucken]) && Dokument.zeile(zeile).Menge > 0;
}

// The columns of a line in the order of the kind's pattern.
void dokdruck_spalten_drucken(int16_t ziel, int16_t art, int n) {
    const Dokumentzeile& z = Dokument.zeile(n);
    const bool kalk = dokdruck_kalk(art);
    const auto menge = [&] { menge_drucken(ziel, n, art, dokdruck_texte.menge, z.Mengeneinheit); };
    // A line below the text begins a following page where it would start below the foot.
    const auto naechste_zeile = [&] {
        if (druck_y_lesen(ziel) > dokdruck_untere_grenze(ziel)) {
            druck_seite_neu(ziel, 0);
            folgeseite_kopf_drucken(ziel, art);
        }
        druckzeile_nachfuehren(ziel);
    };
    const auto kalkulation = [&] {
        if (!kalk) return;
        naechste_zeile();
        kalkulationsspalten_drucken(ziel, n);
    };
    // An article number whose column lies in the text column stands on a line of its own
    // below the text.
    const bool nummer_eigene_zeile = DruckLayout.RE_AR_LINKS >= DruckLayout.RE_BE_LINKS;
    const auto nummer_darunter = [&] {
        if (!artikelnummer_zu_drucken(n, art)) return;
        naechste_zeile();
        artikelnummer_drucken(ziel, n, art, DruckLayout.RE_AR_LINKS);
    };
    // The standard patterns: quantity, title, position, prices, text, calculation.
    const auto standard = [&] {
        menge();
        titelnummer_drucken(ziel, n);
        positionstext_drucken(ziel, n);
        einzelpreis_drucken(ziel, n);
        gesamtpreis_drucken(ziel, n);
        zeilentext_drucken(ziel, n);
        if (dokdruck_muster(art) == 0 && nummer_eigene_zeile) nummer_darunter();
        kalkulation();
    };
    switch (dokdruck_muster(art)) {
    case 0:
        if (!nummer_eigene_zeile) artikelnummer_drucken(ziel, n, art, DruckLayout.RE_AR_LINKS);
        standard();
        break;
    case 1:
        standard();
        druckzeile_nachfuehren(ziel);
        artikelnummer_drucken(ziel, n, art, dokdruck_text_x());
        break;
    case 2:
        titelnummer_drucken(ziel, n);
        positionstext_drucken(ziel, n);
        if (!nummer_eigene_zeile) artikelnummer_drucken(ziel, n, art, DruckLayout.RE_AR_LINKS);
        menge();
        zeilentext_drucken(ziel, n);
        if (nummer_eigene_zeile) nummer_darunter();
        druckzeile_nachfuehren(ziel);
        einzelpreis_drucken(ziel, n);
        gesamtpreis_drucken(ziel, n);
        kalkulation();
        break;
    case 3:
        titelnummer_drucken(ziel, n);
        positionstext_drucken(ziel, n);
        zeilentext_drucken(ziel, n);
        druckzeile_nachfuehren(ziel);
        artikelnummer_drucken(ziel, n, art, DruckLayout.RE_AR_LINKS);
        menge();
        einzelpreis_drucken(ziel, n);
        gesamtpreis_drucken(ziel, n);
        kalkulation();
        break;
    default: break;  // a pattern the program does not know prints no columns
    }
}

void dokdruck_zeile_drucken(int16_t ziel, int16_t art, int n) {
    const Dokumentzeile& z = Dokument.zeile(n);
    const bool kalk = dokdruck_kalk(art);
    const double x1 = (kalk ? DruckLayout.RE_BE_LINKS : dokdruck_spalte(DS_EP)) * DOKDRUCK_TWIPS_JE_CM;
    const double x2 = (kalk ? Kalkulationsdruck.re_kalk_gp : dokdruck_spalte(DS_GP)) * DOKDRUCK_TWIPS_JE_CM;
    const double y = Druckzeile * DOKDRUCK_TWIPS_JE_CM;
    if (z.Zeilenart == ZA_STRICH) {
        druck_linie_ziehen(ziel, x1, y, x2, y, 0);
    } else if (z.Zeilenart == ZA_DOPPELSTRICH) {
        druck_linie_ziehen(ziel, x1, y, x2, y, 0);
        druck_linie_ziehen(ziel, x1, y + 0.1 * DOKDRUCK_TWIPS_JE_CM, x2, y + 0.1 * DOKDRUCK_TWIPS_JE_CM, 0);
    } else if (z.Zeilenart == ZA_SEITENVORSCHUB) {
        druck_seite_neu(ziel, 0);
        folgeseite_kopf_drucken(ziel, art);
        // The line's own columns stand below the head, not over its headings.
        druckzeile_nachfuehren(ziel);
    }
    dokdruck_spalten_drucken(ziel, art, n);
    if (VInt_Leerzeile_nach_Pos == -1 &&
        (z.Zeilenart == ZA_TEXT || z.Zeilenart == ZA_POSITION || z.Zeilenart == ZA_ALTERNATIV)) {
        druckzeile_nachfuehren(ziel);
        druck_leerzeile_ausgeben(ziel);
    }
}

}  // namespace

void druckzeile_nachfuehren(int16_t ziel) { Druckzeile = druck_y_lesen(ziel) / DOKDRUCK_TWIPS_JE_CM; }

void dokument_drucken(int16_t ziel, int16_t art, int16_t kopien) {
    for (int16_t kopie = 1; kopie <= kopien; ++kopie) {
        druck_ansicht_zuruecksetzen();
        druck_seite_leeren(Druckzustand.Seitenbild, ziel);
        dokdruck_schrift(ziel, DruckLayout.ZEICHEN_FIRMA);
        dokdruck_textanfang = dokdruck_textanfang_berechnen(art);
        dokdruck_textende = dokdruck_spalten_einpassen(ziel, art);
        dokdruck_textanfang = std::max(dokdruck_textanfang, dokdruck_spalte(DS_TEXT) * DOKDRUCK_TWIPS_JE_CM);
        erste_seite_kopf_drucken(ziel, art);
        Kostenspaltensummen = {};
        for (int n = 1; n <= Dokument.Zeilenanzahl; ++n) {
            if (druck_y_lesen(ziel) > dokdruck_untere_grenze(ziel)) {
                druck_seite_neu(ziel, 0);
                folgeseite_kopf_drucken(ziel, art);
            }
            dokdruck_texte_vorbereiten(art, Dokument.zeile(n));
            druckzeile_nachfuehren(ziel);
            if (dokdruck_summenblock_folgt(n)) {
                // The framed block stays whole on one page.
                const double zeile = schriftmetrik().zeilenhoehe(dokdruck_zeilenschrift(art, true));
                if (druck_y_lesen(ziel) + 2 * zeile > dokdruck_untere_grenze(ziel)) {
                    druck_seite_neu(ziel, 0);
                    folgeseite_kopf_drucken(ziel, art);
                    druckzeile_nachfuehren(ziel);
                }
                dokdruck_summenblock_drucken(ziel, art, n);
                n += 5;
                continue;
            }
            dokdruck_zeile_drucken(ziel, art, n);
        }
        const double y = druck_y_lesen(ziel);
        druck_hilfslinie_ziehen(ziel, 0, y, druck_breite_lesen(ziel), y, 0);
        druck_position_setzen(ziel, druck_x_lesen(ziel), druck_y_lesen(ziel) + 10);
        druck_leerzeile_ausgeben(ziel);
        druck_beenden(ziel);
        druck_status_zuruecksetzen();
    }
    dokdruck_textende = 0;
    dokdruck_textanfang = 0;
    dokdruck_lage.reset();
    dokdruck_kostenlage.reset();
    dokdruck_kalk_ep_lage.reset();
    dokdruck_kostensummen_darunter = false;
}

void erste_seite_kopf_drucken(int16_t ziel, int16_t art) {
    dokdruck_seite_einrichten(ziel, art, 0);
    druck_seitenzahl_ausgeben(ziel, -1);
    dokdruck_briefkopf_auf_seite = DruckLayout.RE_AB_DRUCKEN == -1;
    dokdruck_seite_einrichten(ziel, art, dokdruck_briefkopf_auf_seite ? -1 : 0);
    const struct Dokumentkopf& k = Dokument.Kopf;
    ::Dokumentkopf.Fax = k.Fax_drucken;
    druck_anschriftkopf_ausgeben(ziel, k.Anrede, k.Name, k.Name2, k.Strasse, k.PLZ, k.Ort, k.Fax,
                                 dokdruck_datum(k.Datum), k.Kundennummer, k.Dokumentnummer, k.Projektnummer,
                                 k.Projektname);
    // The kind's name, the object and the project at their own places, each moved down
    // as far as needed to begin below the address block and the one before it; the
    // headings begin at their own top, but never within the head above them.
    struct Kopftext {
        double x, y;
        const SchriftSatz* schrift;
        QString text;
    };
    std::array<Kopftext, 3> kopftexte{{
        {DruckLayout.RE_RE_LINKS, DruckLayout.RE_RE_OBEN, &DruckLayout.RE_Dokument_Art, dokdruck_art(art).Name},
        {DruckLayout.RE_OBJEKT_LINKS, DruckLayout.RE_OBJEKT_OBEN, &DruckLayout.RE_Objekt, k.Objekt.trimmed()},
        {DruckLayout.RE_PROJEKT_LINKS, DruckLayout.RE_PROJEKT_OBEN, &DruckLayout.RE_Objekt, k.Projekt.trimmed()},
    }};
    std::stable_sort(kopftexte.begin(), kopftexte.end(),
                     [](const Kopftext& a, const Kopftext& b) { return a.y < b.y; });
    double kopf_unten = Anschriftkopf_unten;
    double links_unten = Anschriftblock_unten;
    for (const Kopftext& t : kopftexte) {
        dokdruck_schrift(ziel, *t.schrift);
        if (t.text.isEmpty()) {
            druck_text_ausgeben(ziel, t.x, t.y, t.text);
            continue;
        }
        druck_text_twips_ausgeben(ziel, t.x * DOKDRUCK_TWIPS_JE_CM, std::max(t.y * DOKDRUCK_TWIPS_JE_CM, links_unten),
                                  t.text);
        links_unten = druck_y_lesen(ziel);
        kopf_unten = std::max(kopf_unten, links_unten);
    }
    dokdruck_kopfschrift(ziel, art);
    druck_position_setzen(ziel, druck_x_lesen(ziel),
                          std::max(DruckLayout.RE_MENGE_OBEN * DOKDRUCK_TWIPS_JE_CM, kopf_unten));
    spaltenkoepfe_drucken(ziel, art, DruckLayout.Rand_links);
}

void folgeseite_kopf_drucken(int16_t ziel, int16_t art) {
    dokdruck_seite_einrichten(ziel, art, 0);
    druck_seitenzahl_ausgeben(ziel, -1);
    // The headings begin at their own top, but below the page number and the letterhead.
    double kopf_unten = druck_y_lesen(ziel);
    dokdruck_briefkopf_auf_seite = DruckLayout.RE_ab_Seite2_drucken == -1;
    if (dokdruck_briefkopf_auf_seite) {
        druck_firmenkopf_ausgeben(ziel);
        kopf_unten = std::max(kopf_unten, dokdruck_briefkopf_unten(ziel));
    }
    druck_position_setzen(ziel, druck_x_lesen(ziel),
                          std::max(DruckLayout.RE_ME2_OBEN * DOKDRUCK_TWIPS_JE_CM, kopf_unten));
    spaltenkoepfe_drucken(ziel, art, DruckLayout.Rand_links);
}

void spaltenkoepfe_drucken(int16_t ziel, int16_t art, double linker_rand) {
    const DokumentartSatz& a = dokdruck_art(art);
    const bool kalk = dokdruck_kalk(art);
    dokdruck_kopfschrift(ziel, art);
    const double oben = druck_y_lesen(ziel);
    Druckzeile = oben / DOKDRUCK_TWIPS_JE_CM + 0.2;
    if (Kalk_Bez_Anzeige != -1) {
        druck_text_ausgeben(ziel, 0, Druckzeile, QString());
        druckzeile_nachfuehren(ziel);
        return;
    }
    if (dokdruck_an(a.Druckoption[Menge_drucken])) {
        dokdruck_rechts(ziel, dokdruck_spalte(DS_MENGE), QStringLiteral("Menge"));
        dokdruck_rechts(ziel, dokdruck_spalte(DS_TITEL), QStringLiteral("Titel"));
        dokdruck_links(ziel, dokdruck_spalte(DS_POS), QStringLiteral("Pos."));
    }
    if (dokdruck_an(a.Druckoption[EP_drucken]))
        dokdruck_rechts(ziel, dokdruck_spalte(DS_EP),
                        art == DA_ZEITVORGABE ? QStringLiteral("min.") : QStringLiteral("EP"));
    if (dokdruck_an(a.Druckoption[GP_drucken]))
        dokdruck_rechts(ziel, dokdruck_spalte(DS_GP),
                        art == DA_ZEITVORGABE ? QStringLiteral("Summe/min") : QStringLiteral("GP"));
    // An article number in the text column (on a line of its own) stands under "Bezeichnung".
    if (DruckLayout.RE_AR_DRUCKEN == -1 && DruckLayout.RE_AR_LINKS < DruckLayout.RE_BE_LINKS)
        dokdruck_links(ziel, DruckLayout.RE_AR_LINKS, QStringLiteral("Artikel"));
    dokdruck_links(ziel, dokdruck_text_x(), QStringLiteral("Bezeichnung"));
    if (kalk) {
        druckzeile_nachfuehren(ziel);
        // The cost kinds' names on one line and the factors' on the next, each ending at
        // its column like the values below it: a name wider than its short label then
        // never runs into the next column's heading.
        for (const bool faktor : {false, true}) {
            if (faktor) druckzeile_nachfuehren(ziel);
            for (size_t i = 0; i < DOKDRUCK_KOSTENSPALTEN.size(); ++i) {
                const DokdruckKostenspalte& s = DOKDRUCK_KOSTENSPALTEN[i];
                if (s.faktor != faktor || !dokdruck_kostenspalte_an(s)) continue;
                QString text = Kostenarten[static_cast<size_t>(s.kostenart)];
                if (s.faktor) text += QStringLiteral("GK");
                dokdruck_rechts(ziel, dokdruck_kostenspalte_x(i), text);
            }
        }
        dokdruck_kalkzeilenschrift(ziel);
        const double y = druck_y_lesen(ziel);
        druck_linie_ziehen(ziel, 0, y, Kalkulationsdruck.re_kalk_gp * DOKDRUCK_TWIPS_JE_CM, y, 0);
        return;
    }
    druck_linie_ziehen(ziel, linker_rand * DOKDRUCK_TWIPS_JE_CM, oben,
                       druck_breite_lesen(ziel) - DruckLayout.Rand_rechts * DOKDRUCK_TWIPS_JE_CM, druck_y_lesen(ziel),
                       1);
}

void menge_drucken(int16_t ziel, int zeile, int16_t art, const QString& mengentext, const QString& einheit) {
    if (!dokdruck_an(dokdruck_art(art).Druckoption[Menge_drucken]) || Menge_unterdruecken != 0) return;
    dokdruck_rechts(ziel, dokdruck_spalte(DS_MENGE), mengentext);
    const Dokumentzeile& z = Dokument.zeile(zeile);
    if ((z.Zeilenart == ZA_POSITION || z.Zeilenart == ZA_ALTERNATIV) && dokdruck_texte.gerundete_menge != 0)
        dokdruck_links(ziel, dokdruck_spalte(DS_EINHEIT), einheit);
}

void titelnummer_drucken(int16_t ziel, int zeile) {
    const Dokumentzeile& z = Dokument.zeile(zeile);
    if (!dokdruck_an(dokdruck_art(dokdruck_aktuelle_art()).Weitere[Titel_drucken])) return;
    if (z.Titel <= 0 || z.Zeilenart != ZA_TITELKOPF) return;
    dokdruck_links(ziel, dokdruck_spalte(DS_TITEL), zahl_text(z.Titel));
}

void positionstext_drucken(int16_t ziel, int zeile) {
    if (!dokdruck_an(dokdruck_art(dokdruck_aktuelle_art()).Weitere[Pos_drucken])) return;
    dokdruck_links(ziel, dokdruck_spalte(DS_POS), Dokument.zeile(zeile).Position);
}

void artikelnummer_drucken(int16_t ziel, int zeile, int16_t art, double x) {
    const Dokumentzeile& z = Dokument.zeile(zeile);
    const DokumentartSatz& a = dokdruck_art(art);
    if (!artikelnummer_zu_drucken(zeile, art)) return;
    QString text = z.Artikelnummer;
    if (art == DA_BESTELLUNG)
        text =
            a.Layouttyp == 1 ? QStringLiteral("Artikel-Nr.:") + z.Lieferantenartikelnummer : z.Lieferantenartikelnummer;
    dokdruck_links(ziel, x, text);
}

QStringList druckzeilen_des_textes(const QString& text) {
    QStringList zeilen;
    const qsizetype n = text.size();
    qsizetype anfang = 0;
    while (true) {
        qsizetype ende = anfang;
        while (ende < n && text[ende] != QLatin1Char('\r') && text[ende] != QLatin1Char('\n')) ++ende;
        zeilen.append(text.mid(anfang, ende - anfang));
        if (ende >= n) break;
        if (text[ende] == QLatin1Char('\r') && ende + 1 < n && text[ende + 1] == QLatin1Char('\n')) ++ende;
        anfang = ende + 1;
    }
    return zeilen;
}

void zeilentext_drucken(int16_t ziel, int zeile) {
    // The text is split in memory: the print never touches the files through which the
    // pick windows hand texts over, so a hand-over running meanwhile keeps its text.
    const Dokumentzeile& z = Dokument.zeile(zeile);
    // Each line of the text wraps within the text column.
    const int16_t art = dokdruck_aktuelle_art();
    const double spalte = dokdruck_textende - dokdruck_text_x() * DOKDRUCK_TWIPS_JE_CM;
    QStringList zeilen;
    for (const QString& t : druckzeilen_des_textes(zeilentext(z)))
        zeilen << (dokdruck_textende > 0 ? druck_text_umbrechen(t, dokdruck_zeilenschrift(art), spalte)
                                         : QStringList{t});
    druck_position_setzen(ziel, druck_x_lesen(ziel), Druckzeile * DOKDRUCK_TWIPS_JE_CM);
    for (const QString& t : zeilen) {
        if (druck_y_lesen(ziel) > dokdruck_untere_grenze(ziel)) {
            druck_seite_neu(ziel, 0);
            folgeseite_kopf_drucken(ziel, art);
        }
        druckzeile_nachfuehren(ziel);
        dokdruck_links(ziel, dokdruck_text_x(), t);
    }
}

void einzelpreis_drucken(int16_t ziel, int zeile) {
    const Dokumentzeile& z = Dokument.zeile(zeile);
    const int16_t art = dokdruck_aktuelle_art();
    if (z.Zeilenart != ZA_POSITION && z.Zeilenart != ZA_ALTERNATIV) return;
    if (!dokdruck_an(dokdruck_art(art).Druckoption[EP_drucken])) return;
    if (art == DA_BESTELLUNG) {
        dokdruck_rechts(ziel, dokdruck_spalte(DS_EP), dokdruck_betrag(z.Material, true));
    } else if (art == DA_ZEITVORGABE) {
        dokdruck_rechts(ziel, dokdruck_spalte(DS_EP), dokdruck_betrag(z.Lohn, false));
    } else if (!dokdruck_kalk(art)) {
        if (dokdruck_muster(art) == 2 || Einzelpreise_unterdruecken != 0) return;
        dokdruck_rechts(ziel, dokdruck_spalte(DS_EP), dokdruck_texte.einzelpreis);
    } else {
        if (Einzelpreise_unterdruecken != 0 || !(z.Menge > 0) || Kalkulationsdruck.re_kalk_ep_drucken != -1) return;
        dokdruck_rechts(ziel, dokdruck_kalk_ep_x(), dokdruck_betrag(z.EP, true));
    }
}

void gesamtpreis_drucken(int16_t ziel, int zeile) {
    const Dokumentzeile& z = Dokument.zeile(zeile);
    const int16_t art = dokdruck_aktuelle_art();
    if (!dokdruck_an(dokdruck_art(art).Druckoption[GP_drucken])) return;
    const bool kalk = dokdruck_kalk(art);
    const int muster = dokdruck_muster(art);
    const int16_t za = z.Zeilenart;
    const bool mit_summe = za == ZA_POSITION || za == ZA_ZWISCHENSUMME || za == ZA_MWST || za == ZA_SUMME ||
                           za == ZA_TITELKOPF || za == ZA_TITELSUMME || za == ZA_TITELZUSAMMENSTELLUNG ||
                           za == ZA_ZUSCHLAG;
    if (mit_summe) {
        const bool fett = za == ZA_MWST || za == ZA_SUMME || za == ZA_TITELKOPF || za == ZA_TITELSUMME;
        if (fett) {
            if (kalk)
                dokdruck_kalkschrift(ziel);
            else
                dokdruck_schrift(ziel, DruckLayout.RE_TAB, true);
        }
        if (kalk) {
            dokdruck_rechts(ziel, dokdruck_spalte(DS_GP), dokdruck_texte.gesamtpreis);
            if (za == ZA_SUMME) {
                if (dokdruck_kostensummen_darunter) druckzeile_nachfuehren(ziel);
                for (size_t i = 0; i < DOKDRUCK_KOSTENSPALTEN.size(); ++i) {
                    const DokdruckKostenspalte& s = DOKDRUCK_KOSTENSPALTEN[i];
                    if (s.faktor || !dokdruck_kostenspalte_an(s)) continue;
                    const size_t k = static_cast<size_t>(s.kostenart);
                    dokdruck_rechts(ziel, dokdruck_kostenspalte_x(i),
                                    dokdruck_summe(Kostenspaltensummen[k], s.kostenart != KOSTENART_LOHN));
                }
            }
        } else if (Gesamtpreise_unterdruecken == 0) {
            if (muster == 2) {
                if (za == ZA_SUMME) {
                    for (size_t i = 0; i < Kostenspaltensummen.size(); ++i) {
                        if (Kostenspaltensummen[i].ist_null()) continue;
                        dokdruck_links(ziel, dokdruck_text_x(), QStringLiteral("Summe ") + Kostenarten[i]);
                        dokdruck_rechts(ziel, dokdruck_spalte(DS_GP), dokdruck_summe(Kostenspaltensummen[i], false));
                        druckzeile_nachfuehren(ziel);
                    }
                }
            } else if (art == DA_ZEITVORGABE) {
                dokdruck_rechts(ziel, dokdruck_spalte(DS_GP), dokdruck_betrag(z.Lohn * z.Menge, false));
            } else {
                dokdruck_rechts(ziel, dokdruck_spalte(DS_GP), dokdruck_texte.gesamtpreis);
            }
        } else if (za != ZA_POSITION && muster != 2) {
            dokdruck_rechts(ziel, dokdruck_spalte(DS_GP), dokdruck_texte.gesamtpreis);
        }
        if (fett) {
            if (kalk)
                dokdruck_kalkschrift(ziel);
            else
                dokdruck_schrift(ziel, DruckLayout.RE_TAB);
        }
    } else if (za == ZA_ALTERNATIV && z.EP > 0 && !kalk && muster != 2) {
        dokdruck_rechts(ziel, dokdruck_spalte(DS_GP), QStringLiteral("NEP"));
    }
}

void kalkulationsspalten_drucken(int16_t ziel, int zeile) {
    if (!dokdruck_kalk(dokdruck_aktuelle_art())) return;
    const Dokumentzeile& z = Dokument.zeile(zeile);
    for (size_t i = 0; i < DOKDRUCK_KOSTENSPALTEN.size(); ++i) {
        const DokdruckKostenspalte& s = DOKDRUCK_KOSTENSPALTEN[i];
        if (dokdruck_kostenspalte_an(s)) dokdruck_rechts(ziel, dokdruck_kostenspalte_x(i), dokdruck_kostentext(s, z));
    }
    if (z.Zeilenart == ZA_POSITION) dokdruck_kosten_addieren(Kostenspaltensummen, z);
}

bool dokument_in_pdf_drucken(const QString& datei) {
    const DruckerwahlSatz drucker_vorher = aktueller_drucker();
    Druckbeobachter& beobachter = druckbeobachter();
    const auto dateiwahl_vorher = beobachter.pdfdatei_waehlen;
    const int16_t ziel_vorher = Druckzustand.Druckziel_gemerkt;
    beobachter.pdfdatei_waehlen = nullptr;
    aktueller_drucker().Pdf = -1;
    aktueller_drucker().Pdfdatei = datei;
    Druckzustand.Druckziel_gemerkt = ZIEL_DRUCKER;
    const QDateTime beginn = QDateTime::currentDateTime().addSecs(-1);
    dokument_drucken(ZIEL_DRUCKER, Dokument.Dokumentart_Index, 1);
    druckbeobachter().pdfdatei_waehlen = dateiwahl_vorher;
    aktueller_drucker() = drucker_vorher;
    Druckzustand.Druckziel_gemerkt = ziel_vorher;
    const QFileInfo info(datei);
    return info.exists() && info.size() > 0 && info.lastModified() >= beginn;
}
