#pragma once
// The message box of the shared services and the busy state.
#include <QString>

// Ends the busy state, appends "(keine Zugriffsberechtigung)" to the prompt when the
// error being reported is number 75, and shows the box unless Uhr is set.
void fehler_anzeigen(QString& text, int knoepfe, const QString& titel);
void fehler_anzeigen(const QString& text, int knoepfe, const QString& titel);

// The standard error box of a handler: title = context word + the number with its
// leading blank ("Fehler ! 53"), prompt "Ein Fehler ist aufgetreten :", CR, error text.
// Sets the reported error first.
void fehlerbox_zeigen(const QString& kontext, int nummer, const QString& fehlertext, int knoepfe = 16,
                      const QString& zusatz = {});

// Busy state: does not nest; the first warten_beenden ends it.
void warten_beginnen();
void warten_beenden();
bool warten_aktiv();
