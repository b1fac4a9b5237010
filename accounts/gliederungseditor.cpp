/*
 * Changes the lines of a structure inside its fixed table and afterwards moves the accounts' line
 * indexes to match. kontenbezuege_erfassen must run before the first edit: it numbers the lines in
 * pos_kontenplan and remembers each account's index. The line operations carry these numbers
 * along, and kontenbezuege_anwenden finds the new places by them.
 */
#include "accounts/gliederungseditor.h"

bool gliederungszeile_anhaengen(Gliederung& g, const KontenartSatz& zeile, bool markieren) {
    if (g.letzte_zeile >= GLIEDERUNG_LETZTE_MOEGLICHE_ZEILE || g.letzte_zeile < -1) return false;
    ++g.letzte_zeile;
    KontenartSatz& neu = g.zeilen[static_cast<size_t>(g.letzte_zeile)];
    gliederungszeile_ersetzen(g, g.letzte_zeile, zeile);
    // The replacement above leaves pos_kontenplan alone, so the slot could still hold an old
    // marker, and accounts would then follow the new line by mistake.
    if (markieren) neu.pos_kontenplan = KEINE_MARKE;
    return true;
}

bool gliederungszeile_ersetzen(Gliederung& g, int i, const KontenartSatz& zeile) {
    KontenartSatz* z = g.zeile(i);
    if (!z) return false;
    // INDEX1 and pos_kontenplan are left out on purpose of the copy: an edited line keeps its
    // marker, so its accounts still find it.
    z->TEXT = kontenart_text(zeile.TEXT);
    z->ART = zeile.ART;
    z->ART2 = kontenart_kennung(zeile.ART2);
    z->ART3 = zeile.ART3;
    z->INFO = kontenart_info(zeile.INFO);
    z->KOMMENTAR = zeile.KOMMENTAR;
    z->BERECHNUNG = zeile.BERECHNUNG;
    z->INDEX3 = zeile.INDEX3;
    return true;
}

bool gliederungszeile_entfernen(Gliederung& g, int i, bool markieren) {
    const int letzte = std::min<int>(g.letzte_zeile, GLIEDERUNG_LETZTE_MOEGLICHE_ZEILE);
    if (i < 0 || i >= letzte) return false;
    for (int n = i; n < letzte; ++n) g.zeilen[static_cast<size_t>(n)] = g.zeilen[static_cast<size_t>(n + 1)];
    KontenartSatz& frei = g.zeilen[static_cast<size_t>(letzte)];
    frei.TEXT = kontenart_text(QString());
    frei.ART = 0;
    frei.KOMMENTAR = 0;
    frei.BERECHNUNG = 0;
    frei.ART2 = KENNUNG_NORMAL;
    frei.INDEX3 = 0;
    if (markieren) frei.pos_kontenplan = KEINE_MARKE;
    g.letzte_zeile = static_cast<int16_t>(letzte - 1);
    return true;
}

bool gliederungszeilen_tauschen(Gliederung& g, int a, int b) {
    if (a < 0 || b < 0 || a > g.letzte_zeile || b > g.letzte_zeile || !g.zeile(a) || !g.zeile(b)) return false;
    std::swap(g.zeilen[static_cast<size_t>(a)], g.zeilen[static_cast<size_t>(b)]);
    return true;
}

Kontenbezuege kontenbezuege_erfassen() {
    Kontenbezuege b;
    for (int s = 0; s < 2; ++s) {
        Gliederung& g = Gliederungen.gliederung[static_cast<size_t>(s)];
        for (int i = 0; i < GLIEDERUNG_ZEILEN; ++i)
            g.zeilen[static_cast<size_t>(i)].pos_kontenplan =
                i <= g.letzte_zeile ? static_cast<int16_t>(i) : KEINE_MARKE;
        b.zeile[static_cast<size_t>(s)].fill(KEINE_MARKE);
    }
    const int aktiv = aktive_gliederungsnummer();
    for (int klasse = 0; klasse < KLASSEN; ++klasse)
        for (int slot = 0; slot < SLOTS; ++slot) {
            KontoSatz& k = Kontentabelle[static_cast<size_t>(klasse)][static_cast<size_t>(slot)];
            if (!k.ist_konto()) continue;
            for (int s = 0; s < 2; ++s) {
                const int16_t t = kontenart_index_feld(k, s);
                // An index outside the structure stays remembered as -1, and
                // kontenbezuege_anwenden passes over it.
                if (t < 0 || t > Gliederungen.gliederung[static_cast<size_t>(s)].letzte_zeile) continue;
                b.zeile[static_cast<size_t>(s)][static_cast<size_t>(klasse * SLOTS + slot)] = t;
                if (s == aktiv) k.Gliederungszeile = t;
            }
        }
    return b;
}

int kontenbezuege_anwenden(const Kontenbezuege& bezuege) {
    int geaendert = 0;
    for (int s = 0; s < 2; ++s) {
        if (bezuege.ersetzt[static_cast<size_t>(s)]) continue;
        const Gliederung& g = Gliederungen.gliederung[static_cast<size_t>(s)];
        // Where each marker stands now; markers are unique, so there is at most one place.
        std::array<int16_t, GLIEDERUNG_ZEILEN> platz;
        platz.fill(KEINE_MARKE);
        const int letzte = std::min<int>(g.letzte_zeile, GLIEDERUNG_LETZTE_MOEGLICHE_ZEILE);
        for (int n = 0; n <= letzte; ++n) {
            const int16_t marke = g.zeilen[static_cast<size_t>(n)].pos_kontenplan;
            if (marke >= 0 && marke < GLIEDERUNG_ZEILEN) platz[static_cast<size_t>(marke)] = static_cast<int16_t>(n);
        }
        for (int klasse = 0; klasse < KLASSEN; ++klasse)
            for (int slot = 0; slot < SLOTS; ++slot) {
                const int16_t t = bezuege.zeile[static_cast<size_t>(s)][static_cast<size_t>(klasse * SLOTS + slot)];
                if (t < 0) continue;
                KontoSatz& k = Kontentabelle[static_cast<size_t>(klasse)][static_cast<size_t>(slot)];
                int16_t& feld = kontenart_index_feld(k, s);
                // Only a field that still holds the remembered index is moved. A second call with
                // the same bezuege therefore leaves moved accounts where they are.
                if (!k.ist_konto() || feld != t) continue;
                const int16_t neu = platz[static_cast<size_t>(t)];
                if (neu == KEINE_MARKE || neu == t) continue;
                feld = neu;
                ++geaendert;
            }
    }
    return geaendert;
}
