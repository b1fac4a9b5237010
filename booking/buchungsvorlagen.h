#pragma once
// The two lists of prepared bookings of the open year and their editing: the booking
// templates (Vorbuchungsliste, entries 1 to the last index, entry 0 the placeholder "- keine -")
// and the standing bookings (Dauerbuchungsliste, entries 1 to the count). Both are kept in
// ascending order of their names, compared by character code (capitals before small
// letters); a new entry goes before a stored one of the same name. Each holds at most 100.
#include "books/dauerbuchungen.h"
#include "books/nebendateien.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// ---- booking templates -----------------------------------------------------------------

// What the template editor holds in its fields.
struct Vorbuchungsfelder {
    QString Name;                 // Text21
    QString Datum;                // Text7, "dd.mm"
    QString Soll;                 // Kombi1
    QString Haben;                // Kombi2
    QString Betrag;               // Text3
    QString Text1, Text2, Text3;  // Text4 to Text6
    int16_t Buchungsart = 0;      // the editor's own booking kind
    int16_t Steuerzeile = 0;      // the selected line of the tax-key list
    bool operator==(const Vorbuchungsfelder&) const = default;
};

// The lines of the template list: the first 29 characters of the name, ": " and text 1
// with its 40 characters, for entries 0 to the last index.
QStringList vorbuchungsliste_zeilen();
// The fields of entry n as the editor shows them (texts without their trailing blanks,
// the amount with two decimals and a point, empty for 0).
Vorbuchungsfelder vorbuchung_felder(int n);
// True when name, Soll and Haben hold text: a template needs all three.
bool vorbuchungsfelder_vollstaendig(const Vorbuchungsfelder& f);
// Every change goes into the list's file as it stands, entry by entry (books/nebendateien.h):
// at once with the setting Auto_Save -1, else held back until the list is stored. What it came
// to: none when nothing was tried (a message said why, or the file could not be read or written),
// else the outcome against the file (refused when another workstation changed or deleted the
// entry as shown meanwhile).
template <typename Satz>
using Vorlagenergebnis = std::optional<Eintragsergebnis<Satz>>;

// Adds a template at its place by name. With 100 templates "Das Maximum ist erreicht !"
// is shown; without name, Soll or Haben nothing is added and nothing shown. A booking
// kind above 2 is reported and stored as 0; a tax line outside 0..12 is stored as 0.
Vorlagenergebnis<VorbuchungSatz> vorbuchung_einfuegen(const Vorbuchungsfelder& f);
// Removes template n (1 to the last index) as the list in memory shows it.
Vorlagenergebnis<VorbuchungSatz> vorbuchung_entfernen(int n);
// Changes template n as the list in memory shows it: with a required field empty the change is
// refused with a message and the template stays as it was.
Vorlagenergebnis<VorbuchungSatz> vorbuchung_aendern(int n, const Vorbuchungsfelder& f);

// ---- standing bookings -----------------------------------------------------------------

// What the standing-booking window holds in its fields.
struct Dauerbuchungsfelder {
    QString Name;                 // Text1
    QString Faelligkeit;          // Text2, next due date "dd.mm.yyyy"
    QString Beleg;                // Text3
    QString Datum;                // Text4, "dd.mm.yyyy"
    QString Soll;                 // Text5
    QString Haben;                // Text6
    QString Betrag;               // Text7
    QString Text1, Text2, Text3;  // Text8 to Text10
    int16_t Intervallart = 0;
    bool operator==(const Dauerbuchungsfelder&) const = default;
};

// The interval last chosen in the standing-booking window: kept from one opening to the
// next within a program run, 0 (daily) at the start.
inline int16_t Dauerbuchung_Intervall = 0;

// The names (40 characters each) of entries 1 to the count.
QStringList dauerbuchungsliste_zeilen();
// The fields of entry n (texts with their stored width, dates "dd.mm.yyyy", the amount
// as a decimal text with a point).
Dauerbuchungsfelder dauerbuchung_felder(int n);
// True when name, next due date, date, Soll, Haben and amount hold text.
bool dauerbuchungsfelder_vollstaendig(const Dauerbuchungsfelder& f);
// Adds a standing booking at its place by name and enters its appointment. With 100
// entries "Das Maximum ist erreicht !" is shown; with a required field empty nothing is
// added and nothing shown. A date field that is no date becomes today's date after the
// message of the date check.
Vorlagenergebnis<DauerbuchungSatz> dauerbuchung_einfuegen(const Dauerbuchungsfelder& f);
// Removes entry n (1 to the count) as the list in memory shows it; its appointments stay.
Vorlagenergebnis<DauerbuchungSatz> dauerbuchung_entfernen(int n);
// Changes entry n as the list in memory shows it: with a required field empty the change is
// refused with a message and the entry stays as it was; changed, it has a new appointment.
Vorlagenergebnis<DauerbuchungSatz> dauerbuchung_aendern(int n, const Dauerbuchungsfelder& f);
