#include "platform/datenbank_zusatz.h"

#include "platform/datenbank_intern.h"

#include <QSqlDriver>

#include <sqlite3.h>

namespace {

// The Jet collation for a database stored as UTF-8, the same order as the layer's own
// (which is registered for UTF-16 and so makes the engine convert both texts for every
// comparison): plain ASCII texts compare here byte by byte, exactly as the layer's first
// pass does; any other pair is compared by the layer's own rule.
int jet_kollation_utf8(void*, int la, const void* pa, int lb, const void* pb) {
    const auto* a = static_cast<const unsigned char*>(pa);
    const auto* b = static_cast<const unsigned char*>(pb);
    while (la > 0 && a[la - 1] == ' ') --la;
    while (lb > 0 && b[lb - 1] == ' ') --lb;
    const int n = la < lb ? la : lb;
    bool ascii = true;
    for (int i = 0; i < n; ++i) {
        const unsigned char x = a[i], y = b[i];
        if (x >= 0x80 || y >= 0x80) {
            ascii = false;
            break;
        }
        const unsigned char lx = (x >= 'A' && x <= 'Z') ? x + 32 : x;
        const unsigned char ly = (y >= 'A' && y <= 'Z') ? y + 32 : y;
        if (lx != ly) return lx < ly ? -1 : 1;
    }
    if (ascii) {
        bool rest_ascii = true;
        for (int i = n; i < la && rest_ascii; ++i) rest_ascii = a[i] < 0x80;
        for (int i = n; i < lb && rest_ascii; ++i) rest_ascii = b[i] < 0x80;
        if (rest_ascii) return la == lb ? 0 : (la < lb ? -1 : 1);
    }
    const QString ta = QString::fromUtf8(reinterpret_cast<const char*>(a), la);
    const QString tb = QString::fromUtf8(reinterpret_cast<const char*>(b), lb);
    return datenbank_intern::jet_vergleichen(QStringView(ta), QStringView(tb));
}

}  // namespace

QString praefix_muster(const QString& praefix) {
    QString m;
    m.reserve(praefix.size() * 3 + 1);
    for (const QChar c : praefix) {
        if (c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('#') || c == QLatin1Char('[')) {
            m += QLatin1Char('[');
            m += c;
            m += QLatin1Char(']');
        } else {
            m += c;
        }
    }
    m += QLatin1Char('*');
    return m;
}

std::vector<Bedingung> praefix_bedingungen(const QString& feld, const QString& praefix) {
    std::vector<Bedingung> b;
    // Every text that begins with the prefix sorts at or after it and before the prefix
    // followed by the highest character; the pattern then decides.
    if (!praefix.isEmpty()) {
        b.push_back({feld, Vergleich::GroesserGleich, praefix});
        b.push_back({feld, Vergleich::Kleiner, praefix + QChar(0xFFFF)});
    }
    b.push_back({feld, Vergleich::Wie, praefix_muster(praefix)});
    return b;
}

void zeilen_anfuegen(const Datenbank& db, const QString& tabelle, const QStringList& felder,
                     const std::vector<QVariantList>& zeilen) {
    using namespace datenbank_intern;
    if (!db.offen()) werfen(91, QStringLiteral("Die Datenbank ist nicht geöffnet."));
    const Tabellendefinition ganz = db.tabelle(tabelle);
    // The definition of the named fields alone, in the callers' order.
    Tabellendefinition teil;
    teil.name = ganz.name;
    for (const QString& n : felder) {
        const Felddefinition* f = ganz.feld(n);
        if (!f) werfen(DB_ELEMENT_FEHLT, QStringLiteral("Das Feld '%1' fehlt in der Tabelle '%2'.").arg(n, ganz.name));
        if (f->zaehler) werfen(3164, QStringLiteral("Das Feld '%1' kann nicht aktualisiert werden.").arg(f->name));
        teil.felder.push_back(*f);
    }
    for (const QVariantList& z : zeilen)
        if (z.size() != felder.size())
            werfen(DB_ALLGEMEIN, QStringLiteral("Eine Zeile für '%1' hat nicht %2 Werte.").arg(ganz.name).arg(felder.size()));
    melden(QStringLiteral("einfuegen"), db.pfad(), ganz.name);
    // A connection of its own, so the rows go in with one statement prepared once.
    const bool server = db.maschine() == Datenbankmaschine::PostgreSQL;
    auto v = verbinden(db.pfad(), server);
    if (server) ausfuehren(*v, QStringLiteral("SET search_path TO ") + name_sql(v->schema));
    // Room for the pages of the table and its indexes, so that the run writes each page once
    // at its end instead of spilling and reading it again (128 MB at most).
    else {
        ausfuehren(*v, QStringLiteral("PRAGMA cache_size = -131072"));
        const QVariant h = v->db().driver()->handle();
        if (h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0) {
            sqlite3* s = *static_cast<sqlite3* const*>(h.constData());
            if (sqlite3_create_collation_v2(s, "JET", SQLITE_UTF8, nullptr, jet_kollation_utf8, nullptr) != SQLITE_OK)
                werfen(DB_ALLGEMEIN, QString::fromUtf8(sqlite3_errmsg(s)));
        }
    }
    transaktion_ausfuehren(*v, [&] { zeilen_einfuegen(*v, teil, zeilen, false); });
}
