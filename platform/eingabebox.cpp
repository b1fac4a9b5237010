#include "platform/eingabebox.h"

namespace {
Eingabeanzeige& eingabeanzeige() {
    static Eingabeanzeige a;
    return a;
}
}  // namespace

QString eingabebox_zeigen(const QString& text, const QString& titel, const QString& vorgabe) {
    if (eingabeanzeige()) return eingabeanzeige()(text, titel, vorgabe);
    return vorgabe;
}

void eingabeanzeige_setzen(Eingabeanzeige anzeige) { eingabeanzeige() = std::move(anzeige); }
