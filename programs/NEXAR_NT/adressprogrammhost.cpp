#include "programs/NEXAR_NT/adressprogrammhost.h"

#include "addresses/adressdatenbank.h"
#include "addresses/windows/Form131.h"
#include "foundation/benachrichtigung.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/startschritte.h"
#include "foundation/windows/begleitmodul.h"
#include "foundation/windows/begleitrahmen.h"
#include "platform/meldung.h"
#include "programs/NEXAR_NT/MDIForm1.h"
#include "programs/NEXAR_NT/adressprogramm.h"

#include <QDir>

#include <utility>

Hostmodul adressprogramm_hostmodul() {
    Hostmodul h;
    // The client is chosen in the companion programs' client window; the main window shows it.
    h.mandant_auswaehlen = grundlage::begleitmandant_waehlen;
    // There are no accounts here: the address's account fields stay as they are.
    h.konto_auswaehlen = [](int16_t) {
        meldung_zeigen(QStringLiteral("Ist hier leider nicht möglich"), MB_OK, Programmname);
        return QString();
    };
    // No year is opened here: the address right comes from the client's working year.
    h.programm_dateien_laden = [vorher = h.programm_dateien_laden](int16_t flag) {
        if (vorher) vorher(flag);
        adressprogramm::adressrecht_bestimmen();
    };
    return h;
}

void adressprogramm_hostmodul_einrichten(Hostmodul hooks) {
    hostmodul_einrichten(std::move(hooks));
    QObject* programm = programmempfaenger();
    QObject::connect(&benachrichtigung(), &Benachrichtigung::hauptfenster_geaendert, programm,
                     grundlage::begleithauptfenster_aktualisieren);
    // A change of client or of the data folders closes the address and info databases (the
    // address book and the info window go by themselves).
    QObject::connect(&benachrichtigung(), &Benachrichtigung::mandant_gewechselt, programm, adressdaten_entladen);
}

void adressprogramm_starten(const QString& kontextzeile, std::function<void()> programmende) {
    adressen::adressfenster_einrichten();
    adressprogramm_hostmodul_einrichten();
    // The address database lies in the current folder under ADRESSEN until a client's
    // settings say otherwise.
    grundlage::Begleitrahmen.vorbelegen = [] {
        Adressen_Pfad = QDir::currentPath() + QLatin1Char('/');
        Dateinamen.Adressen = QStringLiteral("ADRESSEN");
    };
    grundlage::Begleitrahmen.hauptfenster_anlegen = [programmende =
                                                         std::move(programmende)]() -> grundlage::Begleithauptfenster* {
        return new adressprogramm::MDIForm1(programmende);
    };
    grundlage::Begleitrahmen.nach_kontextstart = [] { adressprogramm::adressbuch_nach_start_oeffnen(); };
    grundlage::Begleitrahmen.neuer_mandant_frage = QStringLiteral("Wollen Sie wirklich einen neuen Kontaxa beginnen ?");
    grundlage::Begleitrahmen.neuer_mandant_titel = QStringLiteral("Rechnung");
    grundlage::begleitprogramm_starten(kontextzeile);
}
