#pragma once
// A line built from what a pick window of the article program handed over (an article, a
// set or a labour time) and inserted at the current row of Dokument.
#include "calculation/worksheet/kalkulationsdokument.h"

enum class Uebernahmeart { Artikel, Jumbo, Zeit, Artikel_mit_Zeit };

// Empties the article number, the quantity, the costs and factors (the long text too when
// langtext is true); the kind becomes a text line.
void vorbereitete_zeile_leeren(bool langtext);

// Fills Vorbereitete_Zeile from the hand-over: number, unit, costs and factors (a labour
// time carries no article values: its material, storage, bought-in and machine costs are 0),
// supplier's number and the two texts; the kind becomes a position. The quantity is left
// to the caller (the quantity prompt; 1 for an article with a time).
void vorbereitete_zeile_uebernehmen(Uebernahmeart art);
// The wage minutes and wage factor of a labour time handed over after an article.
void vorbereitete_zeile_lohn_uebernehmen();

// Makes Vorbereitete_Zeile a text line from a text module, a text file (code page 1252):
// every line of the file followed by CR LF, however many there are. False, with the reason
// in fehler, when the file cannot be read; the line is then left as it was.
bool vorbereitete_zeile_textbaustein(const QString& datei, QString* fehler = nullptr);

// Inserts Vorbereitete_Zeile at Aktuelle_Zeile and prices the document; false at 5000 lines.
bool vorbereitete_zeile_einsetzen();
