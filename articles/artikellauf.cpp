#include "articles/artikellauf.h"

#include "platform/laufzeit.h"

#include <cmath>

namespace {

const QString ARTIKELLAUF_TABELLE = QStringLiteral("Artikel");
const QString ARTIKELLAUF_SCHLUESSEL = QStringLiteral("kurztext");

// Whether the computation changes a field of the row as it stands.
bool artikellauf_aendert(const Recordset& r, const Artikelberechnung& b) {
    for (const auto& [feld, text] : b.felder)
        if (r.text(feld) != text) return true;
    return false;
}

// One article of a block: computed from the row as read, and, when that changes it,
// computed again from the row read anew for the change and stored. An article another
// program deleted before its turn is counted apart.
void artikellauf_artikel(Recordset& r, const Artikelrechner& rechner, Laufergebnis& teil) {
    Artikelberechnung b;
    try {
        b = rechner(r);
        teil.letzter_schluessel = r.text(ARTIKELLAUF_SCHLUESSEL);
    } catch (const Datenbankfehler& f) {
        if (f.nummer != DB_SATZ_GELOESCHT) throw;
        ++teil.verschwunden;
        return;
    }
    if (artikellauf_aendert(r, b)) {
        // On the server another program may change the row between reading and writing;
        // the store then refuses (3197) and the row is read and computed once more.
        for (int versuch = 1;; ++versuch) {
            try {
                r.bearbeiten();
            } catch (const Datenbankfehler& f) {
                if (f.nummer != DB_SATZ_GELOESCHT) throw;
                ++teil.verschwunden;
                return;
            }
            b = rechner(r);
            bool etwas = false;
            for (const auto& [feld, text] : b.felder)
                if (r.text(feld) != text) {
                    r.setzen(feld, text);
                    etwas = true;
                }
            if (!etwas) {
                r.abbrechen();
                break;
            }
            try {
                r.speichern();
            } catch (const Datenbankfehler& f) {
                r.abbrechen();
                if (f.nummer != DB_VON_ANDEREM_GEAENDERT || versuch >= 3) throw;
                continue;
            }
            ++teil.geaendert;
            break;
        }
    }
    const auto z = static_cast<size_t>(b.zaehler < 0 || b.zaehler > 3 ? 0 : b.zaehler);
    ++teil.anzahl[z];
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
                for (; zeilen < block && !r.eof(); ++zeilen, r.naechster()) artikellauf_artikel(r, rechner, teil);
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
