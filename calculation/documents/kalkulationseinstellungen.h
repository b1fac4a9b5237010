#pragma once
// The calculation program's own settings of a client: the layout of the calculation
// printout (section "RE_KALK"), the three base hourly rates with their names, and the
// load of all settings when a client is opened. Keys live in the client settings file, in
// sections that begin with the client's section prefix.
#include "calculation/worksheet/kalkulationsdokument.h"
#include "foundation/speicherergebnis.h"

#include <QString>

#include <array>
#include <cstdint>

struct Verrechnungssaetze {
    std::array<double, 3> Grundstundensaetze{60, 60, 60};
    std::array<QString, 3> Stundensatznamen = stundensatznamen_vorgabe();
};
inline Verrechnungssaetze Verrechnungssatz;

// Column positions of the calculation printout in centimetres and its print switches
// (-1 print).
struct Kalkulationsdrucklayout {
    double re_kalk_titel = 1, re_kalk_pos = 2, re_kalk_menge = 3, re_kalk_artikel = 4;
    int16_t re_kalk_artikel_drucken = -1;
    double re_kalk_bez = 5, re_kalk_ep = 2;
    int16_t re_kalk_ep_drucken = -1;
    double re_kalk_gp = 18;
    int16_t re_kalk_gp_drucken = -1;
    double re_kalk_mat = 3.7;
    int16_t re_kalk_mat_drucken = -1;
    double re_kalk_f_mat = 4.9;
    int16_t re_kalk_f_mat_drucken = -1;
    double re_kalk_lager = 6.6;
    int16_t re_kalk_lager_drucken = -1;
    double re_kalk_f_lager = 7.8;
    int16_t re_kalk_f_lager_drucken = -1;
    double re_kalk_fremd = 9.5;
    int16_t re_kalk_fremd_drucken = -1;
    double re_kalk_f_fremd = 10.7;
    int16_t re_kalk_f_fremd_drucken = -1;
    double re_kalk_masch = 12.4;
    int16_t re_kalk_masch_drucken = -1;
    double re_kalk_f_masch = 13.6;
    int16_t re_kalk_f_masch_drucken = -1;
    double re_kalk_lohn = 15.3;
    int16_t re_kalk_lohn_drucken = -1;
    double re_kalk_f_lohn = 16.5;
    int16_t re_kalk_f_lohn_drucken = -1;
};
inline Kalkulationsdrucklayout Kalkulationsdruck;

// The program's current section prefix ("Mandant-" client "-", empty without a client).
inline QString Kalkulationsabschnitt;

// Reads (writes) the 30 keys of the printout layout; abschnitt receives the current prefix.
void kalkulationsdruck_einstellungen_lesen(QString& abschnitt);
Speicherergebnis kalkulationsdruck_einstellungen_schreiben(QString& abschnitt);
// The three base rates and their names.
void grundverrechnungssaetze_lesen();
Speicherergebnis grundverrechnungssaetze_schreiben();
// The base rates as the client's settings hold them now (read anew: another program may have
// stored others) become the document's hourly rates, with their names: what a new document
// begins with. A document on the sheet keeps its own rates and names until the header dialog
// takes the base rates.
void grundsaetze_in_dokument();
// The names of a document's rates whose file keeps their values only: a rate equal (to the
// cent) to the base rate of its place is that rate and has its name; any other rate is the
// document's own, and is named so ("Satz 2 des Dokumentes"), never with the name of a base
// rate it is not.
std::array<QString, 3> stundensatznamen_binden(const std::array<double, 3>& saetze, const Verrechnungssaetze& grund);
// The nine calculation settings of the shared settings dialog, in the sections abschnitt +
// "Allgemein" and abschnitt + "Rechnung".
Speicherergebnis programm_einstellungen_schreiben(const QString& abschnitt);

// The calculation program's files: the document kinds and the letterhead positions of
// KOORD.STA (the letterhead at its defaults first, so that a missing file leaves every line
// at its default place) and the firm's bank list; meldung: a missing file is reported.
void kalkulationsdateien_laden(int16_t meldung);
// Loads every setting of the open client: the shared groups, the printout layout, the page
// number, the base rates (copied into the document's hourly rates), the program's files
// (kalkulationsdateien_laden, the document kinds among them) and the recent-file list; then
// the main window is refreshed. meldung goes to the program's file loading.
void mandant_einstellungen_laden(int16_t meldung);
