// The interim balance: the sides with their result row and group subtotals, equal to what
// the year-end closing computes on the same books; the interim-balance file of every version.
#include "abschlussjahr.h"

#include "closing/jahresabschluss.h"
#include "closing/zwischenbilanz.h"
#include "platform/dateien.h"

#include <QFile>

#include <map>

namespace {

class Zwischenbilanz : public AbschlussJahr {
protected:
    void TearDown() override {
        Zwischenbilanztabelle = ZwischenbilanztabelleSatz();
        AbschlussJahr::TearDown();
    }
    static const Bilanzzeile& zeile(int seite, int r) {
        return Zwischenbilanztabelle.seiten[size_t(seite)].zeilen[size_t(r)];
    }
    static int anzahl(int seite) { return Zwischenbilanztabelle.seiten[size_t(seite)].anzahl; }
    // The balance (Soll minus Haben) of every account row of sides 0..3 by account number.
    static std::map<QString, double> kontowerte() {
        std::map<QString, double> w;
        for (int seite = 0; seite <= ZWISCHENBILANZ_OHNE; ++seite)
            for (int r = 1; r <= anzahl(seite); ++r) {
                const Bilanzzeile& z = zeile(seite, r);
                if (z.Ebene == 0 && z.Summenkennung == -1 && !trimmen(z.Name).isEmpty())
                    w[trimmen(z.Text)] = z.Rechts - z.Links;
            }
        return w;
    }
};

TEST_F(Zwischenbilanz, GleichtDemJahresabschlussZeileFuerZeile) {
    jahr_buchen();
    zwischenbilanz_rechnen();
    EXPECT_FALSE(Zwischenbilanztabelle.Stempel.isEmpty());

    // The GuV side: revenues left, expenses right, the sub-accounts carried by 4200, the profit last.
    const struct {
        const char* text;
        double links, rechts, zwischensumme;
        int ebene;
    } guv[] = {
        {"Erträge", 0, 0, 5000, 4},
        {"        8400", 5000, 0, 0, 0},
        {"Aufwendungen", 0, 0, 3430.25, 4},  // ends at the result row
        {"        4000", 0, 2500, 0, 0},
        {"        4200", 0, 930.25, 0, 0},
        {"", 0, 1569.75, 0, 4},
    };
    ASSERT_EQ(anzahl(BILANZ_GUV), 6);
    for (int r = 1; r <= 6; ++r) {
        SCOPED_TRACE(r);
        const auto& e = guv[r - 1];
        EXPECT_EQ(zeile(BILANZ_GUV, r).Text, r == 6 ? QString() : text_fest(QString::fromUtf8(e.text), 45));
        EXPECT_DOUBLE_EQ(zeile(BILANZ_GUV, r).Links, e.links);
        EXPECT_DOUBLE_EQ(zeile(BILANZ_GUV, r).Rechts, e.rechts);
        EXPECT_DOUBLE_EQ(zeile(BILANZ_GUV, r).Zwischensumme, e.zwischensumme);
        EXPECT_EQ(zeile(BILANZ_GUV, r).Ebene, e.ebene);
    }
    EXPECT_EQ(rechts_trimmen(zeile(BILANZ_GUV, 6).Name), QStringLiteral("Gewinn"));
    EXPECT_EQ(Zwischenbilanztabelle.Gewinn, 1569.75);
    EXPECT_EQ(Zwischenbilanztabelle.Verlust, 0);

    // Subtotals end at the next title of the same or an outer level.
    EXPECT_EQ(trimmen(zeile(BILANZ_AKTIV, 1).Text), QStringLiteral("AKTIVA"));
    EXPECT_DOUBLE_EQ(zeile(BILANZ_AKTIV, 1).Zwischensumme, 14069.75);
    EXPECT_DOUBLE_EQ(zeile(BILANZ_AKTIV, 2).Zwischensumme, 3000);
    EXPECT_DOUBLE_EQ(zeile(BILANZ_AKTIV, 4).Zwischensumme, 11069.75);

    // Both GuV totals and both balance-sheet amounts balance.
    zwischenbilanz_salden_merken();
    EXPECT_DOUBLE_EQ(Zwischenbilanztabelle.GuV_links, 5000);
    EXPECT_DOUBLE_EQ(Zwischenbilanztabelle.GuV_rechts, 5000);
    EXPECT_DOUBLE_EQ(Zwischenbilanztabelle.Aktiva, 14069.75);
    EXPECT_DOUBLE_EQ(Zwischenbilanztabelle.Passiva, 14069.75);
    const std::map<QString, double> zwischen = kontowerte();
    EXPECT_EQ(zwischen.size(), 14u);  // every used account; sub-accounts and system accounts on the side "ohne"

    // The closing of the same books: every account's closing balance equals its interim row
    // (the system accounts, which the closing books through, have none of their own).
    const std::map<QString, QByteArray> vorher = buecher();
    Abschlussauftrag a;
    a.GuV = QStringLiteral("8020");
    a.SBK = QStringLiteral("8010");
    ASSERT_EQ(jahresabschluss_ausfuehren(a).ausgang, Abschlussausgang::Abgeschlossen);
    ASSERT_TRUE(schlusssalden_lesen());
    int verglichen = 0;
    for (const auto& [nummer, wert] : zwischen) {
        QString n = nummer;
        ASSERT_TRUE(konto_pruefen(n));
        if (abschlussart(kontozelle(Kontoposition.Klasse, Kontoposition.Slot)) == 3) continue;
        EXPECT_DOUBLE_EQ(wert, Schlusssalden[size_t(Kontoposition.Klasse)][size_t(Kontoposition.Slot)])
            << nummer.toStdString();
        ++verglichen;
    }
    EXPECT_EQ(verglichen, 11);
    // The interim computation itself wrote nothing.
    EXPECT_FALSE(vorher.count(QStringLiteral("ABSCHLUS.SBK")));
}

TEST_F(Zwischenbilanz, ErgebniszeileUndEigenkapital) {
    const struct {
        double ertrag, aufwand;
        const char* name;
        double links, rechts, gewinn, verlust;
    } faelle[] = {
        {800, 500, "Gewinn", 0, 300, 300, 0},
        {200, 500, "Verlust", 300, 0, 0, 300},
        {500, 500, "kein Gewinn/Verlust", 0, 0, 0, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Schlusssalden = {};
        Schlusssalden[8][40] = -f.ertrag;
        Schlusssalden[4][0] = f.aufwand;
        Schlusssalden[3][0] = -1000;  // EK
        zwischenbilanz_berechnen();
        const int n = anzahl(BILANZ_GUV);
        EXPECT_EQ(rechts_trimmen(zeile(BILANZ_GUV, n).Name), QString::fromUtf8(f.name));
        EXPECT_EQ(zeile(BILANZ_GUV, n).Links, f.links);
        EXPECT_EQ(zeile(BILANZ_GUV, n).Rechts, f.rechts);
        EXPECT_EQ(Zwischenbilanztabelle.Gewinn, f.gewinn);
        EXPECT_EQ(Zwischenbilanztabelle.Verlust, f.verlust);
        // The equity row on the PASSIV side shows the credit lowered by a loss, raised by a profit.
        EXPECT_EQ(Schlusssalden[3][0], -1000 - f.gewinn + f.verlust);
        EXPECT_EQ(zeile(BILANZ_PASSIV, 3).Links, 1000 + f.gewinn - f.verlust);
        EXPECT_EQ(trimmen(zeile(BILANZ_PASSIV, 3).Text), QStringLiteral("3000"));
    }
}

TEST_F(Zwischenbilanz, DateiKommtByteFuerByteZurueck) {
    jahr_buchen();
    zwischenbilanz_rechnen();
    const QString datei = programmordner() + QStringLiteral("vorab.SBK");
    ASSERT_TRUE(zwischenbilanz_schreiben(datei));
    const QByteArray bytes = datei_lesen(datei);

    // The head and the first GuV row, built apart from the writer.
    const QByteArray kopf =
        "VORAB-5.0\r\n" + Zwischenbilanztabelle.Stempel.toLatin1() + "\r\n 1569.75\r\n 0\r\n 6\r\n 7\r\n 5\r\n";
    ASSERT_TRUE(bytes.startsWith(kopf));
    const QByteArray ertraege = QByteArray("Ertr\xE4ge").append(QByteArray(45 - 7, ' ')) + "\r\n     \r\n" +
                                QByteArray(40, ' ') + "\r\n 0\r\n 0\r\n 5000\r\n 4\r\n-1\r\n";
    EXPECT_EQ(bytes.mid(kopf.size(), ertraege.size()), ertraege);
    EXPECT_EQ(bytes.count("\r\n"), 7 + (6 + 7 + 5) * 8);

    // Loaded into an emptied table it gives the same file again; side 3 is not touched.
    const int ohne = anzahl(ZWISCHENBILANZ_OHNE);
    Zwischenbilanztabelle = ZwischenbilanztabelleSatz();
    Zwischenbilanztabelle.seiten[ZWISCHENBILANZ_OHNE].anzahl = ohne;
    ASSERT_EQ(zwischenbilanz_lesen(datei), Zwischenbilanzladung::Gelesen);
    EXPECT_EQ(zwischenbilanz_inhalt(), bytes);
    EXPECT_EQ(anzahl(ZWISCHENBILANZ_OHNE), ohne);
    EXPECT_EQ(Abschlussstempel, Zwischenbilanztabelle.Stempel);
}

TEST_F(Zwischenbilanz, AeltereFremdeUndBeschaedigteDateien) {
    const QString datei = programmordner() + QStringLiteral("alt.SBK");
    const auto schreiben = [&](const QStringList& zeilen) { ASSERT_TRUE(textdatei_schreiben(datei, zeilen)); };
    // A row of the interim table before the load: fields an older file lacks keep these.
    Bilanzzeile vorher;
    vorher.Summenkennung = 7;
    vorher.Kurzzeichen = QStringLiteral("ALT");
    Zwischenbilanztabelle.seiten[BILANZ_AKTIV].zeilen[1] = vorher;

    // VORAB-4.0: seven lines a row, the subtotal mark stays.
    schreiben({"VORAB-4.0", "01.02.2024  10:00:00", " 5", " 0", " 0", " 1", " 0", "        1000", "KA   ", "Kasse",
               " 0", " 12.5", " 0", " 0"});
    ASSERT_EQ(zwischenbilanz_lesen(datei), Zwischenbilanzladung::Gelesen);
    EXPECT_EQ(anzahl(BILANZ_AKTIV), 1);
    EXPECT_EQ(zeile(BILANZ_AKTIV, 1).Kurzzeichen, QStringLiteral("KA   "));
    EXPECT_EQ(zeile(BILANZ_AKTIV, 1).Rechts, 12.5);
    EXPECT_EQ(zeile(BILANZ_AKTIV, 1).Summenkennung, 7);
    EXPECT_EQ(Zwischenbilanztabelle.Gewinn, 5);

    // VORAB-3.1: the row text and the left amount only.
    schreiben({"VORAB-3.1,x", "02.02.2024  10:00:00", " 0", " 6", " 0", " 1", " 0", "        1200", " 99"});
    ASSERT_EQ(zwischenbilanz_lesen(datei), Zwischenbilanzladung::Gelesen);
    EXPECT_EQ(zeile(BILANZ_AKTIV, 1).Text, QStringLiteral("        1200"));
    EXPECT_EQ(zeile(BILANZ_AKTIV, 1).Links, 99);
    EXPECT_EQ(zeile(BILANZ_AKTIV, 1).Kurzzeichen, QStringLiteral("KA   "));
    EXPECT_EQ(Zwischenbilanztabelle.Verlust, 6);

    // Another tag, counts beyond the table, a file cut short: nothing of it is taken over.
    const QByteArray stand = zwischenbilanz_inhalt();
    const struct {
        QStringList zeilen;
        Zwischenbilanzladung erwartet;
    } faelle[] = {
        {{"SBK1", "1000 ", " 5"}, Zwischenbilanzladung::Fremd},
        {{"VORAB-5.0", "x", " 1", " 0", " 0", " 3561", " 0"}, Zwischenbilanzladung::Beschaedigt},
        {{"VORAB-5.0", "x", " 1", " 0", " 0", "-1", " 0"}, Zwischenbilanzladung::Beschaedigt},
        {{"VORAB-5.0", "x", " 1", " 0", " 0", " 2", " 0", "        1000", "KA", "Kasse", " 1", " 0", " 0", " 0", "-1"},
         Zwischenbilanzladung::Beschaedigt},
        {{"VORAB-5.0", "x"}, Zwischenbilanzladung::Beschaedigt},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeilen.join(QLatin1Char('|')).toStdString());
        schreiben(f.zeilen);
        EXPECT_EQ(zwischenbilanz_lesen(datei), f.erwartet);
        EXPECT_EQ(zwischenbilanz_inhalt(), stand);
    }
    EXPECT_EQ(zwischenbilanz_lesen(programmordner() + QStringLiteral("fehlt.SBK")), Zwischenbilanzladung::Fehlt);
}

TEST(Zwischenbilanzname, EndungUndReservierterName) {
    const struct {
        const char *gewaehlt, *datei;
    } namen[] = {
        {"/a/b/VORAB.TXT", "/a/b/VORAB.SBK"},
        {"/a/b/vorab", "/a/b/vorab.SBK"},
        {"/a/b.d/vorab", "/a/b.d/vorab.SBK"},
        {"C:\\FIBU\\Juni.sbk", "C:/FIBU/Juni.SBK"},
    };
    for (const auto& n : namen)
        EXPECT_EQ(zwischenbilanz_dateiname(QString::fromLatin1(n.gewaehlt)), QString::fromLatin1(n.datei));
    EXPECT_TRUE(zwischenbilanz_name_reserviert(QStringLiteral("/x/2024/abschlus.sbk")));
    EXPECT_FALSE(zwischenbilanz_name_reserviert(QStringLiteral("/x/2024/ABSCHLUSS.SBK")));
}

}  // namespace
