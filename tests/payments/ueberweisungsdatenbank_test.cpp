// The transfer database UEBERWEI.MDB: its table as the engine holds it, where it lies,
// and the rows of a DTAUS file entered together with the file.
#include "zahlungstest.h"

#include "foundation/startschritte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

// Checks the transfer database that lies beside the pending-transfer file: its table definition,
// its creation on first opening, the rows a DTAUS file brings with it, and the access rights of
// its files. Rows enter through dtaus_mit_datenbank_schreiben(), a whole DTA run or a recordset,
// and the fixture reads them back for comparison. The program's own connection is the global
// Ueberweisungsdatenbank, which has to be closed before a test removes the file and has it made
// anew.
class Datenbank_ : public ZahlungsTest {
protected:
    // Opens a connection of its own instead of using the global one, so it sees what was really
    // stored. The end is tested before the first row is read, so an empty table gives an empty
    // list.
    QList<UeberweisungsdatenbankSatz> zeilen() const {
        QList<UeberweisungsdatenbankSatz> z;
        Datenbank db = Datenbank::oeffnen(ueberweisungsdatenbank_pfad());
        for (Recordset r = db.recordset(UEBERWEISUNGSTABELLE); !r.eof(); r.naechster())
            z << ueberweisungszeile_lesen(r);
        return z;
    }
};

}  // namespace

TEST_F(Datenbank_, TabelleWieDieEngineSieHaelt) {
    const Tabellendefinition t =
        Datenbank::oeffnen(ueberweisungsdatenbank_pfad()).tabelle(QStringLiteral("ÜBERWEISUNGEN"));
    const Feldtyp L = Feldtyp::Long, T = Feldtyp::Text, D = Feldtyp::Double, I = Feldtyp::Integer, M = Feldtyp::Memo;
    const struct {
        const char* name;
        Feldtyp typ;
        int groesse;
    } erwartet[] = {{"nr", L, 0},         {"EMPF_NAME", T, 27},  {"EMPF_KONTO", T, 10}, {"EMPF_BLZ", T, 8},
                    {"EMPF_BANK", T, 27}, {"AUFTR_BANK", T, 27}, {"AUFTR_BLZ", T, 8},   {"DATUM", D, 0},
                    {"BETRAG", D, 0},     {"VERW1", T, 27},      {"VERW2", T, 27},      {"VERW3", T, 27},
                    {"VERW4", T, 27},     {"AG", T, 27},         {"KONTO", T, 10},      {"BELEG", T, 9},
                    {"SOLL", T, 5},       {"HABEN", T, 5},       {"BUCHEN", I, 0},      {"DTA", I, 0},
                    {"angelegt", D, 0},   {"reserve1", T, 40},   {"reserve2", T, 40},   {"bemerkung", M, 0}};
    // ASSERT, not EXPECT: the loop below indexes the expected fields by the table's own count and
    // would run past their end if the table had more.
    ASSERT_EQ(t.felder.size(), std::size(erwartet));
    for (size_t i = 0; i < t.felder.size(); ++i) {
        SCOPED_TRACE(erwartet[i].name);
        EXPECT_EQ(t.felder[i].name, QString::fromLatin1(erwartet[i].name));
        EXPECT_EQ(t.felder[i].typ, erwartet[i].typ);
        // A width is compared for text fields only; the 0 given for the other types is not
        // checked.
        if (erwartet[i].typ == T) {
            EXPECT_EQ(t.felder[i].groesse, erwartet[i].groesse);
        }
        // Only the first field, nr, may be the counter.
        EXPECT_EQ(t.felder[i].zaehler, i == 0);
    }
    // The comparison covers the order of the indexes too. The one called EMPF_BANK is built on
    // EMPF_NAME and AUFTR_BANK, not on the column of its name.
    const std::vector<Indexdefinition> indexe = {
        {QStringLiteral("EMPF_NAME"), {QStringLiteral("EMPF_NAME")}, false},
        {QStringLiteral("AUFTR_BANK"), {QStringLiteral("AUFTR_BANK")}, false},
        {QStringLiteral("EMPF_BANK"), {QStringLiteral("EMPF_NAME"), QStringLiteral("AUFTR_BANK")}, false}};
    EXPECT_EQ(t.indexe, indexe);
}

TEST_F(Datenbank_, ErsteOeffnungLegtSieNebenDieUeberweisungenAn) {
    // Closed first, so that the file is really gone and the next opening has to create it.
    Ueberweisungsdatenbank.schliessen();
    ASSERT_TRUE(QFile::remove(ueberweisungsdatenbank_pfad()));
    // Another base name of the pending-transfer file moves the database with it.
    Dateinamen.Ueberweisungen = QStringLiteral("ZAHLUNG");
    ueberweisungsdatenbank_oeffnen(0, 0);
    const QString pfad = Mandantenkontext.Mandantenordner + QStringLiteral("/ZAHLUNG.MDB");
    // The expected path may hold a double slash, so both sides are normalised before they are
    // compared.
    EXPECT_EQ(QDir::cleanPath(ueberweisungsdatenbank_pfad()), QDir::cleanPath(pfad));
    ASSERT_TRUE(QFile::exists(pfad));
    EXPECT_EQ(QFile::permissions(pfad) & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
    ASSERT_EQ(titel(), QStringList{"Information"});
    EXPECT_EQ(kaesten()[0].text, QStringLiteral("Datenbank nicht vorhanden, Datenbank wird angelegt !"));
    // Opened again: no second message.
    Ueberweisungsdatenbank.schliessen();
    ueberweisungsdatenbank_oeffnen(0, 0);
    // Still the one message from the creation: opening an existing database is silent.
    EXPECT_EQ(titel().size(), 1);
    EXPECT_TRUE(Ueberweisungsdatenbank.offen());
}

TEST_F(Datenbank_, OhneUeberweisungsordnerNichts) {
    Ueberweisungen_Pfad.clear();
    Ueberweisungsdatenbank.schliessen();
    // With no transfers folder there is no place for the database: the call returns false and a
    // single message tells the user.
    EXPECT_FALSE(ueberweisungsdatenbank_bereitstellen());
    EXPECT_EQ(titel(), QStringList{"Überweisungen"});
}

TEST_F(Datenbank_, ZeilenDerDateiHeuteMitDtaUndGekuerzt) {
    UeberweisungsdatenbankSatz z;
    // 30 characters, three more than the column holds.
    z.EMPF_NAME = QStringLiteral("Ein Empfänger mit dreißig Zeic");
    // Ten digits; the column keeps the first eight, 10020030.
    z.EMPF_BLZ = QStringLiteral("1002003099");
    z.AUFTR_BANK = QStringLiteral("Stadtsparkasse");
    z.BETRAG = 12.5;
    z.BUCHEN = -1;
    z.DATUM = 1;  // the row is dated the day of the file, not the transfer's own date
    const QDate heute(2024, 12, 3);
    // The 128 bytes need not be a valid bank file: they are written as given, and the row is
    // entered along with them.
    dtaus_mit_datenbank_schreiben(programmordner() + QStringLiteral("diskette"), QByteArray(128, 'x'), {z}, heute);
    EXPECT_EQ(datei_lesen(dtaus_pfad()), QByteArray(128, 'x'));
    const auto gelesen = zeilen();
    ASSERT_EQ(gelesen.size(), 1);
    EXPECT_EQ(gelesen[0].EMPF_NAME, z.EMPF_NAME.left(27));
    EXPECT_EQ(gelesen[0].EMPF_BLZ, QStringLiteral("10020030"));
    EXPECT_EQ(gelesen[0].DATUM, double(tagnummer(heute)));
    // z never set DTA; entering the row together with the file marks it as -1.
    EXPECT_EQ(gelesen[0].DTA, -1);
    EXPECT_EQ(gelesen[0].BUCHEN, -1);
    EXPECT_DOUBLE_EQ(gelesen[0].BETRAG, 12.5);
}

TEST_F(Datenbank_, DtaLaufTraegtDieGeschriebenenEin) {
    jahr_mit_konten();
    ASSERT_TRUE(ueberweisung(QStringLiteral("Zeta"), 10));
    // This transfer is ordered through another bank, so the run for Stadtsparkasse leaves it out
    // and one row remains.
    ASSERT_TRUE(ueberweisung(QStringLiteral("Fremd"), 30, QStringLiteral("1"), QStringLiteral("10020030"),
                             QStringLiteral("Volksbank")));
    // The answers have to be queued before the run, which asks these questions while it works.
    antwort(QStringLiteral("Buchen"), ANTWORT_NEIN);
    antwort(QStringLiteral("Überweisungen"), ANTWORT_NEIN);
    const QDate heute(2024, 12, 3);
    dta_datei_schreiben_am(nullptr, heute);
    const auto gelesen = zeilen();
    ASSERT_EQ(gelesen.size(), 1);
    EXPECT_EQ(gelesen[0].EMPF_NAME, QStringLiteral("Zeta"));
    EXPECT_EQ(gelesen[0].AUFTR_BANK, QStringLiteral("Stadtsparkasse"));
    EXPECT_EQ(gelesen[0].AUFTR_BLZ, QStringLiteral("37050198"));
    // The pending list pads accounts to five characters ("1600 "); the database row holds them
    // without the blank.
    EXPECT_EQ(gelesen[0].SOLL, QStringLiteral("1600"));
    EXPECT_EQ(gelesen[0].HABEN, QStringLiteral("1200"));
    EXPECT_EQ(gelesen[0].DATUM, double(tagnummer(heute)));
    EXPECT_EQ(gelesen[0].DTA, -1);
}

// Names, banks and accounts: UEBERWEI.MDB and its side files are their owner's alone from
// their first byte, in the session that creates them, whatever the umask.
TEST_F(Datenbank_, DateienNurFuerDenEigentuemer) {
    const QString pfad = ueberweisungsdatenbank_pfad();
    Ueberweisungsdatenbank.schliessen();
    // The side files go as well, so that each mode checked below comes from a file created in this
    // session.
    for (const QString& p : {pfad, pfad + QStringLiteral("-wal"), pfad + QStringLiteral("-shm")}) QFile::remove(p);
    // With 022 a file created with the usual 0666 would end up as 644, readable by all. The umask
    // holds for the whole process, so the old value is kept and put back.
    const mode_t vorher = ::umask(022);
    ASSERT_TRUE(ueberweisungsdatenbank_bereitstellen());
    UeberweisungsdatenbankSatz z;
    z.EMPF_NAME = QStringLiteral("Meier");
    z.EMPF_KONTO = QStringLiteral("123456");
    // Writing a row makes the engine use its side files. The connection stays open while the modes
    // are read, because SQLite normally removes -wal and -shm when the last connection closes.
    Recordset r = Ueberweisungsdatenbank.recordset(UEBERWEISUNGSTABELLE);
    r.neu();
    ueberweisungszeile_setzen(r, z);
    r.speichern();
    QStringList modi;
    for (const QString& p : {pfad, pfad + QStringLiteral("-wal"), pfad + QStringLiteral("-shm")}) {
        struct stat st {};
        // Modes are kept as octal text, and a file that does not exist gives "fehlt", so the
        // comparison names the missing one instead of passing over it.
        modi << (::stat(QFile::encodeName(p).constData(), &st) == 0 ? QString::number(st.st_mode & 0777, 8)
                                                                    : QStringLiteral("fehlt"));
    }
    ::umask(vorher);
    EXPECT_EQ(modi, (QStringList{QStringLiteral("600"), QStringLiteral("600"), QStringLiteral("600")}));
}
