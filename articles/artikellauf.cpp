#include "articles/artikellauf.h"

#include "platform/datenbank_zusatz.h"
#include "platform/laufzeit.h"

#include <cmath>
#include <unordered_set>

namespace {

const QString ARTIKELLAUF_TABELLE = QStringLiteral("Artikel");
const QString ARTIKELLAUF_SCHLUESSEL = QStringLiteral("kurztext");

// The changes of one block, written together at its end.
struct ArtikellaufBlock {
    std::vector<Zeilenaenderung> aenderungen;
    std::vector<size_t> zaehler;  // the counter of each change's article
};

// One article of a block: computed from its row as read in the block's transaction, and,
// when that changes a field, the fields that differ noted for the block's write. An
// article another program deleted before its turn is counted apart.
void artikellauf_artikel(Recordset& r, const Artikelrechner& rechner, Laufergebnis& teil, ArtikellaufBlock& block) {
    Artikelberechnung b;
    Zeilenaenderung a;
    try {
        b = rechner(r);
        teil.letzter_schluessel = r.text(ARTIKELLAUF_SCHLUESSEL);
        for (const auto& [feld, text] : b.felder)
            if (r.text(feld) != text) {
                a.felder << feld;
                a.werte << text;
            }
        a.schluessel = r.schluessel();
    } catch (const Datenbankfehler& f) {
        if (f.nummer != DB_SATZ_GELOESCHT) throw;
        ++teil.verschwunden;
        return;
    }
    const auto z = static_cast<size_t>(b.zaehler < 0 || b.zaehler > 3 ? 0 : b.zaehler);
    ++teil.anzahl[z];
    if (a.felder.isEmpty()) return;
    ++teil.geaendert;
    block.aenderungen.push_back(std::move(a));
    block.zaehler.push_back(z);
}

// Writes the changes of a block in one go; an article gone by then is counted apart.
void artikellauf_block_schreiben(Datenbank& db, const ArtikellaufBlock& block, Laufergebnis& teil) {
    if (block.aenderungen.empty()) return;
    const std::vector<int64_t> fehlend = zeilen_aendern(db, ARTIKELLAUF_TABELLE, block.aenderungen);
    if (fehlend.empty()) return;
    const std::unordered_set<int64_t> weg(fehlend.begin(), fehlend.end());
    for (size_t i = 0; i < block.aenderungen.size(); ++i)
        if (weg.count(block.aenderungen[i].schluessel)) {
            --teil.geaendert;
            --teil.anzahl[block.zaehler[i]];
            ++teil.verschwunden;
        }
}

}  // namespace

Laufergebnis artikel_blockweise_berechnen(Datenbank& db, const std::vector<Bedingung>& bedingungen,
                                          const Artikelrechner& rechner, const Laufmelder& melder, int64_t block) {
    Laufergebnis e;
    if (block < 1) block = 1;
    try {
        Recordset r = db.recordset(Abfrage{ARTIKELLAUF_TABELLE, bedingungen, {{ARTIKELLAUF_SCHLUESSEL, false}}});
        e.gesamt = r.anzahl();
        if (melder && !melder(e.stand())) {
            e.abgebrochen = e.gesamt > 0;
            return e;
        }
        r.erster();
        while (!r.eof()) {
            // The counts of a block are taken only when the block is stored.
            Laufergebnis teil;
            int64_t zeilen = 0;
            db.transaktion([&] {
                // Every article of the block is read in its transaction, none ahead of it,
                // and no other program writes an article until the block is stored.
                db.schreiber_sperren(ARTIKELLAUF_TABELLE);
                r.gelesene_vergessen();
                ArtikellaufBlock aenderungen;
                for (; zeilen < block && !r.eof(); ++zeilen, r.naechster())
                    artikellauf_artikel(r, rechner, teil, aenderungen);
                artikellauf_block_schreiben(db, aenderungen, teil);
            });
            e.erledigt += zeilen;
            e.geaendert += teil.geaendert;
            e.verschwunden += teil.verschwunden;
            for (size_t i = 0; i < e.anzahl.size(); ++i) e.anzahl[i] += teil.anzahl[i];
            if (!teil.letzter_schluessel.isEmpty()) e.letzter_schluessel = teil.letzter_schluessel;
            if (melder && !melder(e.stand())) {
                e.abgebrochen = !r.eof();
                break;
            }
        }
    } catch (const Laufzeitfehler& f) {
        e.gescheitert = true;
        e.fehlernummer = f.nummer;
        e.fehlertext = f.text;
    }
    return e;
}

QString zahl_text_fuer_feld(double wert, int breite) {
    QString t = zahl_text(wert);
    if (t.size() <= breite) return t;
    for (int stellen = 14; stellen >= 0; --stellen) {
        const double p = std::pow(10.0, stellen);
        const double gerundet = std::round(wert * p) / p;
        if (!std::isfinite(gerundet)) continue;
        t = zahl_text(gerundet);
        if (t.size() <= breite) return t;
    }
    return {};
}

QString laufbericht(const Laufergebnis& e, const QString& was, const std::array<QString, 4>& texte) {
    const QString zeile = QStringLiteral("\r\n");
    QString t;
    if (e.gescheitert)
        t = QStringLiteral("Die %1 wurde wegen eines Fehlers beendet:").arg(was) + zeile + QStringLiteral("Nr.:") +
            zahl_text(e.fehlernummer) + QLatin1Char(' ') + e.fehlertext + zeile;
    else if (e.abgebrochen)
        t = QStringLiteral("Die %1 wurde abgebrochen.").arg(was) + zeile;
    else
        t = QStringLiteral("Die %1 ist beendet.").arg(was) + zeile;
    if (e.gescheitert || e.abgebrochen) {
        if (e.erledigt == 0)
            t += QStringLiteral("Es wurde kein Artikel geändert.") + zeile;
        else
            t += QStringLiteral("Bearbeitet sind die ersten%1 von%2 Artikeln (bis \"%3\"), alle übrigen sind "
                                "unverändert.")
                     .arg(zahl_text(static_cast<double>(e.erledigt)), zahl_text(static_cast<double>(e.gesamt)),
                          e.letzter_schluessel) +
                 zeile;
    }
    t += zahl_text(static_cast<double>(e.anzahl[0])) + QStringLiteral(" Artikel ") + texte[0] + QLatin1Char('.');
    for (size_t i = 1; i < texte.size(); ++i)
        if (!texte[i].isEmpty() && e.anzahl[i] > 0)
            t += zeile + zahl_text(static_cast<double>(e.anzahl[i])) + QStringLiteral(" Artikel ") + texte[i] +
                 QLatin1Char('.');
    t += zeile + QStringLiteral("Geändert wurden") + zahl_text(static_cast<double>(e.geaendert)) +
         QStringLiteral(" Artikel.");
    if (e.verschwunden > 0)
        t += zeile + zahl_text(static_cast<double>(e.verschwunden)) +
             QStringLiteral(" Artikel wurden inzwischen von einem anderen Programm gelöscht.");
    return t;
}
