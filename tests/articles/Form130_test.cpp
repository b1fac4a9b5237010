// The article window driven by its controls: list and searches, browsing at both ends,
// storing, deleting, quick find and the hand-over of a pick.
#include "addresses/adressdatenbank.h"
#include "addresses/adressuebergabe.h"
#include "articles/artikeldatenbank.h"
#include "articles/artikeluebergabe.h"
#include "articles/windows/Form130.h"
#include "datenbanktest.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/startschritte.h"
#include "foundation/windows/kleindialoge.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

namespace {

// Typing as the user does: each character a key press on the input.
void tippen(QWidget* w, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &druck);
    }
}
// Runs the action on the article window once it is shown modally.
void sobald_gezeigt(std::function<void(Form130*)> aktion) {
    auto* t = new QTimer;
    QObject::connect(t, &QTimer::timeout, [t, aktion] {
        Form130* f = artikelfenster();
        if (!f || !f->isVisible()) return;
        t->stop();
        t->deleteLater();
        aktion(f);
    });
    t->start(5);
}
void taste(QWidget* w, int key) {
    QKeyEvent druck(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &druck);
}

class Form130_Test : public DatenbankTest {
protected:
    void SetUp() override {
        DatenbankTest::SetUp();
        if (IsSkipped()) return;
        Waren_Pfad = datenordner();
        Dateinamen.Waren = QStringLiteral("ARTIKEL");
        Artikeldatenbank_erweitert = false;
        Artikeldatenbank_Datei.clear();
        Artikelfenster = {};
        max_Darstellung_Artikel = 300;
        Suchbegriff.clear();
        Uebergabemerker = false;
        ASSERT_TRUE(artikeldatenbank_bereitstellen());
        meldungen_.leeren();
    }
    void TearDown() override {
        Suchbegriffdialog = {};
        artikeldatenbank_schliessen();
        Artikeldatenbank_Datei.clear();
        DatenbankTest::TearDown();
    }
    void anlegen(const QList<QStringList>& zeilen) {
        Recordset r = Artikeldatenbank.recordset(QStringLiteral("Artikel"));
        for (const QStringList& z : zeilen) {
            r.neu();
            r.setzen(QStringLiteral("kurztext"), z.value(0));
            r.setzen(QStringLiteral("ersatz2"), z.value(1));
            r.setzen(QStringLiteral("A_Bezeichnung2"), z.value(2));
            r.setzen(QStringLiteral("material"), z.value(3));
            r.speichern();
        }
    }
    static QPushButton* knopf(Form130& f, const QString& name) {
        auto* b = f.findChild<QPushButton*>(name);
        EXPECT_NE(b, nullptr) << name.toStdString();
        return b;
    }
    static QPushButton* blaetterknopf(Form130& f, const QString& text) {
        for (auto* b : f.findChildren<QPushButton*>())
            if (b->text() == text) return b;
        ADD_FAILURE() << text.toStdString();
        return nullptr;
    }
    static QString feld(Form130& f, const QString& name) { return f.findChild<QLineEdit*>(name)->text(); }
    static QStringList liste(Form130& f) {
        QStringList l;
        for (int i = 0; i < f.List1->count(); ++i) l << f.List1->item(i)->text();
        return l;
    }
    void suchen(Form130& f, int art, const QString& begriff) {
        Suchbegriffdialog = [begriff] { Suchbegriff = begriff; };
        knopf(f, QStringLiteral("Suchknopf(%1)").arg(art))->click();
    }
};

TEST_P(Form130_Test, LadenZeigtDieListeSortiertUndDenErstenArtikel) {
    anlegen({{"Zange", "Kombizange"}, {"Bohrer", "HSS 6mm"}, {"anker", "Dübel"}});
    Form130 f;
    EXPECT_EQ(liste(f), (QStringList{"anker", "Bohrer", "Zange"}));
    EXPECT_EQ(feld(f, "Text1(0)"), QStringLiteral("anker"));
    EXPECT_EQ(feld(f, "Text1(13)"), QStringLiteral("Dübel"));
    EXPECT_FALSE(f.geaendert);
    EXPECT_FALSE(f.eingabe_leer);
    EXPECT_EQ(f.List1->currentRow(), -1);
}

TEST_P(Form130_Test, DieListeEndetNachDerGrenzePlusEins) {
    QList<QStringList> z;
    for (int i = 0; i < 500; ++i) z << QStringList{QStringLiteral("A%1").arg(499 - i, 3, 10, QLatin1Char('0'))};
    anlegen(z);
    Form130 f;
    const QStringList l = liste(f);
    ASSERT_EQ(l.size(), 301);
    // Table order decides which are taken: the first 301 rows added, keys 499 down to 199.
    EXPECT_EQ(l.first(), QStringLiteral("A199"));
    EXPECT_EQ(l.last(), QStringLiteral("A499"));
}

TEST_P(Form130_Test, SuchenNimmtDenBegriffWoertlichUndKurztextInBeidenZeilen) {
    anlegen({{"K1", "Kabel", "O'Reilly 5%"}, {"K2", "Schalter", "grau"}, {"K3", "O_Reilly", "50"}, {"K4", "x", "y"}});
    Form130 f;
    suchen(f, 1, QStringLiteral("O'Re"));
    EXPECT_EQ(liste(f), QStringList{"K1"});
    EXPECT_EQ(f.suchart, 1);
    suchen(f, 1, QStringLiteral("5%"));
    EXPECT_EQ(liste(f), QStringList{"K1"});
    suchen(f, 1, QStringLiteral("O_R"));
    EXPECT_EQ(liste(f), QStringList{"K3"});
    suchen(f, 1, QStringLiteral("SCHALT"));
    EXPECT_EQ(liste(f), QStringList{"K2"});
    suchen(f, 0, QStringLiteral("*"));
    EXPECT_TRUE(liste(f).isEmpty());
    // The shown article does not change with a search.
    EXPECT_EQ(feld(f, "Text1(0)"), QStringLiteral("K1"));
    knopf(f, "Suchknopf(8)")->click();
    EXPECT_EQ(liste(f).size(), 4);
    EXPECT_EQ(f.suchart, 8);
}

TEST_P(Form130_Test, BlaetternAnBeidenEnden) {
    anlegen({{"B"}, {"A"}, {"C"}});
    Form130 f;
    blaetterknopf(f, "<")->click();
    EXPECT_EQ(feld(f, "Text1(0)"), QStringLiteral("A"));
    blaetterknopf(f, ">>")->click();
    EXPECT_EQ(feld(f, "Text1(0)"), QStringLiteral("C"));
    blaetterknopf(f, ">")->click();
    EXPECT_EQ(feld(f, "Text1(0)"), QStringLiteral("C"));
    blaetterknopf(f, "<<")->click();
    EXPECT_EQ(feld(f, "Text1(0)"), QStringLiteral("A"));
    blaetterknopf(f, ">")->click();
    EXPECT_EQ(feld(f, "Text1(0)"), QStringLiteral("B"));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

TEST_P(Form130_Test, BlaetternNachEinerAenderungFragtUndSpeichertNurAufJa) {
    anlegen({{"A", "alt"}, {"B"}});
    Form130 f;
    tippen(f.text1(13), QStringLiteral("X"));
    meldungen_.antworten({ANTWORT_NEIN});
    blaetterknopf(f, ">")->click();
    blaetterknopf(f, "<<")->click();
    EXPECT_EQ(feld(f, "Text1(13)"), QStringLiteral("alt"));
    tippen(f.text1(13), QStringLiteral("Y"));
    meldungen_.antworten({ANTWORT_JA});
    blaetterknopf(f, ">")->click();
    blaetterknopf(f, "<<")->click();
    EXPECT_EQ(feld(f, "Text1(13)"), QStringLiteral("altY"));
    EXPECT_EQ(f.anzahl(), 2);
}

TEST_P(Form130_Test, AendernSpeichertInDenGezeigtenArtikel) {
    anlegen({{"A", "alt", "", "10"}});
    Form130 f;
    f.text1(1)->setFocus();
    f.text1(1)->selectAll();
    tippen(f.text1(1), QStringLiteral("12,5"));
    EXPECT_EQ(feld(f, "Text1(1)"), QStringLiteral("12.5"));
    tippen(f.text1(2), QStringLiteral("2"));
    EXPECT_EQ(f.Text4->text(), QStringLiteral(" 25.00"));
    f.Combo7->setEditText(QStringLiteral("Stück"));
    knopf(f, "Command3D3")->click();
    EXPECT_TRUE(f.eingabe_leer);
    EXPECT_EQ(feld(f, "Text1(0)"), QString());
    Recordset r = Artikeldatenbank.recordset(QStringLiteral("Artikel"));
    EXPECT_EQ(trimmen(r.text(QStringLiteral("material"))), QStringLiteral("12.5"));
    EXPECT_EQ(trimmen(r.text(QStringLiteral("B_ME"))), QStringLiteral("Stück"));
    EXPECT_EQ(r.anzahl(), 1);
}

TEST_P(Form130_Test, EinAbgelehntesSpeichernBehaeltDieEingaben) {
    anlegen({{"A"}});
    Form130 f;
    knopf(f, "Command3D4")->click();
    tippen(f.text1(13), QStringLiteral("ohne Schlüssel"));
    knopf(f, "neu")->click();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Bitte Kurztext eingeben!"));
    EXPECT_EQ(feld(f, "Text1(13)"), QStringLiteral("ohne Schlüssel"));
    // A price unit outside the list is refused the same way.
    tippen(f.text1(0), QStringLiteral("NEU"));
    f.Combo8->setEditText(QStringLiteral("50"));
    knopf(f, "neu")->click();
    EXPECT_EQ(meldungen_.meldungen().size(), 2);
    EXPECT_EQ(feld(f, "Text1(0)"), QStringLiteral("NEU"));
    EXPECT_EQ(f.anzahl(), 1);
    f.Combo8->setEditText(QStringLiteral("100"));
    knopf(f, "neu")->click();
    EXPECT_EQ(f.anzahl(), 2);
    EXPECT_EQ(liste(f), (QStringList{"A", "NEU"}));
}

TEST_P(Form130_Test, LoeschenNachHinzufuegenZeigtNurUndDannFragtEs) {
    anlegen({{"A"}, {"B"}, {"C"}});
    Form130 f;
    suchen(f, 0, QStringLiteral("B"));
    knopf(f, "Command3D4")->click();
    tippen(f.text1(0), QStringLiteral("D"));
    knopf(f, "neu")->click();
    EXPECT_TRUE(f.eingabe_leer);
    knopf(f, "löschen")->click();
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_EQ(feld(f, "Text1(0)"), QStringLiteral("D"));
    EXPECT_EQ(f.anzahl(), 4);
    meldungen_.antworten({ANTWORT_NEIN});
    knopf(f, "löschen")->click();
    EXPECT_EQ(f.anzahl(), 4);
    meldungen_.antworten({ANTWORT_JA});
    knopf(f, "löschen")->click();
    ASSERT_EQ(meldungen_.meldungen().size(), 2);
    EXPECT_EQ(meldungen_.meldungen()[1].text, QStringLiteral("Datensatz Löschen ?"));
    EXPECT_EQ(f.anzahl(), 3);
    EXPECT_EQ(Artikeldatenbank.anzahl(Abfrage{QStringLiteral("Artikel")}), 3);
    // The list shows all articles again, whatever search filled it.
    EXPECT_EQ(liste(f), (QStringList{"A", "B", "C"}));
}

TEST_P(Form130_Test, DasLetzteLoeschenMeldetKeineWeiteren) {
    anlegen({{"A"}});
    Form130 f;
    meldungen_.antworten({ANTWORT_JA});
    knopf(f, "löschen")->click();
    ASSERT_EQ(meldungen_.meldungen().size(), 2);
    EXPECT_EQ(meldungen_.meldungen()[1].text, QStringLiteral("Keine weiteren Datensätze vorhanden"));
    EXPECT_EQ(f.List1->count(), 0);
    EXPECT_EQ(feld(f, "Text1(0)"), QString());
}

TEST_P(Form130_Test, SchnellsucheWaehltDenErstenTrefferUndNimmtFehlendeZeichenZurueck) {
    anlegen({{"Xaver"}, {"abDeckung"}, {"AbZweig"}, {"kabel"}});
    Form130 f;
    tippen(f.Text3, QStringLiteral("AB"));
    EXPECT_EQ(f.List1->currentItem()->text(), QStringLiteral("abDeckung"));
    EXPECT_EQ(feld(f, "Text1(0)"), QStringLiteral("abDeckung"));
    tippen(f.Text3, QStringLiteral("q"));
    EXPECT_EQ(f.Text3->text(), QStringLiteral("AB"));
    f.Text3->clear();
    tippen(f.Text3, QStringLiteral("*BEL"));
    EXPECT_EQ(feld(f, "Text1(0)"), QStringLiteral("kabel"));
}

TEST_P(Form130_Test, UebergabeSetztDenMerkerUndAbbrechenLoeschtIhn) {
    anlegen({{"A", "Kabel", "grau", "250"}});
    Form130 f;
    f.Combo8->setEditText(QStringLiteral("100"));
    f.show();
    knopf(f, "Befehl8_130")->click();
    EXPECT_TRUE(Uebergabemerker);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(warenuebergabe_lesen(QStringLiteral("Material")), QStringLiteral("2.5"));
    EXPECT_EQ(warenuebergabe_lesen(QStringLiteral("Bezeichnung2")), QStringLiteral("grau"));
    f.show();
    tippen(f.text1(13), QStringLiteral("neu"));
    knopf(f, "Command3D1")->click();
    EXPECT_FALSE(Uebergabemerker);
    EXPECT_FALSE(f.isVisible());
    // The edit is discarded.
    EXPECT_EQ(feld(f, "Text1(13)"), QStringLiteral("Kabel"));
}

TEST_P(Form130_Test, EinPickOhneUebergabeLiefertNichts) {
    anlegen({{"A"}});
    artikelfenster_installieren();
    Uebergabemerker = true;  // left over from an earlier pick
    // Closed through its title bar, then by Esc: both without a hand-over.
    sobald_gezeigt([](Form130* f) { f->close(); });
    EXPECT_TRUE(artikeldatenbank_oeffnen(-1, -1));
    EXPECT_FALSE(Uebergabemerker);
    sobald_gezeigt([](Form130* f) { taste(f, Qt::Key_Escape); });
    EXPECT_TRUE(artikeldatenbank_oeffnen(-1, -1));
    EXPECT_FALSE(Uebergabemerker);
    sobald_gezeigt([](Form130* f) { f->findChild<QPushButton*>(QStringLiteral("Befehl8_130"))->click(); });
    EXPECT_TRUE(artikeldatenbank_oeffnen(-1, -1));
    EXPECT_TRUE(Uebergabemerker);
    Artikelfenster.artikelfenster_entladen();
    EXPECT_EQ(artikelfenster(), nullptr);
}

TEST_P(Form130_Test, DerLieferantKommtNurAusEinerUebergebenenAdresse) {
    anlegen({{"A"}});
    Adressen_Pfad = datenordner();
    Dateinamen.Adressen = QStringLiteral("ADRESSEN");
    bool uebergeben = false;
    Adressbuchfenster = [&uebergeben](bool) {
        QStringList werte(adressuebergabe_schluessel().size());
        werte[0] = QStringLiteral("LIEF9");
        if (uebergeben) adressuebergabe_schreiben(werte);
        return uebergeben;
    };
    Form130 f;
    f.text1(11)->setText(QStringLiteral("ALT"));
    knopf(f, "Command9")->click();
    EXPECT_EQ(feld(f, "Text1(11)"), QStringLiteral("ALT"));
    uebergeben = true;
    knopf(f, "Command9")->click();
    EXPECT_EQ(feld(f, "Text1(11)"), QStringLiteral("LIEF9"));
    EXPECT_TRUE(f.geaendert);
    Adressbuchfenster = {};
    adressdaten_entladen();
}

DATENBANK_MASCHINEN(Form130_Test);

}  // namespace

// The cost-kind names dialog.
#include "articles/artikelbefehle.h"
#include "articles/windows/Form111.h"
#include "foundation/mandantenkontext.h"

namespace {

class Form111_Test : public OrdnerTest {
protected:
    void SetUp() override {
        OrdnerTest::SetUp();
        Mandantenkontext.Mandant = QStringLiteral("FIRMA");
        Mandantenkontext.Mandantendatei = QStringLiteral("ZELVO0.INI");
    }
};

TEST_F(Form111_Test, OkSpeichertDieNamenUndEntlaedtDasArtikelfenster) {
    kostenarten_vorbelegen();
    int entladen = 0;
    Artikelfenster.artikelfenster_entladen = [&entladen] { ++entladen; };
    {
        Form111 f;
        EXPECT_EQ(f.Kosten_Art[0]->text(), QStringLiteral("Material-Kosten"));
        f.Kosten_Art[1]->setText(QString());
        f.Kosten_Art[4]->setText(QStringLiteral(" Arbeit "));
        f.command1->click();
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    EXPECT_EQ(entladen, 1);
    EXPECT_EQ(Kostenarten[1], QString());
    EXPECT_EQ(Kostenarten[4], QStringLiteral(" Arbeit "));
    kostenarten_vorbelegen();
    kostenarten_lesen();
    EXPECT_EQ(Kostenarten[1], QString());
    EXPECT_EQ(trimmen(Kostenarten[4]), QStringLiteral("Arbeit"));
    Artikelfenster = {};
}

TEST_F(Form111_Test, AbbrechenAendertNichts) {
    kostenarten_vorbelegen();
    {
        Form111 f;
        f.Kosten_Art[0]->setText(QStringLiteral("Anders"));
        f.command2->click();
    }
    EXPECT_EQ(Kostenarten[0], QStringLiteral("Material-Kosten"));
    kostenarten_lesen();
    EXPECT_EQ(Kostenarten[0], QStringLiteral("Material-Kosten"));
}

}  // namespace

// The article texts window.
#include "articles/windows/Form136.h"
#include "foundation/startschritte.h"

#include <QPlainTextEdit>

namespace {

class Form136_Test : public OrdnerTest {
protected:
    void SetUp() override {
        OrdnerTest::SetUp();
        dateifilter_vorbelegen();
    }
    void TearDown() override {
        dateiauswahlanzeige_setzen({});
        OrdnerTest::TearDown();
    }
    void waehlen(const QString& datei) {
        dateiauswahlanzeige_setzen([datei](QObject*, const QString&, int, int, const QString&) {
            return datei.isEmpty() ? Dateiauswahlergebnis{32755, {}, {}} : Dateiauswahlergebnis{0, datei, {}};
        });
    }
};

TEST_F(Form136_Test, LadenUndSpeichernHaengenEinZeilenendeAn) {
    const QString datei = datei_anlegen(QStringLiteral("NOTIZ.TXT"), QByteArray("Zeile \xe4\r\nZwei"));
    Form136 f;
    waehlen(datei);
    f.findChild<QPushButton*>(QStringLiteral("befehl2"))->click();
    EXPECT_EQ(f.Text5->text(), datei);
    EXPECT_EQ(f.Text6->toPlainText(), QStringLiteral("Zeile ä\nZwei"));
    f.findChild<QPushButton*>(QStringLiteral("befehl3"))->click();
    EXPECT_EQ(datei_lesen(datei), QByteArray("Zeile \xe4\r\nZwei\r\n"));
    f.Text6->clear();
    f.findChild<QPushButton*>(QStringLiteral("befehl3"))->click();
    EXPECT_EQ(datei_lesen(datei), QByteArray("\r\n"));
    // A cancelled choice changes nothing.
    waehlen(QString());
    f.Text6->setPlainText(QStringLiteral("ungespeichert"));
    f.findChild<QPushButton*>(QStringLiteral("befehl3"))->click();
    EXPECT_EQ(datei_lesen(datei), QByteArray("\r\n"));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

TEST_F(Form136_Test, EinFehlerBeimLadenZeigtDieFehlerbox) {
    Form136 f;
    EXPECT_FALSE(f.laden(programmordner() + QStringLiteral("FEHLT.TXT")));
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen()[0].text.startsWith(QStringLiteral("Ein Fehler ist aufgetreten :")));
    EXPECT_FALSE(f.speichern(programmordner() + QStringLiteral("kein/ordner/X.TXT")));
    EXPECT_EQ(meldungen_.meldungen().size(), 2);
}

}  // namespace

// The article overview list.
#include "articles/artikeluebersicht.h"
#include "articles/windows/Form131a.h"

#include <QTableView>

namespace {

class Form131a_Test : public Form130_Test {};

TEST_P(Form131a_Test, DieListeLiestNurDieGezeigtenZeilen) {
    QList<QStringList> z;
    for (int i = 0; i < 3000; ++i) z << QStringList{QStringLiteral("K%1").arg(2999 - i, 4, 10, QLatin1Char('0')), QStringLiteral("Zeile %1").arg(i)};
    anlegen(z);
    Form131a f;
    f.resize(800, 400);
    f.show();
    QApplication::processEvents();
    Artikeluebersicht* m = f.modell;
    ASSERT_EQ(m->rowCount(), 3000);
    EXPECT_EQ(m->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Material- Preis"));
    f.DBGrid1->scrollToBottom();
    QApplication::processEvents();
    EXPECT_EQ(m->index(2999, 0).data().toString(), QStringLiteral("K2999"));
    EXPECT_EQ(m->index(2999, 1).data().toString(), QStringLiteral("Zeile 0"));
    EXPECT_EQ(m->index(0, 0).data().toString(), QStringLiteral("K0000"));
    EXPECT_LT(m->gelesene_zeilen(), 200);
}

DATENBANK_MASCHINEN(Form131a_Test);

}  // namespace
