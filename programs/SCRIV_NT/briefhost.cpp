#include "programs/SCRIV_NT/briefhost.h"

#include "addresses/adressdatenbank.h"
#include "addresses/windows/Form131.h"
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
#include "foundation/windows/fensterdienste.h"
#include "letters/briefdatei.h"
#include "letters/brieflayout.h"
#include "letters/windows/brieffenster.h"
#include "letters/windows/briefprogramm.h"
#include "platform/klang.h"
#include "platform/meldung.h"
#include "printing/briefkopf.h"
#include "printing/windows/druckfenster.h"

#include <QMdiArea>

using namespace briefprogramm;

Hostmodul brief_hostmodul() {
    Hostmodul h;
    h.mandant_auswaehlen = grundlage::begleitmandant_waehlen;
    h.gitter_zelle_setzen = grundlage::gitter_zelle_schreiben;
    // There are no accounts here; the one document kind is the letter's.
    h.konto_pruefen = grundlage::konto_nicht_verfuegbar;
    h.kontotext_bilden = [](int16_t, int16_t) { return QStringLiteral("?"); };
    h.dokumentarten_vorbelegen = grundlage::briefart_vorbelegen;
    // The address book comes with the hook set; its unloading on top of the project window's.
    adressen::adressfenster_einrichten();
    h.datenfenster_entladen = [] {
        adressdaten_entladen();
        projektfenster_entladen();
    };
    h.hauptfenster_aktualisieren = [] {
        if (Briefhauptfenster* f = briefhauptfenster()) f->aktualisieren();
    };
    h.andere_fenster_schliessen = [](int16_t n) {
        QStringList namen;
        if (n != 58) namen << QStringLiteral("Form330");
        if (n != 94) namen << QStringLiteral("Form94");
        if (n != 87) namen << QStringLiteral("Form87a");
        grundlage::begleitfenster_schliessen(namen);
    };
    if (mandant_waehlen) h.mandant_auswaehlen = [](int16_t) { mandant_waehlen(); };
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

Briefhauptfenster* briefprogramm_starten(const QString& kontextzeile) {
    projektwahl_einrichten();
    Bildschirmmitte = grundlage::bildschirmmitte_ermitteln();
    dlltest_lesen();
    warten_beginnen();
    dateinamen_vorbelegen();
    oberflaeche_lesen();
    DruckLayout.Rand_links = 1;
    DruckLayout.Rand_rechts = 1;
    DruckLayout.Rand_unten = 6;
    DruckLayout.Rand_oben = 1;
    BS_Mitte = -1;
    mandantenliste_lesen();
    monatsnamen_vorbelegen();
    jahresliste_fuellen();
    dateifilter_vorbelegen();
    MWST_1 = 19;
    MWST_2 = 7;
    oberflaeche_lesen();
    auto* haupt = new Briefhauptfenster;
    haupt->setAttribute(Qt::WA_DeleteOnClose);
    druck::druckfenster_einrichten(haupt->bereich);
    QString zeile = kontextzeile;
    if (!zeile.isEmpty() && Briefdokument.Neubeginn != -1 && mandantenkontext_setzen(zeile, -1)) {
        brieflayout_lesen();
    } else {
        programm_neu_beginnen();
    }
    mandant_einstellungen_laden(0);
    if (SOUND_BEGINN == -1) klang_abspielen(SOUND_FILE_BEGINN);
    hostmodul().hauptfenster_aktualisieren();
    haupt->show();
    haupt->arbeitsblatt();
    warten_beenden();
    return haupt;
}

