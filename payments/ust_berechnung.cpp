#include "payments/ust_berechnung.h"

#include "accounts/ust_erklaerung.h"
#include "foundation/meldungen.h"
#include "platform/geld.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"

#include <cmath>

namespace {

constexpr int ERSTE_ZEILE = 29;
constexpr int LETZTE_ZEILE = UST_ZEILEN - 1;

double& b1(int zeile) { return UstErklaerung[static_cast<size_t>(zeile)].Betrag1; }
double& b2(int zeile) { return UstErklaerung[static_cast<size_t>(zeile)].Betrag2; }

// The amounts of a line in whole cents, and the sums of the return's lines added so.
Geld g1(int zeile) { return Geld::aus_wert(b1(zeile)); }
Geld g2(int zeile) { return Geld::aus_wert(b2(zeile)); }
Geld summe2(int von, int bis) {
    Geld s;
    for (int z = von; z <= bis; ++z) s += g2(z);
    return s;
}

void betraege_leeren() {
    for (int z = ERSTE_ZEILE; z <= LETZTE_ZEILE; ++z) b1(z) = b2(z) = 0;
}

// The balance file of the open year: the books' own file 5 while it is open, else a
// read-only opener of its own.
Satzdatei* saldendatei(Satzdatei& eigene) {
    Satzdatei& offen = buecherdatei(5);
    if (offen.offen()) return &offen;
    const QString ordner = jahresordner();
    if (ordner.isEmpty()) throw Laufzeitfehler(52);
    eigene.oeffnen_lesend(datei_finden(ordner + QStringLiteral("FSALDEN.DAT")), SALDOSATZ_LAENGE);
    return &eigene;
}

// Adds every tied account's balance into its line, slot by slot and within a slot class by
// class, as the lines are run through.
void konten_addieren(Satzdatei& datei) {
    Satz s(SALDOSATZ_LAENGE);
    for (int slot = 0; slot < SLOTS; ++slot) {
        for (int klasse = 0; klasse < KLASSEN; ++klasse) {
            const KontoSatz& k = Kontentabelle[static_cast<size_t>(klasse)][static_cast<size_t>(slot)];
            const int zeile = k.UStKennung;
            if (zeile < ERSTE_ZEILE || zeile > LETZTE_ZEILE) continue;
            const int nr = zellensatz(klasse, slot);
            {
                const Sperrwache sperre = Sperrwache::saetze_sperren_warten(datei, nr, nr);
                datei.lesen(nr, s);
            }
            const SaldoSatz saldo = SaldoSatz::aus_satz(s);
            const Geld betrag = (Geld::aus_wert(saldo.SummeSoll) - Geld::aus_wert(saldo.SummeHaben)).betrag();
            // A line with one column takes the amount there, whichever column the account names.
            const UstZeile& z = UstErklaerung[static_cast<size_t>(zeile)];
            bool spalte2 = k.UStSpalte != 0;
            if (z.Spalte1Aktiv == 0 && z.Spalte2Aktiv != 0)
                spalte2 = true;
            else if (z.Spalte2Aktiv == 0 && z.Spalte1Aktiv != 0)
                spalte2 = false;
            double& spalte = spalte2 ? b2(zeile) : b1(zeile);
            spalte = (Geld::aus_wert(spalte) + betrag).wert();
        }
    }
}

}  // namespace

void ust_summenzeilen_berechnen() {
    b2(60) = summe2(32, 59).wert();
    b2(68) = summe2(62, 67).wert();
    b1(89) = (g1(87) + g1(88)).wert();
    b2(89) = (g2(87) + g2(88)).wert();
    b2(92) = b2(60);
    b2(95) = b2(89);
    b2(97) = b2(68);
    b2(98) = b1(89);
    b2(96) = summe2(92, 95).wert();
    b2(101) = (g2(96) - summe2(97, 100)).wert();
    b2(105) = (g2(101) - summe2(102, 104)).wert();
    b2(110) = (g2(105) - summe2(106, 109)).wert();
    b2(113) = (g2(110) - g2(112)).wert();
}

bool ust_erklaerung_berechnen() {
    if (!UstTabelleAufgebaut) ust_zeilen_aufbauen();
    warten_beginnen();
    betraege_leeren();
    try {
        Satzdatei eigene;
        konten_addieren(*saldendatei(eigene));
    } catch (const Laufzeitfehler& f) {
        betraege_leeren();
        fehlerbox_zeigen(QStringLiteral("Fehler !"), f.nummer, f.text);
        return false;
    }
    ust_summenzeilen_berechnen();
    warten_beenden();
    return true;
}
