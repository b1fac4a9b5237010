#include "platform/sperrdatei.h"

#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/satzdatei.h"

#include <QFile>

bool datei_gesperrt_lesen(const QString& pfad, QByteArray& inhalt, QString* fehler, int wartezeit_ms) {
    inhalt.clear();
    const QString gefunden = datei_finden(pfad);
    Satzdatei sperre;
    try {
        sperre.oeffnen(gefunden, 1, false);
        sperre.sperren_warten(wartezeit_ms);
    } catch (const Laufzeitfehler& e) {
        if (fehler) *fehler = e.text.isEmpty() ? fehlertext(e.nummer) : e.text;
        return false;
    }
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

bool datei_gesperrt_ersetzen(const QString& pfad, const QByteArray& inhalt, QString* fehler, int wartezeit_ms) {
    const QString ziel = datei_finden(pfad);
    Satzdatei sperre;
    try {
        sperre.oeffnen(ziel, 1, true);
        sperre.sperren_warten(wartezeit_ms);
    } catch (const Laufzeitfehler& e) {
        if (fehler) *fehler = e.text.isEmpty() ? fehlertext(e.nummer) : e.text;
        return false;
    }
    const bool ok = datei_atomar_schreiben(ziel, inhalt, fehler);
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

bool textdatei_gesperrt_schreiben(const QString& pfad, const QStringList& zeilen, QString* fehler,
                                  int wartezeit_ms) {
    return datei_gesperrt_ersetzen(pfad, textzeilen_verbinden(zeilen), fehler, wartezeit_ms);
}
