#include "planning/registerliste.h"

#include "foundation/dateidienste.h"
#include "foundation/formate.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/textdateien.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "platform/sperrdatei.h"

#include <QFileInfo>
#include <QSet>

#include <cmath>

namespace {
// The register files of this program run that were refused on reading: their bytes are
// kept aside before a store replaces them, so that nothing the file held is lost.
QSet<QString>& unlesbare_registerdateien() {
    static QSet<QString> dateien;
    return dateien;
}
QString registerdatei_schluessel(const QString& pfad) { return QFileInfo(pfad).absoluteFilePath(); }

// A free name beside the damaged file: <file>.beschaedigt, then .beschaedigt1, ...
QString aufbewahrungsname(const QString& ziel) {
    QString name = ziel + QStringLiteral(".beschaedigt");
    for (int i = 1; QFileInfo::exists(name); ++i) name = ziel + QStringLiteral(".beschaedigt") + QString::number(i);
    return name;
}
}  // namespace

void registerdatei_unlesbar(const QString& pfad, const QString& grund) {
    unlesbare_registerdateien().insert(registerdatei_schluessel(pfad));
    if (!grund.isEmpty()) datei_beschaedigt_melden(pfad, grund);
}

void registerdatei_gelesen(const QString& pfad) { unlesbare_registerdateien().remove(registerdatei_schluessel(pfad)); }

double zahlperiode_faktor(int periode) {
    static constexpr std::array<double, ZAHLPERIODEN> faktoren = {1, 12, 52, 365, 2, 4};
    return zahlperiode_gueltig(periode) ? faktoren[size_t(periode)] : 0;
}

QString register_herkunft(const QString& ordner, const QString& name) {
    return Mandantenkontext.Mandantenordner + QLatin1Char('|') + ordner_abschliessen(pfad_nativ(ordner)).toUpper() +
           name.toUpper();
}

bool registerdatei_lesen(const QString& ordner, const QString& datei, QStringList& zeilen, QString& pfad) {
    zeilen.clear();
    if (!datei_pruefen(ordner, datei, 0)) return false;
    pfad = datei_finden(ordner_abschliessen(pfad_nativ(ordner)) + datei);
    QString fehler;
    if (textdatei_gesperrt_lesen(pfad, zeilen, &fehler)) return true;
    registerdatei_unlesbar(pfad, fehler);
    return false;
}

bool registerumfang_pruefen(const QStringList& zeilen, int kopfzeilen, int zeilen_je_satz, int hoechstens,
                            const QString& pfad, int16_t& anzahl) {
    if (zeilen.size() < kopfzeilen) {
        registerdatei_unlesbar(pfad, QStringLiteral("Die Zeile der Anzahl fehlt."));
        return false;
    }
    const double wert = std::nearbyint(zahl_lesen(zeilen[kopfzeilen - 1]));
    if (!(wert >= 0 && wert <= hoechstens)) {
        registerdatei_unlesbar(pfad, QStringLiteral("Zeile ") + QString::number(kopfzeilen) + QStringLiteral(":") +
                                           zahl_text(wert) + QStringLiteral(" Einträge, höchstens ") +
                                           QString::number(hoechstens) + QStringLiteral(" sind möglich"));
        return false;
    }
    const int n = int(wert);
    const qsizetype noetig = kopfzeilen + qsizetype(zeilen_je_satz) * (n + 1);
    if (zeilen.size() < noetig) {
        registerdatei_unlesbar(pfad, QStringLiteral("Die Datei endet nach Zeile ") + QString::number(zeilen.size()) +
                                           QStringLiteral(", ") + QString::number(noetig) +
                                           QStringLiteral(" Zeilen wären nötig."));
        return false;
    }
    anzahl = int16_t(n);
    return true;
}

Zeilenleser registersaetze(const QStringList& zeilen) {
    Zeilenleser l(zeilen);
    QString kopf;
    l.zeile(kopf);
    l.zeile(kopf);
    return l;
}

namespace {
// Stores the lines; a file refused on reading is first copied aside, and the copy is
// named once the store succeeded. False with the reason when nothing was stored.
bool registerdatei_ersetzen(const QString& ziel, const QStringList& zeilen, const QString& titel, QString& fehler) {
    const QString schluessel = registerdatei_schluessel(ziel);
    QString aufbewahrt;
    if (unlesbare_registerdateien().contains(schluessel) && QFileInfo::exists(ziel)) {
        aufbewahrt = aufbewahrungsname(ziel);
        if (!QFile::copy(ziel, aufbewahrt)) {
            fehler = QStringLiteral("Die nicht gelesene Datei konnte nicht als ") + aufbewahrt +
                     QStringLiteral(" aufbewahrt werden.");
            return false;
        }
    }
    if (!textdatei_gesperrt_schreiben(ziel, zeilen, &fehler)) {
        if (!aufbewahrt.isEmpty()) QFile::remove(aufbewahrt);
        return false;
    }
    unlesbare_registerdateien().remove(schluessel);
    if (!aufbewahrt.isEmpty())
        meldung_zeigen(QStringLiteral("Die Datei ") + ziel + QStringLiteral(", die nicht gelesen werden konnte, ist als ") +
                           aufbewahrt + QStringLiteral(" aufbewahrt."),
                       MB_INFORMATION, titel);
    return true;
}
}  // namespace

bool registerdatei_schreiben(const QString& pfad, const QStringList& zeilen, const QString& titel) {
    QString fehler;
    const QString ziel = datei_existiert(pfad) ? datei_finden(pfad) : pfad_nativ(pfad);
    if (registerdatei_ersetzen(ziel, zeilen, titel, fehler)) return true;
    constexpr int nummer = 75;
    QString text = QStringLiteral("Ein Fehler ist aufgetreten !") + QLatin1Char('\r') + fehlertext(nummer) +
                   QLatin1Char('\r') + QStringLiteral("Die Datei ") + ziel + QStringLiteral(" wurde nicht gespeichert.");
    if (!fehler.isEmpty()) text += QLatin1Char(' ') + fehler;
    fehler_anzeigen(text, MB_KRITISCH, titel + QStringLiteral(": Fehler !") + zahl_text(nummer));
    return false;
}

QString registerdatum_text(double tag) {
    // Day numbers of the years 100 to 9999; anything else (a foreign file) shows no date.
    if (!(tag >= -657434 && tag < 2958466)) return {};
    return datum_aus_tagnummer(int64_t(std::floor(tag))).toString(QStringLiteral("dd.MM.yyyy"));
}

bool registerdatum_lesen(const QString& text, double& tag) {
    const QDate d = datum_lesen(text);
    if (!d.isValid()) return false;
    tag = double(tagnummer(d));
    return true;
}
