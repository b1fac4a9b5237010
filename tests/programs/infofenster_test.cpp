// The about box of every program of the suite, in one test program: opened through the
// "Info" entry of the program's main window (or, in the calculation and letter programs, of
// the worksheet too), showing the date of the program's version, and closed with its OK
// button. Run under the sanitizers, this finds an about box freed twice or used after it is
// gone, whichever program shows it. The article program's help strip shows its version and
// that date.
#include "eintragsprobe.h"
#include "kalkulationstest.h"

#include "programs/NEXAR_NT/MDIForm1.h"
#include "programs/ZELVO_NT/MDIForm1.h"
#include "calculation/windows/Form73.h"
#include "foundation/globale.h"
#include "foundation/hostmodul.h"
#include "foundation/meldungen.h"
#include "foundation/programmkennungen.h"
#include "foundation/windows/begleitrahmen.h"
#include "programs/LUMO_NT/Form1.h"
#include "programs/LUMO_NT/Form2.h"
#include "letters/windows/brieffenster.h"
#include "programs/ITEMO_NT/artikelhauptfenster.h"
#include "programs/ITEMO_NT/artikelhost.h"
#include "programs/NEXAR_NT/adressprogrammhost.h"
#include "programs/QUOTR_NT/MDIForm1.h"
#include "programs/QUOTR_NT/kalkulationshost.h"
#include "programs/SCRIV_NT/briefhauptfenster.h"
#include "programs/SCRIV_NT/briefhost.h"
#include "programs/SERVI_NT/kundendiensthost.h"
#include "programs/TASKV_NT/projekthost.h"
#include "programs/ZELVO_NT/buchhaltungshost.h"
#include "programs/TASKV_NT/projekthauptfenster.h"
#include "programs/SERVI_NT/MDIForm1.h"
#include "service/windows/kundendienstprogramm.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>

#include <functional>
#include <memory>

namespace {

// One road to a program's about box: the program's name as its start sets it, its hook set,
// and its main window, built and shown into `fenster`, giving
// the menu bar that holds the "Info" entry.
struct Infoweg {
    const char* programm;
    QString name;
    const char* version;
    const char* datum;  // the date of the version, as the about box shows it
    std::function<Hostmodul()> haken;
    std::function<QMenuBar*(std::unique_ptr<QWidget>& fenster)> hauptfenster;
};

template <class Fenster>
QMenuBar* zeigen(std::unique_ptr<QWidget>& fenster) {
    auto* f = new Fenster;
    fenster.reset(f);
    f->show();
    return f->menuBar();
}

// The one entry of a menu bar captioned "Info" (the "&" left out, blanks trimmed).
QAction* infoeintrag(QMenuBar* leiste) {
    QAction* gefunden = nullptr;
    int anzahl = 0;
    for (const auto& [pfad, aktion] : menueeintraege(leiste)) {
        if (pfad.section(QLatin1Char('/'), -1).remove(QLatin1Char('&')).trimmed() != QLatin1String("Info")) continue;
        gefunden = aktion;
        ++anzahl;
    }
    EXPECT_EQ(anzahl, 1);
    return gefunden;
}

class Infofenster : public KalkulationsTest {
protected:
    void TearDown() override {
        hostmodul_einrichten(Hostmodul{});
        grundlage::Begleitrahmen = {};
        KalkulationsTest::TearDown();
    }
};

TEST_F(Infofenster, JedesProgrammOeffnetUndSchliesstSeinInfofenster) {
    const Infoweg wege[] = {
        {"ZELVO_NT", QStringLiteral("ZELVO NT"), "5.06-50.696", "08.03.1997", buchhaltung_hostmodul,
         zeigen<buchhaltungsprogramm::MDIForm1>},
        {"QUOTR_NT", kalkulationsprogramm::KALKULATION_PROGRAMMNAME, "5.06-17.231", "04.03.1997",
         [] { return kalkulation_hostmodul(); }, zeigen<kalkulationsprogramm::MDIForm1>},
        // The worksheet inside it has its own menus with an "Info" of their own.
        {"QUOTR_NT, Arbeitsblatt", kalkulationsprogramm::KALKULATION_PROGRAMMNAME, "5.06-17.231", "04.03.1997",
         [] { return kalkulation_hostmodul(); },
         [](std::unique_ptr<QWidget>& fenster) {
             auto* h = new kalkulationsprogramm::MDIForm1;
             fenster.reset(h);
             h->show();
             h->arbeitsblattfenster->show();
             return h->arbeitsblatt->Menueleiste;
         }},
        {"ITEMO_NT", QStringLiteral("ITMO NT"), "5.06-09.104", "07.03.1997", artikel_hostmodul,
         zeigen<artikelprogramm::Artikelhauptfenster>},
        {"TASKV_NT", QStringLiteral("TSKV NT"), "5.06-8.079", "09.03.1997", projekt_hostmodul,
         zeigen<projektprogramm::Projekthauptfenster>},
        {"SCRIV_NT", QStringLiteral("SCRV NT"), "5.06-05.043", "08.03.1997", brief_hostmodul,
         [](std::unique_ptr<QWidget>& fenster) {
             auto* h = new schreibprogramm::Briefhauptfenster;
             fenster.reset(h);
             h->show();
             return h->arbeitsblatt()->menues;
         }},
        {"SERVI_NT", QStringLiteral("SRVTS NT -Alpha-"), "5.06-04.038", "07.03.1997", kundendienst_hostmodul,
         zeigen<kundendienstprogramm::MDIForm1>},
        {"NEXAR_NT", QStringLiteral("Kontaxa NT"), "5.06-07.047", "07.03.1997", adressprogramm_hostmodul,
         zeigen<adressprogramm::MDIForm1>},
    };
    for (const Infoweg& weg : wege) {
        SCOPED_TRACE(weg.programm);
        // The program's constants as its start sets them.
        programmkonstanten_setzen(weg.name, QString::fromLatin1(weg.version));
        hostmodul_einrichten(weg.haken ? weg.haken() : Hostmodul{});
        std::unique_ptr<QWidget> fenster;
        QMenuBar* leiste = weg.hauptfenster(fenster);
        ASSERT_NE(leiste, nullptr);
        QAction* info = infoeintrag(leiste);
        ASSERT_NE(info, nullptr);
        QString datum;
        infofenster_oeffnen_und_schliessen([info] { info->trigger(); }, weg.name, &datum);
        EXPECT_EQ(datum, QString::fromLatin1(weg.datum));
        // The main window goes as the program's end takes it, with what it still holds.
        fenster.reset();
        QApplication::processEvents();
        hostmodul_einrichten(Hostmodul{});
    }
}

// The mouse over the article program's help strip shows the program's version and its
// date in the status panel and hides the help line.
TEST_F(Infofenster, DieHilfeleisteDesArtikelprogrammsZeigtVersionUndDatum) {
    programmkonstanten_setzen(QStringLiteral("ITMO NT"), QStringLiteral("5.06-09.104"));
    artikel_hostmodul_einrichten();
    artikelprogramm::Artikelhauptfenster f;
    f.show();
    statuszeile_setzen(QStringLiteral("Artikel anlegen ..."), QStringLiteral("Neu"));
    ASSERT_TRUE(f.Label1->isVisible());
    QMouseEvent bewegung(QEvent::MouseMove, QPointF(5, 5), f.Picture1->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(f.Picture1, &bewegung);
    EXPECT_EQ(f.panel(8), QStringLiteral("5.06-09.104 07.03.1997"));
    EXPECT_FALSE(f.Label1->isVisible());
    EXPECT_FALSE(f.Label3->isVisible());
}

// The launcher bar has no about box: neither of its two views offers an "Info".
TEST_F(Infofenster, DieStartleisteHatKeines) {
    startleistenprogramm::Form1 kurz;
    startleistenprogramm::Form2 detail;
    for (QWidget* ansicht : {static_cast<QWidget*>(&kurz), static_cast<QWidget*>(&detail)}) {
        EXPECT_FALSE(ansicht->findChildren<QAbstractButton*>().isEmpty());
        for (QAbstractButton* k : ansicht->findChildren<QAbstractButton*>())
            EXPECT_FALSE(k->text().contains(QStringLiteral("Info"))) << k->objectName().toStdString();
        for (QAction* a : ansicht->findChildren<QAction*>())
            EXPECT_FALSE(a->text().contains(QStringLiteral("Info"))) << a->objectName().toStdString();
        EXPECT_EQ(ansicht->findChild<QMenuBar*>(), nullptr);
    }
}

}  // namespace
