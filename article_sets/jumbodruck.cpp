#include "article_sets/jumbodruck.h"

#include "article_sets/jumbodatenbank.h"
#include "articles/artikelbefehle.h"
#include "articles/artikelfelder.h"
#include "articles/artikeldatenbank.h"
#include "articles/preisliste.h"
#include "foundation/druckeinstellungen.h"
#include "foundation/einstellungswerte.h"
#include "foundation/formate.h"
#include "foundation/meldungen.h"
#include "platform/laufzeit.h"
#include "printing/briefkopf.h"
#include "printing/druckeinpassung.h"
#include "printing/druckmodul.h"
#include "printing/seitenkopf.h"

#include <QDate>

#include <algorithm>
#include <vector>

namespace {

constexpr double DRUCK_CM = 567;

double jumbodruck_groesse(double groesse) { return std::min(groesse, JUMBODRUCK_GROESSE_HOECHSTENS); }

void jumbodruck_kopfschrift(int16_t ziel, bool fett, bool kursiv) {
    QString name = Jumbodruckschrift.kopf_name;
    double groesse = jumbodruck_groesse(Jumbodruckschrift.kopf_groesse);
    druck_schrift_setzen(ziel, fett ? -1 : 0, kursiv ? -1 : 0, name, groesse, 0);
}

void jumbodruck_tabellenschrift(int16_t ziel) {
    QString name = Jumbodruckschrift.tabelle_name;
    double groesse = jumbodruck_groesse(Jumbodruckschrift.tabelle_groesse);
    druck_schrift_setzen(ziel, Jumbodruckschrift.tabelle_fett ? -1 : 0, Jumbodruckschrift.tabelle_kursiv ? -1 : 0, name,
                         groesse, 0);
}

QString jumbodruck_betrag(double wert) { return betrag_mit_vornull(betrag_formatieren(wert, 0, 0, 0, 2)); }
QString jumbodruck_faktor(double wert) { return betrag_mit_vornull(betrag_formatieren(wert, 0, 0, 0, 4)); }

// The columns of the printout stand between 2 and 20 cm from the printable area's left
// edge; where the right margin lies further left, they close up towards 2 cm so that the
// last ends at the margin. A column's place in cm on the target.
double jumbodruck_spalte(int16_t ziel, double x) {
    constexpr double erste = 2, letzte = 20;
    const double rand = seiten_rechter_rand(druck_breite_lesen(ziel)) / DRUCK_CM;
    if (rand >= letzte || x <= erste) return x;
    return erste + (x - erste) * std::max(0.5, (rand - erste) / (letzte - erste));
}

// One row of texts on the current line (x in cm): the texts on the left cut where the next
// one begins, the numbers ending at their x and printed whole; the position then stands on
// the next line.
void jumbodruck_zeile(int16_t ziel, std::initializer_list<std::pair<double, QString>> links,
                      std::initializer_list<std::pair<double, QString>> rechts) {
    std::vector<Druckzeilentext> texte;
    for (const auto& [x, text] : links) texte.push_back({jumbodruck_spalte(ziel, x) * DRUCK_CM, text});
    for (const auto& [x, text] : rechts)
        texte.push_back({druck_rechtsbuendig_berechnen(ziel, jumbodruck_spalte(ziel, x) * DRUCK_CM, text), text, true});
    druck_zeile_einpassen(ziel, druck_y_lesen(ziel), texte);
}

// A text of the page head at (x, y) in cm, cut at the right margin.
void jumbodruck_kopftext(int16_t ziel, double x, double y, const QString& text) {
    druck_text_ausgeben(ziel, x, y, druck_text_bis_rand(ziel, x * DRUCK_CM, text));
}

}  // namespace

void jumbo_seitenkopf_drucken(int16_t ziel, const Jumbokopf& kopf) {
    druck_seitenzahl_ausgeben(ziel, -1);
    druck_seite_einrichten(0, DruckLayout.RE_AB_DRUCKEN, ziel, 13, DruckLayout.Rand_links, DruckLayout.Rand_oben, 0);
    jumbodruck_kopfschrift(ziel, true, true);
    jumbodruck_kopftext(
        ziel, 2, 6,
        QStringLiteral("Jumboverwaltung, Stand: ") + QDate::currentDate().toString(QStringLiteral("dd.MM.yy")));
    jumbodruck_kopfschrift(ziel, false, Jumbodruckschrift.kopf_kursiv);
    jumbodruck_kopftext(ziel, 2, 7, kopf.schluessel);
    jumbodruck_kopftext(ziel, 2, 8, kopf.bezeichnung1);
    jumbodruck_kopftext(ziel, 2, 8.5, kopf.bezeichnung2);
    const auto spalte = [ziel](double x) { return jumbodruck_spalte(ziel, x); };
    druck_tabellenzeile_einpassen(ziel, druck_y_lesen(ziel) / DRUCK_CM,
                                  {{spalte(2), QStringLiteral("Artikelliste")},
                                   {spalte(9), QStringLiteral("EK")},
                                   {spalte(12), QStringLiteral("Faktor")},
                                   {spalte(15), QStringLiteral("Summe")},
                                   {spalte(18), QStringLiteral("Ge-Summe")}});
    if (Druck_Linie == -1) {
        const double y = druck_y_lesen(ziel);
        druck_linie_ziehen(ziel, 0, y, druck_breite_lesen(ziel), y, 0);
        druck_position_setzen(ziel, 0, y);
    }
    jumbodruck_tabellenschrift(ziel);
}

void jumbo_auflistung_drucken(int16_t ziel, const Jumbokopf& kopf, const Jumboauflistung& a) {
    druck_ansicht_zuruecksetzen();
    Druckzustand.Druckziel_gemerkt = ziel;
    druck_seite_leeren(Druckzustand.Seitenbild, ziel);
    jumbo_seitenkopf_drucken(ziel, kopf);
    // A new page with its head where the lines to come would pass the sheet's end.
    auto platz = [&](int zeilen) {
        Druckschrift schrift = druck_schrift_lesen(ziel);
        schrift.Name =
            Jumbodruckschrift.kopf_name.trimmed().size() < 3 ? QStringLiteral("Arial") : Jumbodruckschrift.kopf_name;
        schrift.Groesse = jumbodruck_groesse(Jumbodruckschrift.kopf_groesse);
        if (schrift.Groesse <= 0) schrift.Groesse = 9;
        const double bedarf = zeilen * schriftmetrik().zeilenhoehe(schrift) + DRUCK_CM / 2;
        double ende = druck_hoehe_lesen(ziel);
        if (DruckLayout.RE_AB_DRUCKEN == -1) ende = briefkopf_fuss_oben(druck_breite_lesen(ziel), ende);
        if (druck_y_lesen(ziel) + bedarf <= ende) return;
        druck_seite_neu(ziel, 0);
        jumbo_seitenkopf_drucken(ziel, kopf);
    };
    int zaehler = 0;
    for (const Jumboposten& p : a.posten) {
        // The page test runs before each item only: its cost rows follow it on its page.
        if (druck_y_lesen(ziel) > druck_hoehe_lesen(ziel) - 2268) {
            druck_seite_neu(ziel, 0);
            jumbo_seitenkopf_drucken(ziel, kopf);
        } else {
            int zeilen = 2;
            for (int k = 0; k < 5; ++k) zeilen += p.wert[k] != 0;
            platz(zeilen);
        }
        ++zaehler;
        jumbodruck_kopfschrift(ziel, true, Jumbodruckschrift.kopf_kursiv);
        jumbodruck_zeile(ziel, {{6, text_fest(p.zeile.artikel_schluessel, 40)}, {12, text_fest(p.zeile.kurztext, 40)}},
                         {{2.5, betrag_formatieren(zaehler, 1, -1, 0, 0)},
                          {5.5, betrag_mit_vornull(betrag_formatieren(p.menge, 0, -1, 0, 4))}});
        jumbodruck_kopfschrift(ziel, false, Jumbodruckschrift.kopf_kursiv);
        const bool art_bekannt = p.zeile.art == JUMBO_ART_ARTIKEL || p.zeile.art == JUMBO_ART_ZEIT;
        if (art_bekannt && !p.gefunden) {
            jumbodruck_zeile(ziel, {{6, jumbo_fehlt_text(p.zeile.art)}}, {});
            continue;
        }
        if (p.zeile.art == JUMBO_ART_ZEIT) {
            const double m = p.wert[4];
            if (m != 0)
                jumbodruck_zeile(ziel, {{6, QStringLiteral("Zeit:") + Kostenarten[4]}},
                                 {{11, jumbodruck_betrag(m)},
                                  {14, jumbodruck_betrag(kostenart_vk(m, p.faktor[4]))},
                                  {17, jumbodruck_betrag(p.menge * kostenart_vk(m, p.faktor[4]))}});
        } else if (p.zeile.art == JUMBO_ART_ARTIKEL) {
            for (int k = 0; k < 5; ++k) {
                const double v = p.wert[k];
                if (v == 0) continue;
                jumbodruck_zeile(ziel, {{6, QStringLiteral("Art.:") + Kostenarten[k]}},
                                 {{11, jumbodruck_betrag(v)},
                                  {14, jumbodruck_faktor(p.faktor[k])},
                                  {17, jumbodruck_betrag(kostenart_vk(v, p.faktor[k]))},
                                  {20, jumbodruck_betrag(p.menge * kostenart_vk(v, p.faktor[k]))}});
            }
        }
    }
    // The totals stay together, on a new page where this one has no room for them.
    platz(6);
    const double y = druck_y_lesen(ziel);
    druck_linie_ziehen(ziel, 0, y, druck_breite_lesen(ziel), y, 0);
    druck_position_setzen(ziel, 0, y);
    for (int k = 0; k < 5; ++k) {
        const double ek = a.summen.ek[k];
        const double vk = a.summen.vk[k];
        jumbodruck_zeile(ziel, {{2, QStringLiteral("Summe-") + Kostenarten[k]}},
                         {{11, jumbodruck_betrag(ek)},
                          {14, ek != 0 ? jumbodruck_faktor(vk / ek) : QString()},
                          {20, jumbodruck_betrag(vk)}});
    }
    warten_beenden();
    druck_leerzeile_ausgeben(ziel);
    druck_beenden(ziel);
    druck_status_zuruecksetzen();
}

void jumbodruckschrift_uebernehmen() {
    if (!PreislistenLayout_gelesen) return;
    const PreislistenLayoutSatz& l = PreislistenLayout;
    Jumbodruckschrift = {l.AR_LISTE_KOPF_FONT,      l.AR_LISTE_KOPF_SIZE, l.AR_LISTE_KOPF_ITALIC != 0,
                         l.AR_LISTE_TAB_FONT,       l.AR_LISTE_TAB_SIZE,  l.AR_LISTE_TAB_BOLD != 0,
                         l.AR_LISTE_TAB_ITALIC != 0};
}

void jumbo_drucken(int16_t ziel, const Jumbokopf& kopf) {
    jumbodruckschrift_uebernehmen();
    // Without an article or time database the items are shown as missing; the run ends.
    artikeldatenbank_oeffnen(0, 0);
    zeitendatenbank_oeffnen(0, 0);
    Jumboauflistung a;
    try {
        if (Jumbodatenbank.offen() || jumbodatenbank_oeffnen(0, 0))
            a = jumbo_auflisten(Jumbodatenbank, Artikeldatenbank, Zeitendatenbank, kopf.schluessel);
    } catch (const Laufzeitfehler& f) {
        // Nothing is printed of a set that could not be read.
        fehlerbox_zeigen(QStringLiteral("Jumbo:Drucken!"), f.nummer, f.text);
        return;
    }
    jumbo_auflistung_drucken(ziel, kopf, a);
}
