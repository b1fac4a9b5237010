#include "booking/saldenliste_druck.h"

#include "booking/saldenliste.h"
#include "books/buecherdateien.h"
#include "books/salden.h"
#include "foundation/druckeinstellungen.h"
#include "platform/geld.h"
#include "platform/laufzeit.h"
#include "printing/druckausgabe.h"
#include "printing/druckmodul.h"
#include "printing/listenrahmen.h"

#include <algorithm>
#include <vector>

namespace {
// The y (twips) where the column rules of the trial balance start.
double saldenliste_tabellenkopf = 0;

// The places (cm) of the columns for the run: the layout's, moved right for a list whose
// amounts are wider than the stored gaps between the columns.
enum Saldenspalte { KONTO, KURZZ, SOLL, HABEN, SALDO1S, SALDO1H, SALDO2S, SALDO2H, SALDENSPALTEN };

std::vector<double> saldenliste_gespeicherte_lage() {
    const DruckLayoutSatz& l = DruckLayout;
    return {l.FO_SA_KONTO,   l.FO_SA_KURZZ,   l.FO_SA_SOLL,    l.FO_SA_HABEN,
            l.FO_SA_SALDO1S, l.FO_SA_SALDO1H, l.FO_SA_SALDO2S, l.FO_SA_SALDO2H};
}
Spaltenlage saldenspalte(saldenliste_gespeicherte_lage, {false, false, true, true, true, true, true, true});

// "Summen: " and the period, each number with its leading blank.
QString saldenliste_zeitraum() {
    const DruckLayoutSatz& l = DruckLayout;
    return QStringLiteral("Summen: ") + zahl_text(l.Von_Tag) + QLatin1Char('.') + zahl_text(l.Von_Monat) +
           QStringLiteral(" - ") + zahl_text(l.Bis_Tag) + QLatin1Char('.') + zahl_text(l.Bis_Monat);
}

void saldenliste_seite_schliessen(int16_t ziel) {
    const double y = druck_y_lesen(ziel);
    druck_hilfslinie_ziehen(ziel, 0, 0, Druckzustand.Seitenbreite, y, 1);
    saldenliste_linien_drucken(ziel, y);
}

// The balance of two totals in the S or the H column.
Saldenspalte saldo_spalte(Geld soll, Geld haben, Saldenspalte spalte_s) {
    return soll > haben ? spalte_s : Saldenspalte(spalte_s + 1);
}
QString saldo_text(Geld soll, Geld haben) { return listenbetrag((soll - haben).betrag()); }
}  // namespace

void saldenliste_kopf_drucken(int16_t ziel) {
    DruckLayoutSatz& l = DruckLayout;
    listenseite_einrichten(ziel, l.FO_SA_KOPF, 1, l.FO_SA_KONTO_OBEN);
    listenschrift_setzen(ziel, l.FO_SA_KOPF2);
    // The title stands two lines above the heads and below the head line of the settings (where
    // it is printed, the page set-up leaves Block_y below it): where that reaches lower, title
    // and heads move down with it.
    const double titelzeilen = 2 * schriftmetrik().zeilenhoehe(druck_schrift_lesen(ziel));
    const double oben = kopfzeile_wird_gedruckt(l.FO_SA_KOPF)
                            ? std::max(l.FO_SA_KONTO_OBEN, (Druckzustand.Block_y + titelzeilen) / 567)
                            : l.FO_SA_KONTO_OBEN;
    listentitel_drucken(ziel, oben, QStringLiteral("Saldenliste"), listentitel(QStringLiteral("Saldenliste")));
    querlinie_ziehen(ziel, true);

    listenschrift_setzen(ziel, l.FO_SA_TAB);
    rechtsbuendig_drucken(ziel, saldenspalte(HABEN), oben, QStringLiteral("Jahressummen"));
    rechtsbuendig_drucken(ziel, saldenspalte(SALDO1H), oben, saldenliste_zeitraum());

    const auto kopf = [ziel](double spalte, const char* text) {
        const QString t = QString::fromUtf8(text);
        return Tabellenspalte{rechtsbuendig_cm(ziel, spalte, t), t};
    };
    druck_tabellenzeile_ausgeben(ziel, zeile_y_cm(ziel),
                                 {{saldenspalte(KONTO), QStringLiteral("Konto")},
                                  {saldenspalte(KURZZ), QStringLiteral("Kurzz.")},
                                  kopf(saldenspalte(SOLL), "Soll"),
                                  kopf(saldenspalte(HABEN), "Haben"),
                                  kopf(saldenspalte(SALDO1S), "Saldo S"),
                                  kopf(saldenspalte(SALDO1H), "Saldo H"),
                                  kopf(saldenspalte(SALDO2S), "Saldo S"),
                                  kopf(saldenspalte(SALDO2H), "Saldo H")});
    saldenliste_tabellenkopf = druck_y_lesen(ziel);
}

void saldenliste_linien_drucken(int16_t ziel, double y) {
    spaltenlinien_ziehen(ziel, saldenliste_tabellenkopf, y,
                         {saldenspalte(KURZZ), saldenspalte(SOLL), saldenspalte(HABEN), saldenspalte(SALDO1S),
                          saldenspalte(SALDO1H), saldenspalte(SALDO2S)});
}

void saldenliste_drucken(int16_t ziel, int von_klasse, int bis_klasse) {
    const DruckLayoutSatz& l = DruckLayout;
    // Every account's totals are read before the first line: a list with an account file
    // that could not be read is not printed at all (its totals would show as 0).
    struct Zeile {
        int klasse, slot;
        Geld soll, haben, soll_zeitraum, haben_zeitraum;
    };
    std::vector<Zeile> zeilen;
    Kontenblattfehler fehler;
    for (int klasse = 0; klasse < KLASSEN; ++klasse) {
        if (klasse < von_klasse || klasse > bis_klasse) continue;
        for (int slot = 0; slot < SLOTS; ++slot) {
            if (!Kontentabelle[static_cast<size_t>(klasse)][static_cast<size_t>(slot)].ist_konto()) continue;
            Zeile z{klasse, slot, {}, {}, {}, {}};
            if (!kontosummen_berechnen(0, QString(), slot, klasse, 1, 1, 31, 12)) {
                fehler.nehmen(Kontosummenfehler);
                continue;
            }
            z.soll = Geld::aus_wert(Kontosummen[0]);
            z.haben = Geld::aus_wert(Kontosummen[1]);
            if (!kontosummen_berechnen(0, QString(), slot, klasse, l.Von_Tag, l.Von_Monat, l.Bis_Tag, l.Bis_Monat)) {
                fehler.nehmen(Kontosummenfehler);
                continue;
            }
            z.soll_zeitraum = Geld::aus_wert(Kontosummen[0]);
            z.haben_zeitraum = Geld::aus_wert(Kontosummen[1]);
            zeilen.push_back(z);
        }
    }
    if (!fehler.leer()) {
        fehler.melden(QStringLiteral("Saldenliste"), QStringLiteral("Die Saldenliste wird nicht gedruckt."));
        return;
    }

    listenlauf_beginnen(ziel);
    // The columns placed for the widest text each prints, its head included.
    std::vector<QStringList> texte(SALDENSPALTEN);
    texte[KONTO] << QStringLiteral("Konto");
    texte[KURZZ] << QStringLiteral("Kurzz.");
    texte[SOLL] << QStringLiteral("Soll");
    texte[HABEN] << QStringLiteral("Haben");
    for (const int s : {SALDO1S, SALDO2S}) texte[size_t(s)] << QStringLiteral("Saldo S");
    for (const int s : {SALDO1H, SALDO2H}) texte[size_t(s)] << QStringLiteral("Saldo H");
    for (const Zeile& z : zeilen) {
        const KontoSatz& k = Kontentabelle[static_cast<size_t>(z.klasse)][static_cast<size_t>(z.slot)];
        texte[KONTO] << k.Nummer;
        texte[KURZZ] << k.Kurzzeichen;
        texte[SOLL] << listenbetrag(z.soll);
        texte[HABEN] << listenbetrag(z.haben);
        texte[saldo_spalte(z.soll, z.haben, SALDO1S)] << saldo_text(z.soll, z.haben);
        texte[saldo_spalte(z.soll_zeitraum, z.haben_zeitraum, SALDO2S)]
            << saldo_text(z.soll_zeitraum, z.haben_zeitraum);
    }
    listenschrift_setzen(ziel, DruckLayout.FO_SA_TAB);
    saldenspalte.einpassen(ziel, texte);
    saldenliste_kopf_drucken(ziel);
    for (const Zeile& z : zeilen) {
        const KontoSatz& k = Kontentabelle[static_cast<size_t>(z.klasse)][static_cast<size_t>(z.slot)];
        if (seitenumbruch_faellig(ziel, l.FO_SA_UNTEN)) {
            saldenliste_seite_schliessen(ziel);
            druck_seite_neu(ziel, 0);
            saldenliste_kopf_drucken(ziel);
        }
        const double y = zeile_y_cm(ziel);
        listenzeile_drucken(ziel, {{saldenspalte(KONTO), k.Nummer},
                                   {saldenspalte(KURZZ), k.Kurzzeichen},
                                   {saldenspalte(SOLL), listenbetrag(z.soll), true},
                                   {saldenspalte(HABEN), listenbetrag(z.haben), true}});
        rechtsbuendig_drucken(ziel, saldenspalte(saldo_spalte(z.soll, z.haben, SALDO1S)), y,
                              saldo_text(z.soll, z.haben));
        rechtsbuendig_drucken(ziel, saldenspalte(saldo_spalte(z.soll_zeitraum, z.haben_zeitraum, SALDO2S)), y,
                              saldo_text(z.soll_zeitraum, z.haben_zeitraum));
        folgezeilen_drucken(ziel, saldenspalte(KURZZ), {k.Namen1, k.Namen2, k.Namen3});
    }

    // The closing rule and the foot line of the last page stay below its last row: where the
    // rows reach the foot line, the close goes on a page of its own.
    if (fusszeile_wird_gedruckt() && druck_y_lesen(ziel) + 100 > l.Fusszeile_oben * 567) {
        saldenliste_seite_schliessen(ziel);
        druck_seite_neu(ziel, 0);
        saldenliste_kopf_drucken(ziel);
    }
    randlinie_ziehen(ziel, false);
    saldenliste_seite_schliessen(ziel);
    listenlauf_beenden(ziel);
    saldenspalte.zuruecksetzen();
}

void saldenliste_ausgeben() {
    const int16_t ziel = druckziel_waehlen(QStringLiteral("Ausdruck der Saldenliste ..."));
    saldenliste_drucken(ziel, druckklasse_von, druckklasse_bis);
}
