// Import of handed-over invoices: each line posted once, also after an import that ended
// early; lines appended meanwhile kept; VAT from the tax row of the digit, to the cent.
#include "jahrtest.h"

#include "books/rechnungsimport.h"
#include "foundation/mandantenkontext.h"
#include "foundation/steuerarten.h"
#include "foundation/zugriffscodes.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QFile>

namespace {
QString uebergabezeile(const char* beleg, const char* datum, const char* soll, const char* haben, double betrag,
                       char steuer, const char* text, char splitt = '0') {
    return QString::fromLatin1(beleg).leftJustified(9) + QString::fromLatin1(datum) +
           QString::fromLatin1(soll).leftJustified(5) + QString::fromLatin1(haben).leftJustified(5) +
           QString::number(betrag, 'f', 2).rightJustified(15) + QLatin1Char(steuer) + QString(15, QLatin1Char(' ')) +
           QString::fromLatin1(text).leftJustified(40) + QString(80, QLatin1Char(' ')) + QLatin1Char(splitt);
}
}  // namespace

class Rechnungsimport : public JahrTest {
protected:
    void SetUp() override {
        JahrTest::SetUp();
        zugriffsrechte_vorbelegen();
        JahrOffen = 1;
        Jahresstatus = 0;
        konto_eintragen(1, 0, QStringLiteral("1400"));
        konto_eintragen(8, 0, QStringLiteral("8400"));
        konto_eintragen(4, 0, QStringLiteral("4800"));
        konto_eintragen(2, 0, QStringLiteral("2600"));
        Kontentabelle[8][0].Art2 = -1;
        jahr_anlegen();
        steuerarten_vorbelegen();
        Steuerarten[2].Konto = QStringLiteral("4800 ");
        Steuerarten[2].Satz = 19;
    }
    void TearDown() override {
        JahrOffen = 0;
        JahrTest::TearDown();
    }
    void uebergabe(const QStringList& zeilen) {
        ASSERT_TRUE(textdatei_schreiben(uebergabedatei_pfad(), zeilen));
    }
    QList<JournalSatz> journal() const {
        QList<JournalSatz> l;
        const QByteArray b = inhalt(QStringLiteral("FJOURNAL.KON"));
        for (int i = 0; i + JOURNALSATZ_LAENGE <= b.size(); i += JOURNALSATZ_LAENGE)
            l << JournalSatz::aus_satz(Satz(b.mid(i, JOURNALSATZ_LAENGE)));
        return l;
    }
};

TEST_F(Rechnungsimport, AbbruchUndWiederholungBuchtJedeZeileEinmal) {
    uebergabe({uebergabezeile("R1", "05.03", "1400", "8400", 100, '0', "eins"),
               uebergabezeile("R2", "32.03", "1400", "8400", 200, '0', "zwei"),
               uebergabezeile("R3", "07.03", "1400", "8400", 300, '0', "drei")});
    // Yes to the list and to R1; R2 has day 32 and ends the import.
    rechnungsuebergabe_buchen();
    QList<JournalSatz> j = journal();
    ASSERT_EQ(j.size(), 1);
    EXPECT_EQ(rechts_trimmen(j[0].Beleg), QStringLiteral("R1"));
    EXPECT_EQ(meldungen_.meldungen().last().text, QStringLiteral("Solche Tage gibt es nicht !"));
    EXPECT_FALSE(QFile::exists(uebergabe_arbeitsdatei_pfad()));
    QStringList rest;
    ASSERT_TRUE(textdatei_lesen(uebergabedatei_pfad(), rest));
    ASSERT_EQ(rest.size(), 2);
    EXPECT_TRUE(rest[0].startsWith(QStringLiteral("R2")));
    // The faulty line is mended by hand, a new invoice is appended; run again.
    rest[0].replace(9, 2, QStringLiteral("06"));
    rest << uebergabezeile("R4", "08.03", "1400", "8400", 400, '0', "vier");
    uebergabe(rest);
    meldungen_.leeren();
    rechnungsuebergabe_buchen();
    j = journal();
    ASSERT_EQ(j.size(), 4);
    QStringList belege;
    for (const JournalSatz& s : j) belege << rechts_trimmen(s.Beleg);
    EXPECT_EQ(belege, (QStringList{"R1", "R2", "R3", "R4"}));
    EXPECT_EQ(meldungen_.meldungen().last().titel, QStringLiteral("ZELVO_RU.DAT"));
    EXPECT_FALSE(QFile::exists(uebergabedatei_pfad()));
    EXPECT_FALSE(QFile::exists(uebergabe_arbeitsdatei_pfad()));
}

TEST_F(Rechnungsimport, AbgelehnteZeilenBleibenGebuchteNicht) {
    uebergabe({uebergabezeile("R1", "05.03", "1400", "8400", 100, '0', "eins"),
               uebergabezeile("R2", "06.03", "1400", "8400", 200, '0', "zwei"),
               uebergabezeile("R3", "06.03", "1400", "9999", 50, '0', "fehlt")});
    // Yes to the list, No to R1, Yes to R2, Yes to R3 (missing account), No to deleting.
    meldungen_.antworten({ANTWORT_JA, ANTWORT_NEIN, ANTWORT_JA, ANTWORT_JA, ANTWORT_OK, ANTWORT_NEIN});
    rechnungsuebergabe_buchen();
    ASSERT_EQ(journal().size(), 1);
    QStringList rest;
    ASSERT_TRUE(textdatei_lesen(uebergabedatei_pfad(), rest));
    ASSERT_EQ(rest.size(), 2);
    EXPECT_TRUE(rest[0].startsWith(QStringLiteral("R1")));
    EXPECT_TRUE(rest[1].startsWith(QStringLiteral("R3")));
}

TEST_F(Rechnungsimport, UmsatzsteuerAusDerZeileDerZiffer) {
    uebergabe({uebergabezeile("R1", "05.03", "1400", "8400", 100, '2', "Ware"),
               uebergabezeile("R2", "05.03", "1400", "8400", 50, '5', "ohne")});
    rechnungsuebergabe_buchen();
    const QList<JournalSatz> j = journal();
    ASSERT_EQ(j.size(), 3);
    EXPECT_EQ(j[1].Soll, QStringLiteral("8400 "));
    EXPECT_EQ(j[1].Haben, QStringLiteral("4800 "));
    EXPECT_DOUBLE_EQ(j[1].Betrag, 15.97);  // 100 * 19 / 119, to the cent
    EXPECT_EQ(rechts_trimmen(j[1].Text1), QStringLiteral("USt:Ware"));
    // Row 5 is empty: said so, no VAT booking.
    bool gemeldet = false;
    for (const auto& m : meldungen_.meldungen()) gemeldet |= m.text.contains(QStringLiteral("Steuerart 5"));
    EXPECT_TRUE(gemeldet);
}

TEST_F(Rechnungsimport, NurImOffenenJahrMitBuchungsrecht) {
    uebergabe({uebergabezeile("R1", "05.03", "1400", "8400", 100, '0', "eins")});
    for (int fall = 0; fall < 3; ++fall) {
        JahrOffen = fall == 0 ? 0 : 1;
        Jahresstatus = fall == 1 ? -1 : 0;
        Zugriffsrechte.Benutzer[0].recht(1) = fall == 2 ? 0 : -1;
        rechnungsuebergabe_buchen();
    }
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_TRUE(journal().isEmpty());
    EXPECT_TRUE(QFile::exists(uebergabedatei_pfad()));
}
