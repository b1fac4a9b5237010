#include "letters/briefdruck.h"

#include "foundation/benachrichtigung.h"
#include "foundation/dokumentarten.h"
#include "foundation/druckeinstellungen.h"
#include "foundation/einstellungsgruppen.h"
#include "foundation/meldungen.h"
#include "letters/briefdatei.h"
#include "letters/brieflayout.h"
#include "platform/laufzeit.h"
#include "printing/briefkopf.h"
#include "printing/dokumentkopf.h"
#include "printing/druckmodul.h"
#include "printing/seitenkopf.h"
#include "printing/textumbruch.h"

#include <QDate>

#include <algorithm>

namespace {

constexpr double TWIPS_JE_CM = 567;

void schrift_setzen(int16_t ziel, const SchriftSatz& s) {
    QString name = s.Name;
    double groesse = s.Groesse;
    druck_schrift_setzen(ziel, s.Fett != 0 ? -1 : 0, s.Kursiv != 0 ? -1 : 0, name, groesse, 0);
}

// The page set-up of the letter's pages: list kind 13, top margin Rand_oben, the left
// margin Rand_links unless the kind prints without one.
void seite_einrichten(int16_t ziel, int16_t art, int16_t briefkopf) {
    const bool ohne_rand = art >= 0 && art <= DOKUMENTARTEN_LETZTE && Dokumentarten[size_t(art)].Druckoption[3] == -1;
    double rand_links = ohne_rand ? 0 : DruckLayout.Rand_links;
    druck_seite_einrichten(0, briefkopf, ziel, 13, rand_links, DruckLayout.Rand_oben, ohne_rand ? -1 : 0);
    if (Briefrahmen_drucken == -1 && ziel == ZIEL_DRUCKER)
        druck_linie_ziehen(ziel, 0, 0, Druckzustand.Seitenbreite, Druckzustand.Seitenhoehe, 1);
}

// Prints lines from the current y at x (cm), beginning a following page before a line
// that would start below the bottom margin.
// Whether the page being printed carries the firm letterhead (its lines at the foot end
// the page's text above them).
bool briefkopf_auf_seite = false;

void zeilen_drucken(int16_t ziel, int16_t art, const QStringList& zeilen, double x_cm, const SchriftSatz& schrift) {
    for (const QString& zeile : zeilen) {
        const double grenze = zeilen_grenze(ziel, briefkopf_auf_seite, DruckLayout.RE_RAND_UNTEN, schrift);
        if (druck_y_lesen(ziel) > grenze) {
            druck_seite_neu(ziel, 0);
            folgeseite_einrichten(ziel, art);
            schrift_setzen(ziel, schrift);
        }
        druck_text_ausgeben(ziel, x_cm, druck_y_lesen(ziel) / TWIPS_JE_CM, zeile);
    }
}

// The left edge (cm) of the subject and body lines: the stored one, or where it is 0 (the
// printable area's edge) that of the recipient's address block.
double textrand(double links_cm) { return links_cm != 0 ? links_cm : DruckLayout.RE_AN_LINKS; }

// The lines end at the page's right margin (Rand_rechts), as the letterhead's and the head's
// lines do, or further left where the document margin (RE_RAND_RECHTS) asks for it.
QStringList umbrechen(int16_t ziel, const QString& text, const SchriftSatz& s, double links_cm) {
    const double rand_cm = std::max({0.0, DruckLayout.Rand_rechts, DruckLayout.RE_RAND_RECHTS});
    const double breite = druck_breite_lesen(ziel) - TWIPS_JE_CM * rand_cm - TWIPS_JE_CM * links_cm;
    return brieftext_umbrechen(text, s.Name, s.Groesse, s.Fett, s.Kursiv, breite);
}

}  // namespace

QStringList brieftext_umbrechen(const QString& text, const QString& schrift, double groesse, int16_t fett,
                                int16_t kursiv, double breite) {
    Druckschrift f;
    f.Name = schrift;
    f.Groesse = groesse;
    f.Fett = fett != 0;
    f.Kursiv = kursiv != 0;
    return druck_text_umbrechen(text, f, breite);
}

void briefdruck_starten(QObject*) {
    druck_dokument_benennen(dokument_bezeichnung(Briefdokument.Dokumentart_Index, Briefdokument.Kopf.Dokumentnummer));
    const int16_t ziel = druckziel_waehlen(QStringLiteral("Ausdruck des Dokumentes ..."));
    Druckzustand.Druckziel_gemerkt = ziel;
    rechnungsspalten_lesen();
    brief_drucken(ziel == ZIEL_DRUCKER ? ZIEL_DRUCKER : ZIEL_BILDSCHIRM, Briefdokument.Dokumentart_Index);
    emit benachrichtigung().hauptfenster_geaendert();
}

void brief_drucken(int16_t ziel, int16_t art) {
    // The kinds as their file holds them now: the calculation program may have changed them.
    dokumentarten_auffrischen();
    druck_ansicht_zuruecksetzen();
    druck_seite_leeren(Druckzustand.Seitenbild, ziel);
    schrift_setzen(ziel, DruckLayout.ZEICHEN_FIRMA);
    brief_kopf_drucken(ziel, art);
    schrift_setzen(ziel, Brieflayout.WO_TEXT);
    warten_beginnen();
    const QStringList zeilen =
        umbrechen(ziel, Briefdokument.Brieftext, Brieflayout.WO_TEXT, textrand(Brieflayout.WO_TEX_LINKS));
    // The body begins at its own top, but never before one empty line below the subject.
    const double betreff_ende = druck_y_lesen(ziel);
    const double leerzeile = schriftmetrik().zeilenhoehe(druckschrift_aus(Brieflayout.WO_TEXT));
    druck_position_setzen(ziel, druck_x_lesen(ziel),
                          std::max(Brieflayout.WO_TEX_OBEN * TWIPS_JE_CM, betreff_ende + leerzeile));
    zeilen_drucken(ziel, art, zeilen, textrand(Brieflayout.WO_TEX_LINKS), Brieflayout.WO_TEXT);
    warten_beenden();
    druck_position_setzen(ziel, druck_x_lesen(ziel), druck_y_lesen(ziel) + 10);
    druck_leerzeile_ausgeben(ziel);
    druck_beenden(ziel);
    druck_status_zuruecksetzen();
}

void brief_kopf_drucken(int16_t ziel, int16_t art) {
    schrift_setzen(ziel, DruckLayout.ZEICHEN_FIRMA);
    seite_einrichten(ziel, art, 0);
    druck_seitenzahl_ausgeben(ziel, 0);
    briefkopf_auf_seite = DruckLayout.RE_AB_DRUCKEN == -1;
    seite_einrichten(ziel, art, briefkopf_auf_seite ? -1 : 0);
    const struct Dokumentkopf& k = Briefdokument.Kopf;
    ::Dokumentkopf.Fax = k.Fax_drucken;
    druck_anschriftkopf_ausgeben(ziel, k.Anrede, k.Name, k.Name2, k.Strasse, k.PLZ, k.Ort, k.Fax,
                                 briefdatum_text(k.Datum), k.Kundennummer, k.Dokumentnummer, k.Projektnummer,
                                 k.Projektname);
    druck_position_setzen(ziel, druck_x_lesen(ziel), DruckLayout.RE_MENGE_OBEN * TWIPS_JE_CM);
    betreff_ausgeben(ziel, art);
}

void betreff_ausgeben(int16_t ziel, int16_t) {
    schrift_setzen(ziel, Brieflayout.WO_TEXT);
    betreff_drucken(ziel);
}

void betreff_drucken(int16_t ziel) {
    schrift_setzen(ziel, Brieflayout.WO_BETR);
    warten_beginnen();
    const QStringList zeilen =
        umbrechen(ziel, Briefdokument.Betreff, Brieflayout.WO_BETR, textrand(Brieflayout.WO_BET_LINKS));
    // The subject begins at its own top, but on the first page never within the address
    // head: one empty line below the lowest of its lines.
    double oben = Brieflayout.WO_BET_OBEN * TWIPS_JE_CM;
    oben = std::max(oben, Anschriftkopf_unten + schriftmetrik().zeilenhoehe(druckschrift_aus(Brieflayout.WO_BETR)));
    druck_position_setzen(ziel, druck_x_lesen(ziel), oben);
    zeilen_drucken(ziel, Briefdokument.Dokumentart_Index, zeilen, textrand(Brieflayout.WO_BET_LINKS),
                   Brieflayout.WO_BETR);
    warten_beenden();
}

void folgeseite_einrichten(int16_t ziel, int16_t art) {
    briefkopf_auf_seite = false;
    seite_einrichten(ziel, art, 0);
    druck_seitenzahl_ausgeben(ziel, 0);
    druck_position_setzen(ziel, druck_x_lesen(ziel), DruckLayout.RE_ME2_OBEN * TWIPS_JE_CM);
}
