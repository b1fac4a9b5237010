#pragma once
// The key of a data window's rows looked up among the rows as they are stored now, not in
// the list the window read: the quick find of a key another program added since, whether a
// key is stored already, the store of a row under a key in one step with that look-up, and
// what the window says when the quick find finds nothing.
#include "platform/datenbank.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

struct Schluesseltreffer {
    int64_t nr = 0;  // the row's key in the table (its counter or row number)
    QString schluessel;
};

// The conditions of a quick-find text on the key field: the key begins with the text, or
// with a leading "*" holds the rest anywhere; every character taken as itself, letters
// without regard to case.
std::vector<Bedingung> schnellsuche_bedingungen(const QString& feld, const QString& text);

// The first row in key order whose key the quick-find text finds, among the rows of the
// table as stored now that also meet auch (the conditions of the window's list, none for
// all rows); nullopt when none does. Errors of the database reach the caller.
std::optional<Schluesseltreffer> schnellsuche_gespeichert(const Datenbank& db, const QString& tabelle,
                                                          const QString& feld, const QString& text,
                                                          const std::vector<Bedingung>& auch = {});

// Whether a row of the table is stored under the key now (compared as the database compares
// texts: without regard to case and trailing blanks), the row ausser_nr not counted. Errors of
// the database reach the caller.
bool schluessel_gespeichert(const Datenbank& db, const QString& tabelle, const QString& feld, const QString& schluessel,
                            int64_t ausser_nr = -1);

// Stores a row under schluessel (in the field feld of the recordset's table) by speichern, a
// store through r (a new row, or a changed one: ausser_nr, the row being changed, is not
// counted), unless another row of the table has that key by then. The look-up and the store
// are one transaction on the recordset's connection that keeps every other writer of the
// table out from the look-up until the row is stored: a key another program stores at the
// same moment is either seen here or stored after this row, never between. nullopt when
// another row has the key (nothing was written); otherwise the outcome of the store, an error
// of the database (of the look-up too) as a refused store with nothing written.
std::optional<Zeilenergebnis> neuen_schluessel_speichern(Recordset& r, const QString& feld, const QString& schluessel,
                                                         const std::function<Zeilenergebnis()>& speichern,
                                                         int64_t ausser_nr = -1);

// What a data window says when its quick-find text finds no entry: that no entry begins with
// it, or with a leading "*" that none holds the rest.
QString schnellsuche_ohne_treffer_text(const QString& text);

// The question before "Hinzufüg." stores a row under a key that a stored row has already.
QString schluessel_doppelt_frage(const QString& schluessel);
