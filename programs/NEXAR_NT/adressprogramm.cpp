/*
 * Opens the address program's info window and address book, and tells the user when the loaded
 * client's rights leave its addresses read-only; that check runs from the hook
 * programm_dateien_laden.
 */
#include "programs/NEXAR_NT/adressprogramm.h"

#include "addresses/adressdatenbank.h"
#include "addresses/windows/Form131.h"
#include "foundation/benachrichtigung.h"
#include "foundation/globale.h"
#include "foundation/windows/begleitrahmen.h"
#include "foundation/windows/kleindialoge.h"
#include "foundation/zugriffscodes.h"
#include "platform/meldung.h"

namespace adressprogramm {

void infofenster_zeigen() {
    auto* info = new grundlage::Form19a(grundlage::begleithauptfenster());
    info->setAttribute(Qt::WA_DeleteOnClose);
    info->show();
}

void adressrecht_bestimmen() {
    // The rights are determined before right 21 is tested; mit_code only picks which of the two
    // messages appears.
    const bool mit_code = rechte_ohne_jahr_bestimmen();
    if (recht_vorhanden(21)) return;
    meldung_zeigen(mit_code
                       ? QStringLiteral("Die Adressen dieses Mandanten sind durch Zugriffscodes geschützt und lassen "
                                        "sich hier nur ansehen.\r\nÄndern lassen sie sich im Buchhaltungsprogramm "
                                        "nach der Eingabe des Codeworts.")
                       : QStringLiteral("Die Zugriffsrechte dieses Mandanten erlauben keine Änderung der Adressen; "
                                        "sie lassen sich hier nur ansehen."),
                   MB_OK | MB_INFORMATION, Programmname);
}

void adressbuch_nach_start_oeffnen() {
    // The listener connected in adressprogramm_hostmodul_einrichten refreshes the main window on
    // this signal, which goes out before the address book is shown.
    emit benachrichtigung().hauptfenster_geaendert();
    adressbuch_anzeigen(0, -1);
}

}  // namespace adressprogramm
