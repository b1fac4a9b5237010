/*
 * Keeps the current pointer number and passes each new one to the installed display; the number is
 * stored first, so the display can already read it.
 */
#include "platform/mauszeiger.h"

namespace {
struct Zeigerzustand {
    int zeiger = ZEIGER_STANDARD;
    Mauszeigeranzeige anzeige;
};
Zeigerzustand& zeigerzustand() {
    static Zeigerzustand z;
    return z;
}
}  // namespace

void mauszeiger_setzen(int zeiger) {
    zeigerzustand().zeiger = zeiger;
    if (zeigerzustand().anzeige) zeigerzustand().anzeige(zeiger);
}

int mauszeiger_aktuell() { return zeigerzustand().zeiger; }

void mauszeigeranzeige_setzen(Mauszeigeranzeige anzeige) { zeigerzustand().anzeige = std::move(anzeige); }
