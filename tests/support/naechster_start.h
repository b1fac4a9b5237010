#pragma once
// A number a window stored, read back as the next start of a program reads it: the database
// opened anew beside the connection the program holds (nothing of what that connection keeps
// in memory counts), the field of the row found by one condition, a text field read as the
// programs read a number kept as text.
#include "platform/datenbank.h"
#include "platform/laufzeit.h"

#include <QString>
#include <QVariant>

#include <optional>

// The number in feld of the first row of tabelle whose schluesselfeld equals schluessel, in the
// database of db as a new opening finds it; none when there is no such row.
inline std::optional<double> zahl_beim_naechsten_start(const Datenbank& db, const QString& tabelle,
                                                       const QString& schluesselfeld, const QVariant& schluessel,
                                                       const QString& feld) {
    Datenbank neu = Datenbank::oeffnen(db.pfad());
    Recordset r = neu.recordset(Abfrage{tabelle, {{schluesselfeld, Vergleich::Gleich, schluessel}}, {}});
    if (r.eof()) return std::nullopt;
    const Tabellendefinition t = neu.tabelle(tabelle);
    const Felddefinition* f = t.feld(feld);
    return f && f->typ == Feldtyp::Text ? zahl_lesen(r.text(feld)) : r.zahl(feld);
}
