#pragma once
// What the tests of a companion program over its real windows share: no client and no
// years at the start, a count of the functions the program does not offer, its main
// window, the boxes shown, the client list of ZELVO.INI, and the program's frame and hooks
// taken back after each test. Basis is the fixture of the program's own layer.
#include "testhilfe.h"

#include "foundation/hostmodul.h"
#include "foundation/mandantenkontext.h"
#include "foundation/mandantenliste.h"
#include "foundation/meldungen.h"
#include "foundation/windows/begleitrahmen.h"
#include "platform/inidatei.h"
#include "platform/meldung.h"

#include <QApplication>

template <class Basis = OrdnerTest>
class BegleitprogrammTest : public Basis {
protected:
    void SetUp() override {
        Basis::SetUp();
        Jahresliste.clear();
        Mandantenkontext = {};
        Mandantenliste = {};
        Dienstfenster d;
        d.funktion_fehlt_zeigen = [this] { ++nicht_verfuegbar_; };
        dienstfenster_setzen(d);
    }
    void TearDown() override {
        grundlage::Begleitrahmen = {};
        hostmodul_einrichten(Hostmodul{});
        dienstfenster_setzen({});
        Mandantenkontext = {};
        Jahresliste.clear();
        Basis::TearDown();
    }
    // Closes and deletes the main window still open, without the program's end, answering
    // its question with Yes.
    void hauptfenster_schliessen() {
        if (grundlage::Begleithauptfenster* h = grundlage::begleithauptfenster()) {
            h->beim_beenden = {};
            this->meldungen_.antworten({ANTWORT_JA});
            h->close();
            delete h;
        }
        QApplication::processEvents();
    }
    grundlage::Begleithauptfenster& haupt() {
        grundlage::Begleithauptfenster* h = grundlage::begleithauptfenster();
        EXPECT_NE(h, nullptr);
        return *h;
    }
    bool meldung_gezeigt(const QString& text) const {
        for (const GezeigteMeldung& m : this->meldungen_.meldungen())
            if (m.text.contains(text)) return true;
        return false;
    }
    // The client list: entry i with key and base path.
    void mandant_eintragen(int i, const QString& mandant, const QString& pfad) {
        const QString datei = this->programmordner() + QStringLiteral("ZELVO.INI");
        profil_schreiben(datei, QStringLiteral("Mandanten"), QStringLiteral("Mand %1").arg(i), mandant);
        profil_schreiben(datei, QStringLiteral("Mandanten"), QStringLiteral("Pfad %1").arg(i), pfad);
    }

    int nicht_verfuegbar_ = 0;
};
