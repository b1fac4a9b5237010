/*
 * Describes the four customer-service tables, opens or creates their database, and stores and
 * deletes rows; it also reads and changes a short list of plant types kept in a text file. The
 * opening keeps the global handle, file path and open flag in step. Counting and deleting use that
 * handle without opening it, so the opening must come first, while the store functions write to a
 * recordset the caller hands in. Dates and times are turned into serial numbers on their way into
 * a row. Changes to plant types are made on a copy, which replaces the global table only after a
 * successful write.
 */
#include "service/kundendienstdaten.h"

#include "addresses/adressdatenbank.h"
#include "foundation/einstellungswerte.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/startschritte.h"
#include "foundation/textdateien.h"
#include "platform/codepage.h"
#include "platform/dateien.h"
#include "platform/meldung.h"

#include "platform/laufzeit.h"

#include <QDir>
#include <cmath>
#include <QFile>
#include <QFileInfo>

namespace {

// The two indexes every table of the database has: neither primary nor unique.
std::vector<Indexdefinition> zwei_indexe(const QString& nummer, const QString& kurztext) {
    return {{QStringLiteral("nummer"), {nummer}, false}, {QStringLiteral("INDEX 1"), {kurztext}, false}};
}

// The names are read as UTF-8 because some hold umlauts, such as "nächster_Termin" or "Straße".
Felddefinition text(const char* name, int groesse) { return textfeld(QString::fromUtf8(name), groesse); }
Felddefinition zahl(const char* name, Feldtyp typ) { return feld(QString::fromUtf8(name), typ); }

// The width the engine gives a text field created without a size.
constexpr int TEXT_OHNE_GROESSE = 50;

// The fields a table of work begins with: the running number, the object's number, the
// short text, the five costs and the quantity.
std::vector<Felddefinition> arbeitsfelder(int nummer_breite) {
    // The width of the number differs by table: 40 places in WARTUNG_ANLAGEN, 10 in
    // WARTUNG_AUSGEF.
    std::vector<Felddefinition> felder = {zaehlerfeld(QStringLiteral("nr")), text("nummer", nummer_breite),
                                          text("kurztext", 40)};
    // Costs are stored as text; only the quantity behind them is a number.
    for (const char* kosten : ARBEITSKOSTENFELDER) felder.push_back(text(kosten, 15));
    felder.push_back(zahl("anzahl", Feldtyp::Double));
    return felder;
}

// The spare fields a table ends with: ersatz1 to ersatzN, then Index1 and Index2.
void reservefelder_anhaengen(Tabellendefinition& t, int ersatzfelder) {
    // With ersatzfelder 4 this adds ersatz1 to ersatz4. Index1 and Index2 are ordinary integer
    // fields, not to be confused with the index "INDEX 1" on the short text.
    for (int i = 1; i <= ersatzfelder; ++i) t.felder.push_back(textfeld(QStringLiteral("ersatz%1").arg(i), 40));
    t.felder.push_back(zahl("Index1", Feldtyp::Integer));
    t.felder.push_back(zahl("Index2", Feldtyp::Integer));
}

const QString ZEILENUMBRUCH = QStringLiteral("\r\n");

void problem_melden(const QString& satz, int nummer, const QString& fehlertext) {
    meldung_zeigen(fehlernr_text(satz, nummer, fehlertext), MB_KRITISCH, QStringLiteral("Problem"));
}

}  // namespace

Tabellendefinition kd_tabelle() {
    Tabellendefinition t{QStringLiteral("KD"), {}, {}};
    t.felder = {zaehlerfeld(QStringLiteral("nr")), text("nummer", 40), text("kurztext", 40), text("Objekt_Adresse", 40),
                text("Rechnungs_Adresse", 40)};
    // Areas, options and amounts are numbered 1 to 5 in three separate runs; objektzeile_speichern
    // sets only areas and options 1 to 4.
    for (int i = 1; i <= 5; ++i) t.felder.push_back(textfeld(QStringLiteral("Bereich%1").arg(i), 40));
    for (int i = 1; i <= 5; ++i) t.felder.push_back(feld(QStringLiteral("KD%1_Option").arg(i), Feldtyp::Integer));
    for (int i = 1; i <= 5; ++i) t.felder.push_back(textfeld(QStringLiteral("Betrag%1").arg(i), 15));
    t.felder.push_back(zahl("Bemerkung", Feldtyp::Memo));
    t.felder.push_back(zahl("datum", Feldtyp::Double));
    t.felder.push_back(zahl("Wartungs_Intervall", Feldtyp::Integer));
    t.indexe = zwei_indexe(QStringLiteral("nummer"), QStringLiteral("kurztext"));
    return t;
}

Tabellendefinition wartung_anlagen_tabelle() {
    Tabellendefinition t{QStringLiteral("WARTUNG_ANLAGEN"), arbeitsfelder(40), {}};
    // These follow the common fields of arbeitsfelder, and the spare fields come last; Index0
    // stands here because reservefelder_anhaengen starts at Index1.
    t.felder.insert(t.felder.end(), {zahl("Datum", Feldtyp::Double), text("arbeiten", 120), text("Techniker", 40),
                                     zahl("Index0", Feldtyp::Integer), zahl("nächster_Termin", Feldtyp::Double),
                                     text("Objekt_Adresse", TEXT_OHNE_GROESSE), zahl("Wartungs_Zeit", Feldtyp::Double),
                                     text("Rechnungs_Adresse", 40), text("Materialtext", 40)});
    reservefelder_anhaengen(t, 4);
    t.indexe = zwei_indexe(QStringLiteral("nummer"), QStringLiteral("kurztext"));
    return t;
}

Tabellendefinition wartung_ausgef_tabelle() {
    Tabellendefinition t{QStringLiteral("WARTUNG_AUSGEF"), arbeitsfelder(10), {}};
    t.felder.insert(t.felder.end(), {zahl("datum", Feldtyp::Double), text("arbeiten", 40), text("Techniker", 40),
                                     text("Objekt_Adresse", TEXT_OHNE_GROESSE), zahl("Wartungs_Zeit", Feldtyp::Double),
                                     text("Rechnungs_Adresse", 40)});
    reservefelder_anhaengen(t, 4);
    t.indexe = zwei_indexe(QStringLiteral("nummer"), QStringLiteral("kurztext"));
    return t;
}

Tabellendefinition stoerungs_meldung_tabelle() {
    Tabellendefinition t{QStringLiteral("STÖRUNGS_MELDUNG"), {}, {}};
    t.felder = {zaehlerfeld(QStringLiteral("nr")),
                text("Nummer", 10),
                text("Kurztext", 40),
                text("Anrede", 15),
                text("Name", 40),
                text("Vorname", 40),
                text("Straße", 40),
                text("PLZ", 8),
                text("Ort", 40),
                text("Anrufer", 25),
                text("Telefon", 15),
                text("Telefax", 15),
                zahl("Melde_Datum", Feldtyp::Double),
                zahl("Melde_Uhrzeit", Feldtyp::Double),
                text("Meldetext", 120),
                text("Techniker", 15),
                text("Info_Text1", 5),
                text("Info_Text2", 5),
                zahl("Beseitungs_Datum", Feldtyp::Double),
                text("Objekt_Adresse", 40),
                text("Rechnungs_Adresse", 40),
                zahl("Wartungs_Kunde", Feldtyp::Integer)};
    reservefelder_anhaengen(t, 2);
    // The field names are capitalised here as in the field list above, unlike in the other three
    // tables.
    t.indexe = zwei_indexe(QStringLiteral("Nummer"), QStringLiteral("Kurztext"));
    return t;
}

std::vector<Tabellendefinition> kundendienst_tabellen() {
    return {kd_tabelle(), wartung_anlagen_tabelle(), wartung_ausgef_tabelle(), stoerungs_meldung_tabelle()};
}

QString kundendienstdatei_pfad() {
    // The setting itself is changed, so a later change of the current folder no longer moves the
    // database.
    if (Kundendienst_Pfad.isEmpty()) Kundendienst_Pfad = QDir::currentPath();
    if (!Kundendienst_Pfad.endsWith(QLatin1Char('/')) && !Kundendienst_Pfad.endsWith(QLatin1Char('\\')))
        Kundendienst_Pfad += QLatin1Char('/');
    QString basis = Dateinamen.Kundendienst;
    if (basis.isEmpty()) basis = QStringLiteral("KundenDi");
    // With folder D:/Daten and no base name set, this gives KundenDi.MDB in that folder.
    const QString pfad = pfad_nativ(Kundendienst_Pfad + basis + QStringLiteral(".MDB"));
    const QString gefunden = datei_finden(pfad);
    // When no file is found the composed path is returned, so the opening knows where to create
    // one.
    return gefunden.isEmpty() ? pfad : gefunden;
}

bool kundendienstdatenbank_bereitstellen() {
    const QString pfad = kundendienstdatei_pfad();
    // Flag, handle and path must all agree. A path that has changed since the last opening, as
    // after a change of client, falls through and reopens.
    if (Kundendienstdatenbank_offen == -1 && Kundendienstdatenbank.offen() && Kundendienstdatenbank_Datei == pfad)
        return true;
    // The old database is closed and the flag cleared before the attempt, so a failure cannot
    // leave the previous client's data in use.
    Kundendienstdatenbank.schliessen();
    Kundendienstdatenbank_offen = 0;
    Kundendienstdatenbank_Datei = pfad;
    Datenbankdefinition def;
    def.pfad = pfad;
    def.tabellen = kundendienst_tabellen();
    def.vertraulich = true;
    bool anlegen = false;
    // The callback gets the address of anlegen, which later picks the wording of the error
    // message; the variable must therefore outlive the opening call.
    def.vor_dem_anlegen = neuanlage_melden(&anlegen);
    try {
        Kundendienstdatenbank = Datenbank::oeffnen_oder_anlegen(def);
    } catch (const Laufzeitfehler& f) {
        // The flag is still 0 here, so the next call does not take the early return above but
        // tries again.
        Kundendienstdatenbank.schliessen();
        problem_melden(anlegen ? QStringLiteral("Datenbank konnte nicht angelegt werden!")
                               : QStringLiteral("Datenbank konnte nicht geöffnet werden!"),
                       f.nummer, f.text);
        return false;
    }
    uebernahmebericht_zeigen(Kundendienstdatenbank);
    // Set last, once the database is open and its report has been shown.
    Kundendienstdatenbank_offen = -1;
    return true;
}

bool kundendienstdatenbank_oeffnen(int16_t modus) {
    if (!kundendienstdatenbank_bereitstellen()) return false;
    // The window is shown only if the program has registered one; without it the result is still
    // true, as it tells only whether the database is available.
    if ((modus == 1 || modus == 0) && Kundendienstfenster.objektfenster_zeigen)
        Kundendienstfenster.objektfenster_zeigen(modus == 1);
    return true;
}

void kundendienstdatenbank_schliessen() {
    Kundendienstdatenbank.schliessen();
    // Path and flag are cleared along with the handle, so the early return in
    // kundendienstdatenbank_bereitstellen cannot apply until a new opening succeeds.
    Kundendienstdatenbank_Datei.clear();
    Kundendienstdatenbank_offen = 0;
}

// Whole days as a double: 1.1.1900 is 2.0, two days after day 0.
double datum_seriell(const QDate& datum) { return static_cast<double>(tagnummer(datum)); }

// Divides by the milliseconds of a day: 06:00 gives 0.25. The result stays below 1, so it can be
// added to a day number without changing the day.
double uhrzeit_seriell(const QTime& zeit) { return zeit.msecsSinceStartOfDay() / 86400000.0; }

// Milliseconds are dropped by rebuilding the time from hour, minute and second. 1.1.1900 at 18:00
// becomes 2.75.
double zeitpunkt_seriell(const QDateTime& zeitpunkt) {
    return datum_seriell(zeitpunkt.date()) +
           uhrzeit_seriell(QTime(zeitpunkt.time().hour(), zeitpunkt.time().minute(), zeitpunkt.time().second()));
}

QDate datum_aus_seriell(double wert) { return datum_aus_tagzahl(wert); }

QTime uhrzeit_aus_seriell(double wert) {
    // Infinity and NaN have no time of day and cannot be rounded to an integer; they give an
    // invalid QTime.
    if (!std::isfinite(wert)) return {};
    const double anteil = wert - std::floor(wert);
    // 2.75 leaves 0.75, which is 64800 seconds or 18:00. A fraction just below 1 can round up to
    // 86400; the remainder turns that into 0, midnight, instead of a second beyond the day.
    const int sekunden = static_cast<int>(std::lround(anteil * 86400.0)) % 86400;
    return QTime(0, 0).addSecs(sekunden);
}

// --- objects and their work ----------------------------------------------------------------

Zeilenergebnis objektzeile_speichern(Recordset& r, bool neu, const Objektzeile& z, const QDateTime& jetzt,
                                     const Zeilenbild* gezeigt) {
    return zeile_speichern(
        r, neu,
        [&](Recordset& s) {
            // With nummer_behalten set, the field is not touched at all; otherwise the number is
            // cut to 40 characters but not padded.
            if (!z.nummer_behalten) s.setzen(QStringLiteral("nummer"), z.nummer.left(40));
            s.setzen(QStringLiteral("kurztext"), text_fest(z.kurztext, 40));
            // Array index 0 belongs to Bereich1 and KD1_Option, index 3 to Bereich4 and
            // KD4_Option.
            for (int i = 0; i < 4; ++i) {
                s.setzen(QStringLiteral("Bereich%1").arg(i + 1), text_fest(z.bereiche[i], 40));
                s.setzen(QStringLiteral("KD%1_Option").arg(i + 1), z.optionen[i] ? -1 : 0);
            }
            // Day and time of day share this one field, to the second.
            s.setzen(QStringLiteral("datum"), zeitpunkt_seriell(jetzt));
            s.setzen(QStringLiteral("Objekt_Adresse"), text_fest(z.objektadresse, 40));
            s.setzen(QStringLiteral("Rechnungs_Adresse"), text_fest(z.rechnungsadresse, 40));
        },
        gezeigt);
}

Zeilenergebnis wartungszeile_speichern(Recordset& r, bool neu, const Wartungszeile& z, const Zeilenbild* gezeigt) {
    return zeile_speichern(
        r, neu,
        [&](Recordset& s) {
            s.setzen(QStringLiteral("nummer"), text_fest(z.nummer, 40));
            s.setzen(QStringLiteral("kurztext"), text_fest(z.kurztext, 40));
            // The position alone decides the field: kosten[0] goes to "material", kosten[4] to
            // "lohn". Reordering ARBEITSKOSTENFELDER would put the costs into other fields.
            for (int i = 0; i < 5; ++i)
                s.setzen(QString::fromLatin1(ARBEITSKOSTENFELDER[i]), text_fest(z.kosten[i], 15));
            s.setzen(QStringLiteral("anzahl"), zahl_lesen(z.anzahl));
            // Unlike in KD, day and time of day go into two separate fields here.
            s.setzen(QStringLiteral("Datum"), datum_seriell(z.datum));
            s.setzen(QStringLiteral("Wartungs_Zeit"), uhrzeit_seriell(z.zeit));
            s.setzen(QStringLiteral("arbeiten"), text_fest(z.arbeiten, 120));
            s.setzen(QStringLiteral("Materialtext"), text_fest(z.materialtext, 40));
            s.setzen(QStringLiteral("Objekt_Adresse"), text_fest(z.objektadresse, 40));
            s.setzen(QStringLiteral("Rechnungs_Adresse"), text_fest(z.rechnungsadresse, 40));
        },
        gezeigt);
}

int64_t objektarbeiten_zaehlen(const QString& nummer, int64_t objekt_nr) {
    // Looks for the number in any KD row other than objekt_nr. If two objects carry the number
    // 100, the answer is 0 for both; once one of them is gone, the other's work is counted.
    Abfrage andere{QStringLiteral("KD"),
                   {{QStringLiteral("nummer"), Vergleich::Gleich, nummer},
                    {QStringLiteral("nr"), Vergleich::Ungleich, QVariant::fromValue<qlonglong>(objekt_nr)}},
                   {}};
    if (Kundendienstdatenbank.anzahl(andere) > 0) return 0;
    return Kundendienstdatenbank.anzahl(
        Abfrage{QStringLiteral("WARTUNG_ANLAGEN"), {{QStringLiteral("nummer"), Vergleich::Gleich, nummer}}, {}});
}

void objekt_loeschen(const Zeilenbild& gezeigt) {
    const int64_t objekt_nr = gezeigt.schluessel;
    // The check, the work rows and the object row belong to one transaction, so an error thrown at
    // any step takes back the deletions before it.
    Kundendienstdatenbank.transaktion([&] {
        Recordset objekt = Kundendienstdatenbank.recordset(
            Abfrage{QStringLiteral("KD"),
                    {{QStringLiteral("nr"), Vergleich::Gleich, QVariant::fromValue<qlonglong>(objekt_nr)}},
                    {}});
        // The object as shown, or nothing at all.
        objekt.pruefen(gezeigt);
        // The number comes from the stored row, after the check has confirmed that it still
        // matches what the window showed.
        const QString nummer = objekt.text(QStringLiteral("nummer"));
        // A count of 0 also means that another object shares the number; the work rows then stay
        // for it.
        if (objektarbeiten_zaehlen(nummer, objekt_nr) > 0) {
            Recordset arbeiten =
                Kundendienstdatenbank.recordset(Abfrage{QStringLiteral("WARTUNG_ANLAGEN"),
                                                        {{QStringLiteral("nummer"), Vergleich::Gleich, nummer}},
                                                        {}});
            // Each work row is deleted against its own state as just read, since the window
            // supplied only that of the object.
            for (arbeiten.erster(); !arbeiten.eof(); arbeiten.naechster()) arbeiten.loeschen(arbeiten.zeilenbild());
        }
        objekt.loeschen(gezeigt);
    });
}

// --- plant types ---------------------------------------------------------------------------

QString anlagentypen_datei() { return pfad_nativ(Mandantenkontext.Mandantenordner + QStringLiteral("ANLAGTYP.KDA")); }

namespace {
// The table read from a file's lines into typen (entries the file does not hold keep theirs);
// the last index the file names into letzter. False for a file of another kind, without a
// count or with a count below 0.
bool anlagentypen_einlesen(Zeilenleser& l, Anlagentypliste& typen, double& letzter) {
    QString kennung;
    double zahl = 0;
    // Compares by sort order: the known tag passes, and so does a later one such as
    // KD-Anlagen-Typen-02. A refusal here comes before typen is touched.
    if (!l.posten(kennung) || kennung < ANLAGENTYPEN_KENNUNG || !l.zahl(zahl)) return false;
    // The file holds the last index, not the count: 4 stands for five entries. The value goes back
    // unclipped so that the caller can tell when the file names more.
    letzter = std::nearbyint(zahl);
    if (letzter < 0) return false;
    // A missing line leaves its entry as it was.
    for (size_t i = 0; i <= static_cast<size_t>(std::min(letzter, 4.0)); ++i) {
        l.zeile(typen[i].name);
        l.zeile(typen[i].option);
    }
    return true;
}

QStringList anlagentypen_zeilen(const Anlagentypliste& typen) {
    // The 4 is the last index that anlagentypen_einlesen expects and must match the size of
    // Anlagentypliste. Name and option alternate, so a file has twelve lines.
    QStringList zeilen{ANLAGENTYPEN_KENNUNG, QStringLiteral(" 4 ")};
    for (const AnlagentypSatz& s : typen) zeilen << s.name << s.option;
    return zeilen;
}

Nebendateiliste<Anlagentypliste, Anlagentypeintrag>& anlagentypenliste() {
    // Built at the first call and then shared by every change of the list.
    static Nebendateiliste<Anlagentypliste, Anlagentypeintrag> liste(anlagentypen_art());
    return liste;
}
}  // namespace

void anlagentypen_lesen() {
    const QString pfad = datei_finden(anlagentypen_datei());
    QFile datei;
    // A missing or unreadable file is passed over without a message, and the table stays as it is.
    if (pfad.isEmpty() || !datei_lesend_oeffnen(datei, pfad)) return;
    Zeilenleser l(datei.readAll());
    double letzter = 0;
    if (!anlagentypen_einlesen(l, Anlagentypen, letzter)) return;
    // The message turns the last index into a count: 6 is reported as 7 plant types.
    if (letzter > 4)
        meldung_zeigen(QStringLiteral("Die Datei %1 nennt %2 Anlagen-Typen; gelesen werden die ersten fünf.")
                           .arg(QDir::toNativeSeparators(pfad))
                           .arg(letzter + 1),
                       MB_INFORMATION, QStringLiteral("Anlagen-Typen"));
}

const Nebendateiart<Anlagentypliste, Anlagentypeintrag>& anlagentypen_art() {
    // The description is put together once, at the first call; later calls return the same object.
    static const Nebendateiart<Anlagentypliste, Anlagentypeintrag> art = [] {
        Nebendateiart<Anlagentypliste, Anlagentypeintrag> a;
        a.titel = QStringLiteral("Anlagen-Typen");
        feste_plaetze_einrichten(a);
        // Returns a copy of the table in memory, so a missing file is started from those entries
        // and not from blank ones.
        a.leer = [] { return Anlagentypen; };
        a.lesen = [](Zeilenleser& l, Anlagentypliste& typen, const QString&) {
            // The last index is dropped here; the message about surplus entries belongs to
            // anlagentypen_lesen alone.
            double letzter = 0;
            return anlagentypen_einlesen(l, typen, letzter);
        };
        a.zeilen = anlagentypen_zeilen;
        a.fehler_melden = [](const QString&, const QString& fehler) {
            meldung_zeigen(QStringLiteral("Die Anlagen-Typen konnten nicht gespeichert werden:") + ZEILENUMBRUCH +
                               fehler + ZEILENUMBRUCH + QStringLiteral("Die bisherige Datei bleibt unverändert."),
                           MB_KRITISCH, QStringLiteral("Problem"));
        };
        return a;
    }();
    return art;
}

QList<Eintragsergebnis<Anlagentypeintrag>> anlagentypen_aendern(
    const QList<Eintragsaenderung<Anlagentypeintrag>>& aenderungen, bool* geschrieben) {
    // The change works on a copy, so a failed read or write leaves the table in memory untouched.
    Anlagentypliste typen = Anlagentypen;
    bool ok = false;
    const auto ergebnisse = anlagentypenliste().zusammen_aendern(anlagentypen_datei(), typen, aenderungen, &ok);
    // On success the copy takes over, and the program sees what the file now holds. The results go
    // back in either case, so callers must look at geschrieben as well as at the single entries.
    if (ok) Anlagentypen = typen;
    if (geschrieben) *geschrieben = ok;
    return ergebnisse;
}
