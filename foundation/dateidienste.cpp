/*
 * Tests, checks, creates and copies files and folders for the program's windows. Paths pass
 * through pfad_nativ and are looked up with datei_finden, so stored spellings still lead to the
 * file on disk. The tests build on each other: dateipfad_pruefen splits a name and calls
 * datei_pruefen, which joins pfad_pruefen and datei_suchen. Several functions write the adjusted
 * folder or name back into the caller's variable. Failures are shown here as messages and come
 * back as false or a code.
 */
#include "foundation/dateidienste.h"

#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "platform/dateien.h"
#include "platform/datenbank.h"
#include "platform/datentraeger.h"
#include "platform/laufzeit.h"
#include "platform/mauszeiger.h"
#include "platform/meldung.h"
#include "platform/satzdatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

// An empty folder would become "/", the root, so a caller that may get one has to test for it
// first, as datei_suchen does.
QString mit_trenner(const QString& ordner) {
    if (ordner.endsWith(QLatin1Char('/'))) return ordner;
    return ordner + QLatin1Char('/');
}

bool hat_platzhalter(const QString& name) { return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?')); }

// Characters that make a name more than one file or folder name, here or on the
// Windows installation that shares the files.
bool hat_pfadzeichen(const QString& name) {
    for (const QChar c : name) {
        // Control characters such as tab and line feed are refused too.
        if (c.unicode() < 32) return true;
        switch (c.unicode()) {
        case '\\':
        case '/':
        case ':':
        case '*':
        case '?':
        case '"':
        case '<':
        case '>':
        case '|': return true;
        default: break;
        }
    }
    return false;
}

void dateinamenfehler(const QString& text) { meldung_zeigen(text, MB_KRITISCH, QStringLiteral("Filenamen")); }

void installationsfehler(int nummer, const QString& text) {
    fehler_setzen(nummer, text);
    fehler_anzeigen(QStringLiteral("Beim Versuch, Verzeichnisse im Ziellaufwerk zu erstellen, trat ein Fehler auf.") +
                        QLatin1Char('\r') + text,
                    MB_AUSRUF, QStringLiteral("INSTALLATION") + zahl_text(nummer));
}

}  // namespace

QString systemordner_ermitteln() { return bibliotheksordner_ermitteln(); }

int64_t speicherplatz_ermitteln(const QString& pfad) {
    try {
        return freier_speicherplatz(pfad);
    } catch (...) {
        return 0;
    }
}

bool pfad_pruefen(const QString& ordner, int meldung) {
    try {
        if (!ordner.isEmpty() && QFileInfo::exists(datei_finden(pfad_nativ(ordner)))) return true;
        if (meldung == 1 || meldung == -1)
            meldung_zeigen(QStringLiteral("Pfad (") + ordner + QStringLiteral(") existiert nicht !"), MB_KRITISCH,
                           QStringLiteral("Disk-Fehler !"));
        return false;
    } catch (const Laufzeitfehler& f) {
        // A runtime error is shown whatever meldung says; the flag governs just the message about
        // a missing folder.
        fehlerbox_zeigen(QStringLiteral("Pfad-Test !"), f.nummer, f.text, MB_KRITISCH, QLatin1Char('\r') + ordner);
        return false;
    }
}

bool datei_suchen(const QString& ordner, const QString& datei, int) {
    try {
        if (ordner.isEmpty() || datei.isEmpty() || hat_platzhalter(datei)) return false;
        const QFileInfo gefunden(datei_finden(mit_trenner(pfad_nativ(ordner)) + pfad_nativ(datei)));
        // A folder of that name does not count. The comparison also means that datei must be a
        // bare name: for "sub/x.txt" the found name is "x.txt", which differs, and the result is
        // false.
        return gefunden.isFile() && gefunden.fileName().compare(datei, Qt::CaseInsensitive) == 0;
    } catch (const Laufzeitfehler& f) {
        fehlerbox_zeigen(QStringLiteral("Datei-Test !"), f.nummer, f.text);
        return false;
    }
}

bool datei_pruefen(const QString& ordner, const QString& datei, int meldung) {
    try {
        // Both tests run in any case. The first reports a missing folder if meldung asks for it,
        // while a missing file gives false without a message.
        const bool ordner_da = pfad_pruefen(ordner, meldung);
        const bool datei_da = datei_suchen(ordner, datei, 0);
        return ordner_da && datei_da;
    } catch (const Laufzeitfehler& f) {
        fehlerbox_zeigen(QStringLiteral("Disk-Test !"), f.nummer, f.text);
        return false;
    }
}

bool dateipfad_pruefen(QString& dateipfad, int meldung) {
    const QString p = pfad_nativ(dateipfad);
    // 1-based position of the last separator; position 2 when there is none.
    qsizetype stelle = p.lastIndexOf(QLatin1Char('/')) + 1;
    if (stelle == 0) stelle = 2;
    // The separator belongs to neither part: in "/daten/x.txt" it stands at index 6, stelle is 7,
    // the folder is "/daten" and the file "x.txt". The caller's full name is replaced by the
    // folder even when the test then fails.
    const QString ordner = p.left(stelle - 1);
    const QString datei = p.mid(stelle);
    dateipfad = ordner;
    return datei_pruefen(ordner, datei, meldung);
}

bool datei_lesbar(QString& ordner, const QString& datei) {
    ordner = mit_trenner(pfad_nativ(ordner));
    // Asked without opening the file: a database the engine of this program holds would lose
    // its locks with the close of any other handle of it.
    const QString pfad = datei_finden(ordner + pfad_nativ(datei));
    // A folder of that name is turned down before the read permission is asked.
    return QFileInfo(pfad).isFile() && ::access(QFile::encodeName(pfad).constData(), R_OK) == 0;
}

bool dateiname_pruefen(QString& name) {
    // Trimmed before the length is measured, so blanks at the end cost nothing, while a blank at
    // the front stays and is refused below. Eight characters pass, nine do not.
    name = rechts_trimmen(name);
    if (name.isEmpty() || name.size() >= 9) return false;
    if (name.contains(QLatin1Char(' '))) {
        dateinamenfehler(QStringLiteral("Es dürfen keine BLANCK's ' ' vorhanden sein !"));
        return false;
    }
    if (name.contains(QLatin1Char('.'))) {
        dateinamenfehler(QStringLiteral("Es darf kein Punkt '.' gesetzt werden !"));
        return false;
    }
    if (name.contains(QLatin1Char(','))) {
        dateinamenfehler(QStringLiteral("Es darf kein Komma ',' vorhanden sein !"));
        return false;
    }
    // Tested last, so that a blank, point or comma gets its own message before this general one.
    if (hat_pfadzeichen(name)) {
        dateinamenfehler(QStringLiteral("Es dürfen keine Pfadzeichen wie '\\' '/' ':' vorhanden sein !"));
        return false;
    }
    return true;
}

// Nothing is trimmed here: a name with a blank at its end is refused, where dateiname_pruefen
// would cut the blank off and go on.
bool ordnername_zulaessig(const QString& name) {
    if (name.isEmpty()) return false;
    if (name.contains(QLatin1Char(' ')) || name.contains(QLatin1Char('.')) || name.contains(QLatin1Char(',')))
        return false;
    return !hat_pfadzeichen(name);
}

bool verzeichnis_anlegen(const QString& pfad) {
    mauszeiger_setzen(ZEIGER_SANDUHR);
    // Resolves ".." and doubled separators first, so that each part walked below is a plain folder
    // name.
    const QString p = QDir::cleanPath(pfad_nativ(pfad));
    if (p.isEmpty() || !QDir::isAbsolutePath(p)) {
        installationsfehler(76, fehlertext(76) + QLatin1Char('\r') + pfad);
        mauszeiger_setzen(ZEIGER_STANDARD);
        return false;
    }
    QString aktuell = QStringLiteral("/");
    const QStringList teile = p.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& teil : teile) {
        // Walks down from the root and goes on with the spelling found on disk. If "/daten" exists
        // and "/Daten/neu" is asked for, "neu" is made inside "/daten" and no second folder
        // appears beside it.
        const QString gefunden = datei_finden(aktuell + teil);
        const QFileInfo fi(gefunden);
        if (fi.isDir()) {
            aktuell = mit_trenner(gefunden);
            continue;
        }
        // mkdir is tried just when nothing of that name exists; something there that is not a
        // folder gives error 75. Folders made in earlier rounds stay when a later one fails.
        if (fi.exists() || !QDir(aktuell).mkdir(teil)) {
            const int nummer = fi.exists() ? 75 : fehlernummer_aus_errno(errno);
            installationsfehler(nummer, fehlertext(nummer) + QLatin1Char('\r') + aktuell + teil);
            mauszeiger_setzen(ZEIGER_STANDARD);
            return false;
        }
        aktuell = mit_trenner(aktuell + teil);
    }
    mauszeiger_setzen(ZEIGER_STANDARD);
    return true;
}

int datei_kopieren(QString& quelle, QString& ziel, QString& datei, QString& anzeigename, double groesse,
                   double gesamt) {
    mauszeiger_setzen(ZEIGER_SANDUHR);
    quelle = mit_trenner(pfad_nativ(quelle));
    ziel = mit_trenner(pfad_nativ(ziel));
    try {
        if (!datei_lesbar(quelle, datei)) {
            meldung_zeigen(QStringLiteral("Diese Datei existiert nicht: ") + quelle + datei, MB_INFORMATION,
                           QStringLiteral("INSTALLATION"));
            return 2;
        }
        // Adds this file's share in percent: 50 of 200 adds 25. A total of 0 is skipped to avoid
        // the division. Nothing here resets the sum, so the caller has to do that before a new
        // run.
        if (gesamt != 0) Kopierfortschritt += ganzzahl32(groesse * 100.0 / gesamt);
        wartefenster_dateien_zeigen(quelle + datei, ziel + anzeigename);

        // An existing target is replaced under the spelling it has on disk. If the name is free,
        // just the folder is looked up and the file gets the spelling asked for.
        QString zielpfad = datei_finden(ziel + pfad_nativ(datei));
        if (!name_vergeben(zielpfad)) zielpfad = mit_trenner(datei_finden(ziel)) + pfad_nativ(datei);
        // Whole or not at all, with the rights of the source from the first byte on (a file its
        // owner alone may read stays so); a link as the source or the target is refused. A
        // database is copied through its engine, with what its programs committed into its log.
        const bool gut = datenbankdatei_kopieren(datei_finden(quelle + pfad_nativ(datei)), zielpfad);
        mauszeiger_setzen(ZEIGER_STANDARD);
        return gut ? 0 : 4;
    } catch (...) {
        // Whatever was thrown, the caller gets code 4 and the normal pointer back.
        mauszeiger_setzen(ZEIGER_STANDARD);
        return 4;
    }
}
