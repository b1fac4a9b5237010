// Creating accounts: lowest free slot, the record at its offset, the account file's header,
// and the refusals.
#include "kontentest.h"

#include "accounts/kontenplan_pflege.h"
#include "accounts/konto_neu.h"
#include "books/kontodienste.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QDate>
#include <QFile>

namespace {
class KontoNeu : public KontenTest {
protected:
    // The base SetUp has to run first. The two accounts take slots 0 and 2 of class 1, which
    // leaves a gap at slot 1 for the search for the lowest free slot.
    void SetUp() override {
        KontenTest::SetUp();
        konto_eintragen(1, 0, QStringLiteral("1000"), QStringLiteral("BANK"));
        konto_eintragen(1, 2, QStringLiteral("1020"));
        jahr_anlegen();
    }
    static NeuesKonto eingabe(const QString& nummer, const QString& kurz) {
        NeuesKonto e;
        e.Nummer = nummer;
        e.Kurzzeichen = kurz;
        e.Namen1 = QStringLiteral("Kasse");
        // toInt gives 0 when the character is no digit, so "A100", "-DoB-" and an empty number all
        // propose class 0.
        e.Klasse = nummer.left(1).toInt();  // the first digit, as the window proposes it
        e.Art1 = 4;
        e.Art3 = 17;
        e.Steuer = true;
        e.Unterkonto = QStringLiteral("1000");
        e.UstZeilennummer = 33;
        e.UstSpalte = 1;
        e.Adressschluessel = QStringLiteral("MEIER");
        return e;
    }
};
}  // namespace

TEST_F(KontoNeu, NiedrigsterFreierPlatzMitSatzUndKopf) {
    // -1 is no valid index, so the checks below show that the call itself set both values.
    int klasse = -1, slot = -1;
    ASSERT_EQ(konto_anlegen(eingabe(QStringLiteral("1200"), QStringLiteral("KAS")), klasse, slot),
              Anlegeergebnis::angelegt);
    EXPECT_EQ(klasse, 1);
    EXPECT_EQ(slot, 1);
    EXPECT_EQ(aktuelle_klasse, 1);
    const QString heute = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    // The record is built by byte offsets, independent of the code that writes it. The offsets are
    // the file format: a changed field length would shift everything behind it. The word at 145 is
    // the Frei mark, 1 for an occupied cell.
    Bytes r(KONTOSATZ_LAENGE);
    r.text(0, 5, "1200").text(5, 5, "KAS").text(10, 40, "Kasse").text(50, 40, "").text(90, 40, "");
    r.text(130, 5, "1000").text(135, 8, heute.left(8).toLatin1()).i16(143, 0).i16(145, 1).i16(147, 4).i16(149, -1);
    r.i16(151, 17).text(153, 5, "").i16(176, 1).i16(178, 33).text(182, 40, "MEIER").text(222, 40, "").text(262, 40, "");
    // zellensatz turns class and slot into the record's place in the file, so this also proves
    // that the account was written at the right position.
    EXPECT_EQ(satz_bytes(QStringLiteral("fkonten.rel"), KONTOSATZ_LAENGE, zellensatz(1, 1)), r.daten());
    const QByteArray datei = inhalt(QStringLiteral("F1200.KON"));
    // A new account file consists of its header alone, which is as long as one record. That is how
    // a file without bookings can be told from one with them.
    ASSERT_EQ(datei.size(), KONTENBLATTSATZ_LAENGE);
    Bytes kopf(KONTENBLATTSATZ_LAENGE);
    kopf.text(0, 5, "").text(13, 9, "ZEL-VO").text(22, 5, heute.left(5).toLatin1()).text(27, 5, "");
    kopf.text(48, 40, (heute + QStringLiteral(": angelegt")).toLatin1()).text(88, 40, "").text(128, 40, "");
    // Eight text fields of five bytes each, from offset 182 up to 221. They are set apart because
    // they hold text padding, not zero bytes.
    for (int i = 0; i < 8; ++i) kopf.text(182 + 5 * i, 5, "");
    EXPECT_EQ(datei, kopf.daten());
    // The next one takes slot 3 (slot 2 is used); a typed class wins over the first digit.
    ASSERT_EQ(konto_anlegen(eingabe(QStringLiteral("1300"), QString()), klasse, slot), Anlegeergebnis::angelegt);
    EXPECT_EQ(slot, 3);
    NeuesKonto vier = eingabe(QStringLiteral("1210"), QString());
    // The number still begins with 1, so class 4 in the result can come only from this field.
    vier.Klasse = 4;
    ASSERT_EQ(konto_anlegen(vier, klasse, slot), Anlegeergebnis::angelegt);
    EXPECT_EQ(klasse, 4);
    EXPECT_EQ(slot, 0);
    ASSERT_EQ(konto_anlegen(eingabe(QStringLiteral("A100"), QString()), klasse, slot), Anlegeergebnis::angelegt);
    EXPECT_EQ(klasse, 0);  // no digit: class 0
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

TEST_F(KontoNeu, DoppelteUndUngueltigeWerdenAbgewiesen) {
    struct Fall {
        const char* nummer;
        const char* kurz;
        Anlegeergebnis ergebnis;
        int meldungen;
    };
    // A duplicate and an empty number are reported by the result alone; forbidden characters also
    // bring one message. The number becomes part of a file name, as in F1200.KON, so path signs,
    // dots and wildcards cannot be allowed in it.
    const Fall faelle[] = {
        {"1000", "X", Anlegeergebnis::nummer_vorhanden, 0},
        {"BANK", "X", Anlegeergebnis::nummer_vorhanden, 0},          // equals a short code
        {"1500", "1020", Anlegeergebnis::kurzzeichen_vorhanden, 0},  // short code equals a number
        {"1500", "BANK", Anlegeergebnis::kurzzeichen_vorhanden, 0},
        {"", "X", Anlegeergebnis::nummer_ungueltig, 0},
        {"12 3", "X", Anlegeergebnis::nummer_ungueltig, 1},
        {"12.3", "X", Anlegeergebnis::nummer_ungueltig, 1},
        {"12,3", "X", Anlegeergebnis::nummer_ungueltig, 1},
        {"../x", "X", Anlegeergebnis::nummer_ungueltig, 1},
        {"1*", "X", Anlegeergebnis::nummer_ungueltig, 1},
        {"1\\2", "X", Anlegeergebnis::nummer_ungueltig, 1},
        {"1500", "a/b", Anlegeergebnis::kurzzeichen_ungueltig, 1},
        {"1500", "a?", Anlegeergebnis::kurzzeichen_ungueltig, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.nummer);
        meldungen_.leeren();
        // Declared inside the loop, so no case sees values left by the one before.
        int klasse = -1, slot = -1;
        EXPECT_EQ(konto_anlegen(eingabe(QString::fromUtf8(f.nummer), QString::fromUtf8(f.kurz)), klasse, slot),
                  f.ergebnis);
        EXPECT_EQ(meldungen_.meldungen().size(), f.meldungen);
    }
    // No refusal may have taken the free slot or added to the list of two accounts.
    EXPECT_EQ(Kontentabelle[1][1].Frei, 0);
    EXPECT_EQ(kontenliste().size(), 2);
    // Two accounts may have a blank short code; "-DoB-" stays a valid number.
    int klasse = -1, slot = -1;
    // 1500 was refused above because of its short codes. That it is accepted now shows that the
    // refused attempts left no trace of the number.
    EXPECT_EQ(konto_anlegen(eingabe(QStringLiteral("1500"), QString()), klasse, slot), Anlegeergebnis::angelegt);
    EXPECT_EQ(konto_anlegen(eingabe(QStringLiteral("-DoB-"), QString()), klasse, slot), Anlegeergebnis::angelegt);
}

TEST_F(KontoNeu, VolleKlasseUndAlteKontodatei) {
    // Setting Frei in memory is enough to make the class look full, as the search for a slot goes
    // by this mark. No numbers are entered, so the duplicate check cannot be what refuses 5000.
    for (int s = 0; s < SLOTS; ++s) Kontentabelle[5][static_cast<size_t>(s)].Frei = 1;
    int klasse = -1, slot = -1;
    EXPECT_EQ(konto_anlegen(eingabe(QStringLiteral("5000"), QString()), klasse, slot), Anlegeergebnis::klasse_voll);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Konnte dieses Konto nicht anlegen !"));
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Fehler !"));
    EXPECT_EQ(meldungen_.meldungen()[0].stil, 48);

    // A file left over with only its header gets a new header; one with bookings is refused.
    QFile alt(pfad(QStringLiteral("F1700.KON")));
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    // The old date serves as a marker: if it is gone afterwards, the header was written anew and
    // not kept.
    alt.write(kontenblatt_kopf("01.01.2020"));
    alt.close();
    EXPECT_EQ(konto_anlegen(eingabe(QStringLiteral("1700"), QString()), klasse, slot), Anlegeergebnis::angelegt);
    EXPECT_EQ(inhalt(QStringLiteral("F1700.KON")).size(), KONTENBLATTSATZ_LAENGE);
    EXPECT_FALSE(inhalt(QStringLiteral("F1700.KON")).contains("01.01.2020"));

    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    // Header plus one further record, twice the length of an empty account file. The filling need
    // not be a readable booking for the file to count as used.
    alt.write(kontenblatt_kopf("01.01.2020") + QByteArray(KONTENBLATTSATZ_LAENGE, 'x'));
    alt.close();
    // QFile::copy does not overwrite an existing file, so the target has to be out of the way
    // first.
    QFile(pfad(QStringLiteral("F1800.KON"))).remove();
    ASSERT_TRUE(QFile::copy(pfad(QStringLiteral("F1700.KON")), pfad(QStringLiteral("F1800.KON"))));
    const QByteArray vorher = inhalt(QStringLiteral("F1800.KON"));
    meldungen_.leeren();
    EXPECT_EQ(konto_anlegen(eingabe(QStringLiteral("1800"), QString()), klasse, slot),
              Anlegeergebnis::kontodatei_belegt);
    EXPECT_EQ(meldungen_.meldungen().size(), 1);
    // The refusal must leave the file byte for byte as it was, since its bookings would otherwise
    // be lost.
    EXPECT_EQ(inhalt(QStringLiteral("F1800.KON")), vorher);
}

TEST_F(KontoNeu, OhneRechtNichts) {
    // Taking away this one right blocks creating, deleting and exchanging alike. The calls below
    // use accounts and cells that would otherwise be allowed.
    Zugriffsrechte.Benutzer[0].recht(3) = 0;
    int klasse = -1, slot = -1;
    EXPECT_EQ(konto_anlegen(eingabe(QStringLiteral("1200"), QString()), klasse, slot), Anlegeergebnis::kein_recht);
    EXPECT_EQ(Kontentabelle[1][1].Frei, 0);
    EXPECT_FALSE(konto_entfernen(1, 2));
    EXPECT_FALSE(konten_tauschen(1, 0, 1, 5));
    EXPECT_EQ(Kontentabelle[1][2].Frei, 1);
}

TEST_F(KontoNeu, SucheLoeschenUndTauschen) {
    // Adds 110 accounts, 2010 to 2119, in slots 10 to 119. With the two from SetUp there are 112,
    // more than the 101 hits a search returns.
    for (int s = 10; s < 120; ++s) konto_eintragen(2, s, QStringLiteral("2%1").arg(s, 3, 10, QLatin1Char('0')));
    EXPECT_EQ(kontensuche(QString()).size(), 101);
    EXPECT_EQ(kontensuche(QString()).first(), QStringLiteral("1000 "));
    // The search text is matched against the joined fixed-width fields: "1000 " followed by "BANK
    // " contains "0 BAN".
    EXPECT_EQ(kontensuche(QStringLiteral("0 BAN")), QStringList{QStringLiteral("1000 ")});  // across two fields
    EXPECT_TRUE(kontensuche(QStringLiteral("bank")).isEmpty());                             // case counts
    // With -1 the search returns short codes in place of numbers. The switch is global, so it is
    // set back right after the check.
    KONTO_ANZEIGE = -1;
    EXPECT_EQ(kontensuche(QStringLiteral("BANK")), QStringList{QStringLiteral("BANK ")});
    KONTO_ANZEIGE = 0;

    // Deleting: bookings refuse, a header-only file goes, a system account is refused.
    ASSERT_TRUE(
        buchen(QStringLiteral("1"), QStringLiteral("01.01"), QStringLiteral("1000"), QStringLiteral("1020"), 5));
    // Clears whatever the booking may have reported, so that the refusal alone is counted.
    meldungen_.leeren();
    EXPECT_FALSE(konto_entfernen(1, 0));
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text,
              QStringLiteral("Hier existieren schon Buchungen! Es ist kein löschen möglich!"));
    // The title joins both padded fields with a blank: "1000 ", then " ", then "BANK ".
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("1000  BANK "));
    konto_eintragen(1, 9, QStringLiteral("1090"));
    QFile f(pfad(QStringLiteral("F1090.KON")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kontenblatt_kopf("01.01.2024"));
    f.close();
    // Deleting asks first, and the answer is queued before the call. With no, both the account and
    // its file have to stay, so the same cell can be used for the yes that follows.
    meldungen_.antworten({ANTWORT_NEIN});
    EXPECT_FALSE(konto_entfernen(1, 9));
    EXPECT_TRUE(QFile::exists(pfad(QStringLiteral("F1090.KON"))));
    meldungen_.antworten({ANTWORT_JA});
    EXPECT_TRUE(konto_entfernen(1, 9));
    EXPECT_FALSE(QFile::exists(pfad(QStringLiteral("F1090.KON"))));
    EXPECT_EQ(Kontentabelle[1][9].Frei, 0);
    // The Frei word is zero in the file too. If it were cleared in memory alone, the account would
    // still count as occupied in fkonten.rel.
    EXPECT_EQ(satz_bytes(QStringLiteral("fkonten.rel"), KONTOSATZ_LAENGE, zellensatz(1, 9)).mid(145, 2),
              QByteArray(2, '\0'));
    // This account has no bookings and no account file here, so its refusal rests on the cell it
    // stands in.
    konto_eintragen(8, 1, QStringLiteral("8010"), QStringLiteral("SBK"));
    meldungen_.leeren();
    EXPECT_FALSE(konto_entfernen(8, 1));
    EXPECT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(Kontentabelle[8][1].Frei, 1);

    // Exchanging: system cells neither way, only in a normal year; the cells change whole.
    EXPECT_FALSE(tauschquelle_zulaessig(8, 0));
    EXPECT_FALSE(tauschquelle_zulaessig(8, 1));
    EXPECT_FALSE(tauschquelle_zulaessig(3, 0));
    EXPECT_TRUE(tauschquelle_zulaessig(1, 0));
    // An ordinary source does not help when the target is a system cell.
    EXPECT_FALSE(konten_tauschen(1, 0, 8, 2));
    // Blocks an exchange whose cells are both allowed, so the year's status alone decides. It has
    // to go back to 0 for the exchange that follows.
    Jahresstatus = 2;
    EXPECT_FALSE(konten_tauschen(1, 0, 1, 5));
    Jahresstatus = 0;
    // Account 1000 has had a booking since the deletion part above. That prevents deleting it but
    // not moving it to another cell.
    ASSERT_TRUE(konten_tauschen(1, 0, 4, 5));
    EXPECT_EQ(Kontentabelle[4][5].Nummer, QStringLiteral("1000 "));
    // Klasse travels with the account and stays 1, although the cell now lies in row 4. Code that
    // needs the position must go by the index and not by this field.
    EXPECT_EQ(Kontentabelle[4][5].Klasse, 1);
    EXPECT_EQ(Kontentabelle[1][0].Frei, 0);
}
