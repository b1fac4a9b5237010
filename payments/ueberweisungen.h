#pragma once
// The pending bank transfers: one record per transfer order, the program-wide list of at
// most 100 of them sorted by recipient, and its text file UEBERWEI.UEB in the client's
// transfers folder. The list belongs to the client it was read for: a change of client
// empties it, so it is never stored into another client's folder.
#include "foundation/nebendateiliste.h"
#include "foundation/speicherergebnis.h"
#include "foundation/zahleingabe.h"
#include "payments/ueberweisungssatz.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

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

// The transfer of the texts in the order of the record (the reserve texts are none): the
// date is the day of the date text, or today when the text holds no date. None, with the words
// of ueberweisungsbetragsregel(), for an amount the transfers file does not keep.
std::optional<UeberweisungSatz> ueberweisung_bilden(
    const QString& auftr_bank, const QString& auftr_blz, const QString& datum, const QString& empf_name,
    const QString& empf_konto, const QString& empf_blz, const QString& empf_bank, const QString& betrag,
    const QString& verw1, const QString& verw2, const QString& verw3, const QString& verw4, const QString& ag,
    const QString& konto, const QString& beleg, const QString& soll, const QString& haben, const QString& buchen);

// Empties the whole list in memory, the changes held back forgotten (the file stays).
void ueberweisungen_loeschen();
// The transfers of the list in memory, in their order.
QList<UeberweisungSatz> ueberweisungen_eintraege();

// The list is changed entry by entry in its file as it stands (foundation/nebendateiliste.h):
// a new transfer goes to the place of its recipient, among those of one name behind them, a
// changed one too. With sofort the change goes into the file at once, else it is checked
// against the file and held back until ueberweisungen_speichern. Afterwards the list in memory
// is the file as it stands with the changes held back over it. None when nothing was tried:
// the list belongs to another client, no folder is set, the file could not be read or written,
// or the list is full ("Das Maximum ist erreicht !"), each said.
using Ueberweisungsaenderung = Eintragsaenderung<UeberweisungSatz>;
using Ueberweisungsergebnis = Eintragsergebnis<UeberweisungSatz>;
std::optional<Ueberweisungsergebnis> ueberweisungen_aendern(const Ueberweisungsaenderung& a, bool sofort);
// The file read as it stands into the list, the changes held back over it. False when it
// could not be read (said).
bool ueberweisungen_lesen();
// Whether changes are held back.
bool ueberweisungen_offen();
// Stores the changes held back into the file as it stands. Those another workstation's change
// or delete made impossible meanwhile are left out: given back in abgelehnt, or else said here
// in the database layer's words. False when nothing was stored (said), the changes then stay
// held back.
bool ueberweisungen_speichern(QList<Eintragsausgang>* abgelehnt = nullptr);
// After a run: each transfer of gezeigt, as it was shown or as the run's posting marked it,
// goes from the file as it stands, all in one write; a transfer another workstation added
// stays, one it changed or deleted meanwhile stays as it left it (said). False when the store
// failed (said): the file and the list in memory stay as they were.
bool ueberweisungen_loeschen_und_speichern(const QList<UeberweisungSatz>& gezeigt);
const Nebendateiart<UeberweisungslisteSatz, UeberweisungSatz>& ueberweisungen_art();

// The lines of the file for the list in memory (tag "19").
QStringList ueberweisungsdatei_zeilen();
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
// The hooks of the program's folder keys: the transfers folder under Überweisungen_Pfad
// of section "Pfade" in the client settings file. Reading for another client empties the
// list (and its loaded flag) and forgets the last DTA run first. Without a stored key the
// folder is the client folder.
// The key is noted as shown and written against it; the settings store reports a refusal.
void ueberweisungen_pfade_lesen();
Speicherergebnis ueberweisungen_pfade_schreiben();
