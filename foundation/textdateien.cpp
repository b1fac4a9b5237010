#include "foundation/textdateien.h"

#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "platform/sperrdatei.h"

#include <cmath>


bool Zeilenleser::oeffnen(const QString& pfad, QString& kennung) {
    zeilen_.clear();
    naechste_ = 0;
    schaden_.clear();
    if (!textdatei_lesen(datei_finden(pfad), zeilen_)) return false;
    kennung.clear();
    posten(kennung);
    return true;
}

bool Zeilenleser::zeile(QString& feld) {
    if (ende()) {
        zu_kurz_ = true;
        return false;
    }
    feld = zeilen_[naechste_++];
    return true;
}

bool Zeilenleser::text(QString& feld, int breite) {
    QString z;
    if (!zeile(z)) return false;
    feld = text_fest(z, breite);
    return true;
}

void Zeilenleser::schaden_setzen(qsizetype zeile, const QString& was) {
    if (schaden_.isEmpty()) schaden_ = QStringLiteral("Zeile ") + QString::number(zeile) + QStringLiteral(": ") + was;
}

bool Zeilenleser::zahlzeile(double& wert) {
    QString z;
    if (!zeile(z)) return false;
    if (zahl_endlich_lesen(z, wert)) return true;
    schaden_setzen(naechste_, QStringLiteral("\"") + z.trimmed() + QStringLiteral("\" ist keine gültige Zahl"));
    return false;
}

bool Zeilenleser::ganzzahl(int16_t& feld) {
    double wert = 0;
    if (!zahlzeile(wert)) return false;
    try {
        feld = ganzzahl16(wert);
        return true;
    } catch (const Laufzeitfehler&) {
        schaden_setzen(naechste_, QStringLiteral("Zahl") + zahl_text(wert) + QStringLiteral(" zu groß"));
        return false;
    }
}

bool Zeilenleser::zahl(double& feld, double von, double bis) {
    double wert = 0;
    if (!zahlzeile(wert)) return false;
    if (wert < von || wert > bis) {
        schaden_setzen(naechste_, QStringLiteral("Zahl") + zahl_text(wert) + QStringLiteral(" außerhalb des Bereichs"));
        return false;
    }
    feld = wert;
    return true;
}

bool Zeilenleser::tagnummer(double& feld) { return zahl(feld, -657434, 2958465); }

bool Zeilenleser::betrag(double& feld) { return zahl(feld, -1e13, 1e13); }

bool zahl_endlich_lesen(const QString& text, double& wert) {
    // The forms a foreign writer gives an infinite or undefined number, which the old runtime
    // would have read as 0 or as its leading digits.
    QString t = text.trimmed();
    if (t.startsWith(QLatin1Char('+')) || t.startsWith(QLatin1Char('-'))) t = t.mid(1).trimmed();
    if (t.startsWith(QLatin1String("inf"), Qt::CaseInsensitive) || t.startsWith(QLatin1String("nan"), Qt::CaseInsensitive) ||
        t.contains(QLatin1Char('#')))
        return false;
    wert = zahl_lesen(text);
    return std::isfinite(wert);
}

bool Zeilenleser::posten(QString& feld) {
    QString z;
    if (!zeile(z)) return false;
    const qsizetype komma = z.indexOf(QLatin1Char(','));
    feld = trimmen(komma < 0 ? z : z.left(komma));
    return true;
}

bool Zeilenleser::anzahl(int16_t& feld, int hoechstens, const QString& pfad) {
    const qsizetype nummer = naechste_ + 1;
    int16_t wert = 0;
    if (!ganzzahl(wert)) {
        if (!schaden_.isEmpty()) datei_beschaedigt_melden(pfad, schaden_);
        return false;
    }
    if (wert < 0 || wert > hoechstens) {
        schaden_ = QStringLiteral("Zeile ") + QString::number(nummer) + QStringLiteral(": ") + QString::number(wert) +
                   QStringLiteral(" Einträge, höchstens ") + QString::number(hoechstens) + QStringLiteral(" sind möglich");
        datei_beschaedigt_melden(pfad, schaden_);
        return false;
    }
    feld = wert;
    return true;
}

bool kennung_ab(const QString& tag, const QString& mindestens) { return QString::compare(tag, mindestens) >= 0; }

QString zahlposten(double wert) { return zahl_text(wert) + QLatin1Char(' '); }

QString ordner_abschliessen(const QString& ordner) {
    if (ordner.isEmpty() || ordner.endsWith(QLatin1Char('/')) || ordner.endsWith(QLatin1Char('\\'))) return ordner;
    return ordner + QLatin1Char('/');
}

bool textdatei_sichern(const QString& pfad, const QStringList& zeilen, Dateirechte rechte) {
    QString fehler;
    // An existing file keeps the spelling it has on disk.
    const QString ziel = datei_existiert(pfad) ? datei_finden(pfad) : pfad;
    if (textdatei_schreiben(ziel, zeilen, &fehler, rechte)) return true;
    speicherfehler_zeigen(pfad, fehler);
    return false;
}

bool textdatei_gesperrt_sichern(const QString& pfad, const QStringList& zeilen) {
    QString fehler;
    const QString ziel = datei_existiert(pfad) ? datei_finden(pfad) : pfad;
    if (textdatei_gesperrt_schreiben(ziel, zeilen, &fehler)) return true;
    speicherfehler_zeigen(pfad, fehler);
    return false;
}

void speicherfehler_zeigen(const QString& pfad, const QString& fehler) {
    // The standard error box of a store, with the file concerned.
    constexpr int nummer = 75;
    QString text = QStringLiteral("Ein Fehler ist aufgetreten ! Nr.:") + zahl_text(nummer) + QLatin1Char('\r') +
                   fehlertext(nummer) + QLatin1Char('\r') + QStringLiteral("Die Datei ") + pfad +
                   QStringLiteral(" wurde nicht gespeichert.");
    if (!fehler.isEmpty()) text += QLatin1Char(' ') + fehler;
    fehler_anzeigen(text, 0, QStringLiteral("Fehler !") + zahl_text(nummer));
}

void datei_beschaedigt_melden(const QString& pfad, const QString& grund) {
    meldung_zeigen(QStringLiteral("Die Datei ") + pfad + QStringLiteral(" ist beschädigt und wird nicht gelesen !") +
                       QLatin1Char('\r') + grund,
                   MB_AUSRUF, Programmname);
}
