// The ready charts SKR 03 and SKR 04 that the build puts beside the programs: read through
// the export chart's own reader, with their accounts, types and VAT flags.
#include "kontentest.h"

#include "erwartung.h"
#include "accounts/kontenarten.h"
#include "accounts/kontenplan_tabelle.h"
#include "books/jahr_anlegen.h"
#include "platform/laufzeit.h"

#include <QFile>
#include <QSet>

#include <vector>

namespace {

// One account whose loaded record is compared field by field. The rows in PLAENE are initialised
// by position, so the order of these members is fixed by them, and a row may stop early and take
// the defaults for the rest.
struct Bekanntes {
    const char* nummer;
    const char* name;
    const char* art;                    // normal, Debitor, Kreditor, Bank, Kasse; nullptr: a system account
    bool ust;                           // the booking window books VAT on it by the tax key
    int ust_zeile = 0, ust_spalte = 0;  // the line and column of the VAT return (0: none)
    // Number of the account that the record's Erloeskonto must name, 8736 for 8400 in SKR 03.
    const char* erloeskonto = "";
};

struct Plan {
    const char* datei;
    int konten;  // used cells, the four system accounts included
    const char* text;
    std::vector<Bekanntes> bekannt;
};

// Both charts list the same roles under different numbers. The purchase accounts 3400 and 5400
// carry the VAT flag without a line of the return, so a flag alone does not imply an entry there.
// The text is UTF-8 because of the umlauts; numbers and file names are plain ASCII.
const Plan PLAENE[] = {
    {"SKR03.KPL",
     112,
     "SKR 03 - Standardkontenrahmen für kleine Firmen",
     {{"1000", "Kasse", "Kasse", false},
      {"1200", "Bank", "Bank", false},
      {"1400", "Forderungen aus Lieferungen und Leist.", "Debitor", false},
      {"1600", "Verbindlichkeiten aus Lieferungen u. L.", "Kreditor", false},
      {"1576", "Abziehbare Vorsteuer 19 %", "normal", false, 62, 1},
      {"1571", "Abziehbare Vorsteuer 7 %", "normal", false, 62, 1},
      {"1776", "Umsatzsteuer 19 %", "normal", false, 44, 1},
      {"1771", "Umsatzsteuer 7 %", "normal", false, 37, 1},
      {"8400", "Erlöse 19 % USt", "normal", true, 44, 0, "8736"},
      {"8300", "Erlöse 7 % USt", "normal", true, 37, 0, "8731"},
      {"3400", "Wareneingang 19 % Vorsteuer", "normal", true},
      {"8000", "Eröffnungsbilanz", nullptr, false}}},
    {"SKR04.KPL",
     112,
     "SKR 04 - Standardkontenrahmen für kleine Firmen",
     {{"1600", "Kasse", "Kasse", false},
      {"1800", "Bank", "Bank", false},
      {"1200", "Forderungen aus Lieferungen und Leist.", "Debitor", false},
      {"3300", "Verbindlichkeiten aus Lieferungen u. L.", "Kreditor", false},
      {"1406", "Abziehbare Vorsteuer 19 %", "normal", false, 62, 1},
      {"1401", "Abziehbare Vorsteuer 7 %", "normal", false, 62, 1},
      {"3806", "Umsatzsteuer 19 %", "normal", false, 44, 1},
      {"3801", "Umsatzsteuer 7 %", "normal", false, 37, 1},
      {"4400", "Erlöse 19 % USt", "normal", true, 44, 0, "4736"},
      {"4300", "Erlöse 7 % USt", "normal", true, 37, 0, "4731"},
      {"5400", "Wareneingang 19 % Vorsteuer", "normal", true},
      {"3000", "Eigenkapital", nullptr, false}}},
};

// Tells whether a structure line's marker fits the kind named in the table. A kind other than the
// four tested by name falls through to the normal marker, so a misspelt kind is checked as normal.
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
    // Art1 and Art3 are line indexes into Gliederungen, so the structures must stand before an
    // account can be checked against them.
    standardgliederung_anlegen();
    for (const Plan& p : PLAENE) {
        SCOPED_TRACE(p.datei);
        // The table is global and survives a pass of the loop. Emptying it keeps records of SKR 03
        // from counting towards the 112 cells of SKR 04 or answering its lookups.
        for (auto& klasse : Exportkontentabelle)
            for (auto& k : klasse) k = KontoSatz();
        QString name = QStringLiteral(ZELVO_PROGRAMMAUSGABE "/") + QString::fromLatin1(p.datei);
        ASSERT_TRUE(QFile::exists(name));
        // Drops earlier messages, so that the check below sees just those raised by this load.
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
                // Both lookups come before the inserts; the other way round each account would
                // find itself and fail.
                EXPECT_FALSE(nummern.contains(nr));
                EXPECT_FALSE(kurzzeichen.contains(trimmen(k.Kurzzeichen)));
                nummern << nr;
                kurzzeichen << trimmen(k.Kurzzeichen);
                EXPECT_GE(k.Art1, 0);
                // letzte_zeile is itself a permitted index. Art1 points into the simple structure
                // and Art3 into the complex one, and the two must not be swapped.
                EXPECT_LE(k.Art1, Gliederungen.gliederung[GLIEDERUNG_EINFACH].letzte_zeile);
                EXPECT_GE(k.Art3, 0);
                EXPECT_LE(k.Art3, Gliederungen.gliederung[GLIEDERUNG_KOMPLEX].letzte_zeile);
                EXPECT_FALSE(
                    Gliederungen.gliederung[GLIEDERUNG_KOMPLEX].zeilen[size_t(k.Art3)].TEXT.trimmed().isEmpty());
            }
        EXPECT_EQ(konten, p.konten);

        for (const Bekanntes& b : p.bekannt) {
            SCOPED_TRACE(b.nummer);
            const KontoSatz* gefunden = nullptr;
            // The search does not stop at a hit, which makes no difference because the numbers
            // were checked to be unique above.
            for (const auto& klasse : Exportkontentabelle)
                for (const KontoSatz& k : klasse)
                    if (k.ist_konto() && trimmen(k.Nummer) == QLatin1String(b.nummer)) gefunden = &k;
            ASSERT_NE(gefunden, nullptr);
            EXPECT_EQ(trimmen(gefunden->Namen1), QString::fromUtf8(b.name));
            // Art2 stores the VAT flag as -1 for set and 0 for clear, not as 1.
            EXPECT_EQ(gefunden->Art2, b.ust ? -1 : 0);
            EXPECT_EQ(gefunden->UStKennung, b.ust_zeile);
            EXPECT_EQ(gefunden->UStSpalte, b.ust_spalte);
            if (!b.art) continue;  // a system account keeps the fields the table does not set
            EXPECT_EQ(trimmen(gefunden->Erloeskonto), QLatin1String(b.erloeskonto));
            const QString art = QString::fromLatin1(b.art);
            // The kind has to agree in both structures: 1200 in SKR 03 must sit on a bank line by
            // Art1 and again by Art3.
            EXPECT_TRUE(art_ist(art, Gliederungen.gliederung[GLIEDERUNG_EINFACH].zeilen[size_t(gefunden->Art1)].ART2));
            EXPECT_TRUE(art_ist(art, Gliederungen.gliederung[GLIEDERUNG_KOMPLEX].zeilen[size_t(gefunden->Art3)].ART2));
        }

        // Equity on the liabilities side of both structures, EBK, SBK and GuV on the
        // system lines; every revenue account with VAT (its corrections aside) and every
        // VAT account tied to a line of the VAT return.
        const auto seite = [](const KontoSatz& k) {
            // The pair holds the side in the simple structure first, then the side in the complex
            // one.
            return std::pair{Gliederungen.gliederung[GLIEDERUNG_EINFACH].zeilen[size_t(k.Art1)].ART3,
                             Gliederungen.gliederung[GLIEDERUNG_KOMPLEX].zeilen[size_t(k.Art3)].ART3};
        };
        const SystemkontenSatz& s = Systemkonten;
        EXPECT_EQ(seite(Exportkontentabelle[size_t(s.EK_Klasse)][size_t(s.EK_Slot)]),
                  (std::pair<int16_t, int16_t>{1, 1}));
        for (const auto& [klasse, slot] : {std::pair{s.EBK_Klasse, s.EBK_Slot}, std::pair{s.SBK_Klasse, s.SBK_Slot},
                                           std::pair{s.GuV_Klasse, s.GuV_Slot}})
            EXPECT_EQ(seite(Exportkontentabelle[size_t(klasse)][size_t(slot)]), (std::pair<int16_t, int16_t>{3, 3}));
        // Collected in a full pass of its own, since a correction account may lie in an earlier
        // cell than the revenue account naming it. In SKR 03, 8400 puts 8736 into the set, and the
        // next loop then skips 8736.
        QSet<QString> berichtigungen;
        for (const auto& klasse : Exportkontentabelle)
            for (const KontoSatz& k : klasse)
                if (k.ist_konto()) berichtigungen << trimmen(k.Erloeskonto);
        for (const auto& klasse : Exportkontentabelle)
            for (const KontoSatz& k : klasse) {
                if (!k.ist_konto() || berichtigungen.contains(trimmen(k.Nummer))) continue;
                const QString name = trimmen(k.Namen1);
                // The name test is case-sensitive and asks for the short form: "Erlöse 19 % USt"
                // matches, "Wareneingang 19 % Vorsteuer" does not, although both carry the flag.
                const bool erloes = k.Art2 == -1 && seite(k).second == 2 && name.contains(QStringLiteral("USt"));
                // The trailing space and the percent sign limit this to accounts for one rate,
                // such as "Umsatzsteuer 19 %".
                const bool steuer = name.startsWith(QStringLiteral("Umsatzsteuer ")) && name.contains(QLatin1Char('%'));
                const bool vorsteuer = name.startsWith(QStringLiteral("Abziehbare Vorsteuer"));
                if (erloes || steuer || vorsteuer) EXPECT_NE(k.UStKennung, 0) << name.toStdString();
            }
    }
}

// The ready charts the build puts beside the programs byte for byte as
// tests/testdaten/kontenplan/ holds them: a change of their tables or of the generator shows
// as a change of these files.
TEST_F(Kontenplaene, DateienWieErwartet) {
    for (const Plan& p : PLAENE) {
        const QString datei = QString::fromLatin1(p.datei);
        // Opened without text mode, so line endings are compared unconverted.
        QFile f(QStringLiteral(ZELVO_PROGRAMMAUSGABE "/") + datei);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << p.datei;
        EXPECT_TRUE(wie_erwartet(f.readAll(), QStringLiteral("kontenplan/") + datei));
    }
}

TEST_F(Kontenplaene, TabelleMitFehlerWirdAbgewiesen) {
    // A line of a structure that does not exist, or of another kind, stops the generator.
    const struct {
        // Fields are split by semicolons and a trailing one counts as a further, blank field: the
        // first row has seven, the rows for 8400 have ten, and "1000;KASSE;Kasse" has three and is
        // refused.
        const char* zeile;
        // Only the end of the message is compared, as the position in the file comes before it.
        const char* grund;
    } faelle[] = {
        {"1000;KASSE;Kasse;Kasse;1. Bargeld;7. Tresor;", "keine Zeile der Standardgliederung"},
        {"1000;KASSE;Kasse;normal;1. Bargeld;3. Kasse;", "die Zeilen tragen nicht die Art normal"},
        {"1000;EBK;Kasse;Kasse;1. Bargeld;3. Kasse;", "EBK ist schon vergeben"},
        {"1000;KASSE;Kasse", "sieben oder zehn Felder erwartet"},
        {"8400;ERL;Erlöse;normal;2. sonstige Erträge;1. Umsatzerlöse;X;62;1;",
         "diese Spalte der Umsatzsteuererklärung nimmt keine Konten auf"},
        {"8400;ERL;Erlöse;normal;2. sonstige Erträge;1. Umsatzerlöse;X;44;3;",
         "keine Zeile und Spalte der Umsatzsteuererklärung"},
        {"8400;ERL;Erlöse;normal;2. sonstige Erträge;1. Umsatzerlöse;X;44;1;8736",
         "das Erlösberichtigungskonto 8736 fehlt"},
        {"3000;EIGEN;Eigenkapital;normal;1. Kapital;I. Gekennzeichnetes Kapital;",
         "ein Systemkonto behält sein Kurzzeichen"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeile);
        const QString pfad = programmordner() + QStringLiteral("plan.txt");
        QFile d(pfad);
        // Each case reuses the same file; truncating keeps the rest of a longer earlier row from
        // trailing a shorter one.
        ASSERT_TRUE(d.open(QIODevice::WriteOnly | QIODevice::Truncate));
        d.write(QByteArray("# Kopf\nTEXT;Probe\n") + f.zeile + "\n");
        // Closing flushes the buffered bytes, so the reader finds the complete row.
        d.close();
        QString fehler;
        EXPECT_FALSE(kontenplan_aus_tabelle(pfad, fehler));
        EXPECT_TRUE(fehler.endsWith(QString::fromUtf8(f.grund))) << fehler.toStdString();
        EXPECT_TRUE(fehler.contains(QStringLiteral(":3: "))) << fehler.toStdString();
    }
}
