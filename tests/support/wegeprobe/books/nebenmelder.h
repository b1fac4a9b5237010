#pragma once
// A second notifier beside the one of foundation/benachrichtigung.h.
#include <QObject>

class Nebenmelder : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // A number changed.
    void geaendert(int nummer);
};
