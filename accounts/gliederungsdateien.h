#pragma once
// The structure files: KONTEN.ART of the year folder, the structure export <name>.ART in
// the same layout, and the key=value text export of the export structures.
#include "accounts/kontenarten.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

class QObject;

inline const QString KONTENARTEN_DATEI = QStringLiteral("KONTEN.ART");
inline const QString KONTENARTEN_KENNUNG_4 = QStringLiteral("KONTENARTEN4");
inline const QString KONTENARTEN_KENNUNG_5 = QStringLiteral("KONTENARTEN5");

// The content of one structure file: both structures, the two reserve counts and the
// structure chosen in the file (line 6).
struct Gliederungsdatei {
    std::array<Gliederung, 2> gliederung;
    std::array<int16_t, 2> reservezahl{};
    int16_t auswahl = 0;
};

// The lines of a structure file (version 5): tag, counts, reserve counts, choice, then ten
// lines per line of structure 0 and of structure 1.
QStringList gliederungsdatei_zeilen(const Gliederungsdatei& datei);
// The lines of the text export of two structures.
QStringList gliederung_textexport_zeilen(const std::array<Gliederung, 2>& gliederung);

// What reading a structure file found.
enum class Gliederungslesung {
    gelesen,          // the file was read completely
    fehlt,            // no such file
    alte_kennung,     // the tag sorts before version 4: nothing read
    zu_viele_zeilen,  // a count lies outside 0..250: nothing read
    unvollstaendig,   // the file ends before all announced lines: nothing taken
    nicht_lesbar,     // the file could not be opened or stayed locked
};
// Reads a structure file into ziel, which holds the values a version-4 file leaves as
// they are. Nothing of ziel changes unless the result is gelesen.
Gliederungslesung gliederungsdatei_lesen(const QString& pfad, Gliederungsdatei& ziel, QString* fehler = nullptr);
// The message for a result other than gelesen and fehlt (shown through fehler_anzeigen).
void gliederungslesung_melden(Gliederungslesung ergebnis, const QString& pfad, const QString& fehler);

// The year's structure file in the year folder.
QString kontenarten_pfad();
// Writes KONTEN.ART of the open year from Gliederungen, under the busy state. A failed
// write is reported and the former file stays as it was; false then.
bool kontenarten_speichern();
// Reads KONTEN.ART of the open year into Gliederungen. A missing file changes nothing
// and says nothing; a damaged or incomplete one is reported and changes nothing.
void kontenarten_laden();

// Writes <name>.ART from Exportgliederung (with the reserve counts and the structure in
// force of Gliederungen). name is a full path without extension.
bool gliederung_exportieren(const QString& name);
// Writes the text export of Exportgliederung to <name>.ART.
bool gliederung_als_text_exportieren(const QString& name);
// The chosen file name with its extension replaced by ".ART" (a point in a folder name
// is no extension).
QString gliederungsdatei_name(const QString& gewaehlt);
// Lets the user choose an .ART file in the client folder and reads it into the
// Exportgliederung. True only when a file was chosen and read completely.
bool gliederung_importieren(QObject* fenster);
// The same for a file already chosen (full path; the extension becomes ".ART").
bool gliederung_importieren_aus(const QString& gewaehlt);
// Asks, imports a structure file and makes it the year's structures (the structure in
// force stays). Nothing changes unless a file was read completely. True when taken over.
bool gliederung_uebernehmen(QObject* fenster);
// Copies both structures of the Exportgliederung (counts and lines) into Gliederungen.
void exportgliederung_uebernehmen();
