#include "kalkulationstest.h"

#include "mandantenhilfe.h"

#include "calculation/documents/kalkulationseinstellungen.h"
#include "foundation/dokumentarten.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"

#include <QDir>

void KalkulationsTest::SetUp() {
    OrdnerTest::SetUp();
    QDir().mkpath(mandantenordner());
    testmandant_setzen(programmordner(), QStringLiteral("ZELVO0.INI"));
    Dokument = Kalkulationsdokument{};
    Dokument.Stundensaetze = {60, 80, 45};
    Dokument_gespeichert = -1;
    Vorbereitete_Zeile = {};
    Neue_Zeilenart = ZA_POSITION;
    Aktuelle_Zeile = 0;
    Anzeige = {};
    Dokumentname.clear();
    Nettosumme = Bruttosumme = 0;
    MWST_1 = 15;
    Kalk_Info = 0;
    Kalk_KommaStellen = 2;
    EURO_WAEHRUNG = 0;
    EURO_FAKTOR = 0.529;
    Adressen_Pfad = programmordner();
    Verrechnungssatz = {};
    Kalkulationsdruck = {};
    for (DokumentartSatz& d : Dokumentarten) d = DokumentartSatz{};
}

void KalkulationsTest::TearDown() {
    Mandantenkontext = {};
    EURO_WAEHRUNG = 0;
    Anzeige = {};
    OrdnerTest::TearDown();
}

Dokumentzeile position(double menge, double material, double faktor) {
    Dokumentzeile z;
    z.Zeilenart = ZA_POSITION;
    z.Menge = menge;
    z.Material = material;
    z.Faktor_Material = faktor;
    return z;
}

Dokumentzeile zeile_der_art(int16_t art, const QString& langtext) {
    Dokumentzeile z;
    z.Zeilenart = art;
    z.Langtext = langtext;
    return z;
}

void dokument_fuellen(const std::vector<Dokumentzeile>& zeilen) {
    for (size_t i = 0; i < zeilen.size(); ++i) Dokument.zeile(int(i) + 1) = zeilen[i];
    Dokument.Zeilenanzahl = static_cast<int16_t>(zeilen.size());
}
