#pragma once
// A fresh client for the register tests: its folder below the program folder holds the
// register files, the three lists are empty, Auto_Save and the Euro display are off.
#include "nebendateitest.h"
#include "testhilfe.h"

#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "foundation/startschritte.h"
#include "planning/freistellungen.h"
#include "planning/vertraege.h"
#include "planning/zeitschriften.h"

#include <QDir>

// A register's list in memory written whole into its file (<pfad> and the register's extension).
inline bool vertraege_speichern(Vertragsart art, const QString& pfad) {
    return liste_ersetzen(vertragsaenderungen(art).art(), vertragsliste(art), pfad + QStringLiteral(".VER"));
}
inline bool zeitschriften_speichern(const QString& pfad) {
    return liste_ersetzen(zeitschriftenaenderungen().art(), Zeitschriftenliste, pfad + QStringLiteral(".ZEI"));
}
inline bool freistellungen_speichern(const QString& pfad) {
    return liste_ersetzen(freistellungsaenderungen().art(), Freistellungsliste, pfad + QStringLiteral(".FRE"));
}

class RegisterTest : public OrdnerTest {
protected:
    void SetUp() override {
        OrdnerTest::SetUp();
        dateinamen_vorbelegen();
        mandant_setzen(QStringLiteral("FIRMA"));
        listen_leeren();
        Auto_Save = 0;
        EURO_WAEHRUNG = 0;
        faktor_ = EURO_FAKTOR;
    }
    void TearDown() override {
        listen_leeren();
        Auto_Save = 0;
        EURO_WAEHRUNG = 0;
        EURO_FAKTOR = faktor_;
        Mandantenkontext = MandantenkontextSatz();
        OrdnerTest::TearDown();
    }
    // The client and its folder, which holds the files of all registers.
    void mandant_setzen(const QString& mandant) {
        Mandantenkontext.Basispfad = programmordner();
        Mandantenkontext.Mandant = mandant;
        Mandantenkontext.Mandantenordner = programmordner() + mandant + QLatin1Char('/');
        QDir().mkpath(Mandantenkontext.Mandantenordner);
        Versicherungen_Pfad = Zeitschriften_Pfad = Freistellungen_Pfad = Mandantenkontext.Mandantenordner;
    }
    static void listen_leeren() {
        for (Vertragsart art : {Vertragsart::Versicherungen, Vertragsart::Bausparen, Vertragsart::Sparen})
            vertragsliste(art) = Vertragsliste{};
        Zeitschriftenliste = Zeitschriftenliste_t{};
        Freistellungsliste = Freistellungsliste_t{};
    }
    QString ordner() const { return Mandantenkontext.Mandantenordner; }
    // A file of the client folder, as bytes.
    QByteArray datei(const QString& name) const { return datei_lesen(ordner() + name); }
    void datei_schreiben(const QString& name, const QByteArray& inhalt) const {
        datei_anlegen(Mandantenkontext.Mandant + QLatin1Char('/') + name, inhalt);
    }

    double faktor_ = 0;
};

// The lines joined as the files hold them: each ended by CR LF.
inline QByteArray zeilen_bytes(std::initializer_list<QByteArray> zeilen) {
    QByteArray b;
    for (const QByteArray& z : zeilen) b += z + "\r\n";
    return b;
}
