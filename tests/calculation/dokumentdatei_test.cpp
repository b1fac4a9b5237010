// The document file .REC: the bytes of the current version, every version the reader
// knows (fixtures written here from the record layout), a round trip of 5,000 lines, the
// names, the atomic store with a kill in the middle, damaged files, the 50-row summary, the
// registration in the info database, and what a document of an earlier version, priced on
// reading, shows otherwise than it was stored.
#include "kalkulationstest.h"

#include "addresses/infodatenbank.h"
#include "calculation/documents/dokumentarten_vorgaben.h"
#include "calculation/documents/rechnungsuebergabe.h"
#include "calculation/documents/summenabgleich.h"
#include "calculation/worksheet/zeilenbefehle.h"
#include "foundation/einstellungswerte.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <array>

#include <cmath>
#include <sys/stat.h>

#include <functional>
#include <tuple>
#include <span>
#include <stdexcept>

namespace {

// ---------------------------------------------------------------------------------------
// The record layout, written down apart from the writer: each field with the lines it
// takes in the file for the sample document below, and how to read it back for comparison.

using Lesen = std::function<QString(const Kalkulationsdokument&)>;

// Ties one stored value to its text in the file and to a way of reading it back from a loaded
// document. musterdatei writes the text and VersionTest calls the reader, so a mistake shared by
// the program's own writer and reader still shows up against these hand-written lines.
struct Feld {
    const char* name;
    // Holds a list because a multi-line text takes several file lines, its closing marker
    // included. A single value takes one.
    QStringList zeilen;      // the field's lines in the current format
    // Empty means the older format writes the same lines as the current one. That holds for every
    // field but Fax_drucken and Langtext.
    QStringList zeilen_alt;  // in the older format, where they differ
    // Gives the value as text, so that numbers and strings go through the same comparison. It
    // takes any document, which lets one reader serve the sample, the emptied document and the
    // loaded one.
    Lesen lesen;
};

// Seventeen significant digits tell any two different doubles apart, so comparing these texts is
// as strict as comparing the numbers themselves. Integers pass through as doubles without loss.
QString z(double w) { return QString::number(w, 'g', 17); }

const Dokumentzeile& z1(const Kalkulationsdokument& d) { return d.zeile(1); }

// The number texts fix the notation the writer must meet: a blank where a minus would stand, no
// zero before the decimal point (" .75"), and one trailing blank after a flag ("-1 "). The older
// format has the flag without that blank. Fields are looked up by name, so the order here has no
// effect on the file; the Stelle tables decide that.
std::vector<Feld> kopffelder() {
    return {
        {"Zeilenanzahl", {" 1"}, {}, [](const auto& d) { return z(d.Zeilenanzahl); }},
        {"Name", {"Müller & Söhne"}, {}, [](const auto& d) { return d.Kopf.Name; }},
        {"Strasse", {"Straße 5"}, {}, [](const auto& d) { return d.Kopf.Strasse; }},
        {"PLZ", {"01234"}, {}, [](const auto& d) { return d.Kopf.PLZ; }},
        {"Ort", {"Köln"}, {}, [](const auto& d) { return d.Kopf.Ort; }},
        {"Kundennummer", {"K-17"}, {}, [](const auto& d) { return d.Kopf.Kundennummer; }},
        {"Dokumentnummer", {"4711"}, {}, [](const auto& d) { return d.Kopf.Dokumentnummer; }},
        {"Datum", {" 46370"}, {}, [](const auto& d) { return z(d.Kopf.Datum); }},
        {"Objekt", {"Objekt 12 €"}, {}, [](const auto& d) { return d.Kopf.Objekt; }},
        {"Projekt", {"Projekt"}, {}, [](const auto& d) { return d.Kopf.Projekt; }},
        {"Kopf_Reserve", {"-2"}, {}, [](const auto& d) { return z(d.Kopf.Kopf_Reserve); }},
        {"Name2", {"z. Hd. Frau Ärger"}, {}, [](const auto& d) { return d.Kopf.Name2; }},
        {"Anrede", {"Firma"}, {}, [](const auto& d) { return d.Kopf.Anrede; }},
        {"Fax", {"0221/123"}, {}, [](const auto& d) { return d.Kopf.Fax; }},
        {"Fax_drucken", {"-1 "}, {"-1"}, [](const auto& d) { return z(d.Kopf.Fax_drucken); }},
        {"Dokumentart_Index", {" 5"}, {}, [](const auto& d) { return z(d.Dokumentart_Index); }},
        {"Forderungskonto", {"10000"}, {}, [](const auto& d) { return d.Kopf.Forderungskonto; }},
        {"Erloeskonto", {"8400"}, {}, [](const auto& d) { return d.Kopf.Erloeskonto; }},
        {"Adressschluessel", {"MUELLER"}, {}, [](const auto& d) { return d.Kopf.Adressschluessel; }},
        {"Projektnummer", {"P-9"}, {}, [](const auto& d) { return d.Kopf.Projektnummer; }},
        {"Projektname", {"Neubau"}, {}, [](const auto& d) { return d.Kopf.Projektname; }},
        {"Stundensatz0", {" 55.5"}, {}, [](const auto& d) { return z(d.Stundensaetze[0]); }},
        {"Stundensatz1", {" .75"}, {}, [](const auto& d) { return z(d.Stundensaetze[1]); }},
        {"Stundensatz2", {"-1.25"}, {}, [](const auto& d) { return z(d.Stundensaetze[2]); }},
    };
}

// The first 25 entries take one file line each. The two texts take three each: two lines of text
// and a marker line, five 0xB0 after the short text and five 0xA7 after the long one. A full block
// is therefore 25 + 3 + 3 = 31 lines, a figure the tests below use to compute line positions. The
// older format keeps only one line of the long text and no marker.
std::vector<Feld> zeilenfelder() {
    return {
        {"Artikelnummer", {"A-1"}, {}, [](const auto& d) { return z1(d).Artikelnummer; }},
        {"Menge", {" 2.5"}, {}, [](const auto& d) { return z(z1(d).Menge); }},
        {"Material", {" 12.34"}, {}, [](const auto& d) { return z(z1(d).Material); }},
        {"Faktor_Material", {" 1.25"}, {}, [](const auto& d) { return z(z1(d).Faktor_Material); }},
        {"Lohn", {" 30"}, {}, [](const auto& d) { return z(z1(d).Lohn); }},
        {"Satzindex", {" 2"}, {}, [](const auto& d) { return z(z1(d).Satzindex); }},
        {"Faktor_Lohn", {" 1.1"}, {}, [](const auto& d) { return z(z1(d).Faktor_Lohn); }},
        {"EP", {" 99.99"}, {}, [](const auto& d) { return z(z1(d).EP); }},
        {"GP", {"-.5"}, {}, [](const auto& d) { return z(z1(d).GP); }},
        {"Zeilenart", {" 13"}, {}, [](const auto& d) { return z(z1(d).Zeilenart); }},
        {"Zuschlag_Prozent", {"10"}, {}, [](const auto& d) { return z1(d).Zuschlag_Prozent; }},
        {"Lager", {" 1E+20"}, {}, [](const auto& d) { return z(z1(d).Lager); }},
        {"Faktor_Lager", {" 2"}, {}, [](const auto& d) { return z(z1(d).Faktor_Lager); }},
        {"Fremd", {" 3.5"}, {}, [](const auto& d) { return z(z1(d).Fremd); }},
        {"Faktor_Fremd", {" 1.5"}, {}, [](const auto& d) { return z(z1(d).Faktor_Fremd); }},
        {"Maschinen", {" .001"}, {}, [](const auto& d) { return z(z1(d).Maschinen); }},
        {"Faktor_Maschinen", {"-3"}, {}, [](const auto& d) { return z(z1(d).Faktor_Maschinen); }},
        {"Position", {"1.)"}, {}, [](const auto& d) { return z1(d).Position; }},
        {"Mengeneinheit", {"Stück"}, {}, [](const auto& d) { return z1(d).Mengeneinheit; }},
        {"Titel", {" 3"}, {}, [](const auto& d) { return z(z1(d).Titel); }},
        {"Lieferantenartikelnummer", {"L-5"}, {}, [](const auto& d) { return z1(d).Lieferantenartikelnummer; }},
        {"Markiert", {"-1 "}, {}, [](const auto& d) { return z(z1(d).Markiert); }},
        {"Zeilen_Reserve1", {" 1 "}, {}, [](const auto& d) { return z(z1(d).Zeilen_Reserve1); }},
        {"Zeilen_Reserve2", {" 0 "}, {}, [](const auto& d) { return z(z1(d).Zeilen_Reserve2); }},
        {"Textwahl", {" 0 "}, {}, [](const auto& d) { return z(z1(d).Textwahl); }},
        {"Kurztext", {"kurz", "zweite", QString(5, QChar(0xB0))}, {}, [](const auto& d) { return z1(d).Kurztext; }},
        {"Langtext",
         {"Zeile eins", "Zeile zwei: äöü", QString(5, QChar(0xA7))},
         {"Zeile eins"},
         [](const auto& d) { return z1(d).Langtext; }},
    };
}

// The sample document the fields above describe (as the current format reads it).
Kalkulationsdokument musterdokument() {
    // Must agree with the texts in kopffelder and zeilenfelder value by value: 0.75 here is " .75"
    // there, 1e20 is " 1E+20", and ZA_ZUSCHLAG is " 13". Changing one side alone breaks the byte
    // test and the version tests.
    Kalkulationsdokument d;
    Dokumentkopf& k = d.Kopf;
    // The values go to the members by position, in the order the struct declares them, which is
    // not the order of the file. Most are strings, so two swapped entries would still compile and
    // would show only as wrong fields in the tests.
    k = {QStringLiteral("Firma"),
         QStringLiteral("Müller & Söhne"),
         QStringLiteral("z. Hd. Frau Ärger"),
         QStringLiteral("Straße 5"),
         QStringLiteral("01234"),
         QStringLiteral("Köln"),
         QStringLiteral("K-17"),
         QStringLiteral("4711"),
         QStringLiteral("0221/123"),
         -1,
         46370,
         QStringLiteral("Objekt 12 €"),
         QStringLiteral("Projekt"),
         QStringLiteral("P-9"),
         QStringLiteral("Neubau"),
         QStringLiteral("10000"),
         QStringLiteral("8400"),
         QStringLiteral("MUELLER"),
         -2};
    d.Zeilenanzahl = 1;
    d.Dokumentart_Index = 5;
    d.Stundensaetze = {55.5, 0.75, -1.25};
    Dokumentzeile& z = d.zeile(1);
    z.Artikelnummer = QStringLiteral("A-1");
    z.Menge = 2.5;
    z.Material = 12.34;
    z.Faktor_Material = 1.25;
    z.Lohn = 30;
    z.Satzindex = 2;
    z.Faktor_Lohn = 1.1;
    z.EP = 99.99;
    z.GP = -0.5;
    z.Zeilenart = ZA_ZUSCHLAG;
    z.Zuschlag_Prozent = QStringLiteral("10");
    z.Lager = 1e20;
    z.Faktor_Lager = 2;
    z.Fremd = 3.5;
    z.Faktor_Fremd = 1.5;
    z.Maschinen = 0.001;
    z.Faktor_Maschinen = -3;
    z.Position = QStringLiteral("1.)");
    z.Mengeneinheit = QStringLiteral("Stück");
    z.Titel = 3;
    z.Lieferantenartikelnummer = QStringLiteral("L-5");
    z.Markiert = -1;
    z.Zeilen_Reserve1 = 1;
    z.Textwahl = 0;
    // The short text separates its lines with a lone CR, the long text with CR LF. In the file
    // both become separate lines, so the reader has to restore a different break for each.
    z.Kurztext = QStringLiteral("kurz\rzweite");
    z.Langtext = QStringLiteral("Zeile eins\r\nZeile zwei: äöü");
    return d;
}

// The fields of each format in file order, with the version they appear from.
struct Stelle {
    // A position in the file: the array order gives the order of the lines, and feld must match a
    // Feld name exactly, because feld() looks it up by that text.
    const char* feld;
    // The lowest version whose files hold the field. Files of a lower version go straight on to
    // the next field, without an empty line in its place.
    const char* ab;
};

// Version 35 gives 24 header lines. Version 30 gives 18, since the postcode (33), the two project
// fields (32) and the three hourly rates (34) are not there yet. Because the postcode sits in the
// middle, a reader that ignored the version would take every later line for the wrong field.
const Stelle KOPF_AKTUELL[] = {{"Zeilenanzahl", "30"},
                               {"Name", "30"},
                               {"Strasse", "30"},
                               {"PLZ", "33"},
                               {"Ort", "30"},
                               {"Kundennummer", "30"},
                               {"Dokumentnummer", "30"},
                               {"Datum", "30"},
                               {"Objekt", "30"},
                               {"Projekt", "30"},
                               {"Kopf_Reserve", "30"},
                               {"Name2", "30"},
                               {"Anrede", "30"},
                               {"Fax", "30"},
                               {"Fax_drucken", "30"},
                               {"Dokumentart_Index", "30"},
                               {"Forderungskonto", "30"},
                               {"Erloeskonto", "30"},
                               {"Adressschluessel", "30"},
                               {"Projektnummer", "32"},
                               {"Projektname", "32"},
                               {"Stundensatz0", "34"},
                               {"Stundensatz1", "34"},
                               {"Stundensatz2", "34"}};
// Two fields came later, both in the middle of the block: Satzindex with 34 and Mengeneinheit with
// 35. A block of the sample is thus 29 lines long up to version 33, 30 in version 34 and 31 in
// version 35.
const Stelle ZEILE_AKTUELL[] = {{"Artikelnummer", "30"},
                                {"Menge", "30"},
                                {"Material", "30"},
                                {"Faktor_Material", "30"},
                                {"Lohn", "30"},
                                {"Satzindex", "34"},
                                {"Faktor_Lohn", "30"},
                                {"EP", "30"},
                                {"GP", "30"},
                                {"Zeilenart", "30"},
                                {"Zuschlag_Prozent", "30"},
                                {"Lager", "30"},
                                {"Faktor_Lager", "30"},
                                {"Fremd", "30"},
                                {"Faktor_Fremd", "30"},
                                {"Maschinen", "30"},
                                {"Faktor_Maschinen", "30"},
                                {"Position", "30"},
                                {"Mengeneinheit", "35"},
                                {"Titel", "30"},
                                {"Lieferantenartikelnummer", "30"},
                                {"Markiert", "30"},
                                {"Zeilen_Reserve1", "30"},
                                {"Zeilen_Reserve2", "30"},
                                {"Textwahl", "30"},
                                {"Kurztext", "30"},
                                {"Langtext", "30"}};
// The older format grew in more steps than the current one: ten header lines in version 10, all 24
// from version 34 on. The order is the same as in KOPF_AKTUELL; only the starting versions differ.
const Stelle KOPF_ALT[] = {{"Zeilenanzahl", "10"},
                           {"Name", "10"},
                           {"Strasse", "10"},
                           {"PLZ", "33"},
                           {"Ort", "10"},
                           {"Kundennummer", "10"},
                           {"Dokumentnummer", "10"},
                           {"Datum", "10"},
                           {"Objekt", "10"},
                           {"Projekt", "10"},
                           {"Kopf_Reserve", "10"},
                           {"Name2", "12"},
                           {"Anrede", "12"},
                           {"Fax", "23"},
                           {"Fax_drucken", "23"},
                           {"Dokumentart_Index", "24"},
                           {"Forderungskonto", "26"},
                           {"Erloeskonto", "26"},
                           {"Adressschluessel", "28"},
                           {"Projektnummer", "32"},
                           {"Projektname", "32"},
                           {"Stundensatz0", "34"},
                           {"Stundensatz1", "34"},
                           {"Stundensatz2", "34"}};
// Not a shortened copy of ZEILE_AKTUELL. The long text comes third, right after the quantity, and
// the unit of quantity follows the title instead of preceding it. Satzindex, the short text, the
// marking, Textwahl and the two reserve fields do not occur in any version of this format. A block
// has 10 lines in version 10 and 21 in version 35.
const Stelle ZEILE_ALT[] = {{"Artikelnummer", "10"},
                            {"Menge", "10"},
                            {"Langtext", "10"},
                            {"Material", "10"},
                            {"Faktor_Material", "10"},
                            {"Lohn", "10"},
                            {"Faktor_Lohn", "10"},
                            {"EP", "10"},
                            {"GP", "10"},
                            {"Zeilenart", "10"},
                            {"Zuschlag_Prozent", "19"},
                            {"Lager", "19"},
                            {"Faktor_Lager", "19"},
                            {"Fremd", "19"},
                            {"Faktor_Fremd", "19"},
                            {"Maschinen", "19"},
                            {"Faktor_Maschinen", "19"},
                            {"Position", "23"},
                            {"Titel", "23"},
                            {"Mengeneinheit", "35"},
                            {"Lieferantenartikelnummer", "29"}};

// Returns a reference into the list passed in, so the caller must keep that list alive while using
// it; musterdatei holds both lists in locals for this.
const Feld& feld(const std::vector<Feld>& felder, const char* name) {
    for (const Feld& f : felder)
        if (qstrcmp(f.name, name) == 0) return f;
    // A name in a Stelle table that matches no field stops the test here. Leaving the line out
    // quietly would shift the rest of the file and produce failures far from their cause.
    throw std::runtime_error(name);
}

// Compares as text, which gives the numeric order as long as both versions have two digits. With a
// one-digit version it would fail: "9" sorts after "10".
bool ab(const QString& version, const char* mindestens) { return version >= QLatin1String(mindestens); }

// The lines of a file of that format and version holding the sample document; line 0
// holds the sample line as well (a file may carry anything there).
QStringList musterdatei(bool aktuell, const QString& version) {
    // feld() hands out references into these two lists, so they have to live until the last line
    // has been appended.
    const auto kopf = kopffelder();
    const auto zeile = zeilenfelder();
    // Three lines come before the header fields: the mark of the format and the version twice.
    // This is the 3 in the 3 + 24 of the tests below.
    QStringList zeilen{aktuell ? QStringLiteral("QUOTRIX-RECHNUNG") : QStringLiteral("ZELVO-RECHNUNG"), version,
                       version};
    // The older lines are used only if the file is in the older format and the field has lines of
    // its own there; otherwise the common ones apply.
    auto anhaengen = [&](const Feld& f) { zeilen << (!aktuell && !f.zeilen_alt.isEmpty() ? f.zeilen_alt : f.zeilen); };
    for (const Stelle& s : aktuell ? std::span<const Stelle>(KOPF_AKTUELL) : std::span<const Stelle>(KOPF_ALT))
        if (ab(version, s.ab)) anhaengen(feld(kopf, s.feld));
    for (int n = 0; n <= 1; ++n)
        for (const Stelle& s : aktuell ? std::span<const Stelle>(ZEILE_AKTUELL) : std::span<const Stelle>(ZEILE_ALT))
            if (ab(version, s.ab)) anhaengen(feld(zeile, s.feld));
    return zeilen;
}

// Code page 1252 for the characters the tests use: Latin-1 and the euro sign (0x80).
QByteArray ansi(const QStringList& zeilen) {
    QByteArray b;
    for (const QString& z : zeilen) {
        // Apart from the euro sign, the code point is cut to its low byte. That is right up to
        // U+00FF; a test text with any other character would end up as a wrong byte without
        // warning.
        for (QChar c : z) b += c == QChar(0x20AC) ? char(0x80) : char(c.unicode());
        // Every line is closed, the last one too, so the file ends with a break. The byte
        // comparison and the break count in the text test depend on this.
        b += "\r\n";
    }
    return b;
}

// Common ground for the file tests. They work on the global Dokument and on files in the temporary
// client folder, and they collect the program's messages in meldungen_, so a test can demand
// silence or one certain message.
class DateiTest : public KalkulationsTest {
protected:
    void TearDown() override {
        // The hook is global. Left set by a test that ended early, it would make the stores of the
        // following tests fail.
        schreibpruefpunkt() = nullptr;
        // The recordset goes before the database it was opened on is replaced; the base class
        // tears down last, once this fixture's globals are back in their starting state.
        Inforecordset.reset();
        Infodatenbank = Datenbank();
        KalkulationsTest::TearDown();
    }
    // Relies on mandantenordner() ending in a separator. Files that datei_anlegen creates under
    // "FIRMA/" are found through this path, so "FIRMA/ALT.REC" there is pfad("ALT.REC") here.
    QString pfad(const QString& name) const { return mandantenordner() + name; }
    // The emptied document a load starts from.
    static Kalkulationsdokument geleert() {
        Kalkulationsdokument d = Dokument;
        dokument_leeren(d);
        return d;
    }
};

// Two documents with different content for the kill test.
Kalkulationsdokument grosses_dokument(int zeilen, uint32_t saat);

}  // namespace

TEST_F(DateiTest, DieAktuelleVersionBytegenau) {
    Dokument = musterdokument();
    // Line 0 is never part of the document: written empty, whatever it held.
    Dokument.zeile(0) = Dokument.zeile(1);
    const QStringList muster = musterdatei(true, QStringLiteral("35"));
    // A block without content has 29 lines, two fewer than the sample's 31, because an empty text
    // still writes one empty line before its marker. The line type is 1 and not 0, and the four
    // flag-like fields keep their trailing blank.
    const QStringList leer{"",
                           " 0",
                           " 0",
                           " 0",
                           " 0",
                           " 0",
                           " 0",
                           " 0",
                           " 0",
                           " 1",
                           "",
                           " 0",
                           " 0",
                           " 0",
                           " 0",
                           " 0",
                           " 0",
                           "",
                           "",
                           " 0",
                           "",
                           " 0 ",
                           " 0 ",
                           " 0 ",
                           " 0 ",
                           "",
                           QString(5, QChar(0xB0)),
                           "",
                           QString(5, QChar(0xA7))};
    // The sample's block of line 0 (25 lines, two texts of two lines, two markers) replaced.
    const qsizetype kopfende = 3 + 24, musterblock = 25 + 3 + 3;
    const QStringList erwartet = muster.mid(0, kopfende) + leer + muster.mid(kopfende + musterblock);
    const QByteArray soll = ansi(erwartet);
    EXPECT_EQ(dokumentdatei_inhalt(Dokument), soll);
    // The code page and the markers byte by byte.
    EXPECT_TRUE(
        soll.contains("M\xFCller & S\xF6hne\r\nStra\xDF"
                      "e 5\r\n01234\r\n"));
    // The euro sign is the one character in the tests whose byte differs from its code point:
    // U+20AC is stored as 0x80.
    EXPECT_TRUE(soll.contains("Objekt 12 \x80\r\n"));
    EXPECT_TRUE(
        soll.contains("kurz\r\nzweite\r\n\xB0\xB0\xB0\xB0\xB0\r\nZeile eins\r\nZeile zwei: "
                      "\xE4\xF6\xFC\r\n\xA7\xA7\xA7\xA7\xA7\r\n"));

    // Not const, because the store takes the name by reference and may shorten it. The ending .REC
    // is added for the file itself.
    QString name = pfad(QStringLiteral("RE4711"));
    ASSERT_TRUE(dokumentdatei_schreiben(name, 0));
    EXPECT_EQ(datei_lesen(pfad(QStringLiteral("RE4711.REC"))), soll);
}

// Runs the same check for every pair of format and version. The first value is true for the
// current format, the second is the version as it stands in the file.
class VersionTest : public DateiTest, public ::testing::WithParamInterface<std::pair<bool, const char*>> {};

TEST_P(VersionTest, JedeVersionLiestWasSieHaelt) {
    const bool aktuell = GetParam().first;
    const char* const v = GetParam().second;
    const QString version = QString::fromLatin1(v);
    datei_anlegen(QStringLiteral("FIRMA/ALT.REC"), ansi(musterdatei(aktuell, version)));
    // The document is emptied and copied before the load, so vorher holds exactly what a field
    // missing from the file must still show afterwards.
    dokument_leeren(Dokument);
    const Kalkulationsdokument vorher = Dokument;
    const Kalkulationsdokument muster = musterdokument();
    QString name = pfad(QStringLiteral("ALT"));
    ASSERT_TRUE(dokumentdatei_lesen(name));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    // Goes through all known fields and not only those in the file, so it also finds a value that
    // landed in a field the version does not have. s stays null for fields that the format lacks
    // altogether, such as the short text in the older one.
    const auto pruefen = [&](const std::vector<Feld>& felder, std::span<const Stelle> stellen) {
        for (const Feld& f : felder) {
            const Stelle* s = nullptr;
            for (const Stelle& t : stellen)
                if (qstrcmp(t.feld, f.name) == 0) s = &t;
            // Fields the file does not hold keep the emptied document's values.
            const bool da = s && ab(version, s->ab);
            // In version 30, for example, the postcode is expected as the emptied document has it,
            // since it appears from 33; in version 33 it has to be "01234".
            QString soll = (da ? f.lesen(muster) : f.lesen(vorher));
            // The sample has two lines of long text, but a file of the older format stores just
            // the first.
            if (da && !aktuell && qstrcmp(f.name, "Langtext") == 0) soll = QStringLiteral("Zeile eins");
            EXPECT_EQ(f.lesen(Dokument), soll) << f.name << " version " << v;
        }
    };
    pruefen(kopffelder(), aktuell ? std::span<const Stelle>(KOPF_AKTUELL) : std::span<const Stelle>(KOPF_ALT));
    pruefen(zeilenfelder(), aktuell ? std::span<const Stelle>(ZEILE_AKTUELL) : std::span<const Stelle>(ZEILE_ALT));
    // Line 0 comes back empty, whatever the file holds there.
    EXPECT_EQ(Dokument.zeile(0), Dokumentzeile{});
}

// The values cover each version at which a table brings in a field, plus 22 and 31, which add
// nothing and must read like the version before. Versions 32 to 35 occur in both formats, so the
// test name carries the format as well; two equal names would not be accepted.
INSTANTIATE_TEST_SUITE_P(
    Dokumentdatei, VersionTest,
    ::testing::Values(std::pair{true, "30"}, std::pair{true, "31"}, std::pair{true, "32"}, std::pair{true, "33"},
                      std::pair{true, "34"}, std::pair{true, "35"}, std::pair{false, "10"}, std::pair{false, "12"},
                      std::pair{false, "19"}, std::pair{false, "22"}, std::pair{false, "23"}, std::pair{false, "24"},
                      std::pair{false, "26"}, std::pair{false, "28"}, std::pair{false, "29"}, std::pair{false, "32"},
                      std::pair{false, "33"}, std::pair{false, "34"}, std::pair{false, "35"}),
    [](const auto& info) { return std::string(info.param.first ? "QUOTRIX" : "ZELVO") + info.param.second; });

namespace {

Kalkulationsdokument grosses_dokument(int zeilen, uint32_t saat) {
    // The same seed gives the same document on every run. The order of the draws below is part of
    // that: moving one changes all the values after it.
    QRandomGenerator zufall(saat);
    Kalkulationsdokument d = musterdokument();
    // The seed in the name makes two documents of different seeds differ in at least this field,
    // which the kill test needs to tell the old file from the new one.
    d.Kopf.Name = QStringLiteral("Bäckerei Größe %1").arg(saat);
    d.Zeilenanzahl = static_cast<int16_t>(zeilen);
    // Commas, quotes, semicolons and the empty word stand here because the fields must come back
    // unchanged: a reader that split lines at commas or stripped quotes would lose part of them.
    const QString woerter[] = {QStringLiteral("Kabel"),  QStringLiteral("Übergang"),          QStringLiteral("Maß"),
                               QStringLiteral("Öl 5 €"), QStringLiteral("Ärmel; \"x\", 1,5"), QStringLiteral("")};
    for (int n = 1; n <= zeilen; ++n) {
        Dokumentzeile& z = d.zeile(n);
        z = Dokumentzeile{};
        auto wort = [&] { return woerter[zufall.bounded(6)]; };
        // Gives whole cents from -10000.00 to 9999.99. The subtraction is done on int, since the
        // drawn number may be unsigned and would otherwise wrap around instead of going negative.
        auto betrag = [&] { return double(int(zufall.bounded(2000000)) - 1000000) / 100.0; };
        z.Artikelnummer = QStringLiteral("ART-%1").arg(n);
        z.Lieferantenartikelnummer = wort();
        z.Mengeneinheit = n % 3 ? QStringLiteral("Stück") : QStringLiteral("m²");
        z.Titel = static_cast<int16_t>(zufall.bounded(1000));
        z.Position = QStringLiteral("%1.)").arg(n);
        z.Menge = betrag();
        QStringList lang;
        // One to four lines, the count drawn once before the loop. The suffix keeps a line from
        // being empty even if the word is, and the text does not end in a break. Such a break
        // would be dropped on storing and the comparison would fail.
        for (int i = 0, k = int(zufall.bounded(4)) + 1; i < k; ++i) lang << wort() + QStringLiteral(" Zeile %1").arg(i);
        z.Langtext = lang.join(QStringLiteral("\r\n"));
        z.Kurztext = n % 2 ? QStringLiteral("kurz %1\rzwei").arg(n) : wort();
        z.Material = betrag();
        z.Faktor_Material = double(100 + zufall.bounded(100)) / 100.0;
        z.Lohn = zufall.bounded(600);
        z.Satzindex = static_cast<int16_t>(zufall.bounded(3));
        z.Faktor_Lohn = 1.25;
        z.EP = betrag();
        z.GP = betrag();
        // Runs through the types 0 to 15. The value 16 is refused on reading, as the test of
        // damaged files shows.
        z.Zeilenart = static_cast<int16_t>(n % 16);
        z.Zuschlag_Prozent = n % 13 == 0 ? QStringLiteral("7.5") : QString();
        z.Lager = betrag();
        z.Faktor_Lager = 1.1;
        z.Fremd = betrag();
        z.Faktor_Fremd = 0.9;
        // Five decimals, from -10.00000 to 9.99999: finer than a cent, so this field would reveal
        // costs being rounded to cents on the way through the file.
        z.Maschinen = double(int(zufall.bounded(2000000)) - 1000000) / 100000.0;
        z.Faktor_Maschinen = 2;
        z.Markiert = n % 5 ? 0 : -1;
        z.Textwahl = n % 7 ? 0 : -1;
        z.Zeilen_Reserve1 = n % 11 ? 0 : 1;
        z.Zeilen_Reserve2 = static_cast<int16_t>(-(n % 3));
    }
    return d;
}

}  // namespace

TEST_F(DateiTest, FuenftausendZeilenHinUndZurueck) {
    const Kalkulationsdokument original = grosses_dokument(ZEILEN_HOECHSTZAHL, 7);
    Dokument = original;
    // The ending is given here on purpose: the store removes it from the variable, and the load
    // below uses the shortened name.
    QString name = pfad(QStringLiteral("GROSS.REC"));
    ASSERT_TRUE(dokumentdatei_schreiben(name, 0));
    EXPECT_EQ(name, pfad(QStringLiteral("GROSS")));
    const QByteArray erste = datei_lesen(pfad(QStringLiteral("GROSS.REC")));
    // The first round reads what was stored from the original, the second what was stored from a
    // document that had itself been read. A loss or gain that appears only after a reading shows
    // in the second.
    for (int runde = 0; runde < 2; ++runde) {
        // Without emptying first, lines still in memory could pass for lines read from the file.
        dokument_leeren(Dokument);
        ASSERT_TRUE(dokumentdatei_lesen(name));
        ASSERT_EQ(Dokument.Zeilenanzahl, ZEILEN_HOECHSTZAHL);
        EXPECT_EQ(Dokument.Kopf.Name, original.Kopf.Name);
        EXPECT_EQ(Dokument.Stundensaetze, original.Stundensaetze);
        // Stops at the first line that differs. Once one block is misread the rest is usually
        // shifted, and thousands of further failures would hide the place where it began.
        for (int n = 1; n <= ZEILEN_HOECHSTZAHL; ++n) ASSERT_EQ(Dokument.zeile(n), original.zeile(n)) << n;
        // Stored again, the file is the same: nothing grows from one store to the next.
        ASSERT_TRUE(dokumentdatei_schreiben(name, 0));
        EXPECT_EQ(datei_lesen(pfad(QStringLiteral("GROSS.REC"))), erste);
    }
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

// A document whose lines carry the largest and the smallest numbers the worksheet's boxes take
// (the quantity to 4 decimals, a price, a cost or a factor to the cent at most, the title, the
// hourly rates of the header dialog): stored and read back as the next start opens it, every
// line is there and equal, the file read whole.
TEST_F(DateiTest, DieGroesstenZahlenDerBoxenHinUndZurueck) {
    // Four quantities combined with four amounts give 16 lines, each limit with both signs next to
    // the smallest steps of 0.0001.
    const std::array<double, 4> mengen{MENGE_HOECHSTENS, -MENGE_HOECHSTENS, 0.0001, -0.0001};
    const std::array<double, 4> betraege{BETRAG_HOECHSTENS, -BETRAG_HOECHSTENS, 99999999.9899, -0.0001};
    std::vector<Dokumentzeile> zeilen;
    for (size_t i = 0; i < mengen.size(); ++i)
        for (size_t k = 0; k < betraege.size(); ++k) {
            // The third argument is the material factor, taken from the next amount in the list,
            // so price and factor differ within a line.
            Dokumentzeile z = position(mengen[i], betraege[k], betraege[(k + 1) % betraege.size()]);
            z.Titel = static_cast<int16_t>(k % 2 == 0 ? TITEL_LETZTER : 0);
            // Goes over the cost fields through member pointers, after position() has set its own
            // values. The shift by i sees to it that, for a fixed k, each of these fields takes
            // all four amounts over the four quantities.
            for (double Dokumentzeile::*feld : Positionskostenfelder) z.*feld = betraege[(i + k) % betraege.size()];
            zeilen.push_back(z);
        }
    dokument_fuellen(zeilen);
    Dokument.Stundensaetze = {BETRAG_HOECHSTENS, -BETRAG_HOECHSTENS, 0.01};
    // Copied after filling, so it includes whatever dokument_fuellen sets beside the lines, above
    // all the line count.
    const Kalkulationsdokument original = Dokument;
    QString name = pfad(QStringLiteral("GRENZEN"));
    ASSERT_TRUE(dokumentdatei_schreiben(name, 0));
    dokument_leeren(Dokument);
    ASSERT_TRUE(dokumentdatei_lesen(name));
    ASSERT_EQ(Dokument.Zeilenanzahl, original.Zeilenanzahl);
    EXPECT_EQ(Dokument.Stundensaetze, original.Stundensaetze);
    for (int n = 1; n <= original.Zeilenanzahl; ++n) EXPECT_EQ(Dokument.zeile(n), original.zeile(n)) << n;
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

TEST_F(DateiTest, MehrzeiligeTexteUndEinzeiligeFelder) {
    dokument_fuellen({position(1, 1, 1), position(1, 1, 1), position(1, 1, 1)});
    Dokumentzeile& a = Dokument.zeile(1);
    // Comes back as "eins", "zwei" and "drei" joined by single CRs: CR LF counts as one break, not
    // two, and a lone LF counts as well.
    a.Kurztext = QStringLiteral("eins\r\nzwei\ndrei");  // any break becomes the short text's CR
    a.Langtext = QStringLiteral("a\rb\nc\r\n");         // any break becomes CR LF; none at the end
    // A break inside a one-line field would add a line to the block and shift everything after it.
    // The CR LF pair becomes one blank, giving "10 5".
    a.Zuschlag_Prozent = QStringLiteral("10\r\n5");     // one line in the file: the rest stays in place
    Dokument.Kopf.Name = QStringLiteral("Zeile\neins");
    Dokumentzeile& b = Dokument.zeile(2);
    // A text line that looks exactly like a marker would end the text too early. It is stored with
    // a blank at its end and keeps that blank after reading. The long text gets it for both
    // markers, though only 0xA7 would end it.
    b.Langtext = QString(5, QChar(0xA7)) + QStringLiteral("\r\n") + QString(5, QChar(0xB0));  // the markers as text
    b.Kurztext = QString(5, QChar(0xB0));
    Dokument.zeile(3).Langtext.clear();
    Dokument.zeile(3).Kurztext.clear();
    QString name = pfad(QStringLiteral("TEXTE"));
    ASSERT_TRUE(dokumentdatei_schreiben(name, 0));
    // The second round stores texts already changed by the first. The line of five 0xA7 now ends
    // in a blank, is no longer a marker, and so must not get a second one.
    for (int runde = 0; runde < 2; ++runde) {
        dokument_leeren(Dokument);
        ASSERT_TRUE(dokumentdatei_lesen(name));
        EXPECT_EQ(Dokument.zeile(1).Kurztext, QStringLiteral("eins\rzwei\rdrei"));
        EXPECT_EQ(Dokument.zeile(1).Langtext, QStringLiteral("a\r\nb\r\nc"));
        EXPECT_EQ(Dokument.zeile(1).Zuschlag_Prozent, QStringLiteral("10 5"));
        EXPECT_EQ(Dokument.Kopf.Name, QStringLiteral("Zeile eins"));
        EXPECT_EQ(Dokument.zeile(2).Langtext,
                  QString(5, QChar(0xA7)) + QStringLiteral(" \r\n") + QString(5, QChar(0xB0)) + QLatin1Char(' '));
        EXPECT_EQ(Dokument.zeile(2).Kurztext, QString(5, QChar(0xB0)) + QLatin1Char(' '));
        EXPECT_EQ(Dokument.zeile(3).Langtext, QString());
        EXPECT_EQ(Dokument.zeile(3).Kurztext, QString());
        EXPECT_EQ(Dokument.zeile(3).Material, 1);
        ASSERT_TRUE(dokumentdatei_schreiben(name, 0));
    }
    // A document without lines still holds its header and line 0.
    dokument_leeren(Dokument);
    ASSERT_TRUE(dokumentdatei_schreiben(name, 0));
    EXPECT_EQ(datei_lesen(pfad(QStringLiteral("TEXTE.REC"))).count("\r\n"), 3 + 24 + 29);
}

TEST_F(DateiTest, NamenBehaltenDiePunkteIhrerOrdner) {
    // The folder name contains a dot, so a search for the ending that does not stop at the last
    // separator would cut the path there.
    QDir().mkpath(pfad(QStringLiteral("ALT.V1")));
    Dokument = musterdokument();
    // Only a final .REC counts as the ending, in upper or lower case. The dot in "Co. KG" belongs
    // to the name, which therefore gets .REC appended and loses nothing.
    for (const auto& [eingabe, erwartet] :
         {std::pair{QStringLiteral("ALT.V1/MAIER"), QStringLiteral("ALT.V1/MAIER")},
          std::pair{QStringLiteral("ALT.V1/MAIER.rec"), QStringLiteral("ALT.V1/MAIER")},
          std::pair{QStringLiteral("ALT.V1/Co. KG"), QStringLiteral("ALT.V1/Co. KG")},
          std::pair{QStringLiteral("ALT.V1/Co. KG.REC"), QStringLiteral("ALT.V1/Co. KG")}}) {
        QString name = pfad(eingabe);
        ASSERT_TRUE(dokumentdatei_schreiben(name, 0));
        EXPECT_EQ(name, pfad(erwartet));
        EXPECT_TRUE(QFile::exists(pfad(erwartet + QStringLiteral(".REC")))) << erwartet.toStdString();
    }
    // This is the file that would appear if "ALT.V1/MAIER" were cut at the folder's dot.
    EXPECT_FALSE(QFile::exists(pfad(QStringLiteral("ALT.REC"))));
    // The backslash counts as a separator too, and the ending is recognised in mixed case. In the
    // next check the name consists of nothing but the ending; it stays as it is, since cutting
    // would leave no name.
    EXPECT_EQ(dokumentname_ohne_endung(QStringLiteral("C:\\A.B\\X.Rec")), QStringLiteral("C:\\A.B\\X"));
    EXPECT_EQ(dokumentname_ohne_endung(QStringLiteral("/a.b/.REC")), QStringLiteral("/a.b/.REC"));
    dokument_leeren(Dokument);
    QString mit_endung = pfad(QStringLiteral("ALT.V1/MAIER.REC"));
    ASSERT_TRUE(dokumentdatei_lesen(mit_endung));
    EXPECT_EQ(Dokument.Kopf.Name, QStringLiteral("Müller & Söhne"));
}

TEST_F(DateiTest, GebildeteNamenBleibenImOrdnerDerArt) {
    dokumentarten_vorbelegen();
    // The name is the prefix of the document type, the number and the customer, the last two
    // without their outer blanks. Type 5 has the prefix RE here, type 0 has AN.
    EXPECT_EQ(dokumentname_bilden(5, QStringLiteral(" 4711 "), QStringLiteral(" Kunde ")),
              QStringLiteral("RE4711Kunde"));
    // Characters are replaced one for one: the four dots and two backslashes at the start give six
    // underscores, then slash, colon, asterisk, question mark and quote give one each. No
    // separator remains that could lead out of the folder.
    EXPECT_EQ(dokumentname_bilden(0, QStringLiteral("12"), QStringLiteral("..\\..\\x/y:z*?\"")),
              QStringLiteral("AN12______x_y_z___"));
    // Umlauts, blanks and hyphens are allowed in file names and stay.
    EXPECT_EQ(dokumentname_bilden(0, QStringLiteral("1"), QStringLiteral("Jörg Müller-Lüdenscheidt")),
              QStringLiteral("AN1Jörg Müller-Lüdenscheidt"));
    // The limit applies to the whole name: the prefix and 300 characters are cut to 200 together.
    EXPECT_EQ(dokumentname_bilden(0, QString(), QString(300, QLatin1Char('x'))).size(), 200);
    const QString ordner = mandantenordner();
    // A plain name is appended to the folder, while a relative path that leads out of it gives an
    // empty string, which a caller must treat as a refusal. An absolute path is handed back
    // unchanged, so this function does not confine that case to the folder.
    EXPECT_EQ(dokumentpfad_im_ordner(ordner, QStringLiteral("AN12Kunde")), ordner + QStringLiteral("AN12Kunde"));
    EXPECT_EQ(dokumentpfad_im_ordner(ordner, QStringLiteral("../x")), QString());
    EXPECT_EQ(dokumentpfad_im_ordner(ordner, QStringLiteral("..")), QString());
    EXPECT_EQ(dokumentpfad_im_ordner(ordner, QStringLiteral("/tmp/ANDERS")), QStringLiteral("/tmp/ANDERS"));
}

TEST_F(DateiTest, EinMisslungenesSpeichernLaesstDieAlteDatei) {
    Dokument = musterdokument();
    QString name = pfad(QStringLiteral("RE1"));
    ASSERT_TRUE(dokumentdatei_schreiben(name, 0));
    // The bytes of the first, successful store, to which the file must still be equal after the
    // failed one.
    const QByteArray alt = datei_lesen(pfad(QStringLiteral("RE1.REC")));
    Dokument.Kopf.Name = QStringLiteral("Neu");
    // The store calls this hook on its way, and a false from it makes the store fail. That
    // imitates a disk error without needing a full or broken disk.
    schreibpruefpunkt() = [](const QString&) { return false; };
    EXPECT_FALSE(dokumentdatei_schreiben(name, 0));
    // Taken out again right away, so that nothing after this line runs with failing stores.
    schreibpruefpunkt() = nullptr;
    EXPECT_EQ(datei_lesen(pfad(QStringLiteral("RE1.REC"))), alt);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen()[0].text.startsWith(
        QStringLiteral("Ein Fehler auf dem Datenträger ist aufgetreten ...\r")));
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Fehler ! 57"));
}

TEST_F(DateiTest, EinToterSpeichervorgangHinterlaesstDieAlteOderDieNeueDatei) {
    const Kalkulationsdokument a = grosses_dokument(1500, 1);
    const Kalkulationsdokument b = grosses_dokument(1500, 2);
    // Worked out before the first kill, because the torn-file check compares against the complete
    // contents and not against a file that might itself be damaged.
    const QByteArray inhalt_a = dokumentdatei_inhalt(a), inhalt_b = dokumentdatei_inhalt(b);
    Dokument = a;
    QString name = pfad(QStringLiteral("KILL"));
    ASSERT_TRUE(dokumentdatei_schreiben(name, 0));
    QRandomGenerator zufall(42);
    int alt = 0, neu = 0;
    // The stores take turns with the two documents.
    const auto speichern = [&](int i) {
        // Odd calls store a and even calls store b, so successive stores really change the file,
        // and a mixture of the two would match neither content.
        Dokument = i % 2 ? a : b;
        // The store may change the name it is given, so each call works on a copy.
        QString n = name;
        return dokumentdatei_schreiben(n, 0);
    };
    for (int runde = 0; runde < 12; ++runde) {
        // In the first two rounds the process dies before the new file is renamed into place. The
        // file must then still be a, stored before the loop. The other ten rounds are killed at
        // varying moments, and either document may remain.
        const bool vor_umbenennen = runde < 2;
        // A fatal check inside the helper ends only the helper. This wrapper carries the failure
        // on and stops the test as well.
        ASSERT_NO_FATAL_FAILURE(speichern_und_toeten(speichern, vor_umbenennen, zufall, 40000));
        const QByteArray jetzt = datei_lesen(pfad(QStringLiteral("KILL.REC")));
        ASSERT_TRUE(jetzt == inhalt_a || jetzt == inhalt_b) << "torn file in round " << runde;
        (jetzt == inhalt_a ? alt : neu) += 1;
        if (vor_umbenennen) {
            EXPECT_EQ(jetzt, inhalt_a);
        }
        // The file is whole: it loads.
        dokument_leeren(Dokument);
        QString n = name;
        ASSERT_TRUE(dokumentdatei_lesen(n));
    }
    // The first two rounds secure the old document. How often the new one is found depends on when
    // the kill strikes, so no number is demanded for it.
    EXPECT_GT(alt, 0);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

TEST_F(DateiTest, EineBeschaedigteDateiWirdAbgelehntUndNichtsHalbGeoeffnet) {
    Dokument = musterdokument();
    const QByteArray gut = dokumentdatei_inhalt(Dokument);
    const QStringList gute_zeilen = musterdatei(true, QStringLiteral("35"));
    struct Fall {
        const char* name;
        QByteArray inhalt;
        const char* titel;
    };
    // Returns the good file with a single line exchanged. The index counts from the top of the
    // file, starting at 0.
    auto ersetzt = [&](int zeile, const QString& wert) {
        QStringList z = gute_zeilen;
        z[zeile] = wert;
        return ansi(z);
    };
    const int kopf = 3 + 24, block = 25 + 3 + 3;
    // The first case loses 40 bytes. The long text with its marker takes 12 + 17 + 7 = 36, so the
    // cut falls inside the short text's marker and leaves three of its five characters. The
    // expected titles tell the kinds apart: 62 for a file that ends early, 9 for an index or count
    // out of range, 13 for an infinite quantity, 6 for a number too large for its field.
    const Fall faelle[] = {
        {"endet früh", gut.left(gut.size() - 40), "Fehler ! 62"},
        {"ohne Langtextmarke", gut.left(gut.lastIndexOf("\xA7\xA7\xA7\xA7\xA7")), "Fehler ! 62"},
        {"zu viele Zeilen", ersetzt(3, QStringLiteral(" 6000")), "Fehler ! 9"},
        {"negative Zeilenanzahl", ersetzt(3, QStringLiteral("-1")), "Fehler ! 9"},
        {"Dokumentart 10", ersetzt(18, QStringLiteral(" 10")), "Fehler ! 9"},
        {"Zeilenart 16", ersetzt(kopf + block + 9, QStringLiteral(" 16")), "Fehler ! 9"},
        {"Stundensatz 3", ersetzt(kopf + block + 5, QStringLiteral(" 3")), "Fehler ! 9"},
        {"Menge unendlich", ersetzt(kopf + block + 1, QStringLiteral(" 1e400")), "Fehler ! 13"},
        {"Zahl zu gross", ersetzt(kopf + block + 21, QStringLiteral(" 99999")), "Fehler ! 6"},
    };
    for (const Fall& f : faelle) {
        meldungen_.leeren();
        datei_anlegen(QStringLiteral("FIRMA/KAPUTT.REC"), f.inhalt);
        dokument_leeren(Dokument);
        // A mark in the document that a load would overwrite early. If it is still there after the
        // failure, the header was not taken over before the rest had been checked.
        Dokument.Kopf.Name = QStringLiteral("vorher");
        const Kalkulationsdokument vorher = Dokument;
        QString name = pfad(QStringLiteral("KAPUTT"));
        EXPECT_FALSE(dokumentdatei_lesen(name)) << f.name;
        ASSERT_EQ(meldungen_.meldungen().size(), 1) << f.name;
        EXPECT_TRUE(meldungen_.meldungen()[0].text.startsWith(
            QStringLiteral("Ein Fehler auf dem Datenträger ist aufgetreten ...\r")))
            << f.name;
        EXPECT_EQ(meldungen_.meldungen()[0].titel, QString::fromUtf8(f.titel)) << f.name;
        // Header, line count and first line are compared separately, so a load that filled just
        // one of these parts before giving up would be found.
        EXPECT_EQ(Dokument.Kopf.Name, QStringLiteral("vorher")) << f.name;
        EXPECT_EQ(Dokument.Zeilenanzahl, vorher.Zeilenanzahl) << f.name;
        EXPECT_EQ(Dokument.zeile(1), vorher.zeile(1)) << f.name;
    }
    // The message names what was wrong.
    EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(QStringLiteral("99999")));

    // A title number outside the list is no title; the file is taken.
    meldungen_.leeren();
    datei_anlegen(QStringLiteral("FIRMA/TITEL.REC"), ersetzt(kopf + block + 19, QStringLiteral(" 1500")));
    QString titel = pfad(QStringLiteral("TITEL"));
    ASSERT_TRUE(dokumentdatei_lesen(titel));
    EXPECT_EQ(Dokument.zeile(1).Titel, 0);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

TEST_F(DateiTest, WasKeinDokumentIstWirdStillUebergangen) {
    dokument_leeren(Dokument);
    Dokument.Kopf.Name = QStringLiteral("bleibt");
    // Four files that are refused without a message: an unknown mark, the current format with
    // version 29 in its second line, the older format with 09 in its third, and an empty file. In
    // the two middle cases the other version line says 35, and this does not rescue them.
    for (const QByteArray& inhalt :
         {QByteArray("IRGENDWAS\r\n35\r\n35\r\n 1\r\n"), QByteArray("QUOTRIX-RECHNUNG\r\n29\r\n35\r\n"),
          QByteArray("ZELVO-RECHNUNG\r\n35\r\n09\r\n"), QByteArray()}) {
        datei_anlegen(QStringLiteral("FIRMA/FREMD.REC"), inhalt);
        QString name = pfad(QStringLiteral("FREMD"));
        EXPECT_FALSE(dokumentdatei_lesen(name)) << inhalt.constData();
        EXPECT_EQ(Dokument.Kopf.Name, QStringLiteral("bleibt"));
    }
    // Header lines as single fields: a comma ends them, blanks and quotes go.
    QStringList z = musterdatei(true, QStringLiteral("35"));
    // This reading as separate fields applies to the start of the file. Text fields further down
    // keep their commas and quotes, as the large document shows.
    z[0] = QStringLiteral("  \"QUOTRIX-RECHNUNG\" ,x");
    z[1] = QStringLiteral("35,1");
    datei_anlegen(QStringLiteral("FIRMA/FELD.REC"), ansi(z));
    QString feld = pfad(QStringLiteral("FELD"));
    EXPECT_TRUE(dokumentdatei_lesen(feld));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());

    // A missing file in an existing folder is not reported; a missing folder is.
    QString fehlt = pfad(QStringLiteral("FEHLT"));
    // The result is false as with a damaged file, so a caller can tell the two apart only by the
    // message.
    EXPECT_FALSE(dokumentdatei_lesen(fehlt));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    QString ordner_fehlt = pfad(QStringLiteral("NIRGENDS/X"));
    EXPECT_FALSE(dokumentdatei_lesen(ordner_fehlt));
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(QStringLiteral("existiert nicht !")));
}

TEST_F(DateiTest, DieUebersichtHatFuenfzigZeilen) {
    // The base for several rows: the quantity is 2, the prices are set by hand and nothing is
    // calculated, so the summary must show the stored figures.
    Dokumentzeile p = position(2, 0, 0);
    p.EP = 3.5;
    p.GP = 7;
    p.Langtext = QStringLiteral("Kabel NYM-J\r\nzweite Zeile");
    Dokumentzeile alternativ = p;
    alternativ.Zeilenart = ZA_ALTERNATIV;
    Dokumentzeile lang = p;
    // With three decimals the quantity reads "1234567890123.500", 17 characters for a column of
    // 15, so its first two digits fall away. The 45 letters of the text are cut to 40 at the
    // right.
    lang.Menge = 1234567890123.5;
    lang.Langtext = QString(45, QLatin1Char('L'));
    Dokumentzeile summe = zeile_der_art(ZA_SUMME);
    summe.EP = summe.GP = -12.5;
    std::vector<Dokumentzeile> zeilen{p,
                                      alternativ,
                                      zeile_der_art(ZA_ZWISCHENSUMME),
                                      zeile_der_art(ZA_MWST),
                                      summe,
                                      zeile_der_art(ZA_STRICH),
                                      zeile_der_art(ZA_DOPPELSTRICH),
                                      zeile_der_art(ZA_TITELKOPF, QStringLiteral("Titel Dach")),
                                      zeile_der_art(ZA_TITELZUSAMMENSTELLUNG, QStringLiteral("x")),
                                      lang};
    // The subtotal has no unit price and a total of 10. A zero is shown as blanks, so only its
    // last column is filled.
    zeilen[2].EP = 0;
    zeilen[2].GP = 10;
    dokument_fuellen(zeilen);
    // Sets the decimals of the quantity column, which makes 2 appear as 2.000. The prices keep two
    // decimals regardless.
    Kalk_KommaStellen = 3;
    const QStringList reihen = dokumentuebersicht(Dokument).split(QStringLiteral("\r\n"));
    // Each of the 50 rows ends in CR LF, so splitting yields one more, empty piece.
    ASSERT_EQ(reihen.size(), 51);
    EXPECT_EQ(reihen[50], QString());
    const QString b15(15, QLatin1Char(' ')), b40(40, QLatin1Char(' '));
    auto l40 = [](const char* t) { return QString::fromUtf8(t).leftJustified(40); };
    auto r15 = [](const char* t) { return QString::fromUtf8(t).rightJustified(15); };
    EXPECT_EQ(reihen[0], r15(" 2.000") + " " + l40("Kabel NYM-J") + " " + r15(" 3.50") + r15(" 7.00"));
    // An alternative position shows its unit price but a note in place of the total, since it is
    // not part of the sum. The note is shorter than the column, and so is the row.
    EXPECT_EQ(reihen[1], r15(" 2.000") + " " + l40("Kabel NYM-J") + " " + r15(" 3.50") + "     - NEP -");
    EXPECT_EQ(reihen[2], b15 + " " + l40("Zwischen-Summe") + " " + b15 + r15(" 10.00"));
    EXPECT_EQ(reihen[3], b15 + " " + l40("Mehrwertsteuer") + " " + b15 + b15);
    EXPECT_EQ(reihen[4], b15 + " " + l40("Summe") + " " + r15("-12.50") + r15("-12.50"));
    EXPECT_EQ(reihen[5], b15 + " " + b40 + " " + b15 + QString(15, QLatin1Char('-')));
    EXPECT_EQ(reihen[6], b15 + " " + b40 + " " + b15 + QString(15, QLatin1Char('=')));
    // A title heading ends after the text column; it has no blank price columns, unlike the title
    // sum in the next check.
    EXPECT_EQ(reihen[7], b15 + " " + l40("Titel Dach"));
    EXPECT_EQ(reihen[8], b15 + " " + l40("Titelsumme") + " " + b15 + b15);
    // Longer values are cut: a right-aligned field keeps its right end.
    EXPECT_EQ(reihen[9],
              QStringLiteral("34567890123.500 ") + QString(40, QLatin1Char('L')) + " " + r15(" 3.50") + r15(" 7.00"));
    // Lines beyond the document, as the emptied table holds them: blanks.
    EXPECT_EQ(reihen[10], QString(15 + 1 + 40 + 1 + 15 + 15, QLatin1Char(' ')));
    // Rows past the document's ten lines are blank but have the full width of 15 + 1 + 40 + 1 + 15
    // + 15 = 87 characters.
    EXPECT_EQ(reihen[49], reihen[10]);
}

TEST_F(DateiTest, GespeichertWirdInDerInfodatenbankEingetragen) {
    dokumentarten_vorbelegen();
    // Switches on the entry in the info database, which a store then makes along with the file.
    Kalk_Info = -1;
    Dokument = musterdokument();
    // Turns the sample's surcharge line into an ordinary position before the calculation, whose
    // Nettosumme is compared with the entry below.
    Dokument.zeile(1).Zeilenart = ZA_POSITION;
    dokument_berechnen();
    QString name = pfad(QStringLiteral("RE4711"));
    ASSERT_TRUE(dokumentdatei_schreiben(name, 0));
    // A change between two stores under the same name shows whether the second updates the entry
    // or is ignored: the town has to be Bonn, and there must not be a second record.
    Dokument.Kopf.Ort = QStringLiteral("Bonn");
    ASSERT_TRUE(dokumentdatei_schreiben(name, 0));
    Recordset r = Infodatenbank.recordset(QStringLiteral("Info_DB"));
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.text(QStringLiteral("Adressat")), QStringLiteral("RE4711_Müller & Söhne"));
    EXPECT_EQ(r.text(QStringLiteral("Ort")), QStringLiteral("Bonn"));
    EXPECT_EQ(r.text(QStringLiteral("Art")), QStringLiteral("RECHNUNG"));
    // The entry holds the path without the ending, in the form the load accepts.
    EXPECT_EQ(r.text(QStringLiteral("Datei")), name);
    EXPECT_EQ(r.text(QStringLiteral("Text1")), QStringLiteral("Objekt 12 €"));
    EXPECT_EQ(r.text(QStringLiteral("Text3")), QStringLiteral("Zeile eins\r\nZeile zwei: äöü"));
    // The summary as far as the column holds it.
    EXPECT_EQ(r.text(QStringLiteral("langtext")), dokumentuebersicht(Dokument).left(2500));
    EXPECT_DOUBLE_EQ(r.zahl(QStringLiteral("Summe_netto")), Nettosumme);
    // Gross equals net here because the document has no VAT line.
    EXPECT_DOUBLE_EQ(r.zahl(QStringLiteral("Summe_brutto")), Nettosumme);
    EXPECT_DOUBLE_EQ(r.zahl(QStringLiteral("Datum1")), 46370);
    EXPECT_EQ(r.text(QStringLiteral("reserve1")), QStringLiteral("MUELLER"));
    EXPECT_EQ(r.text(QStringLiteral("reserve2")), QStringLiteral("P-9"));
    r.naechster();
    EXPECT_TRUE(r.eof());  // stored twice: one entry, updated
}

TEST_F(DateiTest, ZahlenStehenWieDieStrUmwandlungSieSchreibt) {
    // Every number line of the file is the old runtime's number text of its value.
    QRandomGenerator zufall(11);
    // Chosen around the points where the notation changes or digits run out: 14 to 16 places
    // before the decimal point, small numbers with and without exponent, fractions that never end,
    // and the smallest double there is.
    std::vector<double> werte{
        0.5,    -0.5,  0.1 + 0.2, 1.0 / 3,   -2.0 / 3, 1e14,  1e15, 123456789012345.0, 1234567890123456.0, 1e-4,
        1.5e-5, -1e-5, 1e20,      -1.25e100, 2.5e-300, 0.001, 100,  99999999999999.9,  0.000123456789,     5e-324};
    // Two values per round, with the 20 above 4,820 lines in all, still below the highest line
    // count a document takes.
    for (int i = 0; i < 2400; ++i) {
        const double m = zufall.generateDouble() * 2 - 1;
        // Exponents from -20 to 19, so the first kind of value goes through very small and very
        // large sizes, while the second stays with ordinary amounts in cents.
        const int e = int(zufall.bounded(40)) - 20;
        werte.push_back(m * std::pow(10.0, e));
        werte.push_back(double(int(zufall.bounded(2000000)) - 1000000) / 100.0);
    }
    std::vector<Dokumentzeile> zeilen;
    for (double w : werte) {
        Dokumentzeile z;
        z.Menge = w;
        z.Material = w;
        zeilen.push_back(z);
    }
    dokument_fuellen(zeilen);
    const QStringList datei = QString::fromLatin1(dokumentdatei_inhalt(Dokument)).split(QStringLiteral("\r\n"));
    const int kopf = 3 + 24, block = 29;
    for (size_t i = 0; i < werte.size(); ++i)
        ASSERT_EQ(datei[kopf + block * qsizetype(i + 1) + 1], zahl_text(werte[i])) << werte[i];
    // And they read back as the value they stand for; a quantity with more decimals than the
    // quantity column holds comes back rounded to them, a half away from zero.
    QString name = pfad(QStringLiteral("ZAHLEN"));
    ASSERT_TRUE(dokumentdatei_schreiben(name, 0));
    dokument_leeren(Dokument);
    ASSERT_TRUE(dokumentdatei_lesen(name));
    for (size_t i = 0; i < werte.size(); ++i) {
        // The expected value goes through the number text as well, because the text may keep fewer
        // digits than the double: 0.1 + 0.2 is not exactly 0.3, yet it may be written as such.
        const double wert = zahl_lesen(zahl_text(werte[i]));
        // A cost in whole cents is an amount: it reads back whole at every size.
        const bool cent = std::fabs(werte[i]) < 1e15 && double(in_cent(werte[i])) / 100.0 == werte[i];
        ASSERT_EQ(Dokument.zeile(int(i) + 1).Material, cent ? werte[i] : wert) << werte[i];
        // Rounds the absolute value and puts the sign back, which sends halves away from zero on
        // both sides. 0.000123456789 becomes 1.23 ten-thousandths and returns as 0.0001; 1.5e-5
        // returns as 0. Values with up to four decimals skip the arithmetic, so large numbers are
        // not disturbed by it.
        const double menge =
            dezimalstellen(wert) > 4 ? std::copysign(std::floor(std::fabs(wert) * 1e4 + 0.5) / 1e4, wert) : wert;
        ASSERT_EQ(Dokument.zeile(int(i) + 1).Menge, menge) << werte[i];
    }
}

// Under the usual umask 022 a document is its owner's alone from its first byte, through
// its temporary file; one that others could read is tightened when it is stored again.
TEST_F(DateiTest, DokumenteGehoerenNurDemBesitzer) {
    // Sets the umask for this test and records the modes of files in the folder while they exist.
    // That is needed for the temporary files, which are gone once a store has finished.
    Umask022 umask({mandantenordner()});
    Dokument = musterdokument();
    QString neu = pfad(QStringLiteral("NEU")), alt = pfad(QStringLiteral("ALT"));
    ASSERT_TRUE(dokumentdatei_schreiben(alt, 0));
    // Opens the finished file to others, so the following store meets a document with too wide a
    // mode and has to end at 600.
    ASSERT_EQ(::chmod(QFile::encodeName(pfad(QStringLiteral("ALT.REC"))).constData(), 0644), 0);
    ASSERT_TRUE(dokumentdatei_schreiben(alt, 0));
    ASSERT_TRUE(dokumentdatei_schreiben(neu, 0));
    const std::map<QString, QString> modi = umask.modi();
    int temporaer = 0;
    for (const auto& [name, modus] : modi) {
        // Other files in the folder are left aside. The second pattern catches the temporary
        // files, whose names continue after .REC.
        if (!name.endsWith(QStringLiteral(".REC")) && !name.contains(QStringLiteral(".REC."))) continue;
        EXPECT_EQ(modus, QStringLiteral("600")) << name.toStdString();
        temporaer += name.startsWith(QStringLiteral("temporär "));
    }
    EXPECT_TRUE(modi.count(QStringLiteral("ALT.REC")) && modi.count(QStringLiteral("NEU.REC")));
    // One temporary file for each of the three stores: two of ALT and one of NEU. A lower count
    // would mean that some were never observed and the mode check above had passed without them.
    EXPECT_EQ(temporaer, 3);
}

// What a killed store left beside the documents (the whole new version in a temporary
// file) goes when a document of the folder is opened, not only at the next store of it.
TEST_F(DateiTest, ResteEinesGetoetetenSpeicherndGehenBeimOeffnen) {
    Dokument = musterdokument();
    QString name = pfad(QStringLiteral("RE1"));
    ASSERT_TRUE(dokumentdatei_schreiben(name, 0));
    // The leftover belongs to another document, RE2, so its removal shows that opening RE1 clears
    // the folder and not just its own remains.
    const QString rest = pfad(QStringLiteral(".RE2.REC.1f2e.tmp"));
    datei_anlegen(QStringLiteral("FIRMA/.RE2.REC.1f2e.tmp"), "halb");
    ASSERT_TRUE(QFile::exists(rest));
    QString n = name;
    ASSERT_TRUE(dokumentdatei_lesen(n));
    EXPECT_FALSE(QFile::exists(rest));
    // The clearing must stop at temporary files; the document just opened stays.
    EXPECT_TRUE(QFile::exists(pfad(QStringLiteral("RE1.REC"))));
}

// A document of an earlier version, read and priced: what differs from its stored figures,
// and what the bookkeeping received of it, by the state of its hand-over. Its line gone from
// the hand-over file (the bookkeeping took it), the note says that the bookkeeping received
// what the hand-over window proposed, the stored gross. A document whose stored figures are
// those it gives now differs in nothing.
TEST_F(DateiTest, GelesenNenntDenUnterschiedUndWasDieBuchhaltungErhielt) {
    dokumentarten_vorbelegen();
    // The figures agree with one another: 12,89 + 1,93 = 14,82 as stored and 12,91 + 1,94 = 14,85
    // as calculated now. Net and gross come first, then the lines that changed, each after a CR.
    const QString kopf = QStringLiteral(
        "Die Datei ALT.REC hält Beträge, die das Dokument, wie es jetzt gerechnet wird, nicht ergibt (eine "
        "frühere Version speicherte die Gesamtpreise der Zeilen ungerundet; Einzelpreise und MwSt. folgen den "
        "Kosten und dem MwSt.-Satz von jetzt). Das Dokument wird gezeigt, wie es gedruckt und gespeichert wird: "
        "jede Zeile auf Cent gerundet, die Summen aus den gezeigten Zeilen.\rNetto: gespeichert 12,89, jetzt "
        "12,91\rBrutto: gespeichert 14,82, jetzt 14,85\rZeile 5: 12,89 wird 12,91\rZeile 6: 1,93 wird "
        "1,94\rZeile 7: 14,82 wird 14,85\r");
    const QString fuss =
        QStringLiteral("In der Datei bleiben die gespeicherten Beträge, bis das Dokument gespeichert wird.");
    // Refills the document with its stored figures on every call, because the calculation
    // overwrites them. The comparison must be made before the text, which takes both the result
    // and the recalculated document.
    const auto gelesen = [] {
        fruehere_rechnung_fuellen();
        Summenabgleich a = gelesenes_dokument_berechnen(Dokument);
        return std::pair{a, summenabgleich_text(QStringLiteral("ALT.REC"), Dokument, a, buchhaltungsstand(Dokument))};
    };
    // Never handed over: nothing of the bookkeeping.
    auto [abgleich, text] = gelesen();
    EXPECT_TRUE(abgleich.abweichend());
    EXPECT_EQ(text.toStdString(), (kopf + fuss).toStdString());
    // Handed over; the bookkeeping's import took the line and deleted the file.
    ASSERT_TRUE(fruehere_rechnung_uebergeben());
    // Removing the file stands in for the import. The hand-over remains recorded, so the note can
    // still name its date.
    ASSERT_TRUE(QFile::remove(rechnungsuebergabe_pfad()));
    // The second result replaces the first in the same variables. The note now has a middle part
    // with the difference to be booked, 14,85 - 14,82 = 0,03.
    std::tie(abgleich, text) = gelesen();
    EXPECT_EQ(
        text.toStdString(),
        (kopf +
         QStringLiteral("RECHNUNG R-103 wurde am 03.03.2026 an Zelvora übergeben.\rZelvora erhielt den Betrag, den "
                        "das Übergabefenster vorschlug: die gespeicherte Brutto-Summe 14,82, wenn er dort nicht "
                        "geändert wurde.\rDie Buchhaltung wird hier nicht geändert. Die Brutto-Summe jetzt, 14,85, "
                        "weicht um 0,03 davon ab: der Unterschied ist in Zelvora zu buchen.\r") +
         fuss)
            .toStdString());
    // Priced once, the document read again gives nothing to say.
    const QByteArray jetzt = dokumentdatei_inhalt(Dokument);
    Kalkulationsdokument wieder;
    bool erkannt = false;
    // A false result is the good one here: the content was read without an error. The document
    // goes into its own variable, and the global one stays untouched.
    ASSERT_FALSE(dokumentdatei_auswerten(jetzt, wieder, erkannt));
    const Summenabgleich nochmal = gelesenes_dokument_berechnen(wieder);
    EXPECT_FALSE(nochmal.abweichend());
    EXPECT_DOUBLE_EQ(nochmal.netto_gespeichert, 12.91);
}

// The note names the reason the stored positions show: totals with fractions of a cent were
// stored unrounded; totals in whole cents, each the other cent of its quantity × unit price,
// were rounded another way (0,50 × 2,05 = 1,025 stored as 1,02, −0,75 × 12,34 = −9,255 as
// −9,25); totals that are their own cent differ by the costs of now (a price of 2,00 whose
// material now costs 2,05), and the note names no earlier rounding.
TEST_F(DateiTest, GelesenNenntDenGrundDerGespeichertenBetraege) {
    struct Posten {
        double menge, material, ep, gp;  // as stored
    };
    // In the first case 0.555 + 1.025 = 1.58 is stored, and 0.56 + 1.03 = 1.59 is calculated. Only
    // the sum line is listed, because the two positions, shown in cents, already read 0,56 and
    // 1,03. In the second case 1.02 - 9.25 + 0.55 = -7.68 becomes 1.03 - 9.26 + 0.56 = -7.67, and
    // every line changes.
    const struct {
        const char* name;
        std::vector<Posten> posten;
        const char* grund;
        const char* zeilen;
    } faelle[] = {
        {"ungerundet",
         {{1.5, 0.37, 0.37, 0.555}, {0.5, 2.05, 2.05, 1.025}},
         "eine frühere Version speicherte die Gesamtpreise der Zeilen ungerundet; ",
         "\rNetto: gespeichert 1,58, jetzt 1,59\rZeile 3: 1,58 wird 1,59"},
        {"anders gerundet",
         {{0.5, 2.05, 2.05, 1.02}, {-0.75, 12.34, 12.34, -9.25}, {1.5, 0.37, 0.37, 0.55}},
         "eine frühere Version rundete die Gesamtpreise der Zeilen auf Cent, halbe Cent aber nicht immer "
         "kaufmännisch; ",
         "\rNetto: gespeichert -7,68, jetzt -7,67\rZeile 1: 1,02 wird 1,03\rZeile 2: -9,25 wird -9,26\rZeile 3: 0,55 "
         "wird 0,56\rZeile 4: -7,68 wird -7,67"},
        {"Kosten von jetzt",
         {{1, 2.05, 2.00, 2.00}},
         "",
         "\rNetto: gespeichert 2,00, jetzt 2,05\rZeile 1, Einzelpreis: 2,00 wird 2,05\rZeile 1: 2,00 wird "
         "2,05\rZeile 2: 2,00 wird 2,05"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        std::vector<Dokumentzeile> zeilen;
        double netto = 0;
        for (const Posten& p : fall.posten) {
            Dokumentzeile z = position(p.menge, p.material, 1);
            // The stored prices replace what position() set, so the document looks as if it had
            // been read from a file with exactly these figures.
            z.EP = p.ep;
            z.GP = p.gp;
            // Adds the totals as stored, fractions of a cent included, the way the stored sum line
            // holds them.
            netto += p.gp;
            zeilen.push_back(z);
        }
        Dokumentzeile summe = zeile_der_art(ZA_SUMME, QStringLiteral("Summe"));
        summe.EP = summe.GP = netto;
        zeilen.push_back(summe);
        dokument_fuellen(zeilen);
        const Summenabgleich a = gelesenes_dokument_berechnen(Dokument);
        ASSERT_TRUE(a.abweichend());
        // An empty state of the bookkeeping means no hand-over, so the note goes from the changed
        // lines straight to its closing sentence.
        EXPECT_EQ(summenabgleich_text(QStringLiteral("ALT.REC"), Dokument, a, Buchhaltungsstand{}).toStdString(),
                  (QStringLiteral("Die Datei ALT.REC hält Beträge, die das Dokument, wie es jetzt gerechnet wird, "
                                  "nicht ergibt (") +
                   QString::fromUtf8(fall.grund) +
                   QStringLiteral("Einzelpreise und MwSt. folgen den Kosten und dem MwSt.-Satz von jetzt). Das "
                                  "Dokument wird gezeigt, wie es gedruckt und gespeichert wird: jede Zeile auf "
                                  "Cent gerundet, die Summen aus den gezeigten Zeilen.") +
                   QString::fromUtf8(fall.zeilen) +
                   QStringLiteral("\rIn der Datei bleiben die gespeicherten Beträge, bis das Dokument "
                                  "gespeichert wird."))
                      .toStdString());
    }
}

// Amounts past 15 significant digits are written in fixed decimals, never cut or in the
// exponent form, and read back to the cent; a factor keeps every digit it has.
TEST_F(DateiTest, GrosseBetraegeStehenAufDenCentInDerDatei) {
    Dokumentzeile z = position(100000, 199999999.98, 1.23456789);
    z.EP = 199999999.98;
    z.GP = 19999999999998.0;
    // The VAT line carries a negative amount with 16 significant digits, 14 before the point and
    // two after it. At this size neighbouring doubles are about 0.004 apart, so the cents can
    // still be told apart.
    Dokumentzeile m = zeile_der_art(ZA_MWST);
    m.EP = m.GP = -35184372088831.99;
    dokument_fuellen({z, m});
    const QByteArray inhalt = dokumentdatei_inhalt(Dokument);
    EXPECT_TRUE(inhalt.contains("\r\n 19999999999998\r\n"));
    EXPECT_TRUE(inhalt.contains("\r\n-35184372088831.99\r\n"));
    // Holds for the whole file: none of the amounts, nor any other number in it, may be written
    // with a positive exponent.
    EXPECT_FALSE(inhalt.contains("E+"));
    QString name = pfad(QStringLiteral("GROSSBETRAG"));
    ASSERT_TRUE(dokumentdatei_schreiben(name, 0));
    dokument_leeren(Dokument);
    ASSERT_TRUE(dokumentdatei_lesen(name));
    // Compared exactly and not within a tolerance, since an amount must come back as the very same
    // double.
    EXPECT_EQ(Dokument.zeile(2).GP, -35184372088831.99);
    EXPECT_EQ(Dokument.zeile(2).EP, -35184372088831.99);
    // Eight decimals survive: the treatment in cents is for amounts and must not reach a factor.
    EXPECT_EQ(Dokument.zeile(1).Faktor_Material, 1.23456789);
    EXPECT_EQ(Dokument.zeile(1).Material, 199999999.98);
}
