/*
 * Adds up the records of FSALDEN.DAT, once by the lines of the active structure and once by
 * account class. Both lists use the same reader, which hands each record to a callback that
 * collects unconverted totals. Only afterwards does Summenzeile::bilden turn them into displayed
 * amounts, and the sum line adds up those displayed lines. After a failed read both return early
 * with gelesen false and no lines.
 */
#include "booking/summenlisten.h"

#include "accounts/kontenarten.h"
#include "books/buecherdateien.h"
#include "foundation/formate.h"
#include "foundation/meldungen.h"
#include "platform/dateien.h"
#include "platform/geld.h"
#include "platform/laufzeit.h"

#include <QDir>

#include <functional>

namespace {

// Every record of FSALDEN.DAT, slot 0 to 330 outer and class 0 to 9 inner, under one lock of
// the whole file. False when the file cannot be opened, locked or read: said once in the
// error box, naming the file; the caller shows no totals then (part of them would look whole).
bool summenlisten_saetze_lesen(const std::function<void(int klasse, int slot, const SaldoSatz&)>& nehmen) {
    Satzdatei eigene;
    const QString pfad = datei_finden(jahresordner() + QStringLiteral("FSALDEN.DAT"));
    try {
        Satzdatei* d = &buecherdatei(5);
        // The book file is used if it is already open; otherwise a local read-only handle takes
        // its place. The lock and the read below go through d and so serve both cases.
        if (!d->offen()) {
            eigene.oeffnen_lesend(pfad, SALDOSATZ_LAENGE);
            d = &eigene;
        }
        // Held to the end of the try block, so the callbacks also run under the lock.
        const Sperrwache sperre = Sperrwache::sperren_warten(*d);
        QByteArray alle;
        // A short file has no totals for its last cells: it is damaged.
        if (d->lesen_mehrere(1, KONTENZELLEN, alle) != KONTENZELLEN) throw Laufzeitfehler(62);
        Satz s(SALDOSATZ_LAENGE);
        for (int slot = 0; slot < SLOTS; ++slot) {
            for (int klasse = 0; klasse < KLASSEN; ++klasse) {
                // Record numbers start at 1 but byte offsets at 0: record 3 begins at 2 *
                // SALDOSATZ_LAENGE.
                s.daten() = alle.mid(qsizetype(zellensatz(klasse, slot) - 1) * SALDOSATZ_LAENGE, SALDOSATZ_LAENGE);
                nehmen(klasse, slot, SaldoSatz::aus_satz(s));
            }
        }
        return true;
    } catch (const Laufzeitfehler& f) {
        fehlerbox_zeigen(QStringLiteral("Fehler !"), f.nummer,
                         f.text + QLatin1Char('\r') + QDir::toNativeSeparators(pfad));
        return false;
    }
}

}  // namespace

Summenzeile Summenzeile::bilden(const QString& text, Geld soll, Geld haben) {
    // Converted to the display currency as the grid shows them; the balance of what is shown.
    Summenzeile z;
    z.Text = text;
    z.SummeSoll = geld_wie_gezeigt(soll, -1);
    z.SummeHaben = geld_wie_gezeigt(haben, -1);
    // Only one balance is set, the other stays zero: Soll 500 and Haben 800 give SaldoHaben 300.
    // Equal totals leave both at zero.
    if (z.SummeSoll > z.SummeHaben)
        z.SaldoSoll = z.SummeSoll - z.SummeHaben;
    else
        z.SaldoHaben = z.SummeHaben - z.SummeSoll;
    return z;
}

// The balance columns are added separately and not netted: a line with SaldoSoll 300 and one with
// SaldoHaben 100 give 300 and 100, not 200.
void Summenzeile::addieren(const Summenzeile& zeile) {
    SummeSoll += zeile.SummeSoll;
    SummeHaben += zeile.SummeHaben;
    SaldoSoll += zeile.SaldoSoll;
    SaldoHaben += zeile.SaldoHaben;
}

std::array<QString, 4> Summenzeile::texte(bool null_zeigen) const {
    const int n = null_zeigen ? -1 : 0;
    return {betrag_formatieren(SummeSoll, 0, n), betrag_formatieren(SummeHaben, 0, n),
            betrag_formatieren(SaldoSoll, 0, n), betrag_formatieren(SaldoHaben, 0, n)};
}

Summenliste summenliste_aufbauen() {
    Summenliste liste;
    const Gliederung& g = aktive_gliederung();
    const int letzte = g.letzte_zeile;
    // The lower limit of 0 matters for a structure without lines: a negative count cast to size_t
    // would ask for an enormous vector.
    std::vector<std::array<Geld, 2>> summen(static_cast<size_t>(std::max(letzte + 1, 0)));
    liste.gelesen = summenlisten_saetze_lesen([&](int klasse, int slot, const SaldoSatz& z) {
        const int t = kontenart_index(Kontentabelle[static_cast<size_t>(klasse)][static_cast<size_t>(slot)]);
        // An account without a line in the structure is left out, so it is missing from the sum
        // line too. The check also keeps the index inside summen.
        if (t < 0 || t > letzte) return;
        summen[static_cast<size_t>(t)][0] += Geld::aus_wert(z.SummeSoll);
        summen[static_cast<size_t>(t)][1] += Geld::aus_wert(z.SummeHaben);
    });
    if (!liste.gelesen) return liste;
    liste.Summe.Text = QStringLiteral("Summe");
    for (int t = 0; t <= letzte; ++t) {
        const KontenartSatz* zeile = g.zeile(t);
        // Stops at the first missing line, so an index into Zeilen is also the structure's line
        // number; the chart below relies on this.
        if (zeile == nullptr) break;
        const QString text = (zeile->KOMMENTAR == 1 ? QStringLiteral("   ") : QString()) + zeile->TEXT;
        const auto& s = summen[static_cast<size_t>(t)];
        liste.Zeilen.push_back(Summenzeile::bilden(text, s[0], s[1]));
        liste.Summe.addieren(liste.Zeilen.back());
    }
    liste.Grafik_moeglich = letzte >= 2;
    if (liste.Grafik_moeglich) {
        for (int t = 1; t < static_cast<int>(liste.Zeilen.size()); ++t) {
            const Summenzeile& z = liste.Zeilen[static_cast<size_t>(t)];
            const Geld v = z.SaldoSoll - z.SaldoHaben;
            if (!v.ist_null()) liste.Punkte.append({g.zeile(t)->TEXT, (v < Geld() ? -v : v).wert()});
        }
        while (liste.Punkte.size() < 2) liste.Punkte.append({QString(), 0});
    }
    return liste;
}

Klassensummen klassensummen_berechnen() {
    Klassensummen k;
    // Summed by class alone, without asking the structure, so accounts that summenliste_aufbauen
    // leaves out are counted here.
    std::array<std::array<Geld, 2>, KLASSEN> summen{};
    k.gelesen = summenlisten_saetze_lesen([&](int klasse, int, const SaldoSatz& z) {
        summen[static_cast<size_t>(klasse)][0] += Geld::aus_wert(z.SummeSoll);
        summen[static_cast<size_t>(klasse)][1] += Geld::aus_wert(z.SummeHaben);
    });
    if (!k.gelesen) return k;
    k.Summe.Text = QStringLiteral("Summe");
    for (int c = 0; c < KLASSEN; ++c) {
        const auto& s = summen[static_cast<size_t>(c)];
        k.Klassen[static_cast<size_t>(c)] =
            Summenzeile::bilden(QStringLiteral("- ") + zahl_text(c) + QStringLiteral(" -"), s[0], s[1]);
        k.Summe.addieren(k.Klassen[static_cast<size_t>(c)]);
    }
    return k;
}
