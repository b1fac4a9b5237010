// The client selection window Form87.
#include "knopfplaetze.h"
#include "testhilfe.h"

#include "foundation/globale.h"
#include "foundation/hostmodul.h"
#include "foundation/mandantenkontext.h"
#include "foundation/mandantenliste.h"
#include "foundation/windows/Form87.h"
#include "platform/inidatei.h"
#include "platform/meldung.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileSystemModel>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>

class Mandantenwahl : public OrdnerTest {
protected:
    void SetUp() override {
        OrdnerTest::SetUp();
        jahresliste_fuellen();
        mandantenliste_lesen();
        for (auto& e : Mandantenliste) e = Mandanteneintrag{};
        Mandantenliste[0] = {QStringLiteral("Erste Firma"), QStringLiteral("MUSTER"), programmordner()};
        Mandantenliste[1] = {QString(), QString(), programmordner()};
        Mandantenliste[2] = {QStringLiteral("  Zweite  "), QStringLiteral("ANDERE"), programmordner()};
        // The list as ZELVO.INI holds it, read as at the program's start.
        ASSERT_TRUE(mandantenliste_aendern());
        mandantenliste_lesen();
        QDir(programmordner()).mkpath(QStringLiteral("MUSTER/1996"));
        QDir(programmordner()).mkpath(QStringLiteral("MUSTER/1997"));
        Mandantenkontext = {};
        Mandantenkontext.Mandant = QStringLiteral("VORHER");
        Mandantenkontext.Mandantendatei = QStringLiteral("ZELVO5.INI");
        Mandantenkontext.Jahresindex = 3;
        NeuanlageAngefordert = 0;
        NeuanlageIndex = 0;
    }
    void TearDown() override {
        hostmodul_einrichten(Hostmodul{});
        Mandantenkontext = {};
        OrdnerTest::TearDown();
    }
    static void taste(QWidget* w, int key) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
};

TEST_F(Mandantenwahl, JahreDesMandantenUndKnoepfe) {
    int andere = 0;
    Hostmodul h;
    h.andere_fenster_schliessen = [&andere](int16_t n) { andere = n; };
    hostmodul_einrichten(h);
    grundlage::Form87 f;
    EXPECT_EQ(andere, 87);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Mandanten auswählen"));
    ASSERT_NE(f.findChild<QPushButton*>(QStringLiteral("knopf1(20)")), nullptr);
    ASSERT_NE(f.findChild<QRadioButton*>(QStringLiteral("Option1(34)")), nullptr);
    // Entry 0 is shown; its key on the button; an empty key keeps the designed caption.
    EXPECT_EQ(f.Text3->text(), QStringLiteral("MUSTER"));
    EXPECT_EQ(f.Text4->text(), QStringLiteral("Erste Firma"));
    EXPECT_EQ(f.Label5->text(), programmordner());
    EXPECT_EQ(f.knopf1[0]->text(), QStringLiteral("MUSTER"));
    EXPECT_EQ(f.knopf1[1]->text(), QStringLiteral("2"));
    EXPECT_TRUE(f.knopf1[0]->font().bold());
    for (int i = 0; i < int(f.Option1.size()); ++i) EXPECT_EQ(f.jahr_vorhanden(i), i == 6 || i == 7) << i;
    f.show();
    f.jahr_klicken(7);
    EXPECT_TRUE(f.befehl1->isVisible());
    EXPECT_FALSE(f.befehl5->isVisible());
    f.jahr_klicken(8);
    EXPECT_FALSE(f.befehl1->isVisible());
    EXPECT_TRUE(f.befehl5->isVisible());
    // F2 while "Laden" is hidden does nothing.
    taste(&f, Qt::Key_F2);
    EXPECT_TRUE(f.isVisible());
    // Another client: its years (none) and its trimmed remark.
    f.knopf_klicken(2);
    EXPECT_EQ(f.Text4->text(), QStringLiteral("Zweite"));
    EXPECT_FALSE(f.knopf1[0]->font().bold());
    EXPECT_TRUE(f.knopf1[2]->font().bold());
    for (int i = 0; i < int(f.Option1.size()); ++i) EXPECT_FALSE(f.jahr_vorhanden(i));
    f.close();
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());  // nothing typed: nothing asked
}

TEST_F(Mandantenwahl, JahreBisFuenfNachDemHeutigen) {
    const int heute = QDate::currentDate().year();
    QDir(programmordner()).mkpath(QStringLiteral("MUSTER/%1").arg(heute + 5));
    bool gesetzt = false;
    grundlage::Form87 f(nullptr, [&](bool g) { gesetzt = g; });
    ASSERT_EQ(int(f.Option1.size()), heute + 5 - 1990 + 1);
    for (int i = 0; i < int(f.Option1.size()); ++i) {
        EXPECT_EQ(f.Option1[size_t(i)]->objectName(), QStringLiteral("Option1(%1)").arg(i));
        EXPECT_EQ(f.Option1[size_t(i)]->text(), QString::number(1990 + i));
    }
    // Today's year is preselected; the last one exists on disk and loads.
    EXPECT_EQ(f.gewaehltes_jahr(), heute - 1990);
    EXPECT_TRUE(f.Option1[size_t(heute - 1990)]->isChecked());
    EXPECT_TRUE(f.jahr_vorhanden(heute + 5 - 1990));
    f.show();
    f.jahr_klicken(heute + 5 - 1990);
    f.befehl1->click();
    EXPECT_TRUE(gesetzt);
    EXPECT_EQ(Mandantenkontext.Jahresindex, heute + 5 - 1990);
    EXPECT_TRUE(Mandantenkontext.Jahresordner.endsWith(QStringLiteral("MUSTER/%1/").arg(heute + 5)));
}

TEST_F(Mandantenwahl, AbbrechenLaesstDenKontextStehen) {
    grundlage::Form87 f;
    f.show();
    f.knopf_klicken(2);
    f.jahr_klicken(8);
    taste(&f, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(Mandantenkontext.Mandant, QStringLiteral("VORHER"));
    EXPECT_EQ(Mandantenkontext.Jahresindex, 3);
    EXPECT_EQ(Mandantenkontext.Mandantendatei, QStringLiteral("ZELVO5.INI"));
    EXPECT_EQ(NeuanlageAngefordert, 0);
}

TEST_F(Mandantenwahl, AnlegenFordertDasJahrAn) {
    grundlage::Form87 f;
    f.show();
    f.knopf_klicken(2);
    f.jahr_klicken(10);
    taste(&f, Qt::Key_F3);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(NeuanlageAngefordert, -1);
    EXPECT_EQ(NeuanlageIndex, 2);
    EXPECT_EQ(Mandantenkontext.Jahresindex, 10);
    EXPECT_EQ(Mandantenkontext.Mandant, QStringLiteral("ANDERE"));
    EXPECT_EQ(Mandantenkontext.Mandantendatei, QStringLiteral("ZELVO2.INI"));
}

TEST_F(Mandantenwahl, LadenSetztDenKontextUndRuftDasProgramm) {
    int aufrufe = 0;
    bool gesetzt = false;
    grundlage::Form87 f(nullptr, [&](bool g) {
        ++aufrufe;
        gesetzt = g;
    });
    f.show();
    f.jahr_klicken(7);
    f.befehl1->click();
    EXPECT_FALSE(f.isVisible());
    ASSERT_EQ(aufrufe, 1);
    EXPECT_TRUE(gesetzt);
    EXPECT_EQ(Mandantenkontext.Mandant, QStringLiteral("MUSTER"));
    EXPECT_EQ(Mandantenkontext.Jahresindex, 7);
    EXPECT_EQ(Mandantenkontext.Mandantendatei, QStringLiteral("ZELVO0.INI"));
    EXPECT_TRUE(Mandantenkontext.Jahresordner.endsWith(QStringLiteral("MUSTER/1997/")));
}

TEST_F(Mandantenwahl, LadenEinesUngueltigenPfadsAendertNichts) {
    Mandantenliste[0].Basispfad = QStringLiteral("/gibt/es/nicht/");
    QDir(programmordner()).mkpath(QStringLiteral("x"));
    bool gesetzt = true;
    grundlage::Form87 f(nullptr, [&](bool g) { gesetzt = g; });
    f.show();
    f.jahr_klicken(7);
    f.laden();
    EXPECT_FALSE(gesetzt);
    EXPECT_EQ(Mandantenkontext.Mandant, QStringLiteral("VORHER"));
    EXPECT_EQ(Mandantenkontext.Mandantendatei, QStringLiteral("ZELVO5.INI"));
}

TEST_F(Mandantenwahl, SchluesselEingabeGekuerztGeprueftUndGespeichert) {
    grundlage::Form87 f;
    f.show();
    f.knopf_klicken(1);
    f.Text3->setFocus();
    // Typed key by key: what would make the key longer than 8 characters is refused as it is
    // typed, and said once.
    zeichen_tippen(f.Text3, QStringLiteral("NEUERNAME12"));
    EXPECT_EQ(f.Text3->text(), QStringLiteral("NEUERNAM"));
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(
        meldungen_.meldungen()[0].text,
        QStringLiteral("'NEUERNAME' ist als Mandant nicht möglich: ein Mandant wird ein Ordner und hat höchstens 8 "
                       "Zeichen, ohne Leerzeichen, Punkt, Komma und Pfadzeichen."));
    emit f.Text3->editingFinished();
    EXPECT_EQ(Mandantenliste[1].Mandant, QStringLiteral("NEUERNAM"));
    EXPECT_EQ(f.knopf1[1]->text(), QStringLiteral("NEUERNAM"));
    EXPECT_EQ(f.Text3->text(), QStringLiteral("NEUERNAM"));
    // A key set from outside the box and cut on taking it: the cut is said, with what the
    // key becomes.
    f.Text3->setText(QStringLiteral("  NEUERNAME12 "));
    emit f.Text3->editingFinished();
    ASSERT_EQ(meldungen_.meldungen().size(), 2);
    EXPECT_EQ(
        meldungen_.meldungen()[1].text,
        QStringLiteral("Ein Mandant hat höchstens 8 Zeichen: aus 'NEUERNAME12' wird 'NEUERNAM'. Sie können ihn hier "
                       "noch ändern."));
    // A key that would lead out of the base path is refused and the old one stays.
    for (const QString& boese :
         {QStringLiteral(".."), QStringLiteral("A/B"), QStringLiteral("A\\B"), QStringLiteral("A:B")}) {
        f.Text3->setText(boese);
        emit f.Text3->editingFinished();
        EXPECT_EQ(Mandantenliste[1].Mandant, QStringLiteral("NEUERNAM")) << boese.toStdString();
        EXPECT_EQ(f.Text3->text(), QStringLiteral("NEUERNAM"));
    }
    const qsizetype abgewiesen = meldungen_.meldungen().size();
    EXPECT_EQ(abgewiesen, 2 + 4);
    f.Text4->setText(QStringLiteral(" Bemerkung "));
    emit f.Text4->editingFinished();
    EXPECT_EQ(Mandantenliste[1].Bemerkung, QStringLiteral("Bemerkung"));
    meldungen_.antworten({ANTWORT_JA});
    f.abbrechen();
    ASSERT_EQ(meldungen_.meldungen().size(), abgewiesen + 1);
    EXPECT_EQ(meldungen_.meldungen().last().text, QStringLiteral("Wollen Sie die Mandanten abspeichern ?"));
    EXPECT_EQ(meldungen_.meldungen().last().titel, QStringLiteral("Sichern"));
    // Stored: read back from ZELVO.INI.
    for (auto& e : Mandantenliste) e = Mandanteneintrag{};
    mandantenliste_lesen();
    EXPECT_EQ(Mandantenliste[1].Mandant, QStringLiteral("NEUERNAM"));
    // F10: the typed key does not become the context.
    EXPECT_EQ(Mandantenkontext.Mandant, QStringLiteral("VORHER"));
}

// Another workstation adds a client in entry 6 and renames the client of entry 3 while this one
// has the window open; this one gives entry 2 a client and entry 3 a remark. "Ja" to the store
// question stores only what was changed here: the other's new client stays, and the change of
// entry 3 is refused in words naming it, the other's name standing.
TEST_F(Mandantenwahl, SpeichertNurGeaenderteEintraegeGegenDieGelesenen) {
    const QString liste = programmordner() + QStringLiteral("ZELVO.INI");
    const QString abschnitt = QStringLiteral("Mandanten");
    grundlage::Form87 f;
    f.show();
    ASSERT_TRUE(profil_schreiben_mehrere(liste, {{abschnitt, QStringLiteral("Mand 5"), QStringLiteral("NEU")},
                                                 {abschnitt, QStringLiteral("Mand 2"), QStringLiteral("ANDERS")}}));
    f.knopf1[1]->click();
    f.Text3->setFocus();
    zeichen_tippen(f.Text3, QStringLiteral("KUNDE"));
    emit f.Text3->editingFinished();
    f.knopf1[2]->click();
    f.Text4->setFocus();
    f.Text4->selectAll();
    zeichen_tippen(f.Text4, QStringLiteral("Filiale"));
    emit f.Text4->editingFinished();
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_JA});
    f.befehl2->click();
    ASSERT_EQ(meldungen_.meldungen().size(), 2);
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Wollen Sie die Mandanten abspeichern ?"));
    const QString worte = meldungen_.meldungen()[1].text;
    EXPECT_TRUE(worte.startsWith(QStringLiteral(
        "Der Mandant 'ANDERE' (Eintrag 3) ist geändert: ein anderer Benutzer hat dort 'ANDERS' mit dem Pfad ")))
        << worte.toStdString();
    EXPECT_TRUE(worte.endsWith(
        QStringLiteral(" gespeichert, nachdem er hier gelesen wurde. Diese Änderung wurde nicht gespeichert.")))
        << worte.toStdString();
    const auto gespeichert = [&](const char* schluessel) {
        return profil_lesen(liste, abschnitt, QString::fromLatin1(schluessel), QStringLiteral("<fehlt>"));
    };
    EXPECT_EQ(gespeichert("Mand 1"), QStringLiteral("KUNDE"));
    EXPECT_EQ(gespeichert("Mand 5"), QStringLiteral("NEU"));
    EXPECT_EQ(gespeichert("Mand 2"), QStringLiteral("ANDERS"));
    EXPECT_EQ(gespeichert("Name 2"), QStringLiteral("Zweite"));
    // The list in use holds the other's new client; the refused entry keeps what was typed.
    EXPECT_EQ(Mandantenliste[5].Mandant, QStringLiteral("NEU"));
    EXPECT_EQ(Mandantenliste[2].Bemerkung.trimmed(), QStringLiteral("Filiale"));
}

// The key "Elektro Kühn" as the user typed it: the blank is refused at once with one message
// that says why; the rest goes on being checked without a second message, and what is taken
// is a key that can be made as it stands.
TEST_F(Mandantenwahl, SchluesselWirdBeimTippenGeprueft) {
    grundlage::Form87 f;
    f.show();
    f.knopf_klicken(1);
    f.Text3->setFocus();
    zeichen_tippen(f.Text3, QStringLiteral("Elektro Kühn"));
    EXPECT_EQ(f.Text3->text(), QStringLiteral("ElektroK"));
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen()[0].text.startsWith(QStringLiteral("'Elektro ' ist als Mandant nicht möglich")));
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Mandant !"));
    for (const QString& zeichen : {QStringLiteral("."), QStringLiteral(","), QStringLiteral("/")}) {
        f.Text3->setCursorPosition(3);
        zeichen_tippen(f.Text3, zeichen);
        EXPECT_EQ(f.Text3->text(), QStringLiteral("ElektroK")) << zeichen.toStdString();
    }
    // Backspace and a shorter key with an umlaut: taken.
    f.Text3->selectAll();
    zeichen_tippen(f.Text3, QStringLiteral("Kühn"));
    EXPECT_EQ(f.Text3->text(), QStringLiteral("Kühn"));
    emit f.Text3->editingFinished();
    EXPECT_EQ(Mandantenliste[1].Mandant, QStringLiteral("Kühn"));
    EXPECT_EQ(meldungen_.meldungen().size(), 1);
    // A stored key that is no folder name, shown from the list: an edit that leaves it so is
    // refused back to it, never to the key shown before.
    Mandantenliste[2].Mandant = QStringLiteral("ALT X");
    f.knopf_klicken(2);
    ASSERT_EQ(f.Text3->text(), QStringLiteral("ALT X"));
    f.Text3->end(false);
    zeichen_tippen(f.Text3, QStringLiteral("Y"));
    EXPECT_EQ(f.Text3->text(), QStringLiteral("ALT X"));
    EXPECT_EQ(meldungen_.meldungen().size(), 1);
}

TEST_F(Mandantenwahl, PfadpanelFolgtDemOrdner) {
    QDir(programmordner()).mkpath(QStringLiteral("anders/MUSTER/2001"));
    grundlage::Form87 f;
    f.show();
    f.jahr_klicken(11);
    f.befehl4->click();
    EXPECT_TRUE(f.panel1->isVisible());
    EXPECT_FALSE(f.befehl1->isVisible());
    EXPECT_FALSE(f.befehl2->isVisible());
    f.ordner_waehlen(programmordner() + QStringLiteral("anders"));
    EXPECT_TRUE(f.jahr_vorhanden(11));
    EXPECT_FALSE(f.jahr_vorhanden(7));
    f.pfad_uebernehmen(true);
    EXPECT_FALSE(f.panel1->isVisible());
    EXPECT_TRUE(f.befehl2->isVisible());
    EXPECT_EQ(Mandantenliste[0].Basispfad, programmordner() + QStringLiteral("anders/"));
    EXPECT_EQ(f.Label5->text(), programmordner() + QStringLiteral("anders/"));
}

// The path panel, in front of the client's fields, hides "Abbrech." (and "Laden"): the
// buttons after them stay where they stood.
TEST_F(Mandantenwahl, PfadpanelLaesstDieKnoepfeStehen) {
    grundlage::Form87 f;
    f.show();
    f.jahr_klicken(11);
    EXPECT_TRUE(knoepfe_bleiben_stehen(f, [&] { f.befehl4->click(); }, {QStringLiteral("befehl2")}));
    EXPECT_TRUE(knoepfe_bleiben_stehen(f, [&] { f.Befehl6->click(); }, {QStringLiteral("befehl2")}));
}

TEST_F(Mandantenwahl, PfadpanelKnoepfeUndBaumWirken) {
    QDir(programmordner()).mkpath(QStringLiteral("anders/MUSTER/2001"));
    const QString vorher = Mandantenliste[0].Basispfad;
    grundlage::Form87 f;
    f.show();
    f.jahr_klicken(11);
    // "Abbrechen" of the panel leaves the path.
    f.befehl4->click();
    f.Befehl6->click();
    EXPECT_FALSE(f.panel1->isVisible());
    EXPECT_EQ(Mandantenliste[0].Basispfad, vorher);
    // A click in the tree chooses its folder, whose years are marked; "OK" takes it.
    f.befehl4->click();
    auto* modell = qobject_cast<QFileSystemModel*>(f.Dir1->model());
    ASSERT_NE(modell, nullptr);
    f.Dir1->setCurrentIndex(modell->index(programmordner() + QStringLiteral("anders")));
    EXPECT_FALSE(f.jahr_vorhanden(11));
    emit f.Dir1->clicked(f.Dir1->currentIndex());
    EXPECT_TRUE(f.jahr_vorhanden(11));
    f.befehl3->click();
    EXPECT_FALSE(f.panel1->isVisible());
    EXPECT_EQ(Mandantenliste[0].Basispfad, programmordner() + QStringLiteral("anders/"));
}
