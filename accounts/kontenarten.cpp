/*
 * Fills the two account structures of a year with their default lines and finds the line that
 * gives an account its type. The simple structure is listed field by field; the complex one has a
 * title table and derives its other fields from the line index. An account stores one line index
 * per structure, and the structure in force decides which of them is read, so switching it changes
 * type, designation code and list text together. Lines, counts and the active number live in the
 * global Gliederungen, the codes in Kontenkennungen, and lookups depend on both being filled
 * first.
 */
#include "accounts/kontenarten.h"

#include "platform/laufzeit.h"

#include <QStringList>

#include <algorithm>
#include <initializer_list>

QString kontenart_text(const QString& text) { return text_fest(text, KONTENART_TEXT_BREITE); }
QString kontenart_kennung(const QString& text) { return text_fest(text, KONTENART_KENNUNG_BREITE); }
QString kontenart_info(const QString& text) { return text_fest(text, KONTENART_INFO_BREITE); }

// The check is against the table size of 251, not against letzte_zeile. With letzte_zeile 88,
// index 100 still gives a pointer to whatever that line holds; only negative values and 251
// upwards give nullptr.
KontenartSatz* Gliederung::zeile(int i) {
    if (i < 0 || i >= GLIEDERUNG_ZEILEN) return nullptr;
    return &zeilen[static_cast<size_t>(i)];
}

const KontenartSatz* Gliederung::zeile(int i) const {
    if (i < 0 || i >= GLIEDERUNG_ZEILEN) return nullptr;
    return &zeilen[static_cast<size_t>(i)];
}

namespace {

// One row of the simple structure's defaults. The member order is the order of the initializers
// below; note that index3 stands before info here, while standardzeile_setzen takes info first.
struct Standardzeile {
    const char* text;
    int16_t art;
    const char* kennung;
    int16_t art3;
    int16_t kommentar;
    int16_t index3;
    const char* info;
};

// Overwrites all ten fields of the line, so filling the defaults again leaves nothing of an edited
// line behind. The index is not checked: callers must pass 0 to 250.
void standardzeile_setzen(Gliederung& g, int i, const QString& text, int16_t art, const QString& kennung, int16_t art3,
                          int16_t kommentar, const QString& info, int16_t index3, int16_t pos) {
    KontenartSatz& z = g.zeilen[static_cast<size_t>(i)];
    z.TEXT = kontenart_text(text);
    z.ART = art;
    z.ART2 = kontenart_kennung(kennung);
    z.ART3 = art3;
    z.KOMMENTAR = kommentar;
    z.INFO = kontenart_info(info);
    z.BERECHNUNG = 0;
    z.INDEX1 = 0;
    z.pos_kontenplan = pos;
    z.INDEX3 = index3;
}

const char* const EINFACH_I1 = "Gliederung für alle AKTIV-Konten";
const char* const EINFACH_I2 =
    "Bestandskonten geben das Vermögen in Anlagen und Umlaufvermögen (AKTIV) wieder, bzw. auf welche Konten das "
    "Fremdkapital verteilt ist (PASSIV)";
const char* const EINFACH_I3 =
    "langfr. Verb. sind eine Sonderform der Bestandskonten und wurden nur wegen der versch. "
    "betriebswirtschaftlichen Berechnungen getrennt (OP).";
const char* const EINFACH_I4 =
    "kurzfr. Ford. sind eine Sonderform der Bestandskonten und wurden nur wegen der versch. "
    "betriebswirtschaftlichen Berechnungen getrennt (OP).";
const char* const EINFACH_I5 =
    "Bankguthaben-Konten sind eine Sonderform der Bestandskonten und wurden nur wegen der versch. "
    "betriebswirtschaftlichen Berechnungen getrennt.";
const char* const EINFACH_I6 =
    "Bargeld-Konten sind eine Sonderform der Bestandskonten und wurden nur wegen der versch. "
    "betriebswirtschaftlichen Berechnungen getrennt.";
const char* const EINFACH_I7 = "Gliederung für alle PASSIV-Konten";
const char* const EINFACH_I8 =
    "kurzfr. Verb. sind eine Sonderform der Bestandskonten und wurden nur wegen der versch. "
    "betriebswirtschaftlichen Berechnungen getrennt (OP).";
const char* const EINFACH_I9 = "Gliederung für alle GUV-Konten";
const char* const EINFACH_I10 = "Erfolgskonten zeigen, woher die Erlöse kommen.";
const char* const EINFACH_I11 = "Erfolgskonten zeigen, woher die Aufwendungen kommen.";
const char* const EINFACH_I12 = "SYSTEM-Konten werden nicht auf ein anderes Konto abgeschlossen (EBK).";
const char* const EINFACH_I13 =
    "Unterkonten werden auf Überkonten abgeschlossen und werden nur wegen der Übersichtlichkeit angelegt.";

const Standardzeile EINFACHE_ZEILEN[] = {
    {"(1) AKTIV", 0, "00001", 0, 4, 0, EINFACH_I1},
    {"I. Bestandskonto", 0, "00001", 0, 2, 0, EINFACH_I2},
    {"1. Fahrzeuge", 0, "00001", 0, 1, -1, EINFACH_I2},
    {"2. Sonstige Bestandkonten", 0, "00001", 0, 1, -1, ""},
    {"II. Forderungen", 0, "00010", 0, 2, 0, ""},
    {"1. langfr. Forderungen", 0, "00011", 0, 1, -1, EINFACH_I3},
    {"2. kurzfr. Forderungen", 0, "00010", 0, 1, -1, EINFACH_I4},
    {"III. Bankguthaben", 0, "01001", 0, 2, 0, EINFACH_I5},
    {"1. Wertpapiere", 0, "01001", 0, 1, -1, ""},
    {"2. Sparbücher", 0, "01001", 0, 1, -1, ""},
    {"3. Girokonten", 0, "01001", 0, 1, -1, ""},
    {"IV. Kassenkonten", 0, "01000", 0, 2, 0, ""},
    {"1. Bargeld", 0, "01000", 0, 1, -1, EINFACH_I6},
    {"(2) PASSIV", 0, "00001", 1, 4, 0, EINFACH_I7},
    {"I. Kapitalkonten", 0, "00001", 1, 2, 0, ""},
    {"1. Kapital", 0, "00001", 1, 1, -1, ""},
    {"2. Fremdkapital", 0, "00001", 1, 1, -1, ""},
    {"II. Verbindlichkeiten", 0, "00001", 1, 2, 0, ""},
    {"1. langfr. Verbindlichkeiten", 0, "00101", 1, 1, -1, EINFACH_I3},
    {"2. kurzfr. Verbindlichkeiten", 0, "00100", 1, 1, -1, EINFACH_I8},
    {"(3) GuV", 1, "00001", 2, 4, 0, EINFACH_I9},
    {"I. Erträge", 1, "00001", 2, 2, -1, EINFACH_I10},
    {"1. Lohn/Gehalt", 1, "00001", 2, 1, -1, ""},
    {"2. sonstige Erträge", 1, "00001", 2, 1, -1, ""},
    {"II. Aufwendungen", 1, "00001", 2, 2, 0, ""},
    {"1. Aufw. für Arbeit", 1, "00001", 2, 1, -1, ""},
    {"2. Aufw. für Computer/Musik", 1, "00001", 2, 1, -1, ""},
    {"3. Aufw. für Vergnügen", 1, "00001", 2, 1, -1, ""},
    {"4. Aufw. für Versicherungen", 1, "00001", 2, 1, -1, ""},
    {"5. Aufw. für tägliches Überleben", 1, "00001", 2, 1, -1, ""},
    {"6. sonst. Aufwendungen", 1, "00001", 2, 1, -1, EINFACH_I11},
    {"(4) Sonstige", 1, "00001", 3, 4, 0, ""},
    {"1. System", 3, "00001", 3, 1, 0, EINFACH_I12},
    {"2. Unterkonto", 2, "00001", 3, 1, 0, EINFACH_I13},
};

// The position is the line index in the complex structure. Accounts refer to it through Art3, and
// the index lists in komplexe_zeile_setzen and KOMPLEXE_INFOS count on it too, so a moved title
// needs all of them changed together.
const char* const KOMPLEXE_TITEL[] = {
    "(1) AKTIV",
    "A. Anlagevermögen",
    "I. Immaterielle Vermögensgegenstände",
    "1. Konzessionen,",
    "2. Geschäfts- oder Firmenwert",
    "3. geleistete Anzahlungen",
    "II. Sachanlagen",
    "1. Grundstücke,",
    "2. technische Anlagen und Maschinen",
    "3. andere Anlagen,",
    "4. geleistete Anzahlungen,",
    "III. AV-Finanzanlagen",
    "1. Anteile an verbundenen Unternehmen",
    "2. Ausleihungen an verbundene Unternehme",
    "3. Beteiligungen",
    "4. Ausleihungen an Unternehmen;",
    "5. Wertpapiere des Anlagevermögens",
    "6. sonstige Ausleihungen",
    "B. Umlaufvermögen",
    "I. Vorräte",
    "1. Roh-, Hilfs- und Betriebsstoffe",
    "2. unfertige Erzeugnisse, unfertige Leis",
    "3. fertige Erzeugnisse und Waren",
    "4. geleistete Anzahlungen",
    "II. Forderungen und sonstige Vermögensge",
    "1. Forderungen aus Lieferungen und Leist",
    "2. Forderungen gegen verbundene Unterneh",
    "3. Forderungen gegen Unternehmen",
    "4. sonstige Vermögensgegenstände",
    "III. Wertpapiere",
    "1. Anteile an verbundenen Unternehmen",
    "2. eigene Anteile",
    "3. sonstige Wertpapiere",
    "IV. Kasse, Bank",
    "1. Wertpapiere",
    "2. Bank",
    "3. Kasse",
    "C. Rechnungsabgrenzungsposten",
    // 38: liabilities
    "(2) PASSIV",
    "A. Eigenkapital",
    "I. Gekennzeichnetes Kapital",
    "II. Kapitalrücklage",
    "III. Gewinnrücklagen",
    "1. gesetzliche Rücklage",
    "2. Rücklage für eigene Anteile",
    "3. satzungsmäßige Rücklagen",
    "4. andere Gewinnrücklagen",
    "IV. Gewinnvortrag/Verlustvortrag",
    "V. Jahresüberschuß/Jahresfehlbetrag",
    "B. Rückstellungen",
    "1. Rückstellungen f. Pensionen",
    "2. Steuerrückstellungen",
    "3. sonstige Rückstellungen",
    "C. Verbindlichkeiten",
    "1. Anleihen,",
    "2. Verbindlichkeiten gegenüber",
    "3. erhaltene Anzahlungen",
    "4. Verbindlichkeiten aus Lieferungen",
    "5. Verbindlichkeiten aus der Annahme",
    "6. Verbindlichkeiten gegenüber verbunden",
    "7. Verbindlichkeiten",
    "8. sonstige Verbindlichkeiten,",
    "D. Rechnungsabgrenzungsposten",
    // 63: profit and loss
    "(3) GUV",
    "1. Umsatzerlöse",
    "2. Erhöhung oder Verminderung des Bestan",
    "3. andere aktivierte Eigenleistungen",
    "4. sonstige betriebliche Erträge",
    "5. Materialaufwand",
    "a) MA: Aufwendungen für Roh-, Hilfs-",
    "b) MA:Aufwendungen für bezog. Leistungen",
    "6. Personalaufwand",
    "a) PA: Löhne und Gehälter",
    "b) PA: soziale Abgaben und Aufwendungen",
    "7. Abschreibungen",
    "a) auf immaterielle Vermögensgegenstände",
    "b) auf Vermögensgegenstände d. UV,",
    "8. sonstige betriebliche Aufwendungen",
    "9. Erträge aus Beteiligungen,",
    "10. Erträge aus anderen Wertpapieren",
    "11. sonstige Zinsen und ähnliche Erträge",
    "12. Abschreibungen auf Finanzanlagen",
    "13. Zinsen und ähnliche Aufwendungen",
    "15. außerordentliche Erträge",
    "16. außerordentliche Aufwendungen",
    "18. Steuern vom Einkommen und vom Ertrag",
    "19. sonstige Steuern",
    // 87: the rest
    "(4) Sonstige",
    "1. System",
};
static_assert(sizeof(KOMPLEXE_TITEL) / sizeof(KOMPLEXE_TITEL[0]) == 89);

struct KomplexeInfo {
    int zeile;
    const char* text;
};
const KomplexeInfo KOMPLEXE_INFOS[] = {
    {0, "Vermögenswerte in der Bilanz"},
    {3, "gewerbliche Schutzrechte und ähnliche Rechte und Werte sowie Lizenzen an solchen Rechten und Werten;"},
    {7, "grundstücksgleiche Rechte und Bauten einschließlich der Bauten auf fremden Grundstücken"},
    {9, "Betriebs- und Geschäftsausstattung"},
    {10, "und Anlagen im Bau"},
    {15, " mit denen ein Beteiligungsverhältnis besteht;"},
    {27, "... mit denen ein Beteiligungsverhältnis besteht"},
    {33, "Schecks, Kassenbestand, Bundesbank- Postgiroguthaben, Guthaben bei Kreditinstituten"},
    {38, "Herkunft des Kapitals"},
    {50, "... und ähnliche Verpflichtungen"},
    {54, "davon konvertibel"},
    {55, "Kreditinstituten"},
    {56, "auf Bestellungen"},
    {57, "und Leistungen"},
    {58, "gezogener Wechsel und der Ausstellung eigener Wechsel"},
    {59, "Verbindlichkeiten gegenüber verbunden"},
    {60, "gegenüber Unternehmen, mit denen ein Beteiligungsverhältnis besteht"},
    {61, "davon aus Steuern, davon im Rahmen der sozialen Sicherheit"},
    {65, "an fertigen und unfertigen Erzeugnissen (Bestandsveränderungen)"},
    {67, "sonstige betriebliche Erträge"},
    {69, "und Betriebsstoffe und für bezogene Waren"},
    {73, "für Altersversorgung und für Unterstützung, davon für Altersversorgung"},
    {75,
     "des Anlagevermögens und Sachanlagen, sowie auf aktivierte Aufwendungen für die Ingangsetzung u. Erw. des "
     "Geschäftsbetriebes"},
    {76, "soweit diese die in der Kapitalgesellschaft üblichen Abschreibungen überschreiten"},
    {78, "davon aus verbundenen Unternehmen"},
    {79, "und Ausleihungen des Finanzanlagevermögens"},
    {81, "und auf Wertpapiere des Umlaufvermögens"},
};

bool enthaelt(std::initializer_list<int> liste, int i) {
    return std::find(liste.begin(), liste.end(), i) != liste.end();
}
// Both ends belong to the range.
bool im_bereich(int i, int von, int bis) { return i >= von && i <= bis; }

// The fields of line i of the default complex structure.
void komplexe_zeile_setzen(Gliederung& g, int i) {
    int16_t art = 0;
    if (im_bereich(i, 63, 86))
        art = 1;
    else if (i == 88)
        art = 3;

    int16_t art3 = 0;
    if (im_bereich(i, 38, 62))
        art3 = 1;
    else if (im_bereich(i, 63, 86))
        art3 = 2;
    else if (i == 88)
        art3 = 3;

    QString kennung = KENNUNG_NORMAL;
    if (i == 25)
        kennung = KENNUNG_DEBITOR_KURZ;
    else if (im_bereich(i, 26, 28))
        kennung = KENNUNG_DEBITOR_LANG;
    else if (i == 34 || i == 35)
        kennung = KENNUNG_BANK;
    else if (i == 36)
        kennung = KENNUNG_KASSE;
    else if (i == 54 || i == 55)
        kennung = KENNUNG_KREDITOR_LANG;
    else if (im_bereich(i, 56, 61))
        kennung = KENNUNG_KREDITOR_KURZ;

    // The level sets the indent in kontenart_zeilentext. Lines in none of the lists stay at level
    // 1: heading 74 ("7. Abschreibungen") is level 2 and indented by four blanks, its part 75
    // falls through to level 1 and gets six.
    int16_t kommentar = 1;
    if (enthaelt({0, 38, 63, 87}, i))
        kommentar = 4;
    else if (enthaelt({1, 18, 37, 39, 49, 53, 62}, i))
        kommentar = 3;
    else if (enthaelt({2, 6, 11, 19, 24, 29, 33, 40, 41, 42, 47, 48, 71, 74}, i) || im_bereich(i, 64, 68) ||
             im_bereich(i, 77, 86))
        kommentar = 2;

    const int16_t index3 =
        enthaelt({0, 1, 2, 6, 11, 18, 19, 24, 29, 33, 37, 38, 39, 40, 41, 42, 47, 48, 49, 62, 63, 87, 88}, i) ? 0 : -1;

    const bool eigener_index = enthaelt({2, 3, 4, 7, 8, 9, 12, 16, 17, 25, 28, 40, 61, 62, 69, 70, 72, 73}, i) ||
                               im_bereich(i, 20, 23) || im_bereich(i, 34, 37) || im_bereich(i, 54, 58) ||
                               im_bereich(i, 64, 67) || im_bereich(i, 75, 88);

    QString info;
    // The search runs on after a hit, so with two entries for one line the later one would win.
    // Without a hit the empty text is padded to blanks when the line is stored.
    for (const KomplexeInfo& k : KOMPLEXE_INFOS)
        if (k.zeile == i) info = QString::fromUtf8(k.text);

    standardzeile_setzen(g, i, QString::fromUtf8(KOMPLEXE_TITEL[i]), art, kennung, art3, kommentar, info, index3,
                         static_cast<int16_t>(eigener_index ? i : 0));
}

}  // namespace

// Writes line records only. The number of lines in use is set in kontenkennungen_vorbelegen, so
// calling this alone leaves the old letzte_zeile in place. Titles and infos hold umlauts and are
// decoded as UTF-8; the codes are plain digits.
void einfache_gliederung_anlegen() {
    Gliederung& g = Gliederungen.gliederung[GLIEDERUNG_EINFACH];
    int i = 0;
    for (const Standardzeile& z : EINFACHE_ZEILEN) {
        standardzeile_setzen(g, i, QString::fromUtf8(z.text), z.art, QString::fromLatin1(z.kennung), z.art3,
                             z.kommentar, QString::fromUtf8(z.info), z.index3, 0);
        ++i;
    }
}

void komplexe_gliederung_anlegen() {
    Gliederung& g = Gliederungen.gliederung[GLIEDERUNG_KOMPLEX];
    for (int i = 0; i <= 69; ++i) komplexe_zeile_setzen(g, i);
}

// Works on the same structure as komplexe_gliederung_anlegen, not on one of its own. The two line
// ranges do not overlap, so their order does not matter.
void guv_gliederung_anlegen() {
    Gliederung& g = Gliederungen.gliederung[GLIEDERUNG_KOMPLEX];
    for (int i = 70; i <= 88; ++i) komplexe_zeile_setzen(g, i);
}

// Does more than fill the codes: it also sets the line counts and puts the complex structure in
// force, after which account types are read from Art3 instead of Art1. The letzte_zeile values
// must match the last line the fill functions write; a line added beyond them would be missing
// from gliederung_zeilentexte.
void kontenkennungen_vorbelegen() {
    Gliederungen.gliederung[GLIEDERUNG_EINFACH].letzte_zeile = 33;
    Gliederungen.gliederung[GLIEDERUNG_KOMPLEX].letzte_zeile = 88;
    Gliederungen.gliederung[GLIEDERUNG_EINFACH].reservezahl = 33;
    Gliederungen.gliederung[GLIEDERUNG_KOMPLEX].reservezahl = 87;
    Gliederungen.aktive_gliederung = GLIEDERUNG_KOMPLEX;
    Kontenkennungen = {{
        {QStringLiteral("normal"), KENNUNG_NORMAL},
        {QStringLiteral("kurzfr. Debitoren"), KENNUNG_DEBITOR_KURZ},
        {QStringLiteral("langfr. Debitoren"), KENNUNG_DEBITOR_LANG},
        {QStringLiteral("kurzfr. Kreditoren"), KENNUNG_KREDITOR_KURZ},
        {QStringLiteral("langfr. Kreditoren"), KENNUNG_KREDITOR_LANG},
        {QStringLiteral("Kasse"), KENNUNG_KASSE},
        {QStringLiteral("Bank"), KENNUNG_BANK},
    }};
}

// The accounts themselves are not touched. Their stored indexes stay as they are and from then on
// refer to the default lines, whatever those positions held before.
void standardgliederung_anlegen() {
    einfache_gliederung_anlegen();
    komplexe_gliederung_anlegen();
    guv_gliederung_anlegen();
    kontenkennungen_vorbelegen();
}

// Reduces the stored number to 0 or 1, which keeps the access to the two-element array in bounds:
// a stored 7 selects the simple structure.
int aktive_gliederungsnummer() {
    return Gliederungen.aktive_gliederung == GLIEDERUNG_KOMPLEX ? GLIEDERUNG_KOMPLEX : GLIEDERUNG_EINFACH;
}

// The reference leads straight into Gliederungen, so changes take effect at once. It stays with
// the structure chosen at the time of the call and does not follow a later switch.
Gliederung& aktive_gliederung_bearbeiten() {
    return Gliederungen.gliederung[static_cast<size_t>(aktive_gliederungsnummer())];
}

const Gliederung& aktive_gliederung() { return aktive_gliederung_bearbeiten(); }

// TEXT is brought to its 40 characters again here, so a line whose text was set without padding
// still lines up. A level 1 line gives 6 + 40 = 46 characters.
QString kontenart_zeilentext(const KontenartSatz& zeile) {
    int einzug = 10;
    switch (zeile.KOMMENTAR) {
    case 4: einzug = 0; break;
    case 3: einzug = 2; break;
    case 2: einzug = 4; break;
    case 1: einzug = 6; break;
    case 0: einzug = 8; break;
    default: break;
    }
    return QString(einzug, QLatin1Char(' ')) + kontenart_text(zeile.TEXT);
}

// An empty result means an index outside the table. A line inside it that was never filled gives
// 48 blanks instead, 8 for level 0 and 40 for the text.
QString gliederungszeile_text(int i) {
    const KontenartSatz* z = aktive_gliederung().zeile(i);
    return z ? kontenart_zeilentext(*z) : QString();
}

QStringList gliederung_zeilentexte(const Gliederung& g) {
    QStringList texte;
    // The cap keeps the loop inside the table even if letzte_zeile holds more than 250. Since
    // letzte_zeile is an index and not a count, 0 still gives one text; a negative value gives an
    // empty list.
    const int letzte = std::min<int>(g.letzte_zeile, GLIEDERUNG_LETZTE_MOEGLICHE_ZEILE);
    for (int i = 0; i <= letzte; ++i) texte << kontenart_zeilentext(g.zeilen[static_cast<size_t>(i)]);
    return texte;
}

// Rows with an empty code are passed over, so an empty text finds nothing, even before the table
// is filled. The comparison is exact: "00010 " with a trailing blank gives -1, so callers need to
// trim.
int kontenkennung_zeile(const QString& kennung) {
    int gefunden = -1;
    for (int i = 0; i < KONTENKENNUNGEN_ANZAHL; ++i)
        if (!Kontenkennungen[static_cast<size_t>(i)].kennung.isEmpty() &&
            Kontenkennungen[static_cast<size_t>(i)].kennung == kennung)
            gefunden = i;
    return gefunden;
}

QString kontenkennung_name(const QString& kennung) {
    const int i = kontenkennung_zeile(kennung);
    return i < 0 ? QString() : Kontenkennungen[static_cast<size_t>(i)].name;
}

// Returns a reference into the given account, valid only as long as that account exists. Each
// structure has its own field, so an account keeps its place in one while the other is edited.
int16_t& kontenart_index_feld(KontoSatz& konto, int gliederung) {
    return gliederung == GLIEDERUNG_KOMPLEX ? konto.Art3 : konto.Art1;
}

// Repeats the choice made in kontenart_index_feld because that one needs a changeable account.
// Both must keep the same rule, or reading and setting would use different fields.
int16_t kontenart_index(const KontoSatz& konto) {
    return aktive_gliederungsnummer() == GLIEDERUNG_KOMPLEX ? konto.Art3 : konto.Art1;
}

// Stores the index without a range check and leaves the other structure's field alone. With an
// index outside the table, kontenart_des_kontos later gives nullptr.
void kontenart_index_setzen(KontoSatz& konto, int16_t index) {
    kontenart_index_feld(konto, aktive_gliederungsnummer()) = index;
}

// The pointer leads into the global table and is not to be deleted; later edits of that line show
// through it. Callers have to test for nullptr.
const KontenartSatz* kontenart_des_kontos(const KontoSatz& konto) {
    return aktive_gliederung().zeile(kontenart_index(konto));
}

// Only the cell's position is checked, not whether it holds an account. An unused cell gives the
// line its index field happens to name.
const KontenartSatz* kontenart_der_zelle(int klasse, int slot) {
    if (klasse < 0 || klasse >= KLASSEN || slot < 0 || slot >= SLOTS) return nullptr;
    return kontenart_des_kontos(Kontentabelle[static_cast<size_t>(klasse)][static_cast<size_t>(slot)]);
}

// Trimming turns a blank ART2 into an empty text, so "no line" and "line without a code" look the
// same to the caller.
QString kontenkennung_des_kontos(const KontoSatz& konto) {
    const KontenartSatz* z = kontenart_des_kontos(konto);
    return z ? z->ART2.trimmed() : QString();
}

// This and the three tests below trim for themselves, so the padded ART2 can be passed directly.
// An empty code and the normal code 00001 fail all four.
bool kennung_ist_debitor(const QString& kennung) {
    const QString k = kennung.trimmed();
    return k == KENNUNG_DEBITOR_KURZ || k == KENNUNG_DEBITOR_LANG;
}
bool kennung_ist_kreditor(const QString& kennung) {
    const QString k = kennung.trimmed();
    return k == KENNUNG_KREDITOR_KURZ || k == KENNUNG_KREDITOR_LANG;
}
bool kennung_ist_kasse(const QString& kennung) { return kennung.trimmed() == KENNUNG_KASSE; }
bool kennung_ist_bank(const QString& kennung) { return kennung.trimmed() == KENNUNG_BANK; }
