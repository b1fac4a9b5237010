// The system accounts as the window takes them (checked positions, the moved account used
// by the closing) and the key figures of the year and of a month.
#include "abschlussjahr.h"

#include "books/jahreskopf.h"
#include "closing/bilanzkennzahlen.h"
#include "closing/jahresabschluss.h"
#include "closing/systemkonten.h"
#include "platform/laufzeit.h"

namespace {

// The chart as its records store it.
QByteArray kontenplan_bytes() {
    QByteArray b;
    // Class by class, slot by slot: the order is fixed, so two equal results mean that no cell's
    // stored record has changed, whichever field it might have been.
    for (const auto& klasse : Kontentabelle)
        for (const KontoSatz& k : klasse) b += k.satz().daten();
    return b;
}

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class Systemkontenwahl : public AbschlussJahr {};

TEST_F(Systemkontenwahl, ZeilenAusDenSystemkonten) {
    const Systemkontozeilen z = systemkonten_laden();
    // Numbers come back blank-padded to five characters, class and slot as plain decimals. Account
    // 8010 sits in class 8, slot 1.
    EXPECT_EQ(z[SYSTEMKONTO_EBK].Nummer, QStringLiteral("8000 "));
    EXPECT_EQ(z[SYSTEMKONTO_EBK].Klasse, QStringLiteral("8"));
    EXPECT_EQ(z[SYSTEMKONTO_EBK].Slot, QStringLiteral("0"));
    EXPECT_EQ(z[SYSTEMKONTO_GUV].Nummer, QStringLiteral("8020 "));
    EXPECT_EQ(z[SYSTEMKONTO_GUV].Kurzzeichen, QStringLiteral("GuV  "));
    EXPECT_EQ(z[SYSTEMKONTO_EK].Namen1, text_fest(QStringLiteral("Eigenkapital"), 40));
    EXPECT_EQ(z[SYSTEMKONTO_SBK].Slot, QStringLiteral("1"));
}

TEST_F(Systemkontenwahl, UnveraendertUebernommenSpeichertDasJahr) {
    const QByteArray kontenplan = kontenplan_bytes();
    // With the file gone beforehand, finding it afterwards proves that the takeover saved the year
    // even though no field was changed.
    QFile::remove(pfad(QStringLiteral("fkonten.dat")));
    QString fehler;
    ASSERT_TRUE(systemkonten_uebernehmen(systemkonten_laden(), fehler)) << fehler.toStdString();
    EXPECT_EQ(kontenplan_bytes(), kontenplan);
    EXPECT_TRUE(QFileInfo::exists(pfad(QStringLiteral("fkonten.dat"))));
}

TEST_F(Systemkontenwahl, EkVerschobenUndDerAbschlussBuchtDorthin) {
    // A copy, not a reference: the old cell is compared with it after the takeover.
    const KontoSatz alt = Kontentabelle[3][0];
    Systemkontozeilen z = systemkonten_laden();
    // The class stays 3; only slot and number change. The number is entered without its padding
    // and is expected back as "3050 ".
    z[SYSTEMKONTO_EK].Slot = QStringLiteral("5");
    z[SYSTEMKONTO_EK].Nummer = QStringLiteral("3050");
    QString fehler;
    ASSERT_TRUE(systemkonten_uebernehmen(z, fehler)) << fehler.toStdString();
    const KontoSatz& neu = Kontentabelle[3][5];
    EXPECT_EQ(neu.Nummer, QStringLiteral("3050 "));
    EXPECT_EQ(neu.Namen1, alt.Namen1);
    EXPECT_EQ(neu.Kurzzeichen, alt.Kurzzeichen);
    EXPECT_TRUE(neu.ist_konto());
    // The account type goes along with name and short code, so the new cell still counts as
    // capital.
    EXPECT_EQ(kontenart_index(neu), KAPITAL);
    // Moving copies the account: the old cell keeps its record byte for byte, and the chart then
    // holds both 3000 and 3050.
    EXPECT_EQ(Kontentabelle[3][0].satz().daten(), alt.satz().daten());
    EXPECT_EQ(Systemkonten.EK_Klasse, 3);
    EXPECT_EQ(Systemkonten.EK_Slot, 5);
    // Header record 37 carries the EK number on disk, so the move must show there as well as in
    // the tables. File 3 is closed again before the year is booked.
    kopfdatei_oeffnen();
    EXPECT_EQ(kopfsatz_lesen(37), QStringLiteral("3050 "));
    buecherdatei_schliessen(3);

    // The short code "EK" now names two accounts; the old one keeps its own, so the number wins.
    Kontentabelle[3][0].Kurzzeichen = QStringLiteral("EKA  ");
    jahr_buchen();
    // Only GuV and SBK are named here. The capital account has to come from the moved system
    // account, which is what the last booking checks.
    Abschlussauftrag a;
    a.GuV = QStringLiteral("8020");
    a.SBK = QStringLiteral("8010");
    ASSERT_EQ(jahresabschluss_ausfuehren(a).ausgang, Abschlussausgang::Abgeschlossen);
    const QByteArray journal = inhalt(QStringLiteral("FJOURNAL.KON"));
    // Journal records have a fixed length, so skipping fourteen of them lands on the fifteenth,
    // the booking of the result. A profit debits GuV and credits the capital account.
    const JournalSatz ergebnis = JournalSatz::aus_satz(Satz(journal.mid(14 * JOURNALSATZ_LAENGE, JOURNALSATZ_LAENGE)));
    EXPECT_EQ(ergebnis.Soll, QStringLiteral("8020 "));
    EXPECT_EQ(ergebnis.Haben, QStringLiteral("3050 "));
    EXPECT_EQ(ergebnis.Betrag, 1569.75);
}

TEST_F(Systemkontenwahl, UngueltigeEingabenWerdenAbgewiesen) {
    // Each case spoils one system account and names a fragment of the message it must produce.
    // Cell 1/20 is refused because 1200 already occupies it, cell 8/0 because EBK claims it, and
    // number 8000 for GuV because EBK bears it.
    const struct {
        const char* name;
        int zeile;
        const char *klasse, *slot, *nummer;
        const char* meldung;
    } faelle[] = {
        {"Klasse zu groß", SYSTEMKONTO_EK, "10", "0", "3000", "Konten-Klasse"},
        {"Zeile keine Zahl", SYSTEMKONTO_EK, "3", "x", "3000", "Klassen-Zeile"},
        {"Zeile negativ", SYSTEMKONTO_SBK, "8", "-1", "8010", "Klassen-Zeile"},
        {"zweimal dieselbe Zelle", SYSTEMKONTO_EK, "8", "0", "3000", "derselben Zeile"},
        {"Zelle eines anderen Kontos", SYSTEMKONTO_EK, "1", "20", "3000", "bereits das Konto 1200"},
        {"Nummer eines anderen Kontos", SYSTEMKONTO_EK, "3", "0", "1200", "anderes Konto"},
        {"leere Nummer", SYSTEMKONTO_GUV, "8", "2", "", "keine gültige"},
        {"Nummer mit Trenner", SYSTEMKONTO_GUV, "8", "2", "80/2", "keine gültige"},
        {"gleiche Nummern", SYSTEMKONTO_GUV, "8", "2", "8000", "dieselbe Konto-Nr."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const QByteArray kontenplan = kontenplan_bytes();
        const SystemkontenSatz vorher = Systemkonten;
        // Loaded afresh in each round, so the bad fields of one case don't reach the next.
        Systemkontozeilen z = systemkonten_laden();
        z[size_t(f.zeile)].Klasse = QString::fromLatin1(f.klasse);
        z[size_t(f.zeile)].Slot = QString::fromLatin1(f.slot);
        z[size_t(f.zeile)].Nummer = QString::fromLatin1(f.nummer);
        QString fehler;
        EXPECT_FALSE(systemkonten_uebernehmen(z, fehler));
        EXPECT_TRUE(fehler.contains(QString::fromUtf8(f.meldung))) << fehler.toStdString();
        // A refusal must leave no trace: the chart's bytes and the system account slots are the
        // same as before the call.
        EXPECT_EQ(kontenplan_bytes(), kontenplan);
        EXPECT_EQ(Systemkonten.EK_Slot, vorher.EK_Slot);
        EXPECT_EQ(Systemkonten.SBK_Slot, vorher.SBK_Slot);
    }
    // Two system accounts may change places.
    Systemkontozeilen z = systemkonten_laden();
    // EBK then asks for 8/1 and SBK for 8/0. Both cells are occupied, but by an account that is
    // itself moving away, so the rule against occupied cells must not apply.
    std::swap(z[SYSTEMKONTO_EBK].Slot, z[SYSTEMKONTO_SBK].Slot);
    QString fehler;
    EXPECT_TRUE(systemkonten_pruefen(z, fehler)) << fehler.toStdString();
}

class Kennzahlen : public AbschlussJahr {};

TEST_F(Kennzahlen, GanzesJahrAusDerSaldendatei) {
    jahr_buchen();
    // Set before the computation, which adds the result to it: 1000 + 1569.75 = 2569.75.
    Kennzahlenwerte.Altes_Eigenkapital = 1000;
    bilanzkennzahlen_rechnen(0);
    const KennzahlenwerteSatz& w = Kennzahlenwerte;
    EXPECT_DOUBLE_EQ(w.Summe_Aktiv, 14069.75);
    EXPECT_DOUBLE_EQ(w.Summe_Passiv, 12500);
    EXPECT_DOUBLE_EQ(w.Ertraege, 5000);
    EXPECT_DOUBLE_EQ(w.Aufwendungen, 2500);  // sub-accounts (type line "Unterkonto") count in none
    // The two sides give the result: 14069.75 - 12500 = 1569.75. Income less expenses would give
    // 2500, as the sub-accounts' 800 and 130.25 are missing from the expenses above.
    EXPECT_DOUBLE_EQ(w.Gewinn_Verlust, 1569.75);
    EXPECT_DOUBLE_EQ(w.Neues_Eigenkapital, 2569.75);
    EXPECT_DOUBLE_EQ(w.Bank, 11069.75);
    // Keeps the sign of a credit balance, whereas the liabilities side as a whole is shown
    // positive.
    EXPECT_DOUBLE_EQ(w.Verbindlichkeiten_kurz, -2500);
    EXPECT_DOUBLE_EQ(w.Kasse, 0);
}

TEST_F(Kennzahlen, OhneBuchungenBleibenNullen) {
    bilanzkennzahlen_rechnen(0);
    const KennzahlenwerteSatz& w = Kennzahlenwerte;
    EXPECT_EQ(w.Aufwendungen, 0);
    EXPECT_EQ(w.Altes_Eigenkapital, 0);
    EXPECT_EQ(w.Neues_Eigenkapital, 0);
    EXPECT_EQ(w.Gewinn_Verlust, 0);
    EXPECT_EQ(w.Summe_Aktiv + w.Summe_Passiv + w.Ertraege, 0);
}

TEST_F(Kennzahlen, MonatAusDenKontenblaetternOhneDieSaldendatei) {
    jahr_buchen();
    // Taken before the month is computed, to show that a month's figures leave the stored balances
    // of the year alone.
    const QByteArray salden = inhalt(QStringLiteral("FSALDEN.DAT"));
    bilanzkennzahlen_rechnen(3);
    EXPECT_DOUBLE_EQ(Kennzahlenwerte.Summe_Aktiv, 5000);  // 1200 +4000, 1400 +1000
    EXPECT_DOUBLE_EQ(Kennzahlenwerte.Ertraege, 5000);
    EXPECT_DOUBLE_EQ(Kennzahlenwerte.Bank, 5000);
    EXPECT_EQ(inhalt(QStringLiteral("FSALDEN.DAT")), salden);
    // Argument 0 means the whole year. Its total returns after the month's run, so nothing of
    // March is left in it.
    bilanzkennzahlen_rechnen(0);
    EXPECT_DOUBLE_EQ(Kennzahlenwerte.Summe_Aktiv, 14069.75);
}

TEST_F(Kennzahlen, GeschlossenesJahrBehaeltSeineWerte) {
    // A closed year has status -1; status 2 must block the computation in the same way.
    for (const int16_t status : {int16_t(-1), int16_t(2)}) {
        Jahresstatus = status;
        // A marker value: if it survives the call, the computation stopped before writing this
        // figure.
        Kennzahlenwerte.Summe_Aktiv = 42;
        meldungen_.leeren();
        bilanzkennzahlen_rechnen(5);
        EXPECT_EQ(Kennzahlenwerte.Summe_Aktiv, 42);
        // Must stop the test when it fails, since first() needs a non-empty list.
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        EXPECT_EQ(meldungen_.meldungen().first().titel, QStringLiteral("Bilanzkennzahlen"));
        EXPECT_TRUE(meldungen_.meldungen().first().text.startsWith(QStringLiteral("Jahresabschluß wurde bereits")));
    }
}

}  // namespace
