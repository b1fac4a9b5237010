/*
 * Reads the rows of KOSTEN or LEISTUNGEN into ready display texts and a sum row. Both readers
 * first load the project short texts into a hash, then read their table in one pass that builds
 * the cells and adds up the sums, and order the finished rows by project number last. The number
 * therefore has to stay in column 0 of a row. A database error empties rows and sums and leaves
 * its text in fehler, while the sum row is built either way.
 */
#include "projects/projektlisten.h"

#include "foundation/feldtext.h"
#include "foundation/formate.h"
#include "platform/laufzeit.h"
#include "projects/projektsummen.h"

#include <QDate>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <utility>

namespace {

// A number as the database compares it: case and trailing blanks ignored.
QString projektliste_schluessel(const QString& nummer) { return rechts_trimmen(nummer).toLower(); }

// Zero shows empty.
QString projektliste_betrag(double wert) { return wert == 0 ? QString() : betrag_formatieren(wert, 0, 0, -1, 2); }
QString projektliste_betrag(Geld wert) { return projektliste_betrag(wert.wert()); }

// A list holds few distinct days: each is formatted once.
QString projektliste_datum(const QVariant& wert, QHash<double, QString>& tage) {
    if (!wert.isValid() || wert.isNull()) return {};
    const double tag = wert.toDouble();
    if (const auto it = tage.constFind(tag); it != tage.cend()) return *it;
    const QDate d = datum_aus_tagzahl(tag);
    // An invalid date is remembered as empty text too, so it is not converted again for the next
    // row with the same value.
    return *tage.insert(tag, d.isValid() ? d.toString(QStringLiteral("dd.MM.yy")) : QString());
}

// The short texts of all projects, read once (the first row of a number twice counts).
QHash<QString, QString> projektliste_kurztexte(const Datenbank& db) {
    QHash<QString, QString> texte;
    db.spalten_lesen(Abfrage{QStringLiteral("PROJEKT"), {}, {{QStringLiteral("nummer")}}},
                     {QStringLiteral("nummer"), QStringLiteral("kurztext")}, [&](int64_t, const QVariantList& w) {
                         // Keys are stored in the same normalised form the readers look up with,
                         // so "ab1 " in a cost row finds project "AB1". A number without a project
                         // yields an empty text.
                         const QString s = projektliste_schluessel(feldtext_holen(w.value(0)));
                         if (!texte.contains(s)) texte.insert(s, rechts_trimmen(feldtext_holen(w.value(1))));
                     });
    return texte;
}

// Read in the order the rows were added: a sort by number in the database walks its index
// and fetches every row apart, which on a long list costs more than the reading.
Abfrage projektliste_abfrage(const char* tabelle, const std::optional<QString>& nummer) {
    Abfrage a{QString::fromUtf8(tabelle), {}, {}};
    if (nummer) a.bedingungen.push_back({QStringLiteral("nummer"), Vergleich::Gleich, *nummer});
    return a;
}

// Orders the rows by their number (column 0) as the database orders text; rows of equal
// numbers keep the order they were added in. The few distinct numbers are ranked once.
void projektliste_ordnen(std::vector<Listenzeile>& zeilen) {
    QHash<QString, int> rang;
    // The hash keeps each spelling once, so the costly text comparison runs over the distinct
    // numbers and not over the rows.
    for (const Listenzeile& z : zeilen) rang.insert(z.value(0), 0);
    QStringList nummern = rang.keys();
    std::sort(nummern.begin(), nummern.end(),
              [](const QString& a, const QString& b) { return jet_vergleichen(a, b) < 0; });
    int r = 0;
    for (qsizetype i = 0; i < nummern.size(); ++i) {
        // Spellings the database holds equal share a rank: if "a1" and "A1" compare equal and "b2"
        // follows, the ranks are 0, 0 and 1. Separate ranks would group such rows by spelling and
        // break their order of entry.
        if (i > 0 && jet_vergleichen(nummern[i - 1], nummern[i]) != 0) ++r;
        rang[nummern[i]] = r;
    }
    std::vector<std::pair<int, size_t>> folge;
    folge.reserve(zeilen.size());
    // Rank and old index are sorted in place of the rows. Each index occurs once, so the loop
    // below moves out of each row exactly once.
    for (size_t i = 0; i < zeilen.size(); ++i) folge.emplace_back(rang.value(zeilen[i].value(0)), i);
    std::stable_sort(folge.begin(), folge.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Listenzeile> geordnet;
    geordnet.reserve(zeilen.size());
    for (const auto& f : folge) geordnet.push_back(std::move(zeilen[f.second]));
    zeilen = std::move(geordnet);
}

}  // namespace

Projektliste kostenliste_lesen(const Datenbank& db, const std::optional<QString>& nummer) {
    Projektliste l;
    // Declared outside the try block because the sum row needs it after a failure as well.
    Projektkostensummen summen;
    try {
        const QHash<QString, QString> kurztexte = projektliste_kurztexte(db);
        QHash<double, QString> tage;
        QStringList felder = {QStringLiteral("nummer"), QStringLiteral("datum"), QStringLiteral("anzahl")};
        for (const char* f : KOSTENFELDER) felder << QString::fromUtf8(f);
        felder << QStringLiteral("kurztext");
        // The callback reads by position in felder: 0 number, 1 date, 2 quantity, 3 to 7 the
        // amounts, 8 the text. A field put in between shifts the indexes below.
        db.spalten_lesen(projektliste_abfrage("KOSTEN", nummer), felder, [&](int64_t, const QVariantList& w) {
            const QString nr = feldtext_holen(w.value(0));
            const double menge = kostenmenge(w.value(2).toDouble());
            std::array<double, 5> betraege{};
            for (size_t i = 0; i < 5; ++i) betraege[i] = zahl_lesen(feldtext_holen(w.value(static_cast<int>(i) + 3)));
            // addieren adds the row to the running sums and also returns the row's total, so it
            // may run only once per row.
            const Geld zeilensumme = summen.addieren(w.value(2).toDouble(), betraege);
            Listenzeile z;
            z.reserve(11);
            // Eleven cells: four here, the five amounts as stored without the quantity, then the
            // row total and the text.
            z << nr << kurztexte.value(projektliste_schluessel(nr)) << projektliste_datum(w.value(1), tage)
              << (menge == 0 ? QString() : betrag_formatieren(menge, 0, 0, 0, 2));
            for (double b : betraege) z << projektliste_betrag(b);
            z << projektliste_betrag(zeilensumme) << feldtext_holen(w.value(8));
            l.zeilen.push_back(std::move(z));
        });
        projektliste_ordnen(l.zeilen);
    } catch (const Datenbankfehler& f) {
        // Rows read before the error are dropped together with their sums, so that a partial list
        // cannot pass for a complete one.
        l.zeilen.clear();
        summen = {};
        l.fehler = f.text;
    }
    // The sum row needs the same eleven cells as a data row, or the sums would stand under the
    // wrong columns.
    l.summe = {QString(), QStringLiteral("Summe"), QString(), QString()};
    for (Geld a : summen.arten) l.summe << projektliste_betrag(a);
    l.summe << projektliste_betrag(summen.gesamt) << QString();
    return l;
}

Projektliste leistungsliste_lesen(const Datenbank& db, const std::optional<QString>& nummer) {
    Projektliste l;
    Geld summe;
    try {
        const QHash<QString, QString> kurztexte = projektliste_kurztexte(db);
        QHash<double, QString> tage;
        db.spalten_lesen(projektliste_abfrage("LEISTUNGEN", nummer),
                         {QStringLiteral("nummer"), QStringLiteral("datum"), QString::fromUtf8("erlöse"),
                          QStringLiteral("kurztext")},
                         [&](int64_t, const QVariantList& w) {
                             const QString nr = feldtext_holen(w.value(0));
                             const double erloes = zahl_lesen(feldtext_holen(w.value(2)));
                             // Each revenue becomes a Geld before it is added, so the total is a
                             // sum of Geld values and not of doubles.
                             summe += Geld::aus_wert(erloes);
                             l.zeilen.push_back({nr, kurztexte.value(projektliste_schluessel(nr)),
                                                 projektliste_datum(w.value(1), tage), projektliste_betrag(erloes),
                                                 feldtext_holen(w.value(3))});
                         });
        projektliste_ordnen(l.zeilen);
    } catch (const Datenbankfehler& f) {
        l.zeilen.clear();
        summe = {};
        l.fehler = f.text;
    }
    // Five cells as in the data rows, with the total in the fourth, the revenue column.
    l.summe = {QString(), QString(), QString(), projektliste_betrag(summe), QString()};
    return l;
}
