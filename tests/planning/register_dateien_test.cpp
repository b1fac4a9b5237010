// The register files .VER, .ZEI and .FRE: their bytes, the round trip, older versions,
// other tags, damaged files, the remark of several lines and the change of the client.
#include "registertest.h"

#include "platform/laufzeit.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace {

// Checks how the registers of contracts, magazines and exemption orders go to disk and back. Most
// tests join raw lines into a file, read it into the global list, store the list again and compare
// bytes, entries and messages. The lists and the message recorder keep their content between
// steps, so they are emptied wherever a later check must not see an earlier result. Two groups
// work without files: the conversion of day numbers and the coding of line breaks in remarks.
class Registerdateien : public RegisterTest {};

// Slot 0 of a contract file: three empty texts and nine zeros.
QList<QByteArray> leerer_vertrag() { return {"", "", "", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0"}; }

// Every line ends in CR LF, the last one too, so the number of line ends equals the number of
// lines.
QByteArray bytes_aus(const QList<QByteArray>& zeilen) {
    QByteArray b;
    for (const QByteArray& z : zeilen) b += z + "\r\n";
    return b;
}

TEST_F(Registerdateien, VertragsdateiBytegenauUndZurueck) {
    // A reference to the global list, so after the list is emptied and read again the checks below
    // see the new content.
    Vertragsliste& liste = vertragsliste(Vertragsart::Versicherungen);
    liste.Anzahl = 1;
    // Entries start at 1. Slot 0 is written to the file as well but is not part of the count.
    VertragSatz& s = liste.Slots[1];
    // The umlaut and the euro sign show the encoding: one byte each, C4 and 80, as in
    // Windows-1252.
    s.Name = QStringLiteral("Ärzte-Versicherung €");
    // The two trailing blanks must survive the store and the reading.
    s.Gesellschaft = QStringLiteral("Gesellschaft  ");
    s.Vertragsnummer = QStringLiteral("V-42");
    // Numbers are written with a place for the sign and without a leading zero: 12.5 becomes "
    // 12.5", 0.5 becomes " .5" and -1 becomes "-1".
    s.Beitrag = 12.5;
    s.Jahresbeitrag = 150;
    s.Zahlperiode = 1;
    s.Beginn = 45292;  // 01.01.2024
    s.Ende = 45657;    // 31.12.2024
    s.Reserve = 0.5;
    // With these three a record has nine numbers after its three texts, twelve lines in all.
    s.Frei = {-1, 0, 7};
    ASSERT_TRUE(vertraege_speichern(Vertragsart::Versicherungen, vertraege_pfad(Vertragsart::Versicherungen)));
    // The head is the register's tag and then the count, which has a blank on both sides.
    QList<QByteArray> z = {"VERSICHERUNGEN1", " 1 "};
    z += leerer_vertrag();
    z += QList<QByteArray>{"\xC4rzte-Versicherung \x80",
                           "Gesellschaft  ",
                           "V-42",
                           " 12.5",
                           " 150",
                           " 1",
                           " 45292",
                           " 45657",
                           " .5",
                           "-1",
                           " 0",
                           " 7"};
    const QByteArray erwartet = bytes_aus(z);
    ASSERT_EQ(datei(QStringLiteral("VERSICHE.VER")), erwartet);

    // Read into an empty list and stored again: the same bytes.
    listen_leeren();
    vertraege_lesen(Vertragsart::Versicherungen, ordner(), QStringLiteral("VERSICHE"));
    ASSERT_EQ(liste.Anzahl, 1);
    EXPECT_EQ(liste.Slots[1].Name, QStringLiteral("Ärzte-Versicherung €"));
    EXPECT_EQ(liste.Slots[1].Frei[0], -1);
    // Removed first, so that the comparison cannot pass on the old file if the store wrote
    // nothing.
    QFile::remove(ordner() + QStringLiteral("VERSICHE.VER"));
    ASSERT_TRUE(vertraege_speichern(Vertragsart::Versicherungen, vertraege_pfad(Vertragsart::Versicherungen)));
    EXPECT_EQ(datei(QStringLiteral("VERSICHE.VER")), erwartet);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());

    // An empty register still holds slot 0: 14 lines.
    liste = Vertragsliste{};
    liste.Herkunft = register_herkunft(ordner(), QStringLiteral("SPAREN"));
    ASSERT_TRUE(vertraege_speichern(Vertragsart::Sparen, vertraege_pfad(Vertragsart::Sparen)));
    EXPECT_EQ(datei(QStringLiteral("SPAREN.VER")), bytes_aus(QList<QByteArray>{"Sparen1", " 0 "} + leerer_vertrag()));
}

TEST_F(Registerdateien, JedesRegisterLiestNurSeineKennung) {
    // One valid content serves all three files, so what differs between the cases is the tag
    // against the register that reads it.
    QList<QByteArray> z = {"Bausparen1", " 1 "};
    z += leerer_vertrag();
    z += QList<QByteArray>{"Bausparkasse", "", "", " 100", " 400", " 5", " 0", " 0", " 0", " 0", " 0", " 0"};
    datei_schreiben(QStringLiteral("BAUSPARE.VER"), bytes_aus(z));
    datei_schreiben(QStringLiteral("VERSICHE.VER"), bytes_aus(z));  // another register's tag
    z[0] = "bausparen1";
    datei_schreiben(QStringLiteral("SPAREN.VER"), bytes_aus(z));  // the case differs

    vertraege_lesen(Vertragsart::Bausparen, ordner(), QStringLiteral("BAUSPARE"));
    vertraege_lesen(Vertragsart::Versicherungen, ordner(), QStringLiteral("VERSICHE"));
    vertraege_lesen(Vertragsart::Sparen, ordner(), QStringLiteral("SPAREN"));
    // Each file announces one entry; a count of 0 therefore shows that the tag was refused, not
    // that the file was empty.
    ASSERT_EQ(vertragsliste(Vertragsart::Bausparen).Anzahl, 1);
    EXPECT_EQ(vertragsliste(Vertragsart::Bausparen).Slots[1].Jahresbeitrag, 400);
    EXPECT_EQ(vertragsliste(Vertragsart::Versicherungen).Anzahl, 0);
    EXPECT_EQ(vertragsliste(Vertragsart::Sparen).Anzahl, 0);
    // A wrong tag is passed over silently, unlike the damaged content in the next test.
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

TEST_F(Registerdateien, BeschaedigteDateiWirdGemeldetUndNichtGelesen) {
    // A valid file with the entry "Alt", read before each damaged one so that the list has
    // something to keep.
    const QByteArray gut =
        bytes_aus(QList<QByteArray>{"VERSICHERUNGEN1", " 1 "} + leerer_vertrag() +
                  QList<QByteArray>{"Alt", "", "", " 1", " 1", " 0", " 0", " 0", " 0", " 0", " 0", " 0"});
    // Each case breaks one rule. A count of 2 needs slots 0 to 2, which is 36 lines, where the
    // file has 12. The 70000 stands in the sixth line of its record, the Zahlperiode, and is too
    // large for that field.
    const struct {
        const char* fall;
        QByteArray inhalt;
    } faelle[] = {
        {"count above 100", bytes_aus(QList<QByteArray>{"VERSICHERUNGEN1", " 101 "} + leerer_vertrag())},
        {"negative count", bytes_aus(QList<QByteArray>{"VERSICHERUNGEN1", "-1 "} + leerer_vertrag())},
        {"lines missing", bytes_aus(QList<QByteArray>{"VERSICHERUNGEN1", " 2 "} + leerer_vertrag())},
        {"number beyond its field",
         bytes_aus(QList<QByteArray>{"VERSICHERUNGEN1", " 1 "} + leerer_vertrag() +
                   QList<QByteArray>{"Neu", "", "", " 1", " 1", " 70000", " 0", " 0", " 0", " 0", " 0", " 0"})},
    };
    for (const auto& f : faelle) {
        listen_leeren();
        datei_schreiben(QStringLiteral("VERSICHE.VER"), gut);
        vertraege_lesen(Vertragsart::Versicherungen, ordner(), QStringLiteral("VERSICHE"));
        ASSERT_EQ(vertragsliste(Vertragsart::Versicherungen).Anzahl, 1) << f.fall;
        // Cleared after the valid file was read, so the single message counted below belongs to
        // the damaged one.
        meldungen_.leeren();
        datei_schreiben(QStringLiteral("VERSICHE.VER"), f.inhalt);
        vertraege_lesen(Vertragsart::Versicherungen, ordner(), QStringLiteral("VERSICHE"));
        // The list keeps what it held; the file is named as damaged.
        const Vertragsliste& liste = vertragsliste(Vertragsart::Versicherungen);
        EXPECT_EQ(liste.Anzahl, 1) << f.fall;
        // The last case names its record "Neu": finding "Alt" proves that no part of a damaged
        // file reaches the list, even when the fault lies late in it.
        EXPECT_EQ(liste.Slots[1].Name, QStringLiteral("Alt")) << f.fall;
        ASSERT_EQ(meldungen_.meldungen().size(), 1) << f.fall;
        EXPECT_TRUE(meldungen_.meldungen().first().text.contains(QStringLiteral("beschädigt"))) << f.fall;
    }
}

TEST_F(Registerdateien, NichtGeleseneDateiBleibtBeimSpeichernErhalten) {
    const struct {
        const char* fall;
        QByteArray inhalt;
        // Whether the reading itself reports the file. A foreign tag gives no message then, but
        // storing over that file must keep its bytes all the same.
        bool gemeldet;
    } faelle[] = {
        {"damaged", bytes_aus(QList<QByteArray>{"VERSICHERUNGEN1", " 2 "} + leerer_vertrag()), true},
        {"another register's tag", bytes_aus(QList<QByteArray>{"Bausparen1", " 0 "} + leerer_vertrag()), false},
    };
    for (const auto& f : faelle) {
        listen_leeren();
        // The folder is emptied because the case before left its kept copy there, which would take
        // the name this case expects.
        QDir(ordner()).removeRecursively();
        QDir().mkpath(ordner());
        datei_schreiben(QStringLiteral("VERSICHE.VER"), f.inhalt);
        meldungen_.leeren();
        vertraege_lesen(Vertragsart::Versicherungen, ordner(), QStringLiteral("VERSICHE"));
        EXPECT_EQ(meldungen_.meldungen().size(), f.gemeldet ? 1 : 0) << f.fall;

        // The user goes on working and stores: the unread bytes are kept beside the new file.
        VertragSatz s;
        s.Name = QStringLiteral("Haftpflicht");
        // The list is empty after the refused reading, so the stored register will hold this one
        // entry.
        ASSERT_TRUE(register_einfuegen(vertragsliste(Vertragsart::Versicherungen), s));
        meldungen_.leeren();
        ASSERT_TRUE(vertraege_speichern(Vertragsart::Versicherungen, vertraege_pfad(Vertragsart::Versicherungen)))
            << f.fall;
        // The kept copy must match the unread file byte for byte, while the register's own name
        // now holds the new content.
        EXPECT_EQ(datei(QStringLiteral("VERSICHE.VER.beschaedigt")), f.inhalt) << f.fall;
        EXPECT_TRUE(datei(QStringLiteral("VERSICHE.VER")).contains("Haftpflicht")) << f.fall;
        // One message tells the user where the old file went, in the case that was silent on
        // reading as well.
        ASSERT_EQ(meldungen_.meldungen().size(), 1) << f.fall;
        EXPECT_TRUE(meldungen_.meldungen().first().text.contains(QStringLiteral("VERSICHE.VER.beschaedigt"))) << f.fall;

        // Stored once, the file is the register's own: the next store keeps nothing aside.
        meldungen_.leeren();
        ASSERT_TRUE(vertraege_speichern(Vertragsart::Versicherungen, vertraege_pfad(Vertragsart::Versicherungen)));
        EXPECT_TRUE(meldungen_.meldungen().isEmpty()) << f.fall;
        EXPECT_FALSE(QFileInfo::exists(ordner() + QStringLiteral("VERSICHE.VER.beschaedigt1"))) << f.fall;
    }
}

TEST_F(Registerdateien, AndererMandantSiehtKeineFremdenEintraege) {
    VertragSatz s;
    s.Name = QStringLiteral("Haftpflicht");
    Vertragsliste& liste = vertragsliste(Vertragsart::Versicherungen);
    vertraege_lesen(Vertragsart::Versicherungen, Versicherungen_Pfad, QStringLiteral("VERSICHE"));
    ASSERT_TRUE(register_einfuegen(liste, s));
    ASSERT_TRUE(vertraege_speichern(Vertragsart::Versicherungen, vertraege_pfad(Vertragsart::Versicherungen)));
    // The bytes of the first client with one entry, kept to show later that the other client's
    // work left them alone.
    const QByteArray firma = datei(QStringLiteral("VERSICHE.VER"));
    // The list now has two entries and the file one, so a carry-over from memory would show as
    // well as one from disk.
    ASSERT_TRUE(register_einfuegen(liste, s));  // unstored in memory

    // The other client has no file: its register opens empty, and its store writes its own.
    mandant_setzen(QStringLiteral("ANDERE"));
    // The path global is passed again after the change of client and now leads to the other
    // folder.
    vertraege_lesen(Vertragsart::Versicherungen, Versicherungen_Pfad, QStringLiteral("VERSICHE"));
    EXPECT_EQ(liste.Anzahl, 0);
    ASSERT_TRUE(vertraege_speichern(Vertragsart::Versicherungen, vertraege_pfad(Vertragsart::Versicherungen)));
    EXPECT_FALSE(datei(QStringLiteral("VERSICHE.VER")).contains("Haftpflicht"));
    // Read by its full path, because datei() now looks in the folder of the other client.
    EXPECT_EQ(datei_lesen(programmordner() + QStringLiteral("FIRMA/VERSICHE.VER")), firma);

    // The same client and file again: the entries kept in memory stay while no file is read.
    Freistellungsliste.Anzahl = 1;
    Freistellungsliste.Slots[1].Bank = QStringLiteral("Sparkasse");
    // The mark is made from the same folder and name that are passed to the reading. It tells the
    // list that it already belongs to this file; under another mark the entries would be dropped,
    // as they were for the other client above.
    Freistellungsliste.Herkunft = register_herkunft(Freistellungen_Pfad, Dateinamen.Freistellungen);
    freistellungen_lesen(Freistellungen_Pfad, Dateinamen.Freistellungen);
    EXPECT_EQ(Freistellungsliste.Anzahl, 1);
}

TEST_F(Registerdateien, FehlgeschlagenesSpeichernWirdGemeldet) {
    vertragsliste(Vertragsart::Versicherungen).Anzahl = 1;
    // The folder does not exist, so the file cannot be written; the store must return false and
    // report it once, under the register's name.
    Versicherungen_Pfad = programmordner() + QStringLiteral("fehlt/nicht/da");
    EXPECT_FALSE(vertraege_speichern(Vertragsart::Versicherungen, vertraege_pfad(Vertragsart::Versicherungen)));
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen().first().titel.startsWith(QStringLiteral("Versicherungen: Fehler !")));
}

TEST(Registerdatum, TagnummerUndText) {
    // Day 0 is 30.12.1899, and each day adds one. From 45292, the first day of 2024, to 45657 are
    // 365 days, which ends on 31.12. because 2024 is a leap year.
    EXPECT_EQ(registerdatum_text(0), QStringLiteral("30.12.1899"));
    EXPECT_EQ(registerdatum_text(45292), QStringLiteral("01.01.2024"));
    // A day number no date has (from a foreign file) shows nothing.
    EXPECT_EQ(registerdatum_text(1e300), QString());
    EXPECT_EQ(registerdatum_text(std::nan("")), QString());
    // Starts at a value that none of the dates gives, so the successful reading is seen to set it.
    double tag = 5;
    EXPECT_TRUE(registerdatum_lesen(QStringLiteral("31.12.2024"), tag));
    EXPECT_EQ(tag, 45657);
    // February has no 31st day. A refused text leaves tag as it was, which the last check confirms
    // with 45657.
    EXPECT_FALSE(registerdatum_lesen(QStringLiteral("31.02.2024"), tag));
    EXPECT_FALSE(registerdatum_lesen(QString(), tag));
    EXPECT_EQ(tag, 45657);
}

TEST(Bemerkung, ZeilenumbruecheUndRueckstriche) {
    // A line break of any kind becomes a backslash and an n. A backslash is doubled where it could
    // be mistaken on reading, that is before an n, before another backslash or before a break;
    // before other letters and at the end it stays single. So two backslashes before y become
    // three: the first is doubled, the second is not.
    const struct {
        const char* text;
        const char* zeile;
    } faelle[] = {
        {"ohne Umbruch", "ohne Umbruch"}, {"a\r\nb", "a\\nb"},  {"a\nb\rc", "a\\nb\\nc"}, {"C:\\neu", "C:\\\\neu"},
        {"C:\\Abo", "C:\\Abo"},           {"Ende\\", "Ende\\"}, {"x\\\\y", "x\\\\\\y"},   {"x\\\r\ny", "x\\\\\\ny"},
    };
    for (const auto& f : faelle) {
        const QString text = QString::fromLatin1(f.text);
        EXPECT_EQ(bemerkung_kodieren(text), QString::fromLatin1(f.zeile)) << f.text;
        QString zurueck = text;
        // Decoding gives CR LF for each break, whichever kind went in. The expected text is first
        // brought to plain LF and then to CR LF; replacing LF at once would turn an existing CR LF
        // into CR CR LF.
        zurueck.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        zurueck.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        EXPECT_EQ(bemerkung_dekodieren(QString::fromLatin1(f.zeile)), zurueck) << f.text;
    }
}

TEST_F(Registerdateien, ZeitschriftenMitMehrzeiligerBemerkungBytegenau) {
    // Slot 0 of a magazine file has eleven lines, as each record has.
    const QList<QByteArray> leer = {"", "", " 0", "", "", " 0", " 0", " 0", "", " 0", " 0"};
    QList<QByteArray> z = {"ZEITSCHRIFTEN2", " 2 "};
    z += leer;
    // The remark decodes to four lines: "Zeile 1", then C:\neu with a backslash at its end, an
    // empty line and "Ende". It covers a doubled backslash before an n and one right before a
    // break.
    z += QList<QByteArray>{
        "c't", "Heise", " 5.5", "K-1", "", " 45292", " 45657", " 0", "Zeile 1\\nC:\\\\neu\\\\\\n\\nEnde", " 1", " 66"};
    // The first title is split into two literals because a hex escape takes in every hex digit
    // that follows: b and e would otherwise become part of the number.
    z += QList<QByteArray>{
        "\xDC"
        "ber Land",
        "Verlag \xDF",
        " 1",
        "",
        "frei",
        " 0",
        " 0",
        "-2",
        "",
        " 2",
        " 52"};
    const QByteArray inhalt = bytes_aus(z);
    datei_schreiben(QStringLiteral("ZEITSCHR.ZEI"), inhalt);
    zeitschriften_lesen(ordner(), QStringLiteral("ZEITSCHR"));
    ASSERT_EQ(Zeitschriftenliste.Anzahl, 2);
    EXPECT_EQ(Zeitschriftenliste.Slots[1].Bemerkung, QStringLiteral("Zeile 1\r\nC:\\neu\\\r\n\r\nEnde"));
    EXPECT_EQ(Zeitschriftenliste.Slots[1].Jahresbetrag, 66);
    EXPECT_EQ(Zeitschriftenliste.Slots[2].Zeitschrift, QStringLiteral("Über Land"));
    EXPECT_EQ(Zeitschriftenliste.Slots[2].Reservetext, QStringLiteral("frei"));
    // Without the old file, equal bytes can come from the store alone.
    QFile::remove(ordner() + QStringLiteral("ZEITSCHR.ZEI"));
    ASSERT_TRUE(zeitschriften_speichern(zeitschriften_pfad()));
    EXPECT_EQ(datei(QStringLiteral("ZEITSCHR.ZEI")), inhalt);
    // Every record keeps its eleven lines, whatever its remark holds.
    EXPECT_EQ(datei(QStringLiteral("ZEITSCHR.ZEI")).count("\r\n"), 2 + 11 * 3);
}

TEST_F(Registerdateien, AelterZeitschriftenversionWirdInDerNeuenGespeichert) {
    // Version 1 has nine lines a record and ends with the remark. Zahlperiode and Jahresbetrag,
    // which follow it in version 2, are absent here.
    QList<QByteArray> z = {"ZEITSCHRIFTEN1", " 1 ",    "",   "",  " 0", "",       "",   " 0", " 0",     " 0", "",
                           "Spiegel",        "Verlag", " 4", "K", "",   " 45292", " 0", " 0", "gelesen"};
    datei_schreiben(QStringLiteral("ZEITSCHR.ZEI"), bytes_aus(z));
    zeitschriften_lesen(ordner(), QStringLiteral("ZEITSCHR"));
    ASSERT_EQ(Zeitschriftenliste.Anzahl, 1);
    // The two fields the old file lacks read as 0, and the store below writes them as two more
    // lines for each slot, slot 0 included.
    EXPECT_EQ(Zeitschriftenliste.Slots[1].Zahlperiode, 0);
    EXPECT_EQ(Zeitschriftenliste.Slots[1].Jahresbetrag, 0);
    ASSERT_TRUE(zeitschriften_speichern(zeitschriften_pfad()));
    EXPECT_EQ(
        datei(QStringLiteral("ZEITSCHR.ZEI")),
        bytes_aus({"ZEITSCHRIFTEN2", " 1 ",    "",   "",  " 0", "",       "",   " 0", " 0",      " 0", "",  " 0", " 0",
                   "Spiegel",        "Verlag", " 4", "K", "",   " 45292", " 0", " 0", "gelesen", " 0", " 0"}));
    // A tag below the oldest version reads nothing.
    datei_schreiben(QStringLiteral("ZEITSCHR.ZEI"), bytes_aus({"ZEITSCHRIFTEN0", " 0 "}));
    // Had this file been accepted, its count of 0 would have emptied the list; the entry read
    // before is still there.
    zeitschriften_lesen(ordner(), QStringLiteral("ZEITSCHR"));
    EXPECT_EQ(Zeitschriftenliste.Anzahl, 1);
}

TEST_F(Registerdateien, FreistellungenBytegenauUndAeltereVersion) {
    // Seven lines a record; the last is Befristet, which the older version does not have.
    const QList<QByteArray> leer = {"", "", " 0", " 0", "", " 0", " 0"};
    QList<QByteArray> z = {"FREISTELLUNG2", " 1 "};
    z += leer;
    z += QList<QByteArray>{"Sparkasse K\xF6ln", "123456", " 1000.5", " 45292", "verdeckt", " 0", " 45657"};
    const QByteArray inhalt = bytes_aus(z);
    datei_schreiben(QStringLiteral("FREISTEL.FRE"), inhalt);
    freistellungen_lesen(ordner(), QStringLiteral("FREISTEL"));
    ASSERT_EQ(Freistellungsliste.Anzahl, 1);
    EXPECT_EQ(Freistellungsliste.Slots[1].Bank, QStringLiteral("Sparkasse Köln"));
    EXPECT_EQ(Freistellungsliste.Slots[1].Betrag, 1000.5);
    EXPECT_EQ(Freistellungsliste.Slots[1].Befristet, 45657);
    // The file is deleted so that the bytes compared next must come from the new store.
    QFile::remove(ordner() + QStringLiteral("FREISTEL.FRE"));
    ASSERT_TRUE(freistellungen_speichern(freistellungen_pfad()));
    EXPECT_EQ(datei(QStringLiteral("FREISTEL.FRE")), inhalt);

    // The older version has six lines a record; "befristet bis" keeps what its slot held.
    listen_leeren();
    datei_schreiben(QStringLiteral("FREISTEL.FRE"), bytes_aus({"FREISTELLUNG1", " 1 ", "", "", " 0", " 0", "", " 0",
                                                               "Bank", "1", " 800", " 45292", "", " 0"}));
    // The slot was emptied before, so Befristet is 0 here and not the 45657 of the first part.
    freistellungen_lesen(ordner(), QStringLiteral("FREISTEL"));
    ASSERT_EQ(Freistellungsliste.Anzahl, 1);
    EXPECT_EQ(Freistellungsliste.Slots[1].Betrag, 800);
    EXPECT_EQ(Freistellungsliste.Slots[1].Befristet, 0);
    // Storing raises the tag to version 2 and adds the seventh line to slot 0 and to the entry,
    // each with 0.
    ASSERT_TRUE(freistellungen_speichern(freistellungen_pfad()));
    EXPECT_EQ(datei(QStringLiteral("FREISTEL.FRE")), bytes_aus({"FREISTELLUNG2", " 1 ", "", "", " 0", " 0", "", " 0",
                                                                " 0", "Bank", "1", " 800", " 45292", "", " 0", " 0"}));

    // More than 40 orders: damaged.
    meldungen_.leeren();
    // The file ends after the count. The list must keep its one entry, and the single message is
    // the one for this file because the recorder was cleared before.
    datei_schreiben(QStringLiteral("FREISTEL.FRE"), bytes_aus({"FREISTELLUNG2", " 41 "}));
    freistellungen_lesen(ordner(), QStringLiteral("FREISTEL"));
    EXPECT_EQ(Freistellungsliste.Anzahl, 1);
    EXPECT_EQ(meldungen_.meldungen().size(), 1);
}

}  // namespace
