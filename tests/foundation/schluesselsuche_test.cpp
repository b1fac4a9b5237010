// A new row under a key: the look-up of the stored keys and the store are one step, so two
// programs that store one new key at the same moment give one row.
#include "datenbanktest.h"
#include "foundation/schluesselsuche.h"

#include <QProcess>

#include <cstdio>

namespace {

Tabellendefinition schluesseltabelle() {
    Tabellendefinition t;
    t.name = QStringLiteral("EINTRAG");
    t.felder = felder_aus(QStringLiteral("nr:L* schluessel:T:20 text:T:10"));
    t.indexe = {{QStringLiteral("schluessel"), {QStringLiteral("schluessel")}, false}};
    return t;
}

// A new row with the key and the text through r.
Zeilenergebnis eintrag_speichern(Recordset& r, const QString& schluessel, const QString& text) {
    return zeile_speichern(r, true, [&](Recordset& z) {
        z.setzen(QStringLiteral("schluessel"), schluessel);
        z.setzen(QStringLiteral("text"), text);
    });
}

int64_t zeilen_mit(const Datenbank& db, const QString& schluessel) {
    return db.anzahl(
        Abfrage{QStringLiteral("EINTRAG"), {{QStringLiteral("schluessel"), Vergleich::Gleich, schluessel}}, {}});
}

constexpr int SCHLUESSEL_JE_LAUF = 40;

}  // namespace

// Arguments: the database, the program's name, then the server (when on one). Stores each
// key K0 .. K39 once unless it is stored, and writes how many it stored.
KINDAUFGABE(schluessel_speichern) {
    server_aus_argumenten(argumente, 2, argumente.at(0));
    int gespeichert = 0;
    try {
        Datenbank db = Datenbank::oeffnen(argumente.at(0));
        Recordset r = db.recordset(QStringLiteral("EINTRAG"));
        for (int i = 0; i < SCHLUESSEL_JE_LAUF; ++i) {
            const QString schluessel = QStringLiteral("K%1").arg(i);
            const auto e = neuen_schluessel_speichern(r, QStringLiteral("schluessel"), schluessel, [&] {
                return eintrag_speichern(r, schluessel, argumente.at(1));
            });
            if (!e) continue;
            if (!e->gespeichert) {
                qWarning("%d %s", e->nummer, qPrintable(e->text));
                return 1;
            }
            ++gespeichert;
        }
    } catch (const Laufzeitfehler& f) {
        qWarning("%d %s", f.nummer, qPrintable(f.text));
        return 2;
    }
    printf("%d\n", gespeichert);
    fflush(stdout);
    return 0;
}

class Schluesselsuche_Test : public DatenbankTest {
protected:
    void SetUp() override {
        DatenbankTest::SetUp();
        if (IsSkipped()) return;
        db_ = Datenbank::anlegen(pfad(), {schluesseltabelle()});
    }
    void TearDown() override {
        db_.schliessen();
        DatenbankTest::TearDown();
    }
    QString pfad() const { return db_pfad(QStringLiteral("SCHLUESSEL.MDB")); }
    Datenbank db_;
};

// Another program that stores the key while this one has looked it up and not yet stored its
// row cannot come between: it waits for the store and, once it may go on, finds the key.
// A key another program stored before the look-up is found, and nothing is stored.
TEST_P(Schluesselsuche_Test, ZwischenNachsehenUndSpeichernKommtKeinAnderer) {
    datenbank_wartezeit_setzen(300);
    Datenbank andere = Datenbank::oeffnen(pfad());
    Recordset dort = andere.recordset(QStringLiteral("EINTRAG"));
    Recordset hier = db_.recordset(QStringLiteral("EINTRAG"));
    int dazwischen = 0;
    const auto e = neuen_schluessel_speichern(hier, QStringLiteral("schluessel"), QStringLiteral("NEU"), [&] {
        // Looked up and found free: the other program tries to store the key now.
        const Zeilenergebnis d = eintrag_speichern(dort, QStringLiteral("neu"), QStringLiteral("dort"));
        dazwischen = d.gespeichert ? -1 : d.nummer;
        return eintrag_speichern(hier, QStringLiteral("NEU"), QStringLiteral("hier"));
    });
    ASSERT_TRUE(e.has_value());
    EXPECT_TRUE(e->gespeichert) << e->text.toStdString();
    EXPECT_EQ(dazwischen, DB_GESPERRT);
    EXPECT_EQ(zeilen_mit(db_, QStringLiteral("NEU")), 1);
    // The other program's own look-up now finds it (in other case, with trailing blanks).
    bool gespeichert_dort = false;
    EXPECT_FALSE(neuen_schluessel_speichern(dort, QStringLiteral("schluessel"), QStringLiteral("neu  "), [&] {
        gespeichert_dort = true;
        return eintrag_speichern(dort, QStringLiteral("neu  "), QStringLiteral("dort"));
    }));
    EXPECT_FALSE(gespeichert_dort);
    EXPECT_EQ(zeilen_mit(db_, QStringLiteral("NEU")), 1);

    // A row the database refuses is reported and leaves nothing stored; the recordset is out
    // of its AddNew.
    const auto zu_lang = neuen_schluessel_speichern(hier, QStringLiteral("schluessel"), QStringLiteral("L"), [&] {
        return eintrag_speichern(hier, QStringLiteral("L"), QString(11, QLatin1Char('x')));
    });
    ASSERT_TRUE(zu_lang.has_value());
    EXPECT_FALSE(zu_lang->gespeichert);
    EXPECT_EQ(zu_lang->nummer, DB_FELD_ZU_KLEIN);
    EXPECT_FALSE(hier.im_bearbeiten());
    EXPECT_EQ(zeilen_mit(db_, QStringLiteral("L")), 0);
}

// Two programs storing the same new keys at the same moment: each key is stored once, and
// the two together stored every key.
TEST_P(Schluesselsuche_Test, ZweiProgrammeSpeichernDieselbenSchluesselEinmal) {
    db_.schliessen();
    const QStringList server = serverargumente(pfad());
    QProcess a, b;
    a.start(testprogramm_pfad(), QStringList{QStringLiteral("--kindprozess"), QStringLiteral("schluessel_speichern"),
                                             pfad(), QStringLiteral("a")} +
                                     server);
    b.start(testprogramm_pfad(), QStringList{QStringLiteral("--kindprozess"), QStringLiteral("schluessel_speichern"),
                                             pfad(), QStringLiteral("b")} +
                                     server);
    ASSERT_TRUE(a.waitForFinished(120000));
    ASSERT_TRUE(b.waitForFinished(120000));
    ASSERT_EQ(a.exitCode(), 0) << a.readAllStandardError().toStdString();
    ASSERT_EQ(b.exitCode(), 0) << b.readAllStandardError().toStdString();
    const int von_a = a.readAllStandardOutput().trimmed().toInt();
    const int von_b = b.readAllStandardOutput().trimmed().toInt();
    EXPECT_EQ(von_a + von_b, SCHLUESSEL_JE_LAUF);
    db_ = Datenbank::oeffnen(pfad());
    EXPECT_EQ(db_.anzahl(Abfrage{QStringLiteral("EINTRAG"), {}, {}}), SCHLUESSEL_JE_LAUF);
    for (int i = 0; i < SCHLUESSEL_JE_LAUF; ++i) EXPECT_EQ(zeilen_mit(db_, QStringLiteral("K%1").arg(i)), 1) << i;
}

DATENBANK_MASCHINEN(Schluesselsuche_Test);
