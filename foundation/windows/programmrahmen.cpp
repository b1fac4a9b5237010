#include "foundation/windows/programmrahmen.h"

#include "foundation/globale.h"
#include "foundation/windows/fensterdienste.h"
#include "platform/dateien.h"
#include "platform/windows/meldungsfenster.h"
#include "platform/windows/zeigeranzeige.h"

#include <QApplication>
#include <QMainWindow>

void programm_einrichten(const QString& name, const QString& version) {
    Programmname = name;
    Programmversion = version;
    Programmordner = programmordner_ermitteln();
    meldungsfenster_einrichten();
    zeigeranzeige_einrichten();
    klangspieler_einrichten();
    fensterdienste_einrichten();
    Bildschirmmitte = bildschirmmitte_ermitteln();
}

int leeres_hauptfenster_ausfuehren(QApplication& app, const QString& titel) {
    QMainWindow fenster;
    fenster.setObjectName(QStringLiteral("MDIForm1"));
    fenster.setWindowTitle(titel);
    fenster.resize(800, 600);
    fenster.show();
    return app.exec();
}
