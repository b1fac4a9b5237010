#pragma once
// The settings of the open client and of the workstation, filled by the group readers
// of einstellungsgruppen.h and written back by its writers. Flags are 16-bit, -1 on and
// 0 off. The settings the shared services read themselves (Uhr, Bitte_Warten, BS_Mitte,
// Menue_Icons_Anzeigen, Menue_Texte_Anzeigen, SOUND_OKOFF, SOUND_FILE_OKOFF, RETURN_BEEP,
// EURO_WAEHRUNG, EURO_FAKTOR) are in globale.h.
#include "foundation/globale.h"

#include <QString>

#include <cstdint>

// General settings of the client ([Allgemein], [Artikel], [Nexaro] of the client file).
inline int16_t Sort = 0;                     // view switch of the journal and account statement
inline int16_t Steuer = 0;                   // automatic tax booking
inline int16_t Alte_Termine = 0;             // expired appointments are logged
inline int16_t Druck_Zeile = 0;              // lists print the second and third text line
inline int16_t Druck_Linie = 0;              // lists print ruling lines
inline int16_t Bl = 0;                       // kept and stored only
inline int16_t Buchen_Beleg = 0;             // the booking window keeps the document number
inline int16_t Buchen_Datum = 0;             // ... the date
inline int16_t Buchen_Soll = 0;              // ... the debit account
inline int16_t Buchen_Haben = 0;             // ... the credit account
inline int16_t Buchen_Text = 0;              // ... the booking text
inline int16_t BS_Termine = 0;               // kept and stored only
inline int16_t BS_Saldenliste = 0;           // an open trial balance follows every booking
inline int16_t Zwi_Bi_erweitert = 0;         // extended interim balance sheet
inline int16_t Auto_Save = 0;                // list windows store their side files themselves
inline double Standard_Uhrzeit = 0;          // time of generated appointments, fraction of a day
inline int16_t Bild_Dienst = 0;              // picture flag of the service window
inline double max_Darstellung_Artikel = 0;   // most articles a list shows
inline double max_Darstellung_Adressen = 0;  // most addresses the address book lists

// Grid lines of the grids (0: the window switches them off).
inline int16_t Gitter_Buchen = 0;
inline int16_t Gitter_Kontenplan = 0;
inline int16_t Gitter_Saldenliste = 0;
inline int16_t Gitter_Salden_Summen = 0;
inline int16_t Gitter_Summenliste = 0;
inline int16_t Gitter_Monat = 0;
inline int16_t Gitter_Gesamt_Uebersicht = 0;  // key Gitter_Gesamt_Übersicht
inline int16_t Gitter_Budget = 0;
inline int16_t Gitter_Kontoauszug = 0;
inline int16_t Gitter_Journal = 0;
inline int16_t Gitter_Termine = 0;
inline int16_t Gitter_Nexaro = 0;
inline int16_t Gitter_Zwi_Bi = 0;
inline int16_t Gitter_Platz = 0;        // spacing between the tables of journal and statement
inline int16_t Spalte_Kontoauszug = 0;  // running subtotal column
inline int16_t KONTO_ANZEIGE = 0;       // accounts shown by short code instead of number

// User-interface flags of the workstation (ZELVO_S.INI [Allgemein]); Bitte_Warten, BS_Mitte
// and the two menu flags are in globale.h.
inline int16_t Quick_Menue = 0;
inline int16_t Kleine_Hilfe = 0;   // the main window shows its small help texts
inline int16_t BS_Hauptmenue = 0;  // the main window shows its status bar
inline int16_t BS_Vollbild = 0;    // the main window shows its toolbar
inline int16_t Ansicht_3D = 0;
inline int16_t Anzeige_Assistent_EBK = 0;    // the opening-balance assistant is offered
inline int16_t Anzeige_Assistent_Start = 0;  // the start assistant opens without a command line
inline int16_t DLL_TEST = 0;                 // ZELVO_S.INI [Sonstiges]: check the runtime files

// Data folders of the modules ([Pfade]); in memory with "/" separators.
inline QString Termin_Pfad;
inline QString Afa_Pfad;
inline QString Budget_Pfad;
inline QString Vorbuchen_Pfad;
inline QString Banken_Pfad;
inline QString Koord_Pfad;  // always the program folder after a load
inline QString Bilanz_Pfad;
inline QString Adressen_Pfad;
inline QString OP_Debitoren_Pfad;
inline QString OP_Kreditoren_Pfad;
inline QString Dauerbuchen_Pfad;
inline QString Projekt_Pfad;
inline QString Kundendienst_Pfad;
inline QString Waren_Pfad;
inline QString Jumbo_Pfad;
inline QString Zeiten_Pfad;
inline QString Zeitschriften_Pfad;
inline QString Freistellungen_Pfad;
inline QString Versicherungen_Pfad;

// Cash account of the cash book ([Kasse]).
inline QString KASSENKONTO;  // account number, 5 characters
inline int16_t KASSEX = 0;   // its cell in the chart of accounts in memory
inline int16_t KASSEY = 0;

// VAT rates in percent and the gross-price switch.
inline double MWST_1 = 0;
inline double MWST_2 = 0;
inline int16_t MWST_BRUTTO = 0;

// Sounds ([Sound]); SOUND_OKOFF, SOUND_FILE_OKOFF and RETURN_BEEP are in globale.h.
inline int16_t SOUND_BEGINN = 0;
inline QString SOUND_FILE_BEGINN;

// Display texts of the lists and the booking window.
inline QString STEUER_TEXT;       // mark of an account with a tax key
inline QString BUCHUNG_DOP_TEXT;  // counter-account text of split bookings

// Calculation settings of the calculation and letter programs.
inline int16_t Gitter_Rechnung = 0;
inline int16_t Fibu_Uebergabe = 0;
inline int16_t Kalk_Info = 0;
inline int16_t Kalk_Zelvo = 0;
inline int16_t Kalk_Bez_Anzeige = 0;
inline int16_t VInt_Leerzeile_nach_Pos = 0;
inline int16_t Summe_als_Einzeiler = 0;
inline int16_t Kalk_KommaStellen = 0;
inline int16_t Kalk_Save = 0;
