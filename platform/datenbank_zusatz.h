#pragma once
// Two additions to the database layer for the article database: a key prefix as a Jet
// pattern that takes every character literally, and many new rows in one go.
#include "platform/datenbank.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

// The pattern of every text that begins with praefix, each character taken as itself:
// * ? # [ are written as one-character classes, the rest (an apostrophe too) as it is.
// Used with Vergleich::Wie, so letters still compare without regard to case.
QString praefix_muster(const QString& praefix);
// The conditions of "the field begins with praefix" (as praefix_muster), with a range of
// the field around it, so that the engine finds the rows through the field's index.
std::vector<Bedingung> praefix_bedingungen(const QString& feld, const QString& praefix);

// Adds the rows to the table in one transaction: each row holds the values of felder in
// their order (a counter field is not named: it is given by the engine). Every value is
// checked as Recordset::setzen checks it (3163, 3349); the first refused row or failed
// statement takes back every row of the call.
void zeilen_anfuegen(const Datenbank& db, const QString& tabelle, const QStringList& felder,
                     const std::vector<QVariantList>& zeilen);
