/*
 * Runs one and the same reset on both sides of a test, after the year fixture is set up and before
 * it is torn down, so shared selections, texts and ports changed by a test do not reach the next
 * one.
 */
#pragma once
// A year of the client FIRMA with the chart windows' shared state reset.
#include "jahrtest.h"

#include "accounts/kontenports.h"
#include "accounts/jahresdienste.h"
#include "foundation/hostmodul.h"
#include "accounts/kontenplan_export.h"
#include "accounts/kontoauswahl.h"
#include "accounts/nachbardienste.h"
#include "accounts/ust_erklaerung.h"
#include "foundation/zugriffscodes.h"

class KontenTest : public JahrTest {
protected:
    void SetUp() override {
        JahrTest::SetUp();
        zuruecksetzen();
    }
    void TearDown() override {
        zuruecksetzen();
        JahrTest::TearDown();
    }
    static void zuruecksetzen() {
        aktuelle_klasse = 0;
        Kontoauswahl = {};
        Auszugsart = 0;
        Blattname.clear();
        Kurzplanwahl.clear();
        Suchbegriff.clear();
        Systemkonten = SystemkontenSatz();
        for (auto& klasse : Exportkontentabelle)
            for (auto& k : klasse) k = KontoSatz();
        Kontenplantext.clear();
        UstTabelleAufgebaut = false;
        Kontenports.adressbuch_anzeigen = nullptr;
        Kontenports.adresse_lesen = nullptr;
        // An empty function instead of a null one: a request to show a window can still be called
        // and does nothing.
        hostmodul().fenster_zeigen = [](const QString&) {};
        zugriffsrechte_vorbelegen();
    }
};
