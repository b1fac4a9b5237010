#pragma once
// The reminder scan of the main window's timer and the reminder pop-up's outcome.
//
// Each tick handles at most one appointment: the first in the list that is past, or
// whose advance warning has come. A past plain appointment or open-item reminder is
// announced and removed; a past standing-booking date runs the standing bookings, a past
// backup date shows the backup notice and window, and both are removed; one that cannot
// be handled now (no year open for posting) stays for a later tick and the scan goes on
// with the next. An advance warning is announced once and its flag cleared. The file is
// written after each handled appointment; a tick that finds nothing writes nothing.
#include "planning/terminfenster.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <functional>

// The clock of the scan and the pop-up; the present moment while none is set.
inline std::function<QDateTime()> Terminuhr;
QDateTime termine_jetzt();

// One tick. A tick while an earlier one still waits for the user does nothing.
void termine_pruefen();
// True while a tick is running (its pop-up or a window it opened is shown).
bool terminpruefung_aktiv();

// Shows the pop-up for the appointment in the slot and carries out the choice: a past
// appointment is removed, a reminder asked for is entered as a plain appointment.
void termin_meldung_zeigen(int slot, const QString& datum, const QString& zeit, const QString& text1,
                           const QString& text2, const QString& ueberschrift, bool vorbei);
// The date "dd.mm.yyyy" and time "hh:mm" of a new reminder after the interval, counted
// from the moment jetzt; zeit is the time of the announced appointment.
void erinnerung_berechnen(int intervall, const QDateTime& jetzt, const QString& zeit, QString& neues_datum,
                          QString& neue_zeit);

// Installs the appointment file and the scan as the books' appointment ports.
void terminports_einrichten();
