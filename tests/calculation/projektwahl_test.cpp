// The project window of the project database in the calculation program: opened as a
// normal window from the worksheet's master-data menu and the main window's "Taskvero",
// and for a pick from the header dialog's "P", each driven by control names.
#include "kalkulationstest.h"
#include "steuerelemente.h"

#include "articles/artikeluebergabe.h"
#include "calculation/windows/Form73.h"
#include "programs/QUOTR_NT/MDIForm1.h"
#include "calculation/windows/form104.h"
#include "programs/QUOTR_NT/kalkulationshost.h"
#include "calculation/windows/projektauswahl.h"
#include "foundation/benachrichtigung.h"
#include "foundation/einstellungswerte.h"
#include "foundation/hostmodul.h"
#include "foundation/startschritte.h"
#include "foundation/windows/fensterdienste.h"
#include "projects/projektdatenbank.h"
#include "projects/windows/Form201.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>

using namespace kalkulation;
using namespace kalkulationsprogramm;

namespace {

// Runs the action on the project window once it is shown modally.
void projektwahl_sobald(std::function<void(projekte::Form201*)> aktion) {
    sobald_gezeigt([] { return static_cast<QWidget*>(projekte::projektstammfenster()); },
                   [aktion](QWidget* w) { aktion(static_cast<projekte::Form201*>(w)); });
}

// A double click on the project's list entry: the pick.
void projektwahl_doppelklick(projekte::Form201* f, const QString& nummer) {
    const auto treffer = f->List1->findItems(nummer, Qt::MatchStartsWith);
    ASSERT_FALSE(treffer.isEmpty()) << nummer.toStdString();
    emit f->List1->itemDoubleClicked(treffer.first());
}

class Projektwahl : public KalkulationsTest {
protected:
    void SetUp() override {
        KalkulationsTest::SetUp();
        projektdatenbank_schliessen();
        Projekt_Pfad = mandantenordner();
        Dateinamen.Projekt = QStringLiteral("PROJEKT");
        Uebergabemerker = false;
        projektfenster_installieren();
        // A new client's database is announced and created at its first opening.
        ASSERT_TRUE(projektdatenbank_sicherstellen());
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        EXPECT_EQ(meldungen_.meldungen()[0].text,
                  QStringLiteral("Datenbank nicht vorhanden, Datenbank wird angelegt !"));
        projekt(QStringLiteral("P1"), QStringLiteral("Neubau"));
        projekt(QStringLiteral("P2"), QStringLiteral("Altbau"));
        meldungen_.leeren();
    }
    void TearDown() override {
        projektdatenbank_schliessen();
        Projektfenster = {};
        Projekt_Pfad.clear();
        KalkulationsTest::TearDown();
    }
    static void projekt(const QString& nummer, const QString& kurztext) {
        Recordset r = Projektdatenbank.recordset(QStringLiteral("PROJEKT"));
        r.neu();
        r.setzen(QStringLiteral("nummer"), nummer);
        r.setzen(QStringLiteral("kurztext"), kurztext);
        r.speichern();
    }
};

}  // namespace

TEST_F(Projektwahl, KopfdialogUebernimmtNurEinGewaehltesProjekt) {
    Dokument.Kopf.Projektnummer = QStringLiteral("ALT");
    Dokument.Kopf.Projektname = QStringLiteral("Altes Projekt");
    form104 d;
    auto* nummer = kind<QLineEdit>(d, "Text13");
    auto* name = kind<QLineEdit>(d, "Text14");
    ASSERT_EQ(nummer->text(), QStringLiteral("ALT"));
    // Closed by its close box after an earlier pick: the boxes keep what they hold.
    Uebergabemerker = true;
    projekte::Projektauswahl = {QStringLiteral("P9"), QStringLiteral("Vorher")};
    projektwahl_sobald([](projekte::Form201* f) {
        EXPECT_TRUE(f->isModal());
        f->close();
    });
    kind<QPushButton>(d, "Command2")->click();
    EXPECT_EQ(nummer->text(), QStringLiteral("ALT"));
    EXPECT_EQ(name->text(), QStringLiteral("Altes Projekt"));
    // The closed window is unloaded when the program's event loop gets back control.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // "Abbrechen" hands nothing over either.
    projektwahl_sobald([](projekte::Form201* f) { f->Command3D1->click(); });
    kind<QPushButton>(d, "Command2")->click();
    EXPECT_EQ(nummer->text(), QStringLiteral("ALT"));

    projektwahl_sobald([](projekte::Form201* f) { projektwahl_doppelklick(f, QStringLiteral("P2")); });
    kind<QPushButton>(d, "Command2")->click();
    EXPECT_EQ(nummer->text(), QStringLiteral("P2"));
    EXPECT_EQ(name->text(), QStringLiteral("Altbau"));
    EXPECT_FALSE(projekte::projektstammfenster() && projekte::projektstammfenster()->isVisible());
    // Taken into the header by OK only.
    EXPECT_EQ(Dokument.Kopf.Projektnummer, QStringLiteral("ALT"));
    kind<QPushButton>(d, "befehl1")->click();
    EXPECT_EQ(Dokument.Kopf.Projektnummer, QStringLiteral("P2"));
    EXPECT_EQ(Dokument.Kopf.Projektname, QStringLiteral("Altbau"));
}

// The pick hands over what the project table's columns hold (number 10, name 40), in
// the calculation's head as in the letter's.
TEST_F(Projektwahl, DieWahlUebergibtWasDieSpaltenFassen) {
    form104 d;
    projektwahl_sobald([](projekte::Form201* f) {
        projekte::Projektauswahl = {QStringLiteral("P-123456789-X"), QString(45, QLatin1Char('n'))};
        Uebergabemerker = true;
        f->hide();
    });
    kind<QPushButton>(d, "Command2")->click();
    EXPECT_EQ(kind<QLineEdit>(d, "Text13")->text(), QStringLiteral("P-12345678"));
    EXPECT_EQ(kind<QLineEdit>(d, "Text14")->text(), QString(40, QLatin1Char('n')));
}

// A stored header whose project name is longer than its box keeps the name's beginning, as a
// typed one does, and the box says that the rest was not taken; a name that fits shows no note.
TEST_F(Projektwahl, EinLangerGespeicherterProjektnameBehaeltSeinenAnfangUndSagtDenRest) {
    const QString anfang = QStringLiteral("Neubau Mehrfamilienhaus Lindenstraße 12");
    ASSERT_EQ(anfang.size(), 39);
    for (const QString& rest : {QString(), QStringLiteral("a"), QStringLiteral("a, 2. Bauabschnitt")}) {
        SCOPED_TRACE(rest.toStdString());
        Dokument.Kopf.Projektnummer = QStringLiteral("P1");
        Dokument.Kopf.Projektname = anfang + rest;
        form104 d;
        d.show();
        QApplication::processEvents();
        auto* name = kind<QLineEdit>(d, "Text14");
        ASSERT_EQ(name->maxLength(), 40);
        EXPECT_EQ(name->text(), (anfang + rest).left(40));
        EXPECT_EQ(grundlage::laengenhinweis(kind<QLineEdit>(d, "Text13")), nullptr);
        if (rest.size() <= 1) {
            EXPECT_EQ(grundlage::laengenhinweis(name), nullptr);
            continue;
        }
        QLabel* hinweis = laengenhinweis_pruefen(&d, name, 40);
        ASSERT_NE(hinweis, nullptr);
        EXPECT_TRUE(hinweis->text().contains(QStringLiteral("nicht übernommen")));
        // Taken by OK as the box shows it.
        kind<QPushButton>(d, "befehl1")->click();
        EXPECT_EQ(Dokument.Kopf.Projektname, anfang + QStringLiteral("a"));
    }
}

TEST_F(Projektwahl, ProjektverwaltungUndTaskveroZeigenDasProjektfenster) {
    const auto offen = [] {
        projekte::Form201* f = projekte::projektstammfenster();
        return f && f->isVisible() && !f->isModal();
    };
    {
        Form73 f;
        f.menuepunkt(QStringLiteral("&Projekt/&Stammdaten/&Projektverwaltung"))->trigger();
        ASSERT_TRUE(offen());
        EXPECT_EQ(projekte::projektstammfenster()->List1->count(), 2);
        // A change of client unloads it with the database.
        kalkulation_hostmodul_einrichten();
        emit benachrichtigung().mandant_gewechselt();
        QApplication::processEvents();
        EXPECT_EQ(projekte::projektstammfenster(), nullptr);
        EXPECT_FALSE(Projektdatenbank_offen);
        hostmodul_einrichten({});
    }
    auto h = std::make_unique<MDIForm1>();
    auto* taskvero = h->findChild<QAction*>(QStringLiteral("Taskvero"));
    ASSERT_NE(taskvero, nullptr);
    taskvero->trigger();
    ASSERT_TRUE(offen());
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    projekte::projektstammfenster()->close();
}
