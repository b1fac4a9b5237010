#pragma once
// The four primitives every setting of the suite passes through.
#include "foundation/speicherergebnis.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

struct Profilwert;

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

// The settings as shown to this workstation. A reader of settings notes key by key the text
// the file held just before it read the key (nothing: the key was missing) and the text the
// store would write for the value it took.
std::optional<QString> einstellung_gespeichert(const QString& datei, const QString& abschnitt,
                                               const QString& schluessel);
void einstellung_gezeigt_merken(const QString& datei, const QString& abschnitt, const QString& schluessel,
                                const std::optional<QString>& gespeichert, const QString& gezeigt);
// A key the load did not read keeps the value its setting holds: noted as shown with that
// value, what the file holds not known.
void einstellung_gehalten_merken(const QString& datei, const QString& abschnitt, const QString& schluessel,
                                 const QString& gezeigt);
// Whether the key is noted (read or held).
bool einstellung_gemerkt(const QString& datei, const QString& abschnitt, const QString& schluessel);
// Stores the keys of one file against what was shown, in one locked read, change and replace,
// the file read as it stands: a key still holding what was shown is not written (another
// workstation's value stays), except a key that was missing and still is; a changed key is
// written only where the file still holds what it held when it was read, otherwise it keeps
// the stored value and is named in the result; a key changed with what the file held not
// known is written as it stands, as is every key nobody noted.
// Nothing is written when nothing changed. Afterwards a written key counts as shown with its
// new value.
Speicherergebnis einstellungen_schreiben_wie_gezeigt(const QString& datei, const QList<Profilwert>& werte);
