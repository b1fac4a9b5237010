#pragma once
// The help window of every program: a help context number shows the page "<number>.html"
// of the program's help folder; a context without a page, or whose page is a symbolic link,
// shows the notice that the function is not available. A page that is no regular file (a
// FIFO, a folder) is never waited on: it is said by its name. Help asked for in a modal window
// stands in front of that window and can be read, scrolled, moved and closed while it is open.
#include <QString>

namespace grundlage {

// Installs the help window as the program's help display.
void hilfefenster_einrichten(const QString& hilfeordner);
// The page of a context in the folder ("" when there is none or it cannot be read, a link
// under its name refused). A page that is no regular file is said by its name, and
// keine_datei, when given, tells so.
QString hilfeseite(const QString& hilfeordner, int kontext, bool* keine_datei = nullptr);
// The help folder of the running program: "hilfe/<program file>" beside the programs.
QString programmhilfe_ordner();

}  // namespace grundlage
