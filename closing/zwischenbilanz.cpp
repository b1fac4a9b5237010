/*
 * Turns the precomputed closing balances into the rows of a four-sided table kept in memory, and
 * stores that table as a line-based text file or loads it back. A computation runs in a fixed
 * order: sub-accounts are folded into their main accounts, the profit-and-loss side is built, its
 * result is moved into equity, and only then are the two balance-sheet sides laid out and the
 * subtotals formed. It changes the shared closing balances in place, so each run needs freshly
 * computed ones. Sums go through Geld so that they add up in cents.
 */
#include "closing/zwischenbilanz.h"

#include "accounts/kontenarten.h"
#include "books/buchen.h"
#include "books/jahr_anlegen.h"
#include "foundation/meldungen.h"
#include "platform/dateien.h"
#include "platform/geld.h"
#include "platform/laufzeit.h"

#include <QFileInfo>

#include <cmath>

namespace {

// No range check here: the caller must pass 0 to 3.
Zwischenbilanzseite& seite_von(int seite) { return Zwischenbilanztabelle.seiten[size_t(seite)]; }

// Only levels 1 to 4 make a row that heads a group and later gets a subtotal. Any other type line
// is indented by eight blanks and gets level 0, which the summing skips.
Bilanzzeile titelzeile(const KontenartSatz& art) {
    Bilanzzeile t;
    const bool ebene = art.KOMMENTAR >= 1 && art.KOMMENTAR <= 4;
    t.Text = text_fest(ebene ? kontenart_zeilentext(art) : QString(8, QLatin1Char(' ')) + art.TEXT, 45);
    t.Ebene = ebene ? art.KOMMENTAR : 0;
    t.Summenkennung = art.INDEX3;
    return t;
}

// A balance is positive for debit and negative for credit. The sign is turned into a column: -250
// becomes 250 on the left, 250 stays 250 on the right, so neither column ever holds a negative
// amount. The mark -1 sets these rows apart from title rows, which carry the mark of their type
// line.
Bilanzzeile kontozeile(int klasse, int slot) {
    const KontoSatz& k = kontozelle(klasse, slot);
    Bilanzzeile z;
    z.Text = text_fest(QString(8, QLatin1Char(' ')) + text_fest(k.Nummer, 5), 45);
    z.Kurzzeichen = text_fest(k.Kurzzeichen, 5);
    z.Name = text_fest(k.Namen1, 40);
    z.Summenkennung = -1;
    const double v = Schlusssalden[size_t(klasse)][size_t(slot)];
    if (v < 0)
        z.Links = -v;
    else
        z.Rechts = v;
    return z;
}

// A sub-account whose type line lies on no side of the sheet is carried by its main
// account, as the year-end closing books it there; one on a side shows there itself.
void unterkonten_einrechnen() {
    // Adds into the shared balances without clearing the sub-account's own, so a second run over
    // the same balances would count it twice.
    const Gliederung& g = aktive_gliederung();
    for (int klasse = 0; klasse < KLASSEN; ++klasse)
        for (int slot = 0; slot < SLOTS; ++slot) {
            const KontoSatz& k = kontozelle(klasse, slot);
            if (!k.ist_konto() || !ist_unterkonto(k)) continue;
            const int zeile = kontenart_index(k);
            if (zeile >= 0 && zeile <= g.letzte_zeile && zeile < GLIEDERUNG_ZEILEN) {
                const int seite = g.zeilen[size_t(zeile)].ART3;
                if (seite >= BILANZ_AKTIV && seite <= BILANZ_GUV) continue;
            }
            // The check works on a copy of the number and leaves the place it found in the global
            // Kontoposition, which is therefore read right afterwards. A main account that cannot
            // be found leaves the balance where it is, and an account naming itself is skipped, as
            // it would otherwise double.
            QString haupt = k.Unterkonto;
            if (!konto_pruefen(haupt)) continue;
            const auto [hk, hs] = std::pair{Kontoposition.Klasse, Kontoposition.Slot};
            if (hk == klasse && hs == slot) continue;
            double& haupt_saldo = Schlusssalden[size_t(hk)][size_t(hs)];
            haupt_saldo =
                (Geld::aus_wert(haupt_saldo) + Geld::aus_wert(Schlusssalden[size_t(klasse)][size_t(slot)])).wert();
        }
}

// The number lines of the file: the old runtime's standard text; amounts written whole from
// their cents.
QString zahl(int wert) { return zahl_text(wert); }
// The argument type picks the overload: counts, levels and marks take the integer form, amounts
// this one.
QString zahl(double betrag) { return Geld::aus_wert(betrag).zahlform(); }

}  // namespace

void zwischenbilanz_leeren() {
    warten_beginnen();
    for (int seite = 0; seite < 3; ++seite)
        for (Bilanzzeile& z : seite_von(seite).zeilen) z = Bilanzzeile();
    warten_beenden();
}

// Follows the order of the structure: each matching type line gives a title row, followed by its
// accounts, ordered by slot first and by class within a slot. Numbering starts at row 1 because
// the counter is raised before use. Rows past the new count are not cleared here, so readers must
// go by the count.
int zwischenbilanzzeilen_aufbauen(int seite) {
    if (seite < 0 || seite > ZWISCHENBILANZ_OHNE) return 0;
    Zwischenbilanzseite& s = seite_von(seite);
    // The GuV side keeps one row for its result.
    const int grenze = ZWISCHENBILANZZEILEN - (seite == BILANZ_GUV ? 1 : 0);
    int anzahl = 0;
    const Gliederung& g = aktive_gliederung();
    for (int i = 0; i <= g.letzte_zeile && i < GLIEDERUNG_ZEILEN && anzahl < grenze; ++i) {
        const KontenartSatz& art = g.zeilen[size_t(i)];
        if (art.ART3 != seite) continue;
        s.zeilen[size_t(++anzahl)] = titelzeile(art);
        for (int slot = 0; slot < SLOTS && anzahl < grenze; ++slot)
            for (int klasse = 0; klasse < KLASSEN && anzahl < grenze; ++klasse) {
                const KontoSatz& k = kontozelle(klasse, slot);
                if (k.ist_konto() && kontenart_index(k) == i) s.zeilen[size_t(++anzahl)] = kontozeile(klasse, slot);
            }
    }
    s.anzahl = anzahl;
    return anzahl;
}

// The result is the difference of the two column sums, entered on the smaller side so that both
// agree. With 1000 left (income) and 800 right (expense), the profit of 200 goes to the right and
// equity moves from -5000 to -5200, a larger credit. With the sums swapped, the loss of 200 goes
// to the left and equity becomes -4800.
void zwischenbilanz_berechnen() {
    ZwischenbilanztabelleSatz& t = Zwischenbilanztabelle;
    unterkonten_einrechnen();
    zwischenbilanzzeilen_aufbauen(ZWISCHENBILANZ_OHNE);
    const int n = zwischenbilanzzeilen_aufbauen(BILANZ_GUV);
    Geld links, rechts;
    for (int r = 1; r <= n; ++r) {
        links += Geld::aus_wert(t.seiten[BILANZ_GUV].zeilen[size_t(r)].Links);
        rechts += Geld::aus_wert(t.seiten[BILANZ_GUV].zeilen[size_t(r)].Rechts);
    }
    links = links.betrag();
    rechts = rechts.betrag();
    Bilanzzeile ergebnis;
    // Level 4 makes this row end a level 4 group standing before it, so the result does not enter
    // that group's subtotal.
    ergebnis.Ebene = 4;
    ergebnis.Summenkennung = -1;
    double& ek = Schlusssalden[size_t(Systemkonten.EK_Klasse)][size_t(Systemkonten.EK_Slot)];
    t.Gewinn = t.Verlust = 0;
    if (links > rechts) {
        t.Gewinn = (links - rechts).wert();
        ergebnis.Rechts = t.Gewinn;
        ergebnis.Name = QStringLiteral("Gewinn");
        ek = (Geld::aus_wert(ek) - (links - rechts)).wert();
    } else if (links < rechts) {
        t.Verlust = (rechts - links).wert();
        ergebnis.Links = t.Verlust;
        ergebnis.Name = QStringLiteral("Verlust");
        ek = (Geld::aus_wert(ek) + (rechts - links)).wert();
    } else {
        ergebnis.Name = QStringLiteral("kein Gewinn/Verlust");
    }
    ergebnis.Name = text_fest(ergebnis.Name, 40);
    // Row n + 1 always exists, because the build stops this side one row early: n is at most 3559.
    t.seiten[BILANZ_GUV].zeilen[size_t(n + 1)] = ergebnis;
    t.seiten[BILANZ_GUV].anzahl = n + 1;
    // Built only now, so that the equity account's row already includes the result.
    zwischenbilanzzeilen_aufbauen(BILANZ_AKTIV);
    zwischenbilanzzeilen_aufbauen(BILANZ_PASSIV);
    // Last, because the subtotals need the final rows and counts, including the result row. The
    // side of unassigned lines gets none.
    for (int seite = 0; seite < 3; ++seite) zwischenbilanz_summieren(seite, t.seiten[size_t(seite)].anzahl);
    t.Stempel = Abschlussstempel;
}

// Clearing comes between the two calculations: a shorter new side would otherwise leave rows of
// the previous one behind it.
bool zwischenbilanz_rechnen() {
    // The balances first: when an account file cannot be read the shown interim balance stays.
    if (!schlusssalden_vorberechnen()) return false;
    zwischenbilanz_leeren();
    zwischenbilanz_berechnen();
    return true;
}

// Rows without a level are set to 0 as well, which removes a subtotal left from an earlier
// content.
void zwischenbilanz_summieren(int seite, int anzahl) {
    if (seite < 0 || seite > 2) return;
    Zwischenbilanzseite& s = seite_von(seite);
    anzahl = std::min(anzahl, ZWISCHENBILANZZEILEN);
    for (int r = 0; r <= anzahl; ++r) {
        Bilanzzeile& z = s.zeilen[size_t(r)];
        z.Zwischensumme = z.Ebene > 0 ? zwischenbilanzgruppe_summieren(r, anzahl, seite, z.Ebene) : 0;
    }
}

double zwischenbilanzgruppe_summieren(int zeile, int anzahl, int seite, int ebene) {
    return bilanzgruppe_summe(seite_von(seite).zeilen, zeile, anzahl, ebene).wert();
}

Zwischenbilanzsalden zwischenbilanz_salden(int seite) {
    Zwischenbilanzsalden s;
    if (seite < 0 || seite > 2) return s;
    const Zwischenbilanzseite& b = Zwischenbilanztabelle.seiten[size_t(seite)];
    Geld links, rechts;
    for (int r = 1; r <= b.anzahl && r <= ZWISCHENBILANZZEILEN; ++r) {
        const Bilanzzeile& z = b.zeilen[size_t(r)];
        // Rows built from accounts never carry a negative amount, so the test for the GuV side
        // matters for rows that came from a file.
        if (seite != BILANZ_GUV || z.Links > 0) links += Geld::aus_wert(z.Links);
        if (seite != BILANZ_GUV || z.Rechts > 0) rechts += Geld::aus_wert(z.Rechts);
    }
    s.links = links.wert();
    s.rechts = rechts.wert();
    return s;
}

// Neither computing nor loading sets these four fields, so this has to be called after either one
// to bring them up to date. The two sides are netted in opposite directions: 9000 right and 1500
// left give assets of 7500, while the liabilities are left minus right.
void zwischenbilanz_salden_merken() {
    ZwischenbilanztabelleSatz& t = Zwischenbilanztabelle;
    const Zwischenbilanzsalden guv = zwischenbilanz_salden(BILANZ_GUV);
    const Zwischenbilanzsalden aktiv = zwischenbilanz_salden(BILANZ_AKTIV);
    const Zwischenbilanzsalden passiv = zwischenbilanz_salden(BILANZ_PASSIV);
    t.GuV_links = guv.links;
    t.GuV_rechts = guv.rechts;
    t.Aktiva = (Geld::aus_wert(aktiv.rechts) - Geld::aus_wert(aktiv.links)).wert();
    t.Passiva = (Geld::aus_wert(passiv.links) - Geld::aus_wert(passiv.rechts)).wert();
}

// --- the file --------------------------------------------------------------------------------

QString zwischenbilanz_dateiname(const QString& gewaehlt) {
    return dateiendung_ersetzen(gewaehlt, QStringLiteral(".SBK"));
}

// Compares the bare file name without regard to case, so the name is reserved in every folder.
bool zwischenbilanz_name_reserviert(const QString& datei) {
    return QFileInfo(pfad_nativ(datei)).fileName().compare(QStringLiteral("ABSCHLUS.SBK"), Qt::CaseInsensitive) == 0;
}

// Seven head lines (tag, stamp, profit, loss, three row counts) are followed by eight lines per
// row, in the order GuV, AKTIV, PASSIV. Counts of 3, 2 and 1 thus give 7 + 6 * 8 = 55 lines. The
// reader relies on this order and on the field order in a row, so both must change together, with
// a new tag.
QByteArray zwischenbilanz_inhalt() {
    const ZwischenbilanztabelleSatz& t = Zwischenbilanztabelle;
    QStringList zeilen{ZWISCHENBILANZ_KENNUNG, t.Stempel, zahl(t.Gewinn), zahl(t.Verlust)};
    const int folge[3] = {BILANZ_GUV, BILANZ_AKTIV, BILANZ_PASSIV};
    for (int seite : folge) zeilen << zahl(std::min(t.seiten[size_t(seite)].anzahl, ZWISCHENBILANZZEILEN));
    for (int seite : folge) {
        const Zwischenbilanzseite& s = t.seiten[size_t(seite)];
        for (int r = 1; r <= s.anzahl && r <= ZWISCHENBILANZZEILEN; ++r) {
            const Bilanzzeile& z = s.zeilen[size_t(r)];
            zeilen << text_fest(z.Text, 45) << text_fest(z.Kurzzeichen, 5) << text_fest(z.Name, 40) << zahl(z.Links)
                   << zahl(z.Rechts) << zahl(z.Zwischensumme) << zahl(z.Ebene) << zahl(z.Summenkennung);
        }
    }
    return textzeilen_verbinden(zeilen);
}

bool zwischenbilanz_schreiben(const QString& datei, QString* fehler) {
    warten_beginnen();
    const bool ok = datei_atomar_schreiben(datei, zwischenbilanz_inhalt(), fehler);
    warten_beenden();
    return ok;
}

Zwischenbilanzladung zwischenbilanz_lesen(const QString& datei) {
    QStringList zeilen;
    warten_beginnen();
    const bool gelesen = textdatei_lesen(datei_finden(pfad_nativ(datei)), zeilen);
    warten_beenden();
    if (!gelesen) return Zwischenbilanzladung::Fehlt;
    // Only the part before the first comma counts as the tag. Tags are compared as text, and 5.0
    // has to be tested before 4.0 because it also satisfies the lower bound of that case.
    const QString kennung = zeilen.value(0).section(QLatin1Char(','), 0, 0);
    int felder = 0;
    if (kennung >= QLatin1String("VORAB-3.1") && kennung < QLatin1String("VORAB-4.0"))
        felder = 2;
    else if (kennung >= QLatin1String("VORAB-5.0"))
        felder = 8;
    else if (kennung >= QLatin1String("VORAB-4.0"))
        felder = 7;
    else
        return Zwischenbilanzladung::Fremd;

    // Everything is checked on a copy: a damaged file leaves the table as it was.
    if (zeilen.size() < 7) return Zwischenbilanzladung::Beschaedigt;
    ZwischenbilanztabelleSatz t = Zwischenbilanztabelle;
    t.Stempel = zeilen[1];
    t.Gewinn = zahl_lesen(zeilen[2]);
    t.Verlust = zahl_lesen(zeilen[3]);
    const int folge[3] = {BILANZ_GUV, BILANZ_AKTIV, BILANZ_PASSIV};
    qsizetype noetig = 7;
    for (int i = 0; i < 3; ++i) {
        const double n = zahl_lesen(zeilen[4 + i]);
        // Written as a negated range so that a value that is not a number fails too; the floor
        // comparison turns away fractions.
        if (!(n >= 0 && n <= ZWISCHENBILANZZEILEN) || n != std::floor(n)) return Zwischenbilanzladung::Beschaedigt;
        t.seiten[size_t(folge[i])].anzahl = int(n);
        noetig += qsizetype(n) * felder;
    }
    // This one check covers all the indexing below, since each row takes exactly as many lines as
    // were counted. A file with two lines a row and counts 10, 5 and 5 needs 7 + 20 * 2 = 47.
    // Extra lines at the end are ignored.
    if (zeilen.size() < noetig) return Zwischenbilanzladung::Beschaedigt;
    qsizetype z = 7;
    const auto ganz = [](const QString& text) {
        const double w = zahl_lesen(text);
        // Limited before the cast, because converting a double outside the range of the target
        // type is undefined.
        return int16_t(std::clamp(w, -32768.0, 32767.0));
    };
    for (int seite : folge) {
        Zwischenbilanzseite& s = t.seiten[size_t(seite)];
        for (int r = 1; r <= s.anzahl; ++r) {
            Bilanzzeile& b = s.zeilen[size_t(r)];
            b.Text = zeilen[z++];
            // The oldest form has just the text and one amount, which goes into the left column.
            if (felder == 2) {
                b.Links = zahl_lesen(zeilen[z++]);
                continue;
            }
            b.Kurzzeichen = zeilen[z++];
            b.Name = zeilen[z++];
            b.Links = zahl_lesen(zeilen[z++]);
            b.Rechts = zahl_lesen(zeilen[z++]);
            b.Zwischensumme = zahl_lesen(zeilen[z++]);
            b.Ebene = ganz(zeilen[z++]);
            if (felder == 8) b.Summenkennung = ganz(zeilen[z++]);
        }
    }
    // The only point where the shared table changes; every failure has returned before it. The
    // global stamp follows, so that it names the computation now shown.
    Zwischenbilanztabelle = std::move(t);
    Abschlussstempel = Zwischenbilanztabelle.Stempel;
    return Zwischenbilanzladung::Gelesen;
}
