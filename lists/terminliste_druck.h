#pragma once
// The appointment list: one line an appointment in list order, from the left edge of the
// page: the day "dd.mm.yyyy", the time "hh:mm" and the first text of 40 characters; the
// second text on a line of its own after 15 blanks when Druck_Zeile is set and it is not
// blank. Printed in the table font with the firm's letterhead as STAMM_DRUCKEN says.
#include <cstdint>

void terminliste_drucken(int16_t ziel);
void terminliste_kopf_drucken(int16_t ziel);
