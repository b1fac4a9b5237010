#pragma once
// The help window: a help context number shows the page "<number>.html" of the program's
// help folder.
#include <QString>

// Installs the help window as the program's help display.
void hilfefenster_einrichten(const QString& hilfeordner);
// The page of a context in the folder ("" when there is none).
QString hilfeseite(const QString& hilfeordner, int kontext);
