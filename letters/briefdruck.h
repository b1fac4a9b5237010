#pragma once
// The printout of a letter through the print engine: the first page with the firm's
// letterhead (when switched on), the addressee block and the reference fields, the subject
// and the body at their own tops, both printed from memory and wrapped at word boundaries
// at the right margin; a following page begins when the next line would start below the
// bottom margin and carries the simpler head of following pages.
#include <QString>
#include <QStringList>

#include <cstdint>

class QObject;

// The lines of a text as printed in that font within breite twips: each line break of the
// text ends a line, a longer line wraps at its last blank that fits, a word longer than a
// line breaks at the margin. An empty text gives one empty line.
QStringList brieftext_umbrechen(const QString& text, const QString& schrift, double groesse, int16_t fett,
                                int16_t kursiv, double breite);

// briefdruck_starten: the target chosen ("Ausdruck des Dokumentes ..."), the document
// layout read again, the letter printed.
void briefdruck_starten(QObject* fenster);
// brief_drucken: ziel -1 printer, 0 preview; art the letter's document kind.
void brief_drucken(int16_t ziel, int16_t art);
void brief_kopf_drucken(int16_t ziel, int16_t art);
void folgeseite_einrichten(int16_t ziel, int16_t art);
void betreff_ausgeben(int16_t ziel, int16_t art);
void betreff_drucken(int16_t ziel);
