#pragma once
// A list kept in a side file written whole from memory, as its kind writes it: the codec and
// the whole-file replace of the side files (a file refused on reading kept aside, a failure
// said in the list's error box). The programs change these lists only entry by entry
// (foundation/nebendateiliste.h); tests of the file format and of the loaders lay out files so.
#include "foundation/nebendateilader.h"
#include "foundation/nebendateiliste.h"

#include <QString>

template <typename Liste, typename Satz>
bool liste_ersetzen(const Nebendateiart<Liste, Satz>& art, const Liste& liste, const QString& datei) {
    QString fehler;
    if (nebendatei_ersetzen(datei, art.zeilen(liste), art.titel, fehler)) return true;
    art.fehler_melden(datei, fehler);
    return false;
}
