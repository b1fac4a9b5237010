/*
 * Tests what a program start prepares: the program folder, preset file names and module folders,
 * the table of file filters, the file selection and the check for needed runtime files. The
 * functions leave most results in globals, so the tests call them and then read those globals.
 * User input is simulated: a handler set by the test answers the file selection, and message
 * answers are queued before the call that asks for them. The filter table has to be filled before
 * a selection, because the selection builds its filter string from it.
 */
#include "foundation/startschritte.h"

#include "diensthilfe.h"
#include "foundation/dokumentartsatz.h"
#include "foundation/einstellungswerte.h"
#include "platform/dateien.h"

#include <QDir>

class StartschritteTest : public DienstTest {};

TEST_F(StartschritteTest, Programmordner) {
    // Emptied first, so that the comparison can only succeed if the call itself sets the folder.
    Programmordner.clear();
    programmpfad_ermitteln();
    EXPECT_EQ(Programmordner, programmordner());
}

TEST_F(StartschritteTest, DateinamenVorbelegen) {
    Mandantenkontext.Mandantenordner = QStringLiteral("/kunden/FIRMA/");
    // A different folder is put in beforehand; the loop over Dokumentarten below then proves that
    // presetting replaces it with the client folder.
    dokumentartenordner_setzen(QStringLiteral("/vorher/"));
    dateinamen_vorbelegen();
    EXPECT_EQ(Mandantenkontext.Jahresordner, programmordner());
    EXPECT_EQ(Dateinamen.Termin, QStringLiteral("TERMINE"));
    EXPECT_EQ(Dateinamen.Budget, QString());
    EXPECT_EQ(Dateinamen.Bilanz, QString());
    EXPECT_EQ(Dateinamen.Versicherungen, QStringLiteral("VERSICHE"));
    EXPECT_EQ(Dateinamen.Bausparen, QStringLiteral("BAUSPARE"));
    EXPECT_EQ(Dateinamen.Sparen, QStringLiteral("SPAREN"));
    EXPECT_EQ(Dateinamen.Kontokorrent, QStringLiteral("KONTOKOR"));
    EXPECT_EQ(Dateinamen.Jumbo, QStringLiteral("JUMBO"));
    for (const DokumentartSatz& d : Dokumentarten) EXPECT_EQ(d.Ordner, QStringLiteral("/kunden/FIRMA/"));
    // Every module folder is the current folder of the process.
    const QString aktuell = QDir::currentPath() + QLatin1Char('/');
    for (const QString* ordner : {&Termin_Pfad, &Afa_Pfad, &Budget_Pfad, &Adressen_Pfad, &Bilanz_Pfad, &Koord_Pfad,
                                  &Kundendienst_Pfad, &Jumbo_Pfad, &Versicherungen_Pfad})
        EXPECT_EQ(*ordner, aktuell);
}

TEST_F(StartschritteTest, Dateifilter) {
    dateifilter_vorbelegen();
    ASSERT_EQ(Dateifilter.size(), 17);
    EXPECT_EQ(Dateifilter[0].Beschreibung, QStringLiteral("Schlußbilanz (*.SBK)"));
    EXPECT_EQ(Dateifilter[9].Beschreibung, QStringLiteral("Projektverwaltung (*.MDB)"));
    EXPECT_EQ(Dateifilter[9].Muster, QStringLiteral("*.PRO"));
    EXPECT_EQ(Dateifilter[16].Muster, QStringLiteral("*.*"));
    // A second call must rebuild the table, not append to it: the size stays 17 and does not
    // become 34.
    dateifilter_vorbelegen();
    EXPECT_EQ(Dateifilter.size(), 17);
}

TEST_F(StartschritteTest, Dateiauswahl) {
    dateifilter_vorbelegen();
    QString filter, start;
    int index = -1, aktion = -1;
    // The handler captures this by reference and returns a copy, so changing it between calls
    // changes what the next selection answers.
    Dateiauswahlergebnis antwort;
    dateiauswahlanzeige_setzen([&](QObject*, const QString& f, int i, int a, const QString& s) {
        filter = f;
        index = i;
        aktion = a;
        start = s;
        return antwort;
    });
    antwort.datei = programmordner() + QStringLiteral("Daten/konten.kpl");
    QString startordner = programmordner() + QStringLiteral("Daten/");
    // Only the file name is put in capitals: konten.kpl becomes KONTEN.KPL, while the folder keeps
    // its spelling Daten/.
    EXPECT_EQ(dateiauswahl_zeigen(nullptr, 9, 1, startordner), programmordner() + QStringLiteral("Daten/KONTEN.KPL"));
    EXPECT_EQ(index, 9);
    EXPECT_EQ(aktion, 1);
    // The handler gets the start folder without its trailing separator.
    EXPECT_EQ(start, programmordner() + QStringLiteral("Daten"));
    EXPECT_EQ(startordner, programmordner() + QStringLiteral("Daten/"));  // the caller keeps its separator
    EXPECT_TRUE(filter.startsWith(QStringLiteral("Schlußbilanz (*.SBK)|*.SBK|Abschreibung (*.AFA)|*.AFA|")));
    EXPECT_TRUE(filter.endsWith(QStringLiteral("|alles (*.*)|*.*|")));
    // Each of the 17 filters adds its description and its pattern, both followed by a bar, which
    // gives 2 * 17 = 34.
    EXPECT_EQ(filter.count(QLatin1Char('|')), 34);
    // A name to store under keeps the spelling the user chose.
    EXPECT_EQ(dateiauswahl_zeigen(nullptr, 9, 2, startordner, true),
              programmordner() + QStringLiteral("Daten/konten.kpl"));

    antwort = {};
    // This error number counts as a cancelled selection: the result is empty and no message
    // appears. Any file name from the earlier answer is gone through the reset above.
    antwort.fehler = 32755;
    EXPECT_EQ(dateiauswahl_zeigen(nullptr, 0, 2, startordner), QString());
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());

    // Another error number also gives an empty result, but is reported with its number and text.
    // The number stands with a leading blank, hence "( 5)".
    antwort.fehler = 5;
    antwort.fehlertext = QStringLiteral("Unzulässiger Prozeduraufruf");
    EXPECT_EQ(dateiauswahl_zeigen(nullptr, 0, 2, startordner), QString());
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Standard-Dialog-Feld"));
    EXPECT_EQ(meldungen_.meldungen()[0].text,
              QStringLiteral("Ein Fehler ist aufgetreten :( 5)Unzulässiger Prozeduraufruf"));
    EXPECT_EQ(meldungen_.meldungen()[0].stil, 0);
}

TEST_F(StartschritteTest, LaufzeitdateiFehlt) {
    // The answers are used up in order: OK for the first missing file, Cancel for the second.
    meldungen_.antworten({ANTWORT_OK, ANTWORT_ABBRECHEN});
    laufzeitdatei_pruefen(QStringLiteral("libFehlt.so.1"));
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("fehlende Datei !"));
    EXPECT_EQ(meldungen_.meldungen()[0].stil, 17);
    EXPECT_EQ(meldungen_.meldungen()[0].text,
              QStringLiteral(
                  "Ich kann \rZELVO NT\revtl. nicht starten. Folgende Datei fehlt:\rlibFehlt.so.1\rWeder:\rnoch:"));
    EXPECT_EQ(Antwort, ANTWORT_OK);
    EXPECT_TRUE(ereignisse_.isEmpty());
    // Cancel ends the program at once.
    laufzeitdatei_pruefen(QStringLiteral("platforms/libfehlt.so"));
    EXPECT_EQ(Antwort, ANTWORT_ABBRECHEN);
    EXPECT_EQ(ereignisse_, QStringList{QStringLiteral("ende 0")});
}

TEST_F(StartschritteTest, LaufzeitdateiImProgrammordner) {
    // Stored in capitals but asked for in small letters: a file in the program folder is found
    // whatever its case.
    datei_anlegen(QStringLiteral("LIBEIGEN.SO"), "x");
    laufzeitdatei_pruefen(QStringLiteral("libeigen.so"));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

TEST_F(StartschritteTest, DieGeladenenQtDateienWerdenGefunden) {
    // The list names what this build loads, where it loads it from.
    DLL_TEST = -1;
    laufzeitdateien_pruefen();
    // Set back at once, because the switch is a global that would otherwise stay set for whatever
    // runs next in this process.
    DLL_TEST = 0;
    // Each message becomes a failure carrying its own text, so the test output names the file that
    // was not found.
    for (const auto& m : meldungen_.meldungen()) ADD_FAILURE() << m.text.toStdString();
    EXPECT_TRUE(laufzeitdateien().contains(QStringLiteral("libQt6Core.so.6")));
}
