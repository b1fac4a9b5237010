// Articles, sets, labour times and text modules taken into the worksheet through the real
// pick windows of the article program, each driven by its controls up to the hand-over;
// the quantity prompt stands in with a fixed answer.
#include "kalkulationstest.h"
#include "druckseiten.h"
#include "pdfseite.h"
#include "steuerelemente.h"
#include "zahlfaelle.h"

#include "article_sets/jumbodatenbank.h"
#include "article_sets/jumborechnung.h"
#include "article_sets/windows/Form137.h"
#include "article_sets/windows/Form139.h"
#include "article_sets/windows/Form140.h"
#include "articles/artikelbefehle.h"
#include "articles/artikeldatenbank.h"
#include "articles/artikeluebergabe.h"
#include "articles/windows/Form130.h"
#include "calculation/documents/dokumentdatei.h"
#include "calculation/documents/dokumentarten_vorgaben.h"
#include "calculation/documents/dokumentdruck.h"
#include "calculation/windows/Form73.h"
#include "programs/QUOTR_NT/kalkulationshost.h"
#include "calculation/windows/warenauswahl.h"
#include "foundation/einstellungswerte.h"
#include "foundation/benachrichtigung.h"
#include "foundation/einstellungsgruppen.h"
#include "foundation/hostmodul.h"
#include "foundation/mandantenkontext.h"
#include "foundation/startschritte.h"
#include "platform/inidatei.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTimer>

#include <array>
#include <functional>
#include <limits>

using namespace kalkulation;

namespace {

// A click on the list entry of that text, as the user picks it.
void einfuegen_listenwahl(QWidget* f, const QString& text) {
    auto* liste = f->findChild<QListWidget*>(QStringLiteral("List1"));
    ASSERT_NE(liste, nullptr);
    const auto treffer = liste->findItems(text, Qt::MatchStartsWith);
    ASSERT_FALSE(treffer.isEmpty()) << text.toStdString();
    liste->setCurrentItem(treffer.first());
    emit liste->itemClicked(treffer.first());
}

void einfuegen_klick(QWidget* f, const char* name) {
    auto* b = f->findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_NE(b, nullptr) << name;
    b->click();
}

QWidget* einfuegen_artikelfenster() { return artikel::artikelfenster(); }
QWidget* einfuegen_jumbofenster() { return jumbo::jumbofenster(); }
QWidget* einfuegen_zeitenfenster() { return jumbo::zeitenfenster(); }

class Einfuegen : public KalkulationsTest {
protected:
    void SetUp() override {
        KalkulationsTest::SetUp();
        artikeldatenbank_schliessen();
        jumbodatenbanken_schliessen();
        Artikeldatenbank_erweitert = false;
        Artikeldatenbank_Datei.clear();
        Waren_Pfad = Jumbo_Pfad = Zeiten_Pfad = mandantenordner();
        Dateinamen.Waren = QStringLiteral("ARTIKEL");
        Dateinamen.Jumbo = QStringLiteral("JUMBO");
        Dateinamen.Zeiten = QStringLiteral("ZEITEN");
        kostenarten_vorbelegen();
        max_Darstellung_Artikel = 300;
        Verrechnungssaetze = {60, 0, 0};
        Uebergabemerker = false;
        Artikeldatenbank =
            Datenbank::anlegen(artikeldatei_pfad(), {artikel_tabelle(), rabatte_tabelle(), lieferanten_tabelle()});
        ASSERT_TRUE(artikeldatenbank_bereitstellen());
        ASSERT_TRUE(jumbodatenbank_bereitstellen());
        ASSERT_TRUE(zeitendatenbank_bereitstellen());
        warenfenster_installieren();
        Hostmodul hooks = kalkulation_hostmodul([this] {
            if (mandantenauswahl_) mandantenauswahl_();
        });
        hooks.menge_abfragen = [this] {
            ++mengenfragen_;
            Eingabemenge = menge_;
        };
        kalkulation_hostmodul_einrichten(hooks);
        dateiauswahlanzeige_setzen([this](QObject*, const QString&, int filter, int aktion, const QString& start) {
            dialog_ = {filter, aktion, start};
            Dateiauswahlergebnis e;
            if (dialogantwort_.isEmpty()) e.fehler = 32755;
            e.datei = dialogantwort_;
            return e;
        });
        meldungen_.leeren();
    }
    void TearDown() override {
        dateiauswahlanzeige_setzen({});
        // The article, set and labour-times windows go as at a change of client.
        emit benachrichtigung().mandant_gewechselt();
        Artikelfenster = {};
        Jumbofenster = {};
        hostmodul_einrichten({});
        artikeldatenbank_schliessen();
        jumbodatenbanken_schliessen();
        Artikeldatenbank_Datei.clear();
        Verrechnungssaetze = {};
        KalkulationsTest::TearDown();
    }

    // An article with material 10 (factor 1.2) and 30 wage minutes (factor 1), its two short
    // text lines and its long text.
    void artikel(const QString& schluessel, const QString& langtext) {
        Recordset r = Artikeldatenbank.recordset(QStringLiteral("Artikel"));
        r.neu();
        r.setzen(QStringLiteral("kurztext"), schluessel);
        r.setzen(QStringLiteral("ersatz2"), QStringLiteral("Kabel NYM"));
        r.setzen(QStringLiteral("A_Bezeichnung2"), QStringLiteral("3x1,5"));
        r.setzen(QStringLiteral("langtext"), langtext);
        r.setzen(QStringLiteral("material"), QStringLiteral("10"));
        r.setzen(QStringLiteral("f_material"), QStringLiteral("1.2"));
        r.setzen(QStringLiteral("lohn"), QStringLiteral("30"));
        r.setzen(QStringLiteral("f_lohn"), QStringLiteral("1"));
        r.speichern();
    }
    // A labour time with its two short text lines and no long text.
    void zeit(const QString& schluessel, const QString& minuten, const QString& faktor,
              const QString& kurztext1 = QStringLiteral("Montage"), const QString& kurztext2 = {}) {
        Recordset r = Zeitendatenbank.recordset(QStringLiteral("ZEITEN"));
        const Zeilenergebnis e = zeile_speichern(r, true, [&](Recordset& s) {
            s.setzen(QStringLiteral("Schlüssel"), schluessel);
            s.setzen(QStringLiteral("lohn"), minuten);
            s.setzen(QStringLiteral("f_lohn"), faktor);
            s.setzen(QStringLiteral("Bezeichnung1"), kurztext1);
            if (!kurztext2.isEmpty()) s.setzen(QStringLiteral("Bezeichnung2"), kurztext2);
            s.setzen(QStringLiteral("Liste"), 0);
        });
        ASSERT_TRUE(e.gespeichert) << e.text.toStdString();
    }
    // The set "BAD": two of the article KAB.
    void jumbo() {
        Recordset r = Jumbodatenbank.recordset(QStringLiteral("JUMBO_TEXTE"));
        const Zeilenergebnis e = zeile_speichern(r, true, [](Recordset& s) {
            s.setzen(QStringLiteral("Schlüssel"), QStringLiteral("BAD"));
            s.setzen(QStringLiteral("Bezeichnung1"), QStringLiteral("Badezimmer"));
            s.setzen(QStringLiteral("Liste"), 0);
        });
        ASSERT_TRUE(e.gespeichert) << e.text.toStdString();
        Jumbozeile z;
        z.schluessel = QStringLiteral("BAD");
        z.art = JUMBO_ART_ARTIKEL;
        z.artikel_schluessel = QStringLiteral("KAB");
        z.anzahl = QStringLiteral(" 2");
        z.kurztext = QStringLiteral("Kabel");
        z.faktoren = {QStringLiteral("1.5"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
                      QStringLiteral("1")};
        jumbozeile_anlegen(Jumbodatenbank, z);
    }
    // The labour time of that key, or the set "BAD", picked into row zeile through its window.
    static void zeit_nehmen(Form73& f, int zeile, const QString& schluessel) {
        Aktuelle_Zeile = zeile;
        sobald_gezeigt(einfuegen_zeitenfenster, [schluessel](QWidget* w) {
            einfuegen_listenwahl(w, schluessel);
            einfuegen_klick(w, "Command4");
        });
        knopf(f, "Befehl_Einfügen_Artikel_Zeit")->click();
    }
    static void jumbo_nehmen(Form73& f, int zeile) {
        Aktuelle_Zeile = zeile;
        sobald_gezeigt(einfuegen_jumbofenster, [](QWidget* w) {
            auto* liste = w->findChild<QListWidget*>(QStringLiteral("List1"));
            einfuegen_listenwahl(w, QStringLiteral("BAD"));
            emit liste->itemDoubleClicked(liste->currentItem());
        });
        knopf(f, "Befehl_Einfügen_Setrano")->click();
    }
    static QPushButton* knopf(Form73& f, const char* name) {
        auto* k = f.findChild<QPushButton*>(QString::fromUtf8(name));
        EXPECT_NE(k, nullptr) << name;
        return k;
    }

    double menge_ = 3;
    // The client choice of the hook set; none: the client stays.
    std::function<void()> mandantenauswahl_;
    int mengenfragen_ = 0;
    QString dialogantwort_;
    struct {
        int filter = 0;
        int aktion = 0;
        QString start;
    } dialog_;
};

}  // namespace

TEST_F(Einfuegen, ArtikelAusDemArtikelfensterMitMengeUndPreis) {
    artikel(QStringLiteral("KAB"), QString());
    dokument_fuellen({zeile_der_art(ZA_TEXT, QStringLiteral("Ende"))});
    Form73 f;
    Aktuelle_Zeile = 1;
    // Closed without a hand-over: nothing is inserted and no quantity asked.
    sobald_gezeigt(einfuegen_artikelfenster, [](QWidget* w) { einfuegen_klick(w, "Command3D1"); });
    knopf(f, "Befehl_Einfügen_Itemora")->click();
    EXPECT_EQ(Dokument.Zeilenanzahl, 1);
    EXPECT_EQ(mengenfragen_, 0);

    sobald_gezeigt(einfuegen_artikelfenster, [](QWidget* w) {
        einfuegen_listenwahl(w, QStringLiteral("KAB"));
        einfuegen_klick(w, "Befehl8_130");
    });
    knopf(f, "Befehl_Einfügen_Itemora")->click();
    ASSERT_EQ(Dokument.Zeilenanzahl, 2);
    EXPECT_EQ(Dokument.zeile(2).Langtext, QStringLiteral("Ende"));
    EXPECT_EQ(mengenfragen_, 1);
    const Dokumentzeile& z = Dokument.zeile(1);
    EXPECT_EQ(z.Artikelnummer, QStringLiteral("KAB"));
    EXPECT_EQ(z.Zeilenart, ZA_POSITION);
    EXPECT_DOUBLE_EQ(z.Menge, 3);
    EXPECT_DOUBLE_EQ(z.EP, 42);  // 10 x 1.2 + 60 x 30 / 60
    EXPECT_DOUBLE_EQ(z.GP, 126);
    // An empty long text takes the short text; an article's text ends without a line break.
    EXPECT_EQ(z.Kurztext, QStringLiteral("Kabel NYM\r\n3x1,5"));
    EXPECT_EQ(z.Langtext, z.Kurztext);
    EXPECT_DOUBLE_EQ(Nettosumme, 126);
}

TEST_F(Einfuegen, ZeitNachArtikelTraegtKeineArtikelwerte) {
    artikel(QStringLiteral("KAB"), QStringLiteral("Kabel verlegen"));
    zeit(QStringLiteral("MONTAGE"), QStringLiteral("90"), QStringLiteral("1.5"));
    dokument_fuellen({zeile_der_art(ZA_TEXT, QStringLiteral("Ende"))});
    Form73 f;
    Aktuelle_Zeile = 1;
    sobald_gezeigt(einfuegen_artikelfenster, [](QWidget* w) {
        einfuegen_listenwahl(w, QStringLiteral("KAB"));
        einfuegen_klick(w, "Befehl8_130");
    });
    f.menuepunkt(QStringLiteral("&Eingaben/&Einfügen/&Artikel"))->trigger();
    ASSERT_EQ(Dokument.Zeilenanzahl, 2);
    EXPECT_EQ(Dokument.zeile(1).Langtext, QStringLiteral("Kabel verlegen"));

    // The time goes in at row 2, before the last line.
    Aktuelle_Zeile = 2;
    menge_ = 2;
    sobald_gezeigt(einfuegen_zeitenfenster, [](QWidget* w) {
        einfuegen_listenwahl(w, QStringLiteral("MONTAGE"));
        einfuegen_klick(w, "Command4");
    });
    knopf(f, "Befehl_Einfügen_Artikel_Zeit")->click();
    ASSERT_EQ(Dokument.Zeilenanzahl, 3);
    const Dokumentzeile& z = Dokument.zeile(2);
    EXPECT_EQ(z.Artikelnummer, QStringLiteral("MONTAGE"));
    EXPECT_EQ(z.Lieferantenartikelnummer, QStringLiteral("Zeiten"));
    for (double kosten : {z.Material, z.Faktor_Material, z.Lager, z.Fremd, z.Maschinen}) EXPECT_DOUBLE_EQ(kosten, 0);
    EXPECT_DOUBLE_EQ(z.Lohn, 90);
    EXPECT_DOUBLE_EQ(z.Faktor_Lohn, 1.5);
    EXPECT_DOUBLE_EQ(z.EP, 135);  // 60 x 90 / 60 x 1.5
    EXPECT_DOUBLE_EQ(z.GP, 270);
    EXPECT_TRUE(z.Kurztext.startsWith(QStringLiteral("Montage")));
    EXPECT_EQ(Dokument.zeile(1).Artikelnummer, QStringLiteral("KAB"));

    // Article with time: the article, then the time window closed without one: nothing.
    Aktuelle_Zeile = 1;
    sobald_gezeigt(einfuegen_artikelfenster, [](QWidget* w) {
        einfuegen_listenwahl(w, QStringLiteral("KAB"));
        einfuegen_klick(w, "Befehl8_130");
        sobald_gezeigt(einfuegen_zeitenfenster, [](QWidget* z) { z->close(); });
    });
    const int fragen = mengenfragen_;
    knopf(f, "Befehl_Einfügen_Horavo")->click();
    EXPECT_EQ(Dokument.Zeilenanzahl, 3);
    EXPECT_EQ(mengenfragen_, fragen);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // With a time handed over: quantity 1, the article's costs and the time's wage.
    sobald_gezeigt(einfuegen_artikelfenster, [](QWidget* w) {
        einfuegen_listenwahl(w, QStringLiteral("KAB"));
        einfuegen_klick(w, "Befehl8_130");
        sobald_gezeigt(einfuegen_zeitenfenster, [](QWidget* z) {
            einfuegen_listenwahl(z, QStringLiteral("MONTAGE"));
            einfuegen_klick(z, "Command4");
        });
    });
    knopf(f, "Befehl_Einfügen_Horavo")->click();
    ASSERT_EQ(Dokument.Zeilenanzahl, 4);
    const Dokumentzeile& beide = Dokument.zeile(1);
    EXPECT_EQ(beide.Artikelnummer, QStringLiteral("KAB"));
    EXPECT_DOUBLE_EQ(beide.Menge, 1);
    EXPECT_DOUBLE_EQ(beide.Material, 10);
    EXPECT_DOUBLE_EQ(beide.Lohn, 90);
    EXPECT_DOUBLE_EQ(beide.EP, 12 + 135);
    EXPECT_EQ(mengenfragen_, fragen);
}

TEST_F(Einfuegen, JumboAusDemJumbofenster) {
    artikel(QStringLiteral("KAB"), QString());
    jumbo();
    dokument_fuellen({zeile_der_art(ZA_TEXT, QStringLiteral("Ende"))});
    Form73 f;
    Aktuelle_Zeile = 1;
    sobald_gezeigt(einfuegen_jumbofenster, [](QWidget* w) { w->close(); });
    knopf(f, "Befehl_Einfügen_Setrano")->click();
    EXPECT_EQ(Dokument.Zeilenanzahl, 1);
    // The closed window is unloaded when the program's event loop gets back control.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    sobald_gezeigt(einfuegen_jumbofenster, [](QWidget* w) {
        auto* liste = w->findChild<QListWidget*>(QStringLiteral("List1"));
        einfuegen_listenwahl(w, QStringLiteral("BAD"));
        emit liste->itemDoubleClicked(liste->currentItem());
    });
    f.menuepunkt(QStringLiteral("&Eingaben/&Einfügen/&Jumbo"))->trigger();
    ASSERT_EQ(Dokument.Zeilenanzahl, 2);
    const Dokumentzeile& z = Dokument.zeile(1);
    EXPECT_EQ(z.Artikelnummer, QStringLiteral("BAD"));
    EXPECT_EQ(z.Zeilenart, ZA_POSITION);
    EXPECT_DOUBLE_EQ(z.Menge, 3);
    // The set's sums as its window computed them: two cables of 10 and of 30 minutes.
    EXPECT_DOUBLE_EQ(z.Material, 20);
    EXPECT_DOUBLE_EQ(z.Faktor_Material, 1.5);
    EXPECT_DOUBLE_EQ(z.Lohn, 60);
    EXPECT_DOUBLE_EQ(z.EP, 30 + 60);
    // A set's text lines each end with a line break.
    EXPECT_TRUE(z.Langtext.endsWith(QStringLiteral("\r\n")));
}

// The article program (a connection of its own) changes the factor of an article while the
// calculation program keeps its article window: shown again, searched and picked, the window
// prices the new line with the article as stored now, and "neu berechnen" keeps that price
// (the line priced before keeps its own, as every line of a document does).
TEST_F(Einfuegen, EinAnderesProgrammAendertDenArtikelUndDieNeueZeileHatDenNeuenPreis) {
    artikel(QStringLiteral("KAB"), QString());
    dokument_fuellen({zeile_der_art(ZA_TEXT, QStringLiteral("Ende"))});
    menge_ = 1;
    Form73 f;
    Aktuelle_Zeile = 1;
    sobald_gezeigt(einfuegen_artikelfenster, [](QWidget* w) {
        einfuegen_listenwahl(w, QStringLiteral("KAB"));
        einfuegen_klick(w, "Befehl8_130");
    });
    knopf(f, "Befehl_Einfügen_Itemora")->click();
    ASSERT_EQ(Dokument.Zeilenanzahl, 2);
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).EP, 42);  // 10 x 1.2 + 60 x 30 / 60
    {
        Datenbank andere = Datenbank::oeffnen(artikeldatei_pfad());
        Recordset r = andere.recordset(QStringLiteral("Artikel"));
        ASSERT_TRUE(r.finde_erste({{QStringLiteral("kurztext"), Vergleich::Gleich, QStringLiteral("KAB")}}));
        r.bearbeiten(r.zeilenbild());
        r.setzen(QStringLiteral("f_material"), QStringLiteral("1.5"));
        r.speichern();
    }
    QString gezeigt;
    suchbegriff_vorgeben([] { return QStringLiteral("KAB"); });
    sobald_gezeigt(einfuegen_artikelfenster, [&gezeigt](QWidget* w) {
        gezeigt = w->findChild<QLineEdit*>(QStringLiteral("Text1(2)"))->text();
        einfuegen_klick(w, "Suchknopf(0)");
        einfuegen_listenwahl(w, QStringLiteral("KAB"));
        einfuegen_klick(w, "Befehl8_130");
    });
    Aktuelle_Zeile = 2;
    knopf(f, "Befehl_Einfügen_Itemora")->click();
    suchbegriff_vorgeben({});
    EXPECT_EQ(gezeigt, QStringLiteral("1.5000"));
    ASSERT_EQ(Dokument.Zeilenanzahl, 3);
    EXPECT_DOUBLE_EQ(Dokument.zeile(2).Faktor_Material, 1.5);
    EXPECT_DOUBLE_EQ(Dokument.zeile(2).EP, 45);
    f.menuepunkt(QStringLiteral("&Kalkulation/neu &berechnen"))->trigger();
    EXPECT_DOUBLE_EQ(Dokument.zeile(2).EP, 45);
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).EP, 42);
    EXPECT_DOUBLE_EQ(Nettosumme, 87);
}

// The same for a labour time and for a set whose article another program changed: the
// windows shown again take the values as stored now.
TEST_F(Einfuegen, ZeitUndJumboMitDenWertenEinesAnderenProgramms) {
    artikel(QStringLiteral("KAB"), QString());
    jumbo();
    zeit(QStringLiteral("MONTAGE"), QStringLiteral("90"), QStringLiteral("1.5"));
    dokument_fuellen({zeile_der_art(ZA_TEXT, QStringLiteral("Ende"))});
    menge_ = 1;
    Form73 f;
    const auto zeit_einfuegen = [&f] { zeit_nehmen(f, 1, QStringLiteral("MONTAGE")); };
    const auto jumbo_einfuegen = [&f] { jumbo_nehmen(f, 1); };
    zeit_einfuegen();
    jumbo_einfuegen();
    ASSERT_EQ(Dokument.Zeilenanzahl, 3);
    EXPECT_DOUBLE_EQ(Dokument.zeile(2).EP, 135);  // 60 x 90 / 60 x 1.5
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).Material, 20);
    {
        Datenbank zeiten = Datenbank::oeffnen(Zeitendatenbank.pfad());
        Recordset r = zeiten.recordset(QStringLiteral("ZEITEN"));
        ASSERT_FALSE(r.eof());
        r.bearbeiten(r.zeilenbild());
        r.setzen(QStringLiteral("lohn"), QStringLiteral("120"));
        r.speichern();
        Datenbank artikel = Datenbank::oeffnen(artikeldatei_pfad());
        Recordset a = artikel.recordset(QStringLiteral("Artikel"));
        ASSERT_FALSE(a.eof());
        a.bearbeiten(a.zeilenbild());
        a.setzen(QStringLiteral("material"), QStringLiteral("12"));
        a.speichern();
    }
    zeit_einfuegen();
    jumbo_einfuegen();
    ASSERT_EQ(Dokument.Zeilenanzahl, 5);
    EXPECT_DOUBLE_EQ(Dokument.zeile(2).Lohn, 120);
    EXPECT_DOUBLE_EQ(Dokument.zeile(2).EP, 180);
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).Material, 24);
}

// The window holds the keyboard: it is the active one and a control of it has the focus.
void einfuegen_vorn(QWidget* fenster) {
    ASSERT_NE(fenster, nullptr);
    QApplication::processEvents();
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), fenster);
    EXPECT_TRUE(fenster->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == fenster);
}

// The worksheet in front of every other window, as the user works in it.
void einfuegen_blatt_vorn(Form73& f) {
    f.show();
    f.raise();
    f.activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &f);
}

// A pick window already open as a normal window cannot be shown for a pick as well: said,
// and the open window comes to the front with the keyboard, wherever it was hidden; asked for
// again as a normal window, it comes to the front the same way, and stays the one window.
TEST_F(Einfuegen, OffenesFensterWirdNichtZweimalGezeigt) {
    artikel(QStringLiteral("KAB"), QString());
    dokument_fuellen({zeile_der_art(ZA_TEXT, QStringLiteral("Ende"))});
    Form73 f;
    Aktuelle_Zeile = 1;
    f.menuepunkt(QStringLiteral("&Projekt/&Stammdaten/&Artikelverwaltung"))->trigger();
    QWidget* offen = artikel::artikelfenster();
    ASSERT_TRUE(offen && offen->isVisible());
    einfuegen_blatt_vorn(f);
    f.menuepunkt(QStringLiteral("&Projekt/&Stammdaten/&Artikelverwaltung"))->trigger();
    EXPECT_EQ(artikel::artikelfenster(), offen);
    einfuegen_vorn(offen);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());

    einfuegen_blatt_vorn(f);
    Uebergabemerker = true;  // an earlier hand-over does not count for this one
    knopf(f, "Befehl_Einfügen_Itemora")->click();
    EXPECT_EQ(Dokument.Zeilenanzahl, 1);
    EXPECT_EQ(mengenfragen_, 0);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Kann die Artikelverwaltung nur einmal anzeigen !"));
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Artikelverwaltung"));
    EXPECT_EQ(meldungen_.meldungen()[0].stil & MB_KRITISCH, MB_KRITISCH);
    einfuegen_vorn(offen);

    f.menuepunkt(QStringLiteral("&Projekt/&Stammdaten/&Zeitenverwaltung"))->trigger();
    einfuegen_blatt_vorn(f);
    knopf(f, "Befehl_Einfügen_Artikel_Zeit")->click();
    EXPECT_EQ(meldungen_.meldungen().last().text, QStringLiteral("Kann die Zeitenverwaltung nur einmal anzeigen !"));
    einfuegen_vorn(jumbo::zeitenfenster());
    f.menuepunkt(QStringLiteral("&Projekt/&Stammdaten/&Jumboverwaltung"))->trigger();
    einfuegen_blatt_vorn(f);
    knopf(f, "Befehl_Einfügen_Setrano")->click();
    EXPECT_EQ(meldungen_.meldungen().last().titel, QStringLiteral("Jumboverwaltung"));
    einfuegen_vorn(jumbo::jumbofenster());
    einfuegen_blatt_vorn(f);
    f.menuepunkt(QStringLiteral("&Projekt/&Stammdaten/&Jumboverwaltung"))->trigger();
    einfuegen_vorn(jumbo::jumbofenster());
    EXPECT_EQ(Dokument.Zeilenanzahl, 1);
}

// "Ablage" of a window opened from the menu, where no line of a document waits for an
// article, set or time: the button is off and says why, F8 hands nothing over and the window
// stays; shown for a pick, the same window hands over again.
TEST_F(Einfuegen, AblageOhneWartendeZeileUebergibtNichts) {
    artikel(QStringLiteral("KAB"), QString());
    dokument_fuellen({zeile_der_art(ZA_TEXT, QStringLiteral("Ende"))});
    Form73 f;
    Aktuelle_Zeile = 1;
    const struct {
        const char* menue;
        std::function<QWidget*()> fenster;
        const char* ablage;
        const char* einfuegen;
    } faelle[] = {
        {"&Projekt/&Stammdaten/&Artikelverwaltung", einfuegen_artikelfenster, "Befehl8_130", "Befehl_Einfügen_Itemora"},
        {"&Projekt/&Stammdaten/&Jumboverwaltung", einfuegen_jumbofenster, "Command4", "Befehl_Einfügen_Setrano"},
        {"&Projekt/&Stammdaten/&Zeitenverwaltung", einfuegen_zeitenfenster, "Command4", "Befehl_Einfügen_Artikel_Zeit"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.menue);
        f.menuepunkt(QString::fromUtf8(fall.menue))->trigger();
        QWidget* w = fall.fenster();
        ASSERT_TRUE(w && w->isVisible());
        auto* ablage = w->findChild<QPushButton*>(QString::fromLatin1(fall.ablage));
        ASSERT_NE(ablage, nullptr);
        EXPECT_FALSE(ablage->isEnabled());
        EXPECT_TRUE(ablage->toolTip().startsWith(QStringLiteral("Keine Übergabe"))) << ablage->toolTip().toStdString();
        if (auto* artikelfenster = qobject_cast<artikel::Form130*>(w)) {
            for (int r = 3; r <= 6; ++r)
                EXPECT_FALSE(artikelfenster->steuerelement(QStringLiteral("SSCommand%1").arg(r))->isEnabled()) << r;
            einfuegen_listenwahl(w, QStringLiteral("KAB"));
        }
        Uebergabemerker = false;
        QKeyEvent f8(QEvent::KeyPress, Qt::Key_F8, Qt::NoModifier);
        QApplication::sendEvent(w, &f8);
        EXPECT_FALSE(Uebergabemerker);
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(warenuebergabe_lesen(QStringLiteral("Schluessel")).isEmpty());
        EXPECT_TRUE(meldungen_.meldungen().isEmpty());
        w->close();
    }
    // Shown for the worksheet's pick, "Ablage" hands the article over into a new line.
    sobald_gezeigt(einfuegen_artikelfenster, [](QWidget* w) {
        EXPECT_TRUE(w->findChild<QPushButton*>(QStringLiteral("Befehl8_130"))->isEnabled());
        einfuegen_listenwahl(w, QStringLiteral("KAB"));
        einfuegen_klick(w, "Befehl8_130");
    });
    knopf(f, "Befehl_Einfügen_Itemora")->click();
    EXPECT_EQ(warenuebergabe_lesen(QStringLiteral("Schluessel")), QStringLiteral("KAB"));
    EXPECT_EQ(Dokument.Zeilenanzahl, 2);
}

TEST_F(Einfuegen, TextbausteinAusDerGewaehltenDatei) {
    dokument_fuellen({zeile_der_art(ZA_TEXT, QStringLiteral("Ende"))});
    Form73 f;
    Aktuelle_Zeile = 1;
    // Cancelled in the file dialog: nothing changes.
    knopf(f, "Befehl_Einfügen_Texte")->click();
    EXPECT_EQ(dialog_.filter, 13);
    EXPECT_EQ(dialog_.aktion, 1);
    EXPECT_EQ(QDir::cleanPath(dialog_.start), QDir::cleanPath(mandantenordner()));
    EXPECT_EQ(Dokument.Zeilenanzahl, 1);

    // Three lines in code page 1252, the last without a line break.
    dialogantwort_ = datei_anlegen(QStringLiteral("FIRMA/GRUSS.TXT"),
                                   "Mit freundlichen Gr\xFC\xDF"
                                   "en\r\nIhr Team\nMeyer");
    f.menuepunkt(QStringLiteral("&Eingaben/&Einfügen/&Textbausteine"))->trigger();
    ASSERT_EQ(Dokument.Zeilenanzahl, 2);
    const Dokumentzeile& z = Dokument.zeile(1);
    EXPECT_EQ(z.Zeilenart, ZA_TEXT);
    EXPECT_EQ(z.Langtext, QStringLiteral("Mit freundlichen Grüßen\r\nIhr Team\r\nMeyer\r\n"));
    EXPECT_TRUE(z.Artikelnummer.isEmpty());
    EXPECT_DOUBLE_EQ(z.Material, 0);
    EXPECT_DOUBLE_EQ(z.GP, 0);

    // A long module keeps every line.
    QByteArray lang;
    for (int i = 1; i <= 250; ++i) lang += "Zeile " + QByteArray::number(i) + "\r\n";
    dialogantwort_ = datei_anlegen(QStringLiteral("FIRMA/LANG.TXT"), lang);
    Aktuelle_Zeile = 1;
    knopf(f, "Befehl_Einfügen_Texte")->click();
    ASSERT_EQ(Dokument.Zeilenanzahl, 3);
    EXPECT_EQ(Dokument.zeile(1).Langtext.count(QStringLiteral("\r\n")), 250);
    EXPECT_TRUE(Dokument.zeile(1).Langtext.endsWith(QStringLiteral("Zeile 250\r\n")));

    // A file that cannot be read is reported; nothing is inserted.
    meldungen_.leeren();
    dialogantwort_ = mandantenordner() + QStringLiteral("FEHLT.TXT");
    knopf(f, "Befehl_Einfügen_Texte")->click();
    EXPECT_EQ(Dokument.Zeilenanzahl, 3);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen()[0].text.startsWith(QStringLiteral("Ein Fehler ist aufgetreten !\r")));
    EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(QStringLiteral("FEHLT.TXT")));
}

// A change of client unloads the article, set and time windows of the old client; a client
// choice left without a change keeps them; the program's end unloads them too.
TEST_F(Einfuegen, MandantenwechselSchliesstDieWarenfensterDesAltenMandanten) {
    Form73 f;
    const auto oeffnen = [&f] {
        f.menuepunkt(QStringLiteral("&Projekt/&Stammdaten/&Artikelverwaltung"))->trigger();
        f.menuepunkt(QStringLiteral("&Projekt/&Stammdaten/&Jumboverwaltung"))->trigger();
        f.menuepunkt(QStringLiteral("&Projekt/&Stammdaten/&Zeitenverwaltung"))->trigger();
    };
    const auto offen = [] {
        int n = 0;
        for (QWidget* w : {einfuegen_artikelfenster(), einfuegen_jumbofenster(), einfuegen_zeitenfenster()})
            n += w && w->isVisible();
        return n;
    };
    oeffnen();
    ASSERT_EQ(offen(), 3);
    mandantenauswahl_ = [] {};
    hostmodul().mandant_auswaehlen(0);
    EXPECT_EQ(offen(), 3);
    const QString anderer = programmordner() + QStringLiteral("ANDERE/");
    QDir().mkpath(anderer);
    mandantenauswahl_ = [anderer] {
        Mandantenkontext.Mandant = QStringLiteral("ANDERE");
        Mandantenkontext.Mandantenordner = anderer;
    };
    hostmodul().mandant_auswaehlen(0);
    QApplication::processEvents();
    EXPECT_EQ(offen(), 0);
    EXPECT_FALSE(Artikeldatenbank.offen());

    Waren_Pfad = Jumbo_Pfad = Zeiten_Pfad = anderer;
    oeffnen();
    ASSERT_EQ(offen(), 3);
    emit benachrichtigung().mandant_gewechselt();
    QApplication::processEvents();
    EXPECT_EQ(offen(), 0);
}

namespace {

// Keys as the window system sends them to a box: each character, or a key with its modifiers.
void panel_taste(QWidget* w, int code, Qt::KeyboardModifiers mod = Qt::NoModifier, const QString& text = {}) {
    taste_druecken(w, code, mod, text);
}

// Typed behind what the box holds (the cursor at its end).
void panel_schreiben(QWidget* w, const QString& text) {
    w->setFocus();
    panel_taste(w, Qt::Key_End);
    for (QChar c : text)
        panel_taste(w,
                    c == QLatin1Char(',')   ? Qt::Key_Comma
                    : c == QLatin1Char('.') ? Qt::Key_Period
                    : c == QLatin1Char(' ') ? Qt::Key_Space
                                            : c.toUpper().unicode(),
                    Qt::NoModifier, QString(c));
}

// Emptied as the user does it: everything selected, then deleted.
void panel_leeren(QWidget* w) {
    w->setFocus();
    panel_taste(w, Qt::Key_A, Qt::ControlModifier);
    panel_taste(w, Qt::Key_Backspace);
}

QLineEdit* panel_feld(Form73& f, int i) { return f.findChild<QLineEdit*>(QStringLiteral("Text1(%1)").arg(i)); }
QPlainTextEdit* panel_text(Form73& f) { return f.findChild<QPlainTextEdit*>(QStringLiteral("Text1(3)")); }
QLineEdit* panel_gp(Form73& f) { return f.findChild<QLineEdit*>(QStringLiteral("Text2")); }
QString panel_zelle(Form73& f, int zeile, int spalte) {
    return f.Gitter0->model()->index(zeile - 1, spalte).data().toString();
}

// The boxes of the panel that the address view shows for a position.
std::vector<QWidget*> sichtbare_boxen(Form73& f) {
    std::vector<QWidget*> boxen;
    for (int i : {0, 1, 2, 3, 4, 15}) boxen.push_back(i == 3 ? static_cast<QWidget*>(panel_text(f)) : panel_feld(f, i));
    boxen.push_back(panel_gp(f));
    return boxen;
}

const QString Arbeitszeit = QStringLiteral("Arbeitszeit Elektroinstallateur, Stunden");

}  // namespace

class Panelzeile : public Einfuegen {
protected:
    void SetUp() override {
        Einfuegen::SetUp();
        Kalkulationsansicht = 0;  // the address view: the cost rows are not shown
        menge_ = 1;
        // A frame: material 2.60 at factor 1.2, unit price 3.12 from its costs.
        Recordset r = Artikeldatenbank.recordset(QStringLiteral("Artikel"));
        r.neu();
        r.setzen(QStringLiteral("kurztext"), QStringLiteral("R-4711"));
        r.setzen(QStringLiteral("ersatz2"), QStringLiteral("Rahmen 1fach"));
        r.setzen(QStringLiteral("langtext"), QStringLiteral("Rahmen 1fach reinweiß"));
        r.setzen(QStringLiteral("material"), QStringLiteral("2.6"));
        r.setzen(QStringLiteral("f_material"), QStringLiteral("1.2"));
        r.speichern();
    }
    // The worksheet shown, the frame picked in the article window and taken as a line, the
    // line selected.
    void rahmen_waehlen_und_anklicken(Form73& f) {
        f.show();
        QApplication::processEvents();
        sobald_gezeigt(einfuegen_artikelfenster, [](QWidget* w) {
            einfuegen_listenwahl(w, QStringLiteral("R-4711"));
            einfuegen_klick(w, "Befehl8_130");
        });
        knopf(f, "Befehl_Einfügen_Itemora")->click();
        ASSERT_GE(Dokument.Zeilenanzahl, 1);
        const int n = Dokument.Zeilenanzahl;
        ASSERT_EQ(Dokument.zeile(n).Artikelnummer, QStringLiteral("R-4711"));
        ASSERT_DOUBLE_EQ(Dokument.zeile(n).EP, 3.12);
        tabellenzeile_klicken(f.Gitter0, n);
        // The panel holds the frame: its number stands in view.
        ASSERT_EQ(Aktuelle_Zeile, n);
        EXPECT_EQ(panel_feld(f, 15)->text(), QStringLiteral("R-4711"));
        EXPECT_TRUE(panel_feld(f, 15)->isVisible());
        EXPECT_EQ(panel_feld(f, 2)->text(), QStringLiteral("1.00"));
    }
    // Quantity 4, the labour text and the unit price 58 typed behind what the boxes hold.
    static void arbeitszeit_tippen(Form73& f) {
        panel_schreiben(panel_feld(f, 2), QStringLiteral("4"));
        panel_schreiben(panel_text(f), Arbeitszeit);
        panel_schreiben(panel_feld(f, 4), QStringLiteral("58"));
    }
    void neu_berechnen(Form73& f) { f.menuepunkt(QStringLiteral("&Kalkulation/neu &berechnen"))->trigger(); }
};

// "Löschen" of the frame's line leaves the panel empty, the frame's hidden costs and numbers
// with it: the labour line typed next, into the boxes as they stand or after emptying each
// box in view, is 4 × 58,00 = 232,00 without the frame's number or costs, on the sheet as in
// the line. Its typed price is asked about (no cost price stands behind it): Yes carries it into
// the costs, No leaves the price of the empty costs; the answer holds after "neu berechnen".
TEST_F(Panelzeile, NachLoeschenDerArtikelzeileEineGetippteZeile) {
    for (const bool leeren : {false, true}) {
        dokument_fuellen({});
        Form73 f;
        rahmen_waehlen_und_anklicken(f);
        // The frame sold by the metre: the panel shows its unit.
        Dokument.zeile(1).Mengeneinheit = QStringLiteral("m");
        tabellenzeile_klicken(f.Gitter0, 1);
        EXPECT_EQ(f.Combo4->currentText(), QStringLiteral("m"));
        knopf(f, "command4")->click();
        ASSERT_EQ(Dokument.Zeilenanzahl, 0) << leeren;
        EXPECT_EQ(f.Combo4->currentText(), QStringLiteral("Stück"));
        for (QWidget* box : sichtbare_boxen(f)) {
            const auto* zeile = qobject_cast<QLineEdit*>(box);
            EXPECT_TRUE(zeile ? zeile->text().isEmpty() : panel_text(f)->toPlainText().isEmpty())
                << box->objectName().toStdString();
        }
        EXPECT_TRUE(f.findChild<QLineEdit*>(QStringLiteral("Text18"))->text().isEmpty());
        if (leeren)
            for (QWidget* box : sichtbare_boxen(f)) panel_leeren(box);
        arbeitszeit_tippen(f);
        meldungen_.leeren();
        meldungen_.antworten({leeren ? ANTWORT_NEIN : ANTWORT_JA});
        knopf(f, "command2")->click();
        ASSERT_EQ(Dokument.Zeilenanzahl, 1);
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Einzelpreis"));
        EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(QStringLiteral("(0,00)")))
            << meldungen_.meldungen()[0].text.toStdString();
        const Dokumentzeile& z = Dokument.zeile(1);
        EXPECT_TRUE(z.Artikelnummer.isEmpty());
        EXPECT_TRUE(z.Lieferantenartikelnummer.isEmpty());
        EXPECT_DOUBLE_EQ(z.Material, 0);
        EXPECT_EQ(z.Langtext, Arbeitszeit);
        EXPECT_EQ(z.Mengeneinheit, QStringLiteral("Stück"));
        EXPECT_DOUBLE_EQ(z.Menge, 4);
        EXPECT_DOUBLE_EQ(z.EP, leeren ? 0 : 58);
        EXPECT_DOUBLE_EQ(z.GP, leeren ? 0 : 232);
        EXPECT_EQ(panel_zelle(f, 1, 3), QString());
        EXPECT_EQ(panel_zelle(f, 1, 4), QStringLiteral("4,00"));
        EXPECT_EQ(panel_zelle(f, 1, 7), leeren ? QString() : QStringLiteral("58,00"));
        EXPECT_EQ(panel_zelle(f, 1, 8), leeren ? QString() : QStringLiteral("232,00"));
        // Yes put the price into the costs; No leaves the price of the (empty) costs.
        neu_berechnen(f);
        EXPECT_DOUBLE_EQ(Dokument.zeile(1).GP, leeren ? 0 : 232) << leeren;
        Dokument_gespeichert = -1;
    }
}

// A panel that shows a line taken from an article: emptied or overtyped number, text,
// quantity and price make a typed line without the article's costs; the article's number left
// standing keeps the article line, whose typed price is asked about against the article's
// cost price. The total box never puts the cost price back over a typed price.
TEST_F(Panelzeile, UeberschriebeneArtikelzeile) {
    Statuszeilenaufnahme status;
    dokument_fuellen({});
    Form73 f;
    rahmen_waehlen_und_anklicken(f);
    for (QWidget* box : sichtbare_boxen(f)) panel_leeren(box);
    EXPECT_TRUE(status.texte.join(QLatin1Char('\n')).contains(QStringLiteral("R-4711")));
    arbeitszeit_tippen(f);
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_JA});
    knopf(f, "command2")->click();
    ASSERT_EQ(Dokument.Zeilenanzahl, 2);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(QStringLiteral("(0,00)")));
    EXPECT_TRUE(Dokument.zeile(2).Artikelnummer.isEmpty());
    EXPECT_DOUBLE_EQ(Dokument.zeile(2).Material, 0);
    EXPECT_DOUBLE_EQ(Dokument.zeile(2).GP, 232);

    // The number left standing: the frame with 4 × 58 typed, asked against its 3,12; typing
    // into the total box and emptying it leave the typed 58.
    for (const int antwort : {ANTWORT_NEIN, ANTWORT_JA}) {
        tabellenzeile_klicken(f.Gitter0, 1);
        for (QWidget* box : {static_cast<QWidget*>(panel_feld(f, 2)), static_cast<QWidget*>(panel_text(f)),
                             static_cast<QWidget*>(panel_feld(f, 4))})
            panel_leeren(box);
        arbeitszeit_tippen(f);
        panel_schreiben(panel_gp(f), QStringLiteral("7"));
        EXPECT_EQ(panel_feld(f, 4)->text(), QStringLiteral("58"));
        panel_leeren(panel_gp(f));
        EXPECT_EQ(panel_feld(f, 4)->text(), QStringLiteral("58"));
        meldungen_.leeren();
        meldungen_.antworten({antwort});
        knopf(f, "command2")->click();
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(QStringLiteral("(3,12)")))
            << meldungen_.meldungen()[0].text.toStdString();
        const Dokumentzeile& z = Dokument.zeile(Dokument.Zeilenanzahl);
        EXPECT_EQ(z.Artikelnummer, QStringLiteral("R-4711"));
        EXPECT_EQ(z.Langtext, Arbeitszeit);
        // No: the price of the costs at once; Yes: 58 from the costs.
        EXPECT_DOUBLE_EQ(z.GP, antwort == ANTWORT_NEIN ? 4 * 3.12 : 232);
    }
    neu_berechnen(f);
    EXPECT_DOUBLE_EQ(Dokument.zeile(3).GP, 4 * 3.12);  // No: the price of the costs
    EXPECT_DOUBLE_EQ(Dokument.zeile(4).GP, 232);       // Yes: 58 from the costs
    Dokument_gespeichert = -1;
}

// A quantity box takes no more decimals than the grid and the printout show: a 4 typed
// behind "1.00" stays as typed (a German "1.004,5" may follow), and "Ändern" refuses it in words
// beside the box, as it refuses a 5 behind the price " 3.12"; with the keys taken back the line
// keeps 1,00 × 3,12 = 3,12. A quantity stored with more decimals (a file written elsewhere) is
// shown with all of them, in the panel as in the grid.
TEST_F(Panelzeile, MengeNimmtKeineVerborgeneStelle) {
    dokument_fuellen({});
    Form73 f;
    f.show();
    rahmen_waehlen_und_anklicken(f);
    const auto worte = [&f] {
        const auto* hinweis = f.findChild<QLabel*>(QStringLiteral("Zahlhinweis"));
        return hinweis && hinweis->isVisible() ? hinweis->text() : QString();
    };
    const struct {
        int feld;
        const char* steht;
        const char* worte;
    } faelle[] = {{2, "1.004", "Die Menge hat höchstens 2 Nachkommastellen ..."},
                  {4, " 3.125", "Preise haben höchstens 2 Nachkommastellen ..."}};
    for (const auto& fall : faelle) {
        QLineEdit* box = panel_feld(f, fall.feld);
        panel_schreiben(box, QString::fromLatin1(fall.feld == 2 ? "4" : "5"));
        EXPECT_EQ(box->text(), QString::fromLatin1(fall.steht));
        knopf(f, "command3")->click();
        EXPECT_EQ(worte(), QString::fromUtf8(fall.worte));
        EXPECT_EQ(box->text(), QString::fromLatin1(fall.steht));
        EXPECT_DOUBLE_EQ(Dokument.zeile(1).Menge, 1);
        panel_taste(box, Qt::Key_Backspace);
        EXPECT_EQ(worte(), QString());
    }
    knopf(f, "command3")->click();
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).Menge, 1);
    EXPECT_EQ(panel_zelle(f, 1, 4), QStringLiteral("1,00"));
    EXPECT_EQ(panel_zelle(f, 1, 8), QStringLiteral("3,12"));

    Dokument.zeile(1).Menge = 1.004;
    dokumentsummen_berechnen();
    f.arbeitsblatt_auffrischen();
    EXPECT_EQ(panel_zelle(f, 1, 4), QStringLiteral("1,004"));
    EXPECT_EQ(panel_zelle(f, 1, 8), QStringLiteral("3,13"));
    tabellenzeile_klicken(f.Gitter0, 1);
    EXPECT_EQ(panel_feld(f, 2)->text(), QStringLiteral("1.004"));
    Dokument_gespeichert = -1;
}

// "Einfügen" takes the panel whole, as "Hinzufüg." does: a labour line typed after a pick is
// inserted without the costs the pick left in the insert template, and "neu berechnen"
// keeps its 4 × 58,00.
TEST_F(Panelzeile, EinfuegenNimmtNichtsAusDerVorlage) {
    dokument_fuellen({});
    Form73 f;
    rahmen_waehlen_und_anklicken(f);
    knopf(f, "command4")->click();
    rahmen_waehlen_und_anklicken(f);
    f.zeilen_waehlen(1, 1, 1);
    for (QWidget* box : sichtbare_boxen(f)) panel_leeren(box);
    arbeitszeit_tippen(f);
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_JA});
    knopf(f, "command7")->click();
    ASSERT_EQ(Dokument.Zeilenanzahl, 2);
    EXPECT_EQ(meldungen_.meldungen().size(), 1);
    const Dokumentzeile& z = Dokument.zeile(1);
    EXPECT_EQ(z.Langtext, Arbeitszeit);
    EXPECT_TRUE(z.Artikelnummer.isEmpty());
    EXPECT_DOUBLE_EQ(z.Material, 0);
    neu_berechnen(f);
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).GP, 232);
    EXPECT_EQ(Dokument.zeile(2).Artikelnummer, QStringLiteral("R-4711"));
    Dokument_gespeichert = -1;
}

// The worksheet shown in the calculation view (the hourly-rate list in sight), at the hourly
// rates 60, 45 and 80; the article KAB (10 × 1,2 and 30 minutes), the set BAD (two of it) and
// the labour time Z-FAHRT (20 minutes) to pick, each taken at quantity 1.
class Auswahlzeile : public Einfuegen {
protected:
    void SetUp() override {
        Einfuegen::SetUp();
        Kalkulationsansicht = -1;
        menge_ = 1;
        Dokument.Stundensaetze = {60, 45, 80};
        artikel(QStringLiteral("KAB"), QStringLiteral("Kabel verlegen"));
        jumbo();
        zeit(QStringLiteral("Z-FAHRT"), QStringLiteral("20"), QStringLiteral("1"));
    }
    void TearDown() override {
        Kalkulationsansicht = 0;
        Einfuegen::TearDown();
    }
    static void zeit_waehlen(QWidget* w) {
        einfuegen_listenwahl(w, QStringLiteral("Z-FAHRT"));
        einfuegen_klick(w, "Command4");
    }
    // The article of that key chosen in the article window and handed over.
    static std::function<void(QWidget*)> artikel_waehlen(const char* schluessel) {
        return [schluessel](QWidget* w) {
            einfuegen_listenwahl(w, QString::fromLatin1(schluessel));
            einfuegen_klick(w, "Befehl8_130");
        };
    }
    // The worksheet shown with its first row clicked, the article KAB picked there.
    static void blatt_zeigen(Form73& f) {
        f.resize(1100, 800);
        f.show();
        QApplication::processEvents();
        tabellenzeile_klicken(f.Gitter0, 1);
    }
    static void kabel_nehmen(Form73& f) {
        sobald_gezeigt(einfuegen_artikelfenster, artikel_waehlen("KAB"));
        knopf(f, "Befehl_Einfügen_Itemora")->click();
    }
    // The document printed into a PDF file of that name with the client's print settings (as a
    // document's beginning reads them), read back; each page whole: nothing overlaps, nothing
    // leaves the printable area.
    PdfDokument gedruckt(const QString& name) {
        const QString pdf = programmordner() + name;
        rechnungsspalten_lesen();
        EXPECT_TRUE(dokument_in_pdf_drucken(pdf));
        PdfDokument w = pdf_lesen(pdf);
        EXPECT_TRUE(w.gelesen()) << w.fehler.toStdString();
        for (const PdfSeite& seite : w.seiten)
            EXPECT_EQ(seite_pruefen(seite, PDF_RAND_PT), QStringList()) << seite.nummer;
        return w;
    }
};

// Every pick starts from a clean line. A line typed on the second rate (45 €/h) with a title
// and a position is inserted ("Einfügen"), marked and copied ("Position kopieren"); then a line
// of the first rate (60 €/h) is clicked: a labour time, an article or a set picked now is priced
// at the first rate, which the panel shows, as in a new document (Z-FAHRT 20,00, not 15,00),
// with the title and position the panel shows, unmarked, a normal position.
TEST_F(Auswahlzeile, JedeAuswahlBeginntMitLeererZeile) {
    struct Fall {
        const char* name;
        const char* knopf;
        QWidget* (*fenster)();
        std::function<void(QWidget*)> wahl;
        const char* nummer;
        double ep;  // at 60 €/h
    };
    const Fall faelle[] = {
        {"Zeit", "Befehl_Einfügen_Artikel_Zeit", einfuegen_zeitenfenster, zeit_waehlen, "Z-FAHRT", 20},
        {"Artikel", "Befehl_Einfügen_Itemora", einfuegen_artikelfenster,
         [](QWidget* w) {
             einfuegen_listenwahl(w, QStringLiteral("KAB"));
             einfuegen_klick(w, "Befehl8_130");
         },
         "KAB", 42},  // 10 x 1.2 + 60 x 30 / 60
        {"Jumbo", "Befehl_Einfügen_Setrano", einfuegen_jumbofenster,
         [](QWidget* w) {
             auto* liste = w->findChild<QListWidget*>(QStringLiteral("List1"));
             einfuegen_listenwahl(w, QStringLiteral("BAD"));
             emit liste->itemDoubleClicked(liste->currentItem());
         },
         "BAD", 90},  // 20 x 1.5 + 60 x 60 / 60
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Dokumentzeile dose = position(1, 5, 1);
        dose.Langtext = QStringLiteral("Dose");
        dose.Titel = 2;
        dose.Position = QStringLiteral("1.)");
        dokument_fuellen({dose});
        dokument_berechnen();
        Form73 f;
        f.resize(1100, 800);
        f.show();
        QApplication::processEvents();
        tabellenzeile_klicken(f.Gitter0, 2);
        f.text1_setzen(0, QStringLiteral("3"));
        f.text1_setzen(1, QStringLiteral("7.)"));
        f.text1_setzen(3, QStringLiteral("Anfahrt Meister"));
        f.text1_setzen(2, QStringLiteral("1"));
        f.text1_setzen(13, QStringLiteral("30"));
        f.text1_setzen(14, QStringLiteral("1"));
        f.Combo3->setCurrentIndex(1);
        knopf(f, "command7")->click();
        ASSERT_EQ(Dokument.Zeilenanzahl, 2);
        ASSERT_EQ(Dokument.zeile(2).Satzindex, 1);
        ASSERT_DOUBLE_EQ(Dokument.zeile(2).EP, 22.5);
        tabellenzeile_doppelklicken(f.Gitter0, 2);
        ASSERT_EQ(Dokument.zeile(2).Markiert, -1);
        f.menuepunkt(QStringLiteral("&Bearbeiten/Position kopieren"))->trigger();

        tabellenzeile_klicken(f.Gitter0, 1);
        ASSERT_EQ(f.Combo3->currentIndex(), 0);
        sobald_gezeigt(fall.fenster, fall.wahl);
        knopf(f, fall.knopf)->click();
        ASSERT_EQ(Dokument.Zeilenanzahl, 3);
        const Dokumentzeile& z = Dokument.zeile(1);
        EXPECT_EQ(z.Artikelnummer, QString::fromLatin1(fall.nummer));
        EXPECT_EQ(z.Satzindex, 0);
        EXPECT_DOUBLE_EQ(z.EP, fall.ep);
        EXPECT_DOUBLE_EQ(z.GP, fall.ep);
        EXPECT_EQ(z.Titel, 2);
        EXPECT_EQ(z.Position, QStringLiteral("1.)"));
        EXPECT_EQ(z.Markiert, 0);
        EXPECT_EQ(z.Zeilenart, ZA_POSITION);
        EXPECT_EQ(z.Textwahl, 0);
        EXPECT_EQ(Dokument.zeile(2).Langtext, QStringLiteral("Dose"));
        Dokument_gespeichert = -1;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

namespace {

// What a quantity box is given: typed (each character a key) or pasted over what it holds.
struct Mengentext {
    const char* text;
    bool einfuegen;
};

void mengenfeld_eingeben(QLineEdit* feld, const Mengentext& m) {
    feld->setFocus();
    taste_druecken(feld, Qt::Key_A, Qt::ControlModifier);
    if (m.einfuegen) {
        QApplication::clipboard()->setText(QString::fromLatin1(m.text));
        taste_druecken(feld, Qt::Key_V, Qt::ControlModifier);
    } else {
        for (const QChar c : QString::fromLatin1(m.text))
            taste_druecken(feld,
                           c == QLatin1Char(',')   ? Qt::Key_Comma
                           : c == QLatin1Char('.') ? Qt::Key_Period
                                                   : c.toUpper().unicode(),
                           Qt::NoModifier, QString(c));
    }
}

// Where a quantity is typed: the pick's prompt, the set window's own prompt, the panel's box.
enum class Mengenort { Auswahl, Jumbo, Panel };

// What came of an entry confirmed (Enter in a prompt, "Hinzufüg." in the panel): the box's
// text then, the words shown in the window then, whether the entry was refused (the prompt
// still open, no line added), and the quantity taken at last: the entry's, or after a refusal
// the 2 typed next.
struct Mengenausgang {
    QString steht;
    QString worte;
    bool abgelehnt = false;
    double menge = -1;
};

QString gezeigte_worte(const QWidget* fenster) {
    const auto* hinweis = fenster->findChild<QLabel*>(QStringLiteral("Zahlhinweis"));
    return hinweis && hinweis->isVisible() ? hinweis->text() : QString();
}

// The prompt's answer: the entry and Enter; a refused entry is followed by 2 and Enter.
std::function<void(QWidget*)> mengenabfrage_beantworten(const Mengentext& eingabe, Mengenausgang& a) {
    return [&eingabe, &a](QWidget* w) {
        auto* feld = static_cast<jumbo::Form137*>(w)->Text1;
        mengenfeld_eingeben(feld, eingabe);
        taste_druecken(feld, Qt::Key_Return);
        a.steht = feld->text();
        a.worte = gezeigte_worte(w);
        a.abgelehnt = w->isVisible();
        if (!a.abgelehnt) return;
        mengenfeld_eingeben(feld, {"2", false});
        taste_druecken(feld, Qt::Key_Return);
    };
}

QWidget* offene_mengenabfrage() { return qobject_cast<jumbo::Form137*>(QApplication::activeModalWidget()); }

}  // namespace

// A quantity typed key by key is the quantity pasted, and the pick's prompt, the set window's
// prompt and the panel's quantity box read it alike: "1.000,5" is 1000,5 however it comes. An
// entry that is no quantity (an exponent, a lone minus sign, more than 9.999.999,9999) is
// refused in the window itself, in words, the box as typed and nothing taken: the prompt stays
// open, the panel adds no line. The pick's prompt refuses a quantity whose total a line cannot
// hold in the same way; a quantity that a hook of another kind leaves is checked as well.
TEST_F(Auswahlzeile, MengeneingabeDerAuswahlPrueftWieDieEingabe) {
    kalkulation_hostmodul_einrichten(kalkulation_hostmodul());
    const auto eingeben = [](Mengenort ort, const Mengentext& eingabe) {
        Mengenausgang a;
        dokument_fuellen({});
        if (ort == Mengenort::Jumbo) {
            Eingabemenge = -1;
            sobald_gezeigt(offene_mengenabfrage, mengenabfrage_beantworten(eingabe, a));
            jumbo::mengenabfrage_zeigen();
            a.menge = Eingabemenge;
            return a;
        }
        Form73 f;
        f.show();
        QApplication::processEvents();
        if (ort == Mengenort::Auswahl) {
            sobald_gezeigt(einfuegen_zeitenfenster, zeit_waehlen);
            sobald_gezeigt(offene_mengenabfrage, mengenabfrage_beantworten(eingabe, a));
            knopf(f, "Befehl_Einfügen_Artikel_Zeit")->click();
        } else {
            QLineEdit* feld = panel_feld(f, 2);
            mengenfeld_eingeben(feld, eingabe);
            const QString getippt = feld->text();
            knopf(f, "command2")->click();
            // A line added shows its quantity in the panel as the grid does.
            a.steht = Dokument.Zeilenanzahl == 0 ? feld->text() : getippt;
            a.worte = gezeigte_worte(&f);
            a.abgelehnt = Dokument.Zeilenanzahl == 0;
            if (a.abgelehnt) {
                mengenfeld_eingeben(feld, {"2", false});
                knopf(f, "command2")->click();
            }
        }
        if (Dokument.Zeilenanzahl == 1) a.menge = Dokument.zeile(1).Menge;
        Dokument_gespeichert = -1;
        return a;
    };
    struct Fall {
        Mengentext eingabe;
        const char* steht;  // the box's text when confirmed
        const char* worte;  // the words of a refusal; none: taken
        double menge;
    };
    const Fall faelle[] = {
        {{"1.000,5", false}, "1000.5", nullptr, 1000.5},
        {{"1.000,5", true}, "1000.5", nullptr, 1000.5},
        {{"1e400", false}, "1e400", "Keine Zahl: ", 2},
        {{"1e400", true}, "1e400", "Keine Zahl: ", 2},
        {{"-", false}, "-", "Keine Zahl: ", 2},
        {{"99999999", false}, "99999999", "Die Menge ist höchstens 9.999.999,9999 ...", 2},
    };
    for (const Mengenort ort : {Mengenort::Auswahl, Mengenort::Jumbo, Mengenort::Panel})
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(ort) << " " << fall.eingabe.text
                                            << (fall.eingabe.einfuegen ? " eingefügt" : " getippt"));
            const Mengenausgang a = eingeben(ort, fall.eingabe);
            EXPECT_EQ(a.steht, QString::fromLatin1(fall.steht));
            EXPECT_EQ(a.abgelehnt, fall.worte != nullptr);
            if (fall.worte)
                EXPECT_TRUE(a.worte.startsWith(QString::fromUtf8(fall.worte))) << a.worte.toStdString();
            else
                EXPECT_TRUE(a.worte.isEmpty()) << a.worte.toStdString();
            EXPECT_DOUBLE_EQ(a.menge, fall.menge);
        }

    // A quantity whose total a line cannot hold: the pick's prompt says so and stays open.
    const Mengenausgang a = eingeben(Mengenort::Auswahl, {"9999999", false});
    EXPECT_TRUE(a.abgelehnt);
    EXPECT_EQ(a.worte, QStringLiteral("Menge × Einzelpreis ergibt mehr als 99.999.999,99: die Zeile wird nicht "
                                      "gespeichert ..."));
    EXPECT_DOUBLE_EQ(a.menge, 2);
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).GP, gesamtpreis(2, 20));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());

    // A quantity that comes past the prompt (a hook of another kind) is refused all the same,
    // with the reason, and nothing is added.
    for (const double menge : {std::numeric_limits<double>::infinity(), 9999999.0}) {
        SCOPED_TRACE(menge);
        Hostmodul haken = kalkulation_hostmodul();
        haken.menge_abfragen = [menge] { Eingabemenge = menge; };
        kalkulation_hostmodul_einrichten(haken);
        dokument_fuellen({});
        Form73 f;
        meldungen_.leeren();
        sobald_gezeigt(einfuegen_zeitenfenster, zeit_waehlen);
        knopf(f, "Befehl_Einfügen_Artikel_Zeit")->click();
        EXPECT_EQ(Dokument.Zeilenanzahl, 0);
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Einfügen"));
        EXPECT_TRUE(meldungen_.meldungen()[0].text.endsWith(QStringLiteral("die Zeile wird nicht gespeichert ...")))
            << meldungen_.meldungen()[0].text.toStdString();
    }
}

// A labour time and a set without a long text say what they are by their short text, as an
// article does: it becomes the line's long text, which the grid shows and the file keeps. A set
// line that an earlier version took over with an empty long text shows its short text in the
// grid, as it prints, also after the document was stored and opened again.
TEST_F(Auswahlzeile, ZeitUndJumboOhneLangtextTragenIhrenKurztext) {
    zeit(QStringLiteral("MONT-SD"), QStringLiteral("25"), QStringLiteral("1"), QStringLiteral("Montage Steckdose UP"),
         QStringLiteral("inkl. Anschluss, Prüfung"));
    Dokumentzeile frueher = position(1, 90, 1);
    frueher.Artikelnummer = QStringLiteral("BAD");
    frueher.Langtext = QStringLiteral("\r\n");
    frueher.Kurztext = QStringLiteral("Badezimmer\r\n\r\n");
    dokument_fuellen({frueher});
    dokument_berechnen();
    Form73 f;
    zeit_nehmen(f, 2, QStringLiteral("MONT-SD"));
    jumbo_nehmen(f, 3);
    ASSERT_EQ(Dokument.Zeilenanzahl, 3);
    const Dokumentzeile& zeit = Dokument.zeile(2);
    EXPECT_EQ(zeit.Artikelnummer, QStringLiteral("MONT-SD"));
    EXPECT_EQ(zeit.Langtext, QStringLiteral("Montage Steckdose UP\r\ninkl. Anschluss, Prüfung"));
    EXPECT_EQ(zeit.Langtext, zeit.Kurztext);
    EXPECT_EQ(zeit.Textwahl, 0);
    EXPECT_TRUE(Dokument.zeile(3).Langtext.startsWith(QStringLiteral("Badezimmer\r\n")));
    const QStringList texte = {QStringLiteral("Badezimmer"), QStringLiteral("Montage Steckdose UP ..."),
                               QStringLiteral("Badezimmer")};
    const auto gezeigt = [&f] {
        QStringList t;
        for (int n = 1; n <= 3; ++n) t << panel_zelle(f, n, 6);
        return t;
    };
    EXPECT_EQ(gezeigt(), texte);

    QString name = mandantenordner() + QStringLiteral("BAD");
    ASSERT_TRUE(dokumentdatei_schreiben(name, 0));
    Dokument_gespeichert = -1;
    dokument_leeren(Dokument);
    dialogantwort_ = name + QStringLiteral(".REC");
    f.menuepunkt(QStringLiteral("&Projekt/Öffn&en"))->trigger();
    ASSERT_EQ(Dokument.Zeilenanzahl, 3);
    EXPECT_TRUE(Dokument.zeile(1).Langtext.isEmpty());  // as the earlier version stored it
    EXPECT_EQ(gezeigt(), texte);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

namespace {

// The words of a text, split at blanks and line breaks.
QStringList einfuegen_woerter(const QString& text) {
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// Whether a grid row shows a word (a letter in any of its cells).
bool einfuegen_zeile_zeigt_wort(Form73& f, int zeile) {
    static const QRegularExpression buchstabe(QStringLiteral("\\p{L}"));
    for (int s = 0; s < f.Gitter0->model()->columnCount(); ++s)
        if (buchstabe.match(panel_zelle(f, zeile, s)).hasMatch()) return true;
    return false;
}

// Whether a grid row shows anything at all.
bool einfuegen_zeile_zeigt_etwas(Form73& f, int zeile) {
    for (int s = 0; s < f.Gitter0->model()->columnCount(); ++s)
        if (!panel_zelle(f, zeile, s).trimmed().isEmpty()) return true;
    return false;
}

QWidget* einfuegen_grundsatzdialog() {
    QWidget* w = QApplication::activeModalWidget();
    return w && w->objectName() == QStringLiteral("Form115") ? w : nullptr;
}

// "Grund-Stundenverrechnungssätze" opened from the worksheet's menu, the three rates typed
// and stored with OK.
void grundsaetze_speichern(Form73& f, std::array<const char*, 3> saetze) {
    sobald_gezeigt(einfuegen_grundsatzdialog, [saetze](QWidget* d) {
        for (int i = 0; i < 3; ++i)
            zahl_tippen(d->findChild<QLineEdit*>(QStringLiteral("Text1(%1)").arg(i)),
                        QString::fromLatin1(saetze[static_cast<size_t>(i)]));
        einfuegen_klick(d, "Befehl1");
    });
    f.menuepunkt(QStringLiteral("&Optionen/Grund-Stunden&verrechnungssätze"))->trigger();
}

}  // namespace

// "Leerzeile" right after a pick or a copy inserts a line built from nothing: nothing of the
// article, labour time or set just picked, or of the line copied, is in it (no text, number,
// unit, cost, factor or price), the grid shows no word in it, the stored file read back holds it
// empty, and on paper the picked line's words stand once. "Position einfügen" afterwards still
// inserts the line copied.
TEST_F(Auswahlzeile, LeerzeileNachAuswahlOderKopieHaeltNichtsDavon) {
    zeit(QStringLiteral("MONT-SD"), QStringLiteral("25"), QStringLiteral("1"), QStringLiteral("Montage Steckdose UP"),
         QStringLiteral("inkl. Anschluss, Prüfung"));
    artikel(QStringLiteral("RAHMEN"), QString());
    struct Fall {
        const char* name;
        const char* knopf;
        QWidget* (*fenster)();
        std::function<void(QWidget*)> wahl;
        bool kopieren;
    };
    const Fall faelle[] = {
        {"Artikel ohne Langtext", "Befehl_Einfügen_Itemora", einfuegen_artikelfenster, artikel_waehlen("RAHMEN"),
         false},
        {"Zeit", "Befehl_Einfügen_Artikel_Zeit", einfuegen_zeitenfenster,
         [](QWidget* w) {
             einfuegen_listenwahl(w, QStringLiteral("MONT-SD"));
             einfuegen_klick(w, "Command4");
         },
         false},
        {"Jumbo", "Befehl_Einfügen_Setrano", einfuegen_jumbofenster,
         [](QWidget* w) {
             auto* liste = w->findChild<QListWidget*>(QStringLiteral("List1"));
             einfuegen_listenwahl(w, QStringLiteral("BAD"));
             emit liste->itemDoubleClicked(liste->currentItem());
         },
         false},
        {"Position kopieren", "Befehl_Einfügen_Itemora", einfuegen_artikelfenster, artikel_waehlen("KAB"), true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        dokument_fuellen({});
        Form73 f;
        blatt_zeigen(f);
        sobald_gezeigt(fall.fenster, fall.wahl);
        knopf(f, fall.knopf)->click();
        ASSERT_EQ(Dokument.Zeilenanzahl, 1);
        const Dokumentzeile gewaehlt = Dokument.zeile(1);
        ASSERT_FALSE(gewaehlt.Artikelnummer.isEmpty());
        if (fall.kopieren) {
            tabellenzeile_klicken(f.Gitter0, 1);
            f.menuepunkt(QStringLiteral("&Bearbeiten/Position kopieren"))->trigger();
            tabellenzeile_klicken(f.Gitter0, 2);
        }
        knopf(f, "Command9")->click();
        ASSERT_EQ(Dokument.Zeilenanzahl, 2);
        EXPECT_EQ(Dokument.zeile(1), gewaehlt);
        EXPECT_EQ(Dokument.zeile(2), Dokumentzeile{});
        EXPECT_FALSE(einfuegen_zeile_zeigt_wort(f, 2));
        EXPECT_TRUE(einfuegen_zeile_zeigt_wort(f, 1));

        // Stored and read back: the blank line is blank.
        Kalkulationsdokument gelesen;
        bool erkannt = false;
        ASSERT_FALSE(dokumentdatei_auswerten(dokumentdatei_inhalt(Dokument), gelesen, erkannt));
        ASSERT_EQ(gelesen.Zeilenanzahl, 2);
        EXPECT_EQ(gelesen.zeile(2).Artikelnummer, QString());
        EXPECT_EQ(gelesen.zeile(2).Langtext, QString());
        EXPECT_EQ(gelesen.zeile(2).Kurztext, QString());
        EXPECT_EQ(gelesen.zeile(2).Mengeneinheit, QString());
        EXPECT_DOUBLE_EQ(gelesen.zeile(2).Material + gelesen.zeile(2).Lohn + gelesen.zeile(2).EP, 0);

        // On paper every word of both texts of the picked line as often as its printed text has it.
        const QString pdf = programmordner() + QStringLiteral("leerzeile.pdf");
        ASSERT_TRUE(dokument_in_pdf_drucken(pdf));
        const PdfDokument w = pdf_lesen(pdf);
        ASSERT_TRUE(w.gelesen()) << w.fehler.toStdString();
        const QStringList gedruckt = einfuegen_woerter(w.text());
        const QStringList zeile1 = einfuegen_woerter(zeilentext(gewaehlt));
        ASSERT_FALSE(zeile1.isEmpty());
        for (const QString& wort : einfuegen_woerter(gewaehlt.Langtext + QLatin1Char(' ') + gewaehlt.Kurztext))
            EXPECT_EQ(gedruckt.count(wort), zeile1.count(wort)) << wort.toStdString();

        if (fall.kopieren) {
            f.menuepunkt(QStringLiteral("&Bearbeiten/Position einfügen"))->trigger();
            ASSERT_EQ(Dokument.Zeilenanzahl, 3);
            EXPECT_EQ(Dokument.zeile(3).Artikelnummer, gewaehlt.Artikelnummer);
            EXPECT_EQ(Dokument.zeile(3).Langtext, gewaehlt.Langtext);
            EXPECT_DOUBLE_EQ(Dokument.zeile(3).Material, gewaehlt.Material);
        }
        Dokument_gespeichert = -1;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// "Leerzeile" over a selection of rows inserts as many empty lines, each built from nothing,
// after an article and a labour time were picked.
TEST_F(Auswahlzeile, MehrereLeerzeilenUeberEineAuswahlSindLeer) {
    dokument_fuellen({});
    Form73 f;
    blatt_zeigen(f);
    kabel_nehmen(f);
    sobald_gezeigt(einfuegen_zeitenfenster, zeit_waehlen);
    knopf(f, "Befehl_Einfügen_Artikel_Zeit")->click();
    ASSERT_EQ(Dokument.Zeilenanzahl, 2);
    const Dokumentzeile kabel = Dokument.zeile(1), fahrt = Dokument.zeile(2);
    for (const bool leiste : {true, false}) {
        SCOPED_TRACE(leiste ? "Leiste" : "Menü");
        dokument_fuellen({kabel, fahrt});
        dokument_berechnen();
        f.arbeitsblatt_auffrischen();
        f.zeilen_waehlen(2, 3, 2);
        if (leiste)
            knopf(f, "Command9")->click();
        else
            f.menuepunkt(QStringLiteral("&Bearbeiten/&Editieren/L&eerzeile"))->trigger();
        ASSERT_EQ(Dokument.Zeilenanzahl, 4);
        EXPECT_EQ(Dokument.zeile(1).Artikelnummer, QStringLiteral("KAB"));
        EXPECT_EQ(Dokument.zeile(2), Dokumentzeile{});
        EXPECT_EQ(Dokument.zeile(3), Dokumentzeile{});
        EXPECT_EQ(Dokument.zeile(4).Artikelnummer, QStringLiteral("Z-FAHRT"));
        for (const int n : {2, 3}) EXPECT_FALSE(einfuegen_zeile_zeigt_wort(f, n)) << n;
    }
    Dokument_gespeichert = -1;
}

// "Neu" after a document whose first line is a picked article: no cell of the new document's
// rows shows anything, and no slot holds anything of the earlier lines. A document of 5 lines
// opened after one of 30: the rows and slots from 6 on are empty.
TEST_F(Auswahlzeile, NeuUndOeffnenLassenNichtsVonFrueherenZeilen) {
    dokument_fuellen({});
    Form73 f;
    blatt_zeigen(f);
    kabel_nehmen(f);
    ASSERT_EQ(Dokument.Zeilenanzahl, 1);
    ASSERT_FALSE(Dokument.zeile(1).Kurztext.isEmpty());
    Dokument_gespeichert = -1;
    meldungen_.antworten({ANTWORT_JA, ANTWORT_NEIN});  // a new document; the same client
    knopf(f, "command5")->click();
    meldungen_.leeren();
    ASSERT_EQ(Dokument.Zeilenanzahl, 0);
    for (int n = 1; n <= f.Gitter0->model()->rowCount(); ++n) EXPECT_FALSE(einfuegen_zeile_zeigt_etwas(f, n)) << n;
    for (int n = 0; n <= 3; ++n) EXPECT_EQ(Dokument.zeile(n), Dokumentzeile{}) << n;

    // Two files: 30 lines with both texts, units and costs, and 5.
    const auto datei = [this](int zeilen, const QString& name) {
        std::vector<Dokumentzeile> z;
        for (int i = 1; i <= zeilen; ++i) {
            Dokumentzeile d = position(1, i, 1.5);
            d.Artikelnummer = QStringLiteral("A-%1").arg(i);
            d.Langtext = QStringLiteral("Zeile %1").arg(i);
            d.Kurztext = QStringLiteral("kurz %1").arg(i);
            d.Mengeneinheit = QStringLiteral("m");
            d.Textwahl = static_cast<int16_t>(i % 2);
            d.Zeilen_Reserve2 = 7;
            z.push_back(d);
        }
        dokument_fuellen(z);
        dokument_berechnen();
        QString pfad = mandantenordner() + name;
        EXPECT_TRUE(dokumentdatei_schreiben(pfad, 0));
        Dokument_gespeichert = -1;
        return pfad + QStringLiteral(".REC");
    };
    const QString dreissig = datei(30, QStringLiteral("DREISSIG"));
    const QString fuenf = datei(5, QStringLiteral("FUENF"));
    for (const QString& name : {dreissig, fuenf}) {
        dialogantwort_ = name;
        f.menuepunkt(QStringLiteral("&Projekt/Öffn&en"))->trigger();
    }
    ASSERT_EQ(Dokument.Zeilenanzahl, 5);
    EXPECT_EQ(Dokument.zeile(5).Langtext, QStringLiteral("Zeile 5"));
    for (int n = 6; n <= 31; ++n) EXPECT_EQ(Dokument.zeile(n), Dokumentzeile{}) << n;
    ASSERT_EQ(f.Gitter0->model()->rowCount(), 6);
    EXPECT_FALSE(einfuegen_zeile_zeigt_etwas(f, 6));
    for (const auto& m : meldungen_.meldungen()) ADD_FAILURE() << m.titel.toStdString() << ": " << m.text.toStdString();
}

// The labour-times window opened for a pick from the worksheet prices a time at the base rates
// the user stored in "Grund-Stundenverrechnungssätze" (60,00 each: 30 minutes cost 30,00), and at
// the new ones once they are changed.
TEST_F(Auswahlzeile, ZeitenfensterZeigtDieGespeichertenGrundsaetze) {
    zeit(QStringLiteral("MONT-SD"), QStringLiteral("30"), QStringLiteral("1"));
    Verrechnungssaetze = {};
    Form73 f;
    const auto gezeigt = [&f] {
        QStringList t;
        sobald_gezeigt(einfuegen_zeitenfenster, [&t](QWidget* w) {
            einfuegen_listenwahl(w, QStringLiteral("MONT-SD"));
            for (int i = 0; i < 3; ++i)
                t << w->findChild<QLabel*>(QStringLiteral("Label7(%1)").arg(i))->text().trimmed();
            for (int i = 0; i < 3; ++i)
                t << w->findChild<QLabel*>(QStringLiteral("Label5(%1)").arg(i))->text().trimmed();
            einfuegen_klick(w, "Command3D1");
        });
        knopf(f, "Befehl_Einfügen_Artikel_Zeit")->click();
        return t;
    };
    grundsaetze_speichern(f, {"60", "60", "60"});
    EXPECT_EQ(gezeigt(), (QStringList{"60.00", "60.00", "60.00", "30,00", "30,00", "30,00"}));
    grundsaetze_speichern(f, {"72,5", "45", "90"});
    EXPECT_EQ(gezeigt(), (QStringList{"72.50", "45.00", "90.00", "36,25", "22,50", "45,00"}));
    // The client chosen again (its settings changed meanwhile by another program): the
    // program loads its rates anew.
    for (const auto& [i, satz] : {std::pair{1, " 50"}, {2, " 55"}, {3, " 65.5"}})
        ASSERT_TRUE(profil_schreiben(mandantendatei_pfad(), Abschnittsvorsatz() + QStringLiteral("RE_KALK"),
                                     QStringLiteral("RE_Grund_Verrechnungssatz%1").arg(i), QString::fromLatin1(satz)));
    mandantenauswahl_ = [] {};
    hostmodul().mandant_auswaehlen(0);
    // The client's settings name no folders of their own: its databases stay where they are.
    Waren_Pfad = Jumbo_Pfad = Zeiten_Pfad = mandantenordner();
    EXPECT_EQ(gezeigt(), (QStringList{"50.00", "55.00", "65.50", "25,00", "27,50", "32,75"}));
    EXPECT_EQ(Dokument.Zeilenanzahl, 0);
}

// Base rates stored as 66 / 70,50 / 75 while a document priced at 60 is open: the open document
// keeps its 60. A new document, begun with the toolbar's "Neu" or the menu's (the same client
// kept), is priced at the stored rates: the labour time MONT-SD (20 minutes) picked costs 22,00,
// the figure the labour-times window shows for it. The document stored at 60 opened in between
// is priced at 60, its labour time at 20,00.
TEST_F(Auswahlzeile, NeuesDokumentBeginntMitDenGespeichertenGrundsaetzen) {
    zeit(QStringLiteral("MONT-SD"), QStringLiteral("20"), QStringLiteral("1"));
    Dokument.Stundensaetze = {60, 60, 60};
    Form73 f;
    blatt_zeigen(f);
    // MONT-SD picked into the first row; the figure the labour-times window showed for it.
    const auto montage_nehmen = [&f] {
        QString gezeigt;
        Aktuelle_Zeile = 1;
        sobald_gezeigt(einfuegen_zeitenfenster, [&gezeigt](QWidget* w) {
            einfuegen_listenwahl(w, QStringLiteral("MONT-SD"));
            gezeigt = w->findChild<QLabel*>(QStringLiteral("Label5(0)"))->text().trimmed();
            einfuegen_klick(w, "Command4");
        });
        knopf(f, "Befehl_Einfügen_Artikel_Zeit")->click();
        return gezeigt;
    };
    EXPECT_EQ(montage_nehmen(), QStringLiteral("20,00"));
    ASSERT_EQ(Dokument.Zeilenanzahl, 1);
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).EP, 20);
    QString gespeichert = mandantenordner() + QStringLiteral("SECHZIG");
    ASSERT_TRUE(dokumentdatei_schreiben(gespeichert, 0));
    Dokument_gespeichert = -1;

    grundsaetze_speichern(f, {"66", "70,5", "75"});
    EXPECT_EQ(Dokument.Stundensaetze, (std::array<double, 3>{60, 60, 60}));
    const struct {
        const char* weg;
        std::function<void()> neu;
    } wege[] = {{"Leiste", [&] { knopf(f, "command5")->click(); }},
                {"Menü", [&] { f.menuepunkt(QStringLiteral("&Projekt/&Neu"))->trigger(); }}};
    for (const auto& weg : wege) {
        SCOPED_TRACE(weg.weg);
        dialogantwort_ = gespeichert + QStringLiteral(".REC");
        f.menuepunkt(QStringLiteral("&Projekt/Öffn&en"))->trigger();
        EXPECT_EQ(Dokument.Stundensaetze, (std::array<double, 3>{60, 60, 60}));
        ASSERT_EQ(Dokument.Zeilenanzahl, 1);
        EXPECT_DOUBLE_EQ(Dokument.zeile(1).EP, 20);
        EXPECT_EQ(panel_zelle(f, 1, 7), QStringLiteral("20,00"));

        meldungen_.leeren();
        meldungen_.antworten({ANTWORT_JA, ANTWORT_NEIN});  // a new document; the same client
        weg.neu();
        meldungen_.antworten_verwerfen();
        EXPECT_EQ(Dokument.Zeilenanzahl, 0);
        EXPECT_EQ(Dokument.Stundensaetze, (std::array<double, 3>{66, 70.5, 75}));
        EXPECT_EQ(montage_nehmen(), QStringLiteral("22,00"));
        ASSERT_EQ(Dokument.Zeilenanzahl, 1);
        EXPECT_EQ(Dokument.zeile(1).Artikelnummer, QStringLiteral("MONT-SD"));
        EXPECT_DOUBLE_EQ(Dokument.zeile(1).EP, 22);
        EXPECT_EQ(panel_zelle(f, 1, 7), QStringLiteral("22,00"));
        Dokument_gespeichert = -1;
    }
}

// The kind chosen in the line-kind list as the user does it with the keys: the list opened,
// moved to the kind's entry, taken with Return (one change of kind, whatever was chosen before).
void zeilenart_waehlen(Form73& f, int art) {
    f.Combo1->setFocus();
    f.Combo1->showPopup();
    QApplication::processEvents();
    QAbstractItemView* ansicht = f.Combo1->view();
    ASSERT_TRUE(ansicht->isVisible());
    panel_taste(ansicht, Qt::Key_Home);
    for (int i = 0; i < art; ++i) panel_taste(ansicht, Qt::Key_Down);
    panel_taste(ansicht, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(f.Combo1->currentIndex(), art);
}

// Words typed for a "Titelzusammenstellung" stay with the line as every other kind's do while
// its number names no title with a name: added with "Hinzufüg." at the end, inserted with
// "Einfügen" at row 2, and stored with "Ändern" into a text line whose kind was chosen in the
// list (which keeps its words too), and with "Kurztext" chosen for it, typed before or after the
// choice. The grid shows them; stored, the document begun anew and the file opened again, they
// are there; on paper they stand on their line (no amount of 0). A
// line whose number names a title shows that title's name and total; the text box says so.
TEST_F(Auswahlzeile, TitelzusammenstellungBehaeltIhrenGetipptenText) {
    Dokumentzeile kabel = position(1, 10, 1);
    kabel.Langtext = QStringLiteral("Kabel");
    dokument_fuellen({zeile_der_art(ZA_TITELKOPF, QStringLiteral("Rohbau")), kabel,
                      zeile_der_art(ZA_TITELSUMME, QStringLiteral("Summe Rohbau")),
                      zeile_der_art(ZA_TEXT, QStringLiteral("Hinweis"))});
    dokument_berechnen();
    dokumentarten_vorbelegen();  // an offer prints its totals
    Form73 f;
    blatt_zeigen(f);
    struct Fall {
        const char* knopf;
        int zeile;  // the row clicked: the empty one after the last line, or the line to insert at
        const char* titel;
        const char* text;
        const char* gezeigt;  // the line's words then
        double gp;
    };
    const Fall faelle[] = {
        {"command2", 5, "", "Gesamt Bau", "Gesamt Bau", 0},
        {"command7", 2, "", "Zusammenstellung", "Zusammenstellung", 0},
        {"command2", 7, "1", "Teil eins", "Rohbau", 10},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.knopf << " " << fall.text);
        tabellenzeile_klicken(f.Gitter0, fall.zeile);
        // On a line shown in the panel the kind asks first; "Nein" keeps the line and leaves the
        // kind for the line typed next.
        meldungen_.antworten({ANTWORT_NEIN});
        zeilenart_waehlen(f, ZA_TITELZUSAMMENSTELLUNG);
        meldungen_.antworten_verwerfen();
        EXPECT_FALSE(panel_text(f)->placeholderText().isEmpty());
        if (*fall.titel) panel_schreiben(panel_feld(f, 0), QString::fromLatin1(fall.titel));
        panel_schreiben(panel_text(f), QString::fromUtf8(fall.text));
        knopf(f, fall.knopf)->click();
        const Dokumentzeile& z = Dokument.zeile(fall.zeile);
        EXPECT_EQ(z.Zeilenart, ZA_TITELZUSAMMENSTELLUNG);
        EXPECT_EQ(z.Langtext, QString::fromUtf8(fall.gezeigt));
        EXPECT_DOUBLE_EQ(z.GP, fall.gp);
        EXPECT_EQ(panel_zelle(f, fall.zeile, 6), QString::fromUtf8(fall.gezeigt));
    }
    ASSERT_EQ(Dokument.Zeilenanzahl, 7);
    // The text line "Hinweis", now at row 5, made a title summary in the list: its words stay,
    // and words typed for it are stored with "Ändern".
    ASSERT_EQ(Dokument.zeile(5).Langtext, QStringLiteral("Hinweis"));
    tabellenzeile_klicken(f.Gitter0, 5);
    zeilenart_waehlen(f, ZA_TITELZUSAMMENSTELLUNG);
    EXPECT_EQ(Dokument.zeile(5).Zeilenart, ZA_TITELZUSAMMENSTELLUNG);
    EXPECT_EQ(Dokument.zeile(5).Langtext, QStringLiteral("Hinweis"));
    EXPECT_EQ(panel_text(f)->toPlainText(), QStringLiteral("Hinweis"));
    panel_schreiben(panel_text(f), QStringLiteral(" Ende"));
    knopf(f, "command3")->click();
    EXPECT_EQ(Dokument.zeile(5).Langtext, QStringLiteral("Hinweis Ende"));
    EXPECT_EQ(panel_zelle(f, 5, 6), QStringLiteral("Hinweis Ende"));
    // "Kurztext" chosen for the line the panel shows: the panel keeps showing it, with its short
    // text; words typed for it stay through a choice back and forth (said in the status line)
    // and are stored with "Ändern", its long text kept. "Langtext" shows that again.
    const auto textwahl = [&f](int i) { f.findChild<QRadioButton*>(QStringLiteral("SSOption1(%1)").arg(i))->click(); };
    textwahl(1);
    EXPECT_EQ(Dokument.zeile(5).Textwahl, 1);
    EXPECT_EQ(panel_text(f)->toPlainText(), QString());
    panel_schreiben(panel_text(f), QStringLiteral("Kurz Ende"));
    {
        Statuszeilenaufnahme status;
        textwahl(0);
        EXPECT_EQ(panel_text(f)->toPlainText(), QStringLiteral("Hinweis Ende"));
        EXPECT_TRUE(
            status.texte.join(QLatin1Char('\n')).contains(QStringLiteral("Der getippte Kurztext bleibt stehen")));
    }
    textwahl(1);
    EXPECT_EQ(panel_text(f)->toPlainText(), QStringLiteral("Kurz Ende"));
    knopf(f, "command3")->click();
    EXPECT_EQ(Dokument.zeile(5).Zeilenart, ZA_TITELZUSAMMENSTELLUNG);
    EXPECT_EQ(Dokument.zeile(5).Textwahl, 1);
    EXPECT_EQ(Dokument.zeile(5).Kurztext, QStringLiteral("Kurz Ende"));
    EXPECT_EQ(Dokument.zeile(5).Langtext, QStringLiteral("Hinweis Ende"));
    EXPECT_EQ(panel_zelle(f, 5, 6), QStringLiteral("Kurz Ende"));
    textwahl(0);
    EXPECT_EQ(panel_text(f)->toPlainText(), QStringLiteral("Hinweis Ende"));
    EXPECT_EQ(panel_zelle(f, 5, 6), QStringLiteral("Hinweis Ende"));
    EXPECT_EQ(Dokument.zeile(5).Kurztext, QStringLiteral("Kurz Ende"));
    const QStringList worte = {QStringLiteral("Rohbau"),       QStringLiteral("Zusammenstellung"),
                               QStringLiteral("Kabel"),        QStringLiteral("Summe Rohbau"),
                               QStringLiteral("Hinweis Ende"), QStringLiteral("Gesamt Bau"),
                               QStringLiteral("Rohbau")};
    const auto texte = [] {
        QStringList t;
        for (int n = 1; n <= Dokument.Zeilenanzahl; ++n) t << Dokument.zeile(n).Langtext;
        return t;
    };
    ASSERT_EQ(texte(), worte);

    // Stored, a new document begun, the file opened again: priced as it opens, every line has
    // its words.
    dialogantwort_ = mandantenordner() + QStringLiteral("TITEL.REC");
    f.menuepunkt(QStringLiteral("&Projekt/&Speichern"))->trigger();
    ASSERT_TRUE(QFile::exists(dialogantwort_));
    meldungen_.antworten({ANTWORT_JA, ANTWORT_NEIN});  // a new document; the same client
    f.menuepunkt(QStringLiteral("&Projekt/&Neu"))->trigger();
    meldungen_.antworten_verwerfen();
    ASSERT_EQ(Dokument.Zeilenanzahl, 0);
    f.menuepunkt(QStringLiteral("&Projekt/Öffn&en"))->trigger();
    EXPECT_EQ(texte(), worte);
    for (int n : {2, 5, 6}) EXPECT_EQ(Dokument.zeile(n).Zeilenart, ZA_TITELZUSAMMENSTELLUNG) << n;
    EXPECT_EQ(panel_zelle(f, 6, 6), QStringLiteral("Gesamt Bau"));

    const PdfDokument w = gedruckt(QStringLiteral("titel.pdf"));
    EXPECT_EQ(w.druckzeile(QStringLiteral("Bau")), QStringLiteral("Gesamt Bau"));
    EXPECT_EQ(w.druckzeile(QStringLiteral("Zusammenstellung")), QStringLiteral("Zusammenstellung"));
    EXPECT_EQ(w.druckzeile(QStringLiteral("Ende")), QStringLiteral("Hinweis Ende"));
    Dokument_gespeichert = -1;
}

// A title summary line clicked in the grid shows its title table and loads the line into the
// panel as any other line: words typed for it, in its long text or, with "Kurztext" chosen before
// or after the click, in its short text, are stored with "Ändern" and shown in the grid; the
// other text stays as it was.
TEST_F(Auswahlzeile, TitelzusammenstellungNimmtGetipptesNachDemKlickImGitter) {
    struct Fall {
        const char* name;
        int16_t textwahl;         // the line's choice before the click
        int option;               // the option clicked after it (-1: none)
        const char *lang, *kurz;  // the line's texts after "Ändern"
        int16_t gespeichert;      // its choice then
    };
    const Fall faelle[] = {
        {"Langtext", 0, -1, "Gesamt Neu", "Alt", 0},
        {"Kurztext gewählt", 0, 1, "Gesamt", "Alt Neu", 1},
        {"Kurztext schon gewählt", 1, -1, "Gesamt", "Alt Neu", 1},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Dokumentzeile kabel = position(1, 10, 1);
        kabel.Langtext = QStringLiteral("Kabel");
        Dokumentzeile zusammen = zeile_der_art(ZA_TITELZUSAMMENSTELLUNG, QStringLiteral("Gesamt"));
        zusammen.Kurztext = QStringLiteral("Alt");
        zusammen.Textwahl = fall.textwahl;
        dokument_fuellen({zeile_der_art(ZA_TITELKOPF, QStringLiteral("Rohbau")), kabel,
                          zeile_der_art(ZA_TITELSUMME, QStringLiteral("Summe Rohbau")), zusammen});
        dokument_berechnen();
        Form73 f;
        blatt_zeigen(f);
        tabellenzeile_klicken(f.Gitter0, 4);
        if (fall.option >= 0) f.findChild<QRadioButton*>(QStringLiteral("SSOption1(%1)").arg(fall.option))->click();
        EXPECT_TRUE(f.Titelzusammenstellung->isVisible());
        EXPECT_EQ(panel_text(f)->toPlainText(), QString::fromUtf8(fall.gespeichert ? "Alt" : "Gesamt"));
        panel_schreiben(panel_text(f), QStringLiteral(" Neu"));
        knopf(f, "command3")->click();
        const Dokumentzeile& z = Dokument.zeile(4);
        EXPECT_EQ(z.Zeilenart, ZA_TITELZUSAMMENSTELLUNG);
        EXPECT_EQ(z.Textwahl, fall.gespeichert);
        EXPECT_EQ(z.Langtext, QString::fromUtf8(fall.lang));
        EXPECT_EQ(z.Kurztext, QString::fromUtf8(fall.kurz));
        EXPECT_EQ(panel_zelle(f, 4, 6), QString::fromUtf8(fall.gespeichert ? fall.kurz : fall.lang));
        Dokument_gespeichert = -1;
    }
}

// Words typed for a "Zwischen-Summe" in the text box stay with the line, added with
// "Hinzufüg." at the end and inserted with "Einfügen" at row 2: the grid shows them, the file
// keeps them, and on paper they stand on the subtotal's line beside its amount; a page break
// keeps its words as well. Every kind offers the text box ("&No/Al" shows it for each).
TEST_F(Auswahlzeile, ZwischensummeBehaeltIhrenGetipptenText) {
    Dokumentzeile kabel = position(1, 10, 1), dose = position(1, 20, 1);
    kabel.Langtext = QStringLiteral("Kabel");
    dose.Langtext = QStringLiteral("Dose");
    dokument_fuellen({kabel, dose});
    dokument_berechnen();
    dokumentarten_vorbelegen();  // an offer prints its totals
    Form73 f;
    for (int art = 0; art <= ZEILENART_LETZTE; ++art) {
        f.Combo1->setCurrentIndex(art);
        knopf(f, "Command10")->click();
        EXPECT_TRUE(panel_text(f)->isVisibleTo(&f)) << art;
    }
    blatt_zeigen(f);
    struct Fall {
        const char* knopf;
        int zeile;  // the row clicked: the empty one after the last line, or the line to insert at
        const char* text;
    };
    for (const Fall& fall : {Fall{"command2", 3, "Summe netto"}, Fall{"command7", 2, "Zwischensumme Bad"}}) {
        SCOPED_TRACE(fall.knopf);
        tabellenzeile_klicken(f.Gitter0, fall.zeile);
        // On a line shown in the panel the kind asks first; "Nein" keeps the line and leaves the
        // kind for the line typed next.
        meldungen_.antworten({ANTWORT_NEIN});
        f.Combo1->setCurrentIndex(ZA_ZWISCHENSUMME);
        meldungen_.antworten_verwerfen();
        EXPECT_EQ(Dokument.zeile(2).Zeilenart, ZA_POSITION);
        panel_schreiben(panel_text(f), QString::fromLatin1(fall.text));
        knopf(f, fall.knopf)->click();
        const Dokumentzeile& z = Dokument.zeile(fall.zeile);
        EXPECT_EQ(z.Zeilenart, ZA_ZWISCHENSUMME);
        EXPECT_EQ(z.Langtext, QString::fromLatin1(fall.text));
        EXPECT_EQ(panel_zelle(f, fall.zeile, 6), QString::fromLatin1(fall.text));
    }
    ASSERT_EQ(Dokument.Zeilenanzahl, 4);
    EXPECT_EQ(Dokument.zeile(3).Langtext, QStringLiteral("Dose"));
    EXPECT_DOUBLE_EQ(Dokument.zeile(2).GP, 10);  // Kabel
    EXPECT_DOUBLE_EQ(Dokument.zeile(4).GP, 20);  // Dose, after the subtotal at row 2

    Kalkulationsdokument gelesen;
    bool erkannt = false;
    const QByteArray datei = dokumentdatei_inhalt(Dokument);
    EXPECT_TRUE(datei.contains("\r\n\xB0\xB0\xB0\xB0\xB0\r\nSumme netto\r\n\xA7\xA7\xA7\xA7\xA7\r\n"));
    ASSERT_FALSE(dokumentdatei_auswerten(datei, gelesen, erkannt));
    ASSERT_EQ(gelesen.Zeilenanzahl, 4);
    EXPECT_EQ(gelesen.zeile(2).Langtext, QStringLiteral("Zwischensumme Bad"));
    EXPECT_EQ(gelesen.zeile(4).Langtext, QStringLiteral("Summe netto"));

    const PdfDokument w = gedruckt(QStringLiteral("zwischensumme.pdf"));
    EXPECT_EQ(w.druckzeile(QStringLiteral("Bad")), QStringLiteral("Zwischensumme Bad 10,00"));
    EXPECT_EQ(w.druckzeile(QStringLiteral("netto")), QStringLiteral("Summe netto 20,00"));

    // A page break keeps its words too; the grid shows them after its mark.
    tabellenzeile_klicken(f.Gitter0, 5);
    f.Combo1->setCurrentIndex(ZA_SEITENVORSCHUB);
    panel_schreiben(panel_text(f), QStringLiteral("Teil 2"));
    knopf(f, "command2")->click();
    ASSERT_EQ(Dokument.Zeilenanzahl, 5);
    EXPECT_EQ(Dokument.zeile(5).Zeilenart, ZA_SEITENVORSCHUB);
    EXPECT_EQ(Dokument.zeile(5).Langtext, QStringLiteral("Teil 2"));
    EXPECT_EQ(panel_zelle(f, 5, 6), QStringLiteral("( - MANUELLER SEITENVORSCHUB - ) Teil 2"));
    Dokument_gespeichert = -1;
}
