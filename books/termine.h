#pragma once
// The appointment list of the open client: its record, the insertion in the order of the
// due moments and the deletion; the client's appointment file is read and stored by
// books/termindatei.h. The books fill the list too (reminders of open items, due
// dates of standing bookings); the reminder scan and the appointment window belong to the
// planning part of the program.
#include <QDateTime>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// One appointment. Date values count days from 30.12.1899 with the time as the fraction.
struct TerminSatz {
    double Datum = 0;    // due day (whole days)
    double Uhrzeit = 0;  // due time (fraction of a day)
    QString Textzeile1 = QString(40, QLatin1Char(' '));
    QString Textzeile2 = QString(40, QLatin1Char(' '));
    std::array<int16_t, 4> Vorwarnung{};  // warnings "10 Minuten", "1 Tag", "3 Tage", "1 Woche": 1 or -1 on
    std::array<double, 4> Vorwarnzeit{};  // their moments, computed whether on or not
    int16_t Art = 0;                      // TerminArt

    bool operator==(const TerminSatz&) const = default;
};

// The kinds of an appointment.
enum TerminArt : int16_t {
    TERMIN_NORMAL = 0,
    TERMIN_DATENSICHERUNG = 1,
    TERMIN_OP_DEBITOREN = 2,
    TERMIN_OP_KREDITOREN = 3,
    TERMIN_DAUERBUCHUNG = 4,
};

// At most 99 appointments; they occupy slots 1 to Anzahl in the order of their due
// moments, those of one moment in the order they were entered. Slot 0 stays empty.
constexpr int TERMINE_MAX = 99;
struct Terminlistensatz {
    int16_t Anzahl = 0;
    std::array<TerminSatz, TERMINE_MAX + 1> Termin{};
    // Every slot empty and the count 0.
    void leeren();
};
inline Terminlistensatz Terminliste;

// The moment a warning comes before the due moment: 10.008 minutes, 1, 3 and 7 days.
constexpr double VORWARNUNG_ABSTAND[4] = {0.00695, 1, 3, 7};

// Inserts one appointment after every one due at the same moment or earlier. A full
// list is refused with "Das Maximum ist erreicht !"; an empty date or time inserts
// nothing and says nothing; a date or time that is no date or time shows the standard
// error box and inserts nothing. Texts are cut or filled to 40 characters. The appointment
// goes into the client's appointment file as it stands, entry by entry (books/termindatei.h),
// and the list in memory becomes that file; without a file to write (no client, no folder or
// no name) only the list in memory gets it, and the box of a failed store says why.
void termin_eintragen(const QString& datum, const QString& zeit, const QString& text1, const QString& text2,
                      int16_t vorwarnung1, int16_t vorwarnung2, int16_t vorwarnung3, int16_t vorwarnung4, int16_t art);
// The appointment of these fields as termin_eintragen files it; none (said as there) for a date
// or time that is none, none and nothing said for an empty date or time.
std::optional<TerminSatz> termin_satz(const QString& datum, const QString& zeit, const QString& text1,
                                      const QString& text2, const std::array<int16_t, 4>& vorwarnung, int16_t art);
// Where an appointment goes among the appointments in due order: after every one due at the same
// moment or earlier (0 to their count).
int termin_einfuegestelle(const QList<TerminSatz>& termine, const TerminSatz& neu);
// Removes the appointment of slot 1 to Anzahl (other slots: nothing).
void termin_loeschen(int slot);
// Sets the slot (0 to 99) to the empty appointment.
void termin_leeren(int slot);
// The first slot (1 to Anzahl) that holds exactly this appointment, 0 when none does.
int termin_finden(const TerminSatz& termin);

// A warning flag counts as on when it is 1 or -1.
inline bool vorwarnung_an(int16_t flag) { return flag == 1 || flag == -1; }

// A day and time as the clock on the wall shows them, compared without time zone or
// daylight saving time.
QDateTime wanduhrzeit(const QDate& tag, const QTime& uhr);
// Date values: a moment as days since 30.12.1899 with the time as the fraction, and back
// (rounded to the second, as the dates are shown).
double datumswert(const QDateTime& zeitpunkt);
QDateTime zeitpunkt_aus_datumswert(double wert);
// The due day as "dd.mm.yyyy" and the due time as "hh:mm"; the due moment is the two read
// back, so it is taken to the minute.
QString termin_datum_text(const TerminSatz& termin);
QString termin_zeit_text(const TerminSatz& termin);
QDateTime termin_faelligkeit(const TerminSatz& termin);
// A time typed as "hh:mm" (seconds allowed, "9:30" too); invalid when it is none.
QTime uhrzeit_lesen(const QString& text);

// The standard reminder time Standard_Uhrzeit (a fraction of a day) as "hh:mm".
QString standard_uhrzeit_text();
