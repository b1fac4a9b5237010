/*
 * Assembles the address program from the shared companion frame: it takes the common hook set,
 * replaces the hooks that differ here, fills the callbacks of Begleitrahmen and then hands control
 * to the common start. From there the frame calls back to create the main window, open the address
 * book after a start with a context and unload the address data.
 */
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
#include "foundation/zugriffscodes.h"
#include "platform/meldung.h"

#include <QDir>

namespace adressprogramm {

void infofenster_zeigen() {
    auto* info = new Form19a(begleithauptfenster());
    // The window frees itself on closing, as no pointer to it is kept; each call makes a new one.
    info->setAttribute(Qt::WA_DeleteOnClose);
    info->show();
}

void adressrecht_bestimmen() {
    // Has to run before right 21 is tested, as it determines the rights; its result only chooses
    // between the two messages.
    const bool mit_code = rechte_ohne_jahr_bestimmen();
    if (recht_vorhanden(21)) return;
    meldung_zeigen(mit_code ? QStringLiteral("Die Adressen dieses Mandanten sind durch Zugriffscodes geschützt und lassen "
                                             "sich hier nur ansehen.\r\nÄndern lassen sie sich im Buchhaltungsprogramm "
                                             "nach der Eingabe des Codeworts.")
                            : QStringLiteral("Die Zugriffsrechte dieses Mandanten erlauben keine Änderung der Adressen; "
                                             "sie lassen sich hier nur ansehen."),
                   MB_OK | MB_INFORMATION, Programmname);
}

Hostmodul adressprogramm_hostmodul() {
    Hostmodul h = begleitmodul_hostmodul(Begleitprogramm::Adressen);
    // There are no accounts here: the address's account fields stay as they are.
    h.konto_auswaehlen = [](int16_t) {
        meldung_zeigen(QStringLiteral("Ist hier leider nicht möglich"), MB_OK, Programmname);
        return QString();
    };
    // No year is opened here: the address right comes from the client's working year.
    h.programm_dateien_laden = [vorher = h.programm_dateien_laden](int16_t flag) {
        if (vorher) vorher(flag);
        adressrecht_bestimmen();
    };
    return h;
}

void adressbuch_nach_start_oeffnen() {
    hostmodul().hauptfenster_aktualisieren();
    // 0 and -1 ask for a non-modal window that is really shown, not just for an open database.
    adressbuch_anzeigen(0, -1);
}

void adressprogramm_starten(const QString& kontextzeile) {
    Hostmodul hooks = adressprogramm_hostmodul();
    adressen::adressbuch_einrichten(hooks);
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
    // Comes last because the start relies on the hooks and callbacks set above.
    begleitprogramm_starten(kontextzeile);
}

}  // namespace adressprogramm
