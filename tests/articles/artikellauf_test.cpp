// The discount calculation and the recalculation on a fixture database of both engines:
// their formulas and the stored texts, the articles passed over and counted, a run stopped
// after a block, another program reading while a block is written, and a kill in the
// middle of a block.
#include "articles/artikeldatenbank.h"
#include "articles/artikellauf.h"
#include "articles/neukalkulation.h"
#include "articles/rabattberechnung.h"
#include "artikeltesthilfe.h"
#include "datenbanktest.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/startschritte.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QDir>
#include <QLocale>
#include <QProcess>

#include <map>
#include <unistd.h>

namespace {

// An article of the fixture: key, discount group, list price, discount rate, material.
struct LaufArtikel {
    const char* schluessel;
    const char* gruppe;
    const char* preis;
    const char* rabattsatz;
    const char* material;
};

// Rows are appended in the order given. The tests list their keys in ascending order and count on
// a run taking them that way, so that "the first three" are the first three listed. Every article
// gets the factor f_material "1", which makes a changed factor visible later.
void lauf_artikel_anlegen(Datenbank& db, const std::vector<LaufArtikel>& artikel) {
    Recordset r = db.recordset(QStringLiteral("Artikel"));
    for (const LaufArtikel& a : artikel) {
        r.neu();
        r.setzen(QStringLiteral("kurztext"), QString::fromUtf8(a.schluessel));
        const std::pair<const char*, const char*> felder[] = {{"B_Rabattgruppe", a.gruppe},
                                                              {"B_Preis", a.preis},
                                                              {"B_Rabattsatz", a.rabattsatz},
                                                              {"material", a.material}};
        // A null pointer leaves the field unset instead of storing an empty text; this is how the
        // tests make articles without a group, list price or rate.
        for (const auto& [feld, wert] : felder)
            if (wert) r.setzen(QString::fromUtf8(feld), QString::fromUtf8(wert));
        r.setzen(QStringLiteral("f_material"), QStringLiteral("1"));
        r.speichern();
    }
}

// key -> (B_Rabattsatz, material, f_material) as stored.
using LaufStand = std::map<QString, std::array<QString, 3>>;
// Reads the texts exactly as stored, without turning them into numbers, so the tests can check
// leading blanks and decimals. The map sorts by key, and a key occurring twice would keep only the
// row read last, so fixture keys have to be unique.
LaufStand lauf_stand(const Datenbank& db) {
    LaufStand s;
    db.spalten_lesen(Abfrage{QStringLiteral("Artikel"), {}, {}},
                     {QStringLiteral("kurztext"), QStringLiteral("B_Rabattsatz"), QStringLiteral("material"),
                      QStringLiteral("f_material")},
                     [&s](int64_t, const QVariantList& w) {
                         s[w.at(0).toString()] = {w.at(1).toString(), w.at(2).toString(), w.at(3).toString()};
                     });
    return s;
}

// The return value decides whether the run goes on: true continues with the next block, false ends
// it there.
const Laufmelder LAUF_WEITER = [](const Laufstand&) { return true; };

class Artikellauf_Test : public ArtikelTest {
protected:
    // The observer and the Euro settings are global and outlive a test. They are reset here
    // because a failed ASSERT leaves the test body at once, and an observer left behind would
    // still refer to local variables of the finished test.
    void TearDown() override {
        datenbankbeobachter_setzen({});
        EURO_WAEHRUNG = 0;
        EURO_FAKTOR = 0.529;
        ArtikelTest::TearDown();
    }
    // The arguments after the database are supplier, group, kind and rate. Kind 1 holds a
    // percentage and kind 2 a factor, so 0.75 means 25 percent; kind 3 yields no rate. Zorn's row
    // is created first on purpose: if creation order decided, K05 would get 30 percent instead of
    // Abel's 5. Abel's group "ab " also differs from the article's "ab" by a trailing blank.
    void rabatte_vorgeben() {
        Datenbank& db = Artikeldatenbank;
        testrabatt_anlegen(db, QStringLiteral("Zorn"), QStringLiteral("AB"), QStringLiteral("1"), QStringLiteral("30"));
        testrabatt_anlegen(db, QStringLiteral("Abel"), QStringLiteral("ab "), QStringLiteral("1"), QStringLiteral("5"));
        testrabatt_anlegen(db, QStringLiteral("Abel"), QStringLiteral("G10"), QStringLiteral("1"),
                           QStringLiteral("10"));
        testrabatt_anlegen(db, QStringLiteral("Abel"), QStringLiteral("H12"), QStringLiteral("1"),
                           QStringLiteral("12.5"));
        testrabatt_anlegen(db, QStringLiteral("Abel"), QStringLiteral("F25"), QStringLiteral("2"),
                           QStringLiteral("0.75"));
        testrabatt_anlegen(db, QStringLiteral("Abel"), QStringLiteral("X3"), QStringLiteral("3"), QStringLiteral("20"));
        testrabatt_anlegen(db, QStringLiteral("Abel"), QStringLiteral("O'B"), QStringLiteral("1"),
                           QStringLiteral("20"));
    }
};

// The new price is the list price less the rate of the group's row: K01 gives 1234.56 * 0.9 =
// 1111.1040, K04 gives 200 * 0.75 = 150.0000 with the stored rate 25.00. An article without a
// usable rate or list price has to keep both old texts, which is why K06, K07, K09 and K10 start
// with values that differ from each other.
TEST_P(Artikellauf_Test, RabatteFolgenDerFormelUndLassenArtikelOhneSatzUnveraendert) {
    rabatte_vorgeben();
    lauf_artikel_anlegen(Artikeldatenbank, {{"K01", "G10", "1234.56", nullptr, "7"},
                                            {"K02", "G10", "123456", nullptr, nullptr},
                                            {"K03", "H12", "100", nullptr, nullptr},
                                            {"K04", "F25", "200", nullptr, nullptr},
                                            {"K05", "ab", "80", nullptr, nullptr},  // Abel's row before Zorn's
                                            {"K06", "X3", "50", "9", "44"},  // kind 3: no rate, whatever came before
                                            {"K07", "ZZ", "50", "8", "45"},  // no row of its group
                                            {"K08", "O'B", "10", nullptr, nullptr},  // an apostrophe in the group
                                            {"K09", "G10", nullptr, "1", "46"},      // no list price
                                            {"K10", nullptr, "99", "2", "47"}});
    // The Euro display is on: stored rates and prices stay in the stored currency.
    EURO_WAEHRUNG = -1;
    // With the display on, a conversion slipping into the run would change every expected price by
    // this factor.
    EURO_FAKTOR = 1.95583;
    // The block size of 3 splits the ten articles into blocks of 3, 3, 3 and 1, so the counts and
    // the last hit must carry across block borders.
    const Rabattergebnis e = rabatte_berechnen_lauf(Artikeldatenbank, LAUF_WEITER, 3);
    ASSERT_FALSE(e.lauf.gescheitert) << e.lauf.fehlertext.toStdString();
    const LaufStand s = lauf_stand(Artikeldatenbank);
    const std::map<QString, std::pair<QString, QString>> soll = {{"K01", {"10.00", "1111.1040"}},
                                                                 {"K02", {"10.00", "111110.4000"}},
                                                                 {"K03", {"12.50", "87.5000"}},
                                                                 {"K04", {"25.00", "150.0000"}},
                                                                 {"K05", {"5.000", "76.0000"}},
                                                                 {"K06", {"9", "44"}},
                                                                 {"K07", {"8", "45"}},
                                                                 {"K08", {"20.00", "8.0000"}},
                                                                 {"K09", {"1", "46"}},
                                                                 {"K10", {"2", "47"}}};
    // The rate is compared as text: 5.000 and 10.00 have different numbers of decimals but the
    // same length, while the price has four decimals throughout.
    for (const auto& [schluessel, werte] : soll) {
        SCOPED_TRACE(schluessel.toStdString());
        EXPECT_EQ(s.at(schluessel)[0], werte.first);
        EXPECT_EQ(s.at(schluessel)[1], werte.second);
    }
    EXPECT_EQ(e.lauf.gesamt, 10);
    EXPECT_EQ(e.lauf.erledigt, 10);
    // Changed are K01 to K05 and K08. The four counts below add up to the ten articles done, so an
    // article passed over is still counted once.
    EXPECT_EQ(e.lauf.geaendert, 6);
    EXPECT_EQ(e.lauf.anzahl, (std::array<int64_t, 4>{6, 3, 1, 0}));
    // The last article, K10, has no group: the result line is empty.
    EXPECT_FALSE(e.letzter_treffer);

    // A second run finds nothing to change.
    const Rabattergebnis wieder = rabatte_berechnen_lauf(Artikeldatenbank, LAUF_WEITER);
    // The price is derived from B_Preis and not from the material price already reduced, so
    // repeating the run yields the same texts. The six are counted as calculated again, but equal
    // texts do not count as a change.
    EXPECT_EQ(wieder.lauf.geaendert, 0);
    EXPECT_EQ(wieder.lauf.anzahl[RABATT_BERECHNET], 6);
}

// The prefix "ab" has to match AB1, ABC, ab2 and AB3 regardless of case, but not XAB, where it
// stands inside the key. The rate comes from the article itself: AB1 gives 200 * 0.85 = 170. The
// factor 1.25 is only stored in f_material and does not enter the material price.
TEST_P(Artikellauf_Test, NeuBerechnungNimmtDasPraefixWoertlichUndSchreibtPunktZahlen) {
    lauf_artikel_anlegen(Artikeldatenbank, {{"AB1", nullptr, "200", "15", "1"},
                                            {"ABC", nullptr, "19.99", "10", "1"},
                                            {"ab2", nullptr, "80", nullptr, "1"},   // no rate: the list price
                                            {"AB3", nullptr, nullptr, "10", "33"},  // no list price: only the factor
                                            {"XAB", nullptr, "200", "15", "1"},
                                            {"A*1", nullptr, "10", nullptr, "1"},
                                            {"O'N", nullptr, "10", "50", "1"}});
    // A German locale does not reach the stored texts.
    const QLocale vorher;
    // Under this locale, a conversion that follows the default locale would write 17,991 with a
    // comma. The locale is process-wide, so the previous one is put back before the first ASSERT,
    // which could otherwise leave the test with the German one still set.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const Laufergebnis e = artikel_neu_berechnen_lauf(Artikeldatenbank, QStringLiteral("ab"), 1.25, LAUF_WEITER);
    QLocale::setDefault(vorher);
    ASSERT_FALSE(e.gescheitert) << e.fehlertext.toStdString();
    LaufStand s = lauf_stand(Artikeldatenbank);
    // The stored numbers start with a blank in the place of a sign, and the price is not rounded:
    // 19.99 * 0.9 stays 17.991.
    EXPECT_EQ(s["AB1"][1], QStringLiteral(" 170"));
    EXPECT_EQ(s["AB1"][2], QStringLiteral(" 1.25"));
    EXPECT_EQ(s["ABC"][1], QStringLiteral(" 17.991"));
    EXPECT_EQ(s["ab2"][1], QStringLiteral(" 80"));
    // Without a list price the material text stays "33", without the leading blank of a rewritten
    // number, while the factor is still replaced. That is why three articles count as calculated
    // and one as passed over, yet four as changed.
    EXPECT_EQ(s["AB3"][1], QStringLiteral("33"));
    EXPECT_EQ(s["AB3"][2], QStringLiteral(" 1.25"));
    EXPECT_EQ(s["XAB"][1], QStringLiteral("1"));
    EXPECT_EQ(e.anzahl, (std::array<int64_t, 4>{3, 1, 0, 0}));
    EXPECT_EQ(e.geaendert, 4);

    // Pattern characters and an apostrophe are taken as themselves.
    artikel_neu_berechnen_lauf(Artikeldatenbank, QStringLiteral("A*"), 2, LAUF_WEITER);
    artikel_neu_berechnen_lauf(Artikeldatenbank, QStringLiteral("O'"), 2, LAUF_WEITER);
    s = lauf_stand(Artikeldatenbank);
    EXPECT_EQ(s["A*1"][1], QStringLiteral(" 10"));
    EXPECT_EQ(s["O'N"][1], QStringLiteral(" 5"));
    // This is the proof for "A*": read as a wildcard it would also have matched AB1 and set its
    // factor to 2.
    EXPECT_EQ(s["AB1"][2], QStringLiteral(" 1.25"));
}

// Seven articles in blocks of three: the reporter is called with 0 done and lets the run start,
// then with 3 done and stops it. N0 to N2 must be stored by then, and N3 to N6 must not have been
// touched.
TEST_P(Artikellauf_Test, EinAbbruchNachEinemBlockLaesstDenRestUnveraendertUndSagtWo) {
    std::vector<LaufArtikel> artikel;
    std::vector<QByteArray> schluessel;
    // LaufArtikel holds only pointers, so the byte arrays own the key texts and have to live,
    // unchanged, until the articles are stored.
    for (int i = 0; i < 7; ++i) schluessel.push_back(QStringLiteral("N%1").arg(i).toUtf8());
    for (const QByteArray& k : schluessel) artikel.push_back({k.constData(), nullptr, "100", "10", "1"});
    lauf_artikel_anlegen(Artikeldatenbank, artikel);
    std::vector<Laufstand> staende;
    const Laufergebnis e = artikel_neu_berechnen_lauf(
        Artikeldatenbank, QStringLiteral("N"), 1.5,
        [&staende](const Laufstand& s) {
            staende.push_back(s);
            return staende.size() < 2;  // the first report comes before the first block
        },
        3);
    EXPECT_TRUE(e.abgebrochen);
    EXPECT_EQ(e.erledigt, 3);
    EXPECT_EQ(e.gesamt, 7);
    // The key named is the last one of the finished block, so the user can tell from the report
    // how far the new values reach.
    EXPECT_EQ(e.letzter_schluessel, QStringLiteral("N2"));
    ASSERT_EQ(staende.size(), 2u);
    EXPECT_EQ(staende[0].erledigt, 0);
    EXPECT_EQ(staende[1].erledigt, 3);
    const LaufStand s = lauf_stand(Artikeldatenbank);
    // New values are 100 less 10 percent, written " 90"; the old text is "1" without a blank, so
    // the two cannot be confused.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(s.at(QStringLiteral("N%1").arg(i))[1], i < 3 ? QStringLiteral(" 90") : QStringLiteral("1")) << i;
    const QString bericht = laufbericht(e, QStringLiteral("Neu-Berechnung"), {QStringLiteral("neu berechnet")});
    EXPECT_TRUE(bericht.startsWith(QStringLiteral("Die Neu-Berechnung wurde abgebrochen.\r\n")))
        << bericht.toStdString();
    EXPECT_TRUE(bericht.contains(QStringLiteral("die ersten 3 von 7 Artikeln (bis \"N2\")"))) << bericht.toStdString();
}

// Both articles have to fall into one block, since the test looks at L1 after its change and
// before the block is completed. The default block size is used and must therefore be at least
// two.
TEST_P(Artikellauf_Test, EinAnderesProgrammLiestWaehrendEinBlockGeschriebenWird) {
    lauf_artikel_anlegen(Artikeldatenbank, {{"L1", nullptr, "100", "10", "1"}, {"L2", nullptr, "100", "10", "1"}});
    int gelesen = 0;
    QString gesehen;
    datenbankbeobachter_setzen([&](const Datenbankvorgang& v) {
        // The counter only advances for row changes, because the second condition is not evaluated
        // for other operations. The first change sees 0 and returns, the second sees 1 and goes
        // on, later ones return again.
        if (v.art != QLatin1String("aendern") || gelesen++ != 1) return;
        // The second article is being written: a connection of its own reads the first as
        // it stood before the block.
        Datenbank anderes = Datenbank::oeffnen(Artikeldatenbank.pfad());
        Recordset r = anderes.recordset(QStringLiteral("Artikel"));
        r.finde_erste({{QStringLiteral("kurztext"), Vergleich::Gleich, QStringLiteral("L1")}});
        gesehen = r.text(QStringLiteral("material"));
    });
    const Laufergebnis e = artikel_neu_berechnen_lauf(Artikeldatenbank, QStringLiteral("L"), 1, LAUF_WEITER);
    datenbankbeobachter_setzen({});
    EXPECT_FALSE(e.gescheitert) << e.fehlertext.toStdString();
    // The other connection got the old "1" although L1 had already been changed in the running
    // block; only after the run is " 90" visible.
    EXPECT_EQ(gesehen, QStringLiteral("1"));
    EXPECT_EQ(lauf_stand(Artikeldatenbank).at(QStringLiteral("L1"))[1], QStringLiteral(" 90"));
}

// A block writes each article only as it read it: one another program stored after the block
// was read (here while the run computes the article before it) keeps that program's values, is
// not counted as changed, and the report names it.
TEST_P(Artikellauf_Test, EinInzwischenGeaenderterArtikelBleibtWieDerAndereIhnGespeichertHat) {
    lauf_artikel_anlegen(
        Artikeldatenbank,
        {{"G1", nullptr, "100", "10", "1"}, {"G2", nullptr, "100", "10", "2"}, {"G3", nullptr, "100", "10", "3"}});
    // Limits the foreign change to the first call, which computes G1. By then the block with G2
    // has been read, so the run holds an outdated image of G2.
    bool einmal = false;
    const Artikelrechner verdoppeln = [&einmal](const Artikelwerte& w) {
        if (!einmal) {
            einmal = true;
            Recordset r = Artikeldatenbank.recordset(
                Abfrage{QStringLiteral("Artikel"),
                        {{QStringLiteral("kurztext"), Vergleich::Gleich, QStringLiteral("G2")}},
                        {}});
            // Saving compares the row with this image. The EXPECT matters: if the foreign change
            // were not stored, the rest of the test would prove nothing.
            const Zeilenbild b = r.zeilenbild();
            EXPECT_TRUE(
                zeile_speichern(
                    r, false, [](Recordset& x) { x.setzen(QStringLiteral("material"), QStringLiteral("7")); }, &b)
                    .gespeichert);
        }
        // The first 0 is the count the article goes into, the inner 0 the position in the field
        // list, here material. The values are texts, so the sum joins them: "1" becomes "11" and
        // "3" becomes "33". G2 would have become "22" had the run overwritten the foreign "7".
        return Artikelberechnung{0, {{0, w.at(0) + w.at(0)}}};
    };
    const Laufergebnis e =
        artikel_blockweise_berechnen(Artikeldatenbank, {}, {QStringLiteral("material")}, verdoppeln, LAUF_WEITER);
    ASSERT_FALSE(e.gescheitert) << e.fehlertext.toStdString();
    const LaufStand s = lauf_stand(Artikeldatenbank);
    EXPECT_EQ(s.at(QStringLiteral("G1"))[1], QStringLiteral("11"));
    EXPECT_EQ(s.at(QStringLiteral("G2"))[1], QStringLiteral("7"));
    EXPECT_EQ(s.at(QStringLiteral("G3"))[1], QStringLiteral("33"));
    // G2 is missing from both the changed and the calculated count, and appears only in the count
    // and list of articles changed by others.
    EXPECT_EQ(e.geaendert, 2);
    EXPECT_EQ(e.anzahl[0], 2);
    EXPECT_EQ(e.fremd_geaendert, 1);
    EXPECT_EQ(e.fremd_geaenderte_nummern, QStringList{QStringLiteral("G2")});
    const QString bericht = laufbericht(e, QStringLiteral("Neu-Berechnung"), {QStringLiteral("neu berechnet")});
    EXPECT_TRUE(
        bericht.contains(QStringLiteral("Geändert wurden 2 Artikel.\r\n 1 Artikel wurden inzwischen von einem "
                                        "anderen Programm geändert und bleiben, wie das andere Programm "
                                        "sie gespeichert hat: G2")))
        << bericht.toStdString();
}

// With blocks of two, the third row change is F3, the first of the second block. The error thrown
// there must not leave the run as an exception: it comes back in the result, with F1 and F2 stored
// and the second block undone.
TEST_P(Artikellauf_Test, EinFehlerBehaeltDieGespeichertenBloeckeUndMeldetWoDerLaufStand) {
    lauf_artikel_anlegen(Artikeldatenbank, {{"F1", nullptr, "100", "10", "1"},
                                            {"F2", nullptr, "100", "10", "1"},
                                            {"F3", nullptr, "100", "10", "1"},
                                            {"F4", nullptr, "100", "10", "1"}});
    int aenderungen = 0;
    datenbankbeobachter_setzen([&aenderungen](const Datenbankvorgang& v) {
        if (v.art == QLatin1String("aendern") && ++aenderungen == 3)
            throw Datenbankfehler(DB_GESPERRT, QStringLiteral("gesperrt"));
    });
    const Laufergebnis e = artikel_neu_berechnen_lauf(Artikeldatenbank, QStringLiteral("F"), 2, LAUF_WEITER, 2);
    datenbankbeobachter_setzen({});
    EXPECT_TRUE(e.gescheitert);
    EXPECT_EQ(e.fehlernummer, DB_GESPERRT);
    EXPECT_EQ(e.erledigt, 2);
    EXPECT_EQ(e.letzter_schluessel, QStringLiteral("F2"));
    const LaufStand s = lauf_stand(Artikeldatenbank);
    EXPECT_EQ(s.at(QStringLiteral("F2"))[1], QStringLiteral(" 90"));
    // Price and factor are both checked, because a half-written article would show one new and one
    // old value.
    EXPECT_EQ(s.at(QStringLiteral("F3"))[1], QStringLiteral("1"));
    EXPECT_EQ(s.at(QStringLiteral("F3"))[2], QStringLiteral("1"));
    EXPECT_TRUE(
        laufbericht(e, QStringLiteral("Neu-Berechnung"), {QStringLiteral("neu berechnet")})
            .startsWith(QStringLiteral("Die Neu-Berechnung wurde wegen eines Fehlers beendet:\r\nNr.: 3260 gesperrt")));
}

// The confirmation comes before the input is checked, so each refused input below needs its own
// prepared yes. A no, an empty prefix and an unusable factor all return an empty optional and
// leave the article as it was.
TEST_P(Artikellauf_Test, DieKnoepfeFragenZuerstUndPruefenPraefixUndFaktor) {
    lauf_artikel_anlegen(Artikeldatenbank, {{"P1", nullptr, "100", "10", "1"}});
    meldungen_.antworten({ANTWORT_NEIN});
    EXPECT_FALSE(artikel_neu_berechnen(QStringLiteral("P"), QStringLiteral("2"), LAUF_WEITER));
    meldungen_.antworten({ANTWORT_JA});
    EXPECT_FALSE(artikel_neu_berechnen(QString(), QStringLiteral("2"), LAUF_WEITER));
    EXPECT_EQ(meldungen_.meldungen().last().text, QStringLiteral("Benötige schon mehr Angaben ..."));
    // Refused are an empty factor, zero, text that does not start with a number, and a negative
    // value.
    for (const char* faktor : {"", "0", "x2", "-1"}) {
        meldungen_.antworten({ANTWORT_JA});
        EXPECT_FALSE(artikel_neu_berechnen(QStringLiteral("P"), QString::fromUtf8(faktor), LAUF_WEITER)) << faktor;
    }
    EXPECT_EQ(lauf_stand(Artikeldatenbank).at(QStringLiteral("P1"))[1], QStringLiteral("1"));

    // Clears the messages recorded so far, so that index 0 is the question and index 1 the closing
    // report of the next run.
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_JA});
    const std::optional<Laufergebnis> e =
        artikel_neu_berechnen(QStringLiteral("P"), QStringLiteral("1.5"), LAUF_WEITER);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->geaendert, 1);
    ASSERT_EQ(meldungen_.meldungen().size(), 2);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Neu-Berechnung"));
    EXPECT_TRUE(meldungen_.meldungen()[1].text.startsWith(QStringLiteral("Die Neu-Berechnung ist beendet.")));

    // P1 has no discount group, so even with these rows it is passed over and must appear in the
    // report.
    rabatte_vorgeben();
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_JA});
    const std::optional<Rabattergebnis> r = rabatte_berechnen(LAUF_WEITER);
    ASSERT_TRUE(r);
    EXPECT_EQ(meldungen_.meldungen()[0].text,
              QStringLiteral("Die Berechnung der Artikel-Rabatte kann längere Zeit dauern. Wollen Sie beginnen ?"));
    EXPECT_TRUE(meldungen_.meldungen()[1].text.contains(QStringLiteral(" 1 Artikel ohne passenden Rabatt-Satz")))
        << meldungen_.meldungen()[1].text.toStdString();
}

// Kind 2 stores a factor, and the form shows it both ways: 0.6 is also (1 - 0.6) * 100 = 40
// percent. Showing the row and saving the same texts back must not alter the rate, even with the
// Euro display on, since a rate is not an amount of money.
TEST_P(Artikellauf_Test, RabattsatzZeigtProzentUndFaktorUndSpeichertSieUnveraendert) {
    testrabatt_anlegen(Artikeldatenbank, QStringLiteral("Abel"), QStringLiteral("F40"), QStringLiteral("2"),
                       QStringLiteral("0.6"));
    EURO_WAEHRUNG = -1;
    EURO_FAKTOR = 1.95583;
    Recordset r = Artikeldatenbank.recordset(QStringLiteral("RABATTE"));
    Rabatteingaben t = rabattsatz_anzeigetexte(r);
    EXPECT_EQ(t[4], QStringLiteral("2"));
    EXPECT_EQ(t[5], QStringLiteral(" 40.0000"));
    EXPECT_EQ(t[6], QStringLiteral(" .6000"));
    EXPECT_EQ(rabattfaktor_aus_prozent(QStringLiteral("25")), QStringLiteral(" .7500"));
    EXPECT_EQ(rabattprozent_aus_faktor(QStringLiteral(".9")), QStringLiteral(" 10.0000"));
    // Taken before saving, so that zeile_speichern can tell whether the row is still the one
    // shown.
    const Zeilenbild gezeigt = r.zeilenbild();
    ASSERT_TRUE(zeile_speichern(
                    r, false, [&t](Recordset& z) { rabatteingaben_setzen(z, t); }, &gezeigt)
                    .gespeichert);
    r.neu_abfragen();
    EXPECT_EQ(r.text(QStringLiteral("Kennziffer")), QStringLiteral("2"));
    // Compared as a number, because the text saved from the form may be spelled differently from
    // the 0.6 first stored.
    EXPECT_DOUBLE_EQ(zahl_lesen(r.text(QStringLiteral("Satz"))), 0.6);
    EXPECT_EQ(rabattsatz_anzeigetexte(r)[6], QStringLiteral(" .6000"));
    // The fallback -1 makes a missing rate fail the comparison instead of reading an empty
    // optional.
    EXPECT_EQ(rabatt_prozent(QStringLiteral("2"), r.text(QStringLiteral("Satz"))).value_or(-1), 40);
}

// Supplies the engines as parameters; the TEST_P cases above run once for each of them.
DATENBANK_MASCHINEN(Artikellauf_Test);

// --- a kill in the middle of a block ------------------------------------------------------------

KINDAUFGABE(artikellauf_abbrechen) {
    datenbankserver_vorgeben(Datenbankserver{});
    // The arguments are the database path, the kind of run and the number of the row change at
    // which the process dies.
    Datenbank db = Datenbank::oeffnen(argumente.at(0));
    const int bei = argumente.at(2).toInt();
    int geaendert = 0;
    // The process dies before its bei-th row change, as a kill or a power loss ends it.
    datenbankbeobachter_setzen([&](const Datenbankvorgang& v) {
        // _exit ends the process without destructors or exit handlers, so nothing gets the chance
        // to roll back or close the database properly. The code 9 tells the parent that this point
        // was reached.
        if (v.art == QLatin1String("aendern") && ++geaendert == bei) ::_exit(9);
    });
    if (argumente.at(1) == QLatin1String("rabatte"))
        rabatte_berechnen_lauf(db, LAUF_WEITER, 5);
    else
        artikel_neu_berechnen_lauf(db, QStringLiteral("K"), 1.5, LAUF_WEITER, 5);
    // Reached only if the run makes fewer changes than requested; the parent then sees 0 instead
    // of 9 and fails.
    return 0;
}

class Artikellauf_Abbruch : public OrdnerTest {};

// Thirteen articles in blocks of five make blocks of 5, 5 and 3. Dying at the eighth change leaves
// the second block with two changes begun, K05 and K06, which must be gone when the file is opened
// again.
TEST_F(Artikellauf_Abbruch, JederArtikelIstNachDemAbbruchAltOderNeu) {
    for (const char* lauf : {"rabatte", "neu"}) {
        SCOPED_TRACE(lauf);
        const QString pfad = programmordner() + QStringLiteral("%1.MDB").arg(QString::fromUtf8(lauf));
        {
            // The inner scope closes this connection before the child process opens the same file.
            Datenbank db = Datenbank::anlegen(pfad, {artikel_tabelle(), rabatte_tabelle(), lieferanten_tabelle()});
            testrabatt_anlegen(db, QStringLiteral("Abel"), QStringLiteral("G"), QStringLiteral("1"),
                               QStringLiteral("10"));
            std::vector<QByteArray> schluessel;
            // The keys are padded to two digits, K00 to K12, because the check below relies on
            // sorted order; unpadded, K10 would come before K2.
            for (int i = 0; i < 13; ++i)
                schluessel.push_back(QStringLiteral("K%1").arg(i, 2, 10, QLatin1Char('0')).toUtf8());
            std::vector<LaufArtikel> artikel;
            for (const QByteArray& k : schluessel) artikel.push_back({k.constData(), "G", "100", "20", "1"});
            lauf_artikel_anlegen(db, artikel);
        }
        QProcess kind;
        // Killed at the third change of the second block.
        kind.start(testprogramm_pfad(), {QStringLiteral("--kindprozess"), QStringLiteral("artikellauf_abbrechen"), pfad,
                                         QString::fromUtf8(lauf), QStringLiteral("8")});
        ASSERT_TRUE(kind.waitForFinished(60000));
        // Makes sure the child really died at the planned change, not by finishing early or
        // failing elsewhere.
        ASSERT_EQ(kind.exitCode(), 9);
        Datenbank db = Datenbank::oeffnen(pfad);
        const LaufStand s = lauf_stand(db);
        ASSERT_EQ(s.size(), 13u);
        const bool rabatte = QString::fromUtf8(lauf) == QLatin1String("rabatte");
        const std::array<QString, 3> alt{QStringLiteral("20"), QStringLiteral("1"), QStringLiteral("1")};
        // The discount run takes the group's 10 percent, replaces the article's own 20 and leaves
        // the factor alone: 100 * 0.9 = 90.0000. The recalculation keeps the 20 and sets the
        // factor: 100 * 0.8 = 80.
        const std::array<QString, 3> neu =
            rabatte ? std::array<QString, 3>{QStringLiteral("10.00"), QStringLiteral("90.0000"), QStringLiteral("1")}
                    : std::array<QString, 3>{QStringLiteral("20"), QStringLiteral(" 80"), QStringLiteral(" 1.5")};
        // Counts along the map's key order, which equals the order of creation, so positions 0 to
        // 4 are the first block. Comparing all three texts at once also catches an article that is
        // partly old and partly new.
        int i = 0;
        for (const auto& [schluessel, werte] : s) {
            // The first block whole, the broken second and the rest as they were.
            EXPECT_EQ(werte, i < 5 ? neu : alt) << schluessel.toStdString();
            ++i;
        }
    }
}

}  // namespace
