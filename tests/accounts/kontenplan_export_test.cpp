// The export chart file .KPL: its lines, the round trip, the older tags and damaged files.
#include "kontentest.h"

#include "erwartung.h"
#include "platform/codepage.h"
#include "platform/laufzeit.h"

#include <QDir>
#include <QFile>

namespace {
// These tests write and read the whole chart of export accounts through one text file with CR LF
// line ends. The fixture fills cells of the global Exportkontentabelle; kontenplan_schreiben turns
// table and Kontenplantext into lines, and kontenplan_laden puts such lines back. Other tests
// build files by hand with zeilen, to feed the loader older tags and broken content. The last test
// leaves files aside and edits, exchanges and deletes cells in memory. The table is shared state,
// so what a test put into a cell earlier decides what it may expect there later.
class KontenplanDatei : public KontenTest {
protected:
    QString kpl(const QString& name) const { return programmordner() + name; }
    // Fills one cell with recognisable values, so that a field written or read in the wrong place
    // shows up. Texts go through text_fest because the table holds them at fixed width: "1200"
    // becomes "1200 ". Art2 is negative to cover the sign in the number format.
    static void exportkonto(int klasse, int slot, const QString& nummer, const QString& kurz) {
        // The table is indexed class first, then slot, while the file runs through the slots
        // outside and the classes inside.
        KontoSatz& k = Exportkontentabelle[static_cast<size_t>(klasse)][static_cast<size_t>(slot)];
        k.Nummer = text_fest(nummer, 5);
        k.Kurzzeichen = text_fest(kurz, 5);
        k.Namen1 = text_fest(QStringLiteral("Kasse"), 40);
        k.Namen2 = text_fest(QString(), 40);
        k.Namen3 = text_fest(QStringLiteral("drei"), 40);
        k.Unterkonto = text_fest(QStringLiteral("1000"), 5);
        k.Anlegen = QStringLiteral("24.12.19");
        k.Klasse = static_cast<int16_t>(klasse);
        // 1 marks the cell as occupied; a deleted or unused cell has 0 here.
        k.Frei = 1;
        k.Art1 = 7;
        k.Art2 = -1;
        k.Art3 = 42;
        k.Erloeskonto = text_fest(QStringLiteral("8400"), 5);
        k.UStKennung = 51;
        k.UStSpalte = 1;
    }
    // Joins lines as the file holds them: each in the ANSI code page, each closed by CR LF, the
    // last one too. It does no padding, so the loader receives texts shorter than their fields.
    QByteArray zeilen(const QStringList& z) {
        QByteArray b;
        for (const QString& s : z) b += text_nach_ansi(s) + "\r\n";
        return b;
    }
};
}  // namespace

TEST_F(KontenplanDatei, DateiZeilenBytegenau) {
    exportkonto(1, 0, QStringLiteral("1200"), QStringLiteral("KAS"));
    Kontenplantext = QStringLiteral("Plan für Ärzte");
    // The name comes with another extension on purpose: the writer replaces .TXT by .KPL and
    // leaves no file under the name it was given.
    ASSERT_TRUE(kontenplan_schreiben(kpl(QStringLiteral("PLAN.TXT"))));
    EXPECT_FALSE(QFile::exists(kpl(QStringLiteral("PLAN.TXT"))));
    const QByteArray b = datei_lesen(kpl(QStringLiteral("PLAN.KPL")));
    const QList<QByteArray> z = b.split('\n');
    // Four head lines, then 331 slots times 10 classes times 15 lines, which is 49650, give 49654.
    // Splitting at LF adds one empty piece after the last line end.
    ASSERT_EQ(z.size(), 49654 + 1);  // the last line ends with CR LF
    EXPECT_TRUE(z.last().isEmpty());
    EXPECT_EQ(z[0], "KONTENPLAN-2.0\r");
    // The two counts are the highest indexes, not quantities: 330 stands for slots 0 to 330 and 9
    // for classes 0 to 9. A number that is not negative carries a leading blank, and a minus sign
    // takes that blank's place.
    EXPECT_EQ(z[1], " 330\r");
    EXPECT_EQ(z[2], " 9\r");
    // Umlauts are single bytes in the file. Each hex escape ends by itself, because the r that
    // follows is no hex digit.
    EXPECT_EQ(z[3], "Plan f\xFCr \xC4rzte\r");
    // Slot 0 outer, class inner: class 0 of slot 0 is never set (NUL texts), class 1 follows.
    EXPECT_EQ(z[4], QByteArray(5, '\0') + "\r");
    EXPECT_EQ(z[4 + 7], " 0\r");  // Klasse
    const int c1 = 4 + 15;
    const QList<QByteArray> block = z.mid(c1, 15);
    // The order of these 15 lines is the file format, so moving one breaks existing files. Texts
    // keep their padding blanks. The last three lines, from the 8400 on, are the ones a 1.0 file
    // does not have.
    const QList<QByteArray> erwartet = {"1200 \r",
                                        "KAS  \r",
                                        "Kasse" + QByteArray(35, ' ') + "\r",
                                        QByteArray(40, ' ') + "\r",
                                        "drei" + QByteArray(36, ' ') + "\r",
                                        "1000 \r",
                                        "24.12.19\r",
                                        " 1\r",
                                        " 1\r",
                                        " 7\r",
                                        "-1\r",
                                        " 42\r",
                                        "8400 \r",
                                        " 51\r",
                                        " 1\r"};
    EXPECT_EQ(block, erwartet);
}

// A small export chart byte for byte as tests/testdaten/kontenplan/KLEIN.KPL holds it: the
// tag, the counts and the description with its umlauts, every cell of the 330 slots and 10
// classes in slot-major order (the untouched ones with their NUL texts), an account in the
// first and the last class with negative and wide numbers, a deleted cell.
TEST_F(KontenplanDatei, KleinerPlanWieErwartet) {
    exportkonto(1, 0, QStringLiteral("1200"), QStringLiteral("KAS"));
    // Four letters in a field of five, so one blank follows them. In UTF-8 they would take eight
    // bytes, in the ANSI file they take four.
    exportkonto(9, SLOTS - 1, QStringLiteral("99999"), QStringLiteral("ÄÖÜß"));
    KontoSatz& k = Exportkontentabelle[9][SLOTS - 1];
    k.Namen2 = text_fest(QStringLiteral("Größte Nummer, zweite Zeile"), 40);
    // This and Art3 below are the two ends of the signed 16-bit range.
    k.Art1 = -32768;
    k.Art3 = 32767;
    k.UStKennung = 113;
    exportkonto(0, 5, QStringLiteral("0005"), QStringLiteral("WEG"));
    // The cell is filled first and then deleted, since deleting keeps some fields, such as
    // Erloeskonto. A deleted cell therefore differs in the file from one that was never touched.
    exportkonto_loeschen(0, 5);
    Kontenplantext = QStringLiteral("Plan für Ärzte & Zahnärzte, 100 % ~");
    ASSERT_TRUE(kontenplan_schreiben(kpl(QStringLiteral("KLEIN"))));
    EXPECT_TRUE(wie_erwartet(datei_lesen(kpl(QStringLiteral("KLEIN.KPL"))), QStringLiteral("kontenplan/KLEIN.KPL")));
}

TEST_F(KontenplanDatei, RundreiseGibtJedesFeldWieder) {
    exportkonto(1, 0, QStringLiteral("1200"), QStringLiteral("KAS"));
    exportkonto(9, 330, QStringLiteral("9999"), QStringLiteral("END"));
    Kontenplantext = QStringLiteral("Beschreibung");
    // A full copy of the table, taken before it is wiped, to compare with after loading.
    const Kontenplantabelle vorher = Exportkontentabelle;
    // The writer does not create the folder; it returns false and reports. The dot in the folder
    // name also checks that the extension is looked for behind the last separator.
    ASSERT_TRUE(kontenplan_schreiben(kpl(QStringLiteral("A.B/PLAN"))) == false);  // folder missing: reported
    EXPECT_FALSE(meldungen_.meldungen().isEmpty());
    QDir().mkpath(kpl(QStringLiteral("A.B")));
    ASSERT_TRUE(kontenplan_schreiben(kpl(QStringLiteral("A.B/PLAN.TXT"))));
    EXPECT_TRUE(QFile::exists(kpl(QStringLiteral("A.B/PLAN.KPL"))));
    // Without wiping table and description, the checks after loading would pass on the old values
    // even if the loader did nothing.
    for (auto& klasse : Exportkontentabelle)
        for (auto& k : klasse) k = KontoSatz();
    Kontenplantext.clear();
    // A variable is needed here, because the loader changes the name it is given: it comes back
    // without its extension.
    QString name = kpl(QStringLiteral("A.B/PLAN.KPL"));
    ASSERT_TRUE(kontenplan_laden(name));
    EXPECT_EQ(name, kpl(QStringLiteral("A.B/PLAN")));
    EXPECT_EQ(Kontenplantext, QStringLiteral("Beschreibung"));
    const KontoSatz& k = Exportkontentabelle[1][0];
    EXPECT_EQ(k.Nummer, QStringLiteral("1200 "));
    EXPECT_EQ(k.Namen1, text_fest(QStringLiteral("Kasse"), 40));
    EXPECT_EQ(k.Anlegen, QStringLiteral("24.12.19"));
    EXPECT_EQ(k.Art2, -1);
    EXPECT_EQ(k.Art3, 42);
    EXPECT_EQ(k.Erloeskonto, QStringLiteral("8400 "));
    EXPECT_EQ(k.UStKennung, 51);
    EXPECT_EQ(k.UStSpalte, 1);
    // Writing again gives the same bytes.
    const QByteArray erst = datei_lesen(kpl(QStringLiteral("A.B/PLAN.KPL")));
    // Comparing the bytes of two exports covers all cells and fields at once, including the cells
    // whose texts were never set.
    ASSERT_TRUE(kontenplan_schreiben(kpl(QStringLiteral("A.B/ZWEI"))));
    EXPECT_EQ(datei_lesen(kpl(QStringLiteral("A.B/ZWEI.KPL"))), erst);
    // The cell with the highest class and slot is the last one in the file, so it would be wrong
    // if the reading had slipped by a line anywhere.
    EXPECT_EQ(Exportkontentabelle[9][330].Nummer, vorher[9][330].Nummer);
}

TEST_F(KontenplanDatei, AeltereKennungenUndTeilzaehler) {
    // Version 1.0: 12 lines a cell, no description; counts " 10" and " 2".
    exportkonto(0, 0, QStringLiteral("0001"), QStringLiteral("A"));
    // A 1.0 file has no description line, so this text has to survive the loading.
    Kontenplantext = QStringLiteral("bleibt");
    QStringList z = {QStringLiteral("KONTENPLAN-1.0"), QStringLiteral(" 10"), QStringLiteral(" 2")};
    // Both bounds are inclusive, as the counts name the highest index: 11 slots times 3 classes
    // are 33 cells, or 396 lines after the three head lines.
    for (int slot = 0; slot <= 10; ++slot)
        for (int klasse = 0; klasse <= 2; ++klasse)
            z << QStringLiteral("N%1").arg(slot) << QStringLiteral("K") << QStringLiteral("Name") << QString()
              << QString() << QString() << QStringLiteral("01.01.20") << zahl_text(klasse) << QStringLiteral(" 1")
              << QStringLiteral(" 3") << QStringLiteral(" 0") << QStringLiteral(" 4");
    datei_anlegen(QStringLiteral("ALT.KPL"), zeilen(z));
    // These two cells lie just outside the file's counts, one by class and one by slot. Loading
    // must leave them as they are, so a small file merges into the table and does not replace it.
    exportkonto(3, 0, QStringLiteral("3000"), QStringLiteral("EK"));
    exportkonto(0, 11, QStringLiteral("0011"), QStringLiteral(""));
    QString name = kpl(QStringLiteral("ALT"));
    ASSERT_TRUE(kontenplan_laden(name));
    EXPECT_EQ(Kontenplantext, QStringLiteral("bleibt"));
    // The file holds "N0" without blanks; the loader pads it to the field width.
    EXPECT_EQ(Exportkontentabelle[0][0].Nummer, QStringLiteral("N0   "));
    EXPECT_EQ(Exportkontentabelle[2][10].Nummer, QStringLiteral("N10  "));
    EXPECT_EQ(Exportkontentabelle[0][0].Erloeskonto, QStringLiteral("8400 "));  // not in a 1.0 file
    EXPECT_EQ(Exportkontentabelle[0][0].UStKennung, 51);
    // Art3 is the last line of a 1.0 cell. If the loader expected 15 lines a cell, this value and
    // the cells after it would be off.
    EXPECT_EQ(Exportkontentabelle[0][0].Art3, 4);
    EXPECT_EQ(Exportkontentabelle[3][0].Nummer, QStringLiteral("3000 "));   // class 3 outside the counts
    EXPECT_EQ(Exportkontentabelle[0][11].Nummer, QStringLiteral("0011 "));  // slot 11 outside the counts

    // A later version is read as 2.0; a structure file's tag reads nothing and says nothing.
    QStringList neu = {QStringLiteral("KONTENPLAN-3.0"), QStringLiteral(" 0"), QStringLiteral(" 0"),
                       QStringLiteral("Neuer Text")};
    // With both counts at 0 the file still holds one cell, slot 0 of class 0, with the full 15
    // lines.
    neu << QStringLiteral("X1") << QString() << QString() << QString() << QString() << QString() << QString()
        << QStringLiteral(" 0") << QStringLiteral(" 1") << QStringLiteral(" 0") << QStringLiteral(" 0")
        << QStringLiteral(" 0") << QStringLiteral("E1") << QStringLiteral(" 5") << QStringLiteral(" 0");
    datei_anlegen(QStringLiteral("NEU.KPL"), zeilen(neu));
    name = kpl(QStringLiteral("NEU.KPL"));
    ASSERT_TRUE(kontenplan_laden(name));
    EXPECT_EQ(Kontenplantext, QStringLiteral("Neuer Text"));
    EXPECT_EQ(Exportkontentabelle[0][0].Erloeskonto, QStringLiteral("E1   "));
    EXPECT_EQ(Exportkontentabelle[0][0].UStKennung, 5);

    // A foreign tag and a missing file both give false without a message, unlike a damaged chart.
    // The caller can tell these from an error only by the absent message.
    datei_anlegen(QStringLiteral("ART.KPL"), zeilen({QStringLiteral("KONTENARTEN5"), QStringLiteral(" 0")}));
    name = kpl(QStringLiteral("ART"));
    EXPECT_FALSE(kontenplan_laden(name));
    name = kpl(QStringLiteral("FEHLT"));
    EXPECT_FALSE(kontenplan_laden(name));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    // The failed calls left the table as the load before them had set it.
    EXPECT_EQ(Exportkontentabelle[0][0].Nummer, QStringLiteral("X1   "));
}

TEST_F(KontenplanDatei, BeschaedigteDateiAendertNichts) {
    exportkonto(0, 0, QStringLiteral("0001"), QStringLiteral("A"));
    struct Fall {
        const char* name;
        QStringList zeilen;
    };
    // The first two counts are one above the allowed 330 and 9. The short file stops after the
    // first line of its cell. In the last case 99999 stands in the Frei line, beyond what 16 bits
    // hold, and it comes after the readable text "ZZZ".
    const QList<Fall> faelle = {
        {"zu viele Slots", {QStringLiteral("KONTENPLAN-2.0"), QStringLiteral(" 331"), QStringLiteral(" 9"), QString()}},
        {"zu viele Klassen",
         {QStringLiteral("KONTENPLAN-2.0"), QStringLiteral(" 0"), QStringLiteral(" 10"), QString()}},
        {"negativ", {QStringLiteral("KONTENPLAN-2.0"), QStringLiteral("-1"), QStringLiteral(" 0"), QString()}},
        {"zu kurz",
         {QStringLiteral("KONTENPLAN-2.0"), QStringLiteral(" 0"), QStringLiteral(" 0"), QString(),
          QStringLiteral("ZZZ")}},
        {"Zahl zu groß",
         {QStringLiteral("KONTENPLAN-1.0"), QStringLiteral(" 0"), QStringLiteral(" 0"), QStringLiteral("ZZZ"),
          QString(), QString(), QString(), QString(), QString(), QString(), QStringLiteral(" 0"),
          QStringLiteral(" 99999"), QStringLiteral(" 0"), QStringLiteral(" 0"), QStringLiteral(" 0")}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Needed in each round, as the check below expects exactly one message for the case.
        meldungen_.leeren();
        datei_anlegen(QStringLiteral("KAPUTT.KPL"), zeilen(f.zeilen));
        QString name = kpl(QStringLiteral("KAPUTT"));
        EXPECT_FALSE(kontenplan_laden(name));
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        EXPECT_TRUE(meldungen_.meldungen()[0].titel.startsWith(QStringLiteral("KP-Laden: Fehler ! ")));
        EXPECT_TRUE(meldungen_.meldungen()[0].text.startsWith(QStringLiteral("Ein Fehler auf dem Datenträger")));
        // "ZZZ" is read before the fault shows in the last two cases, yet it must not arrive here.
        // The loader may touch the table only once the whole file has proved readable.
        EXPECT_EQ(Exportkontentabelle[0][0].Nummer, QStringLiteral("0001 "));
    }
}

// A dot in a folder name is no extension. Slash and backslash both count as separators, else the
// third path would be cut to "C:\A".
TEST_F(KontenplanDatei, EndungNurImLetztenTeil) {
    EXPECT_EQ(ohne_endung(QStringLiteral("/a/A.B/PLAN.TXT")), QStringLiteral("/a/A.B/PLAN"));
    EXPECT_EQ(ohne_endung(QStringLiteral("/a/A.B/PLAN")), QStringLiteral("/a/A.B/PLAN"));
    EXPECT_EQ(ohne_endung(QStringLiteral("C:\\A.B\\PLAN")), QStringLiteral("C:\\A.B\\PLAN"));
}

TEST_F(KontenplanDatei, BearbeitenPrueftNummernUndSystemkonten) {
    exportkontenplan_uebernehmen();  // an empty chart
    Exportkontoeingabe e;
    e.Nummer = QStringLiteral("1200");
    e.Kurzzeichen = QStringLiteral("KAS");
    e.Erloeskonto = QStringLiteral("8400");
    e.Art1 = 3;
    e.Art3 = 5;
    e.UstZeilennummer = 12;
    // The cell address supplies the class, and the call itself marks the cell as occupied. The
    // entered UstZeilennummer 12 ends up in UStKennung.
    ASSERT_TRUE(exportkonto_aendern(1, 4, e));
    const KontoSatz& k = Exportkontentabelle[1][4];
    EXPECT_EQ(k.Frei, 1);
    EXPECT_EQ(k.Klasse, 1);
    EXPECT_EQ(k.Erloeskonto, QStringLiteral("8400 "));
    EXPECT_EQ(k.UStKennung, 12);
    // The same cell may keep its number; another cell may not take it, nor its short code.
    EXPECT_TRUE(exportkonto_aendern(1, 4, e));
    EXPECT_FALSE(exportkonto_aendern(2, 0, e));
    Exportkontoeingabe f = e;
    // Numbers and short codes share one name space: "KAS" is the short code of the first account,
    // so it cannot serve as a number. The short code is emptied so that the number alone causes
    // the refusal.
    f.Nummer = QStringLiteral("KAS");
    f.Kurzzeichen = QString();
    EXPECT_FALSE(exportkonto_aendern(2, 0, f));
    f.Nummer = QStringLiteral("12/3");
    EXPECT_FALSE(exportkonto_aendern(2, 0, f));
    f.Nummer = QString();
    EXPECT_FALSE(exportkonto_aendern(2, 0, f));
    EXPECT_EQ(Exportkontentabelle[2][0].Frei, 0);
    // Four calls were refused: the taken number, the taken short code, the slash and the empty
    // number. The first three each left one message.
    EXPECT_EQ(meldungen_.meldungen().size(), 3);  // the empty number fails without a message

    // System accounts are neither source nor target of an exchange.
    EXPECT_FALSE(exportkonten_tauschen(8, 0, 1, 9));
    // The source is an ordinary account in this and the next call, so the refusal comes from the
    // target cell.
    EXPECT_FALSE(exportkonten_tauschen(1, 4, 3, 0));
    EXPECT_FALSE(exportkonten_tauschen(1, 4, 8, 1));
    ASSERT_TRUE(exportkonten_tauschen(1, 4, 2, 7));
    EXPECT_EQ(Exportkontentabelle[2][7].Nummer, QStringLiteral("1200 "));
    // After an exchange the Klasse field can thus differ from the row the cell stands in.
    EXPECT_EQ(Exportkontentabelle[2][7].Klasse, 1);  // the cells change places whole
    EXPECT_EQ(Exportkontentabelle[1][4].Frei, 0);

    exportkonto_loeschen(2, 7);
    EXPECT_EQ(Exportkontentabelle[2][7].Frei, 0);
    // Deleting sets Klasse to the row again, from the 1 brought along by the exchange to 2.
    EXPECT_EQ(Exportkontentabelle[2][7].Klasse, 2);
    EXPECT_EQ(Exportkontentabelle[2][7].Erloeskonto, QStringLiteral("8400 "));  // kept
    exportkontenplan_leeren();
    // Emptying leaves five blanks, not an empty string, so the fixed width also holds for unused
    // cells.
    EXPECT_EQ(Exportkontentabelle[2][7].Nummer, QStringLiteral("     "));
}
