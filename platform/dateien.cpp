/*
 * Finds, checks, reads, writes, copies and renames files on Linux under paths that may carry
 * backslashes or another letter case. Reads resolve the name with datei_finden and then take a
 * descriptor from gewoehnliche_datei_oeffnen, which accepts regular files only. Whole-file writes
 * run through ganz_ersetzen, which fills a locked temporary file beside the target and renames it,
 * so the old content stands until the new is complete. Most failures come back as false with a
 * reason in an optional text. Shared state is limited to the redirected folders and the two check
 * point functions.
 */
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
#include <cstdio>
#include <cstring>

namespace {

// An empty text means that the folder is not redirected. As a local static it exists from the
// first call on, whatever the order of static initialisation.
QString& programmordner_umgelenkt() {
    static QString s;
    return s;
}

QString& windowsordner_umgelenkt() {
    static QString s;
    return s;
}

// Folder paths end in a slash so that a name can be appended directly. An empty path would become
// "/", the root, which is why ordner_umlenken tests for empty first.
QString mit_schraegstrich(QString p) {
    if (!p.endsWith(QLatin1Char('/'))) p += QLatin1Char('/');
    return p;
}

}  // namespace

QString programmordner_ermitteln() {
    if (!programmordner_umgelenkt().isEmpty()) return programmordner_umgelenkt();
    // applicationDirPath needs an application object; before one exists the current folder is
    // taken.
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
    // Asking for the path also makes the folder, a redirected one too; mkpath does nothing when it
    // stands already.
    QDir().mkpath(p);
    return p;
}

// An empty argument takes that redirection back. Both paths are normalised here once, so the
// program folder can be returned as stored.
void ordner_umlenken(const QString& programmordner, const QString& windowsordner) {
    programmordner_umgelenkt() = programmordner.isEmpty() ? QString() : mit_schraegstrich(pfad_nativ(programmordner));
    windowsordner_umgelenkt() = windowsordner.isEmpty() ? QString() : mit_schraegstrich(pfad_nativ(windowsordner));
}

QString pfad_nativ(const QString& pfad) {
    QString p = pfad;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

// A name with a folder part is used as it stands: "x\a.ini" gives "x/a.ini", while "a.ini" is
// placed in the Windows folder.
QString ini_pfad(const QString& dateiname) {
    const QString p = pfad_nativ(dateiname);
    if (p.contains(QLatin1Char('/'))) return p;
    return windowsordner_ermitteln() + p;
}

// Finds a path whose letter case differs from the one on the disk: "/Daten/konto.zei" gives
// "/daten/Konto.ZEI" if those names stand there. When a component has no match the path comes back
// as asked, so a later open reports it missing and a new file gets the requested spelling.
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
        // An exact name wins over one that differs in case. "." and ".." are passed on because the
        // listing below leaves them out.
        if (teil == QLatin1String(".") || teil == QLatin1String("..") || QFileInfo::exists(versuch)) {
            gefunden = teil;
        } else {
            // A relative path starts with an empty basis, which stands for the current folder.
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
    // The split dropped a trailing slash; it is put back so that a folder path stays one.
    if (p.endsWith(QLatin1Char('/')) && !basis.endsWith(QLatin1Char('/'))) basis += QLatin1Char('/');
    return basis;
}

Dateistand dateistand(const QString& pfad) {
    Dateistand d;
    struct stat st {};
    // stat follows links, so the state is that of the file behind one. An empty path, a missing
    // file or a folder gives the default record.
    if (pfad.isEmpty() || ::stat(QFile::encodeName(pfad).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return d;
    d.vorhanden = true;
    d.geraet = static_cast<uint64_t>(st.st_dev);
    d.knoten = static_cast<uint64_t>(st.st_ino);
    d.groesse = static_cast<int64_t>(st.st_size);
    // Seconds and nanoseconds in one number, 2 s and 5 ns giving 2000000005, so that two writes
    // within one second can still be told apart.
    d.geaendert_ns = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return d;
}

void Dateiquelle::merken(const QString& datei) {
    pfad = datei;
    stand = datei.isEmpty() ? Dateistand{} : dateistand(datei_finden(datei));
}

// Compares with the state taken by merken. A file that has vanished does not count as changed, and
// an empty path has nothing to compare.
bool Dateiquelle::veraendert() const {
    if (pfad.isEmpty()) return false;
    const Dateistand jetzt = dateistand(datei_finden(pfad));
    return jetzt.vorhanden && jetzt != stand;
}

// A folder gives false; a link to a regular file gives true, because QFileInfo looks behind it.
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

// Recognises the temporary names that ganz_ersetzen makes: a point, the file name, a point, up to
// 16 hex digits of a 64-bit number and ".tmp". ".A.ZEI.1f3a.tmp" belongs to "A.ZEI"; with an empty
// name the rest of whichever file matches.
bool ist_atomarer_rest(const QString& dateiname, const QString& name) {
    static const QRegularExpression muster(QStringLiteral("^\\.(.+)\\.[0-9a-f]{1,16}\\.tmp$"));
    const auto m = muster.match(dateiname);
    return m.hasMatch() && (name.isEmpty() || m.captured(1) == name);
}

int atomare_reste_entfernen(const QString& ordner, const QString& name) {
    int entfernt = 0;
    const QString o = ordner.endsWith(QLatin1Char('/')) ? ordner : ordner + QLatin1Char('/');
    // Hidden is needed, since the temporary names begin with a point.
    const QStringList eintraege = QDir(o).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& e : eintraege) {
        if (!ist_atomarer_rest(e, name)) continue;
        const QByteArray pfad = QFile::encodeName(o + e);
        // Only a file such a write leaves: anything else under such a name is no rest of it.
        const int fd = gewoehnliche_datei_oeffnen(o + e, O_RDONLY | O_NOFOLLOW);
        if (fd < 0) continue;
        // A write under way holds its file; a killed one left it unheld.
        if (datei_halten(fd, false) && ::unlink(pfad.constData()) == 0) ++entfernt;
        ::close(fd);
    }
    return entfernt;
}

// lstat looks at the name itself; stat would follow the link and report its target. A missing name
// gives false.
bool ist_verknuepfung(const QString& pfad) {
    struct stat st {};
    return ::lstat(QFile::encodeName(pfad_nativ(pfad)).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

QString verknuepfung_text(const QString& pfad) {
    return QStringLiteral("Die Datei ") + pfad_nativ(pfad) +
           QStringLiteral(" ist eine symbolische Verknüpfung und wird nicht benutzt.");
}

// Refuses by exception instead of by return value; a name that does not exist passes.
void verknuepfung_abweisen(const QString& pfad) {
    if (ist_verknuepfung(pfad)) throw Laufzeitfehler(75, verknuepfung_text(pfad));
}

QString keine_datei_text(const QString& pfad) {
    return QStringLiteral("Die Datei ") + pfad_nativ(pfad) +
           QStringLiteral(" ist keine gewöhnliche Datei und wird nicht benutzt.");
}

// Gives a descriptor the caller must close, or -1 with errno set. A missing file leaves grund
// empty, so a caller can tell it from a real failure; something that is no regular file gives
// EINVAL.
int gewoehnliche_datei_oeffnen(const QString& pfad, int flags, QString* grund, int modus) {
    if (grund) grund->clear();
    // Without O_NONBLOCK the open of a FIFO waits for a writer, for ever when none comes.
    const int fd = ::open(QFile::encodeName(pfad).constData(), flags | O_NONBLOCK | O_CLOEXEC, modus);
    if (fd < 0) {
        // Kept at once, because building the texts below may change errno.
        const int e = errno;
        // A folder opened for writing: the system refuses it already.
        const bool ordner = e == EISDIR;
        // ELOOP can also come from a chain of links in the folders above, so the name itself is
        // looked at before it is called a link.
        if (grund && e != ENOENT)
            *grund = ordner                                                         ? keine_datei_text(pfad)
                     : e == ELOOP && (flags & O_NOFOLLOW) && ist_verknuepfung(pfad) ? verknuepfung_text(pfad)
                                                                                    : errno_text(e);
        errno = ordner ? EINVAL : e;
        return -1;
    }
    struct stat st {};
    // The check is made on the open descriptor, not on the path, so the file checked is the one
    // that will be read or written even if the name changes meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int e = errno;
        // st was zeroed, so a mode of 0 means that fstat failed, and any other that something was
        // seen which is no regular file.
        const bool gesehen = st.st_mode != 0;
        ::close(fd);
        if (grund) *grund = gesehen ? keine_datei_text(pfad) : errno_text(e);
        errno = gesehen ? EINVAL : e;
        return -1;
    }
    // A regular file: reads and writes wait as usual again.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool datei_lesend_oeffnen(QFile& datei, const QString& pfad, QString* grund) {
    const int fd = gewoehnliche_datei_oeffnen(pfad, O_RDONLY, grund);
    if (fd < 0) return false;
    // From here the QFile owns the descriptor and closes it; after a failed open it is still ours
    // to close.
    if (datei.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return true;
    if (grund) *grund = datei.errorString();
    ::close(fd);
    return false;
}

// A folder or a dangling link counts as well. The letter case is taken exactly, unlike in
// datei_existiert.
bool name_vergeben(const QString& pfad) {
    struct stat st {};
    return ::lstat(QFile::encodeName(pfad_nativ(pfad)).constData(), &st) == 0;
}

// Takes the rights of group and others away from a file, or with anlegen first tries to make an
// empty one with 0600. A name that stands already goes on to the check below.
bool nur_besitzer_lesbar(const QString& pfad, bool anlegen, QString* fehler) {
    const QString p = pfad_nativ(pfad);
    const QByteArray n = QFile::encodeName(p);
    const auto scheitern = [fehler](const QString& text) {
        if (fehler) *fehler = text;
        return false;
    };
    if (anlegen) {
        // Exclusive: a name that stands already, a dangling link too, is not made through.
        const int fd = ::open(n.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::fchmod(fd, 0600);  // whatever the umask left
            ::close(fd);
            return true;
        }
    }
    // The name itself, held without opening the file: a link is seen as such, and the close
    // of this handle gives up none of the locks this program holds on the file.
    const int fd = ::open(n.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    // Without anlegen a missing file is a success: there is nothing others could read.
    if (fd < 0) return errno == ENOENT && !anlegen ? true : scheitern(errno_text(errno));
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0;
    if (ok && S_ISLNK(st.st_mode)) {
        ::close(fd);
        return scheitern(verknuepfung_text(p));
    }
    // 0644 & 0077 is 0044, so the mode becomes 0600; a file with 0600 is left alone. fchmod
    // refuses an O_PATH handle, hence the way through /proc.
    if (ok && (st.st_mode & 0077) != 0)
        ok = ::chmod(QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(), st.st_mode & 0700) == 0;
    const int err = errno;
    ::close(fd);
    return ok ? true : scheitern(errno_text(err));
}

namespace {

// How a whole-file write makes its file.
struct Ersetzungsart {
    // nur_besitzer wins over modus: the file then keeps the 0600 it was created with.
    Dateirechte rechte = Dateirechte::wie_bisher;
    int modus = -1;          // the rights of a copy's source; -1: as rechte says
    bool pruefpunkt = true;  // the write check point is asked before the rename
    bool auf_platte = true;  // flushed to the disk, the folder's entry too
    bool ersetzen = true;    // false: a file that stands under the name is left, and the write fails
};

// Renames without replacing whatever stands under the new name: 0, or -1 and errno (EEXIST
// when the name is taken).
int umbenennen_ohne_ersetzen(const char* alt, const char* neu) {
    // The kernel checks and renames in one step, so a file that another process makes in between
    // is not replaced.
    const int r = ::renameat2(AT_FDCWD, alt, AT_FDCWD, neu, RENAME_NOREPLACE);
    // A file system that cannot refuse to replace: the name is checked first.
    if (r == 0 || errno != EINVAL) return r;
    struct stat st {};
    // lstat sees a dangling link too, so that name also counts as taken.
    if (::lstat(neu, &st) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(alt, neu);
}

// Writes a file whole: schreiben fills the temporary file beside it (an empty reason when it
// went through), which then takes the file's name in one rename. A link under the name is
// refused; the rename never writes through one either.
bool ganz_ersetzen(const QString& pfad, const Ersetzungsart& art, const std::function<QString(int fd)>& schreiben,
                   QString* fehler) {
    const QString ziel = pfad_nativ(pfad);
    const QFileInfo zielinfo(ziel);
    const QString ordner = zielinfo.absolutePath() + QLatin1Char('/');
    const QString name = zielinfo.fileName();
    const auto scheitern = [fehler](const QString& text) {
        if (fehler) *fehler = text;
        return false;
    };
    // A path that ends in a slash has no file name to write to.
    if (name.isEmpty()) return scheitern(fehlertext(52));
    if (ist_verknuepfung(ziel)) return scheitern(verknuepfung_text(ziel));
    // Clears what earlier, killed writes of this same file left behind.
    atomare_reste_entfernen(ordner, name);

    struct stat alt {};
    const bool vorhanden = ::lstat(QFile::encodeName(ziel).constData(), &alt) == 0;
    // Refused early to save the writing; the rename below decides again, as the name may be taken
    // meanwhile.
    if (vorhanden && !art.ersetzen) return scheitern(fehlertext(58));
    const bool besitzer = art.rechte == Dateirechte::nur_besitzer;
    // Owner only from the first byte; a file that replaces another (or copies one) gets its
    // rights before its content; a new one of the usual kind is created as the umask gives.
    const mode_t modus = besitzer || vorhanden || art.modus >= 0 ? 0600 : 0666;
    QByteArray temp;
    int fd = -1;
    // O_EXCL fails on a name that stands, and only then is a new random number worth a try. Other
    // errors would repeat, so they end the loop.
    for (int versuch = 0; versuch < 20 && fd < 0; ++versuch) {
        temp =
            QFile::encodeName(ordner + QLatin1Char('.') + name + QLatin1Char('.') +
                              QString::number(QRandomGenerator::global()->generate64(), 16) + QStringLiteral(".tmp"));
        fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modus);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return scheitern(errno_text(errno));
    // The reason is built before the call, so unlink and close cannot change the errno it reports.
    // The target is untouched on these paths, as they end before a rename succeeds.
    const auto abbrechen = [&](const QString& text) {
        ::unlink(temp.constData());
        ::close(fd);
        return scheitern(text);
    };
    // Held until the descriptor is closed: atomare_reste_entfernen in another process fails to get
    // the lock and leaves this file alone.
    datei_halten(fd, true);
    if (!besitzer) {
        // The source's rights come first, then those of the replaced file, else the umask's.
        // Replacing a file of 0640 creates with 0600 and sets 0640 here.
        const int rechte = art.modus >= 0 ? art.modus : vorhanden ? int(alt.st_mode & 07777) : -1;
        if (rechte >= 0 && ::fchmod(fd, mode_t(rechte)) != 0) return abbrechen(errno_text(errno));
    }
    const QString grund = schreiben(fd);
    if (!grund.isEmpty()) return abbrechen(grund);
    // The content must reach the disk before the name does; otherwise a power failure could leave
    // the name on an empty or partial file.
    if (art.auf_platte && ::fsync(fd) != 0) return abbrechen(errno_text(errno));
    // Asked last, when the content is complete; a refusal removes the temporary file and keeps the
    // old one.
    if (art.pruefpunkt && !schreibpruefpunkt_erlaubt(ziel)) return abbrechen(fehlertext(57));
    const QByteArray zielname = QFile::encodeName(ziel);
    if (!art.ersetzen && umbenennen_ohne_ersetzen(temp.constData(), zielname.constData()) != 0)
        return abbrechen(errno == EEXIST ? fehlertext(58) : errno_text(errno));
    if (art.ersetzen && ::rename(temp.constData(), zielname.constData()) != 0) return abbrechen(errno_text(errno));
    // The new name on the disk; a folder that cannot be synced keeps it in the cache.
    if (art.auf_platte) {
        const int o = ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (o >= 0) {
            ::fsync(o);
            ::close(o);
        }
    }
    ::close(fd);
    return true;
}

// Writes everything at the descriptor's end; an empty reason when it went through.
QString alles_schreiben(int fd, const char* daten, qsizetype laenge) {
    qsizetype geschrieben = 0;
    // write may take less than it was given: if 60 of 100 bytes went, the next call starts at byte
    // 60 with 40 left.
    while (geschrieben < laenge) {
        const ssize_t n = ::write(fd, daten + geschrieben, size_t(laenge - geschrieben));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno_text(errno);
        // Without this a write that takes nothing would loop without end.
        if (n == 0) return fehlertext(61);
        geschrieben += n;
    }
    return {};
}

}  // namespace

// Creates the file or replaces it. A reader that opens the name gets the old content or the whole
// new one.
bool datei_atomar_schreiben(const QString& pfad, const QByteArray& inhalt, QString* fehler, Dateirechte rechte) {
    Ersetzungsart art;
    art.rechte = rechte;
    return ganz_ersetzen(
        pfad, art, [&inhalt](int fd) { return alles_schreiben(fd, inhalt.constData(), inhalt.size()); }, fehler);
}

// The same write, but it fails when the name is taken, whether before it begins or by the time of
// the rename.
bool datei_neu_schreiben(const QString& pfad, const QByteArray& inhalt, QString* fehler, Dateirechte rechte) {
    Ersetzungsart art;
    art.rechte = rechte;
    art.ersetzen = false;
    return ganz_ersetzen(
        pfad, art, [&inhalt](int fd) { return alles_schreiben(fd, inhalt.constData(), inhalt.size()); }, fehler);
}

namespace {

// Opens the source of a copy: a regular file, never read through a link. -1 and the reason
// otherwise; st holds its rights.
int kopierquelle_oeffnen(const QString& q, struct stat& st, QString& grund) {
    const int von = gewoehnliche_datei_oeffnen(q, O_RDONLY | O_NOFOLLOW, &grund);
    if (von >= 0 && ::fstat(von, &st) != 0) {
        grund = errno_text(errno);
        ::close(von);
        return -1;
    }
    // The open leaves the reason empty for a missing file; a copy cannot do without its source, so
    // the text is added.
    if (von < 0 && grund.isEmpty()) grund = errno_text(ENOENT);
    return von;
}

// Copies the rest of von into nach: the kernel copies where the file system can, otherwise
// it is read and written. Empty when all of it went over, else the reason.
QString inhalt_kopieren(int von, int nach) {
    bool kern = true;
    for (;;) {
        if (kern) {
            // Null offsets make the kernel use and advance both file positions. The read and write
            // below can therefore go on exactly where it stopped.
            const ssize_t n = ::copy_file_range(von, nullptr, nach, nullptr, size_t(1) << 30, 0);
            if (n > 0) continue;
            if (n == 0) return QString();
            if (errno == EINTR) continue;
            // These errors say that the kernel cannot copy between these two files; others are
            // real failures and end the copy.
            if (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return errno_text(errno);
            kern = false;
        }
        char puffer[1 << 16];
        const ssize_t n = ::read(von, puffer, sizeof puffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno_text(errno);
        if (n == 0) return QString();
        const QString grund = alles_schreiben(nach, puffer, n);
        if (!grund.isEmpty()) return grund;
    }
}

}  // namespace

// Replaces the target with the source's content and rights. The write check point is not asked,
// and auf_platte false skips both flushes.
bool datei_atomar_kopieren(const QString& quelle, const QString& ziel, QString* fehler, bool auf_platte) {
    struct stat st {};
    QString grund;
    const int von = kopierquelle_oeffnen(pfad_nativ(quelle), st, grund);
    if (von < 0) {
        if (fehler) *fehler = grund;
        return false;
    }
    Ersetzungsart art;
    art.modus = int(st.st_mode & 07777);
    art.pruefpunkt = false;
    art.auf_platte = auf_platte;
    const bool ok = ganz_ersetzen(
        ziel, art, [von](int fd) { return inhalt_kopieren(von, fd); }, fehler);
    ::close(von);
    return ok;
}

bool datei_neu_kopieren(const QString& quelle, const QString& ziel, QString* fehler) {
    const QString z = pfad_nativ(ziel);
    const auto scheitern = [fehler](const QString& text) {
        if (fehler) *fehler = text;
        return false;
    };
    struct stat st {};
    QString grund;
    const int von = kopierquelle_oeffnen(pfad_nativ(quelle), st, grund);
    if (von < 0) return scheitern(grund);
    const QByteArray zielname = QFile::encodeName(z);
    // Written directly under its final name. O_EXCL makes sure that this call created the file, so
    // removing it after a failure cannot delete an older one.
    const int nach = ::open(zielname.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (nach < 0) {
        const int e = errno;
        ::close(von);
        return scheitern(e == EEXIST && ist_verknuepfung(z) ? verknuepfung_text(z) : errno_text(e));
    }
    // The rights may forbid writing, such as 0444; the descriptor is already open for it and still
    // works.
    if (::fchmod(nach, st.st_mode & 07777) != 0) grund = errno_text(errno);
    if (grund.isEmpty()) grund = inhalt_kopieren(von, nach);
    ::close(von);
    // Some file systems report a failed write only at the close. An earlier reason is kept, as it
    // came first.
    if (::close(nach) != 0 && grund.isEmpty()) grund = errno_text(errno);
    if (grund.isEmpty()) return true;
    ::unlink(zielname.constData());
    return scheitern(grund);
}

// Replaces nothing: a taken name, even a dangling link, makes it fail. Both names are used in
// their exact letter case.
bool datei_umbenennen(const QString& alt, const QString& neu, QString* fehler) {
    const QByteArray a = QFile::encodeName(pfad_nativ(alt)), n = QFile::encodeName(pfad_nativ(neu));
    if (umbenennen_ohne_ersetzen(a.constData(), n.constData()) == 0) return true;
    if (fehler)
        *fehler =
            errno == EEXIST && ist_verknuepfung(neu) ? verknuepfung_text(neu) : fehlertext(errno == EEXIST ? 58 : 75);
    return false;
}

// "a\r\nb" and "a\r\nb\r\n" both give two lines: a final line end opens no empty line, and a last
// line without one still counts. Empty content gives an empty list.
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
    // Only a point after the last slash starts an extension: "a.b/konto" keeps its whole path,
    // "a/konto.txt" loses ".txt". endung brings its own point.
    return (punkt > trenner ? p.left(punkt) : p) + endung;
}

// The last line gets its CR LF too. textzeilen_zerlegen gives the same list back if the lines hold
// no line feed and only characters of 1252.
QByteArray textzeilen_verbinden(const QStringList& zeilen) {
    QByteArray inhalt;
    for (const QString& z : zeilen) {
        inhalt += text_nach_ansi(z);
        inhalt += "\r\n";
    }
    return inhalt;
}

bool textdatei_lesen(const QString& pfad, QStringList& zeilen, QString* fehler) {
    zeilen.clear();
    QByteArray inhalt;
    if (!datei_lesen(pfad, inhalt, fehler)) return false;
    zeilen = textzeilen_zerlegen(inhalt);
    return true;
}

// Differs from textdatei_lesen in one point: a link under the file's own name is refused.
bool eigene_textdatei_lesen(const QString& pfad, QStringList& zeilen, QString* fehler) {
    zeilen.clear();
    QByteArray inhalt;
    if (!eigene_datei_lesen(pfad, inhalt, fehler)) return false;
    zeilen = textzeilen_zerlegen(inhalt);
    return true;
}

namespace {

// Reads the whole file through the descriptor the check was made on, and closes it.
bool ganz_lesen(int fd, QByteArray& inhalt, QString* fehler) {
    QByteArray puffer(1 << 16, Qt::Uninitialized);
    for (;;) {
        const ssize_t n = ::read(fd, puffer.data(), size_t(puffer.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            if (fehler) *fehler = errno_text(errno);
            ::close(fd);
            // A failed read hands out no partial content.
            inhalt.clear();
            return false;
        }
        if (n == 0) break;
        inhalt.append(puffer.constData(), n);
    }
    ::close(fd);
    return true;
}

// ganz_lesen closes the descriptor on success and on failure, so nothing is left to close here.
bool lesen_mit(const QString& pfad, int flags, QByteArray& inhalt, QString* fehler) {
    inhalt.clear();
    const int fd = gewoehnliche_datei_oeffnen(datei_finden(pfad), flags, fehler);
    return fd >= 0 && ganz_lesen(fd, inhalt, fehler);
}

}  // namespace

bool datei_lesen(const QString& pfad, QByteArray& inhalt, QString* fehler) {
    return lesen_mit(pfad, O_RDONLY, inhalt, fehler);
}

bool eigene_datei_lesen(const QString& pfad, QByteArray& inhalt, QString* fehler) {
    return lesen_mit(pfad, O_RDONLY | O_NOFOLLOW, inhalt, fehler);
}

// Hands the lines out one by one without holding the whole file. The callback stops the reading
// with false, which still counts as success. Its view points into a buffer that is used again, so
// it must copy what it wants to keep.
bool eigene_textzeilen_durchgehen(const QString& pfad, const std::function<bool(QByteArrayView zeile)>& zeile,
                                  QString* fehler) {
    const QString gefunden = datei_finden(pfad);
    const int fd = gewoehnliche_datei_oeffnen(gefunden, O_RDONLY | O_NOFOLLOW, fehler);
    if (fd < 0) return false;
    const auto abgeben = [&zeile](const char* anfang, qsizetype laenge) {
        if (laenge > 0 && anfang[laenge - 1] == '\r') --laenge;
        return zeile(QByteArrayView(anfang, laenge));
    };
    QByteArray puffer(1 << 16, Qt::Uninitialized);
    QByteArray begonnen;  // a line the block before ended in
    bool weiter = true;
    while (weiter) {
        const ssize_t n = ::read(fd, puffer.data(), size_t(puffer.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            if (fehler) *fehler = errno_text(errno);
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        // Called after each block that was read, before its lines are handed out.
        if (lesepruefpunkt()) lesepruefpunkt()(gefunden);
        const char* p = puffer.constData();
        const char* const ende = p + n;
        while (weiter) {
            const auto* lf = static_cast<const char*>(std::memchr(p, '\n', size_t(ende - p)));
            if (!lf) {
                begonnen.append(p, ende - p);
                break;
            }
            // A line that lies whole in the block is passed without a copy. One that crosses
            // blocks is joined first, so a CR at the end of one block and the LF at the start of
            // the next are still seen as one line end.
            if (begonnen.isEmpty()) {
                weiter = abgeben(p, lf - p);
            } else {
                begonnen.append(p, lf - p);
                weiter = abgeben(begonnen.constData(), begonnen.size());
                begonnen.clear();
            }
            p = lf + 1;
        }
    }
    // The last line may have no line feed; it is left out when the callback has asked to stop.
    if (weiter && !begonnen.isEmpty()) abgeben(begonnen.constData(), begonnen.size());
    ::close(fd);
    return true;
}

// One function for the whole process, unlike schreibpruefpunkt; empty until a caller assigns one.
std::function<void(const QString& pfad)>& lesepruefpunkt() {
    static std::function<void(const QString& pfad)> pruefpunkt;
    return pruefpunkt;
}

bool textdatei_schreiben(const QString& pfad, const QStringList& zeilen, QString* fehler, Dateirechte rechte) {
    return datei_atomar_schreiben(pfad, textzeilen_verbinden(zeilen), fehler, rechte);
}

// Each thread has its own, so a check set in one thread does not hold up the writes of another.
std::function<bool(const QString& pfad)>& schreibpruefpunkt() {
    static thread_local std::function<bool(const QString& pfad)> pruefpunkt;
    return pruefpunkt;
}

// With no function set, the write is allowed.
bool schreibpruefpunkt_erlaubt(const QString& pfad) { return !schreibpruefpunkt() || schreibpruefpunkt()(pfad); }
