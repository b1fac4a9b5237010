#pragma once
// Small services of the books module: account texts, the account list of the main
// window, the month-closing texts, the editor and deleting an account.
#include "books/buecherdateien.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>

// The second account-file buffer that the month closing prepares and writes into file 6.
inline KontenblattSatz Monatsblattsatz;
// Read by the editor window when it opens: 0 loads the program's short guide.
inline int16_t Editorauswahl = 0;

// The cell's short code when KONTO_ANZEIGE is -1, else its number; 5 characters.
QString kontotext_bilden(int slot, int klasse);

// The numbers of every account, class 0 to 9 outer, slot 0 to 330 inner (the main
// window's account box; filled by kontenliste_fuellen of the books windows).
QStringList kontenliste();

// Sets Text1 to Text3 of Monatsblattsatz and writes it as that record of file 6. False when
// it could not be written (not shown here: the caller reports it).
bool monatsblatt_texte_schreiben(int satznummer, const QString& text1, const QString& text2, const QString& text3);

// The sheet names of the month closing: the twelve month names and "GUV" (the whole year).
// Their files F<first 7 characters>.KON lie beside the account files, so no account may
// have a number whose account file would be one of them (compared without regard to case).
QStringList monatsblattnamen();
bool kontonummer_ist_monatsblatt(const QString& nummer);

// Sets Editorauswahl and shows the editor window Form27.
void editor_oeffnen(int16_t auswahl);

// The first name of the account at Kontoposition (40 characters at most); empty for a
// position outside the chart.
QString kontoname_der_position();

// Deletes an account: its account file, its cell (made free) and its balance record.
bool konto_loeschen(int slot, int klasse);
