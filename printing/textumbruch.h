#pragma once
// Breaking a printed text into the lines that fit a column.
#include "printing/druckausgabe.h"

#include <QString>
#include <QStringList>

// The lines of a text as printed in that font within breite twips: each line break of the
// text (CR LF, CR or LF) ends a line, a longer line wraps at its last blank that fits or
// after the last hyphen inside a word that fits, a word longer than a line breaks at the margin. An empty text gives
// one empty line. A width below one centimetre counts as one centimetre.
QStringList druck_text_umbrechen(const QString& text, const Druckschrift& schrift, double breite);
