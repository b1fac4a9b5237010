// Every closing reader of whole account files and of FSALDEN.DAT with a file held by another
// program: one message that names the file, and no figure made of the files it could read.
#include "abschlussjahr.h"

#include "books/salden.h"
#include "closing/bab.h"
#include "closing/bilanzkennzahlen.h"
#include "closing/eroeffnung.h"
#include "closing/erfolgsauswertung.h"
#include "closing/kontostatistik.h"
#include "closing/zwischenbilanz.h"
#include "platform/satzdatei.h"

#include <QFile>

#include <functional>
#include <vector>

namespace {

class Lesefehler : public GebuchtesAbschlussJahr {
protected:
    // Holds the file as another program posting into it does.
    void halten(const QString& name) {
        andere_.oeffnen(pfad(name), name.endsWith(QStringLiteral(".DAT")) ? SALDOSATZ_LAENGE : KONTENBLATTSATZ_LAENGE);
        andere_.sperren();
    }
    // One message, naming the file.
    void einmal_gemeldet(const QString& name, const char* fall) {
        ASSERT_EQ(meldungen_.meldungen().size(), 1) << fall;
        EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(name))
            << fall << ": " << meldungen_.meldungen()[0].text.toStdString();
    }
    Satzdatei andere_;
    KurzeSperrwartezeit kurz_;
};

// Each closing reader of whole account files: what it is set to before, the reading (false:
// refused), and whether what it had stayed as it was.
struct Lesefall {
    const char* name;
    std::function<void()> vorher;
    std::function<bool()> lesen;
    std::function<bool()> unveraendert;
};

std::vector<Lesefall> lesefaelle() {
    return {
        {"Zwischenbilanz", [] { Schlusssalden[1][0] = 42; }, [] { return zwischenbilanz_rechnen(); },
         [] { return Schlusssalden[1][0] == 42 && Schlusssalden[1][20] == 0; }},
        {"Bilanzkennzahlen eines Monats", [] { Kennzahlenwerte.Summe_Aktiv = 42; },
         [] { return bilanzkennzahlen_rechnen(3); }, [] { return Kennzahlenwerte.Summe_Aktiv == 42; }},
        {"Erfolgsübersicht", [] {}, [] { return erfolgsuebersicht_fuellen() >= 0; },
         [] {
             for (const auto& monat : Erfolgsuebersicht)
                 for (const double v : monat)
                     if (v != 0) return false;
             return true;
         }},
        {"Erlösliste", [] {}, [] { return !vergleichsliste_berechnen(true).empty(); }, [] { return true; }},
        {"Tagesverlauf", [] {}, [] { return tagesverlauf_berechnen(50).maximum != 0; }, [] { return true; }},
        {"Monatsstatistik", [] {},
         [] {
             const Monatsstatistik m = monatsstatistik_rechnen(QStringLiteral("8400"));
             return m.gelesen || m.Skala != 0;
         },
         [] { return true; }},
        {"Jahresstatistik", [] {},
         [] {
             const Jahresstatistik j = jahresstatistik_rechnen(QStringLiteral("8400"));
             return j.gelesen || j.Skala != 0;
         },
         [] { return true; }},
        {"BAB",
         [] {
             BabTabelle = BabTabelleSatz();
             BabTabelle.anzahl = 2;
             BabTabelle.zeilen[1].Nummer = QStringLiteral("4000");
             BabTabelle.zeilen[2].Nummer = QStringLiteral("8400");
             BabTabelle.zeilen[2].Werte[1] = 42;
         },
         [] { return bab_berechnen(0); },
         [] { return BabTabelle.zeilen[1].Werte[0] == 0 && BabTabelle.zeilen[2].Werte[1] == 42; }},
    };
}

TEST_F(Lesefehler, EineGehalteneKontodateiGibtKeineTeilsummen) {
    halten(QStringLiteral("F8400.KON"));
    for (const Lesefall& f : lesefaelle()) {
        f.vorher();
        meldungen_.leeren();
        EXPECT_FALSE(f.lesen()) << f.name;
        einmal_gemeldet(QStringLiteral("F8400.KON"), f.name);
        EXPECT_TRUE(f.unveraendert()) << f.name;
    }
    // Free again, every reader counts the revenue account.
    andere_.entsperren();
    meldungen_.leeren();
    ASSERT_TRUE(zwischenbilanz_rechnen());
    EXPECT_EQ(Schlusssalden[8][40], -5000);
    ASSERT_TRUE(bab_berechnen(0));
    EXPECT_EQ(BabTabelle.zeilen[2].Werte[1], 5000);
    EXPECT_EQ(monatsstatistik_rechnen(QStringLiteral("8400")).Haben[3], 5000);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    BabTabelle = BabTabelleSatz();
}

TEST_F(Lesefehler, BilanzkennzahlenOhneLesbareSaldendatei) {
    Kennzahlenwerte.Summe_Aktiv = 42;
    halten(QStringLiteral("FSALDEN.DAT"));
    EXPECT_FALSE(bilanzkennzahlen_rechnen(0));
    einmal_gemeldet(QStringLiteral("FSALDEN.DAT"), "Bilanzkennzahlen");
    EXPECT_EQ(Kennzahlenwerte.Summe_Aktiv, 42);
    // The year-end closing does not close the year without its key figures.
    meldungen_.leeren();
    const auto vorher = buecher();
    EXPECT_EQ(jahresabschluss_ausfuehren(abschlussauftrag()).ausgang, Abschlussausgang::Abgewiesen);
    EXPECT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(buecher() == vorher);
    andere_.entsperren();
    EXPECT_TRUE(bilanzkennzahlen_rechnen(0));
    EXPECT_DOUBLE_EQ(Kennzahlenwerte.Summe_Aktiv, 14069.75);
}

TEST_F(Lesefehler, EroeffnungsbilanzMitGehaltenemEroeffnungskonto) {
    Jahresstatus = 2;
    JahrOffen = 0;
    const auto vorher = buecher();
    halten(QStringLiteral("F8000.KON"));
    Eroeffnungsabschluss e;
    QString fehler;
    EXPECT_FALSE(eroeffnungsbilanz_abschluss_buchen(QString(), QStringLiteral("01.01"), nullptr, e, fehler));
    EXPECT_TRUE(fehler.contains(QStringLiteral("F8000.KON"))) << fehler.toStdString();
    EXPECT_EQ(e.soll + e.haben, 0);
    EXPECT_EQ(Jahresstatus, 2);
    EXPECT_TRUE(buecher() == vorher);
}

// An account file whose last record was cut in the middle is damaged: every reader names it
// once and makes no figure of the books; the year-end closing is refused; cut back to whole
// records, the readers count it again.
TEST_F(Lesefehler, EineZerrisseneKontodateiGibtKeineTeilsummen) {
    QFile datei(pfad(QStringLiteral("F8400.KON")));
    const qint64 ganz = datei.size();
    ASSERT_TRUE(datei.open(QIODevice::Append));
    datei.write(QByteArray(KONTENBLATTSATZ_LAENGE / 2, 'x'));
    datei.close();
    const auto beschaedigt_gemeldet = [this](const char* fall) {
        einmal_gemeldet(QStringLiteral("F8400.KON ist beschädigt"), fall);
    };
    for (const Lesefall& f : lesefaelle()) {
        f.vorher();
        meldungen_.leeren();
        EXPECT_FALSE(f.lesen()) << f.name;
        beschaedigt_gemeldet(f.name);
        EXPECT_TRUE(f.unveraendert()) << f.name;
    }
    meldungen_.leeren();
    const auto vorher = buecher();
    EXPECT_EQ(jahresabschluss_ausfuehren(abschlussauftrag()).ausgang, Abschlussausgang::Abgewiesen);
    beschaedigt_gemeldet("Jahresabschluß");
    EXPECT_TRUE(buecher() == vorher);
    ASSERT_TRUE(datei.resize(ganz));
    meldungen_.leeren();
    ASSERT_TRUE(zwischenbilanz_rechnen());
    EXPECT_EQ(Schlusssalden[8][40], -5000);
    EXPECT_TRUE(jahresstatistik_rechnen(QStringLiteral("8400")).gelesen);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    BabTabelle = BabTabelleSatz();
}

}  // namespace
