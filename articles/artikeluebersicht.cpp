#include "articles/artikeluebersicht.h"

#include "foundation/feldtext.h"

namespace {
const QString UEBERSICHTSTABELLE = QStringLiteral("Artikel");
}

Artikeluebersicht::Artikeluebersicht(const Datenbank& db, QObject* eltern)
    : QAbstractTableModel(eltern), db_(db), zeilen_(2000) {
    db_.spalten_lesen(Abfrage{UEBERSICHTSTABELLE, {}, {{QStringLiteral("kurztext")}}}, {QStringLiteral("kurztext")},
                      [this](int64_t nr, const QVariantList&) { nummern_.push_back(nr); });
}

const QStringList& Artikeluebersicht::felder() {
    static const QStringList f = {"kurztext", "ersatz2", "A_Bezeichnung2", "langtext", "material", "f_material",
                                  "lager",    "f_lager", "fremd",          "f_fremd",  "maschinen", "f_maschinen",
                                  "lohn",     "f_lohn"};
    return f;
}

const QStringList& Artikeluebersicht::ueberschriften() {
    static const QStringList u = {"Schlüssel",       "Kurztext1",        "Kurztext2",       "Langtext",
                                  "Material- Preis", "Material- Faktor", "Lager- Preis",    "Lager- Faktor",
                                  "Fremd- Preis",    "Fremd- Faktor",    "Maschinen- Preis", "Maschinen- Faktor",
                                  "Lohn- Preis",     "Lohn- Faktor"};
    return u;
}

int Artikeluebersicht::rowCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : static_cast<int>(nummern_.size());
}

int Artikeluebersicht::columnCount(const QModelIndex& eltern) const { return eltern.isValid() ? 0 : static_cast<int>(felder().size()); }

QVariant Artikeluebersicht::data(const QModelIndex& index, int rolle) const {
    if (!index.isValid() || rolle != Qt::DisplayRole || index.row() >= rowCount()) return {};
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
