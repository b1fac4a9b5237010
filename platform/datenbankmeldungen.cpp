/*
 * Passes word of a reopened server connection to receivers through one shared sender object,
 * queued so that its signal fires from the event loop.
 */
#include "platform/datenbankmeldungen.h"

#include <QCoreApplication>
#include <QMetaObject>

Datenbankmeldungen& datenbankmeldungen() {
    static Datenbankmeldungen m;
    return m;
}

void wiederverbindung_melden() {
    Datenbankmeldungen& m = datenbankmeldungen();
    if (!QCoreApplication::instance()) return;  // no window to tell
    QMetaObject::invokeMethod(
        &m, [&m] { emit m.wiederverbunden(); }, Qt::QueuedConnection);
}
