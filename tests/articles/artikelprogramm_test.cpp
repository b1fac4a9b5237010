// The article program over its real windows: the start with and without a context line,
// the companion programs' client window, the main window with its menus, and the change
// of client.
#include "knopfplaetze.h"
#include "addresses/adressdatenbank.h"
#include "article_sets/jumbodatenbank.h"
#include "articles/artikelbefehle.h"
#include "articles/artikeldatenbank.h"
#include "articles/windows/Form130.h"
#include "programs/ITEMO_NT/artikelhauptfenster.h"
#include "catalog_import/katalogeinlesen.h"
#include "catalog_import/windows/katalogassistent.h"
#include "foundation/einstellungsspeicher.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/hostmodul.h"
#include "foundation/mandantenkontext.h"
#include "foundation/mandantenliste.h"
#include "foundation/meldungen.h"
#include "foundation/windows/Form87a.h"
#include "foundation/windows/begleitrahmen.h"
#include "foundation/windows/datenfensterkit.h"
#include "foundation/windows/fenstergroesse.h"
#include "platform/eingabebox.h"
#include "platform/inidatei.h"
#include "platform/meldung.h"
#include "articles/windows/Form132.h"
#include "printing/windows/druckfenster.h"
#include "printing/windows/Form79.h"
#include "programs/ITEMO_NT/artikelhost.h"
#include "druckhilfe.h"
#include "pdfseite.h"
#include "begleitprogrammtest.h"
#include "eintragsprobe.h"
#include "steuerelemente.h"
#include "testhilfe.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStatusBar>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>

using namespace artikel;
using namespace artikelprogramm;

namespace {

class Artikelprogramm : public BegleitprogrammTest<> {
protected:
    void SetUp() override {
        BegleitprogrammTest::SetUp();
        Programmname = QStringLiteral("ITMO NT");
        Programmversion = QStringLiteral("5.06-09.104");
        Artikeldatenbank_Datei.clear();
        Artikeldatenbank_erweitert = false;
        datenbankserver_vorgeben(Datenbankserver{});
        eingabeanzeige_setzen([this](const QString& text, const QString&, const QString&) {
            eingabefragen_ << text;
            return eingabe_;
        });
    }
    void TearDown() override {
        form87a_helfer_beenden();
        hauptfenster_schliessen();
        artikeldatenbank_schliessen();
        adressdaten_entladen();
        eingabeanzeige_setzen({});
        druckbeobachter_setzen({});  // the program's print windows go with it
        druckerliste_vorgeben(nullptr);
        datenbankserver_vorgeben(std::nullopt);
        BegleitprogrammTest::TearDown();
    }

    QString eingabe_;
    QStringList eingabefragen_;
};

TEST_F(Artikelprogramm, DerWegEinesNeuenBenutzersVonEinemLeerenOrdner) {
    // Started without a context line from an empty folder: the client window comes at
    // once, offering to create the first client, whose folder does not exist yet.
    int gezeigt = 0;
    form87a_beantworten(
        [](grundlage::Form87a& f) {
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Mandantenauswahl ITMO NT"));
            EXPECT_EQ(f.knopf1[0]->text(), QStringLiteral("FIRMA"));
            EXPECT_TRUE(f.knopf1[0]->font().bold());
            EXPECT_FALSE(f.knopf1[1]->font().bold());
            EXPECT_TRUE(f.befehl7->isVisible());
            EXPECT_FALSE(f.befehl1->isVisible());
            EXPECT_FALSE(f.befehl5->isVisible());  // no slide viewer configured
            f.befehl7->click();
        },
        &gezeigt);
    artikelprogramm_starten(QString());
    EXPECT_EQ(gezeigt, 1);
    EXPECT_FALSE(meldung_gezeigt(QStringLiteral("Wollen Sie wirklich einen neuen Itemora beginnen ?")));
    // The client's folder was created below the program folder; the context stays as it
    // was (none yet) until the client is opened.
    EXPECT_TRUE(QFileInfo(programmordner() + QStringLiteral("FIRMA")).isDir());
    EXPECT_TRUE(Mandantenkontext.Mandant.isEmpty());
    EXPECT_TRUE(Mandantenkontext.Mandantendatei.isEmpty());
    grundlage::Begleithauptfenster& h = haupt();
    EXPECT_TRUE(h.panel(7).isEmpty());

    // "Neu / Neuer Mandant" now offers to open it.
    meldungen_.antworten({ANTWORT_JA});
    form87a_beantworten(
        [](grundlage::Form87a& f) {
            EXPECT_TRUE(f.befehl1->isVisible());
            f.befehl1->click();
        },
        &gezeigt);
    h.ausloesen(QStringLiteral("Neu / Neuer Mandant"));
    EXPECT_EQ(gezeigt, 2);
    EXPECT_EQ(Mandantenkontext.Mandant, QStringLiteral("FIRMA"));
    EXPECT_EQ(Mandantenkontext.Mandantendatei, QStringLiteral("ZELVO0.INI"));
    EXPECT_EQ(Mandantenkontext.Mandantenordner, programmordner() + QStringLiteral("FIRMA/"));

    EXPECT_TRUE(h.isVisible());
    EXPECT_EQ(h.objectName(), QStringLiteral("MDIForm1"));
    EXPECT_EQ(h.windowTitle(), QStringLiteral("Itemora"));
    EXPECT_EQ(h.panel(7), QStringLiteral("FIRMA"));
    EXPECT_EQ(h.panel(1), QStringLiteral("FEST"));
    EXPECT_EQ(h.Picture1->isVisibleTo(&h), Kleine_Hilfe == -1);
    for (const char* k : {"Neu", "Öffnen", "Save"}) EXPECT_FALSE(h.knopf(QString::fromUtf8(k))->isEnabled()) << k;
    EXPECT_FALSE(h.eintrag(QStringLiteral("Artikeldateien exportieren"))->isEnabled());

    // The first use of the article database creates it in the client's data folder.
    meldungen_.leeren();
    h.ausloesen(QStringLiteral("Artikel-Rabattsätze"));
    EXPECT_TRUE(meldung_gezeigt(QStringLiteral("Datenbank nicht vorhanden, Datenbank wird angelegt !")));
    EXPECT_EQ(nicht_verfuegbar_, 0);
    bool rabattfenster = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        rabattfenster |= w->objectName() == QLatin1String("Form141") && w->isVisible();
    EXPECT_TRUE(rabattfenster);
    ASSERT_TRUE(Artikeldatenbank.offen());
    EXPECT_EQ(QFileInfo(Artikeldatenbank.pfad()).fileName(), QStringLiteral("ARTIKEL.MDB"));
    EXPECT_EQ(Artikeldatenbank.tabelle(QStringLiteral("Artikel")).felder.size(), 72u);

    // Every item whose window comes later says so; the database stays as it is.
    nicht_verfuegbar_ = 0;
    meldungen_.leeren();
    for (const QString& punkt : artikelmenue_ausstehend()) {
        ASSERT_NE(h.eintrag(punkt), nullptr) << punkt.toStdString();
        h.ausloesen(punkt);
    }
    EXPECT_EQ(nicht_verfuegbar_, artikelmenue_ausstehend().size());
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());

    // The delete command asks for the prefix; an empty answer deletes nothing and asks nothing.
    eingabe_.clear();
    h.ausloesen(QStringLiteral("Artikel-Datensätze löschen"));
    EXPECT_EQ(eingabefragen_,
              QStringList{QStringLiteral("Bitte die Schlüssel-Kennung für das Artikel-Löschen eingeben ...")});
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());

    // Deleted discount rows unload the article and the discount window, which reopen on the
    // rows left.
    {
        Recordset r = Artikeldatenbank2.recordset(QStringLiteral("RABATTE"));
        r.neu();
        r.setzen(QStringLiteral("Firma"), QStringLiteral("Müller"));
        r.speichern();
    }
    h.ausloesen(QStringLiteral("Artikelverwaltung"));
    QPointer<QWidget> artikelfenster = artikel::artikelfenster();
    QPointer<QWidget> rabattfenster_offen;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Form141")) rabattfenster_offen = w;
    ASSERT_TRUE(artikelfenster);
    ASSERT_TRUE(rabattfenster_offen);
    eingabe_ = QStringLiteral("Müller");
    meldungen_.antworten({ANTWORT_JA});
    h.ausloesen(QStringLiteral("Rabatt-Datensätze löschen"));
    EXPECT_EQ(Artikeldatenbank2.anzahl(Abfrage{QStringLiteral("RABATTE"), {}, {}}), 0);
    EXPECT_FALSE(artikelfenster);
    EXPECT_FALSE(rabattfenster_offen);
    meldungen_.leeren();
    eingabe_.clear();

    // The address book opens over the client's address database.
    h.ausloesen(QStringLiteral("Adressenverwaltung"));
    EXPECT_TRUE(Adressdatenbank.offen());
    bool adressbuch = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        adressbuch |= w->objectName() == QLatin1String("Form330") && w->isVisible();
    EXPECT_TRUE(adressbuch);

    // Closing asks; No keeps the program running, Yes ends it.
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_NEIN});
    h.ausloesen(QStringLiteral("Quit"));
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen().front().text, QStringLiteral("Wollen Sie wirklich den Itemora beenden ?"));
    EXPECT_EQ(meldungen_.meldungen().front().titel, QStringLiteral("Ende ?"));
    EXPECT_TRUE(h.isVisible());
    meldungen_.antworten({ANTWORT_JA});
    h.ausloesen(QStringLiteral("Quit"));
    EXPECT_FALSE(h.isVisible());
    EXPECT_FALSE(Adressdatenbank.offen());
}

// The price list from the menu and from the tool bar: the printer choice of the program,
// the preview inside the main window, and the PDF file asked for.
TEST_F(Artikelprogramm, DieArtikellisteDrucktInDieVorschauUndInEinePdfDatei) {
    int gezeigt = 0;
    form87a_beantworten([](grundlage::Form87a& f) { f.befehl7->click(); }, &gezeigt);
    artikelprogramm_starten(QString());
    ASSERT_EQ(gezeigt, 1);
    grundlage::Begleithauptfenster& h = haupt();
    const QList<Druckerangabe> keine;
    druckerliste_vorgeben(&keine);
    const auto preisliste = [] {
        Form132* gefunden = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<Form132*>(w); f && f->isVisible()) gefunden = f;
        return gefunden;
    };
    QStringList titel;
    const auto druckerwahl = [&titel](bool drucker) {
        QTimer::singleShot(0, [&titel, drucker] {
            QWidget* w = QApplication::activeModalWidget();
            ASSERT_NE(w, nullptr);
            titel << w->objectName() + QLatin1Char(':') + w->windowTitle();
            if (drucker) kind<QRadioButton>(*w, "Option1(1)")->click();
            kind<QPushButton>(*w, "Befehl1")->click();
        });
    };

    h.ausloesen(QStringLiteral("Artikelliste"));
    Form132* f = preisliste();
    ASSERT_NE(f, nullptr);
    druckerwahl(false);
    f->SSCommand2->click();
    EXPECT_EQ(titel, QStringList{QStringLiteral("Form94:Ausdruck der Artikelliste ...")});
    ASSERT_NE(druck::vorschaufenster(), nullptr);
    bool im_bereich = false;
    for (QMdiSubWindow* s : h.bereich->subWindowList()) im_bereich |= s->widget() == druck::vorschaufenster();
    EXPECT_TRUE(im_bereich);

    Pdfdialog pdf(programmordner() + QStringLiteral("heim"));
    meldungen_.leeren();
    h.knopf(QStringLiteral("Drucken"))->trigger();
    f = preisliste();
    ASSERT_NE(f, nullptr);
    f->Text3->setText(QStringLiteral("Preisliste Elektro"));
    druckerwahl(true);
    f->SSCommand2->click();
    ASSERT_EQ(pdf.vorschlaege.size(), 1);
    const QString datei = pdf.vorschlaege[0];
    EXPECT_EQ(datei, programmordner() + QStringLiteral("heim/Documents/ITMO_NT_Artikelliste.pdf"));
    ASSERT_TRUE(QFile::exists(datei));
    EXPECT_NE(pdf_lesen(datei).wort(1, QStringLiteral("Elektro,")), nullptr);
    EXPECT_TRUE(meldung_gezeigt(pdf_mitteilungstext(datei)));
}

TEST_F(Artikelprogramm, MitKontextzeileOeffnetSichKeinMandantenfenster) {
    QDir().mkpath(programmordner() + QStringLiteral("Meier"));
    profil_schreiben(programmordner() + QStringLiteral("ZELVO22.INI"), QStringLiteral("Mandant-MEIER-Rechnungen"),
                     QStringLiteral("KOSTEN_ARTEN5"), QStringLiteral("Montage"));
    int gezeigt = 0;
    form87a_beantworten([](grundlage::Form87a& f) { f.befehl2->click(); }, &gezeigt);
    artikelprogramm_starten(programmordner().chopped(1) + QStringLiteral(",meier,2026"));
    EXPECT_EQ(gezeigt, 0);
    EXPECT_EQ(Mandantenkontext.Mandant, QStringLiteral("MEIER"));
    // The folder as it is spelled on disk; a client not in the list has the settings file 22.
    EXPECT_EQ(Mandantenkontext.Mandantenordner, programmordner() + QStringLiteral("Meier/"));
    EXPECT_EQ(Mandantenkontext.Mandantendatei, QStringLiteral("ZELVO22.INI"));
    EXPECT_EQ(haupt().panel(7), QStringLiteral("MEIER"));
    EXPECT_EQ(Kostenarten[4], QStringLiteral("Montage"));
}

TEST_F(Artikelprogramm, EineAbgewieseneKontextzeileFuehrtZumMandantenfenster) {
    const QStringList zeilen = {QStringLiteral("/gibt/es/nicht,MEIER,"), programmordner() + QStringLiteral(",../x,"),
                                programmordner() + QStringLiteral(",MEIER,19x7")};
    for (const QString& zeile : zeilen) {
        SCOPED_TRACE(zeile.toStdString());
        meldungen_.leeren();
        int gezeigt = 0;
        form87a_beantworten([](grundlage::Form87a& f) { f.befehl2->click(); }, &gezeigt);
        artikelprogramm_starten(zeile);
        EXPECT_EQ(gezeigt, 1);
        ASSERT_FALSE(meldungen_.meldungen().isEmpty());
        EXPECT_EQ(meldungen_.meldungen().front().titel, QStringLiteral("Mandant !"));
        // Cancelled: no client, and nothing created anywhere.
        EXPECT_TRUE(Mandantenkontext.Mandant.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(programmordner() + QStringLiteral("x")));
        delete grundlage::begleithauptfenster();
    }
}

TEST_F(Artikelprogramm, EinMandantenwechselSchliesstDieDatenDesAltenUndAbbrechenBehaeltIhn) {
    const QString basis = programmordner() + QStringLiteral("daten/");
    QDir().mkpath(basis + QStringLiteral("FIRMA"));
    QDir().mkpath(basis + QStringLiteral("MEIER"));
    mandant_eintragen(0, QStringLiteral("FIRMA"), basis);
    mandant_eintragen(1, QStringLiteral("MEIER"), basis);
    profil_schreiben(programmordner() + QStringLiteral("ZELVO0.INI"), QStringLiteral("Mandant-FIRMA-Rechnungen"),
                     QStringLiteral("KOSTEN_ARTEN1"), QStringLiteral("Holz"));
    artikelprogramm_starten(basis + QStringLiteral(",FIRMA,"));
    ASSERT_EQ(Mandantenkontext.Mandantendatei, QStringLiteral("ZELVO0.INI"));
    ASSERT_EQ(Kostenarten[0], QStringLiteral("Holz"));
    const MandantenkontextSatz vorher = Mandantenkontext;
    grundlage::Begleithauptfenster& h = haupt();

    // "Neu / Neuer Mandant" answered No: no client window, the client stays.
    int gezeigt = 0;
    meldungen_.antworten({ANTWORT_NEIN});
    h.ausloesen(QStringLiteral("Neu / Neuer Mandant"));
    EXPECT_TRUE(meldung_gezeigt(QStringLiteral("Wollen Sie wirklich einen neuen Itemora beginnen ?")));
    EXPECT_EQ(Mandantenkontext.Mandant, QStringLiteral("FIRMA"));

    // Answered Yes and the client window cancelled (the second client highlighted): the
    // context and the settings stay those of the first client.
    ASSERT_TRUE(artikeldatenbank_oeffnen(0, 0));
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_JA});
    form87a_beantworten(
        [](grundlage::Form87a& f) {
            EXPECT_TRUE(f.knopf1[0]->font().bold());
            EXPECT_TRUE(f.befehl1->isVisible());
            f.knopf1[1]->click();
            f.befehl2->click();
        },
        &gezeigt);
    h.ausloesen(QStringLiteral("Neu / Neuer Mandant"));
    EXPECT_EQ(gezeigt, 1);
    EXPECT_EQ(Mandantenkontext.Mandant, vorher.Mandant);
    EXPECT_EQ(Mandantenkontext.Mandantenordner, vorher.Mandantenordner);
    EXPECT_EQ(Mandantenkontext.Mandantendatei, vorher.Mandantendatei);
    EXPECT_EQ(Kostenarten[0], QStringLiteral("Holz"));
    EXPECT_EQ(h.panel(7), QStringLiteral("FIRMA"));
    // The change of client began, so the old client's databases were closed.
    EXPECT_FALSE(Artikeldatenbank.offen());

    // The second client opened: its context, its settings file, its (default) settings.
    meldungen_.antworten({ANTWORT_JA});
    form87a_beantworten(
        [](grundlage::Form87a& f) {
            f.knopf1[1]->click();
            EXPECT_EQ(f.Text3->text(), QStringLiteral("MEIER"));
            EXPECT_TRUE(f.befehl1->isVisible());
            f.befehl1->click();
        },
        &gezeigt);
    h.ausloesen(QStringLiteral("Neu / Neuer Mandant"));
    EXPECT_EQ(gezeigt, 2);
    EXPECT_EQ(Mandantenkontext.Mandant, QStringLiteral("MEIER"));
    EXPECT_EQ(Mandantenkontext.Mandantendatei, QStringLiteral("ZELVO1.INI"));
    EXPECT_EQ(Kostenarten[0], QStringLiteral("Material-Kosten"));
    EXPECT_EQ(h.panel(7), QStringLiteral("MEIER"));
}

// The names of the shown windows of the program.
QStringList offene_fenster() {
    QStringList offen;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) offen << w->objectName();
    return offen;
}

TEST_F(Artikelprogramm, EinMandantenwechselEntlaedtDieKatalogfensterAusserWaehrendEinesLaufs) {
    const QString basis = programmordner() + QStringLiteral("daten/");
    QDir().mkpath(basis + QStringLiteral("FIRMA"));
    QDir().mkpath(basis + QStringLiteral("MEIER"));
    mandant_eintragen(0, QStringLiteral("FIRMA"), basis);
    mandant_eintragen(1, QStringLiteral("MEIER"), basis);
    artikelprogramm_starten(basis + QStringLiteral(",FIRMA,"));
    grundlage::Begleithauptfenster& h = haupt();
    for (const char* punkt : {"Datanorm", "ELDANorm", "Lieferantenliste"}) h.ausloesen(QString::fromUtf8(punkt));
    const QStringList katalog{QStringLiteral("Form137a"), QStringLiteral("Form134"), QStringLiteral("Form135")};
    for (const QString& name : katalog) ASSERT_TRUE(offene_fenster().contains(name)) << name.toStdString();
    // The windows over the client's databases and layout: articles, sets, labour times,
    // discount rates, the overview list, the address book, the price list with its layout and
    // the recalculation.
    for (const char* punkt :
         {"Artikelverwaltung", "Jumboverwaltung", "Zeitenverwaltung", "Artikel-Rabattsätze", "Artikel-Gesamt-Übersicht",
          "Adressenverwaltung", "Artikelliste", "Druckereinrichtung", "Datensätze neu berechnen"})
        h.ausloesen(QString::fromUtf8(punkt));
    const QStringList daten{QStringLiteral("Form130"), QStringLiteral("Form139"),  QStringLiteral("Form140"),
                            QStringLiteral("Form141"), QStringLiteral("Form131a"), QStringLiteral("Form330"),
                            QStringLiteral("Form132"), QStringLiteral("Form133"),  QStringLiteral("Form142")};
    for (const QString& name : daten) ASSERT_TRUE(offene_fenster().contains(name)) << name.toStdString();

    // While a run of the DATANORM wizard is in work, the change of client does not begin:
    // no question, the wizards stay, the client stays.
    auto* datanorm = qobject_cast<katalog::Katalogassistent*>([] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("Form137a")) return w;
        return static_cast<QWidget*>(nullptr);
    }());
    ASSERT_NE(datanorm, nullptr);
    meldungen_.leeren();
    Katalogstatus = datanorm;
    h.ausloesen(QStringLiteral("Neu / Neuer Mandant"));
    Katalogstatus = nullptr;
    EXPECT_TRUE(meldungen_.meldungen().empty());
    for (const QString& name : katalog + daten) EXPECT_TRUE(offene_fenster().contains(name)) << name.toStdString();
    EXPECT_EQ(Mandantenkontext.Mandant, QStringLiteral("FIRMA"));

    // Without a run the change unloads them before the client window opens, and closes the
    // old client's databases.
    int gezeigt = 0;
    meldungen_.antworten({ANTWORT_JA});
    form87a_beantworten(
        [&katalog, &daten](grundlage::Form87a& f) {
            for (const QString& name : katalog + daten)
                EXPECT_FALSE(offene_fenster().contains(name)) << name.toStdString();
            EXPECT_FALSE(Artikeldatenbank.offen());
            EXPECT_FALSE(Jumbodatenbank.offen());
            EXPECT_FALSE(Adressdatenbank.offen());
            f.knopf1[1]->click();
            f.befehl1->click();
        },
        &gezeigt);
    h.ausloesen(QStringLiteral("Neu / Neuer Mandant"));
    EXPECT_EQ(gezeigt, 1);
    EXPECT_EQ(Mandantenkontext.Mandant, QStringLiteral("MEIER"));
    for (const QString& name : katalog) EXPECT_FALSE(offene_fenster().contains(name)) << name.toStdString();
}

TEST_F(Artikelprogramm, AnlegenErstelltNurDenOrdnerUndOeffnenMachtDenMandantenAktuell) {
    const QString basis = programmordner() + QStringLiteral("daten/");
    QDir().mkpath(basis + QStringLiteral("FIRMA"));
    mandant_eintragen(0, QStringLiteral("FIRMA"), basis);
    mandant_eintragen(1, QStringLiteral("MEIER"), basis);
    profil_schreiben(programmordner() + QStringLiteral("ZELVO0.INI"), QStringLiteral("Mandant-FIRMA-Rechnungen"),
                     QStringLiteral("KOSTEN_ARTEN1"), QStringLiteral("Holz"));
    artikelprogramm_starten(basis + QStringLiteral(",FIRMA,"));
    const MandantenkontextSatz vorher = Mandantenkontext;
    grundlage::Begleithauptfenster& h = haupt();

    int gezeigt = 0;
    meldungen_.antworten({ANTWORT_JA});
    form87a_beantworten(
        [](grundlage::Form87a& f) {
            f.knopf1[1]->click();
            EXPECT_TRUE(f.befehl7->isVisible());
            f.befehl7->click();
        },
        &gezeigt);
    h.ausloesen(QStringLiteral("Neu / Neuer Mandant"));
    ASSERT_EQ(gezeigt, 1);
    EXPECT_TRUE(QFileInfo(basis + QStringLiteral("MEIER")).isDir());
    EXPECT_EQ(Mandantenkontext.Mandant, vorher.Mandant);
    EXPECT_EQ(Mandantenkontext.Mandantenordner, vorher.Mandantenordner);
    EXPECT_EQ(Mandantenkontext.Mandantendatei, vorher.Mandantendatei);
    EXPECT_EQ(Kostenarten[0], QStringLiteral("Holz"));
    EXPECT_EQ(h.panel(7), QStringLiteral("FIRMA"));

    meldungen_.antworten({ANTWORT_JA});
    form87a_beantworten(
        [](grundlage::Form87a& f) {
            f.knopf1[1]->click();
            EXPECT_TRUE(f.befehl1->isVisible());
            f.befehl1->click();
        },
        &gezeigt);
    h.ausloesen(QStringLiteral("Neu / Neuer Mandant"));
    EXPECT_EQ(gezeigt, 2);
    EXPECT_EQ(Mandantenkontext.Mandant, QStringLiteral("MEIER"));
    EXPECT_EQ(Mandantenkontext.Mandantendatei, QStringLiteral("ZELVO1.INI"));
    EXPECT_EQ(h.panel(7), QStringLiteral("MEIER"));
}

TEST_F(Artikelprogramm, DiePfadtafelWaehltDenBasisordnerUndNurGetippteAenderungenWerdenGespeichert) {
    const QString basis = programmordner() + QStringLiteral("daten/");
    QDir().mkpath(basis + QStringLiteral("MEIER"));
    mandant_eintragen(0, QStringLiteral("MEIER"), programmordner());
    const QString liste = programmordner() + QStringLiteral("ZELVO.INI");
    const auto gespeicherter_pfad = [&liste] {
        return QDir::cleanPath(profil_lesen(liste, QStringLiteral("Mandanten"), QStringLiteral("Pfad 0"), QString()));
    };
    mandantenliste_lesen();
    {
        grundlage::Form87a f;
        f.show();
        EXPECT_TRUE(f.befehl7->isVisible());  // no folder MEIER below the program folder
        // "P": the panel in front, only "Anlegen" left in the bar.
        f.befehl4->click();
        EXPECT_TRUE(f.panel1->isVisible());
        EXPECT_FALSE(f.befehl1->isVisible());
        EXPECT_FALSE(f.befehl2->isVisible());
        EXPECT_TRUE(f.befehl7->isVisible());
        // Cancelled: the path stays.
        f.ordner_waehlen(basis);
        f.Befehl6->click();
        EXPECT_FALSE(f.panel1->isVisible());
        EXPECT_TRUE(f.befehl2->isVisible());
        EXPECT_EQ(QDir::cleanPath(Mandantenliste[0].Basispfad), QDir::cleanPath(programmordner()));
        // Taken with OK: shown, and "Anlegen" stays offered though MEIER exists there, until
        // the client's button is clicked again.
        f.befehl4->click();
        f.ordner_waehlen(basis);
        f.befehl3->click();
        EXPECT_EQ(QDir::cleanPath(Mandantenliste[0].Basispfad), QDir::cleanPath(basis));
        EXPECT_EQ(f.Label5->text(), Mandantenliste[0].Basispfad);
        EXPECT_TRUE(f.befehl7->isVisible());
        EXPECT_FALSE(f.befehl1->isVisible());
        f.knopf1[0]->click();
        EXPECT_TRUE(f.befehl1->isVisible());
        EXPECT_FALSE(f.befehl7->isVisible());
        // Only the path changed: closing asks nothing and stores nothing.
        f.befehl2->click();
    }
    EXPECT_FALSE(meldung_gezeigt(QStringLiteral("Wollen Sie die Mandanten abspeichern ?")));
    EXPECT_EQ(gespeicherter_pfad(), QDir::cleanPath(programmordner()));

    // A typed remark asks; No keeps the stored list, Yes stores the list as edited.
    for (const auto antwort : {ANTWORT_NEIN, ANTWORT_JA}) {
        meldungen_.leeren();
        grundlage::Form87a f;
        f.show();
        QKeyEvent taste(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QApplication::sendEvent(f.Text4, &taste);
        meldungen_.antworten({antwort});
        f.befehl2->click();
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        EXPECT_EQ(meldungen_.meldungen().front().text, QStringLiteral("Wollen Sie die Mandanten abspeichern ?"));
        EXPECT_EQ(meldungen_.meldungen().front().titel, QStringLiteral("Sichern"));
        EXPECT_EQ(gespeicherter_pfad(), QDir::cleanPath(antwort == ANTWORT_JA ? basis : programmordner()));
    }
}

// "P" hides "Abbrech." and "Öffnen" and offers "Anlegen", each in its own place: "Anlegen"
// does not come to stand where "Abbrech." was, and "Hilfe" and "Präsentat." stay.
TEST_F(Artikelprogramm, DieKnoepfeDerMandantenwahlBleibenStehen) {
    QDir().mkpath(programmordner() + QStringLiteral("MEIER"));
    mandant_eintragen(0, QStringLiteral("MEIER"), programmordner());
    mandantenliste_lesen();
    grundlage::Form87a f;
    f.show();
    ASSERT_TRUE(f.befehl1->isVisible());
    EXPECT_TRUE(
        knoepfe_bleiben_stehen(f, [&] { f.befehl4->click(); },
                               {QStringLiteral("befehl1"), QStringLiteral("befehl2"), QStringLiteral("befehl7")}));
    EXPECT_TRUE(knoepfe_bleiben_stehen(f, [&] { f.Befehl6->click(); }, {QStringLiteral("befehl2")}));
}

TEST_F(Artikelprogramm, DerMandantIstEinEinzigerOrdnernameVonHoechstensAchtZeichen) {
    mandantenliste_lesen();
    grundlage::Form87a f;
    f.show();
    // Typed beyond eight characters: refused as it is typed, and said.
    f.Text3->clear();
    zeichen_tippen(f.Text3, QStringLiteral("ABCDEFGHIJ"));
    EXPECT_EQ(f.Text3->text(), QStringLiteral("ABCDEFGH"));
    EXPECT_TRUE(meldung_gezeigt(QStringLiteral("ist als Mandant nicht möglich")));
    // A key that would lead out of its base folder is refused and the entry keeps its key.
    f.Text3->setText(QStringLiteral("../x"));
    emit f.Text3->editingFinished();
    EXPECT_TRUE(meldung_gezeigt(QStringLiteral("ist als Ordnername nicht zulässig")));
    EXPECT_EQ(Mandantenliste[0].Mandant, QStringLiteral("FIRMA"));
    // An empty key is neither opened nor created.
    meldungen_.leeren();
    Mandantenliste[0].Mandant.clear();
    f.knopf_klicken(0);
    f.anlegen();
    EXPECT_TRUE(meldung_gezeigt(QStringLiteral("ist als Ordnername nicht zulässig")));
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(NeuanlageAngefordert, 0);
}

}  // namespace

// Every entry of the main window the user can reach does what it is for (a window, a
// question, a prompt or the not-available notice); none does nothing, none ends the
// program unasked.
TEST_F(Artikelprogramm, JederEintragDesHauptfenstersTutEtwas) {
    QDir().mkpath(programmordner() + QStringLiteral("MEIER"));
    artikelprogramm_starten(programmordner().chopped(1) + QStringLiteral(",MEIER,"));
    grundlage::Begleithauptfenster& h = haupt();
    Eintragsprobe probe(meldungen_);
    const QSet<QWidget*> bleiben{&h};
    const QList<QPair<QString, QAction*>> eintraege = hauptfenstereintraege(h, h.Toolbar1);
    const QStringList pfade = eintragspfade(eintraege);
    for (const char* p : {"&Datei/Quit", "&?/Info", "Toolbar1/Toolbar1:Hilfe", "&Bearbeiten/&Rabatte berechnen"})
        ASSERT_TRUE(pfade.contains(QString::fromUtf8(p))) << p;
    for (const auto& [pfad, aktion] : eintraege) {
        SCOPED_TRACE(pfad.toStdString());
        Eintragsprobe::neue_fenster_schliessen(bleiben);
        const qsizetype fragen = eingabefragen_.size();
        const Eintragswirkung w = probe.verneinend_ausloesen(aktion);
        EXPECT_TRUE(w.etwas() || eingabefragen_.size() > fragen);
        EXPECT_TRUE(h.isVisible());
    }
    Eintragsprobe::neue_fenster_schliessen(bleiben);
}

namespace {

QWidget* sichtbares_fenster(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible()) return w;
    return nullptr;
}

// The box stood over the window named and inside the screen's free area.
void ueber_dem_fenster(const GezeigteMeldung& m, const QWidget* fenster) {
    SCOPED_TRACE(m.text.left(40).toStdString());
    ASSERT_TRUE(m.platz.isValid());
    EXPECT_EQ(m.fenstername, fenster->objectName());
    EXPECT_TRUE(fenster->frameGeometry().contains(m.platz.center()))
        << m.platz.x() << "," << m.platz.y() << " over " << fenster->frameGeometry().x() << ","
        << fenster->frameGeometry().y();
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(m.platz));
}

}  // namespace

// On a screen of 1280 x 1024, in the program as it starts (its windows placed and fitted by
// its frame): the reports of the discount calculation and of the recalculation stand over
// the window whose button started them, not over the main window in the screen's corner, and
// no frame of the run's progress stays behind them; the article window opens whole inside
// the screen, centred with the size its controls need.
TEST_F(Artikelprogramm, BerichteStehenUeberIhremFensterUndDasArtikelfensterImBildschirm) {
    if (!bildschirm_1280x1024()) GTEST_SKIP() << "runs in a process with a screen of 1280 x 1024";
    grundlage::fenstergroesse_einrichten(true);
    QDir().mkpath(programmordner() + QStringLiteral("MEIER"));
    artikelprogramm_starten(programmordner().chopped(1) + QStringLiteral(",MEIER,"));
    grundlage::Begleithauptfenster& h = haupt();
    h.ausloesen(QStringLiteral("Artikel-Rabattsätze"));
    QWidget* rabatte = sichtbares_fenster("Form141");
    ASSERT_NE(rabatte, nullptr);
    ASSERT_FALSE(rabatte->frameGeometry().contains(h.frameGeometry().center()));
    meldungen_.leeren();
    meldungen_.echte_boxen(true);
    meldungen_.antworten({ANTWORT_JA, ANTWORT_OK});
    rabatte->findChild<QPushButton*>(QStringLiteral("SSCommand6"))->click();
    ASSERT_EQ(meldungen_.meldungen().size(), 2);
    EXPECT_TRUE(meldungen_.meldungen()[1].text.startsWith(QStringLiteral("Die Rabatt-Berechnung ist beendet.")));
    for (const GezeigteMeldung& m : meldungen_.meldungen()) {
        ASSERT_NO_FATAL_FAILURE(ueber_dem_fenster(m, rabatte));
        EXPECT_FALSE(m.sichtbar.contains(QStringLiteral("Fortschritt"))) << m.sichtbar.join(u' ').toStdString();
    }

    meldungen_.leeren();
    h.ausloesen(QStringLiteral("Datensätze neu berechnen"));
    QWidget* neu = sichtbares_fenster("Form142");
    ASSERT_NE(neu, nullptr);
    im_bildschirm(neu, "Neu-Berechnung");
    auto* praefix = neu->findChild<QLineEdit*>(QStringLiteral("Text1"));
    praefix->setFocus();
    zeichen_tippen(praefix, QStringLiteral("AB"));
    meldungen_.antworten({ANTWORT_JA, ANTWORT_OK});
    neu->findChild<QPushButton*>(QStringLiteral("Command4"))->click();
    ASSERT_EQ(meldungen_.meldungen().size(), 2);
    EXPECT_TRUE(meldungen_.meldungen()[1].text.startsWith(QStringLiteral("Die Neu-Berechnung ist beendet.")));
    for (const GezeigteMeldung& m : meldungen_.meldungen()) {
        ASSERT_NO_FATAL_FAILURE(ueber_dem_fenster(m, neu));
        EXPECT_FALSE(m.sichtbar.contains(QStringLiteral("Fortschritt"))) << m.sichtbar.join(u' ').toStdString();
    }
    meldungen_.echte_boxen(false);

    h.ausloesen(QStringLiteral("Artikelverwaltung"));
    QWidget* artikel = artikel::artikelfenster();
    ASSERT_NE(artikel, nullptr);
    ASSERT_TRUE(artikel->isVisible());
    im_bildschirm(artikel, "geöffnet");
    const QPoint versatz =
        artikel->frameGeometry().center() - QGuiApplication::primaryScreen()->availableGeometry().center();
    EXPECT_LE(std::abs(versatz.y()), 2) << artikel->frameGeometry().y() << " " << artikel->frameGeometry().height();
    grundlage::fenstergroesse_einrichten(false);
}

// On a screen of 1280 x 1024, the article window at its stored place and size (1272 pixels
// wide, over the main window and its status line): the quick find's note that nothing begins
// with the typed text stands in the article window, which has the keyboard, at its box and
// above its other controls; found again, the note goes.
TEST_F(Artikelprogramm, DerSchnellsuchhinweisStehtImFensterMitDerTastatur) {
    if (!bildschirm_1280x1024()) GTEST_SKIP() << "runs in a process with a screen of 1280 x 1024";
    grundlage::fenstergroesse_einrichten(true);
    QDir().mkpath(programmordner() + QStringLiteral("MEIER"));
    artikelprogramm_starten(programmordner().chopped(1) + QStringLiteral(",MEIER,"));
    for (const auto& [schluessel, wert] : {std::pair{"Artikel_Width", " 19080"}, std::pair{"Artikel_Height", " 13500"},
                                           std::pair{"Artikel_WindowState", " 0"}})
        ini_schreiben(QStringLiteral("Fenster"), QString::fromUtf8(schluessel), QString::fromUtf8(wert),
                      QStringLiteral("ZELVO_K.INI"));
    grundlage::Begleithauptfenster& h = haupt();
    h.ausloesen(QStringLiteral("Artikelverwaltung"));
    artikel::Form130* artikel = artikel::artikelfenster();
    ASSERT_NE(artikel, nullptr);
    ASSERT_TRUE(artikel->isVisible());
    ASSERT_EQ(artikel->width(), 1272);
    // The main window's status line lies behind it.
    ASSERT_TRUE(
        artikel->frameGeometry().contains(QRect(h.StatusBar1->mapToGlobal(QPoint(0, 0)), h.StatusBar1->size())));
    artikel->activateWindow();
    artikel->Text3->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), artikel->Text3);
    zeichen_tippen(artikel->Text3, QStringLiteral("QX"));
    QLabel* hinweis = grundlage::schnellsuchhinweis(artikel->Text3);
    ASSERT_NE(hinweis, nullptr);
    EXPECT_EQ(hinweis->text(), QStringLiteral("Kein Eintrag beginnt mit \"QX\"."));
    EXPECT_TRUE(hinweis->isVisible());
    EXPECT_EQ(hinweis->window(), QApplication::activeWindow());
    EXPECT_EQ(hinweis->window(), artikel);
    EXPECT_EQ(artikel->children().constLast(), hinweis);  // above the window's other controls
    const QRect box(artikel->Text3->mapTo(artikel, QPoint(0, 0)), artikel->Text3->size());
    EXPECT_TRUE(hinweis->geometry().top() == box.bottom() + 1 || hinweis->geometry().bottom() + 1 == box.top());
    EXPECT_TRUE(artikel->rect().contains(hinweis->geometry()));
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(
        QRect(hinweis->mapToGlobal(QPoint(0, 0)), hinweis->size())));
    // The main window's status line says it too, behind the article window.
    EXPECT_EQ(h.panel(8), QStringLiteral("Kein Eintrag beginnt mit \"QX\"."));
    artikel->Text3->clear();
    EXPECT_EQ(grundlage::schnellsuchhinweis(artikel->Text3), nullptr);
    grundlage::fenstergroesse_einrichten(false);
}

TEST(Bildschirm1280x1024, BerichteDerArtikelBerechnungUndDasArtikelfenster) {
    mit_bildschirm_1280x1024(
        QStringLiteral("Artikelprogramm.BerichteStehenUeberIhremFensterUndDasArtikelfensterImBildschirm:"
                       "Artikelprogramm.DerSchnellsuchhinweisStehtImFensterMitDerTastatur"));
}
