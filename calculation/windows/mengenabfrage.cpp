#include "calculation/windows/mengenabfrage.h"

#include "article_sets/jumbodatenbank.h"
#include "article_sets/windows/Form137.h"
#include "calculation/windows/zahlenpruefung.h"
#include "calculation/worksheet/zeilenbefehle.h"
#include "foundation/meldungen.h"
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
        mengenpruefung_setzen(Text1, [] { return mengen_dezimalen(); });
        pruefgrund_melden(Text1, QStringLiteral("Menge"));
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

void mengenabfrage_zeigen() {
    warten_beenden();
    Mengenabfrage fenster;
    fenster.exec();
}

}  // namespace kalkulation
