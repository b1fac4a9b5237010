// Access codes and rights: the older files are read and stored again as hashes, no code
// is ever stored in the clear, and a right counts only when its flag is exactly -1.
#include "testhilfe.h"

#include "foundation/mandantenkontext.h"
#include "foundation/hostmodul.h"
#include "foundation/zugriffscodes.h"
#include "platform/codepage.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"

#include <QDir>
#include <QFile>

namespace {

// File order of the rights lines of a "CODE2" file.
const int DATEIFOLGE[33] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 24, 25, 26, 27, 28, 12,
                            13, 29, 30, 14, 15, 16, 17, 31, 18, 19, 32, 20, 21, 22, 33, 23};

}  // namespace

class Zugriffscodes : public OrdnerTest {
protected:
    void SetUp() override {
        OrdnerTest::SetUp();
        Mandantenkontext.Jahresordner = programmordner() + QStringLiteral("FIRMA/2024/");
        QDir().mkpath(Mandantenkontext.Jahresordner);
        for (auto& b : Zugriffsrechte.Benutzer) {
            b.Code.clear();
            b.Rechte.fill(0);
        }
        Zugriffsrechte.Benutzerindex = 0;
        Zugriffscode.clear();
    }
    void TearDown() override {
        Mandantenkontext = MandantenkontextSatz();
        hostmodul().fenster_zeigen = [](const QString&) {};
        OrdnerTest::TearDown();
    }
    QString zc() const { return Mandantenkontext.Jahresordner + QStringLiteral("ZC.COD"); }
    // A file of the older format: each user's code scrambled, then its rights.
    QByteArray altdatei(const char* kennung, const QStringList& codes, int rechte_je_benutzer,
                        int (*recht)(int benutzer, int nummer)) const {
        QStringList zeilen{QString::fromLatin1(kennung)};
        for (int u = 0; u < 3; ++u) {
            zeilen << zugriffscode_wandeln(text_fest(codes.value(u), 50), -1);
            for (int i = 0; i < rechte_je_benutzer; ++i) {
                const int nummer = rechte_je_benutzer == 33 ? DATEIFOLGE[i] : i + 1;
                zeilen << zahl_text(recht(u, nummer));
            }
        }
        QByteArray b;
        for (const QString& z : zeilen) b += text_nach_ansi(z) + "\r\n";
        return b;
    }
};

TEST_F(Zugriffscodes, WandelnHinUndZurueck) {
    EXPECT_EQ(zugriffscode_wandeln(QStringLiteral("ab"), -1), QStringLiteral("35893626"));
    const QString text = QStringLiteral("Geheim ÄÖÜß€ \x01~");
    const QString hin = zugriffscode_wandeln(text, -1);
    EXPECT_EQ(hin.size(), 4 * text.size());
    EXPECT_EQ(zugriffscode_wandeln(hin, 0), text);
    EXPECT_EQ(zugriffscode_wandeln(QStringLiteral("35893626"), 1), QString());  // other directions: ""
    // A short last group is read as a number: "74" / 37 = 2.
    EXPECT_EQ(zugriffscode_wandeln(QStringLiteral("358974"), 0), QStringLiteral("a\x02"));
    EXPECT_EQ(zugriffscode_wandeln(QStringLiteral("9999"), 0), QString());  // no character code
}

TEST_F(Zugriffscodes, Code2WirdGelesenUndAlsCode3Gespeichert) {
    datei_anlegen(
        QStringLiteral("FIRMA/2024/ZC.COD"),
        altdatei("CODE2", {QStringLiteral("Chef"), QStringLiteral("buchhaltung"), QString()}, 33,
                 [](int u, int n) { return (u == 0 || (u == 1 && n % 2 == 1) || (u == 2 && n == 33)) ? -1 : 0; }));
    zugriffscodes_laden(true);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_TRUE(zugriffscode_passt(0, QStringLiteral("Chef")));
    EXPECT_TRUE(zugriffscode_passt(0, QStringLiteral("Chef   ")));  // trailing blanks do not count
    EXPECT_FALSE(zugriffscode_passt(0, QStringLiteral("chef")));
    EXPECT_TRUE(zugriffscode_passt(1, QStringLiteral("buchhaltung")));
    EXPECT_TRUE(zugriffscode_passt(2, QString()));
    EXPECT_FALSE(zugriffscode_passt(0, QString()));
    EXPECT_EQ(Zugriffsrechte.Benutzer[1].recht(23), -1);
    EXPECT_EQ(Zugriffsrechte.Benutzer[1].recht(24), 0);
    EXPECT_EQ(Zugriffsrechte.Benutzer[1].recht(25), -1);
    EXPECT_EQ(Zugriffsrechte.Benutzer[2].recht(33), -1);
    EXPECT_EQ(Zugriffsrechte.Benutzer[2].recht(23), 0);

    // Stored again at once: "CODE3", 103 lines, hashes only, readable by its owner alone.
    QStringList zeilen;
    ASSERT_TRUE(textdatei_lesen(zc(), zeilen));
    ASSERT_EQ(zeilen.size(), 103);
    EXPECT_EQ(zeilen[0], QStringLiteral("CODE3"));
    EXPECT_TRUE(zeilen[1].startsWith(QStringLiteral("$argon2")));
    EXPECT_TRUE(zeilen[35].startsWith(QStringLiteral("$argon2")));
    EXPECT_EQ(zeilen[69], QString());
    EXPECT_EQ(zeilen[2], QStringLiteral("-1"));
    EXPECT_EQ(zeilen[36 + 1], QStringLiteral(" 0"));  // user 1, right 2
    const QByteArray roh = datei_lesen(zc());
    EXPECT_FALSE(roh.contains("Chef"));
    EXPECT_FALSE(roh.contains("buchhaltung"));
    EXPECT_FALSE(roh.contains(zugriffscode_wandeln(QStringLiteral("Chef"), -1).toLatin1()));
    EXPECT_EQ(QFile::permissions(zc()) & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
              QFileDevice::Permissions{});

    // Read back as "CODE3": the same codes and rights.
    const auto vorher = Zugriffsrechte.Benutzer;
    for (auto& b : Zugriffsrechte.Benutzer) b = ZugriffscodeSatz();
    zugriffscodes_laden(true);
    for (int u = 0; u < 3; ++u) {
        EXPECT_EQ(Zugriffsrechte.Benutzer[u].Code, vorher[u].Code);
        EXPECT_EQ(Zugriffsrechte.Benutzer[u].Rechte, vorher[u].Rechte);
    }
    EXPECT_TRUE(zugriffscode_passt(1, QStringLiteral("buchhaltung")));
    EXPECT_EQ(zugriffsmarke(), ZUGRIFFSMARKE);
}

TEST_F(Zugriffscodes, Code1LaesstDieRechteAb11Stehen) {
    for (auto& b : Zugriffsrechte.Benutzer) b.recht(20) = -1;
    datei_anlegen(QStringLiteral("FIRMA/2024/Z C.COD"),  // the fallback name
                  altdatei("CODE1", {QStringLiteral("x")}, 10, [](int, int n) { return n == 3 ? -1 : 0; }));
    zugriffscodes_laden();
    EXPECT_TRUE(zugriffscode_passt(0, QStringLiteral("x")));
    for (int u = 0; u < 3; ++u) {
        EXPECT_EQ(Zugriffsrechte.Benutzer[u].recht(3), -1);
        EXPECT_EQ(Zugriffsrechte.Benutzer[u].recht(1), 0);
        EXPECT_EQ(Zugriffsrechte.Benutzer[u].recht(20), -1);
    }
    // Stored as ZC.COD in the current format; the fallback file is never written.
    QStringList zeilen;
    ASSERT_TRUE(textdatei_lesen(zc(), zeilen));
    EXPECT_EQ(zeilen.value(0), QStringLiteral("CODE3"));
}

TEST_F(Zugriffscodes, CodesBis50Zeichen) {
    const QString lang = QString(50, QLatin1Char('k'));
    ASSERT_TRUE(zugriffscode_setzen(1, lang + QStringLiteral("   ")));
    EXPECT_TRUE(zugriffscode_passt(1, lang));
    EXPECT_FALSE(zugriffscode_passt(1, lang.left(49)));
    // Two hashes of one code differ (salted), both match.
    ASSERT_TRUE(zugriffscode_setzen(2, lang));
    EXPECT_NE(Zugriffsrechte.Benutzer[1].Code, Zugriffsrechte.Benutzer[2].Code);
    EXPECT_TRUE(zugriffscode_passt(2, lang));
    EXPECT_TRUE(jahr_hat_zugriffscode());
    // The header marker fits its record whatever the code's length, and tells nothing of it.
    EXPECT_EQ(zugriffsmarke(), QStringLiteral("CODE3"));
    ASSERT_TRUE(zugriffscode_setzen(1, QString()));
    ASSERT_TRUE(zugriffscode_setzen(2, QStringLiteral("   ")));
    EXPECT_FALSE(jahr_hat_zugriffscode());
    EXPECT_EQ(zugriffsmarke(), QString());
}

TEST_F(Zugriffscodes, FehlendeDateiOhneCodeGibtNurDemErstenRecht9) {
    Zugriffscode = QStringLiteral("neu");
    Zugriffsrechte.Benutzer[1].recht(1) = -1;
    Zugriffsrechte.Benutzerindex = 2;
    zugriffscodes_laden(false);
    ASSERT_EQ(meldungen_.meldungen().size(), 2);
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Zugriffsberechtigungen wurden gelöscht."));
    EXPECT_EQ(meldungen_.meldungen()[0].stil, 16);
    EXPECT_EQ(meldungen_.meldungen()[1].titel, QStringLiteral("Fehler !"));
    EXPECT_TRUE(zugriffscode_passt(0, QStringLiteral("neu")));
    for (int r = 1; r <= 33; ++r) EXPECT_EQ(Zugriffsrechte.Benutzer[0].recht(r), r == 9 ? -1 : 0);
    EXPECT_EQ(Zugriffsrechte.Benutzer[1].recht(1), 0);
    EXPECT_TRUE(zugriffscode_passt(1, QString()));
    EXPECT_EQ(Zugriffsrechte.Benutzerindex, 2);
}

TEST_F(Zugriffscodes, CodiertesJahrOhneLesbareDateiBleibtGesperrt) {
    zugriffsrechte_vorbelegen();
    zugriffscodes_laden(true);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(Zugriffsrechte.Benutzerindex, 3);
    for (int r = 1; r <= 33; ++r) EXPECT_FALSE(recht_vorhanden(r));

    // An unreadable file (no tag) on a coded year: locked as well.
    zugriffsrechte_vorbelegen();
    datei_anlegen(QStringLiteral("FIRMA/2024/ZC.COD"), QByteArray());
    zugriffscodes_laden(true);
    EXPECT_EQ(Zugriffsrechte.Benutzerindex, 3);
    // On a year without code it changes nothing.
    zugriffsrechte_vorbelegen();
    zugriffscodes_laden(false);
    EXPECT_EQ(Zugriffsrechte.Benutzerindex, 0);
    EXPECT_TRUE(recht_vorhanden(9));
}

TEST_F(Zugriffscodes, RechteNurBeiGenauMinusEins) {
    QStringList gezeigt;
    hostmodul().fenster_zeigen = [&gezeigt](const QString& name) { gezeigt << name; };
    auto& b = Zugriffsrechte.Benutzer[1];
    b.recht(8) = -1;
    b.recht(2) = 1;  // set, but not True
    b.recht(3) = -2;
    b.recht(7) = -1;
    Zugriffsrechte.Benutzerindex = 1;
    journal_zeigen();
    saldenliste_zeigen();
    kontenplan_zeigen();
    statistik_zeigen();
    EXPECT_EQ(gezeigt, (QStringList{QStringLiteral("Form18"), QStringLiteral("Form8")}));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    // A current user index of 3 grants nothing.
    Zugriffsrechte.Benutzerindex = 3;
    gezeigt.clear();
    journal_zeigen();
    statistik_zeigen();
    EXPECT_TRUE(gezeigt.isEmpty());
    EXPECT_FALSE(recht_vorhanden(8));
    Zugriffsrechte.Benutzerindex = -1;
    EXPECT_FALSE(recht_vorhanden(8));
    // Without a window display installed the wrappers do nothing.
    hostmodul().fenster_zeigen = [](const QString&) {};
    Zugriffsrechte.Benutzerindex = 1;
    journal_zeigen();
}

TEST_F(Zugriffscodes, VorbelegenUndLeeren) {
    Zugriffsrechte.Benutzer[2].recht(4) = -1;
    Zugriffsrechte.Benutzerindex = 2;
    zugriffsrechte_vorbelegen();
    EXPECT_EQ(Zugriffsrechte.Benutzerindex, 0);
    for (int r = 1; r <= 33; ++r) EXPECT_TRUE(recht_vorhanden(r));
    EXPECT_EQ(Zugriffsrechte.Benutzer[2].recht(4), -1);  // users 1 and 2 unchanged
    Zugriffscode = QStringLiteral("getippt");
    zugriffsrechte_leeren();
    EXPECT_EQ(Zugriffsrechte.Benutzer[2].recht(4), 0);
    EXPECT_FALSE(recht_vorhanden(1));
    EXPECT_TRUE(Zugriffscode.isEmpty());
}
