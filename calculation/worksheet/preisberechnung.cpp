#include "calculation/worksheet/preisberechnung.h"

#include "foundation/einstellungswerte.h"
#include "foundation/formate.h"
#include "platform/geld.h"
#include "platform/laufzeit.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The highest title-list entry a walk has used, so the next walk starts from a clean list.
int titel_hoechster = 0;

double quotient(double zaehler, double nenner) { return nenner != 0 ? zaehler / nenner : 0.0; }

std::optional<double> prozent(double zaehler, double nenner) {
    if (nenner == 0) return std::nullopt;
    return zaehler / nenner * 100.0;
}

std::optional<double> prozent(Geld zaehler, Geld nenner) {
    return prozent(static_cast<double>(zaehler.cent()), static_cast<double>(nenner.cent()));
}

// Wage minutes of a line as money at the line's hourly rate.
double lohn_geld(const Kalkulationsdokument& d, const Dokumentzeile& z) {
    return lohn_als_geld(d.stundensatz(z), z.Lohn);
}

const Dokumentzeile* vorige_zeile(const Kalkulationsdokument& d, int n) {
    // Line 0 is no part of the document: a line that follows nothing takes 0.
    return n - 1 >= 1 ? &d.zeile(n - 1) : nullptr;
}

void titelsumme_berechnen(Kalkulationsdokument& d, int n) {
    Dokumentzeile& z = d.zeile(n);
    double sm = 0, sl = 0, sf = 0, sma = 0, slo = 0, bm = 0, bl = 0, bf = 0, bma = 0, blo = 0;
    // The costs the line shows: each position's cost times its quantity rounded to the cent,
    // added in whole cents, as the printouts add them; the mean factors come from the costs.
    std::array<Geld, 5> kosten{};
    Geld g, ek;
    for (int j = n - 1; j >= 1; --j) {
        const Dokumentzeile& p = d.zeile(j);
        if (p.Zeilenart == ZA_TITELKOPF || p.Zeilenart == ZA_TITELSUMME) break;
        if (p.Zeilenart != ZA_POSITION) continue;
        const double q = p.Menge;
        sm += q * p.Material;
        sl += q * p.Lager;
        sf += q * p.Fremd;
        sma += q * p.Maschinen;
        slo += lohn_geld(d, p) * q;
        kosten[0] += Geld::produkt(q, p.Material);
        kosten[1] += Geld::produkt(q, p.Lager);
        kosten[2] += Geld::produkt(q, p.Fremd);
        kosten[3] += Geld::produkt(q, p.Maschinen);
        kosten[4] += Geld::aus_wert(lohn_geld(d, p) * q);
        bm += q * p.Material * p.Faktor_Material;
        bl += q * p.Lager * p.Faktor_Lager;
        bf += q * p.Fremd * p.Faktor_Fremd;
        bma += q * p.Maschinen * p.Faktor_Maschinen;
        blo += lohn_geld(d, p) * p.Faktor_Lohn * q;
        g += Geld::aus_wert(p.GP);
        ek += Geld::aus_wert(p.EK_Summe);
    }
    z.Material = kosten[0].wert();
    z.Lager = kosten[1].wert();
    z.Fremd = kosten[2].wert();
    z.Maschinen = kosten[3].wert();
    z.Lohn = kosten[4].wert();
    z.Faktor_Material = quotient(bm, sm);
    z.Faktor_Lager = quotient(bl, sl);
    z.Faktor_Fremd = quotient(bf, sf);
    z.Faktor_Maschinen = quotient(bma, sma);
    z.Faktor_Lohn = quotient(blo, slo);
    // The title's totals add the positions' totals in whole cents.
    z.GP = z.EP = g.wert();
    z.EK_Summe = ek.wert();
}

void titelsumme_addieren(double& summe, double& bewertet, double& faktor, double wert, double wertfaktor) {
    // The title sums' costs are amounts in cents: added in whole cents.
    summe = (Geld::aus_wert(summe) + Geld::aus_wert(wert)).wert();
    bewertet += wert * wertfaktor;
    faktor = quotient(bewertet, summe);
}

void titelzusammenstellung_berechnen(Kalkulationsdokument& d, int n) {
    // From the document's own titles above the line: pricing a line changes no list of the
    // program (a copy priced for a question leaves everything as it was).
    const Titelstand stand = titelliste_bilden(d, n);
    Dokumentzeile& z = d.zeile(n);
    const Titelsumme& t = stand.eintrag(titel_pruefen(z.Titel));
    // The line shows the name of the title its number names, in the text it shows (long or
    // short); where that names no title with a name (no number typed, or no title head above
    // gives one), it keeps the words typed for it, in either text.
    if (!t.Titeltext.trimmed().isEmpty()) (z.Textwahl != 0 ? z.Kurztext : z.Langtext) = t.Titeltext;
    z.EP = z.GP = z.EK_Summe = cent_runden(t.GP);
}

}  // namespace

const Titelsumme& Titelstand::eintrag(int t) const {
    static const Titelsumme leer;
    return t >= 0 && static_cast<size_t>(t) < liste.size() ? liste[static_cast<size_t>(t)] : leer;
}

Titelstand titelliste_bilden(const Kalkulationsdokument& d, int bis) {
    Titelstand s;
    s.liste.resize(1);
    bis = std::min(bis, ZEILEN_HOECHSTZAHL);
    for (int j = 1; j <= bis; ++j) {
        const Dokumentzeile& p = d.zeile(j);
        if (p.Zeilenart == ZA_TITELKOPF) {
            // A title head beyond the list's last entry adds to that entry.
            if (s.anzahl >= TITEL_LETZTER) continue;
            ++s.anzahl;
            s.liste.resize(static_cast<size_t>(s.anzahl) + 1);
            s.liste[static_cast<size_t>(s.anzahl)].Titeltext = p.Langtext;
        } else if (p.Zeilenart == ZA_TITELSUMME) {
            Titelsumme& t = s.liste[static_cast<size_t>(s.anzahl)];
            t.Abgeschlossen = -1;
            t.Nummer = s.anzahl;
            titelsumme_addieren(t.Material_Summe, t.Material_bewertet, t.Material_Faktor, p.Material,
                                p.Faktor_Material);
            titelsumme_addieren(t.Lager_Summe, t.Lager_bewertet, t.Lager_Faktor, p.Lager, p.Faktor_Lager);
            titelsumme_addieren(t.Fremd_Summe, t.Fremd_bewertet, t.Fremd_Faktor, p.Fremd, p.Faktor_Fremd);
            titelsumme_addieren(t.Maschinen_Summe, t.Maschinen_bewertet, t.Maschinen_Faktor, p.Maschinen,
                                p.Faktor_Maschinen);
            titelsumme_addieren(t.Lohn_Summe, t.Lohn_bewertet, t.Lohn_Faktor, p.Lohn, p.Faktor_Lohn);
            t.GP = (Geld::aus_wert(t.GP) + Geld::aus_wert(p.GP)).wert();
        }
    }
    return s;
}

void titelliste_aufbauen(const Kalkulationsdokument& d, int bis) {
    // Every build starts from an empty list: nothing of an earlier walk or document stays.
    for (int t = 0; t <= titel_hoechster; ++t) Titelliste[static_cast<size_t>(t)] = Titelsumme{};
    Titelstand s = titelliste_bilden(d, bis);
    for (size_t t = 0; t < s.liste.size(); ++t) Titelliste[t] = std::move(s.liste[t]);
    Titelanzahl = s.anzahl;
    titel_hoechster = std::max<int>(titel_hoechster, Titelanzahl);
}

namespace {

QString betrag(double wert, bool euro) { return betrag_formatieren(wert, 0, 0, euro ? -1 : 0, preis_dezimalen()); }
// Money as the overview shows it: converted to the display currency, from its cents, empty for 0.
QString geld_text(Geld wert) { return betrag_formatieren(wert, 0, 0, -1); }
// The markup between a purchase and a sales sum as the two are shown: the difference of the
// shown amounts, so that purchase and markup add up to the sale on the screen.
QString zuschlag_text(Geld ek, Geld vk) {
    return betrag_formatieren(geld_wie_gezeigt(vk, -1) - geld_wie_gezeigt(ek, -1), 0, 0, 0);
}
QString faktor_text(double wert) { return betrag_formatieren(wert, 1, 0, 0, 2); }
QString prozent_text(const std::optional<double>& wert) {
    return wert ? betrag_formatieren(*wert, 0, 0, 0, 2) : QString();
}

}  // namespace

QString betrag_in_meldung(Geld wert, bool euro) {
    return geld_wie_gezeigt(wert, euro ? -1 : 0).festkomma_text().replace(QLatin1Char('.'), QLatin1Char(','));
}

double lohn_als_geld(double stundensatz, double minuten) { return stundensatz * minuten / 60.0; }

double verkaufswert(int kostenart, double kosten, double faktor, double stundensatz) {
    if (kostenart == KOSTENART_LOHN) return lohn_als_geld(stundensatz, kosten) * faktor;
    return kosten * faktor;
}

double kostenpreis(const Kalkulationsdokument& d, const Dokumentzeile& z) {
    const double satz = d.stundensatz(z);
    return verkaufswert(0, z.Material, z.Faktor_Material, satz) + verkaufswert(1, z.Lager, z.Faktor_Lager, satz) +
           verkaufswert(2, z.Fremd, z.Faktor_Fremd, satz) + verkaufswert(3, z.Maschinen, z.Faktor_Maschinen, satz) +
           verkaufswert(KOSTENART_LOHN, z.Lohn, z.Faktor_Lohn, satz);
}

double einheitspreis(const Kalkulationsdokument& d, const Dokumentzeile& z) { return cent_runden(kostenpreis(d, z)); }

// Quantity times unit price on the exact decimal product, rounded half up to the cent.
double gesamtpreis(double menge, double ep) { return Geld::produkt(menge, ep).wert(); }

void einheitspreis_in_kosten(const Kalkulationsdokument& d, Dokumentzeile& z, double ep) {
    const double k = kostenpreis(d, z);
    if (std::fabs(k) >= 0.000001) {
        const double teil = ep / k;
        for (double* f : {&z.Faktor_Material, &z.Faktor_Lager, &z.Faktor_Fremd, &z.Faktor_Maschinen, &z.Faktor_Lohn})
            *f *= teil;
        return;
    }
    z.Fremd = ep;
    z.Faktor_Fremd = 1;
}

void zeile_berechnen(Kalkulationsdokument& d, int n) {
    if (n < 1 || n > ZEILEN_HOECHSTZAHL) return;
    Dokumentzeile& z = d.zeile(n);
    switch (z.Zeilenart) {
    case ZA_POSITION:
        z.EP = einheitspreis(d, z);
        z.GP = gesamtpreis(z.Menge, z.EP);
        z.EK_Summe = Geld::produkt(z.Menge, z.Material).wert();
        break;
    case ZA_ALTERNATIV: z.EP = einheitspreis(d, z); break;
    case ZA_ZWISCHENSUMME: {
        Geld gp, ek;
        for (int j = n - 1; j > 0 && d.zeile(j).Zeilenart != ZA_ZWISCHENSUMME; --j) {
            const Dokumentzeile& p = d.zeile(j);
            if (p.Zeilenart != ZA_POSITION) continue;
            gp += Geld::aus_wert(p.GP);
            ek += Geld::aus_wert(p.EK_Summe);
        }
        z.GP = gp.wert();
        z.EK_Summe = ek.wert();
        break;
    }
    case ZA_MWST: {
        const Dokumentzeile* v = vorige_zeile(d, n);
        // A VAT line marked as taken out of the gross amount keeps that basis.
        const double teil = z.Zeilen_Reserve1 == MWST_AUS_BRUTTO ? quotient(MWST_1, 100.0 + MWST_1) : MWST_1 / 100.0;
        // The VAT of a rate of whole hundredths of a percent is the exact product, rounded once.
        const auto mwst = [&](double basis) {
            return z.Zeilen_Reserve1 == MWST_AUS_BRUTTO ? cent_runden(basis * teil) : Geld::produkt(teil, basis).wert();
        };
        z.EP = z.GP = v ? mwst(v->GP) : 0.0;
        z.EK_Summe = v ? mwst(v->EK_Summe) : 0.0;
        break;
    }
    case ZA_ZUSCHLAG: {
        const Dokumentzeile* v = vorige_zeile(d, n);
        const double p = zahl_lesen(z.Zuschlag_Prozent);
        // Percent in hundredths on the exact decimal product, as the VAT.
        z.GP = v ? Geld::produkt(p / 100.0, v->GP).wert() : 0.0;
        z.EK_Summe = v ? Geld::produkt(p / 100.0, v->EK_Summe).wert() : 0.0;
        break;
    }
    case ZA_SUMME: {
        Geld gp, ek;
        for (int j = 1; j <= n; ++j) {
            const Dokumentzeile& p = d.zeile(j);
            if (p.Zeilenart != ZA_POSITION && p.Zeilenart != ZA_MWST) continue;
            gp += Geld::aus_wert(p.GP);
            ek += Geld::aus_wert(p.EK_Summe);
        }
        z.EP = z.GP = gp.wert();
        z.EK_Summe = ek.wert();
        break;
    }
    case ZA_TITELSUMME: titelsumme_berechnen(d, n); break;
    case ZA_TITELZUSAMMENSTELLUNG: titelzusammenstellung_berechnen(d, n); break;
    default: break;
    }
}

void zeile_berechnen(int n) { zeile_berechnen(Dokument, n); }

void position_berechnen(Kalkulationsdokument& d, int n, const QString& ep_text, int16_t art) {
    if (n < 1 || n > ZEILEN_HOECHSTZAHL) return;
    Dokumentzeile& z = d.zeile(n);
    z.EP = ep_text.isEmpty() ? einheitspreis(d, z) : zahl_lesen(ep_text);
    if (art == ZA_TEXT || art == ZA_POSITION) z.GP = gesamtpreis(z.Menge, z.EP);
}

void position_berechnen(int n, const QString& ep_text, int16_t art) { position_berechnen(Dokument, n, ep_text, art); }

void dokumentsummen_berechnen(Kalkulationsdokument& d) {
    for (int j = 1; j <= d.Zeilenanzahl; ++j) {
        Dokumentzeile& z = d.zeile(j);
        if (z.Zeilenart == ZA_POSITION) z.GP = gesamtpreis(z.Menge, z.EP);
    }
    dokumentsummen_addieren(d);
}

Dokumentsummen summen_der_zeilen(const Kalkulationsdokument& d) {
    Dokumentsummen s;
    // In whole cents at every addition: each total counts with its cents.
    Geld netto;
    for (int j = 1; j <= d.Zeilenanzahl; ++j) {
        const Dokumentzeile& z = d.zeile(j);
        if (z.Zeilenart == ZA_POSITION) {
            netto += Geld::aus_wert(z.GP);
        } else if (z.Zeilenart == ZA_MWST) {
            const Geld brutto = netto + Geld::aus_wert(z.GP);
            s.brutto = brutto.wert();
            s.mit_mwst = true;
        }
    }
    s.netto = netto.wert();
    // Without a VAT line the gross total is the net total, never a value of an earlier document.
    if (!s.mit_mwst) s.brutto = s.netto;
    return s;
}

void dokumentsummen_addieren(Kalkulationsdokument& d) {
    d.Summen = summen_der_zeilen(d);
    Nettosumme = d.Summen.netto;
    Bruttosumme = d.Summen.brutto;
}

void dokumentsummen_berechnen() {
    dokumentsummen_berechnen(Dokument);
    Anzeige.summen_zeigen();
}

namespace {

// One position's money in the overview, each part rounded to the cent once: the purchase
// value of the four money cost kinds (quantity × cost) and their sales values (quantity ×
// cost × factor), the wage as money at the line's hourly rate, bought and sold.
struct Positionsgeld {
    std::array<Geld, 4> ek, vk;
    Geld lohn_ek, lohn_vk;
};

// The four money cost kinds of a line as (cost, factor): material, storage, bought-in, machines.
std::array<std::pair<double, double>, 4> kostenarten(const Dokumentzeile& z) {
    return {{{z.Material, z.Faktor_Material},
             {z.Lager, z.Faktor_Lager},
             {z.Fremd, z.Faktor_Fremd},
             {z.Maschinen, z.Faktor_Maschinen}}};
}

Positionsgeld positionsgeld(const Kalkulationsdokument& d, const Dokumentzeile& z) {
    const double q = z.Menge;
    const auto arten = kostenarten(z);
    Positionsgeld p;
    for (size_t i = 0; i < arten.size(); ++i) {
        p.ek[i] = Geld::produkt(q, arten[i].first);
        p.vk[i] = Geld::aus_wert(q * arten[i].first * arten[i].second);
    }
    p.lohn_ek = Geld::aus_wert(q * lohn_geld(d, z));
    p.lohn_vk = Geld::aus_wert(q * lohn_geld(d, z) * z.Faktor_Lohn);
    return p;
}

}  // namespace

void kostensummen_berechnen(const Kalkulationsdokument& d) {
    Kostensummen k;
    // The mean factors come from the costs and sales values themselves, not from their cents.
    std::array<double, 4> ek_wert{}, vk_wert{};
    double lohn_ek_wert = 0, lohn_vk_wert = 0;
    std::array<Geld, 4> ek, vk;
    Geld lohn_ek, lohn_vk;
    for (int j = 1; j <= d.Zeilenanzahl; ++j) {
        const Dokumentzeile& z = d.zeile(j);
        if (z.Zeilenart != ZA_POSITION) continue;
        const double q = z.Menge;
        const auto arten = kostenarten(z);
        for (size_t i = 0; i < arten.size(); ++i) {
            ek_wert[i] += q * arten[i].first;
            vk_wert[i] += q * arten[i].first * arten[i].second;
        }
        k.Lohn_EK += q * z.Lohn;
        k.Lohn_VK += q * z.Lohn * z.Faktor_Lohn;
        lohn_ek_wert += q * lohn_geld(d, z);
        lohn_vk_wert += q * lohn_geld(d, z) * z.Faktor_Lohn;
        const Positionsgeld p = positionsgeld(d, z);
        for (size_t i = 0; i < ek.size(); ++i) {
            ek[i] += p.ek[i];
            vk[i] += p.vk[i];
        }
        lohn_ek += p.lohn_ek;
        lohn_vk += p.lohn_vk;
    }
    k.Material_Faktor = quotient(vk_wert[0], ek_wert[0]);
    k.Lager_Faktor = quotient(vk_wert[1], ek_wert[1]);
    k.Fremd_Faktor = quotient(vk_wert[2], ek_wert[2]);
    k.Maschinen_Faktor = quotient(vk_wert[3], ek_wert[3]);
    k.Lohn_Faktor = quotient(k.Lohn_VK, k.Lohn_EK);
    // The totals are money: the wage minutes count at their lines' hourly rates.
    k.Faktor_gesamt = quotient(vk_wert[0] + vk_wert[1] + vk_wert[2] + vk_wert[3] + lohn_vk_wert,
                               ek_wert[0] + ek_wert[1] + ek_wert[2] + ek_wert[3] + lohn_ek_wert);
    k.Material_EK = ek[0];
    k.Lager_EK = ek[1];
    k.Fremd_EK = ek[2];
    k.Maschinen_EK = ek[3];
    k.Material_VK = vk[0];
    k.Lager_VK = vk[1];
    k.Fremd_VK = vk[2];
    k.Maschinen_VK = vk[3];
    k.EK_gesamt = ek[0] + ek[1] + ek[2] + ek[3] + lohn_ek;
    k.VK_gesamt = vk[0] + vk[1] + vk[2] + vk[3] + lohn_vk;
    Kostensumme = k;
}

void kostensummen_berechnen() { kostensummen_berechnen(Dokument); }

void kostenanteile_berechnen(const Kalkulationsdokument& d) {
    Kostenanteile a;
    for (int j = 1; j <= d.Zeilenanzahl; ++j) {
        const Dokumentzeile& z = d.zeile(j);
        if (z.Zeilenart != ZA_POSITION) continue;
        const double q = z.Menge;
        const Positionsgeld p = positionsgeld(d, z);
        for (size_t i = 0; i < p.ek.size(); ++i) {
            a.K += p.ek[i];
            a.V += p.vk[i];
        }
        a.W += q * z.Lohn;
        a.WV += q * z.Lohn * z.Faktor_Lohn;
        a.WG += p.lohn_ek;
        a.WVG += p.lohn_vk;
    }
    const Geld kosten = a.K + a.WG, verkauf = a.V + a.WVG;
    a.kosten_prozent = prozent(kosten, verkauf);
    a.zuschlag_prozent = prozent(verkauf - kosten, verkauf);
    a.material_prozent = prozent(a.K, kosten);
    a.material_vk_prozent = prozent(a.V, verkauf);
    a.lohn_prozent = prozent(a.WG, kosten);
    a.lohn_vk_prozent = prozent(a.WVG, verkauf);
    Kostenanteil = a;
}

void kostenanteile_berechnen() { kostenanteile_berechnen(Dokument); }

Dokumentsummen dokument_bepreisen(Kalkulationsdokument& d) {
    const int anzahl = std::min<int>(d.Zeilenanzahl, ZEILEN_HOECHSTZAHL);
    for (int n = 1; n <= anzahl; ++n) zeile_berechnen(d, n);
    d.Summen = summen_der_zeilen(d);
    return d.Summen;
}

QString dokumentgrenze_pruefen(const Kalkulationsdokument& d) {
    Kalkulationsdokument probe = zeilen_kopieren(d);
    dokument_bepreisen(probe);
    const QString grenze = geld_grenze_text();
    const QString genau =
        QStringLiteral("; größere Beträge hält das Dokument nicht auf den Cent genau. Es wurde nichts geändert.");
    // The net and gross added line by line, stopped at the first that passes the limit (the
    // cents of 5000 lines at the limit would pass what 8 bytes hold).
    Geld netto;
    for (int n = 1; n <= probe.Zeilenanzahl; ++n) {
        const Dokumentzeile& z = probe.zeile(n);
        if (!geld_wert_zulaessig(z.EP) || !geld_wert_zulaessig(z.GP) || !geld_wert_zulaessig(z.EK_Summe))
            return QStringLiteral("Der Betrag der Zeile %1 würde %2 übersteigen").arg(n).arg(grenze) + genau;
        Geld brutto = netto;
        if (z.Zeilenart == ZA_POSITION) netto += Geld::aus_wert(z.GP);
        if (z.Zeilenart == ZA_MWST) brutto += Geld::aus_wert(z.GP);
        if (!netto.zulaessig() || !brutto.zulaessig())
            return QStringLiteral("Die Summe des Dokuments würde bei Zeile %1 %2 übersteigen").arg(n).arg(grenze) +
                   genau;
    }
    return {};
}

QString zeilen_in_grenzen_aendern(Kalkulationsdokument& d, const std::function<void(Kalkulationsdokument&)>& aendern) {
    Kalkulationsdokument neu = zeilen_kopieren(d);
    aendern(neu);
    QString grenze = dokumentgrenze_pruefen(neu);
    if (!grenze.isEmpty()) return grenze;
    std::copy(neu.Zeilen.begin(), neu.Zeilen.end(), d.Zeilen.begin());
    return {};
}

Kalkulationsdokument zeilen_kopieren(const Kalkulationsdokument& d) {
    const int anzahl = std::clamp<int>(d.Zeilenanzahl, 0, ZEILEN_HOECHSTZAHL);
    return {d.Kopf,
            std::vector<Dokumentzeile>(d.Zeilen.begin(), d.Zeilen.begin() + anzahl + 1),
            d.Zeilenanzahl,
            d.Dokumentart_Index,
            d.Stundensaetze,
            d.Summen,
            d.Stundensatznamen};
}

void dokument_berechnen(Kalkulationsdokument& d) {
    const Dokumentsummen s = dokument_bepreisen(d);
    Nettosumme = s.netto;
    Bruttosumme = s.brutto;
    // The title list as the last title summary of the document builds it.
    for (int n = std::min<int>(d.Zeilenanzahl, ZEILEN_HOECHSTZAHL); n >= 1; --n)
        if (d.zeile(n).Zeilenart == ZA_TITELZUSAMMENSTELLUNG) {
            titelliste_aufbauen(d, n);
            break;
        }
    kostensummen_berechnen(d);
    kostenanteile_berechnen(d);
}

void dokument_berechnen() {
    dokument_berechnen(Dokument);
    Anzeige.summen_zeigen();
    Anzeige.arbeitsblatt_auffrischen();
}

Anzeigetexte dokumentsummen_texte() {
    return {{QStringLiteral("Label14"), betrag_formatieren(Dokument.Summen.netto, 0, -1, -1, preis_dezimalen())},
            {QStringLiteral("Label17"), betrag_formatieren(Dokument.Summen.brutto, 0, -1, -1, preis_dezimalen())}};
}

Anzeigetexte kostensummen_texte() {
    const Kostensummen& k = Kostensumme;
    struct Reihe {
        const char *ek, *faktor, *zuschlag, *vk;
        Geld e, v;
        double f;
    };
    const Reihe reihen[] = {
        {"Label39", "label41", "Label84", "Label43", k.Material_EK, k.Material_VK, k.Material_Faktor},
        {"Label67", "label42", "Label89", "Label70", k.Lager_EK, k.Lager_VK, k.Lager_Faktor},
        {"Label68", "label76", "Label90", "Label71", k.Fremd_EK, k.Fremd_VK, k.Fremd_Faktor},
        {"Label69", "label77", "Label91", "Label72", k.Maschinen_EK, k.Maschinen_VK, k.Maschinen_Faktor},
    };
    Anzeigetexte t;
    for (const Reihe& r : reihen) {
        t.append({QString::fromLatin1(r.ek), geld_text(r.e)});
        t.append({QString::fromLatin1(r.faktor), !r.e.ist_null() ? faktor_text(r.f) : QString()});
        t.append({QString::fromLatin1(r.zuschlag), zuschlag_text(r.e, r.v)});
        t.append({QString::fromLatin1(r.vk), geld_text(r.v)});
    }
    // The wage row in minutes, without the Euro conversion.
    t.append({QStringLiteral("Label40"), betrag(k.Lohn_EK, false)});
    t.append({QStringLiteral("label78"), k.Lohn_EK != 0 ? faktor_text(k.Lohn_Faktor) : QString()});
    t.append({QStringLiteral("Label92"), betrag(k.Lohn_VK - k.Lohn_EK, false)});
    t.append({QStringLiteral("Label44"), betrag(k.Lohn_VK, false)});
    t.append({QStringLiteral("Label46"), geld_text(k.EK_gesamt)});
    t.append({QStringLiteral("Label48"), betrag_formatieren(k.Faktor_gesamt, 0, 0, 0, 2)});
    t.append({QStringLiteral("Label79"), zuschlag_text(k.EK_gesamt, k.VK_gesamt)});
    t.append({QStringLiteral("Label47"), geld_text(k.VK_gesamt)});
    return t;
}

Anzeigetexte kostenanteile_texte() {
    const Kostenanteile& a = Kostenanteil;
    const Geld kosten = a.K + a.WG, verkauf = a.V + a.WVG;
    return {{QStringLiteral("Label10"), geld_text(kosten)},
            {QStringLiteral("Label16"), zuschlag_text(kosten, verkauf)},
            {QStringLiteral("Label23"), geld_text(verkauf)},
            {QStringLiteral("Label7"), prozent_text(a.kosten_prozent)},
            {QStringLiteral("Label13"), prozent_text(a.zuschlag_prozent)},
            {QStringLiteral("Label21"), prozent_text(prozent(verkauf, verkauf))},
            {QStringLiteral("Label4"), geld_text(a.K)},
            {QStringLiteral("Label9"), zuschlag_text(a.K, a.V)},
            {QStringLiteral("Label18"), geld_text(a.V)},
            {QStringLiteral("Label6"), prozent_text(a.material_prozent)},
            {QStringLiteral("Label20"), prozent_text(a.material_vk_prozent)},
            {QStringLiteral("Label5"), betrag(a.W, false)},
            {QStringLiteral("Label11"), betrag(a.WV - a.W, false)},
            {QStringLiteral("Label19"), betrag(a.WV, false)},
            {QStringLiteral("Label8"), prozent_text(a.lohn_prozent)},
            {QStringLiteral("Label22"), prozent_text(a.lohn_vk_prozent)}};
}

Anzeigetexte positionskosten_texte(const Kalkulationsdokument& d, int n) {
    if (n < 1 || n > ZEILEN_HOECHSTZAHL) return {};
    return positionskosten_texte(d, d.zeile(n));
}

Anzeigetexte positionskosten_texte(const Kalkulationsdokument& d, const Dokumentzeile& z) {
    const double geld = lohn_geld(d, z);
    // The sale is the unit price as the line gets it (kostenpreis to the cent); the costs are
    // unit costs of up to four decimals, added as they are and taken to the cent once.
    return {{QStringLiteral("Label35"), betrag(z.Material * z.Faktor_Material, true)},
            {QStringLiteral("Label59"), betrag(z.Lager * z.Faktor_Lager, true)},
            {QStringLiteral("Label60"), betrag(z.Fremd * z.Faktor_Fremd, true)},
            {QStringLiteral("Label61"), betrag(z.Maschinen * z.Faktor_Maschinen, true)},
            {QStringLiteral("Label36"), betrag(z.Lohn * z.Faktor_Lohn, false)},
            {QStringLiteral("Label31"), geld_text(Geld::aus_wert(z.Material + z.Lager + z.Fremd + z.Maschinen + geld))},
            {QStringLiteral("Label32"), geld_text(Geld::aus_wert(kostenpreis(d, z)))}};
}
