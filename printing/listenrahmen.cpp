/*
 * Runs a printed list from its first page to its end and works out where its columns stand.
 * Between listenlauf_beginnen and listenlauf_beenden, page heads are set up, lines are printed at
 * the target's current y, and that same y decides whether a page break is due. State is shared
 * through the globals DruckLayout and Druckzustand and through the target's current font and
 * position, so the font has to be set before a width or line height is measured. Places are handed
 * over mostly in centimetres and calculated in twips, at 567 to the centimetre.
 */
#include "printing/listenrahmen.h"

#include "foundation/einstellungswerte.h"
#include "foundation/formate.h"
#include "foundation/globale.h"
#include "platform/laufzeit.h"
#include "printing/druckmodul.h"
#include "printing/seitenkopf.h"

#include <QDate>

#include <algorithm>
#include <numeric>
#include <utility>

void listenlauf_beginnen(int16_t ziel) {
    druck_ansicht_zuruecksetzen();
    // Seitenbild is read only after the reset, so the page cleared is the one the reset leaves
    // current.
    druck_seite_leeren(Druckzustand.Seitenbild, ziel);
}

void listenlauf_beenden(int16_t ziel) {
    // The foot belongs to the last page, so it has to be printed before druck_beenden closes the
    // run.
    druck_fusszeile_ausgeben(ziel, DruckLayout.Rand_links);
    druck_beenden(ziel);
    druck_status_zuruecksetzen();
}

void listenseite_einrichten(int16_t ziel, int16_t briefkopf, int16_t listenart, double kopf_oben_cm) {
    // The heads take the band from a line above their place to two lines below it; a page
    // number set into that band is printed one centimetre above the heads, on the title line.
    DruckLayoutSatz& l = DruckLayout;
    const double seitenzahl_oben = l.FO_SEITENZAHL_OBEN;
    // With heads at 5.0 cm the band runs from 4.5 to 6.0, both ends excluded: a page number at 5.2
    // is printed at 4.0, one at 4.5 stays. The default of -1 for the heads switches the test off.
    if (kopf_oben_cm > 0 && seitenzahl_oben > kopf_oben_cm - 0.5 && seitenzahl_oben < kopf_oben_cm + 1.0)
        l.FO_SEITENZAHL_OBEN = kopf_oben_cm - 1.0;
    druck_seitenzahl_ausgeben(ziel, -1);
    // DruckLayout is shared by the whole program, so the stored place is put back as soon as the
    // number is printed; otherwise the shift would stay in the layout and apply to later pages.
    l.FO_SEITENZAHL_OBEN = seitenzahl_oben;
    druck_seite_einrichten(0, briefkopf, ziel, listenart, DruckLayout.Rand_links, DruckLayout.Rand_oben, 0);
}

void listenseite_unter_titel_einrichten(int16_t ziel, int16_t briefkopf, int16_t listenart, SchriftSatz& schrift,
                                        int kopfzeilen) {
    // Set first because the line height measured next is that of the target's current font, and
    // set again at the end because the page number and the page set-up print in between.
    listenschrift_setzen(ziel, schrift);
    const double zeile = schriftmetrik().zeilenhoehe(druck_schrift_lesen(ziel)) / 567;
    listenseite_einrichten(ziel, briefkopf, listenart, DruckLayout.Zeichen_oben + kopfzeilen * zeile);
    listenschrift_setzen(ziel, schrift);
}

// The font is taken by reference and written to: druck_schrift_setzen stores the name and size
// really set, so a size of 0 in the layout is 9 afterwards.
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
    // With the reference at 5 cm (2835 twips) and a line height of 240, the title stands at 2835 -
    // 480 = 2355 twips, about 4.15 cm.
    return (bezug_cm * 567 - 2 * hoehe) / 567;
}

void listentitel_drucken(int16_t ziel, double bezug_cm, const QString& musterwort, const QString& titel) {
    druck_text_ausgeben(ziel, DruckLayout.Rand_links, titel_y(ziel, bezug_cm, musterwort), titel);
}

void listenzeile_drucken(int16_t ziel, std::initializer_list<Listenfeld> felder) {
    // Read once for the whole line, since printing a field can move the target's y and the next
    // field would then slip down.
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

QString listenbetrag(Geld wert, bool null_zeigen) { return betrag_formatieren(wert, 0, null_zeigen ? -1 : 0, -1); }

double rechtsbuendig_cm(int16_t ziel, double spalte_cm, const QString& text) {
    // The width is measured in the font current at the call, so the font must not change between
    // this and the printing of the text.
    return druck_rechtsbuendig_berechnen(ziel, spalte_cm * 567, text) / 567;
}

void rechtsbuendig_drucken(int16_t ziel, double spalte_cm, double y_cm, const QString& text) {
    druck_text_ausgeben(ziel, rechtsbuendig_cm(ziel, spalte_cm, text), y_cm, text);
}

double zeile_y_cm(int16_t ziel) { return druck_y_lesen(ziel) / 567; }

bool seitenumbruch_faellig(int16_t ziel, double unten_cm) {
    // A line exactly on the limit is still printed. With a height of 16838 and 2 cm at the bottom
    // the limit is 15704 twips. Only the top of the coming line is tested, so unten_cm has to
    // leave room for its height. Seitenhoehe comes from the page set-up, which must have run
    // before.
    return druck_y_lesen(ziel) > Druckzustand.Seitenhoehe - 567 * unten_cm;
}

void folgezeilen_drucken(int16_t ziel, double x_cm, std::initializer_list<QString> texte) {
    if (Druck_Zeile != 1 && Druck_Zeile != -1) return;
    for (const QString& t : texte) {
        // A text of blanks only uses up no line. Leading blanks of the others are kept as
        // indentation, since only the right side is trimmed for printing.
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
    // Seitenbreite is the full sheet width, so the right margin is taken off here, while
    // querlinie_ziehen runs to the sheet's edge.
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

// The y is fixed when the object is made, so a new one is needed for each body line, made once the
// target stands on that line.
Twipszeile::Twipszeile(int16_t ziel) : ziel_(ziel), y_(druck_y_lesen(ziel)) {}

void Twipszeile::ab(double x, const QString& text) const { druck_text_twips_ausgeben(ziel_, x, y_, text); }

void Twipszeile::bis(double x, const QString& text) const {
    druck_text_twips_ausgeben(ziel_, druck_rechtsbuendig_berechnen(ziel_, x, text), y_, text);
}

double textbreite(int16_t ziel, const QString& text) {
    return schriftmetrik().textbreite(druck_schrift_lesen(ziel), text);
}

double betragsspalte_breite(int16_t ziel, const QString& muster, const QStringList& betraege) {
    double breite = textbreite(ziel, muster), breiteste = 0;
    for (const QString& b : betraege) breiteste = std::max(breiteste, textbreite(ziel, b));
    // The extra digit is added only when an amount is wider than the sample: sample 1000, widest
    // 1100 and digit 110 give 1210, while a widest of 1000 leaves 1000.
    if (breiteste > breite) breite = breiteste + textbreite(ziel, QStringLiteral("0"));
    return breite;
}

double druckbreite_ab(int16_t ziel, double x) { return druck_breite_lesen(ziel) - x; }

std::vector<double> spalten_einpassen(const std::vector<Listenspalte>& spalten, double rechts_cm, double abstand) {
    const size_t n = spalten.size();
    std::vector<size_t> folge(n);
    std::iota(folge.begin(), folge.end(), size_t(0));
    // Columns are handled by position, not by index; those at the same place keep the order given.
    std::stable_sort(folge.begin(), folge.end(),
                     [&spalten](size_t a, size_t b) { return spalten[a].spalte_cm < spalten[b].spalte_cm; });
    // Twips throughout; a column's text runs from anfang to ende.
    const auto anfang = [&spalten](size_t i, double x) { return spalten[i].rechtsbuendig ? x - spalten[i].breite : x; };
    const auto ende = [&spalten](size_t i, double x) { return spalten[i].rechtsbuendig ? x : x + spalten[i].breite; };
    std::vector<double> platz(n), knapp(n);
    // Left to right: each column moved by what every column before it moved and what it needs
    // itself (platz), and the nearest place it may take at all (knapp).
    double versatz = 0, ende_platz = -1e300, ende_knapp = -1e300;
    // Example with a gap of 50: a text at 567, 700 wide, ends at 1267. An amount ending at 1701,
    // 500 wide, starts at 1201 and lacks 116, so it moves to 1817, and a column stored at 2835
    // follows to 2951.
    for (const size_t i : folge) {
        const double gespeichert = spalten[i].spalte_cm * 567;
        platz[i] = gespeichert + versatz;
        knapp[i] = gespeichert;
        // Only an amount, ending at its column, can reach into the column before it; a text
        // column keeps its place unless one before it moved.
        const double fehlt = ende_platz + abstand - anfang(i, platz[i]);
        if (spalten[i].rechtsbuendig && fehlt > 0) {
            platz[i] += fehlt;
            versatz += fehlt;
        }
        // Leaves out versatz on purpose: here a column gives way only to a real collision, so the
        // column at 2835 in the example keeps 2835 as its lower bound.
        if (spalten[i].rechtsbuendig) knapp[i] += std::max(0.0, ende_knapp + abstand - anfang(i, knapp[i]));
        // The maximum is kept because a wide column further left can reach beyond a narrow one
        // after it.
        ende_platz = std::max(ende_platz, ende(i, platz[i]));
        ende_knapp = std::max(ende_knapp, ende(i, knapp[i]));
    }
    // Right to left: back into the page where the moves took a text past the limit.
    double grenze = rechts_cm * 567;
    for (auto it = folge.rbegin(); it != folge.rend(); ++it) {
        const size_t i = *it;
        const double ueber = ende(i, platz[i]) - grenze;
        // With the limit at 2900, the column at 2951 goes back by 51 to 2900. The bound knapp wins
        // over the limit, so a list too wide for the page runs past it rather than having its
        // amounts pushed into each other.
        if (ueber > 0) platz[i] = std::max(knapp[i], platz[i] - ueber);
        grenze = std::min(grenze, anfang(i, platz[i]) - abstand);
    }
    std::vector<double> cm(n);
    for (size_t i = 0; i < n; ++i) cm[i] = platz[i] / 567;
    return cm;
}

std::vector<double> spalten_um_text_einpassen(const std::vector<Listenspalte>& spalten, size_t text, double rechts_cm,
                                              double abstand, double& text_ende_cm) {
    // The index text must be valid. A column at the same place as the text counts as left of it.
    const double text_cm = spalten[text].spalte_cm;
    // Left of the text and the text itself: pushed right where a column needs room.
    std::vector<size_t> links, rechts;
    for (size_t i = 0; i < spalten.size(); ++i) {
        if (i == text || spalten[i].spalte_cm <= text_cm)
            links.push_back(i);
        else
            rechts.push_back(i);
    }
    std::vector<Listenspalte> linke;
    for (const size_t i : links) {
        linke.push_back(spalten[i]);
        // The text wraps, so its own width must not claim room; only its starting place matters
        // here.
        if (i == text) linke.back().breite = 0;
    }
    // The limit of 1e9 cm stands for no right edge, as the room on the right is shared out below.
    const std::vector<double> links_cm = spalten_einpassen(linke, 1e9, abstand);
    std::vector<double> cm(spalten.size());
    for (size_t k = 0; k < links.size(); ++k) cm[links[k]] = links_cm[k];
    // Right of the text: from the limit leftwards, each ending before the one right of it.
    std::stable_sort(rechts.begin(), rechts.end(),
                     [&spalten](size_t a, size_t b) { return spalten[a].spalte_cm > spalten[b].spalte_cm; });
    double grenze = rechts_cm * 567;
    for (const size_t i : rechts) {
        const Listenspalte& s = spalten[i];
        // Example with a limit of 10773 and a gap of 50: an amount ending there, 800 wide, lowers
        // the limit to 9923. The next, stored at 9979 and 600 wide, then ends at 9923, and the
        // text column ends at 9273, about 16.35 cm.
        const double ende = std::min(s.spalte_cm * 567 + (s.rechtsbuendig ? 0 : s.breite), grenze);
        cm[i] = (s.rechtsbuendig ? ende : ende - s.breite) / 567;
        grenze = std::min(grenze, ende - s.breite - abstand);
    }
    text_ende_cm = grenze / 567;
    return cm;
}

std::vector<double> spalten_einpassen(int16_t ziel, const std::vector<double>& spalten_cm,
                                      const std::vector<bool>& rechtsbuendig, const std::vector<QStringList>& texte) {
    std::vector<Listenspalte> spalten;
    for (size_t i = 0; i < spalten_cm.size(); ++i) {
        Listenspalte s{spalten_cm[i], i < rechtsbuendig.size() && rechtsbuendig[i], 0};
        // Trailing blanks are left out of the width, as listenzeile_drucken cuts them too. A
        // column without texts has width 0, and one without a flag counts as beginning at its
        // place.
        if (i < texte.size())
            for (const QString& t : texte[i]) s.breite = std::max(s.breite, textbreite(ziel, rechts_trimmen(t)));
        spalten.push_back(s);
    }
    // A negative right margin counts as 0, so the limit never lies beyond the target's width.
    const double rand = std::max(0.0, DruckLayout.Rand_rechts) * 567;
    return spalten_einpassen(spalten, (druck_breite_lesen(ziel) - rand) / 567, textbreite(ziel, QStringLiteral(" ")));
}

Spaltenlage::Spaltenlage(std::vector<double> (*gespeichert)(), std::vector<bool> rechtsbuendig)
    : gespeichert_(gespeichert), rechtsbuendig_(std::move(rechtsbuendig)) {}

void Spaltenlage::einpassen(int16_t ziel, const std::vector<QStringList>& texte) {
    // Starts from the stored places each time, not from the last result, so repeated calls do not
    // add up their shifts.
    lage_ = spalten_einpassen(ziel, gespeichert_(), rechtsbuendig_, texte);
}

double Spaltenlage::operator()(size_t spalte) {
    // An empty lage_ means not placed yet. The stored places are then kept until the reset, so a
    // layout changed during the run does not move the columns. The index is not checked and must
    // be below the number of stored places.
    if (lage_.empty()) lage_ = gespeichert_();
    return lage_[spalte];
}

void Spaltenlage::zuruecksetzen() { lage_.clear(); }
