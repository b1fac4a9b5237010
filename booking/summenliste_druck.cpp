#include "booking/summenliste_druck.h"

#include "accounts/kontenarten.h"
#include "books/buecherdateien.h"
#include "books/salden.h"
#include "foundation/druckeinstellungen.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "printing/druckmodul.h"
#include "printing/listenrahmen.h"

#include <array>
#include <vector>

namespace {
// Column positions 0 to 4 in twips from the left margin, measured with the table font.
std::array<double, 5> summenliste_spalten{};

struct Gruppensumme {
    double soll = 0;
    double haben = 0;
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
                summe.soll = cent_runden(summe.soll + z.SummeSoll);
                summe.haben = cent_runden(summe.haben + z.SummeHaben);
            }
        }
    } catch (const Laufzeitfehler& f) {
        saldendatei_lesefehler_melden(pfad, f.nummer, QStringLiteral("Die Summenliste wird nicht gedruckt."),
                                      QStringLiteral("Summenliste"));
        return false;
    }
    return true;
}

double summenspalte_cm(int k) {
    return (DruckLayout.Rand_links * 567 + summenliste_spalten[static_cast<size_t>(k)]) / 567;
}
}  // namespace

void summenliste_kopf_drucken(int16_t ziel) {
    DruckLayoutSatz& l = DruckLayout;
    listenseite_einrichten(ziel, l.FO_SA_KOPF, 1);
    listenschrift_setzen(ziel, l.ZEICHEN_TAB);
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

    listenschrift_setzen(ziel, l.ZEICHEN_TAB);
    const Druckschrift tabelle = druck_schrift_lesen(ziel);
    summenliste_spalten[0] = schriftmetrik().textbreite(tabelle, QString(35, QLatin1Char('W')));
    for (size_t k = 1; k < summenliste_spalten.size(); ++k)
        summenliste_spalten[k] =
            summenliste_spalten[k - 1] + schriftmetrik().textbreite(tabelle, QString(14, QLatin1Char('0')));

    listenlauf_beginnen(ziel);
    summenliste_kopf_drucken(ziel);
    for (int i = 0; i <= g.letzte_zeile; ++i) {
        if (seitenumbruch_faellig(ziel, l.Rand_unten)) {
            druck_seite_neu(ziel, 0);
            summenliste_kopf_drucken(ziel);
        }
        const KontenartSatz* zeile = g.zeile(i);
        if (!zeile) break;
        const Gruppensumme& s = summen[static_cast<size_t>(i)];
        double saldo_soll = 0, saldo_haben = 0;
        if (s.soll > s.haben)
            saldo_soll = s.soll - s.haben;
        else
            saldo_haben = s.haben - s.soll;
        const QString text = (zeile->KOMMENTAR == 1 ? QStringLiteral("   ") : QString()) + zeile->TEXT;
        listenzeile_drucken(ziel, {{l.Rand_links, text},
                                   {summenspalte_cm(1), listenbetrag(s.soll), true},
                                   {summenspalte_cm(2), listenbetrag(s.haben), true},
                                   {summenspalte_cm(3), listenbetrag(saldo_soll), true},
                                   {summenspalte_cm(4), listenbetrag(saldo_haben), true}});
    }
    druck_fusszeile_ausgeben(ziel, l.Rand_links);
    druck_leerzeile_ausgeben(ziel);
    druck_beenden(ziel);
    druck_status_zuruecksetzen();
}
