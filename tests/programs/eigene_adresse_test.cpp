// "Stammdaten > eigene Adresse" in the three companion programs that offer it, each with its
// own hook set: the firm master data open without a box, with no account in the account
// list (these programs hold no books), and the account lookup waits for the user.
#include "eintragsprobe.h"
#include "kalkulationstest.h"

#include "calculation/windows/Form73.h"
#include "programs/QUOTR_NT/MDIForm1.h"
#include "foundation/globale.h"
#include "foundation/hostmodul.h"
#include "foundation/windows/begleitrahmen.h"
#include "letters/windows/brieffenster.h"
#include "programs/QUOTR_NT/kalkulationshost.h"
#include "programs/SCRIV_NT/briefhauptfenster.h"
#include "programs/SCRIV_NT/briefhost.h"
#include "programs/SERVI_NT/kundendiensthost.h"
#include "programs/SERVI_NT/MDIForm1.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenuBar>

#include <functional>
#include <memory>

namespace {

// One program's road to its firm master data: its hook set and its main window, built and
// shown into `fenster`, giving the menu bar that holds "eigene Adresse".
struct Stammdatenweg {
    const char* programm;
    std::function<Hostmodul()> haken;
    std::function<QMenuBar*(std::unique_ptr<QWidget>& fenster)> hauptfenster;
};

QAction* eigene_adresse(QMenuBar* leiste) {
    QAction* gefunden = nullptr;
    for (const auto& [pfad, aktion] : menueeintraege(leiste))
        if (QString(pfad).remove(QLatin1Char('&')).endsWith(QStringLiteral("Stammdaten/eigene Adresse")))
            gefunden = aktion;
    return gefunden;
}

QWidget* offenes_stammdatenfenster() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Form41") && w->isVisible()) return w;
    return nullptr;
}

class EigeneAdresse : public KalkulationsTest {
protected:
    void TearDown() override {
        hostmodul_einrichten(Hostmodul{});
        grundlage::Begleitrahmen = {};
        KalkulationsTest::TearDown();
    }
};

TEST_F(EigeneAdresse, OeffnetInJedemBegleitprogrammOhneMeldung) {
    const Stammdatenweg wege[] = {
        {"QUOTR_NT", [] { return kalkulation_hostmodul(); },
         [](std::unique_ptr<QWidget>& fenster) {
             auto* h = new kalkulationsprogramm::MDIForm1;
             fenster.reset(h);
             h->show();
             h->arbeitsblattfenster->show();
             return h->arbeitsblatt->Menueleiste;
         }},
        {"SCRIV_NT", brief_hostmodul,
         [](std::unique_ptr<QWidget>& fenster) {
             auto* h = new schreibprogramm::Briefhauptfenster;
             fenster.reset(h);
             h->show();
             return h->arbeitsblatt()->menues;
         }},
        {"SERVI_NT", kundendienst_hostmodul,
         [](std::unique_ptr<QWidget>& fenster) {
             auto* h = new kundendienstprogramm::MDIForm1;
             fenster.reset(h);
             h->show();
             return h->menuBar();
         }},
    };
    for (const Stammdatenweg& weg : wege) {
        SCOPED_TRACE(weg.programm);
        hostmodul_einrichten(weg.haken());
        std::unique_ptr<QWidget> fenster;
        QMenuBar* leiste = weg.hauptfenster(fenster);
        ASSERT_NE(leiste, nullptr);
        QAction* eintrag = eigene_adresse(leiste);
        ASSERT_NE(eintrag, nullptr);
        meldungen_.leeren();
        int gesehen = 0;
        int konten = -1;
        QStringList beim_oeffnen;
        // The window is modal in one program and free in the others: looked at once shown.
        const auto ansehen = [&](QWidget* f) {
            ++gesehen;
            for (const GezeigteMeldung& m : meldungen_.meldungen())
                beim_oeffnen << m.titel + QStringLiteral(": ") + m.text;
            auto* combo = f->findChild<QComboBox*>(QStringLiteral("Combo1"));
            konten = combo->count();
            // The user's own entry is looked up, and the program says it keeps no accounts.
            f->findChild<QListWidget*>(QStringLiteral("Outline1"))->setCurrentRow(1);
            zeichen_tippen(combo->lineEdit(), QStringLiteral("1"));
            f->close();
        };
        sobald_gezeigt(offenes_stammdatenfenster, ansehen);
        eintrag->trigger();
        for (int i = 0; i < 200 && gesehen == 0; ++i) QApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_EQ(gesehen, 1);
        EXPECT_TRUE(beim_oeffnen.isEmpty()) << beim_oeffnen.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(konten, 0);
        ASSERT_FALSE(meldungen_.meldungen().isEmpty());
        EXPECT_EQ(meldungen_.meldungen().back().titel, QStringLiteral("Konto-Check"));
        fenster.reset();
        QApplication::processEvents();
        hostmodul_einrichten(Hostmodul{});
    }
}

}  // namespace
