#include "platform/wartezeit.h"

#include <QElapsedTimer>
#include <QThread>

#include <algorithm>

namespace {
struct Wartezustand {
    Warteanzeige anzeige;
    bool laeuft = false;
};
Wartezustand& wartezustand() {
    static Wartezustand z;
    return z;
}
}  // namespace

void warteanzeige_setzen(Warteanzeige anzeige) { wartezustand().anzeige = std::move(anzeige); }

bool Wartezeit::laeuft() { return wartezustand().laeuft; }

bool Wartezeit::beim_malen() {
    const Warteanzeige& a = wartezustand().anzeige;
    return a.beim_malen && a.beim_malen();
}

void fenster_jetzt_malen() {
    const Warteanzeige& a = wartezustand().anzeige;
    if (a.jetzt_malen && !Wartezeit::beim_malen()) a.jetzt_malen();
}

Wartezeit::Wartezeit(const QString& hinweis) {
    Wartezustand& z = wartezustand();
    if (z.laeuft || beim_malen()) return;
    zeigt_ = true;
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
    for (qint64 rest = ms; rest > 0 && !abgebrochen_; rest = ms - uhr.elapsed()) {
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(rest, SCHEIBE_MS)));
        zwischendurch();
    }
    return !abgebrochen_;
}
