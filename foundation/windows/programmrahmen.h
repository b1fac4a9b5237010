#pragma once
// The frame every program of the suite starts in: the application object, the
// program constants, the folders and the message box.
#include <QString>

class QApplication;

namespace grundlage {

// Sets Programmname, Programmversion, Versionsdatum and Programmordner and installs the
// message box, Qt's German texts, the windows' least size and the dialogs' Enter key.
void programm_einrichten(const QString& name, const QString& version);
// Shows the database layer's note while it waits for the server (a lost connection opened
// anew) in the status line, painted at once since the program waits meanwhile; the status
// text comes back when the wait is over. Part of programm_einrichten.
void datenbankhinweis_einrichten();
// Loads Qt's own German texts (standard buttons, file and print dialogs) from the Qt
// translations folder; false when they are not installed (the dialogs then speak English).
bool qt_uebersetzung_laden();
// Shows an empty main window titled with the display name and runs the event loop.
int leeres_hauptfenster_ausfuehren(QApplication& app, const QString& titel);

}  // namespace grundlage
