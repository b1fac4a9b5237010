#include "kalkulationstest.h"

#include "mandantenhilfe.h"

#include "calculation/documents/kalkulationseinstellungen.h"
#include "foundation/dokumentarten.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>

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

std::vector<int> geaenderte_zeilen(const std::vector<Dokumentzeile>& vorher) {
    std::vector<int> anders;
    for (size_t n = 0; n < vorher.size() && n < Dokument.Zeilen.size(); ++n)
        if (!(Dokument.Zeilen[n] == vorher[n])) anders.push_back(static_cast<int>(n));
    return anders;
}

void box_tippen(QLineEdit* box, const QString& text) {
    box->clear();
    for (QChar c : text) {
        QKeyEvent druck(QEvent::KeyPress, c == QLatin1Char(',') ? Qt::Key_Comma : 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &druck);
    }
}
