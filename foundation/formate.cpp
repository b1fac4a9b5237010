/*
 * Formats amounts, reads and checks dates, replaces characters and steps counters that wrap
 * around. Amounts with two decimals run through Geld and cent_text, other decimals through
 * rounding of the double value. Date checks build on datum_lesen, which parses, and datum_jahr,
 * which tells whether a year was typed; both the posting check and the input check compare that
 * year with the global Buchungsjahr. Several functions change the caller's variable as well as
 * returning a result, so the argument matters after the call.
 */
#include "foundation/formate.h"

#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "platform/codepage.h"
#include "platform/geld.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QDate>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// The display pattern "#." with d zeros: d decimals, decimal comma, no grouping,
// no zero before the comma.
QString anzeige_form(double v, int d) {
    // The digits are made from the absolute value and the sign is added last, so the leading zero
    // sits at the front when it is removed: -0.5 with one decimal goes "0.5", ".5", ",5", "-,5".
    QString t = QString::number(std::fabs(v), 'f', d < 0 ? 0 : d);
    if (t.startsWith(QLatin1String("0")) && (t.size() == 1 || t[1] == u'.')) t.remove(0, 1);
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    if (d == 0) t += QLatin1Char(',');
    if (v < 0) t.prepend(QLatin1Char('-'));
    return t;
}

// The pattern "#," with d zeros for zero: at least d integer digits.
QString null_anzeige(int d) { return QString(d > 0 ? d : 1, QLatin1Char('0')); }

QString heute_voll() { return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")); }

}  // namespace

namespace {
// The text of an amount that is not zero, written from its cents.
QString cent_text(Geld g, int stil) {
    if (stil != 0 && stil != 1) return {};
    QString t = g.festkomma_text();
    // No zero before the decimal sign.
    if (t.startsWith(QLatin1String("0."))) t.remove(0, 1);
    // In a negative text the zero stands behind the sign: "-0.40" becomes "-.40".
    if (t.startsWith(QLatin1String("-0."))) t.remove(1, 1);
    if (stil == 0) return t.replace(QLatin1Char('.'), QLatin1Char(','));
    return g.cent() >= 0 ? QLatin1Char(' ') + t : t;
}
}  // namespace

QString betrag_formatieren(double& v, int stil, int null_zeigen, int euro, int d) {
    // The conversion changes v itself, so passing the same variable a second time would convert it
    // twice.
    if (euro == -1 && EURO_WAEHRUNG == -1) v = v * EURO_FAKTOR;
    // Zero is tested after the conversion but before any rounding.
    if (v == 0) {
        if (null_zeigen == 0) return {};
        if (stil == 0) return null_anzeige(d);
        // A zero in file form keeps its leading zero and gets no blank in front: two decimals give
        // "0.00", four give "0.0000".
        if (stil == 1) return QStringLiteral("0.0000").left(2 + d);
        return {};
    }
    // Money is written from its cents, in either style.
    if (d == 2) {
        const Geld g = Geld::aus_wert(v);
        // The caller gets back the amount in whole cents, matching the text.
        v = g.wert();
        return cent_text(g, stil);
    }
    // Halves up on the decimal value, as the number text shows it: the house's one rule.
    if (d >= 1 && d <= 4) v = dezimal_runden(v, d);
    if (stil == 0) return anzeige_form(v, d);
    if (stil != 1) return {};
    // Fixed decimals at every size, written to the decimals asked for (never more decimals cut
    // back, which would cut rather than round): a leading blank when not negative, no zero
    // before the point. Below one decimal the point stays, as four decimals cut to none.
    QString t = festkomma_text(v, d >= 1 ? d : 4);
    if (t.startsWith(QLatin1String("0."))) t.remove(0, 1);
    if (t.startsWith(QLatin1String("-0."))) t.remove(1, 1);
    if (v >= 0) t.prepend(QLatin1Char(' '));
    // With d = 0 the value 12.3456 is first " 12.3456"; four characters are cut and " 12."
    // remains.
    const qsizetype weg = d >= 1 ? 0 : 4 - d;
    if (weg > 0 && weg <= t.size()) t.chop(weg);
    return t;
}

QString betrag_formatieren(Geld wert, int stil, int null_zeigen) {
    if (wert.ist_null()) {
        if (null_zeigen == 0) return {};
        if (stil == 0) return null_anzeige(2);
        if (stil == 1) return QStringLiteral("0.00");
        return {};
    }
    return cent_text(wert, stil);
}

QString betrag_formatieren(const double& wert, int stil, int null_zeigen, int euro, int dezimalen) {
    // The copy keeps the caller's value unchanged. Being a non-const variable, it also selects the
    // overload taking double&, without which this function would call itself.
    double kopie = wert;
    return betrag_formatieren(kopie, stil, null_zeigen, euro, dezimalen);
}

QString betrag_mit_vornull(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' ')) ++i;
    if (i < text.size() && text[i] == QLatin1Char('-')) ++i;
    // Requiring one more character after the sign makes the digit test below stay inside the text.
    // In "-,40" i is 1 and the zero goes in there; in "12,50" i stands on a digit and the text is
    // returned as it is.
    const bool zeichen = i + 1 < text.size() && (text[i] == QLatin1Char(',') || text[i] == QLatin1Char('.'));
    if (!zeichen || !text[i + 1].isDigit()) return text;
    QString mit = text;
    mit.insert(i, QLatin1Char('0'));
    return mit;
}

QDate datum_lesen(const QString& text) {
    const QString t = trimmen(text);
    if (t.isEmpty()) return {};
    // The next separator is tried only when the previous one did not split the text, so mixed
    // separators such as "3.4/2024" are refused by the digit test.
    QStringList teile = t.split(QLatin1Char('.'));
    if (teile.size() == 1) teile = t.split(QLatin1Char('/'));
    if (teile.size() == 1) teile = t.split(QLatin1Char('-'));
    if (teile.size() == 3 && teile[2].isEmpty()) teile.removeLast();  // "3.4."
    if (teile.size() < 2 || teile.size() > 3) return {};
    // The third place starts as the current year and stays so when only day and month were typed.
    int zahlen[3] = {0, 0, QDate::currentDate().year()};
    for (qsizetype i = 0; i < teile.size(); ++i) {
        const QString s = trimmen(teile[i]);
        if (s.isEmpty() || s.size() > 4) return {};
        // isDigit also accepts digits of other scripts, hence the limit to ASCII.
        for (QChar c : s)
            if (!c.isDigit() || c.unicode() > 127) return {};
        zahlen[i] = s.toInt();
        // The number of typed characters decides, not the value: "29" becomes 2029 and "30"
        // becomes 1930, but "0029" stays 29 and is refused below.
        if (i == 2 && s.size() <= 2) zahlen[i] += zahlen[i] < 30 ? 2000 : 1900;
    }
    const QDate d(zahlen[2], zahlen[1], zahlen[0]);
    if (!d.isValid() || d.year() < 100) return {};
    return d;
}

int datum_jahr(const QString& text) {
    const QString t = trimmen(text);
    const qsizetype erster = t.indexOf(QRegularExpression(QStringLiteral("[./-]")));
    if (erster < 0) return 0;
    // The year counts only behind a second separator of the same kind with text after it. This
    // must be settled before datum_lesen, which would supply the current year for "15.03." and
    // make it look typed.
    const qsizetype zweiter = t.indexOf(t.at(erster), erster + 1);
    if (zweiter < 0 || trimmen(t.mid(zweiter + 1)).isEmpty()) return 0;
    const QDate d = datum_lesen(t);
    return d.isValid() ? d.year() : 0;
}

QString buchungsdatum_fehler(const QString& datum, bool kalendertag) {
    // Day and month are taken from fixed positions, so the text must have two-digit parts:
    // characters 0 and 1, then 3 and 4.
    const int tag = static_cast<int>(zahl_lesen(datum.mid(0, 2)));
    const int monat = static_cast<int>(zahl_lesen(datum.mid(3, 2)));
    bool jahr_ok = false;
    const int buchungsjahr = trimmen(Buchungsjahr).toInt(&jahr_ok);
    // The calendar test is skipped for a month outside 1 to 12, so that the month message below
    // appears, and also when Buchungsjahr is not a number. With 2023 as the year and kalendertag
    // set, 29.02 is refused here.
    if (tag < 1 || tag > 31 ||
        (kalendertag && monat >= 1 && monat <= 12 && jahr_ok && !QDate(buchungsjahr, monat, tag).isValid()))
        return QStringLiteral("Solche Tage gibt es nicht !");
    if (monat < 1 || monat > 12) return QStringLiteral("Solche Monate gibt es nicht !");
    // A date with a year of its own is booked only into that year.
    const int jahr = datum_jahr(datum);
    if (jahr != 0 && !trimmen(Buchungsjahr).isEmpty() && QString::number(jahr) != trimmen(Buchungsjahr))
        return fremdes_jahr_meldung(datum, jahr);
    return {};
}

QString fremdes_jahr_meldung(const QString& datum, int jahr) {
    return QStringLiteral("Das Datum ") + trimmen(datum) + QStringLiteral(" liegt im Jahr ") + QString::number(jahr) +
           QStringLiteral(", gebucht wird im Jahr ") + trimmen(Buchungsjahr) +
           QStringLiteral(" ! Bitte nur Tag und Monat eingeben oder das Jahr ") + trimmen(Buchungsjahr) +
           QStringLiteral(" laden.");
}

bool buchungsjahr_pruefen(const QString& datum) {
    const int jahr = datum_jahr(datum);
    // Years are compared as text: 2023 matches a Buchungsjahr of "2023", not "23".
    if (jahr == 0 || trimmen(Buchungsjahr).isEmpty() || QString::number(jahr) == trimmen(Buchungsjahr)) return true;
    meldung_zeigen(fremdes_jahr_meldung(datum, jahr), MB_KRITISCH, QStringLiteral("Fehler !"));
    return false;
}

QString datum_pruefen(QString& text, int modus) {
    if (trimmen(text).isEmpty()) {
        // Here the caller's text stays empty; in modus 0 it receives today's date.
        if (modus == 1) return QDate::currentDate().toString(QStringLiteral("dd.MM"));
        text = heute_voll();
    }
    QDate d;
    // A typed year must be handled before the branch that appends Buchungsjahr, or the text would
    // hold two years.
    if (modus == 1 && datum_jahr(text) != 0) {
        // A date typed with its year: refused unless that is the year of the books.
        if (!buchungsjahr_pruefen(text)) return {};
        d = datum_lesen(text);
    } else if (modus == 0) {
        d = datum_lesen(text);
    } else if (modus == 1) {
        // "15.03" becomes "15.03.2023" in the caller's text. While Buchungsjahr is empty only the
        // point is added, and datum_lesen takes the current year.
        text = text + QLatin1Char('.') + Buchungsjahr;
        d = datum_lesen(text);
        // A text that already held a year now has two: that is no date.
        if (text.count(QLatin1Char('.')) > 2) d = {};
    } else {
        return {};
    }
    if (!d.isValid()) {
        fehler_setzen(13);
        meldung_zeigen(QStringLiteral("Falsches Datum ! Dieses Datum existiert nicht !"), 0,
                       QStringLiteral("Fehler !") + zahl_text(13));
        // In modus 1 too this is the full date of ten characters, not five.
        return heute_voll();
    }
    const QString voll = d.toString(QStringLiteral("dd.MM.yyyy"));
    return modus == 0 ? voll : voll.left(5);
}

QString zeichen_ersetzen(QString& text, int code, const QString& ersatz) {
    if (ersatz.isEmpty() || code < 0 || code > 255) return text;
    const QChar gesucht = ansi_nach_zeichen(static_cast<unsigned char>(code));
    const QChar neu = ersatz[0];
    if (neu == gesucht) return text;
    text.replace(gesucht, neu);
    return text;
}

QString umlaute_wandeln(QString& text) {
    static const struct {
        int code;
        const char16_t* zeichen;
    } tabelle[] = {{132, u"ä"}, {148, u"ö"}, {129, u"ü"}, {225, u"ß"}, {142, u"Ä"}, {153, u"Ö"}, {154, u"Ü"}};
    // None of the inserted letters is itself searched for, so the order of the table does not
    // matter. The text must really hold DOS codes: a genuine 1252 "á" has code 225 and would turn
    // into "ß".
    for (const auto& e : tabelle) zeichen_ersetzen(text, e.code, QString::fromUtf16(e.zeichen));
    return text;
}

void monatsnamen_vorbelegen() {
    // The empty first entry lets a month number from 1 to 12 serve directly as index. Until this
    // has run, the names are empty.
    Monatsnamen = QStringList{QString(),
                              QStringLiteral("Januar"),
                              QStringLiteral("Februar"),
                              QStringLiteral("März"),
                              QStringLiteral("April"),
                              QStringLiteral("Mai"),
                              QStringLiteral("Juni"),
                              QStringLiteral("Juli"),
                              QStringLiteral("August"),
                              QStringLiteral("September"),
                              QStringLiteral("Oktober"),
                              QStringLiteral("November"),
                              QStringLiteral("Dezember")};
}

int16_t zaehler_weiterschalten(int16_t& wert, int16_t maximum, int16_t neustart) {
    wert = static_cast<int16_t>(wert + 1);
    // The maximum itself is still reached: with maximum 12 and neustart 1, 11 gives 12 and 12
    // gives 1. The maximum must lie below 32767, since the 16-bit value cannot exceed that.
    if (wert > maximum) wert = neustart;
    return wert;
}

int16_t zaehler_zurueckschalten(int16_t& wert, int16_t minimum, int16_t neustart) {
    wert = static_cast<int16_t>(wert - 1);
    // The mirror case: with minimum 1 and neustart 12, 2 gives 1 and 1 gives 12. The minimum must
    // lie above -32768.
    if (wert < minimum) wert = neustart;
    return wert;
}
