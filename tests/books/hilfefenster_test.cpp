// The help window and the pages of the program's help folder.
#include "testhilfe.h"

#include "foundation/windows/hilfefenster.h"
#include "foundation/meldungen.h"
#include "platform/dateien.h"
#include "platform/hilfe.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTextBrowser>
#include <QUrl>

#include <utility>

namespace {
QString hilfeordner_der_quellen() {
    // The test data folder is named by its absolute path; the help pages lie beside the programs' sources.
    return QStringLiteral(ZELVO_TESTDATEN "/../../programs/ZELVO_NT/hilfe");
}
}  // namespace

class Hilfefenster : public OrdnerTest {
protected:
    void TearDown() override {
        dienstfenster_setzen({});
        hilfeanzeige_setzen({});
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("Hilfefenster")) w->close();
        OrdnerTest::TearDown();
    }
    // The help window shown; null when none is.
    static QTextBrowser* gezeigtes_fenster() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("Hilfefenster") && w->isVisible())
                return qobject_cast<QTextBrowser*>(w);
        return nullptr;
    }
    // From now on counts the notices that the function is not available in nicht_verfuegbar_.
    void nicht_verfuegbar_zaehlen() {
        Dienstfenster d;
        d.funktion_fehlt_zeigen = [this] { ++nicht_verfuegbar_; };
        dienstfenster_setzen(d);
    }
    int nicht_verfuegbar_ = 0;
};

TEST_F(Hilfefenster, JederKontextHatSeineSeite) {
    const QString ordner = hilfeordner_der_quellen();
    // The contexts the main window, the start assistant and the client window open.
    for (int kontext : {1000, 1025, 1110, 3000, 12000, 41049})
        EXPECT_FALSE(grundlage::hilfeseite(ordner, kontext).isEmpty()) << kontext;
    grundlage::hilfefenster_einrichten(ordner);
    hilfe_zeigen(3000);
    QTextBrowser* fenster = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Hilfefenster")) fenster = qobject_cast<QTextBrowser*>(w);
    ASSERT_NE(fenster, nullptr);
    EXPECT_TRUE(fenster->toPlainText().contains(QStringLiteral("Mandanten laden")));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    // A context without a page shows the notice that the function is not available.
    int nicht_verfuegbar = 0;
    Dienstfenster d;
    d.funktion_fehlt_zeigen = [&nicht_verfuegbar] { ++nicht_verfuegbar; };
    dienstfenster_setzen(d);
    hilfe_zeigen(4711);
    dienstfenster_setzen({});
    EXPECT_EQ(nicht_verfuegbar, 1);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

// A page that is a symbolic link (to a file outside the folder) is refused as every reader
// of the suite refuses a link, and said as a missing page is: the notice, no window. So is a
// page a link in a shown page leads to, and the window keeps the page it shows.
TEST_F(Hilfefenster, EineSeiteAlsVerknuepfungWirdWieEineFehlendeGesagt) {
    const QString ordner = programmordner() + QStringLiteral("hilfe");
    ASSERT_TRUE(QDir().mkpath(ordner));
    const QString draussen = programmordner() + QStringLiteral("geheim.txt");
    ASSERT_TRUE(datei_atomar_schreiben(draussen, "<p>Geheimer Inhalt</p>"));
    ASSERT_TRUE(QFile::link(draussen, ordner + QStringLiteral("/1000.html")));
    ASSERT_TRUE(QFile::link(draussen, ordner + QStringLiteral("/2000.html")));
    ASSERT_TRUE(datei_atomar_schreiben(ordner + QStringLiteral("/1110.html"),
                                       "<html><body><p>Inhalt</p><a href=\"2000.html\">weiter</a></body></html>"));
    EXPECT_TRUE(grundlage::hilfeseite(ordner, 1000).isEmpty());
    grundlage::hilfefenster_einrichten(ordner);
    nicht_verfuegbar_zaehlen();
    for (int kontext : {1000, 4711}) {
        hilfe_zeigen(kontext);
        EXPECT_EQ(gezeigtes_fenster(), nullptr) << kontext;
    }
    EXPECT_EQ(nicht_verfuegbar_, 2);
    hilfe_zeigen(1110);
    QTextBrowser* f = gezeigtes_fenster();
    ASSERT_NE(f, nullptr);
    f->setSource(QUrl(QStringLiteral("2000.html")));
    dienstfenster_setzen({});
    EXPECT_EQ(nicht_verfuegbar_, 3);
    EXPECT_TRUE(f->source().toLocalFile().endsWith(QStringLiteral("/1110.html")));
    EXPECT_TRUE(f->toPlainText().contains(QStringLiteral("Inhalt")));
    EXPECT_FALSE(f->toPlainText().contains(QStringLiteral("Geheim")));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

// A page that is a FIFO (or a folder) is never waited on: "Hilfe" returns at once and says
// the page by its name; no window opens and no notice of a missing function comes with it.
// So is a page a link in a shown page leads to, and the window keeps the page it shows.
TEST_F(Hilfefenster, EineSeiteDieKeineDateiIstWirdMitIhremNamenGesagt) {
    const QString ordner = programmordner() + QStringLiteral("hilfe");
    ASSERT_TRUE(QDir().mkpath(ordner + QStringLiteral("/2000.html")));
    const QString fifo = ordner + QStringLiteral("/1000.html");
    const QString weiter = ordner + QStringLiteral("/3000.html");
    fifo_anlegen(fifo);
    fifo_anlegen(weiter);
    ASSERT_TRUE(datei_atomar_schreiben(ordner + QStringLiteral("/1110.html"),
                                       "<html><body><p>Inhalt</p><img src=\"3000.html\"></body></html>"));
    grundlage::hilfefenster_einrichten(ordner);
    nicht_verfuegbar_zaehlen();
    for (const std::pair<int, QString>& fall :
         {std::pair{1000, fifo}, std::pair{2000, ordner + QStringLiteral("/2000.html")}}) {
        const int kontext = fall.first;
        const QString& seite = fall.second;
        meldungen_.leeren();
        EXPECT_TRUE(ohne_warten({fifo}, [kontext] { hilfe_zeigen(kontext); })) << kontext;
        EXPECT_EQ(gezeigtes_fenster(), nullptr) << kontext;
        ASSERT_EQ(meldungen_.meldungen().size(), 1) << kontext;
        EXPECT_EQ(meldungen_.meldungen().first().text, keine_datei_text(seite));
    }
    EXPECT_EQ(nicht_verfuegbar_, 0);
    // A shown page whose picture is a FIFO shows without it; its link to one is said.
    meldungen_.leeren();
    EXPECT_TRUE(ohne_warten({weiter}, [] { hilfe_zeigen(1110); }));
    QTextBrowser* f = gezeigtes_fenster();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_TRUE(ohne_warten({weiter}, [f] { f->setSource(QUrl(QStringLiteral("3000.html"))); }));
    dienstfenster_setzen({});
    EXPECT_EQ(nicht_verfuegbar_, 0);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen().first().text, keine_datei_text(weiter));
    EXPECT_TRUE(f->source().toLocalFile().endsWith(QStringLiteral("/1110.html")));
    EXPECT_TRUE(f->toPlainText().contains(QStringLiteral("Inhalt")));
}
