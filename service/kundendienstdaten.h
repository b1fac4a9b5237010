#pragma once
// The customer-service database KundenDi.MDB of a client with its tables KD (service
// objects), WARTUNG_ANLAGEN (maintenance work), WARTUNG_AUSGEF (maintenance carried out)
// and STÖRUNGS_MELDUNG (fault reports), the one handle all windows of the program use,
// and the plant types of ANLAGTYP.KDA.
#include "foundation/nebendateiliste.h"
#include "platform/datenbank.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// The five costs of a piece of work, texts of 15 places, in the order of the tables.
inline constexpr const char* ARBEITSKOSTENFELDER[] = {"material", "lager", "fremd", "maschinen", "lohn"};

// The four tables as a new database gets them, each with the indexes "nummer" and "INDEX 1".
Tabellendefinition kd_tabelle();
Tabellendefinition wartung_anlagen_tabelle();
Tabellendefinition wartung_ausgef_tabelle();
Tabellendefinition stoerungs_meldung_tabelle();
std::vector<Tabellendefinition> kundendienst_tabellen();

// The open database, its file, and the open flag (-1 once opened, 0 otherwise).
inline Datenbank Kundendienstdatenbank;
inline QString Kundendienstdatenbank_Datei;
inline int16_t Kundendienstdatenbank_offen = 0;

// The file of the current client: Kundendienst_Pfad (the current folder when empty; the
// setting keeps its separator at the end from then on) and the customer-service base
// name of the data file names ("KundenDi" when empty), with ".MDB"; an existing file is
// found without regard to the case of its name.
QString kundendienstdatei_pfad();

// The one place that opens the database (Datenbank::oeffnen_oder_anlegen): an existing
// file is opened (a Jet file taken over first, with its report shown; one of the four
// tables it lacks is added), a missing one is announced and created with its four empty
// tables. False, after the message, when it
// could not be opened or created; the flag then stays 0 and the next call tries again.
bool kundendienstdatenbank_bereitstellen();

// What the menus and windows call: bereitstellen, then modus 1 shows the object window
// Form93 modally, 0 modeless, any other value nothing. False when the database is not
// available; then no window is shown.
bool kundendienstdatenbank_oeffnen(int16_t modus);

// A client change: the database is closed and the open flag cleared, so the next opening
// reads the new client's folder (the windows that hold rows of it close themselves at the
// change, the notifier's mandant_gewechselt).
void kundendienstdatenbank_schliessen();

// Port of the program's windows: the object window (modal or not).
struct Kundendienstfensterports {
    std::function<void(bool modal)> objektfenster_zeigen;
};
inline Kundendienstfensterports Kundendienstfenster;

// Dates and times as the tables hold them: days since 30.12.1899, the time of day as the
// fraction of a day.
double zeitpunkt_seriell(const QDateTime& zeitpunkt);
double datum_seriell(const QDate& datum);
double uhrzeit_seriell(const QTime& zeit);
QDate datum_aus_seriell(double wert);
QTime uhrzeit_aus_seriell(double wert);

// --- objects and their work ----------------------------------------------------------------

// An object row as its window collected it: number and short text, the four areas with
// their options, and the keys of the object and invoice addresses.
struct Objektzeile {
    QString nummer, kurztext;
    std::array<QString, 4> bereiche;
    std::array<bool, 4> optionen = {};
    QString objektadresse, rechnungsadresse;
    bool nummer_behalten = false;  // into the current row: its number stays as stored
};
// Stores the object row into KD (a new row or the current one of r), each text to its 40
// places (the number as typed, the others padded), the options as -1 or 0 and the time of
// storing as its date. gezeigt: the row as the window showed it (see Recordset::bearbeiten).
Zeilenergebnis objektzeile_speichern(Recordset& r, bool neu, const Objektzeile& z, const QDateTime& jetzt,
                                     const Zeilenbild* gezeigt = nullptr);

// A piece of work (WARTUNG_ANLAGEN) as its window collected it: the five costs in the order
// of ARBEITSKOSTENFELDER, the count as typed, date and time already read.
struct Wartungszeile {
    QString nummer, kurztext;
    std::array<QString, 5> kosten;
    QString anzahl;
    QDate datum;
    QTime zeit;
    QString arbeiten, materialtext;
    QString objektadresse, rechnungsadresse;
};
// Stores the piece of work (a new row or the current one of r): texts to their places (the
// costs 15, the work 120, the rest 40), the count as a number; gezeigt as above.
Zeilenergebnis wartungszeile_speichern(Recordset& r, bool neu, const Wartungszeile& z,
                                       const Zeilenbild* gezeigt = nullptr);

// The pieces of work that belong to the object number and go with the object: none while
// another object carries the same number (they are that object's work as well).
int64_t objektarbeiten_zaehlen(const QString& nummer, int64_t objekt_nr);
// Deletes the object row as the window showed it (gezeigt) and its pieces of work (as counted
// above) in one transaction: all of it or nothing; an object another program changed or deleted
// since it was shown is refused (3197, 3167), an empty gezeigt too (3021).
void objekt_loeschen(const Zeilenbild& gezeigt);

// --- plant types ---------------------------------------------------------------------------

struct AnlagentypSatz {
    QString name;
    QString option;
    bool operator==(const AnlagentypSatz&) const = default;
};
using Anlagentypliste = std::array<AnlagentypSatz, 5>;
// Plant types 1 to 5 (index 0 to 4); empty until the file is read.
inline Anlagentypliste Anlagentypen;

inline const QString ANLAGENTYPEN_KENNUNG = QStringLiteral("KD-Anlagen-Typen-01");

// One plant type as an entry of a list kept in a file: known by its place (0 to 4).
using Anlagentypeintrag = Platzeintrag<AnlagentypSatz>;

// ANLAGTYP.KDA in the client folder.
QString anlagentypen_datei();
// Fills the table from the file when it is there and of a known version; otherwise the
// table keeps its contents. A last index above 4 reads the five entries and says that the
// rest was left out.
void anlagentypen_lesen();
// How ANLAGTYP.KDA lies in its file for the one way a list kept in a file is changed: the tag,
// " 4 ", then name and option text of each entry, every line in code page 1252 and ended by
// CR LF; a missing file holds the table in memory.
const Nebendateiart<Anlagentypliste, Anlagentypeintrag>& anlagentypen_art();
// Changes plant types, each from the entry as the window showed it to what takes its place,
// in one locked write onto the file as it stands (through a temporary file and a rename); the
// other entries stay as the file holds them. An entry another workstation changed since it was
// shown is refused (fremd_geaendert, with the entry as stored) and nothing of it is written.
// The table is then the file as stored. geschrieben: false when the file could not be read or
// written (said; the file as it was).
QList<Eintragsergebnis<Anlagentypeintrag>> anlagentypen_aendern(
    const QList<Eintragsaenderung<Anlagentypeintrag>>& aenderungen, bool* geschrieben = nullptr);
