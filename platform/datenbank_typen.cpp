/*
 * Finds a table's field by name and builds single field definitions.
 */
#include "platform/datenbank_typen.h"

const Felddefinition* Tabellendefinition::feld(const QString& n) const {
    // The pointer returned leads into felder and dangles once that vector reallocates.
    for (const Felddefinition& f : felder)
        if (f.name.compare(n, Qt::CaseInsensitive) == 0) return &f;
    return nullptr;
}

// Values go by member order: name, typ, groesse, zaehler.
Felddefinition zaehlerfeld(const QString& name) { return {name, Feldtyp::Long, 0, true}; }
Felddefinition textfeld(const QString& name, int groesse) { return {name, Feldtyp::Text, groesse, false}; }
Felddefinition feld(const QString& name, Feldtyp typ) { return {name, typ, 0, false}; }
