#include "printing/listenrahmen.h"

#include "foundation/einstellungswerte.h"
#include "foundation/formate.h"
#include "foundation/globale.h"
#include "platform/laufzeit.h"
#include "printing/druckmodul.h"
#include "printing/seitenkopf.h"

#include <QDate>

void listenlauf_beginnen(int16_t ziel) {
    druck_ansicht_zuruecksetzen();
    druck_seite_leeren(Druckzustand.Seitenbild, ziel);
}

void listenlauf_beenden(int16_t ziel) {
    druck_fusszeile_ausgeben(ziel, DruckLayout.Rand_links);
    druck_beenden(ziel);
    druck_status_zuruecksetzen();
}

void listenseite_einrichten(int16_t ziel, int16_t briefkopf, int16_t listenart, double kopf_oben_cm) {
    // The heads take the band from a line above their place to two lines below it; a page
    // number set into that band is printed one centimetre above the heads, on the title line.
    DruckLayoutSatz& l = DruckLayout;
    const double seitenzahl_oben = l.FO_SEITENZAHL_OBEN;
    if (kopf_oben_cm > 0 && seitenzahl_oben > kopf_oben_cm - 0.5 && seitenzahl_oben < kopf_oben_cm + 1.0)
        l.FO_SEITENZAHL_OBEN = kopf_oben_cm - 1.0;
    druck_seitenzahl_ausgeben(ziel, -1);
    l.FO_SEITENZAHL_OBEN = seitenzahl_oben;
    druck_seite_einrichten(0, briefkopf, ziel, listenart, DruckLayout.Rand_links, DruckLayout.Rand_oben, 0);
}

void listenschrift_setzen(int16_t ziel, SchriftSatz& schrift, int16_t fett) {
    const int16_t f = (fett == 0 || fett == -1) ? fett : schrift.Fett;
    druck_schrift_setzen(ziel, f, schrift.Kursiv, schrift.Name, schrift.Groesse, 0);
}

QString listentitel(const QString& name) {
    return name + QLatin1Char(' ') + Buchungsjahr + QStringLiteral(", Stand: ") +
           QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
}

double titel_y(int16_t ziel, double bezug_cm, const QString& musterwort) {
    Q_UNUSED(musterwort);  // the height of a text is the line height of its font
    const double hoehe = schriftmetrik().zeilenhoehe(druck_schrift_lesen(ziel));
    return (bezug_cm * 567 - 2 * hoehe) / 567;
}

void listentitel_drucken(int16_t ziel, double bezug_cm, const QString& musterwort, const QString& titel) {
    druck_text_ausgeben(ziel, DruckLayout.Rand_links, titel_y(ziel, bezug_cm, musterwort), titel);
}

void listenzeile_drucken(int16_t ziel, std::initializer_list<Listenfeld> felder) {
    const double y = zeile_y_cm(ziel);
    for (const Listenfeld& f : felder) {
        const QString text = rechts_trimmen(f.text);
        if (f.rechtsbuendig)
            rechtsbuendig_drucken(ziel, f.spalte_cm, y, text);
        else
            druck_text_ausgeben(ziel, f.spalte_cm, y, text);
    }
}

QString listenbetrag(double wert, bool null_zeigen) {
    const double w = wert;
    return betrag_formatieren(w, 0, null_zeigen ? -1 : 0, -1, 2);
}

double rechtsbuendig_cm(int16_t ziel, double spalte_cm, const QString& text) {
    return druck_rechtsbuendig_berechnen(ziel, spalte_cm * 567, text) / 567;
}

void rechtsbuendig_drucken(int16_t ziel, double spalte_cm, double y_cm, const QString& text) {
    druck_text_ausgeben(ziel, rechtsbuendig_cm(ziel, spalte_cm, text), y_cm, text);
}

double zeile_y_cm(int16_t ziel) { return druck_y_lesen(ziel) / 567; }

bool seitenumbruch_faellig(int16_t ziel, double unten_cm) {
    return druck_y_lesen(ziel) > Druckzustand.Seitenhoehe - 567 * unten_cm;
}

void folgezeilen_drucken(int16_t ziel, double x_cm, std::initializer_list<QString> texte) {
    if (Druck_Zeile != 1 && Druck_Zeile != -1) return;
    for (const QString& t : texte) {
        if (trimmen(t).isEmpty()) continue;
        druck_text_ausgeben(ziel, x_cm, zeile_y_cm(ziel), rechts_trimmen(t));
    }
}

void spaltenlinien_ziehen(int16_t ziel, double tabellenkopf, double y, std::initializer_list<double> spalten_cm) {
    for (const double x : spalten_cm) druck_hilfslinie_ziehen(ziel, x * 567, tabellenkopf, x * 567, y, 0);
}

void querlinie_ziehen(int16_t ziel, bool hilfslinie) {
    const double y = druck_y_lesen(ziel);
    if (hilfslinie)
        druck_hilfslinie_ziehen(ziel, 0, y, Druckzustand.Seitenbreite, y, 0);
    else
        druck_linie_ziehen(ziel, 0, y, Druckzustand.Seitenbreite, y, 0);
}

void randlinie_ziehen(int16_t ziel, bool hilfslinie) {
    const double y = druck_y_lesen(ziel);
    const double links = DruckLayout.Rand_links * 567;
    const double rechts = Druckzustand.Seitenbreite - DruckLayout.Rand_rechts * 567;
    if (hilfslinie)
        druck_hilfslinie_ziehen(ziel, links, y, rechts, y, 0);
    else
        druck_linie_ziehen(ziel, links, y, rechts, y, 0);
}

double musterbreite(int16_t ziel, QChar zeichen, int anzahl) {
    return schriftmetrik().textbreite(druck_schrift_lesen(ziel), QString(anzahl, zeichen));
}

QString tagesdatum_text(double tag) { return datum_aus_tagzahl(tag).toString(QStringLiteral("dd.MM.yyyy")); }

Twipszeile::Twipszeile(int16_t ziel) : ziel_(ziel), y_(druck_y_lesen(ziel)) {}

void Twipszeile::ab(double x, const QString& text) const { druck_text_twips_ausgeben(ziel_, x, y_, text); }

void Twipszeile::bis(double x, const QString& text) const {
    druck_text_twips_ausgeben(ziel_, druck_rechtsbuendig_berechnen(ziel_, x, text), y_, text);
}
