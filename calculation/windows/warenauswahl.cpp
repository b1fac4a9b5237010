#include "calculation/windows/warenauswahl.h"

#include "article_sets/jumbodatenbank.h"
#include "articles/artikeldatenbank.h"
#include "articles/artikeluebergabe.h"
#include "foundation/hostmodul.h"

bool ware_waehlen(Uebernahmeart art) {
    Uebergabemerker = false;
    if (art == Uebernahmeart::Zeit) zeitendatenbank_oeffnen(-1, -1);
    else if (art == Uebernahmeart::Jumbo) jumbodatenbank_oeffnen(-1, -1);
    else artikeldatenbank_oeffnen(-1, -1);
    return Uebergabemerker;
}

double menge_erfragen() {
    Eingabemenge = 1;
    hostmodul().menge_abfragen();
    return Eingabemenge;
}
