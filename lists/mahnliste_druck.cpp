#include "lists/mahnliste_druck.h"

#include "books/nebendateien.h"
#include "foundation/druckeinstellungen.h"
#include "foundation/einstellungsgruppen.h"
#include "foundation/formate.h"
#include "foundation/mahntexte.h"
#include "platform/geld.h"
#include "platform/laufzeit.h"
#include "printing/briefkopf.h"
#include "printing/druckausgabe.h"
#include "printing/druckeinpassung.h"
#include "printing/druckmodul.h"
#include "printing/listenrahmen.h"
#include "printing/textumbruch.h"

#include <QDate>

#include <algorithm>
#include <array>

namespace {

// The column positions p0 to p6 (twips from the left margin), the top of the column heads
// and the table top of the page.
std::array<double, 7> mahn_spalten{};
double mahn_spaltenkoepfe = 0;
double mahn_tabellenkopf = 0;

// A claim as every printed document shows it: decimal comma, a claim below one with its
// zero, a paid claim as "0,00".
QString mahnbetrag(double wert) {
    const QString text = betrag_formatieren(wert, 0, 0, -1, 2);
    return betrag_mit_vornull(text.isEmpty() ? QStringLiteral(",00") : text);
}

// The two amount columns are 13 digits wide; one whose widest amount of the debtor's items needs
// more widens by what it needs and one digit more, so that no amount reaches into the column
// before it. What they widen by is taken first from the room that the due-date column and, on
// the printer, the level column leave beside their head and content; only the rest moves the
// columns after them.
void mahn_spalten_messen(int16_t ziel, const OffenerPostenSatz& gewaehlt) {
    const QChar w = QLatin1Char('W'), null = QLatin1Char('0');
    const auto breite_von = [ziel](const QString& text) {
        return schriftmetrik().textbreite(druck_schrift_lesen(ziel), text);
    };
    const double muster = musterbreite(ziel, null, 13), ziffer = musterbreite(ziel, null, 1);
    QStringList forderungen, reste;
    for (int i = 1; i <= std::min<int>(Debitoren_Letzter, OFFENE_POSTEN_MAX); ++i) {
        const OffenerPostenSatz& e = Debitorenliste[size_t(i)];
        if (!gleicher_schuldner(gewaehlt, e)) continue;
        forderungen << mahnbetrag(e.Forderung);
        reste << mahnbetrag(e.Forderung - e.Gezahlt);
    }
    const QString dreizehn(13, null);
    const double forderung = betragsspalte_breite(ziel, dreizehn, forderungen);
    const double rest = betragsspalte_breite(ziel, dreizehn, reste);
    double mehr = forderung + rest - 2 * muster;
    const auto abgeben = [&](double spalte, double belegt) {
        const double ab = std::clamp(spalte - belegt - ziffer, 0.0, mehr);
        mehr -= ab;
        return spalte - ab;
    };
    const double faellig = abgeben(musterbreite(ziel, w, 10), std::max(breite_von(QString::fromUtf8("Fäll.Datum")),
                                                                       breite_von(QStringLiteral("00.00.0000"))));
    // The preview's level column is narrower than the printer's.
    const double stufe = ziel == ZIEL_DRUCKER ? abgeben(muster, breite_von(QStringLiteral("Mahnst.")))
                                              : 20 + musterbreite(ziel, null, 4);
    auto& p = mahn_spalten;
    p[0] = musterbreite(ziel, w, 10);
    p[1] = p[0] + musterbreite(ziel, w, 10);
    p[2] = p[1] + faellig;
    p[3] = p[2] + forderung;
    p[4] = p[3] + rest;
    p[5] = p[4] + stufe;
    p[6] = p[5] + musterbreite(ziel, QLatin1Char('N'), 41);
}

double mahn_links() { return DruckLayout.Rand_links * 567; }
// The right margin (Rand_rechts), twips: the table ends at it.
double mahn_rechts(int16_t ziel) { return seiten_rechter_rand(druck_breite_lesen(ziel)); }

QString mahn_heute() { return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")); }

void mahntexte_drucken(int16_t ziel, int von, int bis) {
    for (int n = von; n <= bis; ++n)
        druck_text_ausgeben(ziel, DruckLayout.Rand_links, zeile_y_cm(ziel), Mahntext[size_t(n)]);
}

void mahn_zeile_drucken(int16_t ziel, const OffenerPostenSatz& p) {
    const Twipszeile z(ziel);
    const double x = mahn_links();
    z.ab(x, p.Beleg);
    z.ab(x + mahn_spalten[0], tagesdatum_text(p.Forderungsdatum));
    z.ab(x + mahn_spalten[1], tagesdatum_text(p.Termin));
    z.bis(x + mahn_spalten[3], mahnbetrag(p.Forderung));
    z.bis(x + mahn_spalten[4], mahnbetrag(p.Forderung - p.Gezahlt));
    z.bis(x + mahn_spalten[5], zahl_text(p.Mahnstufe));
    // The remark (up to 80 characters) stands in its column where it ends there before the
    // right margin; a longer one follows on lines of its own under the claim date, wrapped
    // at the right margin.
    const QString text = trimmen(p.Bemerkungen);
    const double bemerkung = x + mahn_spalten[5] + 300;
    const Druckschrift schrift = druck_schrift_lesen(ziel);
    if (bemerkung + schriftmetrik().textbreite(schrift, text) <= mahn_rechts(ziel)) {
        z.ab(bemerkung, text);
        return;
    }
    const double links = x + mahn_spalten[0];
    for (const QString& zeile : druck_text_umbrechen(text, schrift, mahn_rechts(ziel) - links))
        druck_text_twips_ausgeben(ziel, links, druck_y_lesen(ziel), zeile);
}

void mahn_seite_abschliessen(int16_t ziel) {
    const double y = druck_y_lesen(ziel);
    druck_hilfslinie_ziehen(ziel, mahn_links(), mahn_spaltenkoepfe, mahn_rechts(ziel), y, 1);
    for (size_t i = 0; i <= 4; ++i)
        druck_hilfslinie_ziehen(ziel, mahn_links() + mahn_spalten[i], mahn_tabellenkopf, mahn_links() + mahn_spalten[i],
                                y, 0);
}

bool gueltige_stelle(int stelle) {
    return stelle >= 1 && stelle <= std::min<int>(Debitoren_Letzter, OFFENE_POSTEN_MAX);
}

}  // namespace

bool gleicher_schuldner(const OffenerPostenSatz& gewaehlt, const OffenerPostenSatz& posten) {
    const QString kunde = trimmen(gewaehlt.Kundennummer);
    if (!kunde.isEmpty()) return trimmen(posten.Kundennummer) == kunde;
    return trimmen(posten.Kundennummer).isEmpty() && posten.Name1 + posten.Name2 == gewaehlt.Name1 + gewaehlt.Name2 &&
           trimmen(posten.Strasse) == trimmen(gewaehlt.Strasse) && trimmen(posten.PLZ) == trimmen(gewaehlt.PLZ) &&
           trimmen(posten.Ort) == trimmen(gewaehlt.Ort);
}

bool mahnliste_offen(int stelle) {
    if (!gueltige_stelle(stelle)) return false;
    const OffenerPostenSatz& gewaehlt = Debitorenliste[size_t(stelle)];
    for (int i = 1; i <= std::min<int>(Debitoren_Letzter, OFFENE_POSTEN_MAX); ++i) {
        const OffenerPostenSatz& p = Debitorenliste[size_t(i)];
        if (gleicher_schuldner(gewaehlt, p) && Geld::aus_wert(p.Forderung) > Geld::aus_wert(p.Gezahlt)) return true;
    }
    return false;
}

void mahnliste_kopf_drucken(int16_t ziel, const QString& schuldner, int stelle) {
    DruckLayoutSatz& l = DruckLayout;
    listenseite_einrichten(ziel, l.STAMM_DRUCKEN, 13);
    const OffenerPostenSatz& p = Debitorenliste[size_t(gueltige_stelle(stelle) ? stelle : 0)];
    druck_anschriftkopf_ausgeben(ziel, p.Anrede, p.Name1, p.Name2, p.Strasse, p.PLZ, p.Ort, p.Telefax, mahn_heute(),
                                 p.Kundennummer, p.Beleg, QString(), QString());
    listenschrift_setzen(ziel, l.ZEICHEN_TAB);
    for (int i = 0; i < 3; ++i) druck_leerzeile_ausgeben(ziel);
    mahntexte_drucken(ziel, 1, 4);
    druck_leerzeile_ausgeben(ziel);
    druck_leerzeile_ausgeben(ziel);
    druck_text_ausgeben(ziel, l.Rand_links, zeile_y_cm(ziel),
                        QStringLiteral("Mahnliste ") + schuldner + QStringLiteral(", Stand: ") + mahn_heute());
    const double rl = l.Rand_links;
    const auto cm = [&](int i) { return rl + mahn_spalten[size_t(i)] / 567; };
    mahn_spaltenkoepfe = druck_y_lesen(ziel);
    druck_tabellenzeile_ausgeben(ziel, zeile_y_cm(ziel),
                                 {{rl, QStringLiteral("Beleg")},
                                  {cm(0), QStringLiteral("Ford.Datum")},
                                  {cm(1), QString::fromUtf8("Fäll.Datum")},
                                  {cm(2), QStringLiteral("Ges.Ford.")},
                                  {cm(3), QStringLiteral("Restford.")},
                                  {cm(4), QStringLiteral("Mahnst.")},
                                  {cm(5) + 0.5, QStringLiteral("Bemerkung")}});
    druck_leerzeile_ausgeben(ziel);
    mahn_tabellenkopf = druck_y_lesen(ziel);
}

void mahnliste_drucken(int16_t ziel, const QString& schuldner, int stelle) {
    if (!gueltige_stelle(stelle)) return;
    listenlauf_beginnen(ziel);
    listenschrift_setzen(ziel, DruckLayout.ZEICHEN_TAB);
    const OffenerPostenSatz gewaehlt = Debitorenliste[size_t(stelle)];
    mahn_spalten_messen(ziel, gewaehlt);
    rechnungskopf_lesen();
    mahnliste_kopf_drucken(ziel, schuldner, stelle);
    for (int i = 1; i <= std::min<int>(Debitoren_Letzter, OFFENE_POSTEN_MAX); ++i) {
        if (seitenumbruch_faellig(ziel, DruckLayout.Rand_unten)) {
            mahn_seite_abschliessen(ziel);
            druck_seite_neu(ziel, 0);
            mahnliste_kopf_drucken(ziel, schuldner, stelle);
        }
        const OffenerPostenSatz& p = Debitorenliste[size_t(i)];
        if (!gleicher_schuldner(gewaehlt, p)) continue;
        mahn_zeile_drucken(ziel, p);
    }
    druck_leerzeile_ausgeben(ziel);
    mahntexte_drucken(ziel, 5, 8);
    druck_fusszeile_ausgeben(ziel, DruckLayout.Rand_links);
    druck_leerzeile_ausgeben(ziel);
    druck_beenden(ziel);
    druck_status_zuruecksetzen();
}
