#pragma once
// A line built from what a pick window of the article program handed over (an article, a
// set or a labour time) and inserted at the current row of Dokument.
#include "calculation/worksheet/kalkulationsdokument.h"

#include <QString>

#include <optional>

enum class Uebernahmeart { Artikel, Jumbo, Zeit, Artikel_mit_Zeit };

// The line of a hand-over, an article, a set or a labour time alike, built from an empty line:
// number, unit, costs and factors (a labour time carries no article values: its material,
// storage, bought-in and machine costs are 0), supplier's number and the two texts, the long
// text being the short text where the item has none (each kind alike). Nothing of a line
// inserted, copied or picked earlier comes into it. From `gezeigt`, the line the worksheet's
// panel shows as a new line, come the title, the position, the hourly rate and the text
// choice, and the kind when it is an alternative position; otherwise the kind is a normal
// position; the line is unmarked. The quantity is the caller's (the quantity prompt; 1 for an
// article with a time).
Dokumentzeile warenzeile_bilden(Uebernahmeart art, const Dokumentzeile& gezeigt = {});
// The wage minutes and wage factor of a labour time handed over after an article, into z.
void warenzeile_lohn_uebernehmen(Dokumentzeile& z);

// The text line of a text module, a text file (code page 1252): every line of the file
// followed by CR LF, however many there are, in its long text, which it shows; built from an
// empty line. Nothing, with the reason in fehler, when the file cannot be read.
std::optional<Dokumentzeile> textbausteinzeile_bilden(const QString& datei, QString* fehler = nullptr);

// Inserts the line at Aktuelle_Zeile and prices the document; false at 5000 lines.
bool warenzeile_einsetzen(const Dokumentzeile& neu);
