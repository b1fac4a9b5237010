/*
 * Moves the letter program's print settings between the client's settings file and the global
 * records DruckLayout and Brieflayout. Small tables pair a key name with a typed pointer into such
 * a record and a default text; lesen and schreiben walk a table and choose the conversion by the
 * pointer's type. brieflayout_lesen and brieflayout_schreiben run the tables in a fixed order,
 * together with the readers and the writer for master data, invoice head and letterhead. The
 * records are shared with the windows and the printing, so a read replaces what they hold.
 */
#include "letters/brieflayout.h"
#include "letters/briefdatei.h"

#include "foundation/einstellungsgruppen.h"
#include "foundation/einstellungsspeicher.h"
#include "foundation/einstellungswerte.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/stammdaten.h"
#include "platform/laufzeit.h"

#include <variant>
#include <vector>

namespace {

// One key of the layout: a number, a 16-bit switch, a text, or a font (its four keys).
struct Briefschluessel {
    // UTF-8 text, as "Fußzeile" shows. For a font it is only the stem: WO_TEXT stands for
    // WO_TEXT_FONT, WO_TEXT_SIZE, WO_TEXT_BOLD and WO_TEXT_ITALIC.
    const char* schluessel;
    // The pointer's type decides how the value is read and written. It aims at a global, so a
    // table can be built for one call and dropped afterwards.
    std::variant<double*, int16_t*, QString*, SchriftSatz*> ziel;
    QString vorgabe;  // a font's default is name, size, bold and italic joined by "|"
};

std::vector<Briefschluessel> drucken_tabelle() {
    DruckLayoutSatz& l = DruckLayout;
    return {{"Datei_Druck", &l.Datei_Druck, QStringLiteral("0")},
            {"Kopfzeile", &l.Kopfzeile, QStringLiteral("SCRV NT")},
            {"Fußzeile", &l.Fusszeile, BRIEF_FUSSZEILE},
            {"ZEICHEN_FIRMA", &l.ZEICHEN_FIRMA, QStringLiteral("Arial|8|0|0")},
            {"ZEICHEN_TAB", &l.ZEICHEN_TAB, QStringLiteral("Arial|8|0|0")},
            {"Rand_links", &l.Rand_links, QStringLiteral("2")},
            {"Rand_rechts", &l.Rand_rechts, QStringLiteral("2")},
            {"Rand_unten", &l.Rand_unten, QStringLiteral("2")},
            {"Rand_oben", &l.Rand_oben, QStringLiteral("2")},
            {"Kopfzeile_oben", &l.Kopfzeile_oben, QStringLiteral("4")},
            {"Fusszeile_oben", &l.Fusszeile_oben, QStringLiteral("20")},
            {"Kopfzeile_drucken", &l.Kopfzeile_drucken, QStringLiteral("1")},
            {"Fusszeile_drucken", &l.Fusszeile_drucken, QStringLiteral("1")}};
}

// The body's default top lies below the subject's, so that a client without a stored
// layout gets the subject above the body.
std::vector<Briefschluessel> positionen_tabelle() {
    BrieflayoutSatz& w = Brieflayout;
    return {{"WO_BET_OBEN", &w.WO_BET_OBEN, QStringLiteral("2")},
            {"WO_BET_LINKS", &w.WO_BET_LINKS, QStringLiteral("0")},
            {"WO_TEX_OBEN", &w.WO_TEX_OBEN, QStringLiteral("3")},
            {"WO_TEX_LINKS", &w.WO_TEX_LINKS, QStringLiteral("0")}};
}

// The same two rows in either order: reading takes the body font first, writing the subject font.
std::vector<Briefschluessel> schriften_tabelle(bool schreiben) {
    BrieflayoutSatz& w = Brieflayout;
    const Briefschluessel text{"WO_TEXT", &w.WO_TEXT, QStringLiteral("Courier New|11|0|0")};
    const Briefschluessel betr{"WO_BETR", &w.WO_BETR, QStringLiteral("Courier New|11|0|0")};
    if (schreiben) return {betr, text};
    return {text, betr};
}

std::vector<Briefschluessel> allgemein_tabelle() {
    return {{"MWST_BRUTTO", &MWST_BRUTTO, QStringLiteral("-1")},
            {"KONTO_ANZEIGE", &KONTO_ANZEIGE, QStringLiteral("0")}};
}

// Reads the value as a double and leaves the narrowing to einstellung_ganzzahl16, which also gets
// the default, section and key; a plain cast of a double outside the 16-bit range would be
// undefined.
int16_t schalter_lesen(const QString& abschnitt, const QString& schluessel, const QString& vorgabe) {
    const double w = ini_zahl_lesen(abschnitt, schluessel, vorgabe, mandantendatei_pfad());
    return einstellung_ganzzahl16(w, zahl_lesen(vorgabe), abschnitt, schluessel);
}

// The last branch takes whatever the three tests before it leave, which is the font. A fifth type
// in the variant needs its own branch, or std::get throws there.
void lesen(const QString& abschnitt, const std::vector<Briefschluessel>& tabelle) {
    const QString datei = mandantendatei_pfad();
    for (const Briefschluessel& s : tabelle) {
        const QString name = QString::fromUtf8(s.schluessel);
        if (auto* z = std::get_if<double*>(&s.ziel)) {
            **z = ini_zahl_lesen(abschnitt, name, s.vorgabe, datei);
        } else if (auto* i = std::get_if<int16_t*>(&s.ziel)) {
            **i = schalter_lesen(abschnitt, name, s.vorgabe);
        } else if (auto* t = std::get_if<QString*>(&s.ziel)) {
            **t = ini_lesen(abschnitt, name, s.vorgabe, datei);
        } else {
            SchriftSatz& f = *std::get<SchriftSatz*>(s.ziel);
            // "Arial|8|0|0" gives v[0] "Arial", v[1] "8", v[2] "0" and v[3] "0". A font's default
            // must have all four parts, because they are indexed without a check.
            const QStringList v = s.vorgabe.split(QLatin1Char('|'));
            f.Name = ini_lesen(abschnitt, name + QStringLiteral("_FONT"), v[0], datei);
            f.Groesse = ini_zahl_lesen(abschnitt, name + QStringLiteral("_SIZE"), v[1], datei);
            f.Fett = schalter_lesen(abschnitt, name + QStringLiteral("_BOLD"), v[2]);
            f.Kursiv = schalter_lesen(abschnitt, name + QStringLiteral("_ITALIC"), v[3]);
        }
    }
}

// Writes the keys in table order; false at the first refused write (after its message).
bool schreiben(const QString& abschnitt, const std::vector<Briefschluessel>& tabelle) {
    const QString datei = mandantendatei_pfad();
    auto eins = [&](const QString& schluessel, const QString& wert) {
        if (ini_schreiben_ok(abschnitt, schluessel, wert, datei)) return true;
        const int nummer = 75;
        fehler_anzeigen(QStringLiteral("Ein Fehler ist aufgetreten ! Nr.:") + zahl_text(nummer) + QLatin1Char('\r') +
                            fehlertext(nummer) + QStringLiteral(" (") + abschnitt + QStringLiteral(", ") + schluessel +
                            QLatin1Char(')'),
                        0, QStringLiteral("WORD-Param.:Fehler !") + zahl_text(nummer));
        return false;
    };
    for (const Briefschluessel& s : tabelle) {
        const QString name = QString::fromUtf8(s.schluessel);
        bool ok = true;
        if (auto* z = std::get_if<double*>(&s.ziel)) {
            ok = eins(name, zahl_text(**z));
        } else if (auto* i = std::get_if<int16_t*>(&s.ziel)) {
            ok = eins(name, zahl_text(**i));
        } else if (auto* t = std::get_if<QString*>(&s.ziel)) {
            ok = eins(name, **t);
        } else {
            const SchriftSatz& f = *std::get<SchriftSatz*>(s.ziel);
            // The chain stops at the first refused key; keys written before it stay in the file.
            ok = eins(name + QStringLiteral("_FONT"), f.Name) &&
                 eins(name + QStringLiteral("_SIZE"), zahl_text(f.Groesse)) &&
                 eins(name + QStringLiteral("_BOLD"), zahl_text(f.Fett)) &&
                 eins(name + QStringLiteral("_ITALIC"), zahl_text(f.Kursiv));
        }
        if (!ok) return false;
    }
    return true;
}

}  // namespace

// The fonts must be read before schriften_anwenden, which copies them from Brieflayout into the
// edit boxes.
void brieflayout_lesen() {
    const QString v = Abschnittsvorsatz();
    stammdaten_lesen();
    lesen(v + QStringLiteral("Drucken"), drucken_tabelle());
    rechnungskopf_lesen();
    lesen(v + QStringLiteral("WORD"), positionen_tabelle());
    briefkopf_lesen();
    lesen(v + QStringLiteral("WORD"), schriften_tabelle(false));
    Briefanzeige_aktuell.schriften_anwenden();
    lesen(v + QStringLiteral("Allgemein"), allgemein_tabelle());
}

bool brieflayout_schreiben() {
    // Without a client file there is nothing to write to. That counts as success, and it returns
    // before the waiting state begins, so none is left open.
    if (Mandantenkontext.Mandantendatei.isEmpty()) return true;
    warten_beginnen();
    const QString v = Abschnittsvorsatz();
    std::vector<Briefschluessel> word = positionen_tabelle();
    // The indexes rest on the row order in positionen_tabelle; a row inserted there before them
    // would make this swap the wrong pair.
    std::swap(word[2], word[3]);  // WO_TEX_LINKS is written before WO_TEX_OBEN
    for (const Briefschluessel& s : schriften_tabelle(true)) word.push_back(s);
    // The steps are joined by &&, so a refused one skips the rest: if "WORD" fails, "Drucken" is
    // already stored and "Allgemein" is not tried. Failure comes back as a value, so
    // warten_beenden is reached either way.
    const bool ok = stammdaten_speichern() && schreiben(v + QStringLiteral("Drucken"), drucken_tabelle()) &&
                    schreiben(v + QStringLiteral("WORD"), word) &&
                    schreiben(v + QStringLiteral("Allgemein"), allgemein_tabelle());
    warten_beenden();
    return ok;
}
