/*
 * Opens the set database and the labour-time database on demand and shows their windows when
 * asked. Both follow one path: the file name is worked out from the settings, joined with the
 * table layouts into a definition, and given to jumbo_bereitstellen, which keeps, opens or creates
 * the database behind the global handle. Only after that succeeds may a window be shown, through
 * the function installed in Jumbofenster. The pick flags and ModalerDialog are shared globals, set
 * before the window appears.
 */
#include "article_sets/jumbodatenbank.h"

#include "articles/artikeluebergabe.h"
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

// Serves both as a field name and as the name of the index on that field, hence its double use in
// the table layouts.
const QString JUMBO_SCHLUESSEL = QStringLiteral("Schlüssel");

Felddefinition jumbo_text(const char* name, int groesse) { return textfeld(QString::fromUtf8(name), groesse); }
Felddefinition jumbo_zahl(const char* name) { return feld(QString::fromUtf8(name), Feldtyp::Integer); }

// Blank settings count as empty: with neither folder nor base name set, the path is JUMBO.MDB or
// ZEITEN.MDB in the program folder. The ending is added in every case, so a base name must come
// without it; "SETS.MDB" would become "SETS.MDB.MDB".
QString jumbo_dateipfad(const QString& ordner_einstellung, const QString& basisname, const char* vorgabe) {
    QString ordner = trimmen(ordner_einstellung);
    if (ordner.isEmpty()) ordner = Programmordner;
    QString basis = trimmen(basisname);
    if (basis.isEmpty()) basis = QString::fromUtf8(vorgabe);
    return programmordner_datenbank(QDir(ordner_abschliessen(ordner)).filePath(basis + QStringLiteral(".MDB")));
}

void jumbo_problem_melden(const QString& kopf, const Laufzeitfehler& f) {
    // The busy pointer is ended first, because the message waits for the user.
    warten_beenden();
    meldung_zeigen(fehlernr_text(kopf, f.nummer, f.text), MB_KRITISCH, QStringLiteral("Problem"));
}

// Opens the database of the definition into the handle, creating it after the notice.
bool jumbo_bereitstellen(Datenbank& handle, Datenbankdefinition definition) {
    // An open handle on the file the settings name now is kept.
    if (handle.offen() && handle.pfad() == definition.pfad) return true;
    // Declared outside the try block so that the handler can still read it and tell a failed
    // creation from a failed opening in its message.
    bool angelegt_gemeldet = false;
    definition.vor_dem_anlegen = neuanlage_melden(&angelegt_gemeldet);
    try {
        // Opened into a local object first: if this throws, the handle keeps the database it had.
        Datenbank db = Datenbank::oeffnen_oder_anlegen(definition);
        if (!db.uebernahmebericht().isEmpty())
            meldung_zeigen(db.uebernahmebericht(), MB_INFORMATION, db.uebernahmetitel());
        handle = std::move(db);
        return true;
    } catch (const Laufzeitfehler& f) {
        jumbo_problem_melden(angelegt_gemeldet ? QStringLiteral("Datenbank konnte nicht angelegt werden!")
                                               : QStringLiteral("Datenbank konnte nicht geöffnet werden!"),
                             f);
        return false;
    }
}

bool jumbo_fenster(const std::function<bool(bool)>& zeigen, int16_t modal) {
    // An empty function means that no window has been installed.
    if (!zeigen) {
        funktion_fehlt_anzeigen();
        return false;
    }
    const bool auswahl = modal == -1;
    // The earlier value is put back rather than 0, since the call may come from a place where
    // ModalerDialog was already set.
    const int16_t vorher = ModalerDialog;
    if (auswahl) ModalerDialog = -1;
    const bool uebergeben = zeigen(auswahl);
    ModalerDialog = vorher;
    return uebergeben;
}

}  // namespace

Tabellendefinition jumbotexte_tabelle() {
    return {QStringLiteral("JUMBO_TEXTE"),
            {zaehlerfeld(QStringLiteral("nr")), jumbo_text("Schlüssel", 50), jumbo_zahl("Liste"),
             jumbo_text("Bezeichnung1", 40), jumbo_text("Bezeichnung2", 40),
             feld(QStringLiteral("langtext"), Feldtyp::Memo), jumbo_zahl("Art"), jumbo_zahl("Reserve1"),
             jumbo_text("Reserve2", 40)},
            {{JUMBO_SCHLUESSEL, {JUMBO_SCHLUESSEL}}, {QStringLiteral("INDEX 1"), {QStringLiteral("Bezeichnung1")}}}};
}

// Anzahl and the f_ columns are text fields, so code that calculates with them has to convert
// them. The second index is on Artikel_Schlüssel here, where the other two tables have
// Bezeichnung1.
Tabellendefinition jumboartikel_tabelle() {
    return {
        QStringLiteral("JUMBO_ARTIKEL"),
        {zaehlerfeld(QStringLiteral("nr")), jumbo_text("Schlüssel", 50), jumbo_text("Anzahl", 15),
         jumbo_text("Kurztext", 40), jumbo_text("Artikel_Schlüssel", 50), jumbo_text("Infos", 40),
         jumbo_text("f_material", 15), jumbo_text("f_lager", 15), jumbo_text("f_fremd", 15),
         jumbo_text("f_maschinen", 15), jumbo_text("f_lohn", 15), feld(QStringLiteral("datum"), Feldtyp::Double),
         jumbo_zahl("Art"), jumbo_zahl("Reserve1"), jumbo_text("Reserve2", 40)},
        {{JUMBO_SCHLUESSEL, {JUMBO_SCHLUESSEL}}, {QStringLiteral("INDEX 1"), {QStringLiteral("Artikel_Schlüssel")}}}};
}

// The first six fields match those of JUMBO_TEXTE; lohn and f_lohn follow as text.
Tabellendefinition zeiten_tabelle() {
    return {QStringLiteral("ZEITEN"),
            {zaehlerfeld(QStringLiteral("nr")), jumbo_text("Schlüssel", 50), jumbo_zahl("Liste"),
             jumbo_text("Bezeichnung1", 40), jumbo_text("Bezeichnung2", 40),
             feld(QStringLiteral("langtext"), Feldtyp::Memo), jumbo_text("lohn", 15), jumbo_text("f_lohn", 15)},
            {{JUMBO_SCHLUESSEL, {JUMBO_SCHLUESSEL}}, {QStringLiteral("INDEX 1"), {QStringLiteral("Bezeichnung1")}}}};
}

// Worked out anew at each call, so changed settings take effect at the next opening:
// jumbo_bereitstellen compares this path with that of the open handle.
QString jumbodatei_pfad() { return jumbo_dateipfad(Jumbo_Pfad, Dateinamen.Jumbo, "JUMBO"); }
QString zeitendatei_pfad() { return jumbo_dateipfad(Zeiten_Pfad, Dateinamen.Zeiten, "ZEITEN"); }

bool jumbodatenbank_bereitstellen() {
    // Both tables with their indexes; an existing file that lacks the item table gets it.
    Datenbankdefinition d;
    d.pfad = jumbodatei_pfad();
    d.tabellen = {jumbotexte_tabelle(), jumboartikel_tabelle()};
    return jumbo_bereitstellen(Jumbodatenbank, std::move(d));
}

bool zeitendatenbank_bereitstellen() {
    Datenbankdefinition d;
    d.pfad = zeitendatei_pfad();
    d.tabellen = {zeiten_tabelle()};
    return jumbo_bereitstellen(Zeitendatenbank, std::move(d));
}

// Creating is part of opening, so this may also be called when the file already exists; it is then
// opened as it is.
bool jumbodatenbank_anlegen() { return jumbodatenbank_bereitstellen(); }
bool zeitendatenbank_anlegen() { return zeitendatenbank_bereitstellen(); }

bool jumbodatenbank_oeffnen(int16_t modal, int16_t zeigen) {
    if (!jumbodatenbank_bereitstellen()) return false;
    // Any value but -1 stops after the database, as in jumbo_drucken, which passes 0, 0 to have
    // the data without a window.
    if (zeigen != -1) return true;
    Auswahlmodus = modal == -1;
    // The window's result is dropped: true from this routine says that the database is available,
    // not that a set was picked or a window shown.
    jumbo_fenster(Jumbofenster.jumbofenster_zeigen, modal);
    return true;
}

bool zeitendatenbank_oeffnen(int16_t modal, int16_t zeigen) {
    if (!zeitendatenbank_bereitstellen()) return false;
    if (zeigen != -1) return true;
    // Written on every showing, so a plain opening with modal 0 also clears the flag left by an
    // earlier pick.
    Zeitenauswahlmodus = modal == -1 ? -1 : 0;
    jumbo_fenster(Jumbofenster.zeitenfenster_zeigen, modal);
    return true;
}

void jumbodatenbanken_schliessen() {
    // Assigning an empty object replaces the open one, so the next opening cannot take the early
    // return in jumbo_bereitstellen, even for an unchanged path.
    Jumbodatenbank = Datenbank();
    Zeitendatenbank = Datenbank();
}
