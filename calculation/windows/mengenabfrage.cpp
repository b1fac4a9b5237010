#include "calculation/windows/mengenabfrage.h"

#include "article_sets/jumbodatenbank.h"
#include "article_sets/windows/Form137.h"
#include "calculation/windows/warenauswahl.h"
#include "calculation/windows/zahlenpruefung.h"
#include "calculation/worksheet/zeilenbefehle.h"
#include "foundation/meldungen.h"

#include <QLineEdit>
#include <QString>

#include <optional>

namespace kalkulation {

namespace {

// The set program's quantity prompt with the worksheet's checks of a quantity.
class Mengenabfrage final : public jumbo::Form137 {
public:
    Mengenabfrage() {
        mengenpruefung_setzen(Text1, [] { return mengen_dezimalen(); });
    }

protected:
    // The line being picked with that quantity must be one a line can store.
    std::optional<QString> menge_pruefen(double menge) const override {
        const Dokumentzeile* zeile = abgefragte_zeile();
        if (!zeile) return std::nullopt;
        Eingabezeile e{*zeile};
        e.zeile.Menge = menge;
        return eingabe_pruefen(Dokument, e);
    }
};

}  // namespace

void mengenabfrage_zeigen() {
    warten_beenden();
    Mengenabfrage fenster;
    fenster.exec();
}

}  // namespace kalkulation
