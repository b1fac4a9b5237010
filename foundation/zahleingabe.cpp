/*
 * Turns typed or pasted text, in German or plain notation, into a number under a Zahlregel.
 * zahltext_angleichen first rewrites a German number with a comma to the plain form;
 * zahltext_lesen then checks shape, sign, places and limits in that order and gives the value or a
 * reason in words. The rule makers pair limits with their sentences, and zahl_abfragen reads the
 * prompt's text and its final answer alike.
 */
#include "foundation/zahleingabe.h"

#include "platform/eingabebox.h"
#include "platform/laufzeit.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

QString keine_zahl_grund() {
    return QStringLiteral("Keine Zahl: bitte eine Zahl wie 1.000,5 oder 1000.5 eingeben ...");
}

// The groups must be complete: "1.000,5" becomes "1000.5", while "1.00,5" comes back unchanged and
// zahltext_lesen refuses it. Without a comma a dot stays the decimal point, so "1.000" is 1 with
// three places.
QString zahltext_angleichen(const QString& text) {
    if (!text.contains(QLatin1Char(','))) return text;
    // The dots group thousands, the comma is the decimal point.
    static const QRegularExpression deutsch(QStringLiteral("^\\s*(-?)(\\d{1,3}(?:\\.\\d{3})+|\\d*),(\\d*)\\s*$"));
    const QRegularExpressionMatch m = deutsch.match(text);
    if (!m.hasMatch()) return text;
    return m.captured(1) + m.captured(2).remove(QLatin1Char('.')) + QLatin1Char('.') + m.captured(3);
}

// Tidies the form without checking it: "-007,50" becomes "-7.50", ",5" becomes "0.5" and "5,"
// becomes "5".
QString zahltext_schlicht(const QString& text) {
    QString t = zahltext_angleichen(text).trimmed();
    const qsizetype anfang = t.startsWith(QLatin1Char('-')) ? 1 : 0;
    while (t.size() > anfang + 1 && t[anfang] == QLatin1Char('0') && t[anfang + 1].isDigit()) t.remove(anfang, 1);
    if (t.mid(anfang).startsWith(QLatin1Char('.'))) t.insert(anfang, QLatin1Char('0'));
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    return t;
}

namespace {

QString keine_zahl(const Zahlregel& regel) {
    return regel.keine_text.isEmpty() ? keine_zahl_grund() : regel.keine_text;
}

QString deutsch(double wert, int stellen) {
    return QLocale(QLocale::German, QLocale::Germany).toString(wert, 'f', stellen);
}

}  // namespace

Zahlbefund zahltext_lesen(const QString& roh, const Zahlregel& regel) {
    using Art = Zahlbefund::Art;
    const QString text = zahltext_angleichen(roh);
    if (text.trimmed().isEmpty()) return {};
    // The beginning of a German number whose comma is still to come: thousands grouped by dots,
    // the last group perhaps begun ("1.00" on the way to "1.000,5").
    static const QRegularExpression deutscher_anfang(QStringLiteral("^\\s*-?\\d{1,3}(?:\\.\\d{3})*(?:\\.\\d{0,3})?$"));
    // Further keys may still help a refused text: with two places allowed, "1.000" has one too
    // many, yet ",5" typed after it gives 1000.5.
    const Art kein_ende = deutscher_anfang.match(text).hasMatch() ? Art::Unfertig : Art::Keine;
    static const QRegularExpression schlicht(QStringLiteral("^\\s*(-?)(\\d*)(?:\\.(\\d*))?\\s*$"));
    const QRegularExpressionMatch m = schlicht.match(text);
    if (!m.hasMatch()) return {kein_ende, 0, keine_zahl(regel)};
    // Stands before the test for a lone "-", which would otherwise count as unfinished under a
    // rule that takes no sign.
    if (!regel.vorzeichen && !m.captured(1).isEmpty()) return {Art::Keine, 0, regel.grenze_text};
    if (m.captured(2).isEmpty() && m.captured(3).isEmpty()) return {Art::Unfertig, 0, keine_zahl(regel)};  // "-", "."
    if (m.captured(3).size() > regel.stellen) return {kein_ende, 0, regel.stellen_text};
    const double wert = zahl_lesen(text);
    // NaN compares false with both limits below and would pass as a number.
    if (!std::isfinite(wert)) return {Art::Keine, 0, keine_zahl(regel)};
    if (std::fabs(wert) > regel.grenze || wert < regel.mindestens) return {kein_ende, 0, regel.grenze_text};
    return {Art::Zahl, wert, {}};
}

// The limit in words is written out here and does not follow EINGABEMENGE_HOECHSTENS, so both must
// change together.
Zahlregel mengenregel(int stellen) {
    return {stellen, EINGABEMENGE_HOECHSTENS, true,
            QStringLiteral("Die Menge hat höchstens %1 Nachkommastellen ...").arg(stellen),
            QStringLiteral("Die Menge ist höchstens 9.999.999,9999 ...")};
}

Zahlregel betragsregel(int stellen, double grenze, bool vorzeichen) {
    return {stellen, grenze, vorzeichen,
            QStringLiteral("Der Betrag hat höchstens %1 Nachkommastellen ...").arg(stellen),
            (vorzeichen ? QStringLiteral("Der Betrag ist höchstens %1 ...")
                        : QStringLiteral("Der Betrag ist eine Zahl von 0 bis %1 ..."))
                .arg(deutsch(grenze, stellen))};
}

// One sentence serves every refusal: for 1 to 12, the texts "1.5", "13" and "abc" get the same
// words.
Zahlregel ganzzahlregel(const QString& was, int von, int bis) {
    const QString worte =
        QStringLiteral("%1 ist eine ganze Zahl von %2 bis %3 ...").arg(was, deutsch(von, 0), deutsch(bis, 0));
    return {0, double(bis), false, worte, worte, double(von), worte};
}

std::optional<double> zahl_abfragen(const QString& frage, const QString& titel, const QString& vorgabe,
                                    const Zahlregel& regel) {
    const QString antwort = eingabebox_pruefend(frage, titel, vorgabe, [&regel](const QString& text) {
        const Zahlbefund b = zahltext_lesen(text, regel);
        return b.art == Zahlbefund::Art::Zahl || b.art == Zahlbefund::Art::Leer ? QString() : b.grund;
    });
    const Zahlbefund b = zahltext_lesen(antwort, regel);
    // An empty answer passes the prompt's check but holds no number, so the caller gets nullopt.
    if (b.art != Zahlbefund::Art::Zahl) return std::nullopt;
    return b.wert;
}
