/*
 * Stores and reloads one number in the client settings file; the range is checked on reading only.
 */
#include "accounts/kontoauswahl.h"

#include "foundation/einstellungsspeicher.h"
#include "foundation/mandantenkontext.h"
#include "platform/laufzeit.h"

int16_t klasse_lesen() {
    const double wert =
        ini_ganzzahl_lesen(QStringLiteral("Fenster"), QStringLiteral("Klasse"), 0, mandantendatei_pfad());
    // Checked before the cast: a stored 12 gives 0, not 12.
    if (wert < 0 || wert > 9) return 0;
    return static_cast<int16_t>(wert);
}

bool klasse_schreiben(int16_t klasse) {
    return ini_schreiben_ok(QStringLiteral("Fenster"), QStringLiteral("Klasse"), zahl_text(klasse),
                            mandantendatei_pfad());
}
