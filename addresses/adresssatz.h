#pragma once
// One address as the other subsystems read it from the address table by its key.
#include <QString>

struct AdresseSatz {
    QString ANREDE, NACHNAME, VORNAME, STRASSE, PLZ1, ort1;
    QString TITEL, TELEFON, TELEFAX, KUNDENNR, BEMERKUNG, SCHLUESSEL;
    QString ZAHLUNGSZIEL;
};
