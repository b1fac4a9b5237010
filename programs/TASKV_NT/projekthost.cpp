#include "programs/TASKV_NT/projekthost.h"

#include "addresses/adressdatenbank.h"
#include "addresses/windows/Form131.h"
#include "articles/artikelbefehle.h"
#include "articles/artikeldatenbank.h"
#include "articles/windows/Form130.h"
#include "foundation/benachrichtigung.h"
#include "foundation/einstellungen_gesamt.h"
#include "foundation/einstellungsgruppen.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "foundation/startschritte.h"
#include "foundation/windows/begleitmodul.h"
#include "foundation/windows/begleitrahmen.h"
#include "foundation/windows/kleindialoge.h"
#include "platform/meldung.h"
#include "printing/briefkopf.h"
#include "printing/windows/druckfenster.h"
#include "projects/projektdatenbank.h"
#include "projects/windows/Form201.h"
#include "projects/windows/Form202.h"
#include "projects/windows/Form203.h"
#include "projects/windows/Form204.h"
#include "projects/windows/Form205.h"
#include "projects/windows/Form206.h"
#include "projects/windows/Form207.h"
#include "projects/windows/Form208.h"
#include "projects/windows/Form211.h"
#include "programs/TASKV_NT/projekthauptfenster.h"

#include <utility>

void projektfenster_entladen() {
    // The master data, article, address book and info windows go by themselves.
    projekte::projektdruckwahl_entladen();
    projekte::kostenerfassung_entladen();
    projekte::leistungserfassung_entladen();
    projekte::gesamtuebersicht_entladen();
    projekte::kostenliste_entladen();
    projekte::leistungsliste_entladen();
    projekte::projektansicht_entladen();
    projekte::projektueberwachung_entladen();
    projektdatenbank_schliessen();
    artikeldatenbank_schliessen();
    adressdaten_entladen();
}

Hostmodul projekt_hostmodul() {
    Hostmodul h;
    // The client is chosen in the companion programs' client window; the main window shows it.
    h.mandant_auswaehlen = grundlage::begleitmandant_waehlen;
    h.konto_auswaehlen = [](int16_t) {
        meldung_zeigen(QStringLiteral("In diesem Modul leider nicht möglich!"), MB_OK, QString());
        return QString();
    };
    h.programm_einstellungen_lesen = kostenarten_lesen;
    // Here a column of 0 or less keeps the grid's current column.
    h.gitter_zelle_setzen = [](int16_t index, QObject* fenster, int zeile, int spalte, const QString& text) {
        grundlage::gitter_zelle_schreiben(index, fenster, zeile, spalte > 0 ? spalte : -1, text);
    };
    h.programm_dateien_laden = [](int16_t) {
        // The defaults first: a client without its own positions gets no other client's.
        briefkopf_positionen_vorgeben();
        briefkopf_positionen_lesen(Koord_Pfad, Dateinamen.Koord, 0);
    };
    h.geheimeinstellungen_oeffnen = [] { grundlage::geheimeinstellungen_anbieten(); };
    h.fehlersuche_zeigen = [] {
        meldung_zeigen(QStringLiteral("Ist in diesem Modul nicht möglich ..."), MB_OK, Programmname);
    };
    return h;
}

void projekt_hostmodul_einrichten(Hostmodul hooks) {
    hostmodul_einrichten(std::move(hooks));
    QObject* programm = programmempfaenger();
    QObject::connect(&benachrichtigung(), &Benachrichtigung::hauptfenster_geaendert, programm,
                     grundlage::begleithauptfenster_aktualisieren);
    QObject::connect(&benachrichtigung(), &Benachrichtigung::mandant_gewechselt, programm, projektfenster_entladen);
}

void projektprogramm_starten(const QString& kontextzeile) {
    artikel::artikelfenster_installieren();
    Projektfenster.stammdaten_zeigen = projekte::projektstammdaten_zeigen;
    adressen::adressfenster_einrichten();
    projekt_hostmodul_einrichten();
    grundlage::Begleitrahmen.vorbelegen = [] {
        projektdatenbank_vorbelegen();
        Dateinamen.Koord = QStringLiteral("KOORD");
        kostenarten_vorbelegen();
        mengeneinheiten_vorbelegen();
    };
    grundlage::Begleitrahmen.laufzeitdateien_pruefen = true;
    // The settings before any client is chosen: the start sound and the start menu's choice
    // are known on every road.
    grundlage::Begleitrahmen.nach_mandantenliste = [] {
        briefkopf_positionen_vorgeben();
        einstellungen_laden(0);
    };
    grundlage::Begleitrahmen.hauptfenster_anlegen = [] {
        auto* f = new projektprogramm::Projekthauptfenster;
        f->beim_beenden = [] { adressdaten_entladen(); };
        // The printer choice, the print setup and the preview inside the main window.
        druck::druckfenster_einrichten(f->bereich);
        return f;
    };
    grundlage::Begleitrahmen.ohne_kontextzeile = [] {
        // The workstation's choice of the start assistant decides: start menu or client window.
        assistent_lesen(QString());
        if (Anzeige_Assistent_Start == -1) {
            emit benachrichtigung().hauptfenster_geaendert();
            projektprogramm::projektstartmenue_zeigen();
        } else {
            grundlage::neuer_mandant_beginnen(0);
        }
    };
    grundlage::Begleitrahmen.neuer_mandant_frage =
        QStringLiteral("Wollen Sie wirklich einen neuen Taskvero beginnen ?");
    grundlage::Begleitrahmen.neuer_mandant_titel = QStringLiteral("Rechnung");
    grundlage::begleitprogramm_starten(kontextzeile);
}
