/*
 * Puts the process-wide paths, file names and client context of the customer service on the test's
 * own data folder and takes them back afterwards. The set-up builds on the database fixture, which
 * chooses the database engine first; the windows are installed last, when the globals are filled.
 * The tear-down goes the other way: windows, customer-service database, address database, then the
 * base fixture. Both row helpers work on the one global customer-service database.
 */
#include "kundendiensttest.h"

#include "addresses/adressdatenbank.h"
#include "foundation/benachrichtigung.h"
#include "foundation/einstellungswerte.h"
#include "foundation/mandantenkontext.h"
#include "foundation/startschritte.h"
#include "platform/laufzeit.h"
#include "programs/SERVI_NT/kundendiensthost.h"
#include "service/kundendienstdaten.h"
#include "foundation/windows/begleitrahmen.h"

#include <QApplication>

void KundendienstTest::SetUp() {
    DatenbankTest::SetUp();
    // A skip in the base SetUp leaves that function alone, so without this return the set-up would
    // go on with no engine chosen.
    if (IsSkipped()) return;
    Kundendienst_Pfad = datenordner();
    Dateinamen.Kundendienst = QStringLiteral("KUNDENDI");
    Mandantenkontext.Mandant = QStringLiteral("FIRMA");
    Mandantenkontext.Mandantenordner = datenordner();
    Adressen_Pfad = datenordner();
    Anlagentypen = {};
    kundendienstrahmen_einrichten();
}

void KundendienstTest::TearDown() {
    // The program's windows go as at a change of client, then the database.
    emit benachrichtigung().mandant_gewechselt();
    kundendienstdatenbank_schliessen();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Kundendienstfenster = {};
    grundlage::Begleitrahmen = {};
    Adressdatenbank.schliessen();
    DatenbankTest::TearDown();
}

int64_t KundendienstTest::objekt_anlegen(const QString& nummer, const QString& kurztext, int arbeiten) {
    EXPECT_TRUE(kundendienstdatenbank_bereitstellen());
    Recordset kd = Kundendienstdatenbank.recordset(QStringLiteral("KD"));
    kd.neu();
    kd.setzen(QStringLiteral("nummer"), text_fest(nummer, 40));
    kd.setzen(QStringLiteral("kurztext"), text_fest(kurztext, 40));
    kd.speichern();
    const int64_t nr = kd.letzte_aenderung();
    Recordset w = Kundendienstdatenbank.recordset(QStringLiteral("WARTUNG_ANLAGEN"));
    // With arbeiten 2 this adds "Arbeit 1" and "Arbeit 2", tied to the object by its number, not
    // by nr.
    for (int i = 0; i < arbeiten; ++i) {
        w.neu();
        w.setzen(QStringLiteral("nummer"), text_fest(nummer, 40));
        w.setzen(QStringLiteral("kurztext"), QStringLiteral("Arbeit %1").arg(i + 1));
        w.speichern();
    }
    return nr;
}

int64_t KundendienstTest::zeilen(const QString& tabelle) const {
    return Kundendienstdatenbank.anzahl(Abfrage{tabelle, {}, {}});
}
