#pragma once
// The hook sets of the companion programs, as far as the shared units call them now, and
// the grid-cell writer the programs' hooks use.
#include "foundation/hostmodul.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class QObject;

// Sets the text of one cell of the grid "gitter(index)" of the window (the column only
// when it is 0 or more); a grid or cell that does not exist is passed over.
void gitter_zelle_schreiben(int16_t index, QObject* fenster, int zeile, int spalte, const QString& text);

// Unloads the program's windows by name: every top-level window whose object name is in
// namen is closed (a modal one ends its dialog).
void begleitfenster_schliessen(const QStringList& namen);

enum class Begleitprogramm { Artikel, Projekte, Kalkulation, Briefe, Kundendienst, Adressen };

// The companion program's hooks: the client window Form87a and the main window's client
// panel, the grid-cell writer, the account hooks that are not available outside the
// bookkeeping program, the letter program's document kind, the calculation program's
// settings in the store of all settings; every other hook does nothing. The calculation
// program's document kinds are its own (calculation/documents).
Hostmodul begleitmodul_hostmodul(Begleitprogramm programm);
