// The address database, the info database and the older address files, on both engines.
#include "accounts/kontenports.h"
#include "accounts/nachbardienste.h"
#include "addresses/adressdateien_alt.h"
#include "addresses/adressdatenbank.h"
#include "addresses/adressliste.h"
#include "addresses/infodatenbank.h"
#include "datenbanktest.h"
#include "foundation/dokumentarten.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/schluesselsuche.h"
#include "schnellsuchefaelle.h"
#include "foundation/startschritte.h"
#include "platform/codepage.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QDate>
#include <QDir>
#include <QFile>

#include <algorithm>

#include <sys/stat.h>

namespace {

// Checks how addresses and registered documents are stored, found and protected, and how the older
// .ADR and .REL files are read. The fixture first points process-wide globals at the test's data
// folder. A test then opens a database through the program's own entry points, writes rows, and
// reads them back through the shared handles Adressdatenbank and Infodatenbank. Messages to the
// user land in meldungen_, where tests count them or queue answers. Since the handles, ports and
// address header are global, both fixtures put them back in TearDown. The last test needs no
// database and works on an Adressliste in memory.
class Adressen : public DatenbankTest {
protected:
    void SetUp() override {
        DatenbankTest::SetUp();
        // A skip in the base SetUp leaves that function alone, so the derived one has to stop by
        // itself before it touches the globals.
        if (IsSkipped()) return;
        Adressen_Pfad = datenordner();
        Dateinamen.Adressen = QStringLiteral("ADRESSEN");
        // Registration is switched on here; with 0 dokument_registrieren stores nothing, as
        // OhneKalkInfoWirdNichtsRegistriert shows.
        Kalk_Info = -1;
        // The index is the document kind passed to dokument_registrieren: registrieren passes 1,
        // so its rows carry "Rechnung" in the column Art.
        Dokumentarten[1].Name = QStringLiteral("Rechnung");
        Dokumentarten[0].Name = QStringLiteral("Dokument");
        adressdienste_einrichten();
    }
    // Runs after a skipped SetUp too, so each step has to cope with globals that were never
    // filled. The shared recordset is released before the database it was opened on is replaced,
    // and the ports are cleared so that no hook carries over into a later test.
    void TearDown() override {
        Inforecordset.reset();
        Infodatenbank = Datenbank();
        Adressdatenbank = Datenbank();
        Kontenports.adressbuch_anzeigen = nullptr;
        Kontenports.adresse_lesen = nullptr;
        Adresskopf.clear();
        Adresskopf_Letzter = -1;
        adressdatei_rel_schliessen();
        DatenbankTest::TearDown();
    }
    // Counts messages, not occurrences: a message holding the text twice adds one. The count
    // covers what was shown since the last meldungen_.leeren().
    int anzahl(const QString& text) const {
        int n = 0;
        for (const GezeigteMeldung& m : meldungen_.meldungen()) n += m.text.contains(text) ? 1 : 0;
        return n;
    }
    // Writes the row straight through a recordset, past the address book's own store and without
    // looking for an existing key. Adressdatenbank has to be open already, so tests call
    // adressbuch_oeffnen first.
    void adresse_anlegen(const QString& schluessel, const QString& nachname) {
        Recordset r = Adressdatenbank.recordset(QStringLiteral("NEXARO"));
        r.neu();
        r.setzen(QStringLiteral("schluessel"), schluessel);
        r.setzen(QStringLiteral("nachname"), nachname);
        r.setzen(QStringLiteral("straße"), QStringLiteral("Hauptstraße 5"));
        r.setzen(QStringLiteral("ort1"), QStringLiteral("Köln"));
        r.setzen(QStringLiteral("zahlungsziel"), QStringLiteral("14 Tage"));
        r.speichern();
    }
    // nachfrage goes in by value but is handed on as an in/out argument, and what comes back is
    // returned. 0 changes a known row silently; -1 asks when the key is known and returns the
    // answer, so a call with -1 answered by Yes returns ANTWORT_JA.
    int16_t registrieren(const QString& schluessel, int16_t nachfrage, const QString& ort = QStringLiteral("Bonn"),
                         const QString& langtext = QStringLiteral("Inhalt")) {
        // Success is expected inside the helper, so a test that wants a failed registration has to
        // call dokument_registrieren itself.
        EXPECT_TRUE(dokument_registrieren(QStringLiteral("/daten/RE0001.KLK"), schluessel, ort, 45000.0,
                                          QStringLiteral("Objekt"), QStringLiteral("Projekt"),
                                          QStringLiteral("Zeile 1"), langtext, 1, 100.0, 119.0, QStringLiteral("MEIER"),
                                          nachfrage, QStringLiteral("P-1")));
        return nachfrage;
    }
    // Returns the row numbers of all entries with this key, which lets a test tell a changed row
    // (same count) from an added one. The names are spelled "INFO_DB" and "adressat" although the
    // table is created as "Info_DB" with "Adressat": case does not matter here.
    std::vector<int64_t> inforeihen(const QString& adressat) {
        Recordset r = Infodatenbank.recordset(
            Abfrage{QStringLiteral("INFO_DB"), {{QStringLiteral("adressat"), Vergleich::Gleich, adressat}}, {}});
        std::vector<int64_t> n;
        for (; !r.eof(); r.naechster()) n.push_back(r.schluessel());
        return n;
    }
};

// groesse matters for Text fields; the other types are listed with 0.
struct Erwartetesfeld {
    const char* name;
    Feldtyp typ;
    int groesse;
};

// Builds a definition that can be compared whole with the one read from the database, so a
// difference in field order, type or width shows up. Names go through fromUtf8 because some hold
// umlauts or ß.
Tabellendefinition erwartet(const char* name, std::initializer_list<Erwartetesfeld> felder,
                            std::vector<Indexdefinition> indexe) {
    Tabellendefinition t{QString::fromUtf8(name), {}, std::move(indexe)};
    // felder.empty() is evaluated before the element is appended, so the flag is true for the
    // first field, "nr", and false for the rest.
    for (const Erwartetesfeld& f : felder)
        t.felder.push_back({QString::fromUtf8(f.name), f.typ, f.groesse, t.felder.empty()});
    return t;
}

constexpr Feldtyp L = Feldtyp::Long, T = Feldtyp::Text, D = Feldtyp::Double, I = Feldtyp::Integer, M = Feldtyp::Memo;

TEST_P(Adressen, AdressdatenbankWirdMitIhrerTabelleAngelegt) {
    // The second argument decides whether the window is shown; with 0 the call just opens the
    // database, creating it if it is absent.
    adressbuch_oeffnen(0, 0);
    EXPECT_EQ(anzahl(QStringLiteral("Datenbank nicht vorhanden, Datenbank wird angelegt !")), 1);
    ASSERT_TRUE(Adressdatenbank.offen());
    EXPECT_EQ(Adressdatenbank.tabellennamen(), QStringList{QStringLiteral("NEXARO")});
    const Tabellendefinition soll =
        erwartet("NEXARO", {{"nr", L, 0},         {"schluessel", T, 40},   {"anrede", T, 15},    {"nachname", T, 30},
                            {"vorname", T, 30},   {"titel", T, 40},        {"postfach", T, 10},  {"plz1", T, 8},
                            {"ort1", T, 50},      {"straße", T, 50},       {"plz2", T, 8},       {"ort2", T, 50},
                            {"telefon", T, 25},   {"telefax", T, 50},      {"geburtstag", D, 0}, {"beruf", T, 40},
                            {"kundennr", T, 40},  {"zahlungsziel", T, 40}, {"index", I, 0},      {"leer", I, 0},
                            {"angelegt", D, 0},   {"bank", T, 27},         {"blz", T, 8},        {"konto", T, 10},
                            {"konto_ford", T, 5}, {"konto_erlöse", T, 5},  {"branche", T, 40},   {"reserve1", T, 40},
                            {"reserve2", T, 40},  {"bemerkung", M, 0}},
                 {{QStringLiteral("schluessel"), {QStringLiteral("schluessel")}, false},
                  {QStringLiteral("nachname"), {QStringLiteral("nachname")}, false},
                  {QStringLiteral("INDEX 1"), {QStringLiteral("schluessel"), QStringLiteral("nachname")}, false}});
    EXPECT_EQ(Adressdatenbank.tabelle(QStringLiteral("NEXARO")), soll);
    // A second call opens the file without the notice; the folder was named with its "/".
    meldungen_.leeren();
    adressbuch_oeffnen(0, 0);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_EQ(Adressdatenbank_Datei, QDir(datenordner()).filePath(QStringLiteral("ADRESSEN.MDB")));
}

// Bank codes and accounts: ADRESSEN.MDB and its side files are their owner's alone from
// their first byte, whatever the umask of the session that creates them.
TEST_P(Adressen, AdressdateienNurFuerDenEigentuemer) {
    if (auf_server()) GTEST_SKIP() << "betrifft nur Datenbankdateien";
    // Under umask 022 a file created with the usual 0666 ends up as 0644, so a result of 600 can
    // only come from the program restricting the mode itself.
    const mode_t vorher = ::umask(022);
    adressbuch_oeffnen(0, 0);
    ASSERT_TRUE(Adressdatenbank.offen());
    // The write makes SQLite create its -wal and -shm files. They are examined while the database
    // is still open, because closing the last connection normally removes them.
    adresse_anlegen(QStringLiteral("K1"), QStringLiteral("Meier"));
    QStringList modi;
    for (const QString& p : {Adressdatenbank_Datei, Adressdatenbank_Datei + QStringLiteral("-wal"),
                             Adressdatenbank_Datei + QStringLiteral("-shm")}) {
        // The keyword struct is needed because stat also names the function called on the next
        // line.
        struct stat st {};
        // Only the permission bits are kept, printed in octal. A missing file gives "fehlt", so
        // the comparison below shows which of the three was absent.
        modi << (::stat(QFile::encodeName(p).constData(), &st) == 0 ? QString::number(st.st_mode & 0777, 8)
                                                                    : QStringLiteral("fehlt"));
    }
    ::umask(vorher);
    EXPECT_EQ(modi, (QStringList{QStringLiteral("600"), QStringLiteral("600"), QStringLiteral("600")}));
}

// The address book's store: a change over another program's change is refused with
// 3197 and nothing of it stored; the text of the row stays the other's.
TEST_P(Adressen, AdresseUeberAndereAenderungWirdAbgewiesen) {
    adressbuch_oeffnen(0, 0);
    adresse_anlegen(QStringLiteral("K1"), QStringLiteral("Meier"));
    Recordset fenster = Adressdatenbank.recordset(QStringLiteral("NEXARO"));
    // A second connection to the same database plays the other program; it has its own recordset
    // and row image.
    Datenbank anderes = Datenbank::oeffnen(Adressdatenbank_Datei);
    Recordset r = anderes.recordset(QStringLiteral("NEXARO"));
    Adresszeile z;
    z.texte = {{QStringLiteral("schluessel"), QStringLiteral("K1")},
               {QStringLiteral("nachname"), QStringLiteral("Fenster")}};
    // The other program stores between the window's Edit and its Update.
    const Zeilenbild gezeigt = fenster.zeilenbild();
    // Both images are taken before anyone writes, so both show "Meier". The other program's save
    // still matches its image and goes through, which makes the window's image outdated.
    const Zeilenbild bei_anderem = r.zeilenbild();
    const Zeilenergebnis e = zeile_speichern(
        fenster, false,
        [&](Recordset& rs) {
            // Saved from within the callback that fills the window's row, so the change lands
            // while that row is already being edited.
            const Zeilenergebnis da = adresszeile_speichern(
                r, false, {{{QStringLiteral("nachname"), QStringLiteral("Anderer")}}, {}, {}}, &bei_anderem);
            EXPECT_TRUE(da.gespeichert) << da.text.toStdString();
            for (const auto& [spalte, text] : z.texte) rs.setzen(spalte, text);
        },
        &gezeigt);
    EXPECT_FALSE(e.gespeichert);
    EXPECT_EQ(e.nummer, DB_VON_ANDEREM_GEAENDERT);
    // The refusal must also end the edit, otherwise the second try below could not start on the
    // same recordset.
    EXPECT_FALSE(fenster.im_bearbeiten());
    AdresseSatz a;
    ASSERT_TRUE(adresse_lesen(QStringLiteral("K1"), a));
    EXPECT_EQ(a.NACHNAME, QStringLiteral("Anderer"));
    // A new try reads the stored row and goes through.
    const Zeilenbild wieder = fenster.zeilenbild();
    // z is the same as in the refused attempt; only the row image is fresh, so the outdated image
    // alone was the reason for the refusal.
    const Zeilenergebnis neu = adresszeile_speichern(fenster, false, z, &wieder);
    EXPECT_TRUE(neu.gespeichert) << neu.text.toStdString();
    ASSERT_TRUE(adresse_lesen(QStringLiteral("K1"), a));
    EXPECT_EQ(a.NACHNAME, QStringLiteral("Fenster"));
}

TEST_P(Adressen, LeererAdresspfadHeisstProgrammordnerNichtArbeitsordner) {
    if (auf_server()) GTEST_SKIP() << "betrifft den Ort der Datei";
    // Blanks alone have to count as an empty path.
    Adressen_Pfad = QStringLiteral("   ");
    const QString vorher = QDir::currentPath();
    // The working folder is moved to the data folder so that a file wrongly created relative to it
    // would appear there, where the last check looks for it.
    QDir::setCurrent(datenordner());
    adressbuch_oeffnen(0, 0);
    QDir::setCurrent(vorher);
    EXPECT_EQ(Adressen_Pfad, Programmordner);
    EXPECT_TRUE(Adressen_Pfad.endsWith(QLatin1Char('/')));
    EXPECT_TRUE(QFile::exists(Programmordner + QStringLiteral("ADRESSEN.MDB")));
    EXPECT_FALSE(QFile::exists(datenordner() + QStringLiteral("ADRESSEN.MDB")));
}

TEST_P(Adressen, OrdnerMitUndOhneSchraegstrichGebenDieselbeDatei) {
    // datenordner() ends in "/", and chopped(1) takes it off. Opening must put it back into
    // Adressen_Pfad, since file names are simply appended to the folder.
    Adressen_Pfad = datenordner().chopped(1);
    adressbuch_oeffnen(0, 0);
    EXPECT_EQ(Adressen_Pfad, datenordner());
    const QString erste = Adressdatenbank_Datei;
    Adressen_Pfad = datenordner();
    adressbuch_oeffnen(0, 0);
    EXPECT_EQ(Adressdatenbank_Datei, erste);
    // One notice after two openings means the second found the first one's file instead of
    // creating another.
    EXPECT_EQ(anzahl(QStringLiteral("Datenbank nicht vorhanden, Datenbank wird angelegt !")), 1);
}

TEST_P(Adressen, AdresseZumSchluesselMitGebundenemWert) {
    adressbuch_oeffnen(0, 0);
    adresse_anlegen(QStringLiteral("O'Brien"), QStringLiteral("Brien"));
    adresse_anlegen(QStringLiteral("MÜLLER"), QStringLiteral("Müller"));
    AdresseSatz a;
    // Trailing blanks of the searched key do not count, and the apostrophe is part of the value,
    // not the end of a text in the query.
    ASSERT_TRUE(adresse_zum_schluessel(QStringLiteral("O'Brien  "), a));
    EXPECT_EQ(a.NACHNAME, QStringLiteral("Brien"));
    EXPECT_EQ(a.STRASSE, QStringLiteral("Hauptstraße 5"));
    EXPECT_EQ(a.ort1, QStringLiteral("Köln"));
    EXPECT_EQ(a.ZAHLUNGSZIEL, QStringLiteral("14 Tage"));
    // Case is ignored for umlauts as well: "müller" finds the stored "MÜLLER".
    ASSERT_TRUE(adresse_zum_schluessel(QStringLiteral("müller"), a));
    EXPECT_EQ(a.NACHNAME, QStringLiteral("Müller"));
    // Compared as a plain value this text matches no key; if it became part of the statement, its
    // condition would be true for every row.
    EXPECT_FALSE(adresse_zum_schluessel(QStringLiteral("x' OR '1'='1"), a));
    // The whole key has to match, so a part of "O'Brien" is not enough.
    EXPECT_FALSE(adresse_zum_schluessel(QStringLiteral("Brien"), a));
}

// The address book's key list: the keys alone in alphabetical order (as the list keeps
// them), one more than the setting max_Darstellung_Adressen, a search with every hit.
TEST_P(Adressen, SchluessellisteBisZurGrenzePlusEins) {
    adressbuch_oeffnen(0, 0);
    // The mix is deliberate in effect: upper and lower case, umlauts, ß, trailing blanks, and the
    // pattern characters "_" and "%" as ordinary letters of a key.
    const QStringList schluessel = {"Zander", "müller  ", "Meier", "O'Brien", "Mueller", "aller", "Ärger",  "Straße",
                                    "BAUER",  "bäcker",   "Koch",  "x_y",     "100%",    "Weber", "Schäfer"};
    // One transaction around the inserts spares a commit for each row.
    Adressdatenbank.transaktion([&] {
        for (const QString& k : schluessel) adresse_anlegen(k, QStringLiteral("X"));
    });
    QStringList alle;
    for (const QString& k : schluessel) alle << rechts_trimmen(k);
    // The expected order is computed with jet_vergleichen after trimming, so "müller  " takes part
    // as "müller". The limited reads below must return the beginning of exactly this order, not
    // just any rows of the right number.
    std::stable_sort(alle.begin(), alle.end(),
                     [](const QString& a, const QString& b) { return jet_vergleichen(a, b) < 0; });
    // Sends the keys through a real Adressliste, as the window would; hoechstens -1 reads without
    // a limit.
    auto gelistet = [](const std::vector<Bedingung>& bedingungen, int64_t hoechstens) {
        Adressliste l;
        l.setzen(adressschluessel_lesen(bedingungen, hoechstens));
        QStringList n;
        for (int i = 0; i < l.anzahl(); ++i) n << l.eintrag(i).schluessel;
        return n;
    };
    // The limit is the whole part of the setting plus one: 9 and 9.5 both give 10, while 300 would
    // allow 301 but only 15 keys exist. Negative settings count as 0 and give 1, and 1e300 must
    // not overflow when it is turned into a row count.
    const struct {
        double grenze;
        qsizetype anzahl;
    } faelle[] = {{300, 15}, {9, 10}, {9.5, 10}, {0, 1}, {-3, 1}, {1e300, 15}};
    for (const auto& f : faelle) {
        max_Darstellung_Adressen = f.grenze;
        EXPECT_EQ(gelistet({}, adressliste_hoechstens()), alle.mid(0, f.anzahl)) << f.grenze;
    }
    // With the setting at 0 a limited list would hold a single key, so the twelve hits below show
    // that a search is not cut off.
    max_Darstellung_Adressen = 0;
    // A search lists every hit, the term taken as it stands.
    EXPECT_EQ(gelistet({{QStringLiteral("schluessel"), Vergleich::Wie, suchbegriff_muster(QStringLiteral("E"))}}, -1),
              (QStringList{"aller", "Ärger", "bäcker", "BAUER", "Meier", "Mueller", "müller", "O'Brien", "Schäfer",
                           "Straße", "Weber", "Zander"}));
    // As a pattern character "_" would match any letter and so list all keys; taken literally it
    // occurs in "x_y" alone.
    EXPECT_EQ(gelistet({{QStringLiteral("schluessel"), Vergleich::Wie, suchbegriff_muster(QStringLiteral("_"))}}, -1),
              QStringList{"x_y"});
}

// The quick find in the address book's list and its look-up among the addresses as stored
// give the same address for every text, trailing blanks included.
TEST_P(Adressen, SchnellsucheInDerListeUndInDerDatenbankFindenDasselbe) {
    adressbuch_oeffnen(0, 0);
    Adressdatenbank.transaktion([&] {
        for (const QString& k : schnellsuche_schluessel(40)) adresse_anlegen(k, QStringLiteral("X"));
    });
    Adressliste liste;
    liste.setzen(adressschluessel_lesen({}, -1));
    for (const auto& [t, s] : schnellsuche_faelle()) {
        const QString text = QString::fromUtf8(t);
        // A negative position means no hit; the key then stays empty, as it does when the database
        // look-up finds nothing.
        const int platz = liste.finden(text);
        const QString im_speicher = platz >= 0 ? liste.eintrag(platz).schluessel : QString();
        const auto gespeichert =
            schnellsuche_gespeichert(Adressdatenbank, QStringLiteral("NEXARO"), QStringLiteral("schluessel"), text);
        const QString in_der_datenbank = gespeichert ? gespeichert->schluessel : QString();
        // Compared with the list's own ordering function, so spellings that it treats as equal
        // pass.
        EXPECT_EQ(jet_vergleichen(im_speicher, QString::fromUtf8(s)), 0) << "'" << t << "' in der Liste";
        EXPECT_EQ(jet_vergleichen(in_der_datenbank, QString::fromUtf8(s)), 0) << "'" << t << "' in der Datenbank";
        // Keys that compare equal may belong to different rows, so the row numbers have to agree
        // too.
        if (gespeichert && platz >= 0) EXPECT_EQ(gespeichert->nr, liste.eintrag(platz).nr) << t;
    }
}

TEST_P(Adressen, AdressbuchfensterNurWennGezeigtWird) {
    std::vector<bool> aufrufe;
    Adressenfenster.adressbuch_zeigen = [&](bool auswahl) {
        aufrufe.push_back(auswahl);
        return false;
    };
    adressbuch_oeffnen(0, 0);
    adressbuch_oeffnen(-1, -1);
    adressbuch_oeffnen(0, -1);
    // The hook holds a reference to the local vector aufrufe and has to be gone before the test
    // returns.
    Adressenfenster.adressbuch_zeigen = {};
    // The call with (0, 0) leaves no trace, (-1, -1) reports a pick with true, and (0, -1) a free
    // window with false.
    EXPECT_EQ(aufrufe, (std::vector<bool>{true, false}));
    EXPECT_EQ(ModalerDialog, 0);
}

TEST_P(Adressen, InfodatenbankWirdMitIhrerTabelleAngelegt) {
    ASSERT_TRUE(infodatenbank_oeffnen(false, 2));
    EXPECT_EQ(anzahl(QStringLiteral("Datenbank nicht vorhanden, Datenbank wird angelegt !")), 1);
    const Tabellendefinition soll = erwartet("Info_DB",
                                             {{"nr", L, 0},
                                              {"Adressat", T, 40},
                                              {"Ort", T, 40},
                                              {"Art", T, 15},
                                              {"Datei", T, 255},
                                              {"Summe_netto", D, 0},
                                              {"Summe_brutto", D, 0},
                                              {"Datum1", D, 0},
                                              {"Datum2", D, 0},
                                              {"Text1", T, 80},
                                              {"Text2", T, 80},
                                              {"Text3", T, 80},
                                              {"langtext", M, 0},
                                              {"reserve1", T, 40},
                                              {"reserve2", T, 40},
                                              {"reserve3", T, 40},
                                              {"reserve4", T, 40}},
                                             {{QStringLiteral("Adressat"), {QStringLiteral("Adressat")}, false},
                                              {QStringLiteral("datei"), {QStringLiteral("Datei")}, false}});
    EXPECT_EQ(Infodatenbank.tabelle(QStringLiteral("INFO_DB")), soll);
    // Opening also fills the shared recordset, which later registrations go on using.
    EXPECT_TRUE(Inforecordset.has_value());
    EXPECT_EQ(Infodatenbank_Datei, QDir(datenordner()).filePath(QStringLiteral("INFO.MDB")));
}

TEST_P(Adressen, ZweimalGespeichertesDokumentAendertSeineZeile) {
    registrieren(QStringLiteral("RE 1_O'Neil"), 0);
    // The second call differs in an empty town and a text of 3000 characters, to show which values
    // are kept, replaced or cut.
    registrieren(QStringLiteral("RE 1_O'Neil"), 0, QString(), QString(3000, QLatin1Char('y')));
    const auto reihen = inforeihen(QStringLiteral("RE 1_O'Neil"));
    ASSERT_EQ(reihen.size(), 1u);
    Recordset r = Infodatenbank.recordset(QStringLiteral("Info_DB"));
    EXPECT_EQ(r.text(QStringLiteral("Ort")), QStringLiteral("Bonn"));  // an empty town leaves the stored one
    EXPECT_EQ(r.text(QStringLiteral("Art")), QStringLiteral("Rechnung"));
    // The long text is cut to 2500 characters; the remaining 500 are dropped without a message.
    EXPECT_EQ(r.text(QStringLiteral("langtext")), QString(2500, QLatin1Char('y')));
    // Datum2 holds the day of registration as a day number, not the 45000.0 the helper passes in.
    EXPECT_DOUBLE_EQ(r.zahl(QStringLiteral("Datum2")), static_cast<double>(tagnummer(QDate::currentDate())));
    EXPECT_DOUBLE_EQ(r.zahl(QStringLiteral("Summe_brutto")), 119.0);
    EXPECT_EQ(r.text(QStringLiteral("reserve1")), QStringLiteral("MEIER"));
    EXPECT_EQ(r.text(QStringLiteral("reserve2")), QStringLiteral("P-1"));
    EXPECT_TRUE(meldungen_.meldungen().size() == 1);  // the creation notice alone, no question
}

TEST_P(Adressen, BriefMitBekanntemSchluesselFragt) {
    // Even with -1 no question comes up while the key is still unknown.
    registrieren(QStringLiteral("DO_Meier"), -1);
    EXPECT_EQ(anzahl(QStringLiteral("Datei updaten ?")), 0);
    meldungen_.antworten({ANTWORT_JA});
    EXPECT_EQ(registrieren(QStringLiteral("DO_Meier"), -1), ANTWORT_JA);
    EXPECT_EQ(inforeihen(QStringLiteral("DO_Meier")).size(), 1u);
    // No means "do not update" rather than "do not store": a second row with the same key is
    // added.
    meldungen_.antworten({ANTWORT_NEIN});
    EXPECT_EQ(registrieren(QStringLiteral("DO_Meier"), -1), ANTWORT_NEIN);
    EXPECT_EQ(inforeihen(QStringLiteral("DO_Meier")).size(), 2u);
    EXPECT_EQ(anzahl(QStringLiteral("Datei updaten ?")), 2);
    // Yes now changes the last row of the key; the first stays as it was.
    const auto reihen = inforeihen(QStringLiteral("DO_Meier"));
    registrieren(QStringLiteral("DO_Meier"), ANTWORT_JA, QStringLiteral("Ulm"));
    Recordset r = Infodatenbank.recordset(QStringLiteral("Info_DB"));
    // reihen[1] is taken as the later row, so this rests on inforeihen returning rows in the order
    // they were stored.
    ASSERT_TRUE(r.gehe_zu(reihen[1]));
    EXPECT_EQ(r.text(QStringLiteral("Ort")), QStringLiteral("Ulm"));
    ASSERT_TRUE(r.gehe_zu(reihen[0]));
    EXPECT_EQ(r.text(QStringLiteral("Ort")), QStringLiteral("Bonn"));
}

TEST_P(Adressen, OhneKalkInfoWirdNichtsRegistriert) {
    Kalk_Info = 0;
    // The helper still expects true: a registration that is switched off counts as success, and
    // not even the database is opened.
    registrieren(QStringLiteral("RE 2_X"), 0);
    EXPECT_FALSE(QFile::exists(datenordner() + QStringLiteral("INFO.MDB")));
    EXPECT_FALSE(Infodatenbank.offen());
}

TEST_P(Adressen, FehlgeschlageneRegistrierungWirdGemeldet) {
    // Creates and opens the database while inserts still work, so that the failure below hits the
    // insert and not the opening.
    registrieren(QStringLiteral("RE 3_X"), 0);
    // The observer throws the error for a locked database at each insert, which imitates another
    // program holding the lock. dokument_registrieren must catch it, report it and return false.
    datenbankbeobachter_setzen([](const Datenbankvorgang& v) {
        if (v.art == QLatin1String("einfuegen")) throw Datenbankfehler(DB_GESPERRT, QStringLiteral("gesperrt"));
    });
    int16_t nachfrage = 0;
    EXPECT_FALSE(dokument_registrieren(QStringLiteral("x"), QStringLiteral("RE 4_Y"), {}, 0, {}, {}, {}, {}, 1, 0, 0,
                                       {}, nachfrage, {}));
    EXPECT_EQ(anzahl(QStringLiteral("Das Dokument konnte nicht in der Info-Datenbank registriert werden!")), 1);
    // Removed before the next registration, which would otherwise fail in the same way.
    datenbankbeobachter_setzen({});
    EXPECT_TRUE(inforeihen(QStringLiteral("RE 4_Y")).empty());
    // The shared recordset is usable afterwards.
    registrieren(QStringLiteral("RE 4_Y"), 0);
    EXPECT_EQ(inforeihen(QStringLiteral("RE 4_Y")).size(), 1u);
}

// --- the older address files -------------------------------------------------------------------

class AlteAdressdateien : public OrdnerTest {
protected:
    // The header entries and the open .REL file are global. An Adresskopf_Letzter of -1 stands for
    // "nothing loaded", and closing here also covers a test that stopped before its own close.
    void TearDown() override {
        Adresskopf.clear();
        Adresskopf_Letzter = -1;
        adressdatei_rel_schliessen();
        OrdnerTest::TearDown();
    }
    // Writes three header lines, then three lines for each entry. letzter is the index of the last
    // entry counted from 0, so four entries need 3; it is separate from eintraege so that a test
    // can make the header disagree with the content.
    void adr_schreiben(const QString& kennung, int letzter, int eintraege) {
        QStringList z{kennung, QString::number(letzter), QStringLiteral("7")};
        for (int i = 0; i < eintraege; ++i)
            z << QStringLiteral("Text %1 ä").arg(i) << QStringLiteral("Zweiter %1").arg(i) << QString::number(i * 10);
        // Written in the ANSI code page with CRLF line ends, so the "ä" in each first text also
        // checks the conversion on reading.
        datei_anlegen(QStringLiteral("ADRESSEN.ADR"),
                      text_nach_ansi(z.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    }
};

TEST_F(AlteAdressdateien, Nexaro4WirdGelesenUndGemeldet) {
    adr_schreiben(QStringLiteral("NEXARO4"), 3, 4);
    adressdatei_alt_lesen(programmordner(), QStringLiteral("ADRESSEN"), 0);
    ASSERT_EQ(Adresskopf.size(), 4u);
    EXPECT_EQ(Adresskopf_Letzter, 3);
    // The texts are held at a fixed width of 30, so the expected value has to be brought to the
    // same width before comparing.
    EXPECT_EQ(Adresskopf[3].Text1, text_fest(QStringLiteral("Text 3 ä"), 30));
    EXPECT_EQ(Adresskopf[2].Text2, text_fest(QStringLiteral("Zweiter 2"), 30));
    // The entry with index 3 was written with 3 * 10.
    EXPECT_EQ(Adresskopf[3].Zahl, 30);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(
        meldungen_.meldungen()[0].text,
        QStringLiteral("Sie arbeiten noch mit einer älteren Nexaro-Version ! Dies ist leider nicht kompatibel !"));
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Nexaro"));
}

TEST_F(AlteAdressdateien, Nexaro5StillUndAeltereNurGemeldet) {
    adr_schreiben(QStringLiteral("NEXARO5"), 1, 2);
    // The lower-case name must still find ADRESSEN.ADR, also on a file system that distinguishes
    // case.
    adressdatei_alt_lesen(programmordner(), QStringLiteral("adressen"), 0);
    EXPECT_EQ(Adresskopf.size(), 2u);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    // Emptied so that the next check speaks for the second file and not for the two entries just
    // read.
    Adresskopf.clear();
    adr_schreiben(QStringLiteral("NEXARO3"), 1, 2);
    adressdatei_alt_lesen(programmordner(), QStringLiteral("ADRESSEN"), 0);
    EXPECT_TRUE(Adresskopf.empty());
    EXPECT_EQ(meldungen_.meldungen().size(), 1);
}

TEST_F(AlteAdressdateien, EineZahlUeberDieDateiHinausWirdAbgewiesen) {
    // The header announces entries up to index 30000 but two follow. The reader has to refuse the
    // file as a whole, leaving the list empty and the last index at -1, and name it in the
    // message.
    adr_schreiben(QStringLiteral("NEXARO5"), 30000, 2);
    adressdatei_alt_lesen(programmordner(), QStringLiteral("ADRESSEN"), 0);
    EXPECT_TRUE(Adresskopf.empty());
    EXPECT_EQ(Adresskopf_Letzter, -1);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(QStringLiteral("ADRESSEN.ADR")));
}

TEST_F(AlteAdressdateien, OhneDateiWirdNichtsGelesen) {
    adressdatei_alt_lesen(programmordner(), QStringLiteral("ADRESSEN"), 0);
    EXPECT_TRUE(Adresskopf.empty());
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

TEST_F(AlteAdressdateien, RelSaetzeNachNummer) {
    Adressen_Pfad = programmordner();
    Dateinamen.Adressen = QStringLiteral("ADRESSEN");
    // Two full records and 100 bytes of a third: only complete records count, hence 2 below.
    QByteArray inhalt(2 * ADRESSSATZ_REL_LAENGE + 100, ' ');
    // Records are numbered from 1, so record 2 begins one record length into the file. Six bytes
    // replace six, which keeps the file's length.
    inhalt.replace(ADRESSSATZ_REL_LAENGE, 6, "Zweite");
    datei_anlegen(QStringLiteral("ADRESSEN.REL"), inhalt);
    // -1 reports success; a file that cannot be opened gives 0 and a message, as the missing
    // folder below shows.
    EXPECT_EQ(adressdatei_rel_oeffnen(), -1);
    EXPECT_EQ(Adressdatei_REL_Anzahl, 2);
    adresssatz_rel_lesen(2);
    EXPECT_EQ(Adresssatz_REL.text(0, 6), QStringLiteral("Zweite"));
    adressdatei_rel_schliessen();
    Adressen_Pfad = programmordner() + QStringLiteral("fehlt/");
    EXPECT_EQ(adressdatei_rel_oeffnen(), 0);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen()[0].titel.startsWith(QStringLiteral("Fehler !")));
}

// The TEST_P cases above run only through this instantiation, once for each engine it names.
DATENBANK_MASCHINEN(Adressen);

// The key list in alphabetical order whatever order the keys come in (an umlaut beside
// its base letter, case ignored), and the quick find by the beginning and anywhere.
TEST(Adressliste, OrdnungUndSchnellsuche) {
    Adressliste l;
    std::vector<Adresslisteneintrag> e;
    int64_t nr = 0;
    // Numbers are given in the order of arrival, so "müller" is number 3 wherever sorting puts it;
    // platz_der_nummer has to find it by that number.
    for (const char* s : {"Zander", "Straße 1", "müller", "Meier", "Mueller", "Muster", "aller", "Ärger", "O'Neil"})
        e.push_back({QString::fromUtf8(s), ++nr});
    l.setzen(e);
    QStringList reihe;
    for (int i = 0; i < l.anzahl(); ++i) reihe << l.eintrag(i).schluessel;
    EXPECT_EQ(reihe,
              (QStringList{"aller", "Ärger", "Meier", "Mueller", "müller", "Muster", "O'Neil", "Straße 1", "Zander"}));
    EXPECT_EQ(l.eintrag(l.platz_der_nummer(3)).schluessel, QStringLiteral("müller"));
    // Without "*" the text must begin the key, with it the text may stand anywhere, and the first
    // hit in list order wins: "*LLER" gives "aller" ahead of "Mueller" and "müller". Matching is
    // stricter than sorting: "mu" finds "Mueller" but "MÜ" finds "müller", and "STRASS" does not
    // find "Straße 1". An empty text or "*" alone gives the first entry.
    const struct {
        const char* text;
        const char* treffer;  // nullptr: none
    } faelle[] = {{"", "aller"},         {"M", "Meier"},     {"MÜ", "müller"}, {"mu", "Mueller"},
                  {"mus", "Muster"},     {"ä", "Ärger"},     {"a", "aller"},   {"STRASS", nullptr},
                  {"straß", "Straße 1"}, {"o'", "O'Neil"},   {"x", nullptr},   {"*LLER", "aller"},
                  {"*üll", "müller"},    {"*üllx", nullptr}, {"*", "aller"},   {"*e 1", "Straße 1"}};
    for (const auto& f : faelle) {
        const int i = l.finden(QString::fromUtf8(f.text));
        // No hit and an expected nullptr both become an empty string, so one comparison serves
        // both kinds of case.
        EXPECT_EQ(i < 0 ? QString() : l.eintrag(i).schluessel, f.treffer ? QString::fromUtf8(f.treffer) : QString())
            << f.text;
    }
}

}  // namespace
