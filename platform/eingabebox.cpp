/*
 * Routes each prompt to a replaceable display held in a function-local static. The checking form
 * prefers its own display and otherwise falls back to the plain one, whose answer it checks once.
 */
#include "platform/eingabebox.h"

namespace {
Eingabeanzeige& eingabeanzeige() {
    static Eingabeanzeige a;
    return a;
}
Pruefanzeige& pruefanzeige() {
    static Pruefanzeige a;
    return a;
}
}  // namespace

QString eingabebox_zeigen(const QString& text, const QString& titel, const QString& vorgabe) {
    if (eingabeanzeige()) return eingabeanzeige()(text, titel, vorgabe);
    return vorgabe;
}

void eingabeanzeige_setzen(Eingabeanzeige anzeige) { eingabeanzeige() = std::move(anzeige); }

QString eingabebox_pruefend(const QString& text, const QString& titel, const QString& vorgabe,
                            const Eingabepruefung& pruefung) {
    if (pruefanzeige()) return pruefanzeige()(text, titel, vorgabe, pruefung);
    const QString antwort = eingabebox_zeigen(text, titel, vorgabe);
    // An empty result of pruefung means accepted; a cancelled box's empty answer is checked too,
    // but comes out empty either way.
    return pruefung(antwort).isEmpty() ? antwort : QString();
}

void pruefanzeige_setzen(Pruefanzeige anzeige) { pruefanzeige() = std::move(anzeige); }
