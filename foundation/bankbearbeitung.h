#pragma once
// Editing the own bank list, as the master-data dialog does it: the list is changed entry by
// entry in its file as it stands (foundation/nebendateiliste.h), a bank inserted in the order
// of its name, one changed or removed as the dialog showed it. The dialog holds its changes
// back until it closes ("Wollen Sie die Bankverbindungen abspeichern ?"), each checked against
// the file when made; afterwards Bankliste is the file as it stands with the changes held back
// over it.
#include "foundation/nebendateiliste.h"
#include "foundation/stammdaten.h"

#include <QList>
#include <QString>

#include <optional>

using Bankergebnis = Eintragsergebnis<BankSatz>;

// The file of the banks with its extension: Banken_Pfad and the base name.
QString bankdatei();
// One change of the banks' file: at once with sofort, else checked and held back. None when
// nothing was tried: the list is full ("Das Maximum ist erreicht !") or the file could not be
// read or written, each said.
std::optional<Bankergebnis> banken_aendern(const Eintragsaenderung<BankSatz>& a, bool sofort);
// The bank of the boxes; none when one of name, BLZ and account number is empty.
std::optional<BankSatz> bank_bilden(const QString& name, const QString& blz, const QString& konto,
                                    const QString& sachkonto);
// Whether changes are held back; their store into the file as it stands (those another
// workstation's change or delete made impossible given back in abgelehnt), and their drop.
bool banken_offen();
bool banken_speichern(QList<Eintragsausgang>& abgelehnt);
const Nebendateiart<BanklisteSatz, BankSatz>& banken_art();
