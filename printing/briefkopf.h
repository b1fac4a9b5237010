#pragma once
// The firm letterhead: where each element stands (KOORD.STA), printing it, and the
// address head of letters, invoices and the dunning list.
#include "foundation/druckeinstellungen.h"
#include "printing/druckausgabe.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

struct Briefkopfposition {
    double x = 0;  // cm from the left edge of the sheet
    double y = 0;  // cm from the top edge
};
// Entries 0 to 20; 6 and 18 to 20 belong to no element.
inline std::array<Briefkopfposition, 21> BriefkopfPositionen{};

// The base name of the letterhead file.
inline const QString KOORD_BASISNAME = QStringLiteral("KOORD");

// The defaults of the elements (entries 6 and 18 to 20 are left as they are).
void briefkopf_positionen_vorgeben();
// Reads folder/basisname.STA when it exists; a file of another version keeps the table.
// meldung 1 or -1 reports a missing folder.
void briefkopf_positionen_lesen(const QString& ordner, const QString& basisname, int16_t meldung);
// Writes pfad.STA (pfad without the extension), replacing the file as a whole. A file
// that cannot be written is reported and false returned.
bool briefkopf_positionen_schreiben(const QString& pfad_ohne_endung);
// The 44 lines of the file for the table as it stands.
QStringList briefkopf_positionen_zeilen();
// The letterhead folder: the program folder where it can be written, else the suite's
// configuration folder, with a trailing "/".
QString briefkopf_ordner();
// The letterhead file in that folder without the extension.
QString briefkopf_pfad();

// One line of the letterhead as it is printed: twips from the printable area's corner.
struct Briefkopfzeile {
    QString text;
    SchriftSatz schrift;
    double x = 0, y = 0, hoehe = 0, breite = 0;
};
// The letterhead lines of the firm's master data (sample values left out) whose print
// flags are on, each at its position; a line placed within the sheet's 5 mm edge moves in
// to it, a line that would pass the page's right margin (Rand_rechts) ends at it and so do
// the lines at its place in its half of the page (the firm's name and address, the bank
// lines stay aligned at their right end), a line that would overprint one above it moves
// down to just below it, and the lines of the lower half move up together until the last
// ends 5 mm above the sheet's bottom.
QList<Briefkopfzeile> briefkopf_planen(double breite, double hoehe);
// The top (twips) of the letterhead lines in the lower half of the page: where the
// lines of a document must end on a page with the letterhead; the height when none.
double briefkopf_fuss_oben(double breite, double hoehe);

// A block of a page head (a title, a few lines of one font): its place and size in twips
// from the printable area's corner.
struct Kopfblock {
    double x = 0, y = 0, breite = 0, hoehe = 0;
};
// The blocks of a page head on a page with the letterhead, taken from the top: a block
// stays at its place where no letterhead line of the upper half is in its way, else it
// moves down to just below the lines it would overprint and, once moved, below the texts
// printed at places of their own (feste: the page number) it would then meet; a block that
// moved moves those below it down in the same way where it now meets them. A block without
// width stays.
void kopfbloecke_unter_briefkopf(double breite, double hoehe, QList<Kopfblock>& bloecke,
                                 const QList<Kopfblock>& feste = {});
// The blocks of a page head taken from the top, with the letterhead or without: a block that
// would meet a text printed at a place of its own (feste: the page number) or a block above it
// moves down to just below it. A block without width stays.
void kopfbloecke_trennen(QList<Kopfblock>& bloecke, const QList<Kopfblock>& feste = {});
// The room of the page number (druck_seitenzahl_ausgeben): its line at its place in its
// font, as wide as "Seite: 9999".
Kopfblock seitenzahl_block();

// The lowest y (twips) at which a line of that font may begin on the page of the target:
// above the bottom margin and, on a page with the letterhead, a line clear of its lines
// in the lower half.
double zeilen_grenze(int16_t ziel, bool mit_briefkopf, double rand_unten_cm, const SchriftSatz& schrift);
// The printed font of a font setting.
Druckschrift druckschrift_aus(const SchriftSatz& s);

// The letterhead block of a page. Where the firm's master data are still the sample's, the
// first letterhead of a run of the program says so and where to enter them (the sample
// values themselves are never printed).
void druck_firmenkopf_ausgeben(int16_t ziel);
inline double Anschriftkopf_unten = 0;
inline double Anschriftblock_unten = 0;
void briefkopf_hinweis_zuruecksetzen();
// The address head: recipient block, date, project, customer and document number, and
// the one-line sender (the parts of the firm's address that were entered, joined by ", ")
// above the recipient: at its own place where that lies above the address window, else
// at the window's top with the recipient one sender line lower. A head line beside the
// address that would pass the page's right margin (Rand_rechts) ends at it. Anschriftkopf_unten is
// then the lowest end (twips) of everything it printed, Anschriftblock_unten that of the
// recipient's block; the drawing position is left below the whole head.
void druck_anschriftkopf_ausgeben(int16_t ziel, const QString& anrede, const QString& name, const QString& name2,
                                  const QString& strasse, const QString& plz, const QString& ort, const QString& zusatz,
                                  const QString& datum, const QString& kundennummer, const QString& belegnummer,
                                  const QString& projektnummer, const QString& projektname);
