// Account statement and cash book printed from a small year.
#include "listentest.h"

#include "druckseiten.h"

#include "accounts/kontoauszug_druck.h"
#include "foundation/formate.h"
#include "printing/listenrahmen.h"

#include <functional>

namespace {
const double KONTOAUSZUG_DRUCK_EPS = 1e-6;

// Records like the test sink and calls a check at every text it receives.
class PruefendeAusgabe final : public Druckausgabe {
public:
    PruefendeAusgabe(Aufzeichnungsausgabe& ziel, std::function<void(const Druckoperation&)> pruefung)
        : ziel_(ziel), pruefung_(std::move(pruefung)) {}
    bool beginnen() override { return ziel_.beginnen(); }
    void ausgeben(const Druckoperation& op) override {
        ziel_.ausgeben(op);
        pruefung_(op);
    }
    bool beenden() override { return ziel_.beenden(); }
    double seitenbreite() const override { return ziel_.seitenbreite(); }
    double seitenhoehe() const override { return ziel_.seitenhoehe(); }

private:
    Aufzeichnungsausgabe& ziel_;
    std::function<void(const Druckoperation&)> pruefung_;
};

class KontoauszugTest : public ListenTest {
protected:
    // A zero sum as the amount format shows it.
    static QString null_betrag() { return betrag_formatieren(0.0, 0, -1, -1, 2); }
    void jahr_mit_kasse() {
        konto_eintragen(1, 0, QStringLiteral("1000"), QStringLiteral("KA"));
        KontoSatz& kasse = Kontentabelle[1][0];
        kasse.Namen1 = text_fest(QStringLiteral("Kasse"), 40);
        kasse.Namen2 = QString(40, QLatin1Char(' '));
        kasse.Namen3 = text_fest(QStringLiteral("Hauptkasse"), 40);
        konto_eintragen(1, 1, QStringLiteral("1200"), QStringLiteral("BK"));
        konto_eintragen(8, 0, QStringLiteral("8400"), QStringLiteral("ERL"));
        jahr_anlegen();
    }
    void buchen3(const char* beleg, const char* datum, const char* soll, const char* haben, double betrag,
                 const char* t1, const char* t2 = "", const char* t3 = "") {
        QString s = QString::fromUtf8(soll), h = QString::fromUtf8(haben);
        ASSERT_TRUE(konto_pruefen(s));
        const KontopositionSatz ps = Kontoposition;
        ASSERT_TRUE(konto_pruefen(h));
        const KontopositionSatz ph = Kontoposition;
        journalsatz_fuellen_einfach(QString::fromUtf8(beleg), QString::fromUtf8(datum), s, h, zahl_text(betrag),
                                    QString::fromUtf8(t1), QString::fromUtf8(t2), QString::fromUtf8(t3));
        ASSERT_TRUE(buchung_verbuchen(QStringLiteral("00000"), 0, nullptr, 0, ps.Klasse, ps.Slot, ph.Klasse, ph.Slot,
                                      Journalsatz.Betrag));
    }
    // The amount printed on the line of a word, with the column it ends at (cm), or empty.
    QPair<QString, double> betrag_neben(const QVector<Druckoperation>& ops, const QString& wort) const {
        const Druckoperation* w = text_suchen(ops, wort);
        if (!w) return {};
        for (const Druckoperation& op : ops)
            if (op.art == Druckoperationsart::Text && std::abs(op.y1 - w->y1) < KONTOAUSZUG_DRUCK_EPS && &op != w &&
                op.x1 < w->x1)
                return {op.text, ende(op) / 567};
        return {};
    }
    QStringList betraege_neben(const QVector<Druckoperation>& ops, const QString& wort) const {
        QStringList r = zeile(ops, wort);
        r.removeAll(wort);
        return r;
    }
};

TEST_F(KontoauszugTest, StatementHeadLinesAndClosingLines) {
    jahr_mit_kasse();
    buchen3("B-1", "05.01", "1000", "8400", 150, "Barverkauf", "Quittung 7", "");
    buchen3("B-2", "07.02", "1200", "1000", 80.4, "Einzahlung Bank");
    Druck_Zeile = 1;
    kontoauszug_drucken(ZIEL_DRUCKER, QStringLiteral("KA"), KONTOAUSZUG_DRUCKMENUE, 0);
    const auto& ops = drucker_.operationen;
    const double h = zeilenhoehe_tab();

    // Title in the first head font, two of its lines above FO_KA_BELEG_OBEN.
    const Druckoperation* titel = text_suchen(ops, QStringLiteral("Kontoauszug 2024, Stand: ") + heute());
    ASSERT_NE(titel, nullptr);
    EXPECT_EQ(titel->schrift, schrift("Arial", 12, true));
    EXPECT_NEAR(titel->y1, 5 * 567 - 2 * schriftmetrik().zeilenhoehe(schrift("Arial", 12, true)),
                KONTOAUSZUG_DRUCK_EPS);
    // The account found by its short code: number and short code bold on one line, then the
    // three names (the blank one too) at the date column.
    const Druckoperation* nummer = text_suchen(ops, QStringLiteral("1000"));
    ASSERT_NE(nummer, nullptr);
    EXPECT_EQ(nummer->schrift, schrift("Arial", 8, true));
    EXPECT_NEAR(nummer->x1, 0, KONTOAUSZUG_DRUCK_EPS);
    const Druckoperation* kurz = auf_zeile(ops, QStringLiteral("1000"), QStringLiteral("KA"));
    ASSERT_NE(kurz, nullptr);
    EXPECT_NEAR(kurz->x1, 2 * 567, KONTOAUSZUG_DRUCK_EPS);
    const Druckoperation* name1 = text_suchen(ops, QStringLiteral("Kasse"));
    const Druckoperation* name3 = text_suchen(ops, QStringLiteral("Hauptkasse"));
    ASSERT_TRUE(name1 && name3);
    EXPECT_EQ(name1->schrift, schrift("Arial", 8));
    EXPECT_NEAR(name1->y1, nummer->y1 + h, KONTOAUSZUG_DRUCK_EPS);
    EXPECT_NEAR(name3->y1, nummer->y1 + 3 * h, KONTOAUSZUG_DRUCK_EPS);

    // Column heads; the first booking stands right under the rule of the head row.
    EXPECT_EQ(zeile(ops, QStringLiteral("Geg.K")), QStringList({"Beleg", "Datum", "Geg.K", "Soll", "Haben", "Text"}));
    const Druckoperation* beleg = text_suchen(ops, QStringLiteral("Beleg"));
    const Druckoperation* erste = text_suchen(ops, QStringLiteral("ZEL-VO"));
    ASSERT_NE(erste, nullptr);  // the file's creation record is listed like a booking
    EXPECT_NEAR(erste->y1, beleg->y1 + h, KONTOAUSZUG_DRUCK_EPS);
    EXPECT_EQ(zeile(ops, QStringLiteral("B-1")), QStringList({"B-1", "05.01", "8400", "150,00", "Barverkauf"}));
    EXPECT_NEAR(ende(*auf_zeile(ops, QStringLiteral("B-1"), QStringLiteral("150,00"))), 6.5 * 567, 0.01);
    EXPECT_EQ(zeile(ops, QStringLiteral("B-2")), QStringList({"B-2", "07.02", "1200", "80,40", "Einzahlung Bank"}));
    EXPECT_NEAR(ende(*auf_zeile(ops, QStringLiteral("B-2"), QStringLiteral("80,40"))), 9 * 567, 0.01);
    // The second text on a line of its own; the empty third text leaves no line.
    const Druckoperation* t2 = text_suchen(ops, QStringLiteral("Quittung 7"));
    ASSERT_NE(t2, nullptr);
    EXPECT_NEAR(t2->x1, 12.5 * 567, KONTOAUSZUG_DRUCK_EPS);
    EXPECT_NEAR(t2->y1, text_suchen(ops, QStringLiteral("B-1"))->y1 + h, KONTOAUSZUG_DRUCK_EPS);
    EXPECT_NEAR(text_suchen(ops, QStringLiteral("B-2"))->y1, t2->y1 + h, KONTOAUSZUG_DRUCK_EPS);

    // Sums (zero shown) and the balance of a Soll excess in the Haben column.
    EXPECT_EQ(betraege_neben(ops, QStringLiteral("Summen")), QStringList({"150,00", "80,40"}));
    const auto saldo = betrag_neben(ops, QStringLiteral("Saldo"));
    EXPECT_EQ(saldo.first, "69,60");
    EXPECT_NEAR(saldo.second, 9, 1e-4);
    // Rule above the sums, two rules 80 twips apart below the balance.
    const auto linien = alle(Druckoperationsart::Linie);
    ASSERT_GE(linien.size(), 4);
    const Druckoperation* summen = text_suchen(ops, QStringLiteral("Summen"));
    EXPECT_NEAR(linien[linien.size() - 3].y1, summen->y1, KONTOAUSZUG_DRUCK_EPS);
    EXPECT_NEAR(linien[linien.size() - 2].y1, summen->y1 + 2 * h, KONTOAUSZUG_DRUCK_EPS);
    EXPECT_NEAR(linien.last().y1, summen->y1 + 2 * h + 80, KONTOAUSZUG_DRUCK_EPS);
    EXPECT_FALSE(buecherdatei(2).offen());
}

TEST_F(KontoauszugTest, MonthFilterAndEqualSums) {
    jahr_mit_kasse();
    buchen3("M-4", "30.04", "1000", "8400", 10, "April");
    buchen3("M-5", "02.05", "1000", "8400", 25, "Mai");
    buchen3("M-6", "31.05", "8400", "1000", 25, "Mai zurück");
    kontoauszug_drucken(ZIEL_DRUCKER, QStringLiteral("1000"), KONTOAUSZUG_KONTO, 5);
    const auto& ops = drucker_.operationen;
    EXPECT_EQ(text_suchen(ops, QStringLiteral("M-4")), nullptr);
    EXPECT_EQ(text_suchen(ops, QStringLiteral("ZEL-VO")), nullptr);
    EXPECT_NE(text_suchen(ops, QStringLiteral("M-5")), nullptr);
    EXPECT_NE(text_suchen(ops, QStringLiteral("M-6")), nullptr);
    EXPECT_EQ(betraege_neben(ops, QStringLiteral("Summen")), QStringList({"25,00", "25,00"}));
    EXPECT_TRUE(betraege_neben(ops, QStringLiteral("Saldo")).isEmpty());

    // A Haben excess goes into the Soll column.
    drucker_.operationen.clear();
    kontoauszug_drucken(ZIEL_DRUCKER, QStringLiteral("8400"), KONTOAUSZUG_KONTO, 0);
    const auto saldo = betrag_neben(drucker_.operationen, QStringLiteral("Saldo"));
    EXPECT_EQ(saldo.first, "10,00");
    EXPECT_NEAR(saldo.second, 6.5, 1e-4);
}

TEST_F(KontoauszugTest, UnknownAccountPrintsOnlyPageNumberAndSetUp) {
    jahr_mit_kasse();
    kontoauszug_drucken(ZIEL_DRUCKER, QStringLiteral("4711"), KONTOAUSZUG_DRUCKMENUE, 0);
    const auto& ops = drucker_.operationen;
    EXPECT_NE(text_suchen(ops, QStringLiteral("Seite:  1")), nullptr);
    EXPECT_EQ(text_suchen(ops, QStringLiteral("Kontoauszug 2024, Stand: ") + heute()), nullptr);
    EXPECT_EQ(text_suchen(ops, QStringLiteral("ZEL-VO")), nullptr);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

TEST_F(KontoauszugTest, MissingSheetFileShowsTheHeadsErrorBox) {
    jahr_mit_kasse();
    kontoauszug_drucken(ZIEL_DRUCKER, QStringLiteral("Januar"), KONTOAUSZUG_MONATSBLATT, 0);
    const auto& ops = drucker_.operationen;
    EXPECT_NE(text_suchen(ops, QStringLiteral("Monatsabschluß Januar 2024, Stand: ") + heute()), nullptr);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, "Fehler ! 53");
    EXPECT_TRUE(meldungen_.meldungen()[0].text.startsWith("Ein Fehler ist aufgetreten !\r"));
    EXPECT_EQ(meldungen_.meldungen()[0].stil, 0);
    // Nothing was made: the sheet file does not exist after the run.
    EXPECT_FALSE(QFile::exists(pfad(QStringLiteral("FJanuar.KON"))));
    EXPECT_EQ(betraege_neben(ops, QStringLiteral("Summen")), QStringList({null_betrag(), null_betrag()}));
}

TEST_F(KontoauszugTest, LockIsHeldAcrossPageBreaksUntilTheEnd) {
    jahr_mit_kasse();
    buchungslauf_beginnen();
    for (int i = 0; i < 150; ++i) buchen3("L", "03.03", "1000", "8400", 1, "Zeile");
    ASSERT_TRUE(buchungslauf_beenden());
    Druck_Linie = -1;
    QStringList gesperrt;
    druckerausgabe_setzen([&] {
        return std::make_unique<PruefendeAusgabe>(drucker_, [&](const Druckoperation& op) {
            if (op.art != Druckoperationsart::Text || (op.text != "Summen" && !op.text.startsWith("Seite:"))) return;
            // A second opener (as another program posting) cannot take the lock meanwhile.
            Satzdatei andere;
            andere.oeffnen(kontenblatt_pfad(QStringLiteral("2024"), QStringLiteral("1000")), KONTENBLATTSATZ_LAENGE);
            try {
                andere.sperren();
                andere.entsperren();
                gesperrt << op.text + QStringLiteral(": frei");
            } catch (const Laufzeitfehler& f) {
                gesperrt << op.text + QStringLiteral(": ") + QString::number(f.nummer);
            }
        });
    });
    kontoauszug_drucken(ZIEL_DRUCKER, QStringLiteral("1000"), KONTOAUSZUG_KONTO, 0);
    const auto s = seiten();
    ASSERT_GE(s.size(), 3);
    // Page 1 is headed before the lock is taken; every later page and the sums are printed under it.
    ASSERT_EQ(gesperrt.size(), s.size() + 1);
    EXPECT_EQ(gesperrt.first(), "Seite:  1: frei");
    for (int i = 1; i < gesperrt.size(); ++i) EXPECT_TRUE(gesperrt[i].endsWith(": 70")) << gesperrt[i].toStdString();
    // Each page break closes the page with its rules and the frame from the table top.
    for (int i = 0; i + 1 < s.size(); ++i) {
        const auto rahmen = nur(s[i], Druckoperationsart::Rechteck);
        ASSERT_EQ(rahmen.size(), 1);
        EXPECT_NEAR(rahmen[0].x1, 2 * 567, KONTOAUSZUG_DRUCK_EPS);
        EXPECT_NEAR(rahmen[0].x2, 11906 - 2 * 567, KONTOAUSZUG_DRUCK_EPS);
        EXPECT_GT(rahmen[0].y2, 16838 - 2 * 567);
        EXPECT_NE(text_suchen(s[i + 1], QStringLiteral("Kontoauszug 2024, Stand: ") + heute()), nullptr);
    }
    // After the run the file is closed and free again.
    Satzdatei andere;
    andere.oeffnen(kontenblatt_pfad(QStringLiteral("2024"), QStringLiteral("1000")), KONTENBLATTSATZ_LAENGE);
    EXPECT_NO_THROW(andere.sperren());
    EXPECT_EQ(betraege_neben(s.last(), QStringLiteral("Summen")), QStringList({"150,00", null_betrag()}));
}

TEST_F(KontoauszugTest, CashBookOpeningStockFromTheDatesNotTheFileOrder) {
    jahr_mit_kasse();
    // In file order: a later day first, then the chosen day, then an earlier day entered late.
    buchen3("K-1", "20.03", "1000", "8400", 500, "später Tag");
    buchen3("K-2", "01.03", "1000", "8400", 40, "früher Tag");
    buchen3("K-3", "10.03", "1000", "8400", 70, "Einnahme");
    buchen3("K-4", "10.03", "1200", "1000", 20, "Einzahlung");
    buchen3("K-5", "28.02", "8400", "1000", 15, "nachgetragen");
    kassenbuch_drucken(ZIEL_DRUCKER, 10, 3, QStringLiteral("1000"));
    const auto& ops = drucker_.operationen;
    EXPECT_NE(text_suchen(ops, QStringLiteral("Kontoauszug 2024, Stand: ") + heute()), nullptr);
    for (const char* fremd : {"K-1", "K-2", "K-5", "ZEL-VO"})
        EXPECT_EQ(text_suchen(ops, QString::fromUtf8(fremd)), nullptr) << fremd;
    EXPECT_EQ(zeile(ops, QStringLiteral("K-3")), QStringList({"K-3", "10.03", "8400", "70,00", "Einnahme"}));
    EXPECT_EQ(zeile(ops, QStringLiteral("K-4")), QStringList({"K-4", "10.03", "1200", "20,00", "Einzahlung"}));
    EXPECT_EQ(betraege_neben(ops, QStringLiteral("Summe")), QStringList({"70,00", "20,00"}));
    const auto saldo = betrag_neben(ops, QStringLiteral("Saldo"));
    EXPECT_EQ(saldo.first, "50,00");
    EXPECT_NEAR(saldo.second, 6.5, 1e-4);
    // Before 10.03: 40.00 (01.03) - 15.00 (28.02) = 25.00, whatever the order of the file.
    const auto anfang = betrag_neben(ops, QStringLiteral("Kassenanfangsbestand"));
    EXPECT_EQ(anfang.first, "25,00");
    EXPECT_NEAR(anfang.second, 6.5, 1e-4);
    EXPECT_EQ(betrag_neben(ops, QStringLiteral("Kassenendbestand")).first, "75,00");
    // Closing lines follow each other: sum, balance, two rules, an empty line, the stocks.
    const double h = zeilenhoehe_tab();
    const double y = text_suchen(ops, QStringLiteral("Summe"))->y1;
    EXPECT_NEAR(text_suchen(ops, QStringLiteral("Saldo"))->y1, y + h, KONTOAUSZUG_DRUCK_EPS);
    EXPECT_NEAR(text_suchen(ops, QStringLiteral("Kassenanfangsbestand"))->y1, y + 2 * h + 80 + h,
                KONTOAUSZUG_DRUCK_EPS);
    EXPECT_NEAR(text_suchen(ops, QStringLiteral("Kassenendbestand"))->y1, y + 3 * h + 80 + h, KONTOAUSZUG_DRUCK_EPS);
}

TEST_F(KontoauszugTest, CashBookNegativeStockEmptyDayAndTodayForInvalidDays) {
    jahr_mit_kasse();
    buchen3("N-1", "02.01", "8400", "1000", 30, "Auszahlung");
    buchen3("N-2", "05.01", "1000", "8400", 12.5, "Einnahme");
    // A day without bookings: no lines, zero sums, the stock of the days before.
    kassenbuch_drucken(ZIEL_DRUCKER, 3, 1, QStringLiteral("1000"));
    auto ops = drucker_.operationen;
    EXPECT_EQ(text_suchen(ops, QStringLiteral("N-1")), nullptr);
    EXPECT_EQ(betraege_neben(ops, QStringLiteral("Summe")), QStringList({null_betrag(), null_betrag()}));
    EXPECT_TRUE(betraege_neben(ops, QStringLiteral("Saldo")).isEmpty());
    const auto anfang = betrag_neben(ops, QStringLiteral("Kassenanfangsbestand"));
    EXPECT_EQ(anfang.first, "-30,00");
    EXPECT_NEAR(anfang.second, 9, 1e-4);
    EXPECT_EQ(betrag_neben(ops, QStringLiteral("Kassenendbestand")).first, "-30,00");

    // A Haben excess of the day goes into the Haben column; a closing stock of 0 is empty.
    drucker_.operationen.clear();
    kassenbuch_drucken(ZIEL_DRUCKER, 2, 1, QStringLiteral("1000"));
    ops = drucker_.operationen;
    const auto saldo = betrag_neben(ops, QStringLiteral("Saldo"));
    EXPECT_EQ(saldo.first, "30,00");
    EXPECT_NEAR(saldo.second, 9, 1e-4);
    EXPECT_TRUE(betraege_neben(ops, QStringLiteral("Kassenanfangsbestand")).isEmpty());

    // Day 0 and month 13 stand for today.
    const QDate heute = QDate::currentDate();
    const QString datum = heute.toString(QStringLiteral("dd.MM"));
    buchen3("H-1", datum.toUtf8().constData(), "1000", "8400", 3, "heute");
    drucker_.operationen.clear();
    kassenbuch_drucken(ZIEL_DRUCKER, 0, 13, QStringLiteral("1000"));
    EXPECT_NE(text_suchen(drucker_.operationen, QStringLiteral("H-1")), nullptr);
}

// With the Euro display on, every printed amount is converted once; sums and balance are
// formed from the booked amounts.
TEST_F(KontoauszugTest, EuroDisplayConvertsEveryPrintedAmountOnce) {
    jahr_mit_kasse();
    buchen3("E-1", "05.01", "1000", "8400", 150, "Barverkauf");
    buchen3("E-2", "07.02", "1200", "1000", 80.4, "Einzahlung Bank");
    const double faktor = EURO_FAKTOR;
    EURO_WAEHRUNG = -1;
    EURO_FAKTOR = 0.5;
    kontoauszug_drucken(ZIEL_DRUCKER, QStringLiteral("1000"), KONTOAUSZUG_KONTO, 0);
    const auto& ops = drucker_.operationen;
    EXPECT_EQ(zeile(ops, QStringLiteral("E-1")), QStringList({"E-1", "05.01", "8400", "75,00", "Barverkauf"}));
    EXPECT_EQ(betraege_neben(ops, QStringLiteral("Summen")), QStringList({"75,00", "40,20"}));
    EXPECT_EQ(betrag_neben(ops, QStringLiteral("Saldo")).first, "34,80");
    EURO_WAEHRUNG = 0;
    EURO_FAKTOR = faktor;
}

// The statement and the cash book print every amount a booking takes whole with its sign into
// the PDF, their sums and balances too: where an amount would run into the counter account
// or into the amount beside it, the amount columns and the text column move right with their
// heads. No word stands over another or outside the printable area.
class KontoauszugBetraege : public KontoauszugTest, public ::testing::WithParamInterface<double> {
protected:
    // The amounts of the PDF and whether every amount on a line of a booking ends under its head.
    void pruefen(const QString& pdf, const QStringList& erwartet) {
        const PdfDokument d = pdf_seiten_pruefen(pdf);
        ASSERT_EQ(d.seiten.size(), 1);
        QStringList e = erwartet;
        e.sort();
        EXPECT_EQ(pdf_betraege(d), e);
        const PdfSeite& seite = d.seiten.first();
        const PdfWort* soll = seite.wort(QStringLiteral("Soll"));
        const PdfWort* haben = seite.wort(QStringLiteral("Haben"));
        ASSERT_TRUE(soll && haben);
        for (const PdfWort& beleg : seite.alle(QStringLiteral("B-1")) + seite.alle(QStringLiteral("B-2"))) {
            int betraege = 0;
            for (const PdfWort& w : seite.woerter)
                if (std::abs(w.box.top() - beleg.box.top()) < 0.5 && w.text.contains(QLatin1Char(',')) &&
                    w.text != beleg.text) {
                    ++betraege;
                    EXPECT_TRUE(std::abs(w.box.right() - soll->box.right()) < 0.3 ||
                                std::abs(w.box.right() - haben->box.right()) < 0.3)
                        << w.text.toStdString();
                }
            EXPECT_EQ(betraege, 1) << beleg.text.toStdString();
        }
    }
};

TEST_P(KontoauszugBetraege, JederBetragGanzImPdf) {
    const double a = GetParam();
    jahr_mit_kasse();
    buchen3("B-1", "05.01", "1000", "8400", a, "Einnahme");
    buchen3("B-2", "05.01", "8400", "1000", a, "Ausgabe");
    buchen3("B-1", "04.01", "1000", "8400", 0.01, "Vortag");
    const QString eins = listenbetrag(a), cent = listenbetrag(0.01);
    {
        SCOPED_TRACE("Kontoauszug");
        const QString pdf = pdf_drucken_nach(QStringLiteral("kontoauszug.pdf"));
        kontoauszug_drucken(ZIEL_DRUCKER, QStringLiteral("1000"), KONTOAUSZUG_DRUCKMENUE, 0);
        // Three bookings, the sums a + 0,01 and a, the balance 0,01.
        pruefen(pdf, {eins, eins, cent, listenbetrag(a + 0.01), eins, cent});
        pdf_fuer_druckbilder(pdf, QStringLiteral("kontoauszug-betraege"));
    }
    {
        SCOPED_TRACE("Kassenbuch");
        const QString pdf = pdf_drucken_nach(QStringLiteral("kassenbuch.pdf"));
        kassenbuch_drucken(ZIEL_DRUCKER, 5, 1, QStringLiteral("1000"));
        // The day's two bookings, its sums, no balance; the stock 0,01 before and after the day.
        pruefen(pdf, {eins, eins, eins, eins, cent, cent});
        pdf_fuer_druckbilder(pdf, QStringLiteral("kassenbuch-betraege"));
    }
}

INSTANTIATE_TEST_SUITE_P(Betraege, KontoauszugBetraege,
                         ::testing::Values(1234.56, 999999999.99, 9999999999999.99, -9999999999999.99));

}  // namespace
