#pragma once
// The probe tree's notifier: one signal says what it announces, one does not.
#include <QObject>

class Benachrichtigung : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // Bookings were posted.
    void gebucht();
    void neu_gemeldet(int nummer);
};
