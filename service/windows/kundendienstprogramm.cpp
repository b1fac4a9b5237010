#include "service/windows/kundendienstprogramm.h"

#include "addresses/adressdateien_alt.h"
#include "addresses/adressdatenbank.h"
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
#include "foundation/windows/begleitrahmen.h"
#include "foundation/windows/begleitmodul.h"
#include "foundation/windows/kleindialoge.h"
#include "foundation/zugriffscodes.h"
#include "platform/meldung.h"
#include "service/kundendienstdaten.h"
#include "service/windows/Form132.h"
#include "service/windows/Form133.h"
#include "service/windows/Form134.h"
#include "service/windows/Form93.h"
#include "service/windows/MDIForm1.h"
#include "service/windows/kundendienstbausteine.h"

#include <QApplication>
#include <QPointer>

namespace kundendienst {

namespace {
QPointer<Form133> wartungsfenster;
}

Form133* wartungsfenster_zeigen() { return einzelfenster_zeigen(wartungsfenster); }

void infofenster_zeigen() {
    auto* info = new Form19a(kundendiensthauptfenster());
    info->setAttribute(Qt::WA_DeleteOnClose);
    info->show();
}

void kundendienstfenster_schliessen() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<Form93*>(w) || qobject_cast<Form133*>(w) || qobject_cast<Form134*>(w) ||
            qobject_cast<Form135*>(w)) {
            w->hide();
            w->deleteLater();
        }
    }
}

void kundendienstfenster_einrichten() {
    Kundendienstfenster.objektfenster_zeigen = [](bool modal) { objektfenster_zeigen(modal); };
    Kundendienstfenster.fenster_schliessen = [] { kundendienstfenster_schliessen(); };
    // A change of client: the old client's windows, address data and database go first, so
    // nothing is stored into the wrong client's database.
    Begleitrahmen.fenster_entladen = [] {
        adressdaten_entladen();
        kundendienstdatenbank_schliessen();
    };
}

Hostmodul kundendienst_hostmodul() {
    Hostmodul h = begleitmodul_hostmodul(Begleitprogramm::Kundendienst);
    h.programm_dateien_laden = [](int16_t meldung) {
        adressdatei_alt_lesen(Adressen_Pfad, Dateinamen.Adressen, meldung);
    };
    h.konto_auswaehlen = [](int16_t) {
        meldung_zeigen(QStringLiteral("Ich kann in diesem Programm, keine Konten hinterlegen"), MB_OK, Programmname);
        return QStringLiteral("?");
    };
    h.konto_pruefen = [](bool& gefunden, QString& kontotext) {
        meldung_zeigen(QStringLiteral("In diesem Modul leider nicht verfügbar ..."), MB_KRITISCH,
                       QStringLiteral("Konto-Check"));
        gefunden = false;
        kontotext.clear();
    };
    h.kontotext_bilden = [](int16_t, int16_t) { return QStringLiteral("?"); };
    h.geheimeinstellungen_oeffnen = [] {
        meldung_zeigen(QStringLiteral("Leider in diesem Modul nicht verfügbar !"), MB_INFORMATION,
                       QStringLiteral("Sorry"));
    };
    h.datenfenster_entladen = [] { kundendienstdatenbank_schliessen(); };
    return h;
}

void kundendienstprogramm_starten(const QString& kontextzeile) {
    Hostmodul hooks = kundendienst_hostmodul();
    adressen::adressbuch_einrichten(hooks);
    hostmodul_einrichten(hooks);
    kundendienstfenster_einrichten();
    Begleitrahmen.vorbelegen = [] { Dateinamen.Kundendienst = QStringLiteral("KUNDENDI"); };
    Begleitrahmen.hauptfenster_anlegen = []() -> Begleithauptfenster* { return new MDIForm1; };
    Begleitrahmen.neuer_mandant_frage = QStringLiteral("Wollen Sie wirklich einen neuen Mandanten beginnen ?");
    Begleitrahmen.neuer_mandant_titel = QStringLiteral("Neuer Mandant");
    begleitprogramm_starten(kontextzeile);
    // Dialogs are always centred in this program, whatever the interface settings say.
    BS_Mitte = -1;
}

}  // namespace kundendienst
