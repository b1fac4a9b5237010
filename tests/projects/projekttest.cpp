/*
 * Resets the program-wide project state around a test and writes fixed rows straight into the
 * PROJEKT, KOSTEN, LEISTUNGEN and address tables. The fixtures call projekttest_vorbereiten once
 * their folder exists and projekttest_aufraeumen before the base class tears down. The writers for
 * project rows first make sure the global Projektdatenbank is open, then fill a new record and
 * store it. The readers use that same database without opening it, so something must have opened
 * it before.
 */
#include "projekttest.h"

#include "articles/artikeluebergabe.h"
#include "addresses/adressdatenbank.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/startschritte.h"
#include "projects/projektdatenbank.h"

// Closing comes before the path changes, so no database of an earlier folder stays open under the
// new settings.
void projekttest_vorbereiten(const QString& ordner) {
    projektdatenbank_schliessen();
    adressdaten_entladen();
    // Paths a program test's client settings left behind point into its removed folder.
    Adressen_Pfad.clear();
    Waren_Pfad.clear();
    Projekt_Pfad = ordner;
    Dateinamen.Projekt = QStringLiteral("PROJEKT");
    EURO_WAEHRUNG = 0;
    EURO_FAKTOR = 0.529;
    Uebergabemerker = false;
}

void projekttest_aufraeumen() {
    projektdatenbank_schliessen();
    Projektfenster = {};
    adressdaten_entladen();
    Projekt_Pfad.clear();
    EURO_WAEHRUNG = 0;
}

int64_t projekttest_projekt(const QString& nummer, const QString& kurztext, const std::array<QString, 5>& vorgaben,
                            const QString& leistungen) {
    // EXPECT rather than ASSERT, because a fatal assertion needs a void function and this one
    // returns the new row's key.
    EXPECT_TRUE(projektdatenbank_sicherstellen());
    Recordset r = Projektdatenbank.recordset(QStringLiteral("PROJEKT"));
    r.neu();
    r.setzen(QStringLiteral("nummer"), nummer);
    r.setzen(QStringLiteral("kurztext"), kurztext);
    const char* felder[] = {"VOR_material", "VOR_lager", "VOR_fremd", "VOR_maschinen", "VOR_lohn"};
    // An unset default is stored as a single blank, while empty Leistungen leave the field
    // untouched by this row.
    for (size_t i = 0; i < 5; ++i)
        r.setzen(QString::fromLatin1(felder[i]), vorgaben[i].isEmpty() ? QStringLiteral(" ") : vorgaben[i]);
    if (!leistungen.isEmpty()) r.setzen(QStringLiteral("Leistungen"), leistungen);
    r.setzen(QStringLiteral("datum"), 46370.5);
    r.speichern();
    return r.letzte_aenderung();
}

void projekttest_kosten(const QString& nummer, const QString& text, double anzahl,
                        const std::array<QString, 5>& betraege) {
    EXPECT_TRUE(projektdatenbank_sicherstellen());
    Recordset r = Projektdatenbank.recordset(QStringLiteral("KOSTEN"));
    r.neu();
    r.setzen(QStringLiteral("nummer"), nummer);
    r.setzen(QStringLiteral("kurztext"), text);
    const char* felder[] = {"material", "lager", "fremd", "maschinen", "lohn"};
    for (size_t i = 0; i < 5; ++i) r.setzen(QString::fromLatin1(felder[i]), betraege[i]);
    r.setzen(QStringLiteral("anzahl"), anzahl);
    r.setzen(QStringLiteral("datum"), 46370.0);  // 14.12.2026
    r.speichern();
}

void projekttest_leistung(const QString& nummer, const QString& text, const QString& erloes) {
    EXPECT_TRUE(projektdatenbank_sicherstellen());
    Recordset r = Projektdatenbank.recordset(QStringLiteral("LEISTUNGEN"));
    r.neu();
    r.setzen(QStringLiteral("nummer"), nummer);
    r.setzen(QStringLiteral("kurztext"), text);
    r.setzen(QStringLiteral("erlöse"), erloes);
    r.setzen(QStringLiteral("datum"), 46371.0);
    r.speichern();
}

void projekttest_adresse_meier() {
    // A failed ASSERT only leaves this helper; the calling test runs on.
    ASSERT_TRUE(adressdatenbank_bereitstellen());
    Recordset a = Adressdatenbank.recordset(QStringLiteral("NEXARO"));
    a.neu();
    a.setzen(QStringLiteral("schluessel"), QStringLiteral("MEIER"));
    a.setzen(QStringLiteral("nachname"), QStringLiteral("Meier"));
    a.setzen(QStringLiteral("vorname"), QStringLiteral("Jörg"));
    a.setzen(QString::fromUtf8("straße"), QStringLiteral("Hauptstr. 1"));
    a.setzen(QStringLiteral("plz1"), QStringLiteral("12345"));
    a.setzen(QStringLiteral("ort1"), QStringLiteral("Berlin"));
    a.speichern();
}

QString projekttest_feld(const QString& nummer, const QString& feld) {
    Recordset r = Projektdatenbank.recordset(
        Abfrage{QStringLiteral("PROJEKT"), {{QStringLiteral("nummer"), Vergleich::Gleich, nummer}}, {}});
    // The marker keeps a missing row distinguishable from an empty field in a failed comparison.
    return r.eof() ? QStringLiteral("<keine Zeile>") : r.text(feld);
}

int64_t projekttest_zeilen(const QString& tabelle) { return Projektdatenbank.anzahl(Abfrage{tabelle, {}, {}}); }

void ProjektTest::SetUp() {
    OrdnerTest::SetUp();
    // Set before anything opens a database, since the choice of server decides the engine.
    datenbankserver_vorgeben(Datenbankserver{});
    projekttest_vorbereiten(programmordner());
}

void ProjektTest::TearDown() {
    projekttest_aufraeumen();
    datenbankserver_vorgeben(std::nullopt);
    // Drops an observer a failed test may have left, whose captured locals are gone by now.
    datenbankbeobachter_setzen({});
    OrdnerTest::TearDown();
}

void ProjektMaschinenTest::SetUp() {
    DatenbankTest::SetUp();
    // A skip in the base SetUp only returns from there, so it is checked here; TearDown still runs
    // after a skip.
    if (IsSkipped()) return;
    projekttest_vorbereiten(datenordner());
}

void ProjektMaschinenTest::TearDown() {
    projekttest_aufraeumen();
    DatenbankTest::TearDown();
}
