#pragma once
// The hooks the companion programs share, and the grid-cell writer, the account check and
// the document kind the programs' own hooks use.
#include <QString>
#include <QStringList>

#include <cstdint>

class QObject;

namespace grundlage {

// Sets the text of one cell of the grid "gitter(index)" of the window (the column only
// when it is 0 or more); a grid or cell that does not exist is passed over.
void gitter_zelle_schreiben(int16_t index, QObject* fenster, int zeile, int spalte, const QString& text);

// Unloads the program's windows by name: every top-level window whose object name is in
// namen is closed (a modal one ends its dialog).
void begleitfenster_schliessen(const QStringList& namen);

// The account check of a program without accounts: tells so ("Konto-Check") and finds none.
void konto_nicht_verfuegbar(bool& gefunden, QString& kontotext);
// The letter program's one document kind.
void briefart_vorbelegen();

// What the companion programs' hooks share: the client chosen in the client window Form87a,
// and the main window's client panel brought up to date.
void begleitmandant_waehlen(int16_t);
void begleithauptfenster_aktualisieren();

}  // namespace grundlage
