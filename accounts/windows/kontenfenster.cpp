/*
 * Maps a window's name to the call that shows it, by exact, case-sensitive comparison; an unknown
 * name opens nothing and yields false, while the account pick goes straight to the short chart.
 */
#include "accounts/windows/kontenfenster.h"

#include "accounts/windows/Form109.h"
#include "accounts/windows/Form120.h"
#include "accounts/windows/Form13.h"
#include "accounts/windows/Form24.h"
#include "accounts/windows/Form7.h"
#include "accounts/windows/Form75.h"

namespace konten {

bool kontenfenster_zeigen(const QString& name) {
    if (name == QStringLiteral("Form7"))
        Form7::zeigen();
    else if (name == QStringLiteral("Form13"))
        Form13::zeigen(false);
    else if (name == QStringLiteral("Form109"))
        Form109::zeigen();
    else if (name == QStringLiteral("Form24"))
        Form24::zeigen();
    else if (name == QStringLiteral("Form75"))
        Form75::zeigen();
    else if (name == QStringLiteral("Form120")) {
        auto* f = new Form120();
        f->exec();
    } else
        return false;
    return true;
}

// The number passed in is ignored, so the pick starts the same way for each caller.
QString konto_auswaehlen(int16_t) { return Form109::auswahl_zeigen(); }

}  // namespace konten
