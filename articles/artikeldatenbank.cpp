/*
 * Describes the article tables, finds the client's database file, opens or creates it on two
 * handles and brings older layouts up to date. artikeldatenbank_oeffnen calls
 * artikeldatenbank_bereitstellen, which compares the path with the open file, opens what is closed
 * and then runs the four tests in a fixed order. Three of the tests append fields to Artikel
 * through one transaction helper; the fourth replaces an old RABATTE table as a whole. The
 * handles, the file path and the upgraded flag are shared state: a new path closes the handles and
 * clears the flag.
 */
#include "articles/artikeldatenbank.h"

#include "foundation/mandantenkontext.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "foundation/startschritte.h"
#include "foundation/textdateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QDir>

namespace {

const QString ARTIKEL = QStringLiteral("Artikel");
const QString RABATTE = QStringLiteral("RABATTE");
const QString LIEFERANTEN = QStringLiteral("LIEFERANTEN");

Felddefinition ganzzahl(const char* name) { return feld(QString::fromUtf8(name), Feldtyp::Integer); }
Felddefinition text(const char* name, int groesse) { return textfeld(QString::fromUtf8(name), groesse); }

// Fields 1 to 21: the oldest layout.
std::vector<Felddefinition> grundfelder() {
    // The order here is the column order of a new table. material2 to material4 belong to a new
    // database from the start, although an old one gets them with the list fields.
    return {zaehlerfeld(QStringLiteral("nr")),
            text("kurztext", 50),
            text("material", 15),
            text("material2", 15),
            text("material3", 15),
            text("material4", 15),
            text("lager", 15),
            text("fremd", 15),
            text("maschinen", 15),
            text("lohn", 15),
            text("f_material", 15),
            text("f_lager", 15),
            text("f_fremd", 15),
            text("f_maschinen", 15),
            text("f_lohn", 15),
            feld(QStringLiteral("langtext"), Feldtyp::Memo),
            text("lieferant", 40),
            text("warengruppe", 40),
            feld(QStringLiteral("datum"), Feldtyp::Double),
            text("ersatz1", 40),
            text("ersatz2", 40)};
}

// The catalogue fields as created (klein: with the sizes the upgrade gave them).
std::vector<Felddefinition> katalogfelder(bool klein) {
    // Three columns differ by origin: B_Rabattgruppe has 4 or 7 characters, B_Rabattsatz_Multi2 5
    // or 15, B_Matchcode 10 or 40. Code that writes them has to take the width from the table at
    // hand, as artikeleingaben_setzen does.
    return {ganzzahl("A_Status"),
            text("A_EAN", 20),
            text("A_Hersteller_Artikel_Nummer", 20),
            text("A_Grosshaendler_Artikel_Nr", 20),
            text("A_Bezeichnung1", 40),
            text("A_Bezeichnung2", 40),
            text("A_Typenbezeichnung", 20),
            text("A_Herstellername", 20),
            text("B_Ursprung", 5),
            text("B_Ursprungsland", 5),
            text("B_UrsprungBRD", 5),
            text("B_Zolltarif", 12),
            text("B_Masseinheit", 7),
            text("B_Warengruppe", 15),
            text("B_Katalog", 10),
            ganzzahl("B_Gewicht"),
            text("B_VE", 5),
            text("B_Verpackungsart", 5),
            text("B_ME", 7),
            ganzzahl("B_Schalter_Multiplikator"),
            text("B_Wert_Multiplikator", 3),
            text("B_Mengeneinheit2", 7),
            ganzzahl("B_Preiskennzeichen"),
            ganzzahl("B_Preiseinheit"),
            text("B_Preis", 15),
            text("B_Waehrung", 3),
            feld(QStringLiteral("B_Gueltig"), Feldtyp::Double),
            text("B_Preisgruppe", 7),
            text("B_Rabattgruppe", klein ? 4 : 7),
            text("B_Rabattsatz", 15),
            ganzzahl("B_Kennziffer"),
            text("B_Rabattsatz2", 15),
            ganzzahl("B_Kennziffer2"),
            text("B_Rabattsatz_Multi", 15),
            ganzzahl("B_Kennziffer3"),
            text("B_Rabattsatz_Multi2", klein ? 5 : 15),
            text("B_Kennung_Rohstoff", 1),
            text("B_Matchcode", klein ? 10 : 40)};
}

const char* const ARTIKELINDEXE[] = {"kurztext",
                                     "ersatz2",
                                     "A_EAN",
                                     "A_Hersteller_Artikel_Nummer",
                                     "A_Grosshaendler_Artikel_Nr",
                                     "A_Bezeichnung1",
                                     "A_Bezeichnung2",
                                     "A_Typenbezeichnung",
                                     "B_Katalog",
                                     "B_Matchcode"};

// The ten indexes, as far as their fields are in the table.
std::vector<Indexdefinition> artikelindexe(const Tabellendefinition& t) {
    // An index bears the name of its one field. The oldest layout has just kurztext and ersatz2 of
    // the ten fields and so gets two indexes.
    std::vector<Indexdefinition> ix;
    for (const char* n : ARTIKELINDEXE) {
        const QString name = QString::fromUtf8(n);
        if (t.feld(name)) ix.push_back({name, {name}, false});
    }
    return ix;
}

void anhaengen(std::vector<Felddefinition>& ziel, const std::vector<Felddefinition>& felder) {
    ziel.insert(ziel.end(), felder.begin(), felder.end());
}

QString fehlerzeilen(const QString& kopf, const Datenbankfehler& f) { return fehlernr_text(kopf, f.nummer, f.text); }

void problem_melden(const QString& titel, const QString& kopf, const Datenbankfehler& f) {
    // The waiting state ends before the box opens. Callers need not do it themselves.
    warten_beenden();
    meldung_zeigen(fehlerzeilen(kopf, f), MB_KRITISCH, titel);
}

void erweitert_melden(const QString& text) { meldung_zeigen(text, MB_INFORMATION, QStringLiteral("Information")); }

// Appends the fields the table lacks, in their order, in one transaction: a kill or a
// failure leaves the table as it was. What another program appended meanwhile is kept.
void felder_nachtragen(Datenbank& db, const QString& tabelle, const std::vector<Felddefinition>& felder,
                       const std::function<void()>& danach = {}) {
    db.transaktion([&] {
        // The layout is read inside the transaction, so the comparison works on the table as it is
        // now. A field already there is passed over even if its size differs, which lets a step
        // list fields that some databases have.
        const Tabellendefinition t = db.tabelle(tabelle);
        for (const Felddefinition& f : felder)
            if (!t.feld(f.name)) db.feld_anfuegen(t.name, f);
        // The extra work runs in the same transaction; if it throws, the appended fields go back
        // as well.
        if (danach) danach();
    });
}

// One upgrade step: appends the fields; a failure is reported and changes nothing.
int16_t erweitern(const std::vector<Felddefinition>& felder, const QString& erfolg,
                  const std::function<void()>& danach = {}) {
    try {
        felder_nachtragen(Artikeldatenbank, ARTIKEL, felder, danach);
    } catch (const Datenbankfehler& f) {
        problem_melden(QStringLiteral("Problem"), QStringLiteral("Datenbank konnte nicht erweitert werden!"), f);
        return 1;
    }
    // Set after the transaction has gone through, never on failure. The tests still to come in
    // this run are not skipped, because artikeldatenbank_bereitstellen reads the flag before its
    // loop and not within it.
    Artikeldatenbank_erweitert = true;
    erweitert_melden(erfolg);
    return 0;
}

void lieferantentabelle_nachtragen() {
    // The test for the table lets the step run on a database that already has it, where creating
    // it again would fail the whole transaction.
    if (!Artikeldatenbank.tabelle_vorhanden(LIEFERANTEN)) Artikeldatenbank.tabelle_anlegen(lieferanten_tabelle());
}

// A free name for a table kept aside: RABATTE_alt, RABATTE_alt2, ...
QString freier_tabellenname(const Datenbank& db, const QString& basis) {
    QString name = basis;
    // The bare name counts as the first, so numbering starts at 2. With RABATTE_alt and
    // RABATTE_alt2 taken, the result is RABATTE_alt3.
    for (int n = 2; db.tabelle_vorhanden(name); ++n) name = basis + QString::number(n);
    return name;
}

}  // namespace

Tabellendefinition artikel_tabelle() {
    Tabellendefinition t{ARTIKEL, grundfelder(), {}};
    t.felder.push_back(ganzzahl("Liste"));
    for (const char* n : {"Lieferant2_Name", "Lieferant3_Name", "Lieferant4_Name"}) t.felder.push_back(text(n, 40));
    for (const char* n : {"Rabatt1", "Rabatt2", "Rabatt3", "Rabatt4"}) t.felder.push_back(text(n, 15));
    anhaengen(t.felder, katalogfelder(false));
    anhaengen(t.felder, reservefelder());
    // The indexes come last, since artikelindexe leaves out those whose fields are not yet in the
    // list; built earlier, the catalogue indexes would be missing.
    t.indexe = artikelindexe(t);
    return t;
}

Tabellendefinition rabatte_tabelle() {
    return {RABATTE,
            {zaehlerfeld(QStringLiteral("nr")), text("Firma", 40), text("Warengruppe", 40), text("Bezeichnung1", 40),
             text("Bezeichnung2", 40), text("Kennziffer", 1), text("Satz", 15),
             feld(QStringLiteral("datum"), Feldtyp::Double)},
            {{QStringLiteral("Firma"), {QStringLiteral("Firma")}, false},
             {QStringLiteral("INDEX 1"), {QStringLiteral("Warengruppe")}, false}}};
}

Tabellendefinition lieferanten_tabelle() {
    return {LIEFERANTEN,
            {zaehlerfeld(QStringLiteral("nr")), text("Kennung", 40), text("Schlüssel", 40)},
            {{QStringLiteral("Kennung"), {QStringLiteral("Kennung")}, false},
             {QStringLiteral("INDEX 1"), {QStringLiteral("Schlüssel")}, false}}};
}

std::vector<Felddefinition> listenfelder() {
    // An upgraded table gets these columns at its end, while a new one has material2 to material4
    // among its first. Columns therefore have to be addressed by name, not by position.
    return {ganzzahl("Liste"),     text("Lieferant2_Name", 40), text("material2", 15),       text("material3", 15),
            text("material4", 15), text("Lieferant3_Name", 40), text("Lieferant4_Name", 40), text("Rabatt1", 15),
            text("Rabatt2", 15),   text("Rabatt3", 15),         text("Rabatt4", 15)};
}

std::vector<Felddefinition> eldanormfelder() { return katalogfelder(true); }

std::vector<Felddefinition> reservefelder() {
    return {text("D40_LangTextKennung", 10), text("Reserve1", 20), text("Reserve2", 40), ganzzahl("Reserve3"),
            text("Reserve4", 10)};
}

Tabellendefinition artikel_tabelle_urfassung() {
    Tabellendefinition t{ARTIKEL, grundfelder(), {}};
    // material2 to material4 arrived with the list fields.
    std::erase_if(t.felder, [](const Felddefinition& f) {
        return f.name == QLatin1String("material2") || f.name == QLatin1String("material3") ||
               f.name == QLatin1String("material4");
    });
    t.indexe = artikelindexe(t);
    return t;
}

Tabellendefinition rabatte_tabelle_urfassung() {
    // Firma, Bezeichnung2, Kennziffer and datum are absent compared with the current layout; the
    // missing Firma is what rabatttabelle_pruefen recognises such a table by.
    return {RABATTE,
            {zaehlerfeld(QStringLiteral("nr")), text("Warengruppe", 40), text("Bezeichnung1", 40), text("Satz", 15)},
            {{QStringLiteral("INDEX 1"), {QStringLiteral("Warengruppe")}, false}}};
}

QString artikeldatei_pfad() {
    QString ordner = trimmen(Waren_Pfad);
    // Both settings are trimmed before the test, so one holding nothing but blanks counts as empty
    // too.
    if (ordner.isEmpty()) ordner = Programmordner;
    QString basis = trimmen(Dateinamen.Waren);
    if (basis.isEmpty()) basis = QStringLiteral("ARTIKEL");
    return programmordner_datenbank(QDir(ordner_abschliessen(ordner)).filePath(basis + QStringLiteral(".MDB")));
}

int16_t listenfeld_pruefen() {
    // The field is created as "Liste" and looked up in capitals, so the test relies on a lookup
    // that ignores case. An error in reading the table is not caught here; it reaches
    // artikeldatenbank_bereitstellen, which closes both handles and reports it.
    if (Artikeldatenbank.tabelle(ARTIKEL).feld(QStringLiteral("LISTE"))) return -1;
    return erweitern(listenfelder(), QStringLiteral("Die Datenbank wurde erweitert ..."));
}

int16_t eldanormfelder_pruefen() {
    // One field stands for the whole group: the step appends all catalogue fields in one
    // transaction, so after it either all of them are there or none it would have added.
    if (Artikeldatenbank.tabelle(ARTIKEL).feld(QStringLiteral("A_Status"))) return -1;
    return erweitern(eldanormfelder(), QStringLiteral("Die ELDANorm wurde erweitert ..."));
}

int16_t langtextkennung_pruefen() {
    try {
        // The supplier table is looked at only when this field is missing; a table that has the
        // field ends the test here.
        if (Artikeldatenbank.tabelle(ARTIKEL).feld(QStringLiteral("D40_LangTextKennung"))) return -1;
    } catch (const Datenbankfehler&) {
        return -1;  // the test passes over its own errors
    }
    // The supplier table arrived with the reserve fields: both in one step.
    return erweitern(reservefelder(), QStringLiteral("Die Artikel-Datenbank wurde erweitert ..."),
                     lieferantentabelle_nachtragen);
}

int16_t rabatttabelle_pruefen() {
    // Three cases are told apart: a table with Firma is current, a missing one is created, and one
    // without Firma is set aside and replaced. An error while finding out counts as current, so
    // the opening goes on.
    Datenbank& db = Artikeldatenbank;
    bool vorhanden = false;
    try {
        vorhanden = db.tabelle_vorhanden(RABATTE);
        if (vorhanden && db.tabelle(RABATTE).feld(QStringLiteral("Firma"))) return -1;
    } catch (const Datenbankfehler&) {
        return -1;
    }
    if (!vorhanden) {
        // A missing table is added without a word.
        try {
            db.tabelle_anlegen(rabatte_tabelle());
        } catch (const Datenbankfehler& f) {
            problem_melden(QStringLiteral("Problem"), QStringLiteral("Rabatte-Datenbank konnte nicht angelegt werden!"),
                           f);
            return 1;
        }
        // The same result as for a table that was there: no message appears and the upgraded flag
        // stays as it was. The next test finds the new table with its Firma field.
        return -1;
    }
    // A table older than every layout: kept aside under a name of its own with its rows,
    // and the table of today takes its place.
    try {
        // Renaming and creating belong together: a failure between them would otherwise leave the
        // database without a RABATTE table. The rename comes first because the new table needs the
        // name, and the old rows are not copied over.
        db.transaktion([&] {
            db.tabelle_umbenennen(RABATTE, freier_tabellenname(db, QStringLiteral("RABATTE_alt")));
            db.tabelle_anlegen(rabatte_tabelle());
        });
    } catch (const Datenbankfehler& f) {
        problem_melden(QStringLiteral("Problem"), QStringLiteral("Datenbank konnte nicht erweitert werden!"), f);
        return 1;
    }
    Artikeldatenbank_erweitert = true;
    erweitert_melden(QStringLiteral("Die Artikel-Datenbank wurde erweitert ..."));
    return 0;
}

void artikeldatenbank_schliessen() {
    // Empty handles take the place of the open ones. The path and the upgraded flag stay, so
    // opening the same file again after an upgrade runs no tests, while another path clears the
    // flag.
    Artikeldatenbank = Datenbank();
    Artikeldatenbank2 = Datenbank();
}

Datenbankdefinition artikeldatenbank_definition(const QString& pfad) {
    Datenbankdefinition def;
    def.pfad = pfad;
    def.tabellen = {artikel_tabelle(), rabatte_tabelle(), lieferanten_tabelle()};
    // RABATTE and LIEFERANTEN of an older database come with the upgrade steps, each
    // whole with the fields it brings.
    def.fehlende_tabellen_anlegen = false;
    return def;
}

bool artikeldatenbank_bereitstellen() {
    const QString pfad = artikeldatei_pfad();
    // Another file than the open one (a client change, new data folders): start anew.
    // The upgraded flag belongs to that file: another client's database is tested anew.
    if (pfad != Artikeldatenbank_Datei) {
        artikeldatenbank_schliessen();
        Artikeldatenbank_erweitert = false;
    }
    // The path is noted before the opening has succeeded. That does no harm to a later try, since
    // a failure leaves the handles closed and they are tested separately below.
    Artikeldatenbank_Datei = pfad;
    // One closed handle is enough to open both anew, so the two belong to the same file.
    if (!Artikeldatenbank.offen() || !Artikeldatenbank2.offen()) {
        artikeldatenbank_schliessen();
        Datenbankdefinition def = artikeldatenbank_definition(pfad);
        bool anlegen = false;
        // The hook gets the address of anlegen, which must therefore live until the opening is
        // over. Its value decides in the handler below whether the message speaks of creating or
        // of opening.
        def.vor_dem_anlegen = neuanlage_melden(&anlegen);
        try {
            // The first handle has to come first: it creates a missing file, while the second
            // merely opens what is there.
            Artikeldatenbank = Datenbank::oeffnen_oder_anlegen(def);
            Artikeldatenbank2 = Datenbank::oeffnen(pfad);
        } catch (const Datenbankfehler& f) {
            artikeldatenbank_schliessen();
            if (anlegen)
                problem_melden(QStringLiteral("Problem"), QStringLiteral("Datenbank konnte nicht angelegt werden!"), f);
            else
                problem_melden(QStringLiteral("OPENFEHLER:Problem"),
                               QStringLiteral("Datenbank konnte nicht geöffnet werden!"), f);
            return false;
        }
        // The report comes before the tests, so the user reads it ahead of any message from an
        // upgrade step.
        if (!Artikeldatenbank.uebernahmebericht().isEmpty())
            meldung_zeigen(Artikeldatenbank.uebernahmebericht(), MB_OK | MB_INFORMATION,
                           Artikeldatenbank.uebernahmetitel());
        // A database made just now has the current layout.
        if (Artikeldatenbank.angelegt()) return true;
    }
    if (Artikeldatenbank_erweitert) return true;
    // Only the result 1 ends the run; -1 and 0 both lead on to the next test. The handler below is
    // for errors the first two tests let through while reading the layout.
    try {
        // In this order, each step on the layout the one before left; a failed upgrade ends
        // the opening without the window, and the next opening tries again.
        for (int16_t (*test)() :
             {listenfeld_pruefen, eldanormfelder_pruefen, langtextkennung_pruefen, rabatttabelle_pruefen})
            if (test() == 1) return false;
        return true;
    } catch (const Datenbankfehler& f) {
        // With the handles closed, the next call goes through the whole opening again instead of
        // working on a database whose layout could not be read.
        artikeldatenbank_schliessen();
        problem_melden(QStringLiteral("OPENFEHLER:Problem"), QStringLiteral("Datenbank konnte nicht geöffnet werden!"),
                       f);
        return false;
    }
}

bool artikeldatenbank_oeffnen(int16_t modal, int16_t zeigen) {
    if (!artikeldatenbank_bereitstellen()) return false;
    // Any value but -1 asks just for a ready database, as the delete commands do with 0.
    if (zeigen != -1) return true;
    // The result speaks of the database and not of the window: without an installed window the
    // notice appears, yet the caller may go on with the open database.
    if (!Artikelfenster.artikelfenster_zeigen) {
        funktion_fehlt_anzeigen();
        return true;
    }
    const bool auswahl = modal == -1;
    // The earlier value is put back after the window returns, not simply cleared, so a pick opened
    // from within another modal dialogue leaves that one marked as modal.
    const int16_t vorher = ModalerDialog;
    if (auswahl) ModalerDialog = -1;
    Artikelfenster.artikelfenster_zeigen(auswahl);
    ModalerDialog = vorher;
    return true;
}
