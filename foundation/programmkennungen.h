#pragma once
// The programs of the suite by the names they show (Programmname): the date of each one's
// version, which its about box shows, and whether a text is one of those names.
#include <QString>

// The date of the version of the program with that display name ("08.03.1997"); empty for
// a name that is no program of the suite.
QString versionsdatum_von(const QString& programmname);
// True when the text, without the blanks around it, is the display name of a program of
// the suite.
bool ist_programmname(const QString& text);
// Sets the program's constants as its start does: Programmname, Programmversion and the
// date of that version, Versionsdatum.
void programmkonstanten_setzen(const QString& name, const QString& version);
