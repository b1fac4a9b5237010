#pragma once
// The article database as the catalogue import writes it: the table Artikel and the
// discount groups in RABATTE of an open ARTIKEL.MDB. A block without existing rows goes in
// with the layer's bulk append (one transaction); a block that changes or deletes rows or
// discount groups goes through recordsets in one transaction. The store holds the
// database in the layer's load mode while it lives; abschliessen ends it.
#include "catalog_import/katalogimport.h"

#include "platform/datenbank.h"
#include "platform/datenbank_zusatz.h"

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
    void neu_anfuegen(const std::vector<const Artikelaenderung*>& zeilen);
    Datenbank& db_;
    Tabellendefinition artikel_;
    Tabellendefinition rabatte_;
    Ladebetrieb ladebetrieb_;
};
