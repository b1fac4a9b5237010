// The year-end closing of the small client: the closing-balance file byte for byte, every
// closing booking's journal record field by field, the balances after it, the year state
// and the header; the refusals before the first booking, and a closing that fails half-way
// (a write that fails) leaving every books file as it was.
#include "abschlussjahr.h"

#include "books/buchen.h"
#include "books/salden.h"
#include "closing/jahresabschluss.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "platform/satzdatei.h"

#include <QProcess>

namespace {

// A second program that holds the whole account file of an account until it is let go or ended.
KINDAUFGABE(kontenblatt_sperren) {
    Satzdatei d;
    d.oeffnen(argumente.value(0), KONTENBLATTSATZ_LAENGE, false);
    d.sperren();
    melden_und_warten("gesperrt");
    return 0;
}

struct Journalerwartung {
    const char *beleg, *soll, *haben;
    double betrag;
    const char *text2, *text3;
};

// The closing bookings of the fixture year, in journal order.
const Journalerwartung ABSCHLUSSBUCHUNGEN[] = {
    {"JA-UNT", "4200 ", "4210 ", 800.00, "4200 ", "/Miete"},
    {"JA-UNT", "4200 ", "4220 ", 130.25, "4200 ", "/Strom"},
    {"JA-GUV", "8020 ", "4000 ", 2500.00, "8020 ", "/Wareneingang"},
    {"JA-GUV", "8020 ", "4200 ", 930.25, "8020 ", "/Raumkosten"},
    {"JA-GUV", "8400 ", "8020 ", 5000.00, "Erlöse", "/8020 "},
    {"JA-GUV", "8020 ", "3000 ", 1569.75, "8020 ", "/Eigenkapital"},
    {"JA-SBK", "8010 ", "0200 ", 3000.00, "8010 ", "/Betriebsausstattung"},
    {"JA-SBK", "8010 ", "1000 ", 349.75, "8010 ", "/Kasse"},
    {"JA-SBK", "8010 ", "1200 ", 9720.00, "8010 ", "/Bank"},
    {"JA-SBK", "8010 ", "1400 ", 1000.00, "8010 ", "/Forderungen"},
    {"JA-SBK", "1600 ", "8010 ", 2500.00, "Verbindlichkeiten", "/8010 "},
    {"JA-SBK", "3000 ", "8010 ", 11569.75, "Eigenkapital", "/8010 "},
};

class Jahresabschluss : public GebuchtesAbschlussJahr {
protected:
    static Abschlussauftrag auftrag() {
        Abschlussauftrag a;
        a.GuV = QStringLiteral("8020");
        a.SBK = QStringLiteral("SBK");
        a.Datum = QStringLiteral("31.12");
        return a;
    }
    // Every file of the year as it was, and no copy left behind.
    void unveraendert(const std::map<QString, QByteArray>& vorher) const {
        const auto nachher = buecher();
        ASSERT_EQ(nachher.size(), vorher.size());
        for (const auto& [name, bytes] : vorher) {
            ASSERT_TRUE(nachher.count(name)) << name.toStdString();
            EXPECT_TRUE(nachher.at(name) == bytes) << name.toStdString();
        }
        EXPECT_EQ(Jahresstatus, 0);
    }
    // Starts the second program that locks the account file of the account.
    void sperre_starten(QProcess& sperre, const char* konto) const {
        sperre.start(testprogramm_pfad(), {QStringLiteral("--kindprozess"), QStringLiteral("kontenblatt_sperren"),
                                           pfad(QStringLiteral("F%1.KON").arg(QLatin1String(konto)))});
        ASSERT_TRUE(zeile_abwarten(sperre, "gesperrt")) << sperre.readAllStandardError().toStdString();
    }
    QString letzte_meldung() const {
        return meldungen_.meldungen().isEmpty() ? QString() : meldungen_.meldungen().last().text;
    }
};

TEST_F(Jahresabschluss, SchliesstDasJahr) {
    const Abschlussergebnis e = jahresabschluss_ausfuehren(auftrag());
    ASSERT_EQ(e.ausgang, Abschlussausgang::Abgeschlossen) << e.meldung.toStdString();
    EXPECT_EQ(e.buchungen, 12);

    // ABSCHLUS.SBK: every used account, slot 0..330 outside, class 0..9 inside.
    const QByteArray sbk = QByteArray("SBK1\r\n") +
                           "1000 \r\n 349.75\r\n3000 \r\n-11569.75\r\n4000 \r\n 2500\r\n8000 \r\n 0\r\n"
                           "8010 \r\n 0\r\n8020 \r\n-1569.75\r\n"
                           "0200 \r\n 3000\r\n1200 \r\n 9720\r\n4200 \r\n 930.25\r\n"
                           "4210 \r\n 800\r\n4220 \r\n 130.25\r\n"
                           "1400 \r\n 1000\r\n8400 \r\n-5000\r\n1600 \r\n-2500\r\n";
    EXPECT_EQ(inhalt(QStringLiteral("ABSCHLUS.SBK")), sbk);

    // The journal: the nine bookings of the year, then the closing bookings.
    const QByteArray journal = inhalt(QStringLiteral("FJOURNAL.KON"));
    ASSERT_EQ(journal.size(), (9 + 12) * JOURNALSATZ_LAENGE);
    std::map<QString, int> saetze;  // records of each account file: header and bookings
    for (int i = 0; i < 9; ++i) {
        const JournalSatz j = JournalSatz::aus_satz(Satz(journal.mid(i * JOURNALSATZ_LAENGE, JOURNALSATZ_LAENGE)));
        saetze[j.Soll] = saetze.count(j.Soll) ? saetze[j.Soll] + 1 : 2;
        saetze[j.Haben] = saetze.count(j.Haben) ? saetze[j.Haben] + 1 : 2;
    }
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        const Journalerwartung& w = ABSCHLUSSBUCHUNGEN[i];
        const QString soll = QString::fromLatin1(w.soll), haben = QString::fromLatin1(w.haben);
        saetze[soll] = saetze.count(soll) ? saetze[soll] + 1 : 2;
        saetze[haben] = saetze.count(haben) ? saetze[haben] + 1 : 2;
        const JournalSatz j =
            JournalSatz::aus_satz(Satz(journal.mid((9 + i) * JOURNALSATZ_LAENGE, JOURNALSATZ_LAENGE)));
        EXPECT_EQ(j.SollSatznummer, saetze[soll]);
        EXPECT_EQ(j.HabenSatznummer, saetze[haben]);
        EXPECT_EQ(j.Beleg, text_fest(QString::fromLatin1(w.beleg), 9));
        EXPECT_EQ(j.Datum, QStringLiteral("31.12"));
        EXPECT_EQ(j.Soll, soll);
        EXPECT_EQ(j.Haben, haben);
        EXPECT_EQ(j.Betrag, w.betrag);
        EXPECT_EQ(j.Text1, text_fest(QStringLiteral("Jahresabschluß: ") + soll + QLatin1Char('/') + haben, 40));
        EXPECT_EQ(j.Text2, text_fest(QString::fromUtf8(w.text2), 40));
        EXPECT_EQ(j.Text3, text_fest(QString::fromUtf8(w.text3), 40));
        EXPECT_EQ(j.Splittkennung, 0);
        EXPECT_EQ(j.Markierung, 0);
        EXPECT_EQ(j.Frei1 + j.Frei2 + j.Frei5, 0);
        EXPECT_EQ(j.Frei3 + j.Frei4, 0.0);
        for (int s = 0; s < 8; ++s) {
            EXPECT_EQ(j.Splittkonten[size_t(s)], s == 0 ? soll : s == 4 ? haben : QString(5, QLatin1Char(' ')));
            EXPECT_EQ(j.Splittbetraege[size_t(s)], s == 0 || s == 4 ? w.betrag : 0.0);
        }
        // Both account-file records carry the closing kind.
        for (const QString& konto : {soll, haben}) {
            const Satz k(
                satz_bytes(QStringLiteral("F%1.KON").arg(trimmen(konto)), KONTENBLATTSATZ_LAENGE, saetze[konto]));
            EXPECT_EQ(k.text(0, 5), QStringLiteral("00010"));
            EXPECT_EQ(k.text(13, 9), text_fest(QString::fromLatin1(w.beleg), 9));
        }
    }

    // Every account nets to zero; the closing-balance account is balanced.
    for (int klasse = 0; klasse < KLASSEN; ++klasse)
        for (int slot = 0; slot < SLOTS; ++slot) {
            if (!Kontentabelle[size_t(klasse)][size_t(slot)].ist_konto()) continue;
            const SaldoSatz s = saldo(klasse, slot);
            EXPECT_EQ(s.SummeSoll, s.SummeHaben) << klasse << "/" << slot;
            EXPECT_EQ(s.SaldoSoll + s.SaldoHaben, 0.0) << klasse << "/" << slot;
        }
    EXPECT_EQ(saldo(8, 1).SummeSoll, 14069.75);

    // The year is closed and stored with its key figures, computed before the closing.
    EXPECT_EQ(Jahresstatus, -1);
    kopfdatei_oeffnen();
    EXPECT_EQ(kopfsatz_lesen(13), QStringLiteral("-1"));
    EXPECT_EQ(kopfsatz_lesen(36), QStringLiteral("8020 "));
    EXPECT_EQ(kopfsatz_lesen(38), QStringLiteral("8010 "));
    EXPECT_EQ(kopfsatz_lesen(25), QStringLiteral(" 14069.75"));
    EXPECT_EQ(kopfsatz_lesen(26), QStringLiteral(" 12500"));
    EXPECT_EQ(kopfsatz_lesen(16), QStringLiteral(" 1569.75"));
    EXPECT_EQ(kopfsatz_lesen(18), QStringLiteral(" 1569.75"));
    EXPECT_EQ(kopfsatz_lesen(19), QStringLiteral(" 0"));
    EXPECT_EQ(kopfsatz_lesen(27), QStringLiteral(" 5000"));
    EXPECT_EQ(kopfsatz_lesen(28), QStringLiteral(" 2500"));
    EXPECT_EQ(kopfsatz_lesen(29), QStringLiteral("-2500"));
    EXPECT_EQ(kopfsatz_lesen(33), QStringLiteral(" 11069.75"));
    buecherdatei_schliessen(3);
    EXPECT_FALSE(Abschlussstempel.isEmpty());

    // A second closing is refused and writes nothing.
    const auto vorher = buecher();
    EXPECT_EQ(jahresabschluss_ausfuehren(auftrag()).ausgang, Abschlussausgang::Abgewiesen);
    EXPECT_EQ(buecher(), vorher);
}

TEST_F(Jahresabschluss, VerlustGehtInsEigenkapitalImSoll) {
    ASSERT_TRUE(buchen("10", "30.06", "4000", "1200", 6000));
    ASSERT_EQ(jahresabschluss_ausfuehren(auftrag()).ausgang, Abschlussausgang::Abgeschlossen);
    const QByteArray journal = inhalt(QStringLiteral("FJOURNAL.KON"));
    // The result booking: Soll EK, Haben GuV, EK shown by its name.
    const JournalSatz j = JournalSatz::aus_satz(Satz(journal.mid((10 + 5) * JOURNALSATZ_LAENGE, JOURNALSATZ_LAENGE)));
    EXPECT_EQ(j.Soll, QStringLiteral("3000 "));
    EXPECT_EQ(j.Haben, QStringLiteral("8020 "));
    EXPECT_EQ(j.Betrag, 4430.25);
    EXPECT_EQ(j.Text2, text_fest(QStringLiteral("Eigenkapital"), 40));
    EXPECT_EQ(j.Text3, text_fest(QStringLiteral("/8020 "), 40));
    EXPECT_EQ(Schlusssalden[8][2], 4430.25);
}

TEST_F(Jahresabschluss, EinGewaehltesGuvKontoWirdSystemkonto) {
    konto(8, 3, "8030", "GV2", "Ergebnis", SYSTEM);
    jahr_anlegen();
    jahr_buchen();
    Abschlussauftrag a = auftrag();
    a.GuV = QStringLiteral("GV2");
    ASSERT_EQ(jahresabschluss_ausfuehren(a).ausgang, Abschlussausgang::Abgeschlossen);
    EXPECT_EQ(Systemkonten.GuV_Klasse, 8);
    EXPECT_EQ(Systemkonten.GuV_Slot, 3);
    EXPECT_EQ(Schlusssalden[8][3], -1569.75);
}

// Refusals before the first booking: the message names the cause, every file stays.
TEST_F(Jahresabschluss, PruefungenVorDerErstenBuchung) {
    const struct {
        const char* name;
        std::function<void(Abschlussauftrag&)> vorbereiten;
        const char* meldung;
    } faelle[] = {
        {"Hauptkonto fehlt", [](Abschlussauftrag&) { Kontentabelle[4][21].Unterkonto = QStringLiteral("4299 "); },
         "4299"},
        {"EK fehlt", [](Abschlussauftrag&) { Systemkonten.EK_Slot = 5; }, "Eigenkapitalkonto"},
        {"SBK fehlt",
         [](Abschlussauftrag& a) {
             a.SBK = QStringLiteral("XX");
             Systemkonten.SBK_Slot = 9;
         },
         "XX"},
        {"Datum", [](Abschlussauftrag& a) { a.Datum = QStringLiteral("32.12"); }, "32.12"},
        {"Jahr nicht offen", [](Abschlussauftrag&) { Jahresstatus = 2; }, "nicht zum Buchen"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto vorher = buecher();
        const SystemkontenSatz systemkonten = Systemkonten;
        const KontoSatz miete = Kontentabelle[4][21];
        Abschlussauftrag a = auftrag();
        f.vorbereiten(a);
        meldungen_.leeren();
        const Abschlussergebnis e = jahresabschluss_ausfuehren(a);
        EXPECT_EQ(e.ausgang, Abschlussausgang::Abgewiesen);
        EXPECT_EQ(e.buchungen, 0);
        EXPECT_TRUE(letzte_meldung().contains(QString::fromUtf8(f.meldung))) << letzte_meldung().toStdString();
        EXPECT_EQ(meldungen_.meldungen().last().titel, QStringLiteral("Jahresabschluß"));
        Jahresstatus = 0;
        unveraendert(vorher);
        Systemkonten = systemkonten;
        Kontentabelle[4][21] = miete;
    }
}

TEST_F(Jahresabschluss, GesperrtesKontenblattVorDemBeginn) {
    const auto vorher = buecher();
    QProcess sperre;
    sperre_starten(sperre, "1200");
    const Abschlussergebnis e = jahresabschluss_ausfuehren(auftrag());
    sperre.kill();
    sperre.waitForFinished();
    EXPECT_EQ(e.ausgang, Abschlussausgang::Abgewiesen);
    EXPECT_TRUE(e.meldung.contains(QStringLiteral("1200"))) << e.meldung.toStdString();
    unveraendert(vorher);
}

TEST_F(Jahresabschluss, FehlerNachDerHaelfteStelltDieBuecherWiederHer) {
    const auto vorher = buecher();
    const KennzahlenwerteSatz kennzahlen = Kennzahlenwerte;
    // The closing holds the books for its whole run, so no other program can take a file
    // from it half-way; a write that fails (a full disk) after the eleventh booking stands
    // for any failure of the last one.
    Abschlussauftrag mit_fehler = auftrag();
    mit_fehler.Fortschritt = [&](int nummer, const QString&) {
        if (nummer == 11) satzdatei_testfehler_setzen(0, 61);
    };
    const Abschlussergebnis e = jahresabschluss_ausfuehren(mit_fehler);
    satzdatei_testfehler_setzen(-1, 0);
    EXPECT_TRUE(satzdatei_testfehler_ausgeloest());
    EXPECT_EQ(e.ausgang, Abschlussausgang::Zurueckgesetzt);
    EXPECT_EQ(e.buchungen, 11);
    EXPECT_TRUE(e.meldung.contains(QStringLiteral("JA-SBK 3000/8010"))) << e.meldung.toStdString();
    EXPECT_TRUE(letzte_meldung().contains(QStringLiteral("das Jahr bleibt offen")));
    unveraendert(vorher);
    EXPECT_EQ(Systemkonten.GuV_Slot, 2);
    EXPECT_EQ(Kennzahlenwerte.Summe_Aktiv, kennzahlen.Summe_Aktiv);

    // Once the disk takes the writes again the closing goes through.
    EXPECT_EQ(jahresabschluss_ausfuehren(auftrag()).ausgang, Abschlussausgang::Abgeschlossen);
}

TEST_F(Jahresabschluss, AbschlussbuchenOhneJahresende) {
    Abschlussdatum = QStringLiteral("30.12");
    EXPECT_TRUE(jahresabschluss_buchen(QStringLiteral("8020"), QStringLiteral("8010")));
    Abschlussdatum = QStringLiteral("31.12");
    EXPECT_EQ(Jahresstatus, 0);
    const JournalSatz j = JournalSatz::aus_satz(
        Satz(inhalt(QStringLiteral("FJOURNAL.KON")).mid(9 * JOURNALSATZ_LAENGE, JOURNALSATZ_LAENGE)));
    EXPECT_EQ(j.Datum, QStringLiteral("30.12"));
    EXPECT_TRUE(QFileInfo::exists(pfad(QStringLiteral("ABSCHLUS.SBK"))));
}

}  // namespace
