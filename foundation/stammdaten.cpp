/*
 * One table drives the firm's data: each row ties a key to a text member, a print flag member and
 * the defaults of both, and reading, writing, building the sample firm and removing it are loops
 * over it. Reading fills the globals Firmenstammdaten and Druckschalter and notes what was shown
 * for each key; writing hands the same keys over to be compared with those notes, so a client is
 * read before it is stored. The second half converts the bank list to and from the lines of a .BAN
 * file, in a fixed order under a version tag. Reading by folder and name replaces the global
 * Bankliste, while the two line functions work on a list the caller owns.
 */
#include "foundation/stammdaten.h"

#include "foundation/dateidienste.h"
#include "foundation/einstellungsfehler.h"
#include "foundation/einstellungsspeicher.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/programmkennungen.h"
#include "foundation/textdateien.h"
#include "platform/inidatei.h"
#include "platform/laufzeit.h"

#include <algorithm>

namespace {

// The member pointers name a place in the record type, not in one object, so the same row serves
// the globals, a caller's copy and a fresh sample record.
struct Stammdatenfeld {
    const char* schluessel;
    QString FirmenstammdatenSatz::*text;
    int16_t DruckschalterSatz::*schalter;
    // A function instead of a stored text: the third info line returns Programmname, which is thus
    // looked up at the call and not while the table is being initialised.
    QString (*vorgabe)();
    int16_t schaltervorgabe;
};

QString stammtext(const char* t) { return QString::fromUtf8(t); }

// The sample firm a new client starts with.
const Stammdatenfeld stammdatenfelder[] = {
    {"Name1", &FirmenstammdatenSatz::Name1, &DruckschalterSatz::Name1, [] { return stammtext("Musterfirma GmbH"); },
     -1},
    {"Name2", &FirmenstammdatenSatz::Name2, &DruckschalterSatz::Name2, [] { return stammtext("Büro und Verwaltung"); },
     -1},
    {"Straße", &FirmenstammdatenSatz::Strasse, &DruckschalterSatz::Strasse, [] { return stammtext("Musterstraße 1"); },
     -1},
    {"Postfach", &FirmenstammdatenSatz::Postfach, &DruckschalterSatz::Postfach, [] { return stammtext("-"); }, -1},
    {"PLZ", &FirmenstammdatenSatz::PLZ, &DruckschalterSatz::PLZ, [] { return stammtext("D-12345"); }, -1},
    {"Ort", &FirmenstammdatenSatz::Ort, &DruckschalterSatz::Ort, [] { return stammtext("Musterstadt"); }, -1},
    {"Finanzamt", &FirmenstammdatenSatz::Finanzamt, &DruckschalterSatz::Finanzamt,
     [] { return stammtext("Musterstadt"); }, -1},
    {"Steuer_Nummer", &FirmenstammdatenSatz::Steuer_Nummer, &DruckschalterSatz::Steuer_Nummer,
     [] { return stammtext("xxx"); }, -1},
    {"Telefon", &FirmenstammdatenSatz::Telefon, &DruckschalterSatz::Telefon, [] { return stammtext("01234 / 56789"); },
     -1},
    {"Telefax", &FirmenstammdatenSatz::Telefax, &DruckschalterSatz::Telefax, [] { return stammtext("01234 / 56789"); },
     -1},
    {"Infozeile1", &FirmenstammdatenSatz::Infozeile1, &DruckschalterSatz::Infozeile1,
     [] { return stammtext("Buchhaltung und Büro"); }, -1},
    {"Infozeile2", &FirmenstammdatenSatz::Infozeile2, &DruckschalterSatz::Infozeile2,
     [] { return stammtext("aus einer Hand"); }, -1},
    {"Infozeile3", &FirmenstammdatenSatz::Infozeile3, &DruckschalterSatz::Infozeile3, [] { return Programmname; }, -1},
    {"Infozeile4", &FirmenstammdatenSatz::Infozeile4, &DruckschalterSatz::Infozeile4,
     [] { return stammtext("Beratung"); }, -1},
    {"Infozeile5", &FirmenstammdatenSatz::Infozeile5, &DruckschalterSatz::Infozeile5,
     [] { return stammtext("Service"); }, -1},
    {"Bank_Name", &FirmenstammdatenSatz::Bank_Name, &DruckschalterSatz::Bank_Name,
     [] { return stammtext("Musterbank"); }, -1},
    {"Bank_BLZ", &FirmenstammdatenSatz::Bank_BLZ, &DruckschalterSatz::Bank_BLZ, [] { return stammtext("100 000 00"); },
     -1},
    {"Bank_Konto", &FirmenstammdatenSatz::Bank_Konto, &DruckschalterSatz::Bank_Konto,
     [] { return stammtext("12 345 678"); }, -1},
    {"Geschäftsführer", &FirmenstammdatenSatz::Geschaeftsfuehrer, &DruckschalterSatz::Geschaeftsfuehrer,
     [] { return QString(); }, 0},
    {"HGB_Eintrag", &FirmenstammdatenSatz::HGB_Eintrag, &DruckschalterSatz::HGB_Eintrag,
     [] { return stammtext("Amtsgericht Musterstadt HRB 0000"); }, -1},
};

// Built at each call, because the prefix belongs to the client and a kept name could be that of an
// earlier one.
QString stammdatenabschnitt() { return Abschnittsvorsatz() + QStringLiteral("Stammdaten"); }
QString schalterabschnitt() { return Abschnittsvorsatz() + QStringLiteral("Stammdaten_Dr"); }

// Shared by the emptied list, the reader and the writer: a change here alters all three at once,
// and with them the lines stored from then on.
constexpr int bankname_breite = 27;
constexpr int blz_breite = 8;
constexpr int konto_breite = 10;
constexpr int sachkonto_breite = 5;

}  // namespace

// Both groups use the same key names, so "PLZ" stands once for the text and once for its print
// flag; only the section tells them apart.
void stammdaten_lesen() {
    const QString datei = mandantendatei_pfad();
    const QString abschnitt = stammdatenabschnitt();
    const QString schalter = schalterabschnitt();
    // Each key noted as shown, with the text the file held just before it was read.
    for (const Stammdatenfeld& f : stammdatenfelder) {
        const QString schluessel = QString::fromUtf8(f.schluessel);
        // Fetched before the value itself. In the reverse order a change another program makes
        // between the two steps would be noted as known, though it was not shown.
        const auto gespeichert = einstellung_gespeichert(datei, abschnitt, schluessel);
        Firmenstammdaten.*f.text = ini_lesen(abschnitt, schluessel, f.vorgabe(), datei);
        einstellung_gezeigt_merken(datei, abschnitt, schluessel, gespeichert, Firmenstammdaten.*f.text);
    }
    for (const Stammdatenfeld& f : stammdatenfelder) {
        const QString schluessel = QString::fromUtf8(f.schluessel);
        const auto gespeichert = einstellung_gespeichert(datei, schalter, schluessel);
        // Read as a double so that a number too large for the flag arrives whole and the next step
        // can recognise it: 40000 is beyond the 32767 of 16 bits and gives the row's default.
        const double wert = ini_zahl_lesen(schalter, schluessel, zahl_text(f.schaltervorgabe), datei);
        Druckschalter.*f.schalter = einstellung_ganzzahl16(wert, f.schaltervorgabe, schalter, schluessel);
        // The note takes the flag as converted, not the file's number. It is the same text
        // stammdaten_schreiben makes from an untouched flag, so a replaced value does not look
        // like an entry of the user.
        einstellung_gezeigt_merken(datei, schalter, schluessel, gespeichert, zahl_text(Druckschalter.*f.schalter));
    }
}

// Collects the 20 texts and 20 flags first and passes them on in one call. The empty result
// without a client holds no refused key, so its ok() is true and stammdaten_speichern returns true
// as well.
Speicherergebnis stammdaten_schreiben() {
    // Without a client the client settings file is unnamed: nothing to write, no error.
    if (Mandantenkontext.Mandantendatei.isEmpty()) return {};
    const QString abschnitt = stammdatenabschnitt();
    const QString schalter = schalterabschnitt();
    QList<Profilwert> werte;
    for (const Stammdatenfeld& f : stammdatenfelder)
        werte.append({abschnitt, QString::fromUtf8(f.schluessel), Firmenstammdaten.*f.text});
    for (const Stammdatenfeld& f : stammdatenfelder)
        werte.append({schalter, QString::fromUtf8(f.schluessel), zahl_text(Druckschalter.*f.schalter)});
    const QString datei = mandantendatei_pfad();
    return einstellungen_schreiben_wie_gezeigt(datei, werte);
}

bool stammdaten_speichern() {
    // Inside a caller's busy state the caller ends it.
    const bool eigener_wartezustand = !warten_aktiv();
    if (eigener_wartezustand) warten_beginnen();
    const Speicherergebnis ergebnis = stammdaten_schreiben();
    // Ended before the result is reported, so that a message does not come up under the busy state
    // begun here.
    if (eigener_wartezustand) warten_beenden();
    einstellungen_schreibfehler_melden(ergebnis);
    // Counts refused keys only: keys left as stored because another workstation changed them do
    // not make the result false.
    return ergebnis.ok();
}

// Works on a copy and judges field by field: a firm with its own name but the sample's telephone
// number loses just the number. A genuine entry that equals the sample, such as the place
// "Musterstadt", is emptied too.
FirmenstammdatenSatz firmenstammdaten_ohne_muster(const FirmenstammdatenSatz& daten) {
    FirmenstammdatenSatz ohne = daten;
    for (const Stammdatenfeld& f : stammdatenfelder) {
        QString& wert = ohne.*f.text;
        // The sample's info line is the name of the program that stored it: that of any
        // program of the suite is the sample.
        const bool programm = f.text == &FirmenstammdatenSatz::Infozeile3 && ist_programmname(wert);
        // Trimmed on both sides, since a value may carry blanks: "Musterbank  " still counts as
        // the sample.
        if (wert.trimmed() == f.vorgabe().trimmed() || programm) wert.clear();
    }
    return ohne;
}

FirmenstammdatenSatz firmenstammdaten_muster() {
    FirmenstammdatenSatz muster;
    for (const Stammdatenfeld& f : stammdatenfelder) muster.*f.text = f.vorgabe();
    return muster;
}

// The name is tested for content first, because an empty one also comes back empty from
// firmenstammdaten_ohne_muster and would pass for the sample. "Musterfirma GmbH" gives true, ""
// gives false.
bool firmenstammdaten_sind_muster(const FirmenstammdatenSatz& daten) {
    return !daten.Name1.trimmed().isEmpty() && firmenstammdaten_ohne_muster(daten).Name1.isEmpty();
}

void bankliste_leeren() {
    Bankliste.Letzter = 0;
    for (BankSatz& b : Bankliste.Eintrag) {
        b.Name = text_fest(QString(), bankname_breite);
        b.BLZ = text_fest(QString(), blz_breite);
        b.Konto = text_fest(QString(), konto_breite);
        b.Reserve = 0;
        b.Sachkonto = text_fest(QString(), sachkonto_breite);
    }
}

namespace {

// The banks after the tag read: false for a tag below "4" or a last index refused.
bool banken_nach_kennung_lesen(Zeilenleser& leser, const QString& tag, BanklisteSatz& liste, const QString& pfad) {
    // Both refusals, of the tag here and of the last index below, come before the list is touched,
    // so a refused file leaves it as the caller had it.
    if (!kennung_ab(tag, QStringLiteral("4"))) return false;
    int16_t letzter = 0;
    if (!leser.anzahl(letzter, BANKLISTE_MAX, pfad)) return false;
    liste.Letzter = letzter;
    // With tag "4" the ledger account is not in the file and the list keeps what it held, which
    // after bankliste_leeren is blanks.
    const bool mit_sachkonto = kennung_ab(tag, QStringLiteral("5"));
    // Starts at 0 because entry 0 is stored like the others: a last index of 2 means three
    // entries, 12 items under tag "4" and 15 under "5". The order of the items must match
    // bankdatei_zeilen.
    for (int i = 0; i <= letzter; ++i) {
        BankSatz& b = liste.Eintrag[static_cast<size_t>(i)];
        leser.text(b.Name, bankname_breite);
        leser.text(b.BLZ, blz_breite);
        leser.text(b.Konto, konto_breite);
        leser.ganzzahl(b.Reserve);
        if (mit_sachkonto) leser.text(b.Sachkonto, sachkonto_breite);
    }
    return true;
}

}  // namespace

// Expects the reader at the start of the file, as it takes the tag itself. The list is not emptied
// first, so entries beyond the last index keep their content, and damage the reader noted is left
// for the caller to ask about.
bool bankdatei_lesen(Zeilenleser& leser, BanklisteSatz& liste, const QString& pfad) {
    QString tag;
    leser.posten(tag);
    return banken_nach_kennung_lesen(leser, tag, liste, pfad);
}

QStringList bankdatei_zeilen(const BanklisteSatz& liste) {
    // Keeps the index inside the array of 11 entries: 15 becomes 10, -1 becomes 0. Entry 0 is thus
    // written even for an empty list, and a last index of 2 gives 2 + 3 * 5 = 17 lines.
    const int letzter = std::clamp<int>(liste.Letzter, 0, BANKLISTE_MAX);
    QStringList zeilen{QStringLiteral("5"), zahl_text(letzter)};
    for (int i = 0; i <= letzter; ++i) {
        const BankSatz& b = liste.Eintrag[static_cast<size_t>(i)];
        zeilen << text_fest(b.Name, bankname_breite) << text_fest(b.BLZ, blz_breite) << text_fest(b.Konto, konto_breite)
               << zahl_text(b.Reserve) << text_fest(b.Sachkonto, sachkonto_breite);
    }
    return zeilen;
}

void bankliste_lesen(const QString& ordner, const QString& name, int16_t meldung) {
    // Emptied first, so that no bank of the client read before stays in the list.
    bankliste_leeren();
    const QString datei = name + QStringLiteral(".BAN");
    if (!datei_pruefen(ordner, datei, meldung)) return;
    const QString pfad = ordner_abschliessen(ordner) + datei;
    Zeilenleser leser;
    QString tag;
    // Opening already delivers the tag, so the reading goes on behind it; bankdatei_lesen would
    // take the next item for the tag.
    if (!leser.oeffnen(pfad, tag)) return;
    if (!banken_nach_kennung_lesen(leser, tag, Bankliste, pfad)) return;
    // A damaged file is reported, but what could be read stays in the list.
    if (!leser.schaden().isEmpty()) datei_beschaedigt_melden(pfad, leser.schaden());
}
