#pragma once
// A ready chart of accounts written as a plain table (UTF-8, one account a line), from
// which the export charts shipped with the program (SKR 03, SKR 04) are made:
//
//   TEXT;<description line of the chart>
//   <number>;<short code>;<name>;<kind>;<line of structure 0>;<line of structure 1>;<VAT>
//
// kind: normal, Debitor, Kreditor, Bank or Kasse, the designation that both lines must
// carry; the lines are named by their text in the default structures; VAT "X" marks an
// account on which the booking window books VAT by the tax key (Art2 -1). Blank lines
// and lines starting with "#" are skipped. An account sits in the class of its first
// digit, in the next free slot.
#include <QString>

// Fills the Exportkontentabelle from the table: the system accounts of the program's
// start at their places, then every account of the table; Kontenplantext = the TEXT
// line. Every cell's creation date is blank, so the file made from it is the same on
// every day. False with the reason (line number and what is wrong) when the table
// names a line that the default structures do not hold, a line of another kind, a
// number or short code twice, a text too long or a class that is full.
bool kontenplan_aus_tabelle(const QString& tabellenpfad, QString& fehler);
