/*
 * Checks what a program running beside the bookkeeping relies on: an account check that finds
 * nothing, the default letter type, writing into a numbered grid, saving settings through a host
 * callback, and ending by closing the main window. The code under test works on global state such
 * as the document types, the host module and the settings, so that state is put back in TearDown
 * or at the end of the test that changed it. Messages are read from the fixture's recorder
 * meldungen_, which is also given the answers to questions before they are asked.
 */
#include "foundation/windows/begleitmodul.h"
#include "foundation/windows/begleitrahmen.h"

#include "diensthilfe.h"
#include "foundation/dokumentarten.h"
#include "foundation/einstellungen_gesamt.h"
#include "foundation/einstellungsgruppen.h"
#include "foundation/einstellungswerte.h"
#include "mandantenhilfe.h"
#include "platform/inidatei.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableWidget>

class BegleitmodulTest : public DienstTest {
protected:
    // The document types are a global array that one of the tests fills, so they are emptied here
    // before the base fixture tears down its own part.
    void TearDown() override {
        for (DokumentartSatz& d : Dokumentarten) d = DokumentartSatz{};
        DienstTest::TearDown();
    }
};

TEST_F(BegleitmodulTest, KontenGibtEsNurInDerBuchhaltung) {
    bool gefunden = true;
    QString konto = QStringLiteral("1000");
    grundlage::konto_nicht_verfuegbar(gefunden, konto);
    EXPECT_FALSE(gefunden);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("In diesem Modul leider nicht verfügbar ..."));
    EXPECT_EQ(meldungen_.meldungen()[0].stil, 16);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Konto-Check"));
    // A program that sets no account check of its own finds none and says nothing.
    meldungen_.leeren();
    // Set back to true first, because the call before left it false and the check below would then
    // prove nothing.
    gefunden = true;
    hostmodul().konto_pruefen(gefunden, konto);
    EXPECT_FALSE(gefunden);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

TEST_F(BegleitmodulTest, DieVorgabeartDerBriefe) {
    grundlage::briefart_vorbelegen();
    EXPECT_EQ(Dokumentarten[0].Name, QStringLiteral("Dokument"));
    EXPECT_EQ(Dokumentarten[0].Kurzzeichen, QStringLiteral("DO"));
    EXPECT_EQ(Dokumentarten[0].Druckoption, (std::array<int16_t, 4>{0, -1, 0, 0}));
    EXPECT_EQ(Dokumentarten[1].Name, QString());
}

TEST_F(BegleitmodulTest, GitterzelleSetzen) {
    QWidget fenster;
    auto* g = new QTableWidget(3, 3, &fenster);
    // The number in the object name is what the first argument of gitter_zelle_schreiben selects.
    g->setObjectName(QStringLiteral("gitter(1)"));
    // A new QTableWidget has no items, so this first write has to create one, while the second
    // finds it and replaces its text.
    grundlage::gitter_zelle_schreiben(1, &fenster, 2, 1, QStringLiteral("B"));
    EXPECT_EQ(g->item(2, 1)->text(), QStringLiteral("B"));
    grundlage::gitter_zelle_schreiben(1, &fenster, 2, 1, QStringLiteral("C"));
    EXPECT_EQ(g->item(2, 1)->text(), QStringLiteral("C"));
    // Another grid, a row beyond the grid: passed over.
    grundlage::gitter_zelle_schreiben(0, &fenster, 0, 0, QStringLiteral("X"));
    grundlage::gitter_zelle_schreiben(1, &fenster, 5, 0, QStringLiteral("X"));
    // The cell still has no item, so the call for grid 0 did not fall through to grid 1.
    EXPECT_EQ(g->item(0, 0), nullptr);
}

TEST_F(BegleitmodulTest, DieKalkulationSpeichertIhreEinstellungenMitAllen) {
    testmandant_setzen(programmordner(), QStringLiteral("ZELVO0.INI"));
    einstellungen_laden(0);
    Hostmodul h;
    h.programm_einstellungen_schreiben = kalkeinstellungen_speichern;
    hostmodul_einrichten(h);
    Kalk_Save = -1;
    ASSERT_TRUE(einstellungen_speichern());
    // Emptied between saving and reading, so that the -1 has to come from the INI file and not
    // from a buffered value.
    profil_puffer_leeren();
    EXPECT_EQ(profil_lesen(programmordner() + QStringLiteral("ZELVO0.INI"), QStringLiteral("Mandant-FIRMA-Rechnung"),
                           QStringLiteral("Kalk_Save"), QString()),
              QStringLiteral("-1"));
    // The callback and the client context are global. Both are dropped before the settings are
    // loaded again, so that later tests do not run with this client's values.
    hostmodul_einrichten({});
    Mandantenkontext = {};
    einstellungen_laden(0);
}

namespace {

// A window that refuses to close while it holds work (as a window does whose own question
// was answered with Cancel).
class Verweigerer : public QWidget {
public:
    bool verweigern = true;

protected:
    // An ignored close event makes QWidget::close() return false and leaves the window visible; an
    // accepted one hides it.
    void closeEvent(QCloseEvent* e) override { verweigern ? e->ignore() : e->accept(); }
};

}  // namespace

// The end question's No, a window inside the main window and a top-level window that refuse
// to close: each keeps the program running, and the end runs only when all are gone.
TEST_F(BegleitmodulTest, DasEndeLaesstSichAbbrechen) {
    struct Fall {
        const char* name;
        int antwort;
        bool innen_verweigert;
        bool aussen_verweigert;
        bool endet;
    };
    const Fall faelle[] = {
        {"Nein", ANTWORT_NEIN, false, false, false},
        {"Fenster im Bereich verweigert", ANTWORT_JA, true, false, false},
        {"Fenster daneben verweigert", ANTWORT_JA, false, true, false},
        {"alle schliessen", ANTWORT_JA, false, false, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto* haupt = new grundlage::Begleithauptfenster(QStringLiteral("Probe"), QStringLiteral("Wirklich beenden ?"));
        int beendet = 0;
        haupt->beim_beenden = [&beendet] { ++beendet; };
        haupt->show();
        auto* innen = new Verweigerer;
        innen->verweigern = f.innen_verweigert;
        QMdiSubWindow* unterfenster = haupt->bereich->addSubWindow(innen);
        unterfenster->show();
        // Has no parent, so closing the main window does not reach it by itself as it would a
        // child; the end has to ask it separately.
        Verweigerer aussen;
        aussen.verweigern = f.aussen_verweigert;
        aussen.show();

        meldungen_.leeren();
        meldungen_.antworten({f.antwort});
        EXPECT_EQ(haupt->close(), f.endet);
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Wirklich beenden ?"));
        EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Ende ?"));
        EXPECT_EQ(haupt->isVisible(), !f.endet);
        EXPECT_EQ(beendet, f.endet ? 1 : 0);
        if (f.endet) {
            EXPECT_FALSE(aussen.isVisible());
            EXPECT_TRUE(haupt->bereich->subWindowList().isEmpty() || !unterfenster->isVisible());
        } else {
            // Nothing refused stays open; the end question comes again on the next try.
            EXPECT_EQ(aussen.isVisible(), f.antwort == ANTWORT_NEIN || f.aussen_verweigert);
            // Lifts both refusals, so the second close() must succeed with one new question and
            // bring the count to exactly 1.
            innen->verweigern = false;
            aussen.verweigern = false;
            meldungen_.leeren();
            meldungen_.antworten({ANTWORT_JA});
            EXPECT_TRUE(haupt->close());
            EXPECT_EQ(meldungen_.meldungen().size(), 1);
            EXPECT_EQ(beendet, 1);
            EXPECT_FALSE(aussen.isVisible());
        }
        // Deleted within the loop because the next case builds its own main window; the global
        // pointer must be null by then.
        delete haupt;
        QApplication::processEvents();
        EXPECT_EQ(grundlage::begleithauptfenster(), nullptr);
    }
}
