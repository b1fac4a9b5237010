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

// The check of an answer: the words that say why it is not taken, empty where it is.
using Eingabepruefung = std::function<QString(const QString& antwort)>;
// The input box that takes only an answer its check takes: a refused answer is said in words in
// the box's own window, which stays open with the answer as typed, until an answer is taken or
// the box is cancelled (an empty text). Without a checking display installed, the plain display
// answers, and an answer the check refuses counts as cancelled.
QString eingabebox_pruefend(const QString& text, const QString& titel, const QString& vorgabe,
                            const Eingabepruefung& pruefung);

using Pruefanzeige = std::function<QString(const QString& text, const QString& titel, const QString& vorgabe,
                                           const Eingabepruefung& pruefung)>;
// Installs the checking display; an empty one restores the default.
void pruefanzeige_setzen(Pruefanzeige anzeige);
