// The text side files: byte-exact writing, reading back, the older tags, refused files.
#include "jahrtest.h"
#include "nebendateitest.h"

#include "books/nebendateien.h"
#include "foundation/einstellungswerte.h"
#include "foundation/mandantenkontext.h"
#include "foundation/nebendateiliste.h"
#include "foundation/startschritte.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/zahleingabe.h"
#include "platform/laufzeit.h"
#include "platform/satzdatei.h"

#include <QDate>
#include <QRegularExpression>
#include <QDir>
#include <QFile>

#include <functional>

namespace {

// Writes the text side files of the bookkeeping lists, reads them back and compares bytes and
// fields. The lists are global tables with a separate last index or count, so a test fills both,
// stores, usually empties or alters the tables, loads and checks what came from the file.
// Hand-made files cover older tags, refused tags, counts beyond the table and damaged numbers.
// Messages are collected in meldungen_, which is emptied before a step whose messages are counted.
// The helpers build expected lines with CR LF and give the entry-wise lists a whole writer.
QByteArray nebendateien_zeilen_bytes(std::initializer_list<const char*> zeilen) {
    QByteArray b;
    for (const char* z : zeilen) b += QByteArray(z) + "\r\n";
    return b;
}

// Fills with blanks up to the width and, through the last argument, cuts longer text. The width
// counts bytes, so it equals characters only for plain ASCII text like that used here.
QByteArray feld(const char* text, int breite) { return QByteArray(text).leftJustified(breite, ' ', true); }

// The lists that change entry by entry have no whole writer of their own.
bool debitoren_schreiben(const QString& basis) {
    // The table travels together with its last used index, since the table itself has a fixed size
    // and does not tell how much of it is filled. The flag chooses the format: true for debtors,
    // false for creditors.
    return liste_ersetzen(offene_posten_art(true), OffenePostenliste{Debitorenliste, Debitoren_Letzter},
                          basis + QStringLiteral(".OPD"));
}
bool kreditoren_schreiben(const QString& basis) {
    return liste_ersetzen(offene_posten_art(false), OffenePostenliste{Kreditorenliste, Kreditoren_Letzter},
                          basis + QStringLiteral(".OPK"));
}
bool vorbuchungen_schreiben(const QString& basis) {
    return liste_ersetzen(vorbuchungen_art(), Vorbuchungseintraege{Vorbuchungsliste, Vorbuchungen_Letzter},
                          basis + QStringLiteral(".VOR"));
}
bool dauerbuchungen_schreiben(const QString& basis) {
    // This list passes a count instead of a last index, because its entries start at 1 and no slot
    // 0 is written.
    return liste_ersetzen(dauerbuchungen_art(), Dauerbuchungseintraege{Dauerbuchungsliste, Dauerbuchungen_Anzahl},
                          basis + QStringLiteral(".DBU"));
}
bool afa_schreiben(const QString& basis) {
    return liste_ersetzen(afa_art(), Afaeintraege{Afaliste, Afa_Letzter}, basis + QStringLiteral(".AFA"));
}

}  // namespace

// Fixture for the side files. The tables are globals that outlive a test, so SetUp empties them
// after the base class has prepared its own surroundings.
class Nebendateien : public JahrTest {
protected:
    void SetUp() override {
        JahrTest::SetUp();
        listen_leeren();
    }
    // Every table empty, as at the start of a program.
    static void listen_leeren() {
        // This table is preset rather than filled with blank records, because its slot 0 carries
        // the "- keine -" entry that is written even when nothing else is stored.
        vorbuchungsliste_vorbelegen();
        Dauerbuchungsliste.fill({});
        Dauerbuchungen_Anzahl = 0;
        Debitorenliste.fill({});
        Debitoren_Letzter = 0;
        Kreditorenliste.fill({});
        Kreditoren_Letzter = 0;
        Afaliste.fill({});
        Afa_Letzter = 0;
        // The budget list grows and shrinks, so it is cleared, unlike the fixed tables above. Its
        // selection is a separate global and has to be reset with it.
        Budgetliste.clear();
        Budget_Letzter = 0;
        Budgetauswahl = {};
    }
    // Used as a prefix: file names are appended directly, without a separator in between.
    QString ordner() const { return programmordner(); }

    // Builds an open item with nearly all fields set to distinct values, so that a line read into
    // the wrong field shows up in the comparison.
    static OffenerPostenSatz posten(const QString& name, double betrag) {
        OffenerPostenSatz p;
        p.Anrede = QStringLiteral("Herrn");
        p.Adressschluessel = QStringLiteral("K-17");
        p.PLZ = QStringLiteral("12345");
        p.Name1 = name;
        p.Name2 = QStringLiteral("GmbH & Co.");
        p.Titel = QStringLiteral("Dr.");
        p.Strasse = QStringLiteral("Weg 1");
        p.Ort = QStringLiteral("Köln");
        p.Telefon = QStringLiteral("0221");
        p.Telefax = QStringLiteral("0222");
        p.Kundennummer = QStringLiteral("K100");
        p.Bemerkung = QStringLiteral("gut");
        // Texts of fixed width are padded here already. The reader returns them with their blanks,
        // and an unpadded value would not compare equal after the round trip.
        p.Beleg = text_fest(QStringLiteral("RE-4711"), 20);
        p.Forderungsdatum = 45300;
        // The half day checks that the date is stored with its fraction.
        p.Termin = 45330.5;
        p.Forderung = 1234.56;
        p.Gezahlt = 0.5;
        p.Bemerkungen = text_fest(QStringLiteral("Miete Januar"), 80);
        p.Mahnstufe = 2;
        p.Frei1 = 7;
        p.Frei2 = -1;
        p.KontoSoll = QStringLiteral("10000");
        // Account numbers are five characters wide, so a four-digit one carries a trailing blank.
        p.KontoHaben = QStringLiteral("8400 ");
        p.AusgleichSoll = QStringLiteral("8400 ");
        p.AusgleichHaben = QStringLiteral("10000");
        return p;
    }
};

// The number in the second line is the last index, not the count of entries: 0 still means one
// entry, slot 0. That entry takes twelve lines, four texts of 40, three of 5 and five numbers.
TEST_F(Nebendateien, VorbuchungenNurEintragNullByteGenau) {
    ASSERT_TRUE(vorbuchungen_schreiben(ordner() + QStringLiteral("VORBUCHE")));
    const QByteArray keine = feld("- keine -", 40);
    const QByteArray leer40 = feld("", 40), leer5 = feld("", 5);
    QByteArray erwartet = "12\r\n 0 \r\n" + keine + "\r\n" + keine + "\r\n" + leer40 + "\r\n" + leer40 + "\r\n" +
                          leer5 + "\r\n" + leer5 + "\r\n" + leer5 + "\r\n" +
                          nebendateien_zeilen_bytes({" 0", " 0", " 0", " 0", " 0"});
    EXPECT_EQ(datei_lesen(ordner() + QStringLiteral("VORBUCHE.VOR")), erwartet);
}

TEST_F(Nebendateien, VorbuchungenRundreiseUndZahlform) {
    Vorbuchungen_Letzter = 2;
    VorbuchungSatz& a = Vorbuchungsliste[1];
    a.Name = text_fest(QStringLiteral("Miete"), 40);
    a.Datum = QStringLiteral("01.02");
    a.Soll = QStringLiteral("4210 ");
    a.Haben = QStringLiteral("1200 ");
    a.Betrag = 0.5;
    a.Text1 = text_fest(QStringLiteral("Büro"), 40);
    a.Text2 = text_fest({}, 40);
    a.Text3 = text_fest(QStringLiteral("x"), 40);
    a.Buchungsart = 2;
    a.Steuerzeile = 6;
    // The second entry is a copy with another name and amount, so a reader that loses its place by
    // a line between entries would mix the two.
    Vorbuchungsliste[2] = a;
    Vorbuchungsliste[2].Name = text_fest(QStringLiteral("Strom"), 40);
    Vorbuchungsliste[2].Betrag = -3;
    ASSERT_TRUE(vorbuchungen_schreiben(ordner() + QStringLiteral("VORBUCHE")));
    const QList<QByteArray> zeilen = datei_lesen(ordner() + QStringLiteral("VORBUCHE.VOR")).split('\n');
    // Two header lines and twelve lines for slot 0 put entry 1 at index 14, and its amount, the
    // last of its lines, at 2 + 12 + 11 = 25. A positive number begins with a blank in place of
    // the sign and drops the zero before the point, so 0.5 becomes " .5"; a negative one begins
    // with the minus. Splitting at LF leaves the CR on the line.
    EXPECT_EQ(zeilen[2 + 12 + 11], QByteArray(" .5\r"));
    EXPECT_EQ(zeilen[2 + 24 + 11], QByteArray("-3\r"));

    // Emptied first, so that the values checked below can only come from the file.
    vorbuchungsliste_vorbelegen();
    vorbuchungen_laden(ordner(), QStringLiteral("VORBUCHE"), 0);
    ASSERT_EQ(Vorbuchungen_Letzter, 2);
    EXPECT_EQ(Vorbuchungsliste[1].Name, a.Name);
    EXPECT_EQ(Vorbuchungsliste[1].Text1, a.Text1);
    EXPECT_EQ(Vorbuchungsliste[1].Text3, a.Text3);
    EXPECT_EQ(Vorbuchungsliste[1].Datum, a.Datum);
    EXPECT_EQ(Vorbuchungsliste[1].Soll, a.Soll);
    EXPECT_EQ(Vorbuchungsliste[1].Haben, a.Haben);
    EXPECT_DOUBLE_EQ(Vorbuchungsliste[1].Betrag, 0.5);
    EXPECT_EQ(Vorbuchungsliste[1].Buchungsart, 2);
    EXPECT_EQ(Vorbuchungsliste[1].Steuerzeile, 6);
    EXPECT_EQ(Vorbuchungsliste[2].Name, text_fest(QStringLiteral("Strom"), 40));
    EXPECT_DOUBLE_EQ(Vorbuchungsliste[2].Betrag, -3);
}

TEST_F(Nebendateien, VorbuchungenAlteKennungOhneNamen) {
    // Tag 11: eleven lines an entry, no name line.
    QByteArray b = "11\r\n 1 \r\n";
    // The last index 1 stands for two entries, slots 0 and 1. Each has three texts, two accounts,
    // the date and five numbers, eleven lines in all; of the numbers, the fourth is Steuerzeile
    // and the last the amount.
    for (int i = 0; i < 2; ++i)
        b += feld(i ? "Text eins" : "- keine -", 40) + "\r\n" + feld("", 40) + "\r\n" + feld("", 40) + "\r\n" +
             "1000 \r\n8400 \r\n" + "     \r\n" + nebendateien_zeilen_bytes({" 1", " 0", " 0", " 2", " 99.5"});
    datei_anlegen(QStringLiteral("VORBUCHE.VOR"), b);
    // A stale name that must disappear, since this tag has no line that would overwrite it.
    Vorbuchungsliste[1].Name = QStringLiteral("alt");
    vorbuchungen_laden(ordner(), QStringLiteral("VORBUCHE"), 0);
    ASSERT_EQ(Vorbuchungen_Letzter, 1);
    EXPECT_EQ(Vorbuchungsliste[1].Name, QString());  // emptied before reading, no name line
    // Slot 0 has the name of the empty entry although the file has no name line for it.
    EXPECT_EQ(rechts_trimmen(Vorbuchungsliste[0].Name), KEINE_VORBUCHUNG);
    EXPECT_EQ(rechts_trimmen(Vorbuchungsliste[1].Text1), QStringLiteral("Text eins"));
    EXPECT_EQ(Vorbuchungsliste[1].Soll, QStringLiteral("1000 "));
    EXPECT_EQ(Vorbuchungsliste[1].Steuerzeile, 2);
    EXPECT_DOUBLE_EQ(Vorbuchungsliste[1].Betrag, 99.5);
}

TEST_F(Nebendateien, AbgelehnteKennungenUndAnzahlenLesenNichts) {
    struct Fall {
        const char* datei;
        QByteArray inhalt;
        bool meldung;  // a count beyond the table is reported
    };
    // Two kinds of refusal: an unknown tag or heading is passed over silently, while a known tag
    // with a count beyond the table is reported. Each list's tag must match as a whole, so
    // DEBITOREN7 is refused where the older debtor files carry DEPITOREN.
    const Fall faelle[] = {
        {"VORBUCHE.VOR", "10\r\n 0 \r\n", false},
        {"VORBUCHE.VOR", "12\r\n 101 \r\n", true},
        {"DAUERBUC.DBU", "DAUERBUCHEN\r\n10\r\n 1 \r\n", false},
        {"DAUERBUC.DBU", "DAUERBUCHUNG\r\n11\r\n 1 \r\n", false},
        {"DAUERBUC.DBU", "DAUERBUCHEN\r\n11\r\n 101 \r\n", true},
        {"DEBITORE.OPD", "DEBITOREN7\r\n 0 \r\n", false},
        {"KREDITOR.OPK", "KREDITORE\r\n 0 \r\n", false},
        {"AFALISTE.AFA", "11\r\n 151 \r\n", true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.inhalt.constData());
        meldungen_.leeren();
        datei_anlegen(QString::fromLatin1(f.datei), f.inhalt);
        // Stale counts and a stale name are planted before each case, so the zeros below prove
        // that the loaders reset the tables even when they refuse the file.
        Vorbuchungen_Letzter = 5;
        Vorbuchungsliste[3].Name = QStringLiteral("alt");
        Dauerbuchungen_Anzahl = 3;
        Debitoren_Letzter = 4;
        Kreditoren_Letzter = 4;
        Afa_Letzter = 4;
        // All five loaders run although only one file exists. The four missing files add no
        // message, so the number of messages belongs to the case's own file.
        vorbuchungen_laden(ordner(), QStringLiteral("VORBUCHE"), 0);
        dauerbuchungen_laden(ordner(), QStringLiteral("DAUERBUC"), 0);
        debitoren_laden(ordner(), QStringLiteral("DEBITORE"), 0);
        kreditoren_laden(ordner(), QStringLiteral("KREDITOR"), 0);
        afa_laden(ordner(), QStringLiteral("AFALISTE"), 0);
        EXPECT_EQ(Vorbuchungen_Letzter, 0);
        EXPECT_EQ(Vorbuchungsliste[3].Name, QString());
        EXPECT_EQ(Dauerbuchungen_Anzahl, 0);
        EXPECT_EQ(Debitoren_Letzter, 0);
        EXPECT_EQ(Kreditoren_Letzter, 0);
        EXPECT_EQ(Afa_Letzter, 0);
        EXPECT_EQ(meldungen_.meldungen().size(), f.meldung ? 1 : 0);
        // Removed so that the next case again meets only its own file.
        QFile::remove(ordner() + QString::fromLatin1(f.datei));
    }
}

TEST_F(Nebendateien, DauerbuchungenRundreise) {
    Dauerbuchungen_Anzahl = 2;
    for (int i = 1; i <= 2; ++i) {
        DauerbuchungSatz& s = Dauerbuchungsliste[i];
        s.Name = text_fest(QStringLiteral("Miete %1").arg(i), 40);
        s.Datum = 45292;
        s.Beleg = text_fest(QStringLiteral("B%1").arg(i), 9);
        s.Soll = QStringLiteral("4210 ");
        s.Haben = QStringLiteral("1200 ");
        // Gives 800.25 and 1600.5, both exact in binary, so the round trip is not blurred by
        // rounding.
        s.Betrag = 800.25 * i;
        s.Text1 = text_fest(QStringLiteral("Miete"), 40);
        s.Text2 = text_fest({}, 40);
        s.Text3 = text_fest({}, 40);
        s.Faelligkeit = 45323 + i;
        // Yields 3 and 4, different in each entry, so that swapped entries are noticed.
        s.Intervallart = int16_t(i + 2);
    }
    ASSERT_TRUE(dauerbuchungen_schreiben(ordner() + QStringLiteral("DAUERBUC")));
    const QByteArray b = datei_lesen(ordner() + QStringLiteral("DAUERBUC.DBU"));
    EXPECT_TRUE(b.startsWith("DAUERBUCHEN\r\n11\r\n 2 \r\n" + feld("Miete 1", 40) + "\r\n 45292\r\n"));
    // Three header lines (heading, tag, count) and eleven lines for each of the two entries: 25
    // line ends. Unlike the lists with a last index, there is no slot 0 in the file.
    EXPECT_EQ(b.count("\r\n"), 3 + 2 * 11);
    // A copy of the whole table, since clearing and loading below overwrite the original.
    const auto gespeichert = Dauerbuchungsliste;
    dauerbuchung_leeren(1);
    EXPECT_EQ(Dauerbuchungsliste[1].Faelligkeit, 0);
    // A cleared text is 40 blanks, not an empty string, so the field keeps its width for the next
    // store.
    EXPECT_EQ(Dauerbuchungsliste[1].Name, text_fest({}, 40));
    dauerbuchungen_laden(ordner(), QStringLiteral("DAUERBUC"), 0);
    ASSERT_EQ(Dauerbuchungen_Anzahl, 2);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(Dauerbuchungsliste[i].Name, gespeichert[i].Name);
        EXPECT_EQ(Dauerbuchungsliste[i].Beleg, gespeichert[i].Beleg);
        EXPECT_DOUBLE_EQ(Dauerbuchungsliste[i].Betrag, gespeichert[i].Betrag);
        EXPECT_DOUBLE_EQ(Dauerbuchungsliste[i].Faelligkeit, gespeichert[i].Faelligkeit);
        EXPECT_EQ(Dauerbuchungsliste[i].Intervallart, gespeichert[i].Intervallart);
    }
}

TEST_F(Nebendateien, DebitorenUndKreditorenRundreise) {
    Debitoren_Letzter = 1;
    Debitorenliste[1] = posten(QStringLiteral("Müller"), 1234.56);
    Kreditoren_Letzter = 1;
    Kreditorenliste[1] = posten(QStringLiteral("Bauer"), 99);
    ASSERT_TRUE(debitoren_schreiben(ordner() + QStringLiteral("DEBITORE")));
    ASSERT_TRUE(kreditoren_schreiben(ordner() + QStringLiteral("KREDITOR")));
    const QByteArray opd = datei_lesen(ordner() + QStringLiteral("DEBITORE.OPD"));
    const QByteArray opk = datei_lesen(ordner() + QStringLiteral("KREDITOR.OPK"));
    // Two header lines, then slots 0 and 1 with 25 lines each, 52 in all. Slot 0 is written even
    // though only slot 1 was filled.
    EXPECT_EQ(opd.count("\r\n"), 2 + 2 * 25);
    EXPECT_EQ(opk.count("\r\n"), 2 + 2 * 25);
    EXPECT_TRUE(opk.startsWith("KREDITOREN7\r\n 1 \r\n"));
    // The creditor entry: its first lines are the name, the new lines follow the address key.
    const QList<QByteArray> k = opk.split('\n');
    // Index 2 + 25 = 27 is the first line of entry 1. The lines of older tags keep their places up
    // to the address key at offset 18; from offset 19 follow the added ones, the salutation first
    // and an account as the last, at offset 24.
    EXPECT_EQ(k[2 + 25], QByteArray("Bauer\r"));
    EXPECT_EQ(k[2 + 25 + 18], QByteArray("K-17\r"));
    EXPECT_EQ(k[2 + 25 + 19], QByteArray("Herrn\r"));
    EXPECT_EQ(k[2 + 25 + 24], QByteArray("10000\r"));

    // Copied by value before loading, because the loaders write into the same table slots.
    const OffenerPostenSatz d = Debitorenliste[1], c = Kreditorenliste[1];
    debitoren_laden(ordner(), QStringLiteral("DEBITORE"), 0);
    kreditoren_laden(ordner(), QStringLiteral("KREDITOR"), 0);
    ASSERT_EQ(Debitoren_Letzter, 1);
    ASSERT_EQ(Kreditoren_Letzter, 1);
    // The same checks run for both lists; each pair holds the record as read and the one stored
    // before.
    for (const auto& [gelesen, vorher] : {std::pair{Debitorenliste[1], d}, std::pair{Kreditorenliste[1], c}}) {
        EXPECT_EQ(gelesen.Anrede, vorher.Anrede);
        EXPECT_EQ(gelesen.PLZ, vorher.PLZ);
        EXPECT_EQ(gelesen.Name1, vorher.Name1);
        EXPECT_EQ(gelesen.Name2, vorher.Name2);
        EXPECT_EQ(gelesen.Titel, vorher.Titel);
        EXPECT_EQ(gelesen.Beleg, vorher.Beleg);
        EXPECT_DOUBLE_EQ(gelesen.Termin, vorher.Termin);
        EXPECT_DOUBLE_EQ(gelesen.Forderung, vorher.Forderung);
        EXPECT_DOUBLE_EQ(gelesen.Gezahlt, vorher.Gezahlt);
        EXPECT_EQ(gelesen.Bemerkungen, vorher.Bemerkungen);
        EXPECT_EQ(gelesen.Mahnstufe, 2);
        EXPECT_EQ(gelesen.Frei2, -1);
        EXPECT_EQ(gelesen.Ort, vorher.Ort);
        EXPECT_EQ(gelesen.Bemerkung, vorher.Bemerkung);
        EXPECT_EQ(gelesen.Adressschluessel, vorher.Adressschluessel);
        EXPECT_EQ(gelesen.KontoSoll, vorher.KontoSoll);
        EXPECT_EQ(gelesen.AusgleichHaben, vorher.AusgleichHaben);
    }
}

TEST_F(Nebendateien, DebitorenJederAlteKennung) {
    // One entry of each older version; the lines present grow with the tag.
    struct Fall {
        const char* kennung;
        bool anrede, titel, mahnstufe, adresse, schluessel;
    };
    // The flags say which groups of lines a tag brings. Higher tags add groups but do not append
    // them all at the end: the salutation and postcode of tag 4 stand before the name, and the
    // title of tag 5 directly after it.
    const Fall faelle[] = {
        {"DEPITOREN", false, false, false, false, false}, {"DEPITOREN2", false, false, true, false, false},
        {"DEPITOREN3", false, false, true, true, false},  {"DEPITOREN4", true, false, true, true, false},
        {"DEPITOREN5", true, true, true, true, false},    {"DEPITOREN6", true, true, true, true, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.kennung);
        // The last index 0 announces a single entry, which lands in slot 0.
        QByteArray b = QByteArray(f.kennung) + "\r\n 0 \r\n";
        if (f.anrede) b += "Frau\r\n50667\r\n";
        b += "Adler\r\nKG\r\n";
        if (f.titel) b += "Prof.\r\n";
        // The amount paid (10) stands before the remark and the amount due (110.5) after it, so
        // the two differ here to expose a swap.
        b += feld("R1", 20) + "\r\n 45300\r\n 45310\r\n 10\r\n" + feld("Bem", 80) + "\r\n 110.5\r\n";
        if (f.mahnstufe) b += " 1\r\n 0\r\n 0\r\n";
        if (f.adresse) b += "Gasse 2\r\nBonn\r\n01\r\n02\r\nKD9\r\nneu\r\n";
        if (f.schluessel) b += "A-1\r\n";
        datei_anlegen(QStringLiteral("DEBITORE.OPD"), b);
        debitoren_laden(ordner(), QStringLiteral("DEBITORE"), 0);
        const OffenerPostenSatz& p = Debitorenliste[0];
        EXPECT_EQ(p.Name1, QStringLiteral("Adler"));
        EXPECT_EQ(p.Name2, QStringLiteral("KG"));
        EXPECT_DOUBLE_EQ(p.Forderung, 110.5);
        EXPECT_DOUBLE_EQ(p.Gezahlt, 10);
        EXPECT_DOUBLE_EQ(p.Termin, 45310);
        // A group the tag lacks must leave its fields empty instead of taking the next line, which
        // belongs to another field.
        EXPECT_EQ(p.Anrede, f.anrede ? QStringLiteral("Frau") : QString());
        EXPECT_EQ(p.PLZ, f.anrede ? QStringLiteral("50667") : QString());
        EXPECT_EQ(p.Titel, f.titel ? QStringLiteral("Prof.") : QString());
        EXPECT_EQ(p.Mahnstufe, f.mahnstufe ? 1 : 0);
        EXPECT_EQ(p.Ort, f.adresse ? QStringLiteral("Bonn") : QString());
        EXPECT_EQ(p.Bemerkung, f.adresse ? QStringLiteral("neu") : QString());
        EXPECT_EQ(p.Adressschluessel, f.schluessel ? QStringLiteral("A-1") : QString());
        // None of these six tags has account lines, so the field stays empty in all cases.
        EXPECT_EQ(p.KontoSoll, QString());
    }
}

TEST_F(Nebendateien, KreditorenAlteKennungen) {
    struct Fall {
        const char* kennung;
        bool titel, mahnstufe, adresse, schluessel;
    };
    // The creditor tags follow the same growth, but no salutation or postcode comes before the
    // name, not even at tag 6. The debtor reader's layout can therefore not be used unchanged for
    // them.
    const Fall faelle[] = {{"KREDITOREN", false, false, false, false},
                           {"KREDITOREN2", false, true, false, false},
                           {"KREDITOREN3", false, true, true, false},
                           {"KREDITOREN4", true, true, true, false},
                           {"KREDITOREN6", true, true, true, true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.kennung);
        // The second name line is empty but present. It has to be read as a line of its own, or
        // everything after it would shift by one.
        QByteArray b = QByteArray(f.kennung) + "\r\n 0 \r\n" + "Zeller\r\n\r\n";
        if (f.titel) b += "Dr.\r\n";
        b += feld("E7", 20) + "\r\n 45300\r\n 45310\r\n 0\r\n" + feld("", 80) + "\r\n 42\r\n";
        if (f.mahnstufe) b += " 3\r\n 0\r\n 0\r\n";
        if (f.adresse) b += "Str\r\nOrt\r\n1\r\n2\r\n3\r\n4\r\n";
        if (f.schluessel) b += "Z-9\r\n";
        datei_anlegen(QStringLiteral("KREDITOR.OPK"), b);
        kreditoren_laden(ordner(), QStringLiteral("KREDITOR"), 0);
        const OffenerPostenSatz& p = Kreditorenliste[0];
        EXPECT_EQ(p.Name1, QStringLiteral("Zeller"));
        EXPECT_DOUBLE_EQ(p.Forderung, 42);
        EXPECT_EQ(p.Titel, f.titel ? QStringLiteral("Dr.") : QString());
        EXPECT_EQ(p.Mahnstufe, f.mahnstufe ? 3 : 0);
        EXPECT_EQ(p.Ort, f.adresse ? QStringLiteral("Ort") : QString());
        EXPECT_EQ(p.Adressschluessel, f.schluessel ? QStringLiteral("Z-9") : QString());
        // Stays empty for all five tags, as none of these files holds a salutation.
        EXPECT_EQ(p.Anrede, QString());
    }
}

TEST_F(Nebendateien, AfaRundreiseUndLoeschen) {
    Afa_Letzter = 3;
    // Slot 0 is filled as well: assets use it like any other slot in the file, so the last index 3
    // means four assets.
    for (int i = 0; i <= 3; ++i) {
        AfaSatz& s = Afaliste[i];
        s.Objekt = text_fest(QStringLiteral("Objekt %1").arg(i), 40);
        s.Anlagenkonto = QStringLiteral("0400 ");
        s.Abschreibungskonto = QStringLiteral("4830 ");
        s.Anschaffungstag = 45000 + i;
        s.Anschaffungswert = 1000.75 * i;
        s.Laufzeit = int16_t(5 + i);
        s.SatzProzent = 20;
        s.SatzDM = 200.15;
        s.Methode = int16_t(i % 2);
        s.Halbjahresregel = -1;
        s.Frei = 3;
    }
    ASSERT_TRUE(afa_schreiben(ordner() + QStringLiteral("AFALISTE")));
    // Two header lines and eleven for each of the four assets: 46 line ends.
    EXPECT_EQ(datei_lesen(ordner() + QStringLiteral("AFALISTE.AFA")).count("\r\n"), 2 + 4 * 11);
    const auto vorher = Afaliste;
    afa_laden(ordner(), QStringLiteral("AFALISTE"), 0);
    ASSERT_EQ(Afa_Letzter, 3);
    for (int i = 0; i <= 3; ++i) {
        EXPECT_EQ(Afaliste[i].Objekt, vorher[i].Objekt);
        EXPECT_DOUBLE_EQ(Afaliste[i].Anschaffungswert, vorher[i].Anschaffungswert);
        EXPECT_EQ(Afaliste[i].Laufzeit, vorher[i].Laufzeit);
        EXPECT_EQ(Afaliste[i].Methode, vorher[i].Methode);
        EXPECT_EQ(Afaliste[i].Halbjahresregel, -1);
        EXPECT_EQ(Afaliste[i].Frei, 3);
    }
    // A delete takes the asset out of the file; slot 0 stays as the file holds it.
    Afa_Pfad = ordner();
    Dateinamen.Afa = QStringLiteral("AFALISTE");
    bool geschrieben = false;
    // A change is a pair of the old and the new record. Old without new deletes; the old one is
    // given as its full former value, not as an index.
    EXPECT_TRUE(afa_aendern({vorher[1], std::nullopt}, true, &geschrieben).angewandt());
    EXPECT_TRUE(geschrieben);
    // Emptied so that the checks see what the file holds and not what the change left in memory.
    listen_leeren();
    afa_laden(ordner(), QStringLiteral("AFALISTE"), 0);
    // With asset 1 gone the later ones move up: the former 2 is now in slot 1, the former 3 in
    // slot 2, and the last index falls from 3 to 2.
    ASSERT_EQ(Afa_Letzter, 2);
    EXPECT_EQ(Afaliste[0].Objekt, vorher[0].Objekt);
    EXPECT_EQ(Afaliste[1].Objekt, vorher[2].Objekt);
    EXPECT_EQ(Afaliste[2].Objekt, vorher[3].Objekt);
}

// A change of a list whose file cannot be read whole (a count beyond the table) goes onto the
// list as this program held it, and the file's bytes are kept aside before it is replaced: nothing
// of either is lost.
TEST_F(Nebendateien, AenderungUeberBeschaedigteDateiBewahrtIhreBytes) {
    Afa_Pfad = ordner();
    Dateinamen.Afa = QStringLiteral("AFALISTE");
    const QString datei = ordner() + QStringLiteral("AFALISTE.AFA");
    // The tag is a known one; only the count 999 lies beyond the table and makes the file
    // unreadable as a whole.
    const QByteArray kaputt = nebendateien_zeilen_bytes({"11", " 999 "});
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kaputt);
    }
    // The refused load leaves the list empty in memory, and this is the state the change below is
    // applied to. Its message is then dropped.
    afa_laden(ordner(), QStringLiteral("AFALISTE"), 0);
    meldungen_.leeren();
    AfaSatz s;
    s.Objekt = text_fest(QStringLiteral("Regal"), 40);
    s.Anschaffungswert = 250;
    bool geschrieben = false;
    // New without old adds a record.
    EXPECT_TRUE(afa_aendern({std::nullopt, s}, true, &geschrieben).angewandt());
    EXPECT_TRUE(geschrieben);
    // The former bytes stand unchanged next to the new file, under its full name with a suffix
    // added.
    EXPECT_EQ(datei_lesen(datei + QStringLiteral(".beschaedigt")), kaputt);
    listen_leeren();
    afa_laden(ordner(), QStringLiteral("AFALISTE"), 0);
    // The list was empty with last index 0, so the added asset goes to slot 1 and slot 0 is not
    // used for it.
    ASSERT_EQ(Afa_Letzter, 1);
    EXPECT_EQ(rechts_trimmen(Afaliste[1].Objekt), QStringLiteral("Regal"));
    EXPECT_EQ(Afaliste[1].Anschaffungswert, 250);
}

TEST_F(Nebendateien, BudgetRundreiseUndAuswahl) {
    // Last index 1 with two records in the list: slots 0 and 1 are both stored.
    Budget_Letzter = 1;
    Budgetliste = {BudgetSatz{QStringLiteral("4210 "), QStringLiteral("MI   "), 800, 750.5,
                              text_fest(QStringLiteral("Miete"), 40), text_fest({}, 40), text_fest({}, 40), 12},
                   BudgetSatz{QStringLiteral("8400 "), QStringLiteral("ER   "), 5000, 0, text_fest({}, 40),
                              text_fest({}, 40), text_fest({}, 40), 3}};
    Budgetauswahl.LetzteZeile = 2;
    // Four rows, but the last row is 2, so only the first three are written, as the end of the
    // file below shows.
    Budgetauswahl.Zeilen = {true, false, true, false};
    ASSERT_TRUE(budget_speichern(ordner() + QStringLiteral("Janu2024")));
    const QByteArray b = datei_lesen(ordner() + QStringLiteral("Janu2024.BUD"));
    // The row number is the seventh line counted from the tag, directly after the two amounts and
    // before the three texts.
    EXPECT_TRUE(b.startsWith("BUDGET2\r\n 1 \r\n4210 \r\nMI   \r\n 800\r\n 750.5\r\n 12\r\n"));
    EXPECT_TRUE(b.endsWith(" 2 \r\nTrue\r\nFalse\r\nTrue\r\n"));
    const auto vorher = Budgetliste;
    // Each mark is turned round before loading. The file restores the first three; row 3, which it
    // does not contain, goes from true to false, so the loader also resets rows without a line.
    Budgetauswahl.Zeilen = {false, true, false, true};
    budget_laden(ordner(), QStringLiteral("Janu2024"), -1);
    ASSERT_EQ(Budget_Letzter, 1);
    ASSERT_EQ(Budgetliste.size(), 2);
    EXPECT_EQ(Budgetliste[0].Konto, vorher[0].Konto);
    EXPECT_DOUBLE_EQ(Budgetliste[0].BetragIst, 750.5);
    EXPECT_EQ(Budgetliste[1].Zeile, 3);
    EXPECT_EQ(Budgetliste[0].Text1, vorher[0].Text1);
    EXPECT_EQ(Budgetauswahl.Zeilen, (QList<bool>{true, false, true, false}));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

TEST_F(Nebendateien, BudgetAlteFassungen) {
    konto_eintragen(4, 10, QStringLiteral("4210"));
    // Two different values show where the row comes from. With Gliederung 1 below, the loaded
    // entry gets 9 from Art3 and not 7 from Art1.
    Kontentabelle[4][10].Art1 = 7;
    Kontentabelle[4][10].Art3 = 9;
    Budgetauswahl.LetzteZeile = 3;
    Budgetauswahl.Gliederung = 1;
    // Three rows only, while the file further down announces 4 as its last row.
    Budgetauswahl.Zeilen = QList<bool>(3, false);
    // Account and short code are written without padding here. The reader has to widen them to
    // five characters, which also lets the account be found in the chart.
    const QByteArray eintrag = "4210\r\nMI\r\n 100\r\n 0\r\n" + feld("a", 40) + "\r\n\r\n\r\n";
    // Tag BUDGET: no Zeile line, the row from the chart, the message to store again.
    datei_anlegen(QStringLiteral("Febr2024.BUD"), "BUDGET\r\n 0 \r\n" + eintrag + " 4 \r\nWahr\r\nTRUE\r\nTrue\r\n");
    // The old tag makes the loader look up the row in the chart, so the account must have been
    // entered before this call.
    budget_laden(ordner(), QStringLiteral("Febr2024"), -1);
    ASSERT_EQ(Budgetliste.size(), 1);
    EXPECT_EQ(Budgetliste[0].Konto, QStringLiteral("4210 "));
    EXPECT_EQ(Budgetliste[0].Zeile, 9);
    EXPECT_EQ(Budgetliste[0].Text1, text_fest(QStringLiteral("a"), 40));
    // "Wahr" selects, the capital word does not; rows beyond the list are skipped.
    EXPECT_EQ(Budgetauswahl.Zeilen, (QList<bool>{true, false, true}));
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Achtung ! Alte Version, bitte abspeichern !"));
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Neue Version !"));
    // Another BUDGET tag: no Zeile lines, no conversion, no message.
    meldungen_.leeren();
    // This file ends after its entry, without any selection lines, and is still accepted.
    datei_anlegen(QStringLiteral("Febr2024.BUD"), "BUDGET1\r\n 0 \r\n" + eintrag);
    budget_laden(ordner(), QStringLiteral("Febr2024"), -1);
    ASSERT_EQ(Budgetliste.size(), 1);
    // Art3 would have given 9; the 0 shows that the chart was not consulted for this tag.
    EXPECT_EQ(Budgetliste[0].Zeile, 0);
    EXPECT_EQ(Budgetliste[0].Konto, QStringLiteral("4210 "));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

TEST_F(Nebendateien, BudgetOhneMonatSchreibtNichts) {
    // The path is the bare folder prefix with no month name after it. The store refuses it, and
    // the check below makes sure that no file consisting only of the extension appeared.
    EXPECT_FALSE(budget_speichern(ordner()));
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Sie sollten das nächste mal einen Monat angeben !"));
    EXPECT_EQ(QDir(ordner()).entryList({QStringLiteral("*.BUD")}).size(), 0);
}

// The small lists belong to the client: without one, or at a path that is not a full one (an
// empty folder: the current folder), none is written, and the store's error box says why.
TEST_F(Nebendateien, OhneMandantOderVollenPfadWirdKeineGeschrieben) {
    // Name and writer of each list, so that a failing check can say which list it was.
    const struct {
        const char* liste;
        std::function<bool(const QString&)> speichern;
    } listen[] = {{"Vorbuchungen", vorbuchungen_schreiben},
                  {"Dauerbuchungen", dauerbuchungen_schreiben},
                  {"Debitoren", debitoren_schreiben},
                  {"Kreditoren", kreditoren_schreiben},
                  {"Afa", afa_schreiben},
                  {"Budget", budget_speichern}};
    // In the first case only the client is missing and the path is good; in the second it is the
    // reverse. Each message can thus be traced to one cause.
    const struct {
        const char* mandant;
        QString pfad;
        QString grund;
    } faelle[] = {{"", ordner() + QStringLiteral("LISTE"), QStringLiteral("Es ist kein Mandant gewählt.")},
                  {"FIRMA", QStringLiteral("LISTE"),
                   QStringLiteral("Das Verzeichnis der Datei ist nicht gesetzt (Datei-Pfade).")}};
    for (const auto& f : faelle) {
        // The client is read from a global, so it has to be set before the writers run.
        Mandantenkontext.Mandant = QString::fromLatin1(f.mandant);
        for (const auto& l : listen) {
            meldungen_.leeren();
            EXPECT_FALSE(l.speichern(f.pfad)) << l.liste << " " << f.mandant;
            ASSERT_EQ(meldungen_.meldungen().size(), 1) << l.liste << " " << f.mandant;
            EXPECT_TRUE(meldungen_.meldungen()[0].text.endsWith(f.grund))
                << meldungen_.meldungen()[0].text.toStdString();
        }
        // The pattern covers all six extensions as well as temporary or set-aside files whose
        // names begin with LISTE.
        EXPECT_EQ(QDir(ordner()).entryList({QStringLiteral("LISTE*")}, QDir::Files), QStringList()) << f.mandant;
        // A relative path would end up in the current folder, so that is searched too, hidden
        // files included. The check needs a current folder that is empty when the test begins.
        EXPECT_EQ(QDir::current().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList())
            << f.mandant;
    }
}

TEST_F(Nebendateien, FehlenderOrdnerGemeldetFehlendeDateiStill) {
    // A stale count that must be reset even when the folder does not exist.
    Debitoren_Letzter = 3;
    debitoren_laden(ordner() + QStringLiteral("fehlt/"), QStringLiteral("DEBITORE"), 1);
    EXPECT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(Debitoren_Letzter, 0);
    meldungen_.leeren();
    // The folder exists and only the file is missing, which is the normal state before the first
    // store and therefore gives no message.
    debitoren_laden(ordner(), QStringLiteral("DEBITORE"), 1);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

// A side file held by another program is named once as unreadable (not as damaged) and nothing
// of it is taken; a store over it keeps the unread bytes aside.
TEST_F(Nebendateien, GehalteneDateiWirdGenanntUndNichtGelesen) {
    Dauerbuchungen_Anzahl = 1;
    Dauerbuchungsliste[1] = {QStringLiteral("Miete"),
                             45300,
                             QStringLiteral("B"),
                             QStringLiteral("S"),
                             QStringLiteral("H"),
                             99.5,
                             QStringLiteral("A"),
                             QStringLiteral("B"),
                             QStringLiteral("C"),
                             45330,
                             4};
    const QString basis = ordner() + QStringLiteral("LISTE");
    ASSERT_TRUE(dauerbuchungen_schreiben(basis));
    const QByteArray gespeichert = datei_lesen(basis + QStringLiteral(".DBU"));
    {
        // A second opener in the same process stands in for the other program. Its lock ends with
        // this block, so the store further down can replace the file.
        Satzdatei andere;
        andere.oeffnen(basis + QStringLiteral(".DBU"), 1);
        // Shortens the wait for a lock while it lives, so the load gives up quickly instead of
        // waiting the full time.
        const KurzeSperrwartezeit kurz;
        andere.sperren();
        meldungen_.leeren();
        dauerbuchungen_laden(ordner(), QStringLiteral("LISTE"), 0);
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        const QString text = meldungen_.meldungen()[0].text;
        EXPECT_TRUE(text.contains(QStringLiteral("LISTE.DBU kann nicht gelesen werden"))) << text.toStdString();
        // The wording matters: a file in use may be perfectly sound, so the user must not be told
        // that it is damaged.
        EXPECT_FALSE(text.contains(QStringLiteral("beschädigt"))) << text.toStdString();
        EXPECT_EQ(Dauerbuchungen_Anzahl, 0);
        // The old amount of 99.5 is gone from memory too, so no stale entry can be taken for the
        // file's content.
        EXPECT_EQ(Dauerbuchungsliste[1].Betrag, 0);
    }
    meldungen_.leeren();
    // The list in memory is empty after the failed load, so this store replaces a file with one
    // entry by one with none. The entry survives only in the copy kept aside.
    ASSERT_TRUE(dauerbuchungen_schreiben(basis));
    EXPECT_EQ(datei_lesen(basis + QStringLiteral(".DBU.beschaedigt")), gespeichert);
}

TEST_F(Nebendateien, KontosatzLeeren) {
    konto_eintragen(3, 5, QStringLiteral("3000"), QStringLiteral("WA"));
    Kontentabelle[3][5].Art1 = 4;
    Kontentabelle[3][5].Art2 = 5;
    kontosatz_leeren(5, 3);
    const KontoSatz& k = Kontentabelle[3][5];
    EXPECT_EQ(k.Nummer, QStringLiteral("     "));
    EXPECT_EQ(k.Kurzzeichen, QStringLiteral("     "));
    EXPECT_EQ(k.Frei, 0);
    EXPECT_EQ(k.Art2, 0);
    // Art1 is not among the cleared fields and keeps its 4, while Art2 goes from 5 to 0.
    EXPECT_EQ(k.Art1, 4);
}

// Every number line of every side file (and its count) with inf, NaN or a number beyond any
// field: the file is reported as damaged once and nothing of it is taken; a store afterwards
// keeps the damaged file aside.
TEST_F(Nebendateien, BeschaedigteZahlenWerdenVorJederUmwandlungAbgelehnt) {
    // Describes one list for the loop below: its extension, how to store and load it, and a test
    // that neither its count nor an amount of its first entry was taken.
    struct Art {
        const char* endung;
        int kennzeilen;  // tag lines before the count
        std::function<bool(const QString&)> speichern;
        std::function<void(const QString&, const QString&)> laden;
        std::function<bool()> leer;
    };
    // Texts hold letters only, so every line that reads as a number is a number field.
    const auto fuellen = [] {
        // Gives each list one complete entry. It runs again before each load, so that an empty
        // list afterwards is the loader's doing, and before the final store.
        vorbuchungsliste_vorbelegen();
        Vorbuchungen_Letzter = 1;
        // The date is made of letters, since digits with a point such as 01.02 would match the
        // number pattern and be damaged as if they were a number field.
        Vorbuchungsliste[1] = {QStringLiteral("Miete"),
                               QStringLiteral("xx.yy"),
                               QStringLiteral("S"),
                               QStringLiteral("H"),
                               12.5,
                               QStringLiteral("A"),
                               QStringLiteral("B"),
                               QStringLiteral("C"),
                               1,
                               2,
                               3,
                               4};
        Dauerbuchungen_Anzahl = 1;
        Dauerbuchungsliste[1] = {QStringLiteral("Miete"),
                                 45300,
                                 QStringLiteral("B"),
                                 QStringLiteral("S"),
                                 QStringLiteral("H"),
                                 99.5,
                                 QStringLiteral("A"),
                                 QStringLiteral("B"),
                                 QStringLiteral("C"),
                                 45330,
                                 4};
        OffenerPostenSatz p;
        p.Anrede = p.Adressschluessel = p.PLZ = p.Name1 = p.Name2 = p.Titel = p.Strasse = p.Ort = QStringLiteral("X");
        p.Telefon = p.Telefax = p.Kundennummer = p.Bemerkung = p.KontoSoll = p.KontoHaben = QStringLiteral("Y");
        p.AusgleichSoll = p.AusgleichHaben = p.Beleg = p.Bemerkungen = QStringLiteral("Z");
        p.Forderungsdatum = 45300;
        p.Termin = 45330;
        p.Forderung = 100;
        p.Gezahlt = 50;
        p.Mahnstufe = 1;
        Debitoren_Letzter = Kreditoren_Letzter = 1;
        Debitorenliste[1] = Kreditorenliste[1] = p;
        Afa_Letzter = 1;
        Afaliste[1] = {
            QStringLiteral("PKW"), QStringLiteral("A"), QStringLiteral("B"), 45300, 30000, 6, 16.67, 5000, 0, -1, 0};
        Budget_Letzter = 0;
        Budgetliste = {
            BudgetSatz{QStringLiteral("K"), QStringLiteral("M"), 800, 750.5, QStringLiteral("T"), {}, {}, 3}};
        Budgetauswahl.LetzteZeile = 1;
        Budgetauswahl.Zeilen = {true, false};
    };
    const Art arten[] = {
        {".VOR", 1, vorbuchungen_schreiben, [](const QString& o, const QString& n) { vorbuchungen_laden(o, n, 0); },
         [] { return Vorbuchungen_Letzter == 0 && trimmen(Vorbuchungsliste[1].Name).isEmpty(); }},
        {".DBU", 2, dauerbuchungen_schreiben, [](const QString& o, const QString& n) { dauerbuchungen_laden(o, n, 0); },
         [] { return Dauerbuchungen_Anzahl == 0 && Dauerbuchungsliste[1].Betrag == 0; }},
        {".OPD", 1, debitoren_schreiben, [](const QString& o, const QString& n) { debitoren_laden(o, n, 0); },
         [] { return Debitoren_Letzter == 0 && Debitorenliste[1].Forderung == 0; }},
        {".OPK", 1, kreditoren_schreiben, [](const QString& o, const QString& n) { kreditoren_laden(o, n, 0); },
         [] { return Kreditoren_Letzter == 0 && Kreditorenliste[1].Forderung == 0; }},
        {".AFA", 1, afa_schreiben, [](const QString& o, const QString& n) { afa_laden(o, n, 0); },
         [] { return Afa_Letzter == 0 && Afaliste[1].Anschaffungswert == 0; }},
        {".BUD", 1, budget_speichern, [](const QString& o, const QString& n) { budget_laden(o, n, 0); },
         [] { return Budgetliste.isEmpty() && Budget_Letzter == 0; }},
    };
    // Recognizes a number as the files write it: optional minus, digits and points, optional
    // exponent. " .5" matches because no digit is required before the point; an empty text line
    // does not, as at least one character is needed.
    static const QRegularExpression zahlzeile(QStringLiteral("^\\s*-?[0-9.]+(E[-+]?[0-9]+)?\\s*$"));
    for (const Art& a : arten) {
        SCOPED_TRACE(a.endung);
        fuellen();
        const QString basis = ordner() + QStringLiteral("LISTE");
        const QString datei = basis + QString::fromLatin1(a.endung);
        ASSERT_TRUE(a.speichern(basis));
        // The sound lines serve as the pattern for all damaged versions of this file.
        const QList<QByteArray> gut = datei_lesen(datei).split('\n');
        int geprueft = 0;
        // Starts behind the tag lines. A tag such as 12 would also look like a number, but a
        // changed tag is refused without a message and would fail the check below.
        for (qsizetype z = a.kennzeilen; z < gut.size(); ++z) {
            if (!zahlzeile.match(QString::fromLatin1(gut[z].trimmed())).hasMatch()) continue;
            // Spellings of infinity and not-a-number, and 1e400, which has the form of a number
            // but exceeds the range of a double (about 1.8e308).
            for (const char* schlecht : {"inf", "NaN", "1e400", "-1.#INF"}) {
                // A fresh copy for each attempt, so exactly one line is wrong at a time and the
                // message can only be due to that line.
                QList<QByteArray> zeilen = gut;
                // The CR is put back, because the split and join at LF handle only the second half
                // of the line end.
                zeilen[z] = QByteArray(schlecht) + "\r";
                QFile f(datei);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                f.write(zeilen.join('\n'));
                f.close();
                fuellen();
                meldungen_.leeren();
                a.laden(ordner(), QStringLiteral("LISTE"));
                // Exactly one message: the damage is reported once for the file, not once per
                // field or entry.
                ASSERT_EQ(meldungen_.meldungen().size(), 1) << "Zeile " << z + 1 << ": " << schlecht;
                EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(QStringLiteral("beschädigt")));
                EXPECT_TRUE(a.leer()) << "Zeile " << z + 1 << ": " << schlecht;
                ++geprueft;
            }
        }
        // Guards against a loop that finds nothing to damage and passes without testing: at least
        // four number lines with four bad values each, 16 attempts.
        EXPECT_GE(geprueft, 4 * 4) << "number lines found";
        // Stored over, the damaged file is kept aside first.
        fuellen();
        meldungen_.leeren();
        ASSERT_TRUE(a.speichern(basis));
        EXPECT_TRUE(QFile::exists(datei + QStringLiteral(".beschaedigt")));
        ASSERT_TRUE(QFile::remove(datei + QStringLiteral(".beschaedigt")));
        // The sound file reads whole.
        a.laden(ordner(), QStringLiteral("LISTE"));
        // Shows that the test for an empty list can also fail, so its success above means
        // something.
        EXPECT_FALSE(a.leer());
    }
}

// Every side file a window stores amounts into, its table full and each amount the largest
// the window's boxes take (to the cent, either sign; the rate of an asset the largest number a
// free box takes): written, read back as at the next start, every row there with its amounts.
TEST_F(Nebendateien, GroessteBetraegeDerFensterJedeZeileZurueck) {
    // Odd numbers give the largest positive amount, even ones the largest negative. Calling it
    // with i and i + 1 for two fields of a row gives them opposite signs, so swapped fields are
    // noticed.
    const auto groesster = [](int i) { return i % 2 ? BETRAG_CENT_HOECHSTENS : -BETRAG_CENT_HOECHSTENS; };
    const auto name = [](int i) { return text_fest(QStringLiteral("Zeile %1").arg(i), 40); };
    Vorbuchungen_Letzter = VORBUCHUNGEN_MAX;
    Dauerbuchungen_Anzahl = DAUERBUCHUNGEN_MAX;
    Debitoren_Letzter = Kreditoren_Letzter = OFFENE_POSTEN_MAX;
    Afa_Letzter = AFA_MAX;
    Budget_Letzter = BUDGET_MAX;
    // One more than the maximum, because slot 0 counts as a row and the last index is BUDGET_MAX.
    Budgetliste.resize(BUDGET_MAX + 1);
    // Begins at 1, as slot 0 belongs to the preset empty entry.
    for (int i = 1; i <= VORBUCHUNGEN_MAX; ++i) {
        Vorbuchungsliste[size_t(i)].Name = name(i);
        Vorbuchungsliste[size_t(i)].Betrag = groesster(i);
    }
    for (int i = 1; i <= DAUERBUCHUNGEN_MAX; ++i) {
        Dauerbuchungsliste[size_t(i)].Name = name(i);
        Dauerbuchungsliste[size_t(i)].Betrag = groesster(i);
    }
    for (int i = 1; i <= OFFENE_POSTEN_MAX; ++i) {
        for (auto* liste : {&Debitorenliste, &Kreditorenliste}) {
            (*liste)[size_t(i)] = posten(name(i), 0);
            (*liste)[size_t(i)].Forderung = groesster(i);
            (*liste)[size_t(i)].Gezahlt = groesster(i + 1);
        }
    }
    for (int i = 0; i <= AFA_MAX; ++i) {
        Afaliste[size_t(i)].Objekt = name(i);
        Afaliste[size_t(i)].Anschaffungswert = groesster(i);
        Afaliste[size_t(i)].SatzDM = groesster(i + 1);
        Afaliste[size_t(i)].SatzProzent = i % 2 ? grundlage::ZAHLBOX_HOECHSTENS : -grundlage::ZAHLBOX_HOECHSTENS;
    }
    for (int i = 0; i <= BUDGET_MAX; ++i) {
        // Zero-filled to five digits, so row 7 becomes "00007": a different account text for each
        // row that already has the full width.
        Budgetliste[i].Konto = QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0'));
        Budgetliste[i].BetragSoll = groesster(i);
        Budgetliste[i].BetragIst = groesster(i + 1);
    }
    // Copies of all six lists, taken before they are emptied, are the measure for what the files
    // return.
    const auto vor = Vorbuchungsliste;
    const auto dauer = Dauerbuchungsliste;
    const auto debitoren = Debitorenliste;
    const auto kreditoren = Kreditorenliste;
    const auto afa = Afaliste;
    const auto budget = Budgetliste;
    ASSERT_TRUE(vorbuchungen_schreiben(ordner() + QStringLiteral("VORBUCHE")));
    ASSERT_TRUE(dauerbuchungen_schreiben(ordner() + QStringLiteral("DAUERBUC")));
    ASSERT_TRUE(debitoren_schreiben(ordner() + QStringLiteral("DEBITORE")));
    ASSERT_TRUE(kreditoren_schreiben(ordner() + QStringLiteral("KREDITOR")));
    ASSERT_TRUE(afa_schreiben(ordner() + QStringLiteral("AFALISTE")));
    ASSERT_TRUE(budget_speichern(ordner() + QStringLiteral("Janu2024")));

    listen_leeren();
    vorbuchungen_laden(ordner(), QStringLiteral("VORBUCHE"), 0);
    dauerbuchungen_laden(ordner(), QStringLiteral("DAUERBUC"), 0);
    debitoren_laden(ordner(), QStringLiteral("DEBITORE"), 0);
    kreditoren_laden(ordner(), QStringLiteral("KREDITOR"), 0);
    afa_laden(ordner(), QStringLiteral("AFALISTE"), 0);
    budget_laden(ordner(), QStringLiteral("Janu2024"), 0);
    // Also checked as a whole: none of the six loaders may take a largest amount for a damaged
    // number.
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    ASSERT_EQ(Vorbuchungen_Letzter, VORBUCHUNGEN_MAX);
    ASSERT_EQ(Dauerbuchungen_Anzahl, DAUERBUCHUNGEN_MAX);
    ASSERT_EQ(Debitoren_Letzter, OFFENE_POSTEN_MAX);
    ASSERT_EQ(Kreditoren_Letzter, OFFENE_POSTEN_MAX);
    ASSERT_EQ(Afa_Letzter, AFA_MAX);
    ASSERT_EQ(Budget_Letzter, BUDGET_MAX);
    ASSERT_EQ(Budgetliste.size(), BUDGET_MAX + 1);
    // One loop walks two tables, so it covers the whole of the second only as long as both maxima
    // are equal.
    for (int i = 1; i <= VORBUCHUNGEN_MAX; ++i) {
        EXPECT_EQ(Vorbuchungsliste[size_t(i)].Name, vor[size_t(i)].Name);
        // Compared exactly and not with a tolerance: the text in the file must hold enough digits
        // to give back the same double, to the last cent.
        EXPECT_EQ(Vorbuchungsliste[size_t(i)].Betrag, vor[size_t(i)].Betrag);
        EXPECT_EQ(Dauerbuchungsliste[size_t(i)].Name, dauer[size_t(i)].Name);
        EXPECT_EQ(Dauerbuchungsliste[size_t(i)].Betrag, dauer[size_t(i)].Betrag);
    }
    for (int i = 1; i <= OFFENE_POSTEN_MAX; ++i)
        for (const auto& [gelesen, vorher] : {std::pair{Debitorenliste[size_t(i)], debitoren[size_t(i)]},
                                              std::pair{Kreditorenliste[size_t(i)], kreditoren[size_t(i)]}}) {
            EXPECT_EQ(gelesen.Name1, vorher.Name1);
            EXPECT_EQ(gelesen.Forderung, vorher.Forderung);
            EXPECT_EQ(gelesen.Gezahlt, vorher.Gezahlt);
        }
    // Begins at 0, since assets and budget rows store slot 0 as an ordinary row.
    for (int i = 0; i <= AFA_MAX; ++i) {
        EXPECT_EQ(Afaliste[size_t(i)].Objekt, afa[size_t(i)].Objekt);
        EXPECT_EQ(Afaliste[size_t(i)].Anschaffungswert, afa[size_t(i)].Anschaffungswert);
        EXPECT_EQ(Afaliste[size_t(i)].SatzDM, afa[size_t(i)].SatzDM);
        EXPECT_EQ(Afaliste[size_t(i)].SatzProzent, afa[size_t(i)].SatzProzent);
    }
    for (int i = 0; i <= BUDGET_MAX; ++i) {
        EXPECT_EQ(Budgetliste[i].Konto, budget[i].Konto);
        EXPECT_EQ(Budgetliste[i].BetragSoll, budget[i].BetragSoll);
        EXPECT_EQ(Budgetliste[i].BetragIst, budget[i].BetragIst);
    }
}
