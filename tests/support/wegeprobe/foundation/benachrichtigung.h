#pragma once
// The probe tree's notifier: one signal says what it announces, one does not, and one written
// over two lines does not either.
#include <QObject>

class Benachrichtigung : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // Bookings were posted.
    void gebucht();
    void neu_gemeldet(int nummer);
    void ueber_zwei_zeilen(const QString& erster_langer_parametername, const QString& zweiter_langer_parametername,
                           int dritter);
};
