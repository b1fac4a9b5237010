#pragma once
// A line built from what a pick window of the article program handed over (an article, a
// set or a labour time) and inserted at the current row of Dokument.
#include "calculation/worksheet/kalkulationsdokument.h"

enum class Uebernahmeart { Artikel, Jumbo, Zeit, Artikel_mit_Zeit };

// Empties the whole of Vorbereitete_Zeile, every field at its start value: what a pick or a
// text module builds starts from it.
void vorbereitete_zeile_leeren();

// Fills Vorbereitete_Zeile anew from the hand-over, an article, a set or a labour time alike:
// number, unit, costs and factors (a labour time carries no article values: its material,
// storage, bought-in and machine costs are 0), supplier's number and the two texts, the long
// text being the short text where the item has none (each kind alike). Nothing
// of what the line held before stays (a line inserted, copied or picked earlier). From
// `gezeigt`, the line the worksheet's panel shows as a new line, come the title, the position,
// the hourly rate and the text choice, and the kind when it is an alternative position;
// otherwise the kind is a normal position; the line is unmarked.
// The quantity is left to the caller (the quantity prompt; 1 for an article with a time).
void vorbereitete_zeile_uebernehmen(Uebernahmeart art, const Dokumentzeile& gezeigt = {});
// The wage minutes and wage factor of a labour time handed over after an article.
void vorbereitete_zeile_lohn_uebernehmen();

// Makes Vorbereitete_Zeile a text line from a text module, a text file (code page 1252):
// every line of the file followed by CR LF, however many there are, in its long text, which
// it shows; nothing of what the line held before stays. False, with the reason
// in fehler, when the file cannot be read; the line is then left as it was.
bool vorbereitete_zeile_textbaustein(const QString& datei, QString* fehler = nullptr);

// Inserts Vorbereitete_Zeile at Aktuelle_Zeile and prices the document; false at 5000 lines.
bool vorbereitete_zeile_einsetzen();
