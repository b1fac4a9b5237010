#pragma once
// The first steps of every program's start: the program folder, the check of the
// runtime files, the default names of the data files, the file types of the file
// dialog, and the file dialog itself.
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;

// Programmordner = the folder of the running program, with a trailing "/".
void programmpfad_ermitteln();

// The runtime files the built program loads: Qt libraries (looked for in the library
// folder) and plugins (in the plugin folder), each also accepted in the program folder.
QStringList laufzeitdateien();
// Checks every runtime file when the setting DLL_TEST is on.
void laufzeitdateien_pruefen();
// A missing file is reported ("fehlende Datei !", OK and Cancel); Cancel ends the
// program at once. The answer is kept in Antwort.
void laufzeitdatei_pruefen(const QString& datei);

// The default base names of the modules' data files.
struct DateinamenSatz {
    QString Termin, Afa, Budget, Vorbuchen, Adressen, Waren, Bilanz, OP_Debitoren, OP_Kreditoren, Dauerbuchen, Projekt,
        Banken, Ueberweisungen, Zeitschriften, Freistellungen, Versicherungen, Bausparen, Sparen, Kundendienst, Zeiten,
        Kontokorrent, Koord, Jumbo;
};
inline DateinamenSatz Dateinamen;
// Jahresordner = the program folder; every module folder = the current folder; the
// base names above; the document-kind folders = Mandantenordner.
void dateinamen_vorbelegen();

// The file types of the file dialog: 17 pairs of description and pattern.
struct Dateifiltereintrag {
    QString Beschreibung;
    QString Muster;
};
inline QList<Dateifiltereintrag> Dateifilter;
void dateifilter_vorbelegen();

// The file dialog of a window. filterindex 1 = the first pair, 0 = none; aktion 1
// open, 2 store. Returns the chosen file with its name in upper case (the folders as
// they are on disk), or "" when the user cancelled or the dialog failed (reported).
// The caller's start folder is not changed. With wie_gewaehlt the name keeps the spelling
// the user chose (a name to store under, which must not become another file).
QString dateiauswahl_zeigen(QObject* fenster, int filterindex, int aktion, const QString& startordner,
                            bool wie_gewaehlt = false);

// What the file dialog answers: fehler 0 and the chosen file, 32755 when the user
// cancelled, another number (with its text) when the dialog failed.
struct Dateiauswahlergebnis {
    int fehler = 0;
    QString datei;
    QString fehlertext;
};
// The dialog itself, installed by the windows of the foundation; the filter text is
// the pairs joined as "description|pattern|".
using Dateiauswahlanzeige = std::function<Dateiauswahlergebnis(
    QObject* fenster, const QString& filtertext, int filterindex, int aktion, const QString& startordner)>;
void dateiauswahlanzeige_setzen(Dateiauswahlanzeige anzeige);
