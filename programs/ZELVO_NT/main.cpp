#include "accounts/gliederungsdateien.h"
#include "accounts/nachbardienste.h"
#include "addresses/adressdatenbank.h"
#include "addresses/infodatenbank.h"
#include "addresses/windows/Form131.h"
#include "accounts/jahresdienste.h"
#include "accounts/kontoauswahl.h"
#include "accounts/windows/Form109.h"
#include "accounts/windows/Form120.h"
#include "accounts/windows/Form7.h"
#include "accounts/windows/Form75.h"
#include "accounts/windows/form64.h"
#include "accounts/windows/form64a.h"
#include "booking/windows/Form17.h"
#include "booking/windows/Form18.h"
#include "booking/windows/Form85.h"
#include "booking/windows/Form22.h"
#include "booking/windows/Form2.h"
#include "booking/windows/Form28.h"
#include "booking/windows/Form67.h"
#include "booking/windows/Form72.h"
#include "books/buchen.h"
#include "books/dauerbuchungen.h"
#include "books/jahr_oeffnen.h"
#include "books/rechnungsimport.h"
#include "programs/ZELVO_NT/buchhaltungshost.h"
#include "books/windows/Form21.h"
#include "books/windows/Form27.h"
#include "books/windows/Form33.h"
#include "books/windows/Form46a.h"
#include "books/windows/Form65.h"
#include "books/windows/form76b.h"
#include "books/windows/hauptfenster_aktualisieren.h"
#include "books/windows/MDIForm1.h"
#include "foundation/globale.h"
#include "foundation/hostmodul.h"
#include "foundation/meldungen.h"
#include "foundation/windows/Form107.h"
#include "foundation/windows/Form15.h"
#include "foundation/windows/Form32.h"
#include "foundation/windows/Form41.h"
#include "foundation/windows/Form43.h"
#include "foundation/windows/kleindialoge.h"
#include "foundation/windows/programmrahmen.h"
#include "foundation/zugriffscodes.h"
#include "closing/windows/Form115.h"
#include "payments/dta_lauf.h"
#include "payments/ueberweisungen.h"
#include "payments/ueberweisungsdatenbank.h"
#include "payments/ueberweisungsdruck.h"
#include "payments/windows/Form92.h"
#include "closing/windows/Form12.h"
#include "closing/windows/Form69.h"
#include "closing/windows/kostenrechnung.h"
#include "planning/terminpruefung.h"
#include "planning/windows/Form112.h"
#include "planning/windows/Form83.h"
#include "planning/windows/Form88.h"
#include "planning/windows/Form89.h"
#include "planning/windows/Form91.h"
#include "planning/windows/vertragsfenster.h"
#include "printing/windows/druckfenster.h"
#include "printing/windows/druckfensterhilfe.h"
#include "printing/windows/Form106.h"
#include "printing/windows/Form37.h"
#include "printing/windows/Form94.h"

#include "programs/ZELVO_NT/fensterliste.h"

#include <QApplication>
#include <QHash>
#include <QMdiArea>

#include <functional>

using namespace zahlungen;

namespace {

// The windows the menus open by name; a name not listed shows the not-available notice.
void fenster_nach_namen(const QString& name) {
    // The address book and the info register are single windows of their own.
    if (name == QLatin1String("Form330")) {
        adressbuch_oeffnen(0, -1);
        return;
    }
    if (name == QLatin1String("Form131")) {
        infodatenbank_oeffnen(false, 1);
        return;
    }
    if (name == QLatin1String("Form111")) {
        ueberweisungsdatenbank_oeffnen(0, 1);
        return;
    }
    if (name == QLatin1String("zugriffscode_aendern")) {
        grundlage::zugriffscode_aendern();
        return;
    }
    if (!fensterliste_zeigen(name, buecher::hauptfenster())) funktion_fehlt_anzeigen();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    grundlage::programm_einrichten(QStringLiteral("ZELVO NT"), QStringLiteral("5.06-50.696"));
    buchhaltung_hostmodul_einrichten();
    buchhaltung_ports_einrichten();
    adressdienste_einrichten();
    adressen::adressfenster_einrichten();
    grundlage::Form43::druckereinrichtung_zeigen = [](QWidget* fenster) {
        druck::Standarddialog(QStringLiteral("CMDialog1"), fenster).drucker_einrichten();
    };
    grundlage::Suchbegriffdialog = [] { grundlage::suchbegriff_abfragen(Suchbegriff); };
    Fensteranzeige = fenster_nach_namen;
    abschluss::Form115::als_systemkontenwahl_einrichten();
    abschluss::Form69::einrichten();
    Dauerbuchungsfenster = buchen::dauerbuchung_im_buchungsfenster;
    terminports_einrichten();
    planung::terminfenster_einrichten();
    buecher::Hauptfensterports.rechnungsuebergabe_buchen = rechnungsuebergabe_buchen;
    buecher::Hauptfensterports.jahresdaten_speichern = [] { jahresdaten_speichern(0); };
    buecher::Hauptfensterports.kontoauszug_zeigen = [] {
        Kontoauswahl.Klasse = Kontoposition.Klasse;
        Kontoauswahl.Slot = Kontoposition.Slot;
        aktuelle_klasse = Kontoposition.Klasse;
        Auszugsart = 1;
    };
    Kontenartenspeicherung = kontenarten_speichern;
    payments_fenster_einrichten();
    buecher::Hauptfensterports.ueberweisungen_ausdrucken = [] {
        // The entry window closes first, with its question whether to store the list.
        if (Form86* eingabe = Form86::offen()) eingabe->close();
        ueberweisungen_ausdrucken(buecher::hauptfenster());
    };
    buecher::Hauptfensterports.dta_datei_schreiben = [] { dta_datei_schreiben(buecher::hauptfenster()); };
    const QStringList argumente = app.arguments();
    programm_start(argumente.size() > 1 ? argumente.at(1) : QString());
    if (buecher::MDIForm1* h = buecher::hauptfenster()) druck::druckfenster_einrichten(h->bereich);
    return app.exec();
}
