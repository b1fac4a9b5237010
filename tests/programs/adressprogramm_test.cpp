// The address program over its real windows: the start with and without a context line,
// the change of client, the toolbar and the account buttons of the address book.
#include "eintragsprobe.h"
#include "programs/NEXAR_NT/adressprogrammhost.h"
#include "addresses/adressdatenbank.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/startschritte.h"
#include "foundation/hostmodul.h"
#include "foundation/mandantenkontext.h"
#include "foundation/mandantenliste.h"
#include "foundation/windows/Form87a.h"
#include "foundation/windows/begleitrahmen.h"
#include "foundation/zugriffscodes.h"
#include "platform/datenbank.h"
#include "platform/meldung.h"
#include "testhilfe.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

QWidget* adressbuch() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Form330") && w->isVisible()) return w;
    return nullptr;
}

class Adressprogramm : public OrdnerTest {
protected:
    void SetUp() override {
        OrdnerTest::SetUp();
        Programmname = QStringLiteral("Kontaxa NT");
        Mandantenkontext = {};
        Mandantenliste = {};
    }
    void TearDown() override {
        form87a_helfer_beenden();
        if (grundlage::Begleithauptfenster* h = grundlage::begleithauptfenster()) {
            meldungen_.antworten({ANTWORT_JA});
            h->close();
            delete h;
        }
        QApplication::processEvents();
        adressdaten_entladen();
        grundlage::Begleitrahmen = {};
        hostmodul_einrichten(Hostmodul{});
        Mandantenkontext = {};
        OrdnerTest::TearDown();
    }
    grundlage::Begleithauptfenster& haupt() {
        grundlage::Begleithauptfenster* h = grundlage::begleithauptfenster();
        EXPECT_NE(h, nullptr);
        return *h;
    }
    // A client MEIER below the program folder, started through its context line.
    void mit_kontext_starten() {
        QDir().mkpath(programmordner() + QStringLiteral("MEIER"));
        adressprogramm_starten(programmordner().chopped(1) + QStringLiteral(",MEIER,2026"), [this] { ++beendet_; });
    }
    int beendet_ = 0;
};

TEST_F(Adressprogramm, OhneKommandozeileErstDieMandantenwahlDannDasAdressbuchAufWunsch) {
    int gezeigt = 0;
    form87a_beantworten([](grundlage::Form87a& f) { f.befehl7->click(); }, &gezeigt);
    adressprogramm_starten(QString(), [this] { ++beendet_; });
    EXPECT_EQ(gezeigt, 1);
    // The folder is made; the client becomes current when it is opened.
    EXPECT_TRUE(Mandantenkontext.Mandant.isEmpty());
    EXPECT_TRUE(QFileInfo(programmordner() + QStringLiteral("FIRMA")).isDir());
    meldungen_.antworten({ANTWORT_JA});
    form87a_beantworten([](grundlage::Form87a& f) { f.befehl1->click(); }, &gezeigt);
    haupt().ausloesen(QStringLiteral("Neu / Neuer Mandant"));
    EXPECT_EQ(gezeigt, 2);
    EXPECT_EQ(Mandantenkontext.Mandant, QStringLiteral("FIRMA"));
    grundlage::Begleithauptfenster& h = haupt();
    EXPECT_EQ(h.windowTitle(), QStringLiteral("Kontaxa"));
    EXPECT_EQ(h.panel(7), QStringLiteral("FIRMA"));
    EXPECT_EQ(h.Label1->text(), QStringLiteral("Kontaxa für Windows NT"));
    EXPECT_EQ(adressbuch(), nullptr);
    EXPECT_FALSE(Adressdatenbank.offen());

    h.ausloesen(QStringLiteral("Nexaroverwaltung"));
    EXPECT_NE(adressbuch(), nullptr);
    EXPECT_TRUE(Adressdatenbank.offen());
    h.ausloesen(QStringLiteral("Info-Datenbank"));
    bool info = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        info |= w->objectName() == QLatin1String("Form131") && w->isVisible();
    EXPECT_TRUE(info);

    // Quit: No keeps everything, Yes unloads the address book and ends the program.
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_NEIN});
    h.ausloesen(QStringLiteral("Quit"));
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Wollen Sie wirklich den Kontaxa beenden ?"));
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Ende ?"));
    EXPECT_EQ(beendet_, 0);
    EXPECT_TRUE(Adressdatenbank.offen());
    meldungen_.antworten({ANTWORT_JA});
    h.ausloesen(QStringLiteral("Quit"));
    EXPECT_EQ(beendet_, 1);
    EXPECT_FALSE(Adressdatenbank.offen());
    EXPECT_EQ(adressbuch(), nullptr);
}

TEST_F(Adressprogramm, MitGueltigerKontextzeileOeffnetDasAdressbuchSofort) {
    int gezeigt = 0;
    form87a_beantworten([](grundlage::Form87a& f) { f.befehl2->click(); }, &gezeigt);
    mit_kontext_starten();
    EXPECT_EQ(gezeigt, 0);
    EXPECT_EQ(Mandantenkontext.Mandant, QStringLiteral("MEIER"));
    EXPECT_EQ(haupt().panel(7), QStringLiteral("MEIER"));
    EXPECT_NE(adressbuch(), nullptr);
    // No question on the way; the only notice is the new client's address database.
    for (const GezeigteMeldung& m : meldungen_.meldungen())
        EXPECT_EQ(m.text, QStringLiteral("Datenbank nicht vorhanden, Datenbank wird angelegt !"));
}

TEST_F(Adressprogramm, EineZeileOhneKommaGiltAlsKeine) {
    int gezeigt = 0;
    form87a_beantworten([](grundlage::Form87a& f) { f.befehl2->click(); }, &gezeigt);
    adressprogramm_starten(QStringLiteral("MEIER"), [this] { ++beendet_; });
    EXPECT_EQ(gezeigt, 1);
    EXPECT_EQ(adressbuch(), nullptr);
}

TEST_F(Adressprogramm, NeuerMandantMitNeinUndDieLeerenWerkzeugknoepfe) {
    mit_kontext_starten();
    grundlage::Begleithauptfenster& h = haupt();
    const MandantenkontextSatz vorher = Mandantenkontext;
    int gezeigt = 0;
    form87a_beantworten([](grundlage::Form87a& f) { f.befehl2->click(); }, &gezeigt);
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_NEIN});
    h.ausloesen(QStringLiteral("Neu / Neuer Mandant"));
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Wollen Sie wirklich einen neuen Kontaxa beginnen ?"));
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Rechnung"));
    EXPECT_EQ(meldungen_.meldungen()[0].stil, MB_JANEIN + MB_FRAGE);
    EXPECT_EQ(gezeigt, 0);
    EXPECT_EQ(Mandantenkontext.Mandant, vorher.Mandant);
    EXPECT_EQ(Mandantenkontext.Mandantenordner, vorher.Mandantenordner);
    EXPECT_NE(adressbuch(), nullptr);

    // The four buttons without a task: no message, no window, the client unchanged.
    auto sichtbare = [] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) n += w->isVisible();
        return n;
    };
    const int fenster = sichtbare();
    meldungen_.leeren();
    for (const char* k : {"Neu", "Öffnen", "Save", "Drucken"}) {
        QAction* a = h.knopf(QString::fromUtf8(k));
        ASSERT_NE(a, nullptr) << k;
        EXPECT_FALSE(a->isEnabled()) << k;
        a->trigger();
    }
    QApplication::processEvents();
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_EQ(sichtbare(), fenster);
    EXPECT_EQ(Mandantenkontext.Mandant, vorher.Mandant);
    // Over the help line the status bar shows the version and its date.
    QMouseEvent bewegung(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(h.Picture1, &bewegung);
    EXPECT_EQ(h.panel(8), QStringLiteral("5.06-07.047 07.03.1997"));
    ASSERT_NE(h.knopf(QStringLiteral("Kontaxa")), nullptr);
    ASSERT_NE(h.knopf(QStringLiteral("Hilfe")), nullptr);
}

TEST_F(Adressprogramm, KontoknopfZeigtNurDenHinweisUndLaesstDasKontoStehen) {
    mit_kontext_starten();
    QWidget* buch = adressbuch();
    ASSERT_NE(buch, nullptr);
    auto* feld = buch->findChild<QLineEdit*>(QStringLiteral("Text1(18)"));
    ASSERT_NE(feld, nullptr);
    feld->setText(QStringLiteral("10000"));
    meldungen_.leeren();
    EXPECT_EQ(hostmodul().konto_auswaehlen(0), QString());
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Ist hier leider nicht möglich"));
    EXPECT_EQ(meldungen_.meldungen()[0].stil, MB_OK);
    // The account buttons of the address book leave the field as it is.
    meldungen_.leeren();
    auto* knopf = buch->findChild<QPushButton*>(QStringLiteral("Command6"));
    ASSERT_NE(knopf, nullptr);
    knopf->click();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Ist hier leider nicht möglich"));
    EXPECT_EQ(feld->text(), QStringLiteral("10000"));
}

// The address program opens no year: a client without access codes gets the address right,
// and the book lists the client's address database, the file the bookkeeping program fills.
class AdressprogrammRechte : public Adressprogramm {
protected:
    void SetUp() override {
        Adressprogramm::SetUp();
        // As at a program start: no user holds any right until a client decides them.
        zugriffsrechte_leeren();
        Zugriffsrechte.Benutzerindex = 3;
        QDir().mkpath(programmordner() + QStringLiteral("MEIER/2026"));
        // An address entered in another program, in the database where the client's
        // settings put it.
        Adressen_Pfad = programmordner();
        Dateinamen.Adressen = QStringLiteral("ADRESSEN");
        ASSERT_TRUE(adressdatenbank_bereitstellen());
        Recordset r = Adressdatenbank.recordset(QStringLiteral("NEXARO"));
        r.neu();
        r.setzen(QStringLiteral("schluessel"), QStringLiteral("KUNZ"));
        r.setzen(QStringLiteral("nachname"), QStringLiteral("Kunz"));
        r.speichern();
        adressdaten_entladen();
        Adressen_Pfad.clear();
        meldungen_.leeren();
    }
    void TearDown() override {
        zugriffsrechte_vorbelegen();
        Adressprogramm::TearDown();
    }
    // The year 2026 of MEIER with its ZC.COD; code: the code of user 0 ("" for none).
    void codedatei_schreiben(const QString& code, int16_t adressrecht) {
        Mandantenkontext.Jahresordner = programmordner() + QStringLiteral("MEIER/2026/");
        zugriffsrechte_vorbelegen();
        Zugriffsrechte.Benutzer[0].recht(21) = adressrecht;
        ASSERT_TRUE(zugriffscode_setzen(0, code));
        ASSERT_TRUE(zugriffscodes_speichern());
        zugriffsrechte_leeren();
        Zugriffsrechte.Benutzerindex = 3;
        Mandantenkontext = {};
    }
    QStringList schluessel(QWidget* buch) {
        QStringList s;
        auto* liste = buch->findChild<QAbstractItemView*>(QStringLiteral("List1"));
        EXPECT_NE(liste, nullptr);
        for (int i = 0; liste && i < liste->model()->rowCount(); ++i)
            s << liste->model()->index(i, 0).data().toString();
        return s;
    }
    QLineEdit* feld(QWidget* buch, int i) { return buch->findChild<QLineEdit*>(QStringLiteral("Text1(%1)").arg(i)); }
};

TEST_F(AdressprogrammRechte, OhneZugriffscodesWerdenAdressenAngelegtUndDieListeZeigtDieDesMandanten) {
    mit_kontext_starten();
    QWidget* buch = adressbuch();
    ASSERT_NE(buch, nullptr);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_EQ(schluessel(buch), QStringList{QStringLiteral("KUNZ")});
    EXPECT_FALSE(feld(buch, 0)->isReadOnly());
    for (const char* k : {"neu", "Command3D3", "löschen", "Command3D4"})
        EXPECT_TRUE(buch->findChild<QPushButton*>(QString::fromUtf8(k))->isEnabled()) << k;

    // A second address typed in and added: in the list and in the file.
    buch->findChild<QPushButton*>(QStringLiteral("Command3D4"))->click();
    for (const auto& [i, text] : {std::pair{0, "BAUER"}, std::pair{2, "Bauer"}}) {
        feld(buch, i)->setText(QString::fromLatin1(text));
        emit feld(buch, i)->textEdited(QString::fromLatin1(text));
    }
    buch->findChild<QPushButton*>(QStringLiteral("neu"))->click();
    EXPECT_EQ(schluessel(buch), (QStringList{QStringLiteral("BAUER"), QStringLiteral("KUNZ")}));
    Recordset r = Adressdatenbank.recordset(QStringLiteral("NEXARO"));
    EXPECT_EQ(r.anzahl(), 2);
}

TEST_F(AdressprogrammRechte, DieRechteDesJahresOhneCodeGelten) {
    // The year's rights give user 0 no address right: the book only shows, and says why.
    codedatei_schreiben(QString(), 0);
    mit_kontext_starten();
    QWidget* buch = adressbuch();
    ASSERT_NE(buch, nullptr);
    EXPECT_EQ(schluessel(buch), QStringList{QStringLiteral("KUNZ")});
    EXPECT_TRUE(feld(buch, 0)->isReadOnly());
    EXPECT_FALSE(buch->findChild<QPushButton*>(QStringLiteral("neu"))->isEnabled());
    EXPECT_TRUE(recht_vorhanden(9));
    int hinweise = 0;
    for (const GezeigteMeldung& m : meldungen_.meldungen())
        hinweise += m.text.contains(QStringLiteral("erlauben keine Änderung der Adressen"));
    EXPECT_EQ(hinweise, 1);
}

TEST_F(AdressprogrammRechte, EinMandantMitZugriffscodeBleibtZumAnsehenUndErfaehrtEs) {
    codedatei_schreiben(QStringLiteral("geheim"), -1);
    mit_kontext_starten();
    QWidget* buch = adressbuch();
    ASSERT_NE(buch, nullptr);
    EXPECT_EQ(schluessel(buch), QStringList{QStringLiteral("KUNZ")});
    EXPECT_TRUE(feld(buch, 0)->isReadOnly());
    EXPECT_FALSE(buch->findChild<QPushButton*>(QStringLiteral("Command3D3"))->isEnabled());
    int hinweise = 0;
    for (const GezeigteMeldung& m : meldungen_.meldungen())
        hinweise += m.text.contains(QStringLiteral("Zugriffscodes"));
    EXPECT_EQ(hinweise, 1);
}

}  // namespace

// Every entry of the main window the user can reach does what it is for (a window or a
// question); none does nothing, none ends the program unasked.
TEST_F(Adressprogramm, JederEintragDesHauptfenstersTutEtwas) {
    mit_kontext_starten();
    grundlage::Begleithauptfenster& h = haupt();
    Eintragsprobe probe(meldungen_);
    const QSet<QWidget*> bleiben{&h};
    jeden_eintrag_pruefen(probe, h, h.Toolbar1, bleiben,
                          {"Datei/Quit", " &?/Info", "Toolbar1/Toolbar1:Hilfe", "Toolbar1/Toolbar1:Kontaxa"},
                          [this] { EXPECT_EQ(beendet_, 0); });
}
