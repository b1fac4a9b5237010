// The data backup: the list, the copy into <target>/<client>/<year>/, the two index files
// and a restore by copying the listed files back.
#include "jahrtest.h"

#include "books/datensicherung.h"
#include "books/windows/Form46a.h"
#include "foundation/einstellungswerte.h"
#include "foundation/formate.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "foundation/startschritte.h"
#include "foundation/zugriffscodes.h"
#include "platform/codepage.h"
#include "platform/dateien.h"
#include "platform/datentraeger.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFocusEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {
// Builds the expected bytes of an index file: each line in Latin-1 and closed by CR LF, the last
// one too. An empty list gives an empty array.
QByteArray datensicherung_zeilen_bytes(const QStringList& zeilen) {
    QByteArray b;
    for (const QString& z : zeilen) b += z.toLatin1() + "\r\n";
    return b;
}
}  // namespace

// Works on one small client year with real files on disk. The backup code takes its input from
// global variables, so SetUp fills them, the tests change single ones, and TearDown puts them back
// for the next test.
class Datensicherungstest : public JahrTest {
protected:
    void SetUp() override {
        JahrTest::SetUp();
        // Year and settings file come before the default names and the context are set, and before
        // the year is created; the expected target FIRMA/2024/ ends in this year.
        Buchungsjahr = QStringLiteral("2024");
        Mandantenkontext.Mandantendatei = QStringLiteral("ZELVO3.INI");
        dateinamen_vorbelegen();
        kontext_setzen();  // the default names set the year folder to the program folder
        const QString modul = programmordner() + QStringLiteral("module/");
        QDir().mkpath(modul);
        // All module paths share one folder. In the expected DATENS.DAT these entries therefore
        // read alike, and only those for the year folder, the program folder and the empty paths
        // stand out.
        for (QString* o : {&Termin_Pfad, &Afa_Pfad, &Budget_Pfad, &Vorbuchen_Pfad, &Adressen_Pfad, &Waren_Pfad,
                           &Bilanz_Pfad, &OP_Debitoren_Pfad, &OP_Kreditoren_Pfad, &Dauerbuchen_Pfad, &Projekt_Pfad,
                           &Banken_Pfad, &Zeitschriften_Pfad, &Freistellungen_Pfad, &Versicherungen_Pfad,
                           &Kundendienst_Pfad, &Ueberweisungen_Pfad, &Kontokorrentordner})
            *o = modul;
        // Three accounts, entered out of order: listed class by class, slot by slot.
        konto_eintragen(1, 2, QStringLiteral("1200"));
        konto_eintragen(0, 7, QStringLiteral("4700"));
        konto_eintragen(0, 5, QStringLiteral("4500"));
        jahr_anlegen();
        JahrOffen = 1;
        // One booking between two of the accounts gives the journal and the balances real content,
        // which the restore test later compares byte for byte.
        const bool gebucht =
            buchen(QStringLiteral("1"), QStringLiteral("02.01"), QStringLiteral("4500"), QStringLiteral("1200"), 125.5);
        // Any message raised so far is printed as a failure before the assertion ends SetUp;
        // otherwise a refused booking would leave no reason in the test output.
        for (const auto& m : meldungen_.meldungen()) ADD_FAILURE() << m.text.toStdString() << m.titel.toStdString();
        ASSERT_TRUE(gebucht);
        // The content of each file carries its own name, such as "ZC.COD-inhalt", so a copy stored
        // under the wrong name shows up in the comparison of the bytes.
        for (const char* n : {"FJanuar.KON", "FSeptemb.KON", "FGUV.KON", "ABSCHLUS.SBK", "ZC.COD"})
            datei_anlegen(QStringLiteral("FIRMA/2024/") + QLatin1String(n), QByteArray(n) + "-inhalt");
        // These 7 bytes are the 7 in the expected space of the list test. ARTIKEL.MDB has 7 bytes
        // as well, but does not enter the sum.
        datei_anlegen(QStringLiteral("module/TERMINE.TER"), "termine");
        datei_anlegen(QStringLiteral("module/ARTIKEL.MDB"), "artikel");
        datei_anlegen(QStringLiteral("ZELVO3.INI"), "[Mandant-FIRMA-Allgemein]\r\n");
        datei_anlegen(QStringLiteral("KONTEN.ART"), "kontenarten");
        // The path ends in a slash because client, year and file names are appended to it
        // directly.
        ziel_ = wurzel_.path() + QStringLiteral("/ziel/");
        QDir().mkpath(ziel_);
        // A fresh record clears lists, sums and target folder of an earlier test; only the three
        // paths set below differ from the defaults.
        Datensicherung = DatensicherungSatz();
        Datensicherung.Ziellaufwerk = ziel_;
        Datensicherung.Konten_Pfad = jahresordner();
        Datensicherung.Programmpfad = programmordner();
    }
    void TearDown() override {
        // Takes out the space query that the test of the exact limit installs; it would otherwise
        // answer with a fixed number in later tests.
        speicherplatzabfrage_setzen({});
        Datensicherung = DatensicherungSatz();
        Buchungsjahr.clear();
        Zugriffsrechte = ZugriffsrechteSatz();
        JahrTest::TearDown();
    }
    // Keeps the order of the list, so comparing the result checks the sequence as well as the set
    // of files.
    QStringList namen(const QList<SicherungseintragSatz>& liste) const {
        QStringList n;
        for (const auto& e : liste) n << e.Name;
        return n;
    }
    // QFileInfo gives 0 for a file that is not there, so a missing file adds nothing to an
    // expected sum and causes no error here.
    int64_t groesse(const QString& name) const { return QFileInfo(pfad(name)).size(); }
    QString ziel_;
};

// Class 0 comes before class 1 and slot 5 before slot 7, so the accounts must appear as 4500,
// 4700, 1200 although they were entered as 1200, 4700, 4500.
TEST_F(Datensicherungstest, ListeInDerReihenfolgeDesTeils) {
    sicherungsliste_aufbauen();
    const QStringList buecher{"F4500.KON",    "F4700.KON",   "F1200.KON",    "FJanuar.KON", "FSeptemb.KON", "FGUV.KON",
                              "FJOURNAL.KON", "fkonten.rel", "ABSCHLUS.SBK", "ZC.COD",      "FSALDEN.DAT"};
    // The backup list holds the eleven book files only. The display list below has the same files
    // and two module files more, which makes 13.
    EXPECT_EQ(namen(Datensicherung.Sicherungsliste), buecher);
    // The module files are listed and counted between the fixed files and FSALDEN.DAT,
    // the client's settings file among them; the article file is copied but not counted.
    const QStringList angezeigt{"F4500.KON",   "F4700.KON",    "F1200.KON",   "FJanuar.KON",  "FSeptemb.KON",
                                "FGUV.KON",    "FJOURNAL.KON", "fkonten.rel", "ABSCHLUS.SBK", "ZC.COD",
                                "TERMINE.TER", "ZELVO3.INI",   "FSALDEN.DAT"};
    EXPECT_EQ(namen(Datensicherung.Anzeigeliste), angezeigt);
    double summe = 0;
    // The sizes are read from the disk, not written down here, so the test holds when the record
    // length of a book file changes.
    for (const QString& n : buecher) summe += static_cast<double>(groesse(n));
    // Adds the two counted module files: 7 bytes of TERMINE.TER and 27 bytes of ZELVO3.INI,
    // together 34.
    summe += 7 + QByteArray("[Mandant-FIRMA-Allgemein]\r\n").size();
    EXPECT_DOUBLE_EQ(Datensicherung.Platzbedarf, summe);
    EXPECT_EQ(Datensicherung.Zielordner, ziel_ + QStringLiteral("FIRMA/2024/"));
    EXPECT_TRUE(buecherdatei(5).offen());  // the balance file is open again
}

// Compares both index files as whole byte strings, so a moved line, another line end or a missing
// leading space fails the test.
TEST_F(Datensicherungstest, SicherungSchreibtBeideIndexdateienZeileFuerZeile) {
    // The list has to be built first: the test takes the file names and the needed space from the
    // record it fills.
    sicherungsliste_aufbauen();
    // Messages from building the list are dropped, so the single message expected below belongs to
    // the backup itself.
    meldungen_.leeren();
    ASSERT_TRUE(datensicherung_ausfuehren());
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Die Datensicherung ist beendet !"));
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Datensicherung"));
    EXPECT_EQ(meldungen_.meldungen()[0].stil, MB_INFORMATION);

    const QString sicherung = ziel_ + QStringLiteral("FIRMA/");
    // Four head lines: mark, year folder, program folder and number of files. The count is written
    // with a leading blank, as are the sizes that follow.
    QStringList fi{"DATENSICHERUNG_KONTEN1", jahresordner(), programmordner(), " 11"};
    // Each file adds two lines, name and size, which gives 4 + 2 x 11 = 26 lines. The same pass
    // compares the copy in the year folder with its source.
    for (const auto& e : Datensicherung.Sicherungsliste) {
        fi << e.Name << QStringLiteral(" %1").arg(groesse(e.Name));
        EXPECT_EQ(datei_lesen(sicherung + QStringLiteral("2024/") + e.Name), inhalt(e.Name)) << e.Name.toStdString();
    }
    EXPECT_EQ(datei_lesen(sicherung + QStringLiteral("DATENS_FI.DAT")), datensicherung_zeilen_bytes(fi));

    const QString m = programmordner() + QStringLiteral("module/");
    const QString p = programmordner();
    // The position in this list is the meaning of a line, since most lines carry no name of their
    // own. Empty strings are real lines and hold the later ones in place; leaving one out would
    // shift everything after it.
    QStringList modul{"DATENSICHERUNG_MODULE1",
                      "40",
                      " 0",
                      QDate::currentDate().toString("dd.MM.yyyy"),
                      " 0",
                      "TERMINE",
                      m,
                      m,
                      "AFALISTE",
                      m,
                      "",
                      m,
                      "VORBUCHE",
                      m,
                      "",
                      m,
                      "ADRESSEN",
                      m,
                      "DEBITORE",
                      m,
                      "KREDITOR",
                      jahresordner(),
                      p,
                      zahl_text(Datensicherung.Platzbedarf),
                      m,
                      "DAUERBUC",
                      " 0",
                      "",
                      m,
                      "PROJEKT",
                      "",
                      m,
                      m,
                      m,
                      m,
                      m,
                      m,
                      m,
                      p,
                      "ZELVO3.INI"};
    EXPECT_EQ(datei_lesen(sicherung + QStringLiteral("DATENS.DAT")), datensicherung_zeilen_bytes(modul));
    // Module files at the client's backup folder, the article database under its own name.
    EXPECT_EQ(datei_lesen(sicherung + QStringLiteral("TERMINE.TER")), QByteArray("termine"));
    EXPECT_EQ(datei_lesen(sicherung + QStringLiteral("ARTIKEL.MDB")), QByteArray("artikel"));
    // KONTEN.ART lies in the program folder and is copied too, although it appears neither in the
    // display list nor in the counted space.
    EXPECT_EQ(datei_lesen(sicherung + QStringLiteral("KONTEN.ART")), QByteArray("kontenarten"));
    EXPECT_EQ(datei_lesen(sicherung + QStringLiteral("ZELVO3.INI")), QByteArray("[Mandant-FIRMA-Allgemein]\r\n"));
    // The balance file was open before the backup and has to be open after it, so that work in the
    // year can go on.
    EXPECT_TRUE(buecherdatei(5).offen());
}

// Same target and same year, only the client differs. The client folder in the path is what keeps
// the two backups apart.
TEST_F(Datensicherungstest, ZweiMandantenUeberschreibenSichNicht) {
    sicherungsliste_aufbauen();
    ASSERT_TRUE(datensicherung_ausfuehren());
    // The content is kept, not just the fact that the file exists: a second backup writing over it
    // would leave a file of the same name.
    const QByteArray erste = datei_lesen(ziel_ + QStringLiteral("FIRMA/DATENS_FI.DAT"));
    Mandantenkontext.Mandant = QStringLiteral("ZWEITE");
    // Building the list again also brings the target folder up to date for the new client.
    sicherungsliste_aufbauen();
    ASSERT_TRUE(datensicherung_ausfuehren());
    EXPECT_TRUE(QFile::exists(ziel_ + QStringLiteral("ZWEITE/2024/FSALDEN.DAT")));
    EXPECT_EQ(datei_lesen(ziel_ + QStringLiteral("FIRMA/DATENS_FI.DAT")), erste);
}

// The backup runs when the free space equals the need and is refused when one byte is missing. The
// third value, 5 x 1024^4 = 5,497,558,138,880 bytes, does not fit into 32 bits and has to count as
// enough.
TEST_F(Datensicherungstest, PlatzGenauGleichReichtEinByteMehrNicht) {
    sicherungsliste_aufbauen();
    // The need is a sum of whole file sizes kept in a double, so the cast loses nothing.
    const auto bedarf = static_cast<int64_t>(Datensicherung.Platzbedarf);
    for (int64_t frei : {bedarf, bedarf - 1, int64_t(5) * 1024 * 1024 * 1024 * 1024}) {
        // The replaced query ignores the path and answers with the number of this pass, which
        // makes the result independent of the real disk.
        speicherplatzabfrage_setzen([frei](const QString&) { return frei; });
        // The first pass succeeds and leaves its files behind. Without this removal the second
        // pass would find FSALDEN.DAT although it copied nothing.
        QDir(ziel_ + QStringLiteral("FIRMA")).removeRecursively();
        meldungen_.leeren();
        const bool gut = datensicherung_ausfuehren();
        EXPECT_EQ(gut, frei >= bedarf);
        EXPECT_EQ(QFile::exists(ziel_ + QStringLiteral("FIRMA/2024/FSALDEN.DAT")), frei >= bedarf);
        // A refusal gives exactly one message, and it names the target just as it was set, slash
        // included.
        if (frei < bedarf) {
            ASSERT_EQ(meldungen_.meldungen().size(), 1);
            EXPECT_EQ(meldungen_.meldungen()[0].text,
                      QStringLiteral("In Laufwerk ") + ziel_ +
                          QStringLiteral(" steht nicht genügend Speicherplatz zur Verfügung !"));
            EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Diskprobleme !"));
        }
    }
}

// A backup that fails halfway must return false, leave no index file behind and must not end with
// the message of success.
TEST_F(Datensicherungstest, FehlschlagWirdAlsFehlschlagGemeldet) {
    sicherungsliste_aufbauen();
    // The year folder of the target cannot be made: a file stands in its place.
    QDir().mkpath(ziel_ + QStringLiteral("FIRMA"));
    // A folder cannot be created under a name that a file already holds, so this empty file makes
    // the step fail on every platform.
    QFile sperre(ziel_ + QStringLiteral("FIRMA/2024"));
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
    sperre.close();
    meldungen_.leeren();
    EXPECT_FALSE(datensicherung_ausfuehren());
    // An index without its files would promise a backup that cannot be restored.
    EXPECT_FALSE(QFile::exists(ziel_ + QStringLiteral("FIRMA/DATENS_FI.DAT")));
    bool beendet = false;
    int fehler = 0;
    // Goes through all messages, because their number is not fixed; the message of success must
    // not occur at any position.
    for (const auto& m : meldungen_.meldungen()) {
        beendet |= m.text == QStringLiteral("Die Datensicherung ist beendet !");
        if (m.titel == QStringLiteral("Datensicherungs-Fehler !")) ++fehler;
    }
    EXPECT_FALSE(beendet);
    EXPECT_GE(fehler, 2);  // at the failure and once more at the end
    // Only the beginning is compared, so the text may go on after it. Being the last message, it
    // is what the user sees at the end.
    EXPECT_TRUE(meldungen_.meldungen().last().text.startsWith(
        QStringLiteral("Die Datensicherung wurde nicht ordnungsgemäß durchgeführt !")));
    // The balance file has to be opened again on the way out after a failure as well.
    EXPECT_TRUE(buecherdatei(5).offen());
}

// The list is built while the year is still open, so a filled list alone must not start the
// copying. The refusal is silent and leaves no client folder in the target.
TEST_F(Datensicherungstest, OhneOffenesJahrWirdNichtsKopiert) {
    sicherungsliste_aufbauen();
    JahrOffen = 0;
    Jahresstatus = 0;
    meldungen_.leeren();
    EXPECT_FALSE(datensicherung_ausfuehren());
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_FALSE(QDir(ziel_ + QStringLiteral("FIRMA")).exists());
}

// Appended to the path, "../24" would turn <target>/FIRMA/../24/ into <target>/24/, outside the
// client's folder. The year is therefore refused and the target folder stays empty.
TEST_F(Datensicherungstest, UngueltigesJahrErgibtKeinZiel) {
    Buchungsjahr = QStringLiteral("../24");
    EXPECT_FALSE(ziellaufwerk_setzen(ziel_));
    EXPECT_TRUE(Datensicherung.Zielordner.isEmpty());
}

// Restores with nothing but the index file and plain copies, which proves that DATENS_FI.DAT holds
// all that is needed to put the year back.
TEST_F(Datensicherungstest, RuecksicherungOeffnetDasselbeJahr) {
    sicherungsliste_aufbauen();
    ASSERT_TRUE(datensicherung_ausfuehren());
    // Table and file contents are taken before the reset, because afterwards they exist only in
    // the backup.
    const auto tabelle = Kontentabelle;
    const QByteArray salden = inhalt(QStringLiteral("FSALDEN.DAT"));
    const QByteArray journal = inhalt(QStringLiteral("FJOURNAL.KON"));

    // The year is lost; the index file tells where its files go back to.
    buecherzustand_zuruecksetzen();
    // The reset above has to come first: the balance file is still open after a backup, and on
    // Windows an open file can keep its folder from being deleted.
    ASSERT_TRUE(QDir(jahresordner()).removeRecursively());
    const QString sicherung = ziel_ + QStringLiteral("FIRMA/");
    QStringList fi;
    ASSERT_TRUE(textdatei_lesen(sicherung + QStringLiteral("DATENS_FI.DAT"), fi));
    ASSERT_EQ(fi[0], QStringLiteral("DATENSICHERUNG_KONTEN1"));
    // The target of the copies comes from the index file, not from the fixture, so a wrong path in
    // line two makes the restore fail.
    const QString kontenpfad = fi[1];
    QDir().mkpath(kontenpfad);
    const int anzahl = static_cast<int>(zahl_lesen(fi[3]));
    // Names stand at every second place after the four head lines: file 0 at 4, file 1 at 6, file
    // 10 at 24. QFile::copy does not overwrite, which is enough here since the folder is new.
    for (int i = 0; i < anzahl; ++i)
        ASSERT_TRUE(QFile::copy(sicherung + QStringLiteral("2024/") + fi[4 + 2 * i], kontenpfad + fi[4 + 2 * i]));

    // Reads the accounts first and then opens the balances, as the test needs both to compare the
    // table and to see the year marked open.
    ASSERT_TRUE(kontendatei_lesen());
    ASSERT_TRUE(saldendatei_oeffnen());
    EXPECT_EQ(JahrOffen, 1);
    // Compares every slot, free ones included, so an account that appears in a wrong place is
    // found as well as a missing one.
    for (int k = 0; k < KLASSEN; ++k)
        for (int s = 0; s < SLOTS; ++s) {
            EXPECT_EQ(Kontentabelle[k][s].Frei, tabelle[k][s].Frei);
            // Numbers may be padded with blanks to a fixed width once they come from the file;
            // only the text before the blanks counts.
            EXPECT_EQ(rechts_trimmen(Kontentabelle[k][s].Nummer), rechts_trimmen(tabelle[k][s].Nummer));
        }
    // Opening the restored year must not change these two files either, hence the comparison after
    // the reading.
    EXPECT_EQ(inhalt(QStringLiteral("FSALDEN.DAT")), salden);
    EXPECT_EQ(inhalt(QStringLiteral("FJOURNAL.KON")), journal);
    EXPECT_TRUE(QFile::exists(pfad(QStringLiteral("ABSCHLUS.SBK"))));
}

// Walks through the window by its buttons, from page 1 to the end page 7, with the backup started
// on page 6.
TEST_F(Datensicherungstest, FensterFuehrtDurchAlleSeiten) {
    Zugriffsrechte.Benutzer[0].recht(14) = -1;
    buecher::Form46a f;
    auto* laufwerk = f.findChild<QComboBox*>(QStringLiteral("Laufwerk1"));
    ASSERT_NE(laufwerk, nullptr);
    EXPECT_EQ(f.findChild<QLineEdit*>(QStringLiteral("text2(0)"))->text(), jahresordner());
    EXPECT_EQ(f.findChild<QLineEdit*>(QStringLiteral("text2(2)"))->text(), Termin_Pfad);
    // The temporary folder is not among the entries of the drive box, so it is appended and chosen
    // as the last one.
    laufwerk->addItem(ziel_);
    laufwerk->setCurrentIndex(laufwerk->count() - 1);
    // Pages 1 to 6 each show their own help button; the end page none.
    const auto nur_hilfe_der_seite = [&f](int seite) {
        // isVisibleTo asks whether the button would show if the window did. The window is not
        // shown in this test, so isVisible would be false for all six.
        for (int n = 1; n <= 6; ++n) {
            auto* hilfe = f.findChild<QPushButton*>(QStringLiteral("Command3D1(%1)").arg(n));
            ASSERT_NE(hilfe, nullptr) << n;
            EXPECT_EQ(hilfe->isVisibleTo(&f), n == seite) << "Seite " << seite << ", Knopf " << n;
        }
    };
    EXPECT_EQ(f.seite(), 1);
    nur_hilfe_der_seite(1);
    f.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    EXPECT_EQ(f.seite(), 2);
    nur_hilfe_der_seite(2);
    auto* liste = f.findChild<QListWidget*>(QStringLiteral("List1"));
    // The 13 rows are the display list: eleven book files and two module files. Row 1 is therefore
    // F4700.KON, whose size the panel has to show.
    ASSERT_EQ(liste->count(), 13);
    liste->setCurrentRow(1);
    auto* panel = f.findChild<QLabel*>(QStringLiteral("Panel1"));
    EXPECT_FALSE(panel->isHidden());
    EXPECT_EQ(panel->text(), QString::number(groesse(QStringLiteral("F4700.KON"))));
    EXPECT_EQ(f.findChild<QLabel*>(QStringLiteral("bezeichnung6"))->text(), zahl_text(Datensicherung.Platzbedarf));
    // Four buttons lead from page 2 to page 6, and the help button is checked after each step.
    for (const char* k : {"Command1", "Command4", "Command9", "Command22"}) {
        f.findChild<QPushButton*>(QLatin1String(k))->click();
        nur_hilfe_der_seite(f.seite());
    }
    EXPECT_EQ(f.seite(), 6);
    meldungen_.leeren();
    // This button runs the backup and turns to the end page, so files and message are checked only
    // after it.
    f.findChild<QPushButton*>(QStringLiteral("Command10"))->click();
    EXPECT_EQ(f.seite(), 7);
    nur_hilfe_der_seite(7);
    EXPECT_TRUE(QFile::exists(ziel_ + QStringLiteral("FIRMA/DATENS.DAT")));
    ASSERT_FALSE(meldungen_.meldungen().isEmpty());
    EXPECT_EQ(meldungen_.meldungen().last().text, QStringLiteral("Die Datensicherung ist beendet !"));
}

// The path box is checked when it loses the focus: a missing folder gives a message and puts the
// program folder in its place.
TEST_F(Datensicherungstest, PfadfeldMitFehlendemOrdnerWirdZurueckgesetzt) {
    buecher::Form46a f;
    auto* feld = f.findChild<QLineEdit*>(QStringLiteral("text2(3)"));
    feld->setText(programmordner() + QStringLiteral("gibtsnicht"));
    meldungen_.leeren();
    // setText alone moves no focus, so the event is sent by hand; without it the box would keep
    // the wrong path unchecked.
    QFocusEvent verlassen(QEvent::FocusOut);
    QApplication::sendEvent(feld, &verlassen);
    EXPECT_EQ(feld->text(), Programmordner);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Disk-Fehler !"));
    // An existing folder stays.
    feld->setText(jahresordner());
    QApplication::sendEvent(feld, &verlassen);
    EXPECT_EQ(feld->text(), jahresordner());
}

TEST_F(Datensicherungstest, MenueeintragPrueftJahrUndRecht) {
    // Looks for a visible window by its object name, because the menu function hands none back;
    // nullptr means that nothing was opened.
    auto offen = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("Form46a") && w->isVisible()) return w;
        return static_cast<QWidget*>(nullptr);
    };
    // Three steps: no right, right without an open year, then both. Only the last opens the
    // window, so each condition is shown to block on its own.
    Zugriffsrechte.Benutzer[0].recht(14) = 0;
    buecher::datensicherung_zeigen();
    EXPECT_EQ(offen(), nullptr);
    Zugriffsrechte.Benutzer[0].recht(14) = -1;
    JahrOffen = 0;
    buecher::datensicherung_zeigen();
    EXPECT_EQ(offen(), nullptr);
    JahrOffen = 1;
    buecher::datensicherung_zeigen();
    QWidget* f = offen();
    ASSERT_NE(f, nullptr);
    f->close();
    // Lets the events left by closing run before TearDown resets the globals.
    QApplication::processEvents();
}

// Choosing a folder swaps two parts of the window: the selection panel appears while befehl1 is
// hidden, and cancelling turns this back.
TEST_F(Datensicherungstest, OrdnerauswahlEinesPfadfelds) {
    buecher::Form46a f;
    auto* befehl1 = f.findChild<QPushButton*>(QStringLiteral("befehl1"));
    auto* auswahl = f.findChild<QWidget*>(QStringLiteral("Panel2"));
    f.findChild<QPushButton*>(QStringLiteral("Command20(5)"))->click();
    EXPECT_TRUE(befehl1->isHidden());
    EXPECT_FALSE(auswahl->isHidden());
    auto* feld = f.findChild<QLineEdit*>(QStringLiteral("text2(5)"));
    const QString vorher = feld->text();
    f.findChild<QPushButton*>(QStringLiteral("Befehl8"))->click();  // cancel keeps the box
    EXPECT_EQ(feld->text(), vorher);
    EXPECT_FALSE(befehl1->isHidden());
    EXPECT_TRUE(auswahl->isHidden());
}
