/*
 * Prepares a program before its first window opens, and can run a bare main window in its place.
 * The application object must exist before the setup, since the translator becomes its child. The
 * setup runs straight through and ignores whether the German texts were found, so a program
 * without them still starts. What it leaves for the database layer is a callback that runs later,
 * during waits.
 */
#include "foundation/windows/programmrahmen.h"

#include "foundation/globale.h"
#include "foundation/programmkennungen.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/dienstfenster.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/fenstergroesse.h"
#include "foundation/windows/hilfefenster.h"
#include "foundation/meldungen.h"
#include "platform/dateien.h"
#include "platform/datenbank.h"
#include "platform/windows/meldungsfenster.h"
#include "platform/windows/warteanzeige.h"
#include "platform/windows/zeigeranzeige.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMainWindow>
#include <QStatusBar>
#include <QTranslator>

#include <algorithm>

namespace grundlage {

void programm_einrichten(const QString& name, const QString& version) {
    programmkonstanten_setzen(name, version);
    Programmordner = programmordner_ermitteln();
    plattform::meldungsfenster_einrichten();
    plattform::zeigeranzeige_einrichten();
    plattform::warteanzeige_einrichten();
    plattform::klangspieler_einrichten();
    datenbankhinweis_einrichten();
    dienstfenster_einrichten();
    fenstergroesse_einrichten(true);
    vorgabeknoepfe_einrichten(true);
    qt_uebersetzung_laden();
    hilfefenster_einrichten(programmhilfe_ordner());
    Bildschirmmitte = bildschirmmitte_ermitteln();
}

void datenbankhinweis_einrichten() {
    // The function captures nothing and looks the windows up at each call, so it also serves
    // windows opened or closed after the setup.
    datenbank_wartehinweis_setzen([](const QString& hinweis) {
        statushinweis_zeigen(hinweis);
        // The status bars alone (a list painted now would read rows of the database it waits for),
        // and only while no window is being painted (the wait may start inside a list's painting,
        // where a painting at once would recurse): then at the next painting.
        const QWidgetList alle = QApplication::allWidgets();
        // Widgets of every window are asked, since the one being painted need not be a status bar.
        const bool beim_malen = std::any_of(
            alle.cbegin(), alle.cend(), [](const QWidget* w) { return w->testAttribute(Qt::WA_WState_InPaintEvent); });
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                for (QStatusBar* leiste : w->findChildren<QStatusBar*>()) {
                    if (beim_malen)
                        leiste->update();
                    else
                        leiste->repaint();
                }
    });
}

// A second call returns true at once, so the translator is never installed twice; after a failure
// the pointer stays null and a later call tries again.
bool qt_uebersetzung_laden() {
    static QTranslator* geladen = nullptr;
    if (geladen) return true;
    auto* uebersetzer = new QTranslator(qApp);
    // Qt tries the more specific name first, qtbase_de_DE, then falls back to qtbase_de.
    if (!uebersetzer->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete uebersetzer;
        return false;
    }
    // Installing does not pass ownership; the parent qApp keeps the translator alive.
    QCoreApplication::installTranslator(uebersetzer);
    geladen = uebersetzer;
    return true;
}

// The window lives on the stack until the event loop ends, and the loop's exit code is returned.
int leeres_hauptfenster_ausfuehren(QApplication& app, const QString& titel) {
    QMainWindow fenster;
    fenster.setObjectName(QStringLiteral("MDIForm1"));
    fenster.setWindowTitle(titel);
    fenster.resize(800, 600);
    fenster.show();
    return app.exec();
}

}  // namespace grundlage
