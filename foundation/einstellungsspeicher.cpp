#include "foundation/einstellungsspeicher.h"

#include "foundation/meldungen.h"
#include "platform/inidatei.h"
#include "platform/laufzeit.h"

namespace {

QString lesen_mit_fehlerbox(const QString& abschnitt, const QString& schluessel, const QString& vorgabe,
                            const QString& datei) {
    try {
        return profil_lesen(datei, abschnitt, schluessel, vorgabe, 255);
    } catch (const Laufzeitfehler& f) {
        fehler_setzen(f.nummer, f.text);
        QString text =
            QStringLiteral("Ein Fehler ist aufgetreten ! Nr.:") + zahl_text(f.nummer) + QLatin1Char('\r') + f.text;
        fehler_anzeigen(text, 0, QStringLiteral("Fehler !") + zahl_text(f.nummer));
        return {};
    }
}

}  // namespace

QString ini_lesen(const QString& abschnitt, const QString& schluessel, const QString& vorgabe, const QString& datei) {
    return lesen_mit_fehlerbox(abschnitt, schluessel, vorgabe, datei);
}

double ini_zahl_lesen(const QString& abschnitt, const QString& schluessel, const QString& vorgabe,
                      const QString& datei) {
    return zahl_lesen(lesen_mit_fehlerbox(abschnitt, schluessel, vorgabe, datei));
}

double ini_ganzzahl_lesen(const QString& abschnitt, const QString& schluessel, int16_t vorgabe, const QString& datei) {
    return zahl_lesen(lesen_mit_fehlerbox(abschnitt, schluessel, zahl_text(vorgabe), datei));
}

bool ini_schreiben_ok(const QString& abschnitt, const QString& schluessel, const QString& wert, const QString& datei) {
    return profil_schreiben(datei, abschnitt, schluessel, wert);
}

QString ini_schreiben(const QString& abschnitt, const QString& schluessel, const QString& wert, const QString& datei) {
    return ini_schreiben_ok(abschnitt, schluessel, wert, datei) ? QStringLiteral("1") : QStringLiteral("0");
}

void schreibfehler_pruefen(const QString&) {}
