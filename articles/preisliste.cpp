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
#include "printing/druckerausgabe.h"
#include "printing/druckmodul.h"
#include "printing/seitenkopf.h"
#include "printing/textumbruch.h"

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

// A font of the layout as the print sets it (druck_schrift_setzen).
Druckschrift preisliste_druckschrift(const QString& name, double groesse, int16_t fett, int16_t kursiv) {
    Druckschrift s;
    s.Name = name.trimmed().size() < 3 ? QStringLiteral("Arial") : name;
    s.Groesse = groesse <= 0 ? 9 : groesse;
    s.Fett = fett != 0;
    s.Kursiv = kursiv != 0;
    return s;
}

// The least distance of a line from the printable area's edge (twips): 1 mm.
constexpr double PREISLISTE_RANDABSTAND = 0.1 * 567;

// The head font (title, head and foot lines, column heads).
Druckschrift preisliste_kopfschrift_satz() {
    const PreislistenLayoutSatz& l = PreislistenLayout;
    return preisliste_druckschrift(l.AR_LISTE_KOPF_FONT, l.AR_LISTE_KOPF_SIZE, l.AR_LISTE_KOPF_BOLD,
                                   l.AR_LISTE_KOPF_ITALIC);
}

QString preisliste_titel() {
    return PreislistenLayout.AR_LISTE_BEZEICHNUNG + QStringLiteral(", Stand: ") +
           QDate::currentDate().toString(QStringLiteral("dd.MM.yy"));
}

// The lines of texts printed one under the other from x (cm) in the head font: each text
// wrapped within the room up to the right margin (rechts, twips), an empty one an empty line.
QStringList preisliste_umbrechen(double rechts, double x, std::initializer_list<QString> texte) {
    QStringList zeilen;
    for (const QString& t : texte) zeilen += druck_text_umbrechen(t, preisliste_kopfschrift_satz(), rechts - x * 567);
    return zeilen;
}

double preisliste_breiteste(const QStringList& zeilen) {
    double breite = 0;
    for (const QString& z : zeilen)
        breite = std::max(breite, schriftmetrik().textbreite(preisliste_kopfschrift_satz(), z));
    return breite;
}

// The page of the list on a page of that size (twips): the title, the head lines and the foot lines
// wrapped within the room from their places to the right margin, so that every text typed is
// printed whole; the title, the head lines and the row of column heads each moved below a
// block above it that they would meet, and below the letterhead's lines where the letterhead
// is printed; the foot lines higher where they would not end above the end of the printable
// room (the sheet's end, or the letterhead's lines at the foot); and the room of the articles.
struct Preislistenseite {
    QStringList titel, kopf, fuss;
    double titel_y = 0, kopf_y = 0, spalten_y = 0, fuss_y = 0;
    double artikel_oben = 0;   // below the column heads and their rule
    double artikel_unten = 0;  // the lowest y an article line may reach
};

Preislistenseite preisliste_seite_planen(double breite, double hoehe) {
    const PreislistenLayoutSatz& l = PreislistenLayout;
    const double rechts = seiten_rechter_rand(breite);
    const double zeile = schriftmetrik().zeilenhoehe(preisliste_kopfschrift_satz());
    Preislistenseite p;
    p.titel = preisliste_umbrechen(rechts, l.AR_TITEL_OBEN, {preisliste_titel()});
    p.kopf = preisliste_umbrechen(rechts, l.AR_KOPF_OBEN, {l.AR_LISTE_KOPF_TEXT1, l.AR_LISTE_KOPF_TEXT2});
    p.fuss = preisliste_umbrechen(rechts, l.AR_FUSS_OBEN, {l.AR_LISTE_FUSS_TEXT1, l.AR_LISTE_FUSS_TEXT2});
    QList<Kopfblock> kopf{
        {l.AR_TITEL_OBEN * 567, l.AR_TITEL_LINKS * 567, preisliste_breiteste(p.titel), double(p.titel.size()) * zeile},
        {l.AR_KOPF_OBEN * 567, l.AR_KOPF_LINKS * 567, preisliste_breiteste(p.kopf), double(p.kopf.size()) * zeile},
        {0, l.AR_BEZ_OBEN * 567, breite, zeile},
    };
    kopfbloecke_trennen(kopf, {seitenzahl_block()});
    if (DruckLayout.STAMM_DRUCKEN == -1) kopfbloecke_unter_briefkopf(breite, hoehe, kopf, {seitenzahl_block()});
    p.titel_y = kopf[0].y;
    p.kopf_y = kopf[1].y;
    p.spalten_y = kopf[2].y;
    // The end of the printable room: a millimetre above the printable area's end, so that no
    // line reaches the sheet's 5 mm edge, which many printers leave blank; above the
    // letterhead's lines at the foot where the letterhead is printed.
    const double ende =
        DruckLayout.STAMM_DRUCKEN != -1 ? hoehe - PREISLISTE_RANDABSTAND : briefkopf_fuss_oben(breite, hoehe);
    p.fuss_y = std::min(l.AR_FUSS_LINKS * 567, ende - double(p.fuss.size()) * zeile);
    // The row of column heads, then an empty line under its rule.
    p.artikel_oben = p.spalten_y + 2 * zeile;
    p.artikel_unten = ende;
    if (l.AR_FUSS_LINKS > l.AR_BEZ_OBEN && !(l.AR_LISTE_FUSS_TEXT1.isEmpty() && l.AR_LISTE_FUSS_TEXT2.isEmpty()))
        p.artikel_unten = std::min(ende, p.fuss_y);
    return p;
}

// Lines one under the other from (x cm, y twips) in the current font.
void preisliste_zeilen_drucken(int16_t ziel, double x, double y, const QStringList& zeilen) {
    const double zeile = schriftmetrik().zeilenhoehe(druck_schrift_lesen(ziel));
    for (qsizetype i = 0; i < zeilen.size(); ++i)
        druck_text_ausgeben(ziel, x, (y + double(i) * zeile) / 567, druck_text_bis_rand(ziel, x * 567, zeilen[i]));
}

// The columns of an article's line, left to right: each text that may wrap (short text, key)
// wraps within the room up to a gap before the next column that holds a text (the last up to
// the right margin) and begins a gap after the end of the one before it; the price is
// printed whole on the first line.
struct Preislistenspalte {
    double x = 0;
    QStringList zeilen;
};
std::vector<Preislistenspalte> preisliste_spalten(int16_t ziel, std::vector<Druckzeilentext> texte) {
    std::stable_sort(texte.begin(), texte.end(),
                     [](const Druckzeilentext& a, const Druckzeilentext& b) { return a.x < b.x; });
    const Druckschrift schrift = druck_schrift_lesen(ziel);
    const Schriftmetrik& m = schriftmetrik();
    const double rand = seiten_rechter_rand(druck_breite_lesen(ziel));
    std::vector<Preislistenspalte> spalten;
    double ende_vorher = -1e9;
    for (size_t i = 0; i < texte.size(); ++i) {
        const Druckzeilentext& t = texte[i];
        if (t.text.isEmpty()) continue;
        Preislistenspalte s{t.x, {t.text}};
        if (!t.ganz) {
            s.x = std::max(t.x, ende_vorher + DRUCK_SPALTENABSTAND);
            double bis = rand + DRUCK_SPALTENABSTAND;
            for (size_t j = i + 1; j < texte.size(); ++j)
                if (!texte[j].text.isEmpty()) {
                    bis = texte[j].x;
                    break;
                }
            const double breite = std::min(bis - DRUCK_SPALTENABSTAND, rand) - s.x;
            s.zeilen = druck_text_umbrechen(t.text, schrift, breite);
            // A column narrower than a centimetre: its lines end there all the same.
            for (QString& z : s.zeilen) z = druck_text_bis(ziel, s.x, bis, z);
        }
        for (const QString& z : s.zeilen) ende_vorher = std::max(ende_vorher, s.x + m.textbreite(schrift, z));
        spalten.push_back(s);
    }
    return spalten;
}

// One article: its short text and, when chosen, its key, each wrapped within its column, its
// price ending at the price column, and its second designation line under them, wrapped at
// the right margin; so that every text of it is printed whole. A new page first when its
// line would start below the bottom margin or its lines would reach past the end of the
// articles' room (ende, twips).
void preisliste_zeile(int16_t ziel, const QVariantList& w, double ende) {
    const PreislistenLayoutSatz& l = PreislistenLayout;
    std::array<QString, 5> werte, faktoren;
    for (size_t i = 0; i < 5; ++i) {
        werte[i] = w.at(static_cast<qsizetype>(3 + i)).toString();
        faktoren[i] = w.at(static_cast<qsizetype>(8 + i)).toString();
    }
    const QVariant einheit = w.at(13);
    const QString preis = preisliste_preistext(preisliste_preis(werte, faktoren),
                                               preisliste_preiseinheit(einheit.isValid() ? einheit.toLongLong() : 0));
    std::vector<Druckzeilentext> texte{{l.AR_BEZ_LINKS * 567, w.at(1).toString()}};
    if (l.AR_ARTIKEL_DRUCKEN == -1) texte.push_back({l.AR_ARTIKEL_LINKS * 567, w.at(0).toString()});
    texte.push_back({druck_rechtsbuendig_berechnen(ziel, preisliste_preis_rechts(ziel), preis), preis, true});
    const std::vector<Preislistenspalte> spalten = preisliste_spalten(ziel, texte);
    qsizetype reihen = 1;
    for (const Preislistenspalte& s : spalten) reihen = std::max(reihen, s.zeilen.size());
    const QString zweite = w.at(2).toString();
    const QStringList zweite_zeilen =
        zweite.isEmpty() ? QStringList()
                         : druck_text_umbrechen(zweite, druck_schrift_lesen(ziel),
                                                seiten_rechter_rand(druck_breite_lesen(ziel)) - l.AR_BEZ_LINKS * 567);
    const double zeile = schriftmetrik().zeilenhoehe(druck_schrift_lesen(ziel));
    const double bedarf = double(reihen + zweite_zeilen.size()) * zeile;
    if (druck_y_lesen(ziel) > Druckzustand.Seitenhoehe - 567 * l.AR_RAND_UNTEN || druck_y_lesen(ziel) + bedarf > ende) {
        druck_seite_neu(ziel, 0);
        preisliste_kopf_drucken(ziel);
    }
    const double y = druck_y_lesen(ziel);
    for (const Preislistenspalte& s : spalten)
        for (qsizetype r = 0; r < s.zeilen.size(); ++r)
            druck_text_twips_ausgeben(ziel, s.x, y + double(r) * zeile, s.zeilen[r]);
    druck_position_setzen(ziel, 0, y + double(reihen) * zeile);
    for (const QString& z : zweite_zeilen)
        druck_text_twips_ausgeben(ziel, l.AR_BEZ_LINKS * 567, druck_y_lesen(ziel),
                                  druck_text_bis_rand(ziel, l.AR_BEZ_LINKS * 567, z));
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

Geld preisliste_preis(const std::array<QString, 5>& werte, const std::array<QString, 5>& faktoren) {
    Geld preis;
    for (size_t i = 0; i < 5; ++i) {
        if (!Preisanteile[i]) continue;
        const double wert = zahl_lesen(werte[i]);
        const double faktor = zahl_lesen(faktoren[i]);
        if (wert > 0 && faktor > 0) preis += kostenart_vk_geld(wert, faktor);
    }
    return preis;
}

int64_t preisliste_preiseinheit(int64_t position) {
    if (position < 0 || position > 6) return 1;
    int64_t einheit = 1;
    for (int64_t i = 0; i < position; ++i) einheit *= 10;
    return einheit;
}

QString preisliste_preistext(Geld preis, int64_t preiseinheit) {
    QString text = betrag_mit_vornull(betrag_formatieren(preis, 0, 0, -1));
    if (!text.isEmpty() && preiseinheit != 1) text += QStringLiteral(" / ") + QString::number(preiseinheit);
    return text;
}

bool preisliste_seite_hat_platz() {
    const PreislistenLayoutSatz& l = PreislistenLayout;
    // The chosen printer's sheet, which the preview takes too, less the edge a printer leaves
    // blank: no print is begun for it.
    const double rand = 2 * PDF_RAND_MM / 10 * 567;
    const QSizeF blatt = drucker_seitengroesse();
    const double breite = blatt.width() - rand, hoehe = blatt.height() - rand;
    const Preislistenseite seite = preisliste_seite_planen(breite, hoehe);
    const double zeile = schriftmetrik().zeilenhoehe(
        preisliste_druckschrift(l.AR_LISTE_TAB_FONT, l.AR_LISTE_TAB_SIZE, l.AR_LISTE_TAB_BOLD, l.AR_LISTE_TAB_ITALIC));
    return seite.artikel_oben + zeile <= seite.artikel_unten && seite.artikel_oben <= hoehe - 567 * l.AR_RAND_UNTEN;
}

void preisliste_kopf_drucken(int16_t ziel) {
    PreislistenLayoutSatz& l = PreislistenLayout;
    druck_seitenzahl_ausgeben(ziel, -1);
    druck_seite_einrichten(0, DruckLayout.STAMM_DRUCKEN, ziel, 12, DruckLayout.Rand_links, DruckLayout.Rand_oben, 0);
    preisliste_kopfschrift(ziel);
    const Preislistenseite seite = preisliste_seite_planen(druck_breite_lesen(ziel), druck_hoehe_lesen(ziel));
    preisliste_zeilen_drucken(ziel, l.AR_TITEL_OBEN, seite.titel_y, seite.titel);
    preisliste_zeilen_drucken(ziel, l.AR_KOPF_OBEN, seite.kopf_y, seite.kopf);
    preisliste_zeilen_drucken(ziel, l.AR_FUSS_OBEN, seite.fuss_y, seite.fuss);
    const QString preis = QStringLiteral("Preis");
    const double preis_x =
        (preisliste_preis_rechts(ziel) - schriftmetrik().textbreite(druck_schrift_lesen(ziel), preis)) / 567;
    if (l.AR_ARTIKEL_DRUCKEN == -1)
        druck_tabellenzeile_einpassen(ziel, seite.spalten_y / 567,
                                      {{l.AR_BEZ_LINKS, QStringLiteral("Artikel")},
                                       {preis_x, preis, true},
                                       {l.AR_ARTIKEL_LINKS, QStringLiteral("Artikel-Nr.")}});
    else
        druck_tabellenzeile_einpassen(ziel, seite.spalten_y / 567,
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
    const double ende = preisliste_seite_planen(druck_breite_lesen(ziel), druck_hoehe_lesen(ziel)).artikel_unten;
    // Row by row as the database gives them: a list of any length in the memory of one line.
    try {
        Artikeldatenbank.spalten_lesen(
            Abfrage{QStringLiteral("Artikel"), {}, {{QStringLiteral("kurztext"), false}}}, felder,
            [ziel, ende](int64_t, const QVariantList& w) { preisliste_zeile(ziel, w, ende); });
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
