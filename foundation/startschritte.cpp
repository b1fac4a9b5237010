/*
 * Fills the globals a program starts with and runs the file dialog through a function installed
 * from outside. The program folder has to be found first: the runtime check searches it as its
 * second place, and the year folder begins as a copy of it. The filter list must be filled before
 * a dialog is shown, because the dialog's filter text is joined from it. Errors of the dialog,
 * thrown or returned, end in the same message and an empty name.
 */
#include "foundation/startschritte.h"

#include "foundation/dateidienste.h"
#include "foundation/dokumentartsatz.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "platform/dateien.h"
#include "platform/datentraeger.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "platform/programmstart.h"

#include <QDir>
#include <QFileInfo>

namespace {
// Created at the first call, so the dialog can be installed at any point of the start. It is empty
// until then, and the reference lets dateiauswahlanzeige_setzen replace it in place.
Dateiauswahlanzeige& dateiauswahlanzeige() {
    static Dateiauswahlanzeige a;
    return a;
}

// The name found for the file in the folder (as it is spelled on disk), or "".
QString laufzeitdatei_finden(const QString& ordner, const QString& datei) {
    if (ordner.isEmpty() || datei.isEmpty()) return {};
    const QString ordner_trenner = ordner.endsWith(QLatin1Char('/')) ? ordner : ordner + QLatin1Char('/');
    const QFileInfo fi(datei_finden(ordner_trenner + datei));
    // A folder of that name does not count as the file.
    if (!fi.isFile()) return {};
    return fi.fileName();
}

// "platforms/libqxcb.so" gives "libqxcb.so". Without a "/" the index is -1 and the text is taken
// from 0, that is whole.
QString ohne_ordner(const QString& datei) { return datei.mid(datei.lastIndexOf(QLatin1Char('/')) + 1); }
}  // namespace

void programmpfad_ermitteln() {
    try {
        Programmordner = programmordner_ermitteln();
    } catch (const Laufzeitfehler& f) {
        // The start goes on with the root folder, so that Programmordner is not left empty after
        // the message.
        Programmordner = QStringLiteral("/");
        fehlerbox_zeigen(QStringLiteral("Fehler !"), f.nummer, f.text);
    }
    // Other code appends file names directly, so the separator must be there; the fallback "/"
    // already ends with it and is not doubled.
    if (!Programmordner.endsWith(QLatin1Char('/'))) Programmordner += QLatin1Char('/');
}

// The "/" in an entry decides where laufzeitdatei_pruefen looks: with one it is a plugin, without
// one a library. A new entry has to follow this.
QStringList laufzeitdateien() {
    return {QStringLiteral("libQt6Core.so.6"),      QStringLiteral("libQt6Gui.so.6"),
            QStringLiteral("libQt6Widgets.so.6"),   QStringLiteral("libQt6DBus.so.6"),
            QStringLiteral("platforms/libqxcb.so"), QStringLiteral("imageformats/libqico.so")};
}

void laufzeitdateien_pruefen() {
    if (DLL_TEST == 0) return;
    for (const QString& datei : laufzeitdateien()) laufzeitdatei_pruefen(datei);
}

// Looks in the system's place first, then in the program folder, and asks the user only if both
// fail. A Laufzeitfehler ends the check of this one file without a message, and
// laufzeitdateien_pruefen goes on to the next.
void laufzeitdatei_pruefen(const QString& datei) {
    try {
        const QString name = ohne_ordner(datei);
        const QString im_system = datei.contains(QLatin1Char('/'))
                                      ? laufzeitdatei_finden(pluginordner_ermitteln(), datei)
                                      : laufzeitdatei_finden(systemordner_ermitteln(), datei);
        // The finder returns the bare file name, hence the comparison with the name cut from its
        // folder. An empty datei is excluded, since "" would equal the "" of a failed search and
        // pass as found.
        if (!datei.isEmpty() && im_system.compare(name, Qt::CaseInsensitive) == 0) return;
        // The subfolder of a plugin is kept here: "platforms/libqxcb.so" is expected under
        // platforms/ in the program folder too.
        const QString im_programm = laufzeitdatei_finden(Programmordner, datei);
        if (!datei.isEmpty() && im_programm.compare(name, Qt::CaseInsensitive) == 0) return;
        const QChar cr = QLatin1Char('\r');
        const QString text = QStringLiteral("Ich kann ") + cr + Programmname + cr +
                             QStringLiteral("evtl. nicht starten. Folgende Datei fehlt:") + cr + datei + cr +
                             QStringLiteral("Weder:") + im_system + cr + QStringLiteral("noch:") + im_programm;
        Antwort = meldung_zeigen(text, MB_OKABBRECHEN + MB_KRITISCH, QStringLiteral("fehlende Datei !"));
        if (Antwort == ANTWORT_ABBRECHEN) programm_beenden(0);
    } catch (const Laufzeitfehler&) {
    }
}

// Needs Programmordner and Mandantenordner to be set, as both are copied from here. The names have
// at most eight characters and no extension, which the reader of the file adds: "BANKEN" becomes
// "BANKEN.BAN" in bankliste_lesen. Budget and Bilanz start without a name.
void dateinamen_vorbelegen() {
    Mandantenkontext.Jahresordner = Programmordner;
    DateinamenSatz& d = Dateinamen;
    d.Termin = QStringLiteral("TERMINE");
    d.Afa = QStringLiteral("AFALISTE");
    d.Budget.clear();
    d.Vorbuchen = QStringLiteral("VORBUCHE");
    d.Adressen = QStringLiteral("ADRESSEN");
    d.Waren = QStringLiteral("ARTIKEL");
    d.Bilanz.clear();
    d.OP_Debitoren = QStringLiteral("DEBITORE");
    d.OP_Kreditoren = QStringLiteral("KREDITOR");
    d.Dauerbuchen = QStringLiteral("DAUERBUC");
    d.Projekt = QStringLiteral("PROJEKT");
    d.Banken = QStringLiteral("BANKEN");
    d.Ueberweisungen = QStringLiteral("UEBERWEI");
    d.Zeitschriften = QStringLiteral("ZEITSCHR");
    d.Freistellungen = QStringLiteral("FREISTEL");
    d.Versicherungen = QStringLiteral("VERSICHE");
    d.Bausparen = QStringLiteral("BAUSPARE");
    d.Sparen = QStringLiteral("SPAREN");
    d.Kundendienst = QStringLiteral("KUNDENDI");
    d.Zeiten = QStringLiteral("ZEITEN");
    d.Kontokorrent = QStringLiteral("KONTOKOR");
    d.Koord = QStringLiteral("KOORD");
    d.Jumbo = QStringLiteral("JUMBO");
    // The current folder as it is at this call; a later change of it does not move the module
    // folders.
    const QString aktuell = QDir::currentPath() + QLatin1Char('/');
    for (QString* ordner :
         {&Termin_Pfad, &Afa_Pfad, &Budget_Pfad, &Vorbuchen_Pfad, &Adressen_Pfad, &Waren_Pfad, &Bilanz_Pfad,
          &OP_Debitoren_Pfad, &OP_Kreditoren_Pfad, &Dauerbuchen_Pfad, &Projekt_Pfad, &Banken_Pfad, &Zeitschriften_Pfad,
          &Freistellungen_Pfad, &Versicherungen_Pfad, &Kundendienst_Pfad, &Zeiten_Pfad, &Koord_Pfad, &Jumbo_Pfad})
        *ordner = aktuell;
    dokumentartenordner_setzen(Mandantenkontext.Mandantenordner);
}

void dateifilter_vorbelegen() {
    // The order is part of the interface, because callers choose a pair by its position counted
    // from 1: 1 is "*.SBK", 17 is "*.*". A pair inserted in between shifts the ones after it.
    static const char* const paare[][2] = {
        {"Schlußbilanz (*.SBK)", "*.SBK"},
        {"Abschreibung (*.AFA)", "*.AFA"},
        {"Termin (*.TER)", "*.TER"},
        {"Offene Posten (*.OP*)", "*.OP*"},
        {"Adressen (*.DBK)", "*.DBK"},
        {"Adressen (*.IDX)", "*.IDX"},
        {"Rechnungen (*.REC)", "*.REC"},
        {"Access (*.MDB)", "*.MDB"},
        {"Kontenplan (*.KPL)", "*.KPL"},
        {"Projektverwaltung (*.MDB)", "*.PRO"},
        {"Kontenarten (*.ART)", "*.ART"},
        {"Tabellen (*.TAB)", "*.TAB"},
        {"Text-Dateien (*.TXT)", "*.TXT"},
        {"BAB (*.BAB)", "*.BAB"},
        {"Scrivano (*.RIF)", "*.RIF"},
        {"Bilder (*.BMP)", "*.BMP"},
        {"alles (*.*)", "*.*"},
    };
    // Emptied first, so that a second call does not list the pairs twice.
    Dateifilter.clear();
    for (const auto& p : paare) Dateifilter.append({QString::fromUtf8(p[0]), QString::fromUtf8(p[1])});
}

QString dateiauswahl_zeigen(QObject* fenster, int filterindex, int aktion, const QString& startordner,
                            bool wie_gewaehlt) {
    QString filtertext;
    for (const Dateifiltereintrag& e : Dateifilter)
        filtertext += e.Beschreibung + QLatin1Char('|') + e.Muster + QLatin1Char('|');
    QString ordner = pfad_nativ(startordner);
    // The closing "/" is dropped for the dialog, but the root folder "/" stays as it is.
    if (ordner.size() > 1 && ordner.endsWith(QLatin1Char('/'))) ordner.chop(1);
    // Without an installed dialog the answer is the same as for a cancel; calling the empty
    // function would throw an exception that the catch below does not take.
    if (!dateiauswahlanzeige()) return {};
    Dateiauswahlergebnis e;
    try {
        e = dateiauswahlanzeige()(fenster, filtertext, filterindex, aktion, ordner);
    } catch (const Laufzeitfehler& f) {
        // Moved into the result, so that a thrown error takes the same path as one the dialog
        // returns.
        e.fehler = f.nummer;
        e.fehlertext = f.text;
    }
    // The cancel has to be sorted out before the test for errors, or it would be reported as one.
    if (e.fehler == 32755) return {};
    if (e.fehler != 0) {
        meldung_zeigen(
            QStringLiteral("Ein Fehler ist aufgetreten :(") + zahl_text(e.fehler) + QLatin1Char(')') + e.fehlertext,
            MB_OK, QStringLiteral("Standard-Dialog-Feld"));
        return {};
    }
    if (e.datei.isEmpty()) return {};
    // The name in upper case; the folders keep the spelling they have on disk.
    const QString p = pfad_nativ(e.datei);
    if (wie_gewaehlt) return p;
    // "/daten/firma/banken.ban" becomes "/daten/firma/BANKEN.BAN". Without a "/" the index is -1,
    // the left part is empty and the whole text is put in upper case.
    const qsizetype trenner = p.lastIndexOf(QLatin1Char('/'));
    return p.left(trenner + 1) + p.mid(trenner + 1).toUpper();
}

// Replaces the dialog installed before; an empty function makes dateiauswahl_zeigen return ""
// again.
void dateiauswahlanzeige_setzen(Dateiauswahlanzeige anzeige) { dateiauswahlanzeige() = std::move(anzeige); }
