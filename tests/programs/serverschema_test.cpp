// Workstations of an office on one database server: whatever their program folders are called,
// and whatever folders their settings name (another workstation's program folder, copied with the
// settings, or a folder of another machine), they find the same article, address and info
// database; the databases an earlier version named by a folder's name are taken over once, with a
// message, also when workstations start at the same moment.
#include "addresses/adressdatenbank.h"
#include "addresses/infodatenbank.h"
#include "articles/artikeldatenbank.h"
#include "datenbanktest.h"
#include "foundation/einstellungen_gesamt.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "foundation/mandantenliste.h"
#include "foundation/startschritte.h"
#include "platform/dateien.h"
#include "platform/datenbank.h"
#include "platform/inidatei.h"
#include "platform/meldung.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

#include <array>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

void schliessen() {
    artikeldatenbank_schliessen();
    Artikeldatenbank_Datei.clear();
    Artikeldatenbank_erweitert = false;
    adressdaten_entladen();
}

// The article, address and info databases, opened as the programs open them.
bool alle_oeffnen() {
    return artikeldatenbank_bereitstellen() && adressdatenbank_bereitstellen() && infodatenbank_oeffnen(false, 0);
}

void zeile(const Datenbank& db, const QString& tabelle, const QString& feld, const QString& wert) {
    Recordset r = db.recordset(tabelle);
    r.neu();
    r.setzen(feld, wert);
    r.speichern();
}

void zeilen_anlegen(const QString& wert) {
    zeile(Artikeldatenbank, QStringLiteral("Artikel"), QStringLiteral("kurztext"), wert);
    zeile(Adressdatenbank, QStringLiteral("NEXARO"), QStringLiteral("schluessel"), wert);
    zeile(Infodatenbank, QStringLiteral("Info_DB"), QStringLiteral("Adressat"), wert);
}

// The keys of the three databases' rows, each list in its order.
QStringList zeilen() {
    QStringList s;
    const auto lesen = [&s](const Datenbank& db, const QString& tabelle, const QString& feld) {
        for (Recordset r = db.recordset(tabelle); !r.eof(); r.naechster()) s << r.text(feld);
        s << QStringLiteral("|");
    };
    lesen(Artikeldatenbank, QStringLiteral("Artikel"), QStringLiteral("kurztext"));
    lesen(Adressdatenbank, QStringLiteral("NEXARO"), QStringLiteral("schluessel"));
    lesen(Infodatenbank, QStringLiteral("Info_DB"), QStringLiteral("Adressat"));
    return s;
}

}  // namespace

// A workstation's program as it starts: its program folder and its configuration folder (the
// place of ZELVO_S.INI) given, the first client of the client list opened with the client's
// settings, everything read from the files there. On the line "los" it opens the article,
// address and info databases and says "offen ja" (or "offen nein") with the messages it showed
// (each "|| [title] text");
// then "schreiben X" writes a row X into each and says "geschrieben", "lesen" says "zeilen" and
// the rows, as zeilen() gives them, and "zu" closes every database, as the program's end does,
// and says "zu" (a "los" then opens them as a new start). It ends when its input ends.
KINDAUFGABE(arbeitsplatz_programm) {
    ordner_umlenken(argumente.value(0), argumente.value(1));
    Programmordner = programmordner_ermitteln();
    Meldungsrecorder meldungen;
    dateinamen_vorbelegen();
    mandantenliste_lesen();
    QString kontext = Mandantenliste[0].Basispfad + QStringLiteral(",FIRMA,");
    if (!mandantenkontext_setzen(kontext, -1)) return 2;
    einstellungen_laden(0);
    const auto sagen = [](const QString& text) {
        std::printf("%s\n", text.toUtf8().constData());
        std::fflush(stdout);
    };
    sagen(QStringLiteral("bereit"));
    char zeile[256];
    while (std::fgets(zeile, sizeof zeile, stdin)) {
        const QString befehl = QString::fromUtf8(zeile).trimmed();
        try {
            if (befehl == QLatin1String("los")) {
                const bool offen = alle_oeffnen();
                QString text = offen ? QStringLiteral("offen ja") : QStringLiteral("offen nein");
                for (const GezeigteMeldung& m : meldungen.meldungen())
                    text += QStringLiteral(" || [%1] ").arg(m.titel) + m.text.simplified();
                sagen(text);
            } else if (befehl.startsWith(QLatin1String("schreiben "))) {
                zeilen_anlegen(befehl.mid(10));
                sagen(QStringLiteral("geschrieben"));
            } else if (befehl == QLatin1String("lesen")) {
                sagen(QStringLiteral("zeilen ") + zeilen().join(QLatin1Char(',')));
            } else if (befehl == QLatin1String("zu")) {
                schliessen();
                datenbanken_schliessen();
                meldungen.leeren();
                sagen(QStringLiteral("zu"));
            }
        } catch (const Datenbankfehler& f) {
            sagen(QStringLiteral("fehler %1 %2").arg(f.nummer).arg(f.text.simplified()));
        }
    }
    schliessen();
    return 0;
}

namespace {

class Arbeitsplaetze : public DatenbankTest {
protected:
    void SetUp() override {
        DatenbankTest::SetUp();
        if (IsSkipped()) return;
        if (!auf_server()) GTEST_SKIP() << "betrifft nur den Datenbankserver: eine Datenbankdatei liegt, wo sie liegt";
        // The name of the program folder's databases on the server, as the settings give it:
        // this test's own.
        Datenbankserver s = datenbankserver();
        s.programmordner = QStringLiteral("Buero-") + eigen();
        datenbankserver_vorgeben(s);
        Dateinamen.Waren = QStringLiteral("ARTIKEL");
        Dateinamen.Adressen = QStringLiteral("ADRESSEN");
        liste_ = Mandantenliste;
    }
    void TearDown() override {
        schliessen();
        Waren_Pfad.clear();
        Adressen_Pfad.clear();
        Jumbo_Pfad.clear();
        Zeiten_Pfad.clear();
        Projekt_Pfad.clear();
        Mandantenliste = liste_;
        Mandantenkontext = {};
        DatenbankTest::TearDown();
    }
    QString eigen() const { return QFileInfo(wurzel_.path()).fileName(); }
    QString ordner(const QString& relativ) const {
        return wurzel_.path() + QLatin1Char('/') + relativ + QLatin1Char('/');
    }
    // The workstation whose program folder is ordner (below the test's folder), its data
    // folders the program folder, as they are by default.
    QString arbeitsplatz(const QString& relativ) {
        schliessen();
        const QString p = ordner(relativ);
        EXPECT_TRUE(QDir().mkpath(p));
        ordner_umlenken(p, windowsordner());
        Programmordner = p;
        Waren_Pfad.clear();
        Adressen_Pfad.clear();
        return p;
    }
    // A workstation set up as README says, in its program folder and its configuration folder
    // (the user's, of ZELVO_S.INI): the office's client list, the client's settings naming the
    // folder daten for every database, as the program's own store writes them, and the office's
    // [Datenbankserver] section.
    void einrichten(const QString& programm, const QString& konfiguration, const QString& daten) {
        schliessen();
        ASSERT_TRUE(QDir().mkpath(programm) && QDir().mkpath(konfiguration) && QDir().mkpath(buero() + "FIRMA"));
        ordner_umlenken(programm, konfiguration);
        Programmordner = programm;
        mandantenliste_lesen();
        Mandantenliste[0] = {QString(), QStringLiteral("FIRMA"), buero()};
        ASSERT_TRUE(mandantenliste_aendern());
        Mandantenkontext = {};
        Mandantenkontext.Basispfad = buero();
        Mandantenkontext.Mandant = QStringLiteral("FIRMA");
        Mandantenkontext.Mandantenordner = buero() + QStringLiteral("FIRMA/");
        Mandantenkontext.Mandantendatei = QStringLiteral("ZELVO0.INI");
        Waren_Pfad = Adressen_Pfad = Jumbo_Pfad = Zeiten_Pfad = Projekt_Pfad = daten;
        ASSERT_TRUE(einstellungen_speichern());
        const Datenbankserver s = datenbankserver();
        for (const auto& [schluessel, wert] :
             std::vector<std::pair<QString, QString>>{{QStringLiteral("Server"), s.server},
                                                      {QStringLiteral("Port"), QString::number(s.port)},
                                                      {QStringLiteral("Datenbank"), s.datenbank},
                                                      {QStringLiteral("Benutzer"), s.benutzer},
                                                      {QStringLiteral("Programmordner"), s.programmordner}})
            ASSERT_TRUE(
                profil_schreiben(QStringLiteral("ZELVO_S.INI"), QStringLiteral("Datenbankserver"), schluessel, wert));
        Mandantenkontext = {};
        ordner_umlenken(programmordner(), windowsordner());
    }
    QString buero() const { return ordner(QStringLiteral("buero")); }
    static void starten(QProcess& p, const QString& programm, const QString& konfiguration) {
        p.start(testprogramm_pfad(),
                {QStringLiteral("--kindprozess"), QStringLiteral("arbeitsplatz_programm"), programm, konfiguration});
    }
    static void beenden(QProcess& p) {
        p.closeWriteChannel();
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }
    std::array<Mandanteneintrag, MANDANTEN_ANZAHL> liste_;
};

TEST_P(Arbeitsplaetze, JederProgrammordnerFindetDieselbenDatenbanken) {
    arbeitsplatz(QStringLiteral("a/BIN"));
    ASSERT_TRUE(alle_oeffnen());
    zeilen_anlegen(QStringLiteral("MEIER"));
    meldungen_.leeren();
    for (const char* ordner : {"b/release", "c/zelvo", "a/BIN"}) {
        SCOPED_TRACE(ordner);
        arbeitsplatz(QString::fromLatin1(ordner));
        ASSERT_TRUE(alle_oeffnen());
        EXPECT_TRUE(meldungen_.meldungen().isEmpty()) << meldungen_.meldungen().value(0).text.toStdString();
        EXPECT_EQ(zeilen(), (QStringList{"MEIER", "|", "MEIER", "|", "MEIER", "|"}));
    }
    arbeitsplatz(QStringLiteral("b/release"));
    ASSERT_TRUE(alle_oeffnen());
    zeilen_anlegen(QStringLiteral("SCHULZ"));
    arbeitsplatz(QStringLiteral("c/zelvo"));
    ASSERT_TRUE(alle_oeffnen());
    EXPECT_EQ(zeilen(), (QStringList{"MEIER", "SCHULZ", "|", "MEIER", "SCHULZ", "|", "MEIER", "SCHULZ", "|"}));
}

// A second workstation set up by copying (the program folder copied under another name, the
// settings and the [Datenbankserver] section with it) has settings that name the first one's
// program folder for every database; one whose settings came from another machine names a
// folder this machine lacks. Both, running at the same time as programs of their own, read the
// office's rows and each other's, and write rows the other reads.
TEST_P(Arbeitsplaetze, KopierteEinstellungenFindenDieselbenDaten) {
    // The office's data, made by the workstation where the programs were installed first.
    arbeitsplatz(QStringLiteral("erster"));
    ASSERT_TRUE(alle_oeffnen());
    zeilen_anlegen(QStringLiteral("MEIER"));
    schliessen();
    const QString bin = ordner(QStringLiteral("b/BIN"));
    einrichten(bin, ordner(QStringLiteral("b/konfiguration")), ordner(QStringLiteral("anderer-rechner/ZELVO")));
    const QString kasse = ordner(QStringLiteral("a/KASSE2"));
    einrichten(kasse, ordner(QStringLiteral("a/konfiguration")), bin);
    ASSERT_FALSE(QFileInfo::exists(ordner(QStringLiteral("anderer-rechner"))));
    // An address file the first program folder kept from before the server: the office's data
    // are on the server, and the file is taken over into no schema of any name; it is named.
    const Datenbankserver server = datenbankserver();
    datenbankserver_vorgeben(Datenbankserver{});
    zeile(Datenbank::anlegen(bin + QStringLiteral("ADRESSEN.MDB"), {nexaro_tabelle()}), QStringLiteral("NEXARO"),
          QStringLiteral("schluessel"), QStringLiteral("ALT"));
    datenbankserver_vorgeben(server);
    const QStringList dateien_vorher = QDir(bin).entryList(QDir::Files);

    std::array<QProcess, 2> p;
    starten(p[0], kasse, ordner(QStringLiteral("a/konfiguration")));
    starten(p[1], bin, ordner(QStringLiteral("b/konfiguration")));
    for (QProcess& k : p) ASSERT_EQ(zeile_holen(k, "bereit").toStdString(), "bereit");
    for (QProcess& k : p) k.write("los\n");
    for (QProcess& k : p) ASSERT_TRUE(k.waitForBytesWritten(60000));
    // The one whose settings name that folder names the file with its row, whose database the
    // server holds already, and works on; the other one has no file.
    const QString offen = zeile_holen(p[0], "offen");
    EXPECT_TRUE(offen.startsWith(QStringLiteral("offen ja || [Hinweis zur Datenbank] Die Datenbank %1 dieses "
                                                "Arbeitsplatzes (1 Datensätze) wurde nicht auf den Datenbankserver "
                                                "übernommen")
                                     .arg(QDir::toNativeSeparators(bin + QStringLiteral("ADRESSEN.MDB")))) &&
                offen.count(QStringLiteral(" || ")) == 1)
        << offen.toStdString();
    EXPECT_EQ(zeile_holen(p[1], "offen").toStdString(), "offen ja");
    const std::array<const char*, 2> namen = {"KASSE2", "BIN"};
    for (size_t k = 0; k < 2; ++k) {
        p[k].write(QByteArray("schreiben ") + namen[k] + '\n');
        EXPECT_EQ(zeile_holen(p[k], "geschrieben").toStdString(), "geschrieben");
    }
    for (QProcess& k : p) {
        k.write("lesen\n");
        EXPECT_EQ(zeile_holen(k, "zeilen").toStdString(),
                  "zeilen MEIER,KASSE2,BIN,|,MEIER,KASSE2,BIN,|,MEIER,KASSE2,BIN,|");
    }
    for (QProcess& k : p) beenden(k);
    EXPECT_EQ(QDir(bin).entryList(QDir::Files), dateien_vorher);
    arbeitsplatz(QStringLiteral("erster"));
    ASSERT_TRUE(alle_oeffnen());
    EXPECT_EQ(zeilen(), (QStringList{"MEIER", "KASSE2", "BIN", "|", "MEIER", "KASSE2", "BIN", "|", "MEIER", "KASSE2",
                                     "BIN", "|"}));
}

// Two such workstations opening the office's databases at the same moment, again and again (each
// time as a new start, every database closed before), over an office whose databases still lie
// under the name an earlier version gave them (after the folder the one's settings name):
// whichever comes first, the office's rows are served to both each time, and nothing lies beside
// them afterwards, neither put aside nor made empty.
TEST_P(Arbeitsplaetze, ZugleichGestartetBleibenDieZeilen) {
    // The office in a database of its own on the server: its schemas of the earlier naming, as an
    // earlier version left them (unmarked), are no other office's to take over.
    const Serveranweisungen eigene_datenbank(datenbankserver());
    const QString bin = ordner(QStringLiteral("b/W-") + eigen());
    const QString konfiguration_bin = ordner(QStringLiteral("b/konfiguration"));
    const QString kasse = ordner(QStringLiteral("a/KASSE2"));
    const QString konfiguration_kasse = ordner(QStringLiteral("a/konfiguration"));
    einrichten(bin, konfiguration_bin, ordner(QStringLiteral("anderer-rechner/Z-") + eigen()));
    einrichten(kasse, konfiguration_kasse, bin);
    // The office's databases as the earlier version made them in the folder bin: named by it.
    const std::vector<std::pair<QString, std::vector<Tabellendefinition>>> dateien = {
        {QStringLiteral("ARTIKEL.MDB"), artikeldatenbank_definition(QString()).tabellen},
        {QStringLiteral("ADRESSEN.MDB"), {nexaro_tabelle()}},
        {QStringLiteral("INFO.MDB"), {info_tabelle()}}};
    const std::array<std::pair<QString, QString>, 3> felder = {
        std::pair{QStringLiteral("Artikel"), QStringLiteral("kurztext")},
        std::pair{QStringLiteral("NEXARO"), QStringLiteral("schluessel")},
        std::pair{QStringLiteral("Info_DB"), QStringLiteral("Adressat")}};
    // The server as its administrator sees it.
    const QString verwaltung = QStringLiteral("verwaltung_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
    serververbindung_oeffnen(verwaltung, datenbankserver());
    QStringList frueher;
    QStringList neu;
    for (size_t i = 0; i < dateien.size(); ++i) {
        Datenbank db = Datenbank::anlegen(bin + dateien[i].first, dateien[i].second);
        zeile(db, felder[i].first, felder[i].second, QStringLiteral("MEIER"));
        frueher << (QStringLiteral("W-") + eigen() + QLatin1Char('/') + dateien[i].first).toUpper();
        abfragen(verwaltung, QStringLiteral("ALTER SCHEMA \"%1\" RENAME TO \"%2\"")
                                 .arg(server_schema(bin + dateien[i].first), frueher.back()));
        neu << (QStringLiteral("Buero-") + eigen() + QLatin1Char('/') + dateien[i].first).toUpper();
        // The earlier version marked no schema.
        abfragen(verwaltung, QStringLiteral("COMMENT ON SCHEMA \"%1\" IS NULL").arg(frueher.back()));
    }
    ASSERT_EQ(frueher[0], (QStringLiteral("W-") + eigen() + QStringLiteral("/ARTIKEL.MDB")).toUpper());
    const auto schemas = [&] {
        QStringList da;
        QSqlQuery q =
            abfragen(verwaltung, QStringLiteral("SELECT nspname FROM pg_namespace WHERE nspname LIKE ? ORDER BY 1"),
                     {QLatin1Char('%') + eigen().toUpper() + QLatin1Char('%')});
        while (q.next()) da << q.value(0).toString();
        return da;
    };
    QStringList neu_sortiert = neu;
    neu_sortiert.sort();

    std::array<QProcess, 2> p;
    starten(p[0], kasse, konfiguration_kasse);
    starten(p[1], bin, konfiguration_bin);
    for (QProcess& k : p) ASSERT_EQ(zeile_holen(k, "bereit").toStdString(), "bereit");
    for (int lauf = 0; lauf < 20 && !HasFailure(); ++lauf) {
        SCOPED_TRACE(lauf);
        if (lauf > 0)  // the office as before the update again
            for (int i = 0; i < neu.size(); ++i) {
                abfragen(verwaltung, QStringLiteral("ALTER SCHEMA \"%1\" RENAME TO \"%2\"").arg(neu[i], frueher[i]));
                abfragen(verwaltung, QStringLiteral("COMMENT ON SCHEMA \"%1\" IS NULL").arg(frueher[i]));
            }
        // Both at once, the one or the other told first (each line handed over before the
        // test waits for either: a process's output is awaited on its own).
        for (QProcess* k : {&p[lauf % 2], &p[1 - lauf % 2]}) k->write("los\n");
        for (QProcess& k : p) ASSERT_TRUE(k.waitForBytesWritten(60000));
        for (QProcess& k : p) {
            const QString offen = zeile_holen(k, "offen");
            EXPECT_TRUE(offen.startsWith(QStringLiteral("offen ja"))) << offen.toStdString();
        }
        for (QProcess& k : p) {
            k.write("lesen\n");
            EXPECT_EQ(zeile_holen(k, "zeilen").toStdString(), "zeilen MEIER,|,MEIER,|,MEIER,|");
        }
        for (QProcess& k : p) {
            k.write("zu\n");
            EXPECT_EQ(zeile_holen(k, "zu").toStdString(), "zu");
        }
        EXPECT_EQ(schemas().join(QLatin1Char(' ')).toStdString(), neu_sortiert.join(QLatin1Char(' ')).toStdString());
    }
    for (QProcess& k : p) beenden(k);
    QSqlDatabase::removeDatabase(verwaltung);
}

// The databases an earlier version made in the program folder "<name>" lie on the server as
// "<NAME>/ARTIKEL.MDB" and so on: the workstation of that program folder takes each over under
// the name every workstation finds, says so once, and the others find them there.
TEST_P(Arbeitsplaetze, DieDatenbankenDesFrueherenNamensWerdenUebernommen) {
    const QString ordner = QStringLiteral("a/") + eigen();
    // Made while another folder was the program folder: named by their folder's name.
    arbeitsplatz(QStringLiteral("sonstwo"));
    const QString daten = wurzel_.path() + QLatin1Char('/') + ordner + QLatin1Char('/');
    QDir().mkpath(daten);
    {
        Datenbank artikel =
            Datenbank::anlegen(daten + QStringLiteral("ARTIKEL.MDB"), artikeldatenbank_definition(QString()).tabellen);
        zeile(artikel, QStringLiteral("Artikel"), QStringLiteral("kurztext"), QStringLiteral("MEIER"));
        Datenbank adressen = Datenbank::anlegen(daten + QStringLiteral("ADRESSEN.MDB"), {nexaro_tabelle()});
        zeile(adressen, QStringLiteral("NEXARO"), QStringLiteral("schluessel"), QStringLiteral("MEIER"));
        Datenbank info = Datenbank::anlegen(daten + QStringLiteral("INFO.MDB"), {info_tabelle()});
        zeile(info, QStringLiteral("Info_DB"), QStringLiteral("Adressat"), QStringLiteral("MEIER"));
    }
    // As the earlier version left them: named by folder and file, without the identity this version
    // writes.
    {
        const QString verbindung = QStringLiteral("identitaeten_") + eigen();
        serververbindung_oeffnen(verbindung, datenbankserver());
        for (const char* datei : {"ARTIKEL.MDB", "ADRESSEN.MDB", "INFO.MDB"})
            abfragen(verbindung,
                     QStringLiteral("ALTER SCHEMA \"%1\" RENAME TO \"%2/%3\"")
                         .arg(server_schema(daten + QLatin1String(datei)), eigen().toUpper(), QLatin1String(datei)));
        identitaeten_entfernen(verbindung, eigen().toUpper());
        QSqlDatabase::database(verbindung).close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("identitaeten_") + eigen());

    arbeitsplatz(ordner);
    meldungen_.leeren();
    ASSERT_TRUE(alle_oeffnen());
    QStringList texte;
    for (const GezeigteMeldung& m : meldungen_.meldungen()) {
        EXPECT_EQ(m.titel, QStringLiteral("Datenbank übernommen"));
        texte << m.text;
    }
    const QString alt = eigen().toUpper() + QLatin1Char('/');
    const QString neu = QStringLiteral("BUERO-") + eigen().toUpper() + QLatin1Char('/');
    QStringList erwartet;
    for (const char* datei : {"ARTIKEL.MDB", "ADRESSEN.MDB", "INFO.MDB"})
        erwartet << QStringLiteral(
                        "Die Datenbank '%1' des Datenbankservers heißt jetzt '%2': unter diesem Namen findet jeder "
                        "Arbeitsplatz sie, wie auch immer sein Programmordner heißt. Ihre Daten sind unverändert. "
                        "Programme älterer Versionen finden sie unter dem alten Namen nicht mehr; bitte alle "
                        "Arbeitsplätze auf diesen Stand bringen.")
                        .arg(alt + QString::fromLatin1(datei), neu + QString::fromLatin1(datei));
    EXPECT_EQ(texte, erwartet);
    EXPECT_EQ(zeilen(), (QStringList{"MEIER", "|", "MEIER", "|", "MEIER", "|"}));

    for (const QString& anderer : {QStringLiteral("b/release"), ordner}) {
        arbeitsplatz(anderer);
        meldungen_.leeren();
        ASSERT_TRUE(alle_oeffnen());
        EXPECT_TRUE(meldungen_.meldungen().isEmpty()) << meldungen_.meldungen().value(0).text.toStdString();
        EXPECT_EQ(zeilen(), (QStringList{"MEIER", "|", "MEIER", "|", "MEIER", "|"}));
    }
}

// Programmordner set in [Datenbankserver] after the take-over (a name of its own, or "BIN", the
// earlier one's): it names schemas the server lacks while the office's data lie under the names
// every workstation without it finds. Opening the article and address databases asks before one is
// made beside them, the question naming the setting; "Nein" is the answer and nothing more: no box,
// nothing made, and opening again asks again. The office's rows stay where they are and are found
// again once the setting is gone. (The office here has names of its own: file names of this test
// alone.)
TEST_P(Arbeitsplaetze, ProgrammordnerNachDerUebernahmeWirdGesagt) {
    // Asked before a database is made beside the office's of no setting: "Nein".
    meldungen_.neuanlage_beantworten(ANTWORT_NEIN);
    Datenbankserver buero = datenbankserver();
    buero.programmordner.clear();
    datenbankserver_vorgeben(buero);
    Dateinamen.Waren = QStringLiteral("A-") + eigen();
    Dateinamen.Adressen = QStringLiteral("N-") + eigen();
    const QStringList dateien = {(Dateinamen.Waren + QStringLiteral(".MDB")).toUpper(),
                                 (Dateinamen.Adressen + QStringLiteral(".MDB")).toUpper()};
    const auto beide_oeffnen = [] { return artikeldatenbank_bereitstellen() && adressdatenbank_bereitstellen(); };
    const auto beide_zeilen = [] {
        QStringList s;
        for (Recordset r = Artikeldatenbank.recordset(QStringLiteral("Artikel")); !r.eof(); r.naechster())
            s << r.text(QStringLiteral("kurztext"));
        for (Recordset r = Adressdatenbank.recordset(QStringLiteral("NEXARO")); !r.eof(); r.naechster())
            s << r.text(QStringLiteral("schluessel"));
        return s;
    };
    arbeitsplatz(QStringLiteral("a/BIN"));
    ASSERT_TRUE(beide_oeffnen());
    zeile(Artikeldatenbank, QStringLiteral("Artikel"), QStringLiteral("kurztext"), QStringLiteral("MEIER"));
    zeile(Adressdatenbank, QStringLiteral("NEXARO"), QStringLiteral("schluessel"), QStringLiteral("MEIER"));
    for (const QString& gesetzt : {QStringLiteral("Neu-") + eigen(), QStringLiteral("BIN")}) {
        SCOPED_TRACE(gesetzt.toStdString());
        Datenbankserver s = buero;
        s.programmordner = gesetzt;
        datenbankserver_vorgeben(s);
        arbeitsplatz(QStringLiteral("a/BIN"));
        meldungen_.leeren();
        const qsizetype vorher = meldungen_.neuanlagefragen().size();
        EXPECT_FALSE(artikeldatenbank_bereitstellen());
        EXPECT_FALSE(adressdatenbank_bereitstellen());
        EXPECT_FALSE(artikeldatenbank_bereitstellen());
        EXPECT_TRUE(meldungen_.meldungen().isEmpty()) << meldungen_.meldungen().value(0).text.toStdString();
        const QStringList fragen = meldungen_.neuanlagefragen().mid(vorher);
        ASSERT_EQ(fragen.size(), 3) << fragen.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(fragen[2], fragen[0]);
        for (int i = 0; i < 2; ++i) {
            EXPECT_TRUE(fragen[i].contains(QStringLiteral("Programmordner=") + gesetzt) &&
                        fragen[i].contains(dateien[i]))
                << fragen[i].toStdString();
        }
        // Nothing was made under the names it gives.
        datenbankserver_vorgeben(buero);
        for (const QString& datei : dateien)
            EXPECT_FALSE(Datenbank::vorhanden(ordner(gesetzt) + datei)) << datei.toStdString();
    }
    datenbankserver_vorgeben(buero);
    arbeitsplatz(QStringLiteral("c/zelvo"));
    meldungen_.leeren();
    ASSERT_TRUE(beide_oeffnen());
    EXPECT_TRUE(meldungen_.meldungen().isEmpty()) << meldungen_.meldungen().value(0).text.toStdString();
    EXPECT_EQ(beide_zeilen(), (QStringList{"MEIER", "MEIER"}));
}

DATENBANK_MASCHINEN(Arbeitsplaetze);

}  // namespace
