#include "articles/preisliste.h"

#include "articles/artikeldatenbank.h"
#include "articles/artikelfelder.h"
#include "foundation/druckeinstellungen.h"
#include "foundation/einstellungsgruppen.h"
#include "foundation/einstellungsspeicher.h"
#include "foundation/einstellungswerte.h"
#include "foundation/formate.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/stammdaten.h"
#include "platform/datenbank.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "printing/briefkopf.h"
#include "printing/druckausgabe.h"
#include "printing/druckeinpassung.h"
#include "printing/druckmodul.h"
#include "printing/seitenkopf.h"

#include <QDate>

#include <algorithm>
#include <cmath>
#include <variant>
#include <vector>

namespace {

using PreislistenWert =
    std::variant<double PreislistenLayoutSatz::*, int16_t PreislistenLayoutSatz::*, QString PreislistenLayoutSatz::*>;
struct PreislistenSchluessel {
    const char* name;
    PreislistenWert wert;
};

// Every key of the layout, in the order they are written.
const PreislistenSchluessel PREISLISTEN_SCHLUESSEL[] = {
    {"AR_RAND_OBEN", &PreislistenLayoutSatz::AR_RAND_OBEN},
    {"AR_RAND_LINKS", &PreislistenLayoutSatz::AR_RAND_LINKS},
    {"AR_RAND_UNTEN", &PreislistenLayoutSatz::AR_RAND_UNTEN},
    {"AR_RAND_RECHTS", &PreislistenLayoutSatz::AR_RAND_RECHTS},
    {"AR_KOPF_OBEN", &PreislistenLayoutSatz::AR_KOPF_OBEN},
    {"AR_KOPF_LINKS", &PreislistenLayoutSatz::AR_KOPF_LINKS},
    {"AR_FUSS_OBEN", &PreislistenLayoutSatz::AR_FUSS_OBEN},
    {"AR_FUSS_LINKS", &PreislistenLayoutSatz::AR_FUSS_LINKS},
    {"AR_TITEL_OBEN", &PreislistenLayoutSatz::AR_TITEL_OBEN},
    {"AR_TITEL_LINKS", &PreislistenLayoutSatz::AR_TITEL_LINKS},
    {"AR_BEZ_LINKS", &PreislistenLayoutSatz::AR_BEZ_LINKS},
    {"AR_ARTIKEL_LINKS", &PreislistenLayoutSatz::AR_ARTIKEL_LINKS},
    {"AR_PREIS_LINKS", &PreislistenLayoutSatz::AR_PREIS_LINKS},
    {"AR_BEZ_OBEN", &PreislistenLayoutSatz::AR_BEZ_OBEN},
    {"AR_ARTIKEL_DRUCKEN", &PreislistenLayoutSatz::AR_ARTIKEL_DRUCKEN},
    {"AR_LISTE_KOPF_FONT", &PreislistenLayoutSatz::AR_LISTE_KOPF_FONT},
    {"AR_LISTE_KOPF_SIZE", &PreislistenLayoutSatz::AR_LISTE_KOPF_SIZE},
    {"AR_LISTE_KOPF_BOLD", &PreislistenLayoutSatz::AR_LISTE_KOPF_BOLD},
    {"AR_LISTE_KOPF_ITALIC", &PreislistenLayoutSatz::AR_LISTE_KOPF_ITALIC},
    {"AR_LISTE_TAB_FONT", &PreislistenLayoutSatz::AR_LISTE_TAB_FONT},
    {"AR_LISTE_TAB_SIZE", &PreislistenLayoutSatz::AR_LISTE_TAB_SIZE},
    {"AR_LISTE_TAB_BOLD", &PreislistenLayoutSatz::AR_LISTE_TAB_BOLD},
    {"AR_LISTE_TAB_ITALIC", &PreislistenLayoutSatz::AR_LISTE_TAB_ITALIC},
    {"AR_LISTE_BEZEICHNUNG", &PreislistenLayoutSatz::AR_LISTE_BEZEICHNUNG},
    {"AR_LISTE_KOPF_TEXT1", &PreislistenLayoutSatz::AR_LISTE_KOPF_TEXT1},
    {"AR_LISTE_KOPF_TEXT2", &PreislistenLayoutSatz::AR_LISTE_KOPF_TEXT2},
    {"AR_LISTE_FUSS_TEXT1", &PreislistenLayoutSatz::AR_LISTE_FUSS_TEXT1},
    {"AR_LISTE_FUSS_TEXT2", &PreislistenLayoutSatz::AR_LISTE_FUSS_TEXT2},
};

QString preisliste_abschnitt() { return Abschnittsvorsatz() + QStringLiteral("Artikel"); }

// The fields the list reads of an article, in this order.
const char* const PREISLISTE_FELDER[] = {"kurztext", "ersatz2",     "A_Bezeichnung2", "material",      "lager",
                                         "fremd",    "maschinen",   "lohn",           "f_material",    "f_lager",
                                         "f_fremd",  "f_maschinen", "f_lohn",         "B_Preiseinheit"};

void preisliste_schrift(int16_t ziel, QString& name, double& groesse, int16_t fett, int16_t kursiv) {
    druck_schrift_setzen(ziel, fett, kursiv, name, groesse, 0);
}

void preisliste_kopfschrift(int16_t ziel) {
    PreislistenLayoutSatz& l = PreislistenLayout;
    preisliste_schrift(ziel, l.AR_LISTE_KOPF_FONT, l.AR_LISTE_KOPF_SIZE, l.AR_LISTE_KOPF_BOLD, l.AR_LISTE_KOPF_ITALIC);
}

// The right end of the prices (twips): their column, or the right margin where the column
// lies past it.
double preisliste_preis_rechts(int16_t ziel) {
    return std::min(PreislistenLayout.AR_PREIS_LINKS * 567, seiten_rechter_rand(druck_breite_lesen(ziel)));
}

// A text at (x, y) in cm, cut at the right margin.
void preisliste_text(int16_t ziel, double x, double y, const QString& text) {
    druck_text_ausgeben(ziel, x, y, druck_text_bis_rand(ziel, x * 567, text));
}

// A text and the one under it, a line of the current font lower (both at x, y in cm).
void preisliste_zwei_zeilen(int16_t ziel, double x, double y, const QString& erste, const QString& zweite) {
    preisliste_text(ziel, x, y, erste);
    preisliste_text(ziel, x, y + schriftmetrik().zeilenhoehe(druck_schrift_lesen(ziel)) / 567, zweite);
}

// One article: a new page when its line would start below the bottom margin, then its
// short text, its key when chosen, its price ending at the price column and its second
// designation line under it.
// The end of the printable room: the sheet's end, above the letterhead's lines at the foot
// when the letterhead is printed.
double preisliste_fuss_ende() {
    if (DruckLayout.STAMM_DRUCKEN != -1) return Druckzustand.Seitenhoehe;
    return briefkopf_fuss_oben(Druckzustand.Seitenbreite, Druckzustand.Seitenhoehe);
}

// The y (cm) of the first foot line: its place, higher where the two foot lines in the head
// font would not end above the end of the printable room.
double preisliste_fuss_y() {
    const PreislistenLayoutSatz& l = PreislistenLayout;
    Druckschrift s;
    s.Name = l.AR_LISTE_KOPF_FONT.trimmed().size() < 3 ? QStringLiteral("Arial") : l.AR_LISTE_KOPF_FONT;
    s.Groesse = l.AR_LISTE_KOPF_SIZE <= 0 ? 9 : l.AR_LISTE_KOPF_SIZE;
    s.Fett = l.AR_LISTE_KOPF_BOLD != 0;
    s.Kursiv = l.AR_LISTE_KOPF_ITALIC != 0;
    const double hoehe = 2 * schriftmetrik().zeilenhoehe(s);
    return std::min(l.AR_FUSS_LINKS, (preisliste_fuss_ende() - hoehe) / 567);
}

// The lowest y an article line may reach: the end of the printable room, and the foot lines
// where they stand below the column heads.
double preisliste_ende() {
    const PreislistenLayoutSatz& l = PreislistenLayout;
    double ende = preisliste_fuss_ende();
    if (l.AR_FUSS_LINKS > l.AR_BEZ_OBEN && !(l.AR_LISTE_FUSS_TEXT1.isEmpty() && l.AR_LISTE_FUSS_TEXT2.isEmpty()))
        ende = std::min(ende, preisliste_fuss_y() * 567);
    return ende;
}

// The title, the two head lines and the row of column heads as blocks at their places (in
// the head font, each cut at the right margin as it is printed), moved below the
// letterhead's lines where the letterhead is printed and in their way.
QList<Kopfblock> preisliste_kopf_setzen(int16_t ziel, const QString& titel) {
    const PreislistenLayoutSatz& l = PreislistenLayout;
    const Druckschrift schrift = druck_schrift_lesen(ziel);
    const Schriftmetrik& m = schriftmetrik();
    const double zeile = m.zeilenhoehe(schrift);
    auto breite = [&](double x, const QString& text) {
        return m.textbreite(schrift, druck_text_bis_rand(ziel, x * 567, text));
    };
    QList<Kopfblock> kopf{
        {l.AR_TITEL_OBEN * 567, l.AR_TITEL_LINKS * 567, breite(l.AR_TITEL_OBEN, titel), zeile},
        {l.AR_KOPF_OBEN * 567, l.AR_KOPF_LINKS * 567,
         std::max(breite(l.AR_KOPF_OBEN, l.AR_LISTE_KOPF_TEXT1), breite(l.AR_KOPF_OBEN, l.AR_LISTE_KOPF_TEXT2)),
         2 * zeile},
        {0, l.AR_BEZ_OBEN * 567, Druckzustand.Seitenbreite, zeile},
    };
    if (DruckLayout.STAMM_DRUCKEN == -1)
        kopfbloecke_unter_briefkopf(Druckzustand.Seitenbreite, Druckzustand.Seitenhoehe, kopf, {seitenzahl_block()});
    return kopf;
}

void preisliste_zeile(int16_t ziel, const QVariantList& w) {
    const PreislistenLayoutSatz& l = PreislistenLayout;
    const double zeilen = w.at(2).toString().isEmpty() ? 1 : 2;
    const double bedarf = zeilen * schriftmetrik().zeilenhoehe(druck_schrift_lesen(ziel));
    if (druck_y_lesen(ziel) > Druckzustand.Seitenhoehe - 567 * l.AR_RAND_UNTEN ||
        druck_y_lesen(ziel) + bedarf > preisliste_ende()) {
        druck_seite_neu(ziel, 0);
        preisliste_kopf_drucken(ziel);
    }
    double y = druck_y_lesen(ziel);
    std::array<QString, 5> werte, faktoren;
    for (size_t i = 0; i < 5; ++i) {
        werte[i] = w.at(static_cast<qsizetype>(3 + i)).toString();
        faktoren[i] = w.at(static_cast<qsizetype>(8 + i)).toString();
    }
    const QVariant einheit = w.at(13);
    const QString preis = preisliste_preistext(preisliste_preis(werte, faktoren),
                                               preisliste_preiseinheit(einheit.isValid() ? einheit.toLongLong() : 0));
    // Each column ends before the next begins; the price is printed whole.
    std::vector<Druckzeilentext> spalten{{l.AR_BEZ_LINKS * 567, w.at(1).toString()}};
    if (l.AR_ARTIKEL_DRUCKEN == -1) spalten.push_back({l.AR_ARTIKEL_LINKS * 567, w.at(0).toString()});
    spalten.push_back({druck_rechtsbuendig_berechnen(ziel, preisliste_preis_rechts(ziel), preis), preis, true});
    druck_zeile_einpassen(ziel, y, spalten);
    const QString zweite = w.at(2).toString();
    if (!zweite.isEmpty()) {
        y = druck_y_lesen(ziel);
        druck_text_twips_ausgeben(ziel, l.AR_BEZ_LINKS * 567, y,
                                  druck_text_bis_rand(ziel, l.AR_BEZ_LINKS * 567, zweite));
    }
}

}  // namespace

void preisliste_layout_lesen() {
    stammdaten_lesen();
    rechnungskopf_lesen();
    const QString abschnitt = preisliste_abschnitt();
    const QString datei = mandantendatei_pfad();
    const PreislistenLayoutSatz vorgabe;
    PreislistenLayoutSatz& l = PreislistenLayout;
    for (const PreislistenSchluessel& s : PREISLISTEN_SCHLUESSEL) {
        const QString name = QString::fromUtf8(s.name);
        if (const auto* zahl = std::get_if<double PreislistenLayoutSatz::*>(&s.wert)) {
            l.*(*zahl) = ini_zahl_lesen(abschnitt, name, zahl_text(vorgabe.*(*zahl)), datei);
        } else if (const auto* ganz = std::get_if<int16_t PreislistenLayoutSatz::*>(&s.wert)) {
            try {
                l.*(*ganz) = ganzzahl16(ini_ganzzahl_lesen(abschnitt, name, vorgabe.*(*ganz), datei));
            } catch (const Laufzeitfehler&) {
                l.*(*ganz) = vorgabe.*(*ganz);  // beyond 16 bits: the default
            }
        } else {
            const auto text = std::get<QString PreislistenLayoutSatz::*>(s.wert);
            l.*text = ini_lesen(abschnitt, name, vorgabe.*text, datei);
        }
    }
    briefkopf_lesen();
    PreislistenLayout_gelesen = true;
}

bool preisliste_layout_schreiben() {
    warten_beginnen();
    const QString abschnitt = preisliste_abschnitt();
    const QString datei = mandantendatei_pfad();
    const PreislistenLayoutSatz& l = PreislistenLayout;
    for (const PreislistenSchluessel& s : PREISLISTEN_SCHLUESSEL) {
        QString wert;
        if (const auto* zahl = std::get_if<double PreislistenLayoutSatz::*>(&s.wert))
            wert = zahl_text(l.*(*zahl));
        else if (const auto* ganz = std::get_if<int16_t PreislistenLayoutSatz::*>(&s.wert))
            wert = zahl_text(l.*(*ganz));
        else
            wert = l.*std::get<QString PreislistenLayoutSatz::*>(s.wert);
        if (!ini_schreiben_ok(abschnitt, QString::fromUtf8(s.name), wert, datei)) {
            // The file refused the write: the keys from here on keep their old values.
            constexpr int nummer = 75;
            warten_beenden();
            fehler_anzeigen(QStringLiteral("Ein Fehler ist aufgetreten ! Nr.:") + zahl_text(nummer) +
                                QStringLiteral("\r\n") + fehlertext(nummer) + QStringLiteral(": ") + datei,
                            MB_KRITISCH, QStringLiteral("AR_PARAMETER_SAVE !") + zahl_text(nummer));
            return false;
        }
    }
    warten_beenden();
    return true;
}

double preisliste_preis(const std::array<QString, 5>& werte, const std::array<QString, 5>& faktoren) {
    double preis = 0;
    for (size_t i = 0; i < 5; ++i) {
        if (!Preisanteile[i]) continue;
        const double wert = zahl_lesen(werte[i]);
        const double faktor = zahl_lesen(faktoren[i]);
        if (wert > 0 && faktor > 0) preis += kostenart_vk(wert, faktor);
    }
    return preis;
}

int64_t preisliste_preiseinheit(int64_t position) {
    if (position < 0 || position > 6) return 1;
    int64_t einheit = 1;
    for (int64_t i = 0; i < position; ++i) einheit *= 10;
    return einheit;
}

QString preisliste_preistext(double preis, int64_t preiseinheit) {
    QString text = betrag_mit_vornull(betrag_formatieren(preis, 0, 0, -1, 2));
    if (!text.isEmpty() && preiseinheit != 1) text += QStringLiteral(" / ") + QString::number(preiseinheit);
    return text;
}

void preisliste_kopf_drucken(int16_t ziel) {
    PreislistenLayoutSatz& l = PreislistenLayout;
    druck_seitenzahl_ausgeben(ziel, -1);
    druck_seite_einrichten(0, DruckLayout.STAMM_DRUCKEN, ziel, 12, DruckLayout.Rand_links, DruckLayout.Rand_oben, 0);
    preisliste_kopfschrift(ziel);
    const QString titel = l.AR_LISTE_BEZEICHNUNG + QStringLiteral(", Stand: ") +
                          QDate::currentDate().toString(QStringLiteral("dd.MM.yy"));
    const QList<Kopfblock> kopf = preisliste_kopf_setzen(ziel, titel);
    preisliste_text(ziel, l.AR_TITEL_OBEN, kopf[0].y / 567, titel);
    preisliste_zwei_zeilen(ziel, l.AR_KOPF_OBEN, kopf[1].y / 567, l.AR_LISTE_KOPF_TEXT1, l.AR_LISTE_KOPF_TEXT2);
    preisliste_zwei_zeilen(ziel, l.AR_FUSS_OBEN, preisliste_fuss_y(), l.AR_LISTE_FUSS_TEXT1, l.AR_LISTE_FUSS_TEXT2);
    const QString preis = QStringLiteral("Preis");
    const double preis_x =
        (preisliste_preis_rechts(ziel) - schriftmetrik().textbreite(druck_schrift_lesen(ziel), preis)) / 567;
    if (l.AR_ARTIKEL_DRUCKEN == -1)
        druck_tabellenzeile_einpassen(ziel, kopf[2].y / 567,
                                      {{l.AR_BEZ_LINKS, QStringLiteral("Artikel")},
                                       {preis_x, preis, true},
                                       {l.AR_ARTIKEL_LINKS, QStringLiteral("Artikel-Nr.")}});
    else
        druck_tabellenzeile_einpassen(ziel, kopf[2].y / 567,
                                      {{l.AR_BEZ_LINKS, QStringLiteral("Artikel")}, {preis_x, preis, true}});
    const double y = druck_y_lesen(ziel);
    druck_hilfslinie_ziehen(ziel, 0, y, Druckzustand.Seitenbreite, y, 0);
    preisliste_schrift(ziel, l.AR_LISTE_TAB_FONT, l.AR_LISTE_TAB_SIZE, l.AR_LISTE_TAB_BOLD, l.AR_LISTE_TAB_ITALIC);
}

void preisliste_drucken(int16_t ziel) {
    if (!Artikeldatenbank.offen() && !artikeldatenbank_oeffnen(0, 0)) return;
    Druckzustand.Druckziel_gemerkt = ziel;
    druck_ansicht_zuruecksetzen();
    druck_seite_leeren(Druckzustand.Seitenbild, ziel);
    preisliste_kopf_drucken(ziel);
    QStringList felder;
    for (const char* f : PREISLISTE_FELDER) felder << QString::fromUtf8(f);
    QString fehler;
    // Row by row as the database gives them: a list of any length in the memory of one line.
    try {
        Artikeldatenbank.spalten_lesen(Abfrage{QStringLiteral("Artikel"), {}, {{QStringLiteral("kurztext"), false}}},
                                       felder, [ziel](int64_t, const QVariantList& w) { preisliste_zeile(ziel, w); });
    } catch (const Laufzeitfehler& f) {
        fehler =
            fehlernr_text(QStringLiteral("Die Artikel konnten nicht vollständig gelesen werden; die Preisliste ist "
                                         "unvollständig!"),
                          f.nummer, f.text);
    }
    druck_fusszeile_ausgeben(ziel, DruckLayout.Rand_links);
    druck_leerzeile_ausgeben(ziel);
    druck_beenden(ziel);
    druck_status_zuruecksetzen();
    if (!fehler.isEmpty()) meldung_zeigen(fehler, MB_KRITISCH, QStringLiteral("Problem"));
}
