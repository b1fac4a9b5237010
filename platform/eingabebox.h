#pragma once
// The input box of the old runtime: a prompt, a title and a proposed answer; the answer
// is the typed text, and cancelling gives an empty text. Drawn by whatever display the
// program installed; tests install one that records the prompts and answers as told.
#include <QString>

#include <functional>

// Returns the answer; without a display installed the proposal is taken.
QString eingabebox_zeigen(const QString& text, const QString& titel, const QString& vorgabe);

using Eingabeanzeige = std::function<QString(const QString& text, const QString& titel, const QString& vorgabe)>;
// Installs the display; an empty one restores the default.
void eingabeanzeige_setzen(Eingabeanzeige anzeige);
