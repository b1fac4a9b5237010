// The help window and the pages of the program's help folder.
#include "testhilfe.h"

#include "foundation/windows/hilfefenster.h"
#include "foundation/meldungen.h"
#include "platform/hilfe.h"

#include <QApplication>
#include <QTextBrowser>

namespace {
QString hilfeordner_der_quellen() {
    // The test data folder is named by its absolute path; the help pages lie beside the programs' sources.
    return QStringLiteral(ZELVO_TESTDATEN "/../../programs/ZELVO_NT/hilfe");
}
}  // namespace

class Hilfefenster : public OrdnerTest {
protected:
    void TearDown() override {
        hilfeanzeige_setzen({});
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("Hilfefenster")) w->close();
        OrdnerTest::TearDown();
    }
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
