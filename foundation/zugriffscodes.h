#pragma once
// Access codes and rights of a year: up to three users, each with a code and 33 rights.
// Codes are kept only as salted hashes (in memory and in ZC.COD); the year header holds
// no more than a marker that the year has a code.
#include "foundation/nebendateiliste.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>

// The longest code: the prompt takes as many characters as the rights dialog stores.
constexpr int ZUGRIFFSCODE_LAENGE = 50;
constexpr int RECHTE_ANZAHL = 33;

struct ZugriffscodeSatz {
    // The stored form of the code: a salted hash, empty when the user has no code.
    QString Code;
    // Rights 1 to 33 at index 0 to 32: True = -1, False = 0.
    std::array<int16_t, RECHTE_ANZAHL> Rechte{};

    int16_t& recht(int nummer) { return Rechte.at(static_cast<size_t>(nummer - 1)); }
    int16_t recht(int nummer) const { return Rechte.at(static_cast<size_t>(nummer - 1)); }
    bool operator==(const ZugriffscodeSatz&) const = default;
};

// The three users as ZC.COD holds them.
using Zugriffsbenutzer = std::array<ZugriffscodeSatz, 3>;
// One user of ZC.COD as an entry of a list kept in a file: known by its place (0 to 2).
using Zugriffseintrag = Platzeintrag<ZugriffscodeSatz>;

struct ZugriffsrechteSatz {
    std::array<ZugriffscodeSatz, 3> Benutzer;
    int16_t Benutzerindex = 0;  // the current user; 3 or more grants nothing
};

inline ZugriffsrechteSatz Zugriffsrechte;
// The code last typed at the prompt Form15. Cleared after it has been compared.
inline QString Zugriffscode;
// Set in the service window: opening a year makes user 0 current without the prompt.
inline int16_t CodeabfrageUmgehen = 0;

// What record 3 of the year header holds when the year has a code (never the code).
inline const QString ZUGRIFFSMARKE = QStringLiteral("CODE3");

// Windows that shared code shows by name (Form18, Form22, Form7, Form8, Form27, Form65),
// through the program's hook fenster_zeigen, not modal.
void fenster_zeigen(const QString& fenstername);

// User 0 current, with an empty code and every right; users 1 and 2 unchanged.
void zugriffsrechte_vorbelegen();
// Closing a year: all three users without code and rights, Zugriffscode empty.
void zugriffsrechte_leeren();

// True only for a current user 0 to 2 whose flag for the right is exactly -1.
bool recht_vorhanden(int recht);

// The older files' reversible scrambling: forwards (-1) four digits per character,
// backwards (0) the text again; any other direction gives "". Only used to read them.
QString zugriffscode_wandeln(const QString& text, int richtung);

// Sets the code of a user (0 to 2) from the typed text: trailing blanks removed, at most
// 50 characters, stored as a salted hash; an empty text removes the code. False when
// the hash could not be made (the user's code is then unchanged).
bool zugriffscode_setzen(int benutzer, const QString& klartext);
// True when the typed text is the user's code (an empty code matches an empty text).
bool zugriffscode_passt(int benutzer, const QString& eingabe);
bool zugriffscode_gesetzt(int benutzer);
// True when any of the three users has a code.
bool jahr_hat_zugriffscode();
// ZUGRIFFSMARKE when the year has a code, else "": record 3 of the year header.
QString zugriffsmarke();

// Loads ZC.COD (or "Z C.COD") of the year folder. A file of an older format is stored
// again at once in the current one. jahr_mit_code: the year header says the year has a
// code; then a missing or unreadable file leaves the year locked (no user, no right).
void zugriffscodes_laden(bool jahr_mit_code = false);
// The rights in a program that opens no year (and so asks no code): every right for user 0
// while the client's working year (arbeitsjahr_ordner) has no ZC.COD; with one that gives
// no user a code, user 0 with the rights it gives; none when a user has a code or the file
// cannot be read (those rights are granted only where a year is opened with its code).
// True when the rights were withheld for a code.
bool rechte_ohne_jahr_bestimmen();
// Reads one file into Zugriffsrechte; returns its format tag ("" when unreadable).
QString zugriffscodes_einlesen(const QString& pfad);
// Writes ZC.COD of the year folder whole from Zugriffsrechte ("CODE3", readable by its owner
// only): the first store of a new year. False on failure (said).
bool zugriffscodes_speichern();

// How ZC.COD lies in its file for the one way a list kept in a file is changed: each user an
// entry at its place; a missing file holds the users in memory.
const Nebendateiart<Zugriffsbenutzer, Zugriffseintrag>& zugriffscodes_art();
// ZC.COD of the open year (as found, or where it is to be made).
QString zugriffscodes_datei();
// The users as ZC.COD holds them now, read afresh under its lock (while it is missing, the
// older "Z C.COD"); a file of an older format is stored again at once as hashes under the same
// lock. Without a file that can be read: the users in memory, and false.
bool zugriffscodes_stand(Zugriffsbenutzer& benutzer);
// Changes users of ZC.COD, each from the user as the window showed it to what takes its place,
// in one locked write onto the file as it stands; the other users stay as the file holds them.
// A user another workstation changed since it was shown is refused (fremd_geaendert, with the
// user as stored) and nothing of it is written. Zugriffsrechte's users are then the file as
// stored. geschrieben: false when the file could not be read or written (said; nothing changed).
QList<Eintragsergebnis<Zugriffseintrag>> zugriffscodes_aendern(
    const QList<Eintragsaenderung<Zugriffseintrag>>& aenderungen, bool* geschrieben = nullptr);
// The stored form of a typed code, as zugriffscode_setzen makes it (a salted hash; an empty
// text gives an empty code). False when the hash could not be made.
bool zugriffscode_verschluesseln(const QString& klartext, QString& code);

// The window wrappers: each shows its window when the current user holds its right.
void journal_zeigen();      // right 8, Form18
void saldenliste_zeigen();  // right 2, Form22
void kontenplan_zeigen();   // right 3, Form7
void statistik_zeigen();    // right 7, Form8
