#include "foundation/hostmodul.h"

#include <QObject>

namespace {
Hostmodul& hookset() {
    static Hostmodul h;
    return h;
}

// Kept for the life of the process: a listener's context is never destroyed at exit, when
// the notifier may already be gone.
QObject*& empfaenger() {
    static QObject* e = nullptr;
    return e;
}

template <typename F>
void leeren_haken_fuellen(F& haken, const F& vorgabe) {
    if (!haken) haken = vorgabe;
}
// Every hook is in the list HOSTMODUL_HAKEN: a hook missing there would stay empty and end
// the program when called.
#define HAKEN_ZAEHLEN(name) +1
constexpr int Hakenanzahl = 0 HOSTMODUL_HAKEN(HAKEN_ZAEHLEN);
#undef HAKEN_ZAEHLEN
static_assert(sizeof(Hostmodul) == Hakenanzahl * sizeof(std::function<void()>),
              "every hook of Hostmodul belongs in HOSTMODUL_HAKEN");
}  // namespace

Hostmodul& hostmodul() { return hookset(); }

void hostmodul_einrichten(Hostmodul hooks) {
    // A hook handed over empty does nothing, like the default.
    const Hostmodul vorgabe;
#define HAKEN_FUELLEN(name) leeren_haken_fuellen(hooks.name, vorgabe.name);
    HOSTMODUL_HAKEN(HAKEN_FUELLEN)
#undef HAKEN_FUELLEN
    hookset() = std::move(hooks);
    delete empfaenger();
    empfaenger() = new QObject;
}

QObject* programmempfaenger() {
    if (!empfaenger()) empfaenger() = new QObject;
    return empfaenger();
}
