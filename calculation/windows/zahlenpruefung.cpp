#include "calculation/windows/zahlenpruefung.h"

#include "calculation/worksheet/zeilenbefehle.h"
#include "foundation/meldungen.h"
#include "platform/laufzeit.h"

#include <QLineEdit>
#include <QRegularExpression>

#include <cmath>

namespace kalkulation {

QValidator::State Zahlenpruefung::validate(QString& text, int& stelle) const {
    grund.clear();
    const QString keine_zahl = QStringLiteral(
        "Keine Zahl: hier steht eine Zahl mit Punkt als Dezimalzeichen (ein Komma wird zum Punkt), "
        "Tausender ohne Punkt ...");
    // A German number, as it comes from elsewhere: the dots group thousands, the comma is the
    // decimal point.
    if (text.contains(QLatin1Char(','))) {
        static const QRegularExpression deutsch(QStringLiteral("^\\s*(-?)(\\d{1,3}(?:\\.\\d{3})+|\\d*),(\\d*)\\s*$"));
        const QRegularExpressionMatch m = deutsch.match(text);
        if (!m.hasMatch()) {
            grund = keine_zahl;
            return Invalid;
        }
        text = m.captured(1) + m.captured(2).remove(QLatin1Char('.')) + QLatin1Char('.') + m.captured(3);
        stelle = static_cast<int>(text.size());
    }
    static const QRegularExpression schlicht(QStringLiteral("^\\s*(-?)(\\d*)(?:\\.(\\d*))?\\s*$"));
    const QRegularExpressionMatch m = schlicht.match(text);
    if (!m.hasMatch() || (!vorzeichen && !m.captured(1).isEmpty())) {
        grund = m.hasMatch() ? grenze_text : keine_zahl;
        return Invalid;
    }
    if (m.captured(2).isEmpty() && m.captured(3).isEmpty())
        return text.trimmed().isEmpty() ? Acceptable : Intermediate;  // "", "-", "."
    if (m.captured(3).size() > stellen()) {
        grund = stellen_text();
        return Invalid;
    }
    const double wert = zahl_lesen(text);
    if (!std::isfinite(wert)) {
        grund = keine_zahl;
        return Invalid;
    }
    if (std::fabs(wert) > grenze) {
        grund = grenze_text;
        return Invalid;
    }
    return Acceptable;
}

QValidator* kostenpruefung(std::function<int()> stellen, QObject* eltern) {
    auto texte = [stellen] {
        return QStringLiteral("Kosten und Faktoren haben höchstens %1 Nachkommastellen ...").arg(stellen());
    };
    return new Zahlenpruefung(stellen, BETRAG_HOECHSTENS, true, texte, betragsgrenze_text(), eltern);
}

void mengenpruefung_setzen(QLineEdit* feld, std::function<int()> stellen) {
    auto stellen_text = [stellen] {
        return QStringLiteral("Die Menge hat höchstens %1 Nachkommastellen ...").arg(stellen());
    };
    feld->setValidator(new Zahlenpruefung(std::move(stellen), MENGE_HOECHSTENS, true, std::move(stellen_text),
                                          QStringLiteral("Die Menge ist höchstens 9.999.999,9999 ..."), feld));
}

QString betragsgrenze_text() { return QStringLiteral("Beträge sind höchstens 99.999.999,99 ..."); }

void pruefgrund_melden(QLineEdit* feld, const QString& hilfewort) {
    QObject::connect(feld, &QLineEdit::inputRejected, feld, [feld, hilfewort] {
        const auto* pruefung = dynamic_cast<const Zahlenpruefung*>(feld->validator());
        if (pruefung && !pruefung->grund.isEmpty() && feld->text().size() < feld->maxLength())
            statuszeile_setzen(pruefung->grund, hilfewort);
    });
}

void faktor_lesen(const QLineEdit* box, std::optional<double>& wert) {
    if (!box->hasAcceptableInput()) return;
    wert = box->text().trimmed().isEmpty() ? std::nullopt : std::optional(zahl_lesen(box->text()));
}

bool zahlboxen_pruefen(std::span<QLineEdit* const> boxen, const QString& folge, const QString& hilfewort) {
    for (QLineEdit* box : boxen)
        if (!box->hasAcceptableInput()) {
            statuszeile_setzen(
                QStringLiteral("\"%1\" ist keine Zahl, die die Eingabe nimmt: %2").arg(box->text(), folge), hilfewort);
            box->setFocus();
            return false;
        }
    return true;
}

}  // namespace kalkulation
