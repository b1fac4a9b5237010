// Creating a client and a year in an empty base folder: the folders and files with their
// sizes, the header fkonten.dat, an existing client or year, and an account file rewritten.
#include "jahrtest.h"

#include "books/buecherports.h"
#include "books/jahr_anlegen.h"
#include "books/jahresuebernahme.h"
#include "books/jahr_oeffnen.h"
#include "books/jahreskopf.h"
#include "books/jahresordner.h"
#include "books/jahresspeicherung.h"
#include "foundation/einstellungsspeicher.h"
#include "foundation/meldungen.h"
#include "foundation/mandantenkontext.h"
#include "foundation/mandantenliste.h"
#include "foundation/zugriffscodes.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include <functional>
#include <map>
#include <set>

// Runs mandant_anlegen against an empty temporary base folder and checks what it leaves on disk,
// in the global state and in the message log. SetUp fills the globals the creation reads (client
// entry, year index, chart of accounts), and a test then creates a year and reads its files back
// through kopfsatz, inhalt or baum. Tests that load a year call buecherzustand_zuruecksetzen
// first, so that the values they find afterwards come from the files and not from memory. TearDown
// puts the shared globals back, because the next test sees the same ones.
class JahrAnlegen : public JahrTest {
protected:
    void SetUp() override {
        JahrTest::SetUp();
        zugriffsrechte_leeren();
        zugriffsrechte_vorbelegen();
        basis_ = programmordner() + QStringLiteral("Basis/");
        QDir().mkpath(basis_);
        Mandantenkontext = MandantenkontextSatz();
        // The year list is global and some tests append to it, so the list found here is kept and
        // TearDown restores it.
        alte_jahre_ = Jahresliste;
        jahresliste_fuellen();
        // The entry and NeuanlageIndex must name the same place, 3. A test that wants another
        // client name changes only Mandantenliste[3].Mandant.
        Mandantenliste[3] = Mandanteneintrag{QString(), QStringLiteral("NEU"), basis_};
        NeuanlageIndex = 3;
        // The index counts from 1990, so 2024 is index 34 and 2023 is index 33.
        Mandantenkontext.Jahresindex = 2024 - 1990;
        konten_eintragen();
        Dienstfenster d;
        // The callback holds this fixture's address, so TearDown must replace the service windows
        // before the fixture is gone.
        d.kein_zugriff_zeigen = [this] { ++verweigert_; };
        dienstfenster_setzen(d);
    }
    // Arguments are class, slot and number. These five accounts give the five F*.KON files of the
    // expected tree, and the four system accounts supply header records 35 to 38. The accounts
    // live only in memory: after buecherzustand_zuruecksetzen a test that creates a year again
    // must call this again.
    void konten_eintragen() {
        konto_eintragen(8, 0, QStringLiteral("9000"));  // EBK
        konto_eintragen(8, 1, QStringLiteral("9999"));  // SBK
        konto_eintragen(8, 2, QStringLiteral("9998"));  // GuV
        konto_eintragen(3, 0, QStringLiteral("3000"));  // EK
        konto_eintragen(1, 5, QStringLiteral("1200"));
    }
    void TearDown() override {
        dienstfenster_setzen(Dienstfenster{});
        Mandantenliste[3] = Mandanteneintrag();
        zugriffsrechte_leeren();
        Jahresliste = alte_jahre_;
        JahrTest::TearDown();
    }
    // Every file below the base folder (or the given folder) with its size.
    std::map<QString, qint64> baum(const QString& oben = {}) const {
        // A folder is entered with a trailing slash and size -1, so it can't be confused with an
        // empty file of size 0. The map sorts by name, so two trees compare equal whatever order
        // the folders were listed in.
        std::map<QString, qint64> b;
        const QString start = oben.isEmpty() ? basis_ : oben;
        QDir wurzel(start);
        // A std::function, because the walk calls itself for each subfolder. Names stay relative
        // to the start folder at every depth, as in NEU/2024/fkonten.dat.
        std::function<void(const QString&)> gehen = [&](const QString& ordner) {
            for (const QFileInfo& f : QDir(ordner).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
                const QString name = wurzel.relativeFilePath(f.absoluteFilePath());
                if (f.isDir()) {
                    b[name + QLatin1Char('/')] = -1;
                    gehen(f.absoluteFilePath());
                } else {
                    b[name] = f.size();
                }
            }
        };
        gehen(start);
        return b;
    }
    // Record numbers start at 1, so record 13 begins at byte 12 * 40 = 480. The file is read
    // afresh from the current year folder on each call, so the result shows what is stored and not
    // what memory holds.
    QString kopfsatz(int nr) const {
        return Satz(inhalt(QStringLiteral("fkonten.dat")).mid((nr - 1) * KOPFSATZ_LAENGE, KOPFSATZ_LAENGE))
            .kurztext(0, KOPFSATZ_LAENGE);
    }
    // Swaps one record for another of the same length, so the records after it keep their places.
    // Only the file changes; the values in memory stay as they were until the next load.
    bool kopfsatz_setzen(int nr, const QString& text) const {
        QByteArray kopf = inhalt(QStringLiteral("fkonten.dat"));
        Satz wert(KOPFSATZ_LAENGE);
        wert.setze_kurztext(0, KOPFSATZ_LAENGE, text);
        kopf.replace((nr - 1) * KOPFSATZ_LAENGE, KOPFSATZ_LAENGE, wert.daten());
        return datei_atomar_schreiben(pfad(QStringLiteral("fkonten.dat")), kopf);
    }
    QString basis_;
    QStringList alte_jahre_;
    int verweigert_ = 0;
};

TEST_F(JahrAnlegen, LeererBasisordnerErgibtGenauDenBaum) {
    ASSERT_TRUE(mandant_anlegen(0));
    const std::map<QString, qint64> erwartet = {
        {QStringLiteral("NEU/"), -1},
        {QStringLiteral("NEU/2024/"), -1},
        {QStringLiteral("NEU/2024/fkonten.dat"), 40 * KOPFSATZ_LAENGE},
        {QStringLiteral("NEU/2024/fkonten.rel"), qint64(KONTENZELLEN) * KONTOSATZ_LAENGE},
        {QStringLiteral("NEU/2024/FJOURNAL.KON"), JOURNALSATZ_LAENGE},
        {QStringLiteral("NEU/2024/F1200.KON"), KONTENBLATTSATZ_LAENGE},
        {QStringLiteral("NEU/2024/F3000.KON"), KONTENBLATTSATZ_LAENGE},
        {QStringLiteral("NEU/2024/F9000.KON"), KONTENBLATTSATZ_LAENGE},
        {QStringLiteral("NEU/2024/F9998.KON"), KONTENBLATTSATZ_LAENGE},
        {QStringLiteral("NEU/2024/F9999.KON"), KONTENBLATTSATZ_LAENGE},
    };
    // Comparing the whole map finds surplus files as well as missing ones and wrong sizes. That is
    // why the access code file has to be taken out by its exact name first.
    std::map<QString, qint64> ist = baum();
    ist.erase(QStringLiteral("NEU/2024/ZC.COD"));  // the access codes, stored by their own module
    EXPECT_EQ(ist, erwartet);
    EXPECT_EQ(Mandantenkontext.Jahresordner, basis_ + QStringLiteral("NEU/2024/"));
    EXPECT_EQ(Buchungsjahr, QStringLiteral("2024"));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());

    EXPECT_EQ(kopfsatz(1), QStringLiteral("FIBU5.06-50.696"));
    EXPECT_EQ(kopfsatz(2), QStringLiteral("2024"));
    EXPECT_EQ(kopfsatz(3), QString());  // no access code
    // These numbers carry a blank where a minus sign would stand, while the records in the loop
    // below hold a bare 0. The texts are therefore compared without trimming.
    EXPECT_EQ(kopfsatz(10), QStringLiteral(" 330"));
    EXPECT_EQ(kopfsatz(11), QStringLiteral(" 9"));
    EXPECT_EQ(kopfsatz(13), QStringLiteral(" 0"));
    for (const int nr : {8, 9, 17, 20, 39, 40}) EXPECT_EQ(kopfsatz(nr), QStringLiteral("0")) << nr;
    // Account numbers are padded with blanks on the right, hence the trimming. The order in the
    // header is EBK, GuV, EK, SBK, which is not the order of their slots in class 8.
    EXPECT_EQ(rechts_trimmen(kopfsatz(35)), QStringLiteral("9000"));
    EXPECT_EQ(rechts_trimmen(kopfsatz(36)), QStringLiteral("9998"));
    EXPECT_EQ(rechts_trimmen(kopfsatz(37)), QStringLiteral("3000"));
    EXPECT_EQ(rechts_trimmen(kopfsatz(38)), QStringLiteral("9999"));

    // A new journal holds exactly one record, its header, so the whole file can be read as a
    // single Satz.
    const JournalSatz kopf = JournalSatz::aus_satz(Satz(inhalt(QStringLiteral("FJOURNAL.KON"))));
    EXPECT_EQ(rechts_trimmen(kopf.Text1), QStringLiteral(":angelegt"));
    const KontenblattSatz blatt = KontenblattSatz::aus_satz(Satz(inhalt(QStringLiteral("F1200.KON"))));
    EXPECT_EQ(rechts_trimmen(blatt.Beleg), QStringLiteral("ZEL-VO"));
    EXPECT_TRUE(rechts_trimmen(blatt.Text1).endsWith(QStringLiteral(":anlegt: angelegt")));
    EXPECT_EQ(Kontentabelle[1][5].Anlegen.size(), 8);
}

TEST_F(JahrAnlegen, VorhandenesJahrBrichtAbVorhandenerMandantWirdGenutzt) {
    ASSERT_TRUE(mandant_anlegen(0));
    const std::map<QString, qint64> vorher = baum();
    meldungen_.leeren();
    // The second call meets both the client and the year. The existing client is only reported and
    // the run goes on to the year check; the existing year is what ends it.
    EXPECT_FALSE(mandant_anlegen(0));
    ASSERT_EQ(meldungen_.meldungen().size(), 2);
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Diesen Mandanten gibt es bereits !"));
    EXPECT_EQ(meldungen_.meldungen()[1].text, QStringLiteral("Dieses Jahr gibt es auf diesem Laufwerk schon !"));
    EXPECT_EQ(baum(), vorher);

    meldungen_.leeren();
    // With another year the same client folder is used: one message instead of two, and the year
    // is made beside 2024.
    Mandantenkontext.Jahresindex = 2023 - 1990;
    ASSERT_TRUE(mandant_anlegen(0));
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(QFileInfo::exists(basis_ + QStringLiteral("NEU/2023/fkonten.dat")));
    EXPECT_EQ(baum().at(QStringLiteral("NEU/2024/fkonten.dat")), vorher.at(QStringLiteral("NEU/2024/fkonten.dat")));
}

TEST_F(JahrAnlegen, JahreNach2024BisFuenfUeberDasHeutigeHinaus) {
    const int heute = QDate::currentDate().year();
    // The set drops duplicates. If the current year is 2025 the cases are 2025 and 2030; a list
    // would try 2025 twice and the second attempt would fail because the year exists.
    for (const int jahr : std::set<int>{2025, heute, heute + 5}) {
        SCOPED_TRACE(jahr);
        Mandantenkontext.Jahresindex = int16_t(jahr - 1990);
        ASSERT_TRUE(mandant_anlegen(0));
        EXPECT_EQ(Buchungsjahr, QString::number(jahr));
        EXPECT_EQ(Mandantenkontext.Jahresordner, basis_ + QStringLiteral("NEU/%1/").arg(jahr));
        EXPECT_EQ(kopfsatz(2), QString::number(jahr));
    }
}

TEST_F(JahrAnlegen, UnzulaessigerMandantOderJahrLegtNichtsAn) {
    // Folders the keys would name outside and inside the base folder all exist, so a road
    // that took "exists" for "may be used" would write the year into them.
    const QString oben = wurzel_.path() + QLatin1Char('/');
    for (const QString& ordner :
         {oben + QStringLiteral("X"), oben + QStringLiteral("AUSSEN"), basis_ + QStringLiteral("a/b"),
          basis_ + QStringLiteral("A B"), basis_ + QStringLiteral("A\nB")})
        ASSERT_TRUE(QDir().mkpath(ordner));
    // The snapshot starts at the test's root and not at the base folder, so a write that left the
    // base folder by way of ".." would show as well.
    const std::map<QString, qint64> vorher = baum(oben);
    for (const QString& mandant :
         {QStringLiteral(".."), QStringLiteral("../.."), QStringLiteral("../../X"), QStringLiteral("a/b"),
          QStringLiteral("a\\b"), QStringLiteral("."), oben + QStringLiteral("AUSSEN"), QStringLiteral("/tmp"),
          QStringLiteral("A\nB"), QStringLiteral("A\tB"), QStringLiteral("A\x01B"), QStringLiteral("A B"),
          QStringLiteral("C:\\X")}) {
        SCOPED_TRACE(mandant.toStdString());
        Mandantenliste[3].Mandant = mandant;
        meldungen_.leeren();
        EXPECT_FALSE(mandant_anlegen(0));
        // The step that makes the client folder is also called alone: it has to refuse the name
        // itself and not rely on a check made earlier in mandant_anlegen.
        EXPECT_FALSE(mandantenordner_anlegen());
        EXPECT_FALSE(meldungen_.meldungen().isEmpty());
        EXPECT_EQ(baum(oben), vorher);
    }
    // A refused year: not even the client folder is made.
    Mandantenliste[3].Mandant = QStringLiteral("NEU");
    // Counted from 1990, index 99 would be the year 2089.
    Mandantenkontext.Jahresindex = 99;
    EXPECT_FALSE(mandant_anlegen(0));
    // Here the index is valid but the text behind it is not a year, so a check of the index alone
    // would let it through.
    Jahresliste << QStringLiteral("../2");
    Mandantenkontext.Jahresindex = int16_t(Jahresliste.size() - 1);
    EXPECT_FALSE(mandant_anlegen(0));
    Jahresliste.removeLast();
    EXPECT_EQ(baum(oben), vorher);
    // The client folder now exists, so in the cases below only the year text can be the reason for
    // a refusal. The tree has changed by this folder and needs a new snapshot.
    ASSERT_TRUE(QDir(basis_).mkdir(QStringLiteral("NEU")));
    const std::map<QString, qint64> mit_mandant = baum(oben);
    for (const QString& jahr : {QStringLiteral("../x"), QStringLiteral(".."), QStringLiteral("/tmp"),
                                QStringLiteral("20/4"), QStringLiteral("20\n4"), QStringLiteral("2024/..")}) {
        SCOPED_TRACE(jahr.toStdString());
        QString ordner = basis_ + QStringLiteral("NEU");
        Jahresliste << jahr;  // even a year list that held it
        EXPECT_FALSE(jahresordner_anlegen(QString(), ordner, jahr));
        Jahresliste.removeLast();
        EXPECT_EQ(baum(oben), mit_mandant);
    }
    // The last text, "2024/..", leads through a folder 2024 back to the client folder. That folder
    // must not have been made on the way.
    EXPECT_FALSE(QFileInfo::exists(basis_ + QStringLiteral("NEU/2024")));
}

TEST_F(JahrAnlegen, KontenblattNeuSchreibtNurDenKopf) {
    ASSERT_TRUE(mandant_anlegen(0));
    const QString datei = jahresordner() + QStringLiteral("F1200.KON");
    KontenblattSatz buchung;
    buchung.Beleg = QStringLiteral("4711");
    buchung.Sollbetrag = 12.5;
    {
        // The inner block closes the file at its end, so the appended booking is on disk before
        // the file is read again.
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write(buchung.satz().daten());
    }
    // Everything after the header record. It must come back byte for byte once the header has been
    // written anew.
    const QByteArray zweiter = datei_lesen(datei).mid(KONTENBLATTSATZ_LAENGE);
    ASSERT_TRUE(kontenblatt_anlegen(QStringLiteral("1200"), QStringLiteral("02.02.2024")));
    const QByteArray danach = datei_lesen(datei);
    ASSERT_EQ(danach.size(), 2 * KONTENBLATTSATZ_LAENGE);
    EXPECT_EQ(danach.mid(KONTENBLATTSATZ_LAENGE), zweiter);
    // The date field keeps the first five characters, so 02.02.2024 is stored as 02.02.
    EXPECT_EQ(KontenblattSatz::aus_satz(Satz(danach.left(KONTENBLATTSATZ_LAENGE))).Datum, QStringLiteral("02.02"));
}

TEST_F(JahrAnlegen, SpeichernSchreibtDieKopfwerteAusDemSpeicher) {
    Jahreswerte[0] = 99;  // a new client's year starts from nothing
    ASSERT_TRUE(mandant_anlegen(0));
    EXPECT_EQ(kopfsatz(4), QStringLiteral(" 0"));
    Jahreswerte[0] = 1234.5;
    Jahresstatus = 2;
    // The second save must replace the header records in place: record 4 follows Jahreswerte[0],
    // record 13 follows Jahresstatus, and the file stays at 40 records.
    ASSERT_TRUE(jahresspeicherung_ausfuehren());
    EXPECT_EQ(kopfsatz(4), QStringLiteral(" 1234.5"));
    EXPECT_EQ(kopfsatz(13), QStringLiteral(" 2"));
    EXPECT_EQ(inhalt(QStringLiteral("fkonten.dat")).size(), 40 * KOPFSATZ_LAENGE);
    // A year with a code holds only the marker in record 3.
    ASSERT_TRUE(zugriffscode_setzen(0, QStringLiteral("geheim")));
    ASSERT_TRUE(jahresspeicherung_ausfuehren());
    EXPECT_EQ(kopfsatz(3), zugriffsmarke());
    // Searches the raw bytes of the whole header, not just record 3, for the code in plain text.
    EXPECT_FALSE(inhalt(QStringLiteral("fkonten.dat")).contains("geheim"));
}

TEST_F(JahrAnlegen, AngelegtesJahrLaesstSichWiederOeffnen) {
    ASSERT_TRUE(mandant_anlegen(0));
    // Taken before the reset, which empties the chart. The check after the reset proves this, so
    // the equal number at the end can only have come from the file.
    const QString nummer = Kontentabelle[1][5].Nummer;
    buecherzustand_zuruecksetzen();
    ASSERT_TRUE(Kontentabelle[1][5].Nummer.trimmed().isEmpty());
    meldungen_.leeren();
    ASSERT_TRUE(jahresdaten_laden());
    EXPECT_EQ(JahrOffen, 1);
    EXPECT_EQ(Kontentabelle[1][5].Nummer, nummer);
    EXPECT_EQ(Zugriffsrechte.Benutzerindex, 0);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

TEST_F(JahrAnlegen, KopfOhneFibuOeffnetNichts) {
    ASSERT_TRUE(mandant_anlegen(0));
    buecherzustand_zuruecksetzen();
    QByteArray kopf = inhalt(QStringLiteral("fkonten.dat"));
    // Bytes 0 and 1 hold the length of the text, so index 2 is its first character: FIBU becomes
    // XIBU while the length stays right.
    kopf[2] = 'X';
    ASSERT_TRUE(datei_atomar_schreiben(pfad(QStringLiteral("fkonten.dat")), kopf));
    EXPECT_FALSE(jahresdaten_laden());
    EXPECT_EQ(JahrOffen, 0);
}

TEST_F(JahrAnlegen, AeltereKontenplanlayoutsWerdenGeladenUndSofortUmgespeichert) {
    struct Fall {
        const char* version;
        int laenge;
    };
    // (The 153-byte layout comes with a journal conversion: jahr_oeffnen_test.)
    for (const Fall& fall : {Fall{"4.05-30.100", KONTOSATZ_LAENGE_403}, Fall{"4.03-24.415", KONTOSATZ_LAENGE_403}}) {
        SCOPED_TRACE(fall.version);
        // Each case creates the same year again, which is refused while its folder exists. The
        // accounts are entered after the reset and before the creation, since the reset would
        // clear them.
        QDir(basis_ + QStringLiteral("NEU")).removeRecursively();
        buecherzustand_zuruecksetzen();
        konten_eintragen();
        ASSERT_TRUE(mandant_anlegen(0));
        QByteArray rel;
        // Writes every cell in class and slot order, empty ones too, because a cell's place in the
        // file is its only address. The size check below confirms that no cell was left out.
        for (int k = 0; k < KLASSEN; ++k)
            for (int s = 0; s < SLOTS; ++s) {
                const KontoSatz& z = Kontentabelle[size_t(k)][size_t(s)];
                rel += fall.laenge == KONTOSATZ_LAENGE_403 ? z.satz_403().daten() : z.satz_alt().daten();
            }
        ASSERT_EQ(rel.size(), qint64(KONTENZELLEN) * fall.laenge);
        ASSERT_TRUE(datei_atomar_schreiben(pfad(QStringLiteral("fkonten.rel")), rel));
        QByteArray kopf = inhalt(QStringLiteral("fkonten.dat"));
        Satz eins(KOPFSATZ_LAENGE);
        eins.setze_kurztext(0, KOPFSATZ_LAENGE, QStringLiteral("FIBU") + QString::fromLatin1(fall.version));
        // Chart and header are changed together, so that the version named in record 1 fits the
        // record length of the chart.
        kopf.replace(0, KOPFSATZ_LAENGE, eins.daten());
        ASSERT_TRUE(datei_atomar_schreiben(pfad(QStringLiteral("fkonten.dat")), kopf));
        buecherzustand_zuruecksetzen();
        meldungen_.leeren();

        ASSERT_TRUE(jahresdaten_laden());
        EXPECT_EQ(rechts_trimmen(Kontentabelle[1][5].Nummer), QStringLiteral("1200"));
        EXPECT_EQ(rechts_trimmen(Kontentabelle[8][0].Nummer), QStringLiteral("9000"));
        ASSERT_FALSE(meldungen_.meldungen().isEmpty());
        EXPECT_EQ(meldungen_.meldungen()[0].text,
                  QStringLiteral("Dies ist eine ältere Version! Bitte auf neuen Stand abspeichern!"));
        // The load itself has stored the year again: the chart is back at the current record
        // length and record 1 names the current version, with no save called here.
        EXPECT_EQ(inhalt(QStringLiteral("fkonten.rel")).size(), qint64(KONTENZELLEN) * KONTOSATZ_LAENGE);
        EXPECT_EQ(kopfsatz(1), QStringLiteral("FIBU5.06-50.696"));
    }
}

TEST_F(JahrAnlegen, JahrMitCodeFragtUndWaehltDenBenutzer) {
    // The code is set before the year is created, so the creation already writes the marker into
    // record 3. The load sees it there and asks for the code.
    ASSERT_TRUE(zugriffscode_setzen(1, QStringLiteral("zweiter")));
    ASSERT_TRUE(mandant_anlegen(0));
    ASSERT_EQ(kopfsatz(3), zugriffsmarke());
    struct Fall {
        const char* eingabe;
        int benutzer;
        bool offen;
    };
    // The master code is a setting with the old value as its default.
    for (const Fall& fall : {Fall{"zweiter", 1, true}, Fall{"falsch", 3, false}, Fall{"PLUDA-WEN", 0, true}}) {
        SCOPED_TRACE(fall.eingabe);
        buecherzustand_zuruecksetzen();
        zugriffsrechte_vorbelegen();
        meldungen_.leeren();
        int gefragt = 0;
        // Stands in for the prompt window: it leaves the input in the global Zugriffscode, which
        // the load evaluates and must have emptied by its return. It refers to variables of this
        // loop turn and is therefore removed right after the load.
        Buecherports.codeabfrage = [&] {
            ++gefragt;
            Zugriffscode = QString::fromLatin1(fall.eingabe);
        };
        EXPECT_EQ(jahresdaten_laden(), fall.offen);
        Buecherports.codeabfrage = nullptr;
        // One question per load, even for a wrong code. A refused code leaves the user index at 3,
        // which stands for none of the users.
        EXPECT_EQ(gefragt, 1);
        EXPECT_EQ(Zugriffsrechte.Benutzerindex, fall.benutzer);
        EXPECT_EQ(JahrOffen, fall.offen ? 1 : 0);
        EXPECT_TRUE(Zugriffscode.isEmpty());
        if (!fall.offen) {
            // The settings show the no-access window for a refused code (Bild_Dienst -1).
            EXPECT_TRUE(meldungen_.meldungen().isEmpty());
            EXPECT_EQ(verweigert_, 1);
            verweigert_ = 0;
        }
    }
}

TEST_F(JahrAnlegen, NaechstesJahrUebernimmtKontenplanUndKopfwerte) {
    ASSERT_TRUE(mandant_anlegen(0));
    // The value is written only to the file. The new year can have " 77" in record 4 only if it
    // was loaded from the old year and carried over.
    ASSERT_TRUE(kopfsatz_setzen(4, QStringLiteral(" 77")));
    const QString mandantenordner = basis_ + QStringLiteral("NEU/");
    buecherzustand_zuruecksetzen();
    Mandantenkontext.Jahresindex = 2023 - 1990;
    // The year just created plays the previous year: its folder is renamed and the context pointed
    // at it, which leaves the place of 2024 free for the year to be made.
    QDir(mandantenordner).rename(QStringLiteral("2024"), QStringLiteral("2023"));
    Mandantenkontext.Jahresordner = mandantenordner + QStringLiteral("2023/");
    // The value -1 makes jahr_oeffnen create the following year after loading. The flag is global,
    // so it is put back before the assertion, which could leave the test early.
    NeuesJahrModus = -1;
    const bool ok = jahr_oeffnen(mandantenordner);
    NeuesJahrModus = 0;
    ASSERT_TRUE(ok);
    // Built beside its place until the opening balance is taken over.
    EXPECT_EQ(Mandantenkontext.Jahresordner, mandantenordner + QStringLiteral("2024.NEU/2024/"));
    EXPECT_EQ(Jahresstatus, 2);
    EXPECT_EQ(kopfsatz(2), QStringLiteral("2024"));
    EXPECT_EQ(kopfsatz(4), QStringLiteral(" 77"));
    EXPECT_EQ(kopfsatz(13), QStringLiteral(" 2"));
    EXPECT_EQ(inhalt(QStringLiteral("F1200.KON")).size(), KONTENBLATTSATZ_LAENGE);
    EXPECT_EQ(inhalt(QStringLiteral("FJOURNAL.KON")).size(), JOURNALSATZ_LAENGE);
    // Once the year is in its place, making it again stops.
    QString fehler;
    // Moves the finished year from 2024.NEU/2024 to 2024 and points the context there. The state 2
    // in the header outlasts the move.
    ASSERT_TRUE(uebernahmejahr_abschliessen(fehler)) << fehler.toStdString();
    EXPECT_EQ(Mandantenkontext.Jahresordner, mandantenordner + QStringLiteral("2024/"));
    EXPECT_EQ(kopfsatz(13), QStringLiteral(" 2"));
    EXPECT_FALSE(QFileInfo::exists(mandantenordner + QStringLiteral("2024.NEU")));
    EXPECT_FALSE(QFileInfo::exists(mandantenordner + QStringLiteral("2024.UEB")));
    buecherzustand_zuruecksetzen();
    Mandantenkontext.Jahresindex = 2023 - 1990;
    Mandantenkontext.Jahresordner = mandantenordner + QStringLiteral("2023/");
    NeuesJahrModus = -1;
    // The start is the same as for the first run, except that 2024 now exists. This stops the run,
    // and no year is left open.
    const bool nochmal = jahr_oeffnen(mandantenordner);
    NeuesJahrModus = 0;
    EXPECT_FALSE(nochmal);
    EXPECT_EQ(JahrOffen, 0);
}

TEST_F(JahrAnlegen, FehlenderKopfOderSehrAlteVersion) {
    ASSERT_TRUE(mandant_anlegen(0));
    buecherzustand_zuruecksetzen();
    ASSERT_TRUE(kopfsatz_setzen(1, QStringLiteral("FIBU3.10-00.000")));
    meldungen_.leeren();
    // Answers are used in the order of the messages: OK for the first, No for the question whether
    // to assume version 4.02. The No ends the load as a refused code would, through the no-access
    // window.
    meldungen_.antworten({ANTWORT_OK, ANTWORT_NEIN});
    EXPECT_FALSE(jahresdaten_laden());
    ASSERT_EQ(meldungen_.meldungen().size(), 2);
    EXPECT_EQ(meldungen_.meldungen()[1].text, QStringLiteral("Soll Version 4.02 angenommen werden ?"));
    EXPECT_EQ(verweigert_, 1);
    EXPECT_EQ(JahrOffen, 0);
    // Bild_Dienst 0 shows the message instead.
    Mandantenkontext.Mandantendatei = QStringLiteral("ZELVO3.INI");
    ASSERT_TRUE(ini_schreiben_ok(Abschnittsvorsatz() + QStringLiteral("Allgemein"), QStringLiteral("Bild_Dienst"),
                                 QStringLiteral("0"), mandantendatei_pfad()));
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_OK, ANTWORT_NEIN});
    EXPECT_FALSE(jahresdaten_laden());
    // The same two messages as before, and then a third in place of the window.
    ASSERT_EQ(meldungen_.meldungen().size(), 3);
    EXPECT_EQ(meldungen_.meldungen()[2].text, QStringLiteral("Falsches Codewort !"));

    QFile::remove(pfad(QStringLiteral("fkonten.dat")));
    meldungen_.leeren();
    // Without the header file there is no version to ask about, so the load ends after this single
    // message.
    EXPECT_FALSE(jahresdaten_laden());
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Es gibt noch keine FKONTEN.DAT Datei !"));
}
