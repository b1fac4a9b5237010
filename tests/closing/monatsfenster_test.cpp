// The month-closing window Form6 and the overview by month Form66, driven through their
// controls: closing a month, all months, the years before, opening a sheet, the print of the
// page shown; the overview's rows, sums and print.
#include "abschlussjahr.h"
#include "druckhilfe.h"
#include "accounts/kontenports.h"
#include "accounts/windows/kontenfensterkit.h"
#include "foundation/hostmodul.h"

#include "accounts/kontoauswahl.h"
#include "closing/erfolgsauswertung.h"
#include "closing/monatsabschluss.h"
#include "closing/windows/Form110.h"
#include "closing/windows/Form25.h"
#include "closing/windows/Form6.h"
#include "closing/windows/Form66.h"
#include "foundation/formate.h"
#include "foundation/windows/diagramm.h"
#include "books/jahreskopf.h"
#include "foundation/zugriffscodes.h"
#include "platform/geld.h"
#include "platform/meldung.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Finds a child widget by type and object name together, so a control that exists under the name
// with another type counts as missing. It uses EXPECT because gtest's ASSERT macros expand to a
// plain return and don't compile in a function that returns a value; a miss is therefore reported
// here and null goes back to the caller.
template <class T = QPushButton>
T* element(QWidget& w, const QString& name) {
    T* k = w.findChild<T*>(name);
    EXPECT_NE(k, nullptr) << name.toStdString();
    return k;
}
// Returns "<keine>" when the grid or the item is missing. A check against QString() therefore
// passes only if the item exists and its text is empty, not when the cell was never created.
QString zelle(QWidget& w, const char* gitter, int r, int s) {
    auto* g = element<QTableWidget>(w, QString::fromLatin1(gitter));
    return g && g->item(r, s) ? g->item(r, s)->text() : QStringLiteral("<keine>");
}
QString heute() { return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")); }

// Replaces the dialogs with hooks: the month dialog answers with monat_, the window opener and the
// printer choice write to gezeigt_ and titel_. A test sets monat_, presses a control and then
// reads the grids, the global month table or these lists.
class Monatsfenster : public AbschlussJahrAuf<DruckTestAuf<JahrTest>> {
protected:
    // The base runs first, since the bookings below go into the client it prepares. The month
    // table and its year are globals that an earlier test may have filled; emptying them makes
    // each test start without a loaded table.
    void SetUp() override {
        AbschlussJahrAuf<DruckTestAuf<JahrTest>>::SetUp();
        monatsnamen_vorbelegen();
        Monatstabelle = {};
        Monatstabelle_Jahr.clear();
        Jahresliste = jahresliste_bilden();
        // The hook reads monat_ at the moment of the call, so a test can change the month between
        // two clicks on the same window.
        Kontenports.monatsdialog = [this] { return monat_; };
        // Blattname is read when the window is asked for, so an entry such as "Form17:Mai" also
        // proves that the sheet name was set before the window was opened.
        hostmodul().fenster_zeigen = [this](const QString& name) { gezeigt_ << name + QLatin1Char(':') + Blattname; };
        Druckbeobachter b;
        b.druckerauswahl_zeigen = [this](const QString& titel) {
            titel_ << titel;
            Druckzustand.Druckwahl = 1;
        };
        druckbeobachter_setzen(b);
        jahr_buchen();
        // With the year's own bookings this gives March both sides: revenue of 5000 and expense of
        // 100, hence the profit of 4900 that several tests expect.
        ASSERT_TRUE(buchen("10", "20.03", "4000", "1200", 100));
        // Drops whatever the bookings reported, so the tests can count messages from zero.
        meldungen_.leeren();
    }
    // The month and window hooks capture this fixture and live in globals, so they must be
    // replaced before the object goes away. The globals the windows change are put back too, and
    // the base is torn down last, in reverse of SetUp.
    void TearDown() override {
        Kontenports.monatsdialog = nullptr;
        hostmodul().fenster_zeigen = [](const QString&) {};
        Auszugsart = 0;
        Blattname.clear();
        Jahresliste.clear();
        Monatstabelle = {};
        Monatstabelle_Jahr.clear();
        AbschlussJahrAuf<DruckTestAuf<JahrTest>>::TearDown();
    }
    // The month table of an earlier year of the client.
    void vorjahr_anlegen(const QString& jahr, double aufwand) {
        const QString ordner = Mandantenkontext.Mandantenordner + jahr + QLatin1Char('/');
        ASSERT_TRUE(QDir().mkpath(ordner));
        MonatstabelleSatz t{};
        // Fills row 1, January, and leaves the other rows at their defaults. The first amount
        // lands in the expense column: 777 shows as "777,00" in row 1, column 1 of the page.
        t[1] = monatszeile_bilden(Geld::aus_wert(aufwand), Geld::aus_wert(10), QStringLiteral("31.01.") + jahr);
        QFile f(ordner + QStringLiteral("FMONATAB.MON"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(monatstabelle_zeilen(t).join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
    }
    // The base class call is qualified because this function without parameters hides the base's
    // function of the same name.
    QStringList texte() const { return DruckTestAuf<JahrTest>::texte(drucker_.operationen); }
    // Closes the twelve months without a window, for tests that need a filled month table before
    // they build theirs. It is a void function so that ASSERT can be used in it.
    static void alle_abschliessen() {
        std::vector<Abschlussperiode> p;
        for (int m = 1; m <= 12; ++m) p.push_back({monatsblatt_name(m), m});
        ASSERT_TRUE(monatsabschluesse_rechnen(p));
    }

    // The answer of the month dialog: 1 to 12 for a month, 0 for the whole year.
    int16_t monat_ = 0;
    // Entries of gezeigt_ have the form window:sheet, in the order of opening; titel_ holds the
    // titles passed to the printer choice.
    QStringList gezeigt_, titel_;
};

TEST_F(Monatsfenster, LaedtDieDreiJahreUndEineLeereSeiteDesOffenenJahres) {
    abschluss::Form6 f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Monatsabschluß"));
    auto* jahre = element<QListWidget>(f, QStringLiteral("Outline1"));
    ASSERT_EQ(jahre->count(), 3);
    EXPECT_EQ(jahre->item(0)->text(), QStringLiteral("2024"));
    EXPECT_EQ(jahre->item(1)->text(), QStringLiteral("2023"));
    EXPECT_EQ(jahre->item(2)->text(), QStringLiteral("2022"));
    // No table yet: silent, the page stays empty.
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_EQ(element<QLabel>(f, QStringLiteral("Bezeichnung1"))->text(), QStringLiteral("Jahr:"));
    EXPECT_EQ(zelle(f, "Gitter(0)", 0, 1), QStringLiteral("Summe Soll  (Aufw.)"));
    EXPECT_EQ(zelle(f, "Gitter(0)", 0, 5), QStringLiteral("Datum"));
    EXPECT_EQ(zelle(f, "Gitter(0)", 3, 0), QString());
    EXPECT_EQ(element<QPushButton>(f, QStringLiteral("befehl5"))->text(), QStringLiteral("Alle erst."));
}

TEST_F(Monatsfenster, BerechnenSchliesstDenMonatUndDasJahr) {
    abschluss::Form6 f;
    monat_ = 3;
    element(f, QStringLiteral("befehl1"))->click();
    EXPECT_EQ(element<QLabel>(f, QStringLiteral("Bezeichnung1"))->text(), QStringLiteral("Jahr: 2024"));
    EXPECT_EQ(zelle(f, "Gitter(0)", 3, 0), QStringLiteral("März"));
    EXPECT_EQ(zelle(f, "Gitter(0)", 3, 1), QStringLiteral("100,00"));
    EXPECT_EQ(zelle(f, "Gitter(0)", 3, 2), QStringLiteral("5000,00"));
    EXPECT_EQ(zelle(f, "Gitter(0)", 3, 3), QString());
    // Profit and loss have separate columns: 5000 less 100 is a profit of 4900 in column 4, and
    // the loss column 3 stays empty.
    EXPECT_EQ(zelle(f, "Gitter(0)", 3, 4), QStringLiteral("4900,00"));
    EXPECT_EQ(zelle(f, "Gitter(0)", 3, 5), heute());
    // A month that hasn't been closed carries ten blanks as its date, the width of dd.MM.yyyy, and
    // not an empty string.
    EXPECT_EQ(zelle(f, "Gitter(0)", 4, 5), QString(10, QLatin1Char(' ')));
    EXPECT_EQ(zelle(f, "Gitter(1)", 0, 1), QStringLiteral("2600,00"));  // 4000 and 4200 of the year
    // Closing March also recomputed the year's row: 5000 of revenue less 2600 of expenses is 2400.
    EXPECT_EQ(zelle(f, "Gitter(1)", 0, 4), QStringLiteral("2400,00"));

    // The whole year touches row 0 only.
    QFile::remove(pfad(QStringLiteral("FGUV.KON")));
    // The year's sheet was removed just before, so finding it again after F2 proves that this run
    // wrote it and not the closing of March.
    monat_ = 0;
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QApplication::sendEvent(&f, &f2);
    EXPECT_TRUE(QFile::exists(pfad(QStringLiteral("FGUV.KON"))));
    EXPECT_EQ(Monatstabelle[12].Datum, QString(10, QLatin1Char(' ')));
    EXPECT_EQ(Monatstabelle[0].Datum, heute());
}

TEST_F(Monatsfenster, AlleErstellenGleichtZwoelfEinzelnenAbschluessen) {
    abschluss::Form6 f;
    element(f, QStringLiteral("befehl5"))->click();
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(zelle(f, "Gitter(0)", m, 5), heute()) << m;
    // Keeps the state after the joint run for comparison with the state after twelve single runs.
    const auto alle = buecher();
    for (int m = 0; m <= 12; ++m) ASSERT_TRUE(alle.count(kontenblatt_name(monatsblatt_name(m)))) << m;

    // Removes the sheets of the year and the months, then the month table, so the second run has
    // to produce them itself and the comparison can't succeed on leftovers.
    for (int m = 0; m <= 12; ++m) QFile::remove(pfad(kontenblatt_name(monatsblatt_name(m))));
    QFile::remove(pfad(QStringLiteral("FMONATAB.MON")));
    // The loop variable is the fixture's member that the month dialog returns, so each click
    // closes the next month.
    for (monat_ = 1; monat_ <= 12; ++monat_) element(f, QStringLiteral("befehl1"))->click();
    EXPECT_TRUE(buecher() == alle);
}

TEST_F(Monatsfenster, FruehereJahreUndDerDruckDerGezeigtenSeite) {
    abschluss::Form6 f;
    auto* jahre = element<QListWidget>(f, QStringLiteral("Outline1"));
    // 2022 has no folder: the folder message, then the closing's; the page keeps its content.
    f.seite_waehlen(2);
    ASSERT_EQ(meldungen_.meldungen().size(), 2);
    EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(QStringLiteral("existiert nicht")));
    EXPECT_EQ(meldungen_.meldungen()[1].text, QStringLiteral("Kann leider keinen Jahresabschluß finden !"));
    EXPECT_EQ(element<QLabel>(f, QStringLiteral("Bezeichnung3"))->text(), QStringLiteral("Jahr:"));

    vorjahr_anlegen(QStringLiteral("2023"), 777);
    emit jahre->itemClicked(jahre->item(1));
    EXPECT_EQ(f.seite(), 1);
    EXPECT_TRUE(element<QWidget>(f, QStringLiteral("Pic_Kenn(1)"))->isVisibleTo(&f));
    EXPECT_FALSE(element<QWidget>(f, QStringLiteral("Pic_Kenn(0)"))->isVisibleTo(&f));
    EXPECT_EQ(element<QLabel>(f, QStringLiteral("Bezeichnung2"))->text(), QStringLiteral("Jahr: 2023"));
    // The grids are numbered in pairs across the pages: page 0 has Gitter(0) for the months and
    // Gitter(1) for the year, so the months of page 1 are in Gitter(2).
    EXPECT_EQ(zelle(f, "Gitter(2)", 1, 1), QStringLiteral("777,00"));

    // A double click on a page of an earlier year opens nothing.
    emit element<QTableWidget>(f, QStringLiteral("Gitter(2)"))->cellDoubleClicked(1, 0);
    EXPECT_TRUE(gezeigt_.isEmpty());

    // A closing meanwhile fills page 0 and the table with 2024; the print still shows 2023.
    monat_ = 3;
    element(f, QStringLiteral("befehl1"))->click();
    EXPECT_EQ(f.seite(), 1);
    EXPECT_EQ(Monatstabelle_Jahr, QStringLiteral("2024"));
    element(f, QStringLiteral("befehl3"))->click();
    EXPECT_EQ(titel_, QStringList{QStringLiteral("Ausdruck der Monatsaufstellung ...")});
    EXPECT_TRUE(texte().contains(QStringLiteral("Monatsabschluß: Monatsaufstellung: 2023, Stand: ") + heute()));
    EXPECT_TRUE(texte().contains(QStringLiteral("777,00")));
    // 4900,00 is the profit of March 2024, which now stands in the global table; its absence shows
    // that the print took the year of the page shown.
    EXPECT_FALSE(texte().contains(QStringLiteral("4900,00")));
}

TEST_F(Monatsfenster, LadenUndDoppelklickOeffnenDasBlatt) {
    abschluss::Form6 f;
    monat_ = 9;
    element(f, QStringLiteral("befehl2"))->click();
    monat_ = 0;
    QKeyEvent f7(QEvent::KeyPress, Qt::Key_F7, Qt::NoModifier);
    QApplication::sendEvent(&f, &f7);
    // The row picks the month, here 5 for May; the column has no part in it. In Gitter(1) row 0
    // stands for the year's sheet.
    emit element<QTableWidget>(f, QStringLiteral("Gitter(0)"))->cellDoubleClicked(5, 2);
    emit element<QTableWidget>(f, QStringLiteral("Gitter(1)"))->cellDoubleClicked(0, 0);
    EXPECT_EQ(gezeigt_, QStringList({QStringLiteral("Form17:September"), QStringLiteral("Form17:GuV"),
                                     QStringLiteral("Form17:Mai"), QStringLiteral("Form17:GuV")}));
    EXPECT_EQ(Auszugsart, 2);
    element(f, QStringLiteral("befehl7"))->click();
    element(f, QStringLiteral("befehl4"))->click();
    // Skips the four entries checked above. Both windows are recorded with GuV because Blattname
    // still holds the sheet opened last.
    EXPECT_EQ(gezeigt_.mid(4), QStringList({QStringLiteral("Form66:GuV"), QStringLiteral("Form25:GuV")}));
}

TEST_F(Monatsfenster, GitterlinienNachEinstellung) {
    Gitter_Monat = 0;
    abschluss::Form6 ohne;
    Gitter_Monat = -1;
    abschluss::Form6 mit;
    // Both windows are checked after the setting has changed for the second time, so each must
    // have kept the value that applied when it was built. The six grids are two for each of the
    // three pages.
    for (int g = 0; g < 6; ++g) {
        const QString name = QStringLiteral("Gitter(%1)").arg(g);
        EXPECT_FALSE(element<QTableWidget>(ohne, name)->showGrid()) << g;
        EXPECT_TRUE(element<QTableWidget>(mit, name)->showGrid()) << g;
    }
    EXPECT_EQ(zelle(ohne, "Gitter(0)", 0, 2), QStringLiteral("Summe Haben (Erträge)"));
    Gitter_Monat = 0;
}

TEST_F(Monatsfenster, UebersichtDerErfolgskontenMitSummenzeileUndDruck) {
    ASSERT_TRUE(buchen("11", "21.03", "1200", "8400", 250));
    abschluss::Form66 f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Gesamt-Übersicht der Erfolgskonten"));
    auto* g = element<QTableWidget>(f, QStringLiteral("Gitter(0)"));
    // Three accounts, plus the heading row and the sum row.
    ASSERT_EQ(g->rowCount(), 3 + 2);
    EXPECT_EQ(zelle(f, "Gitter(0)", 0, 0), QStringLiteral("Konto\\Monat"));
    EXPECT_EQ(zelle(f, "Gitter(0)", 0, 3), QStringLiteral("März"));
    EXPECT_EQ(zelle(f, "Gitter(0)", 1, 0), QStringLiteral("4000  WE   "));
    // Expenses count as negative and revenues as positive, so the sum row is the result of the
    // month: 5250 less 100 gives 5150 for March.
    EXPECT_EQ(zelle(f, "Gitter(0)", 1, 3), QStringLiteral("-100,00"));
    EXPECT_EQ(zelle(f, "Gitter(0)", 1, 4), QStringLiteral("-2500,00"));
    EXPECT_EQ(zelle(f, "Gitter(0)", 2, 3), QString());  // 4200: no booking of its own
    EXPECT_EQ(zelle(f, "Gitter(0)", 3, 3), QStringLiteral("5250,00"));
    EXPECT_EQ(zelle(f, "Gitter(0)", 4, 0), QStringLiteral("Summe"));
    EXPECT_EQ(zelle(f, "Gitter(0)", 4, 3), QStringLiteral("5150,00"));
    // A month without bookings has an empty sum, not 0,00.
    EXPECT_EQ(zelle(f, "Gitter(0)", 4, 1), QString());
    EXPECT_EQ(g->columnWidth(1), g->columnWidth(12));

    // Insert copies the selected cells.
    g->setRangeSelected(QTableWidgetSelectionRange(1, 3, 1, 4), true);
    QKeyEvent einf(QEvent::KeyPress, Qt::Key_Insert, Qt::NoModifier);
    QApplication::sendEvent(g, &einf);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("-100,00\t-2500,00"));

    meldungen_.leeren();
    element(f, QStringLiteral("befehl2"))->click();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Druck-Mitteilung"));
    EXPECT_EQ(titel_, QStringList{QStringLiteral("Ausdruck der Gesamt-Übersicht ...")});
    EXPECT_EQ(Druckzustand.Druckziel_gemerkt, ZIEL_DRUCKER);
    EXPECT_TRUE(texte().contains(QStringLiteral("5150,00")));
}

QList<double> werte(const QList<grundlage::Diagrammpunkt>& punkte) {
    QList<double> w;
    for (const grundlage::Diagrammpunkt& p : punkte) w << p.Wert;
    return w;
}
QStringList beschriftungen(const QList<grundlage::Diagrammpunkt>& punkte) {
    QStringList b;
    for (const grundlage::Diagrammpunkt& p : punkte) b << p.Beschriftung;
    return b;
}
// Sends the event directly, so the window needn't be shown. Qt delivers the mouse events of a
// scroll area to its viewport, so for such widgets the viewport is the target.
void doppelklick(QWidget* w) {
    QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(
        qobject_cast<QAbstractScrollArea*>(w) ? qobject_cast<QAbstractScrollArea*>(w)->viewport() : w, &e);
}

TEST_F(Monatsfenster, VergleichAlsTabelleUndAlsBalkenMitLeeremErstenBalken) {
    ASSERT_TRUE(buchen("11", "01.07", "4200", "1200", 70.5));
    abschluss::Form110 f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Vergleich der Erlöse und Aufwendungen"));
    EXPECT_EQ(element(f, QStringLiteral("befehl3"))->text(), QStringLiteral("Aufwend."));
    // It opens with the revenues.
    EXPECT_EQ(zelle(f, "gitter(0)", 0, 2), QStringLiteral("Saldo"));
    EXPECT_EQ(zelle(f, "gitter(0)", 1, 0), QStringLiteral("8400 "));
    EXPECT_EQ(zelle(f, "gitter(0)", 1, 1), QStringLiteral("Erlöse"));
    EXPECT_EQ(zelle(f, "gitter(0)", 1, 2), QStringLiteral("5000,00"));
    auto* graph = element<grundlage::Diagramm>(f, QStringLiteral("Graph1"));
    EXPECT_EQ(graph->daten().Titel, QStringLiteral("Erlöse"));
    // The leading 0 is the empty first bar, labelled with a blank; the accounts start at the
    // second point.
    EXPECT_EQ(werte(graph->punkte()), QList<double>({0, 5000}));

    // The expenses: computing the list does not redraw; choosing a page does.
    element(f, QStringLiteral("befehl3"))->click();
    ASSERT_EQ(element<QTableWidget>(f, QStringLiteral("gitter(0)"))->rowCount(), 3);
    EXPECT_EQ(zelle(f, "gitter(0)", 2, 0), QStringLiteral("4200 "));
    EXPECT_EQ(zelle(f, "gitter(0)", 2, 2), QStringLiteral("70,50"));
    EXPECT_EQ(graph->daten().Titel, QStringLiteral("Erlöse"));
    auto* seiten = element<QListWidget>(f, QStringLiteral("Outline1"));
    emit seiten->itemClicked(seiten->item(1));
    EXPECT_TRUE(element<QWidget>(f, QStringLiteral("Pic_Kenn(1)"))->isVisibleTo(&f));
    EXPECT_FALSE(element<QWidget>(f, QStringLiteral("Pic_Kenn(0)"))->isVisibleTo(&f));
    EXPECT_EQ(graph->daten().Titel, QStringLiteral("Aufwendungen"));
    // 2600 is the 2500 of April plus the 100 booked in SetUp; 70.5 is the booking on 4200 made
    // above.
    EXPECT_EQ(werte(graph->punkte()), QList<double>({0, 2600, 70.5}));
    EXPECT_EQ(beschriftungen(graph->punkte()),
              QStringList({QStringLiteral(" "), QStringLiteral("4000"), QStringLiteral("4200")}));

    // Five double clicks on a graph of kind 9.
    graph->art_setzen(9);
    QList<int> arten;
    for (int i = 0; i < 5; ++i) {
        doppelklick(graph);
        arten << graph->art();
    }
    // Each double click moves to the next kind; after 11 it starts again at 1, not at 0.
    EXPECT_EQ(arten, QList<int>({10, 11, 1, 2, 3}));
}

TEST_F(Monatsfenster, GrafikenDerMonatstabelle) {
    // The closings must come before the window is built, as its graphs show the month table.
    alle_abschliessen();
    abschluss::Form25 f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Monatsabschluß Grafik 1"));
    // Page 0: one small graph per figure, the months' first two letters.
    auto* aufwand = element<grundlage::Diagramm>(f, QStringLiteral("Graph2(0)"));
    EXPECT_EQ(aufwand->daten().Titel, QStringLiteral("Monatsabschluß: Aufwand"));
    const QList<grundlage::Diagrammpunkt> p = aufwand->punkte();
    ASSERT_EQ(p.size(), 12);
    // The points count from 0, so index 2 is March and index 3 is April.
    EXPECT_EQ(p[2].Beschriftung, QStringLiteral("Mä"));
    EXPECT_EQ(p[2].Wert, 100);
    EXPECT_EQ(p[3].Wert, 2500);
    EXPECT_EQ(element<grundlage::Diagramm>(f, QStringLiteral("Graph2(3)"))->punkte()[2].Wert, 4900);
    // isVisibleTo asks whether the button would be visible if the window were shown, which works
    // for a window that never appears on screen.
    EXPECT_FALSE(element(f, QStringLiteral("befehl2"))->isVisibleTo(&f));

    // Page 1: the four figures, expenses and losses below the zero line; printable.
    f.seite_waehlen(1);
    auto* gesamt = element<grundlage::Diagramm>(f, QStringLiteral("Graph1"));
    EXPECT_TRUE(element(f, QStringLiteral("befehl2"))->isVisibleTo(&f));
    EXPECT_EQ(gesamt->art(), 4);
    EXPECT_EQ(gesamt->daten().Titel, QStringLiteral("Monatsabschluß: Gesamtübersicht"));
    ASSERT_EQ(gesamt->daten().Reihen.size(), 4);
    EXPECT_EQ(gesamt->daten().Reihen[0][2], 4900);   // profit
    // April has the expense of 2500 and no revenue, so its loss is drawn as -2500. On page 0
    // expenses keep their positive sign.
    EXPECT_EQ(gesamt->daten().Reihen[1][3], -2500);  // loss
    EXPECT_EQ(gesamt->daten().Reihen[2][2], 5000);   // revenues
    EXPECT_EQ(gesamt->daten().Reihen[3][2], -100);   // expenses
    f.seite_waehlen(0);
    EXPECT_FALSE(element(f, QStringLiteral("befehl2"))->isVisibleTo(&f));
}

TEST_F(Monatsfenster, KapitalUndGewinnTagFuerTag) {
    // The opening capital must be set before the page is computed: it is the value the curve
    // starts from.
    Kennzahlenwerte.Altes_Eigenkapital = 1000;
    abschluss::Form25 f;
    f.resize(f.width(), f.height());
    f.seite_waehlen(2);
    auto* box = element<abschluss::Zeichenbox>(f, QStringLiteral("Bild1(0)"));
    // The zero line, twelve month lines and the curve over slots 1 to 371.
    ASSERT_EQ(box->linien().size(), 1 + 12 + 371);
    EXPECT_EQ(box->linien()[0].Farbe, QColor(0, 255, 255));
    EXPECT_EQ(f.verlauf().felder[1].Stand, 1000);
    // Slot 72: 1000 of capital plus 5000 gives 6000. By slot 105, 12 April, the 100 of March and
    // the 2500 are off, which leaves 3400.
    EXPECT_EQ(f.verlauf().felder[(3 - 1) * 31 + 10].Stand, 6000);  // 10.03: the revenue of 5000
    EXPECT_EQ(f.verlauf().felder[(4 - 1) * 31 + 12].Stand, 3400);  // 12.04: the expense of 2500 (and 100 in March)
    // The mouse at the left edge: 1 January and the value after it.
    f.maus_ueber_kurve(0, box);
    EXPECT_EQ(element<QLabel>(f, QStringLiteral("Bezeichnung12"))->text(), QStringLiteral(" 1. 1"));
    EXPECT_EQ(element<QLabel>(f, QStringLiteral("Bezeichnung16"))->text(), QStringLiteral("1000,00"));
    EXPECT_EQ(element<QLabel>(f, QStringLiteral("Bezeichnung14"))->text(), QStringLiteral("Gewinn"));

    // Page 3 starts at zero: a loss shows as "Verlust".
    f.seite_waehlen(3);
    auto* gewinn = element<abschluss::Zeichenbox>(f, QStringLiteral("Bild1(1)"));
    EXPECT_EQ(gewinn->linien().size(), 1 + 12 + 371);
    // Computes the x position at 100/372 of the width, rounded up so that integer division back to
    // a slot doesn't fall one short. Slot 101 is 3 * 31 + 8. The value is 5000 less 100, as the
    // expense of 2500 follows on 12 April.
    f.maus_ueber_kurve((gewinn->breite_twips() * 100 + 371) / 372, gewinn);  // slot 101: 8 April
    EXPECT_EQ(element<QLabel>(f, QStringLiteral("Bezeichnung12"))->text(), QStringLiteral(" 8. 4"));
    EXPECT_EQ(element<QLabel>(f, QStringLiteral("Bezeichnung16"))->text(), QStringLiteral("4900,00"));
    // Kennzahlenwerte is global; without the reset the capital of 1000 would reach later tests.
    Kennzahlenwerte = {};
}

TEST_F(Monatsfenster, OhneBuchungenBleibtDieKurveLeer) {
    // Removes the sheets of all profit and loss accounts, so the bookings of SetUp are no longer
    // found there.
    for (const Erfolgskonto& e : erfolgskonten()) QFile::remove(pfad(kontenblatt_name(e.satz().Nummer)));
    abschluss::Form25 f;
    f.seite_waehlen(3);
    // Without bookings nothing at all is drawn, not even the zero line and the month lines.
    EXPECT_TRUE(element<abschluss::Zeichenbox>(f, QStringLiteral("Bild1(1)"))->linien().isEmpty());
}

}  // namespace
