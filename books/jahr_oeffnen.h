#pragma once
// Opening a year: the client's settings, the header fkonten.dat, the user of the year,
// the chart in whichever layout it was stored, the journal of very old years converted,
// the balance file and the last bookings; in the next-year mode the following year is
// then made from the loaded one.
#include <QString>

class QObject;

// The year folder that was current when jahr_oeffnen was called (with a trailing "/"):
// the opening-balance takeover reads last year's files from it.
inline QString AlterJahresordner;
// In the next-year mode: the year after the chosen one (Jahresliste at Jahresindex + 1).
inline QString NeuesJahr;

// The master access code of the workstation, a setting: ZELVO_S.INI [Sonstiges]
// "Generalzugriffscode", default "PLUDA-WEN". An empty value switches it off; a value in
// the salted-hash form ("$argon2...") is checked as a hash.
QString generalzugriffscode();
// True when the typed text is the master access code (compared in constant time).
bool generalzugriffscode_passt(const QString& eingabe);

// Looks the numbers of EBK, GuV, EK and SBK of the header (Systemkontennummern) up in the
// chart; a number found gives its cell to that system account, else the cell stays.
void systemkonten_zuordnen();

// Converts the journal of a year older than "4.03-24.415": FJOURNAL.KON becomes
// FJOURNAL.OLD, the account files are made anew, and every old booking is posted again
// into a new journal with its header record; the balances are then rebuilt from the
// account files. True when it converted. Refused (false) on No, when FJOURNAL.OLD exists,
// when there is no journal or it is not in the old layout; a posting or a store of the
// year that fails puts the old journal back in place (false).
bool journal_konvertieren(QObject* form = nullptr);

// Loads the year of the context. True when the year is open (or open with the opening
// balance open); false, with nothing acting after it, when the load was refused.
bool jahresdaten_laden(QObject* form = nullptr);

// Opens the year of the context and then refreshes the main window (the notifier's
// hauptfenster_geaendert). With NeuesJahrModus -1 the year after it is made in the client folder instead,
// only after a complete load: folder, account files of the chart, journal header, the
// chart-structure file and the tax keys, and the header with the loaded year's values,
// its opening balance open; then the opening-balance takeover is prepared. False when
// nothing was opened or the next year exists.
bool jahr_oeffnen(const QString& mandantenordner, QObject* form = nullptr);
