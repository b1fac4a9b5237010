/*
 * Works out the folders and the settings file of the client and year the program works on, and
 * keeps them in the shared Mandantenkontext. A context line is split and checked completely before
 * the first field changes; the client folder, the year folder and the folder of the document kinds
 * then follow from one another. Jahresliste has to be filled beforehand in a program that keeps
 * years, because it decides which years are accepted and supplies the year index. Creating a
 * client folder works from Mandantenliste and NeuanlageIndex instead of a context line.
 */
#include "foundation/mandantenkontext.h"

#include "foundation/dateidienste.h"
#include "foundation/dokumentartsatz.h"
#include "foundation/globale.h"
#include "foundation/mandantenliste.h"
#include "foundation/meldungen.h"
#include "platform/dateien.h"
#include "platform/datenbank.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "platform/satzdatei.h"

#include <QDate>

#include <algorithm>
#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace {

QString ordner_mit_trenner(const QString& ordner) {
    if (ordner.endsWith(QLatin1Char('/'))) return ordner;
    return ordner + QLatin1Char('/');
}

void kontextfehler(const QString& text) { meldung_zeigen(text, MB_KRITISCH, QStringLiteral("Mandant !")); }

// The existing absolute folder a base path names, as it is spelled on disk; empty
// when there is none.
QString basisordner_finden(const QString& basis) {
    const QString p = pfad_nativ(basis);
    // Relative paths and paths beginning with two slashes are refused before the disk is searched.
    if (!QDir::isAbsolutePath(p) || p.startsWith(QLatin1String("//"))) return {};
    const QString gefunden = datei_finden(QDir::cleanPath(p));
    // A plain file of that name is no base folder and gives the empty result too.
    if (!QFileInfo(gefunden).isDir()) return {};
    return ordner_mit_trenner(gefunden);
}

}  // namespace

QStringList jahresliste_bilden(int bis_jahr) {
    if (bis_jahr <= 0) bis_jahr = QDate::currentDate().year() + 5;
    QStringList liste;
    for (int j = ERSTES_JAHR; j <= bis_jahr; ++j) liste << QString::number(j);
    return liste;
}

QStringList jahresliste_um(int aktuelles_jahr, int offenes_jahr) {
    QStringList jahre = jahresliste_bilden(std::max(aktuelles_jahr, offenes_jahr) + 5);
    // Runs only for an open year before 1990: with 1987 it puts 1989, 1988 and 1987 in front, in
    // that order, so the list stays ascending. The bound 1000 keeps every year at four digits.
    for (int j = ERSTES_JAHR - 1; j >= offenes_jahr && j >= 1000; --j) jahre.prepend(QString::number(j));
    return jahre;
}

void jahresliste_fuellen(int bis_jahr) { Jahresliste = jahresliste_bilden(bis_jahr); }

QString jahr_nach(int index) {
    if (index < 0 || index >= Jahresliste.size()) return {};
    if (index + 1 < Jahresliste.size()) return Jahresliste.at(index + 1);
    bool zahl = false;
    const int jahr = Jahresliste.at(index).toInt(&zahl);
    // An entry that is no number has no successor, and 9999 is the last year with four digits.
    if (!zahl || jahr >= 9999) return {};
    // Growing the shared list also makes the new year acceptable to jahr_zulaessig: after 2030 as
    // last entry, 2031 is appended and returned.
    Jahresliste << QString::number(jahr + 1);
    return Jahresliste.last();
}

namespace {

bool jahr_zulaessig(const QString& jahr) {
    // A program without a year list (the article, project and address programs) works
    // on the client alone: its lines may name no year, or any year of four digits.
    if (Jahresliste.isEmpty() && jahr.isEmpty()) return true;
    if (jahr.size() != 4) return false;
    // The comparison with '0' and '9' admits plain digits alone, while QChar::isDigit would also
    // accept those of other scripts; the year becomes a folder name.
    for (const QChar c : jahr)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return Jahresliste.isEmpty() || Jahresliste.contains(jahr);
}

// Must run after Mandantenordner is set, since it passes that folder on.
void dokumentartenordner_nachziehen() { dokumentartenordner_setzen(Mandantenkontext.Mandantenordner); }

}  // namespace

QString Abschnittsvorsatz() {
    if (Mandantenkontext.Mandant.isEmpty()) return {};
    return QStringLiteral("Mandant-") + Mandantenkontext.Mandant + QLatin1Char('-');
}

QString mandantendatei_pfad() { return Programmordner + Mandantenkontext.Mandantendatei; }

bool mandantendatei_ziel_pruefen(const QString& pfad, QString& grund) {
    // grund is written only on refusal; on success the caller's text stays as it was.
    if (trimmen(Mandantenkontext.Mandant).isEmpty()) {
        grund = QStringLiteral("Es ist kein Mandant gewählt.");
        return false;
    }
    const QString p = pfad_nativ(pfad);
    if (!QDir::isAbsolutePath(p)) {
        grund = QStringLiteral("Das Verzeichnis der Datei ist nicht gesetzt (Datei-Pfade).");
        return false;
    }
    // The base name is empty for a path ending in a separator and for a name such as ".INI", which
    // has nothing before its last point.
    if (QFileInfo(p).completeBaseName().trimmed().isEmpty()) {
        grund = QStringLiteral("Die Datei hat keinen Namen.");
        return false;
    }
    return true;
}

bool mandantenkontext_setzen(QString& kontextzeile, int16_t suchen) {
    const qsizetype komma1 = kontextzeile.indexOf(QLatin1Char(','));
    // For "/daten,firma,2024" the commas are at 6 and 12, which gives "/daten", "FIRMA" and
    // "2024". A further comma stays in the year part and fails the year check.
    const qsizetype komma2 = komma1 < 0 ? -1 : kontextzeile.indexOf(QLatin1Char(','), komma1 + 1);
    if (komma2 < 0) {
        kontextfehler(QStringLiteral("Die Angabe '") + kontextzeile +
                      QStringLiteral("' nennt nicht Pfad, Mandant und Jahr, durch Kommas getrennt !"));
        return false;
    }
    const QString basis = kontextzeile.left(komma1);
    const QString mandant = kontextzeile.mid(komma1 + 1, komma2 - komma1 - 1).toUpper();
    const QString jahr = kontextzeile.mid(komma2 + 1).toUpper();

    const QString basispfad = basisordner_finden(basis);
    if (basispfad.isEmpty()) {
        kontextfehler(QStringLiteral("Pfad (") + basis + QStringLiteral(") existiert nicht !"));
        return false;
    }
    if (!ordnername_zulaessig(mandant)) {
        kontextfehler(QStringLiteral("Der Mandant '") + mandant +
                      QStringLiteral("' ist als Ordnername nicht zulässig !"));
        return false;
    }
    if (!jahr_zulaessig(jahr)) {
        kontextfehler(QStringLiteral("Das Jahr '") + jahr + QStringLiteral("' ist nicht zulässig !"));
        return false;
    }

    // All checks are passed here, so the context is never left half changed by a refused line. The
    // caller gets the base path back as given, while the context takes the spelling found on disk.
    kontextzeile = basis + QLatin1Char(',') + mandant + QLatin1Char(',') + jahr;
    MandantenkontextSatz& k = Mandantenkontext;
    k.Basispfad = basispfad;
    k.Mandant = mandant;
    if (suchen == -1) {
        int index = 22;
        // Counting down lets the lowest match win: a key listed at 3 and 7 ends with index 3.
        for (int i = MANDANTEN_ANZAHL - 1; i >= 0; --i)
            if (trimmen(Mandantenliste[i].Mandant).toUpper() == mandant) index = i;
        k.Mandantendatei = mandantendatei_name(index);
    }
    // An existing client or year folder is used as it is spelled on disk.
    k.Mandantenordner = ordner_mit_trenner(datei_finden(k.Basispfad + mandant));
    // Without a year both folders are equal, which arbeitsjahr_ordner takes as the sign that no
    // year is open. The year is looked up below the client folder found just before, so that one
    // has to be set first.
    k.Jahresordner = jahr.isEmpty() ? k.Mandantenordner : ordner_mit_trenner(datei_finden(k.Mandantenordner + jahr));
    dokumentartenordner_nachziehen();
    // The last entry of the list that equals the year; unchanged when none does.
    const qsizetype jahresindex = Jahresliste.lastIndexOf(jahr);
    if (jahresindex >= 0) k.Jahresindex = static_cast<int16_t>(jahresindex);
    return true;
}

QString arbeitsjahr_ordner() {
    const MandantenkontextSatz& k = Mandantenkontext;
    if (k.Mandantenordner.isEmpty()) return {};
    // A year folder that is named in the context but not present on disk is passed over as well,
    // and the search below decides.
    if (!k.Jahresordner.isEmpty() && k.Jahresordner != k.Mandantenordner && QFileInfo(k.Jahresordner).isDir())
        return k.Jahresordner;
    QStringList jahre;
    for (const QString& name : QDir(k.Mandantenordner).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (name.size() == 4 && std::all_of(name.begin(), name.end(), [](QChar c) { return c.isDigit(); }))
            jahre << name;
    if (jahre.isEmpty()) return {};
    // Names of equal length sort as text in the order of their years, so 2019, 2023 and 2021 give
    // 2023.
    std::sort(jahre.begin(), jahre.end());
    return ordner_mit_trenner(k.Mandantenordner + jahre.last());
}

QString mandantendatei_name(int index) {
    if (index < 0 || index > 29) return {};
    return QStringLiteral("ZELVO") + QString::number(index) + QStringLiteral(".INI");
}

Mandantenordnerstand mandantenordner_bereitstellen() {
    // An index outside the list is refused without a box.
    if (NeuanlageIndex < 0 || NeuanlageIndex >= MANDANTEN_ANZAHL) return Mandantenordnerstand::abgelehnt;
    const Mandanteneintrag& eintrag = Mandantenliste[NeuanlageIndex];
    const QString mandant = trimmen(eintrag.Mandant);
    if (!ordnername_zulaessig(mandant)) {
        kontextfehler(QStringLiteral("Der Mandant '") + mandant +
                      QStringLiteral("' ist als Ordnername nicht zulässig !"));
        return Mandantenordnerstand::abgelehnt;
    }
    const QString basispfad = basisordner_finden(eintrag.Basispfad);
    if (basispfad.isEmpty()) {
        fehlerbox_zeigen(QStringLiteral("Fehler !"), 76, fehlertext(76), MB_KRITISCH,
                         QLatin1Char('\r') + eintrag.Basispfad);
        return Mandantenordnerstand::abgelehnt;
    }
    // Only the base path of the context changes here; client key and folders keep their values
    // until mandantenkontext_setzen runs.
    Mandantenkontext.Basispfad = basispfad;
    const QFileInfo vorhanden(datei_finden(basispfad + mandant));
    if (vorhanden.exists()) {
        meldung_zeigen(QStringLiteral("Diesen Mandanten gibt es bereits !"), MB_INFORMATION, QStringLiteral("Anlegen"));
        // A plain file with the client's name also blocks the creation, but it is no folder to go
        // on in.
        return vorhanden.isDir() ? Mandantenordnerstand::vorhanden : Mandantenordnerstand::abgelehnt;
    }
    if (!QDir(basispfad).mkdir(mandant)) {
        // errno has to be read directly after mkdir, before another call can overwrite it.
        const int nummer = fehlernummer_aus_errno(errno);
        fehlerbox_zeigen(QStringLiteral("Fehler !"), nummer, fehlertext(nummer), MB_KRITISCH,
                         QLatin1Char('\r') + basispfad + mandant);
        return Mandantenordnerstand::abgelehnt;
    }
    return Mandantenordnerstand::angelegt;
}

bool mandantenordner_anlegen() { return mandantenordner_bereitstellen() == Mandantenordnerstand::angelegt; }

QString programmordner_datenbank(const QString& pfad) {
    const QString ordner = QDir::cleanPath(QFileInfo(pfad_nativ(pfad)).absolutePath());
    const QString mandant = trimmen(Mandantenkontext.Mandantenordner);
    // The flag is true when no client folder is set or the file lies outside it. Both folders go
    // through cleanPath because Mandantenordner ends in a separator and absolutePath does not.
    datenbank_des_programmordners(pfad, mandant.isEmpty() || QDir::cleanPath(pfad_nativ(mandant)) != ordner);
    // A client's database of an earlier version on the server is never taken for the office's.
    QStringList mandanten;
    for (const Mandanteneintrag& e : Mandantenliste) mandanten << e.Mandant;
    datenbank_mandanten_nennen(mandanten);
    return pfad;
}
