#pragma once
// The next year of an opening-balance takeover is made whole or not at all.
//
// While the takeover runs, a mark "<Jahr>.UEB" in the client folder is held locked by the
// program, and the year is built in "<Jahr>.NEU/<Jahr>/" beside the client's years: its
// account files, journal, header and opening bookings. Only when the year is booked and
// stored does its folder move to its place in one rename; then the building folder and the
// mark go. A takeover that fails or is cancelled removes the building folder; one that a
// kill or a power loss stopped leaves the mark unheld, and the next opening of a year of
// the client (or the next takeover) removes what it built, with one message. The year in
// its place is therefore always complete, and a takeover can always be run again.
#include <QString>

// Starts the takeover into the year jahr of the client folder: the mark, then the building
// folder with the year folder in it; the context then points to that year folder
// (Mandantenkontext.Jahresordner, Buchungsjahr). False (reported) when the year exists
// already, is refused, or the mark or folder cannot be made (nothing is left then).
bool uebernahmejahr_beginnen(const QString& mandantenordner, const QString& jahr);

// True while a takeover of this program is under way.
bool uebernahmejahr_aktiv();
// The folder the year under construction will have in its place (with a trailing "/"),
// empty while no takeover is under way: the header names it rather than where it is built.
QString uebernahmejahr_zielordner();

// Moves the booked and stored year to its place: every books file of the program closed,
// the folder renamed (never over an existing year), the context pointing to the year in
// its place, the building folder and the mark removed. False with the reason when the
// year could not be moved; it is then removed as by uebernahmejahr_verwerfen.
bool uebernahmejahr_abschliessen(QString& fehler);

// Removes the year under construction and the mark; the context goes back to the year
// folder vorheriger_ordner (empty: left as it is), with no year open.
void uebernahmejahr_verwerfen(const QString& vorheriger_ordner);

// At the opening of a year, before anything of it is read: removes what a takeover of a
// year of this client left that no running program holds (the building folder and the
// mark), said once per year removed.
void unfertige_uebernahmen_entfernen(const QString& mandantenordner);
