#pragma once
// The DTA run: the options dialog, the check of every transfer of the chosen own bank,
// the file DTAUS0 in the chosen folder, the entry of the written transfers into the
// transfer database, the accompanying slip, its copy and the control list, the posting
// offer and the question whether to empty the pending list.
#include "payments/dta.h"
#include "payments/ueberweisungsdatenbank.h"

#include <QObject>
#include <QString>
#include <QVector>

// The rows the run enters for the transfers of its file.
QVector<UeberweisungsdatenbankSatz> dta_datenbankzeilen(const QVector<UeberweisungSatz>& ueberweisungen,
                                                        const BankSatz& bank);

// The whole run; aufrufer is handed on to the posting.
void dta_datei_schreiben(QObject* aufrufer);
// The same with the day given (tests, benchmarks).
void dta_datei_schreiben_am(QObject* aufrufer, const QDate& heute);
