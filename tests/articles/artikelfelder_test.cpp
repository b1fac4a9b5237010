// What the article window shows of a row and stores back, the price model, and the
// hand-over of an article to the window that picked it.
#include "articles/artikeldatenbank.h"
#include "articles/artikelfelder.h"
#include "articles/artikelliste.h"
#include "articles/artikeluebergabe.h"
#include "articles/artikeluebersicht.h"
#include "artikeltesthilfe.h"
#include "datenbanktest.h"
#include "foundation/einstellungswerte.h"
#include "foundation/mandantenkontext.h"
#include "foundation/schluesselsuche.h"
#include "schnellsuchefaelle.h"
#include "foundation/startschritte.h"
#include "platform/codepage.h"
#include "foundation/uebergabetexte.h"
#include "platform/dateien.h"
#include "platform/inidatei.h"
#include "platform/laufzeit.h"
#include "foundation/zahleingabe.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <array>
#include <map>

namespace {

// Tests the path of an article from its database row to the window's inputs and back, then on to
// the files that pass it to another window. Database cases build rows, turn them into a map from
// control name to text, save edited maps, and read the rows again through a fresh recordset so
// that stored values are compared and not cached ones. List, search and overview cases run against
// the same article table. The price cases need just a map of inputs, and the hand-over cases work
// on files in a test folder, so neither touches the database.
class Artikelfelder_Test : public ArtikelTest {
protected:
    // A row with a value in every field the window shows.
    int64_t musterartikel() {
        // The values are chosen to strain the display rules: trailing and leading blanks,
        // one-decimal prices, an empty price, a price that is no number ("abc"), a two-line long
        // text and a 20-digit A_EAN. Several tests expect texts derived from exactly these values,
        // so a change here has to be followed there.
        Recordset r = Artikeldatenbank.recordset(QStringLiteral("Artikel"));
        r.neu();
        const QList<QPair<const char*, QVariant>> werte = {{"kurztext", "KAB-NYM 3x1.5  "},
                                                           {"material", "12.5"},
                                                           {"lager", "0.5"},
                                                           {"fremd", ""},
                                                           {"maschinen", "abc"},
                                                           {"lohn", "30"},
                                                           {"f_material", "1.25"},
                                                           {"f_lager", "1"},
                                                           {"f_lohn", "1"},
                                                           {"datum", static_cast<double>(tagnummer(QDate(2026, 3, 9)))},
                                                           {"lieferant", "LIEF01"},
                                                           {"ersatz1", "4711"},
                                                           {"ersatz2", " Mantelleitung "},
                                                           {"langtext", "Zeile 1\r\nZeile 2"},
                                                           {"Liste", -1},
                                                           {"Lieferant2_Name", "Zweiter"},
                                                           {"material2", "9"},
                                                           {"Rabatt2", "0.9"},
                                                           {"A_Status", 2},
                                                           {"A_EAN", "40012345678901234567"},
                                                           {"A_Hersteller_Artikel_Nummer", "H-1"},
                                                           {"A_Grosshaendler_Artikel_Nr", "GH-1"},
                                                           {"A_Bezeichnung2", "grau 100m"},
                                                           {"A_Herstellername", "Kabelwerk"},
                                                           {"B_Ursprungsland", "DE"},
                                                           {"B_Gewicht", 12},
                                                           {"B_ME", "Stück"},
                                                           {"B_Schalter_Multiplikator", 3},
                                                           {"B_Preiskennzeichen", 1},
                                                           {"B_Preiseinheit", 2},
                                                           {"B_Preis", "100"},
                                                           {"B_Rabattgruppe", "R12"},
                                                           {"B_Rabattsatz", "15"},
                                                           {"B_Kennziffer", 1},
                                                           {"B_Matchcode", "NYMGRAU"}};
        for (const auto& [feld, wert] : werte) r.setzen(QString::fromUtf8(feld), wert);
        r.speichern();
        // Read after speichern, since it gives the position of the row just saved. Callers pass it
        // to artikel() and to the overview as the article's number.
        return r.letzte_aenderung();
    }
    // A new recordset per call makes the caller see what was stored, not what an earlier recordset
    // still holds. The check is an EXPECT because GoogleTest's ASSERT macros need a function
    // returning void; a missing row is therefore recorded as a failure and the test runs on.
    Recordset artikel(int64_t nr) {
        Recordset r = Artikeldatenbank.recordset(QStringLiteral("Artikel"));
        EXPECT_TRUE(r.gehe_zu(nr));
        return r;
    }
};

TEST_P(Artikelfelder_Test, DieAnzeigeFolgtDerFeldtabelle) {
    Recordset r = artikel(musterartikel());
    const Artikeleingaben e = artikel_anzeigetexte(r);
    // B_Preiseinheit holds a position in a list, not the unit itself, so the stored 2 is expected
    // as "100" in Combo8. The check mark goes the other way round from the database's truth value:
    // Liste is stored as -1 and shown as "1".
    const QList<QPair<const char*, const char*>> erwartet = {{"Text1(0)", "KAB-NYM 3x1.5"},
                                                             {"Text1(1)", "12.50"},
                                                             {"Text1(3)", ".50"},
                                                             {"Text1(5)", ""},
                                                             {"Text1(7)", ""},
                                                             {"Text1(9)", "30.00"},
                                                             {"Text1(2)", "1.2500"},
                                                             {"Text1(4)", "1.0000"},
                                                             {"Text1(6)", ""},
                                                             {"Panel3D1", "09.03.26"},
                                                             {"Text1(11)", "LIEF01"},
                                                             {"Text1(12)", "4711"},
                                                             {"Text1(13)", "Mantelleitung"},
                                                             {"Text2", "Zeile 1\r\nZeile 2"},
                                                             {"SSCheck1", "1"},
                                                             {"Text1(14)", "LIEF01"},
                                                             {"Text1(19)", "12.50"},
                                                             {"Text1(20)", "1.2500"},
                                                             {"Text1(15)", "Zweiter"},
                                                             {"Text1(21)", "9.00"},
                                                             {"Text1(22)", ".9000"},
                                                             {"Combo14", "2"},
                                                             {"Text1(35)", "40012345678901234567"},
                                                             {"Text1(37)", "H-1"},
                                                             {"Text1(36)", "GH-1"},
                                                             {"Text1(34)", "grau 100m"},
                                                             {"Text1(39)", "Kabelwerk"},
                                                             {"Combo4", "DE"},
                                                             {"Text1(43)", "12"},
                                                             {"Combo7", "Stück"},
                                                             {"Text1(46)", "3"},
                                                             {"Combo9", "1"},
                                                             {"Combo8", "100"},
                                                             {"Text1(60)", "100"},
                                                             {"Combo12", "R12"},
                                                             {"Text1(61)", "15.0000"},
                                                             {"Text1(50)", "1"},
                                                             {"Text1(40)", "NYMGRAU"}};
    for (const auto& [st, text] : erwartet) EXPECT_EQ(e.value(QString::fromUtf8(st)), QString::fromUtf8(text)) << st;
    // A control without a text of its own must be absent from the map, which differs from being
    // present with an empty text.
    EXPECT_FALSE(e.contains(QStringLiteral("Combo1")));
}

// One position below the list and two above it must neither fail nor pick some neighbouring entry.
// The unit stays empty while the other fields of the row, here the short text, are still shown.
TEST_P(Artikelfelder_Test, PreiseinheitAusserhalbDerListeZeigtEinLeeresFeld) {
    for (int pos : {-1, 7, 32000}) {
        Recordset r = Artikeldatenbank.recordset(QStringLiteral("Artikel"));
        r.neu();
        r.setzen(QStringLiteral("kurztext"), QStringLiteral("X"));
        r.setzen(QStringLiteral("B_Preiseinheit"), pos);
        r.speichern();
        ASSERT_TRUE(r.gehe_zu(r.letzte_aenderung()));
        const Artikeleingaben e = artikel_anzeigetexte(r);
        EXPECT_EQ(e.value(QStringLiteral("Combo8")), QString()) << pos;
        EXPECT_EQ(e.value(QStringLiteral("Text1(0)")), QStringLiteral("X"));
    }
}

TEST_P(Artikelfelder_Test, SpeichernBehaeltJedesFeldInSeinerSpaltengroesse) {
    const int64_t nr = musterartikel();
    Recordset r = artikel(nr);
    Artikeleingaben e = artikel_anzeigetexte(r);
    // Taken while the recordset still stands on the row as it was displayed, and before the save
    // changes that row. It goes to artikelzeile_speichern beside the edited inputs as the state
    // the user was looking at.
    const Zeilenbild gezeigt = r.zeilenbild();
    // Ten characters more than the 50 that come back from the column below: the text is cut to fit
    // and the save still succeeds. The 24 characters given to Text1(40) fit their column and must
    // return whole.
    e[QStringLiteral("Text1(0)")] = QString(60, QLatin1Char('K'));
    e[QStringLiteral("Text1(13)")] = QStringLiteral("Neue Zeile");
    e[QStringLiteral("Text1(40)")] = QStringLiteral("MATCHCODE-LAENGER-ALS-10");
    e[QStringLiteral("Text1(3)")] = QString();  // an emptied input keeps the stored value
    // The unit is entered as its text and has to be turned back into its list position, 3 for
    // "1000", where the row held 2 for "100".
    e[QStringLiteral("Combo8")] = QStringLiteral("1000");
    ASSERT_TRUE(artikelzeile_speichern(r, false, e, &gezeigt).gespeichert);

    Recordset neu = artikel(nr);
    EXPECT_EQ(neu.text(QStringLiteral("kurztext")), QString(50, QLatin1Char('K')));
    EXPECT_EQ(trimmen(neu.text(QStringLiteral("B_ME"))), QStringLiteral("Stück"));
    EXPECT_EQ(trimmen(neu.text(QStringLiteral("A_EAN"))), QStringLiteral("40012345678901234567"));
    EXPECT_EQ(trimmen(neu.text(QStringLiteral("B_Matchcode"))), QStringLiteral("MATCHCODE-LAENGER-ALS-10"));
    EXPECT_EQ(trimmen(neu.text(QStringLiteral("ersatz2"))), QStringLiteral("Neue Zeile"));
    // Text1(13) is stored in two columns, ersatz2 and A_Bezeichnung1, so one edit has to change
    // both.
    EXPECT_EQ(trimmen(neu.text(QStringLiteral("A_Bezeichnung1"))), QStringLiteral("Neue Zeile"));
    // Exactly the old text "0.5", not a reformatted "0.50" or an empty string: an emptied price
    // input leaves its column alone.
    EXPECT_EQ(neu.text(QStringLiteral("lager")), QStringLiteral("0.5"));
    // The sample row never set Rabatt1. Saving fills it with the main factor in its displayed
    // form, so 1.25 arrives as "1.2500".
    EXPECT_EQ(trimmen(neu.text(QStringLiteral("Rabatt1"))), QStringLiteral("1.2500"));
    EXPECT_EQ(neu.zahl(QStringLiteral("B_Preiseinheit")), 3);
    EXPECT_EQ(neu.zahl(QStringLiteral("Liste")), -1);
    // Saving stamps the row with the current day; the date of 9 March 2026 that the inputs still
    // carry in Panel3D1 is not written back.
    EXPECT_EQ(neu.zahl(QStringLiteral("datum")), static_cast<double>(tagnummer(QDate::currentDate())));
    EXPECT_EQ(neu.text(QStringLiteral("langtext")), QStringLiteral("Zeile 1\r\nZeile 2"));
    // Shown again, every input reads as before apart from the changed ones.
    Artikeleingaben wieder = artikel_anzeigetexte(neu);
    EXPECT_EQ(wieder.value(QStringLiteral("Combo7")), QStringLiteral("Stück"));
    EXPECT_EQ(wieder.value(QStringLiteral("Text1(3)")), QStringLiteral(".50"));
    EXPECT_EQ(wieder.value(QStringLiteral("Combo8")), QStringLiteral("1000"));
}

// The second argument of artikelzeile_speichern decides between changing the current row (false)
// and adding one (true). With the same inputs, the first call must fail without a trace and the
// second must create the article.
TEST_P(Artikelfelder_Test, EinNeuerArtikelWirdEineZeileEinAbgelehnterKeine) {
    Recordset r = Artikeldatenbank.recordset(QStringLiteral("Artikel"));
    Artikeleingaben e;
    e[QStringLiteral("Text1(0)")] = QStringLiteral("NEU-1");
    e[QStringLiteral("Text1(1)")] = QStringLiteral("4.5");
    // Nothing to change while no row is current.
    const Zeilenergebnis abgelehnt = artikelzeile_speichern(r, false, e);
    EXPECT_FALSE(abgelehnt.gespeichert);
    EXPECT_EQ(abgelehnt.nummer, DB_KEIN_AKTUELLER_SATZ);
    // A refused save may not leave the recordset in edit mode, or the add that follows on the same
    // recordset would start from a half-open change. The count of 0 shows that no row slipped in
    // either.
    EXPECT_FALSE(r.im_bearbeiten());
    EXPECT_EQ(Artikeldatenbank.anzahl(Abfrage{QStringLiteral("Artikel"), {}, {}}), 0);

    const Zeilenergebnis neu = artikelzeile_speichern(r, true, e);
    ASSERT_TRUE(neu.gespeichert) << neu.text.toStdString();
    // The result's key is enough to find the new row again, so a caller need not search for it by
    // short text.
    const Recordset gespeichert = artikel(neu.schluessel);
    EXPECT_EQ(trimmen(gespeichert.text(QStringLiteral("kurztext"))), QStringLiteral("NEU-1"));
    EXPECT_EQ(artikel_anzeigetexte(gespeichert).value(QStringLiteral("Text1(1)")), QStringLiteral("4.50"));
}

// Articles whose every number input holds the largest or the smallest number its box takes (a
// price or factor to 4 decimals up to 99.999.999,99, a whole number up to what its column holds),
// in the plain form the boxes give: written, and read back as the next start reads them (the
// database opened anew), every article there and every number equal in every column it goes to.
TEST_P(Artikelfelder_Test, DieGroesstenZahlenDerBoxenHinUndZurueck) {
    const Zahlregel preis = artikel_zahlregel();
    // Both ends of the permitted range, a value just below 100 million that uses all four
    // decimals, and the smallest step below zero. The last two would show a loss of decimals that
    // the round limits might hide.
    const std::array<double, 4> zahlen{preis.grenze, -preis.grenze, 99999999.9899, -0.0001};
    const std::array<double, 2> ganze{ARTIKEL_GANZZAHL_HOECHSTENS, 0};
    std::map<QString, std::map<QString, double>> erwartet;  // by key: the column and its number
    for (size_t v = 0; v < zahlen.size(); ++v) {
        const QString schluessel = QStringLiteral("GRENZE-%1").arg(v);
        Artikeleingaben e;
        e[QStringLiteral("Text1(0)")] = schluessel;
        // Starting at v shifts the values by one box per article, so over the four articles a
        // price or factor box meets all four numbers and a whole-number box meets both of its own.
        // For v = 1 the sixth counted box has n = 6 and gets zahlen[2], or ganze[0] if it takes
        // whole numbers.
        size_t n = v;
        for (const Artikelfeld& f : artikelfelder()) {
            const bool ganz = artikel_ganzzahlfeld(f.steuerelement);
            // Boxes that store nothing and boxes that hold no number are passed over before n is
            // raised, so they do not disturb the rotation.
            if (f.speicherung == Artikelspeicherung::Keine || (!ganz && !artikel_zahlenfeld(f.steuerelement))) continue;
            const double wert = ganz ? ganze[n % ganze.size()] : zahlen[n % zahlen.size()];
            ++n;
            // Formatted with fixed decimals, because the default format of QString::number would
            // turn numbers of this size into rounded or exponent notation. zahltext_schlicht then
            // brings the text into the plain form of the boxes.
            e[f.steuerelement] = zahltext_schlicht(QString::number(wert, 'f', ganz ? 0 : 4));
            // An empty speicherfelder means that the box is stored in the column it is read from;
            // otherwise the listed columns take the value. The expectation is kept per column, so
            // a box with two targets is checked twice.
            for (const QString& spalte : f.speicherfelder.isEmpty() ? QStringList{f.feld} : f.speicherfelder)
                erwartet[schluessel][spalte] = wert;
        }
        Recordset r = Artikeldatenbank.recordset(QStringLiteral("Artikel"));
        const Zeilenergebnis z = artikelzeile_speichern(r, true, e);
        ASSERT_TRUE(z.gespeichert) << z.text.toStdString();
    }
    // Opened a second time from the path, so that the numbers come from what was written and not
    // from the state of the open database object.
    Datenbank neu = Datenbank::oeffnen(Artikeldatenbank.pfad());
    const Tabellendefinition t = neu.tabelle(QStringLiteral("Artikel"));
    for (const auto& [schluessel, spalten] : erwartet) {
        Recordset r = neu.recordset(
            Abfrage{QStringLiteral("Artikel"), {{QStringLiteral("kurztext"), Vergleich::Gleich, schluessel}}, {}});
        ASSERT_FALSE(r.eof()) << schluessel.toStdString();
        // Guards the loop below: if the field table yielded few or no number columns, the
        // comparison would pass without having checked much.
        ASSERT_GE(spalten.size(), 20u);
        for (const auto& [spalte, wert] : spalten) {
            // Some numbers live in text columns and have to be parsed, others in numeric columns
            // and can be read directly. Both are compared for exact equality, without a tolerance,
            // so a single lost decimal fails.
            const bool text = t.feld(spalte)->typ == Feldtyp::Text;
            EXPECT_EQ(text ? zahl_lesen(r.text(spalte)) : r.zahl(spalte), wert)
                << schluessel.toStdString() << " " << spalte.toStdString();
        }
    }
}

// The check returns the message, empty when all is well, and names the control to go to through
// the optional pointer. The missing short text is reported first; once it is there, a unit of 50
// is refused at Combo8 because the list does not have it, while 10 passes.
TEST_P(Artikelfelder_Test, EinePreiseinheitAusserhalbDerListeWirdAbgelehnt) {
    Artikeleingaben e;
    QString feld;
    EXPECT_EQ(artikeleingaben_pruefen(e, &feld), QStringLiteral("Bitte Kurztext eingeben!"));
    EXPECT_EQ(feld, QStringLiteral("Text1(0)"));
    e[QStringLiteral("Text1(0)")] = QStringLiteral("A");
    e[QStringLiteral("Combo8")] = QStringLiteral("50");
    EXPECT_FALSE(artikeleingaben_pruefen(e, &feld).isEmpty());
    EXPECT_EQ(feld, QStringLiteral("Combo8"));
    e[QStringLiteral("Combo8")] = QStringLiteral("10");
    EXPECT_TRUE(artikeleingaben_pruefen(e).isEmpty());
}

// The search found in the index order gives what a walk over every row in table order
// gives: the first rows whose field holds the term, taken literally and without regard to
// case, then sorted by key.
TEST_P(Artikelfelder_Test, DieSucheFindetWasEinGangUeberAlleZeilenFindet) {
    // Words that trip a search built on patterns or on plain ASCII case: quote, percent,
    // underscore and asterisk, umlauts in both cases, an empty text and one with a trailing blank.
    const char* const worte[] = {"Kabel", "KABEL", "kabelschuh", "Dübel", "DÜBEL", "O'Reilly 5%", "50% Rabatt",
                                 "A_B",   "a*b",   "Grau",       "",      "grau ", "Überwurf"};
    // The fixed seed gives the same rows on each run, so a failure can be repeated.
    QRandomGenerator zufall(17);
    Recordset r = Artikeldatenbank.recordset(QStringLiteral("Artikel"));
    for (int i = 0; i < 80; ++i) {
        r.neu();
        // The random letter puts key order at odds with table order, which the comparison of the
        // two search ways depends on. The running number keeps the keys distinct, so sorting has
        // no ties to settle.
        r.setzen(QStringLiteral("kurztext"), QStringLiteral("%1%2").arg(QChar(u'Z' - zufall.bounded(26))).arg(i));
        r.setzen(QStringLiteral("ersatz2"), QString::fromUtf8(worte[zufall.bounded(13)]));
        // About one row in four keeps A_Bezeichnung2 unset, so the search also meets rows where
        // that field was never written.
        if (zufall.bounded(4)) r.setzen(QStringLiteral("A_Bezeichnung2"), QString::fromUtf8(worte[zufall.bounded(13)]));
        r.setzen(QStringLiteral("langtext"),
                 QString::fromUtf8(worte[zufall.bounded(13)]) + QStringLiteral("\r\nZeile"));
        r.speichern();
    }
    // The walk: every row in table order, the first ones whose fields hold the term.
    const auto erwartet = [](int art, const QString& begriff, int64_t hoechstens) {
        QStringList felder = {suchart_feld(art)};
        // Search kind 1 looks in two columns, so a row counts as found when either of them holds
        // the term.
        if (art == 1) felder << QStringLiteral("A_Bezeichnung2");
        std::vector<Artikeleintrag> liste;
        Recordset alle = Artikeldatenbank.recordset(QStringLiteral("Artikel"));
        for (alle.erster(); !alle.eof() && static_cast<int64_t>(liste.size()) < hoechstens; alle.naechster()) {
            for (const QString& f : felder)
                if (alle.text(f).contains(rechts_trimmen(begriff), Qt::CaseInsensitive)) {
                    liste.push_back(
                        {static_cast<int64_t>(alle.zahl(QStringLiteral("nr"))), alle.text(QStringLiteral("kurztext"))});
                    // Leaves the field loop after the first match; a row holding the term in both
                    // columns would otherwise be listed twice and use up two places of the limit.
                    break;
                }
        }
        std::stable_sort(liste.begin(), liste.end(), [](const Artikeleintrag& a, const Artikeleintrag& b) {
            return jet_vergleichen(a.schluessel, b.schluessel) < 0;
        });
        return liste;
    };
    // Special characters have to match themselves: "5%" finds "O'Reilly 5%" but not "50% Rabatt",
    // which a wildcard reading would also return. "rau " loses its trailing blank and finds
    // "Grau", the empty term matches all rows, and "nichts" matches none.
    const QList<QPair<int, const char*>> suchen = {{1, "kabel"}, {1, "ÜBEL"}, {1, "'"},     {1, "5%"}, {1, "_"},
                                                   {1, "*"},     {1, ""},     {1, "rau "},  {0, "z"},  {0, "1"},
                                                   {2, "zeile"}, {2, "a*B"},  {1, "nichts"}};
    for (const auto& [art, begriff] : suchen) {
        // With 80 rows, 7 cuts off the frequent terms and tests which rows are taken, while 301 is
        // never reached and tests the complete result.
        for (const int64_t hoechstens : {int64_t(7), int64_t(301)}) {
            const auto soll = erwartet(art, QString::fromUtf8(begriff), hoechstens);
            const auto ist = artikelliste_lesen(Artikeldatenbank, art, QString::fromUtf8(begriff), hoechstens);
            ASSERT_EQ(ist.size(), soll.size()) << art << " " << begriff << " " << hoechstens;
            for (size_t i = 0; i < ist.size(); ++i) {
                EXPECT_EQ(ist[i].nr, soll[i].nr) << art << " " << begriff << " " << i;
                EXPECT_EQ(ist[i].schluessel, soll[i].schluessel) << art << " " << begriff << " " << i;
            }
        }
    }
}

// The quick find in the list the window read and its look-up among the articles as stored
// give the same article for every text, trailing blanks included.
TEST_P(Artikelfelder_Test, SchnellsucheInDerListeUndInDerDatenbankFindenDasselbe) {
    Recordset r = Artikeldatenbank.recordset(QStringLiteral("Artikel"));
    for (const QString& k : schnellsuche_schluessel(50)) {
        r.neu();
        r.setzen(QStringLiteral("kurztext"), k);
        r.speichern();
    }
    const auto liste = artikelliste_lesen(Artikeldatenbank, SUCHART_KOMPLETT, QString(), -1);
    for (const auto& [t, s] : schnellsuche_faelle()) {
        const QString text = QString::fromUtf8(t);
        const int platz = schnellsuche(liste, text);
        // A negative position means that nothing was found. It is turned into an empty key, as is
        // an empty database result, so that both ways can be held against the same expected text.
        const QString im_speicher = platz >= 0 ? liste[static_cast<size_t>(platz)].schluessel : QString();
        const auto gespeichert =
            schnellsuche_gespeichert(Artikeldatenbank, QStringLiteral("Artikel"), QStringLiteral("kurztext"), text);
        const QString in_der_datenbank = gespeichert ? gespeichert->schluessel : QString();
        // Compared with jet_vergleichen instead of ==, because keys that the sort order treats as
        // equal count as the same hit here. The number check further down then makes sure that
        // both ways chose the same row among such keys.
        EXPECT_EQ(jet_vergleichen(im_speicher, QString::fromUtf8(s)), 0) << "'" << t << "' in der Liste";
        EXPECT_EQ(jet_vergleichen(in_der_datenbank, QString::fromUtf8(s)), 0) << "'" << t << "' in der Datenbank";
        // Found in the list too, it is the article the list marks.
        if (gespeichert && platz >= 0) EXPECT_EQ(gespeichert->nr, liste[static_cast<size_t>(platz)].nr) << t;
    }
}

// The overview's list table: the values and factors of the kinds with a value above zero,
// the unit price over all five, the long text on one line; a deleted article gives no row.
TEST_P(Artikelfelder_Test, DieListentabelleDerUebersicht) {
    const int64_t nr = musterartikel();
    EXPECT_EQ(uebersicht_listenkoepfe().size(), 13);
    EXPECT_EQ(uebersicht_listenkoepfe().at(11), QStringLiteral("EP"));
    // The second number belongs to no article, so one row for two requested numbers shows that
    // unknown ones are dropped and not returned as blank lines.
    const auto zeilen = uebersicht_listenzeilen(Artikeldatenbank, {nr, nr + 1000});
    ASSERT_EQ(zeilen.size(), 1u);
    // material 12.5 x 1.25, lager 0.5 x 1, maschinen "abc" (no value), lohn 30 x 1.
    EXPECT_EQ(zeilen[0], (QStringList{"KAB-NYM 3x1.5", "12.50", "1.2500", ".50", "1.0000", "", "", "", "", "30.00",
                                      "1.0000", "46.13", "Zeile 1  Zeile 2"}));
}

// The cases above are TEST_P, which GoogleTest runs only for an instantiated suite; the TEST and
// TEST_F cases below need no such line.
DATENBANK_MASCHINEN(Artikelfelder_Test);

TEST(Artikelpreis, WertMalFaktorSummeUndBrutto) {
    Artikeleingaben e;
    e[QStringLiteral("Text1(1)")] = QStringLiteral("10.00");
    e[QStringLiteral("Text1(2)")] = QStringLiteral("1.2000");
    e[QStringLiteral("Text1(9)")] = QStringLiteral("30");
    e[QStringLiteral("Text1(10)")] = QStringLiteral("1.0000");
    e[QStringLiteral("Text1(3)")] = QStringLiteral("kein Wert");
    e[QStringLiteral("Text1(4)")] = QStringLiteral("2");
    const Artikelpreis p = artikelpreis_rechnen(e, 15);
    EXPECT_EQ(p.vk[0], Geld::aus_cent(1200));
    EXPECT_EQ(p.vk[1], Geld());
    EXPECT_EQ(p.vk[4], Geld::aus_cent(3000));
    EXPECT_EQ(p.summe, Geld::aus_cent(4200));
    EXPECT_EQ(p.brutto, Geld::aus_cent(4830));
    // The second argument is a discount in percent: 100 less 15 percent is 85. The leading blank
    // is the place of the sign and belongs to the expected text, also for the " 0" that an empty
    // gross price gives.
    EXPECT_EQ(materialwert_aus_brutto(QStringLiteral("100"), QStringLiteral("15")), QStringLiteral(" 85"));
    EXPECT_EQ(materialwert_aus_brutto(QString(), QStringLiteral("15")), QStringLiteral(" 0"));
}

// The sales price adds the five sales values as the window shows them, in whole cents: cases
// where the sum of the double products lies more than half a cent off from 10^13, and everyday values whose
// sales values each round up; expected sums worked out in integers.
TEST(Artikelpreis, DieSummeAddiertDieGezeigtenVerkaufswerteInGanzenCent) {
    struct Fall {
        // The same amount is given twice, as the text for the input box and in whole cents, so
        // that the expected sum never passes through a double.
        std::array<const char*, 5> werte;
        std::array<int64_t, 5> wert_cent;
        std::array<int64_t, 5> faktoren;  // whole factors
    };
    const Fall faelle[] = {
        {{"92055379.85", "97680442.06", "89209232.82", "84602589.80", "99348415.16"},
         {9205537985, 9768044206, 8920923282, 8460258980, 9934841516},
         {40718, 45828, 64941, 68892, 38994}},
        {{"99119772.46", "76924209.26", "92391666.57", "81184636.36", "66502397.26"},
         {9911977246, 7692420926, 9239166657, 8118463636, 6650239726},
         {68140, 45546, 63983, 48909, 43451}},
        {{"85366524.30", "71103227.89", "80578115.06", "91309079.20", "87571139.97"},
         {8536652430, 7110322789, 8057811506, 9130907920, 8757113997},
         {55750, 35701, 66355, 68847, 50867}},
    };
    for (const Fall& f : faelle) {
        Artikeleingaben e;
        int64_t summe = 0;
        for (size_t i = 0; i < 5; ++i) {
            // For i from 0 to 4 this fills Text1(1) to Text1(10): the value goes to box 2i + 1 and
            // its factor to box 2i + 2.
            e[QStringLiteral("Text1(%1)").arg(2 * i + 1)] = QString::fromLatin1(f.werte[i]);
            e[QStringLiteral("Text1(%1)").arg(2 * i + 2)] = QString::number(f.faktoren[i]);
            summe += f.wert_cent[i] * f.faktoren[i];
        }
        const Artikelpreis p = artikelpreis_rechnen(e, 15);
        EXPECT_EQ(p.summe.cent(), summe) << f.werte[0];
        // Adding 50 before the integer division rounds half a cent up; 4200 cents, for example,
        // give 630 of tax. The sums here reach some 2.4 x 10^15 cents, and fifteen times that
        // still fits into 64 bits.
        EXPECT_EQ(p.brutto.cent(), summe + (summe * 15 + 50) / 100) << f.werte[0];
    }
    // Everyday: 0,125 of material and of storage at factor 1 show 0,13 each and add to 0,26.
    Artikeleingaben e;
    for (const char* box : {"Text1(1)", "Text1(3)"}) e[QString::fromLatin1(box)] = QStringLiteral("0.125");
    for (const char* box : {"Text1(2)", "Text1(4)"}) e[QString::fromLatin1(box)] = QStringLiteral("1");
    const Artikelpreis p = artikelpreis_rechnen(e, 15);
    EXPECT_EQ(p.vk[0], Geld::aus_cent(13));
    EXPECT_EQ(p.vk[1], Geld::aus_cent(13));
    // Adding the unrounded products would give 0.25, one cent less than the two displayed values
    // add up to.
    EXPECT_EQ(p.summe, Geld::aus_cent(26));
}

class Warenuebergabe_Test : public OrdnerTest {
protected:
    // Inputs as the window would hold them, with a price unit of 100 and a negative wage to show
    // division and sign. The boxes for storage, outside work and machines are left out on purpose:
    // the hand-over has to write zeros for them.
    Artikeleingaben eingaben() const {
        Artikeleingaben e;
        e[QStringLiteral("Text1(0)")] = QStringLiteral("KAB-1");
        e[QStringLiteral("Text1(12)")] = QStringLiteral("4711");
        e[QStringLiteral("Text1(1)")] = QStringLiteral("250.00");
        e[QStringLiteral("Text1(2)")] = QStringLiteral("1.2500");
        e[QStringLiteral("Text1(9)")] = QStringLiteral("-30");
        e[QStringLiteral("Text1(10)")] = QStringLiteral("1");
        e[QStringLiteral("Text1(11)")] = QStringLiteral("LIEF01");
        e[QStringLiteral("Panel3D1")] = QStringLiteral("09.03.26");
        e[QStringLiteral("Text1(13)")] = QStringLiteral("Mantelleitung");
        e[QStringLiteral("Text1(34)")] = QStringLiteral("grau Ü");
        e[QStringLiteral("Combo7")] = QStringLiteral("Stück");
        e[QStringLiteral("Combo8")] = QStringLiteral("100");
        e[QStringLiteral("Text2")] = QStringLiteral("Lang\r\ntext");
        return e;
    }
    QString ablage() const { return windowsordner() + QStringLiteral("ABLAGE.INI"); }
};

TEST_F(Warenuebergabe_Test, AbschnittUndTextdateienByteFuerByte) {
    // An earlier hand-over of another kind left a key this one does not write.
    ASSERT_TRUE(profil_schreiben(ablage(), QStringLiteral("Waren_Zwischenspeicher"), QStringLiteral("Text1"),
                                 QStringLiteral("alt")));
    ASSERT_TRUE(profil_schreiben(ablage(), QStringLiteral("Anderes"), QStringLiteral("x"), QStringLiteral("1")));
    QString fehler;
    ASSERT_TRUE(warenuebergabe_schreiben(warenuebergabe_aus_eingaben(eingaben()), &fehler)) << fehler.toStdString();
    // Values are divided by the price unit, factors are not: 250.00 / 100 gives " 2.5" and -30 /
    // 100 gives "-.3", while 1.2500 becomes " 1.25". A number that is not negative keeps a blank
    // in the sign's place. The order of the lines is also the order of the indexes in
    // Warenuebergabe::werte that the later tests use.
    const QString abschnitt = QStringLiteral(
        "[Waren_Zwischenspeicher]\r\nSchluessel=KAB-1\r\nLieferanten_Nr=4711\r\nMaterial= 2.5\r\nMaterial_GK= 1.25\r\n"
        "Lager= 0\r\nLager_GK= 0\r\nFremd= 0\r\nFremd_GK= 0\r\nMaschinen= 0\r\nMaschinen_GK= 0\r\nLohn=-.3\r\n"
        "Lohn_GK= 1\r\nLieferant=LIEF01\r\nDatum=09.03.26\r\nBezeichnung1=Mantelleitung\r\nBezeichnung2=grau Ü\r\n"
        "ME=Stück\r\n");
    const QByteArray ini = datei_lesen(ablage());
    EXPECT_TRUE(ini.contains(text_nach_ansi(abschnitt))) << ini.toStdString();
    EXPECT_TRUE(ini.contains("[Anderes]"));
    // The section is replaced as a whole, not key by key, so nothing of an earlier hand-over can
    // be read as part of this one. The neighbouring section has to survive that.
    EXPECT_FALSE(ini.contains("Text1=alt"));
    EXPECT_EQ(datei_lesen(windowsordner() + QStringLiteral("langtext.txt")), QByteArray("Lang\r\ntext\r\n"));
    // The two description lines are separated by a lone carriage return, and a full line end
    // follows just at the end. Text is written in the ANSI code page, where Ü is the single byte
    // DC.
    EXPECT_EQ(datei_lesen(windowsordner() + QStringLiteral("Kurztext.txt")),
              QByteArray("Mantelleitung\rgrau \xDC\r\n"));
    // The file may be read by its owner, while group and others get neither read nor write access.
    const auto rechte = QFile::permissions(windowsordner() + QStringLiteral("Kurztext.txt"));
    EXPECT_TRUE(rechte & QFileDevice::ReadOwner);
    EXPECT_FALSE(rechte &
                 (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther));
    // Reading ignores the case of the key and drops the sign blank, so "Material= 2.5" comes back
    // as "2.5". A key that is not in the section gives an empty text.
    EXPECT_EQ(warenuebergabe_lesen(QStringLiteral("material")), QStringLiteral("2.5"));
    EXPECT_EQ(warenuebergabe_lesen(QStringLiteral("Text1")), QString());
    // The reader of the texts finds both lines, the first first.
    ASSERT_EQ(uebergabetext_lesen(1), 2);
    EXPECT_EQ(Uebergabetexte.at(1), QStringLiteral("Mantelleitung"));
    EXPECT_EQ(Uebergabetexte.at(2), QStringLiteral("grau Ü"));
}

// An empty, zero or unreadable unit must not lead to a division by zero. It counts as 1, so the
// value stays 250, and the factor is the same in all four cases because the unit never applies to
// it.
TEST_F(Warenuebergabe_Test, PreiseinheitLeerOderNullZaehltAlsEins) {
    for (const char* einheit : {"", "0", "abc", "1"}) {
        Artikeleingaben e = eingaben();
        e[QStringLiteral("Combo8")] = QString::fromUtf8(einheit);
        const Warenuebergabe u = warenuebergabe_aus_eingaben(e);
        EXPECT_EQ(u.werte.at(2), QStringLiteral(" 250")) << einheit;
        EXPECT_EQ(u.werte.at(3), QStringLiteral(" 1.25")) << einheit;
    }
}

// A supplier row hands over the article with that row's supplier, value per unit and
// factor; every other key stays that of the article.
TEST_F(Warenuebergabe_Test, EineLieferantenzeileErsetztDenHauptlieferanten) {
    Artikeleingaben e = eingaben();
    // Each entry holds the row number and the boxes for supplier, value and factor. The supplier's
    // own article number sits in box 28 + row, so row 4 uses Text1(32). Values of 100 x row make a
    // mixed-up row visible in the result.
    const QList<QList<int>> zeilen = {{1, 14, 19, 20}, {2, 15, 21, 22}, {4, 17, 25, 26}, {5, 18, 27, 28}};
    for (const QList<int>& z : zeilen) {
        e[QStringLiteral("Text1(%1)").arg(z[1])] = QStringLiteral("Lieferant %1").arg(z[0]);
        e[QStringLiteral("Text1(%1)").arg(z[2])] = QString::number(100 * z[0]);
        e[QStringLiteral("Text1(%1)").arg(z[3])] = QStringLiteral("1.%1").arg(z[0]);
        e[QStringLiteral("Text1(%1)").arg(28 + z[0])] = QStringLiteral("NR%1").arg(z[0]);
    }
    const Warenuebergabe artikel = warenuebergabe_aus_eingaben(e);
    for (const QList<int>& z : zeilen) {
        const Warenuebergabe u = warenuebergabe_aus_lieferantenzeile(e, z[0]);
        EXPECT_EQ(u.werte.at(12), QStringLiteral("Lieferant %1").arg(z[0]));
        EXPECT_EQ(u.werte.at(2), zahl_text(z[0]));  // 100 x row over the price unit 100
        EXPECT_EQ(u.werte.at(3), QStringLiteral(" 1.%1").arg(z[0]));
        // Row 1 shows the main supplier: its number is the main one.
        EXPECT_EQ(u.werte.at(1), z[0] == 1 ? QStringLiteral("4711") : QStringLiteral("NR%1").arg(z[0]));
        // These indexes cover, among others, the short text, storage, wage, date, descriptions and
        // unit of measure. They are compared with the hand-over of the plain article, which is
        // built from the same inputs.
        for (int k : {0, 4, 5, 10, 11, 13, 14, 15, 16}) EXPECT_EQ(u.werte.at(k), artikel.werte.at(k)) << k;
        EXPECT_EQ(u.langtext, artikel.langtext);
    }
}

// A link put in place of a hand-over file is refused with a message naming it; the file it
// points to stays as it was, and the link too.
TEST_F(Warenuebergabe_Test, EinLinkStattDerTextdateiWirdNichtDurchschrieben) {
    // Stands for a file outside the hand-over. Its content is read again after each attempt to
    // show that nothing was written through the link.
    const QString fremd = datei_anlegen(QStringLiteral("fremd.txt"), QByteArray("bleibt"));
    for (const char* name : {"langtext.txt", "Kurztext.txt", "ABLAGE.INI"}) {
        const QString link = windowsordner() + QLatin1String(name);
        // A link cannot be created where a file already exists, and an attempt refused at one name
        // may have written the others before it.
        QFile::remove(link);  // written by the round before
        ASSERT_TRUE(QFile::link(fremd, link));
        QString fehler;
        EXPECT_FALSE(warenuebergabe_schreiben(warenuebergabe_aus_eingaben(eingaben()), &fehler));
        EXPECT_TRUE(fehler.contains(link + QStringLiteral(" ist eine symbolische Verknüpfung")))
            << fehler.toStdString();
        EXPECT_EQ(datei_lesen(fremd), QByteArray("bleibt"));
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        // Removed so that the next round is refused because of its own link and not because of
        // this one.
        ASSERT_TRUE(QFile::remove(link));
    }
}

// The file is written even without a long text. Skipping it would leave the text of the previous
// article there for the next reader.
TEST_F(Warenuebergabe_Test, LeererLangtextGibtNurZeilenende) {
    Artikeleingaben e = eingaben();
    e[QStringLiteral("Text2")] = QString();
    ASSERT_TRUE(warenuebergabe_schreiben(warenuebergabe_aus_eingaben(e)));
    EXPECT_EQ(datei_lesen(windowsordner() + QStringLiteral("langtext.txt")), QByteArray("\r\n"));
}

TEST_F(Warenuebergabe_Test, EinFehlgeschlagenesSchreibenWirdGemeldet) {
    // The text file's place is taken by a folder: it cannot be replaced.
    ASSERT_TRUE(QDir().mkpath(windowsordner() + QStringLiteral("Kurztext.txt/x")));
    QString fehler;
    EXPECT_FALSE(warenuebergabe_schreiben(warenuebergabe_aus_eingaben(eingaben()), &fehler));
    // The message has to name the file that could not be written, since several files take part in
    // one hand-over.
    EXPECT_TRUE(fehler.contains(QStringLiteral("Kurztext.txt"))) << fehler.toStdString();
}

}  // namespace
