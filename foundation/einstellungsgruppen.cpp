/*
 * Describes the settings groups as tables of rows, one row per key or font, and lets a common
 * reader and writer serve them. A row names file, section, key, default, target variable, readers
 * and writers. Reading walks a table, picks rows by reader bit, fills the targets and notes the
 * stored and the shown text of a key. Writing walks the same tables, gathers the texts per file
 * and hands them to a store that compares them with those notes, so reading has to come before
 * storing. The targets are global variables shared by the readers and writers.
 */
#include "foundation/einstellungsgruppen.h"

#include "foundation/einstellungsfehler.h"
#include "foundation/einstellungsspeicher.h"
#include "foundation/globale.h"
#include "foundation/hostmodul.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/stammdaten.h"
#include "platform/dateien.h"
#include "platform/inidatei.h"
#include "platform/laufzeit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

namespace einstellungsgruppen_intern {

// ---------------------------------------------------------------------------------------
// The table form of a settings group.

enum class Einstellungsart : uint8_t {
    Flag,        // number converted to 16 bits (nearest, halves to even)
    Zahl,        // floating-point number
    Text,        // text as it stands
    Pfad,        // folder: read with "\" taken as separator
    Profilzahl,  // whole number as the profile-integer read gives it, 16 bits
    Schrift,     // four keys _FONT, _SIZE, _BOLD, _ITALIC
    Einschub,    // no key: the writer calls the procedure it was given here
};

enum class Ablage : uint8_t { Mandantendatei, Stationsdatei };

// Which reader reads an entry (a group may serve several).
enum Leser : uint32_t {
    // One bit per reader, so a row can carry several: L_DRUCK | L_DOKUMENT is read by both.
    // tabelle_lesen takes a row when its bits and the asked bits meet; a row with 0 is passed
    // over. The next free bit is 1u << 17.
    L_GRUND = 1u << 0,
    L_GITTER = 1u << 1,
    L_OBERFLAECHE = 1u << 2,
    L_ASSISTENT = 1u << 3,
    L_DLLTEST = 1u << 4,
    L_PFADE = 1u << 5,
    L_MWST = 1u << 6,
    L_KASSE = 1u << 7,
    L_SOUND = 1u << 8,
    L_KALK = 1u << 9,
    L_DRUCK = 1u << 10,     // druckeinstellungen_lesen
    L_DOKUMENT = 1u << 11,  // rechnungsspalten_lesen: [Drucken] subset and [Allgemein]
    L_FORMULAR = 1u << 12,  // formulare_lesen
    L_SEITENZAHL = 1u << 13,
    L_BRIEFKOPF = 1u << 14,
    L_RE_KOPF = 1u << 15,     // rechnungskopf_lesen
    L_RE_SPALTEN = 1u << 16,  // rechnungsspalten_lesen: columns, margins, fonts
};

// Which writer writes an entry: the store of all settings, the document layout writer.
enum Schreiber : uint8_t { S_ALLE = 1, S_RECHNUNG = 2 };

// Kept as plain literals so that the constants below can be constexpr; the name becomes a QString
// when a row is read. Bold and italic are numbers, -1 for on as in arial8_fett and 0 for off.
struct Schriftvorgabe {
    const char* name;
    double groesse;
    int16_t fett;
    int16_t kursiv;
};

// Marks a row without a separate default for the document. Zero could not serve, as it is a real
// default; NaN equals nothing, itself included, so test it with std::isnan and not with ==.
constexpr double keine_vorgabe = std::numeric_limits<double>::quiet_NaN();

// One row of a table. Which default fields count depends on art: zahl for numbers and flags, text
// or berechnet for texts and folders, schrift for fonts. Fill rows through Tabellenbau, whose
// methods take typed pointers; a target that does not match art would be cast wrongly without a
// word from the compiler.
struct Einstellung {
    Ablage ablage = Ablage::Mandantendatei;
    QString abschnitt;
    bool vorsatz = false;  // Abschnittsvorsatz stands before the section name
    QString schluessel;
    Einstellungsart art = Einstellungsart::Text;
    double zahl = 0;                       // default of numbers and flags
    double zahl_dokument = keine_vorgabe;  // default when rechnungsspalten_lesen reads it
    QString text;                          // default of texts
    // A function and not a value, because a table is built once at its first use while the program
    // folder or the client folder can be set later. When it is present, text is not looked at.
    QString (*berechnet)() = nullptr;      // default computed at reading time
    Schriftvorgabe schrift{};
    // The row does not own it. It points at a global or at a member of one, so it stays valid
    // while the tables are in use.
    void* ziel = nullptr;  // int16_t*, double*, QString* or SchriftSatz*, by art
    uint32_t leser = 0;
    uint8_t schreiber = S_ALLE;
};

using Tabelle = std::vector<Einstellung>;

// Builds a table row by row; section, readers and writers hold for the rows that follow.
class Tabellenbau {
public:
    // Changes file, section and prefix together but leaves readers and writers as they were. In
    // kalk_tabelle the rows of [Rechnung] thus keep L_KALK from the section before; where the
    // reader changes too, leser has to be called again.
    Tabellenbau& abschnitt(Ablage ablage, const char* name, bool vorsatz) {
        ablage_ = ablage;
        abschnitt_ = QString::fromUtf8(name);
        vorsatz_ = vorsatz;
        return *this;
    }
    Tabellenbau& leser(uint32_t l) {
        leser_ = l;
        return *this;
    }
    Tabellenbau& schreiber(uint8_t s) {
        schreiber_ = s;
        return *this;
    }
    // The target is an int16_t and the row is not limited to yes and no: Kalk_KommaStellen goes
    // through here with default 2.
    Tabellenbau& flag(const char* k, double vorgabe, int16_t* ziel) {
        auto& e = zeile(k, Einstellungsart::Flag, ziel);
        e.zahl = vorgabe;
        return *this;
    }
    Tabellenbau& zahl(const char* k, double vorgabe, double* ziel) {
        auto& e = zeile(k, Einstellungsart::Zahl, ziel);
        e.zahl = vorgabe;
        return *this;
    }
    Tabellenbau& profilzahl(const char* k, double vorgabe, int16_t* ziel) {
        auto& e = zeile(k, Einstellungsart::Profilzahl, ziel);
        e.zahl = vorgabe;
        return *this;
    }
    Tabellenbau& text(const char* k, const char* vorgabe, QString* ziel) {
        auto& e = zeile(k, Einstellungsart::Text, ziel);
        e.text = QString::fromUtf8(vorgabe);
        return *this;
    }
    // Chosen by overload when a function is named in place of a literal. The function is called
    // when the row is read, so the default of Kopfzeile follows Programmname as it stands then.
    Tabellenbau& text(const char* k, QString (*vorgabe)(), QString* ziel) {
        auto& e = zeile(k, Einstellungsart::Text, ziel);
        e.berechnet = vorgabe;
        return *this;
    }
    Tabellenbau& pfad(const char* k, QString (*vorgabe)(), QString* ziel) {
        auto& e = zeile(k, Einstellungsart::Pfad, ziel);
        e.berechnet = vorgabe;
        return *this;
    }
    // The row carries just the base name: "FO_FUSS" leads to the keys FO_FUSS_FONT, FO_FUSS_SIZE,
    // FO_FUSS_BOLD and FO_FUSS_ITALIC in reading and in writing.
    Tabellenbau& schrift(const char* basis, Schriftvorgabe vorgabe, SchriftSatz* ziel) {
        auto& e = zeile(basis, Einstellungsart::Schrift, ziel);
        e.schrift = vorgabe;
        return *this;
    }
    Tabellenbau& einschub() {
        // zeile has copied the current readers, so they are cleared again: with 0 no reader takes
        // this row, whose target is null. Its place in the table is what counts, for it splits the
        // writing into a before and an after.
        zeile("", Einstellungsart::Einschub, nullptr).leser = 0;
        return *this;
    }
    // The default of the last row when rechnungsspalten_lesen reads it.
    Tabellenbau& dokumentvorgabe(double vorgabe) {
        // Needs a row before it, since back() of an empty vector is undefined. It takes effect in
        // number and flag rows; texts, folders and fonts are read with their one default.
        zeilen_.back().zahl_dokument = vorgabe;
        return *this;
    }
    // Moves the rows out, so it ends the chain and the builder holds no usable table afterwards.
    Tabelle fertig() { return std::move(zeilen_); }

private:
    // Makes a row from the current state and appends it. The reference it returns holds until the
    // next row is added, as the vector may then move its contents; the callers use it at once.
    Einstellung& zeile(const char* k, Einstellungsart art, void* ziel) {
        Einstellung e;
        e.ablage = ablage_;
        e.abschnitt = abschnitt_;
        e.vorsatz = vorsatz_;
        e.schluessel = QString::fromUtf8(k);
        e.art = art;
        e.ziel = ziel;
        e.leser = leser_;
        e.schreiber = schreiber_;
        zeilen_.push_back(std::move(e));
        return zeilen_.back();
    }

    Tabelle zeilen_;
    Ablage ablage_ = Ablage::Mandantendatei;
    QString abschnitt_;
    bool vorsatz_ = false;
    uint32_t leser_ = 0;
    uint8_t schreiber_ = S_ALLE;
};

constexpr auto M = Ablage::Mandantendatei;  // the client settings file
constexpr auto S = Ablage::Stationsdatei;   // ZELVO_S.INI
constexpr bool mit_vorsatz = true;
constexpr bool ohne_vorsatz = false;

QString vorgabe_programmordner() { return Programmordner; }
QString vorgabe_mandantenordner() { return Mandantenkontext.Mandantenordner; }
QString vorgabe_programmname() { return Programmname; }

constexpr Schriftvorgabe arial8{"Arial", 8, 0, 0};
constexpr Schriftvorgabe arial8_fett{"Arial", 8, -1, 0};
constexpr Schriftvorgabe arial10_fett{"Arial", 10, -1, 0};
constexpr Schriftvorgabe arial11{"Arial", 11, 0, 0};
constexpr Schriftvorgabe arial12_fett{"Arial", 12, -1, 0};
constexpr Schriftvorgabe arial16{"Arial", 16, 0, 0};
constexpr Schriftvorgabe arial22_fett{"Arial", 22, -1, 0};
constexpr Schriftvorgabe courier11{"Courier New", 11, 0, 0};
constexpr Schriftvorgabe courier10{"Courier New", 10, 0, 0};  // the line table's, a line of an invoice text

// ---------------------------------------------------------------------------------------
// The groups, each in the order in which its keys are written.
// The tables stand one setting a line, as they read best; the formatter leaves them so.
// clang-format off

// [Allgemein] of the client file and of ZELVO_S.INI as the store of all settings writes
// them, with the assistant flags in their place and the two display maxima at the end.
const Tabelle& allgemein_tabelle() {
    // Built at the first call and kept, so callers can walk it by reference. The rows alternate
    // between the two files and still keep one order; the writer sorts them by file later. leser
    // changes with the section because the station rows belong to oberflaeche_lesen and the client
    // rows to grundeinstellungen_lesen or gitterbreiten_lesen.
    static const Tabelle t = Tabellenbau()
        .abschnitt(M, "Allgemein", mit_vorsatz).leser(L_GRUND)
        .flag("Sort", 0, &Sort)
        .flag("Steuer", -1, &Steuer)
        .flag("Uhr", 0, &Uhr)
        .flag("Alte_Termine", -1, &Alte_Termine)
        .abschnitt(S, "Allgemein", ohne_vorsatz).leser(L_OBERFLAECHE)
        .flag("Kleine_Hilfe", -1, &Kleine_Hilfe)
        .abschnitt(M, "Allgemein", mit_vorsatz).leser(L_GRUND)
        .flag("Druck_Zeile", 0, &Druck_Zeile)
        .flag("Druck_Linie", 0, &Druck_Linie)
        .flag("Bl", 0, &Bl)
        .flag("Buchen_Beleg", -1, &Buchen_Beleg)
        .flag("Buchen_Datum", -1, &Buchen_Datum)
        .flag("Buchen_Soll", 0, &Buchen_Soll)
        .flag("Buchen_Haben", 0, &Buchen_Haben)
        .flag("Buchen_Text", 0, &Buchen_Text)
        .abschnitt(S, "Allgemein", ohne_vorsatz).leser(L_OBERFLAECHE)
        .flag("BS_Hauptmenue", -1, &BS_Hauptmenue)
        .flag("BS_Mitte", -1, &BS_Mitte)
        .flag("BS_Vollbild", -1, &BS_Vollbild)
        .abschnitt(M, "Allgemein", ohne_vorsatz).leser(L_GRUND)
        .flag("BS_Termine", -1, &BS_Termine)
        .abschnitt(S, "Allgemein", ohne_vorsatz).leser(L_OBERFLAECHE)
        .flag("Menue_Texte_Anzeigen", -1, &Menue_Texte_Anzeigen)
        .flag("Menue_Icons_Anzeigen", -1, &Menue_Icons_Anzeigen)
        .flag("Ansicht_3D", 0, &Ansicht_3D)
        .abschnitt(M, "Allgemein", mit_vorsatz).leser(L_GRUND)
        .flag("BS_Saldenliste", 0, &BS_Saldenliste)
        .flag("Zwi_Bi_erweitert", -1, &Zwi_Bi_erweitert)
        .flag("Auto_Save", -1, &Auto_Save)
        .leser(L_GITTER)
        .flag("Gitter_Buchen", -1, &Gitter_Buchen)
        .flag("Gitter_Kontenplan", -1, &Gitter_Kontenplan)
        .flag("Gitter_Saldenliste", -1, &Gitter_Saldenliste)
        .flag("Gitter_Salden_Summen", -1, &Gitter_Salden_Summen)
        .flag("Gitter_Summenliste", -1, &Gitter_Summenliste)
        .flag("Gitter_Monat", -1, &Gitter_Monat)
        .flag("Gitter_Gesamt_Übersicht", -1, &Gitter_Gesamt_Uebersicht)
        .flag("Gitter_Budget", -1, &Gitter_Budget)
        .flag("Gitter_Kontoauszug", -1, &Gitter_Kontoauszug)
        .flag("Gitter_Journal", -1, &Gitter_Journal)
        .flag("Gitter_Termine", -1, &Gitter_Termine)
        .flag("Gitter_Nexaro", -1, &Gitter_Nexaro)
        .flag("Gitter_Zwi_Bi", -1, &Gitter_Zwi_Bi)
        .flag("Gitter_Platz", -1, &Gitter_Platz)
        .flag("Spalte_Kontoauszug", -1, &Spalte_Kontoauszug)
        .leser(L_GRUND)
        .flag("Bild_Dienst", -1, &Bild_Dienst)
        .abschnitt(S, "Allgemein", ohne_vorsatz).leser(L_OBERFLAECHE)
        .flag("Bitte_Warten", -1, &Bitte_Warten)
        .flag("Quick_Menue", -1, &Quick_Menue)
        .einschub()  // assistent_speichern
        .abschnitt(M, "Allgemein", mit_vorsatz).leser(L_GRUND)
        .zahl("Standard_Uhrzeit", 0, &Standard_Uhrzeit)
        .abschnitt(M, "Artikel", mit_vorsatz)
        .zahl("max_Darstellung_Artikel", 300, &max_Darstellung_Artikel)
        .abschnitt(M, "Nexaro", mit_vorsatz)
        .zahl("max_Darstellung_Adressen", 300, &max_Darstellung_Adressen)
        .fertig();
    return t;
}

// Kept apart from the general table so that these two flags can be stored on their own; the
// insertion there brings them into the full store.
const Tabelle& assistent_tabelle() {
    static const Tabelle t = Tabellenbau()
        .abschnitt(S, "Allgemein", ohne_vorsatz).leser(L_ASSISTENT)
        .flag("Anzeige_Assistent_EBK", -1, &Anzeige_Assistent_EBK)
        .flag("Anzeige_Assistent_Start", -1, &Anzeige_Assistent_Start)
        .fertig();
    return t;
}

// Has no step of its own in einstellungen_laden. If dlltest_lesen has not run before,
// einstellungen_gehalten_merken notes the value in memory for it.
const Tabelle& dlltest_tabelle() {
    static const Tabelle t = Tabellenbau()
        .abschnitt(S, "Sonstiges", ohne_vorsatz).leser(L_DLLTEST)
        .flag("DLL_TEST", 0, &DLL_TEST)
        .fertig();
    return t;
}

// The program folder is the default of all rows but Kundendienst_Pfad, which starts from the
// client folder. leser(0) and the later leser(L_PFADE) enclose Koord_Pfad and the insertion;
// without the second call the folders from Bilanz_Pfad on would no longer be read.
const Tabelle& pfade_tabelle() {
    static const Tabelle t = Tabellenbau()
        .abschnitt(M, "Pfade", mit_vorsatz).leser(L_PFADE)
        .pfad("Termin_Pfad", vorgabe_programmordner, &Termin_Pfad)
        .pfad("Afa_Pfad", vorgabe_programmordner, &Afa_Pfad)
        .pfad("Budget_Pfad", vorgabe_programmordner, &Budget_Pfad)
        .pfad("Vorbuchen_Pfad", vorgabe_programmordner, &Vorbuchen_Pfad)
        .pfad("Banken_Pfad", vorgabe_programmordner, &Banken_Pfad)
        .leser(0)  // written, never read: every load sets the program folder
        .pfad("Koord_Pfad", vorgabe_programmordner, &Koord_Pfad)
        .einschub()  // programm_pfade_schreiben
        .leser(L_PFADE)
        .pfad("Bilanz_Pfad", vorgabe_programmordner, &Bilanz_Pfad)
        .pfad("Adressen_Pfad", vorgabe_programmordner, &Adressen_Pfad)
        .pfad("Waren_Pfad", vorgabe_programmordner, &Waren_Pfad)
        .pfad("Jumbo_Pfad", vorgabe_programmordner, &Jumbo_Pfad)
        .pfad("Zeiten_Pfad", vorgabe_programmordner, &Zeiten_Pfad)
        .pfad("OP_Debitoren_Pfad", vorgabe_programmordner, &OP_Debitoren_Pfad)
        .pfad("OP_Kreditoren_Pfad", vorgabe_programmordner, &OP_Kreditoren_Pfad)
        .pfad("Dauerbuchen_Pfad", vorgabe_programmordner, &Dauerbuchen_Pfad)
        .pfad("Projekt_Pfad", vorgabe_programmordner, &Projekt_Pfad)
        .pfad("Kundendienst_Pfad", vorgabe_mandantenordner, &Kundendienst_Pfad)
        .pfad("Zeitschriften_Pfad", vorgabe_programmordner, &Zeitschriften_Pfad)
        .pfad("Freistellungen_Pfad", vorgabe_programmordner, &Freistellungen_Pfad)
        .pfad("Versicherungen_Pfad", vorgabe_programmordner, &Versicherungen_Pfad)
        .fertig();
    return t;
}

// VAT rates and KONTO_ANZEIGE, the last two also read and written with the document layout.
const Tabelle& mwst_tabelle() {
    // The two rates stand in [Allgemein] without the prefix, the two flags in the section with it.
    // KONTO_ANZEIGE has no L_MWST bit: gitterbreiten_lesen reads it, not mwst_lesen, though
    // mwst_speichern writes all four rows. The writer bits S_ALLE | S_RECHNUNG make 3, so
    // rechnungslayout_speichern takes the two flags and leaves the rates.
    static const Tabelle t = Tabellenbau()
        .abschnitt(M, "Allgemein", ohne_vorsatz).leser(L_MWST)
        .zahl("MWST_1", 19, &MWST_1)
        .zahl("MWST_2", 7, &MWST_2)
        .abschnitt(M, "Allgemein", mit_vorsatz).schreiber(S_ALLE | S_RECHNUNG)
        .leser(L_MWST | L_DOKUMENT)
        .flag("MWST_BRUTTO", -1, &MWST_BRUTTO)
        .leser(L_GITTER | L_DOKUMENT)
        .flag("KONTO_ANZEIGE", 0, &KONTO_ANZEIGE)
        .fertig();
    return t;
}

const Tabelle& kasse_tabelle() {
    static const Tabelle t = Tabellenbau()
        .abschnitt(M, "Kasse", mit_vorsatz).leser(L_KASSE)
        .text("KASSENKONTO", "", &KASSENKONTO)
        .flag("KASSEX", 0, &KASSEX)
        .flag("KASSEY", 0, &KASSEY)
        .fertig();
    return t;
}

// The sounds, with the double-booking text of [Buchen] written between them.
const Tabelle& sound_tabelle() {
    // No row here uses the prefix, so sound_lesen and sound_speichern can pass an empty one.
    // BUCHUNG_DOP_TEXT carries L_FORMULAR: sound_lesen passes over it and formulare_lesen reads
    // it, while sound_speichern writes it in this place.
    static const Tabelle t = Tabellenbau()
        .abschnitt(M, "Sound", ohne_vorsatz).leser(L_SOUND)
        .flag("SOUND_BEGINN", -1, &SOUND_BEGINN)
        .flag("SOUND_OKOFF", 0, &SOUND_OKOFF)
        .text("SOUND_FILE_BEGINN", "Ding.WAV", &SOUND_FILE_BEGINN)
        .text("SOUND_FILE_OKOFF", "Ding.WAV", &SOUND_FILE_OKOFF)
        .abschnitt(M, "Buchen", ohne_vorsatz).leser(L_FORMULAR)
        .text("BUCHUNG_DOP_TEXT", "-DoB-", &BUCHUNG_DOP_TEXT)
        .abschnitt(M, "Sound", ohne_vorsatz).leser(L_SOUND)
        .flag("RETURN_BEEP", 0, &RETURN_BEEP)
        .fertig();
    return t;
}

// Gitter_Rechnung lies in [Allgemein], yet is read and written with the [Rechnung] rows because it
// shares their reader and writer. The group has no step of its own in einstellungen_laden;
// kalkeinstellungen_lesen reads it.
const Tabelle& kalk_tabelle() {
    static const Tabelle t = Tabellenbau()
        .abschnitt(M, "Allgemein", mit_vorsatz).leser(L_KALK)
        .flag("Gitter_Rechnung", 0, &Gitter_Rechnung)
        .abschnitt(M, "Rechnung", mit_vorsatz)
        .flag("Fibu_Uebergabe", -1, &Fibu_Uebergabe)
        .flag("Kalk_Info", -1, &Kalk_Info)
        .flag("Kalk_Zelvo", 0, &Kalk_Zelvo)
        .flag("Kalk_Bez_Anzeige", -1, &Kalk_Bez_Anzeige)
        .flag("VInt_Leerzeile_nach_Pos", -1, &VInt_Leerzeile_nach_Pos)
        .flag("Summe_als_Einzeiler", 0, &Summe_als_Einzeiler)
        .flag("Kalk_KommaStellen", 2, &Kalk_KommaStellen)
        .flag("Kalk_Save", -1, &Kalk_Save)
        .fertig();
    return t;
}

// [Drucken]: the general print settings, the document subset (with the fourth firm font)
// and the list date range.
const Tabelle& drucken_tabelle() {
    auto& d = DruckLayout;
    constexpr uint32_t beide = L_DRUCK | L_DOKUMENT;
    // S_ALLE | S_RECHNUNG is 3, so either writer takes such a row.
    constexpr uint8_t beide_schreiber = S_ALLE | S_RECHNUNG;
    // Readers and writers change together along the rows: NLQ belongs to the general settings
    // alone, ZEICHEN_FIRMA to the document alone, Rand_links to both. While their keys are
    // missing, the two rows with dokumentvorgabe are off for the general settings and on for a
    // document. The last four rows, the date range, are read by formulare_lesen but written by
    // druckeinstellungen_speichern.
    static const Tabelle t = Tabellenbau()
        .abschnitt(M, "Drucken", mit_vorsatz)
        .leser(L_DRUCK).schreiber(S_ALLE)
        .flag("NLQ", 0, &d.NLQ)
        .leser(beide).schreiber(beide_schreiber)
        .flag("Datei_Druck", 0, &d.Datei_Druck)
        .text("Kopfzeile", vorgabe_programmname, &d.Kopfzeile)
        .text("Fußzeile", "Erstellt mit der ZELVO-Bürosoftware", &d.Fusszeile)
        .leser(L_DRUCK).schreiber(S_ALLE)
        .flag("STAMM_DRUCKEN", -1, &d.STAMM_DRUCKEN)
        .schrift("ZEICHEN_FIRMA1", arial10_fett, &d.ZEICHEN_FIRMA1)
        .schrift("ZEICHEN_FIRMA2", arial10_fett, &d.ZEICHEN_FIRMA2)
        .schrift("ZEICHEN_FIRMA3", arial10_fett, &d.ZEICHEN_FIRMA3)
        .leser(L_DOKUMENT).schreiber(S_RECHNUNG)
        .schrift("ZEICHEN_FIRMA", arial8, &d.ZEICHEN_FIRMA)
        .leser(beide).schreiber(beide_schreiber)
        .schrift("ZEICHEN_TAB", arial8, &d.ZEICHEN_TAB)
        .leser(L_DRUCK).schreiber(S_ALLE)
        .flag("Druck_Option", 0, &d.Druck_Option)
        .leser(beide).schreiber(beide_schreiber)
        .zahl("Rand_links", 2, &d.Rand_links)
        .zahl("Rand_rechts", 2, &d.Rand_rechts)
        .zahl("Rand_unten", 2, &d.Rand_unten)
        .zahl("Rand_oben", 2, &d.Rand_oben)
        .zahl("Kopfzeile_oben", 4, &d.Kopfzeile_oben)
        .zahl("Fusszeile_oben", 20, &d.Fusszeile_oben)
        .flag("Kopfzeile_drucken", 0, &d.Kopfzeile_drucken).dokumentvorgabe(1)
        .flag("Fusszeile_drucken", 0, &d.Fusszeile_drucken).dokumentvorgabe(1)
        .leser(L_DRUCK).schreiber(S_ALLE)
        .zahl("Zeichen_oben", 5, &d.Zeichen_oben)
        .leser(L_FORMULAR)
        .profilzahl("Von_Tag", 1, &d.Von_Tag)
        .profilzahl("Von_Monat", 1, &d.Von_Monat)
        .profilzahl("Bis_Tag", 31, &d.Bis_Tag)
        .profilzahl("Bis_Monat", 12, &d.Bis_Monat)
        .fertig();
    return t;
}

// Shares the section with formular_tabelle but has its own reader and writer, so the page number
// can be stored without the list layouts.
const Tabelle& seitenzahl_tabelle() {
    auto& d = DruckLayout;
    static const Tabelle t = Tabellenbau()
        .abschnitt(M, "Formular", mit_vorsatz).leser(L_SEITENZAHL)
        .zahl("FO_SEITENZAHL_LINKS", 15, &d.FO_SEITENZAHL_LINKS)
        .zahl("FO_SEITENZAHL_OBEN", 5.5, &d.FO_SEITENZAHL_OBEN)
        .schrift("FO_SEITENZAHL", arial8, &d.FO_SEITENZAHL)
        .fertig();
    return t;
}

// [Formular]: the list layouts and the display texts.
const Tabelle& formular_tabelle() {
    // A flag and a font may share a name: FO_KP_KOPF is the key of the flag, while the font with
    // the same base uses FO_KP_KOPF_FONT and so on, and their targets FO_KP_KOPF and FO_KP_KOPF1
    // differ. The same holds for the SA, KA, JO and BI rows. A new key must therefore not be an
    // existing font base plus one of the four suffixes.
    auto& d = DruckLayout;
    static const Tabelle t = Tabellenbau()
        .abschnitt(M, "Formular", mit_vorsatz).leser(L_FORMULAR)
        .zahl("FO_SA_OBEN", 1, &d.FO_SA_OBEN)
        .zahl("FO_SA_UNTEN", 2, &d.FO_SA_UNTEN)
        .zahl("FO_SA_LINKS", 1, &d.FO_SA_LINKS)
        .zahl("FO_SA_KONTO_OBEN", 5, &d.FO_SA_KONTO_OBEN)
        .flag("FO_SA_KOPF", -1, &d.FO_SA_KOPF)
        .zahl("FO_SA_KONTO", 0, &d.FO_SA_KONTO)
        .zahl("FO_SA_KURZZ", 1.5, &d.FO_SA_KURZZ)
        .zahl("FO_SA_SOLL", 4.5, &d.FO_SA_SOLL)
        .zahl("FO_SA_HABEN", 6.5, &d.FO_SA_HABEN)
        .zahl("FO_SA_SALDO1S", 9.5, &d.FO_SA_SALDO1S)
        .zahl("FO_SA_SALDO1H", 11.5, &d.FO_SA_SALDO1H)
        .zahl("FO_SA_SALDO2S", 14.5, &d.FO_SA_SALDO2S)
        .zahl("FO_SA_SALDO2H", 16.5, &d.FO_SA_SALDO2H)
        .zahl("FO_KA_OBEN", 1, &d.FO_KA_OBEN)
        .zahl("FO_KA_UNTEN", 2, &d.FO_KA_UNTEN)
        .zahl("FO_KA_LINKS", 0, &d.FO_KA_LINKS)
        .zahl("FO_KA_BELEG_OBEN", 5, &d.FO_KA_BELEG_OBEN)
        .flag("FO_KA_KOPF", -1, &d.FO_KA_KOPF)
        .zahl("FO_KA_BELEG", 0, &d.FO_KA_BELEG)
        .zahl("FO_KA_DATUM", 2, &d.FO_KA_DATUM)
        .zahl("FO_KA_GEGEN", 4, &d.FO_KA_GEGEN)
        .zahl("FO_KA_SOLL", 6.5, &d.FO_KA_SOLL)
        .zahl("FO_KA_HABEN", 9, &d.FO_KA_HABEN)
        .zahl("FO_KA_TEXT", 12.5, &d.FO_KA_TEXT)
        .zahl("FO_KP_OBEN", 0.5, &d.FO_KP_OBEN)
        .zahl("FO_KP_VON", 0, &d.FO_KP_VON)
        .zahl("FO_KP_BIS", 8, &d.FO_KP_BIS)
        .zahl("FO_KP_UNTEN", 2, &d.FO_KP_UNTEN)
        .zahl("FO_KP_LINKS", 1, &d.FO_KP_LINKS)
        .zahl("FO_KP_NR_OBEN", 5, &d.FO_KP_NR_OBEN)
        .zahl("FO_KP_NR", 0, &d.FO_KP_NR)
        .zahl("FO_KP_KURZZ", 2, &d.FO_KP_KURZZ)
        .zahl("FO_KP_UNTERK", 54, &d.FO_KP_UNTERK)
        .zahl("FO_KP_BEZ", 4, &d.FO_KP_BEZ)
        .zahl("FO_KP_STEUERK", 10.5, &d.FO_KP_STEUERK)
        .zahl("FO_KP_KONTEN_ART", 11, &d.FO_KP_KONTEN_ART)
        .flag("FO_KP_LISTE", -1, &d.FO_KP_LISTE)
        .flag("FO_KP_KOPF", -1, &d.FO_KP_KOPF)
        .schrift("FO_KP_KOPF", arial12_fett, &d.FO_KP_KOPF1)
        .schrift("FO_KP_KOPF2", arial8, &d.FO_KP_KOPF2)
        .schrift("FO_KP_TAB", arial8, &d.FO_KP_TAB)
        .schrift("FO_FUSS", arial8, &d.FO_FUSS)
        .schrift("FO_KOPF", arial12_fett, &d.FO_KOPF)
        .flag("KOPF_CENTER", 1, &d.KOPF_CENTER)
        .schrift("FO_SA_KOPF", arial12_fett, &d.FO_SA_KOPF1)
        .schrift("FO_SA_KOPF2", arial8, &d.FO_SA_KOPF2)
        .schrift("FO_SA_TAB", arial8, &d.FO_SA_TAB)
        .schrift("FO_KA_KOPF", arial12_fett, &d.FO_KA_KOPF1)
        .schrift("FO_KA_KOPF2", arial8, &d.FO_KA_KOPF2)
        .schrift("FO_KA_TAB", arial8, &d.FO_KA_TAB)
        .zahl("FO_JO_OBEN", 1, &d.FO_JO_OBEN)
        .zahl("FO_JO_UNTEN", 2, &d.FO_JO_UNTEN)
        .zahl("FO_JO_LINKS", 1, &d.FO_JO_LINKS)
        .zahl("FO_JO_BELEG_OBEN", 5, &d.FO_JO_BELEG_OBEN)
        .flag("FO_JO_KOPF", -1, &d.FO_JO_KOPF)
        .zahl("FO_JO_BELEG", 1, &d.FO_JO_BELEG)
        .zahl("FO_JO_DATUM", 3, &d.FO_JO_DATUM)
        .zahl("FO_JO_BETRAG", 11, &d.FO_JO_BETRAG)
        .zahl("FO_JO_SOLL", 5, &d.FO_JO_SOLL)
        .zahl("FO_JO_HABEN", 7, &d.FO_JO_HABEN)
        .zahl("FO_JO_TEXT", 11.5, &d.FO_JO_TEXT)
        .zahl("FO_BI_OBEN", 1, &d.FO_BI_OBEN)
        .zahl("FO_BI_UNTEN", 2, &d.FO_BI_UNTEN)
        .zahl("FO_BI_LINKS", 1, &d.FO_BI_LINKS)
        .zahl("FO_BI_KONTO_OBEN", 5, &d.FO_BI_KONTO_OBEN)
        .flag("FO_BI_KOPF", -1, &d.FO_BI_KOPF)
        .zahl("FO_BI_KONTO", 0, &d.FO_BI_KONTO)
        .zahl("FO_BI_KURZZ", 32, &d.FO_BI_KURZZ)
        .zahl("FO_BI_SOLL", 11, &d.FO_BI_SOLL)
        .zahl("FO_BI_HABEN", 13.5, &d.FO_BI_HABEN)
        .zahl("FO_BI_SUMME", 16, &d.FO_BI_SUMME)
        .zahl("FO_BI_TEXT", 2, &d.FO_BI_TEXT)
        .flag("FO_BI_KURZ", 0, &d.FO_BI_KURZ)
        .flag("FO_BI_DR_SOLL", 1, &d.FO_BI_DR_SOLL)
        .flag("FO_BI_DR_HABEN", 1, &d.FO_BI_DR_HABEN)
        .flag("FO_BI_DR_SUMME", 1, &d.FO_BI_DR_SUMME)
        .flag("FO_BI_DR_TEXT", 1, &d.FO_BI_DR_TEXT)
        .schrift("FO_JO_KOPF", arial12_fett, &d.FO_JO_KOPF1)
        .schrift("FO_JO_KOPF2", arial8, &d.FO_JO_KOPF2)
        .schrift("FO_JO_TAB", arial8, &d.FO_JO_TAB)
        .schrift("FO_BI_KOPF", arial12_fett, &d.FO_BI_KOPF1)
        .schrift("FO_BI_KOPF2", arial8, &d.FO_BI_KOPF2)
        .schrift("FO_BI_TAB", arial8, &d.FO_BI_TAB)
        .text("STEUER_TEXT", "X", &STEUER_TEXT)
        .zahl("EURO_FAKTOR", 0.529, &EURO_FAKTOR)
        .flag("EURO_WÄHRUNG", 0, &EURO_WAEHRUNG)
        .fertig();
    return t;
}

// [Rechnungen]: the letterhead. The writer spells the keys in capitals (RE_KOPF_B1_FONT);
// key names compare without regard to case, so the reader finds them all the same.
const Tabelle& briefkopf_tabelle() {
    auto& d = DruckLayout;
    static const Tabelle t = Tabellenbau()
        .abschnitt(M, "Rechnungen", mit_vorsatz).leser(L_BRIEFKOPF)
        .schrift("RE_KOPF_A1", arial22_fett, &d.RE_KOPF_A1)
        .schrift("RE_KOPF_A2", arial12_fett, &d.RE_KOPF_A2)
        .schrift("RE_KOPF_A3", arial12_fett, &d.RE_KOPF_A3)
        .schrift("RE_KOPF_A4", arial12_fett, &d.RE_KOPF_A4)
        .schrift("RE_KOPF_A5", arial8_fett, &d.RE_KOPF_A5)
        .schrift("RE_KOPF_B1", arial8, &d.RE_KOPF_b1)
        .schrift("RE_KOPF_B2", arial8, &d.RE_KOPF_b2)
        .schrift("RE_KOPF_B3", arial8, &d.RE_KOPF_b3)
        .schrift("RE_KOPF_T1", arial8, &d.RE_KOPF_t1)
        .schrift("RE_KOPF_T2", arial8, &d.RE_KOPF_t2)
        .schrift("RE_KOPF_I1", arial16, &d.RE_KOPF_i1)
        .schrift("RE_KOPF_I2", arial16, &d.RE_KOPF_i2)
        .schrift("RE_KOPF_I3", arial16, &d.RE_KOPF_i3)
        .schrift("RE_KOPF_I4", arial16, &d.RE_KOPF_i4)
        .schrift("RE_KOPF_I5", arial16, &d.RE_KOPF_i5)
        .schrift("RE_KOPF2", arial11, &d.RE_KOPF2)
        .zahl("RE_AN_OBEN", 3.5, &d.RE_AN_OBEN)
        .zahl("RE_AN_LINKS", 2.2, &d.RE_AN_LINKS)
        .zahl("RE_BRIEF_ABSENDER_OBEN", 5, &d.RE_BRIEF_ABSENDER_OBEN)
        .zahl("RE_BRIEF_ABSENDER_LINKS", 2.2, &d.RE_BRIEF_ABSENDER_LINKS)
        .fertig();
    return t;
}

// [Rechnungen]: the document layout, head first.
const Tabelle& rechnungen_tabelle() {
    auto& d = DruckLayout;
    // Head rows and column rows have separate readers, so the load of all settings can take the
    // head without the columns. The writer stays S_ALLE throughout; rechnungslayout_speichern asks
    // for that here and not for S_RECHNUNG, so a row marked S_RECHNUNG alone would not be stored.
    static const Tabelle t = Tabellenbau()
        .abschnitt(M, "Rechnungen", mit_vorsatz).leser(L_RE_KOPF)
        .flag("RE_KOPF_CENTER", 1, &d.RE_KOPF_CENTER)
        .zahl("RE_AB_OBEN", 0, &d.RE_AB_OBEN)
        .zahl("RE_AB_LINKS", 1, &d.RE_AB_LINKS)
        .flag("RE_AB_ZENTRIERT", 0, &d.RE_AB_ZENTRIERT)
        .flag("RE_AB_DRUCKEN", -1, &d.RE_AB_DRUCKEN)
        .flag("RE_ab_Seite2_drucken", -1, &d.RE_ab_Seite2_drucken)
        .flag("RE_AR_DRUCKEN", 0, &d.RE_AR_DRUCKEN)
        .zahl("RE_RE_OBEN", 7, &d.RE_RE_OBEN)
        .zahl("RE_RE_LINKS", 1, &d.RE_RE_LINKS)
        .zahl("RE_DA_OBEN", 7, &d.RE_DA_OBEN)
        .zahl("RE_DA_LINKS", 14, &d.RE_DA_LINKS)
        .zahl("RE_PROJEKT_NUMMER_OBEN", 8.5, &d.RE_PROJEKT_NUMMER_OBEN)
        .zahl("RE_PROJEKT_NUMMER_LINKS", 14, &d.RE_PROJEKT_NUMMER_LINKS)
        .zahl("RE_PROJEKT_NAME_OBEN", 9, &d.RE_PROJEKT_NAME_OBEN)
        .zahl("RE_PROJEKT_NAME_LINKS", 14, &d.RE_PROJEKT_NAME_LINKS)
        .zahl("RE_KU_OBEN", 7.5, &d.RE_KU_OBEN)
        .zahl("RE_KU_LINKS", 14, &d.RE_KU_LINKS)
        .zahl("RE_NR_OBEN", 8, &d.RE_NR_OBEN)
        .zahl("RE_NR_LINKS", 14, &d.RE_NR_LINKS)
        .zahl("RE_MENGE_OBEN", 10, &d.RE_MENGE_OBEN)
        .zahl("RE_ME2_OBEN", 3, &d.RE_ME2_OBEN)
        .zahl("RE_OBJEKT_LINKS", 2, &d.RE_OBJEKT_LINKS)
        .zahl("RE_OBJEKT_OBEN", 8, &d.RE_OBJEKT_OBEN)
        .zahl("RE_PROJEKT_LINKS", 2, &d.RE_PROJEKT_LINKS)
        .zahl("RE_PROJEKT_OBEN", 9, &d.RE_PROJEKT_OBEN)
        .leser(L_RE_SPALTEN)
        // The columns' defaults give each column its own range inside the heading frame
        // (position, title, quantity, unit, text, unit price, total), so that an unchanged
        // layout prints no column over another; the article number stands in the text
        // column on a line of its own, which leaves the text a column of some 35
        // characters in the table font.
        .zahl("RE_MENGE_LINKS", 5.25, &d.RE_MENGE_LINKS)
        .zahl("RE_MEEINH_LINKS", 5.35, &d.RE_MEEINH_LINKS)
        .zahl("RE_TIT_LINKS", 4.05, &d.RE_TIT_LINKS)
        .zahl("RE_POS_LINKS", 2.05, &d.RE_POS_LINKS)
        .zahl("RE_AR_LINKS", 6.55, &d.RE_AR_LINKS)
        .zahl("RE_BE_LINKS", 6.55, &d.RE_BE_LINKS)
        .zahl("RE_EP_LINKS", 15.95, &d.RE_EP_LINKS)
        .zahl("RE_GP_LINKS", 18.1, &d.RE_GP_LINKS)
        .zahl("RE_RAND_UNTEN", 1, &d.RE_RAND_UNTEN)
        .zahl("RE_RAND_OBEN", 1, &d.RE_RAND_OBEN)
        .zahl("RE_RAND_LINKS", 1, &d.RE_RAND_LINKS)
        .zahl("RE_RAND_RECHTS", 1, &d.RE_RAND_RECHTS)
        .schrift("RE_TAB", courier10, &d.RE_TAB)
        .schrift("RE_Objekt", courier11, &d.RE_Objekt)
        .schrift("RE_Dokument_Art", courier11, &d.RE_Dokument_Art)
        .fertig();
    return t;
}

// clang-format on

// ---------------------------------------------------------------------------------------
// The reader and the writer.

const QString stationsdatei = QStringLiteral("ZELVO_S.INI");

// Reading, noting and writing take the file name from here, so a key goes by one name in all
// three. The client file is asked for at the moment of use and so follows a change of client.
QString dateiname(const Einstellung& e) {
    return e.ablage == Ablage::Stationsdatei ? stationsdatei : mandantendatei_pfad();
}

// The row keeps the bare name and the prefix is added at the moment of use, which lets one static
// table serve different prefixes.
QString abschnittsname(const Einstellung& e, const QString& vorsatz) {
    return e.vorsatz ? vorsatz + e.abschnitt : e.abschnitt;
}

// The profile-integer read: the default when the value is empty, otherwise an optional
// sign and the digits at the start (0x, 0o and 0b give another base); reading stops at the
// first other character.
int16_t profilzahl_lesen(const QString& abschnitt, const QString& schluessel, double vorgabe, const QString& datei) {
    // Read as text with an empty default, so a missing key and an empty value look alike and both
    // give the default. Text that does not start with a digit is another case: "abc" gives 0.
    const QString text = trimmen(ini_lesen(abschnitt, schluessel, QString(), datei));
    if (text.isEmpty()) return ganzzahl16(vorgabe);
    qsizetype i = 0;
    bool negativ = false;
    // The index moves inside the assignment: for "-12" the sign is noted and i then stands on the
    // 1. Without a sign nothing moves.
    if (text[i] == u'-' || text[i] == u'+') negativ = text[i++] == u'-';
    int basis = 10;
    // The size check keeps a lone "0" decimal and guards the access to the next character. After a
    // base mark i skips two characters: "0x1F" is read from the 1 on and gives 1 * 16 + 15 = 31.
    if (i + 1 < text.size() && text[i] == u'0') {
        const QChar b = text[i + 1].toLower();
        if (b == u'x')
            basis = 16;
        else if (b == u'o')
            basis = 8;
        else if (b == u'b')
            basis = 2;
        if (basis != 10) i += 2;
    }
    // A double takes a long string of digits without integer overflow, so a number far too large
    // still reaches the range check below.
    double wert = 0;
    for (; i < text.size(); ++i) {
        const char16_t z = text[i].toLower().unicode();
        const int ziffer = (z >= u'0' && z <= u'9') ? z - u'0' : (z >= u'a' && z <= u'f') ? 10 + (z - u'a') : -1;
        // A digit that the base does not have ends the number just as another character does:
        // "0b102" gives 1, then 2, and stops at the last digit. "31.5" gives 31.
        if (ziffer < 0 || ziffer >= basis) break;
        wert = wert * basis + ziffer;
    }
    if (negativ) wert = -wert;
    // Checked after the sign is applied, as the range is not symmetric: -32768 fits, while 32768
    // is reported and gives the default.
    if (wert < -32768.0 || wert > 32767.0) {
        einstellungsueberlauf_melden(Laufzeitfehler(6), abschnitt, schluessel, QLatin1Char(' ') + text);
        return ganzzahl16(vorgabe);
    }
    // wert is built from whole digits and lies in range, so the cast loses nothing.
    return static_cast<int16_t>(wert);
}

// The keys of an entry with the texts the store writes for its setting as it stands.
QList<QPair<QString, QString>> geschriebene_werte(const Einstellung& e) {
    // Decides which keys a row has. Number and order of the pairs depend on art alone and not on
    // the value; eintrag_lesen relies on that when it matches two of these lists by index. Noted
    // and written texts both come from here, so an unchanged value gives the same text again.
    switch (e.art) {
    case Einstellungsart::Flag:
    case Einstellungsart::Profilzahl: return {{e.schluessel, zahl_text(*static_cast<const int16_t*>(e.ziel))}};
    case Einstellungsart::Zahl: return {{e.schluessel, zahl_text(*static_cast<const double*>(e.ziel))}};
    case Einstellungsart::Text:
    case Einstellungsart::Pfad: return {{e.schluessel, *static_cast<const QString*>(e.ziel)}};
    case Einstellungsart::Schrift: {
        const auto& s = *static_cast<const SchriftSatz*>(e.ziel);
        return {{e.schluessel + QStringLiteral("_FONT"), s.Name},
                {e.schluessel + QStringLiteral("_SIZE"), zahl_text(s.Groesse)},
                {e.schluessel + QStringLiteral("_BOLD"), zahl_text(s.Fett)},
                {e.schluessel + QStringLiteral("_ITALIC"), zahl_text(s.Kursiv)}};
    }
    case Einstellungsart::Einschub: break;
    }
    // Reached by an insertion, which has no key and thus nothing to write or note.
    return {};
}

void eintrag_einlesen(const Einstellung& e, const QString& datei, const QString& abschnitt, bool dokument);

// Reads the entry into its setting and notes it as shown: each key's stored text is taken
// before the read, so a change stored in between is never taken for the one shown.
void eintrag_lesen(const Einstellung& e, const QString& vorsatz, bool dokument) {
    const QString datei = dateiname(e);
    const QString abschnitt = abschnittsname(e, vorsatz);
    QList<std::optional<QString>> gespeichert;
    // This first list is used for its keys alone; its values are those from before the read.
    for (const auto& [schluessel, wert] : geschriebene_werte(e))
        gespeichert.append(einstellung_gespeichert(datei, abschnitt, schluessel));
    eintrag_einlesen(e, datei, abschnitt, dokument);
    // Taken anew, since the read has changed the target. The stored and the shown text can differ,
    // so both are noted: a stored "0x1F" in Von_Tag is shown as the number 31.
    const auto gezeigt = geschriebene_werte(e);
    for (qsizetype i = 0; i < gezeigt.size(); ++i)
        einstellung_gezeigt_merken(datei, abschnitt, gezeigt[i].first, gespeichert[i], gezeigt[i].second);
}

void eintrag_einlesen(const Einstellung& e, const QString& datei, const QString& abschnitt, bool dokument) {
    // The document default counts when the caller asks for it and the row has one:
    // Kopfzeile_drucken then falls back to 1 in place of 0. Other rows hold NaN there and keep
    // zahl.
    const double vorgabe = dokument && !std::isnan(e.zahl_dokument) ? e.zahl_dokument : e.zahl;
    switch (e.art) {
    case Einstellungsart::Flag: {
        // The default is passed as text for a missing key and again as a number for a value beyond
        // 16 bits. The first case is silent; a stored 40000 gives the default after a message.
        const double wert = ini_zahl_lesen(abschnitt, e.schluessel, zahl_text(vorgabe), datei);
        *static_cast<int16_t*>(e.ziel) = einstellung_ganzzahl16(wert, vorgabe, abschnitt, e.schluessel);
        break;
    }
    case Einstellungsart::Zahl:
        *static_cast<double*>(e.ziel) = ini_zahl_lesen(abschnitt, e.schluessel, zahl_text(vorgabe), datei);
        break;
    case Einstellungsart::Text:
        *static_cast<QString*>(e.ziel) =
            ini_lesen(abschnitt, e.schluessel, e.berechnet ? e.berechnet() : e.text, datei);
        break;
    // The default passes through pfad_nativ as well, so a computed folder and a stored one end up
    // in the same form. The stored text is noted as it was before this change.
    case Einstellungsart::Pfad:
        *static_cast<QString*>(e.ziel) =
            pfad_nativ(ini_lesen(abschnitt, e.schluessel, e.berechnet ? e.berechnet() : e.text, datei));
        break;
    // profilzahl_lesen checks the range and reports an overflow itself, so no further conversion
    // follows.
    case Einstellungsart::Profilzahl:
        *static_cast<int16_t*>(e.ziel) = profilzahl_lesen(abschnitt, e.schluessel, vorgabe, datei);
        break;
    // The four keys fall back one by one: a file with just the _SIZE key keeps that size and takes
    // name, bold and italic from the default of the row.
    case Einstellungsart::Schrift: {
        auto& s = *static_cast<SchriftSatz*>(e.ziel);
        const QString b = e.schluessel;
        s.Name = ini_lesen(abschnitt, b + QStringLiteral("_FONT"), QString::fromUtf8(e.schrift.name), datei);
        // The size stays a double and needs no range check, unlike the two 16-bit numbers after
        // it.
        s.Groesse = ini_zahl_lesen(abschnitt, b + QStringLiteral("_SIZE"), zahl_text(e.schrift.groesse), datei);
        const QString fett = b + QStringLiteral("_BOLD");
        s.Fett = einstellung_ganzzahl16(ini_ganzzahl_lesen(abschnitt, fett, e.schrift.fett, datei), e.schrift.fett,
                                        abschnitt, fett);
        const QString kursiv = b + QStringLiteral("_ITALIC");
        s.Kursiv = einstellung_ganzzahl16(ini_ganzzahl_lesen(abschnitt, kursiv, e.schrift.kursiv, datei),
                                          e.schrift.kursiv, abschnitt, kursiv);
        break;
    }
    case Einstellungsart::Einschub: break;
    }
}

// Reads the rows with an asked bit in table order. dokument switches the defaults and does not
// select rows; the caller passes L_DOKUMENT for that.
void tabelle_lesen(const Tabelle& tabelle, uint32_t leser, const QString& vorsatz, bool dokument = false) {
    for (const Einstellung& e : tabelle)
        if (e.leser & leser) eintrag_lesen(e, vorsatz, dokument);
}

// Collects the writes of one walk per file and writes each file's keys in one locked
// read, change and replace, in the order of the table; an insertion (a procedure writing
// keys of its own) comes after everything before it is written.
class Schreiblauf {
public:
    // The prefix is copied, so a temporary may be passed, as assistent_speichern does.
    explicit Schreiblauf(const QString& vorsatz) : vorsatz_(vorsatz) {}

    // schreiber picks the rows, but an insertion is met in any walk over its table; without a
    // procedure it just closes what has been gathered so far.
    void tabelle(const Tabelle& t, uint8_t schreiber = S_ALLE, const std::function<void()>& einschub = {}) {
        for (const Einstellung& e : t) {
            if (e.art == Einstellungsart::Einschub) {
                // The procedure writes its keys by itself. Keys still held back here would reach
                // the file after them and break the order of the table.
                abschliessen();
                if (einschub) einschub();
            } else if (e.schreiber & schreiber) {
                eintrag(e);
            }
        }
    }

    // The rows of the table the choice takes, whichever writer they belong to.
    void auswahl(const Tabelle& t, const std::function<bool(const Einstellung&)>& nimm) {
        // Insertions are left out, so a choice of rows does not start the procedures that write
        // further keys.
        for (const Einstellung& e : t)
            if (e.art != Einstellungsart::Einschub && nimm(e)) eintrag(e);
    }

    // For results of writes done outside this walk. It touches just the sum, so an insertion may
    // call it in the middle of tabelle.
    void hinzu(const Speicherergebnis& weiteres) { ergebnis_ += weiteres; }

    // Has to be called at the end: rows are written here or at an insertion, and no destructor
    // does it, so a walk dropped before loses what it gathered. A second call in a row writes
    // nothing more.
    Speicherergebnis fertig() {
        abschliessen();
        return ergebnis_;
    }

private:
    void schreiben(const Einstellung& e, const QString& schluessel, const QString& wert) {
        // Without a client the client settings file is unnamed: nothing to write, no error.
        if (e.ablage == Ablage::Mandantendatei && Mandantenkontext.Mandantendatei.isEmpty()) return;
        const QString datei = dateiname(e);
        // A plain search is enough, as the rows know just two kinds of file. The vector keeps the
        // files in the order of their first use.
        auto it = std::find_if(offen_.begin(), offen_.end(), [&](const auto& d) { return d.first == datei; });
        // insert gives back the place of the new entry; the former iterator is invalid once the
        // vector has grown.
        if (it == offen_.end()) it = offen_.insert(offen_.end(), {datei, {}});
        it->second.append({abschnittsname(e, vorsatz_), schluessel, wert});
    }

    void eintrag(const Einstellung& e) {
        for (const auto& [schluessel, wert] : geschriebene_werte(e)) schreiben(e, schluessel, wert);
    }

    void abschliessen() {
        // One call per file with all the keys gathered for it. The results are summed, so a file
        // that refuses does not keep the next one from being tried.
        for (const auto& [datei, werte] : offen_) ergebnis_ += einstellungen_schreiben_wie_gezeigt(datei, werte);
        // Without this the next call would write the same keys again, for instance after an
        // insertion.
        offen_.clear();
    }

    QString vorsatz_;
    // File names, each with the keys gathered for it since the last write.
    std::vector<std::pair<QString, QList<Profilwert>>> offen_;
    Speicherergebnis ergebnis_;
};

}  // namespace einstellungsgruppen_intern

namespace egi = einstellungsgruppen_intern;

// ---------------------------------------------------------------------------------------

Speicherergebnis& Speicherergebnis::operator+=(const Speicherergebnis& weiteres) {
    abgelehnte_schluessel += weiteres.abgelehnte_schluessel;
    anderswo_geaendert += weiteres.anderswo_geaendert;
    // A file is named once however many groups it refused, while the keys are counted in full:
    // refusals of 2 and 5 keys by the same file give 7 keys and one name.
    for (const QString& d : weiteres.abgelehnte_dateien)
        if (!abgelehnte_dateien.contains(d)) abgelehnte_dateien << d;
    return *this;
}

// The result of a write to a single file. Success gives the empty result whatever anzahl is; a
// refusal counts all anzahl keys as refused.
Speicherergebnis speicherergebnis_aus(bool geschrieben, const QString& datei, int anzahl) {
    Speicherergebnis e;
    if (!geschrieben) {
        e.abgelehnte_dateien << datei;
        e.abgelehnte_schluessel = anzahl;
    }
    return e;
}

// Takes the workstation's settings along, so a separate call of oberflaeche_lesen after it is not
// needed. The L_GITTER rows of the same table are left to gitterbreiten_lesen.
void grundeinstellungen_lesen(const QString& vorsatz) {
    egi::tabelle_lesen(egi::allgemein_tabelle(), egi::L_GRUND, vorsatz);
    oberflaeche_lesen();
}

void gitterbreiten_lesen(const QString& vorsatz) {
    egi::tabelle_lesen(egi::allgemein_tabelle(), egi::L_GITTER, vorsatz);
    egi::tabelle_lesen(egi::mwst_tabelle(), egi::L_GITTER, vorsatz);
}

// An empty prefix is enough, as the rows with this bit lie in sections without one. A row marked
// mit_vorsatz would be looked for in the wrong section here.
void oberflaeche_lesen() { egi::tabelle_lesen(egi::allgemein_tabelle(), egi::L_OBERFLAECHE, QString()); }

// The prefix handed in is not used, as both flags lie in a section without one.
void assistent_lesen(const QString&) { egi::tabelle_lesen(egi::assistent_tabelle(), egi::L_ASSISTENT, QString()); }

Speicherergebnis assistent_speichern() {
    warten_beginnen();
    // A separate walk, even when this runs as the insertion of grundeinstellungen_speichern; the
    // outer walk takes the result in through hinzu.
    egi::Schreiblauf lauf{QString()};
    lauf.tabelle(egi::assistent_tabelle());
    warten_beenden();
    return lauf.fertig();
}

void dlltest_lesen() { egi::tabelle_lesen(egi::dlltest_tabelle(), egi::L_DLLTEST, QString()); }

Speicherergebnis dlltest_speichern() {
    egi::Schreiblauf lauf{QString()};
    lauf.tabelle(egi::dlltest_tabelle());
    return lauf.fertig();
}

Speicherergebnis grundeinstellungen_speichern(const QString& vorsatz) {
    egi::Schreiblauf lauf(vorsatz);
    // The lambda holds lauf by reference and runs inside lauf's own tabelle. At that moment the
    // gathered keys are already written and cleared, so the nested store does not mix with them.
    lauf.tabelle(egi::allgemein_tabelle(), egi::S_ALLE, [&lauf] { lauf.hinzu(assistent_speichern()); });
    return lauf.fertig();
}

void pfade_lesen(const QString& vorsatz) {
    egi::tabelle_lesen(egi::pfade_tabelle(), egi::L_PFADE, vorsatz);
    // Set whatever the file says. The table read before leaves this row out because its readers
    // are 0, so the variable would otherwise keep its old value after a change of client.
    Koord_Pfad = Programmordner;
    // Shown as the program folder: stored again only where the file holds another folder.
    for (const egi::Einstellung& e : egi::pfade_tabelle())
        if (e.ziel == &Koord_Pfad) {
            // The row is found by the address of its target, so file, section and key are spelled
            // in the table alone.
            const QString datei = egi::dateiname(e);
            const QString abschnitt = egi::abschnittsname(e, vorsatz);
            einstellung_gezeigt_merken(datei, abschnitt, e.schluessel,
                                       einstellung_gespeichert(datei, abschnitt, e.schluessel), Koord_Pfad);
        }
}

Speicherergebnis pfade_speichern(const QString& vorsatz) {
    egi::Schreiblauf lauf(vorsatz);
    // The hook runs at the insertion, so its writes come after Koord_Pfad and before Bilanz_Pfad;
    // its result joins the sum.
    lauf.tabelle(egi::pfade_tabelle(), egi::S_ALLE, [&lauf] { lauf.hinzu(hostmodul().programm_pfade_schreiben()); });
    return lauf.fertig();
}

void kasse_lesen(const QString& vorsatz) { egi::tabelle_lesen(egi::kasse_tabelle(), egi::L_KASSE, vorsatz); }

void mwst_lesen(const QString& vorsatz) { egi::tabelle_lesen(egi::mwst_tabelle(), egi::L_MWST, vorsatz); }

void sound_lesen(const QString&) { egi::tabelle_lesen(egi::sound_tabelle(), egi::L_SOUND, QString()); }

Speicherergebnis mwst_speichern(const QString& vorsatz) {
    egi::Schreiblauf lauf(vorsatz);
    lauf.tabelle(egi::mwst_tabelle());
    return lauf.fertig();
}

Speicherergebnis kasse_speichern(const QString& vorsatz) {
    egi::Schreiblauf lauf(vorsatz);
    lauf.tabelle(egi::kasse_tabelle());
    return lauf.fertig();
}

Speicherergebnis sound_speichern() {
    egi::Schreiblauf lauf{QString()};
    lauf.tabelle(egi::sound_tabelle());
    return lauf.fertig();
}

void kalkeinstellungen_lesen(const QString& vorsatz) { egi::tabelle_lesen(egi::kalk_tabelle(), egi::L_KALK, vorsatz); }

Speicherergebnis kalkeinstellungen_speichern(const QString& vorsatz) {
    egi::Schreiblauf lauf(vorsatz);
    lauf.tabelle(egi::kalk_tabelle());
    return lauf.fertig();
}

void druckeinstellungen_lesen(const QString& vorsatz) {
    egi::tabelle_lesen(egi::drucken_tabelle(), egi::L_DRUCK, vorsatz);
    // Takes the prefix from Abschnittsvorsatz and not from vorsatz, so a caller should pass the
    // prefix of the open client to keep both parts together.
    briefkopf_lesen();
}

Speicherergebnis druckeinstellungen_speichern(const QString& vorsatz) {
    egi::Schreiblauf lauf(vorsatz);
    // Leaves out ZEICHEN_FIRMA, which has S_RECHNUNG alone, and writes the date range that
    // formulare_lesen reads. The letterhead, though read with this group, is stored by
    // briefkopf_speichern.
    lauf.tabelle(egi::drucken_tabelle(), egi::S_ALLE);
    return lauf.fertig();
}

void seitenzahl_lesen(const QString& vorsatz) {
    egi::tabelle_lesen(egi::seitenzahl_tabelle(), egi::L_SEITENZAHL, vorsatz);
}

Speicherergebnis seitenzahl_speichern() {
    warten_beginnen();
    egi::Schreiblauf lauf(Abschnittsvorsatz());
    lauf.tabelle(egi::seitenzahl_tabelle());
    return lauf.fertig();
}

void formulare_lesen(const QString& vorsatz) {
    // Gathers its rows from four tables, as L_FORMULAR marks rows of the print and sound tables
    // too. formulare_speichern writes just the first table; the other rows are stored with their
    // own groups.
    egi::tabelle_lesen(egi::formular_tabelle(), egi::L_FORMULAR, vorsatz);
    seitenzahl_lesen(vorsatz);
    egi::tabelle_lesen(egi::drucken_tabelle(), egi::L_FORMULAR, vorsatz);
    egi::tabelle_lesen(egi::sound_tabelle(), egi::L_FORMULAR, vorsatz);
}

QString buchung_dop_text_gespeichert() {
    // Reads the file without touching BUCHUNG_DOP_TEXT or the note of what was shown, so asking
    // for the stored text leaves the open setting as it is. Key and default come from the table
    // row, found by its target.
    for (const egi::Einstellung& e : egi::sound_tabelle())
        if (e.ziel == &BUCHUNG_DOP_TEXT)
            return ini_lesen(egi::abschnittsname(e, Abschnittsvorsatz()), e.schluessel,
                             e.berechnet ? e.berechnet() : e.text, egi::dateiname(e));
    // Reached if the table has no row for this setting; the value in memory is then the answer.
    return BUCHUNG_DOP_TEXT;
}

Speicherergebnis formulare_speichern(const QString& vorsatz) {
    egi::Schreiblauf lauf(vorsatz);
    lauf.tabelle(egi::formular_tabelle());
    return lauf.fertig();
}

Speicherergebnis einstellungen_auswahl_speichern(
    const std::function<bool(const QString& abschnitt, const QString& schluessel)>& auswahl) {
    // The choice is asked with the section name without prefix and with the key as the table has
    // it. For a font that is the base: a yes to FO_FUSS writes all four of its keys. Rows of other
    // groups, such as folders or VAT, are not offered.
    egi::Schreiblauf lauf(Abschnittsvorsatz());
    // auswahl is held by reference, which suffices because lauf uses it within this call.
    const auto nimm = [&auswahl](const egi::Einstellung& e) { return auswahl(e.abschnitt, e.schluessel); };
    for (const egi::Tabelle* t :
         {&egi::allgemein_tabelle(), &egi::drucken_tabelle(), &egi::seitenzahl_tabelle(), &egi::formular_tabelle()})
        lauf.auswahl(*t, nimm);
    return lauf.fertig();
}

// Completes the notes after a load. All thirteen tables are listed, so a new table has to be added
// here; otherwise its keys stay without a note until they are read. Insertion rows give no keys
// and pass through without effect.
void einstellungen_gehalten_merken(const QString& vorsatz) {
    for (const egi::Tabelle* t :
         {&egi::allgemein_tabelle(), &egi::assistent_tabelle(), &egi::dlltest_tabelle(), &egi::pfade_tabelle(),
          &egi::mwst_tabelle(), &egi::kasse_tabelle(), &egi::sound_tabelle(), &egi::kalk_tabelle(),
          &egi::drucken_tabelle(), &egi::seitenzahl_tabelle(), &egi::formular_tabelle(), &egi::briefkopf_tabelle(),
          &egi::rechnungen_tabelle()})
        for (const egi::Einstellung& e : *t) {
            const QString datei = egi::dateiname(e);
            const QString abschnitt = egi::abschnittsname(e, vorsatz);
            // A key already noted is skipped, since that note came from a read and holds the
            // stored text too; here just the value in memory is at hand.
            for (const auto& [schluessel, wert] : egi::geschriebene_werte(e))
                if (!einstellung_gemerkt(datei, abschnitt, schluessel))
                    einstellung_gehalten_merken(datei, abschnitt, schluessel, wert);
        }
}

// Fetches the prefix itself, so druckeinstellungen_lesen and rechnungsspalten_lesen can call it
// without handing one over.
void briefkopf_lesen() { egi::tabelle_lesen(egi::briefkopf_tabelle(), egi::L_BRIEFKOPF, Abschnittsvorsatz()); }

Speicherergebnis briefkopf_speichern() {
    warten_beginnen();
    egi::Schreiblauf lauf(Abschnittsvorsatz());
    // Writes the letterhead alone; the rows of rechnungen_tabelle in the same section go with
    // rechnungslayout_speichern.
    lauf.tabelle(egi::briefkopf_tabelle());
    warten_beenden();
    return lauf.fertig();
}

void rechnungskopf_lesen() { egi::tabelle_lesen(egi::rechnungen_tabelle(), egi::L_RE_KOPF, Abschnittsvorsatz()); }

void rechnungsspalten_lesen() {
    const QString vorsatz = Abschnittsvorsatz();
    stammdaten_lesen();
    // true asks for the document defaults, which matters for Kopfzeile_drucken and
    // Fusszeile_drucken when their keys are missing. The targets are the same variables that
    // druckeinstellungen_lesen fills, so the reader called last decides what DruckLayout holds.
    egi::tabelle_lesen(egi::drucken_tabelle(), egi::L_DOKUMENT, vorsatz, true);
    rechnungskopf_lesen();
    egi::tabelle_lesen(egi::rechnungen_tabelle(), egi::L_RE_SPALTEN, vorsatz);
    briefkopf_lesen();
    // Just MWST_BRUTTO and KONTO_ANZEIGE have this bit; the two rates are not read again here.
    egi::tabelle_lesen(egi::mwst_tabelle(), egi::L_DOKUMENT, vorsatz);
    hostmodul().programm_einstellungen_lesen();
}

Speicherergebnis rechnungslayout_speichern() {
    warten_beginnen();
    const QString vorsatz = Abschnittsvorsatz();
    // Master data and the hook's print settings are stored before lauf has gathered a key. Their
    // results are kept in vorher and added to the walk, so the caller gets one result for the
    // whole layout.
    Speicherergebnis vorher = stammdaten_schreiben();
    vorher += hostmodul().programm_druckeinstellungen_schreiben(vorsatz);
    egi::Schreiblauf lauf(vorsatz);
    lauf.hinzu(vorher);
    lauf.tabelle(egi::drucken_tabelle(), egi::S_RECHNUNG);
    // Uses the default S_ALLE, unlike the calls around it, because the rows of this table carry no
    // other mark; S_RECHNUNG would pick none of them.
    lauf.tabelle(egi::rechnungen_tabelle());
    lauf.tabelle(egi::mwst_tabelle(), egi::S_RECHNUNG);
    warten_beenden();
    return lauf.fertig();
}
