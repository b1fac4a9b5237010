// The depreciation schedule, the sorted list and the posting of a year's depreciation.
#include "jahrtest.h"

#include "books/buchen.h"
#include "books/nebendateien.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "planning/abschreibung.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QDir>
#include <QFile>

namespace {

// The schedule takes its yearly amount from dm for method 0 and from prozent for method 1, as the
// cases below show, so each case may leave the other at 0. The half-year flag is stored as -1 for
// true.
AfaSatz anlage(double wert, int jahre, int methode, double prozent, double dm, bool halbjahr = false) {
    AfaSatz s;
    s.Objekt = text_fest(QStringLiteral("PKW"), 40);
    s.Anschaffungswert = wert;
    s.Laufzeit = int16_t(jahre);
    s.Methode = int16_t(methode);
    s.SatzProzent = prozent;
    s.SatzDM = dm;
    s.Halbjahresregel = halbjahr ? -1 : 0;
    return s;
}

// One schedule to compute and the rows expected from it. The number of rows is part of the
// expectation, so an empty list means that no year may come out.
struct Planfall {
    const char* name;
    AfaSatz satz;
    std::vector<std::array<double, 3>> jahre;  // AB, AFA, EB
};

class AfaTabelle : public ::testing::TestWithParam<Planfall> {};

}  // namespace

// Compares the schedule row by row with the expected figures, and the year numbers with 1, 2, 3
// and so on.
TEST_P(AfaTabelle, JahrFuerJahr) {
    const Planfall& f = GetParam();
    const QList<AfaJahr> t = afa_tabelle_berechnen(f.satz);
    // Must stop the test on a mismatch, because the loop below indexes the result by the expected
    // row count.
    ASSERT_EQ(size_t(t.size()), f.jahre.size());
    for (size_t k = 0; k < f.jahre.size(); ++k) {
        EXPECT_EQ(t[qsizetype(k)].Jahr, int(k + 1));
        EXPECT_DOUBLE_EQ(t[qsizetype(k)].AB, f.jahre[k][0]) << k;
        EXPECT_DOUBLE_EQ(t[qsizetype(k)].AFA, f.jahre[k][1]) << k;
        EXPECT_DOUBLE_EQ(t[qsizetype(k)].EB, f.jahre[k][2]) << k;
    }
}

// With the half-year rule a life of 4 years gives 5 rows: 125, three times 250, then 125, which
// again sums to 1000. The declining case rounds each year before the next one starts: 999.99 * 30
// % / 2 = 149.9985 becomes 150.00, 849.99 * 30 % = 254.997 becomes 255.00, and 594.99 * 30 % / 2 =
// 89.2485 becomes 89.25, leaving 505.74. The last argument puts the case name into the test name,
// so names must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Faelle, AfaTabelle,
    ::testing::Values(
        Planfall{
            "linear", anlage(1000, 4, 0, 25, 250), {{1000, 250, 750}, {750, 250, 500}, {500, 250, 250}, {250, 250, 0}}},
        Planfall{"linear_halbjahr",
                 anlage(1000, 4, 0, 25, 250, true),
                 {{1000, 125, 875}, {875, 250, 625}, {625, 250, 375}, {375, 250, 125}, {125, 125, 0}}},
        Planfall{"degressiv", anlage(1000, 3, 1, 20, 0), {{1000, 200, 800}, {800, 160, 640}, {640, 128, 512}}},
        // Half-year rule on the declining method: first and last year halved, cents rounded.
        Planfall{"degressiv_halbjahr",
                 anlage(999.99, 2, 1, 30, 0, true),
                 {{999.99, 150.0, 849.99}, {849.99, 255.0, 594.99}, {594.99, 89.25, 505.74}}},
        // A too large amount drives the closing value below zero; the schedule goes on.
        Planfall{"negativ", anlage(500, 3, 0, 0, 200), {{500, 200, 300}, {300, 200, 100}, {100, 200, -100}}},
        // A useful life of 0 or a negative one from a damaged file: no year.
        Planfall{"ohne_laufzeit", anlage(500, 0, 0, 0, 100, true), {}},
        Planfall{"negative_laufzeit", anlage(500, -3, 1, 10, 0), {}}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(AfaTabellenzeile, JahrUndDreiBetraegeInFestenBreiten) {
    EURO_WAEHRUNG = 0;
    // The year takes 3 places, two blanks follow, then three columns of 13. An amount of 0 is
    // printed as 13 blanks, not as "0,00".
    EXPECT_EQ(afa_tabellenzeile(AfaJahr{4, 250, 250, 0}),
              QStringLiteral("  4         250,00       250,00             "));
    EXPECT_EQ(afa_tabellenzeile(AfaJahr{12, 100, 200, -100}),
              QStringLiteral(" 12         100,00       200,00      -100,00"));
}

TEST(AfaTabellenzeile, EuroAnzeigeRechnetNurDieAnzeigeUm) {
    // The factor is a global, so it is kept here and put back at the end for the tests that
    // follow.
    const double faktor = EURO_FAKTOR;
    EURO_WAEHRUNG = -1;
    EURO_FAKTOR = 0.5;
    const QList<AfaJahr> t = afa_tabelle_berechnen(anlage(1000, 2, 1, 20, 0));
    ASSERT_EQ(t.size(), 2);
    EXPECT_DOUBLE_EQ(t[1].AB, 800);  // the schedule stays in DM
    // Year 2 opens at 1000 - 200 = 800 and loses 20 %, 160, which leaves 640; the factor 0.5 turns
    // these into 400, 80 and 320 in the printed line only.
    EXPECT_EQ(afa_tabellenzeile(t[1]), QStringLiteral("  2         400,00        80,00       320,00"));
    EURO_WAEHRUNG = 0;
    EURO_FAKTOR = faktor;
}

TEST(AfaTabelle, LaufzeitEinerDateiIstBegrenzt) {
    // 32000 still fits the 16-bit field, so the limit seen here comes from the calculation and not
    // from the conversion in anlage.
    EXPECT_EQ(afa_tabelle_berechnen(anlage(1000, 32000, 0, 0, 1)).size(), AFA_LAUFZEIT_MAX);
}

class AfaListe : public OrdnerTest {
protected:
    // The global list is emptied before and after each test, since it outlives the fixture.
    void SetUp() override {
        OrdnerTest::SetUp();
        Afaliste.fill(AfaSatz{});
        Afa_Letzter = 0;
    }
    void TearDown() override {
        Afaliste.fill(AfaSatz{});
        Afa_Letzter = 0;
        OrdnerTest::TearDown();
    }
    // A new asset put into the entries as the list's file takes it.
    Eintragsergebnis<AfaSatz> einfuegen(const QString& name) {
        // The record holds nothing but a name, which is enough for testing order and capacity. The
        // missing old record makes this an insert, and it works on eintraege_ alone, not on the
        // global list.
        AfaSatz s;
        s.Objekt = text_fest(name, 40);
        return eintrag_anwenden(afa_art(), eintraege_, {std::nullopt, s});
    }
    QStringList namen() const {
        QStringList r;
        for (const AfaSatz& s : eintraege_) r << rechts_trimmen(s.Objekt);
        return r;
    }
    QList<AfaSatz> eintraege_;
    // A complete entry that the tests spoil in one place at a time. The depreciation account is
    // left empty on purpose, because an asset may do without it.
    static AfaEingabe eingabe() {
        AfaEingabe e;
        e.Objekt = QStringLiteral("Drucker");
        e.Datum = QStringLiteral("15.03.2024");
        e.Anlagenkonto = QStringLiteral("0200");
        e.Wert = QStringLiteral("1200.50");
        e.Laufzeit = QStringLiteral("3");
        e.SatzProzent = QStringLiteral("33.33");
        e.SatzDM = QStringLiteral("400.17");
        return e;
    }
};

TEST_F(AfaListe, SortiertNachZeichencodeGleicheNamenDavor) {
    // Capital letters have lower codes than small ones, so "auto" goes in first and ends up last,
    // behind "Zelt". The second "Auto" is kept as an entry of its own and does not replace the
    // first.
    for (const char* n : {"auto", "Bagger", "Auto", "Auto", "Zelt"})
        ASSERT_TRUE(einfuegen(QString::fromLatin1(n)).angewandt());
    EXPECT_EQ(namen(), QStringList({"Auto", "Auto", "Bagger", "Zelt", "auto"}));
}

TEST_F(AfaListe, HoechstensHundertfuenfzig) {
    // The numbers are padded to three digits, which keeps all names distinct and in rising order.
    // Once the list is full the insert reports voll and leaves the size as it was.
    for (int i = 0; i < AFA_MAX; ++i)
        ASSERT_TRUE(einfuegen(QStringLiteral("A%1").arg(i, 3, 10, QLatin1Char('0'))).angewandt());
    EXPECT_EQ(einfuegen(QStringLiteral("Zuviel")).ausgang, Eintragsausgang::voll);
    EXPECT_EQ(eintraege_.size(), AFA_MAX);
}

TEST_F(AfaListe, EingabeVollstaendigUndGelesen) {
    AfaEingabe e = eingabe();
    EXPECT_EQ(afa_eingabe_luecke(e), std::nullopt);
    AfaSatz s;
    ASSERT_TRUE(afa_eingabe_lesen(e, s));
    EXPECT_EQ(s.Objekt, text_fest(QStringLiteral("Drucker"), 40));
    // The date is kept as a day number in a double, so the expected value needs the same
    // conversion.
    EXPECT_EQ(s.Anschaffungstag, double(tagnummer(QDate(2024, 3, 15))));
    EXPECT_DOUBLE_EQ(s.Anschaffungswert, 1200.5);
    EXPECT_EQ(s.Laufzeit, 3);
    // An empty depreciation account is read as five blanks, the fixed width of an account number,
    // not as an empty string.
    EXPECT_EQ(s.Abschreibungskonto, QStringLiteral("     "));
    // Each empty field the asset needs is the one named.
    const std::pair<QString AfaEingabe::*, AfaFeld> felder[] = {{&AfaEingabe::Objekt, AfaFeld::Objekt},
                                                                {&AfaEingabe::Datum, AfaFeld::Datum},
                                                                {&AfaEingabe::Anlagenkonto, AfaFeld::Anlagenkonto},
                                                                {&AfaEingabe::Wert, AfaFeld::Wert},
                                                                {&AfaEingabe::Laufzeit, AfaFeld::Laufzeit},
                                                                {&AfaEingabe::SatzProzent, AfaFeld::SatzProzent},
                                                                {&AfaEingabe::SatzDM, AfaFeld::SatzDM}};
    // Every round starts from a fresh complete entry, so exactly one field is empty and the
    // reported gap can only be that one.
    for (const auto& [feld, art] : felder) {
        AfaEingabe leer = eingabe();
        leer.*feld = QString();
        EXPECT_EQ(afa_eingabe_luecke(leer), art);
    }
    AfaEingabe ohne_abschreibungskonto = eingabe();
    ohne_abschreibungskonto.Abschreibungskonto.clear();
    EXPECT_EQ(afa_eingabe_luecke(ohne_abschreibungskonto), std::nullopt);
}

TEST_F(AfaListe, LaufzeitAusserhalbDesBereichsWirdAbgewiesen) {
    // 0 and 101 lie just outside the range, -2 is negative, and 70000 does not fit the 16-bit
    // field: cut down to it, it would turn into 4464.
    for (const char* jahre : {"0", "101", "70000", "-2"}) {
        AfaEingabe e = eingabe();
        e.Laufzeit = QString::fromLatin1(jahre);
        AfaSatz s;
        // The 7 is a marker: a refused entry must leave the useful life in the record as it was.
        s.Laufzeit = 7;
        EXPECT_FALSE(afa_eingabe_lesen(e, s)) << jahre;
        EXPECT_EQ(s.Laufzeit, 7);
    }
    // One message for each of the four refused values.
    EXPECT_EQ(meldungen_.meldungen().size(), 4);
}

// The depreciation of a year posted into a year with the asset account 0200 and the
// depreciation account 4830.
class AfaBuchen : public JahrTest {
protected:
    // The accounts have to be entered before jahr_anlegen, which writes the year from them.
    void SetUp() override {
        JahrTest::SetUp();
        Buchungsjahr = QStringLiteral("2024");
        Jahresstatus = 0;
        EURO_WAEHRUNG = 0;
        konto_eintragen(0, 20, QStringLiteral("0200"), QStringLiteral("PKW"));
        konto_eintragen(4, 83, QStringLiteral("4830"));
        konto_eintragen(1, 20, QStringLiteral("1200"));
        jahr_anlegen();
    }
    void TearDown() override {
        Buchungsjahr.clear();
        Jahresstatus = 0;
        JahrTest::TearDown();
    }
    // The accounts are passed as the window shows them, number and name together; the booking
    // takes the number from the front. The date has no year, and the amount is text so that a test
    // can also leave it empty.
    static AfaBuchungsdaten daten(const QString& betrag) {
        return {QStringLiteral("4830  Konto 4830"),
                QStringLiteral("0200  Konto 0200"),
                betrag,
                QStringLiteral("AFA/SBK"),
                QStringLiteral("31.12"),
                QStringLiteral("PKW")};
    }
    qint64 journalsaetze() const { return inhalt(QStringLiteral("FJOURNAL.KON")).size() / JOURNALSATZ_LAENGE; }
    QStringList titel() const {
        QStringList r;
        for (const GezeigteMeldung& m : meldungen_.meldungen()) r << m.titel;
        return r;
    }
};

TEST_F(AfaBuchen, BuchungMitTextenUndKonten) {
    // Puts 1000 on the asset account first. With that balance above 250 the question about a low
    // balance does not come up, and the single Yes below goes to the confirmation.
    ASSERT_TRUE(
        buchen(QStringLiteral("1"), QStringLiteral("02.01"), QStringLiteral("0200"), QStringLiteral("1200"), 1000));
    meldungen_.antworten({ANTWORT_JA});
    EXPECT_EQ(afa_buchen(daten(QStringLiteral("250")), nullptr), AfaBuchungsausgang::Gebucht);
    ASSERT_EQ(journalsaetze(), 2);
    // Records count from 1, so 2 is the depreciation, behind the opening booking.
    const JournalSatz j =
        JournalSatz::aus_satz(Satz(satz_bytes(QStringLiteral("FJOURNAL.KON"), JOURNALSATZ_LAENGE, 2)));
    EXPECT_EQ(j.Beleg, text_fest(QStringLiteral("AFA/SBK"), 9));
    EXPECT_EQ(j.Datum, QStringLiteral("31.12"));
    EXPECT_EQ(j.Soll, QStringLiteral("4830 "));
    EXPECT_EQ(j.Haben, QStringLiteral("0200 "));
    EXPECT_DOUBLE_EQ(j.Betrag, 250);
    EXPECT_EQ(j.Text1, text_fest(QStringLiteral("Abschreibung PKW"), 40));
    EXPECT_EQ(j.Text2, text_fest(QStringLiteral("4830  Konto 4830 / 0200  Konto 0200"), 40));
    EXPECT_EQ(rechts_trimmen(j.Text3), QString());
    // Even a plain booking fills the split fields: the debit account stands in slot 0 and the
    // credit account in slot 4, each with the full amount.
    EXPECT_EQ(j.Splittkonten[0], QStringLiteral("4830 "));
    EXPECT_EQ(j.Splittkonten[4], QStringLiteral("0200 "));
    EXPECT_DOUBLE_EQ(j.Splittbetraege[0], 250);
    EXPECT_DOUBLE_EQ(j.Splittbetraege[4], 250);
    // The confirmation shows the booking; success comes after it.
    ASSERT_EQ(titel(), QStringList({"AFA", "AFA-Buchung"}));
    EXPECT_EQ(meldungen_.meldungen()[0].text.toStdString(),
              "Wollen Sie wirklich diese Buchung durchführen ?\r\rAFA/SBK        31.12\r"
              "4830  Konto 4830 / 0200  Konto 0200              250.00\rAbschreibung PKW");
    EXPECT_EQ(meldungen_.meldungen()[1].text, QStringLiteral("Buchung ist erfolgt !"));
}

// Nothing was booked on 0200, so its balance 0.00 is below 250 and the question comes before the
// confirmation. No ends the posting with a second box, which has no title.
TEST_F(AfaBuchen, GeringerSaldoFragtNeinBuchtNichts) {
    meldungen_.antworten({ANTWORT_NEIN});
    EXPECT_EQ(afa_buchen(daten(QStringLiteral("250")), nullptr), AfaBuchungsausgang::Abgewiesen);
    EXPECT_EQ(journalsaetze(), 0);
    EXPECT_EQ(titel(), QStringList({"geringer Saldo", QString()}));
    EXPECT_EQ(meldungen_.meldungen()[0].text.toStdString(),
              "Achtung, auf diesem Konto ist der Saldo geringer, als der AFA-Betrag. Wollen Sie "
              "trotzdem buchen ?\rSaldo: 0.00/ AFA-Betrag 250.00");
    EXPECT_EQ(meldungen_.meldungen()[1].text, QStringLiteral("Es erfolgte keine Buchung !"));
}

TEST_F(AfaBuchen, PruefungenVorDemBuchen) {
    struct Fall {
        AfaBuchungsdaten d;
        QString meldung;
    };
    // Each entry below differs from a valid one in a single value, so the message can be traced to
    // it.
    AfaBuchungsdaten ohne_soll = daten(QStringLiteral("10"));
    ohne_soll.Sollkonto = QStringLiteral("9999");
    AfaBuchungsdaten ohne_haben = daten(QStringLiteral("10"));
    ohne_haben.Habenkonto.clear();
    AfaBuchungsdaten tag = daten(QStringLiteral("10"));
    tag.Datum = QStringLiteral("30.02");
    AfaBuchungsdaten tag0 = daten(QStringLiteral("10"));
    tag0.Datum = QStringLiteral("00.05");
    AfaBuchungsdaten monat = daten(QStringLiteral("10"));
    monat.Datum = QStringLiteral("12.13");
    for (const Fall& f : {Fall{ohne_soll, QStringLiteral("Soll-Konto existiert nicht !")},
                          Fall{ohne_haben, QStringLiteral("Haben-Konto existiert nicht !")},
                          Fall{tag, QStringLiteral("Solche Tage gibt es nicht !")},
                          Fall{tag0, QStringLiteral("Solche Tage gibt es nicht !")},
                          Fall{monat, QStringLiteral("Solche Monate gibt es nicht !")}}) {
        // No answer is prepared here: these checks refuse with one notice before any question is
        // asked. The messages are cleared so that each case counts only its own.
        meldungen_.leeren();
        EXPECT_EQ(afa_buchen(f.d, nullptr), AfaBuchungsausgang::Abgewiesen) << f.meldung.toStdString();
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        EXPECT_EQ(meldungen_.meldungen()[0].text, f.meldung);
    }
    // 29.02 exists in 2024.
    ASSERT_TRUE(
        buchen(QStringLiteral("1"), QStringLiteral("02.01"), QStringLiteral("0200"), QStringLiteral("1200"), 1000));
    AfaBuchungsdaten schalttag = daten(QStringLiteral("10"));
    schalttag.Datum = QStringLiteral("29.02");
    meldungen_.antworten({ANTWORT_JA});
    EXPECT_EQ(afa_buchen(schalttag, nullptr), AfaBuchungsausgang::Gebucht);
    EXPECT_EQ(journalsaetze(), 2);
}

TEST_F(AfaBuchen, LeererBetragNachDerBestaetigungAbgewiesen) {
    // Although 0200 holds nothing, an empty amount raises no balance question; the Yes answers the
    // confirmation, and the refusal follows only after it.
    meldungen_.antworten({ANTWORT_JA});
    EXPECT_EQ(afa_buchen(daten(QString()), nullptr), AfaBuchungsausgang::Abgewiesen);
    EXPECT_EQ(titel(), QStringList({"AFA", "AFA-Fehler"}));
    EXPECT_EQ(meldungen_.meldungen()[1].text, QStringLiteral("Es ist leider keine Buchung erfolgt !"));
    EXPECT_EQ(journalsaetze(), 0);
}

TEST_F(AfaBuchen, AbgeschlossenesJahrBuchtNichts) {
    // A closed year is refused without a single box, unlike the faulty entries above.
    Jahresstatus = -1;
    EXPECT_EQ(afa_buchen(daten(QStringLiteral("10")), nullptr), AfaBuchungsausgang::Abgewiesen);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_EQ(journalsaetze(), 0);
}

TEST_F(AfaBuchen, FehlgeschlageneBuchungMeldetKeinenErfolg) {
    ASSERT_TRUE(
        buchen(QStringLiteral("1"), QStringLiteral("02.01"), QStringLiteral("0200"), QStringLiteral("1200"), 1000));
    // The depreciation account's file cannot be written: the books refuse the booking.
    const QString datei = kontenblatt_pfad(QStringLiteral("2024"), QStringLiteral("4830 "));
    // A folder under the file's own name makes opening it for writing fail, wherever the tests
    // run. The account number in the path carries its trailing blank, as stored.
    ASSERT_TRUE(QFile::remove(datei));
    ASSERT_TRUE(QDir().mkpath(datei));
    meldungen_.antworten({ANTWORT_JA});
    EXPECT_EQ(afa_buchen(daten(QStringLiteral("250")), nullptr), AfaBuchungsausgang::Fehlgeschlagen);
    for (const GezeigteMeldung& m : meldungen_.meldungen())
        EXPECT_NE(m.text.toStdString(), "Buchung ist erfolgt !") << m.titel.toStdString();
    // Only the opening booking remains: the refused one must not leave a journal record behind.
    EXPECT_EQ(journalsaetze(), 1);
}
