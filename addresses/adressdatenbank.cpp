/*
 * Opens or creates the address database, shows the address book on top of it, and reads and writes
 * its rows. The open database is the shared global Adressdatenbank, and its path passes through
 * the global Adressdatenbank_Datei, which has to be set before a definition is built. Opening and
 * creating turn database errors into a message and false; the reading and saving functions catch
 * none, so those reach the caller. Saving takes its column widths from the table definition.
 */
#include "addresses/adressdatenbank.h"

#include "addresses/infodatenbank.h"
#include "foundation/mandantenkontext.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "foundation/startschritte.h"
#include "foundation/textdateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QDir>

// The text widths here are also the limits auf_spalte cuts to on saving, so changing one changes
// how much of an entry is kept.
Tabellendefinition nexaro_tabelle() {
    const Feldtyp D = Feldtyp::Double, I = Feldtyp::Integer;
    return {QStringLiteral("NEXARO"),
            {zaehlerfeld(QStringLiteral("nr")),         textfeld(QStringLiteral("schluessel"), 40),
             textfeld(QStringLiteral("anrede"), 15),    textfeld(QStringLiteral("nachname"), 30),
             textfeld(QStringLiteral("vorname"), 30),   textfeld(QStringLiteral("titel"), 40),
             textfeld(QStringLiteral("postfach"), 10),  textfeld(QStringLiteral("plz1"), 8),
             textfeld(QStringLiteral("ort1"), 50),      textfeld(QStringLiteral("straße"), 50),
             textfeld(QStringLiteral("plz2"), 8),       textfeld(QStringLiteral("ort2"), 50),
             textfeld(QStringLiteral("telefon"), 25),   textfeld(QStringLiteral("telefax"), 50),
             feld(QStringLiteral("geburtstag"), D),     textfeld(QStringLiteral("beruf"), 40),
             textfeld(QStringLiteral("kundennr"), 40),  textfeld(QStringLiteral("zahlungsziel"), 40),
             feld(QStringLiteral("index"), I),          feld(QStringLiteral("leer"), I),
             feld(QStringLiteral("angelegt"), D),       textfeld(QStringLiteral("bank"), 27),
             textfeld(QStringLiteral("blz"), 8),        textfeld(QStringLiteral("konto"), 10),
             textfeld(QStringLiteral("konto_ford"), 5), textfeld(QStringLiteral("konto_erlöse"), 5),
             textfeld(QStringLiteral("branche"), 40),   textfeld(QStringLiteral("reserve1"), 40),
             textfeld(QStringLiteral("reserve2"), 40),  feld(QStringLiteral("bemerkung"), Feldtyp::Memo)},
            {{QStringLiteral("schluessel"), {QStringLiteral("schluessel")}, false},
             {QStringLiteral("nachname"), {QStringLiteral("nachname")}, false},
             {QStringLiteral("INDEX 1"), {QStringLiteral("schluessel"), QStringLiteral("nachname")}, false}}};
}

namespace {

// A blank base name falls back to ADRESSEN, giving ADRESSEN.MDB in the address folder. Calling
// this may also complete the global Adressen_Pfad, through adressordner_ermitteln.
QString adressdatei_pfad() {
    QString basis = trimmen(Dateinamen.Adressen);
    if (basis.isEmpty()) basis = QStringLiteral("ADRESSEN");
    return programmordner_datenbank(QDir(adressordner_ermitteln()).filePath(basis + QStringLiteral(".MDB")));
}

}  // namespace

// Copies the path from Adressdatenbank_Datei at the moment of the call; a later change of that
// global does not reach a definition already built.
Datenbankdefinition adressdatenbank_definition() {
    // Bank codes and accounts: the file and its side files are for their owner alone.
    return {Adressdatenbank_Datei, {nexaro_tabelle()}, true, {}};
}

namespace {

void anlegefehler_zeigen(const Datenbankfehler& f) {
    meldung_zeigen(fehlernr_text(QStringLiteral("Datenbank konnte nicht angelegt werden!"), f.nummer, f.text),
                   MB_KRITISCH, QStringLiteral("Problem"));
}

}  // namespace

// Uses the path already in Adressdatenbank_Datei and does not work it out itself, unlike
// adressdatenbank_bereitstellen.
bool adressdatenbank_anlegen() {
    try {
        Adressdatenbank = Datenbank::anlegen(adressdatenbank_definition());
        return true;
    } catch (const Datenbankfehler& f) {
        anlegefehler_zeigen(f);
        return false;
    }
}

bool adressdatenbank_bereitstellen() {
    Adressen_Zeilenumbruch = QStringLiteral("\r\n");
    // Declared outside the try block so that the handler can still read it: it tells a failed
    // creation from a failed opening and so selects the message.
    bool beim_anlegen = false;
    try {
        // The path must be set before the definition is built, which copies it.
        Adressdatenbank_Datei = adressdatei_pfad();
        Datenbankdefinition def = adressdatenbank_definition();
        def.vor_dem_anlegen = neuanlage_melden(&beim_anlegen);
        Adressdatenbank = Datenbank::oeffnen_oder_anlegen(def);
        uebernahmebericht_zeigen(Adressdatenbank);
        return true;
    } catch (const Datenbankfehler& f) {
        if (beim_anlegen) {
            anlegefehler_zeigen(f);
        } else {
            fehler_anzeigen(QStringLiteral("Ein Fehler ist aufgetreten !\r") + f.text, 0,
                            QStringLiteral("Fehler !") + zahl_text(f.nummer));
        }
        return false;
    }
}

// False does not always mean a failure: with fenster_zeigen other than -1 the database is made
// ready and no window is shown, yet the result is false. Otherwise the result is what the address
// book window reports.
bool adressbuch_anzeigen(int16_t fenster_modal, int16_t fenster_zeigen) {
    if (!adressdatenbank_bereitstellen()) return false;
    if (fenster_zeigen != -1 || !Adressenfenster.adressbuch_zeigen) return false;
    if (fenster_modal != -1) return Adressenfenster.adressbuch_zeigen(false);
    // While the pick is shown no busy window comes up over it.
    const int16_t vorher = ModalerDialog;
    ModalerDialog = -1;
    const bool uebergeben = Adressenfenster.adressbuch_zeigen(true);
    // Puts back the earlier value instead of 0, so a pick opened from within another modal dialog
    // leaves that dialog's mark standing.
    ModalerDialog = vorher;
    return uebergeben;
}

void adressdaten_entladen() {
    // The recordset is released before the databases are replaced, so it does not outlive the data
    // it reads.
    Inforecordset.reset();
    Infodatenbank = Datenbank();
    Adressdatenbank = Datenbank();
}

bool adresse_lesen(const QString& schluessel, AdresseSatz& a) {
    // Opens the database on demand, so callers need no preparation; if that fails, the user has
    // already seen the message.
    if (!Adressdatenbank.offen() && !adressdatenbank_bereitstellen()) return false;
    Recordset r = Adressdatenbank.recordset(
        Abfrage{QStringLiteral("NEXARO"), {{QStringLiteral("schluessel"), Vergleich::Gleich, schluessel}}, {}});
    // Without a match the caller's record stays as it was. If several rows share the key, the
    // first one delivered is taken.
    if (r.eof()) return false;
    a.ANREDE = r.text(QStringLiteral("anrede"));
    a.NACHNAME = r.text(QStringLiteral("nachname"));
    a.VORNAME = r.text(QStringLiteral("vorname"));
    a.STRASSE = r.text(QStringLiteral("straße"));
    a.PLZ1 = r.text(QStringLiteral("plz1"));
    a.ort1 = r.text(QStringLiteral("ort1"));
    a.TITEL = r.text(QStringLiteral("titel"));
    a.TELEFON = r.text(QStringLiteral("telefon"));
    a.TELEFAX = r.text(QStringLiteral("telefax"));
    a.KUNDENNR = r.text(QStringLiteral("kundennr"));
    a.BEMERKUNG = r.text(QStringLiteral("bemerkung"));
    a.SCHLUESSEL = r.text(QStringLiteral("schluessel"));
    a.ZAHLUNGSZIEL = r.text(QStringLiteral("zahlungsziel"));
    return true;
}

namespace {
// Cuts a value to the width of its text column: for plz1, 8 wide, "123456789" becomes "12345678".
// Unknown columns, other types and columns without a width pass the value on uncut.
QString auf_spalte(const Recordset& r, const QString& spalte, const QString& wert) {
    const Felddefinition* f = r.definition().feld(spalte);
    return f && f->typ == Feldtyp::Text && f->groesse > 0 ? wert.left(f->groesse) : wert;
}
}  // namespace

// The fields are set in a callback that zeile_speichern applies to the row; gezeigt is handed
// through to it unchanged.
Zeilenergebnis adresszeile_speichern(Recordset& r, bool neu, const Adresszeile& z, const Zeilenbild* gezeigt) {
    return zeile_speichern(
        r, neu,
        [&z](Recordset& rs) {
            for (const auto& [spalte, text] : z.texte)
                rs.setzen(spalte, auf_spalte(rs, spalte, text.isEmpty() ? QStringLiteral(" ") : text));
            rs.setzen(QStringLiteral("geburtstag"), z.geburtstag);
            rs.setzen(QStringLiteral("bemerkung"), z.bemerkung.isEmpty() ? QStringLiteral(" ") : z.bemerkung);
            // Without a value the column is not touched, so an existing row keeps its marks.
            if (z.merkmale) rs.setzen(MERKMALSPALTE, static_cast<int>(*z.merkmale));
        },
        gezeigt);
}

// Returns the keys in ascending order, each with its row number, so that a caller can find the row
// again even when keys repeat. Trailing blanks are removed, which also turns a key stored as one
// blank into an empty text.
std::vector<Adresslisteneintrag> adressschluessel_lesen(const std::vector<Bedingung>& bedingungen, int64_t hoechstens) {
    std::vector<Adresslisteneintrag> eintraege;
    Adressdatenbank.spalten_lesen(
        Abfrage{QStringLiteral("NEXARO"), bedingungen, {{QStringLiteral("schluessel")}}},
        {QStringLiteral("schluessel")},
        [&eintraege](int64_t nr, const QVariantList& werte) {
            eintraege.push_back({rechts_trimmen(werte.at(0).toString()), nr});
        },
        hoechstens);
    return eintraege;
}

int64_t adressliste_hoechstens() {
    // The fill stops once the count exceeds the setting: one more than it, one at least.
    const double grenze = max_Darstellung_Adressen;
    // Written as a negation so that NaN, which fails every comparison, also ends here. Below 1e15
    // the conversion to int64_t cannot overflow.
    if (!(grenze < 1e15)) return -1;
    // A setting of 500 gives 501 and 0 gives 1; 2.7 is cut to 2 and gives 3. A negative setting
    // gives 1.
    return grenze < 0 ? 1 : static_cast<int64_t>(grenze) + 1;
}
