#pragma once
// Field text, text cut and file test.
#include <QString>
#include <QVariant>

// The text of a database field: empty for Null, otherwise without trailing blanks.
QString feldtext_holen(const QVariant& wert);
// Cuts a non-empty text to laenge characters; an empty text becomes one blank.
// A negative length is refused with the error box and leaves the text as it is.
QString text_kuerzen(QString& text, int laenge);
// True when the path names an ordinary file (not a folder, not hidden); wildcards
// match any such file of the folder. Case of names is ignored. Errors give false.
bool datei_vorhanden(const QString& pfad);
