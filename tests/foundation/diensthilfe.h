/*
 * Puts hooks that only write into lists and strings in place of the mouse pointer, sounds, program
 * starts, service windows and main window, so a test can run service code and then compare what
 * was asked for, in order. SetUp first brings the global settings to known values, then installs
 * the hooks; TearDown takes them out again. The hooks write to members of the running test object,
 * so none may outlive it.
 */
#pragma once
// A fixture for the shared services: records what the services hand to the pointer,
// the sound player, the program start, the main window and the service windows, and
// resets the settings they read.
#include "foundation/dateidienste.h"
#include "foundation/globale.h"
#include "foundation/hostmodul.h"
#include "foundation/mandantenkontext.h"
#include "foundation/mandantenliste.h"
#include "foundation/meldungen.h"
#include "foundation/startschritte.h"
#include "platform/datentraeger.h"
#include "platform/klang.h"
#include "platform/mauszeiger.h"
#include "platform/meldung.h"
#include "platform/programmstart.h"
#include "testhilfe.h"

#include <QStringList>

class DienstTest : public OrdnerTest {
protected:
    void SetUp() override {
        OrdnerTest::SetUp();
        Bitte_Warten = 0;
        BS_Mitte = 0;
        Bildschirmmitte = 0;
        Menue_Icons_Anzeigen = 0;
        Menue_Texte_Anzeigen = 0;
        SOUND_OKOFF = 0;
        SOUND_FILE_OKOFF.clear();
        RETURN_BEEP = 0;
        Antwort = 0;
        Mandantenkontext = {};
        Mandantenliste = {};
        NeuanlageIndex = 0;
        Kopierfortschritt = 0;
        jahresliste_fuellen();
        hostmodul_einrichten({});
        // Ends a wait still open from before, while none of the recorders below is installed yet,
        // so nothing of it reaches the lists.
        warten_beenden();
        zeiger_.clear();
        klaenge_.clear();
        ereignisse_.clear();
        mauszeigeranzeige_setzen([this](int z) { zeiger_ << z; });
        klangspieler_setzen([this](const QString& d) { klaenge_ << d; });
        Programmstarter starter;
        // Reports success without starting anything; program P with arguments a and b is recorded
        // as "start P a|b".
        starter.starten = [this](const QString& p, const QStringList& a) {
            ereignisse_ << QStringLiteral("start ") + p + QLatin1Char(' ') + a.join(QLatin1Char('|'));
            return true;
        };
        starter.beenden = [this](int code) { ereignisse_ << QStringLiteral("ende ") + QString::number(code); };
        programmstarter_setzen(starter);
        // A derived fixture that wants the real windows must install its own after this SetUp, as
        // these recorders would otherwise replace them.
        Dienstfenster fenster;
        fenster.wartefenster_zeigen = [this] { ereignisse_ << QStringLiteral("Form14 zeigen"); };
        fenster.wartefenster_entladen = [this] { ereignisse_ << QStringLiteral("Form14 entladen"); };
        fenster.wartefenster_dateien_zeigen = [this](const QString& von, const QString& bis) {
            ereignisse_ << QStringLiteral("Form14 ") + von + QStringLiteral(" -> ") + bis;
        };
        fenster.kein_zugriff_zeigen = [this] {
            // ModalerDialog is read at the moment of the call, so the entry shows whether the flag
            // was already set when the window was asked for.
            ereignisse_ << QStringLiteral("Form70 modal ") + QString::number(ModalerDialog);
        };
        fenster.funktion_fehlt_zeigen = [this] {
            ereignisse_ << QStringLiteral("Form63 modal ") + QString::number(ModalerDialog);
        };
        dienstfenster_setzen(fenster);
        Hauptfensterzugang haupt;
        haupt.statustext_setzen = [this](const QString& t) { status_ = t; };
        haupt.hilfetext_setzen = [this](const QString& t) { hilfe_ = t; };
        haupt.hilfezeile_zeigen = [this](bool s) { hilfe_sichtbar_ = s; };
        hauptfensterzugang_setzen(haupt);
        // Anything a hook recorded while being installed is dropped, so the test starts with empty
        // lists.
        zeiger_.clear();
        ereignisse_.clear();
    }
    // googletest destroys the fixture after each test, and the lambdas hold its this pointer; a
    // hook left installed would write into a dead object.
    void TearDown() override {
        mauszeigeranzeige_setzen({});
        klangspieler_setzen({});
        programmstarter_setzen({});
        dienstfenster_setzen({});
        hauptfensterzugang_setzen({});
        // SetUp does not install this hook or the next; clearing them keeps one that a test set
        // itself from reaching the next test.
        speicherplatzabfrage_setzen({});
        dateiauswahlanzeige_setzen({});
        hostmodul_einrichten({});
        OrdnerTest::TearDown();
    }

    QList<int> zeiger_;
    QStringList klaenge_;
    QStringList ereignisse_;
    // The start value differs from an empty text, so a test can tell a status line set to empty
    // from one never set.
    QString status_ = QStringLiteral("<nie gesetzt>");
    QString hilfe_;
    bool hilfe_sichtbar_ = false;
};
