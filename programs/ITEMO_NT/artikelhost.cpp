#include "programs/ITEMO_NT/artikelhost.h"

#include "addresses/adressdatenbank.h"
#include "addresses/windows/Form131.h"
#include "article_sets/jumbodatenbank.h"
#include "article_sets/windows/Form137.h"
#include "article_sets/windows/Form139.h"
#include "articles/artikelbefehle.h"
#include "articles/artikeldatenbank.h"
#include "articles/windows/Form130.h"
#include "articles/windows/Form132.h"
#include "articles/windows/Form133.h"
#include "articles/windows/Form142.h"
#include "programs/ITEMO_NT/artikelhauptfenster.h"
#include "articles/windows/Form136.h"
#include "foundation/benachrichtigung.h"
#include "foundation/einstellungswerte.h"
#include "foundation/meldungen.h"
#include "foundation/startschritte.h"
#include "foundation/windows/begleitmodul.h"
#include "foundation/windows/begleitrahmen.h"
#include "platform/meldung.h"
#include "printing/briefkopf.h"
#include "printing/windows/druckfenster.h"

#include <QApplication>

#include <utility>

void artikeldaten_entladen() {
    // The windows of the client, then its databases: the next use opens the new client's.
    // The article, discount, set and labour-times windows, the overview lists, the address
    // book and the info window go by themselves.
    artikel::artikeltexte_entladen();
    artikel::neuberechnungsfenster_entladen();
    artikel::preislistenfenster_entladen();
    artikel::formularfenster_entladen();
    artikelprogramm::katalogfenster_entladen();
    adressdaten_entladen();
    artikeldatenbank_schliessen();
    jumbodatenbanken_schliessen();
}

Hostmodul artikel_hostmodul() {
    Hostmodul h;
    // The client is chosen in the companion programs' client window; the main window shows it.
    h.mandant_auswaehlen = grundlage::begleitmandant_waehlen;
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
    h.menge_abfragen = jumbo::mengenabfrage_zeigen;
    return h;
}

void artikel_hostmodul_einrichten(Hostmodul hooks) {
    hostmodul_einrichten(std::move(hooks));
    QObject* programm = programmempfaenger();
    QObject::connect(&benachrichtigung(), &Benachrichtigung::hauptfenster_geaendert, programm,
                     grundlage::begleithauptfenster_aktualisieren);
    // A change of client or of the data folders (the discount-rate window among those that
    // read the databases whose folders changed).
    QObject::connect(&benachrichtigung(), &Benachrichtigung::mandant_gewechselt, programm, artikeldaten_entladen);
}

void artikelprogramm_starten(const QString& kontextzeile) {
    artikel::artikelfenster_installieren();
    jumbo::jumbofenster_installieren();
    adressen::adressfenster_einrichten();
    artikel_hostmodul_einrichten();
    grundlage::Begleitrahmen.vorbelegen = [] {
        Dateinamen.Waren = QStringLiteral("ARTIKEL");
        Dateinamen.Koord = QStringLiteral("KOORD");
        kostenarten_vorbelegen();
        mengeneinheiten_vorbelegen();
    };
    grundlage::Begleitrahmen.hauptfenster_anlegen = [] {
        auto* f = new artikelprogramm::Artikelhauptfenster;
        f->beim_beenden = [] { adressdaten_entladen(); };
        // The printer choice, the print setup and the preview inside the main window.
        druck::druckfenster_einrichten(f->bereich);
        return f;
    };
    grundlage::Begleitrahmen.neuer_mandant_frage = QStringLiteral("Wollen Sie wirklich einen neuen Itemora beginnen ?");
    grundlage::Begleitrahmen.neuer_mandant_titel = QStringLiteral("Rechnung");
    grundlage::begleitprogramm_starten(kontextzeile);
}
