/*
 * Supplies the launcher bar with its programs, its clickable picture areas and its saved settings,
 * and starts what is clicked. The tables are built once and tied together by program number: areas
 * and display order refer to entries of leistenprogramme. Settings are read as whole numbers from
 * an ini file and fall back to a default when absent. Both ways of starting, a bar program by file
 * name and an accessory by its configured path, meet in programmdatei_starten, whose error number
 * the callers turn into a message.
 */
#include "launcher/leiste.h"

#include "platform/dateien.h"
#include "platform/inidatei.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "platform/programmstart.h"

#include <QDir>
#include <QFileInfo>

namespace {
// A configured path may be longer than the old 255-character profile buffer.
constexpr int ZUBEHOER_PFADLAENGE = 4096;

// Why a program file cannot be started, as the old runtime's error number; 0 when it can.
int startfehler_pruefen(const QString& pfad) {
    const QFileInfo datei(pfad);
    if (!datei.exists()) return 53;                         // Datei nicht gefunden
    // A folder is asked for separately because on Unix its search permission makes isExecutable()
    // true.
    if (datei.isDir() || !datei.isExecutable()) return 70;  // Zugriff verweigert
    return 0;
}

// Starts the program file with an empty argument list; the error number, 0 when it started.
int programmdatei_starten(const QString& pfad) {
    // Checked beforehand because the start itself reports no more than success or failure; this
    // way a missing file (53) and a forbidden one (70) get their own words.
    const int fehler = startfehler_pruefen(pfad);
    if (fehler != 0) return fehler;
    // This is the overload with two arguments. The one with a single name further down calls this
    // function and would lead back here.
    return ::programm_starten(pfad, QStringList()) ? 0 : 5;  // Unzulässiger Prozeduraufruf
}
}  // namespace

// Each entry's number must equal its place counted from 1, because leistenprogramm fetches number
// n from index n - 1. A new program goes at the end or renumbers the rest.
const QList<Leistenprogramm>& leistenprogramme() {
    // The project, address and article programs under the names they are delivered with.
    static const QList<Leistenprogramm> programme = {
        {1, QStringLiteral("SSCommand1"), QStringLiteral("ZELVO"), QStringLiteral("ZELVO_NT"),
         QStringLiteral("Zelvora NT")},
        {2, QStringLiteral("SSCommand2"), QStringLiteral("QUOTRIX"), QStringLiteral("QUOTR_NT"),
         QStringLiteral("Quotarix NT")},
        {3, QStringLiteral("SSCommand3"), QStringLiteral("TSKV"), QStringLiteral("TASKV_NT"),
         QStringLiteral("Taskvero NT")},
        {4, QStringLiteral("SSCommand4"), QStringLiteral("Kontaxa"), QStringLiteral("NEXAR_NT"),
         QStringLiteral("Kontaxa NT")},
        {5, QStringLiteral("SSCommand5"), QStringLiteral("ITMO"), QStringLiteral("ITEMO_NT"),
         QStringLiteral("Itemora NT")},
        {6, QStringLiteral("SSCommand6"), QStringLiteral("SCRV"), QStringLiteral("SCRIV_NT"),
         QStringLiteral("Scrivano NT")},
        {7, QStringLiteral("SSCommand7"), QStringLiteral("SRVTS"), QStringLiteral("SERVI_NT"),
         QStringLiteral("Servitas NT")},
        {8, QStringLiteral("SSCommand8"), QStringLiteral("Depotix"), QStringLiteral("STAVO_NT"),
         QStringLiteral("Depotix NT")},
    };
    return programme;
}

const Leistenprogramm& leistenprogramm(int nummer) {
    const QList<Leistenprogramm>& programme = leistenprogramme();
    // The assertion is gone in a release build, where a number outside the list would read past
    // it; callers must keep to 1 up to the size of the list.
    Q_ASSERT(nummer >= 1 && nummer <= programme.size());
    return programme[nummer - 1];
}

// Holds program numbers, not indexes: program 7 comes fourth and program 4 seventh. A program
// added to leistenprogramme has to be entered here as well to have a place in the order.
const QList<int>& leistenreihenfolge() {
    static const QList<int> reihenfolge = {1, 2, 3, 7, 6, 5, 4, 8};
    return reihenfolge;
}

const QList<Bildbereich>& bildbereiche() {
    static const QList<Bildbereich> bereiche = [] {
        QList<Bildbereich> b;
        // Image2 lies at the right edge: its label opens to the left. The stock program's
        // area only names it; it starts nothing.
        const struct {
            const char* name;
            int programm;
            bool startet;
            int hinweis_links;
        } programmbereiche[] = {{"Image3", 1, true, 250},   {"Image5", 2, true, 250}, {"Image1", 3, true, 250},
                                {"Image8", 4, true, 250},   {"Image7", 5, true, 250}, {"Image6", 6, true, 250},
                                {"Image2", 7, true, -2050}, {"Image4", 8, false, 250}};
        for (const auto& p : programmbereiche) {
            Bildbereich bereich;
            bereich.name = QString::fromLatin1(p.name);
            // The label is taken from the program table, so the wording of an area follows a
            // change made there.
            bereich.hinweistext = leistenprogramm(p.programm).hinweistext;
            bereich.programm = p.programm;
            bereich.startet = p.startet;
            bereich.hinweis_links = p.hinweis_links;
            b.append(bereich);
        }
        // Carries a label but is given neither a program nor an accessory; the members not set
        // here keep the defaults of Bildbereich.
        Bildbereich praesentation;
        praesentation.name = QStringLiteral("Image9");
        praesentation.hinweistext = QStringLiteral("Präsentation");
        praesentation.hinweis_links = -1250;
        b.append(praesentation);
        // The two accessory areas get no program number and no label. Their zubehoer value leads
        // to the configured path through zubehoer_befehl.
        Bildbereich uhr;
        uhr.name = QStringLiteral("Image10");
        uhr.zubehoer = Zubehoer::Uhr;
        b.append(uhr);
        Bildbereich schreiben;
        schreiben.name = QStringLiteral("Image11");
        schreiben.zubehoer = Zubehoer::Schreibprogramm;
        b.append(schreiben);
        return b;
    }();
    return bereiche;
}

// Takes the leading digits and ignores the rest: "120 px" is 120, while "abc" and "-75" are 0
// because no digit comes first. The default applies to an absent or blank entry, not to an
// unreadable one.
int leiste_zahl_lesen(const QString& abschnitt, const QString& schluessel, int vorgabe, const QString& datei) {
    const QString text = trimmen(profil_lesen(datei, abschnitt, schluessel, QString()));
    if (text.isEmpty()) return vorgabe;
    qint64 wert = 0;
    for (const QChar z : text) {
        if (z < u'0' || z > u'9') break;
        wert = wert * 10 + (z.unicode() - u'0');
        // Tested after every digit, so the 64-bit value cannot overflow however long the text is.
        // 2147483647 is still taken; 2147483648 gives 0.
        if (wert > 0x7FFFFFFF) return 0;
    }
    return static_cast<int>(wert);
}

bool leiste_ini_schreiben(const QString& abschnitt, const QString& schluessel, const QString& wert,
                          const QString& datei) {
    return profil_schreiben(datei, abschnitt, schluessel, wert);
}

int ansicht_lesen() { return leiste_zahl_lesen(LEISTE_FENSTER, QStringLiteral("Ansicht"), ANSICHT_DETAIL); }

bool ansicht_schreiben(int ansicht) {
    return leiste_ini_schreiben(LEISTE_FENSTER, QStringLiteral("Ansicht"), zahl_text(ansicht));
}

// Fills position and window state only; Width and Height keep the defaults of Leistenlage although
// leistenlage_schreiben stores them.
Leistenlage leistenlage_lesen() {
    Leistenlage lage;
    lage.Top = leiste_zahl_lesen(LEISTE_FENSTER, QStringLiteral("Leiste_Top"), 0);
    lage.Left = leiste_zahl_lesen(LEISTE_FENSTER, QStringLiteral("Leiste_Left"), 0);
    lage.WindowState = leiste_zahl_lesen(LEISTE_FENSTER, QStringLiteral("Leiste_WindowState"), 0);
    return lage;
}

// The leading blank does no harm on the way back, since leiste_zahl_lesen trims it. A negative Top
// or Left is written with its sign but read again as 0.
bool leistenlage_schreiben(const Leistenlage& lage) {
    // Single-precision numbers with their leading blank, as the bar always wrote them.
    const auto zahl = [](int wert) { return zahl_text(static_cast<float>(wert)); };
    return profil_schreiben_mehrere(LEISTE_INI, {{LEISTE_FENSTER, QStringLiteral("Leiste_Width"), zahl(lage.Width)},
                                                 {LEISTE_FENSTER, QStringLiteral("Leiste_Height"), zahl(lage.Height)},
                                                 {LEISTE_FENSTER, QStringLiteral("Leiste_Top"), zahl(lage.Top)},
                                                 {LEISTE_FENSTER, QStringLiteral("Leiste_Left"), zahl(lage.Left)}});
}

QString leistenprogramm_pfad(const QString& dateiname) { return datei_finden(programmordner_ermitteln() + dateiname); }

bool programm_starten(const QString& name) {
    const QString befehl = leistenprogramm_pfad(name);
    // A name that is not in the program folder ends here as error 53. The path goes into the
    // message so that the user sees which file was meant.
    const int fehler = programmdatei_starten(befehl);
    if (fehler == 0) return true;
    meldung_zeigen(
        QStringLiteral("Es ist ein Fehler aufgetreten :\n") + fehlertext(fehler) + QLatin1Char('\n') + befehl,
        MB_KRITISCH, QStringLiteral("Fehler !") + zahl_text(fehler));
    return false;
}

QString zubehoer_befehl(Zubehoer zubehoer) {
    QString schluessel;
    switch (zubehoer) {
    case Zubehoer::Uhr: schluessel = QStringLiteral("Uhr"); break;
    case Zubehoer::Schreibprogramm: schluessel = QStringLiteral("Schreibprogramm"); break;
    case Zubehoer::Keins: return {};
    }
    // The whole value is one path, without arguments: "/usr/bin/xclock -digital" would be looked
    // for as a file of that name and end as error 53.
    const QString befehl =
        trimmen(profil_lesen(LEISTE_INI, LEISTE_ZUBEHOER, schluessel, QString(), ZUBEHOER_PFADLAENGE));
    // Only an absolute path: a bare name would be looked up wherever the search path points.
    if (befehl.isEmpty() || !QDir::isAbsolutePath(befehl)) return {};
    // Resolves "." and ".." and doubled slashes by text alone, so "/usr/bin/../bin/xclock" becomes
    // "/usr/bin/xclock".
    return QDir::cleanPath(befehl);
}

bool zubehoer_starten(const QString& befehl) {
    // zubehoer_befehl gives an empty text for an unset entry and for a relative path, so both are
    // reported as file not found.
    const int fehler = befehl.isEmpty() ? 53 : programmdatei_starten(befehl);
    if (fehler == 0) return true;
    meldung_zeigen(QStringLiteral("Es ist ein Fehler aufgetreten :(") + zahl_text(fehler) + QStringLiteral(")\n") +
                       fehlertext(fehler),
                   MB_KRITISCH, QStringLiteral("Datei_Laden:Fehler"));
    return false;
}
