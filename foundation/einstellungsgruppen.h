#pragma once
// The readers and writers of the settings groups. Each group is described once as a table
// (file, section with or without the client section prefix, key, type, default, bound
// setting); one reader and one writer walk the tables. Keys are written in the order of the
// store of all settings, numbers and flags in the decimal form with the leading blank, texts
// as they stand.
//
// Reading: a missing key gives its default. A value that does not fit its 16-bit setting
// gives the default as well and is reported with the standard error box; reading goes on
// with the next key.
// Reading notes every key as shown; writing writes a key only where it was changed here, and
// not over another workstation's change (einstellungen_schreiben_wie_gezeigt). Every file is
// tried even when one is refused; the result tells the caller which files refused a write and
// which keys were kept as stored (einstellungen_schreibfehler_melden reports it). While no client is
// set the client settings file is unnamed: its keys are not written, which is no error.
#include "foundation/druckeinstellungen.h"
#include "foundation/einstellungsfehler.h"  // the readers' number checks and the report of refused writes
#include "foundation/einstellungswerte.h"
#include "foundation/speicherergebnis.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

// General settings of the client, with the user-interface flags read again on the way.
void grundeinstellungen_lesen(const QString& vorsatz);
// Grid-line flags and KONTO_ANZEIGE.
void gitterbreiten_lesen(const QString& vorsatz);
// The nine user-interface flags of ZELVO_S.INI [Allgemein].
void oberflaeche_lesen();
// The two assistant flags (the prefix is not used: the keys belong to the workstation).
void assistent_lesen(const QString& vorsatz);
Speicherergebnis assistent_speichern();
// The runtime-file check flag of ZELVO_S.INI [Sonstiges].
void dlltest_lesen();
Speicherergebnis dlltest_speichern();
// The [Allgemein] part of the store of all settings: the client's general settings and
// grid-line flags with the user-interface flags between them, assistent_speichern in its
// place, then Standard_Uhrzeit and the two display maxima.
Speicherergebnis grundeinstellungen_speichern(const QString& vorsatz);

// Data folders; Koord_Pfad is always the program folder after a load.
void pfade_lesen(const QString& vorsatz);
// Writes them; the host hook programm_pfade_schreiben runs between Koord_Pfad and Bilanz_Pfad.
Speicherergebnis pfade_speichern(const QString& vorsatz);

// Cash account, VAT rates, sounds.
void kasse_lesen(const QString& vorsatz);
void mwst_lesen(const QString& vorsatz);
void sound_lesen(const QString& vorsatz);
Speicherergebnis mwst_speichern(const QString& vorsatz);  // MWST_1, MWST_2, MWST_BRUTTO, KONTO_ANZEIGE
Speicherergebnis kasse_speichern(const QString& vorsatz);
Speicherergebnis sound_speichern();  // the sounds with [Buchen] BUCHUNG_DOP_TEXT before RETURN_BEEP

// Calculation settings of the calculation and letter programs.
void kalkeinstellungen_lesen(const QString& vorsatz);
Speicherergebnis kalkeinstellungen_speichern(const QString& vorsatz);

// [Drucken] from NLQ to Zeichen_oben, then the letterhead fonts (briefkopf_lesen).
void druckeinstellungen_lesen(const QString& vorsatz);
// All 35 keys of [Drucken], the list date range included.
Speicherergebnis druckeinstellungen_speichern(const QString& vorsatz);
// The page number keys of [Formular].
void seitenzahl_lesen(const QString& vorsatz);
// Begins the busy state (the store of all settings ends it) and writes them for the open client.
Speicherergebnis seitenzahl_speichern();
// List layouts of [Formular], the page number, the list date range of [Drucken], the
// display texts and [Buchen] BUCHUNG_DOP_TEXT.
void formulare_lesen(const QString& vorsatz);
// [Buchen] BUCHUNG_DOP_TEXT as the client settings file holds it now (another workstation
// may have stored it since it was read here); the setting itself stays as it is.
QString buchung_dop_text_gespeichert();
// The 137 list-layout keys of [Formular].
Speicherergebnis formulare_speichern(const QString& vorsatz);

// Writes, for the open client, only the settings of [Allgemein], [Drucken] and [Formular]
// that the choice takes by section (without the client prefix) and key (a font by the base
// name of its four keys), each as the store of all settings writes it. The windows that
// edit a part of the settings store their part this way and leave every other key as the
// file holds it.
Speicherergebnis einstellungen_auswahl_speichern(
    const std::function<bool(const QString& abschnitt, const QString& schluessel)>& auswahl);

// Every setting of the groups that a load left unread (the print settings, read where they are
// used), noted as shown with the value it holds: the store writes it only when changed here.
void einstellungen_gehalten_merken(const QString& vorsatz);

// Letterhead fonts and positions of [Rechnungen], for the open client.
void briefkopf_lesen();
Speicherergebnis briefkopf_speichern();

// Document layout of [Rechnungen], for the open client.
void rechnungskopf_lesen();
// Firm master data, [Drucken] document subset, head, columns, margins, letterhead and
// document fonts, MWST_BRUTTO and KONTO_ANZEIGE, then the host hook programm_einstellungen_lesen.
void rechnungsspalten_lesen();
// Firm master data, the host hook programm_druckeinstellungen_schreiben, then the keys.
Speicherergebnis rechnungslayout_speichern();
