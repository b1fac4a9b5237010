#pragma once
// ELDANORM 01/96 catalogue files: records of fixed columns. A records create or change
// articles under the number the user chose as key; B records complete an article found
// by its EAN, manufacturer's or wholesaler's number with price, discount and packing data;
// the header records V and K are shown and confirmed; the other kinds are counted.
#include "catalog_import/katalogimport.h"

class Eldanormformat : public Katalogformat {
public:
    QString titel() const override { return QStringLiteral("ELDANORM"); }
    bool satz(Katalogsatzlauf& lauf, const QString& zeile) override;
};
