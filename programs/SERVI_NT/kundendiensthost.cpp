/*
 * Fits the customer-service program into the shell shared by the companion programs. It fills the
 * hook set through which shared code calls back, connects the notifier to the window refresh and
 * to the unloading of data, and sets the frame's defaults, main window and questions. The start
 * function puts these in place first and then hands control to the shell with the context line.
 */
#include "programs/SERVI_NT/kundendiensthost.h"

#include "addresses/adressdateien_alt.h"
#include "addresses/adressdatenbank.h"
#include "addresses/windows/Form131.h"
#include "foundation/benachrichtigung.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/startschritte.h"
#include "foundation/windows/begleitmodul.h"
#include "foundation/windows/begleitrahmen.h"
#include "platform/meldung.h"
#include "programs/SERVI_NT/MDIForm1.h"
#include "service/kundendienstdaten.h"
#include "service/windows/Form93.h"

#include <utility>

Hostmodul kundendienst_hostmodul() {
    Hostmodul h;
    // The client is chosen in the companion programs' client window; the main window shows it.
    h.mandant_auswaehlen = grundlage::begleitmandant_waehlen;
    h.gitter_zelle_setzen = grundlage::gitter_zelle_schreiben;
    h.programm_dateien_laden = [](int16_t meldung) {
        adressdatei_alt_lesen(Adressen_Pfad, Dateinamen.Adressen, meldung);
    };
    // Accounts do not exist in this program: the user is told so, and the caller gets "?" as the
    // account text.
    h.konto_auswaehlen = [](int16_t) {
        meldung_zeigen(QStringLiteral("Ich kann in diesem Programm, keine Konten hinterlegen"), MB_OK, Programmname);
        return QStringLiteral("?");
    };
    // Both output parameters are set, so the caller sees "not found" with an empty text and not
    // what they held before.
    h.konto_pruefen = [](bool& gefunden, QString& kontotext) {
        meldung_zeigen(QStringLiteral("In diesem Modul leider nicht verfügbar ..."), MB_KRITISCH,
                       QStringLiteral("Konto-Check"));
        gefunden = false;
        kontotext.clear();
    };
    // Answers without a message, unlike the two account hooks above.
    h.kontotext_bilden = [](int16_t, int16_t) { return QStringLiteral("?"); };
    h.geheimeinstellungen_oeffnen = [] {
        meldung_zeigen(QStringLiteral("Leider in diesem Modul nicht verfügbar !"), MB_INFORMATION,
                       QStringLiteral("Sorry"));
    };
    return h;
}

void kundendienst_hostmodul_einrichten(Hostmodul hooks) {
    hostmodul_einrichten(std::move(hooks));
    QObject* programm = programmempfaenger();
    // The receiver object bounds the life of both connections. Qt does not merge repeated
    // connections to functions, so a second call would make each signal run its handler twice;
    // call this once per start.
    QObject::connect(&benachrichtigung(), &Benachrichtigung::hauptfenster_geaendert, programm,
                     grundlage::begleithauptfenster_aktualisieren);
    QObject::connect(&benachrichtigung(), &Benachrichtigung::mandant_gewechselt, programm, kundendienstdaten_entladen);
}

// The main window's confirmed end releases the same two in the same order; keep both places in
// step.
void kundendienstdaten_entladen() {
    adressdaten_entladen();
    kundendienstdatenbank_schliessen();
}

void kundendienstfenster_einrichten() {
    Kundendienstfenster.objektfenster_zeigen = [](bool modal) { kundendienst::objektfenster_zeigen(modal); };
}

void kundendienstrahmen_einrichten() {
    kundendienstfenster_einrichten();
    // The fields are set one by one on the shared frame, so those not named here keep their
    // values. All of this must stand before begleitprogramm_starten, which works from the frame.
    grundlage::Begleitrahmen.vorbelegen = [] { Dateinamen.Kundendienst = QStringLiteral("KUNDENDI"); };
    grundlage::Begleitrahmen.hauptfenster_anlegen = []() -> grundlage::Begleithauptfenster* {
        return new kundendienstprogramm::MDIForm1;
    };
    grundlage::Begleitrahmen.neuer_mandant_frage =
        QStringLiteral("Wollen Sie wirklich einen neuen Mandanten beginnen ?");
    grundlage::Begleitrahmen.neuer_mandant_titel = QStringLiteral("Neuer Mandant");
}

void kundendienstprogramm_starten(const QString& kontextzeile) {
    adressen::adressfenster_einrichten();
    kundendienst_hostmodul_einrichten();
    kundendienstrahmen_einrichten();
    // Hooks, listeners and frame have to be in place by now, since the start already calls back
    // through them.
    grundlage::begleitprogramm_starten(kontextzeile);
    // Dialogs are always centred in this program, whatever the interface settings say.
    BS_Mitte = -1;
}
