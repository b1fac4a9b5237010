/*
 * Opens the maintenance window as a single instance and the about box anew on each call.
 */
#include "service/windows/kundendienstprogramm.h"

#include "foundation/windows/begleitrahmen.h"
#include "foundation/windows/kleindialoge.h"
#include "service/windows/Form133.h"
#include "service/windows/kundendienstbausteine.h"

#include <QPointer>

namespace kundendienst {

namespace {
// Becomes null when closing deletes the window, so the next call makes a new one.
QPointer<Form133> wartungsfenster;
}

Form133* wartungsfenster_zeigen() { return einzelfenster_zeigen(wartungsfenster); }

void infofenster_zeigen() {
    auto* info = new grundlage::Form19a(grundlage::begleithauptfenster());
    info->setAttribute(Qt::WA_DeleteOnClose);
    info->show();
}

}  // namespace kundendienst
