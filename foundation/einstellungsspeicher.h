#pragma once
// The four primitives every setting of the suite passes through.
#include <QString>

#include <cstdint>

// The most characters a stored setting gives back.
inline constexpr int EINSTELLUNG_HOECHSTLAENGE = 254;

// The stored text of a key, or the default when the file, section or key is missing;
// at most 254 characters. A key present with an empty value gives the empty text.
QString ini_lesen(const QString& abschnitt, const QString& schluessel, const QString& vorgabe, const QString& datei);
// The number at the start of the text ini_lesen would return.
double ini_zahl_lesen(const QString& abschnitt, const QString& schluessel, const QString& vorgabe,
                      const QString& datei);
// As ini_zahl_lesen, the default given as a 16-bit integer.
double ini_ganzzahl_lesen(const QString& abschnitt, const QString& schluessel, int16_t vorgabe, const QString& datei);
// Writes the value, creating file, section and key as needed: "1" on success, "0" when
// the write was refused (no such folder, no right, disk full); the file is then unchanged.
QString ini_schreiben(const QString& abschnitt, const QString& schluessel, const QString& wert, const QString& datei);
// The same as a truth value, for callers that report a refused write.
bool ini_schreiben_ok(const QString& abschnitt, const QString& schluessel, const QString& wert, const QString& datei);
// Called by the main window after each of its geometry writes while closing; no effect.
void schreibfehler_pruefen(const QString& bezeichnung);
