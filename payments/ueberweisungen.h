#pragma once
// The pending bank transfers: one record per transfer order, the program-wide list of at
// most 100 of them sorted by recipient, and its text file UEBERWEI.UEB in the client's
// transfers folder. The list belongs to the client it was read for: a change of client
// empties it, so it is never stored into another client's folder.
#include "foundation/zahleingabe.h"
#include "payments/ueberweisungssatz.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

inline constexpr int UEBERWEISUNGEN_MAX = 100;
// The largest amount of a transfer either way: the bank file holds an amount in 11 digits
// of cents, and the transfers file is read back only so far. The bank file's total of at most
// UEBERWEISUNGEN_MAX of them fits its 13 digits.
inline constexpr double UEBERWEISUNG_BETRAG_HOECHSTENS = 999999999.99;
// The rule of a box where the amount of a transfer is typed: to the cent, a sign allowed, at
// most UEBERWEISUNG_BETRAG_HOECHSTENS, with its words.
Zahlregel ueberweisungsbetragsregel();

struct UeberweisungslisteSatz {
    std::array<UeberweisungSatz, UEBERWEISUNGEN_MAX + 1> Eintrag;  // slot 0 never holds a transfer
    int16_t Anzahl = 0;                                            // transfers in slots 1 to Anzahl
    bool Geladen = false;                                          // the file was read in this program run
    QString Mandantenordner;                                       // the client the list was read or filled for
};
inline UeberweisungslisteSatz Ueberweisungsliste = [] {
    UeberweisungslisteSatz l;
    l.Eintrag.fill(UeberweisungSatz::leer());
    return l;
}();

// Inserts a transfer at its sorted place; all arguments are texts in the order of the
// record (the reserve texts are not read). False with "Das Maximum ist erreicht !" when
// the list holds 100 transfers already, and with the words of ueberweisungsbetragsregel()
// for an amount the transfers file does not keep; the list is then unchanged. The date is the day of the date text, or
// today when the text holds no date.
bool ueberweisung_einfuegen(const QString& auftr_bank, const QString& auftr_blz, const QString& datum,
                            const QString& empf_name, const QString& empf_konto, const QString& empf_blz,
                            const QString& empf_bank, const QString& betrag, const QString& verw1, const QString& verw2,
                            const QString& verw3, const QString& verw4, const QString& ag, const QString& konto,
                            const QString& reserve1, const QString& beleg, const QString& soll, const QString& haben,
                            const QString& buchen, const QString& reserve2);

// Empties the whole list in memory.
void ueberweisungen_loeschen();
// Empties the whole list and stores the empty list at once, so that executed transfers
// never come back as pending. False when the store failed (reported).
bool ueberweisungen_loeschen_und_speichern();

// The lines of the file for the list as it stands (tag "19").
QStringList ueberweisungsdatei_zeilen();
// Writes the list to pfad + ".UEB" (pfad: folder and base name) under the file lock,
// through a temporary file, readable by the owner alone. False when it failed; the
// failure is reported and the former file is unchanged.
bool ueberweisungsdatei_schreiben(const QString& pfad);
// Reads ordner/name.UEB into the list. A missing folder or file changes nothing (the
// folder is reported by the message flag as datei_pruefen does); a count beyond the
// list's 100 transfers is reported as damage and changes nothing. Tags below 14 read
// nothing; "18" reads 18 lines a record, older ones 14, "19" and newer 20.
void ueberweisungsdatei_lesen(const QString& ordner, const QString& name, int16_t meldung);
// Reads the file of the transfers folder unless it was read already in this run (or the
// folder changed since).
void ueberweisungen_einmal_laden();
// The file of the open client's transfers folder without its extension; empty while the
// folder is not set.
QString ueberweisungsdatei_basis();
// Stores the list into the transfers folder of the client it belongs to. False when the
// store failed or no folder is set (both reported).
bool ueberweisungen_speichern();

// The hooks of the program's folder keys: the transfers folder under Überweisungen_Pfad
// of section "Pfade" in the client settings file. Reading for another client empties the
// list (and its loaded flag) and forgets the last DTA run first. Without a stored key the
// folder is the client folder.
// The writer tells whether the key was stored; the settings store reports a refusal.
void ueberweisungen_pfade_lesen();
bool ueberweisungen_pfade_schreiben();
