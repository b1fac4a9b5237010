// The catalogue line reader: line ends of every kind, the end-of-file character, a last
// line without its end, lines across the reader's pieces; and a DATANORM import killed
// while it writes, then read again.
#include "catalog_import/datanorm.h"
#include "katalogtest.h"

#include <QRandomGenerator>
#include <QThread>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct ZeilenFall {
    const char* name;
    QByteArray inhalt;
    QStringList zeilen;
    bool ohne_ende;
    bool eof_zeichen;
};

class KatalogzeilenTest : public OrdnerTest {};

TEST_F(KatalogzeilenTest, ZeilenendenDateiendezeichenUndLetzteZeile) {
    const ZeilenFall faelle[] = {
        {"crlf", "a\r\nb\r\n", {"a", "b"}, false, false},
        {"lf und cr", "a\nb\rc\n", {"a", "b", "c"}, false, false},
        {"leere zeilen", "\r\n\r\na\r\n", {"", "", "a"}, false, false},
        {"ohne ende", "a\r\nbc", {"a", "bc"}, true, false},
        {"dateiende",
         "a\r\n\x1a"
         "Rest\r\n",
         {"a"},
         false,
         true},
        {"dateiende in der zeile", "a\r\nbc\x1a", {"a", "bc"}, false, true},
        {"leer", "", {}, false, false},
        {"cp1252", "\x80 \xe4\r\n", {QString::fromUtf8("€ ä")}, false, false},
        {"lange zeilen",
         "12345678\tabcdefg\r\n1234567\n\xe4\xf6\xfc\xdf\x80\x81\x9f\xff"
         "abc\r12345678\x1a",
         {"12345678\tabcdefg", "1234567", QString::fromUtf8("äöüß€\u0081Ÿÿabc"), "12345678"},
         false,
         true},
    };
    for (const ZeilenFall& f : faelle) {
        SCOPED_TRACE(f.name);
        Katalogzeilen z(datei_anlegen(QStringLiteral("Z.DAT"), f.inhalt), false);
        ASSERT_TRUE(z.offen());
        QStringList gelesen;
        QString zeile;
        while (z.naechste(zeile)) gelesen << zeile;
        EXPECT_EQ(gelesen, f.zeilen);
        EXPECT_EQ(z.ohne_zeilenende(), f.ohne_ende);
        EXPECT_EQ(z.dateiendezeichen(), f.eof_zeichen);
    }
    EXPECT_FALSE(Katalogzeilen(programmordner() + QStringLiteral("FEHLT.DAT"), false).offen());
}

TEST_F(KatalogzeilenTest, ZeilenUeberDieGrenzenDerLesestueckeHinweg) {
    // Lines of 1 to 300 characters, CR LF ends that fall on the reader's piece borders.
    QByteArray inhalt;
    QStringList erwartet;
    QRandomGenerator zufall(17);
    while (inhalt.size() < 3 * (1 << 20) + 1000) {
        const QByteArray z(zufall.bounded(0, 300), static_cast<char>('a' + zufall.bounded(26)));
        inhalt += z + "\r\n";
        erwartet << QString::fromLatin1(z);
    }
    Katalogzeilen z(datei_anlegen(QStringLiteral("G.DAT"), inhalt), false);
    QString zeile;
    int n = 0;
    bool gleich = true;
    while (z.naechste(zeile)) gleich = gleich && n < erwartet.size() && zeile == erwartet[n++];
    EXPECT_TRUE(gleich);
    EXPECT_EQ(n, erwartet.size());
    EXPECT_EQ(z.gelesen(), inhalt.size());
}

TEST(KatalogPfad, OrdnerUndDateiname) {
    EXPECT_EQ(katalogdatei_pfad(QStringLiteral("/daten/kat"), QStringLiteral("A.DAT")), "/daten/kat/A.DAT");
    EXPECT_EQ(katalogdatei_pfad(QStringLiteral("/"), QStringLiteral("A.DAT")), "/A.DAT");
    EXPECT_EQ(katalogdatei_pfad(QStringLiteral("d:\\kat\\"), QStringLiteral("A.DAT")), "d:/kat/A.DAT");
}

class KatalogAbsturzTest : public KatalogTest {};
DATENBANK_MASCHINEN(KatalogAbsturzTest);

// A fresh import of 20,000 articles in blocks of 1,000, killed at a random moment (the
// first import holds the table's indexes back until its end): the database opens with all
// its indexes and whole blocks; the same file read again completes it without doubles.
TEST_P(KatalogAbsturzTest, GetoetetesEinlesenHinterlaesstGanzeBloecke) {
    QByteArray d;
    const int anzahl = 20000;
    for (int i = 0; i < anzahl; ++i)
        d += "A;N;" + QByteArray::number(100000 + i) + ";00;Artikel mit Text;zweiter Text;1;1;Stk;1250;RG1;WG1;;\r\n";
    const QString pfad = katalog(d);
    db_.schliessen();
    Katalogeinstellungen e;
    e.blockgroesse = 1000;
    QRandomGenerator zufall(4711);
    int getoetet = 0;
    for (int runde = 0; runde < 4; ++runde) {
        SCOPED_TRACE(runde);
        // A database of its own each round (on the server a schema of its own).
        db_pfad_ = db_pfad(QStringLiteral("ARTIKEL%1.MDB").arg(runde));
        Datenbank::anlegen(db_pfad_, {artikel_tabelle(), rabatte_tabelle(), lieferanten_tabelle()}).schliessen();
        int rohr[2];
        ASSERT_EQ(::pipe(rohr), 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(rohr[0]);
            // Tells the test of every block written: a byte into the pipe.
            struct Blockmelder : Katalogprotokoll {
                int rohr = -1;
                void fortschritt(const Katalogbericht& b, int64_t gelesen, int64_t gesamt) override {
                    Katalogprotokoll::fortschritt(b, gelesen, gesamt);
                    if (::write(rohr, "b", 1) != 1) ::_exit(5);
                }
            } melder;
            melder.rohr = rohr[1];
            Datenbank db = Datenbank::oeffnen(db_pfad_);
            Artikelspeicher speicher(db);
            Datanormformat format;
            QString merkmal;
            Katalogimport(format, speicher, melder).ausfuehren(pfad, e, merkmal);
            ::_exit(0);
        }
        ::close(rohr[1]);
        // Killed after a random count of the 20 blocks (none to 16 of them), a random moment
        // into the next: whatever time the machine takes for a block.
        const int bloecke = int(zufall.bounded(17));
        char c = 0;
        for (int n = 0; n < bloecke && ::read(rohr[0], &c, 1) == 1; ++n) {
        }
        QThread::usleep(static_cast<unsigned long>(zufall.bounded(20000)));
        ::kill(pid, SIGKILL);
        ::close(rohr[0]);
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (WIFSIGNALED(status)) ++getoetet;
        // Opened again, the database has all its indexes, whatever the kill interrupted.
        db_ = Datenbank::oeffnen(db_pfad_);
        EXPECT_EQ(db_.tabelle(QStringLiteral("Artikel")).indexe, artikel_tabelle().indexe);
        const int64_t vorher = artikelzahl();
        EXPECT_EQ(vorher % 1000, 0) << vorher;
        protokoll_ = {};
        Datanormformat format;
        const Katalogbericht b = einlesen(format, pfad, e);
        EXPECT_TRUE(b.bis_zum_ende);
        EXPECT_EQ(b.hinzugefuegt, anzahl - vorher);
        EXPECT_EQ(b.geaendert, vorher);
        EXPECT_EQ(artikelzahl(), anzahl);
        EXPECT_EQ(db_.tabelle(QStringLiteral("Artikel")).indexe, artikel_tabelle().indexe);
        db_.schliessen();
    }
    EXPECT_GT(getoetet, 0);
    db_ = Datenbank::oeffnen(db_pfad_);
}

// The first import into an empty table writes its blocks without indexes and makes them
// at its end; an article of an earlier block is still found and changed, not doubled.
TEST_P(KatalogAbsturzTest, ErstesEinlesenMachtDieIndexeAmEnde) {
    QByteArray d;
    for (int i = 0; i < 3000; ++i)
        d += "A;N;" + QByteArray::number(100000 + i) + ";00;Artikel;zweiter Text;1;1;Stk;1250;RG1;WG1;;\r\n";
    d += "A;N;100005;00;Erneut;anderer Text;1;1;Stk;1300;RG1;WG1;;\r\n";
    d += "B;N;100007;MATCH;;;;;;;;;WG7;;;;\r\n";
    struct Beobachter : Katalogprotokoll {
        const Datenbank* db = nullptr;
        std::vector<size_t> indexe;
        void fortschritt(const Katalogbericht& b, int64_t gelesen, int64_t gesamt) override {
            Katalogprotokoll::fortschritt(b, gelesen, gesamt);
            indexe.push_back(db->tabelle(QStringLiteral("Artikel")).indexe.size());
        }
    } beobachter;
    beobachter.db = &db_;
    Katalogeinstellungen e;
    e.blockgroesse = 1000;
    Katalogbericht b;
    {
        Artikelspeicher speicher(db_);
        Datanormformat format;
        b = Katalogimport(format, speicher, beobachter).ausfuehren(katalog(d), e, merkmal_);
    }
    EXPECT_EQ(b.hinzugefuegt, 3000);
    EXPECT_EQ(artikelzahl(), 3000);
    ASSERT_GE(beobachter.indexe.size(), 3u);
    EXPECT_EQ(beobachter.indexe.front(), 0u);
    EXPECT_EQ(Datenbank::oeffnen(db_pfad_).tabelle(QStringLiteral("Artikel")).indexe, artikel_tabelle().indexe);
    EXPECT_EQ(zeile(QStringLiteral("100005"))[QStringLiteral("A_Bezeichnung1")].trimmed(), QStringLiteral("Erneut"));
    EXPECT_EQ(zeile(QStringLiteral("100007"))[QStringLiteral("B_Matchcode")].trimmed(), QStringLiteral("MATCH"));
}

}  // namespace
