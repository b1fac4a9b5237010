// The article database on both engines: its layout when created, each older layout brought
// up to date (and a failed or killed upgrade), the delete by key prefix and the cost kinds.
#include "articles/artikelbefehle.h"
#include "articles/artikeldatenbank.h"
#include "artikeltesthilfe.h"
#include "datenbanktest.h"
#include "foundation/einstellungswerte.h"
#include "foundation/mandantenkontext.h"
#include "foundation/startschritte.h"
#include "platform/eingabebox.h"
#include "platform/inidatei.h"
#include "platform/meldung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QProcess>

#include <array>
#include <deque>
#include <optional>
#include <unistd.h>

namespace {

// Checks that opening the article database creates, upgrades or refuses its stored layout as a
// whole, and that deleting by prefix removes exactly the announced rows. The upgrade cases build
// an old database, call artikeldatenbank_bereitstellen and compare the resulting tables and the
// recorded messages. Errors are injected through the database observer, which can throw in the
// middle of a step; a child process uses it to end itself instead. Paths, open databases and the
// upgrade flag are globals, so cases that open several databases in turn close or reset them
// between passes. The closing suite covers cost kind names and unit codes.
const QString ERWEITERT_LISTE = QStringLiteral("Die Datenbank wurde erweitert ...");
const QString ERWEITERT_ELDANORM = QStringLiteral("Die ELDANorm wurde erweitert ...");
// Belongs to the last step, but also appears when the article table is complete and only RABATTE
// lacks its field Firma. A RABATTE table that is missing altogether is created without any
// message.
const QString ERWEITERT_ARTIKEL = QStringLiteral("Die Artikel-Datenbank wurde erweitert ...");
const QString ANGELEGT = QStringLiteral("Datenbank nicht vorhanden, Datenbank wird angelegt !");

// The 72 fields of a new database, written out apart from the code under test.
const QString ARTIKELFELDER = QStringLiteral(
    "nr:L* kurztext:T:50 material:T:15 material2:T:15 material3:T:15 material4:T:15 lager:T:15 fremd:T:15 "
    "maschinen:T:15 lohn:T:15 f_material:T:15 f_lager:T:15 f_fremd:T:15 f_maschinen:T:15 f_lohn:T:15 langtext:M "
    "lieferant:T:40 warengruppe:T:40 datum:D ersatz1:T:40 ersatz2:T:40 Liste:I Lieferant2_Name:T:40 "
    "Lieferant3_Name:T:40 Lieferant4_Name:T:40 Rabatt1:T:15 Rabatt2:T:15 Rabatt3:T:15 Rabatt4:T:15 A_Status:I "
    "A_EAN:T:20 A_Hersteller_Artikel_Nummer:T:20 A_Grosshaendler_Artikel_Nr:T:20 A_Bezeichnung1:T:40 "
    "A_Bezeichnung2:T:40 A_Typenbezeichnung:T:20 A_Herstellername:T:20 B_Ursprung:T:5 B_Ursprungsland:T:5 "
    "B_UrsprungBRD:T:5 B_Zolltarif:T:12 B_Masseinheit:T:7 B_Warengruppe:T:15 B_Katalog:T:10 B_Gewicht:I B_VE:T:5 "
    "B_Verpackungsart:T:5 B_ME:T:7 B_Schalter_Multiplikator:I B_Wert_Multiplikator:T:3 B_Mengeneinheit2:T:7 "
    "B_Preiskennzeichen:I B_Preiseinheit:I B_Preis:T:15 B_Waehrung:T:3 B_Gueltig:D B_Preisgruppe:T:7 "
    "B_Rabattgruppe:T:7 B_Rabattsatz:T:15 B_Kennziffer:I B_Rabattsatz2:T:15 B_Kennziffer2:I "
    "B_Rabattsatz_Multi:T:15 B_Kennziffer3:I B_Rabattsatz_Multi2:T:15 B_Kennung_Rohstoff:T:1 B_Matchcode:T:40 "
    "D40_LangTextKennung:T:10 Reserve1:T:20 Reserve2:T:40 Reserve3:I Reserve4:T:10");
// The order counts, because the list is compared as a whole with the indexes in stored order. Each
// name is at once the index name and its only field.
const QStringList ARTIKELINDEXE = {"kurztext",
                                   "ersatz2",
                                   "A_EAN",
                                   "A_Hersteller_Artikel_Nummer",
                                   "A_Grosshaendler_Artikel_Nr",
                                   "A_Bezeichnung1",
                                   "A_Bezeichnung2",
                                   "A_Typenbezeichnung",
                                   "B_Katalog",
                                   "B_Matchcode"};

// Takes a flat list of index name and field name in turn and makes one non-unique, single-field
// index of each pair: "Firma", "Firma", "INDEX 1", "Warengruppe" gives two indexes. A last entry
// without a partner is dropped, since the loop needs i + 1 inside the list.
std::vector<Indexdefinition> einfache_indexe(const QStringList& paare) {
    std::vector<Indexdefinition> ix;
    for (int i = 0; i + 1 < paare.size(); i += 2) ix.push_back({paare[i], {paare[i + 1]}, false});
    return ix;
}

// Fixture for the cases that run on each engine. It holds the builders for old databases and the
// readers for recorded messages and stored keys; the base class is told not to open the database,
// because an old layout must be in place before the first opening.
class Artikeldatenbank_Test : public ArtikelTest {
protected:
    // Each test opens the database itself.
    bool artikeldatenbank_gleich_bereit() const override { return false; }
    // The input box handler goes first: a test may have installed a lambda that refers to its own
    // local variables, and these are gone once the test body has ended.
    void TearDown() override {
        eingabeanzeige_setzen({});
        ArtikelTest::TearDown();
    }
    QString datei() const { return datenordner() + QStringLiteral("ARTIKEL.MDB"); }
    // Keeps the order in which the messages were shown, so a comparison with a list also checks
    // the sequence of the upgrade steps.
    QStringList texte() const {
        QStringList t;
        for (const GezeigteMeldung& m : meldungen_.meldungen()) t << m.text;
        return t;
    }
    // Looks through all messages and compares only the beginning, for cases where other messages
    // may stand beside the expected one or where further text follows the error number.
    bool meldung_gezeigt_mit(const QString& anfang) const {
        for (const GezeigteMeldung& m : meldungen_.meldungen())
            if (m.text.startsWith(anfang)) return true;
        return false;
    }
    // A database of an older installation with the given tables: the program folder's article
    // database, as the program names it before it opens it.
    void alte_datenbank(const std::vector<Tabellendefinition>& tabellen) { alte_datenbank_in(datenordner(), tabellen); }
    // The folder must end with a separator, because the file name is appended directly. The path
    // goes through programmordner_datenbank so that the database is created under the same name
    // the program will later look for.
    void alte_datenbank_in(const QString& ordner, const std::vector<Tabellendefinition>& tabellen) {
        Datenbank::anlegen(programmordner_datenbank(ordner + QStringLiteral("ARTIKEL.MDB")), tabellen);
    }
    // Starts from the oldest article table and appends the groups in the order given. An upgrade
    // also appends at the end, so the groups must be passed in step order to look like a table
    // that grew over time.
    Tabellendefinition artikel_mit(const std::vector<std::vector<Felddefinition>>& gruppen) {
        Tabellendefinition t = artikel_tabelle_urfassung();
        for (const auto& g : gruppen) t.felder.insert(t.felder.end(), g.begin(), g.end());
        return t;
    }
    // Sets only kurztext and leaves nr to the database. Since nr grows with each record, the
    // insertion order can be read back later.
    void artikel_anlegen(const QStringList& schluessel) {
        Recordset r = Artikeldatenbank.recordset(QStringLiteral("Artikel"));
        for (const QString& s : schluessel) {
            r.neu();
            r.setzen(QStringLiteral("kurztext"), s);
            r.speichern();
        }
    }
    // Sorted by nr, so the keys come back in the order artikel_anlegen wrote them and can be
    // compared directly with the expected list.
    QStringList artikelschluessel() const {
        QStringList s;
        Recordset r = Artikeldatenbank.recordset(Abfrage{QStringLiteral("Artikel"), {}, {{QStringLiteral("nr")}}});
        for (; !r.eof(); r.naechster()) s << r.text(QStringLiteral("kurztext"));
        return s;
    }
};

TEST_P(Artikeldatenbank_Test, EineNeueDatenbankHatDieTabellenIhrerBeschreibung) {
    ASSERT_TRUE(artikeldatenbank_bereitstellen());
    EXPECT_EQ(texte(), QStringList{ANGELEGT});
    ASSERT_TRUE(Artikeldatenbank.offen());
    ASSERT_TRUE(Artikeldatenbank2.offen());
    const Tabellendefinition artikel = Artikeldatenbank.tabelle(QStringLiteral("Artikel"));
    EXPECT_EQ(artikel.felder.size(), 72u);
    // Compares names, types, sizes and order in one go. Only a newly created table can pass this;
    // an upgraded one keeps smaller sizes in some catalogue fields.
    EXPECT_EQ(artikel.felder, felder_aus(ARTIKELFELDER));
    QStringList indexe;
    for (const Indexdefinition& ix : artikel.indexe) {
        indexe << ix.name;
        EXPECT_EQ(ix.felder, QStringList{ix.name});
        EXPECT_FALSE(ix.eindeutig);
    }
    EXPECT_EQ(indexe, ARTIKELINDEXE);
    const Tabellendefinition rabatte = Artikeldatenbank.tabelle(QStringLiteral("RABATTE"));
    EXPECT_EQ(rabatte.felder, felder_aus(QStringLiteral("nr:L* Firma:T:40 Warengruppe:T:40 Bezeichnung1:T:40 "
                                                        "Bezeichnung2:T:40 Kennziffer:T:1 Satz:T:15 datum:D")));
    EXPECT_EQ(rabatte.indexe, einfache_indexe({"Firma", "Firma", "INDEX 1", "Warengruppe"}));
    const Tabellendefinition lieferanten = Artikeldatenbank.tabelle(QStringLiteral("LIEFERANTEN"));
    EXPECT_EQ(lieferanten.felder, felder_aus(QStringLiteral("nr:L* Kennung:T:40 Schlüssel:T:40")));
    EXPECT_EQ(lieferanten.indexe, einfache_indexe({"Kennung", "Kennung", "INDEX 1", "Schlüssel"}));
    // A text longer than its field is refused, as Jet refused it.
    Recordset r = Artikeldatenbank.recordset(QStringLiteral("Artikel"));
    r.neu();
    // B_ME holds 7 characters and "Stück123" has 8, so the value is one too long. The error
    // already comes when the value is set, before anything is saved.
    EXPECT_THROW(r.setzen(QStringLiteral("B_ME"), QStringLiteral("Stück123")), Datenbankfehler);
    // A second opening tests the complete layout and says nothing.
    meldungen_.leeren();
    // Without closing, the next call would find the database already open and the layout would not
    // be examined a second time.
    artikeldatenbank_schliessen();
    ASSERT_TRUE(artikeldatenbank_bereitstellen());
    EXPECT_TRUE(texte().isEmpty()) << texte().join(QLatin1Char('|')).toStdString();
}

// An older layout, the messages its opening shows, in order.
struct Altlayout {
    const char* name;
    int gruppen;       // 0: the oldest; 1: with the list fields; 2: with the catalogue fields too; 3: complete
    bool rabatte;      // RABATTE of today's layout present
    bool rabatte_alt;  // RABATTE without Firma
    QStringList meldungen;
};

// Each case builds one historic layout, opens it once and expects exactly the messages of the
// steps still to be done. A layout that is n groups old must pass through all later steps in a
// single opening, not one step per program start.
TEST_P(Artikeldatenbank_Test, JedesAeltereLayoutWirdInEinemZugErweitert) {
    const std::vector<Altlayout> faelle = {
        {"urfassung", 0, false, false, {ERWEITERT_LISTE, ERWEITERT_ELDANORM, ERWEITERT_ARTIKEL}},
        {"listenfelder", 1, true, false, {ERWEITERT_ELDANORM, ERWEITERT_ARTIKEL}},
        {"eldanorm", 2, true, false, {ERWEITERT_ARTIKEL}},
        {"ohne_rabatte", 3, false, false, {}},
        {"rabatte_ohne_firma", 3, false, true, {ERWEITERT_ARTIKEL}},
    };
    for (const Altlayout& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<std::vector<Felddefinition>> gruppen;
        // The groups are cumulative: a case with gruppen = 2 gets the list fields and the
        // catalogue fields, but not the reserve fields.
        if (f.gruppen >= 1) gruppen.push_back(listenfelder());
        if (f.gruppen >= 2) gruppen.push_back(eldanormfelder());
        if (f.gruppen >= 3) gruppen.push_back(reservefelder());
        std::vector<Tabellendefinition> tabellen = {artikel_mit(gruppen)};
        if (f.rabatte) tabellen.push_back(rabatte_tabelle());
        if (f.rabatte_alt) tabellen.push_back(rabatte_tabelle_urfassung());
        // LIEFERANTEN arrives together with the reserve fields in the last step, so only a layout
        // that already has those fields may contain it.
        if (f.gruppen >= 3) tabellen.push_back(lieferanten_tabelle());
        // A folder for each case keeps its database file apart from those of the earlier passes.
        Waren_Pfad = datenordner() + QString::fromLatin1(f.name) + QLatin1Char('/');
        QDir().mkpath(Waren_Pfad);
        if (auf_server()) {
            // Each layout an office of its own: on a server the office's article database goes
            // by the office's name, whatever folder is set (here its folder's).
            Datenbankserver s = datenbankserver();
            s.programmordner = QString::fromLatin1(f.name);
            datenbankserver_vorgeben(s);
        }
        alte_datenbank_in(Waren_Pfad, tabellen);
        // One row in the old discount table, so that the check further down can tell a table set
        // aside with its contents from one that was merely created anew.
        if (f.rabatte_alt) {
            Datenbank alt = Datenbank::oeffnen(Waren_Pfad + QStringLiteral("ARTIKEL.MDB"));
            Recordset r = alt.recordset(QStringLiteral("RABATTE"));
            r.neu();
            r.setzen(QStringLiteral("Warengruppe"), QStringLiteral("WG1"));
            r.speichern();
        }
        meldungen_.leeren();
        // The flag is global and outlives a pass of the loop; each case has to start from false.
        Artikeldatenbank_erweitert = false;
        ASSERT_TRUE(artikeldatenbank_bereitstellen());
        EXPECT_EQ(texte(), f.meldungen);
        for (const GezeigteMeldung& m : meldungen_.meldungen()) {
            EXPECT_EQ(m.titel, QStringLiteral("Information"));
            EXPECT_EQ(m.stil, MB_INFORMATION);
        }
        // Every field of today's layout, the catalogue fields in their upgraded sizes.
        const Tabellendefinition t = Artikeldatenbank.tabelle(QStringLiteral("Artikel"));
        EXPECT_EQ(t.felder.size(), 72u);
        // Looks up each field by name and compares only the type. Position and size are left out
        // because an upgraded table may differ from a new one in both.
        for (const Felddefinition& soll : felder_aus(ARTIKELFELDER)) {
            const Felddefinition* ist = t.feld(soll.name);
            ASSERT_NE(ist, nullptr) << soll.name.toStdString();
            EXPECT_EQ(ist->typ, soll.typ) << soll.name.toStdString();
        }
        // In these cases the upgrade itself added the catalogue fields, and it uses the smaller
        // sizes: B_Rabattgruppe has 4 characters instead of 7, B_Matchcode 10 instead of 40. The
        // reserve fields are added last, so Reserve4 ends the table.
        if (f.gruppen < 2) {
            EXPECT_EQ(t.feld(QStringLiteral("B_Rabattgruppe"))->groesse, 4);
            EXPECT_EQ(t.feld(QStringLiteral("B_Matchcode"))->groesse, 10);
            EXPECT_EQ(t.felder.back().name, QStringLiteral("Reserve4"));
        }
        // Holds for all cases alike, whether RABATTE was already current, was missing or had to be
        // replaced because Firma was absent.
        EXPECT_EQ(Artikeldatenbank.tabelle(QStringLiteral("RABATTE")).felder, rabatte_tabelle().felder);
        EXPECT_TRUE(Artikeldatenbank.tabelle_vorhanden(QStringLiteral("LIEFERANTEN")));
        if (f.rabatte_alt) {
            // The old discount rows are kept aside, not lost.
            Recordset alt = Artikeldatenbank.recordset(QStringLiteral("RABATTE_alt"));
            ASSERT_FALSE(alt.eof());
            EXPECT_EQ(alt.text(QStringLiteral("Warengruppe")), QStringLiteral("WG1"));
        }
        // Opened again in the same run: no test, no message.
        meldungen_.leeren();
        ASSERT_TRUE(artikeldatenbank_bereitstellen());
        EXPECT_TRUE(texte().isEmpty());
        // Closed here so that the next pass opens the database of its own folder.
        artikeldatenbank_schliessen();
    }
}

TEST_P(Artikeldatenbank_Test, FeldnamenGeltenOhneRuecksichtAufGrossUndKlein) {
    std::vector<Felddefinition> liste = listenfelder();
    // The description spells this field "Liste". If the layout check compared exactly, it would
    // take the field for missing, announce an upgrade and try to add a field whose name is already
    // in use.
    liste.front().name = QStringLiteral("liste");
    alte_datenbank({artikel_mit({liste, eldanormfelder(), reservefelder()}), rabatte_tabelle(), lieferanten_tabelle()});
    ASSERT_TRUE(artikeldatenbank_bereitstellen());
    EXPECT_TRUE(texte().isEmpty());
    EXPECT_FALSE(Artikeldatenbank_erweitert);
}

TEST_P(Artikeldatenbank_Test, EineFehlgeschlageneErweiterungMeldetKeinenErfolgUndAendertNichts) {
    alte_datenbank({artikel_tabelle_urfassung(), rabatte_tabelle()});
    // The third field of the first step fails (another program holds the table).
    int felder = 0;
    // The counter moves only on field operations, because the second condition is evaluated only
    // when the first holds. It reaches 3 once, so two fields are already added when the error
    // strikes and have to be rolled back.
    datenbankbeobachter_setzen([&felder](const Datenbankvorgang& v) {
        if (v.art == QLatin1String("feld") && ++felder == 3)
            throw Datenbankfehler(DB_GESPERRT, QStringLiteral("Die Tabelle ist gesperrt."));
    });
    bool fenster = false;
    // Replaces the function that shows the article window. It records the call and reports
    // success, so a window opened despite the failed upgrade would be noticed.
    Artikelfenster.artikelfenster_zeigen = [&fenster](bool) { return fenster = true; };
    EXPECT_FALSE(artikeldatenbank_oeffnen(0, -1));
    EXPECT_FALSE(fenster);
    // Exactly one message: the failure. A success text shown before the step was complete would
    // make it two.
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(
        texte().front().startsWith(QStringLiteral("Datenbank konnte nicht erweitert werden!\r\nFehlernr : 3260")));
    EXPECT_EQ(meldungen_.meldungen().front().titel, QStringLiteral("Problem"));
    EXPECT_FALSE(Artikeldatenbank_erweitert);
    // Not one field of the step stayed: the table is the old one.
    EXPECT_EQ(Artikeldatenbank.tabelle(QStringLiteral("Artikel")).felder, artikel_tabelle_urfassung().felder);
    // The next opening tries again and succeeds.
    datenbankbeobachter_setzen({});
    meldungen_.leeren();
    ASSERT_TRUE(artikeldatenbank_bereitstellen());
    // All three messages appear again, which shows that the failed attempt left no step behind as
    // done.
    EXPECT_EQ(texte(), (QStringList{ERWEITERT_LISTE, ERWEITERT_ELDANORM, ERWEITERT_ARTIKEL}));
}

TEST_P(Artikeldatenbank_Test, DieLieferantentabelleKommtNurMitIhremSchritt) {
    // The catalogue fields are there, the reserve fields and LIEFERANTEN not: the step that
    // brings both fails at the table, and neither stays (no layout between two steps).
    alte_datenbank({artikel_mit({listenfelder(), eldanormfelder()}), rabatte_tabelle()});
    datenbankbeobachter_setzen([](const Datenbankvorgang& v) {
        // Filters by table name as well, so that creating any other table would go through and
        // only LIEFERANTEN fails.
        if (v.art == QLatin1String("tabelle") && v.tabelle == QLatin1String("LIEFERANTEN"))
            throw Datenbankfehler(DB_DATENTRAEGER_VOLL, QStringLiteral("voll"));
    });
    EXPECT_FALSE(artikeldatenbank_bereitstellen());
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(
        texte().front().startsWith(QStringLiteral("Datenbank konnte nicht erweitert werden!\r\nFehlernr : 3026")));
    EXPECT_FALSE(Artikeldatenbank.tabelle_vorhanden(QStringLiteral("LIEFERANTEN")));
    // D40_LangTextKennung is one of the reserve fields. Its absence shows that the fields of the
    // step were taken back along with the table; feld returns a null pointer for an unknown name.
    EXPECT_EQ(Artikeldatenbank.tabelle(QStringLiteral("Artikel")).feld(QStringLiteral("D40_LangTextKennung")), nullptr);
    datenbankbeobachter_setzen({});
    meldungen_.leeren();
    ASSERT_TRUE(artikeldatenbank_bereitstellen());
    EXPECT_EQ(texte(), QStringList{ERWEITERT_ARTIKEL});
    EXPECT_TRUE(Artikeldatenbank.tabelle_vorhanden(QStringLiteral("LIEFERANTEN")));
}

TEST_P(Artikeldatenbank_Test, EineDatenbankOhneArtikeltabelleWirdNichtGeoeffnet) {
    alte_datenbank({rabatte_tabelle()});
    EXPECT_FALSE(artikeldatenbank_bereitstellen());
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    // The title separates the two kinds of failure: a database that cannot be used at all carries
    // "OPENFEHLER:Problem", a failed upgrade only "Problem".
    EXPECT_EQ(meldungen_.meldungen().front().titel, QStringLiteral("OPENFEHLER:Problem"));
    EXPECT_TRUE(
        texte().front().startsWith(QStringLiteral("Datenbank konnte nicht geöffnet werden!\r\nFehlernr : 3011")));
}

TEST_P(Artikeldatenbank_Test, EineJetDateiWirdEinmalUebernommenUndNieAlsJetGeschrieben) {
    // A Jet file of an older installation under the article database's name (here one
    // without the table Artikel): taken over whole, kept aside, then tested like any other.
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZELVO_TESTDATEN "/jet/DateTestDatabase.mdb"), datei()));
    // QFile::copy also copies the permissions. If the test data is read-only, the copy would be
    // too, and could not be replaced during the takeover.
    QFile(datei()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_FALSE(artikeldatenbank_bereitstellen());
    EXPECT_TRUE(meldung_gezeigt_mit(QStringLiteral("Datenbank konnte nicht geöffnet werden!\r\nFehlernr : 3011")));
    EXPECT_TRUE(QFileInfo::exists(datenordner() + QStringLiteral("ARTIKEL_alt_Jet.MDB")));
    // After the takeover the usual name belongs to the new database, while the Jet file lives on
    // under the name with _alt_Jet. The opening fails only afterwards, at the missing article
    // table, so the takeover remains.
    EXPECT_TRUE(Datenbank::vorhanden(datei()));
    EXPECT_FALSE(Datenbank::oeffnen(datei()).tabellennamen().isEmpty());
}

// The prefix as typed, the keys that remain.
struct Praefixfall {
    const char* praefix;
    QStringList bleiben;
};

// The keys include characters that act as wildcards or delimiters in queries. Read as a pattern,
// "*" would match all 12 rows; taken literally it matches only "*X". The prefix "Ü" must take "ü1"
// and "Ü2" but leave "u3", so case is ignored while the umlaut still counts.
TEST_P(Artikeldatenbank_Test, LoeschenNimmtDenPraefixWoertlichUndOhneRuecksichtAufGrossUndKlein) {
    const QStringList alle = {"A1", "ab", "AZ-9", "BA", "*X", "?Y", "#Z", "[W", "O'Neil", "ü1", "Ü2", "u3"};
    const std::vector<Praefixfall> faelle = {
        {"A", {"BA", "*X", "?Y", "#Z", "[W", "O'Neil", "ü1", "Ü2", "u3"}},
        {"*", {"A1", "ab", "AZ-9", "BA", "?Y", "#Z", "[W", "O'Neil", "ü1", "Ü2", "u3"}},
        {"?", {"A1", "ab", "AZ-9", "BA", "*X", "#Z", "[W", "O'Neil", "ü1", "Ü2", "u3"}},
        {"#", {"A1", "ab", "AZ-9", "BA", "*X", "?Y", "[W", "O'Neil", "ü1", "Ü2", "u3"}},
        {"[", {"A1", "ab", "AZ-9", "BA", "*X", "?Y", "#Z", "O'Neil", "ü1", "Ü2", "u3"}},
        {"o'", {"A1", "ab", "AZ-9", "BA", "*X", "?Y", "#Z", "[W", "ü1", "Ü2", "u3"}},
        {"Ü", {"A1", "ab", "AZ-9", "BA", "*X", "?Y", "#Z", "[W", "O'Neil", "u3"}},
    };
    ASSERT_TRUE(artikeldatenbank_bereitstellen());
    for (const Praefixfall& f : faelle) {
        SCOPED_TRACE(f.praefix);
        // Empties the table before each prefix, so every pass starts with the same 12 keys and the
        // expected rest does not depend on earlier passes.
        Artikeldatenbank.transaktion([&] {
            Recordset r = Artikeldatenbank.recordset(QStringLiteral("Artikel"));
            for (r.erster(); !r.eof(); r.naechster()) r.loeschen(r.zeilenbild());
        });
        artikel_anlegen(alle);
        const QString praefix = QString::fromUtf8(f.praefix);
        // The number of rows to go follows from the two lists: for "A" it is 12 - 9 = 3, namely
        // "A1", "ab" and "AZ-9".
        const int64_t weg = alle.size() - f.bleiben.size();
        EXPECT_EQ(praefix_anzahl(Artikeldatenbank, QStringLiteral("Artikel"), QStringLiteral("kurztext"), praefix),
                  weg);
        // The command asks with the count; No keeps everything, Yes deletes.
        std::deque<QString> eingaben = {praefix, praefix};
        eingabeanzeige_setzen([&eingaben](const QString&, const QString&, const QString&) {
            const QString a = eingaben.front();
            eingaben.pop_front();
            return a;
        });
        meldungen_.leeren();
        meldungen_.antworten({ANTWORT_NEIN});
        EXPECT_FALSE(artikel_loeschen());
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        // The space before the number is part of the check: without it, an expected 3 would also
        // be found inside 13.
        EXPECT_TRUE(texte().front().contains(QStringLiteral(" %1 Artikel-Datensätze").arg(weg)))
            << texte().front().toStdString();
        EXPECT_EQ(artikelschluessel(), alle);
        meldungen_.antworten({ANTWORT_JA});
        EXPECT_TRUE(artikel_loeschen());
        EXPECT_EQ(artikelschluessel(), f.bleiben);
    }
}

TEST_P(Artikeldatenbank_Test, EinFehlerBeimLoeschenLoeschtNichts) {
    ASSERT_TRUE(artikeldatenbank_bereitstellen());
    meldungen_.leeren();
    {
        // Written through the second database object, which the discount commands are checked
        // against here. For the prefix "MÜLLER" the rows "Müller" and "MÜLLER GmbH" match;
        // "mueller" does not, since ü is not treated as ue.
        Recordset r = Artikeldatenbank2.recordset(QStringLiteral("RABATTE"));
        for (const char* firma : {"Müller", "mueller", "MÜLLER GmbH", "Meier"}) {
            r.neu();
            r.setzen(QStringLiteral("Firma"), QString::fromUtf8(firma));
            r.speichern();
        }
    }
    int geloescht = 0;
    datenbankbeobachter_setzen([&geloescht](const Datenbankvorgang& v) {
        // Lets the first of the two deletions pass and stops the second, so the first one has to
        // be undone for the count to stay at 4.
        if (v.art == QLatin1String("loeschen") && ++geloescht == 2)
            throw Datenbankfehler(DB_GESPERRT, QStringLiteral("Der Datensatz ist gesperrt."));
    });
    eingabeanzeige_setzen([](const QString& text, const QString&, const QString&) {
        EXPECT_EQ(text, QStringLiteral("Bitte die Firma für das Rabatte-Löschen eingeben ..."));
        return QStringLiteral("MÜLLER");
    });
    meldungen_.antworten({ANTWORT_JA});
    // Nothing deleted: the windows that show the rows stay.
    EXPECT_FALSE(rabatte_loeschen());
    // First the question with the number of rows, then the report that nothing was deleted.
    ASSERT_EQ(meldungen_.meldungen().size(), 2);
    EXPECT_TRUE(texte().at(0).contains(QStringLiteral(" 2 Rabatt-Datensätze")));
    EXPECT_TRUE(texte().at(1).contains(QStringLiteral("nichts gelöscht")));
    EXPECT_EQ(Artikeldatenbank2.anzahl(Abfrage{QStringLiteral("RABATTE"), {}, {}}), 4);
    // Cancelling the input box deletes nothing and asks nothing.
    datenbankbeobachter_setzen({});
    meldungen_.leeren();
    // A null string stands for Cancel. The command has to stop before it counts or asks anything.
    eingabeanzeige_setzen([](const QString&, const QString&, const QString&) { return QString(); });
    EXPECT_FALSE(rabatte_loeschen());
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_EQ(Artikeldatenbank2.anzahl(Abfrage{QStringLiteral("RABATTE"), {}, {}}), 4);
}

// Supplies the engines for the TEST_P cases above. The suites below use TEST_F and run once.
DATENBANK_MASCHINEN(Artikeldatenbank_Test);

// --- a kill during an upgrade ------------------------------------------------------------------

KINDAUFGABE(artikel_erweitern) {
    datenbankserver_vorgeben(Datenbankserver{});
    Waren_Pfad = argumente.at(0);
    Dateinamen.Waren = QStringLiteral("ARTIKEL");
    // Answers every message with its default answer, so the child never waits for a user.
    meldungsanzeige_setzen([](const QString&, int stil, const QString&) { return standardantwort(stil); });
    const int bei = argumente.at(1).toInt();
    int felder = 0;
    // The process dies in the middle of a step, as a kill or a power loss ends it.
    datenbankbeobachter_setzen([&](const Datenbankvorgang& v) {
        // _exit ends the process at once, without destructors or exit handlers, so no rollback
        // code gets a chance to run. Code 9 tells the parent that the intended point was reached;
        // a run that gets through returns 0.
        if (v.art == QLatin1String("feld") && ++felder == bei) ::_exit(9);
    });
    artikeldatenbank_bereitstellen();
    return 0;
}

class Artikeldatenbank_Abbruch : public OrdnerTest {};

TEST_F(Artikeldatenbank_Abbruch, EinAbbruchWaehrendDerErweiterungHinterlaesstEinGanzesLayout) {
    // Killed in the first step (list fields), in the second (catalogue fields) and in the third.
    for (int bei : {5, 11 + 20, 11 + 38 + 3}) {
        SCOPED_TRACE(bei);
        const QString ordner = programmordner() + QStringLiteral("abbruch%1/").arg(bei);
        QDir().mkpath(ordner);
        Datenbank::anlegen(ordner + QStringLiteral("ARTIKEL.MDB"), {artikel_tabelle_urfassung(), rabatte_tabelle()});
        QProcess kind;
        kind.start(testprogramm_pfad(), {QStringLiteral("--kindprozess"), QStringLiteral("artikel_erweitern"), ordner,
                                         QString::number(bei)});
        ASSERT_TRUE(kind.waitForFinished(60000));
        EXPECT_EQ(kind.exitCode(), 9);
        // The file opens, with every step that was whole and not one field of the broken one.
        const std::vector<Felddefinition> soll = [bei] {
            std::vector<Felddefinition> f = artikel_tabelle_urfassung().felder;
            if (bei > 11) {
                const auto l = listenfelder();
                f.insert(f.end(), l.begin(), l.end());
            }
            if (bei > 11 + 38) {
                const auto e = eldanormfelder();
                f.insert(f.end(), e.begin(), e.end());
            }
            return f;
        }();
        Datenbank db = Datenbank::oeffnen(ordner + QStringLiteral("ARTIKEL.MDB"));
        EXPECT_EQ(db.tabelle(QStringLiteral("Artikel")).felder, soll);
        EXPECT_FALSE(db.tabelle_vorhanden(QStringLiteral("LIEFERANTEN")));
        // Closed before the program opens the same file again below.
        db.schliessen();
        // The next opening completes it.
        Waren_Pfad = ordner;
        Dateinamen.Waren = QStringLiteral("ARTIKEL");
        // The remembered file name and the flag are left over from the previous pass. Both are
        // cleared so that the opening starts from the folder just set.
        Artikeldatenbank_Datei.clear();
        Artikeldatenbank_erweitert = false;
        EXPECT_TRUE(artikeldatenbank_bereitstellen());
        EXPECT_EQ(Artikeldatenbank.tabelle(QStringLiteral("Artikel")).felder.size(), 72u);
        artikeldatenbank_schliessen();
    }
}

// --- cost kinds and units ------------------------------------------------------------------------

class Kostenarten_Test : public OrdnerTest {
protected:
    // The client context is global; resetting it keeps a client set here from reaching later
    // tests.
    void TearDown() override {
        Mandantenkontext = {};
        OrdnerTest::TearDown();
    }
};

TEST_F(Kostenarten_Test, DieNamenGehoerenDemMandantenUndFehlendeGebenDieVorgabe) {
    kostenarten_vorbelegen();
    // The client name becomes part of the section name, "Mandant-FIRMA-Rechnungen", and
    // Mandantendatei names the file that holds it. Both must be set before the names are read or
    // changed.
    Mandantenkontext.Mandant = QStringLiteral("FIRMA");
    Mandantenkontext.Mandantendatei = QStringLiteral("ZELVO0.INI");
    kostenarten_lesen();
    EXPECT_EQ(Kostenarten, (std::array<QString, 5>{"Material-Kosten", "Lager-Kosten", "Fremd-Kosten",
                                                   "Maschinen-Kosten", "Lohn-Kosten"}));
    std::array<QString, 5> neu = Kostenarten;
    neu[0] = QStringLiteral("Material");
    const std::optional<QList<Kostenartablehnung>> abgelehnt = kostenarten_aendern(Kostenarten, neu);
    // Two things are checked: the optional holds a value, and its list of rejected names is empty.
    ASSERT_TRUE(abgelehnt && abgelehnt->isEmpty());
    const QString datei = programmordner() + QStringLiteral("ZELVO0.INI");
    // The keys count from 1 and the array from 0, so KOSTEN_ARTEN1 holds neu[0] and KOSTEN_ARTEN5
    // would hold neu[4].
    EXPECT_EQ(profil_lesen(datei, QStringLiteral("Mandant-FIRMA-Rechnungen"), QStringLiteral("KOSTEN_ARTEN1"), {}),
              QStringLiteral("Material"));
    // Only the name changed is written; the others keep their defaults by their absence.
    EXPECT_EQ(profil_lesen(datei, QStringLiteral("Mandant-FIRMA-Rechnungen"), QStringLiteral("KOSTEN_ARTEN5"),
                           QStringLiteral("<fehlt>")),
              QStringLiteral("<fehlt>"));
    // Another client without stored names gets all five defaults again.
    Mandantenkontext.Mandant = QStringLiteral("MEIER");
    kostenarten_lesen();
    EXPECT_EQ(Kostenarten[0], QStringLiteral("Material-Kosten"));
    Mandantenkontext.Mandant = QStringLiteral("FIRMA");
    // Switching back shows that the changed name comes from the file and not from what the array
    // happened to contain.
    kostenarten_lesen();
    EXPECT_EQ(Kostenarten[0], QStringLiteral("Material"));
}

TEST_F(Kostenarten_Test, DieEinheitenStehenUnterIhremCode) {
    mengeneinheiten_vorbelegen();
    QStringList belegt;
    // Goes through codes 0 to 50 and collects only those in use, so the comparison fails for a
    // missing unit as well as for an extra or shifted one. The gaps, such as 3 to 10, must stay
    // empty.
    for (int code = 0; code <= 50; ++code)
        if (!Mengeneinheiten[static_cast<size_t>(code)].isEmpty())
            belegt << QStringLiteral("%1=%2").arg(code).arg(Mengeneinheiten[static_cast<size_t>(code)]);
    EXPECT_EQ(belegt.join(QLatin1Char(' ')),
              QStringLiteral("1=Stück 2=lfdm 11=mm 12=cm 13=m 21=mg 22=g 23=kg 31=ml 32=cl 41=mm2 42=cm2 43=m2"));
}

}  // namespace
