#include "foundation/nebendateilader.h"

#include "foundation/dateidienste.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "platform/dateien.h"
#include "platform/meldung.h"
#include "platform/sperrdatei.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {
// The side files of this program run that were refused on reading: their bytes are kept
// aside before a store replaces them, so that nothing the file held is lost.
QSet<QString>& unlesbare_dateien() {
    static QSet<QString> dateien;
    return dateien;
}
QString schluessel(const QString& pfad) { return QFileInfo(pfad).absoluteFilePath(); }

// A free name beside the damaged file: <file>.beschaedigt, then .beschaedigt1, ...
QString aufbewahrungsname(const QString& ziel) {
    QString name = ziel + QStringLiteral(".beschaedigt");
    for (int i = 1; name_vergeben(name); ++i) name = ziel + QStringLiteral(".beschaedigt") + QString::number(i);
    return name;
}
}  // namespace

void nebendatei_unlesbar(const QString& pfad, const QString& grund) {
    unlesbare_dateien().insert(schluessel(pfad));
    if (!grund.isEmpty()) datei_beschaedigt_melden(pfad, grund);
}

void nebendatei_gelesen(const QString& pfad) { unlesbare_dateien().remove(schluessel(pfad)); }

bool nebendatei_lesen(const QString& ordner, const QString& datei, int16_t meldung, QStringList& zeilen,
                      QString& pfad) {
    zeilen.clear();
    if (!datei_pruefen(ordner, datei, meldung)) return false;
    pfad = datei_finden(ordner_abschliessen(pfad_nativ(ordner)) + datei);
    QString fehler;
    if (textdatei_gesperrt_lesen(pfad, zeilen, &fehler)) return true;
    // Held by another program or not readable: nothing says the file is damaged, but a
    // store over it keeps its bytes aside all the same.
    nebendatei_unlesbar(pfad, {});
    meldung_zeigen(QStringLiteral("Die Datei ") + pfad + QStringLiteral(" kann nicht gelesen werden !") +
                       QLatin1Char('\r') + fehler,
                   MB_AUSRUF, Programmname);
    return false;
}

bool nebendatei_aufbewahren(const QString& ziel, bool unlesbar, QString& aufbewahrt, QString& fehler) {
    aufbewahrt.clear();
    if (!(unlesbar || unlesbare_dateien().contains(schluessel(ziel))) || !QFileInfo::exists(ziel)) return true;
    const QString name = aufbewahrungsname(ziel);
    QString grund;
    if (!datei_atomar_kopieren(ziel, name, &grund)) {
        fehler = QStringLiteral("Die nicht gelesene Datei konnte nicht als ") + name +
                 QStringLiteral(" aufbewahrt werden. ") + grund;
        return false;
    }
    aufbewahrt = name;
    return true;
}

void nebendatei_aufbewahrt_melden(const QString& ziel, const QString& aufbewahrt, const QString& titel) {
    if (aufbewahrt.isEmpty()) return;
    meldung_zeigen(QStringLiteral("Die Datei ") + ziel + QStringLiteral(", die nicht gelesen werden konnte, ist als ") +
                       aufbewahrt + QStringLiteral(" aufbewahrt."),
                   MB_INFORMATION, titel);
}

bool nebendatei_ersetzen(const QString& ziel, const QStringList& zeilen, const QString& titel, QString& fehler,
                         Dateirechte rechte) {
    if (!mandantendatei_ziel_pruefen(ziel, fehler)) return false;
    QString aufbewahrt;
    if (!nebendatei_aufbewahren(ziel, false, aufbewahrt, fehler)) return false;
    if (!textdatei_gesperrt_schreiben(ziel, zeilen, &fehler, 2000, rechte)) {
        if (!aufbewahrt.isEmpty()) QFile::remove(aufbewahrt);
        return false;
    }
    nebendatei_gelesen(ziel);
    nebendatei_aufbewahrt_melden(ziel, aufbewahrt, titel);
    return true;
}
