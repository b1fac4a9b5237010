#include "accounts/kontenplan_tabelle.h"

#include "accounts/kontenarten.h"
#include "accounts/kontenplan_export.h"
#include "books/startwerte.h"
#include "platform/laufzeit.h"

#include <QFile>
#include <QSet>
#include <QStringList>

namespace {

// The index of the line of structure g whose text is the given one, -1 when none is.
int gliederungszeile_finden(int g, const QString& text) {
    const Gliederung& gl = Gliederungen.gliederung[static_cast<size_t>(g)];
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
    return false;
}

}  // namespace

bool kontenplan_aus_tabelle(const QString& tabellenpfad, QString& fehler) {
    QFile datei(tabellenpfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        fehler = tabellenpfad + QStringLiteral(": ") + datei.errorString();
        return false;
    }
    const QStringList zeilen = QString::fromUtf8(datei.readAll()).split(QLatin1Char('\n'));
    standardgliederung_anlegen();
    for (auto& klasse : Kontentabelle)
        for (KontoSatz& k : klasse) k = KontoSatz();
    systemkonten_vorbelegen();
    exportkontenplan_uebernehmen();
    QString text;
    QSet<QString> vergeben;
    for (const auto& klasse : Exportkontentabelle)
        for (const KontoSatz& k : klasse)
            if (k.ist_konto()) vergeben << k.Nummer.trimmed() << k.Kurzzeichen.trimmed();
    for (qsizetype n = 0; n < zeilen.size(); ++n) {
        const QString zeile = zeilen[n].trimmed();
        if (zeile.isEmpty() || zeile.startsWith(QLatin1Char('#'))) continue;
        auto falsch = [&](const QString& grund) {
            fehler = tabellenpfad + QStringLiteral(":%1: ").arg(n + 1) + grund;
            return false;
        };
        const QStringList f = zeile.split(QLatin1Char(';'));
        if (f.first() == QLatin1String("TEXT")) {
            text = f.mid(1).join(QLatin1Char(';')).trimmed();
            continue;
        }
        if (f.size() != 7) return falsch(QStringLiteral("sieben Felder erwartet"));
        const QString nummer = f[0].trimmed(), kurz = f[1].trimmed(), name = f[2].trimmed();
        if (nummer.isEmpty() || nummer.size() > 5 || kurz.size() > 5 || name.size() > 40)
            return falsch(QStringLiteral("Nummer, Kurzzeichen oder Name zu lang"));
        if (!nummer.at(0).isDigit()) return falsch(QStringLiteral("die Nummer beginnt nicht mit ihrer Klasse"));
        for (const QString& s : {nummer, kurz})
            if (!s.isEmpty() && vergeben.contains(s)) return falsch(s + QStringLiteral(" ist schon vergeben"));
        const int einfach = gliederungszeile_finden(GLIEDERUNG_EINFACH, f[4]);
        const int komplex = gliederungszeile_finden(GLIEDERUNG_KOMPLEX, f[5]);
        if (einfach < 0 || komplex < 0) return falsch(QStringLiteral("keine Zeile der Standardgliederung"));
        const QString art = f[3].trimmed();
        if (!kennung_passt(art, Gliederungen.gliederung[GLIEDERUNG_EINFACH].zeilen[size_t(einfach)].ART2) ||
            !kennung_passt(art, Gliederungen.gliederung[GLIEDERUNG_KOMPLEX].zeilen[size_t(komplex)].ART2))
            return falsch(QStringLiteral("die Zeilen tragen nicht die Art ") + art);
        const int klasse = nummer.at(0).digitValue();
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
        k.Erloeskonto = text_fest(QString(), 5);
        k.Klasse = int16_t(klasse);
        k.Frei = 1;
        k.Art1 = int16_t(einfach);
        k.Art3 = int16_t(komplex);
        k.Art2 = f[6].trimmed() == QLatin1String("X") ? -1 : 0;
        vergeben << nummer;
        if (!kurz.isEmpty()) vergeben << kurz;
    }
    for (auto& klasse : Exportkontentabelle)
        for (KontoSatz& k : klasse)
            if (k.ist_konto()) k.Anlegen = text_fest(QString(), 8);
    Kontenplantext = text;
    return true;
}
