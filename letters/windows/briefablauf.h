#pragma once
// The letter's flow on the worksheet: the file dialogs of open, store and store-as, the
// question whether a changed letter is to be stored, and the closing of the dialogs that
// could lie over a new one. The letter and its file are in letters/briefdatei.h.
#include "letters/briefdatei.h"

#include <cstdint>

class QObject;

namespace briefprogramm {

// The commands on the worksheet (fenster carries the file dialog). Each returns whether
// the letter is now stored (or, for the open, loaded); Dokument_gespeichert becomes -1 only then.
bool brief_sichern(QObject* fenster);
bool brief_speichern_unter(QObject* fenster);
bool brief_oeffnen(QObject* fenster);

// Asks "Wollen Sie dieses Dokument abspeichern ?" while the letter is changed and stores on
// Yes. mit_abbrechen offers Cancel as well. False when the caller must not go on: the
// answer was Cancel or the store did not succeed.
bool brief_speicherfrage(QObject* fenster, bool mit_abbrechen);

// The letter program's dialogs that could lie over the caller closed, each but the caller's
// own, by its number: 58 the address book Form330, 94 Form94, 87 the client window Form87a.
void brieffenster_schliessen(int16_t nummer);

}  // namespace briefprogramm
