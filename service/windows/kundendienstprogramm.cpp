#include "service/windows/kundendienstprogramm.h"

#include "addresses/windows/Form131.h"
#include "foundation/einstellungen_gesamt.h"
#include "foundation/einstellungsgruppen.h"
#include "foundation/einstellungswerte.h"
#include "foundation/formate.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "foundation/mandantenliste.h"
#include "foundation/meldungen.h"
#include "foundation/startschritte.h"
#include "foundation/windows/kleindialoge.h"
#include "foundation/zugriffscodes.h"
#include "platform/meldung.h"
#include "service/kundendienstdaten.h"
#include "service/windows/Form132.h"
#include "service/windows/Form133.h"
#include "service/windows/Form93.h"
#include "service/windows/MDIForm1.h"
#include "service/windows/kundendienstbausteine.h"

#include <QPointer>

namespace kundendienst {

namespace {
QPointer<Form133> wartungsfenster;
}

Form133* wartungsfenster_zeigen() { return einzelfenster_zeigen(wartungsfenster); }

void infofenster_zeigen() {
    auto* info = new grundlage::Form19a(kundendiensthauptfenster());
    info->setAttribute(Qt::WA_DeleteOnClose);
    info->show();
}

void kundendienstfenster_einrichten() {
    Kundendienstfenster.objektfenster_zeigen = [](bool modal) { objektfenster_zeigen(modal); };
}

}  // namespace kundendienst
