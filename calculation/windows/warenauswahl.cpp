#include "calculation/windows/warenauswahl.h"

#include "article_sets/jumbodatenbank.h"
#include "article_sets/windows/Form139.h"
#include "articles/artikeldatenbank.h"
#include "articles/artikeluebergabe.h"
#include "articles/windows/Form130.h"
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

void warenfenster_installieren() {
    artikelfenster_installieren();
    jumbofenster_installieren();
}

void artikelverwaltung_zeigen() { artikeldatenbank_oeffnen(0, -1); }
void jumboverwaltung_zeigen() { jumbodatenbank_oeffnen(0, -1); }
void zeitenverwaltung_zeigen() { zeitendatenbank_oeffnen(0, -1); }
