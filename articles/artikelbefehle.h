#pragma once
// The small services of the article unit that every program carrying it shares: the
// names of the five cost kinds, the quantity units by code, and the two delete commands
// of the article program's "Bearbeiten" menu.
#include "platform/datenbank.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// The names of the cost kinds material, stock, outside services, machines, labour.
inline std::array<QString, 5> Kostenarten;
// The default names "Material-Kosten" to "Lohn-Kosten".
void kostenarten_vorbelegen();
// The names of the open client (KOSTEN_ARTEN1 to 5 of its section "Rechnungen"); a name
// not stored gives its default.
void kostenarten_lesen();
// A name another program stored meanwhile over the one a window showed, as stored now.
struct Kostenartablehnung {
    int art = 0;  // 0 to 4
    QString gespeichert;
};
// Stores the names changed in a window (neu against gezeigt) for the open client, in one locked
// write, each only where the settings file still holds the name shown; the others stay as the
// file holds them. Kostenarten then holds the names stored as given, every other name as the
// file holds it. The names refused; nothing (after a message, file unchanged) when the file
// could not be written.
std::optional<QList<Kostenartablehnung>> kostenarten_aendern(const std::array<QString, 5>& gezeigt,
                                                             const std::array<QString, 5>& neu);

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
