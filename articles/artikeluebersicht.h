#pragma once
// The rows of the article overview list: every article in key order, its fields read
// only when its row is shown, so that a catalogue of 100,000 articles and more opens and
// scrolls to its end without reading them all. A row is reached when it is asked for
// first in a piece of work (a paint, a timer, a key: until the program waits for the next
// event) or after another row: the database is then asked once whether it changed, and
// every field of the row comes from one read (rows read together in one statement are
// reached together in a piece of work: the first of them reached asks for them all). Rows
// read serve while the database is unchanged; a row reached after any program changed it is
// read afresh, as stored now, with the rows after it that are not current (one statement
// for them all), and a row read changed is drawn whole again. No row is shown with fields
// of two states of the database.
#include "platform/datenbank.h"

#include <QAbstractTableModel>
#include <QCache>
#include <QStringList>

#include <cstdint>
#include <unordered_set>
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
    // A row as read, and the database's stand asked before it was read.
    struct Zeile {
        QStringList werte;
        uint64_t stand = 0;
        uint64_t block = 0;  // the statement that read it (0: none)
    };
    // The row z reached: asks the stand and reads what is not current.
    void erreichen(int z) const;
    // The article numbers in key order, as stored now.
    std::vector<int64_t> nummern_lesen() const;

    const Datenbank& db_;
    std::vector<int64_t> nummern_;
    // The database's stand the numbers were read at.
    uint64_t nummernstand_ = 0;
    mutable QCache<int, Zeile> zeilen_;
    // The row reached last in the current piece of work (-1: none).
    mutable int erreicht_ = -1;
    // The blocks of rows (by the statement that read them) found current in the piece of work.
    mutable std::unordered_set<uint64_t> geprueft_;
    mutable uint64_t naechster_block_ = 1;
    mutable int gelesen_ = 0;
};
