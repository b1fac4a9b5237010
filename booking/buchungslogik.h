#pragma once
// The posting logic of the booking window: reading what the user typed, and posting a
// single booking with its VAT line or a split booking through the books core. No widgets.
#include <QString>

// An amount typed into a booking field: one complete number, blanks at both ends
// ignored, a decimal comma taken as a point, an optional sign, digits with at most one
// decimal mark. True with the value; false for an empty text or anything else
// ("1.234,56", "12abc", "1e5"), which the caller refuses.
bool buchungsbetrag_lesen(const QString& text, double& betrag);
