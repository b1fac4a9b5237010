#include "platform/satzdatei.h"
#include "platform/laufzeit.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <thread>

TEST(Satz, FelderAnIhrenOffsets) {
    Satz s(27);
    s.setze_text(0, 5, QStringLiteral("1000"));
    s.setze_ganzzahl(5, -2);
    s.setze_zahl(7, 1234.5);
    s.setze_text(15, 4, QStringLiteral("Über lang"));
    s.setze_langzahl(19, 70000);
    s.setze_ganzzahl(23, 258);
    s.setze_ganzzahl(25, 0);
    const QByteArray erwartet = QByteArray("1000 ", 5) + QByteArray("\xFE\xFF", 2) +
                                QByteArray("\x00\x00\x00\x00\x00\x4A\x93\x40", 8) +
                                QByteArray(
                                    "\xDC"
                                    "ber",
                                    4) +
                                QByteArray("\x70\x11\x01\x00", 4) + QByteArray("\x02\x01\x00\x00", 4);
    EXPECT_EQ(s.daten().toHex(), erwartet.toHex());
    EXPECT_EQ(s.text(0, 5), QStringLiteral("1000 "));
    EXPECT_EQ(s.ganzzahl(5), -2);
    EXPECT_DOUBLE_EQ(s.zahl(7), 1234.5);
    EXPECT_EQ(s.text(15, 4), QStringLiteral("Über"));
    EXPECT_EQ(s.langzahl(19), 70000);
    EXPECT_EQ(s.ganzzahl(23), 258);
    EXPECT_THROW(s.setze_text(25, 5, QStringLiteral("x")), Laufzeitfehler);
    EXPECT_THROW(s.zahl(20), Laufzeitfehler);
}

TEST(Satz, KurztextMitLaenge) {
    Satz s(40);
    s.setze_kurztext(0, 40, QStringLiteral("FIBU5.06-50.696"));
    EXPECT_EQ(s.ganzzahl(0), 15);
    EXPECT_EQ(s.kurztext(0, 40), QStringLiteral("FIBU5.06-50.696"));
    s.setze_kurztext(0, 40, QString(50, QLatin1Char('x')));
    EXPECT_EQ(s.kurztext(0, 40).size(), 38);
}

class SatzdateiTest : public ::testing::Test {
protected:
    QTemporaryDir ordner;
    QString pfad() const { return ordner.path() + QStringLiteral("/TEST.DAT"); }
};

TEST_F(SatzdateiTest, WahlfreierZugriffNachSatznummer) {
    Satzdatei d;
    d.oeffnen(pfad(), 10);
    EXPECT_EQ(d.anzahl(), 0);
    Satz s(10);
    s.setze_text(0, 10, QStringLiteral("dritter"));
    d.schreiben(3, s);
    EXPECT_EQ(d.anzahl(), 3);
    Satz gelesen(10);
    EXPECT_TRUE(d.lesen(3, gelesen));
    EXPECT_EQ(gelesen.text(0, 10), QStringLiteral("dritter   "));
    EXPECT_TRUE(d.lesen(1, gelesen));
    EXPECT_EQ(gelesen.daten(), QByteArray(10, '\0'));
    EXPECT_FALSE(d.lesen(4, gelesen));  // past the end: empty record
    EXPECT_EQ(gelesen.daten(), QByteArray(10, '\0'));
    EXPECT_EQ(d.anhaengen(s), 4);
    EXPECT_THROW(d.lesen(0, gelesen), Laufzeitfehler);
    d.schliessen();
    QFile f(pfad());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.size(), 40);
}

TEST_F(SatzdateiTest, FehlendeDateiUndFremdeSperre) {
    Satzdatei d;
    try {
        d.oeffnen(ordner.path() + QStringLiteral("/fehlt/X.DAT"), 10);
        ADD_FAILURE();
    } catch (const Laufzeitfehler& f) {
        EXPECT_EQ(f.nummer, 53);
    }
    try {
        d.oeffnen(pfad(), 10, false);
        ADD_FAILURE();
    } catch (const Laufzeitfehler& f) {
        EXPECT_EQ(f.nummer, 53);
    }
    Satzdatei a, b;
    a.oeffnen(pfad(), 10);
    b.oeffnen(pfad(), 10);
    a.satz_sperren(2, 2);
    b.satz_sperren(1, 1);  // another record is free
    b.satz_entsperren(1, 1);
    try {
        b.satz_sperren(2, 2);
        ADD_FAILURE() << "record lock not held";
    } catch (const Laufzeitfehler& f) {
        EXPECT_EQ(f.nummer, 70);
    }
    EXPECT_THROW(b.sperren(), Laufzeitfehler);
    a.satz_entsperren(2, 2);
    b.sperren();
    EXPECT_THROW(a.satz_sperren(5, 5), Laufzeitfehler);
    b.entsperren();
    EXPECT_NO_THROW(a.sperren());
}

TEST_F(SatzdateiTest, LesesperreHaeltSchreiberAbUndLaesstLeserZu) {
    Satzdatei schreiber;
    schreiber.oeffnen(pfad(), 10);
    schreiber.schreiben(1, Satz(10));
    Satzdatei leser, zweiter_leser;
    leser.oeffnen_lesend(pfad(), 10);
    zweiter_leser.oeffnen_lesend(pfad(), 10);
    leser.lesesperre_warten(0);
    EXPECT_NO_THROW(zweiter_leser.lesesperre_warten(0));  // readers share the file
    zweiter_leser.entsperren();
    try {
        schreiber.anhaengen(Satz(10));  // an append waits for the whole file and gives up
        ADD_FAILURE() << "append while a reader holds the file";
    } catch (const Laufzeitfehler& f) {
        EXPECT_EQ(f.nummer, 70);
    }
    EXPECT_EQ(schreiber.anzahl(), 1);
    leser.entsperren();
    EXPECT_EQ(schreiber.anhaengen(Satz(10)), 2);
}

// A waiting lock without a time of its own waits as long as the process setting says: two
// seconds unless set. Another holder lets go of the file at a given moment of the wait: a
// short setting has given up with 70 before it (after its time, not before), a setting longer
// than the two seconds outwaits them and takes the lock.
TEST_F(SatzdateiTest, WartendeSperreOhneZeitWartetSoLangeWieEingestellt) {
    EXPECT_EQ(satzdatei_wartezeit(), 2000);
    Satzdatei halter, wartender;
    halter.oeffnen(pfad(), 10);
    wartender.oeffnen(pfad(), 10);
    struct Fall {
        int einstellung;
        int loslassen_nach;  // ms after the wait began
        bool bekommen;
    };
    for (const Fall fall : {Fall{50, 1900, false}, Fall{400, 1900, false}, Fall{60000, 2500, true}}) {
        SCOPED_TRACE(fall.einstellung);
        halter.sperren();
        satzdatei_wartezeit_setzen(fall.einstellung);
        QElapsedTimer uhr;
        uhr.start();
        std::thread loslassen([&halter, &uhr, fall] {
            while (uhr.elapsed() < fall.loslassen_nach) QThread::msleep(5);
            halter.entsperren();
        });
        bool bekommen = true;
        try {
            wartender.sperren_warten();
        } catch (const Laufzeitfehler& f) {
            EXPECT_EQ(f.nummer, 70);
            bekommen = false;
        }
        const qint64 gewartet = uhr.elapsed();
        loslassen.join();
        EXPECT_EQ(bekommen, fall.bekommen) << "after " << gewartet << " ms";
        EXPECT_GE(gewartet, bekommen ? fall.loslassen_nach : fall.einstellung);
        if (bekommen) wartender.entsperren();
    }
    satzdatei_wartezeit_setzen(2000);
    EXPECT_NO_THROW(wartender.sperren_warten());
}

TEST_F(SatzdateiTest, MehrereSaetzeMitEinemLesen) {
    Satzdatei d;
    d.oeffnen(pfad(), 4);
    for (int i = 1; i <= 5; ++i) {
        Satz s(4);
        s.setze_text(0, 4, QStringLiteral("S%1").arg(i));
        d.schreiben(i, s);
    }
    QByteArray block;
    EXPECT_EQ(d.lesen_mehrere(2, 3, block), 3);
    EXPECT_EQ(block, QByteArray("S2  S3  S4  "));
    // At the end of the file only the whole records that are there.
    EXPECT_EQ(d.lesen_mehrere(4, 10, block), 2);
    EXPECT_EQ(block, QByteArray("S4  S5  "));
    EXPECT_EQ(d.lesen_mehrere(9, 2, block), 0);
    EXPECT_TRUE(block.isEmpty());
    EXPECT_THROW(d.lesen_mehrere(0, 1, block), Laufzeitfehler);
}

// The write-failure hook of the tests counts and fails the writes of the threads it names
// only: set for this thread, the writes of another (the flush of earlier bookings in the
// background) neither take it nor move it; set for the other threads, this one's pass. It
// tells afterwards whether it fired.
TEST_F(SatzdateiTest, DerSchreibfehlerTrifftNurDieGemeintenFaeden) {
    Satzdatei d;
    d.oeffnen(pfad(), 4);
    const Satz s(4);
    const auto schreiben = [&] {
        try {
            d.schreiben(1, s);
        } catch (const Laufzeitfehler& f) {
            return f.nummer;
        }
        return 0;
    };
    const auto anderswo_schreiben = [&] {
        int nummer = -1;
        std::thread([&] { nummer = schreiben(); }).join();
        return nummer;
    };
    satzdatei_testfehler_setzen(1, 61);
    EXPECT_EQ(anderswo_schreiben(), 0);
    EXPECT_EQ(schreiben(), 0);
    EXPECT_EQ(anderswo_schreiben(), 0);
    EXPECT_FALSE(satzdatei_testfehler_ausgeloest());
    EXPECT_EQ(schreiben(), 61);
    EXPECT_TRUE(satzdatei_testfehler_ausgeloest());
    EXPECT_EQ(schreiben(), 0);  // once
    satzdatei_testfehler_setzen(-1, 0);
    EXPECT_TRUE(satzdatei_testfehler_ausgeloest());

    satzdatei_testfehler_setzen(0, 57, Testfehlerfaden::andere);
    EXPECT_FALSE(satzdatei_testfehler_ausgeloest());
    EXPECT_EQ(schreiben(), 0);
    EXPECT_EQ(anderswo_schreiben(), 57);
    EXPECT_TRUE(satzdatei_testfehler_ausgeloest());
    EXPECT_EQ(anderswo_schreiben(), 0);
    satzdatei_testfehler_setzen(-1, 0);
}
