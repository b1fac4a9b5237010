/*
 * Prints the three sides of the yearly closing (mode 0) or of the interim balance sheet (mode 1),
 * one after another. For each side the columns are first fitted to the amounts, then come the page
 * head, the rows with page breaks, and the sums with the balance. Two file-level values tie these
 * steps together: bilanzspalte holds the fitted column places until the side ends, and
 * bilanz_tabellenkopf, set by each page head, is where the column rules start. So fitting has to
 * come before the head, and the head before any rule.
 */
#include "closing/bilanz_druck.h"

#include "closing/schlusssalden.h"
#include "closing/zwischenbilanz.h"
#include "foundation/druckeinstellungen.h"
#include "foundation/globale.h"
#include "platform/laufzeit.h"
#include "printing/druckmodul.h"
#include "printing/listenrahmen.h"

#include <QDate>

#include <cmath>
#include <vector>

namespace {
// The y (twips) where the column rules of the balance sheet start.
double bilanz_tabellenkopf = 0;

bool gedruckt(int16_t schalter) { return schalter == -1 || schalter == 1; }

// The places (cm) of the columns for a side: the layout's, moved right where the side's amounts
// are wider than the stored gaps between the columns.
enum Bilanzspalte { KONTO, KURZZ, SOLL, HABEN, SUMME, TEXT, BILANZSPALTEN };

// The order has to be that of Bilanzspalte, whose values index this list.
std::vector<double> bilanz_gespeicherte_lage() {
    const DruckLayoutSatz& l = DruckLayout;
    return {l.FO_BI_KONTO, l.FO_BI_KURZZ, l.FO_BI_SOLL, l.FO_BI_HABEN, l.FO_BI_SUMME, l.FO_BI_TEXT};
}
// true marks SOLL, HABEN and SUMME, whose texts end at the column's place instead of starting
// there.
Spaltenlage bilanzspalte(bilanz_gespeicherte_lage, {false, false, true, true, true, false});

void bilanz_linien_drucken(int16_t ziel, double y) {
    spaltenlinien_ziehen(
        ziel, bilanz_tabellenkopf, y,
        {bilanzspalte(KURZZ), bilanzspalte(TEXT), bilanzspalte(SOLL), bilanzspalte(HABEN), bilanzspalte(SUMME)});
}

// The closing shows amounts without a sign, -12.50 as 12.50; the interim sheet keeps it.
QString bilanzbetrag(double wert, int16_t modus, bool null_zeigen = false) {
    return listenbetrag(modus == 0 ? std::fabs(wert) : wert, null_zeigen);
}

// The "Summen" of a side in whole cents: every row's left amount without its sign, its right
// amount without it in the closing (mode 0) and with it in the interim sheet. Account rows count
// also when the short form prints titles only.
struct Bilanzsummen {
    Geld links, rechts;
};
// Right amounts of 100 and -30 give 130 in mode 0 and 70 in mode 1.
Bilanzsummen bilanzseite_summen(int16_t modus, const std::vector<Bilanzzeile>& zeilen, int anzahl) {
    Bilanzsummen s;
    for (int r = 1; r <= anzahl; ++r) {
        const Bilanzzeile& z = zeilen[size_t(r)];
        s.links += Geld::aus_wert(z.Links).betrag();
        s.rechts += modus == 0 ? Geld::aus_wert(z.Rechts).betrag() : Geld::aus_wert(z.Rechts);
    }
    return s;
}

// The columns of a side placed for the amounts it prints, its sums and balance included.
void bilanz_einpassen(int16_t ziel, int16_t modus, const std::vector<Bilanzzeile>& zeilen, int anzahl) {
    std::vector<QStringList> texte(BILANZSPALTEN);
    texte[SOLL] << QStringLiteral("Soll");
    texte[HABEN] << QStringLiteral("Haben");
    texte[SUMME] << QStringLiteral("Zwi-Sum.");
    const auto [links, rechts] = bilanzseite_summen(modus, zeilen, anzahl);
    for (int r = 1; r <= anzahl; ++r) {
        const Bilanzzeile& z = zeilen[size_t(r)];
        // The same rows are left out as in the printing, so an account's wide amount does not
        // shift columns in the short form; the sums above still include it.
        if (DruckLayout.FO_BI_KURZ == -1 && z.Ebene == 0) continue;
        texte[TEXT] << z.Name;
        texte[SOLL] << bilanzbetrag(z.Links, modus);
        texte[HABEN] << bilanzbetrag(z.Rechts, modus);
        if (z.Summenkennung == -1) texte[SUMME] << bilanzbetrag(z.Zwischensumme, modus);
    }
    texte[SOLL] << listenbetrag(links, true);
    texte[HABEN] << listenbetrag(rechts, true);
    if (links > rechts) texte[SOLL] << listenbetrag(links - rechts);
    if (rechts > links) texte[HABEN] << listenbetrag(rechts - links);
    // Set before fitting, as text widths depend on the font.
    listenschrift_setzen(ziel, DruckLayout.FO_BI_TAB);
    bilanzspalte.einpassen(ziel, texte);
}
}  // namespace

// The sides mean the opposite in the two modes: with 80 left and 100 right, mode 0 says Gewinn and
// mode 1 Verlust. Equal sums give no word.
const char* bilanz_ergebniswort(int16_t modus, Geld links, Geld rechts) {
    if (links == rechts) return "";
    const bool ertraege_groesser = modus == 0 ? rechts > links : links > rechts;
    return ertraege_groesser ? "Gewinn" : "Verlust";
}

void bilanz_kopf_drucken(int16_t ziel, int16_t modus, int seite) {
    DruckLayoutSatz& l = DruckLayout;
    listenseite_einrichten(ziel, l.FO_BI_KOPF, 9, l.FO_BI_KONTO_OBEN);
    listenschrift_setzen(ziel, l.FO_BI_TAB);
    const QString titel = (modus == 0 ? QStringLiteral("Jahresabschluß ") : QStringLiteral("Zwischenbilanz ")) +
                          Buchungsjahr + QStringLiteral(": ") + bilanzseite_titel(seite) + QStringLiteral(", Stand: ") +
                          QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    listentitel_drucken(ziel, l.FO_BI_KONTO_OBEN, QStringLiteral("Bilanz"), titel);
    querlinie_ziehen(ziel, false);
    const auto rechts = [ziel](double spalte, const QString& t) {
        return Tabellenspalte{rechtsbuendig_cm(ziel, spalte, t), t};
    };
    druck_tabellenzeile_ausgeben(ziel, l.FO_BI_KONTO_OBEN,
                                 {{bilanzspalte(KONTO), QStringLiteral("Konto")},
                                  {bilanzspalte(KURZZ), QStringLiteral("Kurzz.")},
                                  rechts(bilanzspalte(SOLL), QStringLiteral("Soll")),
                                  rechts(bilanzspalte(HABEN), QStringLiteral("Haben")),
                                  rechts(bilanzspalte(SUMME), QStringLiteral("Zwi-Sum.")),
                                  {bilanzspalte(TEXT), QStringLiteral("Text")}});
    // Taken below the column titles and anew on each page; the rules drawn at the page's end start
    // here.
    bilanz_tabellenkopf = druck_y_lesen(ziel);
}

void bilanzseite_drucken(int16_t ziel, int16_t modus, int seite, int anzahl) {
    if (seite < 0 || seite > 2) return;
    const DruckLayoutSatz& l = DruckLayout;
    // The rows exist only after this call, so the count passed in is replaced by the one just
    // built; in mode 1 the caller's count is used.
    if (modus == 0) {
        bilanzzeilen_aufbauen(seite);
        anzahl = Bilanztabelle[size_t(seite)].anzahl;
    }
    // Mode 0 prints the closing rows just built, mode 1 the interim table as it stands.
    const std::vector<Bilanzzeile>& zeilen =
        modus == 0 ? Bilanztabelle[size_t(seite)].zeilen : Zwischenbilanztabelle.seiten[size_t(seite)].zeilen;
    anzahl = std::clamp(anzahl, 0, int(zeilen.size()) - 1);
    bilanz_einpassen(ziel, modus, zeilen, anzahl);
    const auto [links, rechts] = bilanzseite_summen(modus, zeilen, anzahl);
    bilanz_kopf_drucken(ziel, modus, seite);
    for (int r = 1; r <= anzahl; ++r) {
        const Bilanzzeile& z = zeilen[size_t(r)];
        // Closes the full page before opening the next: the rules need the old page's table head,
        // which bilanz_kopf_drucken overwrites.
        if (seitenumbruch_faellig(ziel, l.FO_BI_UNTEN)) {
            const double y = druck_y_lesen(ziel);
            bilanz_linien_drucken(ziel, y);
            druck_hilfslinie_ziehen(ziel, 0, 0, Druckzustand.Seitenbreite, y, 1);
            druck_seite_neu(ziel, 0);
            bilanz_kopf_drucken(ziel, modus, seite);
        }
        const bool kontozeile = z.Ebene == 0;
        if (l.FO_BI_KURZ == -1 && kontozeile) continue;

        const double y = zeile_y_cm(ziel);
        druck_text_ausgeben(ziel, bilanzspalte(KONTO), y, rechts_trimmen(z.Text));
        // Title rows of the closing carry just their Text, without short sign or name; interim
        // rows print both whatever their level.
        if (modus != 0 || kontozeile) druck_text_ausgeben(ziel, bilanzspalte(KURZZ), y, rechts_trimmen(z.Kurzzeichen));
        if (gedruckt(l.FO_BI_DR_SOLL)) rechtsbuendig_drucken(ziel, bilanzspalte(SOLL), y, bilanzbetrag(z.Links, modus));
        if (gedruckt(l.FO_BI_DR_HABEN))
            rechtsbuendig_drucken(ziel, bilanzspalte(HABEN), y, bilanzbetrag(z.Rechts, modus));
        if (z.Summenkennung == -1 && gedruckt(l.FO_BI_DR_SUMME)) {
            const QString t = bilanzbetrag(z.Zwischensumme, modus);
            // Subtotals step right by half a centimetre per level: one of level 2 stands 1 cm
            // right of the column.
            druck_text_ausgeben(ziel, rechtsbuendig_cm(ziel, bilanzspalte(SUMME), t) + 0.5 * z.Ebene, y, t);
        }
        if (gedruckt(l.FO_BI_DR_TEXT) && (modus != 0 || kontozeile))
            druck_text_ausgeben(ziel, bilanzspalte(TEXT), y, rechts_trimmen(z.Name));
    }

    // Summen and Saldo.
    randlinie_ziehen(ziel, false);
    bilanz_linien_drucken(ziel, druck_y_lesen(ziel));
    double y = zeile_y_cm(ziel);
    druck_text_ausgeben(ziel, bilanzspalte(KONTO), y, QStringLiteral("Summen"));
    if (gedruckt(l.FO_BI_DR_SOLL)) rechtsbuendig_drucken(ziel, bilanzspalte(SOLL), y, listenbetrag(links, true));
    if (gedruckt(l.FO_BI_DR_HABEN)) rechtsbuendig_drucken(ziel, bilanzspalte(HABEN), y, listenbetrag(rechts, true));
    y = zeile_y_cm(ziel);
    druck_text_ausgeben(ziel, bilanzspalte(KONTO), y, QStringLiteral("Saldo"));
    bool betrag = false;
    // The difference goes under the larger side: 500 left and 420 right print 80 under Soll. Equal
    // sums, or a larger side whose column is switched off, print no amount.
    if (links > rechts && gedruckt(l.FO_BI_DR_SOLL)) {
        rechtsbuendig_drucken(ziel, bilanzspalte(SOLL), y, listenbetrag(links - rechts));
        betrag = true;
    } else if (rechts > links && gedruckt(l.FO_BI_DR_HABEN)) {
        rechtsbuendig_drucken(ziel, bilanzspalte(HABEN), y, listenbetrag(rechts - links));
        betrag = true;
    }
    // The word needs the profit-and-loss side and a printed amount beside it.
    if (seite == BILANZ_GUV && betrag)
        druck_text_ausgeben(ziel, 3, y, QString::fromLatin1(bilanz_ergebniswort(modus, links, rechts)));
    randlinie_ziehen(ziel, false);
    // Positions here are twips, 567 to the centimetre, while the margins are stored in
    // centimetres.
    const double unten = druck_y_lesen(ziel) + 100;
    druck_linie_ziehen(ziel, DruckLayout.Rand_links * 567, unten,
                       Druckzustand.Seitenbreite - DruckLayout.Rand_rechts * 567, unten, 0);
    druck_position_setzen(ziel, druck_x_lesen(ziel), druck_y_lesen(ziel) + 10);
    druck_leerzeile_ausgeben(ziel);
    druck_fusszeile_ausgeben(ziel, DruckLayout.Rand_links);
    // Puts the columns back so the next side is fitted from the layout's places, not from this
    // side's.
    bilanzspalte.zuruecksetzen();
}

void bilanz_drucken(int16_t ziel, int16_t modus) {
    listenlauf_beginnen(ziel);
    listenschrift_setzen(ziel, DruckLayout.FO_BI_TAB);
    // Read once for all three sides, before bilanzseite_drucken builds any rows.
    if (modus == 0) schlusssalden_lesen();
    for (int seite = 0; seite < 3; ++seite) {
        bilanzseite_drucken(
            ziel, modus, seite,
            modus == 0 ? Bilanztabelle[size_t(seite)].anzahl : Zwischenbilanztabelle.seiten[size_t(seite)].anzahl);
        // The closing gets a new page after its last side too, the interim sheet only between
        // sides.
        if (modus == 0 || seite < 2) druck_seite_neu(ziel, -1);
    }
    druck_beenden(ziel);
    druck_status_zuruecksetzen();
}
