#include "platform/datenbank_zusatz.h"

#include "platform/datenbank_intern.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QCryptographicHash>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <exception>
#include <limits>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace {

// The mark of indexes a load holds back: one row for each, with its table and fields.
const QString AUSSTEHENDE_INDEXE = QStringLiteral("$ausstehende_indexe");

bool ladetabelle_leer(const Verbindung& v, const Tabellendefinition& t);

// Makes the indexes the mark names that their tables lack, and removes the mark, in one
// transaction. The caller holds the load's lock.
void ausstehende_anlegen(Verbindung& v) {
    using namespace datenbank_intern;
    if (!v.dialekt->tabelle_da(v, AUSSTEHENDE_INDEXE)) return;
    const auto anlegen = [&] {
        std::vector<std::pair<QString, Indexdefinition>> marke;
        v.dialekt->zeilen_lesen(v,
                                QStringLiteral("SELECT tabelle, indexname, felder FROM %1 ORDER BY stelle")
                                    .arg(name_sql(AUSSTEHENDE_INDEXE)),
                                {}, [&marke](const Ergebniszeile& z) {
                                    Indexdefinition ix;
                                    ix.name = z.wert(1).toString();
                                    ix.felder = z.wert(2).toString().split(QLatin1Char('\n'));
                                    marke.emplace_back(z.wert(0).toString(), std::move(ix));
                                });
        std::unordered_map<QString, std::optional<Tabellendefinition>> tabellen;
        for (const auto& [name, ix] : marke) {
            auto [t, neu] = tabellen.try_emplace(name);
            if (neu && v.dialekt->tabelle_da(v, name)) t->second = v.dialekt->tabelle_lesen(v, name);
            if (!t->second) continue;  // the table is gone meanwhile
            const auto& da = t->second->indexe;
            const QString& gesucht = ix.name;
            if (std::none_of(da.begin(), da.end(), [&](const Indexdefinition& d) {
                    return d.name.compare(gesucht, Qt::CaseInsensitive) == 0;
                }))
                v.dialekt->index_anlegen(v, *t->second, ix);
        }
        ausfuehren(v, QStringLiteral("DROP TABLE %1").arg(name_sql(AUSSTEHENDE_INDEXE)));
    };
    v.dialekt->indexbau(v, [&] { transaktion_ausfuehren(v, anlegen); });
    v.definitionen_vergessen();
}

// The digest of a whole row, its values read by wert_lesen in the order of the table's fields.
// Each value is written with its kind in front (Null apart from every value, a text apart
// from a number) and, where its length varies, its length, so that no two rows write the same
// bytes; the fields' types go first, so that a row of another layout differs too.
uint64_t abdruck_bilden(const std::vector<Felddefinition>& felder, const QVariantList& werte) {
    using namespace datenbank_intern;
    thread_local QByteArray b;
    b.clear();
    const auto anhaengen = [](auto zahl) {
        char bytes[sizeof zahl];
        std::memcpy(bytes, &zahl, sizeof zahl);
        b.append(bytes, sizeof zahl);
    };
    anhaengen(static_cast<uint32_t>(felder.size()));
    for (const Felddefinition& f : felder) b.append(static_cast<char>(f.typ));
    for (size_t i = 0; i < felder.size(); ++i) {
        const QVariant& w = werte[static_cast<qsizetype>(i)];
        if (!w.isValid() || w.isNull()) {
            b.append('\0');
            continue;
        }
        switch (felder[i].typ) {
        case Feldtyp::Text:
        case Feldtyp::Memo: {
            const QString t = w.toString();
            b.append('T');
            anhaengen(static_cast<uint32_t>(t.size()));
            b.append(reinterpret_cast<const char*>(t.utf16()), t.size() * qsizetype(sizeof(char16_t)));
            break;
        }
        case Feldtyp::Byte:
        case Feldtyp::Integer:
        case Feldtyp::Long:
        case Feldtyp::JaNein:
            b.append('I');
            anhaengen(static_cast<int64_t>(w.toLongLong()));
            break;
        case Feldtyp::Single:
        case Feldtyp::Double:
        case Feldtyp::Waehrung:
        case Feldtyp::Datum: {
            double d = w.toDouble();
            // One zero and one NaN: the same number whatever sign or payload the engine gives it.
            if (d == 0) d = 0;
            if (std::isnan(d)) d = std::numeric_limits<double>::quiet_NaN();
            b.append('D');
            anhaengen(std::bit_cast<uint64_t>(d));
            break;
        }
        case Feldtyp::Binaer: {
            const QByteArray d = w.toByteArray();
            b.append('B');
            anhaengen(static_cast<uint32_t>(d.size()));
            b.append(d);
            break;
        }
        }
    }
    thread_local QCryptographicHash hash(QCryptographicHash::Blake2b_160);
    hash.reset();
    hash.addData(b);
    const QByteArrayView h = hash.resultView();
    uint64_t abdruck = 0;
    std::memcpy(&abdruck, h.constData(), sizeof abdruck);
    return abdruck;
}

}  // namespace

void datenbank_intern::ausstehende_indexe_anlegen(Verbindung& v) {
    if (v.nur_lesen || v.ladesperre >= 0 || !v.dialekt->tabelle_da(v, AUSSTEHENDE_INDEXE)) return;
    if (!v.dialekt->ladesperre_nehmen(v, true)) return;  // the load runs still
    try {
        ausstehende_anlegen(v);
    } catch (...) {
        v.dialekt->ladesperre_geben(v);
        throw;
    }
    v.dialekt->ladesperre_geben(v);
}

Ladebetrieb::Ladebetrieb(const Datenbank& db, const QString& tabelle) : v_(db.verbindung()) {
    if (!v_ || v_->geschlossen || v_->nur_lesen) {
        v_.reset();
        return;
    }
    if (v_->ladebetrieb++ == 0) {
        try {
            v_->dialekt->ladebetrieb_beginnen(*v_);
        } catch (...) {
            --v_->ladebetrieb;
            throw;
        }
    }
    if (tabelle.isEmpty()) return;
    try {
        indexe_zurueckhalten(db, tabelle);
    } catch (...) {
        beenden();
        throw;
    }
}

void Ladebetrieb::indexe_zurueckhalten(const Datenbank& db, const QString& tabelle) {
    using namespace datenbank_intern;
    Verbindung& v = *v_;
    if (v.transaktionstiefe > 0 || v.ladesperre >= 0) return;
    const Tabellendefinition t = db.tabelle(tabelle);
    // A unique index keeps its rule while the rows go in: such a table keeps its indexes.
    if (t.indexe.empty() ||
        std::any_of(t.indexe.begin(), t.indexe.end(), [](const Indexdefinition& ix) { return ix.eindeutig; }))
        return;
    if (!v.dialekt->ladesperre_nehmen(v, false)) return;  // another load holds a table back
    try {
        ausstehende_anlegen(v);
        transaktion_ausfuehren(v, [&] {
            if (!ladetabelle_leer(v, t)) return;
            if (!v.dialekt->tabelle_da(v, AUSSTEHENDE_INDEXE))
                ausfuehren(v,
                           QStringLiteral("CREATE TABLE %1 (stelle INTEGER, tabelle TEXT, indexname TEXT, felder TEXT)")
                               .arg(name_sql(AUSSTEHENDE_INDEXE)));
            int stelle = 0;
            for (const Indexdefinition& ix : t.indexe)
                ausfuehren(v,
                           QStringLiteral("INSERT INTO %1 (stelle, tabelle, indexname, felder) VALUES (?, ?, ?, ?)")
                               .arg(name_sql(AUSSTEHENDE_INDEXE)),
                           {++stelle, t.name, ix.name, ix.felder.join(QLatin1Char('\n'))});
            for (const Indexdefinition& ix : t.indexe) index_entfernen(v, t, ix);
            zurueckgehalten_ = true;
        });
    } catch (const Datenbankfehler&) {
        // Holding back only spares time: a table another program holds (the server waits
        // for its readers to drop an index) loads with its indexes.
        zurueckgehalten_ = false;
    }
    v.definitionen_vergessen();
    if (!zurueckgehalten_) v.dialekt->ladesperre_geben(v);
}

void Ladebetrieb::beenden() {
    if (!v_) return;
    const std::shared_ptr<Verbindung> v = std::move(v_);
    std::exception_ptr fehler;
    if (std::exchange(zurueckgehalten_, false) && !v->geschlossen) {
        try {
            ausstehende_anlegen(*v);
        } catch (...) {
            fehler = std::current_exception();  // the mark stays for the next opening
        }
        try {
            v->dialekt->ladesperre_geben(*v);
        } catch (const Datenbankfehler&) {
            // The server gives the lock back with the connection.
        }
    }
    if (--v->ladebetrieb == 0 && !v->geschlossen) v->dialekt->ladebetrieb_beenden(*v);
    if (fehler) std::rethrow_exception(fehler);
}

Ladebetrieb::~Ladebetrieb() {
    try {
        beenden();
    } catch (const Datenbankfehler&) {
        // The settings are given back before the last wait for the disk, which alone
        // failed here: the commits of the run stand (a kill loses none of them). Indexes
        // held back and not made now are made when the database is next opened.
    }
}

QString praefix_muster(const QString& praefix) {
    QString m;
    m.reserve(praefix.size() * 3 + 1);
    for (const QChar c : praefix) {
        if (c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('#') || c == QLatin1Char('[')) {
            m += QLatin1Char('[');
            m += c;
            m += QLatin1Char(']');
        } else {
            m += c;
        }
    }
    m += QLatin1Char('*');
    return m;
}

std::vector<Bedingung> praefix_bedingungen(const QString& feld, const QString& praefix) {
    std::vector<Bedingung> b;
    // Every text that begins with the prefix sorts at or after it and before the prefix
    // followed by the highest character; the pattern then decides.
    if (!praefix.isEmpty()) {
        b.push_back({feld, Vergleich::GroesserGleich, praefix});
        b.push_back({feld, Vergleich::Kleiner, praefix + QChar(0xFFFF)});
    }
    b.push_back({feld, Vergleich::Wie, praefix_muster(praefix)});
    return b;
}

namespace {

// Below this many rows a load into an empty table keeps its indexes as they are.
constexpr size_t LADEN_NEU_INDIZIEREN_AB = 1000;

struct Ladeplan {
    Tabellendefinition ganz;  // the table as the database holds it
    Tabellendefinition teil;  // the fields named, in the callers' order
};

Ladeplan laden_planen(const Datenbank& db, const QString& tabelle, const QStringList& felder,
                      const std::vector<QVariantList>* zeilen = nullptr) {
    using namespace datenbank_intern;
    if (!db.offen()) werfen(91, QStringLiteral("Die Datenbank ist nicht geöffnet."));
    Ladeplan p;
    p.ganz = db.tabelle(tabelle);
    p.teil.name = p.ganz.name;
    for (const QString& n : felder) {
        const Felddefinition* f = p.ganz.feld(n);
        if (!f)
            werfen(DB_ELEMENT_FEHLT, QStringLiteral("Das Feld '%1' fehlt in der Tabelle '%2'.").arg(n, p.ganz.name));
        if (f->zaehler) werfen(3164, QStringLiteral("Das Feld '%1' kann nicht aktualisiert werden.").arg(f->name));
        p.teil.felder.push_back(*f);
    }
    if (zeilen)
        for (const QVariantList& z : *zeilen)
            if (z.size() != felder.size())
                werfen(DB_ALLGEMEIN,
                       QStringLiteral("Eine Zeile für '%1' hat nicht %2 Werte.").arg(p.ganz.name).arg(felder.size()));
    if (db.nur_lesen()) werfen(DB_SCHREIBGESCHUETZT, fehlertext(DB_SCHREIBGESCHUETZT, db.pfad()));
    melden(*db.verbindung(), QStringLiteral("einfuegen"), p.ganz.name);
    return p;
}

bool ladetabelle_leer(const Verbindung& v, const Tabellendefinition& t) {
    bool leer = true;
    v.dialekt->zeilen_lesen(v, QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(datenbank_intern::name_sql(t.name)), {},
                            [&leer](const Ergebniszeile&) { leer = false; });
    return leer;
}

// Runs the query vor + "IN (keys)" + nach for a part of the keys at a time: every part
// with as many places (the last one filled up with its last key), so that the engine
// prepares the statement once. Fewer keys take the next of a few counts of places, so that
// calls of every count of keys keep no more than those few statements prepared. nach_teil is
// told of each part once its rows are read.
void schluesselteile_lesen(const Verbindung& v, const QString& vor, const QString& nach,
                           std::span<const int64_t> schluessel,
                           const std::function<void(const Ergebniszeile&)>& je_zeile,
                           const std::function<void(size_t anfang, size_t ende)>& nach_teil = {}) {
    size_t plaetze = 0;
    for (const size_t n : {1, 10, 50, 250}) {
        plaetze = n;
        if (n >= schluessel.size()) break;
    }
    QStringList platz;
    for (size_t i = 0; i < plaetze; ++i) platz << QStringLiteral("?");
    const QString sql = vor + QStringLiteral(" IN (") + platz.join(QLatin1String(", ")) + QLatin1Char(')') + nach;
    QVariantList werte;
    for (size_t anfang = 0; anfang < schluessel.size(); anfang += plaetze) {
        const size_t ende = std::min(schluessel.size(), anfang + plaetze);
        werte.clear();
        for (size_t i = 0; i < plaetze; ++i)
            werte << QVariant::fromValue<qlonglong>(schluessel[std::min(anfang + i, ende - 1)]);
        v.dialekt->zeilen_lesen(v, sql, werte, je_zeile);
        if (nach_teil) nach_teil(anfang, ende);
    }
}

// Runs arbeit as one whole: in a transaction of its own, or inside the caller's under a
// savepoint, so a failure takes back every row of the call and nothing else. In a
// transaction of its own, the rows of a load into an empty table go in before its
// indexes, which are then filled once (a kill leaves the table as it was: without rows,
// with its indexes).
void ganz_laden(Verbindung& v, const Ladeplan& p, size_t zeilen, const std::function<void()>& arbeit) {
    using namespace datenbank_intern;
    v.dialekt->massenbetrieb(v, [&] {
        if (v.transaktionstiefe > 0) {
            ausfuehren(v, QStringLiteral("SAVEPOINT zeilen_laden"));
            try {
                arbeit();
            } catch (...) {
                QSqlQuery(v.db()).exec(QStringLiteral("ROLLBACK TO SAVEPOINT zeilen_laden"));
                QSqlQuery(v.db()).exec(QStringLiteral("RELEASE SAVEPOINT zeilen_laden"));
                v.eigene_aenderung();  // rows read meanwhile held what is taken back
                throw;
            }
            ausfuehren(v, QStringLiteral("RELEASE SAVEPOINT zeilen_laden"));
            return;
        }
        transaktion_ausfuehren(v, [&] {
            const bool neu_indizieren =
                zeilen >= LADEN_NEU_INDIZIEREN_AB && !p.ganz.indexe.empty() && ladetabelle_leer(v, p.ganz);
            if (neu_indizieren)
                for (const Indexdefinition& ix : p.ganz.indexe) index_entfernen(v, p.ganz, ix);
            arbeit();
            if (neu_indizieren) {
                for (const Indexdefinition& ix : p.ganz.indexe) v.dialekt->index_anlegen(v, p.ganz, ix);
                v.definitionen_vergessen();
            }
        });
    });
}

// The key of a value as the layer compares texts (equal texts, equal keys).
QString ladeschluessel(const Felddefinition& f, const QVariant& w) {
    if (!w.isValid() || w.isNull()) return QString();
    if (datenbank_intern::ist_text(f.typ)) {
        QString t = w.toString();
        qsizetype n = t.size();
        while (n > 0 && t.at(n - 1) == QLatin1Char(' ')) --n;
        t.truncate(n);
        return QLatin1Char('t') + t.toLower();
    }
    return QLatin1Char('z') + w.toString();
}

}  // namespace

void zeilen_anfuegen(const Datenbank& db, const QString& tabelle, const QStringList& felder,
                     const std::vector<QVariantList>& zeilen) {
    const Ladeplan p = laden_planen(db, tabelle, felder, &zeilen);
    Verbindung& v = *db.verbindung();
    ganz_laden(v, p, zeilen.size(), [&] { datenbank_intern::zeilen_einfuegen(v, p.teil, zeilen, false); });
}

char* utf8_schreiben(QStringView text, char* z) {
    const auto* p = reinterpret_cast<const char16_t*>(text.data());
    const auto n = static_cast<size_t>(text.size());
    size_t i = 0;
    while (i < n) {
        // Runs of plain ASCII (most keys, numbers and designations) four units at a time.
        while (i + 4 <= n) {
            uint64_t vier;
            std::memcpy(&vier, p + i, sizeof vier);
            if (vier & 0xFF80FF80FF80FF80ULL) break;
            z[0] = static_cast<char>(p[i]);
            z[1] = static_cast<char>(p[i + 1]);
            z[2] = static_cast<char>(p[i + 2]);
            z[3] = static_cast<char>(p[i + 3]);
            z += 4;
            i += 4;
        }
        if (i >= n) break;
        char32_t c = p[i++];
        if (c < 0x80) {
            *z++ = static_cast<char>(c);
            continue;
        }
        if (c >= 0xD800 && c <= 0xDFFF) {
            if (c <= 0xDBFF && i < n && p[i] >= 0xDC00 && p[i] <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (p[i] - 0xDC00);
                ++i;
            } else {
                c = 0xFFFD;
            }
        }
        if (c < 0x800) {
            *z++ = static_cast<char>(0xC0 | (c >> 6));
        } else if (c < 0x10000) {
            *z++ = static_cast<char>(0xE0 | (c >> 12));
            *z++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        } else {  // a pair of two units: four bytes in the room of six
            *z++ = static_cast<char>(0xF0 | (c >> 18));
            *z++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            *z++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        }
        *z++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return z;
}

void zeilen_anfuegen(const Datenbank& db, const QString& tabelle, const QStringList& felder,
                     const Zeilenquelle& zeilen) {
    const Ladeplan p = laden_planen(db, tabelle, felder);
    Verbindung& v = *db.verbindung();
    ganz_laden(v, p, zeilen.anzahl(), [&] { datenbank_intern::zeilen_einfuegen(v, p.teil, zeilen, false); });
}

Ladeergebnis zeilen_anfuegen_oder_aendern(const Datenbank& db, const QString& tabelle, const QString& schluesselfeld,
                                          const QStringList& felder, const std::vector<QVariantList>& zeilen) {
    using namespace datenbank_intern;
    const Ladeplan p = laden_planen(db, tabelle, felder, &zeilen);
    int schluesselspalte = -1;
    for (int i = 0; i < felder.size(); ++i)
        if (felder[i].compare(schluesselfeld, Qt::CaseInsensitive) == 0) schluesselspalte = i;
    if (schluesselspalte < 0)
        werfen(
            DB_ELEMENT_FEHLT,
            QStringLiteral("Das Schlüsselfeld '%1' ist keines der Felder für '%2'.").arg(schluesselfeld, p.ganz.name));
    const Felddefinition& sf = p.teil.felder[static_cast<size_t>(schluesselspalte)];
    Verbindung& v = *db.verbindung();
    Ladeergebnis e;
    ganz_laden(v, p, zeilen.size(), [&] {
        e = {};
        if (ladetabelle_leer(v, p.ganz)) {
            // Nothing to change but what the rows themselves bring twice: each key once, at
            // its first place, with the values of its last row.
            std::unordered_map<QString, size_t> gesehen;
            std::vector<QVariantList> einmal;
            einmal.reserve(zeilen.size());
            for (const QVariantList& z : zeilen) {
                const QVariant& k = z[schluesselspalte];
                if (!k.isValid() || k.isNull()) {
                    einmal.push_back(z);
                    continue;
                }
                const auto [it, neu] = gesehen.emplace(ladeschluessel(sf, k), einmal.size());
                if (neu) {
                    einmal.push_back(z);
                } else {
                    // The row it replaces is checked all the same, as if it had been stored.
                    for (int i = 0; i < z.size(); ++i)
                        wert_pruefen(p.teil.felder[static_cast<size_t>(i)], einmal[it->second][i]);
                    einmal[it->second] = z;
                    ++e.geaendert;
                }
            }
            zeilen_einfuegen(v, p.teil, einmal, false);
            e.angefuegt = static_cast<int64_t>(einmal.size());
            return;
        }
        const QString tab = name_sql(p.ganz.name);
        const QString schluessel = datenbank_intern::schluesselspalte(v, p.ganz);
        const QString spalte = name_sql(sf.name);
        const QString suche = QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4")
                                  .arg(schluessel, feldliste(p.teil), tab,
                                       ist_text(sf.typ) ? v.dialekt->text_vergleich(spalte, QStringLiteral("="))
                                                        : spalte + QStringLiteral(" = ?"));
        QStringList platz;
        for (int i = 0; i < felder.size(); ++i) platz << QStringLiteral("?");
        const QString einfuegen = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                      .arg(tab, feldliste(p.teil), platz.join(QLatin1String(", ")));
        const auto n = static_cast<int>(p.teil.felder.size());
        for (const QVariantList& z : zeilen) {
            QVariantList werte;
            werte.reserve(n);
            for (int i = 0; i < n; ++i) werte << wert_pruefen(p.teil.felder[static_cast<size_t>(i)], z[i]);
            const QVariant& k = werte[schluesselspalte];
            // The rows of the key as they are now, each changed in the fields that differ.
            std::vector<std::pair<int64_t, QVariantList>> da;
            if (k.isValid()) {
                const QVariant gebunden = ist_text(sf.typ) ? QVariant(k.toString()) : k;
                v.dialekt->zeilen_lesen(v, suche, {gebunden}, [&](const Ergebniszeile& r) {
                    QVariantList alt;
                    alt.reserve(n);
                    for (int i = 0; i < n; ++i) alt << wert_lesen(p.teil.felder[static_cast<size_t>(i)], r.wert(i + 1));
                    da.emplace_back(r.ganzzahl(0), std::move(alt));
                });
            }
            if (da.empty()) {
                v.dialekt->zeile_einfuegen(v, einfuegen, werte, schluessel);
                ++e.angefuegt;
                continue;
            }
            for (const auto& [zeile, alt] : da) {
                QStringList zuweisungen;
                QVariantList neu;
                for (int i = 0; i < n; ++i)
                    if (alt[i] != werte[i] || alt[i].isValid() != werte[i].isValid()) {
                        zuweisungen << name_sql(p.teil.felder[static_cast<size_t>(i)].name) + QStringLiteral(" = ?");
                        neu << werte[i];
                    }
                if (zuweisungen.isEmpty()) continue;
                neu << QVariant::fromValue<qlonglong>(zeile);
                v.dialekt->zeilen_lesen(v,
                                        QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                                            .arg(tab, zuweisungen.join(QLatin1String(", ")), schluessel),
                                        neu, [](const Ergebniszeile&) {});
            }
            ++e.geaendert;
        }
    });
    return e;
}

void zeilenabdruecke_suchen(const Datenbank& db, const QString& tabelle, const QString& feld, const QVariant& wert,
                            const QString& sortierfeld, const std::function<void(int64_t, uint64_t)>& je_zeile,
                            int64_t hoechstens) {
    using namespace datenbank_intern;
    if (!db.offen()) werfen(91, QStringLiteral("Die Datenbank ist nicht geöffnet."));
    const Verbindung& v = *db.verbindung();
    const Tabellendefinition& t = tabelle_gemerkt(v, tabelle);
    const auto feld_von = [&t](const QString& n) {
        const Felddefinition* f = t.feld(n);
        if (!f)
            werfen(DB_ELEMENT_FEHLT, QStringLiteral("Das Feld '%1' gibt es in der Tabelle '%2' nicht.").arg(n, t.name));
        return f;
    };
    const Felddefinition* f = feld_von(feld);
    const Felddefinition* sf = feld_von(sortierfeld);
    // The condition and the order as a query of the layer writes them, and every field of the
    // table in its order, as zeilen_aendern reads the row again. A lookup of row after row asks
    // the same: its text is made once.
    struct Suche {
        const Dialekt* dialekt = nullptr;
        QString tabelle, feld, sortierfeld;
        int64_t hoechstens = -1;
        std::vector<Felddefinition> felder;
        QString sql;
    };
    thread_local Suche zuletzt;
    if (zuletzt.dialekt != v.dialekt || zuletzt.tabelle != tabelle || zuletzt.feld != feld ||
        zuletzt.sortierfeld != sortierfeld || zuletzt.hoechstens != hoechstens || zuletzt.felder != t.felder) {
        const QString spalte = name_sql(f->name);
        const QString wo =
            ist_text(f->typ) ? v.dialekt->text_vergleich(spalte, QStringLiteral("=")) : spalte + QStringLiteral(" = ?");
        QString sql = QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 ORDER BY %5, %1")
                          .arg(schluesselspalte(v, t), feldliste(t), name_sql(t.name), wo,
                               v.dialekt->sortierschluessel(name_sql(sf->name), ist_text(sf->typ), false));
        // The limit in the text, not bound: the server's plan kept for the query then knows it.
        if (hoechstens >= 0) sql += QStringLiteral(" LIMIT %1").arg(hoechstens);
        zuletzt = {v.dialekt, tabelle, feld, sortierfeld, hoechstens, t.felder, sql};
    }
    QVariant gebunden;
    if (ist_text(f->typ)) {
        const QString text = wert.toString();
        gebunden = text.isNull() ? QStringLiteral("") : text;
    } else {
        gebunden = wert_pruefen(*f, wert);
    }
    std::vector<std::pair<int64_t, uint64_t>> gefunden;
    QVariantList zeile;
    zeile.reserve(static_cast<qsizetype>(t.felder.size()));
    v.dialekt->zeilen_lesen(v, zuletzt.sql, {gebunden}, [&](const Ergebniszeile& r) {
        zeile.clear();
        for (size_t i = 0; i < t.felder.size(); ++i) zeile << wert_lesen(t.felder[i], r.wert(static_cast<int>(i) + 1));
        gefunden.emplace_back(r.ganzzahl(0), abdruck_bilden(t.felder, zeile));
    });
    // Handed on once the statement is done: je_zeile may read the database itself.
    for (const auto& [k, abdruck] : gefunden) je_zeile(k, abdruck);
}

Zeilenaenderungsrest zeilen_aendern(const Datenbank& db, const QString& tabelle,
                                    const std::vector<Zeilenaenderung>& aenderungen) {
    using namespace datenbank_intern;
    if (!db.offen()) werfen(91, QStringLiteral("Die Datenbank ist nicht geöffnet."));
    Ladeplan p;
    p.ganz = db.tabelle(tabelle);
    if (db.nur_lesen()) werfen(DB_SCHREIBGESCHUETZT, fehlertext(DB_SCHREIBGESCHUETZT, db.pfad()));
    Verbindung& v = *db.verbindung();
    const QString tab = name_sql(p.ganz.name);
    const QString schluessel = datenbank_intern::schluesselspalte(v, p.ganz);
    const auto feld_von = [&p](const QString& n) {
        const Felddefinition* f = p.ganz.feld(n);
        if (!f)
            werfen(DB_ELEMENT_FEHLT, QStringLiteral("Das Feld '%1' fehlt in der Tabelle '%2'.").arg(n, p.ganz.name));
        return f;
    };
    // The fields read of any row, each once, and for each change the places of its fields
    // among them (the same list of fields given row after row is looked at once).
    std::vector<const Felddefinition*> gelesene_felder;
    std::unordered_map<QString, int> gelesen_stelle;
    // Whether rows are read again whole, for the digests of the changes that give one.
    const bool ganz = std::any_of(aenderungen.begin(), aenderungen.end(), [](const Zeilenaenderung& a) {
        return !a.felder.isEmpty() && a.abdruck.has_value();
    });
    std::vector<std::vector<int>> vergleich(aenderungen.size());
    // Each value checked before anything is written.
    std::vector<QVariantList> gepruefte;
    gepruefte.reserve(aenderungen.size());
    const QStringList* vorige_gelesene = nullptr;
    size_t vorige = 0;
    for (size_t z = 0; z < aenderungen.size(); ++z) {
        const Zeilenaenderung& a = aenderungen[z];
        if (a.felder.size() != a.werte.size())
            werfen(DB_ALLGEMEIN,
                   QStringLiteral("Eine Zeile für '%1' hat nicht %2 Werte.").arg(p.ganz.name).arg(a.felder.size()));
        QVariantList werte;
        werte.reserve(a.werte.size() + 1);
        for (int i = 0; i < a.felder.size(); ++i) {
            const Felddefinition* f = feld_von(a.felder[i]);
            if (f->zaehler) werfen(3164, QStringLiteral("Das Feld '%1' kann nicht aktualisiert werden.").arg(f->name));
            werte << wert_pruefen(*f, a.werte[i]);
        }
        werte << QVariant::fromValue<qlonglong>(a.schluessel);
        gepruefte.push_back(std::move(werte));
        if (a.felder.isEmpty()) continue;
        // A change only of the row as it was read.
        if ((a.gelesen_felder.isEmpty() && !a.abdruck) || a.gelesen_felder.size() != a.gelesen.size())
            werfen(DB_KEIN_AKTUELLER_SATZ, QStringLiteral("Kein aktueller Datensatz."));
        if (vorige_gelesene && *vorige_gelesene == a.gelesen_felder) {
            vergleich[z] = vergleich[vorige];
            continue;
        }
        for (const QString& n : a.gelesen_felder) {
            const Felddefinition* f = feld_von(n);
            const auto [it, neu] = gelesen_stelle.try_emplace(f->name.toLower(), int(gelesene_felder.size()));
            if (neu) gelesene_felder.push_back(f);
            vergleich[z].push_back(it->second);
        }
        vorige_gelesene = &a.gelesen_felder;
        vorige = z;
    }
    // The rows there as they are now, found a part of the keys at a time with one query each
    // (on a server locked against a change by another program until the end of the
    // transaction), so that each update needs no answer of its own.
    std::vector<int64_t> alle;
    alle.reserve(aenderungen.size());
    for (const Zeilenaenderung& a : aenderungen)
        if (!a.felder.isEmpty()) alle.push_back(a.schluessel);
    std::sort(alle.begin(), alle.end());
    alle.erase(std::unique(alle.begin(), alle.end()), alle.end());
    // The columns of the query after the key: the fields read, or every field of the table
    // for the digests; for each field read its column.
    std::vector<const Felddefinition*> lesen;
    std::vector<size_t> spalte_von;
    if (ganz) {
        for (const Felddefinition& f : p.ganz.felder) lesen.push_back(&f);
        for (const Felddefinition* f : gelesene_felder)
            spalte_von.push_back(static_cast<size_t>(f - p.ganz.felder.data()));
    } else {
        lesen = gelesene_felder;
        for (size_t i = 0; i < gelesene_felder.size(); ++i) spalte_von.push_back(i);
    }
    QStringList spalten{schluessel};
    for (const Felddefinition* f : lesen) spalten << name_sql(f->name);
    const QString suche =
        QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(spalten.join(QLatin1String(", ")), tab, schluessel);
    Zeilenaenderungsrest rest;
    // The statements of many rows, one for each count of rows and set of fields, prepared for
    // this call alone; let go once its transaction has ended (the server lets none go in a
    // transaction a failure has spoiled).
    Aufrufanweisungen viele(v);
    ganz_laden(v, p, 0, [&] {
        rest = {};
        // Each row there now: the values of the fields read and, read whole, its digest (not
        // the whole row: a call of many thousand rows keeps no more than that of each).
        struct Jetzt {
            QVariantList werte;
            uint64_t abdruck = 0;
        };
        std::unordered_map<int64_t, Jetzt> da;
        da.reserve(alle.size());
        QVariantList zeile;
        zeile.reserve(static_cast<qsizetype>(lesen.size()));
        schluesselteile_lesen(v, suche, v.dialekt->zeile_sperren(), alle, [&](const Ergebniszeile& r) {
            zeile.clear();
            for (size_t i = 0; i < lesen.size(); ++i) zeile << wert_lesen(*lesen[i], r.wert(static_cast<int>(i) + 1));
            Jetzt jetzt;
            jetzt.werte.reserve(static_cast<qsizetype>(spalte_von.size()));
            for (const size_t i : spalte_von) jetzt.werte << zeile[static_cast<qsizetype>(i)];
            if (ganz) jetzt.abdruck = abdruck_bilden(p.ganz.felder, zeile);
            da.insert_or_assign(r.ganzzahl(0), std::move(jetzt));
        });
        // Whether the row of the change holds what its caller read.
        const auto wie_gelesen = [&](size_t z, const Jetzt& jetzt) {
            const Zeilenaenderung& a = aenderungen[z];
            if (a.abdruck && *a.abdruck != jetzt.abdruck) return false;
            for (int i = 0; i < a.gelesen.size(); ++i) {
                const QVariant& w = jetzt.werte[vergleich[z][static_cast<size_t>(i)]];
                const QVariant& g = a.gelesen[i];
                if (w.isValid() != g.isValid() || (w.isValid() && w != g)) return false;
            }
            return true;
        };
        // The statement of each set of fields, made once (the engine keeps it prepared).
        std::unordered_map<QString, QString> anweisungen;
        const QString* anweisung = nullptr;
        const QStringList* vorige_felder = nullptr;
        // Rows of one set of fields one after the other go together where the engine changes
        // many in one statement: a part of them at a time, a key at most once a part (a key
        // given again comes in the next part, so its later values win). Not a field of a
        // unique index: its values are taken and given up row by row in the order given.
        std::vector<const Felddefinition*> teil_felder;
        std::vector<size_t> teil;
        std::unordered_set<int64_t> teil_schluessel;
        size_t teil_bytes = 0;
        bool teil_einzeln = false;
        const auto teil_schreiben = [&] {
            if (teil.empty()) return;
            const QString sql = teil.size() > 1 && !teil_einzeln
                                    ? v.dialekt->zeilen_aendern_sql(p.ganz, teil_felder, schluessel, teil.size())
                                    : QString();
            if (sql.isEmpty()) {
                for (const size_t z : teil)
                    v.dialekt->zeilen_lesen(v, *anweisung, gepruefte[z], [](const Ergebniszeile&) {});
            } else {
                QVariantList werte;
                for (const size_t z : teil) werte << gepruefte[z];
                viele.ausfuehren(sql, werte);
            }
            teil.clear();
            teil_schluessel.clear();
            teil_bytes = 0;
        };
        for (size_t z = 0; z < aenderungen.size(); ++z) {
            const Zeilenaenderung& a = aenderungen[z];
            melden(v, QStringLiteral("aendern"), p.ganz.name);
            if (a.felder.isEmpty()) continue;
            const auto zeile = da.find(a.schluessel);
            if (zeile == da.end()) {
                rest.fehlend.push_back(a.schluessel);
                continue;
            }
            if (!wie_gelesen(z, zeile->second)) {
                rest.fremd_geaendert.push_back(a.schluessel);
                continue;
            }
            if (!vorige_felder || *vorige_felder != a.felder) {
                teil_schreiben();
                const QString art = a.felder.join(QLatin1Char('\n')).toLower();
                auto it = anweisungen.find(art);
                if (it == anweisungen.end()) {
                    QStringList zuweisungen;
                    for (const QString& n : a.felder)
                        zuweisungen << name_sql(p.ganz.feld(n)->name) + QStringLiteral(" = ?");
                    it = anweisungen
                             .emplace(art, QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                                               .arg(tab, zuweisungen.join(QLatin1String(", ")), schluessel))
                             .first;
                }
                anweisung = &it->second;
                vorige_felder = &a.felder;
                teil_felder.clear();
                for (const QString& n : a.felder) teil_felder.push_back(p.ganz.feld(n));
                teil_einzeln = std::any_of(p.ganz.indexe.begin(), p.ganz.indexe.end(), [&](const Indexdefinition& ix) {
                    return ix.eindeutig && std::any_of(ix.felder.begin(), ix.felder.end(), [&](const QString& f) {
                               return a.felder.contains(f, Qt::CaseInsensitive);
                           });
                });
            }
            if (teil.size() >= ZEILEN_JE_ANWEISUNG ||
                (teil.size() + 1) * static_cast<size_t>(a.felder.size() + 1) > WERTE_JE_ANWEISUNG ||
                teil_schluessel.count(a.schluessel))
                teil_schreiben();
            teil.push_back(z);
            teil_schluessel.insert(a.schluessel);
            for (const QVariant& w : gepruefte[z]) teil_bytes += wert_bytes(w);
            if (teil_bytes >= ANWEISUNG_HOECHSTENS_BYTES) teil_schreiben();
        }
        teil_schreiben();
    });
    return rest;
}

void zeilen_lesen(const Datenbank& db, const QString& tabelle, const QStringList& felder,
                  std::span<const int64_t> schluessel,
                  const std::function<void(int64_t, const QVariantList&)>& je_zeile) {
    using namespace datenbank_intern;
    if (!db.offen()) werfen(91, QStringLiteral("Die Datenbank ist nicht geöffnet."));
    if (schluessel.empty()) return;
    const Tabellendefinition t = db.tabelle(tabelle);
    const Verbindung& v = *db.verbindung();
    std::vector<Felddefinition> gewaehlt;
    gewaehlt.reserve(static_cast<size_t>(felder.size()));
    const QString schluesselspalte = datenbank_intern::schluesselspalte(v, t);
    QStringList spalten{schluesselspalte};
    for (const QString& n : felder) {
        const Felddefinition* f = t.feld(n);
        if (!f) werfen(DB_ELEMENT_FEHLT, QStringLiteral("Das Feld '%1' fehlt in der Tabelle '%2'.").arg(n, t.name));
        gewaehlt.push_back(*f);
        spalten << name_sql(f->name);
    }
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                            .arg(spalten.join(QLatin1String(", ")), name_sql(t.name), schluesselspalte);
    const auto n = static_cast<int>(gewaehlt.size());
    // The rows of each part come in the engine's order: they are handed on in the keys'.
    std::unordered_map<int64_t, QVariantList> gelesen;
    schluesselteile_lesen(
        v, sql, QString(), schluessel,
        [&](const Ergebniszeile& e) {
            QVariantList zeile;
            zeile.reserve(n);
            for (int i = 0; i < n; ++i) zeile << wert_lesen(gewaehlt[static_cast<size_t>(i)], e.wert(i + 1));
            gelesen[e.ganzzahl(0)] = std::move(zeile);
        },
        [&](size_t anfang, size_t ende) {
            for (size_t i = anfang; i < ende; ++i)
                if (const auto it = gelesen.find(schluessel[i]); it != gelesen.end()) je_zeile(it->first, it->second);
            gelesen.clear();
        });
}
