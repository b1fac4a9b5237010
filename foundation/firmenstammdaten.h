#pragma once
// The firm master data of the open client and the print flag of each line (whether the
// letterhead prints it: 1 or -1 on, any other value off). Filled by stammdaten_lesen.
#include <QString>

#include <cstdint>

struct FirmenstammdatenSatz {
    QString Name1, Name2, Strasse, Postfach, PLZ, Ort, Telefon, Telefax, Finanzamt, Steuer_Nummer;
    QString Bank_Name, Bank_BLZ, Bank_Konto;
    QString Infozeile1, Infozeile2, Infozeile3, Infozeile4, Infozeile5;
    QString Geschaeftsfuehrer, HGB_Eintrag;
};

struct DruckschalterSatz {
    int16_t Name1 = -1, Name2 = -1, Strasse = -1, Postfach = -1, PLZ = -1, Ort = -1, Telefon = -1, Telefax = -1,
            Finanzamt = -1, Steuer_Nummer = -1;
    int16_t Bank_Name = -1, Bank_BLZ = -1, Bank_Konto = -1;
    int16_t Infozeile1 = -1, Infozeile2 = -1, Infozeile3 = -1, Infozeile4 = -1, Infozeile5 = -1;
    int16_t Geschaeftsfuehrer = 0, HGB_Eintrag = -1;
};

inline FirmenstammdatenSatz Firmenstammdaten;
inline DruckschalterSatz Druckschalter;
