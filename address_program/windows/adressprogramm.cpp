#include "address_program/windows/adressprogramm.h"

#include "address_program/windows/MDIForm1.h"
#include "addresses/adressdatenbank.h"
#include "addresses/windows/Form131.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/startschritte.h"
#include "foundation/windows/begleitmodul.h"
#include "foundation/windows/begleitrahmen.h"
#include "foundation/windows/kleindialoge.h"
#include "platform/meldung.h"

#include <QDir>

void infofenster_zeigen() {
    auto* info = new Form19a(begleithauptfenster());
    info->setAttribute(Qt::WA_DeleteOnClose);
    info->show();
}

Hostmodul adressprogramm_hostmodul() {
    Hostmodul h = begleitmodul_hostmodul(Begleitprogramm::Adressen);
    // There are no accounts here: the address's account fields stay as they are.
    h.konto_auswaehlen = [](int16_t) {
        meldung_zeigen(QStringLiteral("Ist hier leider nicht möglich"), MB_OK, Programmname);
        return QString();
    };
    return h;
}

void adressbuch_nach_start_oeffnen() {
    hostmodul().hauptfenster_aktualisieren();
    adressbuch_anzeigen(0, -1);
}

void adressprogramm_starten(const QString& kontextzeile) {
    Hostmodul hooks = adressprogramm_hostmodul();
    adressbuch_einrichten(hooks);
    hostmodul_einrichten(hooks);
    // The address database lies in the current folder under ADRESSEN until a client's
    // settings say otherwise.
    Begleitrahmen.vorbelegen = [] {
        Adressen_Pfad = QDir::currentPath() + QLatin1Char('/');
        Dateinamen.Adressen = QStringLiteral("ADRESSEN");
    };
    Begleitrahmen.hauptfenster_anlegen = []() -> Begleithauptfenster* { return new MDIForm1; };
    Begleitrahmen.fenster_entladen = [] { adressdaten_entladen(); };
    Begleitrahmen.nach_kontextstart = [] { adressbuch_nach_start_oeffnen(); };
    Begleitrahmen.neuer_mandant_frage = QStringLiteral("Wollen Sie wirklich einen neuen Kontaxa beginnen ?");
    Begleitrahmen.neuer_mandant_titel = QStringLiteral("Rechnung");
    begleitprogramm_starten(kontextzeile);
}
