#pragma once
// The file dialog that asks where to store an output (a print into a PDF file): a title,
// the proposed file and the file type. Drawn by whatever display the program installed;
// tests install one that answers as told.
#include <QString>

#include <functional>

// Returns the chosen file; cancelling gives an empty text. Without a display installed
// the proposal is taken.
QString speicherdatei_waehlen(const QString& titel, const QString& vorschlag, const QString& dateityp);

using Speicheranzeige = std::function<QString(const QString& titel, const QString& vorschlag, const QString& dateityp)>;
// Installs the display; an empty one restores the default.
void speicheranzeige_setzen(Speicheranzeige anzeige);
// Whether a display is installed (a program with windows; a test that answers).
bool speicheranzeige_vorhanden();
