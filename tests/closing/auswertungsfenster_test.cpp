// The analysis windows driven through their controls: the interim balance with its file,
// the ratio graphs, the key figures, the statistics of one account and the cost-allocation
// sheet.
#include "abschlussjahr.h"
#include "zahlboxtabelle.h"

#include "accounts/kontoauswahl.h"
#include "foundation/hostmodul.h"
#include "books/jahreskopf.h"
#include "closing/bilanzkennzahlen.h"
#include "closing/bab.h"
#include "closing/windows/auswertungshilfe.h"
#include "closing/windows/Form116.h"
#include "closing/windows/Form49.h"
#include "closing/windows/Form57.h"
#include "closing/windows/Form8.h"
#include "closing/windows/Form84.h"
#include "closing/zwischenbilanz.h"
#include "foundation/einstellungswerte.h"
#include "foundation/formate.h"
#include "foundation/mandantenkontext.h"
#include "foundation/startschritte.h"
#include "foundation/windows/datenfensterkit.h"
#include "foundation/windows/diagramm.h"
#include "foundation/zugriffscodes.h"
#include "platform/meldung.h"

#include <QCheckBox>
#include <QChart>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <functional>
#include <vector>

namespace {

template <class T = QPushButton>
T* kind(QWidget& w, const QString& name) {
    T* k = w.findChild<T*>(name);
    EXPECT_NE(k, nullptr) << name.toStdString();
    return k;
}
QString text_von(QWidget& w, const QString& name) { return kind<QLabel>(w, name)->text(); }
QString b(double wert) { return betrag_formatieren(wert, 0, 0, -1, 2); }
QString z(const QTableWidget* g, int zeile, int spalte) { return abschluss::zelle_lesen(g, zeile, spalte); }

class Auswertungsfenster : public AbschlussJahr {
protected:
    void SetUp() override {
        AbschlussJahr::SetUp();
        // The window starts in the normal mode, whatever settings an earlier test loaded.
        Zwi_Bi_erweitert = 0;
        jahr_buchen();
        meldungen_.leeren();
        hostmodul().fenster_zeigen = [this](const QString& name) { gezeigt_ << name; };
        dateiauswahlanzeige_setzen([this](QObject*, const QString&, int, int aktion, const QString&) {
            aktionen_ << aktion;
            Dateiauswahlergebnis e;
            if (gewaehlt_.isEmpty())
                e.fehler = 32755;
            else
                e.datei = gewaehlt_;
            return e;
        });
    }
    void TearDown() override {
        hostmodul().fenster_zeigen = [](const QString&) {};
        dateiauswahlanzeige_setzen({});
        Zwischenbilanztabelle = ZwischenbilanztabelleSatz();
        BabTabelle = BabTabelleSatz();
        Kennzahlenwerte = KennzahlenwerteSatz();
        Zwi_Bi_erweitert = 0;
        Aufrufmodus = 0;
        AbschlussJahr::TearDown();
    }
    QStringList gezeigt_;
    QString gewaehlt_;
    QList<int> aktionen_;
};

TEST_F(Auswertungsfenster, ZwischenbilanzRechnenSpeichernLaden) {
    abschluss::Form57 f;
    auto* guv = kind<QTableWidget>(f, QStringLiteral("Gitter(2)"));
    EXPECT_EQ(z(guv, 0, 4), QStringLiteral("Summe"));
    EXPECT_EQ(guv->columnWidth(4), 1);  // not extended: "Summe" and "Text" hidden
    EXPECT_EQ(guv->columnWidth(5), 1);
    kind<QCheckBox>(f, QStringLiteral("Check3D1"))->setChecked(true);
    EXPECT_GT(guv->columnWidth(4), 1);
    EXPECT_EQ(guv->columnWidth(5), 1);

    kind(f, QStringLiteral("befehl2"))->click();
    EXPECT_TRUE(text_von(f, QStringLiteral("Bezeichnung7")).startsWith(QStringLiteral("Zwischenbilanz-Datum: ")));
    ASSERT_EQ(guv->rowCount(), 6 + 3);
    EXPECT_EQ(z(guv, 2, 0), text_fest(QStringLiteral("        8400"), 45));
    EXPECT_EQ(z(guv, 2, 2), b(5000));
    EXPECT_EQ(z(guv, 2, 3), QString());
    EXPECT_EQ(z(guv, 6, 3), b(1569.75));
    EXPECT_EQ(z(guv, 6, 5), text_fest(QStringLiteral("Gewinn"), 40));
    EXPECT_EQ(z(guv, 8, 0), QStringLiteral("Salden"));
    EXPECT_EQ(z(guv, 8, 2), b(5000));
    EXPECT_EQ(z(guv, 8, 3), b(5000));
    auto* liste = kind<QListWidget>(f, QStringLiteral("Outline1"));
    liste->setCurrentRow(1);
    EXPECT_TRUE(kind<QWidget>(f, QStringLiteral("Pic_Kenn(0)"))->isHidden());
    EXPECT_FALSE(kind<QWidget>(f, QStringLiteral("Pic_Kenn(1)"))->isHidden());

    // Stored under a name of the user's choice, spelled as chosen, with ".SBK".
    gewaehlt_ = programmordner() + QStringLiteral("Juni.txt");
    kind(f, QStringLiteral("befehl5"))->click();
    const QString datei = programmordner() + QStringLiteral("Juni.SBK");
    ASSERT_TRUE(QFileInfo::exists(datei));
    EXPECT_EQ(datei_lesen(datei), zwischenbilanz_inhalt());
    // The name of the closing-balance file is refused; an existing file under a changed name is asked about.
    gewaehlt_ = jahresordner() + QStringLiteral("abschlus.txt");
    kind(f, QStringLiteral("befehl5"))->click();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(QStringLiteral("ABSCHLUS.SBK")));
    EXPECT_FALSE(QFileInfo::exists(jahresordner() + QStringLiteral("abschlus.SBK")));
    const QByteArray gespeichert = datei_lesen(datei);
    Zwischenbilanztabelle.Gewinn = 1;
    gewaehlt_ = programmordner() + QStringLiteral("Juni.txt");
    meldungen_.antworten({ANTWORT_NEIN});
    kind(f, QStringLiteral("befehl5"))->click();
    ASSERT_EQ(meldungen_.meldungen().size(), 2);
    EXPECT_EQ(meldungen_.meldungen()[1].stil, MB_JANEIN | MB_FRAGE | MB_ZWEITER_STANDARD);
    EXPECT_EQ(datei_lesen(datei), gespeichert);

    // Loaded back into an emptied table and shown again.
    Zwischenbilanztabelle = ZwischenbilanztabelleSatz();
    f.zwischenbilanz_anzeigen();
    EXPECT_EQ(guv->rowCount(), 3);
    gewaehlt_ = datei;
    kind(f, QStringLiteral("befehl4"))->click();
    EXPECT_EQ(guv->rowCount(), 6 + 3);
    EXPECT_EQ(zwischenbilanz_inhalt(), gespeichert);
    EXPECT_EQ(aktionen_, (QList<int>{2, 2, 2, 1}));

    // F3 opens the ratio graphs.
    kind(f, QStringLiteral("befehl3"))->click();
    EXPECT_EQ(gezeigt_, QStringList{QStringLiteral("Form84")});
}

TEST_F(Auswertungsfenster, VerhaeltnisgrafikenAusDerZwischentabelle) {
    abschluss::Form84 f;
    // Before any computation: the two whole charts draw, the distributions refuse.
    EXPECT_TRUE(f.grafik_zeichnen(0));
    EXPECT_FALSE(f.grafik_zeichnen(2));
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Kann hier keine Grafik bilden !"));
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Fehler"));
    EXPECT_EQ(f.graph()->chart()->title(), QStringLiteral("Aktiv/Passiv"));  // the previous drawing stays

    zwischenbilanz_rechnen();
    zwischenbilanz_salden_merken();
    const auto punkte = [&f](int nummer) {
        EXPECT_TRUE(f.grafik_zeichnen(nummer));
        QList<std::pair<QString, double>> p;
        for (const grundlage::Diagrammpunkt& d : f.graph()->punkte()) p.append({d.Beschriftung.simplified(), d.Wert});
        return p;
    };
    using P = QList<std::pair<QString, double>>;
    EXPECT_EQ(punkte(0), (P{{"AKTIVA", 14069.75}, {"PASSIVA", 14069.75}}));
    EXPECT_EQ(punkte(1), (P{{"Aufwand", 5000}, {"Ertrag", 5000}}));  // the result row balances both
    EXPECT_EQ(f.graph()->chart()->title(), QStringLiteral("Aufwendungen/Erträge"));
    const P passiv = punkte(3);
    ASSERT_EQ(passiv.size(), 5);
    EXPECT_EQ(passiv[0], (std::pair<QString, double>{"PASSIVA", 0}));  // title rows count with 0
    EXPECT_EQ(passiv[2], (std::pair<QString, double>{"3000 EK", 11569.75}));
    // Revenues: one row and at least two points; expenses with the profit as a blank point.
    EXPECT_EQ(punkte(4), (P{{"8400 ERL", 5000}, {"", 0}}));
    EXPECT_EQ(punkte(5), (P{{"4000 WE", 2500}, {"4200 RK", 930.25}, {"", 1569.75}}));
    EXPECT_EQ(f.graph()->chart()->title(), QStringLiteral("Aufwands-Verteilung"));
}

TEST_F(Auswertungsfenster, KennzahlenMitLeerenVerhaeltnissenBeiNullteilern) {
    // A year without movements: no old equity, no expenses, no short-term liabilities.
    Kennzahlenwerte = KennzahlenwerteSatz();
    abschluss::Form49 leer;
    // The figures of the fixture year: the AKTIV sum and the PASSIV sum of the balances.
    EXPECT_EQ(text_von(leer, QStringLiteral("bezeichnung8")), b(14069.75));
    EXPECT_EQ(Kennzahlenwerte.Altes_Eigenkapital, 0);  // never replaced by 0.01
    EXPECT_EQ(text_von(leer, QStringLiteral("bezeichnung13")), QString());
    EXPECT_EQ(text_von(leer, QStringLiteral("Panel16")), QString());
    // March, then the whole year again: the figures of the opening come back.
    const QString jahr = text_von(leer, QStringLiteral("bezeichnung8"));
    leer.periode_waehlen(3);
    EXPECT_EQ(text_von(leer, QStringLiteral("bezeichnung8")), b(5000));  // 1400 +5000 -4000, 1200 +4000
    leer.periode_waehlen(0);
    EXPECT_EQ(text_von(leer, QStringLiteral("bezeichnung8")), jahr);

    // A = 500, P = 800, EK = 1000 (the edge case of the window), set through the year's figures.
    Jahresstatus = -1;  // the stored figures are used
    Kennzahlenwerte = KennzahlenwerteSatz();
    Kennzahlenwerte.Summe_Aktiv = 500;
    Kennzahlenwerte.Summe_Passiv = 800;
    Kennzahlenwerte.Altes_Eigenkapital = 1000;
    Kennzahlenwerte.Ertraege = 200;
    Kennzahlenwerte.Verbindlichkeiten_kurz = -250;
    Kennzahlenwerte.Kasse = 100;
    Kennzahlenwerte.Bank = 400;
    abschluss::Form49 f;
    EXPECT_EQ(text_von(f, QStringLiteral("bezeichnung11")), b(-300));
    EXPECT_EQ(text_von(f, QStringLiteral("bezeichnung12")), b(700));
    EXPECT_EQ(text_von(f, QStringLiteral("bezeichnung13")), betrag_formatieren(-30.0, 0, 0, 0, 2));
    EXPECT_EQ(text_von(f, QStringLiteral("bezeichnung19")), QString());  // no expenses: no efficiency
    EXPECT_EQ(text_von(f, QStringLiteral("Panel3")), b(200));
    EXPECT_EQ(text_von(f, QStringLiteral("Panel14")), b(250));
    EXPECT_EQ(text_von(f, QStringLiteral("Panel17")), betrag_formatieren(-300.0 * 100 / 1250, 0, 0, 0, 2));
    EXPECT_EQ(text_von(f, QStringLiteral("Panel28")), betrag_formatieren(2.0, 0, 0, 0, 2));
    EXPECT_EQ(Kennzahlenwerte.Aufwendungen, 0);
    // The bars of the four ratios from the centre line, scaled by the largest.
    auto* bild = kind<grundlage::Diagramm>(f, QStringLiteral("bild1"));
    const QList<grundlage::Diagrammpunkt> balken = bild->punkte();
    ASSERT_EQ(balken.size(), 4);
    EXPECT_DOUBLE_EQ(balken[0].Wert, -30);
    EXPECT_DOUBLE_EQ(balken[1].Wert, -24);
    // Typing the old equity (a comma as the point) refills the general pages.
    kind(f, QStringLiteral("befehl4"))->click();
    auto* text1 = kind<QLineEdit>(f, QStringLiteral("Text1"));
    EXPECT_FALSE(text1->isHidden());
    EXPECT_EQ(text1->text(), QStringLiteral(" 1000"));
    text1->setText(QStringLiteral("1234.5"));
    f.eigenkapital_uebernehmen();
    EXPECT_EQ(Kennzahlenwerte.Altes_Eigenkapital, 1234.5);
    EXPECT_EQ(text_von(f, QStringLiteral("bezeichnung6")), b(1234.5));
    EXPECT_TRUE(text1->isHidden());
    Jahresstatus = 0;
}

TEST_F(Auswertungsfenster, KontostatistikVomKontoauszugUebergeben) {
    Aufrufmodus = 2;
    Aufrufkonto = QStringLiteral("8400");
    abschluss::Form8 f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Statistik 2024"));
    EXPECT_EQ(text_von(f, QStringLiteral("bezeichnung7")), QStringLiteral("Erlöse"));
    EXPECT_EQ(text_von(f, QStringLiteral("bezeichnung10")), betrag_formatieren(0.0, 0, -1, -1, 2));
    EXPECT_EQ(text_von(f, QStringLiteral("bezeichnung11")), b(5000));
    auto* bild = kind<grundlage::Diagramm>(f, QStringLiteral("Bild1"));
    EXPECT_EQ(bild->reihen_gezeichnet(), 0);  // nothing drawn until a statistics is chosen

    // A revenue account: every month bar is a Haben surplus, black and up.
    kind(f, QStringLiteral("Befehl4"))->click();
    EXPECT_EQ(f.modus(), 1);
    EXPECT_TRUE(kind<QRadioButton>(f, QStringLiteral("Option1(1)"))->isChecked());
    ASSERT_EQ(bild->reihen_gezeichnet(), 2);
    EXPECT_EQ(bild->punkte(0)[2].Wert, 5000);
    EXPECT_EQ(bild->punkte(0)[2].Beschriftung, QStringLiteral("MÄR"));
    for (const grundlage::Diagrammpunkt& p : bild->punkte(1)) EXPECT_EQ(p.Wert, 0);
    EXPECT_EQ(text_von(f, QStringLiteral("Bezeichnung13")), b(5000));
    EXPECT_EQ(text_von(f, QStringLiteral("Bezeichnung14")), b(-5000));
    f.zeigerwerte_setzen(2.5 / 12);
    EXPECT_EQ(text_von(f, QStringLiteral("bezeichnung12")), Monatsnamen.value(3));
    EXPECT_EQ(text_von(f, QStringLiteral("bezeichnung16")), b(5000));

    // The year: the running balance below the zero line from 10.03 on.
    kind(f, QStringLiteral("Befehl5"))->click();
    EXPECT_EQ(f.modus(), 2);
    const QList<grundlage::Diagrammpunkt> linie = bild->punkte();
    ASSERT_EQ(linie.size(), TAGESSLOTS);
    EXPECT_EQ(linie[tagesslot(9, 3) - 1].Wert, 0);
    EXPECT_EQ(linie[tagesslot(10, 3) - 1].Wert, -5000);
    EXPECT_EQ(linie.last().Wert, -5000);
    f.zeigerwerte_setzen((tagesslot(11, 3) - 0.5) / TAGESSLOTS);
    EXPECT_EQ(text_von(f, QStringLiteral("bezeichnung12")), QStringLiteral(" 11. 3"));
    EXPECT_EQ(text_von(f, QStringLiteral("bezeichnung16")), b(-5000));

    // An account that does not exist: the Info button says so.
    kind<QComboBox>(f, QStringLiteral("Kombo1"))->setEditText(QStringLiteral("4711"));
    kind(f, QStringLiteral("befehl2"))->click();
    EXPECT_EQ(text_von(f, QStringLiteral("Bezeichnung15")), QStringLiteral("Dieses Konto gibt es nicht !"));
    EXPECT_EQ(text_von(f, QStringLiteral("bezeichnung7")), QStringLiteral("Erlöse"));  // unchanged
    f.close();
    EXPECT_EQ(Aufrufmodus, 0);
}

TEST_F(Auswertungsfenster, BabZeilenFaktorenBerechnenUndLaden) {
    abschluss::Form116 f;
    auto* g = kind<QTableWidget>(f, QStringLiteral("gitter(0)"));
    // Three profit-and-loss accounts: three rows, the sums and the result captions below an empty row.
    ASSERT_EQ(g->rowCount(), 3 + 9);
    EXPECT_EQ(z(g, 4, 7), QStringLiteral("verr.kalk.Kosten"));
    EXPECT_EQ(z(g, 5, 0), QStringLiteral("4000 "));
    EXPECT_EQ(z(g, 7, 0), QStringLiteral("8400 "));
    EXPECT_EQ(z(g, 9, 1), QStringLiteral("Summen"));
    EXPECT_EQ(z(g, 10, 1), QStringLiteral("Salden"));
    EXPECT_EQ(z(g, 11, 4), QStringLiteral("betriebfr.Erg."));
    EXPECT_EQ(kind<QComboBox>(f, QStringLiteral("Combo1"))->count(), 3);

    // The plausibility patterns: 99.5 counts as 100, 50 % in four columns asks.
    const auto faktoren = [&f](std::initializer_list<const char*> texte) {
        int i = 0;
        for (const char* t : texte) {
            const QString name = QStringLiteral("Text%1(%2)").arg(2 + i / 4).arg(i % 4);
            kind<QLineEdit>(f, name)->setText(QString::fromLatin1(t));
            ++i;
        }
    };
    faktoren({"99.5", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"});
    EXPECT_TRUE(f.bab_eingabe_pruefen());
    faktoren({"50", "50", "0", "0", "50", "50", "0", "0", "0", "0", "0", "0"});
    meldungen_.antworten({ANTWORT_NEIN});
    EXPECT_FALSE(f.bab_eingabe_pruefen());
    EXPECT_EQ(meldungen_.meldungen().last().text,
              QStringLiteral("Diese Eingabe ist nicht logisch ! Trotzdem übernehmen ?"));
    faktoren({"0", "0", "0", "0", "0", "0", "7", "0", "0", "0", "0", "7"});  // pattern 9: l = r, income side 0
    EXPECT_TRUE(f.bab_eingabe_pruefen());

    // Row 1 (4000) gets 10 % in column 4 and a fixed 500.00 in column 8; computed from the books.
    g->setCurrentCell(5, 0);
    EXPECT_EQ(f.gewaehlte_zeile(), 1);
    faktoren({"10", "0", "0", "0", "0", "0", "0", "0", "0", "0", "500", "0"});
    kind<QRadioButton>(f, QStringLiteral("SSOption41(1)"))->click();
    kind(f, QStringLiteral("Befehl3"))->click();  // plausible by pattern 9: no question
    EXPECT_EQ(BabTabelle.zeilen[1].Modus, (std::array<int16_t, 6>{0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(BabTabelle.zeilen[1].Prozent[0], 10);
    kind(f, QStringLiteral("Befehl4"))->click();
    EXPECT_EQ(z(g, 5, 2), b(2500));
    EXPECT_EQ(z(g, 5, 4), b(250));
    EXPECT_EQ(z(g, 5, 8), b(500));
    // Sums 2500 (column 2) and 5000 (column 3): the "Salden" row shows 2500 under column 3.
    EXPECT_EQ(z(g, 9, 2), b(2500));
    EXPECT_EQ(z(g, 10, 3), b(2500));
    EXPECT_EQ(z(g, 10, 2), QString());

    // A free row added starts without values of an earlier sheet at its place.
    BabTabelle.zeilen[4].Werte.fill(9);
    kind<QLineEdit>(f, QStringLiteral("Text5"))->setText(QStringLiteral("K1"));
    kind<QRadioButton>(f, QStringLiteral("Option1(1)"))->setChecked(true);
    faktoren({"100", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"});
    kind(f, QStringLiteral("Befehl2"))->click();
    ASSERT_EQ(BabTabelle.anzahl, 4);
    EXPECT_EQ(BabTabelle.zeilen[4].Nummer, QStringLiteral("K1"));
    EXPECT_EQ(BabTabelle.zeilen[4].Werte, (std::array<double, 8>{}));
    EXPECT_EQ(g->rowCount(), 4 + 9);

    // Storing, then loading asks first; No keeps the sheet.
    gewaehlt_ = programmordner() + QStringLiteral("Kosten");
    kind(f, QStringLiteral("befehl6"))->click();
    const QString datei = programmordner() + QStringLiteral("Kosten.BAB");
    ASSERT_TRUE(QFileInfo::exists(datei));
    BabTabelle.anzahl = 1;
    meldungen_.antworten({ANTWORT_NEIN});
    kind(f, QStringLiteral("befehl5"))->click();
    EXPECT_EQ(BabTabelle.anzahl, 1);
    EXPECT_EQ(meldungen_.meldungen().last().titel, QStringLiteral("Überschreiben ?"));
    meldungen_.antworten({ANTWORT_JA});
    kind(f, QStringLiteral("befehl5"))->click();
    EXPECT_EQ(BabTabelle.anzahl, 4);
    EXPECT_EQ(g->rowCount(), 4 + 9);
}

// "Laden" and "Hinzufügen" end the choice of a row: a following "Ändern" says that no row is
// chosen and changes no row, neither of the sheet now shown nor the one added.
TEST_F(Auswertungsfenster, BabLadenUndHinzufuegenBeendenDieWahl) {
    abschluss::Form116 f;
    f.show();
    auto* g = kind<QTableWidget>(f, QStringLiteral("gitter(0)"));
    gewaehlt_ = programmordner() + QStringLiteral("Kosten");
    kind(f, QStringLiteral("befehl6"))->click();
    const struct {
        const char* name;
        std::function<void()> tun;
    } faelle[] = {{"Laden",
                   [&] {
                       meldungen_.antworten({ANTWORT_JA});
                       kind(f, QStringLiteral("befehl5"))->click();
                   }},
                  {"Hinzufügen", [&] {
                       kind<QRadioButton>(f, QStringLiteral("Option1(1)"))->setChecked(true);
                       kind<QLineEdit>(f, QStringLiteral("Text5"))->setText(QStringLiteral("K1"));
                       kind(f, QStringLiteral("Befehl2"))->click();
                   }}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        g->setCurrentCell(-1, -1);
        g->setCurrentCell(7, 0);
        ASSERT_EQ(f.gewaehlte_zeile(), 3);
        for (int i = 0; i < 12; ++i)
            kind<QLineEdit>(f, QStringLiteral("Text%1(%2)").arg(2 + i / 4).arg(i % 4))->setText(QStringLiteral("0"));
        kind<QLineEdit>(f, QStringLiteral("Text2(0)"))->setText(QStringLiteral("10"));
        fall.tun();
        EXPECT_EQ(f.gewaehlte_zeile(), 0);
        const std::vector<BabSatz> vorher = BabTabelle.zeilen;
        const int anzahl = BabTabelle.anzahl;
        meldungen_.leeren();
        kind<QLineEdit>(f, QStringLiteral("Text2(1)"))->setText(QStringLiteral("20"));
        kind(f, QStringLiteral("Befehl3"))->click();
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        EXPECT_EQ(meldungen_.meldungen()[0].text, grundlage::keine_zeile_zum_aendern_text());
        EXPECT_EQ(BabTabelle.anzahl, anzahl);
        EXPECT_TRUE(BabTabelle.zeilen == vorher);
        EXPECT_EQ(kind<QLineEdit>(f, QStringLiteral("Text2(1)"))->text(), QStringLiteral("20"));
    }
}

}  // namespace

namespace {

TEST(Kennzahlenauswertung, FormelnUndNullteiler) {
    KennzahlenwerteSatz w;
    w.Summe_Aktiv = 500;
    w.Summe_Passiv = 800;
    w.Altes_Eigenkapital = 1000;
    w.Ertraege = 300;
    w.Aufwendungen = 200;
    w.Verbindlichkeiten_kurz = -250;  // liabilities are credit balances
    w.Verbindlichkeiten_lang = -750;
    w.Forderungen_kurz = 100;
    w.Bank = 400;
    w.Kasse = 100;
    Kennzahlenauswertung a = kennzahlen_auswerten(w);
    EXPECT_EQ(a.Gewinn_Verlust, -300);
    EXPECT_EQ(a.Neues_Eigenkapital, 700);
    EXPECT_EQ(a.Einfache_Rentabilitaet, -30);
    EXPECT_EQ(a.Wirtschaftlichkeit, 150);
    EXPECT_EQ(a.Cash_Flow, 100);
    EXPECT_EQ(a.Rentabilitaet[0], -30);
    EXPECT_EQ(a.Rentabilitaet[1], -24);
    EXPECT_EQ(a.Rentabilitaet[2], -300.0 * 100 / 1750);
    EXPECT_EQ(a.Rentabilitaet[3], -15);
    EXPECT_EQ(a.Verschuldungsgrad, 1000.0 / 700);
    EXPECT_EQ(a.Liquiditaet1, 2);
    EXPECT_EQ(a.Liquiditaet2, 2.4);
    // The scale is the largest ratio by its size, not the first one a chain of tests finds.
    EXPECT_EQ(rentabilitaet_skala(a), 30);
    a.Rentabilitaet = {10.0, 50.0, 20.0, -80.0};
    EXPECT_EQ(rentabilitaet_skala(a), 80);

    // Zero divisors: no old equity, no expenses, no liabilities, new equity 0.
    w = KennzahlenwerteSatz();
    w.Summe_Aktiv = w.Summe_Passiv = 100;
    a = kennzahlen_auswerten(w);
    EXPECT_FALSE(a.Einfache_Rentabilitaet);
    EXPECT_FALSE(a.Wirtschaftlichkeit);
    for (const auto& r : a.Rentabilitaet) EXPECT_FALSE(r);
    EXPECT_FALSE(a.Verschuldungsgrad);
    EXPECT_FALSE(a.Liquiditaet1);
    EXPECT_FALSE(a.Liquiditaet2);
    EXPECT_EQ(rentabilitaet_skala(a), 0.01);
}

}  // namespace

// The old equity and the twelve factors of a cost-sheet row, typed and pasted with every text
// of the table: taking the equity and "Ändern" keep the number each box read, or nothing with
// the words beside the box.
TEST_F(Auswertungsfenster, EigenkapitalUndFaktorenLesenGetipptWieEingefuegt) {
    Jahresstatus = 1;
    {
        abschluss::Form49 f;
        f.show();
        Zahlboxbefehl b;
        b.vorbereiten = [&](const Zahlbox&, const Zahlfall&) {
            Kennzahlenwerte.Altes_Eigenkapital = -777;
            kind(f, QStringLiteral("befehl4"))->click();
        };
        b.ausfuehren = [&](const Zahlbox&) { f.eigenkapital_uebernehmen(); };
        b.gespeichert = [&](const Zahlbox&) -> std::optional<double> {
            if (Kennzahlenwerte.Altes_Eigenkapital == -777) return std::nullopt;
            return Kennzahlenwerte.Altes_Eigenkapital;
        };
        zahlboxen_durchgehen(&f, {centbox(QStringLiteral("Text1"))}, b);
    }
    abschluss::Form116 f;
    f.show();
    kind<QTableWidget>(f, QStringLiteral("gitter(0)"))->setCurrentCell(5, 0);
    ASSERT_EQ(f.gewaehlte_zeile(), 1);
    // Box i of the twelve is factor i of the row.
    const auto faktor = [](const Zahlbox& box) {
        const int gruppe = box.name.mid(4, 1).toInt() - 2, nr = box.name.mid(6, 1).toInt();
        return size_t(4 * gruppe + nr);
    };
    Zahlboxbefehl b;
    b.vorbereiten = [&](const Zahlbox& box, const Zahlfall&) {
        Babfaktoren w = bab_faktoren(BabTabelle.zeilen[1]);
        w[faktor(box)] = -777;
        bab_faktoren_setzen(BabTabelle.zeilen[1], BabTabelle.zeilen[1].Modus, w);
        // The row as it now stands chosen again ("Ändern" ends a choice).
        auto* gitter = kind<QTableWidget>(f, QStringLiteral("gitter(0)"));
        gitter->setCurrentCell(-1, -1);
        gitter->setCurrentCell(5, 0);
    };
    b.ausfuehren = [&](const Zahlbox&) { kind(f, QStringLiteral("Befehl3"))->click(); };
    b.gespeichert = [&](const Zahlbox& box) -> std::optional<double> {
        const double w = bab_faktoren(BabTabelle.zeilen[1])[faktor(box)];
        if (w == -777) return std::nullopt;
        return w;
    };
    // Read back from the sheet's file as "Speichern" writes it, as at the next start: the sheet in
    // memory goes first, so that only what the file holds is found.
    zahlboxbefehl_neu_lesen(b, [] {
        const QString name = Mandantenkontext.Mandantenordner + QStringLiteral("KOSTEN.BAB");
        EXPECT_TRUE(bab_speichern(name));
        BabTabelle = {};
        EXPECT_EQ(bab_laden(name), Babladung::Gelesen);
    });
    // The first and the last box of the twelve.
    zahlboxen_durchgehen(&f, {freie_zahlbox(QStringLiteral("Text2(0)")), freie_zahlbox(QStringLiteral("Text4(3)"))}, b);
    Jahresstatus = 0;
}
