// Queries of the database layer: conditions and orders as SQL, counts, chosen columns, and
// the recordsets the programs move through, read and change rows with.
#include "platform/datenbank.h"

#include "platform/datenbank_intern.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>

using namespace datenbank_intern;

namespace {

// A text as bound: never the Null of an empty QString, which the drivers bind as Null.
QString gebundener_text(const QString& t) { return t.isNull() ? QStringLiteral("") : t; }

// The SQL condition of one Bedingung; values go to werte.
QString bedingung_sql(const Verbindung& v, const Tabellendefinition& t, const Bedingung& b, QVariantList& werte) {
    const Felddefinition* f = t.feld(b.feld);
    if (!f)
        werfen(DB_ELEMENT_FEHLT,
               QStringLiteral("Das Feld '%1' gibt es in der Tabelle '%2' nicht.").arg(b.feld, t.name));
    const QString spalte = name_sql(f->name);
    if (b.art == Vergleich::IstNull) return spalte + QStringLiteral(" IS NULL");
    if (b.art == Vergleich::NichtNull) return spalte + QStringLiteral(" IS NOT NULL");
    if (b.art == Vergleich::Wie) {
        werte << gebundener_text(v.dialekt->wie_wert(b.wert.toString()));
        return v.dialekt->wie(spalte);
    }
    static const char* const ops[] = {"=", "<>", "<", "<=", ">", ">="};
    const QString op = QString::fromLatin1(ops[static_cast<int>(b.art)]);
    if (ist_text(f->typ)) {
        werte << gebundener_text(b.wert.toString());
        return v.dialekt->text_vergleich(spalte, op);
    }
    werte << wert_pruefen(*f, b.wert);
    return QStringLiteral("%1 %2 ?").arg(spalte, op);
}

QString bedingungen_sql(const Verbindung& v, const Tabellendefinition& t, const std::vector<Bedingung>& bs,
                        QVariantList& werte) {
    QStringList teile;
    for (const Bedingung& b : bs) teile << QLatin1Char('(') + bedingung_sql(v, t, b, werte) + QLatin1Char(')');
    return teile.join(QLatin1String(" AND "));
}

QString sortierung_sql(const Verbindung& v, const Tabellendefinition& t, const std::vector<Sortierung>& s) {
    QStringList teile;
    for (const Sortierung& so : s) {
        const Felddefinition* f = t.feld(so.feld);
        if (!f)
            werfen(DB_ELEMENT_FEHLT,
                   QStringLiteral("Das Feld '%1' gibt es in der Tabelle '%2' nicht.").arg(so.feld, t.name));
        teile << v.dialekt->sortierschluessel(name_sql(f->name), ist_text(f->typ), so.absteigend);
    }
    teile << schluesselspalte(v, t);
    return teile.join(QLatin1String(", "));
}

}  // namespace

uint64_t Datenbank::datenstand() const { return datenbank_intern::datenstand(offen_pruefen(v_)); }

int64_t Datenbank::anzahl(const Abfrage& a) const {
    const Verbindung& v = offen_pruefen(v_);
    const Tabellendefinition t = tabelle(a.tabelle);
    QVariantList werte;
    const QString wo = bedingungen_sql(v, t, a.bedingungen, werte);
    QSqlQuery q = ausfuehren(v,
                             QStringLiteral("SELECT count(*) FROM %1%2")
                                 .arg(name_sql(t.name), wo.isEmpty() ? QString() : QStringLiteral(" WHERE ") + wo),
                             werte);
    return q.next() ? q.value(0).toLongLong() : 0;
}

Recordset Datenbank::recordset(const QString& tabelle_name) const { return recordset(Abfrage{tabelle_name, {}, {}}); }

namespace {

// The first column of a query's rows as numbers.
std::vector<int64_t> schluessel_lesen(const Verbindung& v, const QString& sql, const QVariantList& werte) {
    std::vector<int64_t> z;
    v.dialekt->zeilen_lesen(v, sql, werte, [&z](const Ergebniszeile& e) { z.push_back(e.ganzzahl(0)); });
    return z;
}

// The key column and the chosen fields of t, as SQL names; gewaehlt takes their definitions. A
// name the table does not have is refused.
QStringList felder_waehlen(const Verbindung& v, const Tabellendefinition& t, const QStringList& felder,
                           std::vector<Felddefinition>& gewaehlt) {
    gewaehlt.reserve(static_cast<size_t>(felder.size()));
    QStringList spalten{schluesselspalte(v, t)};
    for (const QString& n : felder) {
        const Felddefinition* f = t.feld(n);
        if (!f)
            werfen(DB_ELEMENT_FEHLT, QStringLiteral("Das Feld '%1' gibt es in der Tabelle '%2' nicht.").arg(n, t.name));
        gewaehlt.push_back(*f);
        spalten << name_sql(f->name);
    }
    return spalten;
}

}  // namespace

void Datenbank::spalten_lesen(const Abfrage& a, const QStringList& felder,
                              const std::function<void(int64_t, const QVariantList&)>& je_zeile,
                              int64_t hoechstens) const {
    const Verbindung& v = offen_pruefen(v_);
    // The table as remembered, not copied: only the chosen fields are kept for the rows
    // (je_zeile may change what the connection remembers).
    const Tabellendefinition& t = tabelle_gemerkt(v, a.tabelle);
    std::vector<Felddefinition> gewaehlt;
    const QStringList spalten = felder_waehlen(v, t, felder, gewaehlt);
    QVariantList werte;
    const QString wo = bedingungen_sql(v, t, a.bedingungen, werte);
    QString sql =
        QStringLiteral("SELECT %1 FROM %2%3 ORDER BY %4")
            .arg(spalten.join(QLatin1String(", ")), name_sql(t.name),
                 wo.isEmpty() ? QString() : QStringLiteral(" WHERE ") + wo, sortierung_sql(v, t, a.sortierung));
    // The limit in the text, not bound: the server's plan kept for the query then knows it.
    if (hoechstens >= 0) sql += QStringLiteral(" LIMIT %1").arg(hoechstens);
    const auto n = static_cast<int>(gewaehlt.size());
    QVariantList zeile;
    zeile.reserve(n);
    v.dialekt->zeilen_lesen(v, sql, werte, [&](const Ergebniszeile& e) {
        zeile.clear();
        for (int i = 0; i < n; ++i) zeile << wert_lesen(gewaehlt[static_cast<size_t>(i)], e.wert(i + 1));
        je_zeile(e.ganzzahl(0), zeile);
    });
}

void Datenbank::zeilen_lesen(const QString& tabelle, const std::vector<int64_t>& schluessel, const QStringList& felder,
                             const std::function<void(int64_t, const QVariantList&)>& je_zeile) const {
    const Verbindung& v = offen_pruefen(v_);
    const Tabellendefinition& t = tabelle_gemerkt(v, tabelle);
    std::vector<Felddefinition> gewaehlt;
    const QStringList spalten = felder_waehlen(v, t, felder, gewaehlt);
    // One text for every block (the engine keeps it prepared): a short block repeats its last key.
    QStringList platz;
    for (int i = 0; i < ZEILENBLOCK; ++i) platz << QStringLiteral("?");
    const QString sql =
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 IN (%4)")
            .arg(spalten.join(QLatin1String(", ")), name_sql(t.name), spalten.first(), platz.join(QLatin1String(", ")));
    const auto n = static_cast<int>(gewaehlt.size());
    for (size_t anfang = 0; anfang < schluessel.size(); anfang += ZEILENBLOCK) {
        const size_t ende = std::min(schluessel.size(), anfang + ZEILENBLOCK);
        QVariantList werte;
        for (size_t i = 0; i < ZEILENBLOCK; ++i)
            werte << QVariant::fromValue<qlonglong>(schluessel[std::min(anfang + i, ende - 1)]);
        std::vector<std::pair<int64_t, QVariantList>> zeilen;
        v.dialekt->zeilen_lesen(v, sql, werte, [&](const Ergebniszeile& e) {
            QVariantList zeile;
            zeile.reserve(n);
            for (int i = 0; i < n; ++i) zeile << wert_lesen(gewaehlt[static_cast<size_t>(i)], e.wert(i + 1));
            zeilen.emplace_back(e.ganzzahl(0), std::move(zeile));
        });
        // Handed on once the statement is done: je_zeile may read the database itself.
        for (const auto& [k, zeile] : zeilen) je_zeile(k, zeile);
    }
}

// --- Recordset ------------------------------------------------------------------------------------------

struct Recordset::Daten {
    std::shared_ptr<Verbindung> v;
    Abfrage abfrage;
    Tabellendefinition def;
    QString schluessel_sql;
    std::vector<int64_t> schluessel;
    std::vector<char> geloescht;
    int64_t geloeschte = 0;
    bool vollstaendig = false;  // every key of the query read
    int64_t pos = -1;           // -1 BOF, size() EOF
    bool bof = true, eof = true;
    bool kein_treffer = false;
    mutable bool geladen = false;
    mutable bool fehlt = false;
    mutable QVariantList zeile;
    mutable std::unordered_map<int64_t, QVariantList> vorrat;  // rows read ahead, by key
    mutable uint64_t stand = 0;    // the database's stand vorrat and zeile were read at (0: none yet)
    mutable bool einzeln = false;  // reached by key or find: read it alone
    mutable std::unordered_map<QString, int> spalten_gemerkt;  // field name as asked -> column
    mutable QString frisch_sql, frisch_sql_gesperrt;           // one row read anew (zeile_frisch)
    std::unordered_map<QString, QString> aendern_sql;          // the UPDATE of each set of columns
    mutable QString block_sql;                                 // the query of a block of rows, made once
    enum class Modus { Keiner, Neu, Bearbeiten } modus = Modus::Keiner;
    QVariantList puffer;
    QVariantList gelesen;  // the row as Edit read it
    std::vector<char> geaendert;
    int64_t letzte = -1;

    // The first keys a recordset reads at once; the rest follow when it moves past them.
    static constexpr int64_t ERSTER_BLOCK = 512;

    int spalte(const QString& feld) const {
        // The names asked for, as written, are remembered: a batch asks for the same few
        // fields of every row.
        if (const auto it = spalten_gemerkt.find(feld); it != spalten_gemerkt.end()) return it->second;
        for (size_t i = 0; i < def.felder.size(); ++i)
            if (def.felder[i].name.compare(feld, Qt::CaseInsensitive) == 0) {
                if (spalten_gemerkt.size() < 256) spalten_gemerkt.emplace(feld, static_cast<int>(i));
                return static_cast<int>(i);
            }
        werfen(DB_ELEMENT_FEHLT, QStringLiteral("Element in dieser Auflistung nicht gefunden: Feld '%1'.").arg(feld));
    }
    void setze_pos(int64_t p) {
        pos = p;
        geladen = false;
        bof = p < 0 || schluessel.empty();
        eof = p >= static_cast<int64_t>(schluessel.size()) || schluessel.empty();
    }
    QString abfrage_sql(QVariantList& werte) const {
        const QString wo = bedingungen_sql(*v, def, abfrage.bedingungen, werte);
        return QStringLiteral("SELECT %1 FROM %2%3 ORDER BY %4")
            .arg(schluessel_sql, name_sql(def.name), wo.isEmpty() ? QString() : QStringLiteral(" WHERE ") + wo,
                 sortierung_sql(*v, def, abfrage.sortierung));
    }
    // Whether the query holds the row of key k as it is stored now.
    bool abfrage_haelt(int64_t k) const {
        QVariantList werte;
        const QString wo = bedingungen_sql(*v, def, abfrage.bedingungen, werte);
        werte << QVariant::fromValue<qlonglong>(k);
        const QString sql =
            QStringLiteral("SELECT %1 FROM %2 WHERE %3%1 = ?")
                .arg(schluessel_sql, name_sql(def.name), wo.isEmpty() ? QString() : wo + QStringLiteral(" AND "));
        return !schluessel_lesen(*v, sql, werte).empty();
    }
    // Rows another program added, at the end of the keys (as rows added through the
    // recordset); gives the place of the first.
    int64_t anfuegen(const std::vector<int64_t>& neue) {
        const auto erste = static_cast<int64_t>(schluessel.size());
        for (int64_t k : neue) {
            schluessel.push_back(k);
            geloescht.push_back(0);
        }
        return erste;
    }
    // A move to a chosen row: the row a pick or a find reaches is read alone when it is not
    // among the rows read ahead (a walk from it reads its blocks again).
    void zeile_gewaehlt(bool nur_die_zeile) { einzeln = nur_die_zeile; }
    // The keys past the first block, once: those of the query that the recordset has not
    // yet, in query order, after the ones it has (rows another program deleted meanwhile
    // stay where they were and answer "deleted" when reached, as in a Jet dynaset).
    void vervollstaendigen() {
        if (vollstaendig) return;
        QVariantList werte;
        const QString sql = abfrage_sql(werte);
        const std::vector<int64_t> alle = schluessel_lesen(*v, sql, werte);
        std::unordered_set<int64_t> da(schluessel.begin(), schluessel.end());
        for (int64_t k : alle)
            if (!da.count(k)) {
                schluessel.push_back(k);
                geloescht.push_back(0);
            }
        vollstaendig = true;
        if (pos >= 0 && eof) pos = static_cast<int64_t>(schluessel.size());
        eof = pos >= static_cast<int64_t>(schluessel.size()) || schluessel.empty();
    }
    // The next row not deleted from p on in direction schritt; -1 or size() past the ends.
    int64_t lebend(int64_t p, int schritt) {
        for (;;) {
            const auto n = static_cast<int64_t>(schluessel.size());
            while (p >= 0 && p < n && geloescht[static_cast<size_t>(p)]) p += schritt;
            if (p < n || vollstaendig || schritt < 0) return p;
            vervollstaendigen();
        }
    }
    // Whether the recordset stands on the (not deleted) row of key k.
    bool steht_auf(int64_t k) const {
        return !bof && !eof && schluessel[static_cast<size_t>(pos)] == k && !geloescht[static_cast<size_t>(pos)];
    }
    // One row read anew from the engine (locked for the change on the server); empty when
    // it is gone.
    std::optional<QVariantList> zeile_frisch(int64_t k, bool sperren) const {
        // The statement's text is made once per recordset; the engine keeps it prepared.
        QString& sql = sperren ? frisch_sql_gesperrt : frisch_sql;
        if (sql.isEmpty())
            sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?%4")
                      .arg(feldliste(def), name_sql(def.name), schluessel_sql,
                           sperren ? v->dialekt->zeile_sperren() : QString());
        std::optional<QVariantList> z;
        v->dialekt->zeilen_lesen(*v, sql, {QVariant::fromValue<qlonglong>(k)}, [&](const Ergebniszeile& e) {
            if (z) return;
            QVariantList w;
            w.reserve(static_cast<qsizetype>(def.felder.size()));
            for (size_t i = 0; i < def.felder.size(); ++i) w << wert_lesen(def.felder[i], e.wert(static_cast<int>(i)));
            z = std::move(w);
        });
        return z;
    }
};

Recordset::~Recordset() = default;
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;

Recordset Datenbank::recordset(const Abfrage& a) const {
    offen_pruefen(v_);
    Recordset r;
    r.d_ = std::make_unique<Recordset::Daten>();
    r.d_->v = v_;
    r.d_->abfrage = a;
    r.d_->def = tabelle(a.tabelle);
    r.d_->abfrage.tabelle = r.d_->def.name;
    r.d_->schluessel_sql = schluesselspalte(*v_, r.d_->def);
    r.neu_abfragen();
    return r;
}

void Recordset::neu_abfragen() {
    Daten& d = *d_;
    QVariantList werte;
    const QString sql = d.abfrage_sql(werte) + QStringLiteral(" LIMIT ?");
    werte << QVariant::fromValue<qlonglong>(Daten::ERSTER_BLOCK);
    d.schluessel = schluessel_lesen(*d.v, sql, werte);
    d.vollstaendig = static_cast<int64_t>(d.schluessel.size()) < Daten::ERSTER_BLOCK;
    d.geloescht.assign(d.schluessel.size(), 0);
    d.geloeschte = 0;
    d.vorrat.clear();
    d.stand = 0;  // nothing in memory: the first row reached asks
    d.einzeln = false;
    d.modus = Daten::Modus::Keiner;
    d.setze_pos(d.schluessel.empty() ? -1 : 0);
}

const Tabellendefinition& Recordset::definition() const { return d_->def; }
bool Recordset::bof() const { return d_->bof; }
bool Recordset::eof() const { return d_->eof; }
int64_t Recordset::anzahl() const {
    d_->vervollstaendigen();
    return static_cast<int64_t>(d_->schluessel.size()) - d_->geloeschte;
}
int64_t Recordset::position() const { return (d_->bof || d_->eof) ? -1 : d_->pos; }
bool Recordset::kein_treffer() const { return d_->kein_treffer; }

Recordset::Platz Recordset::platz() const { return {d_->pos, d_->bof, d_->eof}; }

void Recordset::zurueck(const Platz& p) {
    Daten& d = *d_;
    d.zeile_gewaehlt(true);
    d.setze_pos(std::min(p.pos, static_cast<int64_t>(d.schluessel.size())));
    d.bof = d.bof || p.bof;
    d.eof = d.eof || p.eof;
}

void Recordset::erster() {
    d_->zeile_gewaehlt(false);
    const int64_t p = d_->lebend(0, 1);
    const bool keine = p >= static_cast<int64_t>(d_->schluessel.size());
    d_->setze_pos(keine ? -1 : p);
    if (keine) d_->eof = d_->bof = true;
}

void Recordset::letzter() {
    d_->zeile_gewaehlt(false);
    d_->vervollstaendigen();
    const int64_t p = d_->lebend(static_cast<int64_t>(d_->schluessel.size()) - 1, -1);
    d_->setze_pos(p < 0 ? static_cast<int64_t>(d_->schluessel.size()) : p);
    if (anzahl() == 0) d_->eof = d_->bof = true;
}

void Recordset::naechster() {
    if (d_->eof) werfen(DB_KEIN_AKTUELLER_SATZ, QStringLiteral("Kein aktueller Datensatz."));
    d_->einzeln = false;
    d_->setze_pos(d_->lebend(d_->pos + 1, 1));
}

void Recordset::vorheriger() {
    if (d_->bof) werfen(DB_KEIN_AKTUELLER_SATZ, QStringLiteral("Kein aktueller Datensatz."));
    d_->einzeln = false;
    d_->setze_pos(d_->lebend(d_->pos - 1, -1));
}

bool Recordset::gehe_zu(int64_t s) {
    Daten& d = *d_;
    d.zeile_gewaehlt(true);
    for (int runde = 0; runde < 2; ++runde) {
        for (size_t i = 0; i < d.schluessel.size(); ++i)
            if (d.schluessel[i] == s && !d.geloescht[i]) {
                d.setze_pos(static_cast<int64_t>(i));
                return true;
            }
        if (d.vollstaendig) break;
        d.vervollstaendigen();
    }
    // A row deleted through the recordset stays deleted; one another program added since
    // the keys were read is reached when the query holds it now.
    if (std::find(d.schluessel.begin(), d.schluessel.end(), s) != d.schluessel.end() || !d.abfrage_haelt(s))
        return false;
    d.setze_pos(d.anfuegen({s}));
    return true;
}

namespace {
enum class Suchrichtung { Erste, Naechste, Letzte };
}

bool Recordset::suchen(const std::vector<Bedingung>& bs, int richtung) {
    Daten& d = *d_;
    d.zeile_gewaehlt(true);
    d.vervollstaendigen();
    const auto r = static_cast<Suchrichtung>(richtung);
    QVariantList werte;
    std::vector<Bedingung> alle = d.abfrage.bedingungen;
    alle.insert(alle.end(), bs.begin(), bs.end());
    const QString wo = bedingungen_sql(*d.v, d.def, alle, werte);
    const std::vector<int64_t> gefunden = schluessel_lesen(
        *d.v,
        QStringLiteral("SELECT %1 FROM %2%3")
            .arg(d.schluessel_sql, name_sql(d.def.name), wo.isEmpty() ? QString() : QStringLiteral(" WHERE ") + wo),
        werte);
    const std::unordered_set<int64_t> treffer(gefunden.begin(), gefunden.end());
    const auto n = static_cast<int64_t>(d.schluessel.size());
    int64_t p = 0, schritt = 1;
    if (r == Suchrichtung::Naechste) p = (d.bof || d.eof) ? (d.bof ? 0 : n) : d.pos + 1;
    if (r == Suchrichtung::Letzte) {
        p = n - 1;
        schritt = -1;
    }
    for (; p >= 0 && p < n; p += schritt)
        if (!d.geloescht[static_cast<size_t>(p)] && treffer.count(d.schluessel[static_cast<size_t>(p)])) {
            d.kein_treffer = false;
            d.setze_pos(p);
            return true;
        }
    // No row the recordset knows meets the conditions where it looked: the rows that meet
    // them and that another program added since come at the end, in the order they were
    // added.
    if (!gefunden.empty()) {
        // The keys found less those the recordset has (one walk over its keys, which stops
        // once every key found is among them).
        std::unordered_set<int64_t> unbekannt = treffer;
        for (size_t i = 0; i < d.schluessel.size() && !unbekannt.empty(); ++i) unbekannt.erase(d.schluessel[i]);
        if (!unbekannt.empty()) {
            std::vector<int64_t> neue(unbekannt.begin(), unbekannt.end());
            std::sort(neue.begin(), neue.end());
            const int64_t erste = d.anfuegen(neue);
            d.kein_treffer = false;
            d.setze_pos(r == Suchrichtung::Letzte ? erste + static_cast<int64_t>(neue.size()) - 1 : erste);
            return true;
        }
    }
    d.kein_treffer = true;
    return false;
}

bool Recordset::finde_erste(const std::vector<Bedingung>& b) {
    return suchen(b, static_cast<int>(Suchrichtung::Erste));
}
bool Recordset::finde_naechste(const std::vector<Bedingung>& b) {
    return suchen(b, static_cast<int>(Suchrichtung::Naechste));
}
bool Recordset::finde_letzte(const std::vector<Bedingung>& b) {
    return suchen(b, static_cast<int>(Suchrichtung::Letzte));
}

void Recordset::pruefe_aktuell() const {
    if (d_->bof || d_->eof) werfen(DB_KEIN_AKTUELLER_SATZ, QStringLiteral("Kein aktueller Datensatz."));
    if (d_->geloescht[static_cast<size_t>(d_->pos)])
        werfen(DB_SATZ_GELOESCHT, fehlertext(DB_SATZ_GELOESCHT, d_->v->pfad));
}

void Recordset::laden() const {
    pruefe_aktuell();
    Daten& d = *d_;
    // The row reached by the last move serves every field from its one read.
    if (d.geladen) {
        if (d.fehlt) werfen(DB_SATZ_GELOESCHT, fehlertext(DB_SATZ_GELOESCHT, d.v->pfad));
        return;
    }
    // A row reached: the database is asked once whether it changed since the rows in memory
    // were read (through any connection of any program). When it did, they are read afresh,
    // the current one alone. The stand is taken before the row is read: a change committed
    // in between makes the row be read once more when it is reached again, never served stale.
    if (const uint64_t jetzt = datenbank_intern::datenstand(*d.v); d.stand != jetzt) {
        if (!d.vorrat.empty()) {
            d.vorrat.clear();
            d.einzeln = true;
        }
        d.stand = jetzt;
    }
    const int64_t schluessel = d.schluessel[static_cast<size_t>(d.pos)];
    auto gefunden = d.vorrat.find(schluessel);
    const bool allein = std::exchange(d.einzeln, false);
    if (gefunden == d.vorrat.end() && allein) {
        if (std::optional<QVariantList> z = d.zeile_frisch(schluessel, false)) d.vorrat[schluessel] = std::move(*z);
        gefunden = d.vorrat.find(schluessel);
    } else if (gefunden == d.vorrat.end()) {
        // The rows are read in blocks from the current one on: a list shows its first
        // lines with one query instead of one each.
        constexpr int BLOCK = 64;
        if (d.vorrat.size() > 4096) d.vorrat.clear();
        std::vector<int64_t> block{schluessel};
        for (int64_t p = d.pos + 1;
             p < static_cast<int64_t>(d.schluessel.size()) && static_cast<int>(block.size()) < BLOCK; ++p) {
            const int64_t k = d.schluessel[static_cast<size_t>(p)];
            if (!d.geloescht[static_cast<size_t>(p)] && !d.vorrat.count(k)) block.push_back(k);
        }
        if (d.block_sql.isEmpty()) {
            QStringList platz;
            for (int i = 0; i < BLOCK; ++i) platz << QStringLiteral("?");
            d.block_sql =
                QStringLiteral("SELECT %1, %2 FROM %3 WHERE %1 IN (%4)")
                    .arg(d.schluessel_sql, feldliste(d.def), name_sql(d.def.name), platz.join(QLatin1String(", ")));
        }
        const QString& sql = d.block_sql;
        const auto felder = d.def.felder.size();
        QVariantList werte;
        for (int i = 0; i < BLOCK; ++i)
            werte << QVariant::fromValue<qlonglong>(block[std::min(static_cast<size_t>(i), block.size() - 1)]);
        d.v->dialekt->zeilen_lesen(*d.v, sql, werte, [&](const Ergebniszeile& e) {
            QVariantList zeile;
            zeile.reserve(static_cast<qsizetype>(felder));
            for (size_t i = 0; i < felder; ++i) zeile << wert_lesen(d.def.felder[i], e.wert(static_cast<int>(i) + 1));
            d.vorrat[e.ganzzahl(0)] = std::move(zeile);
        });
        gefunden = d.vorrat.find(schluessel);
    }
    d.geladen = true;
    d.fehlt = gefunden == d.vorrat.end();
    if (d.fehlt) werfen(DB_SATZ_GELOESCHT, fehlertext(DB_SATZ_GELOESCHT, d.v->pfad));
    d.zeile = gefunden->second;
}

QVariant Recordset::wert(const QString& feld) const {
    const int i = d_->spalte(feld);
    if (d_->modus != Daten::Modus::Keiner) return d_->puffer.at(i);
    laden();
    return d_->zeile.at(i);
}

QString Recordset::text(const QString& feld) const {
    const QVariant w = wert(feld);
    return w.isValid() ? w.toString() : QString();
}

double Recordset::zahl(const QString& feld) const {
    const QVariant w = wert(feld);
    return w.isValid() ? w.toDouble() : 0.0;
}

bool Recordset::ist_null(const QString& feld) const { return !wert(feld).isValid(); }

bool Recordset::vorhanden() const {
    if (d_->bof || d_->eof || d_->geloescht[static_cast<size_t>(d_->pos)]) return false;
    if (d_->modus != Daten::Modus::Keiner) return true;
    try {
        laden();
    } catch (const Datenbankfehler& f) {
        if (f.nummer != DB_SATZ_GELOESCHT) throw;
        return false;
    }
    return true;
}

int64_t Recordset::schluessel() const {
    pruefe_aktuell();
    return d_->schluessel[static_cast<size_t>(d_->pos)];
}

void Recordset::neu() {
    // A new row goes after every row of the query: all keys are read first.
    d_->vervollstaendigen();
    d_->modus = Daten::Modus::Neu;
    d_->puffer.clear();
    for (size_t i = 0; i < d_->def.felder.size(); ++i) d_->puffer << QVariant();
    d_->geaendert.assign(d_->def.felder.size(), 0);
}

Zeilenbild Recordset::zeilenbild() const {
    if (!vorhanden()) return {};
    laden();
    return Zeilenbild{d_->schluessel[static_cast<size_t>(d_->pos)], d_->zeile};
}

void Recordset::pruefen(const Zeilenbild& gezeigt) const {
    Daten& d = *d_;
    if (gezeigt.leer()) werfen(DB_KEIN_AKTUELLER_SATZ, QStringLiteral("Kein aktueller Datensatz."));
    const int64_t k = gezeigt.schluessel;
    const std::optional<QVariantList> jetzt = d.zeile_frisch(k, true);
    if (jetzt && *jetzt == gezeigt.werte) return;
    // The row as stored now is what the recordset serves from here on.
    d.vorrat.erase(k);
    d.geladen = false;
    if (!jetzt) werfen(DB_SATZ_GELOESCHT, fehlertext(DB_SATZ_GELOESCHT, d.v->pfad));
    werfen(DB_VON_ANDEREM_GEAENDERT, fehlertext(DB_VON_ANDEREM_GEAENDERT, d.v->pfad));
}

void Recordset::bearbeiten(const Zeilenbild& gezeigt) {
    if (gezeigt.leer()) werfen(DB_KEIN_AKTUELLER_SATZ, QStringLiteral("Kein aktueller Datensatz."));
    Daten& d = *d_;
    if (!d.steht_auf(gezeigt.schluessel) && !gehe_zu(gezeigt.schluessel))
        werfen(DB_SATZ_GELOESCHT, fehlertext(DB_SATZ_GELOESCHT, d.v->pfad));
    pruefen(gezeigt);
    d.zeile = gezeigt.werte;
    d.vorrat[gezeigt.schluessel] = gezeigt.werte;
    d.geladen = true;
    d.fehlt = false;
    d.modus = Daten::Modus::Bearbeiten;
    d.puffer = gezeigt.werte;
    d.gelesen = gezeigt.werte;
    d.geaendert.assign(d.def.felder.size(), 0);
}

bool Recordset::im_bearbeiten() const { return d_->modus != Daten::Modus::Keiner; }

void Recordset::setzen(const QString& feld, const QVariant& w) {
    if (d_->modus == Daten::Modus::Keiner)
        werfen(DB_UPDATE_OHNE_EDIT, QStringLiteral("Aktualisieren ohne Hinzufügen oder Bearbeiten."));
    const int i = d_->spalte(feld);
    const Felddefinition& f = d_->def.felder[static_cast<size_t>(i)];
    if (f.zaehler) werfen(3164, QStringLiteral("Das Feld '%1' kann nicht aktualisiert werden.").arg(f.name));
    d_->puffer[i] = wert_pruefen(f, w);
    d_->geaendert[static_cast<size_t>(i)] = 1;
}

void Recordset::abbrechen() { d_->modus = Daten::Modus::Keiner; }

void Recordset::speichern() {
    Daten& d = *d_;
    if (d.modus == Daten::Modus::Keiner)
        werfen(DB_UPDATE_OHNE_EDIT, QStringLiteral("Aktualisieren ohne Hinzufügen oder Bearbeiten."));
    if (d.v->nur_lesen) werfen(DB_SCHREIBGESCHUETZT, fehlertext(DB_SCHREIBGESCHUETZT, d.v->pfad));
    QStringList spalten, platz;
    QVariantList werte;
    for (size_t i = 0; i < d.def.felder.size(); ++i) {
        if (!d.geaendert[i]) continue;
        spalten << name_sql(d.def.felder[i].name);
        platz << QStringLiteral("?");
        werte << d.puffer[static_cast<int>(i)];
    }
    if (d.modus == Daten::Modus::Neu) {
        melden(*d.v, QStringLiteral("einfuegen"), d.def.name);
        const QString sql =
            spalten.isEmpty()
                ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(name_sql(d.def.name))
                : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(name_sql(d.def.name), spalten.join(QLatin1String(", ")), platz.join(QLatin1String(", ")));
        const int64_t neu = d.v->dialekt->zeile_einfuegen(*d.v, sql, werte, d.schluessel_sql);
        d.schluessel.push_back(neu);
        d.geloescht.push_back(0);
        d.letzte = neu;
        // The current row stays; a recordset that stood past its end stands past the new end.
        if (d.eof) d.pos = static_cast<int64_t>(d.schluessel.size());
    } else {
        pruefe_aktuell();
        melden(*d.v, QStringLiteral("aendern"), d.def.name);
        const int64_t k = d.schluessel[static_cast<size_t>(d.pos)];
        if (!spalten.isEmpty()) {
            QStringList zuweisungen;
            for (const QString& s : spalten) zuweisungen << s + QStringLiteral(" = ?");
            werte << QVariant::fromValue<qlonglong>(k);
            // Stored only while the row is as Edit read it: read again under the write lock
            // (the file's on SQLite, the row's on the server) and compared field by field.
            transaktion_ausfuehren(*d.v, [&] {
                const std::optional<QVariantList> jetzt = d.zeile_frisch(k, true);
                if (!jetzt) {
                    d.vorrat.erase(k);
                    werfen(DB_SATZ_GELOESCHT, fehlertext(DB_SATZ_GELOESCHT, d.v->pfad));
                }
                if (*jetzt != d.gelesen) {
                    d.vorrat.erase(k);
                    d.geladen = false;
                    werfen(DB_VON_ANDEREM_GEAENDERT, fehlertext(DB_VON_ANDEREM_GEAENDERT, d.v->pfad));
                }
                const QString spaltensatz = spalten.join(QLatin1Char(','));
                auto sql = d.aendern_sql.find(spaltensatz);
                if (sql == d.aendern_sql.end())
                    sql = d.aendern_sql
                              .emplace(spaltensatz, QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                                                        .arg(name_sql(d.def.name),
                                                             zuweisungen.join(QLatin1String(", ")), d.schluessel_sql))
                              .first;
                d.v->dialekt->zeilen_lesen(*d.v, sql->second, werte, [](const Ergebniszeile&) {});
            });
        }
        d.letzte = k;
        d.vorrat.erase(d.letzte);
        d.geladen = false;
    }
    d.modus = Daten::Modus::Keiner;
}

void Recordset::aktuelle_loeschen() {
    pruefe_aktuell();
    Daten& d = *d_;
    if (d.v->nur_lesen) werfen(DB_SCHREIBGESCHUETZT, fehlertext(DB_SCHREIBGESCHUETZT, d.v->pfad));
    melden(*d.v, QStringLiteral("loeschen"), d.def.name);
    ausfuehren(*d.v, QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(name_sql(d.def.name), d.schluessel_sql),
               {QVariant::fromValue<qlonglong>(d.schluessel[static_cast<size_t>(d.pos)])});
    d.geloescht[static_cast<size_t>(d.pos)] = 1;
    d.vorrat.erase(d.schluessel[static_cast<size_t>(d.pos)]);
    ++d.geloeschte;
    d.modus = Daten::Modus::Keiner;
}

void Recordset::loeschen(const Zeilenbild& gezeigt) {
    datenbank().transaktion([this, &gezeigt] {
        pruefen(gezeigt);
        const Daten& d = *d_;
        if (!d.steht_auf(gezeigt.schluessel) && !gehe_zu(gezeigt.schluessel))
            werfen(DB_SATZ_GELOESCHT, fehlertext(DB_SATZ_GELOESCHT, d.v->pfad));
        aktuelle_loeschen();
    });
}

int64_t Recordset::letzte_aenderung() const { return d_->letzte; }

Datenbank Recordset::datenbank() const {
    Datenbank db;
    db.v_ = d_->v;
    return db;
}

Zeilenergebnis zeile_speichern(Recordset& r, bool neu, const std::function<void(Recordset&)>& fuellen,
                               const Zeilenbild* gezeigt) {
    Zeilenergebnis e;
    try {
        if (neu)
            r.neu();
        else
            r.bearbeiten(gezeigt ? *gezeigt : Zeilenbild{});
        fuellen(r);
        r.speichern();
        e.gespeichert = true;
        e.schluessel = r.letzte_aenderung();
    } catch (const Laufzeitfehler& f) {
        if (r.im_bearbeiten()) r.abbrechen();
        e.nummer = f.nummer;
        e.text = f.text;
    }
    return e;
}
