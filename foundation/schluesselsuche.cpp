/*
 * Searches records by a key field and stores new ones under a key that is still free. A search
 * text becomes conditions, either for the beginning of the key or, after a leading "*", for any
 * place in it, and the first matching row is the hit. Storing checks for the key and saves within
 * one transaction.
 */
#include "foundation/schluesselsuche.h"

#include "foundation/feldtext.h"
#include "foundation/meldungen.h"
#include "platform/datenbank_zusatz.h"

namespace {

// A star counts in first place; further on it is part of the text searched for.
bool irgendwo_gesucht(const QString& text) { return text.startsWith(QLatin1Char('*')); }

}  // namespace

std::vector<Bedingung> schnellsuche_bedingungen(const QString& feld, const QString& text) {
    // By the beginning the engine finds the rows through the key's index; anywhere it looks
    // at every key.
    if (irgendwo_gesucht(text)) return {{feld, Vergleich::Wie, suchbegriff_muster(text.mid(1))}};
    return praefix_bedingungen(feld, text);
}

std::optional<Schluesseltreffer> schnellsuche_gespeichert(const Datenbank& db, const QString& tabelle,
                                                          const QString& feld, const QString& text,
                                                          const std::vector<Bedingung>& auch) {
    std::vector<Bedingung> bedingungen = schnellsuche_bedingungen(feld, text);
    bedingungen.insert(bedingungen.end(), auch.begin(), auch.end());
    std::optional<Schluesseltreffer> treffer;
    // One row at most is read; without a match the callback does not run and the result stays
    // empty.
    db.spalten_lesen(
        Abfrage{tabelle, bedingungen, {{feld}}}, {feld},
        [&treffer](int64_t nr, const QVariantList& werte) {
            treffer = {nr, feldtext_holen(werte.value(0))};
        },
        1);
    return treffer;
}

bool schluessel_gespeichert(const Datenbank& db, const QString& tabelle, const QString& feld, const QString& schluessel,
                            int64_t ausser_nr) {
    bool gefunden = false;
    // Two rows at most: one of them may be the row not counted.
    db.spalten_lesen(
        Abfrage{tabelle, {{feld, Vergleich::Gleich, schluessel}}, {}}, {feld},
        [&gefunden, ausser_nr](int64_t nr, const QVariantList&) {
            // With two rows read, at least one is not the excepted row, so the limit cannot hide a
            // duplicate.
            if (nr != ausser_nr) gefunden = true;
        },
        2);
    return gefunden;
}

// An empty result means that the key is already taken and speichern was not called. Otherwise the
// result tells whether the row was stored or, with number and text, why not.
std::optional<Zeilenergebnis> neuen_schluessel_speichern(Recordset& r, const QString& feld, const QString& schluessel,
                                                         const std::function<Zeilenergebnis()>& speichern,
                                                         int64_t ausser_nr) {
    // The transaction waits for another program that holds the table: not without a word.
    const Sperrwartehinweis hinweis;
    std::optional<Zeilenergebnis> ergebnis;
    try {
        Datenbank db = r.datenbank();
        const QString tabelle = r.definition().name;
        db.transaktion([&] {
            // The lock has to come before the check: otherwise another program could store the
            // same key between the check and the save.
            db.schreiber_sperren(tabelle);
            if (schluessel_gespeichert(db, tabelle, feld, schluessel, ausser_nr)) return;
            ergebnis = speichern();
            // A refused row takes back whatever the transaction holds of it.
            if (!ergebnis->gespeichert) throw Datenbankfehler(ergebnis->nummer, ergebnis->text);
        });
    } catch (const Laufzeitfehler& f) {
        Zeilenergebnis e;
        e.nummer = f.nummer;
        e.text = f.text;
        ergebnis = e;
    }
    return ergebnis;
}

QString schnellsuche_ohne_treffer_text(const QString& text) {
    // The star is a search sign and is left out of the message: "*ab" is reported as "ab".
    if (irgendwo_gesucht(text)) return QStringLiteral("Kein Eintrag enthält \"") + text.mid(1) + QStringLiteral("\".");
    return QStringLiteral("Kein Eintrag beginnt mit \"") + text + QStringLiteral("\".");
}

QString schluessel_doppelt_frage(const QString& schluessel) {
    return QStringLiteral("Unter dem Schlüssel \"") + schluessel +
           QStringLiteral(
               "\" ist bereits ein Eintrag gespeichert. Einen weiteren Eintrag mit diesem Schlüssel "
               "hinzufügen ?");
}
