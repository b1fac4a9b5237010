#include "programs/SCRIV_NT/briefhost.h"

#include "addresses/adressdatenbank.h"
#include "addresses/windows/Form131.h"
#include "foundation/benachrichtigung.h"
#include "foundation/einstellungen_gesamt.h"
#include "foundation/einstellungsgruppen.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "foundation/mandantenliste.h"
#include "foundation/meldungen.h"
#include "foundation/startschritte.h"
#include "foundation/stammdaten.h"
#include "foundation/formate.h"
#include "foundation/windows/begleitmodul.h"
#include "foundation/windows/begleitrahmen.h"
#include "foundation/windows/fensterdienste.h"
#include "letters/briefdatei.h"
#include "letters/brieflayout.h"
#include "letters/windows/briefablauf.h"
#include "letters/windows/briefprojektwahl.h"
#include "platform/meldung.h"
#include "printing/briefkopf.h"
#include "printing/windows/druckfenster.h"
#include "programs/SCRIV_NT/briefhauptfenster.h"
#include "programs/SCRIV_NT/briefprogramm.h"

#include <QMdiArea>

#include <utility>

using namespace briefprogramm;
using namespace schreibprogramm;

Hostmodul brief_hostmodul() {
    Hostmodul h;
    h.mandant_auswaehlen = grundlage::begleitmandant_waehlen;
    h.gitter_zelle_setzen = grundlage::gitter_zelle_schreiben;
    // There are no accounts here; the one document kind is the letter's.
    h.konto_pruefen = grundlage::konto_nicht_verfuegbar;
    h.kontotext_bilden = [](int16_t, int16_t) { return QStringLiteral("?"); };
    h.dokumentarten_vorbelegen = grundlage::briefart_vorbelegen;
    // The address book comes with the hook set.
    adressen::adressfenster_einrichten();
    h.andere_fenster_schliessen = brieffenster_schliessen;
    h.konto_auswaehlen = [](int16_t) {
        meldung_zeigen(QStringLiteral("Ich kann in diesem Programm, keine Konten hinterlegen"), MB_OK, Programmname);
        return QStringLiteral("?");
    };
    h.geheimeinstellungen_oeffnen = [] {
        meldung_zeigen(QStringLiteral("Leider in diesem Modul nicht verfügbar !"), MB_OK + MB_INFORMATION,
                       QStringLiteral("Sorry"));
    };
    // The calculation settings the letter program shares (Kalk_Info among them) are stored
    // with all settings.
    h.programm_einstellungen_schreiben = kalkeinstellungen_speichern;
    h.programm_dateien_laden = [](int16_t meldung) {
        bankliste_lesen(Banken_Pfad, Dateinamen.Banken, meldung);
        // The defaults first: a missing KOORD.STA leaves every line at its default place.
        briefkopf_positionen_vorgeben();
        briefkopf_positionen_lesen(briefkopf_ordner(), KOORD_BASISNAME, meldung);
    };
    return h;
}

void brief_hostmodul_einrichten(Hostmodul hooks) {
    hostmodul_einrichten(std::move(hooks));
    QObject* programm = programmempfaenger();
    QObject::connect(&benachrichtigung(), &Benachrichtigung::hauptfenster_geaendert, programm, [] {
        if (Briefhauptfenster* f = briefhauptfenster()) f->aktualisieren();
    });
    // The address and info databases and the project database close (their windows go by
    // themselves).
    QObject::connect(&benachrichtigung(), &Benachrichtigung::mandant_gewechselt, programm, [] {
        adressdaten_entladen();
        projektfenster_entladen();
    });
}

Briefhauptfenster* briefprogramm_starten(const QString& kontextzeile, Hostmodul hooks) {
    brief_hostmodul_einrichten(std::move(hooks));
    projektwahl_einrichten();
    grundlage::Begleitprogrammrahmen rahmen;
    rahmen.beschaeftigt_starten = true;
    rahmen.nach_mandantenliste = [] {
        grundlage::druckraender_vorbelegen();
        BS_Mitte = -1;
        monatsnamen_vorbelegen();
        jahresliste_fuellen();
        MWST_1 = 19;
        MWST_2 = 7;
        oberflaeche_lesen();
    };
    rahmen.hauptfenster_anlegen = []() -> grundlage::Begleithauptfenster* {
        auto* f = new Briefhauptfenster;
        // The printer choice, the print setup and the preview inside the main window.
        druck::druckfenster_einrichten(f->bereich);
        return f;
    };
    // The command line is read once per run: after a new beginning the client is chosen.
    rahmen.kontextzeile_lesen = [] { return Briefdokument.Neubeginn != -1; };
    rahmen.jede_zeile_pruefen = true;
    rahmen.kontext_uebernommen = brieflayout_lesen;
    // Without a client of the command line a new letter, which chooses the client.
    rahmen.eigener_beginn = programm_neu_beginnen;
    rahmen.mandant_einstellungen_laden = [] { mandant_einstellungen_laden(0); };
    // The frame comes up with the worksheet, once the client is chosen.
    rahmen.hauptfenster_zuletzt_zeigen = true;
    rahmen.zuletzt = [] {
        if (Briefhauptfenster* f = briefhauptfenster()) f->arbeitsblatt();
    };
    grundlage::Begleitrahmen = rahmen;
    grundlage::begleitprogramm_starten(kontextzeile);
    return briefhauptfenster();
}
