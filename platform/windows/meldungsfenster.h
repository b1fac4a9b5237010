#pragma once
// The message box drawn with the widgets of the running program.
// Installs itself as the display of meldung_zeigen(), and the input box with it.
void meldungsfenster_einrichten();
