// Every record layout of the books files, written and compared byte for byte at its
// offsets, read back, and the older chart layouts converted.
#include "jahrtest.h"

#include "foundation/mandantenkontext.h"
#include "platform/laufzeit.h"

#include <QDir>
#include <QFile>

namespace {

// One account with a distinct value in nearly every field, so that swapped or shifted fields show
// up in a byte comparison. Texts are left unpadded, because bringing them to their fixed width is
// the work of satz(). The layout, conversion and chart tests all start from it, and
// erwartetes_konto() has to be changed along with it.
KontoSatz beispielkonto() {
    KontoSatz k;
    k.Nummer = QStringLiteral("1000");
    k.Kurzzeichen = QStringLiteral("KA");
    k.Namen1 = QStringLiteral("Kasse");
    k.Namen2 = QStringLiteral("Bargeld");
    k.Namen3 = QStringLiteral("Übertrag");
    k.Unterkonto = QStringLiteral("1001");
    k.Anlegen = QStringLiteral("01.02.20");
    k.Klasse = 1;
    k.Frei = 1;
    k.Art1 = 3;
    k.Art2 = -1;
    k.Art3 = 7;
    k.Erloeskonto = QStringLiteral("8400");
    // 258 is 0x0102: its two bytes differ, so a swapped byte order would be noticed. The -2 below
    // does the same for the sign.
    k.Uebertrag1 = 258;
    k.Uebertrag2 = -2;
    // The explicit length keeps the literal's closing zero byte out of the 14 reserved bytes.
    k.Reserviert = QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C\x0D\x0E", 14);
    k.UStSpalte = 1;
    k.UStKennung = 12;
    k.Gliederungszeile = 33;
    k.Adressschluessel = QStringLiteral("MÜLLER");
    k.Zusatztext1 = QStringLiteral("frei 1");
    k.Zusatztext2 = QStringLiteral("frei 2");
    return k;
}

// The same account as beispielkonto(), set down by hand at its byte offsets without using
// KontoSatz. That independence is what gives the comparison its worth: an offset changed in the
// record code alone makes the tests fail. The last field starts at 262 and is 40 wide, which gives
// the record its 302 bytes.
QByteArray erwartetes_konto() {
    Bytes b(KONTOSATZ_LAENGE);
    // Umlauts take one byte each in the file, 0xDC for Ü. The literal is split behind it because a
    // hex escape swallows all hex digits that follow, and the b and e of "bertrag" are such
    // digits.
    b.text(0, 5, "1000")
        .text(5, 5, "KA")
        .text(10, 40, "Kasse")
        .text(50, 40, "Bargeld")
        .text(90, 40,
              "\xDC"
              "bertrag");
    b.text(130, 5, "1001").text(135, 8, "01.02.20");
    b.i16(143, 1).i16(145, 1).i16(147, 3).i16(149, -1).i16(151, 7);
    b.text(153, 5, "8400").i16(158, 258).i16(160, -2);
    b.roh(162, QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C\x0D\x0E", 14));
    b.i16(176, 1).i16(178, 12).i16(180, 33);
    b.text(182, 40, "M\xDCLLER").text(222, 40, "frei 1").text(262, 40, "frei 2");
    return b.daten();
}

}  // namespace

TEST(Satzlayouts, KontoSatzAnSeinenOffsets) {
    const KontoSatz k = beispielkonto();
    // Written out, compared, then read back and written again: an error that reading and writing
    // have in common still fails against the hand-made bytes. Comparing hex text keeps a failure
    // message readable.
    EXPECT_EQ(k.satz().daten().toHex(), erwartetes_konto().toHex());
    const KontoSatz z = KontoSatz::aus_satz(Satz(erwartetes_konto()));
    EXPECT_EQ(z.satz().daten(), erwartetes_konto());
    // Texts come back at full field width: 8 letters and 32 blanks make 40.
    EXPECT_EQ(z.Namen3, QStringLiteral("Übertrag") + QString(32, QLatin1Char(' ')));
    EXPECT_EQ(z.Art2, -1);
    EXPECT_EQ(z.Reserviert, k.Reserviert);
}

// Covers both directions for the two shorter layouts: writing them from a current account, and
// reading them into one. Fields that a short record does not carry have to end up at their empty
// values.
TEST(Satzlayouts, AeltereKontoSaetze) {
    const KontoSatz k = beispielkonto();
    // 168 bytes: bytes 0 to 161 of the current layout, then UStSpalte, UStKennung, Gliederungszeile.
    QByteArray e403 = erwartetes_konto().left(162);
    // The three numbers that lie at 176, 178 and 180 in the current layout follow directly at 162,
    // 164 and 166 here, since the 14 reserved bytes between are left out.
    e403 += Bytes(6).i16(0, 1).i16(2, 12).i16(4, 33).daten();
    EXPECT_EQ(k.satz_403().daten().toHex(), e403.toHex());
    // 153 bytes: up to Art3.
    EXPECT_EQ(k.satz_alt().daten().toHex(), erwartetes_konto().left(153).toHex());

    const KontoSatz a = KontoSatz::aus_satz_403(Satz(e403));
    EXPECT_EQ(a.UStSpalte, 1);
    EXPECT_EQ(a.UStKennung, 12);
    EXPECT_EQ(a.Gliederungszeile, 33);
    EXPECT_EQ(a.Uebertrag1, 258);
    EXPECT_EQ(a.Erloeskonto, QStringLiteral("8400 "));
    // The short record has no reserved bytes; they are filled with zeros to their full 14, which
    // the current layout needs.
    EXPECT_EQ(a.Reserviert, QByteArray(14, '\0'));
    const KontoSatz b = KontoSatz::aus_satz_alt(Satz(erwartetes_konto().left(153)));
    EXPECT_EQ(b.Art3, 7);
    // Erloeskonto starts at byte 153, just behind the end of this record. It stays an empty text
    // and is not padded to blanks, unlike the "8400 " read from the longer layout.
    EXPECT_EQ(b.Erloeskonto, QString());
    EXPECT_EQ(b.UStKennung, 0);
}

// A reader keeps one struct and decodes record after record into it: the result is the
// record's, a copy taken before keeps its own texts, and texts no copy shares keep their
// memory (nothing is allocated per field).
template <typename S>
void wiederverwendung_pruefen(const QByteArray& bytes, int laenge) {
    // Starts from a record of x bytes, so a field that lesen() fails to overwrite is noticed. S
    // needs Beleg, Text3 and Splittkonten in the widths 9, 40 and 5, which JournalSatz and
    // KontenblattSatz have.
    S satz = S::aus_satz(Satz(QByteArray(laenge, 'x')));
    // QString shares its memory between copies until one is changed. After this line both structs
    // may point at the same texts, and lesen() must not write through to kopie.
    const S kopie = satz;
    satz.lesen(Satz(bytes));
    EXPECT_EQ(satz.satz().daten(), bytes);
    EXPECT_EQ(kopie.Beleg, QString(9, QLatin1Char('x')));
    EXPECT_EQ(kopie.Splittkonten[7], QString(5, QLatin1Char('x')));
    // Taken after the first lesen(), when satz no longer shares its texts with kopie. constData()
    // is used because data() could itself detach the text and move it.
    const QChar* beleg = satz.Beleg.constData();
    const QChar* text = satz.Text3.constData();
    satz.lesen(Satz(QByteArray(laenge, 'y')));
    // The same address after a further record shows that the text was overwritten in place.
    // Assigning a new string in lesen() would give the right value and still fail here.
    EXPECT_EQ(satz.Beleg.constData(), beleg);
    EXPECT_EQ(satz.Text3.constData(), text);
    EXPECT_EQ(satz.Text3, QString(40, QLatin1Char('y')));
}

TEST(Satzlayouts, JournalSatzAnSeinenOffsets) {
    JournalSatz j;
    j.SollSatznummer = 2;
    // Beyond the range of a 16-bit integer. Record numbers are stored as 8-byte doubles, so the
    // value has to survive the way out and back.
    j.HabenSatznummer = 40001;
    j.Beleg = QStringLiteral("RE-4711");
    j.Datum = QStringLiteral("31.12");
    j.Soll = QStringLiteral("1000");
    j.Haben = QStringLiteral("8400");
    j.Betrag = 1234.56;
    j.Text1 = QStringLiteral("Erlös");
    j.Text2 = QStringLiteral("zwei");
    j.Text3 = QStringLiteral("drei");
    j.Splittkennung = -1;
    j.Markierung = -1;
    j.Frei1 = 5;
    j.Frei2 = 6;
    j.Frei3 = 7.5;
    j.Frei4 = -8.25;
    j.Frei5 = 9;
    // Entries 0, 1, 4 and 7 are filled and the rest left empty, so a wrong start or step in either
    // array moves a value to a visible place.
    j.Splittkonten = {QStringLiteral("1000"), QStringLiteral("1200"), {}, {}, QStringLiteral("8400"), {}, {},
                      QStringLiteral("9999")};
    j.Splittbetraege = {1234.56, 1, 0, 0, 1234.56, 0, 0, -3};

    // Expected bytes written by hand, independent of JournalSatz: the two record numbers lead, the
    // texts follow, and the flags begin at 168.
    Bytes b(JOURNALSATZ_LAENGE);
    b.f64(0, 2).f64(8, 40001).text(16, 9, "RE-4711").text(25, 5, "31.12").text(30, 5, "1000").text(35, 5, "8400");
    b.f64(40, 1234.56).text(48, 40, "Erl\xF6s").text(88, 40, "zwei").text(128, 40, "drei");
    b.i16(168, -1).i16(170, -1).i16(172, 5).i16(174, 6).f64(176, 7.5).f64(184, -8.25).i16(192, 9);
    const char* konten[8] = {"1000", "1200", "", "", "8400", "", "", "9999"};
    const double betraege[8] = {1234.56, 1, 0, 0, 1234.56, 0, 0, -3};
    // Accounts and amounts are two separate blocks, not pairs: entry 7 has its account at 194 + 35
    // = 229 and its amount at 234 + 56 = 290.
    for (int i = 0; i < 8; ++i) b.text(194 + 5 * i, 5, konten[i]).f64(234 + 8 * i, betraege[i]);
    EXPECT_EQ(j.satz().daten().toHex(), b.daten().toHex());

    const JournalSatz z = JournalSatz::aus_satz(Satz(b.daten()));
    EXPECT_EQ(z.satz().daten(), b.daten());
    EXPECT_EQ(z.HabenSatznummer, 40001);
    // Run with the filled record, so the reuse check also covers both split arrays.
    wiederverwendung_pruefen<JournalSatz>(b.daten(), JOURNALSATZ_LAENGE);
    // The old journal record is the first 168 bytes.
    const JournalSatz alt = JournalSatz::aus_altsatz(Satz(b.daten().left(ALTJOURNALSATZ_LAENGE)));
    EXPECT_EQ(alt.Text3, QStringLiteral("drei") + QString(36, QLatin1Char(' ')));
    EXPECT_EQ(alt.Betrag, 1234.56);
    // The split flag lies at byte 168, the first byte behind the old record. It reads as 0
    // although the full record holds -1.
    EXPECT_EQ(alt.Splittkennung, 0);
}

TEST(Satzlayouts, KontenblattSatzAnSeinenOffsets) {
    KontenblattSatz k;
    k.Buchungsartcode = QStringLiteral("00010");
    k.Frei1 = 0.5;
    k.Beleg = QStringLiteral("B1");
    k.Datum = QStringLiteral("01.03");
    k.Gegenkonto = QStringLiteral("8400");
    k.Sollbetrag = 10.1;
    k.Habenbetrag = 0;
    k.Text1 = QStringLiteral("a");
    k.Text2 = QStringLiteral("b");
    k.Text3 = QStringLiteral("c");
    k.Splittkennung = -1;
    k.Frei2 = 3;
    k.Reserviert = QByteArray("ABCDEFGHIJ", 10);
    // Entries 0 and 4 are filled, so both arrays are checked at their start and at a later step.
    k.Splittkonten[0] = QStringLiteral("1000");
    k.Splittbetraege[0] = 10.1;
    k.Splittkonten[4] = QStringLiteral("8400");
    k.Splittbetraege[4] = 10.1;

    Bytes b(KONTENBLATTSATZ_LAENGE);
    b.text(0, 5, "00010").f64(5, 0.5).text(13, 9, "B1").text(22, 5, "01.03").text(27, 5, "8400");
    b.f64(32, 10.1).f64(40, 0).text(48, 40, "a").text(88, 40, "b").text(128, 40, "c");
    // The 10 reserved bytes run from 172 to 181, directly ahead of the split accounts.
    b.i16(168, -1).i16(170, 3).roh(172, "ABCDEFGHIJ");
    for (int i = 0; i < 8; ++i) b.text(182 + 5 * i, 5, i == 0 ? "1000" : i == 4 ? "8400" : "");
    // Amount i lies at 222 + 8 * i, so entry 4 is at 222 + 32 = 254. The other six amounts are not
    // set in the struct and are not written here either.
    b.f64(222, 10.1).f64(222 + 32, 10.1);
    EXPECT_EQ(k.satz().daten().toHex(), b.daten().toHex());
    EXPECT_EQ(KontenblattSatz::aus_satz(Satz(b.daten())).satz().daten(), b.daten());
    wiederverwendung_pruefen<KontenblattSatz>(b.daten(), KONTENBLATTSATZ_LAENGE);
}

TEST(Satzlayouts, SaldoSatzAnSeinenOffsets) {
    SaldoSatz s{100.5, 20.25, 80.25, 0};
    const QByteArray e = Bytes(32).f64(0, 100.5).f64(8, 20.25).f64(16, 80.25).f64(24, 0).daten();
    EXPECT_EQ(s.satz().daten().toHex(), e.toHex());
    const SaldoSatz z = SaldoSatz::aus_satz(Satz(e));
    EXPECT_EQ(z.SummeHaben, 20.25);
    // 10 classes of 331 slots with 32 bytes each: 3310 * 32 = 105920.
    EXPECT_EQ(SALDENDATEI_LAENGE, 105920);
    // Record numbers count from 1: class * 331 + slot + 1. The last cell gives 9 * 331 + 330 + 1 =
    // 3310, the number of cells.
    EXPECT_EQ(zellensatz(0, 0), 1);
    EXPECT_EQ(zellensatz(9, 330), 3310);
}

class Buecherdateien : public JahrTest {};

// A header record is 40 bytes: a 2-byte length, low byte first, and up to 38 bytes of text. The
// last argument of kopfsatz_schreiben() is the file number that buecherdatei_schliessen() closes
// again.
TEST_F(Buecherdateien, KopfsaetzeMitLaengeUndHoechstens38Zeichen) {
    kopfdatei_oeffnen();
    kopfsatz_schreiben(1, QStringLiteral("FIBU") + VERSIONSKENNUNG, 3);
    kopfsatz_schreiben(2, QStringLiteral("2024"), 3);
    kopfsatz_schreiben(3, QString(39, QLatin1Char('1')), 3);  // too long: left empty
    // zahl_text() puts a blank where a minus sign would stand, so the stored text is " 2" with
    // length 2.
    kopfsatz_schreiben(13, zahl_text(2), 3);
    EXPECT_EQ(kopfsatz_lesen(1), QStringLiteral("FIBU5.06-50.696"));
    EXPECT_EQ(kopfsatz_lesen(3), QString());
    EXPECT_EQ(kopfsatz_lesen(13), QStringLiteral(" 2"));
    // Closed before the file is read through another handle, so that the bytes on disk are
    // complete.
    buecherdatei_schliessen(3);
    const QByteArray d = inhalt(QStringLiteral("fkonten.dat"));
    // Records 4 to 12 were not written, but the file reaches to the end of record 13.
    ASSERT_EQ(d.size(), 13 * 40);
    EXPECT_EQ(d.left(40).toHex(), (Bytes(40).i16(0, 15).roh(2, "FIBU5.06-50.696").daten()).toHex());
    // Record 3 starts at byte 2 * 40 = 80. The text of 39 characters was one too many, so length
    // and text are both zero.
    EXPECT_EQ(d.mid(80, 40), QByteArray(40, '\0'));
    EXPECT_EQ(d.mid(12 * 40, 4), QByteArray("\x02\x00 2", 4));
    // The header tells whether the year has a code: its owner alone reads it.
    EXPECT_EQ(
        QFile::permissions(pfad(QStringLiteral("fkonten.dat"))) & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
        QFileDevice::Permissions{});
}

// Blanks around the year and behind a short account number drop out of the path, so the
// fixed-width "1000 " from a record finds F1000.KON. Names that are no account numbers, such as
// JOURNAL, follow the same pattern.
TEST_F(Buecherdateien, NamenDerKontendateien) {
    const struct {
        const char* konto;
        const char* datei;
    } faelle[] = {{"1000 ", "F1000.KON"},
                  {"12345", "F12345.KON"},
                  {"JOURNAL", "FJOURNAL.KON"},
                  {"-DoB-", "F-DoB-.KON"}};
    for (const auto& f : faelle)
        EXPECT_EQ(kontenblatt_pfad(QStringLiteral(" 2024 "), QString::fromLatin1(f.konto)),
                  pfad(QString::fromLatin1(f.datei)))
            << f.konto;
    // A text with path parts or of nothing but blanks is refused as a file name; padding behind a
    // number is no obstacle.
    EXPECT_FALSE(kontotext_als_dateiname_ok(QStringLiteral("../x")));
    EXPECT_FALSE(kontotext_als_dateiname_ok(QStringLiteral("     ")));
    EXPECT_TRUE(kontotext_als_dateiname_ok(QStringLiteral("1000 ")));
}

TEST_F(Buecherdateien, KontenplanSpeichernUndLesen) {
    // The first and the last cell of the table, so an error in the record position or the file
    // size shows at either end.
    konto_eintragen(0, 0, QStringLiteral("0010"));
    konto_eintragen(9, 330, QStringLiteral("9999"), QStringLiteral("SB"));
    Kontentabelle[1][5] = beispielkonto();
    ASSERT_TRUE(konten_speichern());
    const QByteArray d = inhalt(QStringLiteral("fkonten.rel"));
    // Free cells are written too: the file has a record for each of the 3310 cells, however few
    // accounts there are.
    ASSERT_EQ(d.size(), 3310 * 302);
    EXPECT_EQ(d.mid(0, 5), QByteArray("0010 "));
    EXPECT_EQ(d.mid(3309 * 302, 5), QByteArray("9999 "));
    // Class 1, slot 5 is cell 1 * 331 + 5 = 336, counted from 0, and starts at byte 336 * 302 =
    // 101472.
    EXPECT_EQ(d.mid((1 * 331 + 5) * 302, 302).toHex(), erwartetes_konto().toHex());

    // The table is emptied so that what is checked below can come from nowhere but the file.
    for (auto& klasse : Kontentabelle)
        for (auto& k : klasse) k = KontoSatz();
    ASSERT_TRUE(kontendatei_lesen());
    EXPECT_EQ(Kontentabelle[9][330].Kurzzeichen, QStringLiteral("SB   "));
    EXPECT_EQ(Kontentabelle[1][5].satz().daten(), erwartetes_konto());
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());

    // One account stored alone.
    Kontentabelle[0][0].Namen1 = text_fest(QStringLiteral("geändert"), 40);
    // Namen1 lies at byte 10 of the record, and cell 0, 0 is the first record of the file. The new
    // name has to be on disk without a further konten_speichern().
    ASSERT_TRUE(konto_speichern(0, 0));
    EXPECT_EQ(inhalt(QStringLiteral("fkonten.rel")).mid(10, 8), QByteArray("ge\xE4ndert"));
}

TEST_F(Buecherdateien, AeltereKontenplaeneWerdenKonvertiert) {
    // A 168-byte chart and a 153-byte chart, each with two accounts.
    const struct {
        int laenge;
        bool (*leser)();
        const char* titel;
    } faelle[] = {{168, kontendatei_lesen_403, "LADENKONTEN4031: Fehler !"},
                  {153, kontendatei_lesen_alt, "LADENKONTEN: Fehler !"}};
    // Both layouts go through the same steps; they differ in record length, reader and the title
    // of the error box.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.laenge);
        // The pass before ends by storing a chart in the current layout under this name, which
        // would hide the missing-file case.
        QFile::remove(pfad(QStringLiteral("fkonten.rel")));
        meldungen_.leeren();
        // Missing file: reported, the chart stays.
        konto_eintragen(2, 2, QStringLiteral("7777"));
        EXPECT_FALSE(f.leser());
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Es gibt noch keine FKONTEN.REL Datei"));
        EXPECT_EQ(meldungen_.meldungen()[0].titel, QString::fromLatin1(f.titel));
        EXPECT_EQ(meldungen_.meldungen()[0].stil, 48);
        EXPECT_TRUE(Kontentabelle[2][2].ist_konto());

        // Zero bytes stand for free cells. Each replace() below swaps in a record of equal length,
        // so the file keeps its size and later cells keep their positions.
        QByteArray datei(3310 * f.laenge, '\0');
        KontoSatz k = beispielkonto();
        const QByteArray s1 = f.laenge == 168 ? k.satz_403().daten() : k.satz_alt().daten();
        datei.replace((1 * 331 + 5) * f.laenge, f.laenge, s1);
        // s1 is already encoded, so changing k affects the second account alone. That account goes
        // to class 4, slot 0, which is cell 4 * 331 = 1324.
        k.Nummer = QStringLiteral("4000");
        k.UStSpalte = 2;
        const QByteArray s2 = f.laenge == 168 ? k.satz_403().daten() : k.satz_alt().daten();
        datei.replace((4 * 331 + 0) * f.laenge, f.laenge, s2);
        datei_anlegen(QStringLiteral("FIRMA/2024/fkonten.rel"), datei);
        meldungen_.leeren();
        ASSERT_TRUE(f.leser());
        const KontoSatz& a = Kontentabelle[1][5];
        EXPECT_EQ(a.Nummer, QStringLiteral("1000 "));
        EXPECT_EQ(a.Namen3, text_fest(QStringLiteral("Übertrag"), 40));
        EXPECT_EQ(a.Art3, 7);
        EXPECT_EQ(Kontentabelle[4][0].Nummer, QStringLiteral("4000 "));
        EXPECT_FALSE(Kontentabelle[2][2].ist_konto());
        if (f.laenge == 168) {
            EXPECT_EQ(a.UStSpalte, 1);
            EXPECT_EQ(a.UStKennung, 12);
            EXPECT_EQ(a.Gliederungszeile, 33);
            EXPECT_EQ(Kontentabelle[4][0].UStSpalte, 2);
            EXPECT_EQ(a.Erloeskonto, QStringLiteral("8400 "));
        } else {
            // The 153-byte record ends ahead of these fields, so they are at their empty values
            // although the account it was made from had them set.
            EXPECT_EQ(a.UStSpalte, 0);
            EXPECT_EQ(a.Erloeskonto, QString());
        }
        // Even a successful conversion leaves one message, a request to save: reading changes the
        // table in memory, and the file keeps its old layout until konten_speichern().
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Bitte speichern Sie den ZELVO NT erneut ab !"));
        EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Konvertieren"));
        // Stored again, the chart is in the current layout.
        ASSERT_TRUE(konten_speichern());
        EXPECT_EQ(inhalt(QStringLiteral("fkonten.rel")).size(), 3310 * 302);
        // The comparison stops at 153 bytes, the part of the record that both older layouts carry.
        EXPECT_EQ(inhalt(QStringLiteral("fkonten.rel")).mid((1 * 331 + 5) * 302, 153), erwartetes_konto().left(153));
    }
}

TEST_F(Buecherdateien, BeschaedigteGrenzenImKopfWerdenAbgewiesen) {
    konto_eintragen(0, 0, QStringLiteral("1000"));
    ASSERT_TRUE(konten_speichern());
    // A class has slots 0 to 330. The limit is raised after saving, so the file itself is intact
    // and the limit alone is the reason for the refusal.
    Hoechster_Slot = 400;  // a header that claims more slots than the table has
    meldungen_.leeren();
    EXPECT_FALSE(kontendatei_lesen());
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("LADENKONTEN408: Fehler !"));
    // The refusal comes before the table is touched: the account in memory is still there.
    EXPECT_TRUE(Kontentabelle[0][0].ist_konto());
}

TEST_F(Buecherdateien, OeffnerSetzenSatzanzahlUndJahreszustand) {
    // The account has to be in the chart before jahr_anlegen(), because its file with the header
    // record is opened below.
    konto_eintragen(1, 0, QStringLiteral("1000"));
    jahr_anlegen();
    kontenblatt_oeffnen(QStringLiteral("2024"), QStringLiteral("1000 "), 2);
    EXPECT_EQ(Kontenblattlaenge, 1.0);  // only the header: the first booking goes to record 2
    buecherdatei_schliessen(2);
    journal_oeffnen(1);
    // Unlike an account file, the journal has no header record, so a new one counts 0 records.
    EXPECT_EQ(Journallaenge, 0.0);
    buecherdatei_schliessen(1);

    // Opening the balance file also sets the state of the year. With status 0 the year becomes
    // open; with status 2 JahrOffen stays 0. JahrOffen is put back to 0 between the cases so that
    // each shows its own effect.
    Jahresstatus = 0;
    JahrOffen = 0;
    ASSERT_TRUE(saldendatei_oeffnen());
    EXPECT_EQ(JahrOffen, 1);
    Jahresstatus = 2;
    JahrOffen = 0;
    ASSERT_TRUE(saldendatei_oeffnen());
    EXPECT_EQ(JahrOffen, 0);
    // In this mode even status 0 does not open the year, and the call itself raises the status to
    // 2.
    NeuesJahrModus = -1;
    Jahresstatus = 0;
    ASSERT_TRUE(saldendatei_oeffnen());
    EXPECT_EQ(JahrOffen, 0);
    EXPECT_EQ(Jahresstatus, 2);
    // A year folder that does not exist: the standard box, False.
    Mandantenkontext.Jahresordner = programmordner() + QStringLiteral("FIRMA/1999/");
    meldungen_.leeren();
    EXPECT_FALSE(saldendatei_oeffnen());
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen()[0].titel.startsWith(QStringLiteral("Fehler ! ")));
}

TEST_F(Buecherdateien, AltesJournalUndFehlerDerOeffner) {
    JournalSatz j;
    j.Beleg = QStringLiteral("ALT1");
    j.Soll = QStringLiteral("1000");
    j.Betrag = 12.5;
    // The old record equals the start of the current one, so cutting a current record to length
    // yields a valid old record.
    const QByteArray satz = j.satz().daten().left(ALTJOURNALSATZ_LAENGE);
    datei_anlegen(QStringLiteral("FIRMA/2024/FJOURNAL.OLD"), satz + satz);
    altjournal_oeffnen(11);
    EXPECT_EQ(Journallaenge, 2.0);
    // Record numbers count from 1, so 2 is the last of the two.
    const JournalSatz z = JournalSatz::aus_altsatz(buecherdatei(11).lesen(2));
    EXPECT_EQ(z.Beleg, QStringLiteral("ALT1     "));
    EXPECT_EQ(z.Betrag, 12.5);
    buecherdatei_schliessen(11);

    // An account file that cannot be opened: the standard message, and the error goes on.
    QDir().mkpath(pfad(QStringLiteral("F5000.KON")));
    EXPECT_THROW(kontenblatt_oeffnen(QStringLiteral("2024"), QStringLiteral("5000"), 2), Laufzeitfehler);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen()[0].titel.startsWith(QStringLiteral("Relkonto: Fehler ! ")));
    EXPECT_TRUE(meldungen_.meldungen()[0].text.startsWith(QStringLiteral("Ein Fehler ist aufgetreten !\r")));
    // With the file gone the opener has to report and throw. The messages are emptied so that the
    // box of the account file is not counted again.
    QFile::remove(pfad(QStringLiteral("FJOURNAL.OLD")));
    meldungen_.leeren();
    EXPECT_THROW(altjournal_oeffnen(11), Laufzeitfehler);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen()[0].titel.startsWith(QStringLiteral("Alt-Reljournal: Fehler ! ")));
    EXPECT_EQ(meldungen_.meldungen()[0].stil, 64);
}
