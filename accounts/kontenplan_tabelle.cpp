/*
 * Builds an export chart from a table separated by semicolons and sets the tax keys of two known
 * charts. The build first resets the default structures and the Kontentabelle, enters the system
 * accounts and copies them to the Exportkontentabelle, because each line is checked against these.
 * Then every account line fills a free cell or completes a system account. The first faulty line
 * ends the run, and the tables keep what was done until then; Kontenplantext is set only on
 * success.
 */
#include "accounts/kontenplan_tabelle.h"

#include "accounts/kontenarten.h"
#include "accounts/kontenplan_export.h"
#include "accounts/ust_erklaerung.h"
#include "books/jahr_anlegen.h"
#include "books/startwerte.h"
#include "foundation/steuerarten.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"

#include <QFile>
#include <QSet>
#include <QStringList>

#include <utility>
#include <vector>

namespace {

// The index of the line of structure g whose text is the given one, -1 when none is.
int gliederungszeile_finden(int g, const QString& text) {
    const Gliederung& gl = Gliederungen.gliederung[static_cast<size_t>(g)];
    // letzte_zeile is an index and not a count, so the loop includes it. When two lines carry the
    // same text, the first one is found.
    for (int i = 0; i <= gl.letzte_zeile; ++i)
        if (gl.zeilen[static_cast<size_t>(i)].TEXT.trimmed() == text.trimmed()) return i;
    return -1;
}

bool kennung_passt(const QString& art, const QString& kennung) {
    if (art == QLatin1String("normal")) return kennung.trimmed() == KENNUNG_NORMAL;
    if (art == QLatin1String("Debitor")) return kennung_ist_debitor(kennung);
    if (art == QLatin1String("Kreditor")) return kennung_ist_kreditor(kennung);
    if (art == QLatin1String("Bank")) return kennung_ist_bank(kennung);
    if (art == QLatin1String("Kasse")) return kennung_ist_kasse(kennung);
    // A kind spelled differently, also in upper or lower case, fits no line, so the caller refuses
    // the table line.
    return false;
}

// The cell of the system account with that number in the export chart, or none.
KontoSatz* systemkonto_der_nummer(const QString& nummer) {
    // The positions are read from Systemkonten and the number is then compared in the cell itself.
    // Only the cell's side is trimmed, so the caller must pass a trimmed number. The pointer leads
    // into the live table, and writing through it changes the chart.
    const SystemkontenSatz& s = Systemkonten;
    const std::pair<int16_t, int16_t> zellen[] = {{s.EBK_Klasse, s.EBK_Slot},
                                                  {s.SBK_Klasse, s.SBK_Slot},
                                                  {s.GuV_Klasse, s.GuV_Slot},
                                                  {s.EK_Klasse, s.EK_Slot}};
    for (const auto& [klasse, slot] : zellen) {
        KontoSatz& k = Exportkontentabelle[size_t(klasse)][size_t(slot)];
        if (k.ist_konto() && k.Nummer.trimmed() == nummer) return &k;
    }
    return nullptr;
}

}  // namespace

bool kontenplan_aus_tabelle(const QString& tabellenpfad, QString& fehler) {
    QFile datei;
    QString grund;
    if (!datei_lesend_oeffnen(datei, tabellenpfad, &grund)) {
        fehler = tabellenpfad + QStringLiteral(": ") + (grund.isEmpty() ? fehlertext(53) : grund);
        return false;
    }
    const QStringList zeilen = QString::fromUtf8(datei.readAll()).split(QLatin1Char('\n'));
    standardgliederung_anlegen();
    // Emptied before the system accounts are entered, so that the copy holds no account from
    // before. The chart that was in memory is lost by this.
    for (auto& klasse : Kontentabelle)
        for (KontoSatz& k : klasse) k = KontoSatz();
    systemkonten_vorbelegen();
    exportkontenplan_uebernehmen();
    QString text;
    QSet<QString> vergeben;
    // Kept until all lines are read, since a line may name a correction account that only a later
    // line brings.
    std::vector<std::pair<QString, qsizetype>> berichtigungen;  // account, its line
    // Numbers and short codes go into one set, so a number is also refused when it equals an
    // earlier short code. The system accounts are in it from the start.
    for (const auto& klasse : Exportkontentabelle)
        for (const KontoSatz& k : klasse)
            if (k.ist_konto()) vergeben << k.Nummer.trimmed() << k.Kurzzeichen.trimmed();
    for (qsizetype n = 0; n < zeilen.size(); ++n) {
        // Trimming also removes the carriage return that splitting at the line feed leaves behind
        // in files with Windows line ends.
        const QString zeile = zeilen[n].trimmed();
        if (zeile.isEmpty() || zeile.startsWith(QLatin1Char('#'))) continue;
        // Its result is false in every case, so a check can set the reason and leave in one
        // statement. n counts from 0, the reported line from 1.
        auto falsch = [&](const QString& grund) {
            fehler = tabellenpfad + QStringLiteral(":%1: ").arg(n + 1) + grund;
            return false;
        };
        const QStringList f = zeile.split(QLatin1Char(';'));
        if (f.first() == QLatin1String("TEXT")) {
            // Joins the parts again, so the description may contain semicolons: "TEXT;SKR
            // 03;Handel" gives "SKR 03;Handel".
            text = f.mid(1).join(QLatin1Char(';')).trimmed();
            continue;
        }
        // The three last fields come together or not at all; a line with eight or nine is refused.
        if (f.size() != 7 && f.size() != 10) return falsch(QStringLiteral("sieben oder zehn Felder erwartet"));
        const QString nummer = f[0].trimmed(), kurz = f[1].trimmed(), name = f[2].trimmed();
        if (nummer.isEmpty() || nummer.size() > 5 || kurz.size() > 5 || name.size() > 40)
            return falsch(QStringLiteral("Nummer, Kurzzeichen oder Name zu lang"));
        if (!nummer.at(0).isDigit()) return falsch(QStringLiteral("die Nummer beginnt nicht mit ihrer Klasse"));
        // A line naming a system account gives that account its lines; it keeps its place.
        KontoSatz* system = systemkonto_der_nummer(nummer);
        if (system && kurz != system->Kurzzeichen.trimmed())
            return falsch(QStringLiteral("ein Systemkonto behält sein Kurzzeichen"));
        // A system account's own number and code are already in the set, so its line must be
        // exempt or it would be refused as a duplicate.
        for (const QString& s : {nummer, kurz})
            if (!system && !s.isEmpty() && vergeben.contains(s))
                return falsch(s + QStringLiteral(" ist schon vergeben"));
        const int einfach = gliederungszeile_finden(GLIEDERUNG_EINFACH, f[4]);
        const int komplex = gliederungszeile_finden(GLIEDERUNG_KOMPLEX, f[5]);
        if (einfach < 0 || komplex < 0) return falsch(QStringLiteral("keine Zeile der Standardgliederung"));
        const QString art = f[3].trimmed();
        if (!kennung_passt(art, Gliederungen.gliederung[GLIEDERUNG_EINFACH].zeilen[size_t(einfach)].ART2) ||
            !kennung_passt(art, Gliederungen.gliederung[GLIEDERUNG_KOMPLEX].zeilen[size_t(komplex)].ART2))
            return falsch(QStringLiteral("die Zeilen tragen nicht die Art ") + art);
        int16_t ust_zeile = 0, ust_spalte = 0;
        QString erloeskonto;
        // An empty field for the line of the return leaves both values 0, and the column field is
        // then not looked at.
        if (f.size() == 10 && !f[7].trimmed().isEmpty()) {
            bool zahl = false, spalte_ok = false;
            ust_zeile = int16_t(f[7].trimmed().toInt(&zahl));
            const int spalte = f[8].trimmed().toInt(&spalte_ok);
            if (!zahl || ust_zeile < 0 || ust_zeile >= UST_ZEILEN || !spalte_ok || spalte < 1 || spalte > 2)
                return falsch(QStringLiteral("keine Zeile und Spalte der Umsatzsteuererklärung"));
            // The index is valid only because the range was tested just before.
            const UstZeile& u = ust_zeilen()[size_t(ust_zeile)];
            if ((spalte == 1 ? u.Spalte1Aktiv : u.Spalte2Aktiv) == 0)
                return falsch(QStringLiteral("diese Spalte der Umsatzsteuererklärung nimmt keine Konten auf"));
            // The table counts the columns from 1, the record from 0: column 2 is stored as 1.
            ust_spalte = int16_t(spalte - 1);
        }
        if (f.size() == 10) erloeskonto = f[9].trimmed();
        if (erloeskonto.size() > 5) return falsch(QStringLiteral("Erlösberichtigungskonto zu lang"));
        if (!erloeskonto.isEmpty()) berichtigungen.emplace_back(erloeskonto, n);
        // The account already has its cell; going on to the slot search would enter it a second
        // time.
        if (system) {
            system->Namen1 = text_fest(name, 40);
            system->Art1 = int16_t(einfach);
            system->Art3 = int16_t(komplex);
            continue;
        }
        const int klasse = nummer.at(0).digitValue();
        // Takes the first cell of the class without an account. System accounts already stand in
        // the table and are passed over: with slots 0 and 1 in use the new account gets slot 2.
        int slot = 0;
        while (slot < SLOTS && Exportkontentabelle[size_t(klasse)][size_t(slot)].ist_konto()) ++slot;
        if (slot >= SLOTS) return falsch(QStringLiteral("die Klasse ist voll"));
        KontoSatz& k = Exportkontentabelle[size_t(klasse)][size_t(slot)];
        k = KontoSatz();
        k.Nummer = text_fest(nummer, 5);
        k.Kurzzeichen = text_fest(kurz, 5);
        k.Namen1 = text_fest(name, 40);
        k.Namen2 = text_fest(QString(), 40);
        k.Namen3 = text_fest(QString(), 40);
        k.Unterkonto = text_fest(QString(), 5);
        k.Erloeskonto = text_fest(erloeskonto, 5);
        k.UStKennung = ust_zeile;
        k.UStSpalte = ust_spalte;
        k.Klasse = int16_t(klasse);
        k.Frei = 1;
        k.Art1 = int16_t(einfach);
        k.Art3 = int16_t(komplex);
        k.Art2 = f[6].trimmed() == QLatin1String("X") ? -1 : 0;
        vergeben << nummer;
        // Blank codes stay out of the set, so many accounts may go without one.
        if (!kurz.isEmpty()) vergeben << kurz;
    }
    for (auto& klasse : Exportkontentabelle)
        for (KontoSatz& k : klasse)
            if (k.ist_konto()) k.Anlegen = text_fest(QString(), 8);
    // Every revenue-correction account the table names is one of its accounts.
    for (const auto& [konto, zeile] : berichtigungen)
        if (!vergeben.contains(konto)) {
            fehler = tabellenpfad + QStringLiteral(":%1: das Erlösberichtigungskonto ").arg(zeile + 1) + konto +
                     QStringLiteral(" fehlt");
            return false;
        }
    Kontenplantext = text;
    return true;
}

bool kontenplan_steuerarten_setzen(const QString& text, const Kontenplantabelle& tabelle) {
    static const struct {
        const char* anfang;
        const char* konten[4];  // input 19 %, output 19 %, input 7 %, output 7 %
    } plaene[] = {{"SKR 03", {"1576", "1776", "1571", "1771"}}, {"SKR 04", {"1406", "3806", "1401", "3801"}}};
    const auto hat_konto = [&tabelle](const QString& nummer) {
        for (const auto& klasse : tabelle)
            for (const KontoSatz& k : klasse)
                if (k.ist_konto() && k.Nummer.trimmed() == nummer) return true;
        return false;
    };
    for (const auto& p : plaene) {
        // Only the beginning has to agree, so further words may follow the chart's name in the
        // description.
        if (!text.trimmed().startsWith(QLatin1String(p.anfang))) continue;
        // All four accounts are looked up before the first key is written, so a chart lacking one
        // leaves the tax keys unchanged.
        for (const char* k : p.konten)
            if (!hat_konto(QLatin1String(k))) return false;
        const char* namen[4] = {"Vorsteuer 19 %", "Umsatzsteuer 19 %", "Vorsteuer 7 %", "Umsatzsteuer 7 %"};
        for (int i = 0; i < 4; ++i) {
            // The order of konten fixes the key, and entry 0 of Steuerarten is not touched. For
            // SKR 03, i = 3 sets key 4 to account 1771 with 7 % and, i being odd, the flag -1 of
            // an output key.
            SteuerartSatz& s = Steuerarten[size_t(i + 1)];
            s.Konto = text_fest(QLatin1String(p.konten[i]), 5);
            s.Satz = i < 2 ? 19 : 7;
            s.Text1 = text_fest(QString::fromUtf8(namen[i]), 40);
            s.Text2 = text_fest(QString(), 40);
            s.Text3 = text_fest(QString(), 40);
            s.MwSt = i % 2 == 1 ? -1 : 0;
        }
        return true;
    }
    return false;
}
