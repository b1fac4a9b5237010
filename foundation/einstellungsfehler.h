#pragma once
// The reports of the settings store, shared by the readers and writers of the settings groups
// (einstellungsgruppen.h) and of the firm's master data (stammdaten.h): a stored number that
// does not fit its setting, a file that refused a write.
#include "foundation/speicherergebnis.h"

#include <QString>

#include <cstdint>

struct Laufzeitfehler;

// The standard error box of the settings store: title "Fehler !" and the number, the
// prompt with the number, a carriage return and the error text; followed by a line that
// says what it concerns unless zusatz is empty.
void einstellungsfehler_zeigen(int nummer, const QString& fehlertext_, const QString& zusatz);
// A value that does not fit its setting: the error and "[section] key =value".
void einstellungsueberlauf_melden(const Laufzeitfehler& f, const QString& abschnitt, const QString& schluessel,
                                  const QString& wert);

// The keys another workstation changed too, named in one box; then one standard error box for
// refused writes (nothing when the result is ok).
void einstellungen_schreibfehler_melden(const Speicherergebnis& ergebnis);

// A stored number converted for a 16-bit (32-bit) setting; a value that does not fit gives
// the default and is reported with the standard error box naming section and key.
int16_t einstellung_ganzzahl16(double wert, double vorgabe, const QString& abschnitt, const QString& schluessel);
int32_t einstellung_ganzzahl32(double wert, double vorgabe, const QString& abschnitt, const QString& schluessel);
