/*
 * Copies the account files of the open year and the module files of the client to a target drive,
 * with an index file for each of the two groups. All functions work on the shared record
 * Datensicherung. sicherungsliste_aufbauen must run first: it measures the files and fills the
 * lists, the space needed and the target folders. datensicherung_ausfuehren then checks the space,
 * has kontendateien_sichern copy the collected list into the year's folder and
 * moduldateien_sichern copy a table of its own into the client's folder above it. Failed items
 * gather in Datensicherung.Fehler, and only an empty list there lets the backup be reported as
 * finished.
 */
#include "books/datensicherung.h"

#include "books/buecherdateien.h"
#include "foundation/dateidienste.h"
#include "foundation/einstellungswerte.h"
#include "foundation/formate.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/startschritte.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <functional>

namespace {

QString sicherung_mit_trenner(const QString& ordner) {
    QString o = pfad_nativ(ordner);
    // An empty folder stays empty; with a separator added it would become "/", the root of the
    // file system. A folder that already ends in one is left as it is, so the function can be
    // applied twice to the same value.
    if (!o.isEmpty() && !o.endsWith(QLatin1Char('/'))) o += QLatin1Char('/');
    return o;
}

// The trimmed folder; one trailing separator removed, as the listing wants it.
QString sicherung_ohne_trenner(const QString& ordner) {
    QString o = trimmen(pfad_nativ(ordner));
    // The size test keeps the root: "/daten/" becomes "/daten", but "/" stays "/" and does not
    // turn into an empty path.
    if (o.size() > 1 && o.endsWith(QLatin1Char('/'))) o.chop(1);
    return o;
}

// A step of a procedure that goes on after an error: the error box without icon.
void sicherung_schritt(const std::function<void()>& schritt) {
    // Only a Laufzeitfehler is shown and swallowed here, so the caller goes on with its next step;
    // any other exception passes through. What the step did before it failed stays done.
    try {
        schritt();
    } catch (const Laufzeitfehler& f) {
        // The error is stored first because aktueller_fehler(), read for the message text, takes
        // it from there.
        fehler_setzen(f.nummer, f.text);
        QString text = QStringLiteral("Ein Fehler ist aufgetreten !") + QLatin1Char('\r') + aktueller_fehler().text;
        fehler_anzeigen(text, MB_OK, QStringLiteral("Fehler !") + zahl_text(f.nummer));
    }
}

void sicherungsfehler_melden(const QString& fehlertext) {
    meldung_zeigen(
        QStringLiteral("Die Datensicherung wurde nicht ordnungsgemäß durchgeführt !") + QLatin1Char('\r') + fehlertext,
        MB_AUSRUF, QStringLiteral("Datensicherungs-Fehler !"));
}

// The data folders of boxes 2 to 12, in the order of the boxes.
QList<QString*> sicherung_modulordner() {
    // Pointers to the global folder settings, so that one list serves both directions:
    // modulpfade_anzeigen reads through it and moduldateien_sichern writes through it. The
    // position of an entry is its index in Datensicherung.Modulpfade; a change of order here moves
    // folders to other modules. MODULPFADE_ANZAHL must not exceed the eleven entries.
    return {&Termin_Pfad,         &Afa_Pfad,           &Vorbuchen_Pfad,
            &OP_Debitoren_Pfad,   &OP_Kreditoren_Pfad, &Dauerbuchen_Pfad,
            &Ueberweisungen_Pfad, &Zeitschriften_Pfad, &Freistellungen_Pfad,
            &Versicherungen_Pfad, &Kontokorrentordner};
}

// Number 5 is the file that saldendatei_oeffnen opens again. Callers ask before they close it, so
// that it is reopened only if it was open before.
bool balance_offen() { return buecherdatei(5).offen(); }

}  // namespace

QStringList sicherungslaufwerke() {
    QStringList laufwerke;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        // Volumes that cannot be used at the moment, such as a drive without a medium, are left
        // out.
        if (!v.isValid() || !v.isReady()) continue;
        laufwerke << sicherung_mit_trenner(v.rootPath());
    }
    return laufwerke;
}

// Checks client and year, then derives both target folders and the free space from the drive. With
// drive "/mnt/usb", client "K01" and year "1999", Sicherungsordner becomes "/mnt/usb/K01/" and
// Zielordner "/mnt/usb/K01/1999/". On false nothing in Datensicherung has changed, so the folders
// of an earlier call are still there and must not be taken for the new ones.
bool ziellaufwerk_setzen(const QString& laufwerk) {
    const QString mandant = trimmen(Mandantenkontext.Mandant);
    const QString jahr = trimmen(Buchungsjahr);
    // The target folders are built from the client key and the year: both must be one
    // plain folder name each.
    const bool jahr_gut =
        jahr.size() == 4 && std::all_of(jahr.begin(), jahr.end(), [](QChar c) { return c.isDigit(); });
    if (!jahr_gut || mandant.isEmpty() || !ordnername_zulaessig(mandant)) {
        meldung_zeigen(QStringLiteral("Mandant oder Jahr ergeben kein gültiges Sicherungsverzeichnis !"), MB_KRITISCH,
                       QStringLiteral("Datensicherung"));
        return false;
    }
    Datensicherung.Ziellaufwerk = sicherung_mit_trenner(laufwerk);
    Datensicherung.Sicherungsordner = Datensicherung.Ziellaufwerk + mandant + QLatin1Char('/');
    Datensicherung.Zielordner = Datensicherung.Sicherungsordner + jahr + QLatin1Char('/');
    Datensicherung.Freier_Platz = speicherplatz_ermitteln(Datensicherung.Ziellaufwerk);
    return true;
}

// Takes the folders from the global settings into the record. moduldateien_sichern later writes
// the record back over the settings, so this has to run before a backup, as
// sicherungsliste_aufbauen does near its end.
void modulpfade_anzeigen() {
    const QList<QString*> ordner = sicherung_modulordner();
    for (int i = 0; i < MODULPFADE_ANZAHL; ++i) Datensicherung.Modulpfade[i] = trimmen(*ordner[i]);
}

// Adds one file of the accounts folder to the totals, or does nothing when datei_pruefen does not
// find it. The size counts towards Platzbedarf and the display list in either case; aufnehmen
// decides only whether kontendateien_sichern will copy the file. Names are not compared with those
// already listed: a second call for the same file counts its size again.
void kontendatei_erfassen(const QString& name, bool aufnehmen) {
    const QString ordner = Datensicherung.Konten_Pfad;
    if (!datei_pruefen(ordner, name, 0)) return;
    const int64_t laenge = QFileInfo(datei_finden(sicherung_mit_trenner(ordner) + name)).size();
    Datensicherung.Platzbedarf += static_cast<double>(laenge);
    Datensicherung.Anzeigeliste.append({name, laenge});
    if (aufnehmen) Datensicherung.Sicherungsliste.append({name, laenge});
}

// Works like kontendatei_erfassen for a folder given by the caller. The callers here pass false
// for aufnehmen: the entries in Sicherungsliste are copied from the accounts folder into the
// year's folder, while module files have their own folders and are copied by moduldateien_sichern.
// A module file of 2000 bytes therefore adds 2000 to Platzbedarf and a line to the display, but
// nothing to Sicherungsliste.
void moduldatei_erfassen(const QString& ordner, const QString& name, bool aufnehmen) {
    const QString o = sicherung_ohne_trenner(ordner);
    if (o.isEmpty() || trimmen(name).isEmpty()) return;
    if (!datei_pruefen(o, name, 0)) return;
    const int64_t laenge = QFileInfo(datei_finden(sicherung_mit_trenner(o) + name)).size();
    Datensicherung.Platzbedarf += static_cast<double>(laenge);
    Datensicherung.Anzeigeliste.append({name, laenge});
    if (aufnehmen) Datensicherung.Sicherungsliste.append({name, laenge});
}

// Rebuilds both lists and the space needed from zero, so it can be called again after a change of
// folders. Each group runs in its own sicherung_schritt: an error ends that group with a message,
// and the groups after it are still collected.
void sicherungsliste_aufbauen() {
    warten_beginnen();
    DatensicherungSatz& d = Datensicherung;
    d.Sicherungsliste.clear();
    d.Anzeigeliste.clear();
    d.Platzbedarf = 0;
    sicherung_schritt([] {
        for (int k = 0; k < KLASSEN; ++k)
            for (int s = 0; s < SLOTS; ++s) {
                const KontoSatz& konto = Kontentabelle[k][s];
                // Only slots whose Frei is 1 are taken as accounts with a file.
                if (konto.Frei != 1) continue;
                // An account text that cannot name a file names none of the year's files.
                if (!kontotext_als_dateiname_ok(konto.Nummer)) continue;
                // The number loses its trailing blanks before it becomes a name: "1200  " gives
                // "F1200.KON".
                kontendatei_erfassen(QStringLiteral("F") + rechts_trimmen(konto.Nummer) + QStringLiteral(".KON"), true);
            }
    });
    sicherung_schritt([] {
        // The month names may not be filled yet; without them the twelve file names below could
        // not be formed.
        if (Monatsnamen.value(1).isEmpty()) monatsnamen_vorbelegen();
        // The name is cut to seven characters, which with the leading F makes at most eight before
        // the ending: "September" gives "FSeptemb.KON". A shorter name is used whole.
        for (int m = 1; m <= 12; ++m)
            kontendatei_erfassen(QStringLiteral("F") + Monatsnamen.value(m).left(7) + QStringLiteral(".KON"), true);
    });
    sicherung_schritt([] {
        for (const char* name :
             {"FGUV.KON", "FJOURNAL.KON", "fkonten.dat", "fkonten.rel", "FMONATAB.MON", "FPARA.DAT", "KONTEN.ART"})
            kontendatei_erfassen(QString::fromLatin1(name), true);
        // The closing balances are the source of next year's opening balance: copied too.
        kontendatei_erfassen(QStringLiteral("ABSCHLUS.SBK"), true);
        kontendatei_erfassen(QStringLiteral("ZC.COD"), true);
    });
    sicherung_schritt([] {
        moduldatei_erfassen(Termin_Pfad, Dateinamen.Termin + QStringLiteral(".TER"), false);
        moduldatei_erfassen(Afa_Pfad, Dateinamen.Afa + QStringLiteral(".AFA"), false);
        moduldatei_erfassen(Vorbuchen_Pfad, Dateinamen.Vorbuchen + QStringLiteral(".VOR"), false);
        moduldatei_erfassen(OP_Debitoren_Pfad, Dateinamen.OP_Debitoren + QStringLiteral(".OPD"), false);
        moduldatei_erfassen(OP_Kreditoren_Pfad, Dateinamen.OP_Kreditoren + QStringLiteral(".OPK"), false);
        moduldatei_erfassen(Dauerbuchen_Pfad, Dateinamen.Dauerbuchen + QStringLiteral(".DBU"), false);
        moduldatei_erfassen(Ueberweisungen_Pfad, Dateinamen.Ueberweisungen + QStringLiteral(".UEB"), false);
        moduldatei_erfassen(Zeitschriften_Pfad, Dateinamen.Zeitschriften + QStringLiteral(".ZEI"), false);
        moduldatei_erfassen(Freistellungen_Pfad, Dateinamen.Freistellungen + QStringLiteral(".FRE"), false);
        moduldatei_erfassen(Versicherungen_Pfad, Dateinamen.Versicherungen + QStringLiteral(".VER"), false);
        moduldatei_erfassen(Kontokorrentordner, Dateinamen.Kontokorrent + QStringLiteral(".KKR"), false);
        // The client's settings file is backed up with the module files.
        if (!Mandantenkontext.Mandantendatei.isEmpty())
            moduldatei_erfassen(Programmordner, Mandantenkontext.Mandantendatei, false);
    });
    sicherung_schritt([] {
        // The balance file is closed while it is measured and is opened again only if it was open,
        // so the state of the books is the same afterwards.
        const bool offen = balance_offen();
        buecherdatei_schliessen(5);
        kontendatei_erfassen(QStringLiteral("FSALDEN.DAT"), true);
        if (offen) saldendatei_oeffnen();
    });
    sicherung_schritt([] { modulpfade_anzeigen(); });
    // Run again with the drive already set, to bring the target folders and the free space up to
    // date for the current client and year.
    sicherung_schritt([] { ziellaufwerk_setzen(Datensicherung.Ziellaufwerk); });
    warten_beenden();
}

// The lines of DATENS_FI.DAT: four fixed lines, then a name and a size for each file. The fourth
// line holds the number of pairs, so three files make 4 + 2 * 3 = 10 lines.
QStringList kontenindex_zeilen() {
    const DatensicherungSatz& d = Datensicherung;
    QStringList z{QStringLiteral("DATENSICHERUNG_KONTEN1"), d.Konten_Pfad, d.Programmpfad,
                  zahl_text(static_cast<double>(d.Sicherungsliste.size()))};
    for (const SicherungseintragSatz& e : d.Sicherungsliste) z << e.Name << zahl_text(static_cast<double>(e.Groesse));
    return z;
}

// The lines of DATENS.DAT. They carry no labels, so a value is known only by its position: an
// unset name or folder must stay as an empty line, and a line added or moved shifts the ones after
// it. The order of folder and name is not uniform; Termin has its name first, Afa its folder.
QStringList modulindex_zeilen() {
    const DatensicherungSatz& d = Datensicherung;
    QStringList z{QStringLiteral("DATENSICHERUNG_MODULE1"),
                  QStringLiteral("40"),
                  zahl_text(0),
                  QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")),
                  zahl_text(0),
                  Dateinamen.Termin,
                  Termin_Pfad,
                  Afa_Pfad,
                  Dateinamen.Afa,
                  Budget_Pfad,
                  Dateinamen.Budget,
                  Vorbuchen_Pfad,
                  Dateinamen.Vorbuchen,
                  Bilanz_Pfad,
                  Dateinamen.Bilanz,
                  Adressen_Pfad,
                  Dateinamen.Adressen,
                  OP_Debitoren_Pfad,
                  Dateinamen.OP_Debitoren,
                  OP_Kreditoren_Pfad,
                  Dateinamen.OP_Kreditoren,
                  d.Konten_Pfad,
                  d.Programmpfad,
                  zahl_text(d.Platzbedarf),
                  Dauerbuchen_Pfad,
                  Dateinamen.Dauerbuchen,
                  zahl_text(static_cast<double>(d.Budgetdateien.size()))};
    z << d.Budgetdateien << QString();
    z << Projekt_Pfad << Dateinamen.Projekt;
    // No count stands before the project files; only the empty line marks where they end.
    z << d.Projektdateien << QString();
    z << Waren_Pfad << Ueberweisungen_Pfad << Zeitschriften_Pfad << Freistellungen_Pfad << Versicherungen_Pfad
      << Kundendienst_Pfad << Kontokorrentordner;
    // The client's settings file: its folder and its name (empty while no client is set).
    z << Programmordner << Mandantenkontext.Mandantendatei;
    return z;
}

// Copies Sicherungsliste into the year's folder and stops at the first file that fails, so later
// files are not tried. Each way to false shows a message and adds an entry to Fehler, on which
// datensicherung_ausfuehren relies.
bool kontendateien_sichern() {
    DatensicherungSatz& d = Datensicherung;
    if (!verzeichnis_anlegen(d.Zielordner)) {
        const QString text = aktueller_fehler().text;
        sicherungsfehler_melden(text);
        d.Fehler << QStringLiteral("Verzeichnis ") + d.Zielordner;
        return false;
    }
    for (const SicherungseintragSatz& e : d.Sicherungsliste) {
        QString quelle = d.Konten_Pfad;
        QString ziel = d.Zielordner;
        QString name = e.Name;
        QString anzeige = e.Name;
        const int ergebnis = datei_kopieren(quelle, ziel, name, anzeige, static_cast<double>(e.Groesse), d.Platzbedarf);
        if (ergebnis != 0) {
            sicherungsfehler_melden(fehlertext(ergebnis == 2 ? 53 : 57) + QStringLiteral(": ") + e.Name);
            d.Fehler << e.Name;
            return false;
        }
    }
    QString fehler;
    // Written after the last copy has succeeded, so a run that fails on a file does not write a
    // new index. It goes into the client's folder, not into the year's folder with the files it
    // lists.
    if (!textdatei_schreiben(d.Sicherungsordner + QStringLiteral("DATENS_FI.DAT"), kontenindex_zeilen(), &fehler)) {
        sicherungsfehler_melden(QStringLiteral("DATENS_FI.DAT: ") + fehler);
        d.Fehler << QStringLiteral("DATENS_FI.DAT");
        return false;
    }
    return true;
}

// Copies one module file; true also means that there was nothing to copy, because the folder or
// the name is empty or the file does not exist. A real failure is shown, added to Fehler and
// answered with false.
bool moduldatei_kopieren(const QString& quellordner, const QString& zielordner, const QString& datei,
                         const QString& anzeigename) {
    if (trimmen(quellordner).isEmpty() || trimmen(datei).isEmpty()) return true;
    // A module the client does not use has no file: nothing to copy.
    if (!datei_suchen(quellordner, datei)) return true;
    QString quelle = quellordner;
    QString ziel = zielordner;
    QString name = datei;
    QString anzeige = anzeigename;
    QString pruefordner = quellordner;
    // Starts as a failure: a file that is found but cannot be read is never handed to
    // datei_kopieren and is reported with text 4.
    int ergebnis = 4;
    if (datei_lesbar(pruefordner, datei)) ergebnis = datei_kopieren(quelle, ziel, name, anzeige, 0, 0);
    if (ergebnis == 0) return true;
    static const char* const texte[] = {"", "Verzeichnis existiert nicht !", "Datei existiert bereits !",
                                        "Datei bereits vorhanden !", "Datei erzeugt einen Fehler !"};
    // Results outside 1 to 4 also get text 4, which keeps the index inside the array. Entry 0 is
    // just a placeholder, since 0 has returned above.
    const QString text = QString::fromUtf8(texte[ergebnis >= 1 && ergebnis <= 4 ? ergebnis : 4]);
    meldung_zeigen(QStringLiteral("Fehler:") + text, MB_KRITISCH, QStringLiteral("Installation !"));
    Datensicherung.Fehler << datei;
    return false;
}

bool moduldateien_sichern() {
    DatensicherungSatz& d = Datensicherung;
    const QList<QString*> ordner = sicherung_modulordner();
    // The folders in the record replace the global settings, and they stay replaced after the
    // backup. This must come before the table below, which copies the folder values when it is
    // built. A missing entry gives an empty folder, and the files of that module are then skipped.
    for (int i = 0; i < MODULPFADE_ANZAHL; ++i) *ordner[i] = trimmen(d.Modulpfade.value(i));
    const QString ziel = d.Sicherungsordner;
    if (!verzeichnis_anlegen(ziel)) {
        sicherungsfehler_melden(aktueller_fehler().text);
        d.Fehler << QStringLiteral("Verzeichnis ") + ziel;
        return false;
    }
    const DateinamenSatz& n = Dateinamen;
    struct Moduldatei {
        QString datei, anzeige, ordner;
    };
    // An empty second field means that the file name itself is passed as the display name; only
    // two of the Waren entries give another one, such as the ending .WAR for the .MDB file.
    const QList<Moduldatei> tabelle{
        {QStringLiteral("FPARA.DAT"), {}, Programmordner},
        {n.Afa + QStringLiteral(".AFA"), {}, Afa_Pfad},
        {n.Termin + QStringLiteral(".TER"), {}, Termin_Pfad},
        {n.Vorbuchen + QStringLiteral(".VOR"), {}, Vorbuchen_Pfad},
        {n.Adressen + QStringLiteral(".ADR"), {}, Adressen_Pfad},
        {n.Adressen + QStringLiteral(".REL"), {}, Adressen_Pfad},
        {n.Adressen + QStringLiteral(".XX_"), {}, Adressen_Pfad},
        {n.Waren + QStringLiteral(".MDB"), n.Waren + QStringLiteral(".WAR"), Waren_Pfad},
        {n.Waren + QStringLiteral(".LDB"), n.Waren + QStringLiteral(".REL"), Waren_Pfad},
        {n.Waren + QStringLiteral(".XX_"), {}, Waren_Pfad},
        {n.OP_Debitoren + QStringLiteral(".OPD"), {}, OP_Debitoren_Pfad},
        {n.OP_Kreditoren + QStringLiteral(".OPK"), {}, OP_Kreditoren_Pfad},
        {QStringLiteral("KONTEN.ART"), {}, d.Programmpfad},
        {QStringLiteral("STEUERN.ART"), {}, d.Programmpfad},
        {QStringLiteral("INFO.TXT"), {}, d.Programmpfad},
        {QStringLiteral("ANLEITUN.TXT"), {}, d.Programmpfad},
        {n.Dauerbuchen + QStringLiteral(".DBU"), {}, Dauerbuchen_Pfad},
        {n.Ueberweisungen + QStringLiteral(".UEB"), {}, Ueberweisungen_Pfad},
        {n.Zeitschriften + QStringLiteral(".ZEI"), {}, Zeitschriften_Pfad},
        {n.Freistellungen + QStringLiteral(".FRE"), {}, Freistellungen_Pfad},
        {n.Versicherungen + QStringLiteral(".VER"), {}, Versicherungen_Pfad},
        {n.Kundendienst + QStringLiteral(".KUD"), {}, Kundendienst_Pfad},
        {n.Kontokorrent + QStringLiteral(".KKR"), {}, Kontokorrentordner},
        {n.Projekt + QStringLiteral(".PRO"), {}, Projekt_Pfad},
        {Mandantenkontext.Mandantendatei, {}, Programmordner},
    };
    bool gut = true;
    // The call stands before "&& gut" so that each file is tried even after a failure; the other
    // way round, the first false would skip all later copies.
    for (const Moduldatei& m : tabelle)
        gut = moduldatei_kopieren(m.ordner, ziel, m.datei, m.anzeige.isEmpty() ? m.datei : m.anzeige) && gut;
    for (const QString& b : d.Budgetdateien) gut = moduldatei_kopieren(Budget_Pfad, ziel, b, b) && gut;
    for (const QString& p : d.Projektdateien) gut = moduldatei_kopieren(Projekt_Pfad, ziel, p, p) && gut;
    QString fehler;
    // Unlike the account index, this one is written even when some copies failed; the result still
    // reports those through gut.
    if (!textdatei_schreiben(ziel + QStringLiteral("DATENS.DAT"), modulindex_zeilen(), &fehler)) {
        sicherungsfehler_melden(QStringLiteral("DATENS.DAT: ") + fehler);
        d.Fehler << QStringLiteral("DATENS.DAT");
        return false;
    }
    return gut;
}

// Runs the whole backup; true only when nothing was entered in Fehler. Platzbedarf and
// Sicherungsliste are used as sicherungsliste_aufbauen left them and are not measured again here.
bool datensicherung_ausfuehren() {
    DatensicherungSatz& d = Datensicherung;
    if (!(JahrOffen == 1 || Jahresstatus == 2)) {
        warten_beenden();
        return false;
    }
    const bool offen = balance_offen();
    try {
        if (!ziellaufwerk_setzen(d.Ziellaufwerk)) return false;
        // A negative free space also refuses the backup. A need exactly equal to the free space is
        // accepted: 5000 bytes fit into 5000, 5001 do not.
        if (d.Freier_Platz < 0 || d.Platzbedarf > static_cast<double>(d.Freier_Platz)) {
            meldung_zeigen(QStringLiteral("In Laufwerk ") + d.Ziellaufwerk +
                               QStringLiteral(" steht nicht genügend Speicherplatz zur Verfügung !"),
                           MB_KRITISCH, QStringLiteral("Diskprobleme !"));
            return false;
        }
        d.Fehler.clear();
        warten_beginnen();
        Kopierfortschritt = 0;
        // The balance file is among the files to be copied, so it is closed for the duration of
        // both copy runs.
        buecherdatei_schliessen(5);
        // Both results are ignored on purpose of the flow below: a false from either has left an
        // entry in Fehler, which is checked after the copying. The module files are therefore
        // still copied when an account file failed.
        kontendateien_sichern();
        moduldateien_sichern();
        if (offen) saldendatei_oeffnen();
        warten_beenden();
    } catch (const Laufzeitfehler& f) {
        warten_beenden();
        // The error may have come before the file was closed or after it was reopened, so it is
        // opened only if it is really closed now.
        if (offen && !balance_offen()) saldendatei_oeffnen();
        sicherungsfehler_melden(f.text.isEmpty() ? fehlertext(f.nummer) : f.text);
        d.Fehler << fehlertext(f.nummer);
        return false;
    }
    if (!d.Fehler.isEmpty()) {
        // The backup is incomplete: it is never reported as finished.
        sicherungsfehler_melden(QStringLiteral("Nicht gesichert: ") + d.Fehler.join(QStringLiteral(", ")));
        return false;
    }
    meldung_zeigen(QStringLiteral("Die Datensicherung ist beendet !"), MB_INFORMATION,
                   QStringLiteral("Datensicherung"));
    return true;
}
