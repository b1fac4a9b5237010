/*
 * Sums the Soll and Haben totals of the accounts into the year's key figures and derives ratios
 * from them. The summing function walks the chart cell by cell, sorts each balance by the
 * account's type line into a working copy, and replaces the global Kennzahlenwerte once the
 * reading has succeeded. The evaluation takes such a record as a parameter, changes nothing in it
 * and returns the ratios. The scale function then works on the returns in that result.
 */
#include "closing/bilanzkennzahlen.h"

#include "accounts/kontenarten.h"
#include "books/buecherdateien.h"
#include "books/jahreskopf.h"
#include "books/salden.h"
#include "foundation/dateidienste.h"
#include "foundation/meldungen.h"
#include "platform/dateien.h"
#include "platform/geld.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <cmath>

namespace {
// A figure of the file's 8-byte numbers plus an amount, added in whole cents.
void dazu(double& feld, Geld betrag) { feld = (Geld::aus_wert(feld) + betrag).wert(); }
}  // namespace

bool bilanzkennzahlen_rechnen(int16_t periode) {
    if (Jahresstatus != 0) {
        meldung_zeigen(QStringLiteral("Jahresabschluß wurde bereits ausgeführt. Es werden darum die "
                                      "Vorjahresabschluß-Daten übernommen !"),
                       MB_OK | MB_INFORMATION, QStringLiteral("Bilanzkennzahlen"));
        return true;
    }
    // A period outside 0..12 is passed over without a message: the result is true and the stored
    // figures stay, so true does not prove that anything was computed.
    if (periode < 0 || periode > 12) return true;
    warten_beginnen();
    // Computed apart and taken only when every file was read: figures from an unread
    // balance or account file would look like real ones.
    KennzahlenwerteSatz w = Kennzahlenwerte;
    // The copy keeps Altes_Eigenkapital, which the new equity needs at the end; the fields that
    // are summed below must start at 0.
    w.Summe_Aktiv = w.Summe_Passiv = w.Ertraege = w.Aufwendungen = 0;
    w.Verbindlichkeiten_kurz = w.Verbindlichkeiten_lang = w.Forderungen_kurz = w.Forderungen_lang = 0;
    w.Bank = w.Kasse = 0;

    // The totals of every cell: the balance file for the year (read as a whole under its
    // lock), the account files for a month.
    QByteArray salden;
    if (periode == 0 && datei_pruefen(jahresordner(), QStringLiteral("FSALDEN.DAT"), 0)) {
        const QString pfad = datei_finden(jahresordner() + QStringLiteral("FSALDEN.DAT"));
        try {
            Satzdatei d;
            d.oeffnen_lesend(pfad, SALDOSATZ_LAENGE);
            const Sperrwache sperre = Sperrwache::lesesperre_warten(d);
            // A short file lacks the totals of its last cells: it is damaged.
            if (d.lesen_mehrere(1, KONTENZELLEN, salden) != KONTENZELLEN) throw Laufzeitfehler(62);
        } catch (const Laufzeitfehler& f) {
            warten_beenden();
            saldendatei_lesefehler_melden(pfad, f.nummer,
                                          QStringLiteral("Die Bilanzkennzahlen werden nicht berechnet."),
                                          QStringLiteral("Bilanzkennzahlen"));
            return false;
        }
    }
    Kontenblattfehler fehler;
    for (int slot = 0; slot < SLOTS; ++slot)
        for (int klasse = 0; klasse < KLASSEN; ++klasse) {
            const KontoSatz& k = Kontentabelle[size_t(klasse)][size_t(slot)];
            double soll = 0, haben = 0;
            if (periode == 0) {
                // Record numbers count from 1 and byte offsets from 0: record 3 starts at 2 *
                // SALDOSATZ_LAENGE. When no balance file was read, salden is empty and both totals
                // stay 0.
                const qsizetype ab = qsizetype(zellensatz(klasse, slot) - 1) * SALDOSATZ_LAENGE;
                if (ab + SALDOSATZ_LAENGE <= salden.size()) {
                    const SaldoSatz s = SaldoSatz::aus_satz(Satz(salden.mid(ab, SALDOSATZ_LAENGE)));
                    soll = s.SummeSoll;
                    haben = s.SummeHaben;
                }
            } else if (k.ist_konto()) {
                // A failure is collected and the loop goes on, so one message can cover several
                // files. The totals come back in the global Kontosummen and must be copied before
                // the next call.
                if (!kontosummen_berechnen(0, QString(), slot, klasse, 1, periode, 31, periode))
                    fehler.nehmen(Kontosummenfehler);
                soll = Kontosummen[0];
                haben = Kontosummen[1];
            }
            // Each figure a sum in whole cents.
            const Geld b = Geld::aus_wert(soll) - Geld::aus_wert(haben);
            const KontenartSatz* z = kontenart_des_kontos(k);
            if (!z) continue;
            if (z->ART == 0) {
                // The sign picks the side, not the account: Soll 500 and Haben 800 give b = -300,
                // which adds 300 to Summe_Passiv.
                if (b > Geld())
                    dazu(w.Summe_Aktiv, b);
                else
                    dazu(w.Summe_Passiv, b.betrag());
            } else if (z->ART == 1 || z->ART == -1) {
                if (b > Geld())
                    dazu(w.Aufwendungen, b);
                else
                    dazu(w.Ertraege, b.betrag());
            }
            // These figures come on top of the sums above and keep their sign, so accounts of one
            // kind offset each other: bank balances of 500 and -200 leave 300 in w.Bank.
            const QString kennung = z->ART2.trimmed();
            if (kennung == KENNUNG_KREDITOR_KURZ)
                dazu(w.Verbindlichkeiten_kurz, b);
            else if (kennung == KENNUNG_KREDITOR_LANG)
                dazu(w.Verbindlichkeiten_lang, b);
            else if (kennung == KENNUNG_DEBITOR_KURZ)
                dazu(w.Forderungen_kurz, b);
            else if (kennung == KENNUNG_DEBITOR_LANG)
                dazu(w.Forderungen_lang, b);
            else if (kennung == KENNUNG_BANK)
                dazu(w.Bank, b);
            else if (kennung == KENNUNG_KASSE)
                dazu(w.Kasse, b);
        }
    warten_beenden();
    if (!fehler.leer()) {
        fehler.melden(QStringLiteral("Bilanzkennzahlen"),
                      QStringLiteral("Die Bilanzkennzahlen werden nicht berechnet."));
        return false;
    }
    // The stored result has no sign: Aktiv 900 and Passiv 1000 give 100 here, while the new equity
    // falls by 100.
    w.Gewinn_Verlust = std::fabs(w.Summe_Aktiv - w.Summe_Passiv);
    w.Neues_Eigenkapital = w.Altes_Eigenkapital + w.Summe_Aktiv - w.Summe_Passiv;
    Kennzahlenwerte = w;
    return true;
}

namespace {
std::optional<double> geteilt(double zaehler, double nenner) {
    if (nenner == 0) return std::nullopt;
    return zaehler / nenner;
}
}  // namespace

Kennzahlenauswertung kennzahlen_auswerten(const KennzahlenwerteSatz& w) {
    Kennzahlenauswertung a;
    const double ek = w.Altes_Eigenkapital;
    a.Gewinn_Verlust = w.Summe_Aktiv - w.Summe_Passiv;
    a.Neues_Eigenkapital = ek + w.Summe_Aktiv - w.Summe_Passiv;
    const double g = a.Gewinn_Verlust;
    a.Einfache_Rentabilitaet = geteilt(g * 100, ek);
    a.Wirtschaftlichkeit = geteilt(w.Ertraege * 100, w.Aufwendungen);
    a.Cash_Flow = w.Ertraege - w.Aufwendungen;
    const double vkk = std::fabs(w.Verbindlichkeiten_kurz), vkl = std::fabs(w.Verbindlichkeiten_lang);
    // With g = 48, ek = 600, vkk = 200 and vkl = 400 the divisors are 600, 800, 1000 and 1200, the
    // returns 8, 6, 4.8 and 4.
    a.Rentabilitaet = {geteilt(g * 100, ek), geteilt(g * 100, ek + vkk), geteilt(g * 100, ek + vkl),
                       geteilt(g * 100, ek + vkk + vkl)};
    // Divides by the equity after the result, and gives a plain quotient where the returns are
    // percentages.
    a.Verschuldungsgrad = geteilt(vkk + vkl, a.Neues_Eigenkapital);
    const double k = std::fabs(w.Kasse), b = std::fabs(w.Bank), fk = std::fabs(w.Forderungen_kurz);
    a.Liquiditaet1 = geteilt(k + b, vkk);
    a.Liquiditaet2 = geteilt(b + k + fk, vkk);
    return a;
}

double rentabilitaet_skala(const Kennzahlenauswertung& a) {
    double m = 0;
    for (const std::optional<double>& r : a.Rentabilitaet)
        if (r) m = std::max(m, std::fabs(*r));
    // The substitute keeps the scale above 0, so it can serve as a divisor.
    return m == 0 ? 0.01 : m;
}
