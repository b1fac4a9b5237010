#pragma once
// The small services of the article unit that every program carrying it shares: the
// names of the five cost kinds, the quantity units by code, and the two delete commands
// of the article program's "Bearbeiten" menu.
#include "platform/datenbank.h"

#include <QString>

#include <array>
#include <cstdint>

// The names of the cost kinds material, stock, outside services, machines, labour.
inline std::array<QString, 5> Kostenarten;
// The default names "Material-Kosten" to "Lohn-Kosten".
void kostenarten_vorbelegen();
// The names of the open client (KOSTEN_ARTEN1 to 5 of its section "Rechnungen"); a name
// not stored gives its default.
void kostenarten_lesen();
// Stores the five names for the open client. False when a key could not be written (the
// user has been told once; every other key was still written).
bool kostenarten_schreiben();

// The unit texts by two-digit unit code (0 to 50; the tens digit is the kind).
inline std::array<QString, 51> Mengeneinheiten;
void mengeneinheiten_vorbelegen();

// The rows of the table whose field begins with praefix, taken literally (no pattern
// character acts as one), letters compared without regard to case.
int64_t praefix_anzahl(const Datenbank& db, const QString& tabelle, const QString& feld, const QString& praefix);
// Deletes those rows in one transaction and gives their number; a failure deletes none
// and reaches the caller.
int64_t praefix_loeschen(Datenbank& db, const QString& tabelle, const QString& feld, const QString& praefix);

// The menu commands: ask for the key prefix, name the number of matching rows and ask
// once more, then delete them (articles on the main handle, discount rows of a supplier on
// the second handle). True when rows were deleted: the caller then unloads the windows
// that show them (the article window; for discount rows that and the discount window).
bool artikel_loeschen();
bool rabatte_loeschen();
