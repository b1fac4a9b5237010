#include "projects/projektdruck.h"

#include "foundation/druckeinstellungen.h"
#include "foundation/einstellungswerte.h"
#include "foundation/feldtext.h"
#include "foundation/formate.h"
#include "platform/laufzeit.h"
#include "printing/briefkopf.h"
#include "printing/druckeinpassung.h"
#include "printing/druckmodul.h"
#include "printing/seitenkopf.h"
#include "printing/textumbruch.h"
#include "projects/projektdatenbank.h"
#include "projects/projektsummen.h"

#include <QStringList>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The column ends of the running printout, twips from the left margin.
std::vector<double> projektdruck_spalten;
// The project of the running printout and its name, looked up once at its start (the
// heads of later pages are printed while its rows are being read).
QString projektdruck_nummer;
QString projektdruck_name;

double projektdruck_x(size_t spalte) {
    return DruckLayout.Rand_links * 567 + (spalte < projektdruck_spalten.size() ? projektdruck_spalten[spalte] : 0);
}

// The columns measured in the table font on the target: the widths of the sample texts
// added up, the text column narrowed where the others would pass the right margin.
void projektdruck_spalten_messen(int16_t ziel, int16_t art) {
    const Druckschrift schrift = druck_schrift_lesen(ziel);
    std::vector<QString> muster;
    if (art == 1)
        muster = {QString(8, u'N'),  QString(40, u'N'), QString(14, u'0'),
                  QString(14, u'0'), QString(14, u'0'), QString(ziel == ZIEL_BILDSCHIRM ? 40 : 3, u'W')};
    else if (art == 2)
        muster = {QString(8, u'N'), QString(40, u'W'), QString(14, u'0'), QString(14, u'0'), QString(14, u'0')};
    else
        muster = {QString(8, u'N'), QString(40, u'N')};
    projektdruck_spalten.clear();
    double summe = 0;
    for (const QString& m : muster) {
        summe += schriftmetrik().textbreite(schrift, m);
        projektdruck_spalten.push_back(summe);
    }
    // The text column gives up (at most half of itself) what the columns right of it need
    // to end at the right margin: the amounts, and the cost kind's code 0.3 cm after them.
    const double rand = seiten_rechter_rand(druck_breite_lesen(ziel)) - DruckLayout.Rand_links * 567;
    const size_t letzte = art == 1 ? 4 : projektdruck_spalten.size() - 1;
    double ende = projektdruck_spalten[letzte];
    if (art == 1) ende += 0.3 * 567 + schriftmetrik().textbreite(schrift, QString(3, u'W'));
    const double text = projektdruck_spalten[1] - projektdruck_spalten[0];
    const double abgeben = std::min(ende - rand, text / 2);
    if (abgeben > 0)
        for (size_t i = 1; i < projektdruck_spalten.size(); ++i) projektdruck_spalten[i] -= abgeben;
}

void projektdruck_tabellenschrift(int16_t ziel) {
    SchriftSatz& s = DruckLayout.ZEICHEN_TAB;
    druck_schrift_setzen(ziel, s.Fett, s.Kursiv, s.Name, s.Groesse, 0);
}

void projektdruck_beginnen(int16_t ziel, const QString& nummer, int16_t art) {
    projektdruck_nummer = nummer;
    projektdruck_name = art == 3 ? QString() : projekt_kurztext_suchen(nummer);
    // The run's target is remembered first: a printer run keeps an open preview, a new
    // preview replaces the one before.
    Druckzustand.Druckziel_gemerkt = ziel;
    druck_ansicht_zuruecksetzen();
    druck_seite_leeren(Druckzustand.Seitenbild, ziel);
    projektdruck_tabellenschrift(ziel);
    projektdruck_spalten_messen(ziel, art);
    projektdruck_kopf_ausgeben(ziel, nummer, art == 3 ? 0 : -1, art);
}

void projektdruck_beenden(int16_t ziel) {
    druck_beenden(ziel);
    druck_status_zuruecksetzen();
}

// The page number's line on the sheet, twips: its top and its bottom.
std::pair<double, double> projektdruck_seitenzahl_zeile() {
    const Kopfblock b = seitenzahl_block();
    return {b.y, b.y + b.hoehe};
}

// The lowest y at which a row may begin: above the bottom margin, and a centimetre above
// the end of the printable room.
double projektdruck_ende();
double projektdruck_unten() {
    double unten = std::min(Druckzustand.Seitenhoehe - DruckLayout.Rand_unten * 567, projektdruck_ende() - 567);
    return unten;
}

// The lowest y a printed line may reach: the sheet's printable end, above the letterhead's
// lines at the foot and above the page number where that stands in the lower half.
double projektdruck_ende() {
    double ende = Druckzustand.Seitenhoehe;
    if (DruckLayout.STAMM_DRUCKEN == -1) ende = briefkopf_fuss_oben(Druckzustand.Seitenbreite, ende);
    const auto [oben, unten] = projektdruck_seitenzahl_zeile();
    Q_UNUSED(unten);
    if (oben > Druckzustand.Seitenhoehe / 2) ende = std::min(ende, oben);
    return ende;
}

// Before each row: a full page gets its rules and frame, a new page and the head again.
// zeilen: the lines of the table font that must follow on this page (the closing sums).
void projektdruck_umbruch(int16_t ziel, const QString& nummer, int16_t art, int zeilen = 0) {
    const double y = druck_y_lesen(ziel);
    const double bedarf = zeilen * schriftmetrik().zeilenhoehe(druck_schrift_lesen(ziel));
    if (y <= projektdruck_unten() && y + bedarf <= projektdruck_ende()) return;
    for (size_t i = 0; i < projektdruck_spalten.size(); ++i)
        druck_hilfslinie_ziehen(ziel, projektdruck_x(i), 0, projektdruck_x(i), y, 0);
    druck_hilfslinie_ziehen(ziel, 0, 0, Druckzustand.Seitenbreite, y, 1);
    druck_seite_neu(ziel, 0);
    projektdruck_kopf_ausgeben(ziel, nummer, art == 3 ? 0 : -1, art);
}

// Texts on one line: each at its x, a text cut where the next begins (amounts, dates and
// codes printed whole); the line then advances once.
struct Projektdruckspalte {
    double x;
    QString text;
    bool ganz = true;
};
void projektdruck_zeile(int16_t ziel, const std::vector<Projektdruckspalte>& spalten) {
    std::vector<Druckzeilentext> texte;
    for (const Projektdruckspalte& s : spalten) texte.push_back({s.x, s.text, s.ganz});
    druck_zeile_einpassen(ziel, druck_y_lesen(ziel), texte);
}

// A line of a row's text cut where its column ends.
QString projektdruck_textspalte(int16_t ziel, const QString& text) {
    return druck_text_bis(ziel, projektdruck_x(0), projektdruck_x(1), text);
}

// A further line of a row's text in the text column.
void projektdruck_folgezeile(int16_t ziel, const QString& text) {
    druck_text_twips_ausgeben(ziel, projektdruck_x(0), druck_y_lesen(ziel), projektdruck_textspalte(ziel, text));
}

double projektdruck_rechts(int16_t ziel, size_t spalte, const QString& text) {
    return druck_rechtsbuendig_berechnen(ziel, projektdruck_x(spalte), text);
}

QString projektdruck_betrag(double wert) { return betrag_mit_vornull(betrag_formatieren(wert, 0, 0, -1, 2)); }
QString projektdruck_betrag(Geld wert) { return projektdruck_betrag(wert.wert()); }

QString projektdruck_datum(const QVariant& wert) {
    const QDate d = datum_aus_tagzahl(wert.toDouble());
    return wert.isValid() && d.isValid() ? d.toString(QStringLiteral("dd.MM.yy")) : QString();
}

// The lines of a row's text: each of its lines, wrapped within the text column.
QStringList projektdruck_textzeilen(int16_t ziel, const QString& text) {
    return druck_text_umbrechen(rechts_trimmen(text), druck_schrift_lesen(ziel),
                                projektdruck_x(1) - projektdruck_x(0) - DRUCK_SPALTENABSTAND);
}

// The rule under a table, always drawn, from the left margin to the right one.
void projektdruck_abschlusslinie(int16_t ziel) {
    const double y = druck_y_lesen(ziel);
    druck_linie_ziehen(ziel, DruckLayout.Rand_links * 567, y, Druckzustand.Seitenbreite - DruckLayout.Rand_rechts * 567,
                       y, 0);
    druck_position_setzen(ziel, 0, y);
}

}  // namespace

void projektdruck_kopf_ausgeben(int16_t ziel, const QString& nummer, int16_t spaltenkoepfe, int16_t art) {
    druck_seitenzahl_ausgeben(ziel, -1);
    double rand = DruckLayout.Rand_links;
    druck_seite_einrichten(0, DruckLayout.STAMM_DRUCKEN, ziel, 11, rand, DruckLayout.Rand_oben, 0);
    QString name = DruckLayout.ZEICHEN_TAB.Name;
    double groesse = 16;
    druck_schrift_setzen(ziel, -1, DruckLayout.ZEICHEN_TAB.Kursiv, name, groesse, 0);
    // The title and the project's line, or without a title the table, start at their places
    // or below the letterhead's lines in their way.
    const double links = DruckLayout.Rand_links * 567, oben = DruckLayout.Zeichen_oben * 567;
    const Schriftmetrik& m = schriftmetrik();
    const double hoehe = m.zeilenhoehe(druck_schrift_lesen(ziel));
    if (art == 1 || art == 2) {
        const QString titel =
            art == 1 ? QStringLiteral("Projektübersicht, KOSTEN") : QStringLiteral("Projektübersicht, LEISTUNGEN");
        const QString zeile = druck_text_bis_rand(
            ziel, links,
            nummer + QStringLiteral("  ") +
                (nummer == projektdruck_nummer ? projektdruck_name : projekt_kurztext_suchen(nummer)));
        QList<Kopfblock> kopf{{links, oben, m.textbreite(druck_schrift_lesen(ziel), titel), hoehe},
                              {links, oben + 1.5 * 567, m.textbreite(druck_schrift_lesen(ziel), zeile), hoehe}};
        if (DruckLayout.STAMM_DRUCKEN == -1)
            kopfbloecke_unter_briefkopf(Druckzustand.Seitenbreite, Druckzustand.Seitenhoehe, kopf,
                                        {seitenzahl_block()});
        druck_text_twips_ausgeben(ziel, links, kopf[0].y, titel);
        druck_text_twips_ausgeben(ziel, links, kopf[1].y, zeile);
    } else {
        // Without a title the table starts where the title stands, not where the letterhead's
        // foot lines left the position.
        QList<Kopfblock> tabelle{{0, oben, Druckzustand.Seitenbreite, hoehe}};
        if (DruckLayout.STAMM_DRUCKEN == -1)
            kopfbloecke_unter_briefkopf(Druckzustand.Seitenbreite, Druckzustand.Seitenhoehe, tabelle);
        druck_position_setzen(ziel, 0, tabelle[0].y);
    }
    projektdruck_tabellenschrift(ziel);
    druck_leerzeile_ausgeben(ziel);
    // A page number in the upper half that the table would run through: the table
    // begins below it.
    const auto [seitenzahl_oben, seitenzahl_ende] = projektdruck_seitenzahl_zeile();
    if (seitenzahl_oben < Druckzustand.Seitenhoehe / 2 && seitenzahl_ende > druck_y_lesen(ziel))
        druck_position_setzen(ziel, 0, seitenzahl_ende);
    const double y = druck_y_lesen(ziel);
    druck_hilfslinie_ziehen(ziel, 0, y, Druckzustand.Seitenbreite, y, 0);
    druck_position_setzen(ziel, 0, y);
    if (spaltenkoepfe == -1) {
        const double links = DruckLayout.Rand_links;
        auto cm = [](size_t i) { return projektdruck_x(i) / 567; };
        if (art == 1)
            druck_tabellenzeile_ausgeben(ziel, druck_y_lesen(ziel) / 567,
                                         {{links, QStringLiteral("Datum")},
                                          {cm(0), QStringLiteral("Text")},
                                          {cm(1), QStringLiteral("Anzahl")},
                                          {cm(2), QStringLiteral("Kosten")},
                                          {cm(3), QStringLiteral("Ge-Kosten")},
                                          {cm(4) + 0.3, QStringLiteral("Art")}});
        else if (art == 2)
            druck_tabellenzeile_ausgeben(ziel, druck_y_lesen(ziel) / 567,
                                         {{links, QStringLiteral("Datum")},
                                          {cm(0), QStringLiteral("Text")},
                                          {cm(1), QStringLiteral("Leistungen")}});
    }
    druck_text_twips_ausgeben(ziel, DruckLayout.Rand_links * 567, druck_y_lesen(ziel), QString());
}

void projekt_drucken(int16_t ziel, const QString& nummer, const std::array<int16_t, 6>& auswahl) {
    if (!projektdatenbank_sicherstellen()) return;
    const std::array<int16_t, 5> arten = {auswahl[0], auswahl[1], auswahl[2], auswahl[3], auswahl[4]};
    bool kosten = false;
    for (int16_t a : arten) kosten |= a == -1;
    if (kosten) projektbewegungen_drucken(ziel, nummer, arten);
    if (auswahl[5] == -1) projektleistungen_drucken(ziel, nummer);
}

void projektbewegungen_drucken(int16_t ziel, const QString& nummer, const std::array<int16_t, 5>& arten) {
    if (!projektdatenbank_sicherstellen()) return;
    static const std::array<const char*, 5> kuerzel = {"MAT", "LAG", "FRE", "MAS", "LOH"};
    projektdruck_beginnen(ziel, nummer, 1);
    Projektkostensummen summen;
    QStringList felder = {QStringLiteral("datum"), QStringLiteral("anzahl"), QStringLiteral("kurztext")};
    for (const char* f : KOSTENFELDER) felder << QString::fromUtf8(f);
    try {
        Projektdatenbank.spalten_lesen(
            Abfrage{QStringLiteral("KOSTEN"), {{QStringLiteral("nummer"), Vergleich::Gleich, nummer}}, {}}, felder,
            [&](int64_t, const QVariantList& w) {
                const QString datum = projektdruck_datum(w.value(0));
                const double menge = kostenmenge(w.value(1).toDouble());
                std::array<double, 5> betraege{};
                for (size_t i = 0; i < 5; ++i)
                    betraege[i] = zahl_lesen(feldtext_holen(w.value(static_cast<int>(i) + 3)));
                summen.addieren(w.value(1).toDouble(), betraege);
                const std::array<Geld, 5> zeile = kostenzeile(w.value(1).toDouble(), betraege);
                const QStringList text = projektdruck_textzeilen(ziel, feldtext_holen(w.value(2)));
                int bloecke = 0;
                for (size_t i = 0; i < 5; ++i) bloecke += arten[i] == -1 && betraege[i] != 0;
                projektdruck_umbruch(ziel, nummer, 1, bloecke * static_cast<int>(text.size()));
                const QString mengentext = betrag_mit_vornull(betrag_formatieren(menge, 0, 0, 0, 2));
                for (size_t i = 0; i < 5; ++i) {
                    if (arten[i] != -1 || betraege[i] == 0) continue;
                    const QString betrag = projektdruck_betrag(betraege[i]);
                    const QString zeilensumme = projektdruck_betrag(zeile[i]);
                    projektdruck_zeile(ziel, {{DruckLayout.Rand_links * 567, datum},
                                              {projektdruck_x(0), projektdruck_textspalte(ziel, text.value(0))},
                                              {projektdruck_rechts(ziel, 2, mengentext), mengentext},
                                              {projektdruck_rechts(ziel, 3, betrag), betrag},
                                              {projektdruck_rechts(ziel, 4, zeilensumme), zeilensumme},
                                              {projektdruck_x(4) + 0.3 * 567, QString::fromLatin1(kuerzel[i])}});
                    for (qsizetype z = 1; z < text.size(); ++z) projektdruck_folgezeile(ziel, text.at(z));
                }
            });
    } catch (const Datenbankfehler&) {
        // The rows read so far are printed with their sums; the engine reports its own errors.
    }
    // The closing sums stay together, on a new page where this one has no room for them.
    projektdruck_umbruch(ziel, nummer, 1, 10);
    projektdruck_abschlusslinie(ziel);
    druck_leerzeile_ausgeben(ziel);
    static const std::array<const char*, 5> namen = {"Summe Material", "Summe Lager", "Summe Fremdleistungen",
                                                     "Summe Maschinen", "Summe Lohn"};
    for (size_t i = 0; i < 5; ++i) {
        const QString betrag = projektdruck_betrag(summen.arten[i]);
        projektdruck_zeile(
            ziel, {{projektdruck_x(0), QString::fromUtf8(namen[i])}, {projektdruck_rechts(ziel, 4, betrag), betrag}});
    }
    projektdruck_abschlusslinie(ziel);
    druck_leerzeile_ausgeben(ziel);
    const QString gesamt = projektdruck_betrag(summen.gesamt);
    projektdruck_zeile(
        ziel, {{projektdruck_x(0), QStringLiteral("Gesamtsumme")}, {projektdruck_rechts(ziel, 4, gesamt), gesamt}});
    projektdruck_beenden(ziel);
}

void projektleistungen_drucken(int16_t ziel, const QString& nummer) {
    if (!projektdatenbank_sicherstellen()) return;
    projektdruck_beginnen(ziel, nummer, 2);
    Geld summe;
    try {
        Projektdatenbank.spalten_lesen(
            Abfrage{QStringLiteral("LEISTUNGEN"), {{QStringLiteral("nummer"), Vergleich::Gleich, nummer}}, {}},
            {QStringLiteral("datum"), QStringLiteral("erlöse"), QStringLiteral("kurztext")},
            [&](int64_t, const QVariantList& w) {
                const QStringList text = projektdruck_textzeilen(ziel, feldtext_holen(w.value(2)));
                projektdruck_umbruch(ziel, nummer, 2, static_cast<int>(text.size()));
                const double erloes = zahl_lesen(feldtext_holen(w.value(1)));
                const QString betrag = projektdruck_betrag(erloes);
                projektdruck_zeile(ziel, {{DruckLayout.Rand_links * 567, projektdruck_datum(w.value(0))},
                                          {projektdruck_x(0), projektdruck_textspalte(ziel, text.value(0))},
                                          {projektdruck_rechts(ziel, 2, betrag), betrag}});
                for (qsizetype z = 1; z < text.size(); ++z) projektdruck_folgezeile(ziel, text.at(z));
                summe += Geld::aus_wert(erloes);
            });
    } catch (const Datenbankfehler&) {
        // The rows read so far are printed with their sum.
    }
    projektdruck_umbruch(ziel, nummer, 2, 3);
    projektdruck_abschlusslinie(ziel);
    druck_leerzeile_ausgeben(ziel);
    const QString gesamt = projektdruck_betrag(summe);
    projektdruck_zeile(
        ziel, {{projektdruck_x(0), QStringLiteral("Gesamtsumme")}, {projektdruck_rechts(ziel, 2, gesamt), gesamt}});
    projektdruck_beenden(ziel);
}

void projektliste_drucken(int16_t ziel) {
    if (!projektdatenbank_sicherstellen()) return;
    projektdruck_beginnen(ziel, QString(), 3);
    try {
        Projektdatenbank.spalten_lesen(
            Abfrage{QStringLiteral("PROJEKT"), {}, {{QStringLiteral("nummer")}}},
            {QStringLiteral("nummer"), QStringLiteral("kurztext")}, [&](int64_t, const QVariantList& w) {
                projektdruck_umbruch(ziel, QString(), 3);
                projektdruck_zeile(ziel, {{DruckLayout.Rand_links * 567, feldtext_holen(w.value(0))},
                                          {projektdruck_x(0), feldtext_holen(w.value(1)), false}});
            });
    } catch (const Datenbankfehler&) {
        // The rows read so far are printed.
    }
    projektdruck_beenden(ziel);
}
