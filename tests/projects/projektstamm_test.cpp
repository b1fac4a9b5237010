// The master data window Form201 by its controls: the first project in an empty table,
// cancel that discards, navigation after an edit that asks, the refused duplicate number,
// the amounts with the Euro display on, the delete with the project's rows, the address
// pick, the search, the hand-over.
#include "projekttest.h"
#include "zahlboxtabelle.h"
#include "naechster_start.h"
#include "fremdaenderung.h"

#include "addresses/adressdatenbank.h"
#include "addresses/adressuebergabe.h"
#include "articles/artikeluebergabe.h"
#include "foundation/globale.h"
#include "foundation/windows/kleindialoge.h"
#include "platform/dateien.h"
#include "platform/inidatei.h"
#include "platform/meldung.h"
#include "projects/projektdatenbank.h"
#include "projects/windows/Form201.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <array>
#include <memory>

using namespace projekte;

namespace {

// The window over the project database of the fixture Basis.
template <class Basis>
class Form201Test : public Basis {
protected:
    void TearDown() override {
        fenster_.reset();
        Adressenfenster.adressbuch_zeigen = {};
        suchbegriff_vorgeben({});
        Basis::TearDown();
    }
    Form201& oeffnen() {
        this->meldungen_.leeren();
        fenster_ = std::make_unique<Form201>();
        fenster_->zeigen(false);
        return *fenster_;
    }
    QLineEdit* feld(int i) const { return fenster_->findChild<QLineEdit*>(QStringLiteral("Text1(%1)").arg(i)); }
    QPushButton* knopf(const char* name) const { return fenster_->findChild<QPushButton*>(QString::fromUtf8(name)); }
    QListWidget* liste() const { return fenster_->findChild<QListWidget*>(QStringLiteral("List1")); }
    QString label(const char* name) const { return fenster_->findChild<QLabel*>(QString::fromUtf8(name))->text(); }
    // A click on the list entry with that text.
    void klicken(const QString& text) {
        const QList<QListWidgetItem*> e = liste()->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(e.size(), 1) << text.toStdString();
        emit liste()->itemClicked(e.front());
    }
    QStringList eintraege() const {
        QStringList t;
        for (int i = 0; i < liste()->count(); ++i) t << liste()->item(i)->text();
        return t;
    }
    QStringList meldungstexte() const {
        QStringList t;
        for (const GezeigteMeldung& m : this->meldungen_.meldungen()) t << m.text;
        return t;
    }
    void taste(int schluessel) {
        QKeyEvent druck(QEvent::KeyPress, schluessel, Qt::NoModifier);
        QApplication::sendEvent(fenster_.get(), &druck);
    }

    std::unique_ptr<Form201> fenster_;
};

class Projektstammfenster : public Form201Test<ProjektTest> {};
// Two workstations on one project, on each engine.
class ProjektstammZweiArbeitsplaetze : public Form201Test<ProjektMaschinenTest> {};
DATENBANK_MASCHINEN(ProjektstammZweiArbeitsplaetze);

TEST_F(Projektstammfenster, DasErsteProjektInEinerLeerenTabelle) {
    ASSERT_TRUE(projektdatenbank_sicherstellen());
    Form201& f = oeffnen();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Taskvero Stammdaten"));
    EXPECT_EQ(liste()->count(), 0);
    EXPECT_FALSE(f.findChild<QCheckBox*>(QStringLiteral("SSCheck1"))->isVisibleTo(&f));
    // Without a number nothing is stored and nothing typed is lost.
    feld(1)->setText(QStringLiteral("Dachstuhl, Nord"));
    feld(2)->setText(QStringLiteral("1,5"));
    knopf("neu")->click();
    EXPECT_EQ(meldungstexte(), QStringList{QStringLiteral("Bitte Projekt-Nr. eingeben!")});
    EXPECT_EQ(meldungen_.meldungen().front().titel, QStringLiteral("Problem"));
    EXPECT_EQ(feld(1)->text(), QStringLiteral("Dachstuhl, Nord"));
    EXPECT_EQ(projekttest_zeilen(QStringLiteral("PROJEKT")), 0);
    // With a number the project is added and listed, and the fields are empty for the next.
    feld(0)->setText(QStringLiteral("2026-01"));
    taste(Qt::Key_F2);
    EXPECT_EQ(projekttest_zeilen(QStringLiteral("PROJEKT")), 1);
    EXPECT_EQ(eintraege(), QStringList{QStringLiteral("2026-01-Dachstuhl, Nord")});
    EXPECT_TRUE(feld(0)->text().isEmpty());
    // The number the box read, never the text as typed.
    EXPECT_EQ(projekttest_feld(QStringLiteral("2026-01"), QStringLiteral("VOR_material")), QStringLiteral("1.5"));
    EXPECT_EQ(projekttest_feld(QStringLiteral("2026-01"), QStringLiteral("VOR_lager")), QStringLiteral(" "));
    EXPECT_EQ(projekttest_feld(QStringLiteral("2026-01"), QStringLiteral("ersatz1")), QStringLiteral(" "));
    klicken(QStringLiteral("2026-01-Dachstuhl, Nord"));
    EXPECT_EQ(feld(2)->text(), QStringLiteral("1.50"));
    EXPECT_EQ(feld(3)->text(), QString());  // zero is shown empty
    EXPECT_FALSE(label("Panel3D1").isEmpty());
}

// Typed past its field's width key by key, each box stops there and stores exactly what it shows.
TEST_F(Projektstammfenster, FelderNehmenNurSovielAlsIhrFeldSpeichert) {
    ASSERT_TRUE(projektdatenbank_sicherstellen());
    oeffnen();
    const struct {
        int box;
        const char* spalte;
        QString getippt;
    } faelle[] = {{0, "nummer", QStringLiteral("2026-0001-X")},
                  {1, "kurztext", QStringLiteral("Erweiterung der Heizungsanlage im Nordflügel, 2. OG")}};
    const Tabellendefinition tabelle = projekt_tabelle();
    QStringList gezeigt;
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.spalte);
        const int breite = tabelle.feld(QString::fromUtf8(fall.spalte))->groesse;
        ASSERT_GT(fall.getippt.size(), breite);
        zeichen_tippen(feld(fall.box), fall.getippt);
        EXPECT_EQ(feld(fall.box)->text(), fall.getippt.left(breite));
        gezeigt << feld(fall.box)->text();
    }
    knopf("neu")->click();
    EXPECT_TRUE(meldungstexte().isEmpty()) << meldungstexte().join(QLatin1Char('|')).toStdString();
    for (size_t i = 0; i < std::size(faelle); ++i)
        EXPECT_EQ(projekttest_feld(gezeigt.at(0), QString::fromUtf8(faelle[i].spalte)), gezeigt.at(static_cast<int>(i)))
            << faelle[i].spalte;
}

// An amount wider than its column is no number the box takes: the box keeps it whole (its rule,
// not a count of characters, bounds the number), refuses it in words beside it, and nothing is
// stored.
TEST_F(Projektstammfenster, EinBetragUeberDerBreiteSeinesFeldesWirdAbgewiesen) {
    ASSERT_TRUE(projektdatenbank_sicherstellen());
    Form201& f = oeffnen();
    zeichen_tippen(feld(0), QStringLiteral("P8"));
    zeichen_tippen(feld(7), QStringLiteral("1234567890123456789"));
    EXPECT_EQ(feld(7)->text(), QStringLiteral("1234567890123456789"));
    knopf("neu")->click();
    EXPECT_EQ(projekttest_zeilen(QStringLiteral("PROJEKT")), 0);
    auto* hinweis = f.findChild<QLabel*>(QStringLiteral("Zahlhinweis"));
    ASSERT_NE(hinweis, nullptr);
    EXPECT_TRUE(hinweis->isVisible());
    EXPECT_FALSE(hinweis->text().isEmpty());
}

// The sum of the five costs follows their boxes as they are typed, and shows nothing while one
// of them holds "12a".
TEST_F(Projektstammfenster, DieKostensummeFolgtDenBoxenUndZeigtNichtsBeiEinerAbgelehnten) {
    ASSERT_TRUE(projektdatenbank_sicherstellen());
    oeffnen();
    for (int i = 7; i <= 11; ++i) zahl_tippen(feld(i), QString::number(i));
    EXPECT_EQ(zahl_lesen(label("Label8")), 7 + 8 + 9 + 10 + 11);
    for (int i = 7; i <= 11; ++i) {
        SCOPED_TRACE(i);
        zahl_tippen(feld(i), QStringLiteral("12a"));
        EXPECT_EQ(label("Label8"), QString());
        zahl_tippen(feld(i), QString::number(i));
        EXPECT_EQ(zahl_lesen(label("Label8")), 7 + 8 + 9 + 10 + 11);
    }
}

// The sum of the five costs adds each as its project lists add it, to the cent (a half away from
// zero), in whole cents: costs of more decimals whose halves each round, near the boxes' bound too.
TEST_F(Projektstammfenster, DieKostensummeAddiertDieKostenAufDenCent) {
    ASSERT_TRUE(projektdatenbank_sicherstellen());
    oeffnen();
    struct Fall {
        std::array<const char*, 5> kosten;
        const char* summe;
    };
    const Fall faelle[] = {
        {{"0,125", "0,125", "0", "0", "0"}, ".26"},
        {{"999999999,995", "999999999,995", "999999999,995", "999999999,995", "999999999,995"}, "5000000000.00"},
        {{"-0,125", "-0,125", "0", "0", "0"}, "-.26"},
    };
    for (const Fall& f : faelle) {
        for (int i = 0; i < 5; ++i) zahl_tippen(feld(7 + i), QString::fromLatin1(f.kosten[size_t(i)]));
        EXPECT_EQ(label("Label8"), QString::fromLatin1(f.summe)) << f.kosten[0];
    }
}

// Typed key by key, the name keeps its comma on screen, in the table, in the list and when
// shown again; the amounts take a comma as their point.
TEST_F(Projektstammfenster, DerNameBehaeltSeinKommaDieBetraegeNehmenEsAlsPunkt) {
    ASSERT_TRUE(projektdatenbank_sicherstellen());
    oeffnen();
    zeichen_tippen(feld(0), QStringLiteral("P7"));
    zeichen_tippen(feld(1), QStringLiteral("Müller, Steckdosen"));
    zeichen_tippen(feld(2), QStringLiteral("1,5"));
    zeichen_tippen(feld(12), QStringLiteral("2,5"));
    EXPECT_EQ(feld(1)->text(), QStringLiteral("Müller, Steckdosen"));
    EXPECT_EQ(feld(2)->text(), QStringLiteral("1.5"));
    EXPECT_EQ(feld(12)->text(), QStringLiteral("2.5"));
    knopf("neu")->click();
    EXPECT_TRUE(meldungstexte().isEmpty()) << meldungstexte().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(projekttest_feld(QStringLiteral("P7"), QStringLiteral("kurztext")), QStringLiteral("Müller, Steckdosen"));
    EXPECT_EQ(projekttest_feld(QStringLiteral("P7"), QStringLiteral("VOR_material")), QStringLiteral("1.5"));
    klicken(QStringLiteral("P7-Müller, Steckdosen"));
    EXPECT_EQ(feld(1)->text(), QStringLiteral("Müller, Steckdosen"));
    EXPECT_EQ(feld(2)->text(), QStringLiteral("1.50"));
}

TEST_F(Projektstammfenster, AbbrechenVerwirftDieAenderung) {
    projekttest_projekt(QStringLiteral("P1"), QStringLiteral("Altbau"), {QStringLiteral("100")});
    Form201& f = oeffnen();
    ASSERT_EQ(feld(0)->text(), QStringLiteral("P1"));
    feld(2)->setText(QStringLiteral("999"));
    Uebergabemerker = true;
    knopf("Command3D1")->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(Uebergabemerker);
    EXPECT_EQ(projekttest_zeilen(QStringLiteral("PROJEKT")), 1);
    EXPECT_EQ(projekttest_feld(QStringLiteral("P1"), QStringLiteral("VOR_material")), QStringLiteral("100"));
    // Shown again, it shows the stored project; Esc does the same.
    f.zeigen(false);
    EXPECT_EQ(feld(2)->text(), QStringLiteral("100.00"));
    feld(2)->setText(QStringLiteral("5"));
    taste(Qt::Key_Escape);
    EXPECT_EQ(projekttest_zeilen(QStringLiteral("PROJEKT")), 1);
    EXPECT_EQ(projekttest_feld(QStringLiteral("P1"), QStringLiteral("VOR_material")), QStringLiteral("100"));
}

TEST_F(Projektstammfenster, NavigationNachEinerAenderungFragt) {
    projekttest_projekt(QStringLiteral("P1"), QStringLiteral("Altbau"), {QStringLiteral("100")});
    projekttest_projekt(QStringLiteral("P2"), QStringLiteral("Neubau"), {QStringLiteral("200")});
    oeffnen();
    ASSERT_EQ(feld(0)->text(), QStringLiteral("P1"));
    // No: the change is dropped, the other project shown.
    feld(2)->setText(QStringLiteral("111"));
    meldungen_.antworten({ANTWORT_NEIN});
    klicken(QStringLiteral("P2-Neubau"));
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen().front().titel, QStringLiteral("FRAGE"));
    EXPECT_EQ(feld(0)->text(), QStringLiteral("P2"));
    EXPECT_EQ(projekttest_feld(QStringLiteral("P1"), QStringLiteral("VOR_material")), QStringLiteral("100"));
    // Yes: stored into the row shown, no new row.
    meldungen_.leeren();
    feld(2)->setText(QStringLiteral("222.5"));
    meldungen_.antworten({ANTWORT_JA});
    klicken(QStringLiteral("P1-Altbau"));
    EXPECT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(feld(0)->text(), QStringLiteral("P1"));
    EXPECT_EQ(projekttest_zeilen(QStringLiteral("PROJEKT")), 2);
    EXPECT_EQ(projekttest_feld(QStringLiteral("P2"), QStringLiteral("VOR_material")), QStringLiteral("222.5"));
    // Without a change a click asks nothing.
    meldungen_.leeren();
    klicken(QStringLiteral("P2-Neubau"));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_EQ(feld(2)->text(), QStringLiteral("222.50"));
}

TEST_F(Projektstammfenster, EineVorhandeneProjektnummerWirdAbgewiesen) {
    projekttest_projekt(QStringLiteral("P1"), QStringLiteral("Altbau"));
    projekttest_projekt(QStringLiteral("P2"), QStringLiteral("Neubau"));
    oeffnen();
    knopf("Command3D4")->click();  // "Neu"
    feld(0)->setText(QStringLiteral("p1 "));
    feld(1)->setText(QStringLiteral("Doppelt"));
    knopf("neu")->click();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen().front().text, QStringLiteral("Die Projekt-Nr. p1 ist bereits vergeben!"));
    EXPECT_EQ(projekttest_zeilen(QStringLiteral("PROJEKT")), 2);
    EXPECT_EQ(feld(1)->text(), QStringLiteral("Doppelt"));
    // "Ändern" after "Neu" has no project shown to change: refused, nothing overwritten.
    meldungen_.leeren();
    feld(0)->setText(QStringLiteral("P3"));
    knopf("Command3D3")->click();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen().front().text.contains(QStringLiteral("Hinzufüg.")));
    EXPECT_EQ(projekt_kurztext_suchen(QStringLiteral("P1")), QStringLiteral("Altbau"));
    EXPECT_EQ(projekt_kurztext_suchen(QStringLiteral("P3")), QString());
    // Changing a shown project to another's number is refused too.
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_NEIN});
    klicken(QStringLiteral("P2-Neubau"));
    feld(0)->setText(QStringLiteral("P1"));
    knopf("Command3D3")->click();
    EXPECT_EQ(meldungstexte().last(), QStringLiteral("Die Projekt-Nr. P1 ist bereits vergeben!"));
    EXPECT_EQ(projekt_kurztext_suchen(QStringLiteral("P2")), QStringLiteral("Neubau"));
}

TEST_F(Projektstammfenster, BetraegeBleibenMitEuroAnzeigeUnveraendert) {
    projekttest_projekt(QStringLiteral("P1"), QStringLiteral("Altbau"),
                        {QStringLiteral("100"), QStringLiteral("33.33")}, QStringLiteral(" 80 "));
    projektsummen_zurueckschreiben(QStringLiteral("P1"), {10, 20, 0, 0, 5});
    EURO_WAEHRUNG = -1;
    EURO_FAKTOR = 0.5;
    oeffnen();
    EXPECT_EQ(feld(2)->text(), QStringLiteral("50.00"));
    EXPECT_EQ(feld(3)->text(), QStringLiteral("16.67"));
    EXPECT_EQ(feld(7)->text(), QStringLiteral("5.00"));
    EXPECT_EQ(label("Label8"), QStringLiteral("17.50"));  // the sum of the shown actual costs
    EXPECT_EQ(label("Label9"), QStringLiteral("40.00"));
    // Stored again without a change of the amounts: every amount as it was.
    feld(1)->setText(QStringLiteral("Altbau Süd"));
    knopf("Command3D3")->click();
    EXPECT_EQ(projekttest_feld(QStringLiteral("P1"), QStringLiteral("VOR_material")), QStringLiteral("100"));
    EXPECT_EQ(projekttest_feld(QStringLiteral("P1"), QStringLiteral("VOR_lager")), QStringLiteral("33.33"));
    EXPECT_EQ(projekttest_feld(QStringLiteral("P1"), QStringLiteral("KO_material")), QStringLiteral(" 10 "));
    EXPECT_EQ(projekttest_feld(QStringLiteral("P1"), QStringLiteral("kurztext")).trimmed(),
              QStringLiteral("Altbau Süd"));
    // A changed amount is taken back into the stored currency, rounded to cents.
    klicken(QStringLiteral("P1-Altbau Süd"));
    feld(2)->setText(QStringLiteral("60.125"));
    knopf("Command3D3")->click();
    EXPECT_EQ(projekttest_feld(QStringLiteral("P1"), QStringLiteral("VOR_material")), QStringLiteral("120.25"));
    EXPECT_EQ(projekttest_feld(QStringLiteral("P1"), QStringLiteral("VOR_lager")), QStringLiteral("33.33"));
    EXPECT_EQ(projekttest_feld(QStringLiteral("P1"), QStringLiteral("Leistungen")), QStringLiteral(" 80 "));
}

TEST_F(Projektstammfenster, LoeschenNenntDieZeilenUndNimmtSieMit) {
    projekttest_projekt(QStringLiteral("P1"), QStringLiteral("Altbau"));
    projekttest_projekt(QStringLiteral("P2"), QStringLiteral("Neubau"));
    projekttest_kosten(QStringLiteral("P1"), QStringLiteral("Holz"), 1, {QStringLiteral("10")});
    projekttest_kosten(QStringLiteral("P1"), QStringLiteral("Stein"), 1, {QStringLiteral("10")});
    projekttest_leistung(QStringLiteral("P1"), QStringLiteral("Rechnung"), QStringLiteral("50"));
    oeffnen();
    meldungen_.antworten({ANTWORT_NEIN});
    knopf("löschen")->click();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen().front().text.contains(QStringLiteral("2 Kosten- und 1 Leistungs-Datensätze")));
    EXPECT_EQ(projekttest_zeilen(QStringLiteral("KOSTEN")), 2);
    meldungen_.antworten({ANTWORT_JA});
    taste(Qt::Key_F4);
    EXPECT_EQ(projekttest_zeilen(QStringLiteral("PROJEKT")), 1);
    EXPECT_EQ(projekttest_zeilen(QStringLiteral("KOSTEN")), 0);
    EXPECT_EQ(projekttest_zeilen(QStringLiteral("LEISTUNGEN")), 0);
    EXPECT_EQ(feld(0)->text(), QStringLiteral("P2"));
    EXPECT_EQ(eintraege(), QStringList{QStringLiteral("P2-Neubau")});
    // The last one: the notice, an empty window that stays open.
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_JA});
    knopf("löschen")->click();
    EXPECT_EQ(meldungstexte(), (QStringList{QStringLiteral("Datensatz Löschen ?"),
                                            QStringLiteral("Keine weiteren Datensätze vorhanden")}));
    EXPECT_EQ(liste()->count(), 0);
    EXPECT_TRUE(feld(0)->text().isEmpty());
    EXPECT_TRUE(fenster_->isVisible());
}

TEST_F(Projektstammfenster, AdressenNurAusEinerUebergabe) {
    projekttest_adresse_meier();
    projekttest_projekt(QStringLiteral("P1"), QStringLiteral("Altbau"));
    oeffnen();
    // An older hand-over of another program stays unread when the pick is cancelled.
    QStringList werte(adressuebergabe_schluessel().size());
    werte[0] = QStringLiteral("MEIER");
    ASSERT_TRUE(adressuebergabe_schreiben(werte));
    Adressenfenster.adressbuch_zeigen = [](bool) { return false; };
    knopf("Command6")->click();
    EXPECT_TRUE(fenster_->kundenschluessel().isEmpty());
    EXPECT_FALSE(fenster_->geaendert());
    // A pick that hands over sets the key and shows the address.
    Adressenfenster.adressbuch_zeigen = [werte](bool auswahl) {
        EXPECT_TRUE(auswahl);
        return adressuebergabe_schreiben(werte);
    };
    knopf("Command7")->click();
    EXPECT_EQ(fenster_->objektschluessel(), QStringLiteral("MEIER"));
    EXPECT_EQ(label("Label21"), QStringLiteral("Meier Jörg"));
    EXPECT_EQ(label("Label18"), QStringLiteral("Berlin"));
    EXPECT_TRUE(label("Label13").isEmpty());
    knopf("Command3D3")->click();
    EXPECT_EQ(projekttest_feld(QStringLiteral("P1"), QStringLiteral("ersatz2")), QStringLiteral("MEIER"));
}

// "Neu" after a project was shown: its "abgerechnet" mark, both addresses, amounts, sums,
// date and text leave the window, and the new project stores only what was typed (and is
// handed over without the date of the one shown before).
TEST_F(Projektstammfenster, NeuNachEinemGezeigtenProjektSpeichertNurDasGetippte) {
    projekttest_adresse_meier();
    projekttest_projekt(QStringLiteral("P1"), QStringLiteral("Altbau"), {QStringLiteral("100")}, QStringLiteral("250"));
    {
        Recordset r = Projektdatenbank.recordset(QStringLiteral("PROJEKT"));
        ASSERT_TRUE(r.finde_erste({{QStringLiteral("nummer"), Vergleich::Gleich, QStringLiteral("P1")}}));
        r.bearbeiten(r.zeilenbild());
        r.setzen(QStringLiteral("ersatz1"), QStringLiteral("MEIER"));
        r.setzen(QStringLiteral("ersatz2"), QStringLiteral("MEIER"));
        r.setzen(QStringLiteral("abgerechnet"), -1);
        r.setzen(QStringLiteral("langtext"), QStringLiteral("Dachstuhl"));
        r.speichern();
    }
    Form201& f = oeffnen();
    auto* abgerechnet = f.findChild<QCheckBox*>(QStringLiteral("Check3D1"));
    ASSERT_TRUE(abgerechnet->isChecked());
    ASSERT_EQ(label("Label13"), QStringLiteral("Meier Jörg"));
    ASSERT_FALSE(label("Panel3D1").isEmpty());
    taste(Qt::Key_F5);
    for (int i = 0; i < 13; ++i) EXPECT_TRUE(feld(i)->text().isEmpty()) << i;
    EXPECT_FALSE(abgerechnet->isChecked());
    for (const char* l : {"Label13", "Label16", "Label21", "Label18", "Label8", "Label9", "Panel3D1"})
        EXPECT_TRUE(label(l).isEmpty()) << l;
    EXPECT_TRUE(f.kundenschluessel().isEmpty());
    EXPECT_TRUE(f.objektschluessel().isEmpty());
    feld(0)->setText(QStringLiteral("P2"));
    feld(1)->setText(QStringLiteral("Neubau"));
    knopf("neu")->click();
    EXPECT_EQ(projekttest_zeilen(QStringLiteral("PROJEKT")), 2);
    for (const char* leer : {"ersatz1", "ersatz2", "VOR_material", "langtext"})
        EXPECT_TRUE(trimmen(projekttest_feld(QStringLiteral("P2"), leer)).isEmpty()) << leer;
    EXPECT_EQ(projekttest_feld(QStringLiteral("P2"), QStringLiteral("abgerechnet")).toDouble(), 0);
    EXPECT_EQ(projekttest_feld(QStringLiteral("P1"), QStringLiteral("ersatz1")), QStringLiteral("MEIER"));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

TEST_F(Projektstammfenster, SucheSchnellsucheUndUebergabe) {
    projekttest_projekt(QStringLiteral("P1"), QStringLiteral("Neubau"), {QStringLiteral("100")});
    projekttest_projekt(QStringLiteral("P2"), QStringLiteral("Altbau"));
    projekttest_projekt(QStringLiteral("X9"), QStringLiteral("Halle"));
    Form201& f = oeffnen();
    QString begriff = QStringLiteral("BAU");
    suchbegriff_vorgeben([&] { return begriff; });
    fenster_->findChild<QPushButton*>(QStringLiteral("Command16"))->click();
    EXPECT_EQ(eintraege(), (QStringList{QStringLiteral("P1Neubau"), QStringLiteral("P2Altbau")}));
    begriff = QStringLiteral("a'; drop table PROJEKT; --");
    fenster_->findChild<QPushButton*>(QStringLiteral("Command10"))->click();
    EXPECT_EQ(liste()->count(), 0);
    fenster_->findChild<QPushButton*>(QStringLiteral("Command9"))->click();
    EXPECT_EQ(liste()->count(), 3);
    // The quick-find box: "*ll" anywhere; a text no entry begins with stays as typed, and a
    // project stored after the list was read is found.
    QLineEdit* suche = fenster_->findChild<QLineEdit*>(QStringLiteral("Text3"));
    suche->setText(QStringLiteral("*ll"));
    emit suche->textEdited(suche->text());
    EXPECT_EQ(feld(0)->text(), QStringLiteral("X9"));
    suche->setText(QStringLiteral("Pz"));
    emit suche->textEdited(suche->text());
    EXPECT_EQ(suche->text(), QStringLiteral("Pz"));
    EXPECT_EQ(feld(0)->text(), QStringLiteral("X9"));
    projekttest_projekt(QStringLiteral("P7"), QStringLiteral("Anbau"));
    suche->setText(QStringLiteral("P7"));
    emit suche->textEdited(suche->text());
    EXPECT_EQ(feld(0)->text(), QStringLiteral("P7"));
    EXPECT_EQ(liste()->count(), 4);
    // A double click hands number and name over and hides the window.
    Uebergabemerker = false;
    emit liste()->itemDoubleClicked(liste()->findItems(QStringLiteral("P1-Neubau"), Qt::MatchExactly).front());
    EXPECT_TRUE(Uebergabemerker);
    EXPECT_EQ(Projektauswahl.nummer, QStringLiteral("P1"));
    EXPECT_EQ(Projektauswahl.kurztext, QStringLiteral("Neubau"));
    EXPECT_FALSE(f.isVisible());
    // "Ablage" hands the shown project over in the stored currency and stores no row.
    EURO_WAEHRUNG = -1;
    f.zeigen(false);
    klicken(QStringLiteral("P1-Neubau"));
    f.findChild<QPlainTextEdit*>(QStringLiteral("Text2"))->setPlainText(QStringLiteral("Dach neu"));
    knopf("Command4")->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(Uebergabemerker);
    EXPECT_EQ(projekttest_zeilen(QStringLiteral("PROJEKT")), 4);  // P1, P2, X9 and P7
    const QString ini = ini_pfad(QStringLiteral("ZELVO.INI"));
    EXPECT_EQ(profil_lesen(ini, QStringLiteral("Projekte_Zwischenspeicher"), QStringLiteral("Schluessel"), QString()),
              QStringLiteral("P1"));
    EXPECT_EQ(profil_lesen(ini, QStringLiteral("Projekte_Zwischenspeicher"), QStringLiteral("Material_GK"), QString()),
              QStringLiteral("100.00"));
    EXPECT_EQ(QFile(ini).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
    QFile lang(windowsordner() + QStringLiteral("langtext.txt"));
    ASSERT_TRUE(lang.open(QIODevice::ReadOnly));
    EXPECT_EQ(lang.readAll(), QByteArray("Dach neu\r\n"));
}

// "Ablage" reads the shown project anew first: an amount another program stored meanwhile is
// shown and handed over as stored; one the user typed is handed over as typed.
TEST_F(Projektstammfenster, AblageUebergibtDasGespeicherteProjektAusserEinemGetippten) {
    projekttest_projekt(QStringLiteral("P1"), QStringLiteral("Neubau"), {QStringLiteral("100")});
    const auto material_setzen = [](const QString& wert) {
        Datenbank andere = Datenbank::oeffnen(Projektdatenbank.pfad());
        Recordset r = andere.recordset(QStringLiteral("PROJEKT"));
        ASSERT_FALSE(r.eof());
        r.bearbeiten(r.zeilenbild());
        r.setzen(QStringLiteral("VOR_material"), wert);
        r.speichern();
    };
    const auto uebergeben = [this] {
        knopf("Command4")->click();
        return profil_lesen(ini_pfad(QStringLiteral("ZELVO.INI")), QStringLiteral("Projekte_Zwischenspeicher"),
                            QStringLiteral("Material_GK"), QString());
    };
    oeffnen();
    ASSERT_EQ(feld(2)->text(), QStringLiteral("100.00"));
    material_setzen(QStringLiteral("250"));
    EXPECT_EQ(uebergeben(), QStringLiteral("250.00"));
    EXPECT_EQ(feld(2)->text(), QStringLiteral("250.00"));
    fenster_->zeigen(false);
    material_setzen(QStringLiteral("300"));
    feld(2)->selectAll();
    zeichen_tippen(feld(2), QStringLiteral("75"));
    EXPECT_EQ(uebergeben(), QStringLiteral("75.00"));
    EXPECT_TRUE(meldungstexte().isEmpty()) << meldungstexte().join(QLatin1Char('|')).toStdString();
}

// "Hinzufüg." stores the project and empties every box for the next one, over a short list and
// over a long one (more than 20 projects), whether a project was chosen before or none: the
// project chosen last does not come back into the boxes, no entry of the list is chosen, and
// the next project typed into the emptied boxes is stored as typed.
TEST_F(Projektstammfenster, HinzufuegenLeertDieEingabenFuerDasNaechsteProjekt) {
    ASSERT_TRUE(projektdatenbank_sicherstellen());
    struct Fall {
        int projekte;      // stored before
        const char* wahl;  // clicked in the list first; none: nothing chosen
    };
    for (const Fall& fall : {Fall{3, nullptr}, Fall{3, "K01"}, Fall{25, nullptr}, Fall{25, "K12"}, Fall{25, "K24"}}) {
        SCOPED_TRACE(testing::Message() << fall.projekte << " " << (fall.wahl ? fall.wahl : "-"));
        fenster_.reset();
        tabelle_leeren(Projektdatenbank, QStringLiteral("PROJEKT"));
        for (int i = 0; i < fall.projekte; ++i)
            projekttest_projekt(QStringLiteral("K%1").arg(i, 2, 10, QLatin1Char('0')),
                                QStringLiteral("Text %1").arg(i));
        Form201& f = oeffnen();
        f.resize(900, 600);
        QApplication::processEvents();
        if (fall.wahl) {
            const QString wahl = QString::fromLatin1(fall.wahl);
            klicken(wahl + QStringLiteral("-Text ") + QString::number(wahl.mid(1).toInt()));
            ASSERT_EQ(feld(0)->text(), wahl);
        }
        knopf("Command3D4")->click();
        for (const QString& nummer : {QStringLiteral("NEU1"), QStringLiteral("NEU2")}) {
            SCOPED_TRACE(nummer.toStdString());
            zeichen_tippen(feld(0), nummer);
            zeichen_tippen(feld(1), QStringLiteral("Projekt ") + nummer);
            knopf("neu")->click();
            EXPECT_TRUE(meldungstexte().isEmpty()) << meldungstexte().join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(gefuellte_eingaben(&f, {QStringLiteral("Text3")}), QStringList());
            EXPECT_EQ(liste()->currentItem(), nullptr);
            EXPECT_TRUE(liste()->selectedItems().isEmpty());
            EXPECT_EQ(projekttest_feld(nummer, QStringLiteral("kurztext")).trimmed(),
                      QStringLiteral("Projekt ") + nummer);
            EXPECT_EQ(liste()->findItems(nummer + QStringLiteral("-Projekt ") + nummer, Qt::MatchExactly).size(), 1);
        }
        EXPECT_EQ(projekttest_zeilen(QStringLiteral("PROJEKT")), fall.projekte + 2);
    }
}

// "Ändern" of a project chosen in a long list shows it again as stored; the first "Löschen"
// then asks about that project and deletes it.
TEST_F(Projektstammfenster, ErstesLoeschenNachAendernLoeschtDasGezeigteProjekt) {
    ASSERT_TRUE(projektdatenbank_sicherstellen());
    for (int i = 0; i < 25; ++i)
        projekttest_projekt(QStringLiteral("K%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("Text %1").arg(i));
    Form201& f = oeffnen();
    f.resize(900, 600);
    QApplication::processEvents();
    klicken(QStringLiteral("K12-Text 12"));
    feld(1)->selectAll();
    zeichen_tippen(feld(1), QStringLiteral("Geändert"));
    knopf("Command3D3")->click();
    ASSERT_EQ(feld(0)->text(), QStringLiteral("K12"));
    ASSERT_EQ(feld(1)->text(), QStringLiteral("Geändert"));
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_JA});
    knopf("löschen")->click();
    ASSERT_EQ(meldungstexte().size(), 1);
    EXPECT_TRUE(meldungstexte().first().startsWith(QStringLiteral("Datensatz Löschen ?")));
    EXPECT_EQ(projekttest_zeilen(QStringLiteral("PROJEKT")), 24);
    EXPECT_EQ(projekttest_feld(QStringLiteral("K12"), QStringLiteral("kurztext")), QStringLiteral("<keine Zeile>"));
    EXPECT_TRUE(liste()->findItems(QStringLiteral("K12"), Qt::MatchStartsWith).isEmpty());
}

// An amount at the bound of its box, and one of four decimals, are shown after the next start
// with every decimal, as the box takes them again: the project is changed and keeps them.
TEST_F(Projektstammfenster, BetraegeMitVierStellenBleibenNachDemNaechstenStartAenderbar) {
    ASSERT_TRUE(projektdatenbank_sicherstellen());
    oeffnen();
    zeichen_tippen(feld(0), QStringLiteral("P9"));
    zeichen_tippen(feld(1), QStringLiteral("Grenze"));
    zeichen_tippen(feld(2), QStringLiteral("999.999.999,9999"));
    zeichen_tippen(feld(3), QStringLiteral("0,0001"));
    zeichen_tippen(feld(7), QStringLiteral("-12,5"));
    knopf("neu")->click();
    ASSERT_TRUE(meldungstexte().isEmpty()) << meldungstexte().join(QLatin1Char('|')).toStdString();
    // The next start: the window and the database opened anew.
    fenster_.reset();
    projektdatenbank_schliessen();
    ASSERT_TRUE(projektdatenbank_sicherstellen());
    oeffnen();
    klicken(QStringLiteral("P9-Grenze"));
    EXPECT_EQ(feld(2)->text(), QStringLiteral("999999999.9999"));
    EXPECT_EQ(feld(3)->text(), QStringLiteral("0.0001"));
    EXPECT_EQ(feld(7)->text(), QStringLiteral("-12.50"));
    feld(1)->selectAll();
    zeichen_tippen(feld(1), QStringLiteral("Grenze neu"));
    knopf("Command3D3")->click();
    EXPECT_TRUE(meldungstexte().isEmpty()) << meldungstexte().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(projekttest_feld(QStringLiteral("P9"), QStringLiteral("kurztext")).trimmed(),
              QStringLiteral("Grenze neu"));
    for (const auto& [spalte, wert] :
         {std::pair{"VOR_material", 999999999.9999}, std::pair{"VOR_lager", 0.0001}, std::pair{"KO_material", -12.5}})
        EXPECT_EQ(zahl_beim_naechsten_start(Projektdatenbank, QStringLiteral("PROJEKT"), QStringLiteral("nummer"),
                                            QStringLiteral("P9"), QString::fromLatin1(spalte)),
                  wert)
            << spalte;
    // A number typed into a box shown so is taken as typed.
    klicken(QStringLiteral("P9-Grenze neu"));
    feld(3)->selectAll();
    zeichen_tippen(feld(3), QStringLiteral("0,0002"));
    knopf("Command3D3")->click();
    EXPECT_TRUE(meldungstexte().isEmpty()) << meldungstexte().join(QLatin1Char('|')).toStdString();
    klicken(QStringLiteral("P9-Grenze neu"));
    EXPECT_EQ(feld(3)->text(), QStringLiteral("0.0002"));
    EXPECT_EQ(zahl_beim_naechsten_start(Projektdatenbank, QStringLiteral("PROJEKT"), QStringLiteral("nummer"),
                                        QStringLiteral("P9"), QStringLiteral("VOR_lager")),
              0.0002);
}

// Another workstation changed, renumbered or deleted the project A shows: A's "Ändern" is
// refused in words, the other's project stands (its new number too), and what A typed stays.
TEST_P(ProjektstammZweiArbeitsplaetze, AendernUeberEineFremdeAenderungWirdAbgewiesen) {
    ASSERT_TRUE(projektdatenbank_sicherstellen());
    Fremdaenderungsfenster w;
    w.pfad = Projektdatenbank.pfad();
    w.tabelle = QStringLiteral("PROJEKT");
    w.feld = QStringLiteral("VOR_material");
    w.wert = QStringLiteral("250");
    w.schluesselfeld = QStringLiteral("nummer");
    w.neuer_schluessel = QStringLiteral("P9");
    w.anlegen = [] {
        return projekttest_projekt(QStringLiteral("P1"), QStringLiteral("Neubau"), {QStringLiteral("100")});
    };
    w.zeigen = [this] {
        oeffnen();
        klicken(QStringLiteral("P1-Neubau"));
        ASSERT_EQ(feld(0)->text(), QStringLiteral("P1"));
    };
    w.tippen = [this] {
        feld(1)->selectAll();
        zeichen_tippen(feld(1), QStringLiteral("Altbau"));
    };
    w.getipptes_steht = [this] { return feld(1)->text() == QStringLiteral("Altbau") && feld(0)->text() == "P1"; };
    w.druecken = [this] { knopf("Command3D3")->click(); };
    w.schliessen = [this] { fenster_.reset(); };
    fremdaenderungen_pruefen(w, meldungen_);
}

}  // namespace

// "Ablage" hands over the number each amount box read, with every decimal it kept; a box that
// holds no number is said beside it, the window stays and nothing is handed over.
TEST_F(Projektstammfenster, AblageUebergibtDieGeleseneZahlOderNichts) {
    projekttest_projekt(QStringLiteral("P1"), QStringLiteral("Neubau"), {QStringLiteral("100")});
    Form201& f = oeffnen();
    const QString ini = ini_pfad(QStringLiteral("ZELVO.INI"));
    const QString abschnitt = QStringLiteral("Projekte_Zwischenspeicher");
    const QString MARKE = QStringLiteral("nicht übergeben");
    Zahlboxbefehl b;
    b.vorbereiten = [&](const Zahlbox&, const Zahlfall&) {
        ASSERT_TRUE(profil_schreiben(ini, abschnitt, QStringLiteral("Material_GK"), MARKE));
        fenster_->zeigen(false);
        klicken(QStringLiteral("P1-Neubau"));
    };
    b.ausfuehren = [&](const Zahlbox&) { knopf("Command4")->click(); };
    b.gespeichert = [&](const Zahlbox&) -> std::optional<double> {
        const QString t = profil_lesen(ini, abschnitt, QStringLiteral("Material_GK"), QString());
        if (t == MARKE) {
            EXPECT_TRUE(f.isVisible());
            return std::nullopt;
        }
        EXPECT_FALSE(f.isVisible());
        return zahl_lesen(t);
    };
    const Zahlregel r = grundlage::textfeldregel();
    zahlboxen_durchgehen(&f, {{QStringLiteral("Text1(2)"), r.stellen, r.grenze, r.vorzeichen}}, b);
}

// The planned and the actual amounts and the degree of completion, typed and pasted with
// every text of the table: "Hinzufüg." keeps the number the box read, or nothing with the
// words beside the box. What is stored is read back as at the next start (the database opened
// anew); the degree of completion, which the window stores as it shows it, is shown again as
// that number when the project is chosen.
TEST_F(Projektstammfenster, BetraegeLesenGetipptWieEingefuegt) {
    ASSERT_TRUE(projektdatenbank_sicherstellen());
    Form201& f = oeffnen();
    int nr = 0;
    QString nummer;
    const QMap<QString, QString> spalten{{QStringLiteral("Text1(2)"), QStringLiteral("VOR_material")},
                                         {QStringLiteral("Text1(11)"), QStringLiteral("KO_lohn")},
                                         {QStringLiteral("Text1(12)"), QStringLiteral("fertig")}};
    Zahlboxbefehl b;
    b.vorbereiten = [&](const Zahlbox&, const Zahlfall&) {
        nummer = QStringLiteral("Z%1").arg(++nr);
        feld(0)->setText(nummer);
    };
    b.ausfuehren = [&](const Zahlbox&) { knopf("neu")->click(); };
    b.gespeichert = [&](const Zahlbox& box) -> std::optional<double> {
        const std::optional<double> wert = zahl_beim_naechsten_start(
            Projektdatenbank, QStringLiteral("PROJEKT"), QStringLiteral("nummer"), nummer, spalten.value(box.name));
        if (wert && box.name == QLatin1String("Text1(12)")) {
            klicken(nummer + QLatin1Char('-'));
            EXPECT_EQ(grundlage::zahlbox_lesen(feld(12)).wert, *wert);
        }
        return wert;
    };
    // The first and the last amount stand for the eight between them.
    const Zahlregel r = grundlage::textfeldregel();
    const Zahlregel fertig = grundlage::hundertstelregel();
    const std::vector<Zahlbox> boxen{{QStringLiteral("Text1(2)"), r.stellen, r.grenze, r.vorzeichen},
                                     {QStringLiteral("Text1(11)"), r.stellen, r.grenze, r.vorzeichen},
                                     {QStringLiteral("Text1(12)"), fertig.stellen, fertig.grenze, fertig.vorzeichen}};
    zahlboxen_durchgehen(&f, boxen, b);
}
