/*
 * Reads projects and their costs, services and documents from the database and turns them into
 * display text. The chosen project comes from the shared recordset Auswertungsprojekte, which has
 * to be opened before a project can be selected. The two grid readers build text rows, matching
 * details and a sum row in one pass over the table. Database errors in the readers end up as empty
 * values or as error text in the result, whereas opening the project list lets them through.
 */
#include "projects/projektansicht.h"

#include "foundation/feldtext.h"
#include "foundation/formate.h"
#include "platform/laufzeit.h"
#include "projects/projektsummen.h"

#include <QDate>

namespace {

const QString ANSICHT_NUMMER = QStringLiteral("nummer");

// Zero shows empty; amounts in the display currency.
QString ansicht_betrag(double wert) { return betrag_formatieren(wert, 0, 0, -1, 2); }
QString ansicht_betrag(Geld wert) { return ansicht_betrag(wert.wert()); }
// The head's figures show zero.
QString ansicht_kopfbetrag(double wert) { return betrag_formatieren(wert, 0, -1, -1, 2); }

QString ansicht_datum(const QVariant& wert, const QString& format) {
    // A missing date and a day number that gives no valid date both show as empty text.
    if (!wert.isValid() || wert.isNull()) return {};
    const QDate d = datum_aus_tagzahl(wert.toDouble());
    return d.isValid() ? d.toString(format) : QString();
}

// A field of the current row as a number; a value that cannot be read counts 0.
double ansicht_feldzahl(const Recordset& r, const char* feld) {
    try {
        return zahl_lesen(feldtext_holen(r.wert(QString::fromUtf8(feld))));
    } catch (const Datenbankfehler&) {
        return 0;
    }
}

QString ansicht_feldtext(const Recordset& r, const char* feld) {
    try {
        return feldtext_holen(r.wert(QString::fromUtf8(feld)));
    } catch (const Datenbankfehler&) {
        return {};
    }
}

// The rows of one project in the order they were added (the grid's query orders by the
// number, which all of them share); the number is a bound value, whatever it holds.
Abfrage ansicht_abfrage(const char* tabelle, const QString& nummer) {
    return Abfrage{QString::fromUtf8(tabelle), {{ANSICHT_NUMMER, Vergleich::Gleich, nummer}}, {}};
}

}  // namespace

void auswertungsprojekte_oeffnen(const Datenbank& db) {
    // Read into a local first: if the query throws, the recordset opened earlier stays in place.
    Recordset r = db.recordset(Abfrage{QStringLiteral("PROJEKT"), {}, {{QStringLiteral("kurztext")}}});
    Auswertungsprojekte = std::move(r);
}

bool auswertungsprojekt_waehlen(int64_t nr) {
    // False both when the list is not open and when no project has that number.
    if (!Auswertungsprojekte) return false;
    return Auswertungsprojekte->finde_erste(
        {{QStringLiteral("nr"), Vergleich::Gleich, QVariant::fromValue<qlonglong>(nr)}});
}

void auswertungsprojekte_schliessen() { Auswertungsprojekte.reset(); }

// Planned costs add up the five VOR_ fields, actual costs the five KO_ fields. An unreadable field
// does not stop the others from being summed.
Projektkopf projektkopf_lesen(const Recordset& r) {
    Projektkopf k;
    Geld soll, ist;
    for (const char* f : {"VOR_material", "VOR_lager", "VOR_fremd", "VOR_maschinen", "VOR_lohn"})
        soll += Geld::aus_wert(ansicht_feldzahl(r, f));
    for (const char* f : {"KO_material", "KO_lager", "KO_fremd", "KO_maschinen", "KO_lohn"})
        ist += Geld::aus_wert(ansicht_feldzahl(r, f));
    k.nummer = ansicht_feldtext(r, "nummer");
    k.soll_kosten = ansicht_kopfbetrag(soll.wert());
    k.ist_kosten = ansicht_kopfbetrag(ist.wert());
    k.ist_leistungen = ansicht_kopfbetrag(ansicht_feldzahl(r, "Leistungen"));
    k.langtext = ansicht_feldtext(r, "langtext");
    k.kontakt = ansicht_feldtext(r, "ersatz1");
    k.objekt = ansicht_feldtext(r, "ersatz2");
    return k;
}

Ansichtsgitter kostengitter_lesen(const Datenbank& db, const QString& nummer) {
    Ansichtsgitter g;
    Projektkostensummen summen;
    // The positions in this list are used as fixed indexes below: 0 to 2 are number, date and
    // quantity, 3 to 7 the five cost kinds, 8 to 10 text, supplier and invoice. KOSTENFELDER must
    // therefore hold exactly five names; a sixth would shift the text from 8 to 9.
    QStringList felder = {QStringLiteral("nr"), QStringLiteral("datum"), QStringLiteral("anzahl")};
    for (const char* f : KOSTENFELDER) felder << QString::fromUtf8(f);
    felder << QStringLiteral("kurztext") << QStringLiteral("lieferant") << QStringLiteral("re_nr");
    try {
        db.spalten_lesen(ansicht_abfrage("KOSTEN", nummer), felder, [&](int64_t, const QVariantList& w) {
            const double anzahl = w.value(2).toDouble();
            const double menge = kostenmenge(anzahl);
            std::array<double, 5> betraege{};
            for (size_t i = 0; i < 5; ++i) betraege[i] = zahl_lesen(feldtext_holen(w.value(static_cast<int>(i) + 3)));
            // Takes the stored anzahl, not the menge made for display, and adds the row to the
            // totals while returning its own sum.
            const Geld zeilensumme = summen.addieren(anzahl, betraege);
            const int64_t nr = w.value(0).toLongLong();
            QStringList z;
            z.reserve(10);
            z << zahl_text(static_cast<double>(nr)) << ansicht_datum(w.value(1), QStringLiteral("dd.MM.yy"))
              << betrag_formatieren(menge, 1, 0, 0, 2);
            for (double b : betraege) z << ansicht_betrag(b);
            z << ansicht_betrag(zeilensumme) << feldtext_holen(w.value(8));
            g.zeilen.push_back(std::move(z));
            // Pushed together with the row, so the same index in zeilen and details means the same
            // record; the year has four digits here and two in the grid.
            g.details.push_back({nr, feldtext_holen(w.value(8)), feldtext_holen(w.value(9)),
                                 feldtext_holen(w.value(10)), ansicht_datum(w.value(1), QStringLiteral("dd.MM.yyyy"))});
        });
    } catch (const Datenbankfehler& f) {
        // An error halfway drops the rows already read and their totals, so the grid never shows
        // part of a project as if it were complete.
        g = {};
        summen = {};
        g.fehler = f.text;
    }
    // Ten cells, as in each row above: three leading ones, the five kinds, the total and an empty
    // text cell.
    g.summe = {QString(), QStringLiteral("Summe"), QString()};
    for (Geld a : summen.arten) g.summe << ansicht_betrag(a);
    g.summe << ansicht_betrag(summen.gesamt) << QString();
    return g;
}

Ansichtsgitter leistungsgitter_lesen(const Datenbank& db, const QString& nummer) {
    Ansichtsgitter g;
    Geld summe;
    try {
        db.spalten_lesen(
            ansicht_abfrage("LEISTUNGEN", nummer),
            {ANSICHT_NUMMER, QStringLiteral("datum"), QString::fromUtf8("erlöse"), QStringLiteral("kurztext"),
             QStringLiteral("re_nr")},
            [&](int64_t nr, const QVariantList& w) {
                // Only the amount is summed. The first cell shows the project number, so the
                // record's own number is found only in the details.
                const double erloes = zahl_lesen(feldtext_holen(w.value(2)));
                summe += Geld::aus_wert(erloes);
                g.zeilen.push_back({feldtext_holen(w.value(0)), ansicht_datum(w.value(1), QStringLiteral("dd.MM.yy")),
                                    ansicht_betrag(erloes), feldtext_holen(w.value(3))});
                g.details.push_back({nr, feldtext_holen(w.value(3)), QString(), feldtext_holen(w.value(4)),
                                     ansicht_datum(w.value(1), QStringLiteral("dd.MM.yyyy"))});
            });
    } catch (const Datenbankfehler& f) {
        g = {};
        summe = {};
        g.fehler = f.text;
    }
    g.summe = {QString(), QString(), ansicht_betrag(summe), QString()};
    return g;
}

// " 42 " gives 42. The empty first cell of a sum row gives no number, so a click there can be told
// from one on a record.
std::optional<int64_t> gitter_zeilennummer(const QString& zelle) {
    const QString t = zelle.trimmed();
    if (t.isEmpty()) return std::nullopt;
    // toLongLong would also accept a sign; this test turns away "-5" and "+5".
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok);
    // Digits alone can still be too many for 64 bits, such as a row of twenty nines.
    if (!ok) return std::nullopt;
    return n;
}

// The pointer leads into gitter.details and is valid only while that grid exists unchanged; null
// when no record has the number.
const Kostendetail* kostendetail_finden(const Ansichtsgitter& gitter, int64_t nr) {
    for (const Kostendetail& d : gitter.details)
        if (d.nr == nr) return &d;
    return nullptr;
}

QString dokumentzeile(const QString& art, const QVariant& datum, const QString& adressat) {
    QString ziel = adressat.left(40);
    // The cut to 40 keeps the count from going negative: a name of 12 characters gets 28
    // underscores, one of 55 is cut and gets none.
    ziel += QString(40 - ziel.size(), QLatin1Char('_'));
    return text_fest(art, 10) + QLatin1Char('\t') + ansicht_datum(datum, QStringLiteral("dd.MM.yyyy")) +
           QLatin1Char('\t') + ziel;
}

Projektdokumente projektdokumente_lesen(const Datenbank& info, const QString& nummer) {
    Projektdokumente d;
    try {
        info.spalten_lesen(
            Abfrage{QStringLiteral("Info_DB"), {{QStringLiteral("reserve2"), Vergleich::Gleich, nummer}}, {}},
            {QStringLiteral("Art"), QStringLiteral("Datum1"), QStringLiteral("Adressat")},
            [&](int64_t nr, const QVariantList& w) {
                const QString art = feldtext_holen(w.value(0));
                // The first three letters of the kind, in capitals, choose the list: entry i of
                // DOKUMENTKUERZEL belongs to listen[i]. Its entries must be in capitals to match.
                // A document whose kind is empty or matches none appears in no list.
                const QString kuerzel = art.left(3).toUpper();
                for (size_t i = 0; i < DOKUMENTKUERZEL.size(); ++i)
                    if (!kuerzel.isEmpty() && kuerzel == QLatin1String(DOKUMENTKUERZEL[i])) {
                        d.listen[i].push_back({dokumentzeile(art, w.value(1), feldtext_holen(w.value(2))), nr});
                        break;
                    }
            });
    } catch (const Datenbankfehler& f) {
        // Unlike the grids, the lists keep the documents read before the error, so callers have to
        // check the error fields as well.
        d.fehlernummer = f.nummer;
        d.fehler = f.text;
    }
    return d;
}
