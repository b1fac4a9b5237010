#pragma once
// The import of invoices handed over by the calculation program: one fixed-column line
// per invoice in ZELVO_RU.DAT of the client folder. Each confirmed line is posted once,
// with its VAT booking from the tax row its tax digit names.
//
// The file becomes the work file ZELVO_RU.ARB in one rename before it is read, so lines the
// calculation program appends meanwhile land in a new ZELVO_RU.DAT and are kept. Before a
// line is posted the step is noted in ZELVO_RU.LAU with the journal's length; after it the
// work file is rewritten without the line. An import killed in between is finished by the
// next one, which finds the booking in the journal and takes the line out without asking.
// At the end the lines not posted go back in front of the new ones, so nothing is offered
// or posted twice. These files hold customer data: their owner alone may read them.
#include "books/startwerte.h"  // IST_B_ART, the booking kind imports are posted under

#include <QString>

// Runs only while the year opened completely (JahrOffen 1), its state is 0 and the user
// holds the booking right 1.
void rechnungsuebergabe_buchen();

// Posts one booking when the amount text's number is above 0; true when it was posted.
bool uebergabezeile_buchen(const QString& beleg, const QString& datum, const QString& soll, const QString& haben,
                           const QString& betrag, const QString& text1, const QString& text2, const QString& text3);

// The hand-over file and the work file of a running import, in the client folder.
QString uebergabedatei_pfad();
QString uebergabe_arbeitsdatei_pfad();
