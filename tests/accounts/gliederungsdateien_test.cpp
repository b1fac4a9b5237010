/*
 * Checks how the two account structures in Gliederungen travel to and from disk: as the year's
 * KONTEN.ART, through the copy in Exportgliederung, and as readable text. A structure file has six
 * header lines (identification, last line index of each structure, reservezahl of each, chosen
 * structure), then ten lines for each structure line, structure 0 before structure 1. Several
 * tests put a marker into memory, run a load or store and then look at the data and at the
 * messages collected in meldungen_. A load that fails must leave the structures in memory as they
 * were.
 */
#include "gliederungstest.h"

#include "accounts/gliederungsdateien.h"
#include "foundation/startschritte.h"
#include "platform/codepage.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "platform/satzdatei.h"

#include "foundation/mandantenkontext.h"

#include <QDir>
#include <QRegularExpression>
#include <QFile>

namespace {

// The CR LF that ends the last line leaves one empty piece after the split, which is dropped:
// "A\r\nB\r\n" gives two lines and an empty file none.
QStringList datei_zeilen(const QByteArray& b) {
    QStringList z = ansi_nach_text(b).split(QStringLiteral("\r\n"));
    if (!z.isEmpty() && z.last().isEmpty()) z.removeLast();
    return z;
}

// A file chooser that answers with the given path, or cancels when it is empty.
void dateiwahl_antwortet(const QString& pfad, int* aufrufe = nullptr, int* filter = nullptr) {
    // The path is captured by copy but the two counters by pointer, so the variables behind them
    // must outlive every use of this chooser.
    dateiauswahlanzeige_setzen([=](QObject*, const QString&, int filterindex, int, const QString&) {
        if (aufrufe) ++*aufrufe;
        if (filter) *filter = filterindex;
        Dateiauswahlergebnis e;
        if (pfad.isEmpty())
            e.fehler = 32755;
        else
            e.datei = pfad;
        return e;
    });
}

// Compares the lines in use only. letzte_zeile is an index, so the loop includes it; lines beyond
// it and reservezahl are left out, and a test that cares about those checks them itself.
bool gleiche_gliederung(const Gliederung& a, const Gliederung& b) {
    if (a.letzte_zeile != b.letzte_zeile) return false;
    for (int i = 0; i <= a.letzte_zeile; ++i)
        if (!(a.zeilen[static_cast<size_t>(i)] == b.zeilen[static_cast<size_t>(i)])) return false;
    return true;
}

}  // namespace

// The count follows from the format: 6 header lines, then 34 lines of structure 0 and 89 of
// structure 1 with ten fields each, 6 + 123 * 10 = 1236.
TEST_F(GliederungTest, KontenArtDerStandardgliederungHat1236Zeilen) {
    ASSERT_TRUE(kontenarten_speichern());
    const QByteArray b = datei_lesen(jahrespfad(QStringLiteral("KONTEN.ART")));
    ASSERT_TRUE(b.endsWith("\r\n"));
    // Equal counts of LF and CR LF show that no line ends in a bare LF.
    EXPECT_EQ(b.count('\n'), 1236);
    EXPECT_EQ(b.count("\r\n"), 1236);
    const QStringList z = datei_zeilen(b);
    ASSERT_EQ(z.size(), 1236);
    // Last line indexes 33 and 88, reservezahl 33 and 87, then structure 1 as the active one.
    EXPECT_EQ(z.mid(0, 6), (QStringList{"KONTENARTEN5", " 33 ", " 88 ", " 33 ", " 87 ", " 1 "}));
    // Line 0 of the simple structure, byte for byte: ART without the blank after its digits.
    const QByteArray erster = QByteArray("(1) AKTIV") + QByteArray(31, ' ') + "\r\n" + " 0\r\n" + "00001\r\n" +
                              " 0 \r\n" +
                              text_nach_ansi(text_fest(QStringLiteral("Gliederung für alle AKTIV-Konten"), 160)) +
                              "\r\n" + " 4 \r\n" + " 0 \r\n" + " 0 \r\n" + " 0 \r\n" + " 0 \r\n";
    // The first match is structure 0, since its lines come before those of structure 1, which has
    // a line of the same text.
    const qsizetype anfang = b.indexOf("(1) AKTIV");
    EXPECT_EQ(b.mid(anfang, erster.size()), erster);
    // Line 2 of the simple structure: its subtotal flag is -1.
    EXPECT_EQ(z.mid(6 + 2 * 10, 10), (QStringList{text_fest(QStringLiteral("1. Fahrzeuge"), 40), " 0", "00001", " 0 ",
                                                  z[6 + 10 + 4], " 1 ", " 0 ", " 0 ", " 0 ", "-1 "}));
    // Line 75 of the complex structure: its own index as the chart position, text with umlauts.
    const int k75 = 6 + 34 * 10 + 75 * 10;
    EXPECT_EQ(z[k75], text_fest(QString::fromUtf8("a) auf immaterielle Vermögensgegenstände"), 40));
    EXPECT_EQ(z[k75 + 1], " 1");
    EXPECT_EQ(z[k75 + 3], " 2 ");
    EXPECT_EQ(z[k75 + 8], " 75 ");
    EXPECT_EQ(z[k75 + 9], "-1 ");
    EXPECT_EQ(z.last(), " 0 ");  // INDEX3 of line 88 of the complex structure
    // "I. Immaterielle" and a blank take 16 bytes. The umlauts must be single bytes of the ANSI
    // code page; UTF-8 would write two for each.
    EXPECT_EQ(b.indexOf(QByteArray("Verm\xf6gensgegenst\xe4nde")), b.indexOf("I. Immaterielle") + 16);
}

// A round trip through the file with values unlike the standard ones in both structures, among
// them a negative number and the last line of structure 0.
TEST_F(GliederungTest, KontenArtKommtUnveraendertZurueck) {
    Gliederungen.aktive_gliederung = 0;
    Gliederungen.gliederung[1].zeilen[5].BERECHNUNG = 3;
    Gliederungen.gliederung[1].zeilen[5].INDEX1 = -7;
    Gliederungen.gliederung[0].zeilen[33].pos_kontenplan = 250;
    const GliederungenSatz gespeichert = Gliederungen;
    ASSERT_TRUE(kontenarten_speichern());

    // Emptied first, so that what is compared below can only have come from the file.
    Gliederungen = GliederungenSatz();
    Gliederungen.gliederung[1].zeilen[100].TEXT = kontenart_text(QStringLiteral("jenseits"));
    kontenarten_laden();
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_EQ(Gliederungen.aktive_gliederung, 0);
    for (int s = 0; s < 2; ++s) {
        EXPECT_TRUE(gleiche_gliederung(Gliederungen.gliederung[static_cast<size_t>(s)],
                                       gespeichert.gliederung[static_cast<size_t>(s)]))
            << s;
        // Needs its own check because gleiche_gliederung does not look at it.
        EXPECT_EQ(Gliederungen.gliederung[static_cast<size_t>(s)].reservezahl,
                  gespeichert.gliederung[static_cast<size_t>(s)].reservezahl);
    }
    EXPECT_EQ(Gliederungen.gliederung[1].zeilen[100].TEXT, kontenart_text(QStringLiteral("jenseits")));
}

// A version 4 file holds TEXT, ART, ART2, ART3, INFO and KOMMENTAR for each line. The four fields
// it lacks must keep what memory held before the load.
TEST_F(GliederungTest, Version4LiestSechsFelderUndBehaeltDieUebrigen) {
    QStringList v4{"KONTENARTEN4", " 33 ", " 88 ", " 30 ", " 80 ", " 0 "};
    for (int s = 0; s < 2; ++s)
        for (int i = 0; i <= Gliederungen.gliederung[static_cast<size_t>(s)].letzte_zeile; ++i) {
            const KontenartSatz& z = Gliederungen.gliederung[static_cast<size_t>(s)].zeilen[static_cast<size_t>(i)];
            v4 << QStringLiteral("v4 %1/%2").arg(s).arg(i) << zahl_text(3 - z.ART) << z.ART2 << zahl_text(z.ART3) + " "
               << z.INFO << zahl_text(z.KOMMENTAR) + " ";
        }
    // 34 + 89 = 123 structure lines with six fields each, after the same six header lines as in
    // version 5.
    ASSERT_EQ(v4.size(), 6 + 123 * 6);
    // The name is in lower case here, and the load has to find the file under this spelling too.
    datei_anlegen(QStringLiteral("FIRMA/2024/konten.art"), zeilen_bytes(v4));
    // Fills the fields version 4 does not carry with recognisable values, in the unused lines as
    // well.
    for (auto& g : Gliederungen.gliederung)
        for (auto& z : g.zeilen) {
            z.BERECHNUNG = 2;
            z.INDEX1 = 5;
            z.pos_kontenplan = 9;
            z.INDEX3 = -1;
        }

    kontenarten_laden();
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_EQ(Gliederungen.aktive_gliederung, 0);
    EXPECT_EQ(Gliederungen.gliederung[0].reservezahl, 30);
    EXPECT_EQ(Gliederungen.gliederung[1].reservezahl, 80);
    const KontenartSatz& z = Gliederungen.gliederung[1].zeilen[88];
    EXPECT_EQ(z.TEXT, kontenart_text(QStringLiteral("v4 1/88")));
    EXPECT_EQ(z.ART, 0);
    EXPECT_EQ(z.ART3, 3);
    EXPECT_EQ(z.BERECHNUNG, 2);
    EXPECT_EQ(z.INDEX1, 5);
    EXPECT_EQ(z.pos_kontenplan, 9);
    EXPECT_EQ(z.INDEX3, -1);

    // The next store writes the current version with all ten fields.
    ASSERT_TRUE(kontenarten_speichern());
    // 1236 lines again: the fields kept from memory are now written along with those read.
    const QStringList neu = datei_zeilen(datei_lesen(kontenarten_pfad()));
    EXPECT_EQ(neu.first(), "KONTENARTEN5");
    EXPECT_EQ(neu.size(), 1236);
}

// The cases fit a comparison in text order: LISTE and KONTENARTEN6 sort after the known versions
// and are read, while KONTENARTEN3, KONTENART and an empty identification sort before them and are
// passed over without a message.
TEST_F(GliederungTest, KennungEntscheidetWasGelesenWird) {
    struct {
        const char* kennung;
        bool gelesen;
    } faelle[] = {{"KONTENARTEN6", true}, {"KONTENARTEN5", true}, {"KONTENARTEN3", false}, {"", false},
                  {"KONTENART", false},   {"LISTE", true}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.kennung);
        // Set up anew for each case; otherwise the text read in an earlier case would still be
        // there when a later file is refused.
        standardgliederung_anlegen();
        Gliederungsdatei d;
        d.gliederung = Gliederungen.gliederung;
        d.gliederung[0].zeilen[0].TEXT = kontenart_text(QStringLiteral("aus der Datei"));
        d.reservezahl = {33, 87};
        d.auswahl = 1;
        QStringList zeilen = gliederungsdatei_zeilen(d);
        // Only the identification changes. The body keeps the ten-field form, so the outcome
        // depends on this line alone.
        zeilen[0] = QString::fromLatin1(f.kennung);
        datei_anlegen(QStringLiteral("FIRMA/2024/KONTEN.ART"), zeilen_bytes(zeilen));
        kontenarten_laden();
        EXPECT_EQ(Gliederungen.gliederung[0].zeilen[0].TEXT.trimmed(),
                  f.gelesen ? QStringLiteral("aus der Datei") : QStringLiteral("(1) AKTIV"));
    }
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

// A year without its own file is no error: the structures already in memory stay in force and no
// message appears. The active structure is set to 0 because the standard has 1, so a silent
// fallback to the standard would show.
TEST_F(GliederungTest, FehlendeDateiLaesstDieGliederungen) {
    Gliederungen.aktive_gliederung = 0;
    Gliederungen.gliederung[0].zeilen[1].TEXT = kontenart_text(QStringLiteral("vom Vorjahr"));
    kontenarten_laden();
    EXPECT_EQ(Gliederungen.aktive_gliederung, 0);
    EXPECT_EQ(Gliederungen.gliederung[0].zeilen[1].TEXT.trimmed(), QStringLiteral("vom Vorjahr"));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

TEST_F(GliederungTest, BeschaedigteDateiWirdGemeldetUndNichtGelesen) {
    Gliederungsdatei d;
    d.gliederung = Gliederungen.gliederung;
    d.reservezahl = {33, 87};
    d.auswahl = 0;
    // The sound file that the cases below damage. It chooses structure 0 while memory has
    // structure 1 active, so a header taken over too early would be seen.
    const QStringList gut = gliederungsdatei_zeilen(d);
    struct {
        const char* name;
        QStringList zeilen;
    } faelle[] = {
        {"251 Zeilen", QStringList(gut).replaceInStrings(QRegularExpression("^ 88 $"), " 251 ")},
        {"negative Zahl",
         [&] {
             // The last line index of structure 0; a negative one must be refused, not taken as an
             // empty structure.
             QStringList z = gut;
             z[1] = "-1 ";
             return z;
         }()},
        {"riesige Zahl",
         [&] {
             // The last line index of structure 1, here too large for a 16-bit number; it has to
             // be refused before it is narrowed.
             QStringList z = gut;
             z[2] = " 99999 ";
             return z;
         }()},
        {"abgeschnitten", gut.mid(0, gut.size() - 1)},
        {"nur der Kopf", gut.mid(0, 4)},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Messages are cleared for each case, since exactly one is expected from each load.
        meldungen_.leeren();
        standardgliederung_anlegen();
        datei_anlegen(QStringLiteral("FIRMA/2024/KONTEN.ART"), zeilen_bytes(f.zeilen));
        // Set after the file was written, so this text exists in memory only.
        Gliederungen.gliederung[1].zeilen[0].TEXT = kontenart_text(QStringLiteral("im Speicher"));
        kontenarten_laden();
        EXPECT_EQ(Gliederungen.aktive_gliederung, 1);
        EXPECT_EQ(Gliederungen.gliederung[1].letzte_zeile, 88);
        // In the truncated case just the final line is missing and everything before it reads
        // well. The text survives only if nothing is taken over before the whole file has been
        // read.
        EXPECT_EQ(Gliederungen.gliederung[1].zeilen[0].TEXT.trimmed(), QStringLiteral("im Speicher"));
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Kontenarten"));
        EXPECT_EQ(meldungen_.meldungen()[0].stil, MB_KRITISCH);
        EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(QStringLiteral("KONTEN.ART")));
    }
}

// A second handle holds the lock while the store and then the load run into it. Each must fail
// with one message, leaving the file and the memory unchanged.
TEST_F(GliederungTest, GesperrteDateiWirdNichtUeberschrieben) {
    ASSERT_TRUE(kontenarten_speichern());
    const QString pfad = kontenarten_pfad();
    const QByteArray vorher = datei_lesen(pfad);
    Satzdatei andere;
    andere.oeffnen(pfad, 1, false);
    // Stays in effect to the end of the test and so covers both attempts that meet the lock.
    const KurzeSperrwartezeit kurz;
    andere.sperren();
    // Makes memory differ from the file; without that, a store that did go through would write the
    // same bytes and pass unnoticed.
    Gliederungen.gliederung[0].zeilen[0].TEXT = kontenart_text(QStringLiteral("neu"));
    EXPECT_FALSE(kontenarten_speichern());
    EXPECT_EQ(datei_lesen(pfad), vorher);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Disk-Fehler !"));
    EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(QStringLiteral("konnte nicht gespeichert werden")));

    // Reading waits for the lock as well and reports that it could not read.
    meldungen_.leeren();
    kontenarten_laden();
    EXPECT_EQ(Gliederungen.gliederung[0].zeilen[0].TEXT.trimmed(), QStringLiteral("neu"));
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(QStringLiteral("konnte nicht gelesen werden")));

    andere.entsperren();
    andere.schliessen();
    meldungen_.leeren();
    // The same call succeeds once the lock is gone, so the earlier failure left nothing behind
    // that blocks it.
    EXPECT_TRUE(kontenarten_speichern());
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

TEST_F(GliederungTest, FehlenderJahresordnerWirdGemeldet) {
    // Storing does not create the folder of the year; its absence is reported like any other
    // failed write.
    QDir(Mandantenkontext.Jahresordner).removeRecursively();
    EXPECT_FALSE(kontenarten_speichern());
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Disk-Fehler !"));
}

// The text form has no header: 123 structure lines with ten fields each make 1230 lines. Each
// names the structure line first and the structure second, and numbers have a blank in the place
// of the sign but none behind.
TEST_F(GliederungTest, TextexportDerStandardgliederung) {
    Exportgliederung.gliederung = Gliederungen.gliederung;
    const QString name = programmordner() + QStringLiteral("FIRMA/TEXT");
    ASSERT_TRUE(gliederung_als_text_exportieren(name));
    const QStringList z = datei_zeilen(datei_lesen(name + QStringLiteral(".ART")));
    ASSERT_EQ(z.size(), 1230);
    EXPECT_EQ(z[0], QStringLiteral("KONTEN_ART( 0, 0).TEXT=\"(1) AKTIV") + QString(31, QLatin1Char(' ')) + "\"");
    EXPECT_EQ(z[1], "KONTEN_ART( 0, 0).ART= 0");
    EXPECT_EQ(z[2], "KONTEN_ART( 0, 0).ART2=\"00001\"");
    EXPECT_EQ(z[3], "KONTEN_ART( 0, 0).ART3= 0");
    EXPECT_EQ(z[4], "KONTEN_ART( 0, 0).INFO=\"" +
                        text_fest(QString::fromUtf8("Gliederung für alle AKTIV-Konten"), 160) + "\"");
    EXPECT_EQ(z[5], "KONTEN_ART( 0, 0).KOMMENTAR= 4");
    EXPECT_EQ(z.mid(6, 4), (QStringList{"KONTEN_ART( 0, 0).BERECHNUNG= 0", "KONTEN_ART( 0, 0).INDEX1= 0",
                                        "KONTEN_ART( 0, 0).pos_kontenplan= 0", "KONTEN_ART( 0, 0).INDEX3= 0"}));
    EXPECT_EQ(z[29], "KONTEN_ART( 2, 0).INDEX3=-1");
    // Structure 1 begins after the 34 * 10 lines of structure 0.
    EXPECT_EQ(z[340], "KONTEN_ART( 0, 1).TEXT=\"(1) AKTIV" + QString(31, QLatin1Char(' ')) + "\"");
    EXPECT_EQ(z.last(), "KONTEN_ART( 88, 1).INDEX3= 0");
    // 340 + 88 * 10 + 8 = 1228, the line before the last.
    EXPECT_EQ(z[1229 - 1], "KONTEN_ART( 88, 1).pos_kontenplan= 88");
}

// The structures in the file come from Exportgliederung, but reservezahl and the chosen structure
// come from Gliederungen; the import puts them back on the same two sides, the choice into
// angezeigte_gliederung.
TEST_F(GliederungTest, ExportUndImportGebenDieselbeGliederung) {
    Exportgliederung.gliederung = Gliederungen.gliederung;
    Exportgliederung.gliederung[0].letzte_zeile = 2;
    Exportgliederung.gliederung[1].zeilen[4].INFO = kontenart_info(QStringLiteral("Info mit \"Anführung\""));
    Exportgliederung.gliederung[1].zeilen[4].BERECHNUNG = 3;
    Gliederungen.aktive_gliederung = 0;
    const ExportgliederungSatz vorher = Exportgliederung;
    // The point in the folder name would mislead a search for the extension that looks at the
    // whole path.
    QDir().mkpath(programmordner() + "FIRMA/ab.ge");
    ASSERT_TRUE(gliederung_exportieren(programmordner() + QStringLiteral("FIRMA/ab.ge/MUSTER")));
    const QString datei = programmordner() + QStringLiteral("FIRMA/ab.ge/MUSTER.ART");
    EXPECT_EQ(datei_zeilen(datei_lesen(datei)).size(), 6 + (3 + 89) * 10);
    EXPECT_EQ(datei_zeilen(datei_lesen(datei)).mid(1, 5), (QStringList{" 2 ", " 88 ", " 33 ", " 87 ", " 0 "}));

    // Both targets are changed, so the values checked after the import must have been read from
    // the file.
    Exportgliederung = ExportgliederungSatz();
    Gliederungen.gliederung[0].reservezahl = 1;
    // Another extension is replaced; a point in a folder name is no extension.
    EXPECT_EQ(gliederungsdatei_name(programmordner() + "FIRMA/ab.ge/MUSTER.TXT"), datei);
    EXPECT_EQ(gliederungsdatei_name(programmordner() + "FIRMA/ab.ge/MUSTER"), datei);
    int filter = 0;
    // The chooser answers with a .TXT name that does not exist; the import succeeds only because
    // it turns the name into MUSTER.ART.
    dateiwahl_antwortet(programmordner() + "FIRMA/ab.ge/MUSTER.TXT", nullptr, &filter);
    ASSERT_TRUE(gliederung_importieren(nullptr));
    EXPECT_EQ(filter, 11);
    EXPECT_EQ(Exportgliederung.angezeigte_gliederung, 0);
    EXPECT_EQ(Gliederungen.gliederung[0].reservezahl, 33);
    for (int s = 0; s < 2; ++s)
        EXPECT_TRUE(gleiche_gliederung(Exportgliederung.gliederung[static_cast<size_t>(s)],
                                       vorher.gliederung[static_cast<size_t>(s)]));
    // The structure shown follows the file's line 6.
    Gliederungen.aktive_gliederung = 1;
    ASSERT_TRUE(gliederung_exportieren(programmordner() + QStringLiteral("FIRMA/ab.ge/MUSTER")));
    // The chooser set above is still in place and answers again.
    ASSERT_TRUE(gliederung_importieren(nullptr));
    EXPECT_EQ(Exportgliederung.angezeigte_gliederung, 1);
}

// A cancelled choice and a file or folder that does not exist end without a message; a file that
// is there but cannot be used brings one. The export copy keeps its text in each case.
TEST_F(GliederungTest, ImportOhneDateiAendertNichts) {
    Exportgliederung.gliederung[0].zeilen[0].TEXT = kontenart_text(QStringLiteral("bisher"));
    struct {
        const char* name;
        QString gewaehlt;
        int meldungen;
    } faelle[] = {{"abgebrochen", QString(), 0},
                  {"fehlende Datei", programmordner() + "FIRMA/FEHLT.ART", 0},
                  {"fehlender Ordner", programmordner() + "NIRGENDS/X.ART", 0},
                  {"beschaedigt", programmordner() + "FIRMA/KAPUTT.ART", 1}};
    // Names 300 as the last line index of structure 0 and ends right after the header.
    datei_anlegen("FIRMA/KAPUTT.ART", zeilen_bytes({"KONTENARTEN5", " 300 ", " 2 ", " 1 ", " 1 ", " 0 "}));
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        meldungen_.leeren();
        dateiwahl_antwortet(f.gewaehlt);
        EXPECT_FALSE(gliederung_importieren(nullptr));
        EXPECT_EQ(Exportgliederung.gliederung[0].zeilen[0].TEXT.trimmed(), QStringLiteral("bisher"));
        EXPECT_EQ(meldungen_.meldungen().size(), f.meldungen);
    }
}

// The question comes first and the chooser only after a yes; the structures of the year are
// replaced only when the chosen file was read. The test goes through yes with a cancelled choice,
// no, and yes with a file.
TEST_F(GliederungTest, UebernahmeNurEinerVollstaendigGelesenenDatei) {
    // The export copy holds something else than the year; a cancelled choice must not bring it in.
    Exportgliederung.gliederung[0].letzte_zeile = 0;
    Exportgliederung.gliederung[1].letzte_zeile = 0;
    // The state before any call, to compare with after the cancelled choice.
    const GliederungenSatz jahr = Gliederungen;

    int aufrufe = 0;
    dateiwahl_antwortet(QString(), &aufrufe);
    meldungen_.antworten({ANTWORT_JA});
    EXPECT_FALSE(gliederung_uebernehmen(nullptr));
    EXPECT_EQ(aufrufe, 1);
    // The export copy has 0 here, so 88 shows that it was not copied in after the cancelled
    // choice.
    EXPECT_EQ(Gliederungen.gliederung[1].letzte_zeile, 88);
    EXPECT_TRUE(gleiche_gliederung(Gliederungen.gliederung[0], jahr.gliederung[0]));
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("neue Gliederung"));
    EXPECT_EQ(meldungen_.meldungen()[0].stil, MB_JANEIN + MB_FRAGE);
    EXPECT_EQ(meldungen_.meldungen()[0].text,
              QString::fromUtf8("Sind Sie sicher, daß Sie eine externe Gliederung übernehmen wollen ? Bedenken Sie, "
                                "die alte Gliederung wird gelöscht !"));

    // No: not even the dialog.
    meldungen_.antworten({ANTWORT_NEIN});
    EXPECT_FALSE(gliederung_uebernehmen(nullptr));
    // Still 1 from the first call: after a no the chooser is not opened.
    EXPECT_EQ(aufrufe, 1);

    // Yes and a file: both structures come from the file, the structure in force stays.
    Gliederungsdatei d;
    d.gliederung = Gliederungen.gliederung;
    d.gliederung[0].letzte_zeile = 5;
    d.gliederung[1].letzte_zeile = 3;
    d.gliederung[1].zeilen[3].TEXT = kontenart_text(QStringLiteral("fremd"));
    d.reservezahl = {33, 87};
    // Differs from the active structure 1 on purpose; the check after the takeover shows that the
    // file's choice is not adopted.
    d.auswahl = 0;
    datei_anlegen("FIRMA/FREMD.ART", zeilen_bytes(gliederungsdatei_zeilen(d)));
    dateiwahl_antwortet(programmordner() + "FIRMA/FREMD.ART", &aufrufe);
    meldungen_.antworten({ANTWORT_JA});
    EXPECT_TRUE(gliederung_uebernehmen(nullptr));
    EXPECT_EQ(Gliederungen.aktive_gliederung, 1);
    EXPECT_EQ(Gliederungen.gliederung[0].letzte_zeile, 5);
    EXPECT_EQ(Gliederungen.gliederung[1].letzte_zeile, 3);
    EXPECT_EQ(Gliederungen.gliederung[1].zeilen[3].TEXT.trimmed(), QStringLiteral("fremd"));
    // The year's file is not written here.
    EXPECT_FALSE(datei_existiert(jahrespfad(QStringLiteral("KONTEN.ART"))));
}

namespace {

// Reads the text export back: every key of every line into the two structures. False on a
// line of another form.
bool textexport_lesen(const QStringList& zeilen, std::array<Gliederung, 2>& ziel) {
    // The field name stops at the first equals sign, so the value may contain more of them. A
    // blank is required before the line number, the place of its sign.
    static const QRegularExpression form(QStringLiteral("^KONTEN_ART\\( (\\d+), ([01])\\)\\.(\\w+)=(.*)$"));
    // -1 stands for no line seen yet; a structure that does not occur in the text keeps it.
    for (Gliederung& g : ziel) g.letzte_zeile = -1;
    for (const QString& z : zeilen) {
        const QRegularExpressionMatch m = form.match(z);
        if (!m.hasMatch()) return false;
        const int i = m.captured(1).toInt();
        Gliederung& g = ziel[static_cast<size_t>(m.captured(2).toInt())];
        // Must come before the access to zeilen below, which has no range check of its own.
        if (i >= GLIEDERUNG_ZEILEN) return false;
        // The highest index seen becomes the last line, whatever the order of the lines.
        g.letzte_zeile = std::max<int16_t>(g.letzte_zeile, static_cast<int16_t>(i));
        KontenartSatz& s = g.zeilen[static_cast<size_t>(i)];
        const QString schluessel = m.captured(3);
        QString wert = m.captured(4);
        const bool text = schluessel == "TEXT" || schluessel == "ART2" || schluessel == "INFO";
        if (text) {
            if (!wert.startsWith('"') || !wert.endsWith('"')) return false;
            // Takes off the outer quotation marks only. Those inside the text are written as they
            // are, so "Zitat "mit"" gives Zitat "mit".
            wert = wert.mid(1, wert.size() - 2);
        } else if (wert != zahl_text(zahl_lesen(wert))) {
            return false;  // an integer in the number form without the trailing blank
        }
        // Also worked out for text values, where it goes unused.
        const int16_t zahl = static_cast<int16_t>(wert.trimmed().toInt());
        // Ten field names are known; any other makes the whole read fail.
        if (schluessel == "TEXT")
            s.TEXT = wert;
        else if (schluessel == "ART")
            s.ART = zahl;
        else if (schluessel == "ART2")
            s.ART2 = wert;
        else if (schluessel == "ART3")
            s.ART3 = zahl;
        else if (schluessel == "INFO")
            s.INFO = wert;
        else if (schluessel == "KOMMENTAR")
            s.KOMMENTAR = zahl;
        else if (schluessel == "BERECHNUNG")
            s.BERECHNUNG = zahl;
        else if (schluessel == "INDEX1")
            s.INDEX1 = zahl;
        else if (schluessel == "pos_kontenplan")
            s.pos_kontenplan = zahl;
        else if (schluessel == "INDEX3")
            s.INDEX3 = zahl;
        else
            return false;
    }
    return true;
}

}  // namespace

// Reads the text export back with textexport_lesen and compares both structures, using values that
// strain the form: quotation marks and an equals sign inside a text, umlauts, the lowest 16-bit
// number and a short ART2.
TEST_F(GliederungTest, TextexportGibtJedesFeldWieder) {
    Exportgliederung.gliederung = Gliederungen.gliederung;
    Gliederung& e = Exportgliederung.gliederung[1];
    e.zeilen[7].TEXT = kontenart_text(QString::fromUtf8("Zitat \"mit\" = Zeichen äöü"));
    e.zeilen[7].INDEX1 = -32768;
    e.zeilen[7].BERECHNUNG = 3;
    e.zeilen[8].pos_kontenplan = -1;
    e.zeilen[9].ART2 = kontenart_kennung(QStringLiteral("7"));
    Exportgliederung.gliederung[0].letzte_zeile = 0;
    const QString name = programmordner() + QStringLiteral("FIRMA/RUND");
    ASSERT_TRUE(gliederung_als_text_exportieren(name));
    QStringList zeilen;
    ASSERT_TRUE(textdatei_lesen(name + QStringLiteral(".ART"), zeilen));
    ASSERT_EQ(zeilen.size(), (1 + 89) * 10);

    std::array<Gliederung, 2> gelesen;
    ASSERT_TRUE(textexport_lesen(zeilen, gelesen));
    for (int s = 0; s < 2; ++s)
        EXPECT_TRUE(
            gleiche_gliederung(gelesen[static_cast<size_t>(s)], Exportgliederung.gliederung[static_cast<size_t>(s)]))
            << s;
    EXPECT_EQ(gelesen[1].zeilen[7].INDEX1, -32768);
}
