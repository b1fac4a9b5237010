#include "platform/sperrdatei.h"

#include "platform/codepage.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/satzdatei.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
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

// The lock of the file that stands under the name now. A holder may have removed or
// replaced the file while this one waited for the lock of the old one: then the name is
// opened anew, so that nothing is written into a file nobody reads any more.
bool sperre_am_namen_nehmen(Satzdatei& sperre, const QString& pfad, bool anlegen, QString* fehler, int wartezeit_ms) {
    for (int versuch = 0; versuch < 50; ++versuch) {
        if (!sperre_nehmen(sperre, pfad, anlegen, fehler, wartezeit_ms)) return false;
        struct stat st {};
        const bool vorhanden = ::lstat(QFile::encodeName(pfad).constData(), &st) == 0;
        if (vorhanden && sperre.kennung() == std::pair<uint64_t, uint64_t>(uint64_t(st.st_dev), uint64_t(st.st_ino)))
            return true;
        sperre.entsperren();
        sperre.schliessen();
        if (!vorhanden && !anlegen) {
            if (fehler) *fehler = fehlertext(53);
            return false;
        }
    }
    if (fehler) *fehler = fehlertext(70);
    return false;
}

// Writes neu over the line alt that begins at anfang, the characters in which they differ
// only, and flushes it; a line of another length, or a write that fails, leaves alt.
void zeile_ueberschreiben(Satzdatei& datei, int64_t anfang, const QByteArray& alt, const QByteArray& neu) {
    if (neu.size() != alt.size()) return;
    qsizetype von = 0, bis = alt.size();
    while (von < bis && alt[von] == neu[von]) ++von;
    while (bis > von && alt[bis - 1] == neu[bis - 1]) --bis;
    if (von == bis) return;
    try {
        datei.schreiben_bytes(anfang + von, neu.constData() + von, size_t(bis - von));
        datei.sync();
    } catch (const Laufzeitfehler&) {
    }
}

// Everything from the file's first byte on, read through the open handle.
bool sperrdatei_inhalt(const Satzdatei& datei, QByteArray& inhalt, QString* fehler) {
    try {
        inhalt.resize(qsizetype(datei.laenge_bytes()));
        inhalt.resize(qsizetype(datei.lesen_bytes(0, inhalt.data(), size_t(inhalt.size()))));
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
    // Read through the handle that holds the lock: the file locked is the file read.
    const bool ok = sperrdatei_inhalt(sperre, inhalt, fehler);
    if (!ok) inhalt.clear();
    sperre.entsperren();
    return ok;
}

Ordnersperre::Ordnersperre(const QString& pfad)
    : fd_(::open(QFile::encodeName(QFileInfo(pfad).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ >= 0) {
        while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
}

Ordnersperre::~Ordnersperre() {
    if (fd_ >= 0) {
        ::flock(fd_, LOCK_UN);
        ::close(fd_);
    }
}

bool datei_gesperrt_ersetzen(const QString& pfad, const QByteArray& inhalt, QString* fehler, int wartezeit_ms,
                             Dateirechte rechte) {
    const QString ziel = datei_finden(pfad);
    if (!QFileInfo::exists(ziel)) {
        // A file made for the first time: no empty file stands in for it while it is written (a
        // kill would leave that behind for a reader); its folder is held instead.
        const Ordnersperre ordner(ziel);
        return datei_atomar_schreiben(ziel, inhalt, fehler, rechte);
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

bool textzeile_gesperrt_anhaengen(const QString& pfad, const QString& zeile, QString* fehler, int wartezeit_ms,
                                  Dateirechte rechte, const std::function<bool()>& danach, const QString& bestaetigt,
                                  const QByteArray& abriss) {
    const QString ziel = datei_finden(pfad);
    if (rechte == Dateirechte::nur_besitzer) nur_besitzer_lesbar(ziel, true);
    Satzdatei sperre;
    if (!sperre_am_namen_nehmen(sperre, ziel, true, fehler, wartezeit_ms)) return false;
    bool ok = true;
    int64_t vorher = -1, anfang = -1;  // the file's length before, where the line begins
    try {
        vorher = sperre.laenge_bytes();
        QByteArray inhalt;
        char letztes = '\n';
        if (vorher > 0 && sperre.lesen_bytes(vorher - 1, &letztes, 1) != 1) throw Laufzeitfehler(62);
        if (letztes == '\r')
            inhalt = "\n";
        else if (letztes != '\n')
            inhalt = abriss + "\r\n";
        anfang = vorher + inhalt.size();
        inhalt += textzeilen_verbinden({zeile});
        sperre.schreiben_bytes(vorher, inhalt.constData(), size_t(inhalt.size()));
        sperre.sync();
    } catch (const Laufzeitfehler& e) {
        if (fehler) *fehler = e.text.isEmpty() ? fehlertext(e.nummer) : e.text;
        ok = false;
    }
    if (ok && danach && !danach()) ok = false;
    if (ok && !bestaetigt.isNull())
        zeile_ueberschreiben(sperre, anfang, text_nach_ansi(zeile), text_nach_ansi(bestaetigt));
    if (!ok) {
        // A line written in part (a full disk), or one whose second file failed, is taken
        // back: the file ends as it did.
        try {
            if (vorher >= 0 && sperre.laenge_bytes() > vorher) {
                sperre.kuerzen(vorher);
                sperre.sync();
            }
        } catch (const Laufzeitfehler&) {
        }
    }
    sperre.entsperren();
    return ok;
}

bool datei_gesperrt_uebernehmen(const QString& pfad, const std::function<bool(const QByteArray&)>& uebernehmen,
                                QString* fehler, int wartezeit_ms) {
    const QString ziel = datei_finden(pfad);
    Satzdatei sperre;
    if (!sperre_am_namen_nehmen(sperre, ziel, false, fehler, wartezeit_ms)) return false;
    QByteArray inhalt;
    bool ok = sperrdatei_inhalt(sperre, inhalt, fehler) && uebernehmen(inhalt);
    if (ok && !QFile::remove(ziel)) {
        if (fehler) *fehler = fehlertext(75);
        ok = false;
    }
    sperre.entsperren();
    return ok;
}

bool datei_gesperrt_umschreiben(const QString& pfad,
                                const std::function<bool(QByteArray& inhalt, QString* fehler)>& umschreiben,
                                QString* fehler, int wartezeit_ms, Dateirechte rechte, bool anlegen) {
    const QString ziel = datei_finden(pfad);
    if (anlegen && !QFileInfo::exists(ziel)) {
        const Ordnersperre ordner(ziel);
        if (!QFileInfo::exists(ziel)) {
            // Made for the first time: written whole from the empty content, never left empty.
            QByteArray neu;
            return umschreiben(neu, fehler) && datei_atomar_schreiben(ziel, neu, fehler, rechte);
        }
    }
    if (rechte == Dateirechte::nur_besitzer && anlegen) nur_besitzer_lesbar(ziel, true);
    Satzdatei sperre;
    if (!sperre_am_namen_nehmen(sperre, ziel, anlegen, fehler, wartezeit_ms)) return false;
    QByteArray inhalt;
    bool ok = sperrdatei_inhalt(sperre, inhalt, fehler);
    if (ok) {
        QByteArray neu = inhalt;
        ok = umschreiben(neu, fehler) && (neu == inhalt || datei_atomar_schreiben(ziel, neu, fehler, rechte));
    }
    sperre.entsperren();
    return ok;
}

bool textzeilen_gesperrt_voranstellen(const QString& pfad, const QStringList& zeilen, QString* fehler, int wartezeit_ms,
                                      Dateirechte rechte) {
    if (zeilen.isEmpty()) return true;
    return datei_gesperrt_umschreiben(
        pfad,
        [&zeilen](QByteArray& inhalt, QString*) {
            inhalt.prepend(textzeilen_verbinden(zeilen));
            return true;
        },
        fehler, wartezeit_ms, rechte, true);
}

bool datei_gesperrt_umbenennen(const QString& pfad, const QString& neuer_pfad, QString* fehler, int wartezeit_ms) {
    const QString ziel = datei_finden(pfad);
    Satzdatei sperre;
    if (!sperre_am_namen_nehmen(sperre, ziel, false, fehler, wartezeit_ms)) return false;
    const bool ok = datei_umbenennen(ziel, neuer_pfad, fehler);
    try {
        if (ok) Satzdatei::ordner_sync(QFileInfo(ziel).absolutePath());
    } catch (const Laufzeitfehler&) {
        // The new name stands; a folder that cannot be synced keeps it in the cache.
    }
    sperre.entsperren();
    return ok;
}

bool textdatei_gesperrt_schreiben(const QString& pfad, const QStringList& zeilen, QString* fehler, int wartezeit_ms,
                                  Dateirechte rechte) {
    return datei_gesperrt_ersetzen(pfad, textzeilen_verbinden(zeilen), fehler, wartezeit_ms, rechte);
}
