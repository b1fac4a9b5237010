#pragma once
// A ready chart of accounts written as a plain table (UTF-8, one account a line), from
// which the export charts shipped with the program (SKR 03, SKR 04) are made:
//
//   TEXT;<description line of the chart>
//   <number>;<short code>;<name>;<kind>;<line of structure 0>;<line of structure 1>;<VAT>
//   <...the seven fields...>;<line of the VAT return>;<its column 1 or 2>;<revenue correction>
//
// kind: normal, Debitor, Kreditor, Bank or Kasse, the designation that both lines must
// carry; the lines are named by their text in the default structures; VAT "X" marks an
// account on which the booking window books VAT by the tax key (Art2 -1). Blank lines
// and lines starting with "#" are skipped. An account sits in the class of its first
// digit, in the next free slot. A line with the number of a system account (EBK, SBK, GuV,
// EK) gives that account its name and lines and leaves it in its place. The three last
// fields may be left off or empty; a VAT-return line and column tie the account to the
// return (the column must take accounts), the revenue-correction account must be one of
// the table.
#include "accounts/kontenplan_export.h"

#include <QString>

// Fills the Exportkontentabelle from the table: the system accounts of the program's
// start at their places, then every account of the table; Kontenplantext = the TEXT
// line. Every cell's creation date is blank, so the file made from it is the same on
// every day. False with the reason (line number and what is wrong) when the table
// names a line that the default structures do not hold, a line of another kind, a
// number or short code twice, a text too long, a class that is full, a VAT-return line
// or column that takes no account, or a revenue-correction account it does not hold.
bool kontenplan_aus_tabelle(const QString& tabellenpfad, QString& fehler);

// The tax keys 1 to 4 of a ready chart (SKR 03, SKR 04), found by its description line:
// input and output VAT at 19 % and 7 % on that chart's own accounts, the output keys with
// their VAT flag. False, nothing changed, for any other chart or one that lacks an account.
bool kontenplan_steuerarten_setzen(const QString& text, const Kontenplantabelle& tabelle);
