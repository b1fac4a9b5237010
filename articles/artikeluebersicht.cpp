#include "articles/artikeluebersicht.h"

#include "articles/artikelfelder.h"
#include "foundation/feldtext.h"
#include "platform/laufzeit.h"

#include <QMetaObject>

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <utility>

namespace {
const QString UEBERSICHTSTABELLE = QStringLiteral("Artikel");

// The key, the five values each followed by its factor, and the long text.
const QStringList& uebersicht_listenfelder() {
    static const QStringList f = {"kurztext", "material",  "f_material",  "lager", "f_lager", "fremd",
                                  "f_fremd",  "maschinen", "f_maschinen", "lohn",  "f_lohn",  "langtext"};
    return f;
}

QStringList uebersicht_listenzeile(const QVariantList& werte) {
    QStringList zeile{rechts_trimmen(feldtext_holen(werte.value(0)))};
    Geld ep;
    for (int k = 0; k < 5; ++k) {
        const double wert = zahl_lesen(feldtext_holen(werte.value(1 + 2 * k)));
        const double faktor = zahl_lesen(feldtext_holen(werte.value(2 + 2 * k)));
        ep += kostenart_vk_geld(wert, faktor);
        zeile << (wert > 0 ? artikelzahl_zeigen(wert, 2) : QString())
              << (wert > 0 ? artikelzahl_zeigen(faktor, 4) : QString());
    }
    zeile << artikelzahl_zeigen(ep.wert(), 2);
    // One line a row: the breaks and tabs of the long text become blanks.
    QString langtext = rechts_trimmen(feldtext_holen(werte.value(11)));
    for (QChar& c : langtext)
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t')) c = QLatin1Char(' ');
    zeile << langtext;
    return zeile;
}
}  // namespace

const QStringList& uebersicht_listenkoepfe() {
    static const QStringList k = {"Schlüssel", "EK Mat.",  "Mat. %",  "EK Lager", "Lager %", "EK Fremd", "Fremd %",
                                  "EK Masch.", "Masch. %", "EK Lohn", "Lohn %",   "EP",      "Langtext"};
    return k;
}

std::vector<QStringList> uebersicht_listenzeilen(const Datenbank& db, const std::vector<int64_t>& nummern) {
    std::vector<QStringList> zeilen;
    // A block of articles one statement, each row whole from it, in the order given.
    for (size_t anfang = 0; anfang < nummern.size() && static_cast<int>(zeilen.size()) < UEBERSICHT_LISTE_HOECHSTENS;
         anfang += Datenbank::ZEILENBLOCK) {
        const std::vector<int64_t> block(
            nummern.begin() + static_cast<std::ptrdiff_t>(anfang),
            nummern.begin() + static_cast<std::ptrdiff_t>(std::min(nummern.size(), anfang + Datenbank::ZEILENBLOCK)));
        std::unordered_map<int64_t, QStringList> gelesen;
        db.zeilen_lesen(
            UEBERSICHTSTABELLE, block, uebersicht_listenfelder(),
            [&gelesen](int64_t nr, const QVariantList& werte) { gelesen[nr] = uebersicht_listenzeile(werte); });
        for (const int64_t nr : block) {
            if (static_cast<int>(zeilen.size()) >= UEBERSICHT_LISTE_HOECHSTENS) break;
            if (const auto it = gelesen.find(nr); it != gelesen.end()) zeilen.push_back(std::move(it->second));
        }
    }
    return zeilen;
}

Artikeluebersicht::Artikeluebersicht(const Datenbank& db, QObject* eltern)
    : QAbstractTableModel(eltern), db_(db), zeilen_(2000) {
    nummernstand_ = db_.datenstand();
    nummern_ = nummern_lesen();
}

std::vector<int64_t> Artikeluebersicht::nummern_lesen() const {
    std::vector<int64_t> nummern;
    db_.spalten_lesen(Abfrage{UEBERSICHTSTABELLE, {}, {{QStringLiteral("kurztext")}}}, {QStringLiteral("kurztext")},
                      [&nummern](int64_t nr, const QVariantList&) { nummern.push_back(nr); });
    return nummern;
}

void Artikeluebersicht::zeilen_neu_lesen() {
    // The stand is taken before the read: a change made while reading is read next time.
    const uint64_t stand = db_.datenstand();
    if (stand == nummernstand_) return;
    std::vector<int64_t> nummern = nummern_lesen();
    nummernstand_ = stand;
    if (nummern == nummern_) return;
    beginResetModel();
    nummern_ = std::move(nummern);
    // The rows read belong to the places they were read at.
    zeilen_.clear();
    erreicht_ = -1;
    endResetModel();
}

int Artikeluebersicht::zeile_von(int64_t nr) const {
    const auto it = std::find(nummern_.begin(), nummern_.end(), nr);
    return it == nummern_.end() ? -1 : static_cast<int>(it - nummern_.begin());
}

const QStringList& Artikeluebersicht::felder() {
    static const QStringList f = {"kurztext",   "ersatz2",     "A_Bezeichnung2", "langtext", "material",
                                  "f_material", "lager",       "f_lager",        "fremd",    "f_fremd",
                                  "maschinen",  "f_maschinen", "lohn",           "f_lohn"};
    return f;
}

const QStringList& Artikeluebersicht::ueberschriften() {
    static const QStringList u = {"Schlüssel",       "Kurztext1",        "Kurztext2",        "Langtext",
                                  "Material- Preis", "Material- Faktor", "Lager- Preis",     "Lager- Faktor",
                                  "Fremd- Preis",    "Fremd- Faktor",    "Maschinen- Preis", "Maschinen- Faktor",
                                  "Lohn- Preis",     "Lohn- Faktor"};
    return u;
}

int Artikeluebersicht::rowCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : static_cast<int>(nummern_.size());
}

int Artikeluebersicht::columnCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : static_cast<int>(felder().size());
}

QVariant Artikeluebersicht::data(const QModelIndex& index, int rolle) const {
    if (!index.isValid() || rolle != Qt::DisplayRole || index.row() >= rowCount()) return {};
    const int z = index.row();
    if (z != erreicht_ || !zeilen_.contains(z)) erreichen(z);
    const Zeile* zeile = zeilen_.object(z);
    return zeile ? zeile->werte.value(index.column()) : QVariant();
}

void Artikeluebersicht::erreichen(int z) const {
    // The piece of work ends when the program waits for the next event: the next one reaches
    // its rows anew.
    if (erreicht_ < 0)
        QMetaObject::invokeMethod(
            const_cast<Artikeluebersicht*>(this),
            [this] {
                erreicht_ = -1;
                geprueft_.clear();
            },
            Qt::QueuedConnection);
    erreicht_ = z;
    // Rows read together in one statement are reached together in a piece of work: the block's
    // first row reached asked for them all.
    if (const Zeile* da = zeilen_.object(z); da && geprueft_.count(da->block)) return;
    uint64_t jetzt = 0;
    try {
        jetzt = db_.datenstand();
    } catch (const Laufzeitfehler&) {
        // The database cannot tell just now: the row stays as read (empty when never read),
        // and the next time it is reached it is asked again.
        if (!zeilen_.contains(z)) zeilen_.insert(z, new Zeile);
        return;
    }
    if (const Zeile* da = zeilen_.object(z); da && da->stand == jetzt) {
        geprueft_.insert(da->block);
        return;
    }
    // The row and the rows after it that are not current, in one statement.
    std::vector<int64_t> block;
    std::vector<int> zeilen;
    const int bis = std::min(rowCount(), z + Datenbank::ZEILENBLOCK);
    for (int r = z; r < bis; ++r) {
        const Zeile* da = zeilen_.object(r);
        if (r == z || !da || da->stand != jetzt) {
            block.push_back(nummern_[static_cast<size_t>(r)]);
            zeilen.push_back(r);
        }
    }
    std::unordered_map<int64_t, QStringList> gelesen;
    try {
        db_.zeilen_lesen(UEBERSICHTSTABELLE, block, felder(), [&gelesen](int64_t nr, const QVariantList& werte) {
            QStringList& w = gelesen[nr];
            for (const QVariant& wert : werte) w.append(feldtext_holen(wert));
        });
    } catch (const Laufzeitfehler&) {
        // Not readable just now: kept as read, asked again when reached again.
        if (!zeilen_.contains(z)) zeilen_.insert(z, new Zeile);
        return;
    }
    gelesen_ += static_cast<int>(zeilen.size());
    for (const int r : zeilen) {
        // An article deleted meanwhile shows empty.
        auto neu = std::make_unique<Zeile>();
        neu->stand = jetzt;
        neu->block = naechster_block_;
        if (const auto it = gelesen.find(nummern_[static_cast<size_t>(r)]); it != gelesen.end())
            neu->werte = std::move(it->second);
        // A row drawn before with other values is drawn whole again, so that no part of it
        // keeps a value of the earlier read.
        if (const Zeile* alt = zeilen_.object(r); alt && alt->werte != neu->werte)
            QMetaObject::invokeMethod(
                const_cast<Artikeluebersicht*>(this),
                [this, r] {
                    if (r < rowCount())
                        emit const_cast<Artikeluebersicht*>(this)->dataChanged(index(r, 0),
                                                                               index(r, columnCount() - 1));
                },
                Qt::QueuedConnection);
        zeilen_.insert(r, neu.release());
    }
    geprueft_.insert(naechster_block_++);
}

QVariant Artikeluebersicht::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const {
    if (richtung == Qt::Horizontal && rolle == Qt::DisplayRole) return ueberschriften().value(abschnitt);
    return QAbstractTableModel::headerData(abschnitt, richtung, rolle);
}
