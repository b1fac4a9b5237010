#pragma once
// The firm letterhead: where each element stands (KOORD.STA), printing it, and the
// address head of letters, invoices and the dunning list.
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

// The letterhead block of a page.
void druck_firmenkopf_ausgeben(int16_t ziel);
// The address head: recipient block, date, project, customer and document number, and
// the one-line sender above the address window.
void druck_anschriftkopf_ausgeben(int16_t ziel, const QString& anrede, const QString& name, const QString& name2,
                                  const QString& strasse, const QString& plz, const QString& ort,
                                  const QString& zusatz, const QString& datum, const QString& kundennummer,
                                  const QString& belegnummer, const QString& projektnummer,
                                  const QString& projektname);
