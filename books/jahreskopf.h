#pragma once
// The values of the year header fkonten.dat that the program keeps in memory while a year
// is open: read when the year is loaded, written back whenever the year is stored.
#include <QString>

#include <array>
#include <cstdint>

// Records 4, 5, 6, 14, 15, 21 and 22: numbers kept and written back unchanged.
inline constexpr std::array<int, 7> JAHRESWERTE_SAETZE = {4, 5, 6, 14, 15, 21, 22};
inline std::array<double, 7> Jahreswerte{};

// The key figures of the year as the key-figure computation last left them.
struct KennzahlenwerteSatz {
    double Gewinn_Verlust = 0;          // record 16
    double Neues_Eigenkapital = 0;      // 18
    double Altes_Eigenkapital = 0;      // 19
    double Summe_Aktiv = 0;             // 25
    double Summe_Passiv = 0;            // 26
    double Ertraege = 0;                // 27
    double Aufwendungen = 0;            // 28
    double Verbindlichkeiten_kurz = 0;  // 29
    double Verbindlichkeiten_lang = 0;  // 30
    double Forderungen_kurz = 0;        // 31
    double Forderungen_lang = 0;        // 32
    double Bank = 0;                    // 33
    double Kasse = 0;                   // 34

    // The value held in header record nr (16, 18, 19, 25 to 34); nullptr for any other.
    double* fuer_satz(int nr);
};
inline KennzahlenwerteSatz Kennzahlenwerte;

// Record 23: the number of booking changes made in the year; record 24: the date of the
// last one, "dd.mm.yyyy".
inline int32_t Aenderungszaehler = 0;
inline QString Aenderungsdatum;

// Records 35 to 38: the numbers of the system accounts as the header names them;
// systemkonten_zuordnen looks them up in the chart.
struct SystemkontennummernSatz {
    QString EBK, GuV, EK, SBK;
};
inline SystemkontennummernSatz Systemkontennummern;

// Every value above back to 0 or empty (a new client's year starts from nothing).
void jahreskopfwerte_leeren();

// Takes records 4 to 6, 14 to 16, 18, 19, 21 and 22 and, by the version of the year, 23
// and 24 (from "4.01") and 25 to 38 (from "4.02") of the header (saetze indexed by record
// number). A year older than either shows "Dies ist eine ältere Version! Bitte auf neuen
// Stand abspeichern!" for it; the skipped values are 0 or empty.
void jahreskopfwerte_lesen(const std::array<QString, 41>& saetze, const QString& version);

// The texts of the records kept in memory, in the form the header stores them: numbers
// as the locale-free conversion writes them. saetze is indexed by record number (1..40).
void jahreskopfwerte_eintragen(std::array<QString, 41>& saetze);
