/*
 * Runs a wait on the window thread as a row of short sleeps and hands the gaps between them to a
 * set of display callbacks. One shared state holds these callbacks and the flag that a showing
 * wait is running. The constructor claims that flag and the destructor gives it back, so the
 * object's lifetime is the wait.
 */
#include "platform/wartezeit.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <atomic>

namespace {
struct Wartezustand {
    Warteanzeige anzeige;
    std::atomic<bool> laeuft = false;
};
Wartezustand& wartezustand() {
    static Wartezustand z;
    return z;
}
// The windows are the main thread's: a wait elsewhere only sleeps.
bool im_fensterfaden() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}
}  // namespace

// Replaces the whole set at once. Each callback is tested before it is called, so a set with empty
// members leaves a plain sleep.
void warteanzeige_setzen(Warteanzeige anzeige) { wartezustand().anzeige = std::move(anzeige); }

bool Wartezeit::laeuft() { return im_fensterfaden() && wartezustand().laeuft; }

bool Wartezeit::beim_malen() {
    const Warteanzeige& a = wartezustand().anzeige;
    return im_fensterfaden() && a.beim_malen && a.beim_malen();
}

void fenster_jetzt_malen() {
    const Warteanzeige& a = wartezustand().anzeige;
    if (a.jetzt_malen && im_fensterfaden() && !Wartezeit::beim_malen()) a.jetzt_malen();
}

Wartezeit::Wartezeit(const QString& hinweis) {
    Wartezustand& z = wartezustand();
    // A wait that returns here keeps zeigt_ false, so its slices and its destructor leave the
    // outer wait's display alone.
    if (z.laeuft || !im_fensterfaden() || beim_malen()) return;
    zeigt_ = true;
    // Set before the callback, so that a wait started from within beginnen already counts as
    // nested.
    z.laeuft = true;
    if (z.anzeige.beginnen) z.anzeige.beginnen(hinweis);
}

Wartezeit::~Wartezeit() {
    if (!zeigt_) return;
    Wartezustand& z = wartezustand();
    z.laeuft = false;
    if (z.anzeige.enden) z.anzeige.enden();
}

bool Wartezeit::zwischendurch() {
    if (abgebrochen_) return false;
    const Warteanzeige& a = wartezustand().anzeige;
    if (zeigt_ && a.zwischendurch && a.zwischendurch()) abgebrochen_ = true;
    return !abgebrochen_;
}

bool Wartezeit::warten(int ms) {
    // The time spent painting counts as waited.
    QElapsedTimer uhr;
    uhr.start();
    // With ms = 50 and no painting the slices are 20, 20 and 10. If painting takes 15 ms after the
    // first slice, 50 - 35 = 15 remain. Zero or a negative ms returns at once without a slice.
    for (qint64 rest = ms; rest > 0 && !abgebrochen_; rest = ms - uhr.elapsed()) {
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(rest, SCHEIBE_MS)));
        zwischendurch();
    }
    return !abgebrochen_;
}
