#pragma once
// The four system accounts of the year (EBK, GuV, EK, SBK): what the system-accounts window
// shows of them, the check of what the user typed, and the store of the new positions.
#include <QString>

#include <array>

// One row of the window: the account's number, first and second name, its slot and class
// as typed, and its short code.
struct Systemkontozeile {
    QString Nummer, Namen1, Namen2, Slot, Klasse, Kurzzeichen;
};
// Rows in the order EBK, GuV, EK, SBK.
constexpr int SYSTEMKONTO_EBK = 0;
constexpr int SYSTEMKONTO_GUV = 1;
constexpr int SYSTEMKONTO_EK = 2;
constexpr int SYSTEMKONTO_SBK = 3;
using Systemkontozeilen = std::array<Systemkontozeile, 4>;

// The rows from the records at the positions of Systemkonten.
Systemkontozeilen systemkonten_laden();

// False with the reason when the rows cannot be taken: a slot or class that is no whole
// number in 0..330 / 0..9, two system accounts at one cell, a cell that holds another used
// account, an empty number or one with characters an account number cannot hold, a number
// that another used account has.
bool systemkonten_pruefen(const Systemkontozeilen& zeilen, QString& fehler);

// Takes checked rows: the positions, and at each new position number, names and short code
// (the rest of the record stays; a free cell becomes the account with the types of the
// system account's old cell). Stores the year when it is open (state 0). False when the
// rows were refused (fehler) or the store failed (reported).
bool systemkonten_uebernehmen(const Systemkontozeilen& zeilen, QString& fehler);
