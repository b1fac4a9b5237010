/*
 * Carries cost and service rows between the text inputs of the entry windows and their recordset
 * fields. Reading a row hands back two texts for an amount, as stored and as shown; the caller
 * keeps both and passes them in again at saving, where projektbetrag_speichern receives them
 * beside the typed text. Run the check functions before the write functions: they return the
 * message for inputs that cannot be stored, while a write simply leaves out a date it cannot read.
 * The writes themselves go through zeile_speichern, which gets the field assignments as a
 * function.
 */
#include "projects/projektbuchungen.h"

#include "foundation/feldtext.h"
#include "foundation/formate.h"
#include "platform/laufzeit.h"
#include "projects/projektstamm.h"
#include "projects/projektsummen.h"

namespace {

// Same order as Kosteneingaben::kennzeichen, for writing and reading alike: index 0 is ken_ab,
// index 3 Ken_abgerechnet. Reordering one side alone would swap the flags of stored rows.
const std::array<const char*, 4> BUCHUNG_KENNZEICHEN = {"ken_ab", "Ken_bestellt", "Ken_geliefert", "Ken_abgerechnet"};

// A null field and a day number that gives no valid date both show as empty text.
QString buchung_datumstext(const Recordset& r) {
    if (r.ist_null(QStringLiteral("datum"))) return {};
    const QDate d = datum_aus_tagzahl(r.zahl(QStringLiteral("datum")));
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yy")) : QString();
}

// A number of blanks alone counts as missing. Empty text means no objection.
QString buchung_nummer_pruefen(const QString& nummer) {
    return trimmen(nummer).isEmpty() ? QStringLiteral("Bitte Projekt-Nr. eingeben!") : QString();
}

}  // namespace

std::vector<Projektlisteneintrag> projektauswahl_lesen(const Datenbank& db) {
    std::vector<Projektlisteneintrag> liste;
    db.spalten_lesen(Abfrage{QStringLiteral("PROJEKT"), {}, {{QStringLiteral("nummer")}}},
                     {QStringLiteral("nummer"), QStringLiteral("kurztext")}, [&](int64_t nr, const QVariantList& w) {
                         const QString nummer = feldtext_holen(w.value(0));
                         // nummer is also kept apart from the joined text, so nobody has to cut it
                         // out at the tab.
                         liste.push_back({nr, nummer, nummer + QLatin1Char('\t') + feldtext_holen(w.value(1))});
                     });
    return liste;
}

std::optional<double> buchungsdatum_lesen(const QString& text) {
    const QString t = trimmen(text);
    // Today is asked for at the moment of the call, so the check and the later write each
    // determine it for themselves.
    const QDate d = t.isEmpty() ? QDate::currentDate() : datum_lesen(t);
    if (!d.isValid()) return std::nullopt;
    // A whole day number without a time of day, as a double because the datum column is one.
    return static_cast<double>(tagnummer(d));
}

QString kosteneingaben_pruefen(const Kosteneingaben& e) {
    // The first objection wins: with number and date both wrong, the message about the number is
    // returned.
    if (QString f = buchung_nummer_pruefen(e.nummer); !f.isEmpty()) return f;
    if (!buchungsdatum_lesen(e.datum)) return QStringLiteral("Falsches Datum ! Dieses Datum existiert nicht !");
    return {};
}

Zeilenergebnis kostenzeile_schreiben(Recordset& r, bool neu, const Kosteneingaben& e, const Buchungsbetraege* betraege,
                                     const Zeilenbild* gezeigt) {
    return zeile_speichern(
        r, neu,
        [&](Recordset& z) {
            QString nummer = e.nummer;
            // The lengths passed to text_kuerzen here and below (10, 40, 120) equal the field
            // sizes in kosten_tabelle; change both together.
            z.setzen(QStringLiteral("nummer"), text_kuerzen(nummer, 10));
            if (const auto tag = buchungsdatum_lesen(e.datum)) z.setzen(QStringLiteral("datum"), *tag);
            // The cost grid multiplies the amounts by this quantity, so a 0 for an empty input
            // would make the cost vanish from the totals. A typed 0 remains 0.
            z.setzen(QStringLiteral("anzahl"), trimmen(e.anzahl).isEmpty() ? 1.0 : zahl_lesen(e.anzahl));
            QString lieferant = e.lieferant, re_nr = e.re_nr, text = e.text;
            z.setzen(QStringLiteral("lieferant"), text_kuerzen(lieferant, 40));
            z.setzen(QStringLiteral("re_nr"), text_kuerzen(re_nr, 40));
            for (size_t i = 0; i < 5; ++i) {
                const QString eingabe = trimmen(e.betraege[i]).isEmpty() ? QStringLiteral("0") : e.betraege[i];
                // betraege[i] belongs to KOSTENFELDER[i], in kostenzeile_lesen too. A new entry
                // has no earlier texts, so empty ones are passed.
                z.setzen(QString::fromUtf8(KOSTENFELDER[i]),
                         projektbetrag_speichern(eingabe, betraege ? betraege->angezeigt[i] : QString(),
                                                 betraege ? betraege->gespeichert[i] : QString()));
            }
            z.setzen(QStringLiteral("kurztext"), text_kuerzen(text, 120));
            // A set flag is stored as -1; reading accepts whatever is not 0.
            for (size_t i = 0; i < 4; ++i)
                z.setzen(QString::fromLatin1(BUCHUNG_KENNZEICHEN[i]), e.kennzeichen[i] ? -1 : 0);
        },
        gezeigt);
}

Kosteneingaben kostenzeile_lesen(const Recordset& r, Buchungsbetraege& betraege) {
    Kosteneingaben e;
    e.nummer = feldtext_holen(r.wert(QStringLiteral("nummer")));
    e.datum = buchung_datumstext(r);
    e.anzahl = trimmen(betrag_formatieren(r.zahl(QStringLiteral("anzahl")), 1, -1, 0, 2));
    e.lieferant = feldtext_holen(r.wert(QStringLiteral("lieferant")));
    e.re_nr = feldtext_holen(r.wert(QStringLiteral("re_nr")));
    for (size_t i = 0; i < 5; ++i) {
        // The stored text is kept unconverted next to the shown one, because kostenzeile_schreiben
        // wants both back.
        betraege.gespeichert[i] = r.text(QString::fromUtf8(KOSTENFELDER[i]));
        betraege.angezeigt[i] = projektbetrag_anzeigen(betraege.gespeichert[i]);
        e.betraege[i] = betraege.angezeigt[i];
    }
    e.text = feldtext_holen(r.wert(QStringLiteral("kurztext")));
    for (size_t i = 0; i < 4; ++i) e.kennzeichen[i] = r.zahl(QString::fromLatin1(BUCHUNG_KENNZEICHEN[i])) != 0;
    return e;
}

QString leistungseingaben_pruefen(const Leistungseingaben& e) {
    if (QString f = buchung_nummer_pruefen(e.nummer); !f.isEmpty()) return f;
    if (!buchungsdatum_lesen(e.datum)) return QStringLiteral("Falsches Datum ! Dieses Datum existiert nicht !");
    return {};
}

Zeilenergebnis leistungszeile_schreiben(Recordset& r, bool neu, const Leistungseingaben& e, const QString* gespeichert,
                                        const QString* angezeigt, const Zeilenbild* gezeigt) {
    return zeile_speichern(
        r, neu,
        [&](Recordset& z) {
            QString nummer = e.nummer, re_nr = e.re_nr, text = e.text;
            z.setzen(QStringLiteral("nummer"), text_kuerzen(nummer, 10));
            if (const auto tag = buchungsdatum_lesen(e.datum)) z.setzen(QStringLiteral("datum"), *tag);
            z.setzen(QStringLiteral("re_nr"), text_kuerzen(re_nr, 40));
            // The two pointers are tested separately; a null one is replaced by an empty text.
            z.setzen(QString::fromUtf8("erlöse"), projektbetrag_speichern(e.erloes, angezeigt ? *angezeigt : QString(),
                                                                          gespeichert ? *gespeichert : QString()));
            z.setzen(QStringLiteral("kurztext"), text_kuerzen(text, 120));
        },
        gezeigt);
}

Leistungseingaben leistungszeile_lesen(const Recordset& r, QString& gespeichert, QString& angezeigt) {
    Leistungseingaben e;
    e.nummer = feldtext_holen(r.wert(QStringLiteral("nummer")));
    e.datum = buchung_datumstext(r);
    e.re_nr = feldtext_holen(r.wert(QStringLiteral("re_nr")));
    // Both output texts are overwritten on each call, so they belong to the row read last.
    gespeichert = r.text(QString::fromUtf8("erlöse"));
    angezeigt = projektbetrag_anzeigen(gespeichert);
    e.erloes = angezeigt;
    e.text = feldtext_holen(r.wert(QStringLiteral("kurztext")));
    return e;
}
