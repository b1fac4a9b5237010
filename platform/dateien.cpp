#include "platform/dateien.h"

#include "platform/codepage.h"
#include "platform/laufzeit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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

namespace {

QString errno_text(int err) { return QString::fromLocal8Bit(::strerror(err)); }

// Locks the whole file for this open file: a cleaner that gets the lock knows that no
// write holds the file.
bool datei_halten(int fd, bool warten) { return ::flock(fd, LOCK_EX | (warten ? 0 : LOCK_NB)) == 0; }

}  // namespace

bool ist_atomarer_rest(const QString& dateiname, const QString& name) {
    static const QRegularExpression muster(QStringLiteral("^\\.(.+)\\.[0-9a-f]{1,16}\\.tmp$"));
    const auto m = muster.match(dateiname);
    return m.hasMatch() && (name.isEmpty() || m.captured(1) == name);
}

int atomare_reste_entfernen(const QString& ordner, const QString& name) {
    int entfernt = 0;
    const QString o = ordner.endsWith(QLatin1Char('/')) ? ordner : ordner + QLatin1Char('/');
    const QStringList eintraege = QDir(o).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& e : eintraege) {
        if (!ist_atomarer_rest(e, name)) continue;
        const QByteArray pfad = QFile::encodeName(o + e);
        const int fd = ::open(pfad.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) continue;
        // A write under way holds its file; a killed one left it unheld.
        if (datei_halten(fd, false) && ::unlink(pfad.constData()) == 0) ++entfernt;
        ::close(fd);
    }
    return entfernt;
}

void nur_besitzer_lesbar(const QString& pfad, bool anlegen) {
    const QByteArray n = QFile::encodeName(pfad);
    if (anlegen) {
        const int fd = ::open(n.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::fchmod(fd, 0600);  // whatever the umask left
            ::close(fd);
            return;
        }
    }
    struct stat st {};
    if (::stat(n.constData(), &st) == 0 && (st.st_mode & 0077) != 0) ::chmod(n.constData(), st.st_mode & 0700);
}

bool datei_atomar_schreiben(const QString& pfad, const QByteArray& inhalt, QString* fehler, Dateirechte rechte) {
    QString ziel = pfad_nativ(pfad);
    const QFileInfo info(ziel);
    // A link is written through to its target, as before.
    if (info.isSymLink() && !info.symLinkTarget().isEmpty()) ziel = info.symLinkTarget();
    const QFileInfo zielinfo(ziel);
    const QString ordner = zielinfo.absolutePath() + QLatin1Char('/');
    const QString name = zielinfo.fileName();
    const auto scheitern = [fehler](const QString& text) {
        if (fehler) *fehler = text;
        return false;
    };
    if (name.isEmpty()) return scheitern(fehlertext(52));
    atomare_reste_entfernen(ordner, name);

    struct stat alt {};
    const bool vorhanden = ::stat(QFile::encodeName(ziel).constData(), &alt) == 0;
    const bool besitzer = rechte == Dateirechte::nur_besitzer;
    // Owner only from the first byte; a file that replaces another gets its rights before
    // its content; a new one of the usual kind is created as the umask gives.
    const mode_t modus = besitzer || vorhanden ? 0600 : 0666;
    QByteArray temp;
    int fd = -1;
    for (int versuch = 0; versuch < 20 && fd < 0; ++versuch) {
        temp = QFile::encodeName(ordner + QLatin1Char('.') + name + QLatin1Char('.') +
                                 QString::number(QRandomGenerator::global()->generate64(), 16) + QStringLiteral(".tmp"));
        fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, modus);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return scheitern(errno_text(errno));
    const auto abbrechen = [&](const QString& text) {
        ::unlink(temp.constData());
        ::close(fd);
        return scheitern(text);
    };
    datei_halten(fd, true);
    if (!besitzer && vorhanden && ::fchmod(fd, alt.st_mode & 07777) != 0) return abbrechen(errno_text(errno));
    qsizetype geschrieben = 0;
    while (geschrieben < inhalt.size()) {
        const ssize_t n = ::write(fd, inhalt.constData() + geschrieben, size_t(inhalt.size() - geschrieben));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return abbrechen(errno_text(errno));
        if (n == 0) return abbrechen(fehlertext(61));
        geschrieben += n;
    }
    if (::fsync(fd) != 0) return abbrechen(errno_text(errno));
    if (Schreibpruefpunkt && !Schreibpruefpunkt(pfad_nativ(pfad))) return abbrechen(fehlertext(57));
    if (::rename(temp.constData(), QFile::encodeName(ziel).constData()) != 0) return abbrechen(errno_text(errno));
    // The new name on the disk; a folder that cannot be synced keeps it in the cache.
    const int o = ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (o >= 0) {
        ::fsync(o);
        ::close(o);
    }
    ::close(fd);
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

bool textdatei_schreiben(const QString& pfad, const QStringList& zeilen, QString* fehler, Dateirechte rechte) {
    return datei_atomar_schreiben(pfad, textzeilen_verbinden(zeilen), fehler, rechte);
}
