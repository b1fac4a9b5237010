/*
 * Checks how the firm data, their print switches and the own-bank list go to disk and come back,
 * down to single bytes and line positions. The code under test works on globals (Firmenstammdaten,
 * Druckschalter, Bankliste, Mandantenkontext, Banken_Pfad, Dateinamen), so the fixture resets them
 * around each test and a test puts its starting values straight into them. A test that expects
 * something stored calls firma() first, and for banks also banken_ablegen(), because saving takes
 * its target from these globals and not from arguments. Bank changes go through bank_aendern(),
 * which alters the list in memory and its file together. Boxes shown to the user are collected in
 * meldungen_, where the tests count them and read their titles and texts.
 */
#include "foundation/stammdaten.h"

#include "diensthilfe.h"
#include "mandantenhilfe.h"
#include "foundation/bankbearbeitung.h"
#include "foundation/einstellungsspeicher.h"
#include "foundation/einstellungswerte.h"
#include "foundation/startschritte.h"
#include "foundation/textdateien.h"
#include "platform/codepage.h"
#include "platform/inidatei.h"
#include "platform/laufzeit.h"

#include <QDir>

#include <optional>

namespace {

// Expected file contents are compared as bytes, so a text with umlauts has to be brought into the
// files' code page first; the UTF-8 form of "ü" would be two bytes long and shift the fixed
// widths.
QByteArray ansi(const QString& text) { return text_nach_ansi(text); }

}  // namespace

class StammdatenTest : public DienstTest {
protected:
    void SetUp() override {
        DienstTest::SetUp();
        // Empty structs before the read mean that a sample value found afterwards was put there by
        // stammdaten_lesen() and did not stay from an earlier test.
        Firmenstammdaten = {};
        Druckschalter = {};
        bankliste_leeren();
    }
    // Not part of SetUp, because two tests need the state without a client and call the save
    // functions before or without it.
    void firma() { testmandant_setzen(programmordner(), QStringLiteral("ZELVO0.INI")); }
    // Where the own banks' file lies (folder and base name); gives its path without extension.
    static QString banken_ablegen(const QString& ordner, const QString& name) {
        // Sets the two globals only and creates nothing on disk, so a test can also name a folder
        // that does not exist. The caller adds ".BAN" to the path it gets back.
        Banken_Pfad = ordner;
        Dateinamen.Banken = name;
        return ordner_abschliessen(ordner) + name;
    }
    // One change of the banks' file through its one way, at once: true when it was made.
    static bool bank_aendern(const Eintragsaenderung<BankSatz>& a) {
        // The pair in a change is old entry and new entry: without an old one the bank is added,
        // without a new one it is removed, with both it is replaced. A result without a value
        // counts as not made, just like one that was not applied.
        const std::optional<Bankergebnis> r = banken_aendern(a, true);
        return r && r->angewandt();
    }
    // The bank path and the file names go back to their defaults, otherwise a later test without
    // its own banken_ablegen() would work on this test's folder.
    void TearDown() override {
        Banken_Pfad.clear();
        Dateinamen = DateinamenSatz();
        DienstTest::TearDown();
    }
    QString firmendatei() const { return programmordner() + QStringLiteral("ZELVO0.INI"); }
};

TEST_F(StammdatenTest, OhneDateiGeltenDieMusterwerte) {
    firma();
    // Has to be set before the read, because the third info line takes the program's name as its
    // sample value.
    Programmname = QStringLiteral("QUOTRIX NT");
    stammdaten_lesen();
    EXPECT_FALSE(Firmenstammdaten.Name1.isEmpty());
    EXPECT_EQ(Firmenstammdaten.Postfach, QStringLiteral("-"));
    EXPECT_EQ(Firmenstammdaten.Steuer_Nummer, QStringLiteral("xxx"));
    EXPECT_EQ(Firmenstammdaten.Geschaeftsfuehrer, QString());
    // Two samples are copies of other fields: the tax office is the town and the fax number is the
    // telephone number. Comparing field with field keeps the test valid when the sample texts
    // change.
    EXPECT_EQ(Firmenstammdaten.Finanzamt, Firmenstammdaten.Ort);
    EXPECT_EQ(Firmenstammdaten.Telefax, Firmenstammdaten.Telefon);
    EXPECT_EQ(Firmenstammdaten.Infozeile3, QStringLiteral("QUOTRIX NT"));
    // A switch without a stored key reads as -1. The managing director's switch is the exception
    // with 0, matching his empty sample text.
    EXPECT_EQ(Druckschalter.Name1, -1);
    EXPECT_EQ(Druckschalter.HGB_Eintrag, -1);
    EXPECT_EQ(Druckschalter.Infozeile5, -1);
    EXPECT_EQ(Druckschalter.Geschaeftsfuehrer, 0);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

// The whole file is compared, so the order of the keys, their spelling, the blank line between the
// sections and the line ends are all fixed by this test.
TEST_F(StammdatenTest, SpeichernSchreibtBeideAbschnitteInDerReihenfolgeDerSchluessel) {
    firma();
    stammdaten_lesen();
    Firmenstammdaten.Name1 = QStringLiteral("Bäckerei Korn");
    Firmenstammdaten.Strasse = QStringLiteral("Mühlweg 3");
    Druckschalter.Name2 = 1;
    Druckschalter.Telefax = 0;
    ASSERT_TRUE(stammdaten_speichern());
    QStringList erwartet{QStringLiteral("[Mandant-FIRMA-Stammdaten]")};
    // The keys in the file are spelled with umlauts and ß while the struct's fields are not. The
    // loop below pairs this list with the texts by position, so a new field must go into both
    // lists at the same place.
    const QStringList schluessel{"Name1",      "Name2",      "Straße",        "Postfach",        "PLZ",
                                 "Ort",        "Finanzamt",  "Steuer_Nummer", "Telefon",         "Telefax",
                                 "Infozeile1", "Infozeile2", "Infozeile3",    "Infozeile4",      "Infozeile5",
                                 "Bank_Name",  "Bank_BLZ",   "Bank_Konto",    "Geschäftsführer", "HGB_Eintrag"};
    // Taken from the struct after saving: two texts are the ones set above, the other 18 are
    // sample values, which are therefore written out as well and not left out as defaults.
    const QStringList texte{Firmenstammdaten.Name1,
                            Firmenstammdaten.Name2,
                            Firmenstammdaten.Strasse,
                            Firmenstammdaten.Postfach,
                            Firmenstammdaten.PLZ,
                            Firmenstammdaten.Ort,
                            Firmenstammdaten.Finanzamt,
                            Firmenstammdaten.Steuer_Nummer,
                            Firmenstammdaten.Telefon,
                            Firmenstammdaten.Telefax,
                            Firmenstammdaten.Infozeile1,
                            Firmenstammdaten.Infozeile2,
                            Firmenstammdaten.Infozeile3,
                            Firmenstammdaten.Infozeile4,
                            Firmenstammdaten.Infozeile5,
                            Firmenstammdaten.Bank_Name,
                            Firmenstammdaten.Bank_BLZ,
                            Firmenstammdaten.Bank_Konto,
                            Firmenstammdaten.Geschaeftsfuehrer,
                            Firmenstammdaten.HGB_Eintrag};
    for (int i = 0; i < schluessel.size(); ++i) erwartet << schluessel[i] + QLatin1Char('=') + texte[i];
    // The empty string becomes a blank line once the parts are joined with line ends, and that
    // separates the two sections.
    erwartet << QString() << QStringLiteral("[Mandant-FIRMA-Stammdaten_Dr]");
    for (int i = 0; i < schluessel.size(); ++i) {
        // Numbers are stored with a column for the sign: -1 is written "-1", while 1 and 0 get a
        // leading blank, " 1" and " 0".
        QString wert = QStringLiteral("-1");
        if (schluessel[i] == QLatin1String("Name2")) wert = QStringLiteral(" 1");
        // fromUtf8 is needed for the key with umlauts; QLatin1String would take each UTF-8 byte as
        // a character of its own and never match. Telefax is 0 because the test set it, the
        // managing director because that is his default.
        if (schluessel[i] == QLatin1String("Telefax") || schluessel[i] == QString::fromUtf8("Geschäftsführer"))
            wert = QStringLiteral(" 0");
        erwartet << schluessel[i] + QLatin1Char('=') + wert;
    }
    EXPECT_EQ(datei_lesen(firmendatei()).toStdString(),
              ansi(erwartet.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toStdString());
}

TEST_F(StammdatenTest, GespeichertUndWiederGelesenKommtAllesZurueck) {
    firma();
    stammdaten_lesen();
    Firmenstammdaten.Name1 = QStringLiteral("  Bäckerei Korn  ");
    Firmenstammdaten.Geschaeftsfuehrer = QStringLiteral("E. Korn");
    // Each of the three values differs from what a missing key would give (-1, -1 and 0), so a
    // switch that was not stored cannot pass unnoticed.
    Druckschalter.Name1 = 1;
    Druckschalter.Ort = 0;
    Druckschalter.Geschaeftsfuehrer = -1;
    const FirmenstammdatenSatz vorher = Firmenstammdaten;
    ASSERT_TRUE(stammdaten_speichern());
    // From here on the values must come from the file: both structs are emptied before the second
    // read, and so is the profile buffer.
    Firmenstammdaten = {};
    Druckschalter = {};
    profil_puffer_leeren();
    stammdaten_lesen();
    // Blanks at either end are not part of a stored value.
    EXPECT_EQ(Firmenstammdaten.Name1, QStringLiteral("Bäckerei Korn"));
    EXPECT_EQ(Firmenstammdaten.Geschaeftsfuehrer, QStringLiteral("E. Korn"));
    EXPECT_EQ(Firmenstammdaten.HGB_Eintrag, vorher.HGB_Eintrag);
    EXPECT_EQ(Firmenstammdaten.Bank_Konto, vorher.Bank_Konto);
    EXPECT_EQ(Druckschalter.Name1, 1);
    EXPECT_EQ(Druckschalter.Ort, 0);
    EXPECT_EQ(Druckschalter.Geschaeftsfuehrer, -1);
    EXPECT_EQ(Druckschalter.Name2, -1);
}

TEST_F(StammdatenTest, EinSchalterUeber16BitWirdGemeldetUndDasLesenGehtWeiter) {
    firma();
    // 70000 is above 32767, the largest 16-bit value. The bad key stands first and the switches
    // stand before the texts, so a read that stopped at it would miss both the next switch and the
    // other section.
    datei_anlegen(QStringLiteral("ZELVO0.INI"), ansi(QStringLiteral("[Mandant-FIRMA-Stammdaten_Dr]\r\nName1= 70000\r\n"
                                                                    "HGB_Eintrag= 0\r\n[Mandant-FIRMA-Stammdaten]\r\n"
                                                                    "HGB_Eintrag=HRB 5\r\n")));
    stammdaten_lesen();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen()[0].titel.startsWith(QStringLiteral("Fehler ! 6")));
    EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(QStringLiteral("Name1")));
    // The unreadable number leaves the switch at its default; it is neither cut to 16 bits nor set
    // to 0.
    EXPECT_EQ(Druckschalter.Name1, -1);
    EXPECT_EQ(Druckschalter.HGB_Eintrag, 0);
    EXPECT_EQ(Firmenstammdaten.HGB_Eintrag, QStringLiteral("HRB 5"));
}

TEST_F(StammdatenTest, OhneMandantWirdNichtsGeschrieben) {
    stammdaten_lesen();
    // Saving without a client returns true although nothing is written, so true alone does not
    // prove that a file exists. The bank list behaves differently and returns false in the same
    // state.
    EXPECT_TRUE(stammdaten_speichern());
    EXPECT_EQ(QDir(programmordner()).entryList(QDir::Files), QStringList());
}

// The bank list belongs to a client: without one, or at a path that is not a full one (which
// would land in the current folder), nothing is written and the box says why.
TEST_F(StammdatenTest, BanklisteOhneMandantOderVollenPfadWirdNichtGeschrieben) {
    const BankSatz bank{QStringLiteral("Volksbank"), QStringLiteral("60090100"), QStringLiteral("4711"), 0, {}};
    banken_ablegen(programmordner(), QStringLiteral("BANKEN"));
    // The path is complete at this point, so the missing client alone causes the refusal. After
    // firma() the next two calls lack the folder and then the file name.
    EXPECT_FALSE(bank_aendern({std::nullopt, bank}));
    firma();
    banken_ablegen(QString(), QStringLiteral("BANKEN"));
    EXPECT_FALSE(bank_aendern({std::nullopt, bank}));
    banken_ablegen(programmordner(), QString());
    EXPECT_FALSE(bank_aendern({std::nullopt, bank}));
    QStringList gruende;
    // Keeps the part of each message after "gespeichert. ", which is the reason, so the wording
    // before it can change.
    for (const auto& m : meldungen_.meldungen()) gruende << m.text.section(QStringLiteral("gespeichert. "), 1);
    EXPECT_EQ(gruende, (QStringList{QStringLiteral("Es ist kein Mandant gewählt."),
                                    QStringLiteral("Das Verzeichnis der Datei ist nicht gesetzt (Datei-Pfade)."),
                                    QStringLiteral("Die Datei hat keinen Namen.")}));
    // Hidden files are listed too, so a helper file left over from a refused change would also
    // show up.
    EXPECT_EQ(QDir(programmordner()).entryList(QDir::Files | QDir::Hidden), QStringList());
    EXPECT_EQ(QDir::current().entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(StammdatenTest, EinAbgelehntesSchreibenWirdGemeldet) {
    firma();
    // The folder "fehlt" was never created, so no key can be written there although a client is
    // set.
    Mandantenkontext.Mandantendatei = QStringLiteral("fehlt/ZELVO0.INI");
    const Speicherergebnis e = stammdaten_schreiben();
    EXPECT_FALSE(e.ok());
    // 20 texts and 20 switches make 40: the write goes on after the first refused key and counts
    // them all.
    EXPECT_EQ(e.abgelehnte_schluessel, 40);
    // stammdaten_schreiben() reports through its result only; the box comes from
    // stammdaten_speichern(), which shows one for the whole save and not one per key.
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_FALSE(stammdaten_speichern());
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Fehler ! 75"));
    EXPECT_FALSE(warten_aktiv());
}

TEST_F(StammdatenTest, StammdatenSpeichernHaeltDenWartezustandDesAufrufers) {
    firma();
    warten_beginnen();
    // A save inside the caller's own wait must not end that wait. The second save, made with no
    // wait running, must not leave one behind either.
    ASSERT_TRUE(stammdaten_speichern());
    EXPECT_TRUE(warten_aktiv());
    warten_beenden();
    ASSERT_TRUE(stammdaten_speichern());
    EXPECT_FALSE(warten_aktiv());
}

// ---------------------------------------------------------------------------------------
// The own-bank file

namespace {

// The last line gets its line end as well, so splitting such a file at the line feeds gives one
// empty piece more than it has lines.
QByteArray bankzeilen(const QStringList& zeilen) {
    return ansi(zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

}  // namespace

TEST_F(StammdatenTest, EineLeereListeIstVersionNullUndDerLeereEintragNull) {
    firma();
    const QString pfad = banken_ablegen(programmordner(), QStringLiteral("BANKEN"));
    // A bank added and removed again: the file of the empty list.
    const BankSatz bank{QStringLiteral("Volksbank"), QStringLiteral("60090100"), QStringLiteral("4711"), 0, {}};
    ASSERT_TRUE(bank_aendern({std::nullopt, bank}));
    // The change updates the list in memory itself; the file is not read again before this check.
    ASSERT_EQ(Bankliste.Letzter, 1);
    ASSERT_TRUE(bank_aendern({Bankliste.Eintrag[1], std::nullopt}));
    // Seven lines: the version, the index of the last bank, then entry 0 with its five lines of
    // name (27), bank code (8), account (10), number and ledger account (5). Entry 0 is written
    // even when there is no bank.
    EXPECT_EQ(datei_lesen(pfad + QStringLiteral(".BAN")),
              bankzeilen({"5", " 0", QString(27, u' '), QString(8, u' '), QString(10, u' '), " 0", QString(5, u' ')}));
}

TEST_F(StammdatenTest, BanklisteGespeichertUndGelesen) {
    firma();
    const QString pfad = banken_ablegen(programmordner(), QStringLiteral("BANKEN"));
    // Added in the other order: the file holds them by name.
    ASSERT_TRUE(bank_aendern({std::nullopt, BankSatz{QStringLiteral("Volksbank"), QStringLiteral("60090100"),
                                                     QStringLiteral("987654321"), 7, QStringLiteral("BANK2")}}));
    ASSERT_TRUE(bank_aendern({std::nullopt, BankSatz{QStringLiteral("Kreissparkasse Süd"), QStringLiteral("60050101"),
                                                     QStringLiteral("12345"), 0, QStringLiteral("1200")}}));
    const QByteArray inhalt = datei_lesen(pfad + QStringLiteral(".BAN"));
    const QList<QByteArray> zeilen = inhalt.split('\n');
    ASSERT_EQ(zeilen.size(), 2 + 3 * 5 + 1);  // the last piece follows the final line end
    // 18 characters and 9 blanks fill the 27 columns, with "ü" as one byte. The split takes away
    // the line feed only, so the carriage return stays at the end of each piece.
    EXPECT_EQ(zeilen[7], ansi(QStringLiteral("Kreissparkasse Süd         \r")));
    EXPECT_EQ(zeilen[9], QByteArray("12345     \r"));
    EXPECT_EQ(zeilen[15], QByteArray(" 7\r"));
    EXPECT_EQ(zeilen[16], QByteArray("BANK2\r"));

    bankliste_leeren();
    bankliste_lesen(programmordner(), QStringLiteral("BANKEN"), 0);
    EXPECT_EQ(Bankliste.Letzter, 2);
    // The blanks that fill up a field stay in the list after reading, so texts from it have to be
    // compared padded or trimmed first.
    EXPECT_EQ(Bankliste.Eintrag[1].Name, text_fest(QStringLiteral("Kreissparkasse Süd"), 27));
    EXPECT_EQ(Bankliste.Eintrag[1].Sachkonto, QStringLiteral("1200 "));
    EXPECT_EQ(Bankliste.Eintrag[2].BLZ, QStringLiteral("60090100"));
    EXPECT_EQ(Bankliste.Eintrag[2].Konto, QStringLiteral("987654321 "));
    EXPECT_EQ(Bankliste.Eintrag[2].Reserve, 7);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

TEST_F(StammdatenTest, VersionVierHatVierZeilenJeBankUndWirdAlsFuenfGespeichert) {
    firma();
    // Version 4 has no ledger account line. Entry 0 takes the four lines after the head, and the
    // one bank starts at the seventh line.
    datei_anlegen(QStringLiteral("BANKEN.BAN"),
                  bankzeilen({"4", " 1 ", "", "", "", " 0", "Stadtbank Nord mit einem sehr langen Namen", "123456789",
                              "4711", " 0"}));
    Bankliste.Eintrag[1].Sachkonto = QStringLiteral("9999 ");
    // The name is given in small letters while the file is called BANKEN.BAN: it has to be found
    // whatever the case.
    bankliste_lesen(programmordner(), QStringLiteral("banken"), 0);
    EXPECT_EQ(Bankliste.Letzter, 1);
    // Longer texts are cut to the field's width, the name to 27 characters and the nine-digit bank
    // code to 8; the short account is filled up to 10.
    EXPECT_EQ(Bankliste.Eintrag[1].Name, QStringLiteral("Stadtbank Nord mit einem se"));
    EXPECT_EQ(Bankliste.Eintrag[1].BLZ, QStringLiteral("12345678"));
    EXPECT_EQ(Bankliste.Eintrag[1].Konto, QStringLiteral("4711      "));
    // The list was emptied before reading: no ledger account of an earlier list stays.
    EXPECT_EQ(Bankliste.Eintrag[1].Sachkonto, QStringLiteral("     "));
    // A change of its one bank stores the file again, in version 5.
    const QString pfad = banken_ablegen(programmordner(), QStringLiteral("BANKEN"));
    BankSatz geaendert = Bankliste.Eintrag[1];
    geaendert.Sachkonto = QStringLiteral("1210");
    ASSERT_TRUE(bank_aendern({Bankliste.Eintrag[1], geaendert}));
    const QList<QByteArray> zeilen = datei_lesen(pfad + QStringLiteral(".BAN")).split('\n');
    EXPECT_EQ(zeilen[0], QByteArray("5\r"));
    EXPECT_EQ(zeilen.size(), 2 + 2 * 5 + 1);
    EXPECT_EQ(zeilen[7], QByteArray("Stadtbank Nord mit einem se\r"));
    EXPECT_EQ(zeilen[11], QByteArray("1210 \r"));
}

TEST_F(StammdatenTest, BankdateiDieNichtGelesenWird) {
    struct Fall {
        const char* name;
        QStringList zeilen;
        int meldungen;
    };
    // An old version is passed over without a message, while an index outside 0 to 10 is reported.
    // 99999 does not even fit into 16 bits and still gives one message, like the other two.
    const QList<Fall> faelle{
        {"Version 3", {"3", " 1", "Alte Bank", "1", "2", " 0"}, 0},
        {"Index ueber zehn", {"5", " 11"}, 1},
        {"Index negativ", {"5", "-1"}, 1},
        {"Index ueber 16 Bit", {"5", " 99999"}, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        meldungen_.leeren();
        datei_anlegen(QStringLiteral("BANKEN.BAN"), bankzeilen(f.zeilen));
        // Stands for the list of the client before. Whatever the reason for not reading the file,
        // this bank must not appear under the new client.
        Bankliste.Letzter = 1;
        Bankliste.Eintrag[1].Name = QStringLiteral("Bank des vorigen Mandanten");
        bankliste_lesen(programmordner(), QStringLiteral("BANKEN"), 0);
        EXPECT_EQ(Bankliste.Letzter, 0);
        EXPECT_EQ(Bankliste.Eintrag[1].Name, QString(27, u' '));
        EXPECT_EQ(meldungen_.meldungen().size(), f.meldungen);
        if (f.meldungen) {
            EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(QStringLiteral("BANKEN.BAN")));
        }
    }
}

TEST_F(StammdatenTest, FehlendeBankdateiLeertDieListeUndMeldetNurAufWunsch) {
    Bankliste.Letzter = 1;
    Bankliste.Eintrag[1].Name = QStringLiteral("Bank des vorigen Mandanten");
    // Reading takes folder and name as arguments and works without a client, unlike changing the
    // list.
    bankliste_lesen(programmordner(), QStringLiteral("BANKEN"), 0);
    EXPECT_EQ(Bankliste.Letzter, 0);
    EXPECT_EQ(Bankliste.Eintrag[1].Name, QString(27, u' '));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    // The last argument decides about the box: with 0 a missing file is passed over, with 1 it is
    // reported. A missing folder counts as a missing file here.
    bankliste_lesen(programmordner() + QStringLiteral("gibtsnicht"), QStringLiteral("BANKEN"), 1);
    EXPECT_EQ(meldungen_.meldungen().size(), 1);
}

TEST_F(StammdatenTest, EinMisslungenesSpeichernWirdGemeldet) {
    firma();
    // Client, folder and name are all set, so the refusal comes from the write itself, and the
    // message names the file it could not store.
    banken_ablegen(programmordner() + QStringLiteral("fehlt"), QStringLiteral("BANKEN"));
    EXPECT_FALSE(bank_aendern(
        {std::nullopt,
         BankSatz{QStringLiteral("Volksbank"), QStringLiteral("60090100"), QStringLiteral("4711"), 0, {}}}));
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Fehler ! 75"));
    EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(QStringLiteral("BANKEN.BAN")));
}
