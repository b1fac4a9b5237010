// Import of handed-over invoices: each line posted once, also after an import that ended
// early and when two imports of the client start at once; lines appended meanwhile kept;
// lines not posted said and kept; VAT from the tax row of the digit, to the cent.
#include "jahrtest.h"

#include "books/buchungsspeicher.h"
#include "books/rechnungsimport.h"
#include "foundation/mandantenkontext.h"
#include "foundation/steuerarten.h"
#include "foundation/zugriffscodes.h"
#include "platform/codepage.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "platform/sperrdatei.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>

#include <map>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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
    void uebergabe(const QStringList& zeilen) { ASSERT_TRUE(textdatei_schreiben(rechnungsuebergabe_pfad(), zeilen)); }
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
    ASSERT_TRUE(textdatei_lesen(rechnungsuebergabe_pfad(), rest));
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
    EXPECT_FALSE(QFile::exists(rechnungsuebergabe_pfad()));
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
    ASSERT_TRUE(textdatei_lesen(rechnungsuebergabe_pfad(), rest));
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
    EXPECT_TRUE(QFile::exists(rechnungsuebergabe_pfad()));
}

// What becomes of a confirmed line, decided without a window: posted with its VAT booking
// (the other way round for a credit note), kept with its reason, or the import ended.
TEST(Rechnungsimportentscheidung, JedeZeileWirdGebuchtBehaltenOderBeendetDenImport) {
    const std::map<QString, bool> kontenplan = {{"1400", false}, {"1200", false}, {"8400", true}};
    const Importkontosuche konten = [&kontenplan](const QString& konto) -> std::optional<Importkonto> {
        const auto k = kontenplan.find(konto.trimmed());
        if (k == kontenplan.end()) return std::nullopt;
        return Importkonto{k->second};
    };
    std::array<SteuerartSatz, STEUERARTEN_MAX + 1> steuerarten{};
    steuerarten[2].Konto = QStringLiteral("4800 ");
    steuerarten[2].Satz = 19;
    const QString ware = QStringLiteral("Ware");
    const QString ust = QStringLiteral("USt:Ware");
    QString buchstaben = uebergabezeile("B1", "05.03", "1400", "8400", 1, '0', "Ware");
    buchstaben.replace(24, 15, QStringLiteral("zwölf").rightJustified(15));
    const QString lang = uebergabezeile("L1", "05.03", "1400", "8400", 1, '0', "Ware");
    struct Fall {
        const char* name;
        QString zeile;
        Importausgang ausgang;
        std::vector<Importbuchung> buchungen;
        const char* meldung;  // a part of what is said; empty: nothing said
        const char* status;
    };
    const Fall faelle[] = {
        {"ohne Steuer",
         uebergabezeile("R1", "05.03", "1400", "8400", 100, '0', "Ware"),
         Importausgang::buchen,
         {{"1400 ", "8400 ", 100, ware}},
         "",
         ""},
        {"Steuer im Haben",
         uebergabezeile("R2", "05.03", "1400", "8400", 100, '2', "Ware"),
         Importausgang::buchen,
         {{"1400 ", "8400 ", 100, ware}, {"8400 ", "4800 ", 15.97, ust}},
         "",
         ""},
        {"Gutschrift, Steuer im Soll",
         uebergabezeile("G1", "05.03", "8400", "1400", 50, '2', "Ware"),
         Importausgang::buchen,
         {{"8400 ", "1400 ", 50, ware}, {"4800 ", "8400 ", 7.98, ust}},
         "",
         ""},
        {"leere Steuerart",
         uebergabezeile("R3", "05.03", "1400", "8400", 100, '5', "Ware"),
         Importausgang::buchen,
         {{"1400 ", "8400 ", 100, ware}},
         "Die Steuerart 5 ist nicht belegt",
         ""},
        {"keine Seite mit Steuer",
         uebergabezeile("R4", "05.03", "1400", "1200", 100, '2', "Ware"),
         Importausgang::buchen,
         {{"1400 ", "1200 ", 100, ware}},
         "",
         "Es wird keine Umsatzsteuer gebucht !"},
        {"negativer Betrag",
         uebergabezeile("G2", "05.03", "1400", "8400", -50, '0', "Ware"),
         Importausgang::behalten,
         {},
         "Beleg:G2       , Datum:05.03\rDiese Buchung wird nicht durchgeführt: Der Betrag -50.00 ist nicht "
         "größer als 0.\rDie Zeile bleibt in der Offene-Posten-Übergabe-Liste.",
         ""},
        {"Betrag 0",
         uebergabezeile("N1", "05.03", "1400", "8400", 0, '0', "Ware"),
         Importausgang::behalten,
         {},
         "Der Betrag 0.00 ist nicht größer als 0.",
         ""},
        {"Buchstaben", buchstaben, Importausgang::behalten, {}, "Der Betrag \"zwölf\" ist keine Zahl.", ""},
        {"Tag 32",
         uebergabezeile("T1", "32.03", "1400", "8400", 1, '0', "Ware"),
         Importausgang::abbrechen,
         {},
         "Solche Tage gibt es nicht !",
         ""},
        {"Monat 13",
         uebergabezeile("T2", "05.13", "1400", "8400", 1, '0', "Ware"),
         Importausgang::abbrechen,
         {},
         "Solche Monate gibt es nicht !",
         ""},
        {"Soll fehlt",
         uebergabezeile("K1", "05.03", "9999", "8400", 1, '0', "Ware"),
         Importausgang::abbrechen,
         {},
         "Konto:9999 \rDieses Konto gibt es nicht !",
         ""},
        {"Haben fehlt",
         uebergabezeile("K2", "05.03", "1400", "9999", 1, '0', "Ware"),
         Importausgang::behalten,
         {},
         "Konto:9999 \rDieses Konto gibt es nicht !",
         ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_FALSE(uebergabezeile_vorpruefen(f.zeile).has_value());
        const Uebergabezeile z = uebergabezeile_lesen(f.zeile);
        const Importentscheidung e = uebergabezeile_entscheiden(z, konten, steuerarten);
        EXPECT_EQ(e.ausgang, f.ausgang);
        ASSERT_EQ(e.buchungen.size(), f.buchungen.size());
        for (size_t i = 0; i < e.buchungen.size(); ++i) {
            EXPECT_EQ(e.buchungen[i].Soll, f.buchungen[i].Soll) << i;
            EXPECT_EQ(e.buchungen[i].Haben, f.buchungen[i].Haben) << i;
            EXPECT_DOUBLE_EQ(e.buchungen[i].Betrag, f.buchungen[i].Betrag) << i;
            EXPECT_EQ(rechts_trimmen(e.buchungen[i].Text1), f.buchungen[i].Text1) << i;
        }
        const QString meldung = QString::fromUtf8(f.meldung);
        EXPECT_EQ(e.meldung.isEmpty(), meldung.isEmpty()) << e.meldung.toStdString();
        EXPECT_TRUE(e.meldung.contains(meldung)) << e.meldung.toStdString();
        EXPECT_EQ(e.status, QString::fromUtf8(f.status));
    }
}

// Before the user is asked and before any column is read: a line of the wrong length is named
// with its length and its text and kept, also when its column 176 holds a split mark; a whole
// line with a split mark ends the import.
TEST(Rechnungsimportentscheidung, DieLaengeZuerstDannDieSplittkennung) {
    const QString lang = uebergabezeile("L1", "05.03", "1400", "8400", 1, '0', "Ware");
    const QString splitt = uebergabezeile("S1", "05.03", "1400", "8400", 1, '0', "x", '1');
    struct Fall {
        const char* name;
        QString zeile;
        Importausgang ausgang;
        QString meldung;
    };
    const QString bleibt = QStringLiteral("\"\rSie wird nicht gebucht und bleibt in der Offene-Posten-Übergabe-Liste.");
    const Fall faelle[] = {
        {"abgeschnitten", lang.left(33), Importausgang::behalten,
         QStringLiteral("Die Zeile hat nur 33 statt 176 Zeichen:\r\"") + lang.left(33) + bleibt},
        {"zu lang", lang + lang, Importausgang::behalten,
         QStringLiteral("Die Zeile hat 352 statt 176 Zeichen:\r\"") + lang.left(60) + QStringLiteral(" ...") + bleibt},
        {"Splittkennung in zu langer Zeile", splitt + QStringLiteral("xyz"), Importausgang::behalten,
         QStringLiteral("Die Zeile hat 179 statt 176 Zeichen:\r\"") + splitt.left(60) + QStringLiteral(" ...") +
             bleibt},
        {"Splittkennung", splitt, Importausgang::abbrechen,
         QStringLiteral("Es werden derzeit noch keine Doppelbuchungen in diesem Modul unterstützt !")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::optional<Importentscheidung> e = uebergabezeile_vorpruefen(f.zeile);
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(e->ausgang, f.ausgang);
        EXPECT_EQ(e->meldung, f.meldung);
        EXPECT_TRUE(e->buchungen.empty());
    }
}

// What the journal holds after a killed import: the line's own booking, to the cent.
TEST(Rechnungsimportentscheidung, DasJournalKenntDieBuchungDerZeile) {
    const Uebergabezeile z = uebergabezeile_lesen(uebergabezeile("R1", "05.03", "1400", "8400", 119.5, '2', "Ware"));
    JournalSatz j;
    j.Beleg = QStringLiteral("R1       ");
    j.Datum = QStringLiteral("05.03");
    j.Soll = QStringLiteral("1400 ");
    j.Haben = QStringLiteral("8400 ");
    j.Betrag = 119.5;
    j.Text1 = QStringLiteral("Ware").leftJustified(40);
    JournalSatz anders = j;
    anders.Betrag = 119.51;
    EXPECT_TRUE(uebergabe_im_journal(z, {anders, j}));
    EXPECT_FALSE(uebergabe_im_journal(z, {anders}));
    anders = j;
    anders.Beleg = QStringLiteral("R2");
    EXPECT_FALSE(uebergabe_im_journal(z, {anders}));
    EXPECT_FALSE(uebergabe_im_journal(z, {}));
}

// A credit line of the calculation program's writer, an amount of letters and a line cut
// short are each named with their reason, and stay in the list when it is kept.
TEST_F(Rechnungsimport, NichtGebuchteZeilenWerdenGenanntUndBleibenBeiNein) {
    QString buchstaben = uebergabezeile("B1", "06.03", "1400", "8400", 1, '0', "Buchstaben");
    buchstaben.replace(24, 15, QStringLiteral("zwölf").rightJustified(15));
    const QStringList bleiben = {uebergabezeile("G1", "06.03", "1400", "8400", -50, '0', "Gutschrift"), buchstaben,
                                 uebergabezeile("K1", "07.03", "1400", "8400", 100, '0', "kurz").left(33)};
    uebergabe(QStringList{uebergabezeile("R1", "05.03", "1400", "8400", 100, '0', "eins")} + bleiben);
    // Yes to the list and to every line asked for (each refusal answered with OK); the line
    // cut short is named before it is asked for (OK); No to deleting.
    meldungen_.antworten(
        {ANTWORT_JA, ANTWORT_JA, ANTWORT_JA, ANTWORT_OK, ANTWORT_JA, ANTWORT_OK, ANTWORT_OK, ANTWORT_NEIN});
    rechnungsuebergabe_buchen();
    ASSERT_EQ(journal().size(), 1);
    EXPECT_EQ(rechts_trimmen(journal()[0].Beleg), QStringLiteral("R1"));
    QStringList gesagt;
    for (const auto& m : meldungen_.meldungen())
        if (m.text.contains(QStringLiteral("Diese Buchung wird nicht durchgeführt")) ||
            m.text.contains(QStringLiteral("Sie wird nicht gebucht")))
            gesagt << m.text;
    ASSERT_EQ(gesagt.size(), 3);
    EXPECT_TRUE(gesagt[0].startsWith(QStringLiteral("Beleg:G1"))) << gesagt[0].toStdString();
    EXPECT_TRUE(gesagt[0].contains(QStringLiteral("Der Betrag -50.00 ist nicht größer als 0.")));
    EXPECT_TRUE(gesagt[1].contains(QStringLiteral("Der Betrag \"zwölf\" ist keine Zahl.")));
    EXPECT_TRUE(gesagt[2].startsWith(QStringLiteral("Die Zeile hat nur 33 statt 176 Zeichen:\r\"K1")));
    for (const auto& m : meldungen_.meldungen()) EXPECT_FALSE(m.text.contains(QStringLiteral("Beleg:K1")));
    EXPECT_EQ(meldungen_.meldungen().last().text,
              QStringLiteral("Soll die Offene-Posten-Übergabe-Liste gelöscht werden ?"));
    QStringList rest;
    ASSERT_TRUE(textdatei_lesen(rechnungsuebergabe_pfad(), rest));
    EXPECT_EQ(rest, bleiben);
    EXPECT_FALSE(QFile::exists(uebergabe_arbeitsdatei_pfad()));
}

// A hand-over line appended after a last line that the file does not end (cut off in the
// middle, cut between its CR and LF, or a whole line typed in without its end) stands on a
// line of its own and is posted; a line of the wrong length is named with its length, also
// when its column 176 holds a split mark, and the import goes on.
TEST_F(Rechnungsimport, EineZeileNachEinerAbgerissenenWirdGebucht) {
    const QString r1 = uebergabezeile("R1", "05.03", "1400", "8400", 100, '0', "eins");
    const QString r2 = uebergabezeile("R2", "06.03", "1400", "8400", 200, '0', "zwei");
    const QString r3 = uebergabezeile("R3", "07.03", "1400", "8400", 300, '0', "drei");
    const QString s2 = uebergabezeile("S2", "06.03", "1400", "8400", 200, '0', "zwei", '1');
    struct Fall {
        const char* name;
        QByteArray ende;  // what follows R1 and its CR LF
        QStringList gebucht;
        QString gesagt;  // the start of the message that names a line, empty: none
    };
    const Fall faelle[] = {
        {"mitten in der Zeile", text_nach_ansi(r2.left(100)), {"R1", "R3"}, "Die Zeile hat nur 100 statt 176 Zeichen:"},
        {"zwischen CR und LF", text_nach_ansi(r2) + "\r", {"R1", "R2", "R3"}, {}},
        {"ohne Zeilenende", text_nach_ansi(r2), {"R1", "R2", "R3"}, {}},
        {"Splittkennung in zu langer Zeile",
         text_nach_ansi(s2) + "xyz",
         {"R1", "R3"},
         "Die Zeile hat 179 statt 176 Zeichen:"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const qsizetype vorher = journal().size();
        {
            QFile d(rechnungsuebergabe_pfad());
            ASSERT_TRUE(d.open(QIODevice::WriteOnly));
            d.write(text_nach_ansi(r1) + "\r\n" + f.ende);
        }
        // The calculation program hands the next invoice over; the list is deleted at the end.
        ASSERT_TRUE(
            textzeile_gesperrt_anhaengen(rechnungsuebergabe_pfad(), r3, nullptr, 2000, Dateirechte::nur_besitzer));
        meldungen_.leeren();
        rechnungsuebergabe_buchen();
        QStringList gebucht;
        for (const JournalSatz& j : journal().mid(vorher)) gebucht << rechts_trimmen(j.Beleg);
        EXPECT_EQ(gebucht, f.gebucht);
        QStringList benannt;
        for (const auto& m : meldungen_.meldungen()) {
            EXPECT_FALSE(m.text.contains(QStringLiteral("Doppelbuchungen"))) << m.text.toStdString();
            if (m.text.startsWith(QStringLiteral("Die Zeile hat"))) benannt << m.text;
        }
        if (f.gesagt.isEmpty()) {
            EXPECT_TRUE(benannt.isEmpty()) << benannt.join(QLatin1Char('|')).toStdString();
        } else {
            EXPECT_EQ(benannt.size(), 1);
            EXPECT_TRUE(benannt.value(0).startsWith(f.gesagt)) << benannt.value(0).toStdString();
        }
    }
}

namespace {
// How the child of the kill test dies: at a chosen whole-file write (the noted step, the
// work file, the hand-over file), at a chosen record write (journal, account files, the
// posting log), or at a random moment.
enum class Todesart { dateischreiben, satzschreiben, zufall };
}  // namespace

class RechnungsimportAbsturz : public Rechnungsimport {
protected:
    void SetUp() override {
        Rechnungsimport::SetUp();
        Steuerarten[1].Konto = QStringLiteral("4800 ");
        Steuerarten[1].Satz = 19;
    }
    // Four lines, two with VAT, under documents of their own for the round.
    QStringList zeilen_der_runde(int runde) const {
        QStringList z;
        for (int n = 0; n < 4; ++n) {
            const QByteArray beleg = QStringLiteral("K%1-%2").arg(runde).arg(n).toLatin1();
            z << uebergabezeile(beleg.constData(), "05.03", "1400", "8400", 100 + n, n % 2 ? '0' : '1', "Ware");
        }
        return z;
    }
    // Each line's booking is in the journal once, its VAT booking once for the lines with
    // tax digit 1 (the even ones), none for the others.
    void jede_zeile_einmal_gebucht(const QStringList& zeilen) {
        const QList<JournalSatz> j = journal();
        for (int n = 0; n < zeilen.size(); ++n) {
            const QString beleg = rechts_trimmen(zeilen[n].left(9));
            int haupt = 0, steuer = 0;
            for (const JournalSatz& s : j)
                if (rechts_trimmen(s.Beleg) == beleg)
                    (s.Text1.startsWith(QStringLiteral("USt:")) ? steuer : haupt) += 1;
            EXPECT_EQ(haupt, 1) << beleg.toStdString();
            EXPECT_EQ(steuer, n % 2 ? 0 : 1) << beleg.toStdString();
        }
    }
    // Imports in a forked child that dies as told; true when it was killed.
    bool importieren_bis_zum_tod(Todesart art, int schritt, QRandomGenerator& zufall) {
        // No flush of this process in the background may be under way in the child.
        buchungsspeicher_schliessen();
        const pid_t pid = ::fork();
        if (pid == 0) {
            // The parent's open files are the parent's: their locks would outlive the child.
            buchungsspeicher_schliessen();
            for (int i = 1; i < 16; ++i) buecherdatei_schliessen(i);
            if (!saldendatei_oeffnen()) ::_exit(10);
            int geschrieben = 0;
            if (art == Todesart::dateischreiben)
                schreibpruefpunkt() = [&geschrieben, schritt](const QString&) {
                    if (geschrieben++ == schritt) ::raise(SIGKILL);
                    return true;
                };
            else if (art == Todesart::satzschreiben)
                satzdatei_testfehler_setzen(schritt, -1);
            // The second line is declined and the list kept: it goes back into the hand-over file.
            meldungen_.antworten({ANTWORT_JA, ANTWORT_JA, ANTWORT_NEIN, ANTWORT_JA, ANTWORT_JA, ANTWORT_NEIN});
            rechnungsuebergabe_buchen();
            ::_exit(0);
        }
        if (art == Todesart::zufall) {
            ::usleep(useconds_t(zufall.bounded(30000)));
            ::kill(pid, SIGKILL);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }
};

// The import killed at every whole-file write and every record write it makes, and at
// random moments: the next import finishes it, and every line is posted exactly once (the
// line the killed import was told to keep by the next one), the VAT of a line with tax
// digit 1 once too; what the next import found is said.
TEST_F(RechnungsimportAbsturz, JedeZeileUndIhreSteuerGenauEinmalNachJedemKill) {
    QRandomGenerator zufall(20261214);
    int runde = 0, getoetet = 0, schon_gebucht = 0;
    for (const Todesart art : {Todesart::dateischreiben, Todesart::satzschreiben, Todesart::zufall}) {
        for (int schritt = 0; schritt < 200; ++schritt) {
            SCOPED_TRACE("art " + std::to_string(int(art)) + " schritt " + std::to_string(schritt));
            const QStringList zeilen = zeilen_der_runde(runde++);
            for (const QString& z : zeilen)
                ASSERT_TRUE(textzeile_gesperrt_anhaengen(rechnungsuebergabe_pfad(), z, nullptr, 2000,
                                                         Dateirechte::nur_besitzer));
            const bool tot = importieren_bis_zum_tod(art, schritt, zufall);
            getoetet += tot;
            // The next start: the year opens (a posting log is worked in), the import follows.
            meldungen_.leeren();
            const bool liegt_an = QFile::exists(uebergabe_arbeitsdatei_pfad());
            buchungen_pruefen();
            QStringList vorher;  // posted before the kill: offered no more
            for (const JournalSatz& j : journal()) vorher << rechts_trimmen(j.Beleg);
            rechnungsuebergabe_buchen();
            if (liegt_an) {
                bool gesagt = false;
                for (const auto& m : meldungen_.meldungen()) {
                    gesagt |= m.text.startsWith(
                        QStringLiteral("Die letzte Übernahme der Offene-Posten-Übergabe-Liste wurde unterbrochen."));
                    schon_gebucht += m.text.contains(QStringLiteral("war schon gebucht"));
                }
                EXPECT_TRUE(gesagt);
            }
            for (const auto& m : meldungen_.meldungen())
                for (const QString& beleg : vorher)
                    EXPECT_FALSE(m.text.contains(QStringLiteral("Beleg:") + beleg.leftJustified(9)))
                        << beleg.toStdString();
            jede_zeile_einmal_gebucht(zeilen);
            for (const QString& p : {rechnungsuebergabe_pfad(), uebergabe_arbeitsdatei_pfad()})
                EXPECT_FALSE(QFile::exists(p)) << p.toStdString();
            if (HasFailure()) return;
            // Killed no more: every step was met (the random moments get fifteen rounds).
            if (art == Todesart::zufall ? schritt == 14 : !tot) break;
        }
    }
    EXPECT_GT(getoetet, 12);  // every whole-file step, and record writes of each line
    EXPECT_GT(schon_gebucht, 0);
}

// Under the usual umask 022 the work file, the noted step and the lines given back are
// their owner's alone, through their temporary files; a hand-over file that others could
// read is tightened when it is taken over.
TEST_F(Rechnungsimport, UebergabedateienGehoerenNurDemBesitzer) {
    uebergabe({uebergabezeile("R1", "05.03", "1400", "8400", 100, '0', "eins"),
               uebergabezeile("R2", "32.03", "1400", "8400", 200, '0', "zwei")});
    ASSERT_EQ(::chmod(QFile::encodeName(rechnungsuebergabe_pfad()).constData(), 0644), 0);
    Umask022 umask({Mandantenkontext.Mandantenordner});
    rechnungsuebergabe_buchen();
    ASSERT_EQ(journal().size(), 1);
    const std::map<QString, QString> modi = umask.modi();
    for (const char* name : {"ZELVO_RU.DAT", "ZELVO_RU.ARB", "ZELVO_RU.LAU", "temporär .ZELVO_RU.DAT.",
                             "temporär .ZELVO_RU.ARB.", "temporär .ZELVO_RU.LAU."}) {
        const auto gesehen = modi.lower_bound(QString::fromUtf8(name));
        ASSERT_TRUE(gesehen != modi.end() && gesehen->first.startsWith(QString::fromUtf8(name))) << name;
    }
    for (const auto& [name, modus] : modi)
        if (name.contains(QStringLiteral("ZELVO_RU."))) EXPECT_EQ(modus, QStringLiteral("600")) << name.toStdString();
}

// A write of the books that fails in the middle of the import (a full disk) ends it with the
// failure reported; the next import posts what is left, and every line once.
TEST_F(RechnungsimportAbsturz, EinMisslungenesSchreibenBuchtNichtsDoppelt) {
    for (int schritt = 0; schritt < 24; schritt += 3) {
        SCOPED_TRACE("schritt " + std::to_string(schritt));
        const QStringList zeilen = zeilen_der_runde(schritt);
        for (const QString& z : zeilen)
            ASSERT_TRUE(
                textzeile_gesperrt_anhaengen(rechnungsuebergabe_pfad(), z, nullptr, 2000, Dateirechte::nur_besitzer));
        meldungen_.leeren();
        satzdatei_testfehler_setzen(schritt, 61);
        rechnungsuebergabe_buchen();
        satzdatei_testfehler_setzen(-1, 0);
        ASSERT_TRUE(satzdatei_testfehler_ausgeloest());
        ASSERT_FALSE(meldungen_.meldungen().isEmpty());
        EXPECT_EQ(meldungen_.meldungen().last().titel, QStringLiteral("Buchen: Fehler ! 61"));
        buchungen_pruefen();
        rechnungsuebergabe_buchen();
        jede_zeile_einmal_gebucht(zeilen);
        EXPECT_FALSE(QFile::exists(rechnungsuebergabe_pfad()));
        EXPECT_FALSE(QFile::exists(uebergabe_arbeitsdatei_pfad()));
        if (HasFailure()) return;
    }
}

// --- two imports of one client at once, in processes of their own ---------------------------

// Arguments: the base path of the client FIRMA, and the start of the text of the question at
// which the import waits for a line on its input ("-": none). Every box is written to the
// output ("Meldung:" and its text, lines joined by " | ") and answered Yes or OK; "wartet"
// follows the box it waits at.
KINDAUFGABE(uebergabe_importieren) {
    if (!jahr_im_kindprozess_oeffnen(argumente.value(0))) return 10;
    JahrOffen = 1;
    Jahresstatus = 0;
    zugriffsrechte_vorbelegen();
    const QString warten = argumente.value(1);
    QFile aus, ein;
    if (!aus.open(stdout, QIODevice::WriteOnly) || !ein.open(stdin, QIODevice::ReadOnly)) return 11;
    bool gewartet = false;
    meldungsanzeige_setzen([&](const QString& text, int stil, const QString&) {
        aus.write("Meldung:" + QString(text).replace(QLatin1Char('\r'), QStringLiteral(" | ")).toUtf8() + "\n");
        if (!gewartet && text.startsWith(warten)) {
            gewartet = true;
            aus.write("wartet\n");
            aus.flush();
            ein.readLine();
        }
        return (stil & 7) == MB_JANEIN ? ANTWORT_JA : ANTWORT_OK;
    });
    rechnungsuebergabe_buchen();
    return 0;
}

class RechnungsimportZweiProzesse : public Rechnungsimport {
protected:
    void starten(QProcess& p, const QString& warten) {
        p.start(testprogramm_pfad(),
                {QStringLiteral("--kindprozess"), QStringLiteral("uebergabe_importieren"), programmordner(), warten});
    }
    static QStringList beenden(QProcess& p) {
        EXPECT_TRUE(p.waitForFinished(120000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    static int gefragt(const QStringList& ausgabe) {
        return int(ausgabe.filter(QStringLiteral("Meldung:Wollen Sie folgende Buchung durchführen ?")).size());
    }
    QStringList zeilen_der_runde(const QString& vorsatz, int anzahl) {
        QStringList z;
        for (int n = 0; n < anzahl; ++n) {
            const QByteArray beleg = (vorsatz + QString::number(n)).toLatin1();
            z << uebergabezeile(beleg.constData(), "05.03", "1400", "8400", 10 + n, '0', "parallel");
        }
        return z;
    }
    // Each line of the round is in the journal once, and the client's hand-over files are gone.
    void jede_zeile_einmal(const QStringList& zeilen) {
        std::map<QString, int> gebucht;
        for (const JournalSatz& j : journal()) ++gebucht[rechts_trimmen(j.Beleg)];
        for (const QString& z : zeilen) EXPECT_EQ(gebucht[rechts_trimmen(z.left(9))], 1) << z.left(9).toStdString();
        for (const char* name : {"ZELVO_RU.DAT", "ZELVO_RU.ARB", "ZELVO_RU.LAU", "ZELVO_RU.SPR"})
            EXPECT_FALSE(QFile::exists(Mandantenkontext.Mandantenordner + QLatin1String(name))) << name;
    }
};

// Started together, one import takes the list and the other finds it taken (or nothing left):
// every line is offered once and posted once.
TEST_F(RechnungsimportZweiProzesse, ZweiImporteZugleichBuchenJedeZeileEinmal) {
    for (int runde = 0; runde < 5; ++runde) {
        SCOPED_TRACE("runde " + std::to_string(runde));
        const QStringList zeilen = zeilen_der_runde(QStringLiteral("Z%1-").arg(runde), 40);
        uebergabe(zeilen);
        QProcess a, b;
        starten(a, QStringLiteral("-"));
        starten(b, QStringLiteral("-"));
        const QStringList von_a = beenden(a), von_b = beenden(b);
        EXPECT_EQ(gefragt(von_a) + gefragt(von_b), zeilen.size());
        for (const QStringList& ausgabe : {von_a, von_b})
            if (gefragt(ausgabe) == 0)
                for (const QString& m : ausgabe)
                    EXPECT_EQ(m, QStringLiteral("Meldung:Die Offene-Posten-Übergabe-Liste wird gerade an einem anderen "
                                                "Arbeitsplatz übernommen !"));
        jede_zeile_einmal(zeilen);
        if (HasFailure()) return;
    }
}

// An import started while another waits for its user, at the list's question or at the
// first line's (the work file then stands): it says that the list is taken over elsewhere and
// leaves every file as it is; the first one then posts every line once.
TEST_F(RechnungsimportZweiProzesse, EinZweiterImportLaesstDieListeDesWartendenLiegen) {
    int runde = 0;
    for (const char* frage : {"Ich konnte eine Offene-Posten-Übergabe-Liste finden.", "Wollen Sie folgende Buchung"}) {
        SCOPED_TRACE(frage);
        const QStringList zeilen = zeilen_der_runde(QStringLiteral("W%1-").arg(runde++), 10);
        uebergabe(zeilen);
        QProcess a;
        starten(a, QString::fromUtf8(frage));
        QByteArray von_a;
        while (!von_a.contains("wartet\n") && a.waitForReadyRead(60000)) von_a += a.readAllStandardOutput();
        ASSERT_TRUE(von_a.contains("wartet\n")) << von_a.toStdString();
        const auto stand = [this] {
            QByteArray s;
            for (const char* name : {"ZELVO_RU.DAT", "ZELVO_RU.ARB", "ZELVO_RU.LAU"})
                s +=
                    name + QByteArray(":") + datei_lesen(Mandantenkontext.Mandantenordner + QLatin1String(name)) + "\n";
            return s + inhalt(QStringLiteral("FJOURNAL.KON"));
        };
        const QByteArray vorher = stand();

        QProcess b;
        starten(b, QStringLiteral("-"));
        EXPECT_EQ(beenden(b), QStringList{QStringLiteral("Meldung:Die Offene-Posten-Übergabe-Liste wird gerade an "
                                                         "einem anderen Arbeitsplatz übernommen !")});
        EXPECT_EQ(stand(), vorher);

        a.write("\n");
        const QStringList rest = beenden(a);
        EXPECT_EQ(gefragt(QString::fromUtf8(von_a).split(QLatin1Char('\n')) + rest), zeilen.size());
        jede_zeile_einmal(zeilen);
        if (HasFailure()) return;
    }
}

// A symbolic link planted at one of the import's files is never written through: its
// target stays as it was, and what it holds is never taken for a hand-over line.
TEST_F(Rechnungsimport, VerknuepfungenAnDenUebergabedateienBleibenUnbeschrieben) {
    const QString ziel = programmordner() + QStringLiteral("fremd.txt");
    const QByteArray fremd =
        text_nach_ansi(uebergabezeile("FREMD", "05.03", "1400", "8400", 999, '0', "fremde Datei")) + "\r\n";
    int runde = 0;
    for (const char* name : {"ZELVO_RU.DAT", "ZELVO_RU.ARB", "ZELVO_RU.LAU", "ZELVO_RU.SPR"}) {
        SCOPED_TRACE(name);
        QFile z(ziel);
        ASSERT_TRUE(z.open(QIODevice::WriteOnly | QIODevice::Truncate));
        z.write(fremd);
        z.close();
        ASSERT_EQ(::chmod(QFile::encodeName(ziel).constData(), 0644), 0);
        const QString beleg = QStringLiteral("V%1").arg(runde++);
        const QString link = Mandantenkontext.Mandantenordner + QLatin1String(name);
        if (link != rechnungsuebergabe_pfad())
            uebergabe({uebergabezeile(beleg.toLatin1().constData(), "05.03", "1400", "8400", 1, '0', "echt")});
        ASSERT_EQ(::symlink(QFile::encodeName(ziel).constData(), QFile::encodeName(link).constData()), 0);
        meldungen_.leeren();
        const qsizetype vorher = journal().size();
        rechnungsuebergabe_buchen();
        EXPECT_EQ(datei_lesen(ziel), fremd);
        EXPECT_EQ(Umask022::modus(ziel), QStringLiteral("644"));
        for (const JournalSatz& j : journal().mid(vorher)) EXPECT_NE(rechts_trimmen(j.Beleg), QStringLiteral("FREMD"));
        for (const char* n : {"ZELVO_RU.DAT", "ZELVO_RU.ARB", "ZELVO_RU.LAU", "ZELVO_RU.SPR"})
            QFile::remove(Mandantenkontext.Mandantenordner + QLatin1String(n));
    }
}

// A FIFO under the name of one of the import's files (as a user or another program may
// leave one) is not waited on: the import says which file it cannot work on and why, posts
// nothing, and leaves the FIFO and the hand-over file as they are.
TEST_F(Rechnungsimport, KeineGewoehnlicheDateiAnDenUebergabedateienWirdGesagt) {
    int runde = 0;
    for (const char* name : {"ZELVO_RU.DAT", "ZELVO_RU.ARB", "ZELVO_RU.LAU", "ZELVO_RU.SPR"}) {
        SCOPED_TRACE(name);
        const QString fifo = Mandantenkontext.Mandantenordner + QLatin1String(name);
        const QString beleg = QStringLiteral("F%1").arg(runde++);
        if (fifo != rechnungsuebergabe_pfad())
            uebergabe({uebergabezeile(beleg.toLatin1().constData(), "05.03", "1400", "8400", 1, '0', "echt")});
        const QByteArray liste = QFile::exists(rechnungsuebergabe_pfad()) ? datei_lesen(rechnungsuebergabe_pfad()) : "";
        fifo_anlegen(fifo);
        meldungen_.leeren();
        const qsizetype vorher = journal().size();
        EXPECT_TRUE(ohne_warten({fifo}, [] { rechnungsuebergabe_buchen(); }));
        EXPECT_EQ(journal().size(), vorher);
        ASSERT_FALSE(meldungen_.meldungen().isEmpty());
        EXPECT_TRUE(meldungen_.meldungen().last().text.endsWith(QStringLiteral("\r") + keine_datei_text(fifo)))
            << meldungen_.meldungen().last().text.toStdString();
        struct stat st {};
        ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &st), 0);
        EXPECT_TRUE(S_ISFIFO(st.st_mode));
        if (fifo != rechnungsuebergabe_pfad()) EXPECT_EQ(datei_lesen(rechnungsuebergabe_pfad()), liste);
        for (const char* n : {"ZELVO_RU.DAT", "ZELVO_RU.ARB", "ZELVO_RU.LAU", "ZELVO_RU.SPR"})
            QFile::remove(Mandantenkontext.Mandantenordner + QLatin1String(n));
    }
}

// The hand-over file that the calculation program's window writes (its expected file, which
// the calculation's tests compare byte for byte) is what the import posts: an invoice with
// umlauts and a euro sign in its texts and the tax key 2 with its VAT booking, a credit note
// with the accounts swapped, and the widest amount the columns hold with the last tax key,
// whose empty row gives no VAT booking. The two ends are tied by the one file.
TEST_F(Rechnungsimport, DieErwarteteUebergabedateiDerKalkulationWirdGebucht) {
    QFile erwartet(QStringLiteral(ZELVO_TESTDATEN "/uebergabe/ZELVO_RU.DAT"));
    ASSERT_TRUE(erwartet.open(QIODevice::ReadOnly));
    QFile datei(rechnungsuebergabe_pfad());
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(datei.write(erwartet.readAll()), erwartet.size());
    datei.close();
    rechnungsuebergabe_buchen();
    struct Gebucht {
        const char *beleg, *datum, *soll, *haben;
        double betrag;
        const char *text1, *text2, *text3;
    };
    const Gebucht gebucht[] = {
        {"RE2026017", "14.12", "1400", "8400", 1156.5, "Ausgangsrechnung RE2026017",
         "Com.:Jürgen Müller-Lüdenscheidt/P7", "Bäder im Erdgeschoß, Öltank 5 €"},
        // 1156.50 * 19 / 119, to the cent, from the side that carries VAT to the row's account.
        {"RE2026017", "14.12", "8400", "4800", 184.65, "USt:Ausgangsrechnung RE2026017",
         "Com.:Jürgen Müller-Lüdenscheidt/P7", "Bäder im Erdgeschoß, Öltank 5 €"},
        {"G-17", "15.12", "8400", "1400", 149.7, "GUTSCHRIFT G-17", "Com.:Schäfer/P7", "Rückgabe"},
        {"RE2026018", "16.12", "1400", "8400", 99999999999.99, "Ausgangsrechnung RE2026018", "Com.:Groß/P7", "Halle"},
    };
    const QList<JournalSatz> j = journal();
    ASSERT_EQ(j.size(), qsizetype(std::size(gebucht)));
    for (size_t i = 0; i < std::size(gebucht); ++i) {
        SCOPED_TRACE(i);
        const Gebucht& e = gebucht[i];
        const JournalSatz& s = j[qsizetype(i)];
        EXPECT_EQ(rechts_trimmen(s.Beleg), QString::fromUtf8(e.beleg));
        EXPECT_EQ(s.Datum, QString::fromUtf8(e.datum));
        EXPECT_EQ(rechts_trimmen(s.Soll), QString::fromUtf8(e.soll));
        EXPECT_EQ(rechts_trimmen(s.Haben), QString::fromUtf8(e.haben));
        EXPECT_DOUBLE_EQ(s.Betrag, e.betrag);
        EXPECT_EQ(rechts_trimmen(s.Text1), QString::fromUtf8(e.text1));
        EXPECT_EQ(rechts_trimmen(s.Text2), QString::fromUtf8(e.text2));
        EXPECT_EQ(rechts_trimmen(s.Text3), QString::fromUtf8(e.text3));
    }
    bool ohne_steuerzeile = false;
    for (const auto& m : meldungen_.meldungen()) ohne_steuerzeile |= m.text.contains(QStringLiteral("Steuerart 9"));
    EXPECT_TRUE(ohne_steuerzeile);
    EXPECT_FALSE(QFile::exists(rechnungsuebergabe_pfad()));
    EXPECT_FALSE(QFile::exists(uebergabe_arbeitsdatei_pfad()));
}
