#include "lists/opliste_druck.h"

#include "books/nebendateien.h"
#include "foundation/druckeinstellungen.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "platform/laufzeit.h"
#include "printing/druckausgabe.h"
#include "printing/druckmodul.h"
#include "printing/listenrahmen.h"
#include "printing/textumbruch.h"

#include <QDate>

#include <algorithm>
#include <array>

namespace {

// The column positions p0 to p8 (twips from the left margin) and the table top of the page.
std::array<double, 9> op_spalten{};
double op_tabellenkopf = 0;
// Where a remark is printed: at its column as stored where it fits the width (twips) left to
// the page's right edge; a longer one wrapped within that width, or, on a page where that
// leaves less than its column's 20 letters, on lines of its own below the item from the
// first-name column to the right edge (op_zeilenbreite).
bool op_bemerkung_eigene_zeilen = false;
double op_bemerkung_breite = 0, op_zeilenbreite = 0;
// Whether the remark's head stands at its column: not where it would leave the page.
bool op_bemerkungskopf = true;
// Whether the second name stands under the first, in the name column, on a page that does not
// hold the table otherwise; its own column is then empty.
bool op_namen_untereinander = false;

double op_links() { return DruckLayout.Rand_links * 567; }

// The width the page leaves between the left and the right margin (twips).
double op_nutzbreite(int16_t ziel) {
    return druckbreite_ab(ziel, op_links()) - std::max(0.0, DruckLayout.Rand_rechts) * 567;
}

// The three amounts of an item, in the order of their columns.
std::array<QString, 3> op_betraege(const OffenerPostenSatz& p) {
    return {listenbetrag(p.Forderung), listenbetrag(p.Gezahlt), listenbetrag(p.Forderung - p.Gezahlt)};
}

// An amount column whose widest amount needs more than its 14 digits widens by what it needs and
// one digit more, so that no amount reaches into the column before it; the columns after it move.
void op_spalten_messen(int16_t ziel, const std::array<OffenerPostenSatz, OFFENE_POSTEN_MAX + 1>& liste, int bis) {
    const std::array<std::pair<QChar, int>, 5> muster = {{{QLatin1Char('N'), 20},
                                                          {QLatin1Char('N'), 20},
                                                          {QLatin1Char('N'), 9},
                                                          {QLatin1Char('N'), 10},
                                                          {QLatin1Char('N'), 10}}};
    std::array<QStringList, 3> betraege;
    for (int i = 1; i <= bis; ++i) {
        const std::array<QString, 3> b = op_betraege(liste[size_t(i)]);
        for (size_t k = 0; k < b.size(); ++k) betraege[k] << b[k];
    }
    std::array<double, 9> breiten{};
    for (size_t i = 0; i < muster.size(); ++i) breiten[i] = musterbreite(ziel, muster[i].first, muster[i].second);
    const QString vierzehn(14, QLatin1Char('0'));
    for (size_t k = 0; k < betraege.size(); ++k) breiten[k + 5] = betragsspalte_breite(ziel, vierzehn, betraege[k]);
    breiten[8] = musterbreite(ziel, QLatin1Char('N'), 20);
    // The name, document and date columns are as wide as their letters, wider where a text
    // needs more (with a blank after it), so that no text runs into the next column. On a page
    // too narrow for the table up to the remark's head (a portrait sheet) they take just what
    // their widest text and a blank need.
    std::array<double, 5> textbreiten = {
        textbreite(ziel, QStringLiteral("Name")), 0, textbreite(ziel, QStringLiteral("Beleg")),
        textbreite(ziel, QStringLiteral("Fo-Datum")), textbreite(ziel, QStringLiteral("Te-Datum"))};
    for (int i = 1; i <= bis; ++i) {
        const OffenerPostenSatz& p = liste[size_t(i)];
        const std::array<QString, 5> t = {p.Name1, p.Name2, p.Beleg, tagesdatum_text(p.Forderungsdatum),
                                          tagesdatum_text(p.Termin)};
        for (size_t k = 0; k < t.size(); ++k)
            textbreiten[k] = std::max(textbreiten[k], textbreite(ziel, rechts_trimmen(t[k])));
    }
    const double blank = textbreite(ziel, QStringLiteral(" "));
    for (size_t k = 0; k < textbreiten.size(); ++k)
        if (textbreiten[k] + blank > breiten[k]) breiten[k] = textbreiten[k] + blank;
    const double nutzbreite = op_nutzbreite(ziel);
    const double bem_kopf = textbreite(ziel, QStringLiteral("Bem."));
    double bis_bemerkung = 0;
    for (size_t i = 0; i <= 7; ++i) bis_bemerkung += breiten[i];
    if (bis_bemerkung + bem_kopf > nutzbreite)
        for (size_t k = 0; k < textbreiten.size(); ++k) breiten[k] = textbreiten[k] + blank;
    // Where the last amount would still end past the right margin, the amount columns give back,
    // from the right, the room they leave beside their widest text (amount or head) and a blank;
    // where that is not enough, the second name first goes under the first.
    const std::array<QString, 3> koepfe = {QStringLiteral("Forderung"), QStringLiteral("Zahlungen"),
                                           QStringLiteral("Rest-Ford.")};
    std::array<double, 3> knapp{};
    double frei = 0;
    for (size_t k = 0; k < knapp.size(); ++k) {
        knapp[k] = textbreite(ziel, koepfe[k]);
        for (const QString& b : betraege[k]) knapp[k] = std::max(knapp[k], textbreite(ziel, b));
        knapp[k] += blank;
        frei += std::max(0.0, breiten[k + 5] - knapp[k]);
    }
    const auto bis_rest = [&breiten] {
        double summe = 0;
        for (size_t i = 0; i <= 7; ++i) summe += breiten[i];
        return summe;
    };
    op_namen_untereinander = bis_rest() - frei > nutzbreite;
    if (op_namen_untereinander) {
        breiten[0] = std::max(textbreiten[0], textbreiten[1]) + blank;
        breiten[1] = 0;
    }
    double ueber = bis_rest() - nutzbreite;
    for (size_t k = knapp.size(); k-- > 0 && ueber > 0;) {
        const double ab = std::clamp(breiten[k + 5] - knapp[k], 0.0, ueber);
        breiten[k + 5] -= ab;
        ueber -= ab;
    }
    double p = 0;
    for (size_t i = 0; i < breiten.size(); ++i) {
        p += breiten[i];
        op_spalten[i] = p;
    }
    op_bemerkung_breite = nutzbreite - op_spalten[7] - 100;
    op_bemerkung_eigene_zeilen = op_bemerkung_breite < breiten[8];
    op_zeilenbreite = nutzbreite - op_spalten[0];
    op_bemerkungskopf = op_spalten[7] + 100 + bem_kopf <= nutzbreite;
    op_spalten[8] = std::min(op_spalten[8], std::max(nutzbreite, op_spalten[7]));
}

// A remark that fits is printed as it is stored; a longer one wraps.
void op_bemerkung_drucken(int16_t ziel, const Twipszeile& z, const OffenerPostenSatz& p) {
    const double x = op_links();
    const QString bemerkung = rechts_trimmen(p.Bemerkungen);
    if (bemerkung.isEmpty()) return;
    if (textbreite(ziel, bemerkung) <= op_bemerkung_breite) {
        z.ab(x + op_spalten[7] + 100, p.Bemerkungen);
        return;
    }
    const bool daneben = !op_bemerkung_eigene_zeilen;
    const double bx = daneben ? x + op_spalten[7] + 100 : x + op_spalten[0];
    const QStringList zeilen =
        druck_text_umbrechen(bemerkung, druck_schrift_lesen(ziel), daneben ? op_bemerkung_breite : op_zeilenbreite);
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        if (i == 0 && daneben)
            z.ab(bx, zeilen[i]);
        else
            druck_text_twips_ausgeben(ziel, bx, druck_y_lesen(ziel), zeilen[i]);
    }
}

void op_zeile_drucken(int16_t ziel, const OffenerPostenSatz& p) {
    const double y = druck_y_lesen(ziel);
    const Twipszeile z(ziel);
    const double x = op_links();
    z.ab(x, p.Name1);
    if (!op_namen_untereinander) z.ab(x + op_spalten[0], p.Name2);
    z.ab(x + op_spalten[1], p.Beleg);
    z.ab(x + op_spalten[2], tagesdatum_text(p.Forderungsdatum));
    z.ab(x + op_spalten[3], tagesdatum_text(p.Termin));
    const std::array<QString, 3> betraege = op_betraege(p);
    for (size_t k = 0; k < betraege.size(); ++k) z.bis(x + op_spalten[k + 5], betraege[k]);
    op_bemerkung_drucken(ziel, z, p);
    // The second name under the first, beside a remark on lines of its own; the next item below both.
    if (!op_namen_untereinander || rechts_trimmen(p.Name2).isEmpty()) return;
    const double danach = druck_y_lesen(ziel);
    druck_text_twips_ausgeben(ziel, x, y + schriftmetrik().zeilenhoehe(druck_schrift_lesen(ziel)), p.Name2);
    if (danach > druck_y_lesen(ziel)) druck_position_setzen(ziel, 0, danach);
}

void op_seite_abschliessen(int16_t ziel) {
    const double y = druck_y_lesen(ziel);
    for (const double p : op_spalten)
        druck_hilfslinie_ziehen(ziel, op_links() + p, op_tabellenkopf, op_links() + p, y, 0);
    druck_hilfslinie_ziehen(ziel, 0, 0, Druckzustand.Seitenbreite, y, 1);
}

}  // namespace

void opliste_kopf_drucken(int16_t ziel, int16_t art) {
    DruckLayoutSatz& l = DruckLayout;
    // The heads stand one line below the title.
    listenseite_unter_titel_einrichten(ziel, l.STAMM_DRUCKEN, 10, l.ZEICHEN_TAB, 1);
    const QString titel = (art == 0 ? QStringLiteral("Debitoren-Liste : ") : QStringLiteral("Kreditoren-Liste : ")) +
                          Buchungsjahr + QStringLiteral(", Stand: ") +
                          QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    druck_text_ausgeben(ziel, l.Rand_links, l.Zeichen_oben, titel);
    const double rl = l.Rand_links;
    const auto cm = [&](int i) { return rl + op_spalten[size_t(i)] / 567; };
    druck_tabellenzeile_ausgeben(ziel, zeile_y_cm(ziel),
                                 {{rl, QStringLiteral("Name")},
                                  {cm(0), QString()},
                                  {cm(1), QStringLiteral("Beleg")},
                                  {cm(2), QStringLiteral("Fo-Datum")},
                                  {cm(3), QStringLiteral("Te-Datum")},
                                  {cm(4), QStringLiteral("Forderung")},
                                  {cm(5), QStringLiteral("Zahlungen")},
                                  {cm(6), QStringLiteral("Rest-Ford.")},
                                  {cm(7), op_bemerkungskopf ? QStringLiteral("Bem.") : QString()}});
    op_tabellenkopf = druck_y_lesen(ziel);
}

void opliste_drucken(int16_t ziel, int16_t art, int anzahl) {
    const auto& liste = art == 0 ? Debitorenliste : Kreditorenliste;
    listenlauf_beginnen(ziel);
    listenschrift_setzen(ziel, DruckLayout.ZEICHEN_TAB);
    const int bis = std::clamp(anzahl, 0, OFFENE_POSTEN_MAX);
    op_spalten_messen(ziel, liste, bis);
    opliste_kopf_drucken(ziel, art);
    for (int i = 1; i <= bis; ++i) {
        if (seitenumbruch_faellig(ziel, DruckLayout.Rand_unten)) {
            op_seite_abschliessen(ziel);
            druck_seite_neu(ziel, 0);
            opliste_kopf_drucken(ziel, art);
        }
        op_zeile_drucken(ziel, liste[size_t(i)]);
    }
    druck_beenden(ziel);
    druck_status_zuruecksetzen();
}
