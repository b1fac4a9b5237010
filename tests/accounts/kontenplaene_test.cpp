// The ready charts SKR 03 and SKR 04 that the build puts beside the programs: read through
// the export chart's own reader, with their accounts, types and VAT flags.
#include "kontentest.h"

#include "accounts/kontenarten.h"
#include "accounts/kontenplan_tabelle.h"
#include "platform/laufzeit.h"

#include <QFile>
#include <QSet>

#include <vector>

namespace {

struct Bekanntes {
    const char* nummer;
    const char* name;
    const char* art;  // normal, Debitor, Kreditor, Bank, Kasse; nullptr: a system account
    bool ust;         // the booking window books VAT on it by the tax key
};

struct Plan {
    const char* datei;
    int konten;  // used cells, the four system accounts included
    const char* text;
    std::vector<Bekanntes> bekannt;
};

const Plan PLAENE[] = {
    {"SKR03.KPL",
     111,
     "SKR 03 - Standardkontenrahmen für kleine Firmen",
     {{"1000", "Kasse", "Kasse", false},
      {"1200", "Bank", "Bank", false},
      {"1400", "Forderungen aus Lieferungen und Leist.", "Debitor", false},
      {"1600", "Verbindlichkeiten aus Lieferungen u. L.", "Kreditor", false},
      {"1576", "Abziehbare Vorsteuer 19 %", "normal", false},
      {"1776", "Umsatzsteuer 19 %", "normal", false},
      {"8400", "Erlöse 19 % USt", "normal", true},
      {"3400", "Wareneingang 19 % Vorsteuer", "normal", true},
      {"8000", "Eröffnungsbilanz", nullptr, false}}},
    {"SKR04.KPL",
     111,
     "SKR 04 - Standardkontenrahmen für kleine Firmen",
     {{"1600", "Kasse", "Kasse", false},
      {"1800", "Bank", "Bank", false},
      {"1200", "Forderungen aus Lieferungen und Leist.", "Debitor", false},
      {"3300", "Verbindlichkeiten aus Lieferungen u. L.", "Kreditor", false},
      {"1406", "Abziehbare Vorsteuer 19 %", "normal", false},
      {"3806", "Umsatzsteuer 19 %", "normal", false},
      {"4400", "Erlöse 19 % USt", "normal", true},
      {"5400", "Wareneingang 19 % Vorsteuer", "normal", true},
      {"3000", "Eigenkapital", nullptr, false}}},
};

bool art_ist(const QString& art, const QString& kennung) {
    if (art == QLatin1String("Debitor")) return kennung_ist_debitor(kennung);
    if (art == QLatin1String("Kreditor")) return kennung_ist_kreditor(kennung);
    if (art == QLatin1String("Bank")) return kennung_ist_bank(kennung);
    if (art == QLatin1String("Kasse")) return kennung_ist_kasse(kennung);
    return kennung.trimmed() == KENNUNG_NORMAL;
}

}  // namespace

class Kontenplaene : public KontenTest {};

TEST_F(Kontenplaene, LadenMitIhrenKontenUndArten) {
    standardgliederung_anlegen();
    for (const Plan& p : PLAENE) {
        SCOPED_TRACE(p.datei);
        for (auto& klasse : Exportkontentabelle)
            for (auto& k : klasse) k = KontoSatz();
        QString name = QStringLiteral(ZELVO_PROGRAMMAUSGABE "/") + QString::fromLatin1(p.datei);
        ASSERT_TRUE(QFile::exists(name));
        meldungen_.leeren();
        ASSERT_TRUE(kontenplan_laden(name));
        EXPECT_TRUE(meldungen_.meldungen().isEmpty());
        EXPECT_EQ(Kontenplantext, QString::fromUtf8(p.text));

        // Every account: in the cell of its class, once, its types on lines of both
        // default structures.
        QSet<QString> nummern, kurzzeichen;
        int konten = 0;
        for (int klasse = 0; klasse < KLASSEN; ++klasse)
            for (int slot = 0; slot < SLOTS; ++slot) {
                const KontoSatz& k = Exportkontentabelle[size_t(klasse)][size_t(slot)];
                if (!k.ist_konto()) continue;
                ++konten;
                const QString nr = trimmen(k.Nummer);
                SCOPED_TRACE(nr.toStdString());
                EXPECT_EQ(k.Klasse, klasse);
                EXPECT_FALSE(nummern.contains(nr));
                EXPECT_FALSE(kurzzeichen.contains(trimmen(k.Kurzzeichen)));
                nummern << nr;
                kurzzeichen << trimmen(k.Kurzzeichen);
                EXPECT_GE(k.Art1, 0);
                EXPECT_LE(k.Art1, Gliederungen.gliederung[GLIEDERUNG_EINFACH].letzte_zeile);
                EXPECT_GE(k.Art3, 0);
                EXPECT_LE(k.Art3, Gliederungen.gliederung[GLIEDERUNG_KOMPLEX].letzte_zeile);
                EXPECT_FALSE(Gliederungen.gliederung[GLIEDERUNG_KOMPLEX].zeilen[size_t(k.Art3)].TEXT.trimmed().isEmpty());
            }
        EXPECT_EQ(konten, p.konten);

        for (const Bekanntes& b : p.bekannt) {
            SCOPED_TRACE(b.nummer);
            const KontoSatz* gefunden = nullptr;
            for (const auto& klasse : Exportkontentabelle)
                for (const KontoSatz& k : klasse)
                    if (k.ist_konto() && trimmen(k.Nummer) == QLatin1String(b.nummer)) gefunden = &k;
            ASSERT_NE(gefunden, nullptr);
            EXPECT_EQ(trimmen(gefunden->Namen1), QString::fromUtf8(b.name));
            EXPECT_EQ(gefunden->Art2, b.ust ? -1 : 0);
            if (!b.art) continue;  // the system accounts keep the types of a program start
            const QString art = QString::fromLatin1(b.art);
            EXPECT_TRUE(art_ist(art, Gliederungen.gliederung[GLIEDERUNG_EINFACH].zeilen[size_t(gefunden->Art1)].ART2));
            EXPECT_TRUE(art_ist(art, Gliederungen.gliederung[GLIEDERUNG_KOMPLEX].zeilen[size_t(gefunden->Art3)].ART2));
        }
    }
}

TEST_F(Kontenplaene, TabelleMitFehlerWirdAbgewiesen) {
    // A line of a structure that does not exist, or of another kind, stops the generator.
    const struct {
        const char* zeile;
        const char* grund;
    } faelle[] = {
        {"1000;KASSE;Kasse;Kasse;1. Bargeld;7. Tresor;", "keine Zeile der Standardgliederung"},
        {"1000;KASSE;Kasse;normal;1. Bargeld;3. Kasse;", "die Zeilen tragen nicht die Art normal"},
        {"1000;EBK;Kasse;Kasse;1. Bargeld;3. Kasse;", "EBK ist schon vergeben"},
        {"1000;KASSE;Kasse", "sieben Felder erwartet"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeile);
        const QString pfad = programmordner() + QStringLiteral("plan.txt");
        QFile d(pfad);
        ASSERT_TRUE(d.open(QIODevice::WriteOnly | QIODevice::Truncate));
        d.write(QByteArray("# Kopf\nTEXT;Probe\n") + f.zeile + "\n");
        d.close();
        QString fehler;
        EXPECT_FALSE(kontenplan_aus_tabelle(pfad, fehler));
        EXPECT_TRUE(fehler.endsWith(QString::fromUtf8(f.grund))) << fehler.toStdString();
        EXPECT_TRUE(fehler.contains(QStringLiteral(":3: "))) << fehler.toStdString();
    }
}
