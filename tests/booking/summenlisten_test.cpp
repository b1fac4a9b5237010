// The sum list by account type with its graph, and the class totals.
#include "knopfplaetze.h"
#include "saldenjahr.h"
#include "druckseiten.h"

#include "booking/summenliste_druck.h"
#include "booking/summenlisten.h"
#include "booking/windows/Form22.h"
#include "booking/windows/Form47.h"
#include "booking/windows/Form48.h"
#include "foundation/windows/gitter.h"
#include "platform/geld.h"

#include <QChartView>
#include <QClipboard>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

#include <cstdint>
#include <random>

namespace {

// Reads one row of the grid with this object name as its cell texts. Row 0 is the heading, so list
// line n stands in row n + 1. A cell without an item reads as an empty string, just like an item
// with empty text. A grid that is not found yields one marker string, so a comparison with a full
// row fails with a readable text instead of a crash.
QStringList zeile_von(const QWidget& f, const char* gitter, int zeile) {
    const auto* g = f.findChild<grundlage::Gitter*>(QLatin1String(gitter));
    QStringList r;
    if (g == nullptr) return {QStringLiteral("<kein Gitter>")};
    for (int s = 0; s < g->columnCount(); ++s) r << (g->item(zeile, s) ? g->item(zeile, s)->text() : QString());
    return r;
}
QString b(double wert) { return betrag_formatieren(wert, 0, 0, 0, 2); }
// Differs from b in the third argument alone. It is the form in which Form48 writes its total row
// in a year without amounts, where a zero has to be visible text.
QString b0(double wert) { return betrag_formatieren(wert, 0, -1, 0, 2); }
// Expected labels go through kontenart_text as well, so the tests hold the bare name and not the
// form that function gives it.
QString zeilentext(const char* text) { return kontenart_text(QString::fromLatin1(text)); }

}  // namespace

class Summenlisten : public Saldenjahr {
protected:
    // 1000 and 1200 (line 1) with a Soll balance of 100 and a Haben balance of 30; 8400
    // (line 3); 4000 has line 7, which lies beyond the structure.
    void buchen_klein() {
        // The three bookings leave 8400 with 30 in Soll and 100 + 12.34 = 112.34 in Haben, a Haben
        // balance of 82.34. A failed ASSERT in here leaves this helper and not the calling test,
        // which then fails on its amounts as well.
        ASSERT_TRUE(
            buchen(QStringLiteral("1"), QStringLiteral("02.01"), QStringLiteral("1000"), QStringLiteral("8400"), 100));
        ASSERT_TRUE(
            buchen(QStringLiteral("2"), QStringLiteral("03.01"), QStringLiteral("8400"), QStringLiteral("1200"), 30));
        ASSERT_TRUE(buchen(QStringLiteral("3"), QStringLiteral("04.01"), QStringLiteral("4000"), QStringLiteral("8400"),
                           12.34));
    }
};

// Graph and list print from one place: "Drucken" stays where it is when the graph is shown.
TEST_F(Summenlisten, DruckenBleibtBeimWechselZurGrafikStehen) {
    buchen_klein();
    buchen::Form47 f;
    EXPECT_TRUE(knoepfe_bleiben_stehen(f, [&] { f.findChild<QPushButton*>(QStringLiteral("befehl2"))->click(); },
                                       {QStringLiteral("befehl3"), QStringLiteral("befehl6")}));
    // Taken before the next click, because befehl3 is shown with the graph and befehl6 with the
    // table. The two are never visible together, so their places have to be compared across the
    // switch.
    const QMap<QString, QRect> grafik = knopfplaetze(f);
    f.findChild<QPushButton*>(QStringLiteral("befehl2"))->click();
    EXPECT_EQ(knopfplaetze(f).value(QStringLiteral("befehl6")), grafik.value(QStringLiteral("befehl3")));
}

TEST_F(Summenlisten, ZeilenNachKontenartMitSummeUndGrafik) {
    buchen_klein();
    buchen::Form47 f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Summenliste"));
    EXPECT_EQ(zeile_von(f, "Gitter(0)", 0),
              (QStringList{"Kontenart", "Summe Soll", "Summe Haben", "Saldo S", "Saldo H"}));
    EXPECT_EQ(zeile_von(f, "Gitter(0)", 1), (QStringList{zeilentext("Ohne Zuordnung"), "", "", "", ""}));
    // The label of this line is indented by three blanks, which zeilentext does not supply. 100 in
    // Soll less 30 in Haben leaves 70 in the Soll balance, and the other balance cell stays empty
    // instead of showing a zero.
    EXPECT_EQ(zeile_von(f, "Gitter(0)", 2),
              (QStringList{QStringLiteral("   ") + zeilentext("Kasse"), b(100), b(30), b(70), ""}));
    EXPECT_EQ(zeile_von(f, "Gitter(0)", 3), (QStringList{zeilentext("Bank"), "", "", "", ""}));
    EXPECT_EQ(zeile_von(f, "Gitter(0)", 4), (QStringList{zeilentext("Erloese"), b(30), b(112.34), "", b(82.34)}));
    // The balance columns add up the balances of the lines and are not netted against each other.
    // Both pairs differ by 12.34 (142.34 - 130 and 82.34 - 70), which is the Soll side of 4000
    // that no line of this structure takes up.
    EXPECT_EQ(zeile_von(f, "Gitter(1)", 0), (QStringList{"Summe", b(130), b(142.34), b(70), b(82.34)}));
    ASSERT_TRUE(meldungen_.meldungen().isEmpty());

    // The graph: the balances of lines 1 to 3 that are not zero, each as its absolute value.
    const QList<Grafikpunkt> erwartet = {{zeilentext("Kasse"), 70}, {zeilentext("Erloese"), 82.34}};
    // Compares label and value in order. The sizes are checked first because the loop indexes both
    // lists, and the values are doubles, hence the small tolerance. "Bank" has no balance and must
    // therefore be missing from the points.
    const auto gleich = [&](const QList<Grafikpunkt>& p) {
        if (p.size() != erwartet.size()) return false;
        for (int i = 0; i < p.size(); ++i)
            if (p[i].Beschriftung != erwartet[i].Beschriftung || std::abs(p[i].Wert - erwartet[i].Wert) > 1e-9)
                return false;
        return true;
    };
    EXPECT_EQ(f.grafikart(), 1);
    EXPECT_TRUE(gleich(f.grafikpunkte()));
    auto* graph = f.findChild<QChartView*>(QStringLiteral("Graph1"));
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->chart()->title(), QStringLiteral("Summenliste"));

    // Table and graph change places; the total row stays.
    auto* grafik_drucken = f.findChild<QPushButton*>(QStringLiteral("befehl3"));
    auto* liste_drucken = f.findChild<QPushButton*>(QStringLiteral("befehl6"));
    auto* tabelle = f.findChild<grundlage::Gitter*>(QStringLiteral("Gitter(0)"));
    EXPECT_FALSE(f.grafik_gezeigt());
    // The form is never shown here, so isVisible() would be false for every child. isHidden()
    // reports whether the widget itself was hidden and works without a window on screen.
    EXPECT_TRUE(grafik_drucken->isHidden());
    // F2 switches to the graph and befehl2 below switches back, so both ways of switching are
    // covered. sendEvent delivers at once, and the state can be checked on the next line.
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QApplication::sendEvent(&f, &f2);
    EXPECT_TRUE(f.grafik_gezeigt());
    EXPECT_FALSE(grafik_drucken->isHidden());
    EXPECT_TRUE(liste_drucken->isHidden());
    EXPECT_TRUE(tabelle->isHidden());
    EXPECT_FALSE(f.findChild<grundlage::Gitter*>(QStringLiteral("Gitter(1)"))->isHidden());
    f.findChild<QPushButton*>(QStringLiteral("befehl2"))->click();
    EXPECT_FALSE(f.grafik_gezeigt());
    EXPECT_FALSE(tabelle->isHidden());
    EXPECT_FALSE(liste_drucken->isHidden());

    // Each double-click on the graph takes the next of the eleven kinds, with the same data.
    for (int i = 2; i <= 12; ++i) {
        // A chart view is a scroll area and gets its mouse events through the viewport, so the
        // event goes there and not to the view. The kinds run from 1 to 11: the first double-click
        // gives 2, the tenth gives 11, and the eleventh (i = 12) returns to 1.
        QMouseEvent doppelt(QEvent::MouseButtonDblClick, QPointF(5, 5), graph->viewport()->mapToGlobal(QPointF(5, 5)),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(graph->viewport(), &doppelt);
        EXPECT_EQ(f.grafikart(), i == 12 ? 1 : i);
        EXPECT_TRUE(gleich(f.grafikpunkte())) << "Art " << f.grafikart();
    }
}

TEST_F(Summenlisten, LogikSummiertJedenSatzInCentUndHaeltDieWerteWieGezeigt) {
    // A slot without an account counts on line 0; the total of each record is taken to its
    // cents as it is read (0,006 is 0,01), and the sums add those cents.
    saldo_schreiben(2, 7, 0.006, 0);
    saldo_schreiben(2, 8, 0.006, 0);
    const Summenliste l = summenliste_aufbauen();
    ASSERT_EQ(l.Zeilen.size(), 4u);
    // Two cents show that rounding comes before adding: 0.006 + 0.006 = 0.012 would round to a
    // single cent.
    EXPECT_EQ(l.Zeilen[0].SummeSoll.cent(), 2);
    EXPECT_EQ(l.Zeilen[0].SaldoSoll.cent(), 2);
    EXPECT_EQ(l.Summe.SummeSoll.cent(), 2);
    // A new year otherwise: the graph keeps its two points without values.
    ASSERT_EQ(l.Punkte.size(), 2);
    EXPECT_EQ(l.Punkte[0].Wert, 0);
    EXPECT_EQ(l.Punkte[1].Wert, 0);
}

TEST_F(Summenlisten, NeuesJahrOhneBuchungen) {
    buchen::Form47 f;
    for (int z = 1; z <= 4; ++z) {
        const QStringList r = zeile_von(f, "Gitter(0)", z);
        EXPECT_EQ(r.mid(1), (QStringList{"", "", "", ""})) << z;
    }
    // This total row stays empty when there is nothing to add, unlike the one in Form48, which
    // writes out its zeros.
    EXPECT_EQ(zeile_von(f, "Gitter(1)", 0), (QStringList{"Summe", "", "", "", ""}));
    const QList<Grafikpunkt> p = f.grafikpunkte();
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p[0].Wert, 0);
    EXPECT_EQ(p[1].Wert, 0);
}

TEST_F(Summenlisten, StrukturMitZweiZeilenGibtKeineGrafik) {
    buchen_klein();
    Gliederungen.gliederung[1].letzte_zeile = 1;
    buchen::Form47 f;
    // ASSERT, because the next lines index the first message.
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Kann hier keine Grafik bilden !"));
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Fehler"));
    EXPECT_EQ(f.findChild<grundlage::Gitter*>(QStringLiteral("Gitter(0)"))->rowCount(), 3);
    EXPECT_EQ(zeile_von(f, "Gitter(0)", 2),
              (QStringList{QStringLiteral("   ") + zeilentext("Kasse"), b(100), b(30), b(70), ""}));
    // Only the lines of the structure count: 8400 (line 3) is in no total.
    EXPECT_EQ(zeile_von(f, "Gitter(1)", 0), (QStringList{"Summe", b(100), b(30), b(70), ""}));
    EXPECT_TRUE(f.grafikpunkte().isEmpty());
}

TEST_F(Summenlisten, EinfacheStrukturGruppiertNachArt1) {
    buchen_klein();
    // Chosen before the form is built, as the form takes its lines from the active structure.
    Gliederungen.aktive_gliederung = GLIEDERUNG_EINFACH;
    buchen::Form47 f;
    EXPECT_EQ(zeile_von(f, "Gitter(0)", 1), (QStringList{zeilentext("Alles"), "", "", "", ""}));
    EXPECT_EQ(zeile_von(f, "Gitter(0)", 2), (QStringList{zeilentext("Geld"), b(100), b(30), b(70), ""}));
    // 8400 and 4000 both have line 2 of the simple structure.
    EXPECT_EQ(zeile_von(f, "Gitter(0)", 3), (QStringList{zeilentext("Sonst"), b(42.34), b(112.34), "", b(70)}));
    // Here the total row balances, because 4000 now falls on a line of the structure.
    EXPECT_EQ(zeile_von(f, "Gitter(1)", 0), (QStringList{"Summe", b(142.34), b(142.34), b(70), b(70)}));
}

TEST_F(Summenlisten, EuroAnzeigeRechnetEinmalUmUndSummiertDieGezeigtenBetraege) {
    ASSERT_TRUE(
        buchen(QStringLiteral("1"), QStringLiteral("02.01"), QStringLiteral("1000"), QStringLiteral("8400"), 0.01));
    ASSERT_TRUE(
        buchen(QStringLiteral("2"), QStringLiteral("02.01"), QStringLiteral("1200"), QStringLiteral("8400"), 0.01));
    ASSERT_TRUE(
        buchen(QStringLiteral("3"), QStringLiteral("02.01"), QStringLiteral("1400"), QStringLiteral("8300"), 0.01));
    // Switched on after the bookings, so the amounts in the files are still the plain cents and
    // the conversion happens when the list is built.
    EURO_WAEHRUNG = -1;
    EURO_FAKTOR = 1.5;
    buchen::Form47 f;
    // Line 1: 0.02 becomes 0.03; line 2: 0.01 becomes 0.015, shown as 0.02; line 3: 0.03 becomes 0.045 -> 0.05.
    EXPECT_EQ(zeile_von(f, "Gitter(0)", 2)[1], b(0.03));
    EXPECT_EQ(zeile_von(f, "Gitter(0)", 3)[1], b(0.02));
    EXPECT_EQ(zeile_von(f, "Gitter(0)", 4)[2], b(0.05));
    // The total row adds the converted amounts of the lines: 0.03 + 0.02 in Soll, and 0.05 from
    // the one line in Haben.
    EXPECT_EQ(zeile_von(f, "Gitter(1)", 0), (QStringList{"Summe", b(0.05), b(0.05), b(0.05), b(0.05)}));
}

TEST_F(Summenlisten, DruckenDerListeUndDerGrafik) {
    buchen_klein();
    buchen::Form47 f;
    f.findChild<QPushButton*>(QStringLiteral("befehl6"))->click();
    EXPECT_EQ(druckziele_, QStringList{QStringLiteral("Ausdruck der Summenliste ...")});
    // Searches the recorded print operations for a line label, which shows that the contents of
    // the list were printed and not just that a print job was started.
    bool kasse = false;
    for (const Druckoperation& op : drucker_.operationen)
        if (op.text.contains(QLatin1String("Kasse"))) kasse = true;
    EXPECT_TRUE(kasse);

    // Starts from a default record so that nothing but the two PDF settings differs from it. The
    // graph then goes to a real file instead of the recorded operations.
    aktueller_drucker() = DruckerwahlSatz{};
    aktueller_drucker().Pdf = -1;
    aktueller_drucker().Pdfdatei = programmordner() + QStringLiteral("grafik.pdf");
    // The graph has to be showing first, since befehl3 belongs to that view.
    f.befehl2_klick();
    f.findChild<QPushButton*>(QStringLiteral("befehl3"))->click();
    const QFileInfo pdf(aktueller_drucker().Pdfdatei);
    EXPECT_TRUE(pdf.exists());
    // A lower bound on the size rules out an empty file. The drawing itself is not compared.
    EXPECT_GT(pdf.size(), 500);
    // The record is shared beyond this test, so the PDF target is taken back out of it.
    aktueller_drucker() = DruckerwahlSatz{};
}

// --- class totals ----------------------------------------------------------------------------

TEST_F(Summenlisten, KlassensummenMitSummenzeile) {
    // The arguments are class, slot, Soll and Haben. Class c appears in grid row c + 1.
    saldo_schreiben(3, 2, 100, 40);
    saldo_schreiben(4, 50, 10, 70);  // a slot without an account is added like the others
    saldo_schreiben(5, 0, 25, 25);
    buchen::Form48 f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Salden-Summen"));
    EXPECT_EQ(zeile_von(f, "Gitter(0)", 0), (QStringList{"Klasse", "Summe Soll", "Summe Haben", "Saldo S", "Saldo H"}));
    EXPECT_EQ(zeile_von(f, "Gitter(0)", 1), (QStringList{"-  0 -", "", "", "", ""}));
    EXPECT_EQ(zeile_von(f, "Gitter(0)", 4), (QStringList{"-  3 -", b(100), b(40), b(60), ""}));
    EXPECT_EQ(zeile_von(f, "Gitter(0)", 5), (QStringList{"-  4 -", b(10), b(70), "", b(60)}));
    // Equal sides leave both balance cells empty, although the class has amounts.
    EXPECT_EQ(zeile_von(f, "Gitter(0)", 6), (QStringList{"-  5 -", b(25), b(25), "", ""}));
    EXPECT_EQ(zeile_von(f, "Gitter(0)", 10), (QStringList{"-  9 -", "", "", "", ""}));
    // 100 + 10 + 25 and 40 + 70 + 25 both give 135. The balances add up to 60 on each side, from
    // class 3 and class 4.
    EXPECT_EQ(zeile_von(f, "Gitter(1)", 0), (QStringList{"Summe", b(135), b(135), b(60), b(60)}));

    // Bookings while the window is open change nothing in it; the next opening shows them.
    ASSERT_TRUE(
        buchen(QStringLiteral("1"), QStringLiteral("02.01"), QStringLiteral("3000"), QStringLiteral("9000"), 5));
    EXPECT_EQ(zeile_von(f, "Gitter(0)", 4), (QStringList{"-  3 -", b(100), b(40), b(60), ""}));
    buchen::Form48 g;
    // The new form reads the files again: 100 + 5 = 105 in Soll, and 105 - 40 = 65 as the balance.
    EXPECT_EQ(zeile_von(g, "Gitter(0)", 4), (QStringList{"-  3 -", b(105), b(40), b(65), ""}));
    EXPECT_EQ(zeile_von(g, "Gitter(0)", 10), (QStringList{"-  9 -", "", b(5), "", b(5)}));
}

TEST_F(Summenlisten, KlassensummenNeuesJahrUndNadeln) {
    buchen::Form48 f;
    for (int c = 0; c < 10; ++c) EXPECT_EQ(zeile_von(f, "Gitter(0)", c + 1).mid(1), (QStringList{"", "", "", ""})) << c;
    // The total row writes its zeros while the class rows above leave them empty.
    EXPECT_EQ(zeile_von(f, "Gitter(1)", 0), (QStringList{"Summe", b0(0), b0(0), b0(0), b0(0)}));
    // Without this check, an empty b0(0) would let the line above pass on an empty total row.
    EXPECT_FALSE(b0(0).isEmpty());
    // In Form48 this button keeps the window on top and then disappears. In Form47 the same object
    // name belongs to the switch between table and graph.
    auto* nadeln = f.findChild<QPushButton*>(QStringLiteral("befehl2"));
    nadeln->click();
    EXPECT_TRUE(nadeln->isHidden());
    EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST_F(Summenlisten, KlassensummenKopieren) {
    saldo_schreiben(3, 2, 100, 40);
    buchen::Form48 f;
    auto* g = f.findChild<grundlage::Gitter*>(QStringLiteral("Gitter(0)"));
    // The range is top, left, bottom, right: row 4, which is class 3, with columns 0 to 2. The
    // copied text separates the cells with tabs and has no line break at the end.
    g->setRangeSelected(QTableWidgetSelectionRange(4, 0, 4, 2), true);
    f.kopieren();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("-  3 -\t") + b(100) + QLatin1Char('\t') + b(40));
}

TEST_F(Summenlisten, ZweitausendBuchungenKlassensummenGleichDenKontendateien) {
    buchungsjahr_anlegen(2000);
    // The braces set the sums to zero, which the additions below rely on. Index 0 is Soll and
    // index 1 is Haben, as in the result of dateisummen.
    std::array<std::array<double, 2>, KLASSEN> klassen{};
    for (const Saldenkonto& k : SALDENKONTEN) {
        const auto s = dateisummen(QString::fromLatin1(k.nummer));
        klassen[static_cast<size_t>(k.klasse)][0] += s[0];
        klassen[static_cast<size_t>(k.klasse)][1] += s[1];
    }
    const Klassensummen summen = klassensummen_berechnen();
    buchen::Form48 f;
    for (int c = 0; c < KLASSEN; ++c) {
        const auto& s = klassen[static_cast<size_t>(c)];
        // The reference is a sum of doubles and may be off by a tiny fraction. Half a cent allows
        // for that and still catches a difference of one cent.
        EXPECT_NEAR(summen.Klassen[static_cast<size_t>(c)].SummeSoll.wert(), s[0], 0.005) << c;
        EXPECT_NEAR(summen.Klassen[static_cast<size_t>(c)].SummeHaben.wert(), s[1], 0.005) << c;
        EXPECT_EQ(zeile_von(f, "Gitter(0)", c + 1)[1], b(summen.Klassen[static_cast<size_t>(c)].SummeSoll.wert())) << c;
    }
    // The books balance: the total line's Soll and Haben are equal.
    EXPECT_EQ(summen.Summe.SummeSoll, summen.Summe.SummeHaben);
    // This follows from equal totals: the class balances, Soll less Haben, add up to the
    // difference between the two sides, which is zero.
    EXPECT_EQ(summen.Summe.SaldoSoll, summen.Summe.SaldoHaben);
}

TEST_F(Summenlisten, OhneLesbareSaldendateiKeineSummen) {
    buchen_klein();
    Satzdatei andere;
    // A second handle on the same file holds the lock, so the reads below fail as they would with
    // another user at work.
    andere.oeffnen(jahresordner() + QStringLiteral("FSALDEN.DAT"), SALDOSATZ_LAENGE);
    const KurzeSperrwartezeit kurz;
    andere.sperren();
    // Drops earlier messages, so that the count below covers just the two failed reads.
    meldungen_.leeren();
    const Summenliste l = summenliste_aufbauen();
    // gelesen tells an unreadable file from an empty year. A year without bookings would still
    // give its four lines, whereas here there are none.
    EXPECT_FALSE(l.gelesen);
    EXPECT_TRUE(l.Zeilen.empty());
    EXPECT_TRUE(l.Summe.SummeSoll.ist_null());
    const Klassensummen k = klassensummen_berechnen();
    EXPECT_FALSE(k.gelesen);
    // Counted before the windows are built, because they read the locked file too.
    ASSERT_EQ(meldungen_.meldungen().size(), 2);  // one for each list
    for (const auto& m : meldungen_.meldungen()) EXPECT_TRUE(m.text.contains(QStringLiteral("FSALDEN.DAT")));
    // The windows show no totals, not zeros.
    buchen::Form47 f47;
    EXPECT_EQ(zeile_von(f47, "Gitter(1)", 0).value(1), QString());
    buchen::Form48 f48;
    // In a readable but empty year this cell would hold the text for zero, so an empty cell means
    // that nothing was read.
    EXPECT_EQ(zeile_von(f48, "Gitter(1)", 0).value(1), QString());
    andere.entsperren();
    // Once the lock is gone the same call succeeds, so the failure leaves no lasting state behind.
    EXPECT_TRUE(summenliste_aufbauen().gelesen);
}

// Two bookings at the booking box's bound keep their last cent in the sum list, its total
// row and its printout, and in the class totals.
TEST_F(Summenlisten, ZweiBuchungenAnDerGrenzeBehaltenIhreCent) {
    for (const char* beleg : {"1", "2"})
        ASSERT_TRUE(buchen(QLatin1String(beleg), QStringLiteral("02.01"), QStringLiteral("1000"),
                           QStringLiteral("8400"), 9999999999999.99));
    // Written out as text and not built with b(), so a cent lost in formatting cannot slip into
    // the expectation as well. It is twice 9999999999999.99.
    const QString summe = QStringLiteral("19999999999999,98");
    buchen::Form47 f;
    EXPECT_EQ(zeile_von(f, "Gitter(0)", 2),
              (QStringList{QStringLiteral("   ") + zeilentext("Kasse"), summe, "", summe, ""}));
    EXPECT_EQ(zeile_von(f, "Gitter(0)", 4), (QStringList{zeilentext("Erloese"), "", summe, "", summe}));
    EXPECT_EQ(zeile_von(f, "Gitter(1)", 0), (QStringList{"Summe", summe, summe, summe, summe}));
    buchen::Form48 k;
    EXPECT_EQ(zeile_von(k, "Gitter(0)", 2), (QStringList{"-  1 -", summe, "", summe, ""}));
    EXPECT_EQ(zeile_von(k, "Gitter(0)", 9), (QStringList{"-  8 -", "", summe, "", summe}));
    EXPECT_EQ(zeile_von(k, "Gitter(1)", 0), (QStringList{"Summe", summe, summe, summe, summe}));
    summenliste_drucken(ZIEL_DRUCKER);
    QStringList texte;
    for (const Druckoperation& op : drucker_.operationen)
        if (op.art == Druckoperationsart::Text) texte << op.text;
    // The four hits are "Kasse" in Soll and its balance, and "Erloese" in Haben and its balance.
    // The total row would add four more, so its amounts are not among the printed texts.
    EXPECT_EQ(texte.count(summe), 4) << texte.join(QLatin1Char('|')).toStdString();
}

// Totals of three accounts near the limit: the lines, the total row in the window and the
// printed list, read back from its PDF, give the sums of their cents, though the total row lies
// past what the files' doubles keep to the cent.
TEST_F(Summenlisten, SummenNaheDerGrenzeAufDenCent) {
    // The fixed seed repeats the same amounts from run to run, so a failure can be reproduced.
    std::mt19937_64 zufall(13802);
    // The amounts lie within 1000000000 cents, that is 10 million, below the largest permitted
    // amount.
    std::uniform_int_distribution<int64_t> nahe(GELD_HOECHSTENS_CENT - 1000000000, GELD_HOECHSTENS_CENT);
    for (int lauf = 0; lauf < 3; ++lauf) {
        SCOPED_TRACE(lauf);
        // 1000 and 1200 on the line "Kasse", 1400 on "Bank", 8400 on "Erloese" (debit and credit).
        const int64_t kasse1 = nahe(zufall), kasse2 = nahe(zufall), bank = nahe(zufall), erloes_h = nahe(zufall);
        // A third of such an amount keeps the Soll side of 8400 below its Haben side, so the
        // balance erloes_h - erloes_s is positive and belongs in the Haben column.
        const int64_t erloes_s = nahe(zufall) / 3;
        const auto euro = [](int64_t c) { return Geld::aus_cent(c).wert(); };
        saldo_schreiben(1, 0, euro(kasse1), 0);
        saldo_schreiben(1, 1, euro(kasse2), 0);
        saldo_schreiben(1, 7, 0, euro(bank));
        saldo_schreiben(8, 0, euro(erloes_s), euro(erloes_h));
        // The expected sums are formed in whole cents. Adding the doubles handed to
        // saldo_schreiben could already lose the cent being tested.
        const int64_t soll = kasse1 + kasse2 + erloes_s, haben = bank + erloes_h;
        const int64_t saldo_s = kasse1 + kasse2, saldo_h = bank + erloes_h - erloes_s;
        const auto t = [](int64_t c) { return listenform_aus_cent(c); };
        buchen::Form47 f;
        EXPECT_EQ(zeile_von(f, "Gitter(0)", 2),
                  (QStringList{QStringLiteral("   ") + zeilentext("Kasse"), t(saldo_s), "", t(saldo_s), ""}));
        EXPECT_EQ(zeile_von(f, "Gitter(1)", 0), (QStringList{"Summe", t(soll), t(haben), t(saldo_s), t(saldo_h)}));
        const Klassensummen k = klassensummen_berechnen();
        // Only Soll and Haben are compared here. The class balances differ from saldo_s and
        // saldo_h, because class 1 nets "Kasse" against "Bank" while the list keeps them on
        // separate lines.
        EXPECT_EQ(k.Summe.SummeSoll.cent(), soll);
        EXPECT_EQ(k.Summe.SummeHaben.cent(), haben);

        // Has to come before the print call, which then writes to this file. The run number gives
        // each pass its own file.
        const QString pdf = pdf_drucken_nach(QStringLiteral("summenliste%1.pdf").arg(lauf));
        summenliste_drucken(ZIEL_DRUCKER);
        // These are the amounts of the three lines, without a total row: two for "Kasse", two for
        // "Bank", three for "Erloese". They are sorted as text, so their order on the page is not
        // tested.
        QStringList erwartet{
            t(saldo_s), t(saldo_s), t(bank), t(bank), t(erloes_s), t(erloes_h), t(erloes_h - erloes_s)};
        erwartet.sort();
        EXPECT_EQ(pdf_betraege(pdf_seiten_pruefen(pdf)), erwartet);
    }
}
