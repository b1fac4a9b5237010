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

// One tick of the main window's timer at the present moment. A tick while an earlier one
// still waits for the user does nothing.
void termine_pruefen();
// The same at the moment the clock shows (uhr): the scan and a reminder asked for in the
// pop-up count from it.
void termine_pruefen(const QDateTime& uhr);
// True while a tick is running (its pop-up or a window it opened is shown).
bool terminpruefung_aktiv();

// Shows the pop-up for the appointment in the slot and carries out the choice: a past
// appointment is removed, a reminder asked for is entered as a plain appointment, counted
// from the moment jetzt.
void termin_meldung_zeigen(int slot, const QString& datum, const QString& zeit, const QString& text1,
                           const QString& text2, const QString& ueberschrift, bool vorbei, const QDateTime& jetzt);
// The date "dd.mm.yyyy" and time "hh:mm" of a new reminder after the interval, counted
// from the moment jetzt; zeit is the time of the announced appointment.
void erinnerung_berechnen(int intervall, const QDateTime& jetzt, const QString& zeit, QString& neues_datum,
                          QString& neue_zeit);
