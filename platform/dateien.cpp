#include "platform/dateien.h"

#include "platform/codepage.h"
#include "platform/laufzeit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

QString& programmordner_umgelenkt() {
    static QString s;
    return s;
}

QString& windowsordner_umgelenkt() {
    static QString s;
    return s;
}

QString mit_schraegstrich(QString p) {
    if (!p.endsWith(QLatin1Char('/'))) p += QLatin1Char('/');
    return p;
}

}  // namespace

QString programmordner_ermitteln() {
    if (!programmordner_umgelenkt().isEmpty()) return programmordner_umgelenkt();
    QString p = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return mit_schraegstrich(p);
}

QString windowsordner_ermitteln() {
    QString p = windowsordner_umgelenkt();
    if (p.isEmpty()) {
        p = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        if (p.isEmpty()) p = QDir::homePath() + QStringLiteral("/.config");
        p += QStringLiteral("/zelvo");
    }
    p = mit_schraegstrich(p);
    QDir().mkpath(p);
    return p;
}

void ordner_umlenken(const QString& programmordner, const QString& windowsordner) {
    programmordner_umgelenkt() = programmordner.isEmpty() ? QString() : mit_schraegstrich(pfad_nativ(programmordner));
    windowsordner_umgelenkt() = windowsordner.isEmpty() ? QString() : mit_schraegstrich(pfad_nativ(windowsordner));
}

QString pfad_nativ(const QString& pfad) {
    QString p = pfad;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

QString ini_pfad(const QString& dateiname) {
    const QString p = pfad_nativ(dateiname);
    if (p.contains(QLatin1Char('/'))) return p;
    return windowsordner_ermitteln() + p;
}

QString datei_finden(const QString& pfad) {
    const QString p = pfad_nativ(pfad);
    if (p.isEmpty() || QFileInfo::exists(p)) return p;
    // Walk the components, matching each one without regard to case.
    const bool absolut = p.startsWith(QLatin1Char('/'));
    const QStringList teile = p.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString basis = absolut ? QStringLiteral("/") : QString();
    for (qsizetype i = 0; i < teile.size(); ++i) {
        const QString& teil = teile[i];
        const QString versuch = basis + teil;
        QString gefunden;
        if (teil == QLatin1String(".") || teil == QLatin1String("..") || QFileInfo::exists(versuch)) {
            gefunden = teil;
        } else {
            const QDir ordner(basis.isEmpty() ? QStringLiteral(".") : basis);
            const QStringList eintraege =
                ordner.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            for (const QString& e : eintraege) {
                if (e.compare(teil, Qt::CaseInsensitive) == 0) {
                    gefunden = e;
                    break;
                }
            }
            if (gefunden.isEmpty()) return p;
        }
        basis += gefunden;
        if (i + 1 < teile.size()) basis += QLatin1Char('/');
    }
    if (p.endsWith(QLatin1Char('/')) && !basis.endsWith(QLatin1Char('/'))) basis += QLatin1Char('/');
    return basis;
}

bool datei_existiert(const QString& pfad) {
    const QFileInfo fi(datei_finden(pfad));
    return fi.exists() && fi.isFile();
}

bool datei_atomar_schreiben(const QString& pfad, const QByteArray& inhalt, QString* fehler) {
    QSaveFile datei(pfad_nativ(pfad));
    if (!datei.open(QIODevice::WriteOnly)) {
        if (fehler) *fehler = datei.errorString();
        return false;
    }
    if (datei.write(inhalt) != inhalt.size()) {
        if (fehler) *fehler = datei.errorString();
        datei.cancelWriting();
        return false;
    }
    if (Schreibpruefpunkt && !Schreibpruefpunkt(pfad_nativ(pfad))) {
        if (fehler) *fehler = fehlertext(57);
        datei.cancelWriting();
        return false;
    }
    if (!datei.commit()) {
        if (fehler) *fehler = datei.errorString();
        return false;
    }
    return true;
}

QStringList textzeilen_zerlegen(const QByteArray& inhalt) {
    QStringList zeilen;
    qsizetype anfang = 0;
    const qsizetype n = inhalt.size();
    while (anfang < n) {
        qsizetype ende = inhalt.indexOf('\n', anfang);
        if (ende < 0) ende = n;
        qsizetype e = ende;
        if (e > anfang && inhalt[e - 1] == '\r') --e;
        zeilen.append(ansi_nach_text(inhalt.constData() + anfang, e - anfang));
        anfang = ende + 1;
    }
    return zeilen;
}

QString dateiendung_ersetzen(const QString& pfad, const QString& endung) {
    const QString p = pfad_nativ(pfad);
    const qsizetype trenner = p.lastIndexOf(QLatin1Char('/'));
    const qsizetype punkt = p.lastIndexOf(QLatin1Char('.'));
    return (punkt > trenner ? p.left(punkt) : p) + endung;
}

QByteArray textzeilen_verbinden(const QStringList& zeilen) {
    QByteArray inhalt;
    for (const QString& z : zeilen) {
        inhalt += text_nach_ansi(z);
        inhalt += "\r\n";
    }
    return inhalt;
}

bool textdatei_lesen(const QString& pfad, QStringList& zeilen) {
    zeilen.clear();
    QFile datei(datei_finden(pfad));
    if (!datei.open(QIODevice::ReadOnly)) return false;
    zeilen = textzeilen_zerlegen(datei.readAll());
    return true;
}

bool textdatei_schreiben(const QString& pfad, const QStringList& zeilen, QString* fehler) {
    return datei_atomar_schreiben(pfad, textzeilen_verbinden(zeilen), fehler);
}
