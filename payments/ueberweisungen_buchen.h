#pragma once
// Posting of executed transfers: every transfer of the last run's ordering bank becomes
// one booking from its SOLL to its HABEN account over its amount, through the books'
// posting routine, dated today within the open year. A posted transfer is marked and
// stored so, and is never posted a second time.
#include <QDate>
#include <QObject>
#include <QString>

// The booking text 1 of a transfer: "ÜW:", the bank's name in 27 characters, "/" and
// the recipient, cut to 40 characters.
QString ueberweisung_buchungstext(const QString& bankname, const QString& empf_name);

// Why the open year takes no posting dated heute (closed year, opening balance pending,
// no year open, a day the year does not have); empty when it takes one.
QString ueberweisungen_buchung_unmoeglich(const QDate& heute);

// The posting offer after slips or a DTA file: nothing when the last run found no own
// bank; a refusal with its message when the year takes no posting; then the question
// "Sollen die Überweisungen gebucht werden ?". Transfers whose account is missing are
// reported one by one and skipped; a failed posting (reported by the books) or a posted
// mark that cannot be stored (reported) ends the run.
// aufrufer is handed on to the posting.
void ueberweisungen_verbuchen(QObject* aufrufer);
// The same with the day given (tests).
void ueberweisungen_verbuchen_am(QObject* aufrufer, const QDate& heute);
