/*
 * Reads the profit-and-loss accounts of the chart and turns their normal bookings into a table by
 * month, a list of revenues or expenses, and a course by day. Each evaluation hands
 * erfolgskonten_lesen an account list and a callback that filters the records and adds their
 * amounts. What the callback gathered counts when the returned failures are empty; otherwise it is
 * discarded and the failure reported. The month table is global and refilled in place, while the
 * other two results are returned by value.
 */
#include "closing/erfolgsauswertung.h"

#include "accounts/kontenarten.h"
#include "foundation/meldungen.h"
#include "platform/geld.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/satzdatei.h"

#include <cmath>
#include <cstring>

bool ist_erfolgskonto(const KontoSatz& konto) {
    if (!konto.ist_konto()) return false;
    const KontenartSatz* z = kontenart_des_kontos(konto);
    return z && (z->ART == 1 || z->ART == -1);
}

std::vector<Erfolgskonto> erfolgskonten() {
    std::vector<Erfolgskonto> konten;
    // The position in this list identifies the account for the readers below, and row i + 1 of the
    // overview belongs to entry i, so a changed loop order would move the rows.
    for (int klasse = 0; klasse < KLASSEN; ++klasse)
        for (int slot = 0; slot < SLOTS; ++slot)
            if (ist_erfolgskonto(Kontentabelle[size_t(klasse)][size_t(slot)])) konten.push_back({klasse, slot});
    return konten;
}

bool ergebnisbuchung(const char* satz) { return std::memcmp(satz, "00000", 5) == 0; }

bool satzmonat(const char* satz, int& monat) {
    int schluessel = 0;
    bool monat_ok = false;
    datumsschluessel_bytes(satz + Kontenblattfeld::Datum, schluessel, monat, monat_ok);
    return monat_ok;
}

Kontenblattfehler erfolgskonten_lesen(const std::vector<Erfolgskonto>& konten,
                                      const std::function<void(size_t konto, const char* satz)>& leser) {
    Kontenblattfehler fehler;
    QByteArray inhalt;
    for (size_t i = 0; i < konten.size(); ++i) {
        // A file's records are handed over only once it was read whole: one that fails
        // half-way adds nothing.
        inhalt.clear();
        const Kontenblattergebnis e =
            konto_durchlaufen(konten[i].satz().Nummer, Kontenblattsperre::lesend, Kontenblattfehlend::leer,
                              [&inhalt](const Kontenblattzeile& z) { inhalt.append(z.daten, KONTENBLATTSATZ_LAENGE); });
        // A failed file is noted and its account skipped, but the loop goes on, so the caller's
        // one report covers later failures too.
        if (!fehler.nehmen(e)) continue;
        // satz points into inhalt, which is cleared for the next account: a reader must not keep
        // the pointer after it returns.
        for (qsizetype r = 0; r + KONTENBLATTSATZ_LAENGE <= inhalt.size(); r += KONTENBLATTSATZ_LAENGE)
            leser(i, inhalt.constData() + r);
    }
    return fehler;
}

namespace {
const QString AUSWERTUNG = QStringLiteral("Auswertung");
}  // namespace

// --- the overview by month --------------------------------------------------------------

int erfolgsuebersicht_fuellen() {
    for (auto& monat : Erfolgsuebersicht) monat.fill(0);
    const std::vector<Erfolgskonto> konten = erfolgskonten();
    size_t gemeldet = konten.size();  // the account whose bad month was reported
    const Kontenblattfehler fehler = erfolgskonten_lesen(konten, [&](size_t i, const char* satz) {
        if (!ergebnisbuchung(satz)) return;
        int monat = 0;
        if (!satzmonat(satz, monat)) monat = 0;
        if (monat < 0 || monat > 12) {
            // Records arrive account by account, so remembering the last reported index is enough
            // for one message per file; the start value konten.size() matches no account.
            if (gemeldet != i) {
                gemeldet = i;
                fehlerbox_zeigen(QStringLiteral("Fehler !"), 9, fehlertext(9));
            }
            return;
        }
        double& zelle = Erfolgsuebersicht[size_t(monat)][i + 1];
        zelle = zelle + satzzahl(satz + Kontenblattfeld::Habenbetrag) - satzzahl(satz + Kontenblattfeld::Sollbetrag);
    });
    if (!fehler.leer()) {
        // Files read without trouble have already added their amounts; clearing again keeps a
        // partial table from being shown.
        for (auto& monat : Erfolgsuebersicht) monat.fill(0);
        fehler.melden(AUSWERTUNG, QStringLiteral("Die Übersicht wird nicht gezeigt."));
        return -1;
    }
    return static_cast<int>(konten.size());
}

double erfolgsuebersicht_summe(int monat, int n) {
    Geld summe;  // in whole cents
    if (monat < 0 || monat > 12) return 0;
    // n is inclusive and cut at the table's end; as row 0 holds 0, n equal to the number of
    // accounts gives the whole month.
    for (int r = 0; r <= n && r < ERFOLGSZEILEN; ++r)
        summe += Geld::aus_wert(Erfolgsuebersicht[size_t(monat)][size_t(r)]);
    return summe.wert();
}

// --- the revenue and expense comparison ------------------------------------------------

std::vector<Vergleichseintrag> vergleichsliste_berechnen(bool erloese) {
    const std::vector<Erfolgskonto> konten = erfolgskonten();
    std::vector<std::array<double, 2>> summen(konten.size(), {0, 0});
    // Keys are day + 31 * month, so the bounds are 32 for 1 January and 403 for 31 December.
    constexpr int VON = 1 + 1 * 31, BIS = 31 + 12 * 31;
    const Kontenblattfehler fehler = erfolgskonten_lesen(konten, [&](size_t i, const char* satz) {
        if (!ergebnisbuchung(satz)) return;
        int schluessel = 0, monat = 0;
        bool monat_ok = false;
        if (!datumsschluessel_bytes(satz + Kontenblattfeld::Datum, schluessel, monat, monat_ok)) return;
        if (schluessel < VON || schluessel > BIS) return;
        summen[i][0] =
            (Geld::aus_wert(summen[i][0]) + Geld::aus_wert(satzzahl(satz + Kontenblattfeld::Sollbetrag))).wert();
        summen[i][1] =
            (Geld::aus_wert(summen[i][1]) + Geld::aus_wert(satzzahl(satz + Kontenblattfeld::Habenbetrag))).wert();
    });
    std::vector<Vergleichseintrag> liste;
    if (!fehler.leer()) {
        fehler.melden(AUSWERTUNG, QStringLiteral("Die Liste wird nicht gezeigt."));
        return liste;
    }
    for (size_t i = 0; i < konten.size(); ++i) {
        const double s = summen[i][0], h = summen[i][1];
        // The balance decides, not ART: Soll 100 and Haben 250 make a revenue of 150, the reverse
        // an expense, and equal totals appear in neither list.
        if (erloese ? !(s < h) : !(s > h)) continue;
        const KontoSatz& k = konten[i].satz();
        liste.push_back({erloese ? h - s : s - h, text_fest(k.Nummer, 5), k.Namen1});
    }
    return liste;
}

// --- the course by day -------------------------------------------------------------------

Tagesverlauf tagesverlauf_berechnen(double startwert) {
    Tagesverlauf t;
    t.startwert = startwert;
    const Kontenblattfehler fehler = erfolgskonten_lesen(erfolgskonten(), [&t](size_t, const char* satz) {
        if (!ergebnisbuchung(satz)) return;
        int schluessel = 0, monat = 0;
        bool monat_ok = false;
        if (!datumsschluessel_bytes(satz + Kontenblattfeld::Datum, schluessel, monat, monat_ok)) return;
        // 15 March has key 108; less 93 this gives day 15, and slot 77. The range test must come
        // before the indexing, as it keeps the slots within 1..372.
        const int tag = schluessel - 31 * monat;
        if (tag < 1 || tag > 31 || monat < 1 || monat > 12) return;
        Tagesfeld& f = t.felder[size_t((monat - 1) * 31 + tag)];
        f.Soll = (Geld::aus_wert(f.Soll) - Geld::aus_wert(satzzahl(satz + Kontenblattfeld::Sollbetrag))).wert();
        f.Haben = (Geld::aus_wert(f.Haben) - Geld::aus_wert(satzzahl(satz + Kontenblattfeld::Habenbetrag))).wert();
    });
    if (!fehler.leer()) {
        fehler.melden(AUSWERTUNG, QStringLiteral("Der Verlauf wird nicht gezeigt."));
        Tagesverlauf leer;
        leer.startwert = startwert;
        return leer;
    }
    double v = startwert;
    // Both amounts are stored negated, so Soll -100 and Haben -250 raise v by 150. Slot order
    // matters, as each Stand builds on the one before; days without bookings repeat it, and slot 0
    // holds startwert itself.
    for (Tagesfeld& f : t.felder) {
        v = v + f.Soll - f.Haben;
        f.Stand = v;
        t.maximum = std::max({t.maximum, std::fabs(f.Soll), std::fabs(f.Haben), std::fabs(v)});
    }
    return t;
}
