#pragma once
// The article database as the catalogue import writes it: the table Artikel and the
// discount groups in RABATTE of an open ARTIKEL.MDB. A block without existing rows goes in
// with the layer's bulk append (one transaction); a block that changes or deletes rows or
// discount groups goes through recordsets in one transaction. The store holds the
// database in the layer's load mode while it lives; abschliessen ends it. Into a table that
// is empty at the start the load holds the table's indexes back and makes them at its end;
// meanwhile the store knows every value it wrote to the columns it is asked to find by, so
// a value it never wrote is known to be absent without a search through the table.
//
// A row found is changed only as it was found: the store keeps the digest of the whole row as
// it read it (8 bytes, not the row), and a row that is no longer that row when its block is
// written (another program changed any of its fields or deleted it meanwhile) is left as it is
// and named in the block's outcome.
#include "catalog_import/katalogimport.h"

#include "platform/datenbank.h"
#include "platform/datenbank_zusatz.h"

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class Artikelspeicher : public Katalogspeicher {
public:
    // db stays open while the store lives.
    explicit Artikelspeicher(Datenbank& db);
    int spaltenbreite(Katalogspalte s) const override;
    void werte_lesen(Katalogspalte s, const std::function<void(const QString&)>& je_wert) const override;
    int64_t suchen(Katalogspalte s, const QString& wert) const override;
    Rabattergebnis block_schreiben(const Block& block) override;
    void abschliessen() override;

private:
    struct Wertemenge;
    void neu_anfuegen(const std::vector<const Artikelaenderung*>& zeilen);
    void geschrieben(const Artikelaenderung& a);
    Datenbank& db_;
    Tabellendefinition artikel_;
    Tabellendefinition rabatte_;
    Ladebetrieb ladebetrieb_;
    // While the indexes are held back: the values written, for each column looked up so far.
    mutable std::array<std::shared_ptr<Wertemenge>, KATALOGSPALTEN> geschrieben_;
    // The rows found since the last block was written: each key with the digest of its row as
    // the lookup read it, in the order found.
    mutable std::vector<std::pair<int64_t, uint64_t>> gelesen_;
};
