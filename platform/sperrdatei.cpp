#include "platform/sperrdatei.h"

#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/satzdatei.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
// Opens the file (created when anlegen) and takes the lock of the whole file; false and
// the reason when the file cannot be opened or another holder keeps the lock.
bool sperre_nehmen(Satzdatei& sperre, const QString& pfad, bool anlegen, QString* fehler, int wartezeit_ms) {
    try {
        sperre.oeffnen(pfad, 1, anlegen);
        sperre.sperren_warten(wartezeit_ms);
        return true;
    } catch (const Laufzeitfehler& e) {
        if (fehler) *fehler = e.text.isEmpty() ? fehlertext(e.nummer) : e.text;
        return false;
    }
}
}  // namespace

bool datei_gesperrt_lesen(const QString& pfad, QByteArray& inhalt, QString* fehler, int wartezeit_ms) {
    inhalt.clear();
    const QString gefunden = datei_finden(pfad);
    Satzdatei sperre;
    if (!sperre_nehmen(sperre, gefunden, false, fehler, wartezeit_ms)) return false;
    QFile datei(gefunden);
    if (!datei.open(QIODevice::ReadOnly)) {
        if (fehler) *fehler = datei.errorString();
        sperre.entsperren();
        return false;
    }
    inhalt = datei.readAll();
    const bool ok = datei.error() == QFileDevice::NoError;
    if (!ok && fehler) *fehler = datei.errorString();
    sperre.entsperren();
    return ok;
}

bool datei_gesperrt_ersetzen(const QString& pfad, const QByteArray& inhalt, QString* fehler, int wartezeit_ms,
                             Dateirechte rechte) {
    const QString ziel = datei_finden(pfad);
    if (!QFileInfo::exists(ziel)) {
        // A file made for the first time: no empty file stands in for it while it is
        // written (a kill would leave that behind for a reader); its folder is held instead.
        const int ordner = ::open(QFile::encodeName(QFileInfo(ziel).absolutePath()).constData(),
                                  O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (ordner >= 0) ::flock(ordner, LOCK_EX);
        const bool ok = datei_atomar_schreiben(ziel, inhalt, fehler, rechte);
        if (ordner >= 0) ::close(ordner);
        return ok;
    }
    Satzdatei sperre;
    if (!sperre_nehmen(sperre, ziel, true, fehler, wartezeit_ms)) return false;
    const bool ok = datei_atomar_schreiben(ziel, inhalt, fehler, rechte);
    sperre.entsperren();
    return ok;
}

bool textdatei_gesperrt_lesen(const QString& pfad, QStringList& zeilen, QString* fehler, int wartezeit_ms) {
    zeilen.clear();
    QByteArray inhalt;
    if (!datei_gesperrt_lesen(pfad, inhalt, fehler, wartezeit_ms)) return false;
    zeilen = textzeilen_zerlegen(inhalt);
    return true;
}

bool textzeile_gesperrt_anhaengen(const QString& pfad, const QString& zeile, QString* fehler, int wartezeit_ms) {
    const QString ziel = datei_finden(pfad);
    Satzdatei sperre;
    if (!sperre_nehmen(sperre, ziel, true, fehler, wartezeit_ms)) return false;
    QFile datei(ziel);
    bool ok = datei.open(QIODevice::WriteOnly | QIODevice::Append);
    if (ok) {
        const QByteArray inhalt = textzeilen_verbinden({zeile});
        ok = datei.write(inhalt) == inhalt.size() && datei.flush();
    }
    if (!ok && fehler) *fehler = datei.errorString();
    datei.close();
    sperre.entsperren();
    return ok;
}

bool textdatei_gesperrt_schreiben(const QString& pfad, const QStringList& zeilen, QString* fehler,
                                  int wartezeit_ms, Dateirechte rechte) {
    return datei_gesperrt_ersetzen(pfad, textzeilen_verbinden(zeilen), fehler, wartezeit_ms, rechte);
}
