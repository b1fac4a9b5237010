#include "calculation/windows/warenauswahl.h"

#include "article_sets/jumbodatenbank.h"
#include "article_sets/windows/Form139.h"
#include "article_sets/windows/Form140.h"
#include "articles/artikeldatenbank.h"
#include "articles/artikeluebergabe.h"
#include "articles/windows/Form130.h"
#include "articles/windows/Form136.h"
#include "foundation/hostmodul.h"
#include "foundation/windows/fensterdienste.h"
#include "platform/meldung.h"

namespace kalkulation {

bool ware_waehlen(Uebernahmeart art) {
    // Cleared first: only a hand-over of this pick counts.
    Uebergabemerker = false;
    // A window open as a normal window cannot be shown for a pick as well: said, and the
    // open window brought to the front with the keyboard, wherever it was hidden, so that the
    // user reaches it (and can close it to pick).
    const bool zeit = art == Uebernahmeart::Zeit, jumbo = art == Uebernahmeart::Jumbo;
    QWidget* offen = zeit    ? static_cast<QWidget*>(jumbo::zeitenfenster())
                     : jumbo ? static_cast<QWidget*>(jumbo::jumbofenster())
                             : static_cast<QWidget*>(artikel::artikelfenster());
    if (offen && offen->isVisible()) {
        const QString name = zeit    ? QStringLiteral("Zeitenverwaltung")
                             : jumbo ? QStringLiteral("Jumboverwaltung")
                                     : QStringLiteral("Artikelverwaltung");
        meldung_zeigen(QStringLiteral("Kann die ") + name + QStringLiteral(" nur einmal anzeigen !"), MB_KRITISCH,
                       name);
        grundlage::fenster_nach_vorn(offen);
        return false;
    }
    if (art == Uebernahmeart::Zeit)
        zeitendatenbank_oeffnen(-1, -1);
    else if (art == Uebernahmeart::Jumbo)
        jumbodatenbank_oeffnen(-1, -1);
    else
        artikeldatenbank_oeffnen(-1, -1);
    return Uebergabemerker;
}

namespace {

const Dokumentzeile* Abgefragte_Zeile = nullptr;

}  // namespace

double menge_erfragen(const Dokumentzeile& zeile) {
    Eingabemenge = 1;
    // Known to the prompt only while it is asked, however the prompt ends.
    struct Abfrage {
        explicit Abfrage(const Dokumentzeile& z) { Abgefragte_Zeile = &z; }
        ~Abfrage() { Abgefragte_Zeile = nullptr; }
        Abfrage(const Abfrage&) = delete;
        Abfrage& operator=(const Abfrage&) = delete;
    } abfrage(zeile);
    hostmodul().menge_abfragen();
    return Eingabemenge;
}

const Dokumentzeile* abgefragte_zeile() { return Abgefragte_Zeile; }

void zeitensaetze_setzen(const std::array<double, 3>& saetze) {
    Verrechnungssaetze = saetze;
    if (jumbo::Form140* f = jumbo::zeitenfenster()) f->verrechnungssaetze_zeigen();
}

void warenfenster_installieren() {
    artikel::artikelfenster_installieren();
    jumbo::jumbofenster_installieren();
}

void warenfenster_entladen() {
    artikel::artikeltexte_entladen();
    artikeldatenbank_schliessen();
    jumbodatenbanken_schliessen();
}

void artikelverwaltung_zeigen() { artikeldatenbank_oeffnen(0, -1); }
void jumboverwaltung_zeigen() { jumbodatenbank_oeffnen(0, -1); }
void zeitenverwaltung_zeigen() { zeitendatenbank_oeffnen(0, -1); }

}  // namespace kalkulation
