#include "platform/datenbank_zusatz.h"

#include "platform/datenbank_intern.h"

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
    transaktion_ausfuehren(*v, [&] { zeilen_einfuegen(*v, teil, zeilen, false); });
}
