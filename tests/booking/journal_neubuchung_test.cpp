// Rebuilding a year from its journal into a new folder, and the window Form72.
#include "jahrtest.h"

#include "booking/buchungslogik.h"
#include "booking/journal_neubuchung.h"
#include "booking/windows/Form72.h"
#include "books/buchung_aendern.h"
#include "books/jahr_anlegen.h"
#include "books/rechnungsimport.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "foundation/zugriffscodes.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>

namespace {
// The index in this table is also the account's class, and SetUp derives the slot as 3 + index *
// 7. For example, 1200 at index 1 sits in class 1, slot 10, the cell a later test reads from the
// balance file, so reordering the rows breaks that test.
const char* const neubuchung_konten[][2] = {{"1000", "KA"},  {"1200", "BA"}, {"1400", "FO"}, {"1600", "VB"},
                                            {"3000", "EK"},  {"4000", "UM"}, {"4800", "MW"}, {"6000", "AU"},
                                            {"8000", "EBK"}, {"9000", "SBK"}};

// Every file below a folder with its bytes, by path relative to the folder, once the
// presses' flush in the background has emptied their log.
QMap<QString, QByteArray> ordnerinhalt(const QString& ordner) {
    buchungsspeicher_schliessen();
    QMap<QString, QByteArray> inhalt;
    QDirIterator it(ordner, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        QFile f(pfad);
        // A file that cannot be opened is left out of the map, and folders without files do not
        // show up at all. A test that must notice a new empty folder has to list the folders
        // separately.
        if (f.open(QIODevice::ReadOnly)) inhalt.insert(QDir(ordner).relativeFilePath(pfad), f.readAll());
    }
    return inhalt;
}
}  // namespace

// Gives each test a fresh year 2024 with ten accounts, a journal holding just its header and a
// balance file of zeros. Tests post into it with buchen_als, close the book files and then rebuild
// from quelle_ into a folder below ziel_.
class Neubuchung : public JahrTest {
protected:
    void SetUp() override {
        JahrTest::SetUp();
        Buchungsjahr = QStringLiteral("2024");
        zugriffsrechte_vorbelegen();
        IST_B_ART = 0;
        for (int i = 0; i < 10; ++i)
            konto_eintragen(i, 3 + i * 7, QString::fromLatin1(neubuchung_konten[i][0]),
                            QString::fromLatin1(neubuchung_konten[i][1]));
        // The year as posting builds it: account files and journal made today, an
        // all-zero balance file, then the bookings.
        ASSERT_TRUE(jahresdaten_schreiben());
        // Each account file starts with a header record, so the first booking on an account of the
        // chart becomes record 2. An ASSERT that fails here leaves SetUp early.
        for (const auto& k : neubuchung_konten) ASSERT_TRUE(kontenblatt_anlegen(QString::fromLatin1(k[0]), heute()));
        journal_kopf_schreiben(heute());
        QFile s(pfad(QStringLiteral("FSALDEN.DAT")));
        ASSERT_TRUE(s.open(QIODevice::WriteOnly));
        s.write(QByteArray(SALDENDATEI_LAENGE, '\0'));
        // Closing writes out the buffered zeros, so the file has its full length on disk before
        // saldendatei_oeffnen opens it.
        s.close();
        ASSERT_TRUE(saldendatei_oeffnen());
        // Remembered now because jahresordner() points to the new folder after a successful run,
        // and the tests still need the old one for comparison.
        quelle_ = jahresordner();
        // The trailing slash matters: the tests build paths by appending the year's name directly.
        ziel_ = programmordner() + QStringLiteral("NEU/");
        QDir().mkpath(ziel_);
    }
    void TearDown() override {
        // The globals outlive the test object, so they are reset here before the base class tears
        // down its part.
        Buchungsjahr.clear();
        IST_B_ART = 0;
        JahrTest::TearDown();
    }
    // The same date goes into the account and journal headers. The large test compares whole files
    // including the headers, so it needs the run to write the same header bytes.
    static QString heute() { return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")); }

    // Posts one booking with the kind code and split flag given.
    void buchen_als(const QString& code, int16_t splitt, const QString& soll, const QString& haben, double betrag,
                    const QString& text) {
        // konto_pruefen works on local copies, and what s and h hold afterwards goes into the
        // record.
        QString s = soll, h = haben;
        ASSERT_TRUE(konto_pruefen(s));
        // Kontoposition is a global that the next konto_pruefen overwrites, so the debit position
        // must be copied before the credit account is looked up.
        const KontopositionSatz ps = Kontoposition;
        ASSERT_TRUE(konto_pruefen(h));
        const KontopositionSatz ph = Kontoposition;
        // The voucher is "B" plus the last six characters of the text: "Buchung 19999" gives "B
        // 19999", and the shorter "eins" gives "Beins". The two lists at the end have four debit
        // places followed by four credit places; a simple booking uses the first of each, places 0
        // and 4, with the same amount.
        journalsatz_fuellen(0, 0, QStringLiteral("B") + text.right(6), QStringLiteral("15.03"), s, h, zahl_text(betrag),
                            text, QStringLiteral("zwei"), QStringLiteral("drei"), splitt, 0, 0, 0, 0, 0, 0,
                            {s, {}, {}, {}, h, {}, {}, {}}, {betrag, 0, 0, 0, betrag, 0, 0, 0});
        // The amount comes from the global Journalsatz and not from the parameter, so
        // journalsatz_fuellen has to run first.
        ASSERT_TRUE(
            buchung_verbuchen(code, 0, nullptr, splitt, ps.Klasse, ps.Slot, ph.Klasse, ph.Slot, Journalsatz.Betrag));
    }

    QString quelle_, ziel_;
};

// Posts a large year, rebuilds it from its journal and compares the results byte by byte. This
// works because the journal keeps the order of posting: replaying it must give the same record
// numbers, sums and links as the original bookings.
TEST_F(Neubuchung, EinJahrMitZwanzigtausendBuchungenEntstehtGleichImNeuenOrdner) {
    buchungslauf_beginnen();
    for (int i = 0; i < 20000; ++i) {
        // Both indexes run through all ten accounts in every ten bookings, so each account is
        // debited 2000 times and credited 2000 times. For example, i = 0 posts 1000 against 1600,
        // and i = 1 posts 1200 against 1000.
        const int a = i % 10, b = (i * 7 + 3) % 10;
        // The test for 97 comes first and wins when both match, as at i = 0 and i = 8633. Booking
        // 0 therefore carries 00001, which the check on F1000.KON below relies on.
        const QString code =
            i % 97 == 0 ? QStringLiteral("00001") : (i % 89 == 0 ? QStringLiteral("00010") : QStringLiteral("00000"));
        // Every thirteenth booking has the split flag. The amount repeats in steps of 1000 plus a
        // few cents: i = 1999 gives 999 * 1.37 + 0.04 = 1368.67. At i = 0, 7000 and 14000 it is
        // zero, so bookings without an amount are covered too.
        buchen_als(code, i % 13 == 0 ? -1 : 0, QString::fromLatin1(neubuchung_konten[a][0]),
                   QString::fromLatin1(neubuchung_konten[b == a ? (b + 1) % 10 : b][0]),
                   (i % 1000) * 1.37 + 0.01 * (i % 7), QStringLiteral("Buchung %1").arg(i));
        // A failed ASSERT in buchen_als returns from that helper and not from the test, so the
        // loop has to stop itself here.
        if (HasFatalFailure()) return;
    }
    ASSERT_TRUE(buchungslauf_beenden());
    // Closes file numbers 1 to 15 so that the snapshot and the rebuild read finished files.
    for (int i = 1; i < 16; ++i) buecherdatei_schliessen(i);
    const QMap<QString, QByteArray> vorher = ordnerinhalt(quelle_);

    // A target folder other than the client's and a name equal to the year: nothing of
    // the client's year 2024 may be touched.
    QStringList anzeige;
    // The callback receives the progress lines; the tests that pass {} run without a display.
    ASSERT_TRUE(
        journal_neu_buchen(quelle_, ziel_, QStringLiteral("2024"), [&anzeige](const QString& z) { anzeige << z; }));
    const QString neu = ziel_ + QStringLiteral("2024/");
    // A successful run leaves the program standing in the new folder, not in the one it started
    // from.
    EXPECT_EQ(jahresordner(), neu);
    EXPECT_EQ(Buchungsjahr, QStringLiteral("2024"));
    EXPECT_EQ(ordnerinhalt(quelle_), vorher);

    const QMap<QString, QByteArray> nachher = ordnerinhalt(neu);
    for (const auto& k : neubuchung_konten) {
        const QString datei = QStringLiteral("F") + QString::fromLatin1(k[0]) + QStringLiteral(".KON");
        // The presence check has to come first: value() returns an empty array for a missing key,
        // so two missing files would count as equal.
        ASSERT_TRUE(nachher.contains(datei)) << datei.toStdString();
        // With the comparison inside EXPECT_TRUE, a mismatch prints the file name and not the
        // contents of both files.
        EXPECT_TRUE(nachher.value(datei) == vorher.value(datei)) << datei.toStdString();
    }
    EXPECT_TRUE(nachher.value(QStringLiteral("FSALDEN.DAT")) == vorher.value(QStringLiteral("FSALDEN.DAT")));
    EXPECT_TRUE(nachher.value(QStringLiteral("FJOURNAL.KON")) == vorher.value(QStringLiteral("FJOURNAL.KON")));
    // One header plus 20000 bookings. The fixed size also rules out that the comparison above
    // matched two empty values.
    EXPECT_EQ(nachher.value(QStringLiteral("FJOURNAL.KON")).size(), 20001 * JOURNALSATZ_LAENGE);
    for (const char* datei : {"fkonten.dat", "fkonten.rel", "STEUERN.ART", "KONTEN.ART"})
        EXPECT_TRUE(nachher.contains(QString::fromLatin1(datei))) << datei;
    // The opening-balance bookings keep their kind although kind 0 is in force.
    const QByteArray ka = nachher.value(QStringLiteral("F1000.KON"));
    // Skipping one record length passes the header, and the kind code fills the first five bytes
    // of the record after it.
    EXPECT_EQ(ka.mid(KONTENBLATTSATZ_LAENGE, 5), QByteArray("00001"));  // booking 0 is record 2
    EXPECT_EQ(anzeige.last(), QStringLiteral("Die Dateien wurden geschlossen ..."));
    // The display counts bookings from 1, so "Buchung 19999" is number 20000. Its 13 characters
    // are padded with 27 blanks to a width of 40.
    EXPECT_TRUE(anzeige.contains(QStringLiteral("Buchung ( 20000): ") +
                                 QStringLiteral("Buchung 19999").leftJustified(40) +
                                 QStringLiteral(" wurde gelesen ...")));
    // last() must not be called on an empty list, so this check has to be fatal.
    ASSERT_FALSE(meldungen_.meldungen().isEmpty());
    EXPECT_EQ(meldungen_.meldungen().last().text,
              QStringLiteral("Das Journal wurde ausgelesen und erneut komplett gebucht !"));
    EXPECT_EQ(meldungen_.meldungen().size(), 1);
}

// A refused run must return false, show exactly one message and leave both the disk and the
// current year folder as they were. The table holds one reason for refusal per row, with the
// message expected for it.
TEST_F(Neubuchung, VerweigerteLaeufeLegenNichtsAn) {
    // With a real booking in the source, a refusal comes from the row's folders or name and not
    // from an empty year.
    buchen_als(QStringLiteral("00000"), 0, QStringLiteral("1000"), QStringLiteral("1200"), 10, QStringLiteral("eins"));
    for (int i = 1; i < 16; ++i) buecherdatei_schliessen(i);
    // Created in lower case while the table asks for VORHANDEN, so the check for an existing year
    // has to ignore case.
    QDir().mkpath(ziel_ + QStringLiteral("vorhanden"));
    const QString leer = programmordner() + QStringLiteral("LEER/");
    QDir().mkpath(leer);
    struct Fall {
        QString quelle, ziel, name, meldung;
    } faelle[] = {
        {quelle_, quelle_, QStringLiteral("x"),
         QStringLiteral("Ziel- und Quelle sind gleich ! Das möchte ich aus Sicherheitsgründen nicht tun !")},
        {quelle_, ziel_, QString(),
         QStringLiteral("Der neue Pfad muß ein einzelner Verzeichnisname sein (ohne \\ / : * ? \" < > |) !")},
        {quelle_, ziel_, QStringLiteral(".."),
         QStringLiteral("Der neue Pfad muß ein einzelner Verzeichnisname sein (ohne \\ / : * ? \" < > |) !")},
        {quelle_, ziel_, QStringLiteral("."),
         QStringLiteral("Der neue Pfad muß ein einzelner Verzeichnisname sein (ohne \\ / : * ? \" < > |) !")},
        {quelle_, ziel_, QStringLiteral("../../weg"),
         QStringLiteral("Der neue Pfad muß ein einzelner Verzeichnisname sein (ohne \\ / : * ? \" < > |) !")},
        {quelle_, ziel_, QStringLiteral("a\\b"),
         QStringLiteral("Der neue Pfad muß ein einzelner Verzeichnisname sein (ohne \\ / : * ? \" < > |) !")},
        {leer, ziel_, QStringLiteral("x"),
         QStringLiteral("Ich kann in diesem Verzeichnis leider keine ZELVO NT-Datei finden !")},
        {quelle_, ziel_, QStringLiteral("VORHANDEN"),
         QStringLiteral("Dieses Jahr gibt es auf diesem Laufwerk schon !")},
    };
    const QMap<QString, QByteArray> vorher = ordnerinhalt(programmordner());
    // ordnerinhalt sees files alone; this list catches an empty folder that a refused run might
    // leave in the target.
    const QStringList ordner_vorher = QDir(ziel_).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const Fall& f : faelle) {
        // Cleared for each row, because the count of one message below applies to a single run.
        meldungen_.leeren();
        EXPECT_FALSE(journal_neu_buchen(f.quelle, f.ziel, f.name, {})) << f.name.toStdString();
        ASSERT_EQ(meldungen_.meldungen().size(), 1) << f.name.toStdString();
        EXPECT_EQ(meldungen_.meldungen().first().text, f.meldung) << f.name.toStdString();
        EXPECT_EQ(jahresordner(), quelle_);
    }
    EXPECT_EQ(ordnerinhalt(programmordner()), vorher);
    EXPECT_EQ(QDir(ziel_).entryList(QDir::Dirs | QDir::NoDotAndDotDot), ordner_vorher);
    EXPECT_FALSE(QFileInfo::exists(programmordner() + QStringLiteral("weg")));
    // The name rule is also tested directly: a blank inside the name is allowed, a leading blank
    // is not, and neither is a colon.
    EXPECT_TRUE(neuer_ordnername_zulaessig(QStringLiteral("2024 neu")));
    EXPECT_FALSE(neuer_ordnername_zulaessig(QStringLiteral(" 2024")));
    EXPECT_FALSE(neuer_ordnername_zulaessig(QStringLiteral("a:b")));
}

// An account that is in the journal but no longer in the chart must not stop the run. It is
// reported, and its booking still reaches an account file and the journal.
TEST_F(Neubuchung, EinKontoOhnePlatzImKontenplanWirdTrotzdemGebucht) {
    buchen_als(QStringLiteral("00000"), 0, QStringLiteral("1000"), QStringLiteral("1200"), 10, QStringLiteral("eins"));
    buchen_als(QStringLiteral("00000"), 0, QStringLiteral("6000"), QStringLiteral("1200"), 25.5,
               QStringLiteral("zwei"));
    for (int i = 1; i < 16; ++i) buecherdatei_schliessen(i);
    // Account 6000 is deleted from the chart after it was posted to.
    QString konto = QStringLiteral("6000");
    ASSERT_TRUE(konto_pruefen(konto));
    // The lookup left the cell of 6000 in Kontoposition, class 7 and slot 3 + 7 * 7 = 52. An empty
    // record there removes the account from the table in memory, while its bookings stay in the
    // journal.
    Kontentabelle[size_t(Kontoposition.Klasse)][size_t(Kontoposition.Slot)] = KontoSatz();
    ASSERT_TRUE(journal_neu_buchen(quelle_, ziel_, QStringLiteral("repariert"), {}));
    // The first message names the missing account and the second reports the finished run.
    ASSERT_EQ(meldungen_.meldungen().size(), 2);
    EXPECT_EQ(meldungen_.meldungen().at(0).text, QStringLiteral("Dieses Konto gibt es nicht !"));
    EXPECT_EQ(meldungen_.meldungen().at(0).titel, QStringLiteral("Fehler"));
    const QString neu = ziel_ + QStringLiteral("repariert/");
    // The file named by the number holds the booking as its first record (no header).
    const QByteArray f6000 = datei_lesen(neu + QStringLiteral("F6000.KON"));
    ASSERT_EQ(f6000.size(), KONTENBLATTSATZ_LAENGE);
    EXPECT_EQ(KontenblattSatz::aus_satz(Satz(f6000)).Sollbetrag, 25.5);
    const QByteArray journal = datei_lesen(neu + QStringLiteral("FJOURNAL.KON"));
    ASSERT_EQ(journal.size(), 3 * JOURNALSATZ_LAENGE);
    // Skips the header and the first booking, so this is the second booking, the one on 6000.
    const JournalSatz j = JournalSatz::aus_satz(Satz(journal.mid(2 * JOURNALSATZ_LAENGE)));
    // The account number is stored in five characters, with a blank at the end.
    EXPECT_EQ(j.Soll, QStringLiteral("6000 "));
    // The journal points to the record in the account file. It is 1 here because F6000.KON has no
    // header; with a header the first booking would be record 2.
    EXPECT_EQ(j.SollSatznummer, 1);
    EXPECT_EQ(j.Betrag, 25.5);
    // The balance of 1200 has both bookings; 6000 has no cell and no balance.
    const SaldoSatz s1200 =
        SaldoSatz::aus_satz(Satz(datei_lesen(neu + QStringLiteral("FSALDEN.DAT"))
                                     .mid((zellensatz(1, 10) - 1) * SALDOSATZ_LAENGE, SALDOSATZ_LAENGE)));
    // Both bookings credit 1200, so the sum is 10 + 25.5. The cell is class 1, slot 10, as SetUp
    // assigned it, and records count from 1, hence the minus one in the offset.
    EXPECT_EQ(s1200.SummeHaben, 35.5);
}

// The counter side of a split line is the split placeholder, no account of the chart: it
// is re-posted to the placeholder's file without a message for each line.
TEST_F(Neubuchung, DerPlatzhalterEinerSplittbuchungIstKeinFehlendesKonto) {
    BUCHUNG_DOP_TEXT.clear();
    Splittbuchungsdaten d;
    d.Beleg = QStringLiteral("SP-1");
    d.Datum = QStringLiteral("20.04");
    d.Text1 = QStringLiteral("Aufteilung");
    // One credit of 100 on 1200 is divided into debits of 60 on 1000 and 40 on 1400. The second
    // line leaves its credit side empty, and the two sides still balance.
    d.Zeilen[0] = {QStringLiteral("1000"), 60, QStringLiteral("1200"), 100, {}};
    d.Zeilen[1] = {QStringLiteral("1400"), 40, {}, 0, {}};
    ASSERT_EQ(splittbuchung_buchen(d, nullptr), Buchungsausgang::Gebucht);
    for (int i = 1; i < 16; ++i) buecherdatei_schliessen(i);
    const QByteArray platzhalter = datei_lesen(pfad(QStringLiteral("F-DoB-.KON")));
    // SetUp makes no file for the placeholder, so it comes from the split booking itself. The
    // fatal size check keeps the later comparison from passing on two empty files.
    ASSERT_EQ(platzhalter.size(), 3 * KONTENBLATTSATZ_LAENGE);
    meldungen_.leeren();
    ASSERT_TRUE(journal_neu_buchen(quelle_, ziel_, QStringLiteral("splitt"), {}));
    // A single message means that no line reported the placeholder as a missing account.
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen().first().text,
              QStringLiteral("Das Journal wurde ausgelesen und erneut komplett gebucht !"));
    const QString neu = ziel_ + QStringLiteral("splitt/");
    EXPECT_EQ(datei_lesen(neu + QStringLiteral("F-DoB-.KON")), platzhalter);
    // The comparison skips the header record on both sides and covers the bookings alone.
    EXPECT_EQ(datei_lesen(neu + QStringLiteral("FJOURNAL.KON")).mid(JOURNALSATZ_LAENGE),
              datei_lesen(pfad(QStringLiteral("FJOURNAL.KON"))).mid(JOURNALSATZ_LAENGE));
}

// The run must not skip the first record blindly as a header. Here that record is already a
// booking, and it has to be posted like the others.
TEST_F(Neubuchung, EinJournalOhneKopfsatzVerliertKeineBuchung) {
    buchen_als(QStringLiteral("00000"), 0, QStringLiteral("1000"), QStringLiteral("1200"), 10, QStringLiteral("eins"));
    buchen_als(QStringLiteral("00000"), 0, QStringLiteral("1400"), QStringLiteral("1200"), 20, QStringLiteral("zwei"));
    for (int i = 1; i < 16; ++i) buecherdatei_schliessen(i);
    QByteArray journal = datei_lesen(pfad(QStringLiteral("FJOURNAL.KON")));
    // Cuts the header off, leaving two booking records.
    journal.remove(0, JOURNALSATZ_LAENGE);
    QFile f(pfad(QStringLiteral("FJOURNAL.KON")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(journal);
    // The shortened journal must be on disk before the run reads it.
    f.close();
    QStringList anzeige;
    ASSERT_TRUE(
        journal_neu_buchen(quelle_, ziel_, QStringLiteral("ohnekopf"), [&anzeige](const QString& z) { anzeige << z; }));
    const QByteArray neu = datei_lesen(ziel_ + QStringLiteral("ohnekopf/FJOURNAL.KON"));
    // The new journal gets a header of its own, so two bookings give three records.
    ASSERT_EQ(neu.size(), 3 * JOURNALSATZ_LAENGE);
    EXPECT_EQ(neu.mid(JOURNALSATZ_LAENGE), journal);
    // The booking in the very first record is counted as number 1, which shows it was not taken
    // for a header.
    EXPECT_TRUE(anzeige.contains(QStringLiteral("Buchung ( 1): ") + QStringLiteral("eins").leftJustified(40) +
                                 QStringLiteral(" wurde gelesen ...")));
}

// A year without bookings is still a valid source: the new folder gets a journal and account files
// with just their headers, and balances that are all zero.
TEST_F(Neubuchung, EinJournalNurMitKopfLegtDenOrdnerAn) {
    for (int i = 1; i < 16; ++i) buecherdatei_schliessen(i);
    ASSERT_TRUE(journal_neu_buchen(quelle_, ziel_, QStringLiteral("leer"), {}));
    const QString neu = ziel_ + QStringLiteral("leer/");
    EXPECT_EQ(datei_lesen(neu + QStringLiteral("FJOURNAL.KON")).size(), JOURNALSATZ_LAENGE);
    EXPECT_EQ(datei_lesen(neu + QStringLiteral("F1000.KON")).size(), KONTENBLATTSATZ_LAENGE);
    EXPECT_EQ(datei_lesen(neu + QStringLiteral("FSALDEN.DAT")), QByteArray(SALDENDATEI_LAENGE, '\0'));
    // Twice the same name: refused the second time, the program stays in the first.
    meldungen_.leeren();
    EXPECT_FALSE(journal_neu_buchen(quelle_, ziel_, QStringLiteral("leer"), {}));
    EXPECT_EQ(meldungen_.meldungen().first().text, QStringLiteral("Dieses Jahr gibt es auf diesem Laufwerk schon !"));
    EXPECT_EQ(jahresordner(), neu);
}

// Drives the window through three attempts: the backup question answered with no, then with yes,
// then a start without the booking right.
TEST_F(Neubuchung, DasFensterFragtNachDerSicherungUndZeigtDenFortschritt) {
    buchen_als(QStringLiteral("00000"), 0, QStringLiteral("1000"), QStringLiteral("1200"), 10, QStringLiteral("eins"));
    for (int i = 1; i < 16; ++i) buecherdatei_schliessen(i);
    buchen::Form72 f;
    // The source is preset to the current year folder. cleanPath removes differences such as a
    // trailing slash before the comparison.
    EXPECT_EQ(QDir::cleanPath(f.ordner(1)), QDir::cleanPath(quelle_));
    f.ordner_waehlen(2, ziel_);
    f.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("neu"));
    auto* berechnen = f.findChild<QPushButton*>(QStringLiteral("befehl2"));
    auto* fortschritt = f.findChild<QLabel*>(QStringLiteral("Bezeichnung4"));
    ASSERT_NE(berechnen, nullptr);
    ASSERT_NE(fortschritt, nullptr);

    // The answer must be queued before the click, because click() runs the handler and its
    // question before it returns.
    meldungen_.antworten({ANTWORT_NEIN});
    berechnen->click();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen().first().text, QStringLiteral("Haben Sie eine Datensicherung durchgeführt ?"));
    EXPECT_FALSE(QFileInfo::exists(ziel_ + QStringLiteral("neu")));

    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_JA});
    // F2 has to start the same run as the button. sendEvent delivers the key at once, so the
    // result can be checked on the next line.
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QApplication::sendEvent(&f, &f2);
    EXPECT_TRUE(QFileInfo::exists(ziel_ + QStringLiteral("neu/F1000.KON")));
    EXPECT_EQ(meldungen_.meldungen().last().text,
              QStringLiteral("Das Journal wurde ausgelesen und erneut komplett gebucht !"));
    // Back in the first view; the display kept its last four lines.
    EXPECT_TRUE(fortschritt->isHidden());
    EXPECT_FALSE(f.findChild<QWidget*>(QStringLiteral("SSFrame1"))->isHidden());
    // Two empty rows come before the four progress lines, so the order and the number of line
    // breaks matter here.
    EXPECT_EQ(fortschritt->text(),
              QStringLiteral("\n\naltes Journal wurde geöffnet ...\nBuchung ( 1): ") +
                  QStringLiteral("eins").leftJustified(40) +
                  QStringLiteral(" wurde gelesen ...\nAlle Buchungen sind durchgeführt worden ...\n"
                                 "Die Dateien wurden geschlossen ..."));

    // Without the booking right the run does not start.
    meldungen_.leeren();
    // The right is taken away after the window was built, so it has to be checked when the run is
    // started. Not even the backup question may appear.
    Zugriffsrechte.Benutzer[0].recht(1) = 0;
    // A new name makes sure that the missing folder below proves the refusal; "neu" exists
    // already.
    f.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("nochmal"));
    berechnen->click();
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(ziel_ + QStringLiteral("nochmal")));
}

// A journal whose last record was cut in the middle is damaged: the run is refused with a
// message naming it, and no folder is made.
TEST_F(Neubuchung, EinZerrissenesJournalWirdNichtNeuGebucht) {
    buchen_als(QStringLiteral("00000"), 0, QStringLiteral("1000"), QStringLiteral("1200"), 10, QStringLiteral("eins"));
    for (int i = 1; i < 16; ++i) buecherdatei_schliessen(i);
    QFile f(pfad(QStringLiteral("FJOURNAL.KON")));
    // Header and one booking make two records; cutting half a record leaves one and a half, so the
    // length is no longer a multiple of the record length.
    ASSERT_TRUE(f.resize(f.size() - JOURNALSATZ_LAENGE / 2));
    meldungen_.leeren();
    EXPECT_FALSE(journal_neu_buchen(quelle_, ziel_, QStringLiteral("halb"), {}));
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    const QString text = meldungen_.meldungen()[0].text;
    EXPECT_TRUE(text.contains(QStringLiteral("Das Journal ist beschädigt")) &&
                text.contains(QStringLiteral("FJOURNAL.KON")))
        << text.toStdString();
    EXPECT_FALSE(QFileInfo::exists(ziel_ + QStringLiteral("halb")));
    EXPECT_EQ(jahresordner(), quelle_);
}
