#pragma once
// The client context: which client (and which year of it) the program works on.
// Paths in memory use "/" as separator; a base path keeps the case it was given.
#include <QString>
#include <QStringList>

#include <cstdint>

struct MandantenkontextSatz {
    QString Basispfad;        // the folder that holds the client folder, ending in "/"
    QString Mandant;          // the client key, upper-case
    QString Mandantenordner;  // Basispfad + Mandant + "/"
    QString Jahresordner;     // Mandantenordner + year + "/"
    QString Mandantendatei;   // "ZELVO0.INI" .. "ZELVO29.INI", empty while no client is set
    int16_t Jahresindex = 0;  // index of the year in Jahresliste
};

inline MandantenkontextSatz Mandantenkontext;

// The year texts "1990" to the current year + 5 (index = year - 1990), filled at program start.
inline QStringList Jahresliste;

// The first year of the list.
constexpr int ERSTES_JAHR = 1990;
// "1990" .. bis_jahr (0: the current year + 5); the list grows with the calendar.
QStringList jahresliste_bilden(int bis_jahr = 0);
// The years a year box offers: those of jahresliste_bilden, reaching to five after the
// later of the current and the open year, and back to an open year before the first.
QStringList jahresliste_um(int aktuelles_jahr, int offenes_jahr);
// Fills Jahresliste with jahresliste_bilden(bis_jahr).
void jahresliste_fuellen(int bis_jahr = 0);
// The year after the entry of Jahresliste at index: the next entry, and past the last
// one the year after it, which the list then takes up as its new last entry. Empty for
// an index outside the list.
QString jahr_nach(int index);

// A client window's request to create the chosen client (and year).
inline int16_t NeuanlageAngefordert = 0;
inline int16_t NeuanlageIndex = 0;

// "Mandant-" + client key + "-" while a client is set, empty otherwise: the prefix of
// every per-client section of the client settings file.
QString Abschnittsvorsatz();
// The client settings file with its folder (the program folder alone while no client is set).
QString mandantendatei_pfad();

// Whether a file of the client (a side file of a module, its appointments, its bank list) may
// be written at pfad: only while a client is set, and only at a full path with a name, never
// one taken relative to the current folder. Otherwise nothing is to be written: false, and
// grund says why in the words of the box that reports the store.
bool mandantendatei_ziel_pruefen(const QString& pfad, QString& grund);

// The database file pfad of a module of the program folder (the article, address, info, set,
// labour-time and project databases), as the module opens it: on a server it is the office's,
// named by the program folder's name whatever folder the settings give it (another
// workstation's program folder, a folder this machine lacks), unless that folder is the open
// client's own: a database there is the client's, named by the client. Returns pfad.
QString programmordner_datenbank(const QString& pfad);

// Sets the context from a Kontextzeile "base path,client key,year". The line comes
// from outside (command line, client windows) and is checked before anything
// changes: the base path must be an existing absolute folder (found without regard
// to case; its case is kept), the client key one folder name (no blank, point,
// comma or path character), the year four digits of Jahresliste (while the list is
// empty, as in the programs that keep no years: any four digits, or none). A refused line is
// reported, changes nothing and gives false. On success the caller's text holds the
// client key and year upper-cased. suchen = -1 also looks the client up in
// Mandantenliste (lowest matching index; 22 when it is not listed) and sets
// Mandantendatei; any other value leaves Mandantendatei to the caller.
bool mandantenkontext_setzen(QString& kontextzeile, int16_t suchen);
// The year folder a program that opens no year works in: the context's year, else the
// client's latest year folder (four digits); empty when the client has no year yet.
QString arbeitsjahr_ordner();
// "ZELVO<n>.INI" for 0 to 29, empty for any other index.
QString mandantendatei_name(int index);
// Creates the folder of the Mandantenliste entry at NeuanlageIndex below its base
// path (only the last level). An existing folder is reported with "Diesen Mandanten
// gibt es bereits !" and nothing is created. True when the folder was created.
bool mandantenordner_anlegen();
// The same for a caller that goes on in an existing client folder: angelegt (created),
// vorhanden (an existing folder, reported) or abgelehnt (a key that is not one plain
// folder name, a missing base folder or a failed creation, reported; nothing created).
enum class Mandantenordnerstand { angelegt, vorhanden, abgelehnt };
Mandantenordnerstand mandantenordner_bereitstellen();
