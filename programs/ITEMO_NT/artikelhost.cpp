#include "programs/ITEMO_NT/artikelhost.h"

#include "addresses/adressdatenbank.h"
#include "addresses/windows/Form131.h"
#include "article_sets/jumbodatenbank.h"
#include "article_sets/windows/Form137.h"
#include "article_sets/windows/Form139.h"
#include "articles/artikelbefehle.h"
#include "articles/artikeldatenbank.h"
#include "articles/windows/Form130.h"
#include "articles/windows/artikelfensterhilfe.h"
#include "programs/ITEMO_NT/artikelhauptfenster.h"
#include "articles/windows/Form136.h"
#include "foundation/einstellungswerte.h"
#include "foundation/meldungen.h"
#include "foundation/startschritte.h"
#include "foundation/windows/begleitmodul.h"
#include "foundation/windows/begleitrahmen.h"
#include "platform/meldung.h"
#include "printing/briefkopf.h"
#include "printing/windows/druckfenster.h"

#include <QApplication>

void artikelfenster_entladen() {
    // The windows of the client, then its databases: the next use opens the new client's.
    artikel::artikeltexte_entladen();
    adressdaten_entladen();
    if (Artikelfenster.artikelfenster_entladen) Artikelfenster.artikelfenster_entladen();
    if (Artikelfenster.rabattfenster_entladen) Artikelfenster.rabattfenster_entladen();
    if (Jumbofenster.fenster_entladen) Jumbofenster.fenster_entladen();
    artikel::preis_und_rechenfenster_entladen();
    artikel::katalogfenster_entladen();
    artikeldatenbank_schliessen();
    jumbodatenbanken_schliessen();
}

Hostmodul artikel_hostmodul() {
    Hostmodul h;
    // The client is chosen in the companion programs' client window; the main window shows it.
    h.mandant_auswaehlen = grundlage::begleitmandant_waehlen;
    h.hauptfenster_aktualisieren = grundlage::begleithauptfenster_aktualisieren;
    h.gitter_zelle_setzen = grundlage::gitter_zelle_schreiben;
    h.konto_auswaehlen = [](int16_t) {
        meldung_zeigen(QStringLiteral("Hier nicht verfügbar !"), MB_OK, QString());
        return QString();
    };
    h.programm_einstellungen_lesen = kostenarten_lesen;
    h.programm_dateien_laden = [](int16_t meldung) {
        // The defaults first: a client without its own positions gets no other client's.
        briefkopf_positionen_vorgeben();
        briefkopf_positionen_lesen(Koord_Pfad, Dateinamen.Koord, meldung);
    };
    h.datenfenster_entladen = [] {
        // The address book and the info window first, then the article windows.
        adressdaten_entladen();
        if (Jumbofenster.fenster_entladen) Jumbofenster.fenster_entladen();
        if (Artikelfenster.artikelfenster_entladen) Artikelfenster.artikelfenster_entladen();
        // The discount-rate window reads the database whose folder just changed.
        if (Artikelfenster.rabattfenster_entladen) Artikelfenster.rabattfenster_entladen();
        artikeldatenbank_schliessen();
        jumbodatenbanken_schliessen();
    };
    h.menge_abfragen = jumbo::mengenabfrage_zeigen;
    return h;
}

void artikelprogramm_starten(const QString& kontextzeile) {
    artikel::artikelfenster_installieren();
    jumbo::jumbofenster_installieren();
    adressen::adressfenster_einrichten();
    hostmodul_einrichten(artikel_hostmodul());
    grundlage::Begleitrahmen.vorbelegen = [] {
        Dateinamen.Waren = QStringLiteral("ARTIKEL");
        Dateinamen.Koord = QStringLiteral("KOORD");
        kostenarten_vorbelegen();
        mengeneinheiten_vorbelegen();
    };
    grundlage::Begleitrahmen.hauptfenster_anlegen = [] {
        auto* f = new artikel::Artikelhauptfenster;
        f->beim_beenden = [] { adressdaten_entladen(); };
        // The printer choice, the print setup and the preview inside the main window.
        druck::druckfenster_einrichten(f->bereich);
        return f;
    };
    grundlage::Begleitrahmen.fenster_entladen = artikelfenster_entladen;
    grundlage::Begleitrahmen.neuer_mandant_frage = QStringLiteral("Wollen Sie wirklich einen neuen Itemora beginnen ?");
    grundlage::Begleitrahmen.neuer_mandant_titel = QStringLiteral("Rechnung");
    grundlage::begleitprogramm_starten(kontextzeile);
}
