#include "books/buechersicherung.h"

#include "books/buchungsspeicher.h"
#include "books/buecherdateien.h"
#include "foundation/meldungen.h"
#include "platform/codepage.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// The ending of a copy's folder while it is being made.
const QString BAUENDUNG = QStringLiteral(".NEU");

fs::path sicherung_pfad(const QString& p) { return fs::path(QFile::encodeName(p).toStdString()); }

// Writes everything of the file system that holds the folder to the disk (one call for
// many files). False when it failed.
bool sicherung_auf_platte(const QString& ordner) {
    const int fd = ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY);
    const bool ok = fd >= 0 && ::syncfs(fd) == 0;
    if (fd >= 0) ::close(fd);
    return ok;
}

QStringList dateien_in(const QString& ordner) {
    return QDir(ordner).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Removes a mark; true only when it is gone afterwards.
bool marke_entfernen(const QString& pfad) {
    std::error_code ec;
    fs::remove(sicherung_pfad(pfad), ec);
    std::error_code stand;
    return fs::symlink_status(sicherung_pfad(pfad), stand).type() == fs::file_type::not_found;
}

void sicherung_entfernen(const QString& ordner) {
    std::error_code ec;
    fs::remove_all(sicherung_pfad(ordner), ec);
}

}  // namespace

bool buecher_auf_platte() { return sicherung_auf_platte(jahresordner()); }

Buechersicherung::Buechersicherung(QString ordnername, QString vorgang)
    : ordnername_(std::move(ordnername)), vorgang_(std::move(vorgang)) {}

QString Buechersicherung::ordner() const { return jahresordner() + ordnername_ + QLatin1Char('/'); }

bool Buechersicherung::anlegen(QString& fehler) {
    const QString jahr = jahresordner();
    const QString ziel = ordner();
    // The copy is made under a name of its own and takes its name only when it is whole and
    // marked: a copy that a kill stopped half-way is never taken for one (the next opening
    // removes it).
    const QString bau = jahr + ordnername_ + BAUENDUNG + QLatin1Char('/');
    const auto abbrechen = [&](const QString& text) {
        marke_.schliessen();
        sicherung_entfernen(bau);
        sicherung_entfernen(ziel);
        fehler = text;
        return false;
    };
    sicherung_entfernen(bau);
    sicherung_entfernen(ziel);
    if (QFileInfo::exists(ziel) || QFileInfo::exists(bau) || !QDir().mkpath(bau))
        return abbrechen(
            QStringLiteral("Der Ordner %1 für die Sicherung kann nicht angelegt werden.").arg(ordnername_));
    // Each file into the new folder, flushed with the folder below; a link in the year folder
    // is refused, and so is a name someone put into the new folder meanwhile.
    for (const QString& name : dateien_in(jahr)) {
        QString grund;
        if (!datei_neu_kopieren(jahr + name, bau + name, &grund))
            return abbrechen(QStringLiteral("Die Datei %1 kann nicht gesichert werden: %2").arg(name, grund));
    }
    // The copy is on the disk before the mark, and the mark before the first change.
    if (!sicherung_auf_platte(bau))
        return abbrechen(QStringLiteral("Die Sicherung der Bücher kann nicht gespeichert werden."));
    try {
        // The mark is locked before it gets its name, so no opener finds it unheld while
        // this program runs.
        const QString neu = bau + SICHERUNGSMARKE + QStringLiteral(".NEU");
        marke_.oeffnen(neu, 1, true);
        marke_.sperren();
        const QByteArray text = text_nach_ansi(vorgang_);
        marke_.schreiben_bytes(0, text.constData(), size_t(text.size()));
        marke_.sync();
        QString grund;
        if (!datei_umbenennen(neu, bau + SICHERUNGSMARKE, &grund)) throw Laufzeitfehler(75, grund);
    } catch (const Laufzeitfehler& f) {
        return abbrechen(QStringLiteral("Die Sicherung der Bücher kann nicht gekennzeichnet werden: ") + f.text);
    }
    std::error_code ec;
    fs::rename(sicherung_pfad(bau), sicherung_pfad(ziel), ec);
    if (ec || !sicherung_auf_platte(jahr))
        return abbrechen(QStringLiteral("Die Sicherung der Bücher kann nicht gespeichert werden."));
    return true;
}

bool Buechersicherung::abschliessen(bool kopie_behalten, QString& fehler) {
    const QString ziel = ordner();
    if (!marke_entfernen(ziel + SICHERUNGSMARKE)) {
        fehler = QStringLiteral("Die Kennzeichnung der Sicherung %1 kann nicht entfernt werden.").arg(ordnername_);
        return false;
    }
    marke_.schliessen();
    if (!kopie_behalten) sicherung_entfernen(ziel);
    if (!sicherung_auf_platte(jahresordner())) {
        fehler = QStringLiteral("Die Bücher können nicht gespeichert werden.");
        return false;
    }
    return true;
}

bool Buechersicherung::zurueckschreiben(QString& fehler) {
    // Nothing of this program keeps a books file of the year open over the put-back.
    buchungsspeicher_schliessen();
    for (int i = 1; i < 16; ++i) buecherdatei_schliessen(i);
    const QString jahr = jahresordner();
    const QString quelle = ordner();
    QStringList gesichert = dateien_in(quelle);
    gesichert.removeIf([](const QString& name) { return name.startsWith(SICHERUNGSMARKE); });
    for (const QString& name : dateien_in(jahr)) {
        if (gesichert.contains(name)) continue;
        if (!QFile::remove(jahr + name)) {
            fehler = QStringLiteral("Die Datei %1 kann nicht entfernt werden.").arg(name);
            return false;
        }
    }
    // Each file whole in one rename (a link in the year folder is refused, never written
    // through), all of them flushed together below.
    for (const QString& name : gesichert) {
        QString grund;
        if (!datei_atomar_kopieren(quelle + name, jahr + name, &grund, false)) {
            fehler = QStringLiteral("Die Datei %1 kann nicht zurückgeschrieben werden: %2").arg(name, grund);
            return false;
        }
    }
    // The books are back on the disk before the mark goes.
    if (!sicherung_auf_platte(jahr)) {
        fehler = QStringLiteral("Die zurückgeschriebenen Bücher können nicht gespeichert werden.");
        return false;
    }
    // The mark goes only when the books are back, and its removal must reach the disk: a mark
    // that survived would put this copy back over later work at the next opening.
    if (!marke_entfernen(quelle + SICHERUNGSMARKE) || !sicherung_auf_platte(jahr)) {
        fehler = QStringLiteral("Die Kennzeichnung %1 der Sicherung kann nicht entfernt werden.")
                     .arg(QDir::toNativeSeparators(quelle + SICHERUNGSMARKE));
        return false;
    }
    marke_.schliessen();
    // Without its mark the copy is never put back; one that stays is removed by the next
    // copy of the same change.
    sicherung_entfernen(quelle);
    return true;
}

bool unterbrochene_aenderungen_zuruecksetzen() {
    const QString jahr = jahresordner();
    if (jahr.isEmpty()) return true;
    // Temporary files of whole-file writes that a killed program left in the year folder
    // (the month sheet and the other side files are written that way).
    atomare_reste_entfernen(jahr);
    const QStringList ordner = QDir(jahr).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    for (const QString& name : ordner) {
        const QString marke = jahr + name + QLatin1Char('/') + SICHERUNGSMARKE;
        if (name.endsWith(BAUENDUNG)) {
            // A copy that never became whole: the books were not changed yet. Left alone
            // only while the program making it holds its mark.
            bool gehalten = false;
            for (const QString& m : {marke, marke + QStringLiteral(".NEU")}) {
                if (!QFileInfo::exists(m)) continue;
                try {
                    Satzdatei probe;
                    probe.oeffnen(m, 1, false);
                    probe.sperren();
                } catch (const Laufzeitfehler& f) {
                    gehalten = gehalten || f.nummer == 70;
                }
            }
            if (!gehalten) sicherung_entfernen(jahr + name);
            continue;
        }
        if (!name_vergeben(marke)) continue;
        // The mark is this program's own file: one that is a link is not read (and refused below).
        QStringList vorgangszeilen;
        eigene_textdatei_lesen(marke, vorgangszeilen);
        const QString vorgang = vorgangszeilen.join(QStringLiteral("\r\n"));
        Buechersicherung s(name, vorgang.isEmpty() ? QStringLiteral("Änderung der Bücher") : vorgang);
        try {
            s.marke_.oeffnen(marke, 1, false);
            s.marke_.sperren();
        } catch (const Laufzeitfehler& f) {
            // Error 70: the change is under way in a running program, which finishes it.
            if (f.nummer == 70) continue;
            if (f.nummer == 53) continue;  // the mark went meanwhile: the change was completed
            meldung_zeigen(QStringLiteral("Der %2 wurde nicht zu Ende geführt, und seine Kennzeichnung %1 kann "
                                          "nicht gelesen werden (%3).\rDas Jahr wird nicht geöffnet.")
                               .arg(QDir::toNativeSeparators(marke), s.vorgang(), f.text),
                           MB_KRITISCH, s.vorgang());
            return false;
        }
        QString fehler;
        warten_beginnen();
        const bool zurueck = s.zurueckschreiben(fehler);
        warten_beenden();
        if (!zurueck) {
            meldung_zeigen(QStringLiteral("Der %1 wurde nicht zu Ende geführt, und die Bücher konnten nicht "
                                          "zurückgeschrieben werden: %2\rDer Stand vor dem %1 liegt im Ordner %3.\r"
                                          "Das Jahr wird nicht geöffnet.")
                               .arg(s.vorgang(), fehler, s.ordner()),
                           MB_KRITISCH, s.vorgang());
            return false;
        }
        meldung_zeigen(QStringLiteral("Der %1 wurde nicht zu Ende geführt (das Programm wurde unterbrochen).\r"
                                      "Die Bücher sind wieder wie vor dem %1.")
                           .arg(s.vorgang()),
                       MB_AUSRUF, s.vorgang());
    }
    return true;
}
