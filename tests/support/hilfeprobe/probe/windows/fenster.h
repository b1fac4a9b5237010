#pragma once
// The probe window: its sources ask for help.
void fenster_zeigen(bool anlegen);
void fenster_hilfe(int kontext);
