// The month closing of the small client: the sheets and FMONATAB.MON byte for byte, the
// kinds of booking each period counts, the year after the year-end closing, a repeated
// closing, reading the table, the one read per action against the rule of one read per
// period, the sheet names that account files must not take; and the figures of the overview
// by month, of the revenue and expense comparison and of the course by day.
#include "abschlussjahr.h"

#include "accounts/konto_neu.h"
#include "books/buchen.h"
#include "books/kontodienste.h"
#include "closing/erfolgsauswertung.h"
#include "closing/monatsabschluss.h"
#include "foundation/formate.h"
#include "platform/dateien.h"
#include "platform/geld.h"
#include "platform/meldung.h"

#include <QDate>
#include <QFile>
#include <QRandomGenerator>

#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>
#include <map>

namespace {

// Gives the day without the year, as the date field of a sheet line holds it; the rows of the
// table carry heute_lang() instead. Both read the clock when they are called.
QString heute_kurz() { return QDate::currentDate().toString(QStringLiteral("dd.MM")); }
QString heute_lang() { return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")); }

// A sheet record built apart from the codec: blank texts, zero numbers.
Bytes blattsatz_bytes(const QByteArray& text1) {
    Bytes b(KONTENBLATTSATZ_LAENGE);
    // Fixed offsets: booking kind at 0, voucher at 13, date at 22, and a further five-character
    // field at 27. The kind 01000 differs from 00000, the kind the closing sums count. The amounts
    // at 32 and 40 are set by blattzeile() alone.
    b.text(0, 5, "01000").text(13, 9, "").text(22, 5, "").text(27, 5, "");
    b.text(48, 40, text1).text(88, 40, "").text(128, 40, "").text(182, 40, "");
    return b;
}
// Five records open each sheet, whatever the period; only the first one names it. The file sizes
// checked below rest on this: a sheet with one account line has 5 + 1 = 6 records. The byte df is
// the Latin-1 form of ß, as the sheets are compared as raw bytes.
QByteArray blattkopf(const QByteArray& name) {
    return blattsatz_bytes("Monatsabschlu\xdf, Monat: " + name).daten() +
           blattsatz_bytes("Summe aller Kontenbewegungen in einem Monat").daten() +
           blattsatz_bytes("aufgelistet nach AUFWAND's und ERTRAG's-Konten").daten() +
           blattsatz_bytes(QByteArray(40, '-')).daten() + blattsatz_bytes("AUSGABEN   EINNAHMEN").daten();
}
// One line for one account. The voucher holds the name of the period and is blank on the year
// sheet. The net balance stands on one side only, so the caller passes 0 for the other.
QByteArray blattzeile(const QByteArray& beleg, const QByteArray& konto, const QByteArray& kurz, const QByteArray& name,
                      double soll, double haben) {
    // Number and short name are each padded to five characters with three blanks between them:
    // 4000 and WE give "4000    WE   " behind the colon. The second text, at 88, takes the
    // account's full name.
    Bytes b = blattsatz_bytes("Monatsabschlu\xdf:" + konto.leftJustified(5, ' ') + "   " + kurz.leftJustified(5, ' '));
    b.text(13, 9, beleg).text(22, 5, heute_kurz().toLatin1()).f64(32, soll).f64(40, haben).text(88, 40, name);
    return b.daten();
}

}  // namespace

// The table of the months is global state, so the fixture clears it on both sides of a test. The
// year starts without the fixture's bookings here; a test that wants them calls jahr_buchen()
// itself.
class Monatsabschluss : public AbschlussJahr {
protected:
    void SetUp() override {
        AbschlussJahr::SetUp();
        // The names must be there before a test runs: alle_erstellen() and the single closings
        // take the sheet names from Monatsnamen.
        monatsnamen_vorbelegen();
        Monatstabelle = {};
        Monatstabelle_Jahr.clear();
    }
    void TearDown() override {
        Monatstabelle = {};
        Monatstabelle_Jahr.clear();
        AbschlussJahr::TearDown();
    }
    // Closes the twelve months and then the year, period 0 under the name GUV, in one call and so
    // as one action. A failed assertion leaves only this helper, not the test that called it.
    static void alle_erstellen() {
        std::vector<Abschlussperiode> p;
        for (int m = 1; m <= 12; ++m) p.push_back({Monatsnamen[m], m});
        p.push_back({QStringLiteral("GUV"), 0});
        ASSERT_TRUE(monatsabschluesse_rechnen(p));
    }
    // Every sheet and the table, by file name.
    std::map<QString, QByteArray> monatsdateien() const {
        // Filters the files that buecher() returns, so a sheet not yet made is simply absent and
        // the size of the map tells how many exist. Comparing two such maps covers names and bytes
        // at once.
        std::map<QString, QByteArray> d;
        QStringList namen{QStringLiteral("FMONATAB.MON")};
        for (int m = 0; m <= 12; ++m) namen << kontenblatt_name(monatsblatt_name(m));
        for (const auto& [name, bytes] : buecher())
            if (namen.contains(name)) d[name] = bytes;
        return d;
    }
};

TEST_F(Monatsabschluss, SeptemberBlattUndTabelleByteFuerByte) {
    jahr_buchen();
    ASSERT_TRUE(buchen("10", "03.09", "4200", "1200", 50));
    ASSERT_TRUE(buchen("11", "04.09", "1200", "4200", 50));  // 4200 nets to zero: no line
    ASSERT_TRUE(buchen("12", "05.09", "4000", "1000", 12.25));
    ASSERT_TRUE(buchen("13", "06.09", "1200", "8400", 1000.5));
    ASSERT_TRUE(buchen("14", "07.09", "4210", "1200", 99));  // a sub-account is no P&L account
    monatsabschluss_rechnen(QStringLiteral("September"), 9);

    const QByteArray erwartet = blattkopf("September") +
                                blattzeile("September", "4000", "WE", "Wareneingang", 12.25, 0) +
                                blattzeile("September", "8400", "ERL", "Erl\xf6se", 0, 1000.5);
    // The file name is F and at most the first seven letters of the sheet name, so September
    // becomes FSeptemb.KON.
    EXPECT_EQ(inhalt(QStringLiteral("FSeptemb.KON")), erwartet);

    QByteArray tabelle;
    // Thirteen rows of five lines: debit sum, credit sum, debit balance, credit balance, date. Row
    // 0 is the year and row 9 September. Rows never closed are still written, with zeros and ten
    // blanks for the date, so that the position of a row in the file stays fixed.
    for (int m = 0; m < 13; ++m) {
        if (m == 9)
            tabelle += " 12.25\r\n 1000.5\r\n 0\r\n 988.25\r\n" + heute_lang().toLatin1() + "\r\n";
        else
            tabelle += " 0\r\n 0\r\n 0\r\n 0\r\n          \r\n";
    }
    EXPECT_EQ(inhalt(QStringLiteral("FMONATAB.MON")), tabelle);
    EXPECT_EQ(Monatstabelle[9].SaldoHaben, 988.25);
    EXPECT_EQ(Monatstabelle[0].Datum, QString(10, QLatin1Char(' ')));
}

// Opening (00001) and closing (00010) bookings touch the same accounts as normal ones but must not
// reach any sheet. If they did, the year-end closing would bring the accounts to zero and a year
// sheet made afterwards would lose their lines.
TEST_F(Monatsabschluss, JahresblattZaehltNurNormaleBuchungenAuchNachDemJahresabschluss) {
    ASSERT_TRUE(buchen("1", "10.03", "1400", "8400", 5000));
    ASSERT_TRUE(buchen("2", "12.12", "4000", "1600", 2500));
    ASSERT_TRUE(buchen("3", "00.00", "4200", "1000", 10));  // no month: in the year only
    ASSERT_TRUE(buchen_art("00001", "01.01", "4000", "8000", 7));
    // The closing bookings of the year-end closing bring both accounts to zero.
    ASSERT_TRUE(buchen_art("00010", "31.12", "8400", "8020", 5000));
    // 2507 is the normal 2500 and the 7 of the opening booking, so the account is really at zero
    // before the sheets are made.
    ASSERT_TRUE(buchen_art("00010", "31.12", "8020", "4000", 2507));
    const auto vorher = buecher();
    alle_erstellen();

    // December holds the normal booking of 2500 and both closing bookings. The sum stays at 2500
    // and the credit side at 0, which shows that the kind decides and not the date alone.
    EXPECT_EQ(Monatstabelle[12].SummeSoll, 2500);
    EXPECT_EQ(Monatstabelle[12].SummeHaben, 0);
    EXPECT_EQ(Monatstabelle[12].SaldoSoll, 2500);
    // The year adds the 10 booked without a month: 2500 + 10 = 2510 against 5000 of revenue, which
    // leaves 2490 on the credit side.
    EXPECT_EQ(Monatstabelle[0].SummeSoll, 2510);
    EXPECT_EQ(Monatstabelle[0].SummeHaben, 5000);
    EXPECT_EQ(Monatstabelle[0].SaldoHaben, 2490);
    EXPECT_EQ(Monatstabelle[0].SaldoSoll, 0);
    const QByteArray jahr = blattkopf("GUV") + blattzeile("", "4000", "WE", "Wareneingang", 2500, 0) +
                            blattzeile("", "4200", "RK", "Raumkosten", 10, 0) +
                            blattzeile("", "8400", "ERL", "Erl\xf6se", 0, 5000);
    EXPECT_EQ(inhalt(QStringLiteral("FGUV.KON")), jahr);
    // Every row carries today's date; a month without bookings has its head records only.
    for (const MonatsabschlussSatz& z : Monatstabelle) EXPECT_EQ(z.Datum, heute_lang());
    // The thirteen sheets under their names, no other file made.
    QStringList blaetter;
    for (const char* n :
         {"FJanuar.KON", "FFebruar.KON", "FMärz.KON", "FApril.KON", "FMai.KON", "FJuni.KON", "FJuli.KON", "FAugust.KON",
          "FSeptemb.KON", "FOktober.KON", "FNovembe.KON", "FDezembe.KON", "FGUV.KON"})
        blaetter << QString::fromUtf8(n);
    // Collects only names absent before the run. Both lists are sorted before they are compared,
    // so a sheet under a wrong name fails as much as one too many.
    QStringList neu;
    for (const auto& [name, bytes] : buecher())
        if (!vorher.count(name)) neu << name;
    neu.sort();
    blaetter << QStringLiteral("FMONATAB.MON");
    blaetter.sort();
    EXPECT_EQ(neu, blaetter);
    // The only January booking on an expense account is the opening one of 7, so the sheet ends
    // after its head.
    EXPECT_EQ(inhalt(QStringLiteral("FJanuar.KON")), blattkopf("Januar"));
    EXPECT_EQ(inhalt(QStringLiteral("FDezembe.KON")).size(), 6 * KONTENBLATTSATZ_LAENGE);
    EXPECT_EQ(inhalt(QStringLiteral("FMärz.KON")).size(), 6 * KONTENBLATTSATZ_LAENGE);
}

// A loss stands on the debit side (300 - 100 = 200 in February), and equal sums leave both
// balances at 0 (40 against 40 in March).
TEST_F(Monatsabschluss, VerlustGleichstandUndWiederholung) {
    ASSERT_TRUE(buchen("1", "10.02", "4000", "1200", 300));
    ASSERT_TRUE(buchen("2", "11.02", "1200", "8400", 100));
    ASSERT_TRUE(buchen("3", "10.03", "4000", "1200", 40));
    ASSERT_TRUE(buchen("4", "11.03", "1200", "8400", 40));
    monatsabschluss_rechnen(QStringLiteral("Februar"), 2);
    monatsabschluss_rechnen(QStringLiteral("März"), 3);
    EXPECT_EQ(Monatstabelle[2].SaldoSoll, 200);
    EXPECT_EQ(Monatstabelle[2].SaldoHaben, 0);
    EXPECT_EQ(Monatstabelle[3].SaldoSoll, 0);
    EXPECT_EQ(Monatstabelle[3].SaldoHaben, 0);
    EXPECT_TRUE(QFile::exists(pfad(QStringLiteral("FMärz.KON"))));

    // Again without new bookings: the same files; the stored rows of other months stay.
    const auto vorher = monatsdateien();
    // With the table in memory emptied, the March row can only come from the file. A closing that
    // wrote back the memory alone would wipe March and fail the comparison.
    Monatstabelle = {};
    monatsabschluss_rechnen(QStringLiteral("Februar"), 2);
    // Two sheets and the table.
    EXPECT_EQ(vorher.size(), 3u);
    EXPECT_TRUE(monatsdateien() == vorher);
}

// Another workstation closes July while this run closes February and March: its row stays, in
// the file and in the table shown.
TEST_F(Monatsabschluss, DieZeileEinesAnderenArbeitsplatzesWaehrendDesLaufsBleibt) {
    ASSERT_TRUE(buchen("1", "10.02", "4000", "1200", 300));
    ASSERT_TRUE(buchen("2", "10.03", "1200", "8400", 40));
    const QString tabelle = pfad(QStringLiteral("FMONATAB.MON"));
    // Plays the other workstation from inside the progress call of February. The table file must
    // already exist at that point, since it is opened for reading. The whole table is read, row 7
    // replaced and everything written back, before March is stored.
    const auto anderer_arbeitsplatz = [&](int periode) {
        if (periode != 2) return;
        QFile f(tabelle);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        MonatstabelleSatz t = monatstabelle_aus_zeilen(textzeilen_zerlegen(f.readAll()));
        f.close();
        // 123.45 of expense against 1.00 of revenue gives a debit balance of 122.45, the value
        // expected below in the file and in memory.
        t[7] = monatszeile_bilden(Geld::aus_cent(12345), Geld::aus_cent(100), QStringLiteral("31.07.2024"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(textzeilen_verbinden(monatstabelle_zeilen(t)));
    };
    ASSERT_TRUE(
        monatsabschluesse_rechnen({{QStringLiteral("Februar"), 2}, {QStringLiteral("März"), 3}}, anderer_arbeitsplatz));

    // Row n starts at line n * 5: July at 35, February at 10, March at 15. Splitting at the line
    // feed leaves the carriage return on each piece. For February and March only the four numbers
    // are taken, without the date.
    const QList<QByteArray> zeilen = inhalt(QStringLiteral("FMONATAB.MON")).split('\n');
    ASSERT_GE(zeilen.size(), 8 * 5);
    EXPECT_EQ(zeilen.mid(35, 5), (QList<QByteArray>{" 123.45\r", " 1\r", " 122.45\r", " 0\r", "31.07.2024\r"}));
    EXPECT_EQ(zeilen.mid(10, 4), (QList<QByteArray>{" 300\r", " 0\r", " 300\r", " 0\r"}));
    EXPECT_EQ(zeilen.mid(15, 4), (QList<QByteArray>{" 0\r", " 40\r", " 0\r", " 40\r"}));
    EXPECT_EQ(Monatstabelle[7].SaldoSoll, 122.45);
    EXPECT_EQ(Monatstabelle[3].SaldoHaben, 40);
}

// A month's sums at every size up to the limit are stored whole in FMONATAB.MON and read back to
// the cent: expenses of 19.999.999.999.999,98 stay that, never 15 digits' 20.000.000.000.000.
struct GrosserMonat {
    std::vector<int64_t> aufwand, ertrag;  // cents, booked in May on 4000/4200 and on 8400
};
// GoogleTest finds this by its name and prints the parameter through it, so a failing case shows
// its amounts in cents rather than raw bytes.
void PrintTo(const GrosserMonat& f, std::ostream* os) {
    for (const int64_t c : f.aufwand) *os << "A " << c << " ";
    for (const int64_t c : f.ertrag) *os << "E " << c << " ";
}

// Joins the fixture with the parameter interface, so that each case gets the same fresh year and
// empty table as the plain tests.
class MonatstabelleGross : public Monatsabschluss, public ::testing::WithParamInterface<GrosserMonat> {};

TEST_P(MonatstabelleGross, SummenGanzInDerDateiUndZurueck) {
    // The runtime's number form of whole cents, built in whole numbers apart from the code.
    const auto zahlform = [](int64_t cent) {
        // Zero is the only value written with a 0 before the end of the whole part; below one unit
        // the whole part is left out. 5 cents give " .05", 150 give " 1.5", 100000 give " 1000"
        // and -725 give "-7.25".
        if (cent == 0) return std::string(" 0");
        // The magnitude is taken in unsigned arithmetic, because negating the smallest int64_t
        // would overflow.
        const uint64_t b = cent < 0 ? 0 - static_cast<uint64_t>(cent) : static_cast<uint64_t>(cent);
        std::string t = b >= 100 ? std::to_string(b / 100) : std::string();
        if (b % 100 != 0) {
            // Cents below ten need the zero after the point, or 5 cents would read as 50. A
            // trailing zero is then dropped, so 10 cents become ".1"; there can be only one, as 00
            // never gets here.
            t += (b % 100 < 10 ? ".0" : ".") + std::to_string(b % 100);
            if (t.back() == '0') t.pop_back();
        }
        return (cent < 0 ? "-" : " ") + t;
    };
    const GrosserMonat& f = GetParam();
    int64_t aufwand = 0, ertrag = 0, n = 0;
    for (const int64_t c : f.aufwand) {
        ++n;
        // Odd numbers go to 4000 and even ones to 4200, so the month's expense has to be added up
        // over two accounts and not just read from one.
        ASSERT_TRUE(
            buchen(std::to_string(n).c_str(), "10.05", n % 2 ? "4000" : "4200", "1200", Geld::aus_cent(c).wert()));
        aufwand += c;
    }
    for (const int64_t c : f.ertrag) {
        ++n;
        ASSERT_TRUE(buchen(std::to_string(n).c_str(), "11.05", "1200", "8400", Geld::aus_cent(c).wert()));
        ertrag += c;
    }
    monatsabschluss_rechnen(QStringLiteral("Mai"), 5);
    // At most one of the two balances is above 0. With equal sums the comparison takes the second
    // branch, and both lines are " 0".
    const std::string zeile = zahlform(aufwand) + "\r\n" + zahlform(ertrag) + "\r\n" +
                              zahlform(aufwand > ertrag ? aufwand - ertrag : 0) + "\r\n" +
                              zahlform(aufwand > ertrag ? 0 : ertrag - aufwand) + "\r\n";
    const QByteArray datei = inhalt(QStringLiteral("FMONATAB.MON"));
    const QList<QByteArray> zeilen = datei.split('\n');
    ASSERT_GE(zeilen.size(), 5 * 5 + 4);
    std::string mai;
    for (int i = 25; i < 29; ++i) mai += zeilen[i].toStdString() + "\n";
    EXPECT_EQ(mai, zeile);
    // Emptied so that the values below can only come from the file. They are compared in cents,
    // where equality is exact.
    Monatstabelle = {};
    ASSERT_TRUE(monatsabschluss_lesen(QStringLiteral("2024"), 0));
    const MonatsabschlussSatz& z = Monatstabelle[5];
    EXPECT_EQ(Geld::aus_wert(z.SummeSoll).cent(), aufwand);
    EXPECT_EQ(Geld::aus_wert(z.SummeHaben).cent(), ertrag);
    EXPECT_EQ(Geld::aus_wert(z.SaldoSoll - z.SaldoHaben).cent(), aufwand - ertrag);
}

// Two fixed cases and four drawn ones. The first gives the expense of 19999999999999.98 against
// one cent; the second brings both sides exactly to the limit, so that the balances are zero.
std::vector<GrosserMonat> grosse_monate() {
    std::vector<GrosserMonat> faelle = {{{999999999999999, 999999999999999}, {1}},
                                        {{GELD_HOECHSTENS_CENT - 1, 1}, {GELD_HOECHSTENS_CENT}}};
    std::mt19937_64 zufall(1380);
    // Three expenses of at most a third and two revenues of at most a half keep each side's sum
    // within the limit. The fixed seed repeats the same cases on each run.
    std::uniform_int_distribution<int64_t> drittel(0, GELD_HOECHSTENS_CENT / 3), haelfte(0, GELD_HOECHSTENS_CENT / 2);
    for (int i = 0; i < 4; ++i)
        faelle.push_back({{drittel(zufall), drittel(zufall), drittel(zufall)}, {haelfte(zufall), haelfte(zufall)}});
    return faelle;
}

INSTANTIATE_TEST_SUITE_P(BisZurGrenze, MonatstabelleGross, ::testing::ValuesIn(grosse_monate()));

// The flag decides only whether a missing table is reported; the result is false either way and
// the rows in memory are left alone.
TEST_F(Monatsabschluss, TabelleLesen) {
    // A missing table: with flag 0 silent, with -1 the message; the rows stay.
    Monatstabelle[4].SummeSoll = 77;
    EXPECT_FALSE(monatsabschluss_lesen(QStringLiteral("2024"), 0));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_FALSE(monatsabschluss_lesen(QStringLiteral("2024"), -1));
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Kann leider keinen Jahresabschluß finden !"));
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Monatsabschluß"));
    EXPECT_EQ(Monatstabelle[4].SummeSoll, 77);

    // Numbers as the file writes them, a short file and a line that is no number.
    QFile f(pfad(QStringLiteral("FMONATAB.MON")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Eleven lines: two full rows and the first number of a third. "abc" reads as 0, " .5" as 0.5,
    // and the long text is cut to the ten characters of a date. What the file no longer holds
    // becomes 0 or ten blanks.
    f.write(" 1\r\n 2\r\n 3\r\n 4\r\n01.02.2024\r\n 1234.5\r\n-7.25\r\nabc\r\n .5\r\nlange Zeile mit Text\r\n 9\r\n");
    f.close();
    ASSERT_TRUE(monatsabschluss_lesen(QStringLiteral("2024"), -1));
    EXPECT_EQ(Monatstabelle[0].SaldoHaben, 4);
    EXPECT_EQ(Monatstabelle[0].Datum, QStringLiteral("01.02.2024"));
    EXPECT_EQ(Monatstabelle[1].SummeSoll, 1234.5);
    EXPECT_EQ(Monatstabelle[1].SummeHaben, -7.25);
    EXPECT_EQ(Monatstabelle[1].SaldoSoll, 0);
    EXPECT_EQ(Monatstabelle[1].SaldoHaben, 0.5);
    EXPECT_EQ(Monatstabelle[1].Datum, QStringLiteral("lange Zeil"));
    EXPECT_EQ(Monatstabelle[2].SummeSoll, 9);
    EXPECT_EQ(Monatstabelle[2].Datum, QString(10, QLatin1Char(' ')));
    EXPECT_EQ(Monatstabelle[12].SummeSoll, 0);

    // Written back: negative without a leading blank.
    ASSERT_TRUE(monatszeile_speichern(0, std::nullopt));
    // The unreadable third number of row 1 comes back as 0, and 0.5 again without a zero before
    // the point.
    EXPECT_TRUE(inhalt(QStringLiteral("FMONATAB.MON"))
                    .startsWith(" 1\r\n 2\r\n 3\r\n 4\r\n01.02.2024\r\n 1234.5\r\n-7.25\r\n 0\r\n .5\r\n"));
}

// Checks the single pass over the account files in two ways: against a plain recount per period,
// and against thirteen separate closings that must leave the same bytes.
TEST_F(Monatsabschluss, EinmalLesenGleichtDerRegelJePeriodeUndZwoelfEinzelabschluessen) {
    // Seeded bookings of every kind, with dates that lie in no month.
    const char* konten[] = {"4000", "4200", "8400", "1200", "1000"};
    const char* arten[] = {"00000", "00000", "00000", "00001", "00010"};
    // The month is read from the fourth and fifth characters. "15.13" and "00.00" therefore fall
    // in no month, while in " 1. 5" those characters hold the 5 of May. In the year sheet a normal
    // booking counts with any of these dates.
    const char* sonder[] = {"00.00", "15.13", "3.04", " 1. 5", "xx.yy", "31.12"};
    QRandomGenerator zufall(2812);
    buchungslauf_beginnen();
    for (int i = 0; i < 150; ++i) {
        const char* s = konten[zufall.bounded(3)];
        const char* h = konten[3 + zufall.bounded(2)];
        if (zufall.bounded(2)) std::swap(s, h);
        QByteArray datum =
            i % 17 == 0 ? QByteArray(sonder[zufall.bounded(6)])
                        : QString::asprintf("%02d.%02d", 1 + zufall.bounded(28), 1 + zufall.bounded(12)).toLatin1();
        // The draw runs from 0 to 99999 cents and the added cent lifts it to 0.01 to 1000.00, so
        // no booking has the amount zero.
        ASSERT_TRUE(
            buchen_art(arten[zufall.bounded(5)], datum.constData(), s, h, zufall.bounded(100000) / 100.0 + 0.01));
    }
    ASSERT_TRUE(buchungslauf_beenden());

    // The rule of the closing, one read of every account file per period.
    const auto regel = [this](int periode) {
        // Deliberately simple: for each account the whole file is read again and every record
        // tested. Accounts whose balance is zero stay in the list with 0.
        std::vector<Blattzeile> zeilen;
        for (const Erfolgskonto& e : erfolgskonten()) {
            const KontoSatz& k = e.satz();
            const QByteArray datei = inhalt(kontenblatt_name(k.Nummer));
            // In whole cents (every amount booked here has two decimals at most).
            int64_t soll = 0, haben = 0;
            for (int r = 0; r < datei.size() / KONTENBLATTSATZ_LAENGE; ++r) {
                const KontenblattSatz s =
                    KontenblattSatz::aus_satz(Satz(datei.mid(r * KONTENBLATTSATZ_LAENGE, KONTENBLATTSATZ_LAENGE)));
                // Period 0 asks only for the kind and ignores the date; a month asks for the kind
                // and for its own number in the date.
                const bool zaehlt = periode == 0 ? s.Buchungsartcode == QStringLiteral("00000")
                                                 : s.Buchungsartcode == QStringLiteral("00000") &&
                                                       int(zahl_lesen(s.Datum.mid(3, 2))) == periode &&
                                                       !trimmen(s.Datum.mid(3, 2)).isEmpty();
                if (!zaehlt) continue;
                // Rounded to cents record by record and added as whole numbers, so that no binary
                // fraction builds up and the sums below can be compared exactly.
                soll += std::llround(s.Sollbetrag * 100);
                haben += std::llround(s.Habenbetrag * 100);
            }
            // A positive balance is an excess of debit, an expense; a negative one is revenue.
            zeilen.push_back({k.Nummer, k.Kurzzeichen, k.Namen1, static_cast<double>(soll - haben) / 100.0});
        }
        return zeilen;
    };

    alle_erstellen();
    const auto alle = monatsdateien();
    // A copy, because the loop compares against the result of the joint run.
    const MonatstabelleSatz tabelle_alle = Monatstabelle;
    for (int m = 0; m <= 12; ++m) {
        const QString name = monatsblatt_name(m);
        EXPECT_EQ(inhalt(kontenblatt_name(name)), monatsblatt_inhalt(name, m, regel(m), heute_kurz())) << m;
        int64_t soll = 0, haben = 0;
        // The sign picks the side for the account's net balance, not for its turnover: 30.00 debit
        // and 42.50 credit add 1250 cents to the credit sum only. A balance of zero adds nothing.
        for (const Blattzeile& z : regel(m)) (z.Saldo > 0 ? soll : haben) += std::llround(std::fabs(z.Saldo) * 100);
        EXPECT_EQ(tabelle_alle[size_t(m)].SummeSoll, static_cast<double>(soll) / 100.0) << m;
        EXPECT_EQ(tabelle_alle[size_t(m)].SummeHaben, static_cast<double>(haben) / 100.0) << m;
    }

    // Twelve single closings and the year, each by itself, give the same files.
    for (const auto& [name, bytes] : alle) QFile::remove(pfad(name));
    for (int m = 1; m <= 12; ++m) monatsabschluss_rechnen(Monatsnamen[m], int16_t(m));
    monatsabschluss_rechnen(QStringLiteral("GUV"), 0);
    EXPECT_EQ(alle.size(), 14u);
    EXPECT_TRUE(monatsdateien() == alle);
}

// Sheets and accounts share one naming scheme for their files, so a sheet could overwrite an
// account. The closing must refuse that month, keep the account file and leave the row of the
// table unfilled.
TEST_F(Monatsabschluss, KeinKontoNimmtDenPlatzEinesMonatsblattes) {
    // An account of an older chart whose file is the sheet of May.
    konto(5, 0, "mai", "MAI", "Konto Mai", ERTRAG);
    ASSERT_TRUE(jahresdaten_schreiben());
    {
        // The inner block closes the file before its content is read as the reference.
        QFile f(pfad(QStringLiteral("Fmai.KON")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(KONTENBLATTSATZ_LAENGE, 'k'));
    }
    const QByteArray kontodatei = inhalt(QStringLiteral("Fmai.KON"));
    ASSERT_TRUE(buchen("1", "02.05", "4000", "1200", 10));
    monatsabschluss_rechnen(QStringLiteral("Mai"), 5);
    EXPECT_EQ(inhalt(QStringLiteral("Fmai.KON")), kontodatei);
    ASSERT_FALSE(meldungen_.meldungen().isEmpty());
    EXPECT_TRUE(meldungen_.meldungen().last().text.contains(QStringLiteral("Kontodatei des Kontos mai")));
    EXPECT_EQ(Monatstabelle[5].Datum, QString(10, QLatin1Char(' ')));

    // New accounts cannot take such a number; any other stays allowed.
    for (const char* nummer : {"GUV", "guv", "Mai", "JULI", "April", "März"})
        EXPECT_TRUE(kontonummer_ist_monatsblatt(QString::fromUtf8(nummer))) << nummer;
    for (const char* nummer : {"4000", "Jan", "GUV1", "Augus"})
        EXPECT_FALSE(kontonummer_ist_monatsblatt(QString::fromUtf8(nummer))) << nummer;
    meldungen_.leeren();
    EXPECT_FALSE(kontonummer_pruefen(QStringLiteral("Guv")));
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text,
              QStringLiteral("Diese Kontonummer ist für die Blätter des Monatsabschlusses reserviert !"));
}

// The new booking of 250 makes the March sheet out of date, so a closing that got through in part
// would show as a change in the files.
TEST_F(Monatsabschluss, EineGesperrteKontodateiLaesstAllesWieEsWar) {
    ASSERT_TRUE(buchen("1", "10.03", "4000", "1200", 100));
    monatsabschluss_rechnen(QStringLiteral("März"), 3);
    const auto vorher = buecher();
    ASSERT_TRUE(buchen("2", "11.03", "1200", "8400", 250));
    // Taken after the booking and before the closing, since the refused run must leave exactly
    // this state, sheet and table included.
    const auto gebucht = buecher();
    // Another program writes into the revenue account meanwhile.
    Satzdatei andere;
    andere.oeffnen(pfad(QStringLiteral("F8400.KON")), KONTENBLATTSATZ_LAENGE);
    const KurzeSperrwartezeit kurz;
    andere.sperren();
    meldungen_.leeren();
    monatsabschluss_rechnen(QStringLiteral("März"), 3);
    // Let go before buecher() reads the files for the comparison.
    andere.entsperren();
    EXPECT_TRUE(buecher() == gebucht);
    EXPECT_EQ(buecher().at(QStringLiteral("FMärz.KON")), vorher.at(QStringLiteral("FMärz.KON")));
    // Two messages in this order: the first names the file that could not be read, the second says
    // that the closing was not carried out.
    ASSERT_EQ(meldungen_.meldungen().size(), 2);
    EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(QStringLiteral("F8400.KON")));
    EXPECT_TRUE(meldungen_.meldungen()[1].text.contains(QStringLiteral("nicht durchgeführt")));
    // Free again, the closing takes the new booking.
    monatsabschluss_rechnen(QStringLiteral("März"), 3);
    EXPECT_EQ(Monatstabelle[3].SummeHaben, 250);
}

// The first index is the month and the second the account, counted from 1 in chart order. Expenses
// are negative and revenue positive, so a plain sum gives the month's result: -100 + 0 + 250 =
// 150. The count of 3 includes 4200, which has no booking.
TEST_F(Monatsabschluss, UebersichtNachMonaten) {
    ASSERT_TRUE(buchen("1", "10.03", "4000", "1200", 100));
    ASSERT_TRUE(buchen("2", "11.03", "1200", "8400", 250));
    ASSERT_TRUE(buchen("3", "11.00", "1200", "8400", 1));  // month 0: not shown
    ASSERT_TRUE(buchen_art("00010", "31.12", "8400", "8020", 251));
    const int n = erfolgsuebersicht_fuellen();
    ASSERT_EQ(n, 3);  // 4000, 4200, 8400
    EXPECT_EQ(Erfolgsuebersicht[3][1], -100);
    EXPECT_EQ(Erfolgsuebersicht[3][2], 0);
    EXPECT_EQ(Erfolgsuebersicht[3][3], 250);
    // The booking without a month lands in row 0, apart from the twelve months.
    EXPECT_EQ(Erfolgsuebersicht[0][3], 1);
    EXPECT_EQ(Erfolgsuebersicht[12][3], 0);  // the closing booking stays out
    EXPECT_EQ(erfolgsuebersicht_summe(3, n), 150);
}

// Each list holds the accounts with a balance on its own side, and the balance is positive in
// both. The closing booking of 250 would bring 8400 to zero and empty the revenue list if it were
// counted.
TEST_F(Monatsabschluss, VergleichDerErloeseUndAufwendungen) {
    ASSERT_TRUE(buchen("1", "10.03", "4000", "1200", 100.10));
    ASSERT_TRUE(buchen("2", "11.03", "1200", "8400", 250));
    ASSERT_TRUE(buchen("3", "11.04", "4200", "1200", 30));
    ASSERT_TRUE(buchen("4", "12.04", "1200", "4200", 30));  // S = H: in neither list
    ASSERT_TRUE(buchen_art("00010", "31.12", "8400", "8020", 250));
    const auto erloese = vergleichsliste_berechnen(true);
    ASSERT_EQ(erloese.size(), 1u);
    EXPECT_EQ(erloese[0].Konto, QStringLiteral("8400 "));
    EXPECT_EQ(erloese[0].Saldo, 250);
    const auto aufwand = vergleichsliste_berechnen(false);
    ASSERT_EQ(aufwand.size(), 1u);
    EXPECT_EQ(aufwand[0].Konto, QStringLiteral("4000 "));
    EXPECT_EQ(aufwand[0].Namen1, text_fest(QStringLiteral("Wareneingang"), 40));
    EXPECT_DOUBLE_EQ(aufwand[0].Saldo, 100.10);
}

// Every month has 31 slots, so a day lies at (month - 1) * 31 + day: 31.01 is 31, 01.02 is 32,
// 31.12 is 372. By this rule 30.02 has a slot too, 61.
TEST_F(Monatsabschluss, VerlaufNachTagen) {
    ASSERT_TRUE(buchen("1", "31.01", "1200", "8400", 100));
    ASSERT_TRUE(buchen("2", "01.02", "4000", "1200", 30));
    ASSERT_TRUE(buchen("3", "30.02", "1200", "8400", 5));
    ASSERT_TRUE(buchen("4", "31.12", "1200", "8400", 1000));
    // By the slot formula 32.03 would give 94, the place of 01.04, and 01.13 would give 373, past
    // the last day. The large amount makes any of them show at once in the running balance and the
    // maximum.
    for (const char* d : {"00.03", "32.03", "01.13"}) ASSERT_TRUE(buchen("x", d, "1200", "8400", 999999));
    const Tagesverlauf t = tagesverlauf_berechnen(50);
    EXPECT_EQ(t.felder[31].Haben, -100);
    EXPECT_EQ(t.felder[32].Soll, -30);
    EXPECT_EQ(t.felder[61].Haben, -5);
    // Slots before the first booking carry the opening value of 50. From there the balance runs
    // on: 50 + 100 = 150, less 30 is 120, plus 5 is 125, which holds until the last day adds 1000.
    EXPECT_EQ(t.felder[30].Stand, 50);
    EXPECT_EQ(t.felder[31].Stand, 150);
    EXPECT_EQ(t.felder[32].Stand, 120);
    EXPECT_EQ(t.felder[371].Stand, 125);
    EXPECT_EQ(t.felder[372].Stand, 1125);
    EXPECT_EQ(t.maximum, 1125);  // the last slot enters the scale; the odd dates are left out
}
