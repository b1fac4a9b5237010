#pragma once
// A number a window stored, read back as the next start of a program reads it: from a
// database opened anew beside the connection the program holds (nothing of what that
// connection keeps in memory counts), or from a settings file read again by the reader the
// program starts with.
#include "zahlboxtabelle.h"

#include "platform/datenbank.h"
#include "platform/laufzeit.h"

#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <utility>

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

// The command of a window whose boxes each store into a number held in memory (ziele, by box
// name) that the command writes to a settings file: as zahlboxbefehl_markiert, and a number
// stored is read back as the next start reads it: the number in memory set aside, then the
// file read again by lesen (given the box, for what else it checks of it).
inline Zahlboxbefehl zahlboxbefehl_aus_datei(QWidget* fenster, const std::map<QString, double*>& ziele,
                                             std::function<void()> befehl, std::function<void(const Zahlbox&)> lesen) {
    return zahlboxbefehl_markiert(fenster, ziele, std::move(befehl), [ziele, lesen](const Zahlbox& box) {
        double* ziel = ziele.at(box.name);
        *ziel = -555;
        lesen(box);
        return *ziel;
    });
}
