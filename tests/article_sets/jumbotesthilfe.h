/*
 * Builds a GoogleTest fixture around process-wide database handles, paths and file names. SetUp
 * creates only the article database; jumbo_bereit() has to run before zeit(), satz() or posten(),
 * which write through the handles of the other two. The row helpers save through a Recordset or,
 * for set items, through jumbozeile_anlegen(), and rows refer to each other by text key.
 * bad_anlegen() combines them into one ready example.
 */
#pragma once
// What the tests of the sets share: the client's three databases in a fresh folder (on
// the engine of the test), articles, labour times and set items put straight into them.
#include "article_sets/jumbodatenbank.h"
#include "article_sets/jumborechnung.h"
#include "articles/artikelbefehle.h"
#include "articles/artikeldatenbank.h"
#include "articles/artikeluebergabe.h"
#include "datenbanktest.h"
#include "foundation/einstellungswerte.h"
#include "foundation/startschritte.h"

class JumboTest : public DatenbankTest {
protected:
    void SetUp() override {
        DatenbankTest::SetUp();
        // A skip raised in the base SetUp only leaves that function, so it has to be asked for
        // here before any database is touched.
        if (IsSkipped()) return;
        // The handles are globals that outlive a fixture object, so whatever an earlier test left
        // open is closed before the paths change.
        artikeldatenbank_schliessen();
        jumbodatenbanken_schliessen();
        Artikeldatenbank_erweitert = false;
        Artikeldatenbank_Datei.clear();
        Waren_Pfad = Jumbo_Pfad = Zeiten_Pfad = datenordner();
        Dateinamen = {};
        // File names and folders are set before the first call of artikeldatei_pfad(), which takes
        // no arguments.
        Dateinamen.Waren = QStringLiteral("ARTIKEL");
        Dateinamen.Jumbo = QStringLiteral("JUMBO");
        Dateinamen.Zeiten = QStringLiteral("ZEITEN");
        kostenarten_vorbelegen();
        Uebergabemerker = false;
        Auswahlmodus = false;
        max_Darstellung_Artikel = 300;
        Artikeldatenbank =
            Datenbank::anlegen(artikeldatei_pfad(), {artikel_tabelle(), rabatte_tabelle(), lieferanten_tabelle()});
        // A second handle on the file just created, so this has to come after anlegen().
        Artikeldatenbank2 = Datenbank::oeffnen(artikeldatei_pfad());
        Artikeldatenbank_Datei = artikeldatei_pfad();
        Artikeldatenbank_erweitert = true;
        // Drops the messages collected during setup, so that a test sees only those it causes
        // itself.
        meldungen_.leeren();
    }
    // GoogleTest also runs this after a skipped SetUp. The global handles are closed first and the
    // base class comes last, the reverse of SetUp.
    void TearDown() override {
        artikeldatenbank_schliessen();
        jumbodatenbanken_schliessen();
        DatenbankTest::TearDown();
    }
    // Both set databases open without a word.
    void jumbo_bereit() {
        // A failed ASSERT leaves only this helper, not the calling test, which runs on unless it
        // checks for the failure.
        ASSERT_TRUE(jumbodatenbank_bereitstellen());
        ASSERT_TRUE(zeitendatenbank_bereitstellen());
        meldungen_.leeren();
    }
    // values: material, lager, fremd, maschinen, lohn as texts; einheit: the price-unit position.
    void artikel(const QString& schluessel, const QStringList& werte, int einheit = 0) {
        Recordset r = Artikeldatenbank.recordset(QStringLiteral("Artikel"));
        const char* felder[5] = {"material", "lager", "fremd", "maschinen", "lohn"};
        const Zeilenergebnis e = zeile_speichern(r, true, [&](Recordset& s) {
            s.setzen(QStringLiteral("kurztext"), schluessel);
            // value(k) gives an empty text beyond the end of the list, so a short list leaves the
            // remaining fields empty instead of failing.
            for (int k = 0; k < 5; ++k) s.setzen(QString::fromUtf8(felder[k]), werte.value(k));
            s.setzen(QStringLiteral("B_Preiseinheit"), einheit);
        });
        ASSERT_TRUE(e.gespeichert) << e.text.toStdString();
    }
    int64_t zeit(const QString& schluessel, const QString& minuten, const QString& faktor, const QString& b1 = {}) {
        Recordset r = Zeitendatenbank.recordset(QStringLiteral("ZEITEN"));
        const Zeilenergebnis e = zeile_speichern(r, true, [&](Recordset& s) {
            s.setzen(QStringLiteral("Schlüssel"), schluessel);
            s.setzen(QStringLiteral("lohn"), minuten);
            s.setzen(QStringLiteral("f_lohn"), faktor);
            s.setzen(QStringLiteral("Bezeichnung1"), b1);
            s.setzen(QStringLiteral("Liste"), 0);
        });
        // EXPECT instead of ASSERT, because ASSERT returns without a value and would not compile
        // in a function returning int64_t. The result is the key of the saved row, not the text
        // key passed in.
        EXPECT_TRUE(e.gespeichert) << e.text.toStdString();
        return e.schluessel;
    }
    int64_t satz(const QString& schluessel, const QString& b1 = {}) {
        Recordset r = Jumbodatenbank.recordset(QStringLiteral("JUMBO_TEXTE"));
        const Zeilenergebnis e = zeile_speichern(r, true, [&](Recordset& s) {
            s.setzen(QStringLiteral("Schlüssel"), schluessel);
            s.setzen(QStringLiteral("Bezeichnung1"), b1);
            s.setzen(QStringLiteral("Liste"), 0);
        });
        EXPECT_TRUE(e.gespeichert) << e.text.toStdString();
        return e.schluessel;
    }
    // satz is the text key given to satz(), not the number it returns. Factors go by position, and
    // missing ones become empty texts.
    int64_t posten(const QString& satz, int art, const QString& schluessel, const QString& anzahl,
                   const QStringList& faktoren, const QString& kurztext = {}) {
        Jumbozeile z;
        z.schluessel = satz;
        z.art = art;
        z.artikel_schluessel = schluessel;
        z.anzahl = anzahl;
        z.kurztext = kurztext;
        for (int k = 0; k < 5; ++k) z.faktoren[k] = faktoren.value(k);
        return jumbozeile_anlegen(Jumbodatenbank, z);
    }
    // The composite set "BAD": an article priced per 100, one per piece, a labour time and
    // an article that no longer exists.
    void bad_anlegen() {
        artikel(QStringLiteral("SCHRAUBE"),
                {QStringLiteral("12.50"), QStringLiteral("0"), QString(), QStringLiteral("2"), QStringLiteral("3")}, 2);
        artikel(QStringLiteral("ROHR"), {QStringLiteral("10"), QString(), QStringLiteral(" 4"), QString(), QString()},
                0);
        zeit(QStringLiteral("MONTAGE"), QStringLiteral("90"), QStringLiteral("1.5"));
        satz(QStringLiteral("BAD"), QStringLiteral("Badezimmer"));
        // 200 pieces at 12.50 per 100 come to 25.00 of material before the factor 1.2, and to
        // 30.00 with it.
        posten(QStringLiteral("BAD"), JUMBO_ART_ARTIKEL, QStringLiteral("SCHRAUBE"), QStringLiteral(" 200"),
               {QStringLiteral("1.2"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1.5"),
                QStringLiteral("2")},
               QStringLiteral("Schraube"));
        posten(QStringLiteral("BAD"), JUMBO_ART_ARTIKEL, QStringLiteral("ROHR"), QStringLiteral("2.5"),
               {QStringLiteral("1.5"), QStringLiteral("1"), QStringLiteral("1.25"), QStringLiteral("1"),
                QStringLiteral("1")},
               QStringLiteral("Rohr"));
        posten(QStringLiteral("BAD"), JUMBO_ART_ZEIT, QStringLiteral("MONTAGE"), QStringLiteral(" 2"),
               {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                QStringLiteral("1.5")});
        // No article WEG is created above, which is what makes this item point nowhere; a test
        // that adds one loses this case.
        posten(
            QStringLiteral("BAD"), JUMBO_ART_ARTIKEL, QStringLiteral("WEG"), QStringLiteral(" 3"),
            {QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("2")},
            QStringLiteral("Gelöscht"));
    }
};
