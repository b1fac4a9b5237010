// The pending transfers: sorted insertion, the limit, the file with its versions, the
// load-once rule, the path hooks and the list's tie to its client.
#include "zahlungstest.h"

#include "foundation/einstellungsspeicher.h"
#include "foundation/einstellungswerte.h"
#include "foundation/hostmodul.h"
#include "foundation/mandantenkontext.h"
#include "platform/codepage.h"
#include "platform/datenbank.h"
#include "platform/datenbank_typen.h"
#include "programs/ZELVO_NT/buchhaltungshost.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Exercises the global list Ueberweisungsliste, whose entries count from 1 to Anzahl. Entries get
// in through ueberweisung() or from a transfers file written by hand, leave through
// ueberweisungen_speichern(), and come back either through ueberweisungsdatei_lesen() directly or
// through ueberweisungen_einmal_laden(), which obeys the Geladen flag. The fixture builds such
// files in the record shape of a chosen version and gives the recipient names in list order, which
// most tests compare. What the program would say to the user is collected in kaesten(), so a test
// can also prove silence.
class Ueberweisungen : public ZahlungsTest {
protected:
    // Starts at slot 1 because slot 0 is no transfer; the stored names are padded to 27
    // characters, so the padding is cut before comparing.
    QStringList namen() const {
        QStringList n;
        for (int i = 1; i <= Ueberweisungsliste.Anzahl; ++i)
            n << rechts_trimmen(Ueberweisungsliste.Eintrag[size_t(i)].EMPF_NAME);
        return n;
    }
    // No separator is added, so the client folder has to end in a slash, as the ANDERE/ folder set
    // in a later test does.
    QString dateipfad() const { return Mandantenkontext.Mandantenordner + QStringLiteral("UEBERWEI.UEB"); }
    // A record of the file as lines, for a file written by hand.
    static QStringList satzzeilen(const QString& name, int kennung) {
        // The order of these lines is the file format. Ten lines open every record and four follow
        // in every version; tag 19 puts two more between them and tags from 18 on add four at the
        // end. That makes 14 lines for 14, 10 + 4 + 4 = 18 for 18 and 20 for 19.
        QStringList z{text_fest(QStringLiteral("Stadtsparkasse"), 27),
                      QStringLiteral("37050198"),
                      QStringLiteral(" 45000"),
                      text_fest(name, 27),
                      text_fest(QStringLiteral("4711"), 10),
                      QStringLiteral("10020030"),
                      text_fest(QStringLiteral("Postbank"), 27),
                      QStringLiteral(" 12.5"),
                      text_fest(QStringLiteral("V1"), 27),
                      text_fest(QStringLiteral("V2"), 27)};
        if (kennung >= 19) z << text_fest(QStringLiteral("V3"), 27) << text_fest(QStringLiteral("V4"), 27);
        z << text_fest(QStringLiteral("AG"), 27) << text_fest(QStringLiteral("99"), 10) << QStringLiteral(" 0")
          << QStringLiteral(" 0");
        if (kennung >= 18)
            z << text_fest(QStringLiteral("B1"), 9) << QStringLiteral("1600 ") << QStringLiteral("1200 ")
              << QStringLiteral("-1");
        return z;
    }
    // The tag written and the record shape are separate parameters, so a test can put a tag such
    // as "9" or "20" over records shaped like version 19.
    void datei_schreiben(const QString& kennung, int kennzahl, const QStringList& namen_) {
        QStringList z{kennung, zahl_text(namen_.size()) + QLatin1Char(' ')};
        // One record without a recipient goes first and is not counted: it fills slot 0. A file
        // for two names therefore says 2 but holds three records.
        z << satzzeilen(QString(), kennzahl);
        for (const QString& n : namen_) z << satzzeilen(n, kennzahl);
        QByteArray b;
        // Each line is converted to the ANSI code page and ended with CR LF, the last one too.
        for (const QString& zeile : z) b += text_nach_ansi(zeile) + "\r\n";
        datei_anlegen(QStringLiteral("FIRMA/UEBERWEI.UEB"), b);
    }
};

}  // namespace

TEST_F(Ueberweisungen, EinfuegenSortiertNachZeichencode) {
    // "Zoll" comes twice on purpose: a repeated recipient is kept as an entry of its own, not
    // merged or refused.
    for (const char* n : {"meier", "Zoll", "Ärger", "Anton", "Anton Zweiter", "Zoll"})
        ASSERT_TRUE(ueberweisung(QString::fromUtf8(n), 1));
    // Character codes decide, not the alphabet: Z (90) comes before m (109), and Ä (196) goes last
    // instead of next to Anton.
    EXPECT_EQ(namen(), QStringList({"Anton", "Anton Zweiter", "Zoll", "Zoll", "meier", "Ärger"}));
    // An equal, shorter name goes before the stored one (the stored name is padded).
    ASSERT_TRUE(ueberweisung(QStringLiteral("Zoll"), 2));
    // The two earlier "Zoll" with amount 1 stood in slots 3 and 4; amount 2 in slot 3 shows that
    // the new one went before both.
    EXPECT_DOUBLE_EQ(Ueberweisungsliste.Eintrag[3].BETRAG, 2);
    const UeberweisungSatz& u = Ueberweisungsliste.Eintrag[1];
    EXPECT_EQ(u.EMPF_NAME, text_fest(QStringLiteral("Anton"), 27));
    EXPECT_EQ(u.Reserve1, 0);
    EXPECT_EQ(u.Reserve2, 0);
    EXPECT_EQ(u.BUCHEN, -1);
    // DATUM holds a day number, turned into a whole number before it is converted to a date. Only
    // name and amount were passed in, so this date comes from the helper's defaults.
    EXPECT_EQ(datum_aus_tagnummer(int64_t(u.DATUM)), QDate(2024, 12, 1));
    // Account numbers are padded to five characters, hence the blank after 1600.
    EXPECT_EQ(u.SOLL, QStringLiteral("1600 "));
}

TEST_F(Ueberweisungen, HoechstensHundert) {
    // Three digits with leading zeros make character order equal to number order, so N000 to N099
    // stay in the order they are added.
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(ueberweisung(QStringLiteral("N%1").arg(i, 3, 10, QLatin1Char('0')), i + 1));
    // The 101st transfer is refused: the call returns false, the count stays at 100 and exactly
    // one message appears.
    EXPECT_FALSE(ueberweisung(QStringLiteral("Zuviel"), 1));
    EXPECT_EQ(Ueberweisungsliste.Anzahl, 100);
    ASSERT_EQ(kaesten().size(), 1);
    EXPECT_EQ(kaesten()[0].text, QStringLiteral("Das Maximum ist erreicht !"));
    EXPECT_EQ(kaesten()[0].titel, QStringLiteral("Überweisungen-Eingabe"));
    // "Zuviel" would sort behind N099, so it would show here if it had been stored despite the
    // refusal.
    EXPECT_EQ(namen().last(), QStringLiteral("N099"));
}

// With no transfers the file still holds the tag, the count and the record of slot 0: 2 + 20 = 22
// lines, blanks in the text fields and " 0" in the number fields.
TEST_F(Ueberweisungen, LeereListeAlsDatei) {
    ASSERT_TRUE(ueberweisungen_speichern());
    QStringList erwartet{QStringLiteral("19"), QStringLiteral(" 0 ")};
    erwartet << text_fest(QString(), 27) << text_fest(QString(), 8) << QStringLiteral(" 0") << text_fest(QString(), 27)
             << text_fest(QString(), 10) << text_fest(QString(), 8) << text_fest(QString(), 27) << QStringLiteral(" 0");
    // The four purpose lines and AG, all 27 wide.
    for (int i = 0; i < 5; ++i) erwartet << text_fest(QString(), 27);
    erwartet << text_fest(QString(), 10) << QStringLiteral(" 0") << QStringLiteral(" 0") << text_fest(QString(), 9)
             << text_fest(QString(), 5) << text_fest(QString(), 5) << QStringLiteral(" 0");
    // join() puts CR LF only between the lines, so the end of the last line is appended.
    EXPECT_EQ(datei_lesen(dateipfad()), erwartet.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
    // Masks the read bits of group and others; zero means neither may read the file.
    EXPECT_EQ(QFileInfo(dateipfad()).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
}

TEST_F(Ueberweisungen, GeschriebenUndGelesenGleich) {
    ASSERT_TRUE(ueberweisung(QStringLiteral("Bäcker Müller"), 1234.56));
    ASSERT_TRUE(ueberweisung(QStringLiteral("Anton"), 0.5));
    // Sorting has put "Anton" into slot 1, so this marks "Bäcker Müller". The value differs from
    // the default 0, so losing the field on the way would be noticed.
    Ueberweisungsliste.Eintrag[2].Reserve1 = -1;
    ASSERT_TRUE(ueberweisungen_speichern());
    const QByteArray datei = datei_lesen(dateipfad());
    // Numbers are written with a leading blank and a decimal point, and a fraction below one has
    // no zero before the point: 0.5 becomes " .5".
    EXPECT_TRUE(datei.contains("\r\n 1234.56\r\n"));
    EXPECT_TRUE(datei.contains("\r\n .5\r\n"));
    EXPECT_TRUE(datei.contains(text_nach_ansi(text_fest(QStringLiteral("Bäcker Müller"), 27))));
    // A copy, not a reference: the next call empties the global list.
    const UeberweisungslisteSatz vorher = Ueberweisungsliste;
    ueberweisungen_loeschen();
    ueberweisungsdatei_lesen(Mandantenkontext.Mandantenordner, QStringLiteral("UEBERWEI"), 0);
    ASSERT_EQ(Ueberweisungsliste.Anzahl, 2);
    for (int i = 1; i <= 2; ++i) {
        const UeberweisungSatz& a = vorher.Eintrag[size_t(i)];
        const UeberweisungSatz& b = Ueberweisungsliste.Eintrag[size_t(i)];
        EXPECT_EQ(a.EMPF_NAME, b.EMPF_NAME);
        // Compared exactly, without the tolerance of EXPECT_DOUBLE_EQ: the decimal text has to
        // give back the same double.
        EXPECT_EQ(a.BETRAG, b.BETRAG);
        EXPECT_EQ(a.DATUM, b.DATUM);
        EXPECT_EQ(a.VERW3, b.VERW3);
        EXPECT_EQ(a.HABEN, b.HABEN);
        EXPECT_EQ(a.Reserve1, b.Reserve1);
    }
    // Building the lines again from the list just read must give the file's full text, which also
    // covers the fields not compared one by one above.
    EXPECT_EQ(ueberweisungsdatei_zeilen().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), ansi_nach_text(datei));
}

TEST_F(Ueberweisungen, AeltereFassungen) {
    // "18": no third and fourth purpose line; fields a file lacks keep what their slot held.
    Ueberweisungsliste.Eintrag[1].VERW3 = text_fest(QStringLiteral("bleibt"), 27);
    // Eighteen lines a record: VERW3 and VERW4 are absent, and BELEG, SOLL, HABEN and BUCHEN are
    // present.
    datei_schreiben(QStringLiteral("18"), 18, {QStringLiteral("Alt18")});
    ueberweisungsdatei_lesen(Mandantenkontext.Mandantenordner, QStringLiteral("UEBERWEI"), 0);
    ASSERT_EQ(Ueberweisungsliste.Anzahl, 1);
    EXPECT_EQ(Ueberweisungsliste.Eintrag[1].EMPF_NAME, text_fest(QStringLiteral("Alt18"), 27));
    EXPECT_EQ(Ueberweisungsliste.Eintrag[1].VERW3, text_fest(QStringLiteral("bleibt"), 27));
    // BUCHEN is the record's last line; reading -1 here shows that the reader did not shift by the
    // two absent lines.
    EXPECT_EQ(Ueberweisungsliste.Eintrag[1].BUCHEN, -1);
    // "14": 14 lines a record.
    datei_schreiben(QStringLiteral("14"), 14, {QStringLiteral("Alt14a"), QStringLiteral("Alt14b")});
    ueberweisungsdatei_lesen(Mandantenkontext.Mandantenordner, QStringLiteral("UEBERWEI"), 0);
    EXPECT_EQ(namen(), QStringList({"Alt14a", "Alt14b"}));
    // The amount of the second transfer is right only if the reader steps 14 lines a record and
    // passes over the record of slot 0.
    EXPECT_DOUBLE_EQ(Ueberweisungsliste.Eintrag[2].BETRAG, 12.5);
    // A one-digit tag is older than "14", not newer than "19": nothing is read.
    datei_schreiben(QStringLiteral("9"), 19, {QStringLiteral("Neun")});
    // Compared as text, "9" would sort after "19"; the list staying as it was shows that the tag
    // is compared as a number.
    ueberweisungsdatei_lesen(Mandantenkontext.Mandantenordner, QStringLiteral("UEBERWEI"), 0);
    EXPECT_EQ(namen(), QStringList({"Alt14a", "Alt14b"}));
    // A newer tag is read like "19".
    datei_schreiben(QStringLiteral("20"), 19, {QStringLiteral("Neu")});
    ueberweisungsdatei_lesen(Mandantenkontext.Mandantenordner, QStringLiteral("UEBERWEI"), 0);
    EXPECT_EQ(namen(), QStringList({"Neu"}));
    EXPECT_EQ(Ueberweisungsliste.Eintrag[1].VERW4, text_fest(QStringLiteral("V4"), 27));
    // None of these reads gave a message, not even the one that ignored the file tagged 9.
    EXPECT_TRUE(kaesten().isEmpty());
}

TEST_F(Ueberweisungen, BeschaedigteDateiAendertNichts) {
    ASSERT_TRUE(ueberweisung(QStringLiteral("Bleibt"), 1));
    // A count of 101 is one more than the list can hold, and no record follows it.
    datei_anlegen(QStringLiteral("FIRMA/UEBERWEI.UEB"), "19\r\n 101 \r\n");
    ueberweisungsdatei_lesen(Mandantenkontext.Mandantenordner, QStringLiteral("UEBERWEI"), 0);
    EXPECT_EQ(namen(), QStringList({"Bleibt"}));
    ASSERT_EQ(kaesten().size(), 1);
    EXPECT_TRUE(kaesten()[0].text.contains(QStringLiteral("beschädigt")));
    // A negative count is refused in the same way, with a message of its own.
    datei_anlegen(QStringLiteral("FIRMA/UEBERWEI.UEB"), "19\r\n -1 \r\n");
    ueberweisungsdatei_lesen(Mandantenkontext.Mandantenordner, QStringLiteral("UEBERWEI"), 0);
    EXPECT_EQ(namen(), QStringList({"Bleibt"}));
    // A missing file changes nothing and says nothing.
    ueberweisungsdatei_lesen(Mandantenkontext.Mandantenordner, QStringLiteral("FEHLT"), 0);
    EXPECT_EQ(namen(), QStringList({"Bleibt"}));
    // One message for each of the two damaged files, none for the missing one.
    EXPECT_EQ(kaesten().size(), 2);
}

TEST_F(Ueberweisungen, BeschaedigteZahlenWerdenVorJederUmwandlungAbgelehnt) {
    ASSERT_TRUE(ueberweisung(QStringLiteral("Bleibt"), 1));
    datei_schreiben(QStringLiteral("19"), 19, {QStringLiteral("Neu")});
    // The text ends in CR LF, so split() leaves an empty last element, and joining the lines again
    // restores the final line end.
    QStringList gut = ansi_nach_text(datei_lesen(dateipfad())).split(QStringLiteral("\r\n"));
    // The tag, the count, and the number lines of the second record: date, amount, the two
    // reserves and the posting flag.
    const int satz = 2 + 20;
    QList<int> zeilen{0, 1};
    // Indexes count from 0: two header lines and the 20 lines of slot 0 put the first real record
    // at 22, so its amount is at 22 + 7 = 29.
    for (const int feld : {2, 7, 14, 15, 19}) zeilen << satz + feld;
    for (const int z : zeilen) {
        // Number parsers often accept "inf" and "NaN", 1e400 is too large for a double, and
        // 99999999999 is finite but does not fit into 32 bits.
        for (const char* schlecht : {"inf", "NaN", "1e400", "99999999999", "1e30"}) {
            // A tag or count of 1e30 is beyond its field as well; an amount of 1e30 beyond every amount.
            QStringList f = gut;
            // f is a fresh copy of the intact file in each round, so exactly one line is bad at a
            // time.
            f[z] = QString::fromLatin1(schlecht);
            datei_anlegen(QStringLiteral("FIRMA/UEBERWEI.UEB"), text_nach_ansi(f.join(QStringLiteral("\r\n"))));
            // Messages pile up over all rounds, so each round is measured against the count just
            // before its read.
            const qsizetype vorher = kaesten().size();
            ueberweisungsdatei_lesen(Mandantenkontext.Mandantenordner, QStringLiteral("UEBERWEI"), 0);
            EXPECT_EQ(namen(), QStringList({"Bleibt"})) << "Zeile " << z + 1 << ": " << schlecht;
            ASSERT_EQ(kaesten().size(), vorher + 1) << "Zeile " << z + 1 << ": " << schlecht;
            EXPECT_TRUE(kaesten().last().text.contains(QStringLiteral("beschädigt")));
        }
    }
}

TEST_F(Ueberweisungen, EinmalLadenBisNeuGeladenWerdenSoll) {
    datei_schreiben(QStringLiteral("19"), 19, {QStringLiteral("Erste")});
    // With the flag cleared, the next call has to read the file.
    Ueberweisungsliste.Geladen = false;
    ueberweisungen_einmal_laden();
    EXPECT_EQ(namen(), QStringList({"Erste"}));
    datei_schreiben(QStringLiteral("19"), 19, {QStringLiteral("Zweite")});
    // The file has changed, but Geladen is now set, so the list in memory stays.
    ueberweisungen_einmal_laden();
    EXPECT_EQ(namen(), QStringList({"Erste"}));
    // A new transfers folder accepted in the folder dialog reads the file again.
    Ueberweisungen_neu_laden = -1;
    // Ueberweisungen_neu_laden overrides Geladen once; the read sets it back to 0, so later calls
    // do not load again.
    ueberweisungen_einmal_laden();
    EXPECT_EQ(namen(), QStringList({"Zweite"}));
    EXPECT_EQ(Ueberweisungen_neu_laden, 0);
}

TEST_F(Ueberweisungen, AndererMandantLeertDieListe) {
    ASSERT_TRUE(ueberweisung(QStringLiteral("Erster Mandant"), 1));
    ASSERT_TRUE(ueberweisungen_speichern());
    // Gives the last DTA run a selection and a bank, so that their clearing below can be seen.
    DtaAuswahl = optionen();
    DtaSummen.Bankindex = 1;
    // The settings of another client are loaded: the list, its loaded flag and the last
    // DTA run go.
    Mandantenkontext.Mandant = QStringLiteral("ANDERE");
    Mandantenkontext.Mandantenordner = programmordner() + QStringLiteral("ANDERE/");
    QDir().mkpath(Mandantenkontext.Mandantenordner);
    // Reading the paths is the step that notices the change of client and drops what belonged to
    // the former one.
    ueberweisungen_pfade_lesen();
    EXPECT_EQ(Ueberweisungsliste.Anzahl, 0);
    EXPECT_FALSE(Ueberweisungsliste.Geladen);
    EXPECT_FALSE(dta_bank_gueltig());
    EXPECT_EQ(DtaAuswahl.Auftraggeberbank, QString());
    // Nothing is stored for this client, so the path falls back to its own folder.
    EXPECT_EQ(Ueberweisungen_Pfad, Mandantenkontext.Mandantenordner);
    ueberweisungen_einmal_laden();
    EXPECT_EQ(Ueberweisungsliste.Anzahl, 0);
    // Storing the empty list writes only to ANDERE; the checks below show that the first client's
    // file keeps its transfer.
    ASSERT_TRUE(ueberweisungen_speichern());
    EXPECT_FALSE(datei_lesen(programmordner() + QStringLiteral("ANDERE/UEBERWEI.UEB")).contains("Erster"));
    EXPECT_TRUE(datei_lesen(programmordner() + QStringLiteral("FIRMA/UEBERWEI.UEB")).contains("Erster"));
    // A list that still belongs to another client is never stored here.
    Ueberweisungsliste.Mandantenordner = programmordner() + QStringLiteral("FIRMA/");
    // The list carries the folder of the client it belongs to, and storing is refused when that
    // differs from the current one.
    EXPECT_FALSE(ueberweisungen_speichern());
}

TEST_F(Ueberweisungen, PfadHaken) {
    Mandantenkontext.Mandantendatei = QStringLiteral("ZELVO3.INI");
    Ueberweisungen_Pfad = programmordner() + QStringLiteral("ueb/");
    // The path is written and read through the host module's hooks, not by calling the payment
    // functions directly.
    const Hostmodul h = buchhaltung_hostmodul();
    EXPECT_TRUE(h.programm_pfade_schreiben().ok());
    EXPECT_EQ(ini_lesen(QStringLiteral("Mandant-FIRMA-Pfade"), QStringLiteral("Überweisungen_Pfad"), QString(),
                        mandantendatei_pfad()),
              programmordner() + QStringLiteral("ueb/"));
    // Cleared first, so the value can only come back from the settings file.
    Ueberweisungen_Pfad.clear();
    h.programm_pfade_lesen();
    EXPECT_EQ(Ueberweisungen_Pfad, programmordner() + QStringLiteral("ueb/"));
    // No client: the section without prefix; no stored key and no client: no folder.
    Mandantenkontext = {};
    // Resetting the context also dropped the name of the settings file, so it is set again before
    // reading.
    Mandantenkontext.Mandantendatei = QStringLiteral("ZELVO3.INI");
    h.programm_pfade_lesen();
    EXPECT_EQ(Ueberweisungen_Pfad, QString());
    // Without a folder there is nowhere to store, so the call returns false.
    EXPECT_FALSE(ueberweisungen_speichern());
    ini_schreiben(QStringLiteral("Pfade"), QStringLiteral("Überweisungen_Pfad"), QStringLiteral("/srv/ohne"),
                  mandantendatei_pfad());
    h.programm_pfade_lesen();
    // The stored path is taken as it stands, with no slash added.
    EXPECT_EQ(Ueberweisungen_Pfad, QStringLiteral("/srv/ohne"));
}

// After a run the transfers it showed go from the file as it stands, each as shown or as the
// run's posting marked it, in one write; a transfer another workstation added meanwhile stays,
// and one it changed stays as it left it, said in the database layer's words.
TEST_F(Ueberweisungen, NachDemLaufGehenGenauDieGezeigten) {
    // Each change goes to the file at once, which the comparison with the file's state below
    // depends on.
    Auto_Save = -1;
    for (const char* n : {"Anton", "Berta", "Cäsar"}) ASSERT_TRUE(ueberweisung(QString::fromUtf8(n), 10));
    // A snapshot of the entries as shown; the changes that follow do not touch it.
    const QList<UeberweisungSatz> gezeigt = ueberweisungen_eintraege();
    ASSERT_EQ(gezeigt.size(), 3);
    UeberweisungSatz gebucht = gezeigt[0];
    gebucht.Reserve1 = -1;
    // The pair is the entry as it was and as it should be. This one stands for the run's own
    // posting mark, which must not count as a foreign change.
    ASSERT_TRUE(ueberweisungen_aendern({gezeigt[0], gebucht}, true)->angewandt());
    UeberweisungSatz geaendert = gezeigt[1];
    geaendert.BETRAG = 55;
    // A changed amount, by contrast, stands for another workstation's edit.
    ASSERT_TRUE(ueberweisungen_aendern({gezeigt[1], geaendert}, true)->angewandt());
    ASSERT_TRUE(ueberweisung(QStringLiteral("Dora"), 40));

    // Anton goes although he is now marked, Cäsar goes unchanged, Berta stays because her amount
    // differs, and Dora was not in the snapshot. The call returns true even though one entry was
    // kept.
    EXPECT_TRUE(ueberweisungen_loeschen_und_speichern(gezeigt));
    ASSERT_EQ(kaesten().size(), 1);
    EXPECT_EQ(kaesten()[0].text, datenbank_fehlertext(DB_VON_ANDEREM_GEAENDERT));
    EXPECT_EQ(namen(), QStringList({"Berta", "Dora"}));
    // Emptying the list and loading it again proves that the file, not just the memory, holds the
    // result.
    ueberweisungen_loeschen();
    Ueberweisungsliste.Geladen = false;
    ueberweisungen_einmal_laden();
    EXPECT_EQ(namen(), QStringList({"Berta", "Dora"}));
    EXPECT_DOUBLE_EQ(Ueberweisungsliste.Eintrag[1].BETRAG, 55);
}
