#pragma once
// Wave sounds, played asynchronously: the call returns at once and a new sound
// replaces one still playing. The sound is played by whatever player the program
// installed; without one nothing is heard. Errors are never reported.
#include <QString>

#include <functional>

using Klangspieler = std::function<void(const QString& datei)>;

// Plays the wave file (a stored "\" path is accepted; the name is found without
// regard to case). An empty name plays nothing.
void klang_abspielen(const QString& datei);
// Installs the player; an empty one restores silence.
void klangspieler_setzen(Klangspieler spieler);
