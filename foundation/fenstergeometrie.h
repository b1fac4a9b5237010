#pragma once
// Window geometry kept in ZELVO_K.INI [Fenster]: keys made of the window's name and
// "_Top", "_Left", "_Width", "_Height", "_WindowState"; positions and sizes in twips,
// 15 twips to a screen pixel.
#include <QString>

inline constexpr int TWIPS_JE_PIXEL = 15;

inline int twips_aus_pixel(int pixel) { return pixel * TWIPS_JE_PIXEL; }
inline int pixel_aus_twips(int twips) { return twips / TWIPS_JE_PIXEL; }

// Fensterzustand: 0 normal, 1 minimised, 2 maximised.
struct Fenstergeometrie {
    int Top = 0;
    int Left = 0;
    int Width = 0;
    int Height = 0;
    int WindowState = 0;
};

// Reads the keys of the window name; a missing key, a width or height below 1 and a
// value beyond any screen keep the value the caller passed in.
void fenstergeometrie_lesen(const QString& fenstername, Fenstergeometrie& geometrie,
                            const QString& datei = QStringLiteral("ZELVO_K.INI"));
// Writes the five keys; false when the file refused a write.
bool fenstergeometrie_schreiben(const QString& fenstername, const Fenstergeometrie& geometrie,
                                const QString& datei = QStringLiteral("ZELVO_K.INI"));
