// The cost-allocation sheet: the account values of the normal bookings, the columns by
// percentage or amount, the rows rebuilt from the chart with their factors, the .BAB file;
// the statistics of one account by month and by day.
#include "abschlussjahr.h"

#include "books/buchen.h"
#include "closing/bab.h"
#include "closing/kontostatistik.h"
#include "foundation/nebendateiliste.h"
#include "platform/dateien.h"
#include "platform/satzdatei.h"

#include <QList>
#include <QMap>

namespace {

class Kostenblatt : public AbschlussJahr {
protected:
    void SetUp() override {
        AbschlussJahr::SetUp();
        BabTabelle = BabTabelleSatz();
    }
    void TearDown() override {
        BabTabelle = BabTabelleSatz();
        BabHerkunft = Babherkunft();
        AbschlussJahr::TearDown();
    }
    static BabSatz& zeile(int i) { return BabTabelle.zeilen[size_t(i)]; }
};

TEST_F(Kostenblatt, KontowertNurAusNormalenBuchungen) {
    ASSERT_TRUE(buchen("1", "10.02", "4000", "1200", 1000));
    ASSERT_TRUE(buchen("2", "03.03", "1200", "4000", 200));
    ASSERT_TRUE(buchen_art("00001", "01.01", "4000", "8000", 700, "E", "Test"));  // opening balance: never counted
    ASSERT_TRUE(buchen("3", "05.03", "1400", "8400", 300));
    EXPECT_EQ(bab_kontowert_berechnen(0, 4, 0), 800);
    EXPECT_EQ(bab_kontowert_berechnen(0, 4, 2), 1000);
    EXPECT_EQ(bab_kontowert_berechnen(0, 4, 3), -200);
    EXPECT_EQ(bab_kontowert_berechnen(0, 4, 1), 0);
    EXPECT_EQ(bab_kontowert_berechnen(40, 8, 0), -300);
    EXPECT_EQ(bab_kontowert_berechnen(20, 0, 0), 0);  // 0200 without bookings
}

TEST_F(Kostenblatt, SpaltenNachProzentOderBetragUndFreieZeilen) {
    ASSERT_TRUE(buchen("1", "10.02", "4000", "1200", 1000));
    ASSERT_TRUE(buchen("2", "03.03", "1200", "4000", 200));
    ASSERT_TRUE(buchen("3", "05.03", "1400", "8400", 300));
    bab_zeilen_aufbauen();
    // The profit-and-loss accounts in chart order: class outside, slot inside.
    ASSERT_EQ(BabTabelle.anzahl, 3);
    EXPECT_EQ(zeile(1).Nummer, QStringLiteral("4000 "));
    EXPECT_EQ(zeile(2).Nummer, QStringLiteral("4200 "));
    EXPECT_EQ(zeile(3).Nummer, QStringLiteral("8400 "));
    EXPECT_EQ(zeile(1).Text, text_fest(QStringLiteral("Wareneingang"), 40));
    zeile(1).Modus = {0, 0, 0, 0, 1, 0};
    zeile(1).Prozent = {10, 0, 0, 0, 0, 0};
    zeile(1).Betrag = {0, 0, 0, 0, 500, 0};
    zeile(3).Prozent = {0, 50, 0, 0, 0, 100};
    BabSatz* frei = bab_zeile_anhaengen();
    ASSERT_NE(frei, nullptr);
    frei->Art = 1;
    frei->Nummer = QStringLiteral("K1");
    frei->Modus = {9, 9, 9, 9, 9, 9};  // no mode: no column is touched
    frei->Werte = {0, 0, 0, 0, 0, 0, 40, 0};

    bab_berechnen();
    EXPECT_EQ(zeile(1).Werte, (std::array<double, 8>{800, 0, 80, 0, 0, 0, 500, 0}));
    EXPECT_EQ(zeile(2).Werte, (std::array<double, 8>{}));
    EXPECT_EQ(zeile(3).Werte, (std::array<double, 8>{0, 300, 0, 150, 0, 0, 0, 300}));
    EXPECT_EQ(zeile(4).Werte, (std::array<double, 8>{0, 0, 0, 0, 0, 0, 40, 0}));
    EXPECT_EQ(BabTabelle.Summen, (std::array<double, 8>{800, 300, 80, 150, 0, 0, 540, 300}));

    // The month calculation takes the bookings of that month only.
    bab_berechnen(3);
    EXPECT_EQ(zeile(1).Werte[0], 0);
    EXPECT_EQ(zeile(1).Werte[1], 200);
    EXPECT_EQ(zeile(1).Werte[2], 20);
    EXPECT_EQ(zeile(3).Werte[1], 300);
}

TEST_F(Kostenblatt, ZeilenBehaltenIhreFaktorenBeimKontoUndNeueZeilenSindLeer) {
    // A sheet of another chart order: 8400 first, an account that no longer exists, a free row.
    BabTabelle.anzahl = 3;
    zeile(1).Nummer = QStringLiteral("8400 ");
    zeile(1).Prozent = {25, 0, 0, 0, 0, 0};
    zeile(1).Werte = {0, 300, 75, 0, 0, 0, 0, 0};
    zeile(2).Nummer = QStringLiteral("4711 ");
    zeile(2).Prozent = {99, 0, 0, 0, 0, 0};
    zeile(3).Art = 1;
    zeile(3).Nummer = QStringLiteral("F1");
    zeile(3).Werte = {1, 2, 3, 4, 5, 6, 7, 8};
    zeile(7).Werte = {9, 9, 9, 9, 9, 9, 9, 9};  // left over from a longer sheet
    bab_zeilen_aufbauen();
    ASSERT_EQ(BabTabelle.anzahl, 4);
    EXPECT_EQ(zeile(1).Nummer, QStringLiteral("4000 "));
    EXPECT_EQ(zeile(1).Prozent[0], 0);
    EXPECT_EQ(zeile(3).Nummer, QStringLiteral("8400 "));
    EXPECT_EQ(zeile(3).Prozent[0], 25);
    EXPECT_EQ(zeile(3).Werte[2], 75);
    EXPECT_EQ(zeile(4).Nummer, QStringLiteral("F1"));
    EXPECT_EQ(zeile(4).Werte[7], 8);
    BabSatz* neu = bab_zeile_anhaengen();
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->Werte, (std::array<double, 8>{}));
    BabTabelle.anzahl = BABZEILEN;
    EXPECT_EQ(bab_zeile_anhaengen(), nullptr);
    EXPECT_EQ(BabTabelle.anzahl, BABZEILEN);
}

TEST_F(Kostenblatt, DateiMitZeilenzahlUndPruefungen) {
    ASSERT_TRUE(buchen("1", "10.02", "4000", "1200", 1000));
    bab_zeilen_aufbauen();
    zeile(1).Modus = {1, 0, 0, 0, 0, 1};
    zeile(1).Betrag = {12.5, 0, 0, 0, 0, -3};
    bab_berechnen();
    const QString name = programmordner() + QStringLiteral("kosten.txt");
    ASSERT_TRUE(bab_speichern(name));
    const QString datei = programmordner() + QStringLiteral("kosten.BAB");
    const QByteArray bytes = datei_lesen(datei);
    const QStringList zeilen = textzeilen_zerlegen(bytes);
    ASSERT_EQ(zeilen.size(), 3 + 34 * 4 + 8);  // 147 lines for three rows
    EXPECT_EQ(zeilen[0], QStringLiteral("BAB-1.0"));
    EXPECT_EQ(zeilen[2], QStringLiteral(" 3"));
    // Row 1 from line 3 + 34: number, text, kind, reserved, four reserved, the factors.
    const QStringList row1 = zeilen.mid(3 + 34, 34);
    EXPECT_EQ(row1.mid(0, 4), (QStringList{"4000 ", text_fest(QStringLiteral("Wareneingang"), 40), " 0", " 0"}));
    EXPECT_EQ(row1.mid(8, 6), (QStringList{" 1", " 0", " 0", " 0", " 12.5", " 0"}));
    EXPECT_EQ(row1.mid(20, 6), (QStringList{" 0", " 1", " 0", " 0", " 0", "-3"}));
    EXPECT_EQ(row1.mid(26, 8), (QStringList{" 1000", " 0", " 12.5", " 0", " 0", " 0", " 0", "-3"}));
    EXPECT_EQ(zeilen.mid(3 + 34 * 4), (QStringList{" 1000", " 0", " 12.5", " 0", " 0", " 0", " 0", "-3"}));

    // Loaded into an empty sheet it gives the same bytes (dated as stored).
    BabTabelle = BabTabelleSatz();
    ASSERT_EQ(bab_laden(name), Babladung::Gelesen);
    EXPECT_EQ(bab_inhalt(zeilen[1]), bytes);

    // An older tag, a count beyond the sheet, a file cut short: the sheet stays as it is.
    const auto schreiben = [&](QStringList z) { ASSERT_TRUE(textdatei_schreiben(datei, z)); };
    const struct {
        QStringList zeilen;
        Babladung erwartet;
    } faelle[] = {
        {{"BAB-0.9", "01.01.2024", " 0"}, Babladung::Fremd},
        {{"BAB-1.0", "01.01.2024", " 2971"}, Babladung::Beschaedigt},
        {{"BAB-1.0", "01.01.2024", "-1"}, Babladung::Beschaedigt},
        {zeilen.mid(0, 100), Babladung::Beschaedigt},
    };
    for (const auto& f : faelle) {
        schreiben(f.zeilen);
        EXPECT_EQ(bab_laden(name), f.erwartet);
        EXPECT_EQ(bab_inhalt(zeilen[1]), bytes);
    }
    EXPECT_EQ(bab_laden(programmordner() + QStringLiteral("fehlt")), Babladung::Fehlt);
    EXPECT_EQ(bab_dateiname(QStringLiteral("/a.b/c")), QStringLiteral("/a.b/c.BAB"));
}

TEST_F(Kostenblatt, KontostatistikNachMonatUndTag) {
    ASSERT_TRUE(buchen_art("00001", "01.01", "1200", "8000", 500, "E", "Test"));
    ASSERT_TRUE(buchen("1", "31.01", "1200", "8400", 100));
    ASSERT_TRUE(buchen("2", "01.02", "4000", "1200", 250.5));
    // A record with a date that is no "dd.mm" of the year counts in neither statistics.
    {
        KontenblattSatz k;
        k.Buchungsartcode = QStringLiteral("00000");
        k.Datum = QStringLiteral("00.13");
        k.Sollbetrag = 999;
        Satzdatei d;
        d.oeffnen(pfad(QStringLiteral("F1200.KON")), KONTENBLATTSATZ_LAENGE, false);
        d.anhaengen(k.satz());
    }
    const Monatsstatistik m = monatsstatistik_rechnen(QStringLiteral("1200"));
    EXPECT_EQ(m.Soll[1], 100);  // the opening balance of 01.01 is no January movement
    EXPECT_EQ(m.Haben[2], 250.5);
    EXPECT_EQ(m.Skala, 250.5);
    const Jahresstatistik j = jahresstatistik_rechnen(QStringLiteral("1200"));
    EXPECT_EQ(j.Soll[1], 500);  // every kind counts here
    EXPECT_EQ(j.Soll[31], 100);
    EXPECT_EQ(j.Haben[32], 250.5);
    EXPECT_EQ(j.Saldo[30], 500);
    EXPECT_EQ(j.Saldo[31], 600);
    EXPECT_EQ(j.Saldo[TAGESSLOTS], 349.5);
    EXPECT_EQ(j.Skala, 600);
    EXPECT_EQ(tagesslot(31, 1), 31);
    EXPECT_EQ(tagesslot(1, 2), 32);
    EXPECT_EQ(tagesslot(0, 2), 0);
    // An account without bookings, and one without a file.
    EXPECT_EQ(monatsstatistik_rechnen(QStringLiteral("0200")).Skala, 0);
    EXPECT_EQ(jahresstatistik_rechnen(QStringLiteral("9999")).Skala, 0);
}

// Stored onto the file it was loaded from, the sheet's changed and added rows go onto the file
// as it stands, row by row: a row another workstation added there stays, so does its change of
// another row, and its change of a row this sheet changed too is not overwritten (refused); the
// sums are those of the rows stored and the sheet is the file afterwards. Stored under another
// name, the sheet is a new document, written whole.
TEST_F(Kostenblatt, SpeichernAufDieGeladeneDateiZeileFuerZeile) {
    const auto frei = [](const char* nummer, double wert) {
        BabSatz z;
        z.Art = 1;
        z.Nummer = QLatin1String(nummer);
        z.Werte[0] = wert;
        return z;
    };
    // The rows of a file by number (column 2), and its sum of column 2 under "Summe".
    const auto datei = [this](const QString& pfad) {
        BabTabelleSatz t;
        EXPECT_TRUE(nebendatei_stand(bab_art(), datei_lesen(pfad), pfad, t));
        QMap<QString, double> r{{QStringLiteral("Summe"), t.Summen[0]}};
        for (int i = 1; i <= t.anzahl; ++i) r.insert(t.zeilen[size_t(i)].Nummer, t.zeilen[size_t(i)].Werte[0]);
        return r;
    };
    const auto stelle = [](const char* nummer) {
        for (int i = 1; i <= BabTabelle.anzahl; ++i)
            if (BabTabelle.zeilen[size_t(i)].Nummer == QLatin1String(nummer)) return i;
        ADD_FAILURE() << nummer;
        return 0;
    };
    const QString name = programmordner() + QStringLiteral("KOSTEN");
    const QString kosten = programmordner() + QStringLiteral("KOSTEN.BAB");
    for (const BabSatz& z : {frei("K03", 3), frei("K05", 5), frei("K07", 7)}) *bab_zeile_anhaengen() = z;
    ASSERT_TRUE(bab_speichern(name));
    ASSERT_EQ(bab_laden(name), Babladung::Gelesen);

    // Another workstation loads the file, changes K05, adds K09 and stores.
    const BabTabelleSatz a = BabTabelle;
    const Babherkunft a_herkunft = BabHerkunft;
    ASSERT_EQ(bab_laden(name), Babladung::Gelesen);
    BabTabelle.zeilen[size_t(stelle("K05"))].Werte[0] = 50;
    *bab_zeile_anhaengen() = frei("K09", 9);
    QList<Eintragsausgang> abgelehnt;
    ASSERT_TRUE(bab_speichern(name, nullptr, &abgelehnt));
    EXPECT_TRUE(abgelehnt.isEmpty());
    BabTabelle = a;
    BabHerkunft = a_herkunft;

    // This sheet changes K03 and K05 and adds K20.
    BabTabelle.zeilen[size_t(stelle("K03"))].Werte[0] = 30;
    BabTabelle.zeilen[size_t(stelle("K05"))].Werte[0] = 55;
    *bab_zeile_anhaengen() = frei("K20", 20);
    ASSERT_TRUE(bab_speichern(name, nullptr, &abgelehnt));
    EXPECT_EQ(abgelehnt, QList<Eintragsausgang>{Eintragsausgang::fremd_geaendert});
    const QMap<QString, double> stand{{"K03", 30}, {"K05", 50}, {"K07", 7}, {"K09", 9}, {"K20", 20}, {"Summe", 116}};
    EXPECT_EQ(datei(kosten), stand);
    ASSERT_EQ(BabTabelle.anzahl, 5);
    EXPECT_EQ(BabTabelle.zeilen[size_t(stelle("K05"))].Werte[0], 50);
    EXPECT_EQ(BabTabelle.Summen[0], 116);

    // Under another name: the sheet whole; the loaded file stays as it was.
    BabTabelle.zeilen[size_t(stelle("K03"))].Werte[0] = 31;
    ASSERT_TRUE(bab_speichern(programmordner() + QStringLiteral("ANDERS")));
    QMap<QString, double> anders = stand;
    anders[QStringLiteral("K03")] = 31;
    EXPECT_EQ(datei(programmordner() + QStringLiteral("ANDERS.BAB")), anders);
    EXPECT_EQ(datei(kosten), stand);
}

}  // namespace
