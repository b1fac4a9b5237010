// The set and labour-time databases on both engines: their layout when created, the sums of
// a composite set against a hand computation, items changed by their row, and a set deleted
// with its items in one transaction.
#include "jumbotesthilfe.h"

#include "platform/meldung.h"

#include <QStringList>

#include <csignal>
#include <tuple>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Exercises the storage functions for sets and labour times directly, without a window, through
// the program's global database objects. Each test fills the tables with small helpers such as
// satz and posten, then reads back through the listing functions or by counting rows, so both the
// computed and the stored state are checked. Two tests break off a set's deletion partway, one by
// an exception thrown from the database observer and one by killing a child process, and then
// count what is left. As the tests are parameterised, the same expectations hold for whichever
// engine the fixture is given.
class JumboDatenbankTest : public JumboTest {};

TEST_P(JumboDatenbankTest, BeideDatenbankenEntstehenMitIhrenTabellenUndIndexen) {
    ASSERT_TRUE(jumbodatenbank_oeffnen(0, 0));
    ASSERT_TRUE(zeitendatenbank_oeffnen(0, 0));
    const QString angelegt = QStringLiteral("Datenbank nicht vorhanden, Datenbank wird angelegt !");
    // One message for each database created. This is an ASSERT because at(0) below needs an entry
    // to read.
    ASSERT_EQ(meldungen_.meldungen().size(), 2);
    EXPECT_EQ(meldungen_.meldungen().at(0).text, angelegt);
    EXPECT_EQ(meldungen_.meldungen().at(0).titel, QStringLiteral("Information"));
    EXPECT_EQ(Jumbodatenbank.pfad(), datenordner() + QStringLiteral("JUMBO.MDB"));
    EXPECT_EQ(Zeitendatenbank.pfad(), datenordner() + QStringLiteral("ZEITEN.MDB"));

    // The expected layouts are written out by hand instead of being taken from the program's own
    // table definitions, so an unintended change there is not mirrored here.
    const Tabellendefinition texte{
        QStringLiteral("JUMBO_TEXTE"),
        felder_aus(QStringLiteral("nr:L* Schlüssel:T:50 Liste:I Bezeichnung1:T:40 Bezeichnung2:T:40 langtext:M Art:I "
                                  "Reserve1:I Reserve2:T:40")),
        {{QStringLiteral("Schlüssel"), {QStringLiteral("Schlüssel")}},
         {QStringLiteral("INDEX 1"), {QStringLiteral("Bezeichnung1")}}}};
    const Tabellendefinition posten{
        QStringLiteral("JUMBO_ARTIKEL"),
        felder_aus(
            QStringLiteral("nr:L* Schlüssel:T:50 Anzahl:T:15 Kurztext:T:40 Artikel_Schlüssel:T:50 Infos:T:40 "
                           "f_material:T:15 f_lager:T:15 f_fremd:T:15 f_maschinen:T:15 f_lohn:T:15 datum:D Art:I "
                           "Reserve1:I Reserve2:T:40")),
        {{QStringLiteral("Schlüssel"), {QStringLiteral("Schlüssel")}},
         {QStringLiteral("INDEX 1"), {QStringLiteral("Artikel_Schlüssel")}}}};
    const Tabellendefinition zeiten{
        QStringLiteral("ZEITEN"),
        felder_aus(QStringLiteral("nr:L* Schlüssel:T:50 Liste:I Bezeichnung1:T:40 Bezeichnung2:T:40 langtext:M "
                                  "lohn:T:15 f_lohn:T:15")),
        {{QStringLiteral("Schlüssel"), {QStringLiteral("Schlüssel")}},
         {QStringLiteral("INDEX 1"), {QStringLiteral("Bezeichnung1")}}}};
    EXPECT_EQ(Jumbodatenbank.tabelle(QStringLiteral("JUMBO_TEXTE")), texte);
    EXPECT_EQ(Jumbodatenbank.tabelle(QStringLiteral("JUMBO_ARTIKEL")), posten);
    EXPECT_EQ(Zeitendatenbank.tabelle(QStringLiteral("ZEITEN")), zeiten);

    // A second opening finds both and says nothing; a pick flag is left as it was.
    meldungen_.leeren();
    // A value other than the 0 passed to the openings below, so the last check would notice if
    // they wrote their argument into the flag.
    Zeitenauswahlmodus = -1;
    // Without closing first, the openings below could be answered by connections still open rather
    // than by the files on disk.
    jumbodatenbanken_schliessen();
    ASSERT_TRUE(jumbodatenbank_oeffnen(0, 0));
    ASSERT_TRUE(zeitendatenbank_oeffnen(0, 0));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_EQ(Zeitenauswahlmodus, -1);
}

TEST_P(JumboDatenbankTest, SummenEinesGemischtenJumbosWieVonHandGerechnet) {
    jumbo_bereit();
    bad_anlegen();
    // The key is given in lower case with trailing blanks, and the items of BAD must still be
    // found.
    const Jumboauflistung a =
        jumbo_auflisten(Jumbodatenbank, Artikeldatenbank, Zeitendatenbank, QStringLiteral("bad  "));
    ASSERT_EQ(a.posten.size(), 4u);
    // By hand: the screw is priced per 100 (12.50 -> 0.125 a piece, 2 -> 0.02, 3 min -> 0.03).
    const double ek[5] = {200 * 0.125 + 2.5 * 10, 0, 2.5 * 4, 200 * 0.02, 200 * 0.03 + 2 * 90};
    // Each item is multiplied by its own factor before the sum is taken: material is 25 x 1.2 + 25
    // x 1.5 = 67.5, and wage is 6 x 2 + 180 x 1.5 = 282.
    const double vk[5] = {200 * 0.125 * 1.2 + 2.5 * 10 * 1.5, 0, 2.5 * 4 * 1.25, 200 * 0.02 * 1.5,
                          200 * 0.03 * 2 + 2 * 90 * 1.5};
    // Every product here is a whole number of cents, so rounding line by line changes nothing and
    // the tolerance only covers binary fractions.
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(a.summen.ek[k], ek[k], 1e-9);
        EXPECT_NEAR(a.summen.vk[k], vk[k], 1e-9);
    }
    // An item whose article is missing keeps its place in the list, which is why four are counted
    // although only three add to the sums.
    EXPECT_TRUE(a.posten[0].gefunden);
    EXPECT_FALSE(a.posten[3].gefunden);

    // The missing article is shown with its quantity and marked, without any cost.
    const std::array<QString, 25> weg = jumbo_gitterzeile(4, a.posten[3]);
    EXPECT_EQ(weg[0], QStringLiteral(" 4."));
    EXPECT_EQ(weg[1], QStringLiteral("3,0000"));
    EXPECT_EQ(weg[2], QStringLiteral("WEG").leftJustified(40));
    EXPECT_EQ(weg[24], QStringLiteral("Artikel nicht mehr vorhanden"));
    // Cells 4 to 23 are five groups of four: unit cost, factor, unit price and line total. The
    // factor cells 5, 9, 13, 17 and 21 are not checked here.
    for (int s : {4, 6, 7, 8, 10, 11, 12, 14, 15, 16, 18, 19, 20, 22, 23}) EXPECT_TRUE(weg[s].isEmpty()) << s;
    // The time shows its minutes in the wage columns only.
    const std::array<QString, 25> zeit = jumbo_gitterzeile(3, a.posten[2]);
    // 90 minutes at factor 1.5 give 135 for one, and the quantity of 2 gives 270.
    EXPECT_EQ(zeit[20], QStringLiteral("90,00"));
    EXPECT_EQ(zeit[22], QStringLiteral("135,00"));
    EXPECT_EQ(zeit[23], QStringLiteral("270,00"));
    EXPECT_EQ(zeit[21], QStringLiteral("1,5000"));
    EXPECT_TRUE(zeit[4].isEmpty());
    EXPECT_TRUE(zeit[5].isEmpty());
    // The screw per piece.
    const std::array<QString, 25> schraube = jumbo_gitterzeile(1, a.posten[0]);
    EXPECT_EQ(schraube[4], QStringLiteral(",13"));  // 0.125 a piece
    // The total comes from the unrounded unit cost: 200 x 0.125 x 1.2 = 30. Taken from the
    // displayed ,13 it would be 31,20.
    EXPECT_EQ(schraube[7], QStringLiteral("30,00"));
    EXPECT_EQ(schraube[23], QStringLiteral("12,00"));

    const std::array<QString, 25> summe = jumbo_summenzeile(a.summen);
    EXPECT_EQ(summe[3], QStringLiteral("Summe"));
    EXPECT_EQ(summe[4], QStringLiteral("50,00"));
    // The factor of the sum row is derived from the two sums, 67.50 / 50.00 = 1.35, and is not an
    // average of the items' factors.
    EXPECT_EQ(summe[5], QStringLiteral("1,3500"));
    EXPECT_EQ(summe[7], QStringLiteral("67,50"));
    // Both sums of this group are zero, so there is no quotient to show and the cells stay blank.
    EXPECT_TRUE(summe[8].isEmpty());
    EXPECT_TRUE(summe[9].isEmpty());
    EXPECT_EQ(summe[20], QStringLiteral("186,00"));
    EXPECT_EQ(summe[23], QStringLiteral("282,00"));
    EXPECT_TRUE(summe[6].isEmpty());

    // A set without items: five empty sums.
    const Jumboauflistung leer =
        jumbo_auflisten(Jumbodatenbank, Artikeldatenbank, Zeitendatenbank, QStringLiteral("NICHTS"));
    EXPECT_TRUE(leer.posten.empty());
    const std::array<QString, 25> leere_summe = jumbo_summenzeile(leer.summen);
    for (int s = 4; s < 24; ++s) EXPECT_TRUE(leere_summe[s].isEmpty()) << s;
}

TEST_P(JumboDatenbankTest, PostenWerdenUeberIhreZeileGeaendertNichtUeberDenSchluessel) {
    jumbo_bereit();
    artikel(QStringLiteral("ROHR"), {QStringLiteral("10")});
    satz(QStringLiteral("S"));
    // The two items agree in set, article and quantity; only the row number returned by posten()
    // tells them apart.
    const int64_t erster =
        posten(QStringLiteral("S"), JUMBO_ART_ARTIKEL, QStringLiteral("ROHR"), QStringLiteral(" 1"), {});
    const int64_t zweiter =
        posten(QStringLiteral("S"), JUMBO_ART_ARTIKEL, QStringLiteral("ROHR"), QStringLiteral(" 1"), {});
    Jumbozeile neu;
    neu.anzahl = QStringLiteral("7");
    jumbozeile_aendern(Jumbodatenbank, jumbozeile_bild(Jumbodatenbank, zweiter), neu);
    EXPECT_EQ(jumbozeile_lesen(Jumbodatenbank, erster).anzahl, QStringLiteral(" 1"));
    EXPECT_EQ(jumbozeile_lesen(Jumbodatenbank, zweiter).anzahl, QStringLiteral("7"));
    EXPECT_EQ(jumbozeile_lesen(Jumbodatenbank, zweiter).artikel_schluessel, QStringLiteral("ROHR").leftJustified(50));
    // An empty text keeps the stored value; an item that is gone is shown as none, and a change
    // or delete of none is refused.
    const Zeilenbild keiner = jumbozeile_bild(Jumbodatenbank, 999999);
    EXPECT_TRUE(keiner.leer());
    // EXPECT_THROW checks only the type of the exception, and here the error number matters too.
    try {
        jumbozeile_aendern(Jumbodatenbank, keiner, neu);
        ADD_FAILURE() << "an item not shown was changed";
    } catch (const Datenbankfehler& f) {
        EXPECT_EQ(f.nummer, DB_KEIN_AKTUELLER_SATZ);
    }
    EXPECT_THROW(jumbozeile_loeschen(Jumbodatenbank, keiner), Datenbankfehler);
    jumbozeile_loeschen(Jumbodatenbank, jumbozeile_bild(Jumbodatenbank, erster));
    EXPECT_EQ(jumbo_postenzahl(Jumbodatenbank, QStringLiteral("S")), 1);
    // No item without the key of its set.
    Jumbozeile ohne;
    ohne.artikel_schluessel = QStringLiteral("ROHR");
    EXPECT_THROW(jumbozeile_anlegen(Jumbodatenbank, ohne), Datenbankfehler);
    // Counts the whole table, because an item stored without a set key would not show up in a
    // count for S.
    EXPECT_EQ(Jumbodatenbank.anzahl(Abfrage{QStringLiteral("JUMBO_ARTIKEL"), {}, {}}), 1);
}

TEST_P(JumboDatenbankTest, EinJumboGehtMitSeinenPostenGanzOderGarNicht) {
    jumbo_bereit();
    satz(QStringLiteral("A"));
    satz(QStringLiteral("B"));
    for (int i = 0; i < 3; ++i)
        posten(QStringLiteral("A"), JUMBO_ART_ARTIKEL, QStringLiteral("X%1").arg(i), QStringLiteral(" 1"), {});
    posten(QStringLiteral("B"), JUMBO_ART_ARTIKEL, QStringLiteral("Y"), QStringLiteral(" 1"), {});
    auto satz_von = [](const QString& s) {
        return Jumbodatenbank.recordset(
            Abfrage{QStringLiteral("JUMBO_TEXTE"), {{QStringLiteral("Schlüssel"), Vergleich::Gleich, s}}, {}});
    };
    // The third delete fails: nothing of the set is gone.
    int loeschungen = 0;
    datenbankbeobachter_setzen([&](const Datenbankvorgang& v) {
        // The counter moves only on deletes, since the comparison before it short-circuits. Two
        // deletes have already gone through when the third throws, so there is something to roll
        // back.
        if (v.art == QLatin1String("loeschen") && ++loeschungen == 3)
            throw Datenbankfehler(DB_DATENTRAEGER_VOLL, QStringLiteral("voll"));
    });
    {
        Recordset a = satz_von(QStringLiteral("A"));
        EXPECT_THROW(jumbo_mit_posten_loeschen(Jumbodatenbank, a, a.zeilenbild()), Datenbankfehler);
    }
    // The observer refers to the local counter, so it must be removed before that goes out of
    // scope.
    datenbankbeobachter_setzen({});
    EXPECT_EQ(jumbo_postenzahl(Jumbodatenbank, QStringLiteral("A")), 3);
    EXPECT_EQ(Jumbodatenbank.anzahl(Abfrage{QStringLiteral("JUMBO_TEXTE"), {}, {}}), 2);

    Recordset a = satz_von(QStringLiteral("A"));
    // The same deletion now succeeds on the same connection, which shows that the failed
    // transaction left nothing open behind it.
    jumbo_mit_posten_loeschen(Jumbodatenbank, a, a.zeilenbild());
    EXPECT_EQ(jumbo_postenzahl(Jumbodatenbank, QStringLiteral("A")), 0);
    EXPECT_EQ(jumbo_postenzahl(Jumbodatenbank, QStringLiteral("B")), 1);
    EXPECT_EQ(Jumbodatenbank.anzahl(Abfrage{QStringLiteral("JUMBO_TEXTE"), {}, {}}), 1);
}

TEST_P(JumboDatenbankTest, EinGetoeteterLoeschvorgangLaesstDenJumboGanz) {
    jumbo_bereit();
    satz(QStringLiteral("A"));
    for (int i = 0; i < 20; ++i)
        posten(QStringLiteral("A"), JUMBO_ART_ARTIKEL, QStringLiteral("X%1").arg(i), QStringLiteral(" 1"), {});
    const QString pfad = Jumbodatenbank.pfad();
    // An open connection must not be carried across a fork, which SQLite expressly rules out.
    // Everything is closed here, and the child opens the file for itself.
    jumbodatenbanken_schliessen();
    datenbanken_schliessen();
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // The child leaves only through the signal or _exit, so it never returns into the test runner
    // and runs the remaining tests a second time.
    if (pid == 0) {
        // The program dies in the middle of the deletes.
        int loeschungen = 0;
        datenbankbeobachter_setzen([&](const Datenbankvorgang& v) {
            // Ten deletes are done at this point. SIGKILL cannot be caught, so no destructor or
            // rollback code runs and only the database's own recovery can restore the rows.
            if (v.art == QLatin1String("loeschen") && ++loeschungen == 11) ::raise(SIGKILL);
        });
        try {
            Datenbank db = Datenbank::oeffnen(pfad);
            Recordset a = db.recordset(QStringLiteral("JUMBO_TEXTE"));
            jumbo_mit_posten_loeschen(db, a, a.zeilenbild());
        } catch (...) {
            ::_exit(3);
        }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // A child that ended with 0 or 3 was never interrupted, and the counts below would then say
    // nothing about a kill.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    // Opening the file again is what makes the engine discard the unfinished transaction.
    Jumbodatenbank = Datenbank::oeffnen(pfad);
    EXPECT_EQ(jumbo_postenzahl(Jumbodatenbank, QStringLiteral("A")), 20);
    EXPECT_EQ(Jumbodatenbank.anzahl(Abfrage{QStringLiteral("JUMBO_TEXTE"), {}, {}}), 1);
}

// The set's sum row adds its lines as they show them, each to the cent: 1,5 × 0,37 twice,
// 0,75 × 12,34 and 0,5 × 5,05 of material at factor 1 show ,56, ,56, 9,26 and 2,53 and sum
// to 12,91 (the unrounded products give 12,89); what the set hands to a document is that sum.
TEST_P(JumboDatenbankTest, SummenzeileAddiertDieGezeigtenZeilen) {
    jumbo_bereit();
    satz(QStringLiteral("KLEIN"), QStringLiteral("Kleinteile"));
    for (const auto& [schluessel, menge, material] :
         {std::tuple{"DUEBEL", "1.5", "0.37"}, std::tuple{"HAKEN", "1.5", "0.37"}, std::tuple{"KABEL", "0.75", "12.34"},
          std::tuple{"SCHELLE", "0.5", "5.05"}}) {
        artikel(QString::fromLatin1(schluessel), {QString::fromLatin1(material)});
        // With every factor at 1, cost and sales value are equal, so cells 4 and 7 of the sum row
        // must agree.
        posten(
            QStringLiteral("KLEIN"), JUMBO_ART_ARTIKEL, QString::fromLatin1(schluessel), QString::fromLatin1(menge),
            {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")},
            QString::fromLatin1(schluessel));
    }
    const Jumboauflistung a =
        jumbo_auflisten(Jumbodatenbank, Artikeldatenbank, Zeitendatenbank, QStringLiteral("klein"));
    ASSERT_EQ(a.posten.size(), 4u);
    QStringList zeilen;
    for (size_t j = 0; j < a.posten.size(); ++j) zeilen << jumbo_gitterzeile(int(j) + 1, a.posten[j])[7].trimmed();
    // Sorted as text so that the listing order does not matter; the comma sorts before the digits,
    // which puts ",56" first.
    zeilen.sort();
    // The products 0.555, 0.555, 9.255 and 2.525 all end in half a cent and must all round up,
    // although a double holds none of them exactly.
    EXPECT_EQ(zeilen, QStringList({",56", ",56", "2,53", "9,26"}));
    const std::array<QString, 25> summe = jumbo_summenzeile(a.summen);
    EXPECT_EQ(summe[4].trimmed(), QStringLiteral("12,91"));
    EXPECT_EQ(summe[7].trimmed(), QStringLiteral("12,91"));
    // The sum itself carries the rounded lines, so the rounding is not merely a matter of how the
    // grid displays it.
    EXPECT_EQ(zahl_text(a.summen.ek[0]), QStringLiteral(" 12.91"));
}

// GoogleTest runs a TEST_P only for the parameters its suite is instantiated with; without this
// line none of the tests above would run.
DATENBANK_MASCHINEN(JumboDatenbankTest);

}  // namespace
