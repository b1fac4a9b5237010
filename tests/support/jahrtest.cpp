/*
 * Builds a bookkeeping year in the global books state and on disk, and forks children that act as
 * another workstation or die in the middle of writing. The chart lives in the global
 * Kontentabelle: a test fills it with konto_eintragen, then jahr_anlegen writes it out with one
 * file per account, and buchen posts to those accounts afterwards. SetUp and TearDown both reset
 * the globals, so open files and balances do not pass from one test to the next.
 */
#include "jahrtest.h"

#include "books/buchungsspeicher.h"
#include "books/jahr_anlegen.h"
#include "books/jahreskopf.h"
#include "books/kontodienste.h"
#include "books/salden.h"
#include "foundation/mandantenkontext.h"
#include "platform/laufzeit.h"

#include <QDir>
#include <QFile>

#include <csignal>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

// Cuts or pads with blanks to exactly breite bytes, so the whole field is overwritten: text(0, 5,
// "AB") writes "AB" and three blanks to bytes 0 to 4.
Bytes& Bytes::text(int offset, int breite, const QByteArray& wert) {
    QByteArray w = wert.left(breite);
    w.append(QByteArray(breite - w.size(), ' '));
    return roh(offset, w);
}
// Stores the low byte first: 258 (0x0102) becomes 02 01. Going through the unsigned type keeps the
// sign out of the shift, so -2 becomes FE FF.
Bytes& Bytes::i16(int offset, int16_t wert) {
    const auto u = static_cast<uint16_t>(wert);
    const char z[2] = {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
    return roh(offset, QByteArray(z, 2));
}
Bytes& Bytes::f64(int offset, double wert) {
    char z[8];
    std::memcpy(z, &wert, 8);  // the machine is little-endian, as the files are
    return roh(offset, QByteArray(z, 8));
}
// The buffer keeps its length only while offset plus the size of wert stays inside it; a longer
// value would make the record grow.
Bytes& Bytes::roh(int offset, const QByteArray& wert) {
    b_.replace(offset, wert.size(), wert);
    return *this;
}

void buecherzustand_zuruecksetzen() {
    buchungsspeicher_schliessen();
    for (int i = 1; i < 16; ++i) buecherdatei_schliessen(i);
    for (auto& klasse : Kontentabelle)
        for (auto& k : klasse) k = KontoSatz();
    // These two are highest indexes, not counts, hence one less than the sizes.
    Hoechster_Slot = SLOTS - 1;
    Hoechste_Klasse = KLASSEN - 1;
    JahrOffen = 0;
    Jahresstatus = 0;
    NeuesJahrModus = 0;
    Journalsatz = JournalSatz();
    Kontenblattsatz = KontenblattSatz();
    Saldosatz = SaldoSatz();
    Satznummer = 0;
    LetzteBuchungen = {};
    BS_Saldenliste = 0;
    KONTO_ANZEIGE = 0;
    Saldenklasse = 0;
    Kontoposition = {};
    kontenindex_erneuern();
    jahreskopfwerte_leeren();
    Systemkonten = SystemkontenSatz();
}

bool beim_schreiben_toeten(int64_t schreibvorgaenge, const std::function<void()>& arbeit) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        buchungsspeicher_schliessen();
        for (int i = 1; i < 16; ++i) buecherdatei_schliessen(i);
        if (!saldendatei_oeffnen()) ::_exit(10);
        // Set only once the balance file is open, so the count of allowed writes begins with
        // arbeit.
        satzdatei_testfehler_setzen(schreibvorgaenge, -1);
        arbeit();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child that finishes its work exits with 0, one that cannot open the balance file with 10;
    // neither is a signal, so both give false.
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// The store is closed before the fork, so the child does not inherit it open. konto_eintragen in
// the child changes only the child's copy of Kontentabelle. The exit codes tell the failed step:
// 10 opening the balance file, 11 storing the account, 12 posting.
bool JahrTest::konto_eines_anderen_arbeitsplatzes(int klasse, int slot, const QString& nummer,
                                                  const QString& gegenkonto, double betrag) {
    buchungsspeicher_schliessen();
    const pid_t pid = ::fork();
    if (pid == 0) {
        for (int i = 1; i < 16; ++i) buecherdatei_schliessen(i);
        if (!saldendatei_oeffnen()) ::_exit(10);
        konto_eintragen(klasse, slot, nummer);
        if (!konto_speichern(slot, klasse)) ::_exit(11);
        if (!buchen(QStringLiteral("AP"), QStringLiteral("03.02"), nummer, gegenkonto, betrag)) ::_exit(12);
        // Closed explicitly because _exit runs no destructors or exit handlers.
        buchungsspeicher_schliessen();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Creates no folders, so the year must already exist; basis must end with "/" because the names
// are appended directly.
bool jahr_im_kindprozess_oeffnen(const QString& basis) {
    Mandantenkontext.Basispfad = basis;
    Mandantenkontext.Mandant = QStringLiteral("FIRMA");
    Mandantenkontext.Mandantenordner = basis + QStringLiteral("FIRMA/");
    Mandantenkontext.Jahresordner = basis + QStringLiteral("FIRMA/2024/");
    return kontendatei_lesen() && saldendatei_oeffnen();
}

void JahrTest::SetUp() {
    OrdnerTest::SetUp();
    buecherzustand_zuruecksetzen();
    kontext_setzen();
}

// The books files are closed before the base fixture does its own clean-up.
void JahrTest::TearDown() {
    buecherzustand_zuruecksetzen();
    Mandantenkontext = MandantenkontextSatz();
    OrdnerTest::TearDown();
}

void JahrTest::kontext_setzen() {
    Mandantenkontext.Basispfad = programmordner();
    Mandantenkontext.Mandant = QStringLiteral("FIRMA");
    Mandantenkontext.Mandantenordner = programmordner() + QStringLiteral("FIRMA/");
    Mandantenkontext.Jahresordner = programmordner() + QStringLiteral("FIRMA/2024/");
    QDir().mkpath(Mandantenkontext.Jahresordner);
}

// Replaces whatever the slot held; klasse and slot are not checked here and must lie inside the
// table.
void JahrTest::konto_eintragen(int klasse, int slot, const QString& nummer, const QString& kurz) {
    KontoSatz& k = Kontentabelle[static_cast<size_t>(klasse)][static_cast<size_t>(slot)];
    k = KontoSatz();
    k.Nummer = text_fest(nummer, 5);
    k.Kurzzeichen = text_fest(kurz, 5);
    k.Namen1 = text_fest(QStringLiteral("Konto ") + nummer, 40);
    k.Klasse = static_cast<int16_t>(klasse);
    k.Frei = 1;
}

// Bytes not named here stay zero, while the text fields are filled with blanks. Of "01.01.2024"
// only "01.01" goes to offset 22; the full date opens the text at 48. The loop blanks eight fields
// of five bytes, 182 to 221.
QByteArray JahrTest::kontenblatt_kopf(const QByteArray& datum) {
    Bytes b(KONTENBLATTSATZ_LAENGE);
    b.text(0, 5, "").text(13, 9, "ZEL-VO").text(22, 5, datum.left(5)).text(27, 5, "");
    b.text(48, 40, datum + ":anlegt: angelegt").text(88, 40, "").text(128, 40, "");
    for (int i = 0; i < 8; ++i) b.text(182 + 5 * i, 5, "");
    return b.daten();
}

// Accounts must be entered and the context set beforehand. A failed ASSERT leaves only this
// function; the calling test goes on unless it checks for fatal failures.
void JahrTest::jahr_anlegen() {
    ASSERT_TRUE(konten_speichern());
    for (int klasse = 0; klasse < KLASSEN; ++klasse)
        for (int slot = 0; slot < SLOTS; ++slot) {
            const KontoSatz& k = Kontentabelle[static_cast<size_t>(klasse)][static_cast<size_t>(slot)];
            if (!k.ist_konto()) continue;
            QFile f(kontenblatt_pfad(QStringLiteral("2024"), k.Nummer));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(kontenblatt_kopf("01.01.2024"));
        }
    QFile j(pfad(QStringLiteral("FJOURNAL.KON")));
    ASSERT_TRUE(j.open(QIODevice::WriteOnly));
    QFile s(pfad(QStringLiteral("FSALDEN.DAT")));
    ASSERT_TRUE(s.open(QIODevice::WriteOnly));
    s.write(QByteArray(SALDENDATEI_LAENGE, '\0'));
    // Closing flushes the buffer, so the file has its full length before saldendatei_oeffnen opens
    // it.
    s.close();
    ASSERT_TRUE(saldendatei_oeffnen());
}

bool JahrTest::buchen(const QString& beleg, const QString& datum, const QString& soll, const QString& haben,
                      double betrag, const QString& text) {
    QString s = soll, h = haben;
    if (!konto_pruefen(s)) return false;
    // konto_pruefen leaves its result in the shared Kontoposition, so the debit position is copied
    // before the check of the credit account overwrites it.
    const KontopositionSatz ps = Kontoposition;
    if (!konto_pruefen(h)) return false;
    const KontopositionSatz ph = Kontoposition;
    // The amount goes in as text with six decimals (12.5 as "12.500000"), and what is posted is
    // the value the record then holds.
    journalsatz_fuellen_einfach(beleg, datum, s, h, QString::number(betrag, 'f', 6), text);
    return buchung_verbuchen(QStringLiteral("00000"), 0, nullptr, 0, ps.Klasse, ps.Slot, ph.Klasse, ph.Slot,
                             Journalsatz.Betrag);
}
