// The recent-file list of ZELVO_S.INI [File].
#include "testhilfe.h"

#include "foundation/benachrichtigung.h"
#include "foundation/dateiliste.h"
#include "foundation/hostmodul.h"
#include "platform/dateien.h"

#include <QDir>
#include <QFile>

class Dateilistentest : public OrdnerTest {
protected:
    // The list is global, so it is emptied before and after each test; otherwise entries would
    // carry over to the next one.
    void SetUp() override {
        OrdnerTest::SetUp();
        Dateiliste = {};
    }
    void TearDown() override {
        hostmodul_einrichten(Hostmodul());
        Dateiliste = {};
        OrdnerTest::TearDown();
    }
    // Returns the raw bytes, so that the order of keys and the line ends are compared too.
    QByteArray ini() const { return datei_lesen(windowsordner() + QStringLiteral("ZELVO_S.INI")); }
};

TEST_F(Dateilistentest, FehlenderAbschnittGibtNeunLeereEintraege) {
    // A leftover entry that reading has to clear, even though the file offers nothing to replace
    // it.
    Dateiliste[3] = QStringLiteral("alt");
    dateiliste_lesen();
    for (const QString& e : Dateiliste) EXPECT_TRUE(e.isEmpty());
}

TEST_F(Dateilistentest, ZehnNamenLassenDieLetztenAcht) {
    QFile f(windowsordner() + QStringLiteral("ZELVO_S.INI"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[File]\r\nDatei1=  C:\\ERSTE.REC  \r\nDatei9=D:\\X.REC\r\n");
    f.close();
    dateiliste_lesen();
    EXPECT_EQ(Dateiliste[0], QStringLiteral("C:\\ERSTE.REC"));
    EXPECT_EQ(Dateiliste[8], QStringLiteral("D:\\X.REC"));
    int aufgefrischt = 0;
    // Serves as the connection's context: when it is destroyed at the end of the test, the lambda
    // holding a reference to the local counter is disconnected.
    QObject empfaenger;
    QObject::connect(&benachrichtigung(), &Benachrichtigung::hauptfenster_geaendert, &empfaenger,
                     [&aufgefrischt] { ++aufgefrischt; });
    // Entry 0 stays fixed while the other eight move up and the new name goes last. X.REC, R1 and
    // R2 drop out, so entry 1 holds R3 and entry 8 holds R10.
    for (int i = 1; i <= 10; ++i) dateiliste_ergaenzen(QStringLiteral("/daten/R%1.REC").arg(i));
    EXPECT_EQ(aufgefrischt, 10);
    EXPECT_EQ(Dateiliste[0], QStringLiteral("C:\\ERSTE.REC"));
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(Dateiliste[static_cast<size_t>(i)], QStringLiteral("/daten/R%1.REC").arg(i + 2));
    // A name already listed is added again.
    dateiliste_ergaenzen(QStringLiteral("/daten/R10.REC"));
    EXPECT_EQ(Dateiliste[7], QStringLiteral("/daten/R10.REC"));
    EXPECT_EQ(Dateiliste[8], QStringLiteral("/daten/R10.REC"));
    // Datei1 and Datei9 were in the file already and keep their places; the keys added later
    // follow in order.
    const QByteArray erwartet =
        "[File]\r\nDatei1=C:\\ERSTE.REC\r\nDatei9=/daten/R10.REC\r\nDatei2=/daten/R4.REC\r\nDatei3=/daten/R5.REC\r\n"
        "Datei4=/daten/R6.REC\r\nDatei5=/daten/R7.REC\r\nDatei6=/daten/R8.REC\r\nDatei7=/daten/R9.REC\r\n"
        "Datei8=/daten/R10.REC\r\n";
    EXPECT_EQ(ini(), erwartet);
    std::array<QString, 9> vorher = Dateiliste;
    dateiliste_lesen();
    EXPECT_EQ(Dateiliste, vorher);
}
