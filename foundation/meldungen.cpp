#include "foundation/meldungen.h"

#include "foundation/globale.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

namespace {
bool& beschaeftigt() {
    static bool b = false;
    return b;
}
}  // namespace

void fehler_anzeigen(QString& text, int knoepfe, const QString& titel) {
    try {
        warten_beenden();
    } catch (...) {
    }
    if (aktueller_fehler().nummer == 75) text += QStringLiteral("(keine Zugriffsberechtigung)");
    if (Uhr != 0) return;
    try {
        meldung_zeigen(text, knoepfe, titel);
    } catch (...) {
    }
}

void fehler_anzeigen(const QString& text, int knoepfe, const QString& titel) {
    QString kopie = text;
    fehler_anzeigen(kopie, knoepfe, titel);
}

void fehlerbox_zeigen(const QString& kontext, int nummer, const QString& fehlertext_, int knoepfe,
                      const QString& zusatz) {
    fehler_setzen(nummer, fehlertext_);
    QString text = QStringLiteral("Ein Fehler ist aufgetreten :") + QLatin1Char('\r') + aktueller_fehler().text + zusatz;
    fehler_anzeigen(text, knoepfe, kontext + zahl_text(nummer));
}

void warten_beginnen() { beschaeftigt() = true; }

void warten_beenden() { beschaeftigt() = false; }

bool warten_aktiv() { return beschaeftigt(); }
