#include "booking/summenliste_druck.h"

#include "accounts/kontenarten.h"
#include "books/buecherdateien.h"
#include "books/salden.h"
#include "foundation/druckeinstellungen.h"
#include "platform/dateien.h"
#include "platform/geld.h"
#include "platform/laufzeit.h"
#include "printing/druckmodul.h"
#include "printing/listenrahmen.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {
// Column positions 0 to 4 in twips from the left margin, measured with the table font.
std::array<double, 5> summenliste_spalten{};

struct Gruppensumme {
    Geld soll, haben;
};

// The totals of the balance file added up by the structure line of each cell's account,
// read under the file's lock. False, said once naming the file, when it cannot be opened,
// locked or read: the list is not printed then (its totals would not be the books').
bool summen_bilden(const Gliederung& g, std::vector<Gruppensumme>& summen) {
    summen.assign(static_cast<size_t>(g.anzahl()), Gruppensumme());
    Satzdatei eigene;
    const QString pfad = datei_finden(jahresordner() + QStringLiteral("FSALDEN.DAT"));
    try {
        Satzdatei* d = &buecherdatei(5);
        if (!d->offen()) {
            eigene.oeffnen(pfad, SALDOSATZ_LAENGE, false);
            d = &eigene;
        }
        const Sperrwache sperre = Sperrwache::sperren_warten(*d);
        Satz s(SALDOSATZ_LAENGE);
        for (int slot = 0; slot < SLOTS; ++slot) {
            for (int klasse = 0; klasse < KLASSEN; ++klasse) {
                const KontoSatz& k = Kontentabelle[static_cast<size_t>(klasse)][static_cast<size_t>(slot)];
                if (!k.ist_konto()) continue;
                const int zeile = kontenart_index(k);
                if (zeile < 0 || zeile > g.letzte_zeile) continue;
                // A record past the end of a short file is no total: the file is damaged.
                if (!d->lesen(zellensatz(klasse, slot), s)) throw Laufzeitfehler(62);
                const SaldoSatz z = SaldoSatz::aus_satz(s);
                Gruppensumme& summe = summen[static_cast<size_t>(zeile)];
                summe.soll += Geld::aus_wert(z.SummeSoll);
                summe.haben += Geld::aus_wert(z.SummeHaben);
            }
        }
    } catch (const Laufzeitfehler& f) {
        saldendatei_lesefehler_melden(pfad, f.nummer, QStringLiteral("Die Summenliste wird nicht gedruckt."),
                                      QStringLiteral("Summenliste"));
        return false;
    }
    return true;
}

// The texts of a line: the structure line's (a comment indented) and the four amounts.
struct Summenlistenzeile {
    QString text;
    std::array<QString, 4> betraege;
};
Summenlistenzeile summenlistenzeile(const KontenartSatz& zeile, const Gruppensumme& s) {
    Geld saldo_soll, saldo_haben;
    if (s.soll > s.haben)
        saldo_soll = s.soll - s.haben;
    else
        saldo_haben = s.haben - s.soll;
    return {(zeile.KOMMENTAR == 1 ? QStringLiteral("   ") : QString()) + zeile.TEXT,
            {listenbetrag(s.soll), listenbetrag(s.haben), listenbetrag(saldo_soll), listenbetrag(saldo_haben)}};
}

double summenspalte_cm(int k) {
    return (DruckLayout.Rand_links * 567 + summenliste_spalten[static_cast<size_t>(k)]) / 567;
}
}  // namespace

void summenliste_kopf_drucken(int16_t ziel) {
    DruckLayoutSatz& l = DruckLayout;
    // The heads stand one line below the title.
    listenseite_unter_titel_einrichten(ziel, l.FO_SA_KOPF, 1, l.ZEICHEN_TAB, 1);
    druck_text_ausgeben(ziel, l.Rand_links, l.Zeichen_oben, listentitel(QStringLiteral("Summenliste")));
    querlinie_ziehen(ziel, true);
    druck_tabellenzeile_ausgeben(ziel, zeile_y_cm(ziel),
                                 {{l.Rand_links, QStringLiteral("Bilanzgruppe")},
                                  {summenspalte_cm(0), QStringLiteral("Summe S")},
                                  {summenspalte_cm(1), QStringLiteral("Summe H")},
                                  {summenspalte_cm(2), QStringLiteral("Saldo S")},
                                  {summenspalte_cm(3), QStringLiteral("Saldo H")}});
}

void summenliste_drucken(int16_t ziel) {
    DruckLayoutSatz& l = DruckLayout;
    const Gliederung& g = aktive_gliederung();
    std::vector<Gruppensumme> summen;
    if (!summen_bilden(g, summen)) return;

    // The columns measured in the table font: the structure line's 35 "W", then four columns of
    // 14 digits, each wider where its widest amount needs more. Where the wider amounts take the
    // last past the printable area, the structure line's column narrows to its widest text and a
    // blank.
    listenschrift_setzen(ziel, l.ZEICHEN_TAB);
    std::array<QStringList, 4> betraege;
    QStringList texte{QStringLiteral("Bilanzgruppe")};
    for (int i = 0; i <= g.letzte_zeile; ++i) {
        const KontenartSatz* zeile = g.zeile(i);
        if (!zeile) break;
        const Summenlistenzeile z = summenlistenzeile(*zeile, summen[static_cast<size_t>(i)]);
        texte << z.text;
        for (size_t k = 0; k < betraege.size(); ++k) betraege[k] << z.betraege[k];
    }
    const QString vierzehn(14, QLatin1Char('0'));
    std::array<double, 5> breiten{textbreite(ziel, QString(35, QLatin1Char('W')))};
    for (size_t k = 0; k < betraege.size(); ++k) breiten[k + 1] = betragsspalte_breite(ziel, vierzehn, betraege[k]);
    double gesamt = 0;
    for (const double b : breiten) gesamt += b;
    const double frei = druckbreite_ab(ziel, l.Rand_links * 567);
    if (gesamt > frei && breiten[0] + 4 * textbreite(ziel, vierzehn) <= frei) {
        double breiteste = 0;
        for (const QString& t : texte) breiteste = std::max(breiteste, textbreite(ziel, rechts_trimmen(t)));
        breiten[0] = std::min(breiten[0], breiteste + textbreite(ziel, QStringLiteral(" ")));
    }
    double p = 0;
    for (size_t k = 0; k < breiten.size(); ++k) {
        p += breiten[k];
        summenliste_spalten[k] = p;
    }

    listenlauf_beginnen(ziel);
    summenliste_kopf_drucken(ziel);
    for (int i = 0; i <= g.letzte_zeile; ++i) {
        if (seitenumbruch_faellig(ziel, l.Rand_unten)) {
            druck_seite_neu(ziel, 0);
            summenliste_kopf_drucken(ziel);
        }
        const KontenartSatz* zeile = g.zeile(i);
        if (!zeile) break;
        const Summenlistenzeile z = summenlistenzeile(*zeile, summen[static_cast<size_t>(i)]);
        listenzeile_drucken(ziel, {{l.Rand_links, z.text},
                                   {summenspalte_cm(1), z.betraege[0], true},
                                   {summenspalte_cm(2), z.betraege[1], true},
                                   {summenspalte_cm(3), z.betraege[2], true},
                                   {summenspalte_cm(4), z.betraege[3], true}});
    }
    druck_fusszeile_ausgeben(ziel, l.Rand_links);
    druck_leerzeile_ausgeben(ziel);
    druck_beenden(ziel);
    druck_status_zuruecksetzen();
}
