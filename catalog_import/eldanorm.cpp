/*
 * Reads ELDANORM catalogue lines by fixed column positions and passes what they hold to a
 * Katalogsatzlauf, which collects the article and discount group changes. Eldanormformat::satz
 * picks the reader by the line's first character. An A record opens the article under the list
 * prefix and the number chosen in the settings. A B record then looks that article up by one of
 * the numbers its A record stored, so A has to come before B. Both describe most of their columns
 * as Eldanormfeld lists and work out prices, discounts and units by hand.
 */
#include "catalog_import/eldanorm.h"

#include "articles/artikelbefehle.h"
#include "foundation/formate.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <initializer_list>
#include <optional>

namespace {

const QString ELDANORM_FORTSETZEN = QStringLiteral("\r\nWeitermachen ?");

// Columns von to bis (1-based); nothing when the range lies wholly beyond the line's end.
std::optional<QString> eldanorm_spalten(const QString& zeile, int von, int bis) {
    // Nothing is kept apart from a short text: on a line of 18 characters, columns 17 to 31 give
    // two characters, while columns 19 to 22 give nullopt, so that column is not set at all.
    if (von > zeile.size()) return std::nullopt;
    return zeile.mid(von - 1, bis - von + 1);
}
// For display, keys and calculations, where a missing range may count as empty. Where a missing
// range must leave the column alone, use eldanorm_spalten.
QString eldanorm_text(const QString& zeile, int von, int bis) {
    return eldanorm_spalten(zeile, von, bis).value_or(QString());
}

void eldanorm_direkt(Katalogsatzlauf& lauf, Artikelaenderung& a, Katalogspalte s, const QString& zeile, int von,
                     int bis, int zeichen) {
    // The cut to zeichen is an upper limit only; a shorter range is passed on without filling.
    if (const auto t = eldanorm_spalten(zeile, von, bis)) lauf.text_setzen(a, s, t->left(zeichen));
}
// The divisor puts back the decimals the file leaves out: "002500" with teiler 1000 is stored as
// 2.5.
void eldanorm_zahl(Katalogsatzlauf& lauf, Artikelaenderung& a, Katalogspalte s, const QString& zeile, int von, int bis,
                   double teiler = 1) {
    if (const auto t = eldanorm_spalten(zeile, von, bis)) lauf.zahl_setzen(a, s, zahl_lesen(*t) / teiler);
}

// One column of a record: its place in the line (columns von to bis, 1-based) and how
// it is stored: a text of at most zeichen characters, or (zeichen 0) a number divided by
// teiler.
struct Eldanormfeld {
    Katalogspalte spalte;
    int von;
    int bis;
    int zeichen;
    double teiler = 1;
};

void eldanorm_felder(Katalogsatzlauf& lauf, Artikelaenderung& a, const QString& zeile,
                     std::initializer_list<Eldanormfeld> felder) {
    for (const Eldanormfeld& f : felder) {
        if (f.zeichen > 0)
            eldanorm_direkt(lauf, a, f.spalte, zeile, f.von, f.bis, f.zeichen);
        else
            eldanorm_zahl(lauf, a, f.spalte, zeile, f.von, f.bis, f.teiler);
    }
}

// The version mark is kept in the run before it is checked. Only "0196" makes the result depend on
// the user's answer; every other mark gives false.
bool eldanorm_vorlaufsatz_lesen(Katalogsatzlauf& lauf, const QString& zeile) {
    const QString merkmal = eldanorm_text(zeile, 125, 128);
    lauf.merkmal() = merkmal;
    lauf.status(1, eldanorm_text(zeile, 1, 1));
    lauf.status(2, eldanorm_text(zeile, 2, 9));
    lauf.status(3, eldanorm_text(zeile, 10, 39));
    lauf.status(4, eldanorm_text(zeile, 40, 69));
    lauf.status(5, eldanorm_text(zeile, 70, 99));
    if (merkmal == QLatin1String("0395")) lauf.status(6, eldanorm_text(zeile, 100, 124));
    lauf.status(7, QStringLiteral("ELDANORM-Version:") + merkmal);
    if (merkmal == QLatin1String("0196"))
        return lauf.frage(QStringLiteral("Vorlaufsatz wurde gelesen ...") + ELDANORM_FORTSETZEN, MB_JANEIN | MB_FRAGE,
                          QStringLiteral("ELDANORM-Vorlaufsatz 01/96"));
    lauf.frage(QStringLiteral("Kann lediglich Version 01/96 einlesen ...") + merkmal, MB_JANEIN | MB_KRITISCH,
               QStringLiteral("ELDANORM"));
    return false;
}

bool eldanorm_kontrollsatz_lesen(Katalogsatzlauf& lauf, const QString& zeile) {
    const int grenzen[8] = {1, 2, 15, 45, 58, 88, 100, 129};
    for (int i = 0; i < 7; ++i) lauf.status(i + 1, eldanorm_text(zeile, grenzen[i], grenzen[i + 1] - 1));
    return lauf.frage(QStringLiteral("Kundenkontrollsatz wurde gelesen ...") + ELDANORM_FORTSETZEN,
                      MB_JANEIN | MB_FRAGE, QStringLiteral("ELDANORM-Kundenkontrollsatz"));
}

bool eldanorm_satz_a_lesen(Katalogsatzlauf& lauf, const QString& zeile) {
    lauf.zaehlen();
    // A line of one character, or a second character that is no digit, counts as status 0
    // ("Pflege"). The result stays within 0 to 9, which the lookup in woerter relies on.
    const QChar ziffer = zeile.size() > 1 ? zeile.at(1) : QChar(u' ');
    const int status = ziffer.isDigit() ? ziffer.digitValue() : 0;
    const QString ean = eldanorm_text(zeile, 3, 16);
    const QString hersteller = eldanorm_text(zeile, 17, 31);
    const QString grosshaendler = eldanorm_text(zeile, 32, 46);
    const Katalogeinstellungen& e = lauf.einstellungen();
    // 0 takes the EAN, 1 the manufacturer's number, any other value the wholesaler's number.
    const QString nummer = e.schluesselwahl == 0 ? ean : e.schluesselwahl == 1 ? hersteller : grosshaendler;
    if (lauf.status_zeigen()) {
        lauf.status(1, QStringLiteral("EAN:") + ean);
        lauf.status(2, QStringLiteral("Hersteller-Nr.:") + hersteller);
        lauf.status(3, QStringLiteral("Großh.-Nr.:") + grosshaendler);
        lauf.status(4, QStringLiteral("Bez.1:") + eldanorm_text(zeile, 47, 73));
        lauf.status(5, QStringLiteral("Bez.2:") + eldanorm_text(zeile, 74, 93));
        lauf.status(11, QString::number(lauf.zaehler()));
        lauf.status(0, QStringLiteral("Schlüssel-1:") + nummer);
    }
    // Indexed by the status digit; the empty places 4 to 8 are codes that get refused. Status 9 is
    // written to A_Status like the others and does not delete the article here.
    static const char* const woerter[10] = {
        "Pflege", "Neu", "Auslauf", "nicht mehr lieferbar", nullptr, nullptr, nullptr, nullptr, nullptr, "löschen"};
    const QString nr = trimmen(nummer);
    // Checked before lauf.artikel is called, so a refused record opens no article.
    if (!woerter[status] || nr.isEmpty()) {
        lauf.abweisen();
    } else {
        if (lauf.status_zeigen()) lauf.status(6, QString::fromUtf8(woerter[status]));
        Artikelaenderung& a = lauf.artikel(Katalogspalte::kurztext, e.listenkennung + nr, false);
        lauf.text_setzen(a, Katalogspalte::kurztext, trimmen(e.listenkennung + nr));
        lauf.zahl_setzen(a, Katalogspalte::A_Status, status);
        using S = Katalogspalte;
        // The first description goes into two columns, A_Bezeichnung1 and ersatz2, so a change to
        // its range has to be made in both entries.
        eldanorm_felder(lauf, a, zeile,
                        {{S::A_EAN, 3, 16, 14},
                         {S::A_Hersteller_Artikel_Nummer, 17, 31, 15},
                         {S::A_Grosshaendler_Artikel_Nr, 32, 46, 15},
                         {S::A_Bezeichnung1, 47, 73, 40},
                         {S::ersatz2, 47, 73, 40},
                         {S::A_Bezeichnung2, 74, 93, 40},
                         {S::A_Typenbezeichnung, 94, 113, 20},
                         {S::A_Herstellername, 114, 128, 15}});
        // Without a supplier in the settings the column is not set.
        if (!trimmen(e.lieferant).isEmpty()) lauf.text_setzen(a, Katalogspalte::lieferant, e.lieferant);
        eldanorm_direkt(lauf, a, Katalogspalte::ersatz1, zeile, 32, 46, 40);
    }
    // The counter was raised at the top, so the question also follows a record that was refused.
    if (lauf.zaehler() < 3)
        return lauf.frage(QStringLiteral("Soll das Einlesen fortgesetzt werden ?"), MB_JANEIN | MB_FRAGE,
                          QStringLiteral("ELDANORM"));
    return true;
}

void eldanorm_satz_b_lesen(Katalogsatzlauf& lauf, const QString& zeile) {
    // Price and discount stand in the file as hundredths: "00012345" is 123.45 and "2550" is 25.5
    // percent.
    const double preis = zahl_lesen(eldanorm_text(zeile, 70, 77)) / 100;
    const double rate = zahl_lesen(eldanorm_text(zeile, 96, 99)) / 100;
    const QString art = eldanorm_text(zeile, 3, 3);
    const QString nr = trimmen(eldanorm_text(zeile, 4, 18));
    if (lauf.status_zeigen()) {
        lauf.status(7, QStringLiteral("Preiseinheit:") + eldanorm_text(zeile, 69, 69));
        lauf.status(8, QStringLiteral("Ursprung:") + eldanorm_text(zeile, 19, 19));
        lauf.status(9, QStringLiteral("Preis:") + betrag_formatieren(preis, 0, -1, -1, 2));
        lauf.status(10, QStringLiteral("Matchcode:") + eldanorm_text(zeile, 119, 128));
        lauf.status(0, QStringLiteral("Schlüssel-2:") + nr);
    }
    // In the order of the kind digits 1 to 3 in column 3, which serve as index after '1' is
    // subtracted: "2" gives the manufacturer's number.
    static const Katalogspalte nach_art[3] = {Katalogspalte::A_EAN, Katalogspalte::A_Hersteller_Artikel_Nummer,
                                              Katalogspalte::A_Grosshaendler_Artikel_Nr};
    // The size is tested first because a line shorter than three characters leaves art empty, and
    // at(0) needs a character.
    if (art.size() != 1 || art.at(0) < u'1' || art.at(0) > u'3' || nr.isEmpty()) {
        lauf.abweisen();  // "Kann diesen Datensatz nicht einlesen ..."
        return;
    }
    // The number is used without the list prefix, since the number columns hold it bare; only
    // kurztext carries the prefix.
    Artikelaenderung& a = lauf.artikel(nach_art[art.at(0).unicode() - u'1'], nr, true);
    using S = Katalogspalte;
    // Entries with length 0 are numbers. Unit code, price, date and discount rate are left out of
    // the list because they are converted below.
    eldanorm_felder(lauf, a, zeile,
                    {{S::B_Ursprung, 19, 19, 1},
                     {S::B_Ursprungsland, 20, 22, 3},
                     {S::B_UrsprungBRD, 23, 24, 2},
                     {S::B_Zolltarif, 25, 32, 8},
                     {S::B_Masseinheit, 33, 35, 3},
                     {S::B_Warengruppe, 36, 39, 3},
                     {S::B_Katalog, 40, 46, 4},
                     {S::B_Gewicht, 47, 52, 0, 1000},
                     {S::B_VE, 53, 57, 5},
                     {S::B_Verpackungsart, 58, 59, 2},
                     {S::B_Schalter_Multiplikator, 62, 62, 0},
                     {S::B_Wert_Multiplikator, 63, 65, 3},
                     {S::B_Mengeneinheit2, 66, 67, 2},
                     {S::B_Preiskennzeichen, 68, 68, 0},
                     {S::B_Preiseinheit, 69, 69, 0},
                     {S::B_Waehrung, 78, 80, 2},
                     {S::B_Preisgruppe, 89, 91, 3},
                     {S::B_Rabattgruppe, 92, 95, 4}});

    // The unit's name by its code; a code the table has no name for gives "Stck".
    const double code = zahl_lesen(eldanorm_text(zeile, 60, 61));
    // The range is tested while the code is still a double, because converting a value that does
    // not fit an int is undefined. A negative or too large code becomes -1 and ends as "Stck".
    const int c = code >= 0 && code < static_cast<double>(Mengeneinheiten.size()) ? static_cast<int>(code) : -1;
    const QString einheit = c >= 0 ? Mengeneinheiten[static_cast<size_t>(c)] : QString();
    lauf.text_setzen(a, S::B_ME, einheit.isEmpty() ? QStringLiteral("Stck") : einheit.left(4));
    const QString gueltig = eldanorm_text(zeile, 81, 88);
    // The record's date serves only as a test: a blank or positive field stores the day number of
    // lauf.heute(), while a filled field that reads as zero leaves the column alone.
    if (gueltig.trimmed().isEmpty() || zahl_lesen(gueltig) > 0)
        lauf.zahl_setzen(a, S::B_Gueltig, static_cast<double>(tagnummer(lauf.heute())));
    lauf.text_setzen(a, S::B_Preis, (katalog_preistext(preis) + QLatin1Char(' ')).left(8));

    const QString gruppe = eldanorm_text(zeile, 92, 95);
    const Katalogeinstellungen& e = lauf.einstellungen();
    // The group is entered under supplier and group, with a null text when no supplier is set. A
    // line that ends before column 100 leaves the group's kennziffer as it was.
    if (!gruppe.trimmed().isEmpty()) {
        Rabattaenderung& r = lauf.rabatt(trimmen(e.lieferant).isEmpty() ? QString() : e.lieferant.left(40), gruppe);
        const QString kz = eldanorm_text(zeile, 100, 100);
        if (!kz.isEmpty()) r.kennziffer = kz.left(1);
        r.satz = zahl_text_ohne_blank(rate).left(5);
    }
    lauf.text_setzen(a, S::B_Rabattsatz, rate == 0 ? QStringLiteral("00000") : zahl_text_ohne_blank(rate).left(5));
    if (lauf.standardfaktor() > 0) {
        // Without zuschlag the article gets the run's standard factor; with it, a factor that
        // leads from the discounted price back to the list price.
        if (!e.zuschlag) {
            lauf.text_setzen(a, S::f_material, lauf.faktortext());
        } else if (rate >= 100) {
            lauf.zuschlag_ohne_faktor();  // no factor makes a price of nothing the list price
        } else {
            // At 20 percent this is 1 / 0.8 = 1.25, and 80 times 1.25 is 100 again. The branch
            // above keeps the divisor above zero.
            lauf.text_setzen(a, S::f_material, text_fest(zahl_text(1 / ((100 - rate) / 100)), 15));
        }
    }
    // The price after discount: 80 at 25 percent gives 60.
    lauf.text_setzen(a, S::material, zahl_text_ohne_blank(preis - preis * rate / 100));
    eldanorm_felder(lauf, a, zeile,
                    {{S::B_Kennziffer, 100, 100, 0},
                     {S::B_Rabattsatz2, 101, 105, 5},
                     {S::B_Kennziffer2, 106, 106, 0},
                     {S::B_Rabattsatz_Multi, 107, 111, 5},
                     {S::B_Kennziffer3, 112, 112, 0},
                     {S::B_Rabattsatz_Multi2, 113, 117, 5},
                     {S::B_Kennung_Rohstoff, 118, 118, 1}});
    // The added blank makes a missing matchcode a single blank instead of an empty text; a full
    // one of ten characters loses the blank again in the cut.
    lauf.text_setzen(a, S::B_Matchcode, (eldanorm_text(zeile, 119, 128) + QLatin1Char(' ')).left(10));
}

// Called for D, T, Z, S and R only, so the default text stands for R. The message depends on the
// status display, the count as not taken over does not.
void eldanorm_satz_melden(Katalogsatzlauf& lauf, QChar art) {
    const char* text = nullptr;
    switch (art.unicode()) {
    case 'D': text = "Dimensions-Satz wird noch nicht unterstützt"; break;
    case 'T': text = "Text-Satz wird noch nicht unterstützt"; break;
    case 'Z': text = "Rohstoff-Satz wird noch nicht unterstützt"; break;
    case 'S': text = "Warengruppen-Satz wird noch nicht unterstützt"; break;
    default: text = "Rabatt-Satz wird noch nicht unterstützt"; break;
    }
    if (lauf.status_zeigen()) lauf.status(1, QString::fromUtf8(text));
    lauf.nicht_uebernehmen();
}

}  // namespace

// The line must not be empty, as its first character is read unchecked. Only V, K and A can return
// false; after the other kinds, refused ones included, reading goes on.
bool Eldanormformat::satz(Katalogsatzlauf& lauf, const QString& zeile) {
    const QChar art = zeile.at(0);
    switch (art.unicode()) {
    case 'V': return eldanorm_vorlaufsatz_lesen(lauf, zeile);
    case 'K': return eldanorm_kontrollsatz_lesen(lauf, zeile);
    case 'A': return eldanorm_satz_a_lesen(lauf, zeile);
    case 'B': eldanorm_satz_b_lesen(lauf, zeile); return true;
    case 'P':
        lauf.nicht_uebernehmen();  // price changes are not applied
        return true;
    case 'D':
    case 'T':
    case 'Z':
    case 'S':
    case 'R': eldanorm_satz_melden(lauf, art); return true;
    default: lauf.abweisen(); return true;
    }
}
