/*
 * Gives each structure test a fresh client year: SetUp clears the global tables, loads the default
 * structures and points the client context into the test's program folder. TearDown clears the
 * same globals, so no test sees the accounts or paths of the one before. The helpers fill chart
 * slots in memory and build year paths and file contents.
 */
#include "gliederungstest.h"

#include "foundation/mandantenkontext.h"
#include "foundation/startschritte.h"
#include "platform/codepage.h"
#include "platform/laufzeit.h"

#include <QDir>

void gliederungszustand_zuruecksetzen() {
    Gliederungen = GliederungenSatz();
    Exportgliederung = ExportgliederungSatz();
    Kontenkennungen = {};
    for (auto& klasse : Kontentabelle)
        for (auto& k : klasse) k = KontoSatz();
}

void GliederungTest::SetUp() {
    OrdnerTest::SetUp();
    // Cleared first because standardgliederung_anlegen leaves lines beyond its last one untouched,
    // so old lines would survive there.
    gliederungszustand_zuruecksetzen();
    standardgliederung_anlegen();
    Mandantenkontext.Basispfad = programmordner();
    Mandantenkontext.Mandant = QStringLiteral("FIRMA");
    Mandantenkontext.Mandantenordner = programmordner() + QStringLiteral("FIRMA/");
    Mandantenkontext.Jahresordner = programmordner() + QStringLiteral("FIRMA/2024/");
    QDir().mkpath(Mandantenkontext.Jahresordner);
    dateiauswahlanzeige_setzen({});
}

void GliederungTest::TearDown() {
    gliederungszustand_zuruecksetzen();
    Mandantenkontext = MandantenkontextSatz();
    dateiauswahlanzeige_setzen({});
    OrdnerTest::TearDown();
}

KontoSatz& GliederungTest::konto_eintragen(int klasse, int slot, const QString& nummer, int16_t art1, int16_t art3) {
    KontoSatz& k = Kontentabelle[static_cast<size_t>(klasse)][static_cast<size_t>(slot)];
    k = KontoSatz();
    // Numbers are padded to five characters: "1400" is stored as "1400 ".
    k.Nummer = text_fest(nummer, 5);
    k.Klasse = static_cast<int16_t>(klasse);
    k.Frei = 1;
    k.Art1 = art1;
    k.Art3 = art3;
    return k;
}

QString GliederungTest::jahrespfad(const QString& name) const { return Mandantenkontext.Jahresordner + name; }

QByteArray GliederungTest::zeilen_bytes(const QStringList& zeilen) {
    QByteArray b;
    for (const QString& z : zeilen) b += text_nach_ansi(z) + "\r\n";
    return b;
}
