#include "articles/artikellauf.h"

#include "platform/datenbank_zusatz.h"
#include "platform/laufzeit.h"

#include <QVariant>

#include <algorithm>
#include <cmath>
#include <span>
#include <unordered_set>

namespace {

const QString ARTIKELLAUF_TABELLE = QStringLiteral("Artikel");
const QString ARTIKELLAUF_SCHLUESSEL = QStringLiteral("kurztext");

// The changes of one block, written together at its end.
struct ArtikellaufBlock {
    std::vector<Zeilenaenderung> aenderungen;
    std::vector<size_t> zaehler;  // the counter of each change's article
    QStringList nummern;          // the key of each change's article
};

// A value as the run hands it to its computation.
QString artikellauf_text(const QVariant& w) { return w.isValid() ? w.toString() : QString(); }

// One article of a block, computed from its fields as read in the block's transaction,
// and, when that changes a field, the fields that differ noted for the block's write, with the
// fields read (gelesen of the fields lesen: the key, then felder) that its row must still hold.
void artikellauf_artikel(int64_t schluessel, const Artikelwerte& werte, const QStringList& felder,
                         const QStringList& lesen, const QVariantList& gelesen, const Artikelrechner& rechner,
                         Laufergebnis& teil, ArtikellaufBlock& block) {
    const Artikelberechnung b = rechner(werte);
    const auto z = static_cast<size_t>(b.zaehler < 0 || b.zaehler > 3 ? 0 : b.zaehler);
    ++teil.anzahl[z];
    Zeilenaenderung a;
    for (const auto& [feld, text] : b.felder)
        if (werte.at(static_cast<size_t>(feld)) != text) {
            a.felder << felder.at(feld);
            a.werte << text;
        }
    if (a.felder.isEmpty()) return;
    a.schluessel = schluessel;
    a.gelesen_felder = lesen;
    a.gelesen = gelesen;
    ++teil.geaendert;
    block.aenderungen.push_back(std::move(a));
    block.zaehler.push_back(z);
    block.nummern << artikellauf_text(gelesen.value(0));
}

// Writes the changes of a block in one go, each only to its article as it was read; an
// article gone by then, or changed by another program since, is left as it is and counted apart.
void artikellauf_block_schreiben(Datenbank& db, const ArtikellaufBlock& block, Laufergebnis& teil) {
    if (block.aenderungen.empty()) return;
    const Zeilenaenderungsrest rest = zeilen_aendern(db, ARTIKELLAUF_TABELLE, block.aenderungen);
    if (rest.leer()) return;
    const std::unordered_set<int64_t> weg(rest.fehlend.begin(), rest.fehlend.end());
    const std::unordered_set<int64_t> fremd(rest.fremd_geaendert.begin(), rest.fremd_geaendert.end());
    for (size_t i = 0; i < block.aenderungen.size(); ++i) {
        const int64_t k = block.aenderungen[i].schluessel;
        if (!weg.count(k) && !fremd.count(k)) continue;
        --teil.geaendert;
        --teil.anzahl[block.zaehler[i]];
        if (weg.count(k)) {
            ++teil.verschwunden;
            continue;
        }
        ++teil.fremd_geaendert;
        if (teil.fremd_geaenderte_nummern.size() < LAUF_NUMMERN_GENANNT)
            teil.fremd_geaenderte_nummern << block.nummern[static_cast<qsizetype>(i)];
    }
}

}  // namespace

Laufergebnis artikel_blockweise_berechnen(Datenbank& db, const std::vector<Bedingung>& bedingungen,
                                          const QStringList& felder, const Artikelrechner& rechner,
                                          const Laufmelder& melder, int64_t block) {
    Laufergebnis e;
    if (block < 1) block = 1;
    try {
        // The articles of the run: their keys in key order, as they are at its start.
        std::vector<int64_t> schluessel;
        db.spalten_lesen(Abfrage{ARTIKELLAUF_TABELLE, bedingungen, {{ARTIKELLAUF_SCHLUESSEL, false}}}, {},
                         [&schluessel](int64_t k, const QVariantList&) { schluessel.push_back(k); });
        e.gesamt = static_cast<int64_t>(schluessel.size());
        if (melder && !melder(e.stand())) {
            e.abgebrochen = e.gesamt > 0;
            return e;
        }
        // Of each article its key field and the fields of the computation.
        const QStringList lesen = QStringList{ARTIKELLAUF_SCHLUESSEL} + felder;
        Artikelwerte werte(static_cast<size_t>(felder.size()));
        for (size_t anfang = 0; anfang < schluessel.size();) {
            const size_t ende = std::min(schluessel.size(), anfang + static_cast<size_t>(block));
            // The counts of a block are taken only when the block is stored.
            Laufergebnis teil;
            db.transaktion([&] {
                teil = {};
                // Every article of the block is read in its transaction, none ahead of it,
                // and no other program writes an article until the block is stored. One
                // another program deleted before its turn is counted apart.
                db.schreiber_sperren(ARTIKELLAUF_TABELLE);
                ArtikellaufBlock aenderungen;
                int64_t da = 0;
                const std::span<const int64_t> teilschluessel(schluessel.data() + anfang, ende - anfang);
                zeilen_lesen(db, ARTIKELLAUF_TABELLE, lesen, teilschluessel, [&](int64_t k, const QVariantList& w) {
                    ++da;
                    for (size_t i = 0; i < werte.size(); ++i)
                        werte[i] = artikellauf_text(w.at(static_cast<qsizetype>(i) + 1));
                    artikellauf_artikel(k, werte, felder, lesen, w, rechner, teil, aenderungen);
                    teil.letzter_schluessel = artikellauf_text(w.at(0));
                });
                teil.verschwunden += static_cast<int64_t>(teilschluessel.size()) - da;
                artikellauf_block_schreiben(db, aenderungen, teil);
            });
            e.erledigt += static_cast<int64_t>(ende - anfang);
            e.geaendert += teil.geaendert;
            e.verschwunden += teil.verschwunden;
            e.fremd_geaendert += teil.fremd_geaendert;
            for (const QString& n : teil.fremd_geaenderte_nummern)
                if (e.fremd_geaenderte_nummern.size() < LAUF_NUMMERN_GENANNT) e.fremd_geaenderte_nummern << n;
            for (size_t i = 0; i < e.anzahl.size(); ++i) e.anzahl[i] += teil.anzahl[i];
            if (!teil.letzter_schluessel.isEmpty()) e.letzter_schluessel = teil.letzter_schluessel;
            anfang = ende;
            if (melder && !melder(e.stand())) {
                e.abgebrochen = anfang < schluessel.size();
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
        const double gerundet = dezimal_runden(wert, stellen);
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
            t += QStringLiteral(
                     "Bearbeitet sind die ersten%1 von%2 Artikeln (bis \"%3\"), alle übrigen sind "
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
    if (e.fremd_geaendert > 0) {
        t += zeile + zahl_text(static_cast<double>(e.fremd_geaendert)) +
             QStringLiteral(
                 " Artikel wurden inzwischen von einem anderen Programm geändert und bleiben, wie das "
                 "andere Programm sie gespeichert hat: ") +
             e.fremd_geaenderte_nummern.join(QStringLiteral(", "));
        if (e.fremd_geaendert > e.fremd_geaenderte_nummern.size()) t += QStringLiteral(", ...");
    }
    return t;
}
