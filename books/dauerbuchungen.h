#pragma once
// Running the standing bookings that have fallen due: each is offered once in the
// booking window, its due date moves on by its interval (for an entry that was not
// posted only after the user's yes), the list is stored, and the next appointment is
// entered.
#include <QDate>
#include <QDateTime>
#include <QString>

#include <cstdint>

// The fields of the booking window as the run fills them.
struct Dauerbuchungsvorschlag {
    QString Text1;                // Beleg, 9 characters
    QString Text2;                // date "dd.mm"
    QString Kombo3;               // Soll, 5 characters
    QString Kombo4;               // Haben, 5 characters
    QString Text5;                // amount, empty for 0
    QString Text6, Text7, Text8;  // texts, 40 characters each
};

// The next due date after datum by the interval kind: 0 daily, 1 weekly (7 days),
// 2 every two weeks, 3 monthly, 4 quarterly, 5 half-yearly, 6 and any other yearly. A
// day the target month lacks becomes that month's last day.
QDate naechste_faelligkeit(const QDate& datum, int16_t intervallart);

// The run, only with the booking right 1. jetzt: the present moment. A run does not
// start while another is still running (its booking window is open): the entries it is
// working through are never offered twice.
void dauerbuchungen_ausfuehren();
void dauerbuchungen_ausfuehren(const QDateTime& jetzt);
// True while a run is working through the due entries.
bool dauerbuchungslauf_aktiv();
