#pragma once
// The hand-over of an article (or a time or a set) to the window that picked it: the
// section Waren_Zwischenspeicher of ABLAGE.INI and the two text files langtext.txt and
// Kurztext.txt, all in the suite's private per-user folder.
#include "articles/artikelfelder.h"

#include <QString>
#include <QList>
#include <QPair>
#include <QStringList>

// Whether the pick window a program opened last handed something over. A caller clears it
// before it opens a pick; a hand-over sets it only when everything was written.
inline bool Uebergabemerker = false;
// Set while a window is open for a pick: a double-click on a list entry hands over.
inline bool Auswahlmodus = false;

// The keys of the section in the order they are written.
const QStringList& warenuebergabe_schluessel();

// What a hand-over carries: the value of each key (in key order) and the two texts.
struct Warenuebergabe {
    QStringList werte;  // as many as warenuebergabe_schluessel()
    QString langtext;
    QString kurztext1;
    QString kurztext2;
};

// The hand-over of the inputs of the article window as they stand: the five values
// divided by the price unit (an empty or zero price unit counts as 1), the factors as they
// are, numbers in the suite's number text.
Warenuebergabe warenuebergabe_aus_eingaben(const Artikeleingaben& eingaben);
// The same hand-over with one supplier row of the page "Kalk-Werte 2" (1 to 5) in place of
// the main supplier: that row's supplier as "Lieferant", its purchase value (divided by the
// price unit, as every value) as "Material" and its factor as "Material_GK"; the supplier
// number is the main one for row 1, whose columns show the main supplier, and the row's own
// for the others. Every other key as warenuebergabe_aus_eingaben gives it.
Warenuebergabe warenuebergabe_aus_lieferantenzeile(const Artikeleingaben& eingaben, int zeile);

// The folder of the hand-over text files: the suite's per-user folder, for its owner alone.
QString warenuebergabe_ordner();

// Empties the section, writes every key and then both text files (each whole, through a
// temporary file, for its owner alone). False, with the failure in fehler, when anything
// could not be written: the hand-over then does not count.
bool warenuebergabe_schreiben(const Warenuebergabe& u, QString* fehler = nullptr);

// The same for a hand-over of another kind (a time, a set) that writes only its own keys,
// in the order given: the section is emptied first, so keys it does not write read as
// their defaults.
bool warenuebergabe_schreiben(const QList<QPair<QString, QString>>& werte, const QString& langtext,
                              const QString& kurztext1, const QString& kurztext2, QString* fehler = nullptr);

// The hand-over as a pick reads it back: the value of a key, compared without regard to
// case (the default of "ME" is "Stück", of every other key the empty text).
QString warenuebergabe_lesen(const QString& schluessel);
