/*
 * Builds a new year in a side folder and moves it into the client folder once it is finished. One
 * process-wide state holds the open, locked mark file: uebernahmejahr_beginnen sets it up, and
 * uebernahmejahr_abschliessen or uebernahmejahr_verwerfen ends it. The mark gets its name before
 * the building folder is made and goes after that folder, so an interrupted run leaves a trace
 * that unfertige_uebernahmen_entfernen can find by name and test by its lock.
 */
#include "books/jahresuebernahme.h"

#include "books/buchungsspeicher.h"
#include "books/buecherdateien.h"
#include "books/buechersicherung.h"
#include "books/jahresordner.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "platform/satzdatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <filesystem>

namespace {

const QString TITEL = QStringLiteral("EBK");

// The open marke is itself the sign that a takeover runs; the two strings count only while it is
// open.
struct Uebernahme {
    Satzdatei marke;
    QString mandantenordner;  // with a trailing "/"
    QString jahr;
};

Uebernahme& uebernahme() {
    static Uebernahme u;
    return u;
}

// An empty path stays empty, as a lone "/" would name the root folder.
QString mit_trenner(QString o) {
    if (!o.isEmpty() && !o.endsWith(QLatin1Char('/'))) o += QLatin1Char('/');
    return o;
}

// The folder must end in "/": "/d/" and "2025" give "/d/2025.UEB" here and "/d/2025.NEU/" in
// bauordner.
QString markenpfad(const QString& mandantenordner, const QString& jahr) {
    return mandantenordner + jahr + QStringLiteral(".UEB");
}
QString bauordner(const QString& mandantenordner, const QString& jahr) {
    return mandantenordner + jahr + QStringLiteral(".NEU/");
}

// A new, renamed or removed name is an entry of its folder, so the folder itself is synced;
// syncing a file does not cover its name.
bool ordner_auf_platte(const QString& ordner) {
    const int fd = ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool ok = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    return ok;
}

// The error_code overload reports failures without throwing, and a folder that does not exist is
// no error.
void ordner_entfernen(const QString& ordner) {
    std::error_code ec;
    std::filesystem::remove_all(std::filesystem::path(QFile::encodeName(ordner).toStdString()), ec);
}

// Nothing of this program keeps a books file of the year under construction open.
void buecherdateien_freigeben() {
    buchungsspeicher_schliessen();
    for (int i = 1; i < 16; ++i) buecherdatei_schliessen(i);
}

// The single arg call fills both places marked %1.
QString unfertig_text(const QString& jahr) {
    return QStringLiteral(
               "Die Übernahme der Eröffnungsbilanz in das Jahr %1 wurde nicht zu Ende geführt.\r"
               "Das unfertige Jahr %1 wurde entfernt; die Übernahme kann wiederholt werden.")
        .arg(jahr);
}

}  // namespace

bool uebernahmejahr_aktiv() { return uebernahme().marke.offen(); }

QString uebernahmejahr_zielordner() {
    const Uebernahme& u = uebernahme();
    return u.marke.offen() ? u.mandantenordner + u.jahr + QLatin1Char('/') : QString();
}

bool uebernahmejahr_beginnen(const QString& mandantenordner, const QString& jahr) {
    Uebernahme& u = uebernahme();
    // The state has room for one takeover, so one still running is discarded before the next
    // begins.
    if (u.marke.offen()) uebernahmejahr_verwerfen(QString());
    const QString mandant = mit_trenner(mandantenordner);
    const QString j = trimmen(jahr);
    // What a stopped takeover of this client left goes first.
    unfertige_uebernahmen_entfernen(mandant);
    if (QFileInfo::exists(datei_finden(mandant + j))) {
        meldung_zeigen(QStringLiteral("Dieses Jahr gibt es auf diesem Laufwerk schon !"), MB_AUSRUF,
                       QStringLiteral("Fehler !"));
        return false;
    }
    const QString marke = markenpfad(mandant, j);
    const QString bau = bauordner(mandant, j);
    try {
        // The mark is locked before it gets its name, so no opener finds it unheld while
        // this program runs; it is on the disk before the building folder is made.
        const QString neu = marke + QStringLiteral(".NEU");
        QFile::remove(neu);
        // Still under the ".UEB.NEU" name here; the lock belongs to the open file and stays with
        // it through the rename.
        u.marke.oeffnen(neu, 1, true);
        u.marke.sperren();
        const QByteArray text = j.toLatin1();
        u.marke.schreiben_bytes(0, text.constData(), size_t(text.size()));
        u.marke.sync();
        if (::rename(QFile::encodeName(neu).constData(), QFile::encodeName(marke).constData()) != 0)
            throw Laufzeitfehler(fehlernummer_aus_errno(errno));
        ordner_auf_platte(mandant);
    } catch (const Laufzeitfehler& f) {
        // The rename is the last step that throws, so on an error the mark still has its temporary
        // name and only that file has to go.
        u.marke.schliessen();
        QFile::remove(marke + QStringLiteral(".NEU"));
        fehler_anzeigen(QStringLiteral("Das neue Jahr kann nicht angelegt werden: ") +
                            (f.text.isEmpty() ? fehlertext(f.nummer) : f.text),
                        MB_KRITISCH, TITEL);
        return false;
    }
    // Set once the mark is in place, because uebernahmejahr_verwerfen derives the paths it deletes
    // from these two fields.
    u.mandantenordner = mandant;
    u.jahr = j;
    // An old year folder in there would make the mkdir of jahresordner_anlegen fail.
    ordner_entfernen(bau);
    // A scratch copy, as jahresordner_anlegen appends the year to the path it is given.
    QString ordner = mandant;
    if (!QDir().mkpath(bau) || !jahresordner_anlegen(mandant.left(2), ordner, j, bau)) {
        if (QFileInfo::exists(bau))
            fehler_anzeigen(QStringLiteral("Der Ordner für das neue Jahr kann nicht angelegt werden."), MB_KRITISCH,
                            TITEL);
        uebernahmejahr_verwerfen(QString());
        return false;
    }
    return true;
}

// Without a takeover there is nothing to move and the result is true, so a caller need not ask
// first.
bool uebernahmejahr_abschliessen(QString& fehler) {
    Uebernahme& u = uebernahme();
    if (!u.marke.offen()) return true;
    const QString mandant = u.mandantenordner;
    const QString ziel = mandant + u.jahr;
    const QString quelle = bauordner(mandant, u.jahr) + u.jahr;
    // Closed before the flush, so no later write through these files can follow it.
    buecherdateien_freigeben();
    // The year is on the disk before it takes its place.
    if (!buecher_auf_platte()) {
        fehler = QStringLiteral("Das neue Jahr kann nicht gespeichert werden.");
        uebernahmejahr_verwerfen(QString());
        return false;
    }
    // Never over a year that was made meanwhile.
    if (::renameat2(AT_FDCWD, QFile::encodeName(quelle).constData(), AT_FDCWD, QFile::encodeName(ziel).constData(),
                    RENAME_NOREPLACE) != 0) {
        // The reason is put together before uebernahmejahr_verwerfen runs, whose own file calls
        // can overwrite errno.
        fehler = errno == EEXIST ? QStringLiteral("Dieses Jahr gibt es auf diesem Laufwerk schon !")
                                 : QStringLiteral("Das neue Jahr kann nicht an seinen Platz gebracht werden: ") +
                                       fehlertext(fehlernummer_aus_errno(errno));
        uebernahmejahr_verwerfen(QString());
        return false;
    }
    ordner_auf_platte(mandant);
    // The path under the building folder is no longer valid after the rename, so the context has
    // to follow it.
    Mandantenkontext.Jahresordner = ziel + QLatin1Char('/');
    ordner_entfernen(bauordner(mandant, u.jahr));
    QFile::remove(markenpfad(mandant, u.jahr));
    u.marke.schliessen();
    ordner_auf_platte(mandant);
    u = {};
    return true;
}

// Deletes the building folder, then the mark, and syncs the client folder after each, so the
// removals reach the disk in that order. Does nothing when no takeover runs.
void uebernahmejahr_verwerfen(const QString& vorheriger_ordner) {
    Uebernahme& u = uebernahme();
    if (!u.marke.offen()) return;
    buecherdateien_freigeben();
    ordner_entfernen(bauordner(u.mandantenordner, u.jahr));
    ordner_auf_platte(u.mandantenordner);
    // Removed while still locked, so another program does not find the mark unheld in between.
    QFile::remove(markenpfad(u.mandantenordner, u.jahr));
    u.marke.schliessen();
    ordner_auf_platte(u.mandantenordner);
    u.mandantenordner.clear();
    u.jahr.clear();
    // With an empty argument the context and Buchungsjahr keep their present values; only
    // JahrOffen is reset.
    if (!vorheriger_ordner.isEmpty()) {
        Mandantenkontext.Jahresordner = mit_trenner(vorheriger_ordner);
        QString o = Mandantenkontext.Jahresordner;
        o.chop(1);
        // The year is the last part of the path: "/d/2024/" loses its "/" and leaves "2024". A
        // year that is not in Jahresliste leaves Jahresindex unchanged.
        Buchungsjahr = o.mid(o.lastIndexOf(QLatin1Char('/')) + 1);
        const qsizetype index = Jahresliste.indexOf(Buchungsjahr);
        if (index >= 0) Mandantenkontext.Jahresindex = int16_t(index);
    }
    JahrOffen = 0;
}

void unfertige_uebernahmen_entfernen(const QString& mandantenordner) {
    const QString mandant = mit_trenner(pfad_nativ(mandantenordner));
    if (mandant.isEmpty() || !QFileInfo(mandant).isDir()) return;
    // "2025.UEB", "2025.NEU" and "2025.UEB.NEU" all yield 2025, which is handled once; a finished
    // year folder "2025" does not match.
    static const QRegularExpression name(QStringLiteral("^(\\d{4})\\.(UEB|NEU|UEB\\.NEU)$"));
    QStringList jahre;
    for (const QString& e : QDir(mandant).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const auto m = name.match(e);
        if (m.hasMatch() && !jahre.contains(m.captured(1))) jahre << m.captured(1);
    }
    const Uebernahme& eigene = uebernahme();
    for (const QString& jahr : jahre) {
        // The takeover of this program is recognised by folder and year, without a lock test, and
        // left alone.
        if (eigene.marke.offen() && eigene.mandantenordner == mandant && eigene.jahr == jahr) continue;
        // A mark that a running program holds: its takeover is under way.
        const auto gehalten = [](const QString& pfad) {
            if (!QFileInfo::exists(pfad)) return false;
            try {
                Satzdatei m;
                m.oeffnen(pfad, 1, false);
                m.sperren();
                m.schliessen();
                return false;
            } catch (const Laufzeitfehler& f) {
                // Error 70 means that the file is locked elsewhere; other errors count as not
                // held.
                return f.nummer == 70;
            }
        };
        const QString marke = markenpfad(mandant, jahr);
        // Both names are tested, since uebernahmejahr_beginnen locks the mark before renaming it.
        if (gehalten(marke) || gehalten(marke + QStringLiteral(".NEU"))) continue;
        const QString bau = bauordner(mandant, jahr);
        // The inner year folder is gone once the final rename has succeeded. What is left after
        // that is removed without the message, because the year itself is complete.
        const bool unfertig = QFileInfo::exists(bau + jahr);
        // The folder goes before the marks, so a run stopped in between still leaves a mark for
        // the next one.
        ordner_entfernen(bau);
        QFile::remove(marke + QStringLiteral(".NEU"));
        QFile::remove(marke);
        ordner_auf_platte(mandant);
        if (unfertig) meldung_zeigen(unfertig_text(jahr), MB_AUSRUF, TITEL);
    }
}
