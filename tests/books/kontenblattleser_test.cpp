// The walk through an account file (fields by name, lock, missing and unreadable files named
// in the outcome), the lock guard of the record files, and the closing backup whose mark
// could not be removed.
#include "jahrtest.h"

#include "books/buechersicherung.h"
#include "books/kontenblattleser.h"
#include "books/salden.h"
#include "platform/laufzeit.h"
#include "platform/satzdatei.h"

#include <QDir>
#include <QFile>

namespace {

class Kontenblattleser : public JahrTest {
protected:
    KurzeSperrwartezeit kurz_;
    void SetUp() override {
        JahrTest::SetUp();
        konto_eintragen(1, 0, QStringLiteral("1000"));
        konto_eintragen(8, 40, QStringLiteral("8400"));
        jahr_anlegen();
        meldungen_.leeren();
    }
    void anhaengen(const QString& nummer, const char* code, const char* datum, double soll, double haben) {
        QFile f(pfad(QStringLiteral("F") + nummer + QStringLiteral(".KON")));
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write(Bytes(KONTENBLATTSATZ_LAENGE).text(0, 5, code).text(22, 5, datum).f64(32, soll).f64(40, haben).daten());
    }
    // The account file held by another opener (as another program posting into it).
    static Satzdatei fremd_gesperrt(const QString& datei) {
        Satzdatei andere;
        andere.oeffnen(datei, KONTENBLATTSATZ_LAENGE);
        andere.sperren();
        return andere;
    }
};

TEST_F(Kontenblattleser, FelderNachNamenUndAbDemZweitenSatz) {
    anhaengen(QStringLiteral("1000"), "00000", "05.03", 100.25, 0);
    anhaengen(QStringLiteral("1000"), "01000", "31.12", 0, -7.5);
    QStringList gesehen;
    const Kontenblattergebnis e = konto_durchlaufen(
        QStringLiteral("1000"), Kontenblattsperre::lesend, Kontenblattfehlend::fehler,
        [&](const Kontenblattzeile& z) {
            int schluessel = 0, monat = 0;
            bool monat_ok = false;
            z.datumsschluessel(schluessel, monat, monat_ok);
            gesehen << QStringLiteral("%1 %2 %3 %4 %5 %6")
                           .arg(z.nummer)
                           .arg(z.buchungsartcode(), z.datum())
                           .arg(z.soll())
                           .arg(z.haben())
                           .arg(schluessel);
            EXPECT_EQ(z.hat_code("00000"), z.nummer == 2);
        },
        2);
    ASSERT_TRUE(e.ok);
    EXPECT_TRUE(e.vorhanden);
    EXPECT_EQ(e.saetze, 2);
    EXPECT_EQ(gesehen, QStringList({"2 00000 05.03 100.25 0 98", "3 01000 31.12 0 -7.5 403"}));
}

TEST_F(Kontenblattleser, FehlendGesperrtUndUnlesbarNennenDieDatei) {
    const QString datei = kontenblatt_pfad(QStringLiteral("2024"), QStringLiteral("8400"));
    int aufrufe = 0;
    const auto zaehlen = [&](const Kontenblattzeile&) { ++aufrufe; };

    // A missing file: no bookings, or error 53 when the caller wants one.
    Kontenblattergebnis e =
        konto_durchlaufen(QStringLiteral("4711"), Kontenblattsperre::lesend, Kontenblattfehlend::leer, zaehlen);
    EXPECT_TRUE(e.ok);
    EXPECT_FALSE(e.vorhanden);
    e = konto_durchlaufen(QStringLiteral("4711"), Kontenblattsperre::lesend, Kontenblattfehlend::fehler, zaehlen);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.fehlernummer, 53);

    {
        // Held by another program: the shared lock waits and gives up, the exclusive one at once.
        Satzdatei andere = fremd_gesperrt(datei);
        for (const Kontenblattsperre sperre : {Kontenblattsperre::lesend, Kontenblattsperre::ausschliesslich}) {
            e = kontenblatt_durchlaufen(datei, sperre, Kontenblattfehlend::leer, zaehlen);
            EXPECT_FALSE(e.ok);
            EXPECT_EQ(e.fehlernummer, 70);
            EXPECT_EQ(e.datei, datei);
            EXPECT_TRUE(e.meldung().contains(QStringLiteral("F8400.KON"))) << e.meldung().toStdString();
        }
    }
    EXPECT_EQ(aufrufe, 0);
    // Free again, the walk releases its lock when it ends: another opener can lock it.
    e = kontenblatt_durchlaufen(datei, Kontenblattsperre::ausschliesslich, Kontenblattfehlend::leer, zaehlen);
    EXPECT_TRUE(e.ok);
    EXPECT_EQ(aufrufe, 1);
    EXPECT_NO_THROW(fremd_gesperrt(datei));

    // A file that cannot be opened at all (a folder in its place) is an error, never "no bookings".
    ASSERT_TRUE(QFile::remove(datei));
    ASSERT_TRUE(QDir().mkdir(datei));
    e = konto_durchlaufen(QStringLiteral("8400"), Kontenblattsperre::lesend, Kontenblattfehlend::leer, zaehlen);
    EXPECT_FALSE(e.ok);
    EXPECT_NE(e.fehlernummer, 0);

    // Several failures are said once, each file named.
    Kontenblattfehler fehler;
    EXPECT_FALSE(fehler.nehmen(e));
    Kontenblattergebnis zweite;
    zweite.ok = false;
    zweite.datei = pfad(QStringLiteral("F1000.KON"));
    zweite.fehlernummer = 70;
    EXPECT_FALSE(fehler.nehmen(zweite));
    EXPECT_TRUE(fehler.nehmen(Kontenblattergebnis()));
    fehler.melden(QStringLiteral("Titel"), QStringLiteral("Es wird nichts gezeigt."));
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    const QString text = meldungen_.meldungen()[0].text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Die Kontodateien können nicht gelesen werden:"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("F8400.KON")));
    EXPECT_TRUE(text.contains(QStringLiteral("F1000.KON")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("\rEs wird nichts gezeigt.")));
}

TEST_F(Kontenblattleser, KontosummenEinerGesperrtenDateiSindKeineNullen) {
    anhaengen(QStringLiteral("8400"), "00000", "05.03", 0, 250);
    ASSERT_TRUE(kontosummen_berechnen(0, QStringLiteral("8400"), 0, 0, 1, 1, 31, 12));
    EXPECT_EQ(Kontosummen[1], 250);
    Satzdatei andere = fremd_gesperrt(kontenblatt_pfad(QStringLiteral("2024"), QStringLiteral("8400")));
    EXPECT_FALSE(kontosummen_berechnen(0, QStringLiteral("8400"), 0, 0, 1, 1, 31, 12));
    EXPECT_EQ(Kontosummen[1], 0);
    EXPECT_FALSE(Kontosummenfehler.ok);
    EXPECT_TRUE(Kontosummenfehler.datei.endsWith(QStringLiteral("F8400.KON")));
}

TEST_F(Kontenblattleser, SperrwacheGibtDieSperreAuchNachEinemFehlerFrei) {
    const QString datei = kontenblatt_pfad(QStringLiteral("2024"), QStringLiteral("1000"));
    Satzdatei d;
    d.oeffnen(datei, KONTENBLATTSATZ_LAENGE);
    const auto frei = [&] {
        Satzdatei andere;
        andere.oeffnen(datei, KONTENBLATTSATZ_LAENGE);
        try {
            andere.sperren();
            return true;
        } catch (const Laufzeitfehler&) {
            return false;
        }
    };
    EXPECT_THROW(
        {
            const Sperrwache w = Sperrwache::sperren_warten(d);
            EXPECT_FALSE(frei());
            throw Laufzeitfehler(61);
        },
        Laufzeitfehler);
    EXPECT_TRUE(frei());
    {
        // A record lock, moved to another guard, is released once, by the guard that holds it.
        Sperrwache a = Sperrwache::saetze_sperren(d, 1, 1);
        Sperrwache b = std::move(a);
        EXPECT_FALSE(a.haelt());
        a.freigeben();
        EXPECT_FALSE(frei());
    }
    EXPECT_TRUE(frei());
    {
        // A file closed under its guard has no lock left to release.
        const Sperrwache w = Sperrwache::sperren(d);
        d.schliessen();
    }
    EXPECT_TRUE(frei());
    // A lock handed on outlives its guard until its holder releases it.
    d.oeffnen(datei, KONTENBLATTSATZ_LAENGE);
    {
        Sperrwache w = Sperrwache::sperren_warten(d);
        w.ueberlassen();
        EXPECT_FALSE(w.haelt());
    }
    EXPECT_FALSE(frei());
    d.entsperren();
    EXPECT_TRUE(frei());
}

TEST_F(Kontenblattleser, EineNichtEntfernbareSicherungsmarkeHaeltDasJahrZu) {
    Buechersicherung sicherung(QStringLiteral("ABSCHLUSS.SIK"), QStringLiteral("Jahresabschluß"));
    QString fehler;
    ASSERT_TRUE(sicherung.anlegen(fehler)) << fehler.toStdString();
    anhaengen(QStringLiteral("1000"), "00000", "05.03", 1, 0);
    // The mark cannot be removed (a folder stands under its name).
    const QString marke = sicherung.ordner() + SICHERUNGSMARKE;
    ASSERT_TRUE(QFile::remove(marke));
    ASSERT_TRUE(QDir().mkpath(marke + QStringLiteral("/inhalt")));
    EXPECT_FALSE(sicherung.zurueckschreiben(fehler));
    EXPECT_TRUE(fehler.contains(SICHERUNGSMARKE)) << fehler.toStdString();
    // The books are back as before the change, and the surviving mark keeps the year shut,
    // said once with the file's name.
    EXPECT_EQ(inhalt(QStringLiteral("F1000.KON")).size(), KONTENBLATTSATZ_LAENGE);
    meldungen_.leeren();
    EXPECT_FALSE(unterbrochene_aenderungen_zuruecksetzen());
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(QDir::toNativeSeparators(marke)));
    EXPECT_TRUE(meldungen_.meldungen()[0].text.endsWith(QStringLiteral("Das Jahr wird nicht geöffnet.")));
    // Removed by hand, the year opens.
    ASSERT_TRUE(QDir(marke).removeRecursively());
    meldungen_.leeren();
    EXPECT_TRUE(unterbrochene_aenderungen_zuruecksetzen());
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

}  // namespace
