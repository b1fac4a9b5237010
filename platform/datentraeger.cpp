/*
 * Answers how much space is free for a path, from an installed query if there is one, else from
 * the volume of the nearest existing folder, and gives the Qt folders without trailing slash.
 */
#include "platform/datentraeger.h"

#include "platform/dateien.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStorageInfo>

namespace {
Speicherplatzabfrage& speicherplatzabfrage() {
    static Speicherplatzabfrage a;
    return a;
}

// The size check keeps the root "/" whole.
QString ohne_schraegstrich(QString p) {
    while (p.size() > 1 && p.endsWith(QLatin1Char('/'))) p.chop(1);
    return p;
}
}  // namespace

int64_t freier_speicherplatz(const QString& pfad) {
    if (speicherplatzabfrage()) return speicherplatzabfrage()(pfad);
    QString p = datei_finden(pfad_nativ(pfad));
    // The volume of the nearest folder that exists.
    QFileInfo fi(p);
    // For /a/b/c where only /a exists, p climbs to /a/b and then /a; the root is its own parent,
    // which ends the climb.
    while (!p.isEmpty() && !fi.exists()) {
        const QString oben = fi.absolutePath();
        if (oben == fi.absoluteFilePath()) break;
        p = oben;
        fi = QFileInfo(p);
    }
    if (p.isEmpty() || !fi.exists()) return -1;
    const QStorageInfo speicher(p);
    if (!speicher.isValid()) return -1;
    return speicher.bytesAvailable();
}

void speicherplatzabfrage_setzen(Speicherplatzabfrage abfrage) { speicherplatzabfrage() = std::move(abfrage); }

QString bibliotheksordner_ermitteln() { return ohne_schraegstrich(QLibraryInfo::path(QLibraryInfo::LibrariesPath)); }

QString pluginordner_ermitteln() { return ohne_schraegstrich(QLibraryInfo::path(QLibraryInfo::PluginsPath)); }
