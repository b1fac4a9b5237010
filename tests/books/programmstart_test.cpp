// The start of the bookkeeping program, the start assistant and the host's hooks.
#include "testhilfe.h"

#include "books/buecherdateien.h"
#include "books/windows/buchhaltungshost.h"
#include "books/windows/form80a.h"
#include "books/windows/hauptfenster_aktualisieren.h"
#include "books/windows/mdiform1.h"
#include "foundation/einstellungsspeicher.h"
#include "foundation/globale.h"
#include "foundation/hostmodul.h"
#include "foundation/mandantenkontext.h"
#include "foundation/windows/Form87.h"
#include "foundation/zugriffscodes.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

class Programmstart : public OrdnerTest {
protected:
    void SetUp() override {
        OrdnerTest::SetUp();
        JahrOffen = 0;
        Jahresstatus = 0;
        Mandantenkontext = {};
        Programmversion = QStringLiteral("5.06-50.696");
        hostmodul_einrichten(buchhaltung_hostmodul());
    }
    void TearDown() override {
        QList<QPointer<QWidget>> offen;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("form80a") || w->objectName() == QLatin1String("MDIForm1") ||
                w->objectName() == QLatin1String("ZELVO_Titelbild"))
                offen << w;
        for (const QPointer<QWidget>& w : offen) delete w.data();
        hostmodul_einrichten(Hostmodul{});
        Mandantenwahl_geladen = nullptr;
        JahrOffen = 0;
        OrdnerTest::TearDown();
    }
    static form80a* assistent() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<form80a*>(w); f && f->isVisible()) return f;
        return nullptr;
    }
};

TEST_F(Programmstart, OhneKontextzeileOeffnetDerAssistent) {
    for (const QString& zeile : {QString(), QStringLiteral("ABC")}) {
        programm_start(zeile);
        MDIForm1* h = hauptfenster();
        ASSERT_NE(h, nullptr);
        EXPECT_TRUE(h->isVisible());
        EXPECT_EQ(h->windowTitle(), QStringLiteral("ZELVO NT"));
        EXPECT_EQ(JahrOffen, 0);
        form80a* a = assistent();
        ASSERT_NE(a, nullptr) << zeile.toStdString();
        EXPECT_EQ(a->Label2->text(), QStringLiteral("ZELVO NT 5.06"));
        EXPECT_FALSE(h->Zeit2->isActive());  // off while the assistant is open
        // "erst mal nichts": the assistant goes, the timer runs again.
        a->Option1[6]->click();
        a->SSCommand1->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(assistent(), nullptr);
        EXPECT_TRUE(h->Zeit2->isActive());
    }
    EXPECT_EQ(Jahresliste.size(), 35);
    EXPECT_EQ(Jahresliste.last(), QStringLiteral("2024"));
}

TEST_F(Programmstart, AssistentAusgeschaltet) {
    ini_schreiben(QStringLiteral("Allgemein"), QStringLiteral("Anzeige_Assistent_Start"), QStringLiteral("0"),
                  QStringLiteral("ZELVO_S.INI"));
    programm_start(QString());
    EXPECT_EQ(assistent(), nullptr);
}

TEST_F(Programmstart, WeiterOhneWahlOeffnetDieMandantenwahl) {
    int gewaehlt = 0;
    Hostmodul h = buchhaltung_hostmodul();
    h.mandant_auswaehlen = [&gewaehlt](int16_t) { ++gewaehlt; };
    hostmodul_einrichten(h);
    programm_start(QString());
    form80a* a = assistent();
    ASSERT_NE(a, nullptr);
    // A year open: the box, and the assistant stays.
    JahrOffen = 1;
    a->SSCommand1->click();
    EXPECT_EQ(gewaehlt, 0);
    ASSERT_FALSE(meldungen_.meldungen().isEmpty());
    EXPECT_EQ(meldungen_.meldungen().last().text, QStringLiteral("Es existiert bereits eine FIBU !"));
    EXPECT_EQ(assistent(), a);
    JahrOffen = 0;
    a->SSCommand1->click();
    EXPECT_EQ(gewaehlt, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(assistent(), nullptr);
}

TEST_F(Programmstart, AndereFensterSchliessenBehaeltDenAufrufer) {
    programm_start(QString());
    ASSERT_NE(assistent(), nullptr);
    hostmodul().andere_fenster_schliessen(80);
    EXPECT_NE(assistent(), nullptr);
    hostmodul().andere_fenster_schliessen(87);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(assistent(), nullptr);
}

TEST_F(Programmstart, MandantenwahlMitAnlegenRuftDieAnlage) {
    QDir(programmordner()).mkpath(QStringLiteral("MUSTER"));
    int angelegt = 0;
    Mandantenanlage = [&angelegt](int16_t) { ++angelegt; };
    programm_start(QString());
    QTimer::singleShot(0, [] {
        auto* f = qobject_cast<Form87*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        f->knopf_klicken(0);
        f->jahr_klicken(7);
        f->befehl5->click();
    });
    hostmodul().mandant_auswaehlen(0);
    Mandantenanlage = nullptr;
    EXPECT_EQ(angelegt, 1);
    EXPECT_EQ(NeuanlageAngefordert, -1);
    EXPECT_EQ(Mandantenkontext.Jahresindex, 7);
}
