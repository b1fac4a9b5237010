#include "programs/QUOTR_NT/kalkulationshost.h"

#include "addresses/adressdatenbank.h"
#include "addresses/windows/Form131.h"
#include "articles/artikelbefehle.h"
#include "calculation/documents/dokumentarten_vorgaben.h"
#include "calculation/documents/kalkulationseinstellungen.h"
#include "calculation/windows/Form113.h"
#include "calculation/windows/Form73.h"
#include "calculation/windows/dokumentablauf.h"
#include "calculation/windows/kalkulationsfenster.h"
#include "calculation/windows/mengenabfrage.h"
#include "calculation/windows/projektauswahl.h"
#include "calculation/windows/warenauswahl.h"
#include "foundation/benachrichtigung.h"
#include "foundation/druckeinstellungen.h"
#include "foundation/einstellungen_gesamt.h"
#include "foundation/einstellungsgruppen.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "foundation/mandantenliste.h"
#include "foundation/meldungen.h"
#include "foundation/stammdaten.h"
#include "foundation/startschritte.h"
#include "foundation/windows/Form15.h"
#include "foundation/windows/Form87a.h"
#include "foundation/formate.h"
#include "foundation/windows/begleitmodul.h"
#include "foundation/windows/begleitrahmen.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/kleindialoge.h"
#include "foundation/zugriffscodes.h"
#include "platform/meldung.h"
#include "printing/briefkopf.h"
#include "printing/windows/druckfenster.h"
#include "programs/QUOTR_NT/MDIForm1.h"

#include <QApplication>

#include <utility>

using namespace kalkulation;
using namespace kalkulationsprogramm;

namespace kalkulationsprogramm {

void mandantenfenster_entladen() {
    // The windows that hold rows of the client's databases and do not go by themselves,
    // then the databases: the next opening reads the folders of the client then current.
    adressdaten_entladen();
    warenfenster_entladen();
    projektfenster_entladen();
}

}  // namespace kalkulationsprogramm

namespace {

// The service window behind the access-code prompt.
void geheimeinstellungen_oeffnen() {
    Zugriffscode.clear();
    ModalerDialog = -1;
    {
        grundlage::Form15 abfrage(QApplication::activeWindow());
        abfrage.exec();
    }
    ModalerDialog = 0;
    const bool passt = grundlage::dienstcode_stimmt(Zugriffscode, grundlage::dienstcode());
    Zugriffscode.fill(QChar(0));
    Zugriffscode.clear();
    if (!passt) {
        kein_zugriff_anzeigen();
        return;
    }
    for (QWidget* w : QApplication::topLevelWidgets())
        if (dynamic_cast<grundlage::Form19a*>(w)) w->close();
    auto* f = new grundlage::Form71(QApplication::activeWindow());
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->show();
}

}  // namespace

Hostmodul kalkulation_hostmodul(std::function<void()> mandantenauswahl) {
    Hostmodul h;
    h.gitter_zelle_setzen = grundlage::gitter_zelle_schreiben;
    // There are no accounts here.
    h.konto_pruefen = grundlage::konto_nicht_verfuegbar;
    h.kontotext_bilden = [](int16_t, int16_t) { return QStringLiteral("?"); };
    // The calculation settings are stored with all settings.
    h.programm_einstellungen_schreiben = kalkeinstellungen_speichern;
    h.dokumentarten_vorbelegen = dokumentarten_vorbelegen;
    // The quantity of an article, set or time taken into the document.
    h.menge_abfragen = mengenabfrage_zeigen;
    h.programm_druckeinstellungen_schreiben = [](const QString&) {
        QString abschnitt;
        return kalkulationsdruck_einstellungen_schreiben(abschnitt);
    };
    h.mandant_auswaehlen = [mandantenauswahl = std::move(mandantenauswahl)](int16_t) {
        const QString vorher = Mandantenkontext.Mandantenordner;
        // The companion programs' client window; creating a client there makes its folder.
        if (mandantenauswahl)
            mandantenauswahl();
        else
            grundlage::begleitmandant_auswaehlen();
        // The windows of the client left behind show and store nothing of the new one.
        if (Mandantenkontext.Mandantenordner != vorher) emit benachrichtigung().mandant_gewechselt();
        mandant_einstellungen_uebernehmen();
    };
    h.programm_dateien_laden = kalkulationsdateien_laden;
    // The calculation dialogs that could lie over the caller, each but the caller's own.
    h.andere_fenster_schliessen = kalkulationsdialoge_schliessen;
    h.geheimeinstellungen_oeffnen = geheimeinstellungen_oeffnen;
    h.programm_verzeichnisse_zeigen = [] { dokumentordner_zeigen(QApplication::activeWindow(), true); };
    h.konto_auswaehlen = [](int16_t) {
        meldung_zeigen(QStringLiteral("Ich kann in diesem Programm, keine Konten hinterlegen"), MB_OK);
        return QStringLiteral("?");
    };
    h.fehlersuche_zeigen = [] { meldung_zeigen(QStringLiteral("In diesem Modul leider nicht verfügbar ..."), MB_OK); };
    return h;
}

void kalkulation_hostmodul_einrichten(Hostmodul hooks) {
    hostmodul_einrichten(std::move(hooks));
    QObject* programm = programmempfaenger();
    QObject::connect(&benachrichtigung(), &Benachrichtigung::hauptfenster_geaendert, programm,
                     kalkulationsprogramm::hauptfenster_aktualisieren);
    QObject::connect(&benachrichtigung(), &Benachrichtigung::mandant_gewechselt, programm, mandantenfenster_entladen);
}

void kalkulation_starten(const QString& kommandozeile, Hostmodul hooks) {
    adressen::adressfenster_einrichten();
    kalkulation_hostmodul_einrichten(std::move(hooks));
    // The article, set and labour-time windows open from the worksheet, as picks and as
    // normal windows.
    warenfenster_installieren();
    projektfenster_installieren();
    grundlage::Begleitprogrammrahmen rahmen;
    rahmen.laufzeitdateien_pruefen = true;
    rahmen.vorbelegen = grundlage::druckraender_vorbelegen;
    // The settings before the main window: it is built with them whatever road the start
    // then takes.
    rahmen.nach_mandantenliste = [] {
        monatsnamen_vorbelegen();
        zugriffsrechte_vorbelegen();
        kostenarten_vorbelegen();
        MWST_1 = 19;
        MWST_2 = 7;
        einstellungen_laden(0);
        oberflaeche_lesen();
    };
    rahmen.hauptfenster_anlegen = []() -> grundlage::Begleithauptfenster* {
        auto* f = new MDIForm1;
        // The printer choice, the print setup and the preview inside the main window.
        druck::druckfenster_einrichten(f->bereich);
        return f;
    };
    // Any command line is a context line; one that names no client is reported and a new
    // document begins, which chooses the client.
    rahmen.jede_zeile_pruefen = true;
    rahmen.kontext_uebernommen = rechnungsspalten_lesen;
    rahmen.eigener_beginn = [] { neues_dokument_fragen(arbeitsblatt(), 0); };
    rahmen.mandant_einstellungen_laden = mandant_einstellungen_uebernehmen;
    // Without one the start menu, when the start assistant is on.
    rahmen.ohne_kontextzeile = [] {
        // No client yet: the document is priced at the base rates the settings give.
        grundsaetze_uebernehmen();
        hauptfenster_aktualisieren();
        if (MDIForm1* h = kalkulationshauptfenster(); h && Anzeige_Assistent_Start == -1) h->startmenue_zeigen();
    };
    // The worksheet stays hidden until the user asks for it ("Dokument ansehen", a new or
    // opened document); only the new document of a refused line shows it.
    grundlage::Begleitrahmen = rahmen;
    grundlage::begleitprogramm_starten(kommandozeile);
}
