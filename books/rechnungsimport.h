#pragma once
// The import of invoices handed over by the calculation program: one fixed-column line
// per invoice in ZELVO_RU.DAT of the client folder. Each confirmed line is posted once,
// with its VAT booking from the tax row its tax digit names.
//
// The file is renamed to a work file before it is read, so lines the calculation program
// appends meanwhile land in a new ZELVO_RU.DAT and are kept. After each posted line the
// work file is rewritten without it; at the end the lines not posted go back in front of
// the new ones, so an import that stops in the middle offers nothing twice.
#include <QString>

#include <cstdint>

// The booking kind under which imports are posted (0..2).
inline int16_t IST_B_ART = 0;

// Runs only while the year opened completely (JahrOffen 1), its state is 0 and the user
// holds the booking right 1.
void rechnungsuebergabe_buchen();

// Posts one booking when the amount text's number is above 0; true when it was posted.
bool uebergabezeile_buchen(const QString& beleg, const QString& datum, const QString& soll, const QString& haben,
                           const QString& betrag, const QString& text1, const QString& text2, const QString& text3);

// The hand-over file and the work file of a running import, in the client folder.
QString uebergabedatei_pfad();
QString uebergabe_arbeitsdatei_pfad();
