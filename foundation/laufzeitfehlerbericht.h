#pragma once
// A run-time error reported in German with the buttons that fit it.
#include <QString>

// Looks the error number up and reports it: number 70 with the file-sharing text
// (its answer is kept in Antwort), every other number with its text, the number and
// the place named by the context text ("(MAIN)"). 61, 71 and 482 offer Retry and
// Cancel, all others OK.
void laufzeitfehler_melden(QString& kontext, int& nummer);
void laufzeitfehler_melden(const QString& kontext, int nummer);

// The German text of a listed error number (empty for any other number) and its
// button code (0 OK, 5 Retry and Cancel).
QString laufzeitfehler_text(int nummer);
int laufzeitfehler_knoepfe(int nummer);
