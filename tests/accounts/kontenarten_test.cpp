/*
 * Checks the default account structures against fixed expectations, and the lookups built on them.
 * The first tests walk the lines of the simple structure (index 0) and the complex one (index 1)
 * as the fixture's SetUp left them. The later ones change shared globals, above all
 * aktive_gliederung, and follow the effect on the reset, on line texts and on the way an account
 * finds its type line. They depend on the fixture to put these globals back for the next test.
 */
#include "gliederungstest.h"

#include "accounts/kontenarten.h"
#include "platform/laufzeit.h"

namespace {

// Expected values of one line of the simple structure. The texts are kept unpadded and info_anfang
// holds just the beginning of INFO, so the test pads the one and compares the other as a prefix.
struct Zeile0 {
    int nr;
    const char* text;
    int16_t art;
    const char* kennung;
    int16_t art3;
    int16_t kommentar;
    int16_t index3;
    const char* info_anfang;  // "" for a blank INFO
};

// The simple structure as the table of the default content lists it.
const Zeile0 EINFACH[] = {
    {0, "(1) AKTIV", 0, "00001", 0, 4, 0, "Gliederung für alle AKTIV-Konten"},
    {1, "I. Bestandskonto", 0, "00001", 0, 2, 0, "Bestandskonten geben"},
    {2, "1. Fahrzeuge", 0, "00001", 0, 1, -1, "Bestandskonten geben"},
    {3, "2. Sonstige Bestandkonten", 0, "00001", 0, 1, -1, ""},
    {4, "II. Forderungen", 0, "00010", 0, 2, 0, ""},
    {5, "1. langfr. Forderungen", 0, "00011", 0, 1, -1, "langfr. Verb. sind"},
    {6, "2. kurzfr. Forderungen", 0, "00010", 0, 1, -1, "kurzfr. Ford. sind"},
    {7, "III. Bankguthaben", 0, "01001", 0, 2, 0, "Bankguthaben-Konten"},
    {8, "1. Wertpapiere", 0, "01001", 0, 1, -1, ""},
    {9, "2. Sparbücher", 0, "01001", 0, 1, -1, ""},
    {10, "3. Girokonten", 0, "01001", 0, 1, -1, ""},
    {11, "IV. Kassenkonten", 0, "01000", 0, 2, 0, ""},
    {12, "1. Bargeld", 0, "01000", 0, 1, -1, "Bargeld-Konten"},
    {13, "(2) PASSIV", 0, "00001", 1, 4, 0, "Gliederung für alle PASSIV-Konten"},
    {14, "I. Kapitalkonten", 0, "00001", 1, 2, 0, ""},
    {15, "1. Kapital", 0, "00001", 1, 1, -1, ""},
    {16, "2. Fremdkapital", 0, "00001", 1, 1, -1, ""},
    {17, "II. Verbindlichkeiten", 0, "00001", 1, 2, 0, ""},
    {18, "1. langfr. Verbindlichkeiten", 0, "00101", 1, 1, -1, "langfr. Verb. sind"},
    {19, "2. kurzfr. Verbindlichkeiten", 0, "00100", 1, 1, -1, "kurzfr. Verb. sind"},
    {20, "(3) GuV", 1, "00001", 2, 4, 0, "Gliederung für alle GUV-Konten"},
    {21, "I. Erträge", 1, "00001", 2, 2, -1, "Erfolgskonten zeigen, woher die Erlöse kommen."},
    {22, "1. Lohn/Gehalt", 1, "00001", 2, 1, -1, ""},
    {23, "2. sonstige Erträge", 1, "00001", 2, 1, -1, ""},
    {24, "II. Aufwendungen", 1, "00001", 2, 2, 0, ""},
    {25, "1. Aufw. für Arbeit", 1, "00001", 2, 1, -1, ""},
    {26, "2. Aufw. für Computer/Musik", 1, "00001", 2, 1, -1, ""},
    {27, "3. Aufw. für Vergnügen", 1, "00001", 2, 1, -1, ""},
    {28, "4. Aufw. für Versicherungen", 1, "00001", 2, 1, -1, ""},
    {29, "5. Aufw. für tägliches Überleben", 1, "00001", 2, 1, -1, ""},
    {30, "6. sonst. Aufwendungen", 1, "00001", 2, 1, -1, "Erfolgskonten zeigen, woher die Aufwendungen kommen."},
    {31, "(4) Sonstige", 1, "00001", 3, 4, 0, ""},
    {32, "1. System", 3, "00001", 3, 1, 0, "SYSTEM-Konten werden nicht"},
    {33, "2. Unterkonto", 2, "00001", 3, 1, 0, "Unterkonten werden auf Überkonten"},
};

// The expected texts contain umlauts, so they are read as UTF-8; Latin-1 would turn each umlaut
// into two characters.
QString u(const char* s) { return QString::fromUtf8(s); }

}  // namespace

TEST_F(GliederungTest, DieEinfacheGliederungHat34ZeilenWieVorgegeben) {
    const Gliederung& g = Gliederungen.gliederung[0];
    EXPECT_EQ(g.letzte_zeile, 33);
    for (const Zeile0& e : EINFACH) {
        SCOPED_TRACE(e.nr);
        const KontenartSatz& z = g.zeilen[static_cast<size_t>(e.nr)];
        EXPECT_EQ(z.TEXT, text_fest(u(e.text), 40));
        EXPECT_EQ(z.ART, e.art);
        EXPECT_EQ(z.ART2, QString::fromLatin1(e.kennung));
        EXPECT_EQ(z.ART3, e.art3);
        EXPECT_EQ(z.KOMMENTAR, e.kommentar);
        EXPECT_EQ(z.INDEX3, e.index3);
        EXPECT_EQ(z.INFO.size(), 160);
        // A blank INFO is still 160 characters long, so it is trimmed before it is compared with
        // the empty string.
        if (*e.info_anfang == 0)
            EXPECT_EQ(z.INFO.trimmed(), QString());
        else
            EXPECT_TRUE(z.INFO.startsWith(u(e.info_anfang))) << z.INFO.toStdString();
        EXPECT_EQ(z.BERECHNUNG, 0);
        EXPECT_EQ(z.INDEX1, 0);
        EXPECT_EQ(z.pos_kontenplan, 0);
    }
    // The table compares only beginnings; these two checks make sure that lines meant to share a
    // text share all of it.
    EXPECT_EQ(g.zeilen[2].INFO, g.zeilen[1].INFO);
    EXPECT_EQ(g.zeilen[5].INFO, g.zeilen[18].INFO);
}

TEST_F(GliederungTest, DieKomplexeGliederungFolgtIhrenRegeln) {
    const Gliederung& g = Gliederungen.gliederung[1];
    EXPECT_EQ(g.letzte_zeile, 88);
    struct Stichprobe {
        int nr;
        const char* text;
    } titel[] = {{0, "(1) AKTIV"},
                 {13, "2. Ausleihungen an verbundene Unternehme"},
                 {37, "C. Rechnungsabgrenzungsposten"},
                 {38, "(2) PASSIV"},
                 {62, "D. Rechnungsabgrenzungsposten"},
                 {63, "(3) GUV"},
                 {70, "b) MA:Aufwendungen für bezog. Leistungen"},
                 {86, "19. sonstige Steuern"},
                 {87, "(4) Sonstige"},
                 {88, "1. System"}};
    for (const auto& t : titel) EXPECT_EQ(g.zeilen[static_cast<size_t>(t.nr)].TEXT, text_fest(u(t.text), 40)) << t.nr;

    // Counts the lines per level, indexed by KOMMENTAR. The ASSERT in the loop keeps zero and
    // negative levels away from the array.
    int ebenen[5] = {};
    int ohne_zwischensumme = 0, eigene_position = 0, mit_info = 0;
    for (int i = 0; i <= 88; ++i) {
        const KontenartSatz& z = g.zeilen[static_cast<size_t>(i)];
        ASSERT_GE(z.KOMMENTAR, 1);
        ++ebenen[z.KOMMENTAR];
        if (z.INDEX3 == 0)
            ++ohne_zwischensumme;
        else
            EXPECT_EQ(z.INDEX3, -1);
        if (z.pos_kontenplan == i && i != 0)
            ++eigene_position;
        else
            EXPECT_EQ(z.pos_kontenplan, 0) << i;
        if (!z.INFO.trimmed().isEmpty()) ++mit_info;
        EXPECT_EQ(z.ART, i >= 63 && i <= 86 ? 1 : (i == 88 ? 3 : 0)) << i;
        const int16_t art3 = i <= 37 || i == 87 ? 0 : (i <= 62 ? 1 : (i <= 86 ? 2 : 3));
        EXPECT_EQ(z.ART3, art3) << i;
        EXPECT_EQ(z.TEXT.size(), 40);
    }
    EXPECT_EQ(ebenen[4], 4);
    EXPECT_EQ(ebenen[3], 7);
    EXPECT_EQ(ebenen[2], 29);
    // Of the 89 lines, 4, 7 and 29 belong to the upper levels, which leaves 49 on level 1.
    EXPECT_EQ(ebenen[1], 89 - 4 - 7 - 29);
    EXPECT_EQ(ohne_zwischensumme, 23);
    EXPECT_EQ(eigene_position, 49);
    EXPECT_EQ(mit_info, 27);
    // The text starts with a blank, so the whole padded field is compared and not a trimmed one.
    EXPECT_EQ(g.zeilen[15].INFO, text_fest(u(" mit denen ein Beteiligungsverhältnis besteht;"), 160));
    EXPECT_TRUE(g.zeilen[75].INFO.trimmed().endsWith(u("des Geschäftsbetriebes")));

    // Gathers the exceptions as "line=code", so one comparison proves both the listed codes and
    // that every other line has 00001.
    QStringList kennungen;
    for (int i = 0; i <= 88; ++i)
        if (g.zeilen[static_cast<size_t>(i)].ART2 != QStringLiteral("00001"))
            kennungen << QString::number(i) + QLatin1Char('=') + g.zeilen[static_cast<size_t>(i)].ART2;
    EXPECT_EQ(kennungen.join(QLatin1Char(' ')),
              QStringLiteral("25=00010 26=00011 27=00011 28=00011 34=01001 35=01001 36=01000 54=00101 55=00101 "
                             "56=00100 57=00100 58=00100 59=00100 60=00100 61=00100"));
}

TEST_F(GliederungTest, OriginalSetztZaehlerUndKomplexeGliederungZurueck) {
    Gliederungen.aktive_gliederung = 0;
    Gliederungen.gliederung[0].letzte_zeile = 40;
    Gliederungen.gliederung[1].letzte_zeile = 120;
    Gliederungen.gliederung[1].reservezahl = 5;
    Gliederungen.gliederung[1].zeilen[3].TEXT = kontenart_text(QStringLiteral("geändert"));
    Gliederungen.gliederung[1].zeilen[3].BERECHNUNG = 2;
    Gliederungen.gliederung[1].zeilen[120].TEXT = kontenart_text(QStringLiteral("bleibt"));
    Kontenkennungen[3].name.clear();

    standardgliederung_anlegen();

    EXPECT_EQ(Gliederungen.aktive_gliederung, 1);
    EXPECT_EQ(Gliederungen.gliederung[0].letzte_zeile, 33);
    EXPECT_EQ(Gliederungen.gliederung[1].letzte_zeile, 88);
    EXPECT_EQ(Gliederungen.gliederung[0].reservezahl, 33);
    EXPECT_EQ(Gliederungen.gliederung[1].reservezahl, 87);
    EXPECT_EQ(Gliederungen.gliederung[1].zeilen[3].TEXT, kontenart_text(QStringLiteral("1. Konzessionen,")));
    EXPECT_EQ(Gliederungen.gliederung[1].zeilen[3].BERECHNUNG, 0);
    EXPECT_EQ(Gliederungen.gliederung[1].zeilen[120].TEXT, kontenart_text(QStringLiteral("bleibt")));
    EXPECT_EQ(Kontenkennungen[3].name, QStringLiteral("kurzfr. Kreditoren"));
}

TEST_F(GliederungTest, KontenkennungenInZeilenfolge) {
    const char* namen[] = {
        "normal", "kurzfr. Debitoren", "langfr. Debitoren", "kurzfr. Kreditoren", "langfr. Kreditoren", "Kasse",
        "Bank"};
    const char* codes[] = {"00001", "00010", "00011", "00100", "00101", "01000", "01001"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(Kontenkennungen[static_cast<size_t>(i)].name, QString::fromLatin1(namen[i]));
        EXPECT_EQ(Kontenkennungen[static_cast<size_t>(i)].kennung, QString::fromLatin1(codes[i]));
        // The lookup is the inverse of the table order: the code stored at index i has to lead
        // back to i.
        EXPECT_EQ(kontenkennung_zeile(QString::fromLatin1(codes[i])), i);
    }
    EXPECT_EQ(kontenkennung_zeile(QStringLiteral("11111")), -1);
    EXPECT_EQ(kontenkennung_name(QStringLiteral("11111")), QString());
    EXPECT_EQ(kontenkennung_name(QStringLiteral("01000")), QStringLiteral("Kasse"));

    // Each code answers yes to at most one of the four questions, and 00001 to none. Short and
    // long terms count alike: 00010 and 00011 are both debtors.
    struct {
        const char* code;
        bool debitor, kreditor, kasse, bank;
    } bedeutung[] = {{"00001", false, false, false, false}, {"00010", true, false, false, false},
                     {"00011", true, false, false, false},  {"00100", false, true, false, false},
                     {"00101", false, true, false, false},  {"01000", false, false, true, false},
                     {"01001", false, false, false, true}};
    for (const auto& b : bedeutung) {
        const QString c = QString::fromLatin1(b.code);
        EXPECT_EQ(kennung_ist_debitor(c), b.debitor) << b.code;
        EXPECT_EQ(kennung_ist_kreditor(c), b.kreditor) << b.code;
        EXPECT_EQ(kennung_ist_kasse(c), b.kasse) << b.code;
        EXPECT_EQ(kennung_ist_bank(c), b.bank) << b.code;
    }
}

TEST_F(GliederungTest, ZeilentextRuecktNachEbeneEin) {
    struct {
        int16_t ebene;
        // Two blanks for each level below 4: level 1 gives (4 - 1) * 2 = 6. Levels outside 0 to 4,
        // here 5 and -1, get 10 blanks.
        int einzug;
    } faelle[] = {{4, 0}, {3, 2}, {2, 4}, {1, 6}, {0, 8}, {5, 10}, {-1, 10}};
    for (const auto& f : faelle) {
        KontenartSatz z;
        z.TEXT = kontenart_text(QStringLiteral("X"));
        z.KOMMENTAR = f.ebene;
        EXPECT_EQ(kontenart_zeilentext(z), QString(f.einzug, QLatin1Char(' ')) + text_fest(QStringLiteral("X"), 40))
            << f.ebene;
    }
    Gliederungen.aktive_gliederung = 0;
    EXPECT_EQ(gliederungszeile_text(2),
              QString(6, QLatin1Char(' ')) + QStringLiteral("1. Fahrzeuge") + QString(28, QLatin1Char(' ')));
    EXPECT_EQ(gliederungszeile_text(0), text_fest(QStringLiteral("(1) AKTIV"), 40));
    // One text per line from 0 to letzte_zeile: 33 + 1 = 34 here, 88 + 1 = 89 for the complex
    // structure.
    EXPECT_EQ(gliederung_zeilentexte(aktive_gliederung()).size(), 34);
    Gliederungen.aktive_gliederung = 1;
    EXPECT_EQ(gliederung_zeilentexte(aktive_gliederung()).size(), 89);
    EXPECT_EQ(gliederungszeile_text(251), QString());
}

TEST_F(GliederungTest, KontoFindetSeineArtInDerGeltendenGliederung) {
    // Line 19 of the simple structure is a creditors' line, line 25 of the complex one a debtors' line.
    KontoSatz& k = konto_eintragen(1, 4, QStringLiteral("1400"), 19, 25);
    // A copy taken before the lookups, to show that switching the structure changes which index is
    // read and not the account itself.
    const KontoSatz vorher = k;
    Gliederungen.aktive_gliederung = 1;
    // Compares addresses: the lookup returns the line in the global table and not a copy. With
    // structure 1 active, Art3 = 25 is the index used; with structure 0 it is Art1 = 19.
    EXPECT_EQ(kontenart_der_zelle(1, 4), &Gliederungen.gliederung[1].zeilen[25]);
    EXPECT_TRUE(kennung_ist_debitor(kontenkennung_des_kontos(k)));
    Gliederungen.aktive_gliederung = 0;
    EXPECT_EQ(kontenart_der_zelle(1, 4), &Gliederungen.gliederung[0].zeilen[19]);
    EXPECT_TRUE(kennung_ist_kreditor(kontenkennung_des_kontos(k)));
    EXPECT_EQ(k.Art1, vorher.Art1);
    EXPECT_EQ(k.Art3, vorher.Art3);

    // Structure 0 is still active, so the new index goes into Art1 and Art3 keeps its 25.
    kontenart_index_setzen(k, 7);
    EXPECT_EQ(k.Art1, 7);
    EXPECT_EQ(k.Art3, 25);
    // An index outside the table names no line; one beyond the last line names what that line holds.
    k.Art1 = 251;
    EXPECT_EQ(kontenart_des_kontos(k), nullptr);
    EXPECT_EQ(kontenkennung_des_kontos(k), QString());
    k.Art1 = -1;
    EXPECT_EQ(kontenart_des_kontos(k), nullptr);
    k.Art1 = 40;
    EXPECT_EQ(kontenart_des_kontos(k), &Gliederungen.gliederung[0].zeilen[40]);
    // Classes run from 0 to 9, so class 10 yields null instead of reading past the chart.
    EXPECT_EQ(kontenart_der_zelle(10, 0), nullptr);
}
