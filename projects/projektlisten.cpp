#include "projects/projektlisten.h"

#include "foundation/feldtext.h"
#include "foundation/formate.h"
#include "platform/laufzeit.h"
#include "projects/projektsummen.h"

#include <QDate>
#include <QHash>
#include <QStringList>

namespace {

// A number as the database compares it: case and trailing blanks ignored.
QString projektliste_schluessel(const QString& nummer) { return rechts_trimmen(nummer).toLower(); }

QString projektliste_betrag(double wert) { return betrag_formatieren(wert, 0, 0, -1, 2); }

QString projektliste_datum(const QVariant& wert) {
    if (!wert.isValid() || wert.isNull()) return {};
    const QDate d = datum_aus_tagzahl(wert.toDouble());
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yy")) : QString();
}

// The short texts of all projects, read once (the first row of a number twice counts).
QHash<QString, QString> projektliste_kurztexte(const Datenbank& db) {
    QHash<QString, QString> texte;
    db.spalten_lesen(Abfrage{QStringLiteral("PROJEKT"), {}, {{QStringLiteral("nummer")}}},
                     {QStringLiteral("nummer"), QStringLiteral("kurztext")}, [&](int64_t, const QVariantList& w) {
                         const QString s = projektliste_schluessel(feldtext_holen(w.value(0)));
                         if (!texte.contains(s)) texte.insert(s, rechts_trimmen(feldtext_holen(w.value(1))));
                     });
    return texte;
}

Abfrage projektliste_abfrage(const char* tabelle, const std::optional<QString>& nummer) {
    Abfrage a{QString::fromUtf8(tabelle), {}, {{QStringLiteral("nummer")}}};
    if (nummer) a.bedingungen.push_back({QStringLiteral("nummer"), Vergleich::Gleich, *nummer});
    return a;
}

}  // namespace

Projektliste kostenliste_lesen(const Datenbank& db, const std::optional<QString>& nummer) {
    Projektliste l;
    Kostensummen summen;
    try {
        const QHash<QString, QString> kurztexte = projektliste_kurztexte(db);
        QStringList felder = {QStringLiteral("nummer"), QStringLiteral("datum"), QStringLiteral("anzahl")};
        for (const char* f : KOSTENFELDER) felder << QString::fromUtf8(f);
        felder << QStringLiteral("kurztext");
        db.spalten_lesen(projektliste_abfrage("KOSTEN", nummer), felder, [&](int64_t, const QVariantList& w) {
            const QString nr = feldtext_holen(w.value(0));
            const double menge = kostenmenge(w.value(2).toDouble());
            std::array<double, 5> betraege{};
            for (size_t i = 0; i < 5; ++i) betraege[i] = zahl_lesen(feldtext_holen(w.value(static_cast<int>(i) + 3)));
            summen.addieren(w.value(2).toDouble(), betraege);
            double zeilensumme = 0;
            for (double b : betraege) zeilensumme += b;
            Listenzeile z;
            z.reserve(11);
            z << nr << kurztexte.value(projektliste_schluessel(nr)) << projektliste_datum(w.value(1))
              << betrag_formatieren(menge, 0, 0, 0, 2);
            for (double b : betraege) z << projektliste_betrag(b);
            z << projektliste_betrag(menge * zeilensumme) << feldtext_holen(w.value(8));
            l.zeilen.push_back(std::move(z));
        });
    } catch (const Datenbankfehler& f) {
        l.zeilen.clear();
        summen = {};
        l.fehler = f.text;
    }
    l.summe = {QString(), QStringLiteral("Summe"), QString(), QString()};
    for (double a : summen.arten) l.summe << projektliste_betrag(a);
    l.summe << projektliste_betrag(summen.gesamt) << QString();
    return l;
}

Projektliste leistungsliste_lesen(const Datenbank& db, const std::optional<QString>& nummer) {
    Projektliste l;
    double summe = 0;
    try {
        const QHash<QString, QString> kurztexte = projektliste_kurztexte(db);
        db.spalten_lesen(projektliste_abfrage("LEISTUNGEN", nummer),
                         {QStringLiteral("nummer"), QStringLiteral("datum"), QString::fromUtf8("erlöse"), QStringLiteral("kurztext")},
                         [&](int64_t, const QVariantList& w) {
                             const QString nr = feldtext_holen(w.value(0));
                             const double erloes = zahl_lesen(feldtext_holen(w.value(2)));
                             summe += erloes;
                             l.zeilen.push_back({nr, kurztexte.value(projektliste_schluessel(nr)), projektliste_datum(w.value(1)),
                                                 projektliste_betrag(erloes), feldtext_holen(w.value(3))});
                         });
    } catch (const Datenbankfehler& f) {
        l.zeilen.clear();
        summe = 0;
        l.fehler = f.text;
    }
    l.summe = {QString(), QString(), QString(), projektliste_betrag(summe), QString()};
    return l;
}
