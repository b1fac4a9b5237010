#pragma once
// DATANORM 4.0 catalogue files: the header records V and K in fixed columns, all other
// records fields separated by ";". Article records A and B fill Artikel, discount records
// R fill RABATTE, an A record with the flag "L" deletes its article; price, text and goods
// group records are counted and stored nowhere.
#include "catalog_import/katalogimport.h"

#include <QString>
#include <QStringView>

// The field that follows the first ";" at or after start (1-based) of the line: its
// length, with its start kept in feldanfang and its length in feldlaenge; -1 when there
// is no ";" at or after start (both kept as they were).
int datanorm_feld_suchen(int start, const QString& zeile, int& feldanfang, int& feldlaenge);

// Field n (1-based) of a ";" record: field 1 is the record kind before the first ";";
// a field that is missing reads as an empty text.
QStringView datanorm_feld(const QString& zeile, int n);

class Datanormformat : public Katalogformat {
public:
    QString titel() const override { return QStringLiteral("DATANORM"); }
    bool satz(Katalogsatzlauf& lauf, const QString& zeile) override;
    // Price, text, goods group and the skipped kinds are counted by their kind alone.
    bool ganz_lesen(char art) const override;
};
