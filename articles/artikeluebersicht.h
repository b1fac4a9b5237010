#pragma once
// The rows of the article overview list: every article in key order, its fields read
// only when its row is shown, so that a catalogue of 100,000 articles and more opens and
// scrolls to its end without reading them all; the rows read serve while the database is
// unchanged, and a row shown after any program changed it is read afresh, as stored now.
#include "platform/datenbank.h"

#include <QAbstractTableModel>
#include <QCache>
#include <QStringList>

#include <cstdint>
#include <vector>

// The hidden list table of the overview: its header row of 13 columns, and its rows for
// the articles of the given numbers (in the order given, at most
// UEBERSICHT_LISTE_HOECHSTENS): the key, each cost value with two decimals and its factor
// with four where the value is above zero, the unit price EP (the sum of value x factor,
// two decimals) and the long text on one line. An article deleted meanwhile gives no row.
inline constexpr int UEBERSICHT_LISTE_HOECHSTENS = 1500;
const QStringList& uebersicht_listenkoepfe();
std::vector<QStringList> uebersicht_listenzeilen(const Datenbank& db, const std::vector<int64_t>& nummern);

class Artikeluebersicht : public QAbstractTableModel {
    Q_OBJECT
public:
    // Reads the keys of the articles in key order from the open database.
    explicit Artikeluebersicht(const Datenbank& db, QObject* eltern = nullptr);

    // The fields of the columns, and their captions.
    static const QStringList& felder();
    static const QStringList& ueberschriften();

    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle = Qt::DisplayRole) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle = Qt::DisplayRole) const override;

    // The article number (nr) of a row; the row of an article number, -1 when none has it.
    int64_t nummer(int zeile) const { return nummern_.at(static_cast<size_t>(zeile)); }
    int zeile_von(int64_t nr) const;

    // The rows as stored now: when any program changed the database since the keys were
    // read, they are read anew in key order, so that articles added or deleted meanwhile are
    // rows or gone (the model is reset, when the rows changed). Errors of the database reach
    // the caller; the rows then stay as they were.
    void zeilen_neu_lesen();

    // How many rows were read from the database so far (for the tests of reading as shown).
    int gelesene_zeilen() const { return gelesen_; }

private:
    // The article numbers in key order, as stored now.
    std::vector<int64_t> nummern_lesen() const;

    const Datenbank& db_;
    std::vector<int64_t> nummern_;
    // The database's stand the numbers were read at.
    uint64_t nummernstand_ = 0;
    // The rows read, at the database's stand they were read at (another reads them afresh).
    mutable QCache<int, QStringList> zeilen_;
    mutable uint64_t stand_ = 0;
    mutable int gelesen_ = 0;
};
