#pragma once
// The appointment list of the client as the books module fills it: reminders of open
// items (kinds 2 and 3) and the due dates of standing bookings (kind 4). The planning
// program's appointment window, its file and its scan replace this list's owner; the
// books module only inserts.
#include <QDateTime>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>

struct TerminSatz {
    QString Datum;    // "dd.mm.yyyy"
    QString Uhrzeit;  // "hh:mm"
    QString Text1;    // 40
    QString Text2;    // 40
    std::array<int16_t, 4> Erinnerung{};
    int16_t Art = 0;  // 2 OP Debitoren, 3 OP Kreditoren, 4 Dauerbuchung
};

constexpr int TERMINE_MAX = 99;
inline QList<TerminSatz> Terminliste;

// Inserts one appointment sorted by date and time, after those of the same moment. A
// full list is refused with "Das Maximum ist erreicht !"; an empty or invalid date or
// time inserts nothing; both texts are cut to 40 characters.
void termin_eintragen(const QString& datum, const QString& uhrzeit, const QString& text1, const QString& text2,
                      int16_t erinnerung1, int16_t erinnerung2, int16_t erinnerung3, int16_t erinnerung4,
                      int16_t art);

// The appointment file of the client. The planning program's appointment window keeps
// the file; until it is part of the books these two keep only the list in memory:
// reading empties it (nothing of the client read before stays), writing stores nothing.
void termindatei_lesen(const QString& ordner, const QString& name, int16_t meldung);
void termindatei_schreiben();

// The main window's appointment check, run by its timer. Past standing-booking dates
// (kind 4) run the standing bookings while a year is open and are removed; a due backup
// date (kind 1) with a year open shows the notice that the backup cannot run and the
// backup window, and is removed. After each one the main window is refreshed and the
// list stored. The other kinds are announced by the planning program's appointment
// window, which is not part of the books: they stay in the list.
void termine_pruefen(const QDateTime& jetzt);
void termine_pruefen();

// The standard reminder time Standard_Uhrzeit (a fraction of a day) as "hh:mm".
QString standard_uhrzeit_text();
