#pragma once
// A year of the client FIRMA with the chart windows' shared state reset.
#include "jahrtest.h"

#include "accounts/jahresdienste.h"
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
        Adressbuchanzeige = nullptr;
        Adressabfrage = nullptr;
        Fensteranzeige = nullptr;
        zugriffsrechte_vorbelegen();
    }
};
