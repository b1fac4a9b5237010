/*
 * Runs one catalogue import with the settings held in the wizard's globals. Both entry points
 * merely pick the record format; the shared function checks the file, opens the article database,
 * runs the import and leaves the outcome in the global report.
 */
#include "catalog_import/katalogeinlesen.h"

#include "articles/artikeldatenbank.h"
#include "catalog_import/artikelspeicher.h"
#include "catalog_import/datanorm.h"
#include "catalog_import/eldanorm.h"
#include "foundation/meldungen.h"

#include <QFileInfo>

namespace {

int16_t katalog_einlesen(Katalogformat& format, const QString& ordner, const QString& datei) {
    // Reset before the checks, so that an early return does not leave the last run's figures on
    // the done page.
    Letzter_Katalogbericht = {};
    const QString pfad = katalogdatei_pfad(ordner, datei);
    const QFileInfo info(pfad);
    if (datei.trimmed().isEmpty() || !info.exists() || info.isDir()) {
        Letzter_Katalogbericht.datei_fehlt = true;
        return 0;
    }
    if (!artikeldatenbank_oeffnen(0, 0)) return 0;
    Katalogrueckmeldung stumm;
    // The silent feedback is a local of this function because the run keeps working through the
    // reference until it returns.
    Katalogrueckmeldung& rueck = Katalogstatus ? *Katalogstatus : stumm;
    try {
        Artikelspeicher speicher(Artikeldatenbank);
        Katalogimport lauf(format, speicher, rueck);
        // Errors of the read loop come back inside this report; the catch below takes those thrown
        // before that loop.
        Letzter_Katalogbericht = lauf.ausfuehren(pfad, Katalogeinstellung, Eldanorm_Versionsmerkmal);
    } catch (const Laufzeitfehler& f) {
        Letzter_Katalogbericht.fehler = QStringLiteral("%1 %2").arg(f.nummer).arg(f.text);
        Letzter_Katalogbericht.abgebrochen = true;
    }
    // An error that ended the run (a file that cannot be read, a write the database
    // refused) is shown once; the blocks written before it stay.
    if (!Letzter_Katalogbericht.fehler.isEmpty())
        fehlerbox_zeigen(QStringLiteral("Fehler !"), 0, Letzter_Katalogbericht.fehler);
    return Letzter_Katalogbericht.bis_zum_ende ? -1 : 0;
}

}  // namespace

int16_t datanorm_einlesen(const QString&, const QString& ordner, const QString& datei) {
    Datanormformat format;
    return katalog_einlesen(format, ordner, datei);
}

int16_t eldanorm_einlesen(const QString&, const QString& ordner, const QString& datei) {
    Eldanormformat format;
    return katalog_einlesen(format, ordner, datei);
}
