#include "closing/erfolgsauswertung.h"

#include "accounts/kontenarten.h"
#include "foundation/meldungen.h"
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
    for (int klasse = 0; klasse < KLASSEN; ++klasse)
        for (int slot = 0; slot < SLOTS; ++slot)
            if (ist_erfolgskonto(Kontentabelle[size_t(klasse)][size_t(slot)])) konten.push_back({klasse, slot});
    return konten;
}

bool ergebnisbuchung(const char* satz) { return std::memcmp(satz, "00000", 5) == 0; }

bool satzmonat(const char* satz, int& monat) {
    int schluessel = 0;
    bool monat_ok = false;
    datumsschluessel_bytes(satz + 22, schluessel, monat, monat_ok);
    return monat_ok;
}

QStringList erfolgskonten_lesen(const std::vector<Erfolgskonto>& konten,
                                const std::function<void(size_t konto, const char* satz)>& leser) {
    QStringList fehlerhaft;
    QByteArray inhalt;
    for (size_t i = 0; i < konten.size(); ++i) {
        const QString nummer = konten[i].satz().Nummer;
        if (!kontotext_als_dateiname_ok(nummer)) continue;
        const QString pfad = kontenblatt_pfad(aktuelles_jahr(), nummer);
        int64_t anzahl = 0;
        try {
            Satzdatei d;
            try {
                d.oeffnen_lesend(pfad, KONTENBLATTSATZ_LAENGE);
            } catch (const Laufzeitfehler& f) {
                if (f.nummer == 53) continue;  // no file: no bookings
                throw;
            }
            d.lesesperre_warten();
            // The whole file in one read, so that a file that fails half-way adds nothing.
            anzahl = d.lesen_mehrere(1, d.anzahl(), inhalt);
            d.entsperren();
        } catch (const Laufzeitfehler& f) {
            fehlerbox_zeigen(QStringLiteral("Fehler !"), f.nummer, f.text + QLatin1Char('\r') + pfad);
            fehlerhaft << pfad;
            continue;
        }
        for (int64_t r = 0; r < anzahl; ++r) leser(i, inhalt.constData() + r * KONTENBLATTSATZ_LAENGE);
    }
    return fehlerhaft;
}

// --- the overview by month --------------------------------------------------------------

int erfolgsuebersicht_fuellen() {
    for (auto& monat : Erfolgsuebersicht) monat.fill(0);
    const std::vector<Erfolgskonto> konten = erfolgskonten();
    size_t gemeldet = konten.size();  // the account whose bad month was reported
    erfolgskonten_lesen(konten, [&](size_t i, const char* satz) {
        if (!ergebnisbuchung(satz)) return;
        int monat = 0;
        if (!satzmonat(satz, monat)) monat = 0;
        if (monat < 0 || monat > 12) {
            if (gemeldet != i) {
                gemeldet = i;
                fehlerbox_zeigen(QStringLiteral("Fehler !"), 9, fehlertext(9));
            }
            return;
        }
        double& zelle = Erfolgsuebersicht[size_t(monat)][i + 1];
        zelle = zelle + satzzahl(satz + 40) - satzzahl(satz + 32);
    });
    return static_cast<int>(konten.size());
}

double erfolgsuebersicht_summe(int monat, int n) {
    double summe = 0;
    if (monat < 0 || monat > 12) return 0;
    for (int r = 0; r <= n && r < ERFOLGSZEILEN; ++r) summe += Erfolgsuebersicht[size_t(monat)][size_t(r)];
    return summe;
}

// --- the revenue and expense comparison ------------------------------------------------

std::vector<Vergleichseintrag> vergleichsliste_berechnen(bool erloese) {
    const std::vector<Erfolgskonto> konten = erfolgskonten();
    std::vector<std::array<double, 2>> summen(konten.size(), {0, 0});
    constexpr int VON = 1 + 1 * 31, BIS = 31 + 12 * 31;
    erfolgskonten_lesen(konten, [&](size_t i, const char* satz) {
        if (!ergebnisbuchung(satz)) return;
        int schluessel = 0, monat = 0;
        bool monat_ok = false;
        if (!datumsschluessel_bytes(satz + 22, schluessel, monat, monat_ok)) return;
        if (schluessel < VON || schluessel > BIS) return;
        summen[i][0] = cent_runden(summen[i][0] + satzzahl(satz + 32));
        summen[i][1] = cent_runden(summen[i][1] + satzzahl(satz + 40));
    });
    std::vector<Vergleichseintrag> liste;
    for (size_t i = 0; i < konten.size(); ++i) {
        const double s = summen[i][0], h = summen[i][1];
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
    erfolgskonten_lesen(erfolgskonten(), [&t](size_t, const char* satz) {
        if (!ergebnisbuchung(satz)) return;
        int schluessel = 0, monat = 0;
        bool monat_ok = false;
        if (!datumsschluessel_bytes(satz + 22, schluessel, monat, monat_ok)) return;
        const int tag = schluessel - 31 * monat;
        if (tag < 1 || tag > 31 || monat < 1 || monat > 12) return;
        Tagesfeld& f = t.felder[size_t((monat - 1) * 31 + tag)];
        f.Soll -= satzzahl(satz + 32);
        f.Haben -= satzzahl(satz + 40);
    });
    double v = startwert;
    for (Tagesfeld& f : t.felder) {
        v = v + f.Soll - f.Haben;
        f.Stand = v;
        t.maximum = std::max({t.maximum, std::fabs(f.Soll), std::fabs(f.Haben), std::fabs(v)});
    }
    return t;
}
