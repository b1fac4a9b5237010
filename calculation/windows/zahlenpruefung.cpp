/*
 * Ties the calculation windows' number boxes to the shared number check. The set functions give a
 * box its rule once; after that the reading and checking functions ask the box itself, so they
 * need no rule handed in. Reasons for a refused text go to the status line under the caller's help
 * word.
 */
#include "calculation/windows/zahlenpruefung.h"

#include "calculation/worksheet/zeilenbefehle.h"
#include "foundation/meldungen.h"
#include "foundation/zahleingabe.h"

#include <QLineEdit>

#include <utility>

namespace kalkulation {

// Were the two limits to differ, a box could take a quantity its line cannot hold, or refuse one
// it can; the build stops instead.
static_assert(MENGE_HOECHSTENS == EINGABEMENGE_HOECHSTENS, "a line holds the quantity a quantity box takes");

Zahlenpruefung::Zahlenpruefung(std::function<int()> stellen, double grenze, bool vorzeichen,
                               std::function<QString()> stellen_text, QString grenze_text, QObject* eltern)
    : grundlage::Zahlpruefung(
          [stellen = std::move(stellen), grenze, vorzeichen, stellen_text = std::move(stellen_text),
           grenze_text = std::move(grenze_text)] {
              // Built anew whenever the rule is asked for, so a changed number of decimals counts
              // at once, while limit and sign stay as constructed.
              return Zahlregel{stellen(), grenze, vorzeichen, stellen_text(), grenze_text};
          },
          eltern) {}

void kostenpruefung_setzen(QLineEdit* feld, std::function<int()> stellen) {
    // Holds its own copy of stellen, since the check below needs it too; the number named is thus
    // the number checked.
    auto texte = [stellen] {
        return QStringLiteral("Kosten und Faktoren haben höchstens %1 Nachkommastellen ...").arg(stellen());
    };
    grundlage::zahlpruefung_setzen(
        feld, new Zahlenpruefung(stellen, BETRAG_HOECHSTENS, true, texte, betragsgrenze_text(), feld));
}

void mengenpruefung_setzen(QLineEdit* feld, std::function<int()> stellen) {
    grundlage::zahlpruefung_setzen(
        feld, new grundlage::Zahlpruefung([stellen = std::move(stellen)] { return mengenregel(stellen()); }, feld));
}

QString betragsgrenze_text() { return QStringLiteral("Beträge sind höchstens 99.999.999,99 ..."); }

void pruefgrund_melden(QLineEdit* feld, const QString& hilfewort) {
    grundlage::zahlhinweis_anbinden(feld);
    // textEdited comes from the user's editing and not from setText, so a box filled by the
    // program writes nothing to the status line.
    QObject::connect(feld, &QLineEdit::textEdited, feld, [feld, hilfewort] {
        const Zahlbefund b = grundlage::zahlbox_lesen(feld);
        if (b.art == Zahlbefund::Art::Keine) statuszeile_setzen(b.grund, hilfewort);
    });
}

void faktor_lesen(const QLineEdit* box, std::optional<double>& wert) {
    const Zahlbefund b = grundlage::zahlbox_lesen(box);
    // Leaving here keeps the earlier factor; an empty box passes and clears it below.
    if (!b.genommen()) return;
    wert = b.art == Zahlbefund::Art::Leer ? std::nullopt : std::optional(b.wert);
}

bool zahlboxen_pruefen(std::span<QLineEdit* const> boxen, const QString& folge, const QString& hilfewort) {
    // Stops at the first refused box, so one message stands at a time; with no boxes the answer is
    // true.
    for (QLineEdit* box : boxen)
        if (!grundlage::zahlbox_pruefen(box)) {
            statuszeile_setzen(
                QStringLiteral("\"%1\" ist keine Zahl, die die Eingabe nimmt: %2").arg(box->text(), folge), hilfewort);
            return false;
        }
    return true;
}

}  // namespace kalkulation
