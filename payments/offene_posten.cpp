#include "payments/offene_posten.h"

#include "foundation/formate.h"
#include "platform/geld.h"
#include "platform/laufzeit.h"
#include "printing/listenrahmen.h"

#include <algorithm>
#include <tuple>

std::array<OffenerPostenSatz, OFFENE_POSTEN_MAX + 1>& postenliste(Postenart art) {
    return art == Postenart::Debitoren ? Debitorenliste : Kreditorenliste;
}

int16_t& postenliste_letzter(Postenart art) {
    return art == Postenart::Debitoren ? Debitoren_Letzter : Kreditoren_Letzter;
}

int postenanzahl(Postenart art) { return std::clamp<int>(postenliste_letzter(art), 0, OFFENE_POSTEN_MAX); }

QString betragtext_a(double wert) {
    const double w = wert;
    return betrag_formatieren(w, 1, -1, -1, 2);
}

QString betragtext_b(double wert) {
    const double w = wert;
    return betrag_formatieren(w, 0, -1, -1, 2);
}

QString betragtext_c(double wert) {
    const double w = wert;
    return betrag_formatieren(w, 1, -1, 0, 2);
}

Postenuebersicht postenuebersicht(Postenart art) {
    Postenuebersicht u;
    const auto& liste = postenliste(art);
    Geld summe;  // in whole cents
    for (int i = 1; i <= postenanzahl(art); ++i) {
        const OffenerPostenSatz& p = liste[size_t(i)];
        summe += Geld::aus_wert(restbetrag(p));
        if (p.Name1 != liste[size_t(i - 1)].Name1)
            u.zeilen.append({text_fest(rechts_trimmen(p.Name1) + QLatin1Char(' ') + rechts_trimmen(p.Name2), 40), -1});
        u.zeilen.append({QString(25, QLatin1Char(' ')) + tagesdatum_text(p.Termin) + QString(5, QLatin1Char(' ')) +
                             zahl_rechtsbuendig(betragtext_b(restbetrag(p)), 13),
                         i});
    }
    u.summe = summe.wert();
    return u;
}

QList<int> posten_des_schuldners(Postenart art, int stelle) {
    QList<int> r;
    if (stelle < 1 || stelle > postenanzahl(art)) return r;
    const auto& liste = postenliste(art);
    const QString schluessel = schuldnerschluessel(liste[size_t(stelle)]);
    for (int i = 1; i <= postenanzahl(art); ++i)
        if (schuldnerschluessel(liste[size_t(i)]) == schluessel) r << i;
    return r;
}

void postensatz_leeren(OffenerPostenSatz& s) {
    s = OffenerPostenSatz{};
    s.Beleg = QString(20, QLatin1Char(' '));
    s.Bemerkungen = QString(80, QLatin1Char(' '));
}

void posten_entfernen(Postenart art, int stelle) {
    auto& liste = postenliste(art);
    int16_t& letzter = postenliste_letzter(art);
    const int n = postenanzahl(art);
    if (n <= 0 || stelle < 1 || stelle > n) return;
    for (int i = stelle; i < n; ++i) liste[size_t(i)] = liste[size_t(i + 1)];
    postensatz_leeren(liste[size_t(n)]);
    letzter = int16_t(n - 1);
}

bool posten_einfuegen(Postenart art, OffenerPostenEingabe& eingabe) {
    return art == Postenart::Debitoren ? debitor_einfuegen(eingabe) : kreditor_einfuegen(eingabe);
}

bool posten_ersetzen(Postenart art, int stelle, OffenerPostenEingabe& eingabe) {
    if (stelle < 1 || stelle > postenanzahl(art)) return false;
    const auto vorher = postenliste(art);
    const int16_t letzter_vorher = postenliste_letzter(art);
    posten_entfernen(art, stelle);
    if (posten_einfuegen(art, eingabe)) return true;
    postenliste(art) = vorher;
    postenliste_letzter(art) = letzter_vorher;
    return false;
}

bool posten_gleich(const OffenerPostenSatz& a, const OffenerPostenSatz& b) {
    const auto felder = [](const OffenerPostenSatz& p) {
        return std::tie(p.Anrede, p.Adressschluessel, p.PLZ, p.Name1, p.Name2, p.Titel, p.Strasse, p.Ort, p.Telefon,
                        p.Telefax, p.Kundennummer, p.Bemerkung, p.Beleg, p.Forderungsdatum, p.Termin, p.Forderung,
                        p.Gezahlt, p.Bemerkungen, p.Mahnstufe, p.Frei1, p.Frei2, p.KontoSoll, p.KontoHaben,
                        p.AusgleichSoll, p.AusgleichHaben);
    };
    return felder(a) == felder(b);
}

int posten_wiederfinden(Postenart art, const OffenerPostenSatz& gemerkt, int stelle) {
    const auto& liste = postenliste(art);
    const int n = postenanzahl(art);
    if (stelle >= 1 && stelle <= n && posten_gleich(liste[size_t(stelle)], gemerkt)) return stelle;
    for (int i = 1; i <= n; ++i)
        if (posten_gleich(liste[size_t(i)], gemerkt)) return i;
    return -1;
}

bool postenliste_speichern(Postenart art) {
    return art == Postenart::Debitoren ? debitoren_speichern(debitoren_pfad())
                                       : kreditoren_speichern(kreditoren_pfad());
}
