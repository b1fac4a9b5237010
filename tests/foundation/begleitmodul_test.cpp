#include "foundation/windows/begleitmodul.h"

#include "diensthilfe.h"
#include "foundation/dokumentarten.h"
#include "foundation/einstellungen_gesamt.h"
#include "foundation/einstellungswerte.h"
#include "mandantenhilfe.h"
#include "platform/inidatei.h"

#include <QTableWidget>

class BegleitmodulTest : public DienstTest {
protected:
    void TearDown() override {
        for (DokumentartSatz& d : Dokumentarten) d = DokumentartSatz{};
        DienstTest::TearDown();
    }
};

TEST_F(BegleitmodulTest, KontenGibtEsNurInDerBuchhaltung) {
    for (Begleitprogramm p : {Begleitprogramm::Kalkulation, Begleitprogramm::Briefe, Begleitprogramm::Kundendienst}) {
        meldungen_.leeren();
        hostmodul_einrichten(begleitmodul_hostmodul(p));
        bool gefunden = true;
        QString konto = QStringLiteral("1000");
        hostmodul().konto_pruefen(gefunden, konto);
        EXPECT_FALSE(gefunden);
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("In diesem Modul leider nicht verfügbar ..."));
        EXPECT_EQ(meldungen_.meldungen()[0].stil, 16);
        EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Konto-Check"));
        EXPECT_EQ(hostmodul().kontotext_bilden(3, 1), QStringLiteral("?"));
    }
    meldungen_.leeren();
    hostmodul_einrichten(begleitmodul_hostmodul(Begleitprogramm::Artikel));
    bool gefunden = true;
    QString konto;
    hostmodul().konto_pruefen(gefunden, konto);
    EXPECT_FALSE(gefunden);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

TEST_F(BegleitmodulTest, DieVorgabeartDerBriefe) {
    hostmodul_einrichten(begleitmodul_hostmodul(Begleitprogramm::Briefe));
    hostmodul().dokumentarten_vorbelegen();
    EXPECT_EQ(Dokumentarten[0].Name, QStringLiteral("Dokument"));
    EXPECT_EQ(Dokumentarten[0].Kurzzeichen, QStringLiteral("DO"));
    EXPECT_EQ(Dokumentarten[0].Druckoption, (std::array<int16_t, 4>{0, -1, 0, 0}));
    EXPECT_EQ(Dokumentarten[1].Name, QString());
}

TEST_F(BegleitmodulTest, GitterzelleSetzen) {
    QWidget fenster;
    auto* g = new QTableWidget(3, 3, &fenster);
    g->setObjectName(QStringLiteral("gitter(1)"));
    gitter_zelle_schreiben(1, &fenster, 2, 1, QStringLiteral("B"));
    EXPECT_EQ(g->item(2, 1)->text(), QStringLiteral("B"));
    gitter_zelle_schreiben(1, &fenster, 2, 1, QStringLiteral("C"));
    EXPECT_EQ(g->item(2, 1)->text(), QStringLiteral("C"));
    // Another grid, a row beyond the grid: passed over.
    gitter_zelle_schreiben(0, &fenster, 0, 0, QStringLiteral("X"));
    gitter_zelle_schreiben(1, &fenster, 5, 0, QStringLiteral("X"));
    EXPECT_EQ(g->item(0, 0), nullptr);
}

TEST_F(BegleitmodulTest, DieKalkulationSpeichertIhreEinstellungenMitAllen) {
    testmandant_setzen(programmordner(), QStringLiteral("ZELVO0.INI"));
    einstellungen_laden(0);
    hostmodul_einrichten(begleitmodul_hostmodul(Begleitprogramm::Kalkulation));
    Kalk_Save = -1;
    ASSERT_TRUE(einstellungen_speichern());
    profil_puffer_leeren();
    EXPECT_EQ(profil_lesen(programmordner() + QStringLiteral("ZELVO0.INI"), QStringLiteral("Mandant-FIRMA-Rechnung"),
                           QStringLiteral("Kalk_Save"), QString()),
              QStringLiteral("-1"));
    hostmodul_einrichten({});
    Mandantenkontext = {};
    einstellungen_laden(0);
}
