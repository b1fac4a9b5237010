/*
 * Exercises reading and writing of INI values as text and as numbers, using a file in the
 * fixture's program folder. The tests write a value first and then read it back through the same
 * section and key, so they pin down which text survives the round trip and when the default
 * applies. The last test reads from a second process, which shows that written values reach the
 * file and not just memory.
 */
#include "foundation/einstellungsspeicher.h"

#include "testhilfe.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <cstdio>
#include <tuple>

class EinstellungsspeicherTest : public OrdnerTest {
protected:
    // The name is appended without a separator, so programmordner() has to end in one.
    QString datei() const { return programmordner() + QStringLiteral("ZELVO0.INI"); }
};

TEST_F(EinstellungsspeicherTest, TexteUndVorgaben) {
    EXPECT_EQ(ini_lesen(QStringLiteral("Allgemein"), QStringLiteral("Pfad"), QStringLiteral("C:\\"), datei()),
              QStringLiteral("C:\\"));
    // A stored empty value counts as present: after this write the same read yields an empty
    // string, no longer the default.
    EXPECT_EQ(ini_schreiben(QStringLiteral("Allgemein"), QStringLiteral("Pfad"), QString(), datei()),
              QStringLiteral("1"));
    EXPECT_EQ(ini_lesen(QStringLiteral("Allgemein"), QStringLiteral("Pfad"), QStringLiteral("C:\\"), datei()),
              QString());
    // Of 300 characters written, 254 come back; the check doesn't tell whether writing or reading
    // cuts them.
    const QString lang(300, QLatin1Char('a'));
    ini_schreiben(QStringLiteral("Allgemein"), QStringLiteral("Bemerkung"), lang, datei());
    EXPECT_EQ(ini_lesen(QStringLiteral("Allgemein"), QStringLiteral("Bemerkung"), {}, datei()), lang.left(254));
}

TEST_F(EinstellungsspeicherTest, ZahlenLesen) {
    // Parsing takes the leading number and skips blanks: "1 000" gives 1000, "7,5" stops at the
    // comma and gives 7. Text without a number gives 0, not the default 99.
    const struct {
        const char* wert;
        double zahl;
    } faelle[] = {{" 15", 15}, {"15", 15},   {"15abc", 15},   {"-1", -1}, {".5", 0.5},
                  {"True", 0}, {"False", 0}, {"1 000", 1000}, {"7,5", 7}, {" .291666666666667", 0.291666666666667}};
    int i = 0;
    for (const auto& f : faelle) {
        // Separate keys K0 to K9 keep a failed write from being hidden by an earlier case's value.
        const QString schluessel = QStringLiteral("K") + QString::number(i++);
        ASSERT_EQ(ini_schreiben(QStringLiteral("Zahlen"), schluessel, QString::fromUtf8(f.wert), datei()),
                  QStringLiteral("1"));
        EXPECT_DOUBLE_EQ(ini_zahl_lesen(QStringLiteral("Zahlen"), schluessel, QStringLiteral("99"), datei()), f.zahl)
            << f.wert;
        // Fractions survive here too: ".5" must give 0.5, not 0.
        EXPECT_DOUBLE_EQ(ini_ganzzahl_lesen(QStringLiteral("Zahlen"), schluessel, 99, datei()), f.zahl) << f.wert;
    }
    EXPECT_DOUBLE_EQ(ini_ganzzahl_lesen(QStringLiteral("Zahlen"), QStringLiteral("fehlt"), 300, datei()), 300);
    EXPECT_DOUBLE_EQ(ini_ganzzahl_lesen(QStringLiteral("Zahlen"), QStringLiteral("fehlt"), -1, datei()), -1);
    EXPECT_DOUBLE_EQ(ini_zahl_lesen(QStringLiteral("Zahlen"), QStringLiteral("fehlt"), QStringLiteral("-1"), datei()),
                     -1);
    // A text default is parsed like a stored value, so "abc" ends up as 0.
    EXPECT_DOUBLE_EQ(ini_zahl_lesen(QStringLiteral("Zahlen"), QStringLiteral("fehlt"), QStringLiteral("abc"), datei()),
                     0);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

TEST_F(EinstellungsspeicherTest, OhneMandantendateiBleibtAllesBeimAlten) {
    // No client set: the client file is addressed by the program folder alone.
    const QString ohne_mandant = programmordner();
    // The default comes back untouched, leading blank included.
    EXPECT_EQ(ini_lesen(QStringLiteral("Allgemein"), QStringLiteral("Uhr"), QStringLiteral(" 0"), ohne_mandant),
              QStringLiteral(" 0"));
    EXPECT_EQ(ini_schreiben(QStringLiteral("Allgemein"), QStringLiteral("Uhr"), QStringLiteral("-1"), ohne_mandant),
              QStringLiteral("0"));
    EXPECT_FALSE(
        ini_schreiben_ok(QStringLiteral("Allgemein"), QStringLiteral("Uhr"), QStringLiteral("-1"), ohne_mandant));
    EXPECT_EQ(QDir(programmordner()).entryList(QDir::Files).size(), 0);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

KINDAUFGABE(einstellung_lesen) {
    // argumente: file, section, key -> prints the value
    const QString wert = ini_lesen(argumente[1], argumente[2], QStringLiteral("<vorgabe>"), argumente[0]);
    // No newline is added, because the parent compares the complete output.
    std::fputs(wert.toUtf8().constData(), stdout);
    return 0;
}

TEST_F(EinstellungsspeicherTest, EinAndererProzessLiestWasGeschriebenWurde) {
    ini_schreiben(QStringLiteral("Mandant-FIRMA-Allgemein"), QStringLiteral("Gewinn"), QStringLiteral(" 12.5"),
                  datei());
    ini_schreiben(QStringLiteral("Sound"), QStringLiteral("SOUND_FILE_OKOFF"), QStringLiteral("Ding.WAV"), datei());
    // Section and key match regardless of case, and the stored " 12.5" loses its leading blank.
    // The third row shows the default for an absent key.
    for (const auto& [abschnitt, schluessel, erwartet] :
         {std::tuple{"mandant-firma-allgemein", "GEWINN", "12.5"}, std::tuple{"Sound", "sound_file_okoff", "Ding.WAV"},
          std::tuple{"Sound", "fehlt", "<vorgabe>"}}) {
        QProcess p;
        p.start(testprogramm_pfad(), {QStringLiteral("--kindprozess"), QStringLiteral("einstellung_lesen"), datei(),
                                      QString::fromUtf8(abschnitt), QString::fromUtf8(schluessel)});
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(erwartet));
    }
}
