/*
 * Posts single bookings, split bookings and open items into a test set of books, then compares the
 * outcome code, the recorded messages and the stored records with what is expected. einzel() and
 * splitt() build the input, BuchungsTest supplies the books, and buecher_pruefen() or
 * nichts_gebucht() judges the result. Refused input must leave the books untouched, while a
 * posting that breaks off midway must be reported as partial. Such a break is provoked by a
 * directory standing where an account file belongs. Some tests change globals such as the
 * callbacks in Kontenports, so the order of change, call and restore matters.
 */
#include "accounts/kontenports.h"
#include "booking/buchungslogik.h"

#include <gtest/gtest.h>

#include <cmath>

// The books take an amount of whole cents only: the windows read their boxes to the cent, and
// what else arrives is refused, never rounded.
TEST(Buchungsbetrag, NurGanzeCent) {
    // Most of these have no exact double: 0.29 * 100 gives 28.999999999999996, so truncating would
    // refuse it. Near 10^13 doubles lie about 0.002 apart and 9999999999999.99 is stored some
    // 0.0002 off its cent, yet it must pass. Zero and negative amounts pass too, because the sign
    // is judged by the posting routines with their own message.
    for (const double wert : {100.0, 100.5, 0.01, 0.29, 1234.56, -3.0, 0.0, 9999999999999.99})
        EXPECT_TRUE(buchungsbetrag_in_cent(wert)) << wert;
    // 9999999.9999 is only 0.0001 away from a whole cent, less than the storage error of the
    // largest accepted value above, so one fixed tolerance cannot satisfy both lists. NaN compares
    // false with everything and needs a check that does not let it slip through; HUGE_VAL is
    // infinity.
    for (const double wert : {1.005, 0.125, 19.999, 9999999.9999, 0.004, std::nan(""), HUGE_VAL})
        EXPECT_FALSE(buchungsbetrag_in_cent(wert)) << wert;
}

// --- posting ---------------------------------------------------------------------------------

#include "booking/offene_posten_erfassen.h"
#include "books/nebendateien.h"
#include "books/termine.h"
#include "buchungstest.h"
#include "foundation/einstellungsspeicher.h"
#include "foundation/einstellungswerte.h"
#include "foundation/mandantenkontext.h"
#include "foundation/zugriffscodes.h"
#include "accounts/nachbardienste.h"
#include "platform/geld.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QDate>
#include <QDir>
#include <QFile>

#include <cstdint>
#include <ostream>
#include <random>
#include <vector>

namespace {

// Document number, date and texts are constant so that the expected records can be written as
// literals. With the defaults the tax automatic is on but key 0 selects no tax, so no VAT line
// arises.
Einzelbuchungsdaten einzel(const char* soll, const char* haben, double betrag, int schluessel = 0,
                           bool automatik = true) {
    Einzelbuchungsdaten d;
    d.Beleg = QStringLiteral("RE-17");
    d.Datum = QStringLiteral("15.03");
    d.Soll = QString::fromLatin1(soll);
    d.Haben = QString::fromLatin1(haben);
    d.Betrag = betrag;
    d.Text1 = QStringLiteral("Ware");
    d.Text2 = QStringLiteral("Zeile 2");
    d.Steuerautomatik = automatik;
    d.Steuerschluessel = schluessel;
    return d;
}

}  // namespace

using Einzelbuchung = BuchungsTest;

// The Part's examples and the tax keys above 6: the booking, then its VAT line.
TEST_F(Einzelbuchung, BuchtDieBuchungUndIhreSteuerzeile) {
    // The VAT is the share contained in the gross amount: with key 1, 115 holds 15, and 100 holds
    // 100 * 15 / 115 = 13.04. One cent holds 0.0013, which rounds to 0 and gives no line. A
    // flagged debit account gets the tax booked out of it (1570 to 4000), a flagged credit account
    // the other way round (8000 to 1770).
    const struct {
        const char *soll, *haben;
        double betrag;
        int schluessel;
        bool automatik;
        // Equal to betrag in each row: the booking itself keeps the gross amount, and the tax
        // share is moved only by the second line.
        double gebucht;
        // A null pointer means that no VAT line is expected; ust is then not looked at.
        const char *ust_soll, *ust_haben;
        double ust;
    } faelle[] = {
        {"4000", "1000", 115, 1, true, 115, "1570", "4000", 15},  // debit account with the flag
        {"4000", "1000", 100, 1, true, 100, "1570", "4000", 13.04},
        {"1200", "8000", 107, 2, true, 107, "8000", "1770", 7},      // credit account with the flag
        {"1200", "8000", 119, 8, true, 119, "8000", "1770", 19},     // a key above 6 books its line
        {"WE", "KA", 116, 12, true, 116, "1570", "4000", 16},        // short codes; key 12
        {"4000", "8000", 100, 1, true, 100, nullptr, nullptr, 0},    // both with the flag
        {"1200", "1000", 100, 1, true, 100, nullptr, nullptr, 0},    // neither
        {"4000", "1000", 115, 0, true, 115, nullptr, nullptr, 0},    // key 0
        {"4000", "1000", 115, 1, false, 115, nullptr, nullptr, 0},   // automatic off
        {"4000", "1000", 0.01, 1, true, 0.01, nullptr, nullptr, 0},  // a share of 0
        {"4000", "1000", 115, 5, true, 115, nullptr, nullptr, 0},    // key without tax account
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.soll << " " << f.haben << " " << f.betrag << " key " << f.schluessel);
        // Each case needs empty books, or the journal would still hold the bookings of the case
        // before. GoogleTest has already called SetUp and will call TearDown at the end, so
        // tearing down first keeps the calls paired.
        TearDown();
        SetUp();
        bool keine_ust = false;
        EXPECT_EQ(
            einzelbuchung_buchen(einzel(f.soll, f.haben, f.betrag, f.schluessel, f.automatik), nullptr, &keine_ust),
            Buchungsausgang::Gebucht);
        EXPECT_TRUE(meldungen_.meldungen().isEmpty());
        // The books store account numbers, so the short codes of the table have to be resolved
        // before comparing: WE must be found as 4000, the account its VAT line names.
        QString s = QString::fromLatin1(f.soll), h = QString::fromLatin1(f.haben);
        konto_pruefen(s);
        konto_pruefen(h);
        std::vector<Erwartet> b;
        // constData() points into sl and hl, so both arrays must live as long as those pointers
        // are in use.
        const QByteArray sl = trimmen(s).toLatin1(), hl = trimmen(h).toLatin1();
        b.push_back({"RE-17", "15.03", sl.constData(), hl.constData(), f.gebucht, "Ware", "Zeile 2"});
        if (f.ust_soll) b.push_back({"RE-17", "15.03", f.ust_soll, f.ust_haben, f.ust, "USt:Ware", "Zeile 2"});
        buecher_pruefen(b);
        // The flag reports that a tax line was wanted but did not arise. It is therefore true for
        // key 0 or a share of 0, yet stays false when the automatic was switched off.
        EXPECT_EQ(keine_ust, f.automatik && !f.ust_soll);
        // Entry 4 holds the booking written last, which is the VAT line if there is one.
        EXPECT_EQ(trimmen(LetzteBuchungen[4].Text), QString::fromLatin1(f.ust_soll ? "USt:Ware" : "Ware"));
    }
}

// Each row breaks one rule or more and lists the messages in the order they appear. 32.13 is wrong
// in day and month but reports the day alone, whereas two unknown accounts are both reported.
TEST_F(Einzelbuchung, PrueftAllesVorDemErstenSchreiben) {
    const struct {
        const char *datum, *soll, *haben;
        double betrag;
        std::vector<const char*> texte;
    } faelle[] = {
        {"00.05", "4000", "1000", 10, {"Solche Tage gibt es nicht !"}},
        {"32.13", "4000", "1000", 10, {"Solche Tage gibt es nicht !"}},
        {"15.13", "4000", "1000", 10, {"Solche Monate gibt es nicht !"}},
        {"15.03", "4711", "1000", 10, {"Dieses Konto gibt es nicht !"}},
        {"15.03", "4711", "4712", 10, {"Dieses Konto gibt es nicht !", "Dieses Konto gibt es nicht !"}},
        {"15.03", "4000", "1000", 0, {"Bitte positiven Betrag eingeben (123.45) ..."}},
        {"15.03", "4000", "1000", -5, {"Bitte positiven Betrag eingeben (123.45) ..."}},
        // More than cents is refused in words, never rounded (to 0 or to the next cent).
        {"15.03",
         "4000",
         "1000",
         0.004,
         {"Der Betrag 0.004 hat mehr als 2 Nachkommastellen ! Bitte den Betrag auf den Cent genau eingeben "
          "(123.45) ..."}},
        {"15.03",
         "4000",
         "1000",
         1.005,
         {"Der Betrag 1.005 hat mehr als 2 Nachkommastellen ! Bitte den Betrag auf den Cent genau eingeben "
          "(123.45) ..."}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.datum << " " << f.soll << " " << f.haben << " " << f.betrag);
        // The rows share one set of books, which works because none of them may write; only the
        // messages have to be cleared, or the count below would include those of earlier rows.
        meldungen_.leeren();
        Einzelbuchungsdaten d = einzel(f.soll, f.haben, f.betrag, 1);
        d.Datum = QString::fromLatin1(f.datum);
        EXPECT_EQ(einzelbuchung_buchen(d, nullptr), Buchungsausgang::Abgewiesen);
        // This must be an ASSERT: the loop indexes the messages by the expected count and would
        // run past the end of a shorter list.
        ASSERT_EQ(meldungen_.meldungen().size(), int(f.texte.size()));
        for (size_t i = 0; i < f.texte.size(); ++i) {
            EXPECT_EQ(meldungen_.meldungen()[int(i)].text, QString::fromUtf8(f.texte[i]));
            EXPECT_EQ(meldungen_.meldungen()[int(i)].titel, QStringLiteral("Fehler"));
            EXPECT_EQ(meldungen_.meldungen()[int(i)].stil, MB_KRITISCH);
        }
        nichts_gebucht();
    }
}

// A date typed with its year must lie in the year of the books. The message has to name both years
// so that the user sees which one is wrong.
TEST_F(Einzelbuchung, DatumEinesAnderenJahresWirdAbgewiesen) {
    const QString vorher = Buchungsjahr;
    Buchungsjahr = QStringLiteral("2024");
    Einzelbuchungsdaten d = einzel("4000", "1000", 10, 1);
    d.Datum = QStringLiteral("15.03.2023");
    EXPECT_EQ(einzelbuchung_buchen(d, nullptr), Buchungsausgang::Abgewiesen);
    // Restored before the next ASSERT, which leaves the function on failure and would otherwise
    // skip this line and hand 2024 on.
    Buchungsjahr = vorher;
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    const QString text = meldungen_.meldungen()[0].text;
    EXPECT_TRUE(text.contains(QStringLiteral("2023")) && text.contains(QStringLiteral("2024"))) << text.toStdString();
    EXPECT_EQ(meldungen_.meldungen()[0].stil, MB_KRITISCH);
    nichts_gebucht();
}

TEST_F(Einzelbuchung, OhneBuchungsrechtWirdNichtsGebucht) {
    Zugriffsrechte.Benutzer[0].recht(1) = 0;
    EXPECT_EQ(einzelbuchung_buchen(einzel("4000", "1000", 115, 1), nullptr), Buchungsausgang::Abgewiesen);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Sie haben keine Berechtigung zum Buchen !"));
    nichts_gebucht();
    // An empty split is refused without a message when the right exists, so the second message
    // shows that the right is checked before the content.
    EXPECT_EQ(splittbuchung_buchen({}, nullptr), Buchungsausgang::Abgewiesen);
    EXPECT_EQ(meldungen_.meldungen().size(), 2);
}

TEST_F(Einzelbuchung, EineNichtGebuchteSteuerzeileWirdGemeldet) {
    // The tax account's file cannot be written: the booking stands, the VAT line is reported.
    QFile::remove(pfad(QStringLiteral("F1570.KON")));
    // A directory of the same name makes opening the file for writing fail regardless of the
    // user's permissions. The file has to be removed first, since a directory cannot be created
    // over it.
    QDir().mkpath(pfad(QStringLiteral("F1570.KON")));
    EXPECT_EQ(einzelbuchung_buchen(einzel("4000", "1000", 115, 1), nullptr), Buchungsausgang::Teilweise);
    ASSERT_FALSE(meldungen_.meldungen().isEmpty());
    // Only the last message is compared, so the failed write may report itself beforehand without
    // breaking the test.
    EXPECT_EQ(meldungen_.meldungen().last().text,
              QStringLiteral("Die Buchung ist gebucht, ihre Umsatzsteuer-Buchung über 15.00 aber nicht ! Bitte die "
                             "Umsatzsteuer von Hand buchen."));
    // The journal consists of this one record, so the booking of 115 stands in full and no trace
    // of the 15.00 remains.
    EXPECT_EQ(inhalt(QStringLiteral("FJOURNAL.KON")).toHex(),
              journalsatz({"RE-17", "15.03", "4000", "1000", 115, "Ware", "Zeile 2"}, 2, 2).toHex());
    EXPECT_EQ(saldo(4, 0).toHex(), saldosatz(115, 0).toHex());  // the VAT line changed no balance
}

// Here the blocked file belongs to 1000, the credit account of the booking proper. Nothing is
// posted, so the outcome is Abgewiesen rather than Teilweise, and a tax line without its booking
// must not appear.
TEST_F(Einzelbuchung, EinFehlschlagDerBuchungVerhindertDieSteuerzeile) {
    QFile::remove(pfad(QStringLiteral("F1000.KON")));
    QDir().mkpath(pfad(QStringLiteral("F1000.KON")));
    EXPECT_EQ(einzelbuchung_buchen(einzel("4000", "1000", 115, 1), nullptr), Buchungsausgang::Abgewiesen);
    EXPECT_TRUE(inhalt(QStringLiteral("FJOURNAL.KON")).isEmpty());
    // The sheet of the tax account still consists of its heading alone.
    EXPECT_EQ(kontenblatt("1570"), kontenblatt_kopf("01.01.2024"));
    EXPECT_TRUE(andere_salden_null({}));
}

TEST_F(Einzelbuchung, VermerktDenTagDerLetztenBuchung) {
    letzte_buchung_vermerken();
    EXPECT_EQ(ini_lesen(QStringLiteral("Fenster"), QStringLiteral("Letzte_Buchung"), {}, mandantendatei_pfad()),
              QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
}

// Keys out of range become 0, the key without tax, and are not moved to the nearest valid one: 13
// gives 0, not 12.
TEST(Steuerschluessel, ZaehltEinsBisZwoelf) {
    for (int k = -1; k <= 14; ++k) EXPECT_EQ(steuerschluessel_gueltig(k), k >= 1 && k <= 12 ? k : 0) << k;
}

// --- split bookings --------------------------------------------------------------------------

namespace {

// A line of a split: accounts and the amounts the window read (0 for an empty box).
struct Splittzeile {
    const char* soll;
    double betrag_soll;
    const char* haben;
    double betrag_haben;
};

// Fills the lines from index 0 and leaves the rest at their defaults. Text3 carries the line
// index, which lets the tests tell from which line a posting came. The index is not checked, so a
// caller must not pass more lines than Zeilen holds.
Splittbuchungsdaten splitt(std::initializer_list<Splittzeile> zeilen) {
    Splittbuchungsdaten d;
    d.Beleg = QStringLiteral("SP-123456789");  // cut to 9 characters
    d.Datum = QStringLiteral("20.04");
    d.Text1 = QStringLiteral("Aufteilung");
    d.Text2 = QStringLiteral("April");
    size_t i = 0;
    for (const Splittzeile& z : zeilen) {
        d.Zeilen[i].Soll = QString::fromLatin1(z.soll);
        d.Zeilen[i].BetragSoll = z.betrag_soll;
        d.Zeilen[i].Haben = QString::fromLatin1(z.haben);
        d.Zeilen[i].BetragHaben = z.betrag_haben;
        d.Zeilen[i].Text3 = QStringLiteral("Zeile %1").arg(i);
        ++i;
    }
    return d;
}

}  // namespace

using Splittbuchung = BuchungsTest;

// Each side with an account becomes a posting of its own, so these two lines yield three: 4000
// with 100, 1200 with 150 and MIE with 50. The empty credit side of the second line yields none.
TEST_F(Splittbuchung, BuchtJedeZeileGegenDenPlatzhalterMitDerGanzenAufteilung) {
    ASSERT_EQ(splittbuchung_buchen(splitt({{"4000", 100, "1200", 150}, {"MIE", 50, "", 0}}), nullptr),
              Buchungsausgang::Gebucht);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    buecher_pruefen(beispielsplitt("SP-123456", "20.04", "Zeile 0", "Zeile 1"));
}

TEST_F(Splittbuchung, EineSollZeileGegenZweiHabenZeilen) {
    ASSERT_EQ(splittbuchung_buchen(splitt({{"1200", 100, "8000", 60}, {"", 0, "1000", 40}}), nullptr),
              Buchungsausgang::Gebucht);
    Erwartet e{"SP-123456",
               "20.04",
               "1200",
               "-DoB-",
               100,
               "Aufteilung",
               "April",
               "Zeile 0",
               -1,
               {"1200", "", "", "", "8000", "1000", "", ""},
               {100, 0, 0, 0, 60, 40, 0, 0}};
    Erwartet e2 = e, e3 = e;
    e2.soll = "-DoB-";
    e2.haben = "8000";
    e2.betrag = 60;
    e3.soll = "-DoB-";
    e3.haben = "1000";
    e3.betrag = 40;
    e3.text3 = "Zeile 1";
    buecher_pruefen({e, e2, e3});
}

// As doubles 0.1 + 0.2 gives 0.30000000000000004, which is not 0.3. The sides agree only when
// added in cents: 10 + 20 = 30.
TEST_F(Splittbuchung, SummenAusZehntelnGeltenAlsGleich) {
    ASSERT_EQ(splittbuchung_buchen(splitt({{"4000", 0.1, "1200", 0.3}, {"4210", 0.2, "", 0}}), nullptr),
              Buchungsausgang::Gebucht);
    EXPECT_EQ(inhalt(QStringLiteral("FJOURNAL.KON")).size(), 3 * JOURNALSATZ_LAENGE);
    EXPECT_EQ(saldo(1, 2).toHex(), saldosatz(0, 0.3).toHex());
}

// A split balanced to the cent is posted at every size up to the limit: two debit lines against
// two credit lines whose sides agree in whole cents, though their double sums need not show
// the same 15 digits. Each case in fresh books, whose bytes must be those of the four postings.
struct GrosserSplitt {
    // Amounts in whole cents, one per line and side. Both sides must have the same total, which
    // the test asserts before it posts.
    int64_t soll[2], haben[2];
};
// GoogleTest finds this function through the namespace of its argument, so it must stay in the one
// of GrosserSplitt. Without it a failing case would be shown as raw bytes.
void PrintTo(const GrosserSplitt& f, std::ostream* os) {
    *os << f.soll[0] << " + " << f.soll[1] << " / " << f.haben[0] << " + " << f.haben[1] << " cents";
}

// The interface adds GetParam() to a fixture that is not parameterized itself. Each parameter runs
// in a new fixture object, so no manual TearDown and SetUp is needed here.
class GrosseSplittbuchung : public BuchungsTest, public ::testing::WithParamInterface<GrosserSplitt> {};

TEST_P(GrosseSplittbuchung, WirdAufDenCentGebucht) {
    const GrosserSplitt& f = GetParam();
    ASSERT_EQ(f.soll[0] + f.soll[1], f.haben[0] + f.haben[1]);
    // Input and expected records use the same conversion, so the byte comparison cannot fail over
    // a rounding difference made by the test.
    const auto euro = [](int64_t cent) { return Geld::aus_cent(cent).wert(); };
    ASSERT_EQ(splittbuchung_buchen(splitt({{"4000", euro(f.soll[0]), "1200", euro(f.haben[0])},
                                           {"4210", euro(f.soll[1]), "8000", euro(f.haben[1])}}),
                                   nullptr),
              Buchungsausgang::Gebucht)
        << (meldungen_.meldungen().isEmpty() ? QString() : meldungen_.meldungen()[0].text).toStdString();
    Erwartet e{"SP-123456",
               "20.04",
               "4000",
               "-DoB-",
               euro(f.soll[0]),
               "Aufteilung",
               "April",
               "Zeile 0",
               -1,
               {"4000", "4210", "", "", "1200", "8000", "", ""},
               {euro(f.soll[0]), euro(f.soll[1]), 0, 0, euro(f.haben[0]), euro(f.haben[1]), 0, 0}};
    // The letter gives the side, the digit the line. Postings are expected line by line, debit
    // before credit: e, h0, s1, h1.
    Erwartet h0 = e, s1 = e, h1 = e;
    h0.soll = "-DoB-";
    h0.haben = "1200";
    h0.betrag = euro(f.haben[0]);
    s1.soll = "4210";
    s1.betrag = euro(f.soll[1]);
    s1.text3 = "Zeile 1";
    // Replaces the copy of e so that h1 takes over "Zeile 1" from s1.
    h1 = s1;
    h1.soll = "-DoB-";
    h1.haben = "8000";
    h1.betrag = euro(f.haben[1]);
    buecher_pruefen({e, h0, s1, h1});
}

std::vector<GrosserSplitt> grosse_splitts() {
    // Both sides 15.666.316.752.538,35: the double sums show different 15 digits.
    std::vector<GrosserSplitt> faelle = {{{887781808880885, 678849866372950}, {720900368063224, 845731307190611}}};
    // The fixed seed makes a failing case repeatable. The standard prescribes the engine's numbers
    // but not how the distributions use them, so another standard library may produce other cases.
    std::mt19937_64 zufall(138);
    for (int i = 0; i < 5; ++i) {
        // A total from 10^13 up to the limit, split at random on either side.
        const int64_t summe = std::uniform_int_distribution<int64_t>(1000000000000000, GELD_HOECHSTENS_CENT)(zufall);
        // The range 1 to summe - 1 leaves at least one cent on both parts, so no line has an
        // amount of 0 and four postings are expected in every case.
        std::uniform_int_distribution<int64_t> teil(1, summe - 1);
        const int64_t s0 = teil(zufall), h0 = teil(zufall);
        // The second part is the remainder, which makes both sides equal by construction.
        faelle.push_back({{s0, summe - s0}, {h0, summe - h0}});
    }
    return faelle;
}

INSTANTIATE_TEST_SUITE_P(BisZurGrenze, GrosseSplittbuchung, ::testing::ValuesIn(grosse_splitts()));

TEST_F(Splittbuchung, WirdAbgewiesenBevorEtwasGebuchtIst) {
    const char* summe = "Die Soll- und Haben-Seite haben keine gleiche Summe !";
    const struct {
        const char* name;
        // Apart from the first row and the two without accounts, the sums balance, so another
        // check has to refuse the input. 0.125 + 0.125 equals 0.25 even in binary, and 100 - 50
        // matches the 50 on the credit side.
        Splittbuchungsdaten d;
        // Messages in order. An unknown account is reported for each side, the amount with too
        // many decimals once although two lines have it, and a split without any account is
        // refused silently.
        std::vector<const char*> texte;
    } faelle[] = {
        {"sums differ", splitt({{"4000", 10.01, "1200", 10}}), {summe}},
        {"a line of more than cents, though the sums agree",
         splitt({{"4000", 0.125, "1200", 0.25}, {"4210", 0.125, "", 0}}),
         {"Der Betrag 0.125 hat mehr als 2 Nachkommastellen ! Bitte den Betrag auf den Cent genau eingeben (123.45) "
          "..."}},
        {"unknown account whose amount balances",
         splitt({{"4000", 100, "1200", 100}, {"4711", 50, "9999", 50}}),
         {"Dieses Soll-Konto existiert nicht !", "Dieses Haben-Konto existiert nicht !"}},
        {"negative amount",
         splitt({{"4000", 100, "1200", 50}, {"4210", -50, "", 0}}),
         {"Bitte positiven Betrag eingeben (123.45) ..."}},
        {"day",
         [] {
             // The split balances and its accounts exist, so the date is the only reason left to
             // refuse it.
             auto d = splitt({{"4000", 1, "1200", 1}});
             d.Datum = QStringLiteral("32.04");
             return d;
         }(),
         {"Solche Tage gibt es nicht !"}},
        {"month",
         [] {
             auto d = splitt({{"4000", 1, "1200", 1}});
             d.Datum = QStringLiteral("01.00");
             return d;
         }(),
         {"Solche Monate gibt es nicht !"}},
        {"all lines empty", splitt({}), {}},
        {"amounts without accounts", splitt({{"", 10, "", 10}}), {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        meldungen_.leeren();
        EXPECT_EQ(splittbuchung_buchen(f.d, nullptr), Buchungsausgang::Abgewiesen);
        ASSERT_EQ(meldungen_.meldungen().size(), int(f.texte.size()));
        for (size_t i = 0; i < f.texte.size(); ++i)
            EXPECT_EQ(meldungen_.meldungen()[int(i)].text, QString::fromUtf8(f.texte[i]));
        nichts_gebucht();
    }
}

// Each posting of a split has the placeholder on one side, so it must not resolve to an account,
// be it by number (1200) or by short code (BK). The other two texts contain a path separator and a
// wildcard character.
TEST_F(Splittbuchung, EinPlatzhalterDerEinKontoNenntWirdAbgewiesen) {
    for (const char* text : {"1200", "BK", "a/b", "x*"}) {
        SCOPED_TRACE(text);
        meldungen_.leeren();
        BUCHUNG_DOP_TEXT = QString::fromLatin1(text);
        EXPECT_EQ(splittbuchung_buchen(splitt({{"4000", 100, "1000", 100}}), nullptr), Buchungsausgang::Abgewiesen);
        EXPECT_EQ(meldungen_.meldungen().size(), 1);
        nichts_gebucht();
    }
    // A placeholder of blanks counts as not set, and the default takes its place.
    BUCHUNG_DOP_TEXT = QStringLiteral("   ");
    EXPECT_EQ(splitt_gegenkonto(), QStringLiteral("-DoB-"));
}

// The debit of 4000 is written first, then the credit of 1200 fails. Posting stops there: 4210 is
// not booked although its file is intact. The message counts postings, three of them, not the two
// lines of the split.
TEST_F(Splittbuchung, EinTeilweiseGebuchterSplittWirdGemeldet) {
    QFile::remove(pfad(QStringLiteral("F1200.KON")));
    QDir().mkpath(pfad(QStringLiteral("F1200.KON")));
    EXPECT_EQ(splittbuchung_buchen(splitt({{"4000", 100, "1200", 150}, {"4210", 50, "", 0}}), nullptr),
              Buchungsausgang::Teilweise);
    ASSERT_FALSE(meldungen_.meldungen().isEmpty());
    EXPECT_EQ(meldungen_.meldungen().last().text,
              QStringLiteral("Die Splitting-Buchung ist nur zum Teil gebucht: 1 von 3 Zeilen ! Bitte den Rest von Hand "
                             "buchen."));
    EXPECT_EQ(inhalt(QStringLiteral("FJOURNAL.KON")).size(), JOURNALSATZ_LAENGE);
}

TEST(Splittsummen, ZaehlenNurSeitenMitKonto) {
    Splittbuchungsdaten d;
    // The debit side is 10.01 alone, because the 5 in the next line has no account; the credit
    // side is 10 + 0.01. Both come to 1001 cents.
    d.Zeilen[0] = {QStringLiteral("4000"), 10.01, QStringLiteral("1200"), 10, QString()};
    d.Zeilen[1] = {QString(), 5, QStringLiteral("1000"), 0.01, QString()};
    const Splittsummen s = splittsummen_ermitteln(d);
    EXPECT_EQ(s.SummeSoll.cent(), 1001);  // the side without account counts 0
    EXPECT_EQ(s.SummeHaben.cent(), 1001);
    EXPECT_TRUE(splittsummen_gleich_angezeigt(s));
}

// --- open items ------------------------------------------------------------------------------

using OffenePosten = BuchungsTest;

// Only the side that opens an item counts: 1400 debited gives 1, 1600 credited gives 2. The
// opposite side, other accounts and unknown ones give 0.
TEST_F(OffenePosten, ArtDesKontosNachSeite) {
    const struct {
        const char* konto;
        bool soll;
        int art;
    } faelle[] = {{"1400", true, 1}, {"DEB", true, 1},  {"1400", false, 0}, {"1600", false, 2},
                  {"1600", true, 0}, {"1000", true, 0}, {"4711", true, 0}};
    for (const auto& f : faelle)
        EXPECT_EQ(op_art_des_kontos(QString::fromLatin1(f.konto), f.soll), f.art) << f.konto << f.soll;
    EXPECT_TRUE(konto_ist_kasse(QStringLiteral("KA")));
    EXPECT_FALSE(konto_ist_kasse(QStringLiteral("1200")));
}

TEST_F(OffenePosten, DebitorMitAdresseUndTermin) {
    // Row 1, place 4 is account 1400. The key contains an apostrophe, which must reach the lookup
    // unchanged, and is padded to 40 characters, which must not.
    Kontentabelle[1][4].Adressschluessel = text_fest(QStringLiteral("K'1"), 40);
    QString gefragt;
    Kontenports.adresse_lesen = [&gefragt](const QString& schluessel, AdresseSatz& a) {
        gefragt = schluessel;
        a.NACHNAME = QStringLiteral("Meier");
        a.VORNAME = QStringLiteral("Anna");
        a.ort1 = QStringLiteral("Kiel");
        a.SCHLUESSEL = schluessel;
        return true;
    };
    Postendaten p;
    p.op_art = op_art_des_kontos(QStringLiteral("1400"), true);
    ASSERT_TRUE(adresse_des_kontos(QStringLiteral("1400"), p.adresse));
    // The callback refers to the local variable gefragt and must not outlive this function.
    Kontenports.adresse_lesen = nullptr;
    EXPECT_EQ(gefragt, QStringLiteral("K'1"));  // the key as a value, without trailing blanks
    p.Termin = QStringLiteral("15.04.2024");
    p.Beleg = QStringLiteral("RE-17");
    // Given without a year; the stored day number below shows that the year 2024 of the books is
    // added.
    p.Buchungsdatum = QStringLiteral("05.03");
    p.Betrag = 119;
    p.Text = QStringLiteral("Ware") + QStringLiteral("Zeile 2");
    p.Soll = QStringLiteral("1400 ");
    p.Haben = QStringLiteral("8000 ");
    ASSERT_TRUE(offenen_posten_schreiben(p));
    ASSERT_EQ(Debitoren_Letzter, 1);
    // The list counts from 1, so the last index is also the number of items.
    const OffenerPostenSatz& o = Debitorenliste[1];
    EXPECT_EQ(o.Name1, QStringLiteral("Meier"));
    EXPECT_EQ(o.Name2, QStringLiteral("Anna"));
    EXPECT_EQ(o.Ort, QStringLiteral("Kiel"));
    EXPECT_EQ(o.Adressschluessel, QStringLiteral("K'1"));
    EXPECT_EQ(o.Forderungsdatum, double(tagnummer(QDate(2024, 3, 5))));
    EXPECT_EQ(o.Termin, double(tagnummer(QDate(2024, 4, 15))));
    EXPECT_EQ(o.Forderung, 119);
    EXPECT_EQ(o.Gezahlt, 0);
    EXPECT_EQ(rechts_trimmen(o.Bemerkungen), QStringLiteral("WareZeile 2"));
    EXPECT_EQ(o.KontoSoll, QStringLiteral("1400 "));
    // The settling booking is the original with its sides swapped: 1400 to 8000 is balanced by
    // 8000 to 1400.
    EXPECT_EQ(o.AusgleichSoll, QStringLiteral("8000 "));
    EXPECT_EQ(o.AusgleichHaben, QStringLiteral("1400 "));
    EXPECT_TRUE(QFile::exists(debitoren_pfad() + QStringLiteral(".OPD")));

    // The 1 is the kind of open item, as in op_art above, and leads to the word "Forderung" in the
    // second text line.
    posten_termin_schreiben(1, p.adresse.Name1, p.adresse.Name2, p.Beleg, p.Termin);
    ASSERT_EQ(Terminliste.Anzahl, 1);
    EXPECT_EQ(termin_datum_text(Terminliste.Termin[1]), QStringLiteral("15.04.2024"));
    EXPECT_EQ(rechts_trimmen(Terminliste.Termin[1].Textzeile1), QStringLiteral("Meier Anna"));
    EXPECT_EQ(rechts_trimmen(Terminliste.Termin[1].Textzeile2), QStringLiteral("Forderung:RE-17"));
    EXPECT_EQ(Terminliste.Termin[1].Art, 2);
    EXPECT_TRUE(QFile::exists(programmordner() + QStringLiteral("TERMINE.TER")));
}

TEST_F(OffenePosten, OhneSchluesselOderTrefferBleibtDieAdresse) {
    Postenadresse a;
    a.Name1 = QStringLiteral("Alt");
    EXPECT_FALSE(adresse_des_kontos(QStringLiteral("1400"), a));  // no key
    // Forty null characters are neither an empty string nor blanks, so trimming alone would not
    // recognize this key as missing.
    Kontentabelle[1][4].Adressschluessel = QString(40, QChar(0));
    EXPECT_FALSE(adresse_des_kontos(QStringLiteral("1400"), a));  // null key
    Kontentabelle[1][4].Adressschluessel = text_fest(QStringLiteral("K9"), 40);
    Kontenports.adresse_lesen = [](const QString&, AdresseSatz&) { return false; };
    EXPECT_FALSE(adresse_des_kontos(QStringLiteral("1400"), a));  // no row
    Kontenports.adresse_lesen = nullptr;
    // After all three failures the address passed in still holds its old name, so a caller keeps
    // what was there before.
    EXPECT_EQ(a.Name1, QStringLiteral("Alt"));
}

TEST_F(OffenePosten, DasAdressbuchOhneAuswahlUebergibtNichtsAltes) {
    // A hand-over left by an earlier pick is not taken when the book closes without a choice.
    ini_schreiben(QStringLiteral("Nexaro_Zwischenspeicher"), QStringLiteral("Nachname"), QStringLiteral("Fremd"),
                  QStringLiteral("ABLAGE.INI"));
    Postenadresse a;
    a.Name1 = QStringLiteral("Alt");
    Kontenports.adressbuch_anzeigen = [](int16_t, int16_t) { return false; };
    EXPECT_FALSE(adresse_aus_adressbuch(a));
    EXPECT_EQ(a.Name1, QStringLiteral("Alt"));
    // Plays a user's pick: the address book hands its choice over through the INI section and
    // returns true. The new name replaces the stale "Fremd", and Ort1 arrives in the field Ort.
    Kontenports.adressbuch_anzeigen = [](int16_t, int16_t) {
        ini_schreiben(QStringLiteral("Nexaro_Zwischenspeicher"), QStringLiteral("Nachname"), QStringLiteral("Neu"),
                      QStringLiteral("ABLAGE.INI"));
        ini_schreiben(QStringLiteral("Nexaro_Zwischenspeicher"), QStringLiteral("Ort1"), QStringLiteral("Ulm"),
                      QStringLiteral("ABLAGE.INI"));
        return true;
    };
    EXPECT_TRUE(adresse_aus_adressbuch(a));
    Kontenports.adressbuch_anzeigen = nullptr;
    EXPECT_EQ(a.Name1, QStringLiteral("Neu"));
    EXPECT_EQ(a.Ort, QStringLiteral("Ulm"));
}
