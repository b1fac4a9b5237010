#include "articles/artikeluebersicht.h"

#include "articles/artikelfelder.h"
#include "foundation/feldtext.h"
#include "platform/laufzeit.h"

#include <algorithm>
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
    double ep = 0;
    for (int k = 0; k < 5; ++k) {
        const double wert = zahl_lesen(feldtext_holen(werte.value(1 + 2 * k)));
        const double faktor = zahl_lesen(feldtext_holen(werte.value(2 + 2 * k)));
        ep += kostenart_vk(wert, faktor);
        zeile << (wert > 0 ? artikelzahl_zeigen(wert, 2) : QString())
              << (wert > 0 ? artikelzahl_zeigen(faktor, 4) : QString());
    }
    zeile << artikelzahl_zeigen(ep, 2);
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
    for (const int64_t nr : nummern) {
        if (static_cast<int>(zeilen.size()) >= UEBERSICHT_LISTE_HOECHSTENS) break;
        db.spalten_lesen(Abfrage{UEBERSICHTSTABELLE,
                                 {{QStringLiteral("nr"), Vergleich::Gleich, QVariant::fromValue<qlonglong>(nr)}},
                                 {}},
                         uebersicht_listenfelder(), [&zeilen](int64_t, const QVariantList& werte) {
                             zeilen.push_back(uebersicht_listenzeile(werte));
                         });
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
    // Rows read before another program (or this one) changed the database are read afresh.
    if (const uint64_t jetzt = db_.datenstand(); stand_ != jetzt) {
        zeilen_.clear();
        stand_ = jetzt;
    }
    QStringList* zeile = zeilen_.object(index.row());
    if (!zeile) {
        // The row is read when it is first shown; an article deleted meanwhile shows empty.
        auto neu = std::make_unique<QStringList>();
        try {
            db_.spalten_lesen(Abfrage{UEBERSICHTSTABELLE,
                                      {{QStringLiteral("nr"), Vergleich::Gleich,
                                        QVariant::fromValue<qlonglong>(nummern_[static_cast<size_t>(index.row())])}},
                                      {}},
                              felder(), [&neu](int64_t, const QVariantList& werte) {
                                  for (const QVariant& w : werte) neu->append(feldtext_holen(w));
                              });
        } catch (const Laufzeitfehler&) {
        }
        ++gelesen_;
        zeile = neu.get();
        zeilen_.insert(index.row(), neu.release());
    }
    return zeile->value(index.column());
}

QVariant Artikeluebersicht::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const {
    if (richtung == Qt::Horizontal && rolle == Qt::DisplayRole) return ueberschriften().value(abschnitt);
    return QAbstractTableModel::headerData(abschnitt, richtung, rolle);
}
