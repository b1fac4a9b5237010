// Workstations of an office on one database server: whatever their program folders are called,
// they find the same article, address and info database; the databases an earlier version
// named by the program folder's name are taken over once, with a message.
#include "addresses/adressdatenbank.h"
#include "addresses/infodatenbank.h"
#include "articles/artikeldatenbank.h"
#include "datenbanktest.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/startschritte.h"
#include "platform/dateien.h"
#include "platform/datenbank.h"
#include "platform/meldung.h"

#include <QDir>
#include <QFileInfo>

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
    }
    void TearDown() override {
        schliessen();
        Waren_Pfad.clear();
        Adressen_Pfad.clear();
        DatenbankTest::TearDown();
    }
    QString eigen() const { return QFileInfo(wurzel_.path()).fileName(); }
    static void schliessen() {
        artikeldatenbank_schliessen();
        Artikeldatenbank_Datei.clear();
        Artikeldatenbank_erweitert = false;
        adressdaten_entladen();
    }
    // The workstation whose program folder is ordner (below the test's folder), its data
    // folders the program folder, as they are by default.
    QString arbeitsplatz(const QString& ordner) {
        schliessen();
        const QString p = wurzel_.path() + QLatin1Char('/') + ordner + QLatin1Char('/');
        EXPECT_TRUE(QDir().mkpath(p));
        ordner_umlenken(p, windowsordner());
        Programmordner = p;
        Waren_Pfad.clear();
        Adressen_Pfad.clear();
        return p;
    }
    static bool alle_oeffnen() {
        return artikeldatenbank_bereitstellen() && adressdatenbank_bereitstellen() && infodatenbank_oeffnen(false, 0);
    }
    static void zeile(const Datenbank& db, const QString& tabelle, const QString& feld, const QString& wert) {
        Recordset r = db.recordset(tabelle);
        r.neu();
        r.setzen(feld, wert);
        r.speichern();
    }
    static void zeilen_anlegen(const QString& wert) {
        zeile(Artikeldatenbank, QStringLiteral("Artikel"), QStringLiteral("kurztext"), wert);
        zeile(Adressdatenbank, QStringLiteral("NEXARO"), QStringLiteral("schluessel"), wert);
        zeile(Infodatenbank, QStringLiteral("Info_DB"), QStringLiteral("Adressat"), wert);
    }
    // The keys of the three databases' rows, each list in its order.
    static QStringList zeilen() {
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

// The databases an earlier version made in the program folder "<name>" lie on the server as
// "<NAME>/ARTIKEL.MDB" and so on: the workstation of that program folder takes each over under
// the name every workstation finds, says so once, and the others find them there.
TEST_P(Arbeitsplaetze, DieDatenbankenDesFrueherenNamensWerdenUebernommen) {
    const QString ordner = QStringLiteral("a/") + eigen();
    // Made while another folder was the program folder: named by their folder's name.
    arbeitsplatz(QStringLiteral("sonstwo"));
    Waren_Pfad = Adressen_Pfad = wurzel_.path() + QLatin1Char('/') + ordner + QLatin1Char('/');
    QDir().mkpath(Waren_Pfad);
    ASSERT_TRUE(alle_oeffnen());
    zeilen_anlegen(QStringLiteral("MEIER"));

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

DATENBANK_MASCHINEN(Arbeitsplaetze);

}  // namespace
