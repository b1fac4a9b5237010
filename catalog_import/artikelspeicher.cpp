#include "catalog_import/artikelspeicher.h"

#include "platform/datenbank_zusatz.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace {

const QString ARTIKELSPEICHER_ARTIKEL = QStringLiteral("Artikel");
const QString ARTIKELSPEICHER_RABATTE = QStringLiteral("RABATTE");

}  // namespace

// The hashes of values as the table compares them (case and trailing blanks ignored):
// a value whose hash is not here is in no row. Open addressing, never more than half full.
struct Artikelspeicher::Wertemenge {
    std::vector<uint64_t> plaetze = std::vector<uint64_t>(4096);
    size_t anzahl = 0;
    static uint64_t hash(const QString& wert) { return qHash(katalogschluessel_norm(wert), size_t(0)) | 1u; }
    void einsetzen(uint64_t h) {
        const size_t maske = plaetze.size() - 1;
        for (size_t i = h & maske;; i = (i + 1) & maske) {
            if (plaetze[i] == h) return;
            if (plaetze[i] == 0) {
                plaetze[i] = h;
                ++anzahl;
                return;
            }
        }
    }
    void hinzu(const QString& wert) {
        if (2 * (anzahl + 1) > plaetze.size()) {
            std::vector<uint64_t> alt(plaetze.size() * 2);
            alt.swap(plaetze);
            anzahl = 0;
            for (const uint64_t h : alt)
                if (h) einsetzen(h);
        }
        einsetzen(hash(wert));
    }
    bool enthaelt(const QString& wert) const {
        const uint64_t h = hash(wert);
        const size_t maske = plaetze.size() - 1;
        for (size_t i = h & maske; plaetze[i]; i = (i + 1) & maske)
            if (plaetze[i] == h) return true;
        return false;
    }
};

Artikelspeicher::Artikelspeicher(Datenbank& db)
    : db_(db),
      artikel_(db.tabelle(ARTIKELSPEICHER_ARTIKEL)),
      rabatte_(db.tabelle(ARTIKELSPEICHER_RABATTE)),
      ladebetrieb_(db, ARTIKELSPEICHER_ARTIKEL) {}

void Artikelspeicher::geschrieben(const Artikelaenderung& a) {
    for (int i = 0; i < KATALOGSPALTEN; ++i)
        if (const auto& m = geschrieben_[static_cast<size_t>(i)]; m && a.hat(static_cast<Katalogspalte>(i)))
            m->hinzu(a.text(static_cast<Katalogspalte>(i)));
}

void Artikelspeicher::abschliessen() { ladebetrieb_.beenden(); }

int Artikelspeicher::spaltenbreite(Katalogspalte s) const {
    const Felddefinition* f = artikel_.feld(katalogspalte_name(s));
    if (!f) return 0;
    return f->typ == Feldtyp::Text ? f->groesse : 1;
}

void Artikelspeicher::werte_lesen(Katalogspalte s, const std::function<void(const QString&)>& je_wert) const {
    if (!artikel_.feld(katalogspalte_name(s))) return;
    std::shared_ptr<Wertemenge> menge;
    if (ladebetrieb_.indexe_zurueckgehalten()) menge = std::make_shared<Wertemenge>();
    db_.spalten_lesen(Abfrage{ARTIKELSPEICHER_ARTIKEL, {}, {}}, {katalogspalte_name(s)},
                      [&](int64_t, const QVariantList& w) {
                          const QString t = w.value(0).toString();
                          if (menge) menge->hinzu(t);
                          je_wert(t);
                      });
    if (menge) geschrieben_[static_cast<size_t>(s)] = std::move(menge);
}

int64_t Artikelspeicher::suchen(Katalogspalte s, const QString& wert) const {
    const QString feld = katalogspalte_name(s);
    const Felddefinition* f = artikel_.feld(feld);
    // A value longer than its column is in no row.
    if (!f || wert.size() > f->groesse) return -1;
    // Without indexes a search reads the whole table: not for a value never written.
    if (const auto& m = geschrieben_[static_cast<size_t>(s)];
        m && ladebetrieb_.indexe_zurueckgehalten() && !m->enthaelt(wert))
        return -1;
    // The first row of the value (the limit is part of the query's text, so the server keeps
    // one plan of the lookup for the whole run instead of planning it anew for every article),
    // read whole for the digest of the row as it was found.
    int64_t gefunden = -1;
    zeilenabdruecke_suchen(
        db_, ARTIKELSPEICHER_ARTIKEL, feld, wert, QStringLiteral("kurztext"),
        [&](int64_t schluessel, uint64_t abdruck) {
            gefunden = schluessel;
            gelesen_.emplace_back(schluessel, abdruck);
        },
        1);
    return gefunden;
}

namespace {

// The new articles of a block as rows of the columns they set, each value read from the
// article where it lies.
class Neuzeilen final : public Zeilenquelle {
public:
    Neuzeilen(const std::vector<const Artikelaenderung*>& zeilen, const std::vector<Katalogspalte>& spalten)
        : zeilen_(zeilen), spalten_(spalten) {}
    size_t anzahl() const override { return zeilen_.size(); }
    const QVariant& wert(size_t zeile, int spalte) const override {
        wert_ = zeilen_[zeile]->wert(spalten_[static_cast<size_t>(spalte)]);
        return wert_;
    }
    // The texts straight from where the article keeps them.
    bool utf8(size_t zeile, int spalte, Utf8text& text) const override {
        int bytes = 0, zeichen = 0;
        if (!zeilen_[zeile]->utf8(spalten_[static_cast<size_t>(spalte)], text.daten, bytes, zeichen)) return false;
        text.bytes = bytes;
        text.zeichen = zeichen;
        return true;
    }

private:
    mutable QVariant wert_;
    const std::vector<const Artikelaenderung*>& zeilen_;
    const std::vector<Katalogspalte>& spalten_;
};

// The article numbers of the changes of these keys, in their order: the one the catalogue
// gives the article, else the one its row holds now.
std::vector<QString> artikelnummern(const Datenbank& db, const Katalogspeicher::Block& block,
                                    const std::vector<int64_t>& schluessel) {
    std::unordered_map<int64_t, const Artikelaenderung*> aenderung;
    for (const auto& [k, a] : block.aendern) aenderung.emplace(k, a);
    std::vector<QString> nummern(schluessel.size());
    std::unordered_map<int64_t, QString> ohne;
    for (size_t i = 0; i < schluessel.size(); ++i) {
        const Artikelaenderung* a = aenderung.at(schluessel[i]);
        if (a->hat(Katalogspalte::kurztext))
            nummern[i] = a->text(Katalogspalte::kurztext).trimmed();
        else
            ohne.emplace(schluessel[i], QString());
    }
    if (ohne.empty()) return nummern;
    std::vector<int64_t> lesen;
    for (const auto& [k, n] : ohne) lesen.push_back(k);
    zeilen_lesen(db, ARTIKELSPEICHER_ARTIKEL, {QStringLiteral("kurztext")}, lesen,
                 [&ohne](int64_t k, const QVariantList& w) { ohne[k] = w.value(0).toString().trimmed(); });
    for (size_t i = 0; i < schluessel.size(); ++i)
        if (const auto it = ohne.find(schluessel[i]); it != ohne.end()) nummern[i] = it->second;
    return nummern;
}

}  // namespace

void Artikelspeicher::neu_anfuegen(const std::vector<const Artikelaenderung*>& zeilen) {
    // The columns any of the rows sets; the others stay Null, as in a row added alone.
    uint64_t maske = 0;
    for (const Artikelaenderung* a : zeilen) maske |= a->gesetzt;
    QStringList felder;
    std::vector<Katalogspalte> spalten;
    for (int i = 0; i < KATALOGSPALTEN; ++i)
        if (maske >> i & 1u) {
            felder << katalogspalte_name(static_cast<Katalogspalte>(i));
            spalten.push_back(static_cast<Katalogspalte>(i));
        }
    for (const Artikelaenderung* a : zeilen) geschrieben(*a);
    zeilen_anfuegen(db_, ARTIKELSPEICHER_ARTIKEL, felder, Neuzeilen(zeilen, spalten));
}

Katalogspeicher::Rabattergebnis Artikelspeicher::block_schreiben(const Block& block) {
    Rabattergebnis ergebnis;
    // The rows found for this block are written now: the next block finds its own.
    struct Vergessen {
        std::vector<std::pair<int64_t, uint64_t>>& g;
        ~Vergessen() { g.clear(); }
    } vergessen{gelesen_};
    // By their keys; a row found twice keeps its first reading, the one the block relies on
    // since.
    std::stable_sort(gelesen_.begin(), gelesen_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const auto abdruck_von = [this](int64_t schluessel) -> std::optional<uint64_t> {
        const auto it = std::lower_bound(gelesen_.begin(), gelesen_.end(), schluessel,
                                         [](const auto& g, int64_t k) { return g.first < k; });
        if (it == gelesen_.end() || it->first != schluessel) return std::nullopt;
        return it->second;
    };
    if (block.aendern.empty() && block.loeschen.empty() && block.rabatte.empty()) {
        if (!block.neu.empty()) neu_anfuegen(block.neu);
        return ergebnis;
    }
    const auto pruefen = [](const Zeilenergebnis& z) {
        if (!z.gespeichert) throw Datenbankfehler(z.nummer, z.text);
    };
    db_.transaktion([&] {
        ergebnis = {};
        // The changed articles in one go, each in the columns its record sets, each only as it
        // was found (one deleted or changed meanwhile by another program is left as it is).
        std::vector<Zeilenaenderung> aenderungen;
        aenderungen.reserve(block.aendern.size());
        for (const auto& [schluessel, a] : block.aendern) {
            geschrieben(*a);
            Zeilenaenderung z;
            z.schluessel = schluessel;
            z.abdruck = abdruck_von(schluessel);
            for (int i = 0; i < KATALOGSPALTEN; ++i) {
                const auto s = static_cast<Katalogspalte>(i);
                if (!a->hat(s)) continue;
                z.felder << katalogspalte_name(s);
                z.werte << a->wert(s);
            }
            aenderungen.push_back(std::move(z));
        }
        if (!aenderungen.empty()) {
            const Zeilenaenderungsrest rest = zeilen_aendern(db_, ARTIKELSPEICHER_ARTIKEL, aenderungen);
            ergebnis.artikel_verschwunden = static_cast<int64_t>(rest.fehlend.size());
            ergebnis.artikel_fremd_geaendert = artikelnummern(db_, block, rest.fremd_geaendert);
        }
        const auto zeile_von = [&](int64_t schluessel) {
            return db_.recordset(
                Abfrage{ARTIKELSPEICHER_ARTIKEL,
                        {{QStringLiteral("nr"), Vergleich::Gleich, QVariant::fromValue<qlonglong>(schluessel)}},
                        {}});
        };
        for (const int64_t schluessel : block.loeschen) {
            Recordset r = zeile_von(schluessel);
            if (const Zeilenbild gelesen = r.zeilenbild(); !gelesen.leer()) r.loeschen(gelesen);
        }
        if (!block.neu.empty()) neu_anfuegen(block.neu);
        for (const Rabattaenderung* g : block.rabatte) {
            std::vector<Bedingung> b{{QStringLiteral("Warengruppe"), Vergleich::Gleich, g->warengruppe}};
            if (g->firma.isEmpty())
                b.push_back({QStringLiteral("Firma"), Vergleich::IstNull, {}});
            else
                b.push_back({QStringLiteral("Firma"), Vergleich::Gleich, g->firma});
            Recordset r = db_.recordset(Abfrage{ARTIKELSPEICHER_RABATTE, b, {{QStringLiteral("nr")}}});
            if (r.eof() && g->firma.isEmpty()) {
                b.back() = {QStringLiteral("Firma"), Vergleich::Gleich, QString()};
                r = db_.recordset(Abfrage{ARTIKELSPEICHER_RABATTE, b, {{QStringLiteral("nr")}}});
            }
            const bool neu = r.eof();
            const Zeilenbild gelesen = neu ? Zeilenbild{} : r.zeilenbild();
            pruefen(zeile_speichern(
                r, neu,
                [&](Recordset& x) {
                    if (neu) {
                        if (!g->firma.isEmpty()) x.setzen(QStringLiteral("Firma"), g->firma);
                        x.setzen(QStringLiteral("Warengruppe"), g->warengruppe);
                    }
                    if (!g->bezeichnung1.isEmpty()) x.setzen(QStringLiteral("Bezeichnung1"), g->bezeichnung1.left(40));
                    if (!g->bezeichnung2.isEmpty()) x.setzen(QStringLiteral("Bezeichnung2"), g->bezeichnung2.left(40));
                    if (!g->kennziffer.isEmpty()) x.setzen(QStringLiteral("Kennziffer"), g->kennziffer.left(1));
                    if (!g->satz.isEmpty()) x.setzen(QStringLiteral("Satz"), g->satz.left(15));
                },
                &gelesen));
            ++(neu ? ergebnis.hinzugefuegt : ergebnis.geaendert);
        }
    });
    return ergebnis;
}
