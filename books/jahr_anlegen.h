#pragma once
// Creating a client and a year: the client folder, the year folder, the account files of
// the chart and the journal, and the store of the year header fkonten.dat with the chart.
#include <QString>

#include <cstdint>

// The cells of the system accounts EBK, SBK, GuV and EK of the year.
struct SystemkontenSatz {
    int16_t EBK_Klasse = 8, EBK_Slot = 0;
    int16_t SBK_Klasse = 8, SBK_Slot = 1;
    int16_t GuV_Klasse = 8, GuV_Slot = 2;
    int16_t EK_Klasse = 3, EK_Slot = 0;
};
inline SystemkontenSatz Systemkonten;

// The date the booking windows offer for the next booking, "dd.mm".
inline QString Buchungsdatum;

// The account file of every account of the chart and the journal's header record 1.
void konten_dateien_anlegen();

// Writes fkonten.dat of the year folder anew (through a temporary file and a rename, the
// old header locked meanwhile) and stores the chart. The header values come from memory
// (books/jahreskopf.h, Jahresstatus, Systemkonten, the access-code marker). False
// (reported) when the header could not be written.
bool jahresdaten_schreiben();

// Creates the client of the Mandantenliste entry at NeuanlageIndex with the year at
// Jahresindex and stores the year; with flag -1 then shows the opening-balance window.
bool mandant_anlegen(int flag);

// Looks the account up with konto_pruefen, opens its account file F<Nummer>.KON (made when
// missing) and puts the header record as record 1: document "ZEL-VO", the date's first five
// characters, text 1 = the date text + ": angelegt"; later records stay. Then Anlegen of
// the account becomes the first 8 characters of today's "dd.mm.yyyy". False (reported)
// when the file could not be written.
bool kontenblatt_anlegen(const QString& konto, const QString& datum);
