#include "calculation/windows/warenauswahl.h"

#include "article_sets/jumbodatenbank.h"
#include "article_sets/windows/Form137.h"
#include "article_sets/windows/Form139.h"
#include "article_sets/windows/Form140.h"
#include "articles/artikeldatenbank.h"
#include "articles/artikeluebergabe.h"
#include "articles/windows/Form130.h"
#include "articles/windows/Form136.h"
#include "calculation/windows/Form73.h"
#include "calculation/worksheet/zeilenbefehle.h"
#include "foundation/hostmodul.h"
#include "foundation/meldungen.h"
#include "foundation/windows/fensterdienste.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QLineEdit>

#include <optional>

namespace kalkulation {

namespace {

// The set program's quantity prompt with the worksheet's checks of a quantity.
class Mengenabfrage final : public jumbo::Form137 {
public:
    Mengenabfrage() {
        Text1->setMaxLength(16);
        Text1->setValidator(mengenpruefung([] { return mengen_dezimalen(); }, Text1));
        ablehnung_begruenden(Text1, QStringLiteral("Menge"));
    }

protected:
    // Every way out of the prompt (OK, Enter, Esc, the close box) comes here.
    void accept() override {
        const QString text = Text1->text();
        Eingabezeile e{Vorbereitete_Zeile};
        e.zeile.Menge = zahl_lesen(text);
        const std::optional<QString> grund =
            Text1->hasAcceptableInput() ? eingabe_pruefen(Dokument, e) : std::optional<QString>(keine_zahl_text(text));
        if (grund) {
            meldung_zeigen(*grund, MB_OK + MB_AUSRUF, QStringLiteral("Mengeneingabe"));
            Text1->setFocus();
            Text1->selectAll();
            return;
        }
        Eingabemenge = e.zeile.Menge;
        QDialog::accept();
    }
};

}  // namespace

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

double menge_erfragen() {
    Eingabemenge = 1;
    hostmodul().menge_abfragen();
    return Eingabemenge;
}

void mengenabfrage_zeigen() {
    warten_beenden();
    Mengenabfrage fenster;
    fenster.exec();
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
