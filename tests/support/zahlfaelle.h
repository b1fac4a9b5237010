#pragma once
// The texts a user may give a number box, German numbers and malformed ones, each with what it
// is: the number it gives, with the decimals and the sign a box must take for it, or no number
// at all. Every box where amounts, prices, quantities, factors, percentages or rates are typed
// is driven with all of them, typed key by key and pasted, and the two must agree.
#include "foundation/windows/zahlbox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct Zahlfall {
    const char* text;
    // The number the text is; none where no box takes it.
    std::optional<double> wert;
    // The decimals it has.
    int stellen = 0;
};

inline const std::vector<Zahlfall>& zahlfaelle() {
    static const std::vector<Zahlfall> faelle = {
        {"1.000,5", 1000.5, 1},
        {"1.000.000,25", 1000000.25, 2},
        {",5", 0.5, 1},
        {"-0,5", -0.5, 1},
        {"1e400", std::nullopt, 0},
        {"1e5", std::nullopt, 0},
        {"12a", std::nullopt, 0},
        {"9.999.999,9999", 9999999.9999, 4},
        // Thousands grouped without a decimal comma are no number in the plain form.
        {"10.000.000", std::nullopt, 0},
        {"0,00001", 0.00001, 5},
        {" 3", 3.0, 0},
        {"3 ", 3.0, 0},
        {"1,2,3", std::nullopt, 0},
        {"--1", std::nullopt, 0},
        // A fraction where a whole number is asked, and amounts of a decimal more than a cent.
        {"2,5", 2.5, 1},
        {"1,005", 1.005, 3},
        {"0,125", 0.125, 3},
        {"19,999", 19.999, 3},
        // Longer pasted than the plain form its keys leave: no box cuts it to another number.
        {"99.999.999.999,99", 99999999999.99, 2},
        {"12.345.678,12345", 12345678.12345, 5},
        // Zeros before the digits, longer than a column keeps: no store cuts it to another number.
        {"0000000000000001,5", 1.5, 1},
    };
    return faelle;
}

// What a box of at most `stellen` decimals, at most `grenze` in amount, with or without a sign
// and nothing below `mindestens` takes of the case: its number, or none where the box refuses it.
inline std::optional<double> zahlfall_erwartet(const Zahlfall& fall, int stellen, double grenze, bool vorzeichen,
                                               double mindestens = -HUGE_VAL) {
    if (!fall.wert) return std::nullopt;
    if (fall.stellen > stellen || std::fabs(*fall.wert) > grenze || (*fall.wert < 0 && !vorzeichen) ||
        *fall.wert < mindestens)
        return std::nullopt;
    return fall.wert;
}

// A text a case was made from, kept as long as the program runs (a case names its text).
inline const char* zahlfalltext_behalten(const QString& text) {
    static std::set<std::string> texte;
    return texte.insert(text.toStdString()).first->c_str();
}

// One unit of the last digit added to a plain decimal text without a sign ("123.49" is
// "123.50", "99" is "100").
inline QString zahlfalltext_plus_eins(QString t) {
    for (qsizetype i = t.size() - 1; i >= 0; --i) {
        if (t[i] == QLatin1Char('.')) continue;
        if (t[i] != QLatin1Char('9')) {
            t[i] = QChar(t[i].unicode() + 1);
            return t;
        }
        t[i] = QLatin1Char('0');
    }
    return QLatin1Char('1') + t;
}

// One unit of the last digit taken from a plain decimal text above zero without a sign ("100"
// is "99", "1.00" is "0.99").
inline QString zahlfalltext_minus_eins(QString t) {
    for (qsizetype i = t.size() - 1; i >= 0; --i) {
        if (t[i] == QLatin1Char('.')) continue;
        if (t[i] != QLatin1Char('0')) {
            t[i] = QChar(t[i].unicode() - 1);
            break;
        }
        t[i] = QLatin1Char('9');
    }
    while (t.size() > 1 && t[0] == QLatin1Char('0') && t[1].isDigit()) t.remove(0, 1);
    return t;
}

// A plain decimal text ("-1234567.5") as a German number: thousands grouped by dots and a
// decimal comma ("-1.234.567,5", "1.000,0" where it has no decimals); a whole number where a box
// takes no decimals as its digits ("32767"), since dots without a comma group no number.
inline QString zahlfalltext_deutsch(const QString& schlicht, int stellen) {
    if (stellen == 0) return schlicht;
    const bool minus = schlicht.startsWith(QLatin1Char('-'));
    const QString ohne = minus ? schlicht.mid(1) : schlicht;
    const qsizetype punkt = ohne.indexOf(QLatin1Char('.'));
    QString ganz = punkt < 0 ? ohne : ohne.left(punkt);
    const QString nachkomma = punkt < 0 ? QStringLiteral("0") : ohne.mid(punkt + 1);
    for (qsizetype i = ganz.size() - 3; i > 0; i -= 3) ganz.insert(i, QLatin1Char('.'));
    return (minus ? QStringLiteral("-") : QString()) + ganz + QLatin1Char(',') + nachkomma;
}

// The amount a case's text is, its decimals and the case made of it (a negative one with its sign).
inline Zahlfall zahlfall_aus(const QString& betrag, bool minus, int stellen) {
    const QString schlicht = (minus ? QStringLiteral("-") : QString()) + betrag;
    const qsizetype punkt = betrag.indexOf(QLatin1Char('.'));
    const int nachkomma = punkt < 0 ? 0 : int(betrag.size() - punkt - 1);
    return {zahlfalltext_behalten(zahlfalltext_deutsch(schlicht, stellen)), schlicht.toDouble(), nachkomma};
}

// The amount in a plain text of `stellen` decimals, rounded down (aufwaerts: up) to that many
// decimals where it has more.
inline QString zahlfalltext_auf_stellen(double betrag, int stellen, bool aufwaerts) {
    QString t = QString::number(betrag, 'f', stellen);
    if (!aufwaerts && t.toDouble() > betrag) t = zahlfalltext_minus_eins(t);
    if (aufwaerts && t.toDouble() < betrag) t = zahlfalltext_plus_eins(t);
    return t;
}

// The amount one unit of its last decimal beyond the plain text (away from zero), the unit
// made coarser where a double would not tell the two apart ("1000000000000000.000" is
// "1000000000000001").
inline QString zahlfalltext_darueber(QString t) {
    for (;;) {
        const QString darueber = zahlfalltext_plus_eins(t);
        if (darueber.toDouble() != t.toDouble() || !t.contains(QLatin1Char('.'))) return darueber;
        t.chop(1);
        if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    }
}

// The cases at the bounds of a rule of at most `stellen` decimals, at most `grenze` in amount,
// with or without a sign and nothing below `mindestens`: one unit of its last decimal beyond the
// largest number it takes (one cent, or one) and that largest number; where it takes a sign or
// has a least number, one unit below the smallest it takes and that smallest. Each is written as
// a German number ("9.999.999.999.999,99"), with its number: zahlfall_erwartet says the first of
// each pair refused and the second taken, so that a box is left holding a number it takes.
inline std::vector<Zahlfall> zahlfaelle_an_den_grenzen(int stellen, double grenze, bool vorzeichen,
                                                       double mindestens = -HUGE_VAL) {
    std::vector<Zahlfall> faelle;
    const auto paar = [&](const QString& betrag, bool minus) {
        faelle.push_back(zahlfall_aus(zahlfalltext_darueber(betrag), minus, stellen));
        faelle.push_back(zahlfall_aus(betrag, minus, stellen));
    };
    paar(zahlfalltext_auf_stellen(grenze, stellen, false), false);
    if (std::isfinite(mindestens) && mindestens >= 0) {
        // The least number taken and one unit below it (below zero: a sign the box refuses).
        const QString kleinste = zahlfalltext_auf_stellen(mindestens, stellen, true);
        const QString einheit = zahlfalltext_plus_eins(QString::number(0.0, 'f', stellen));
        if (kleinste.toDouble() > 0)
            faelle.push_back(zahlfall_aus(zahlfalltext_minus_eins(kleinste), false, stellen));
        else
            faelle.push_back(zahlfall_aus(einheit, true, stellen));
        faelle.push_back(zahlfall_aus(kleinste, false, stellen));
    } else if (vorzeichen) {
        const double betrag = std::isfinite(mindestens) ? std::min(grenze, -mindestens) : grenze;
        paar(zahlfalltext_auf_stellen(betrag, stellen, false), true);
    }
    return faelle;
}

inline void zahlfall_taste(QWidget* ziel, int code, Qt::KeyboardModifiers umschalt, const QString& text = {}) {
    QKeyEvent druck(QEvent::KeyPress, code, umschalt, text);
    QApplication::sendEvent(ziel, &druck);
    QKeyEvent los(QEvent::KeyRelease, code, umschalt, text);
    QApplication::sendEvent(ziel, &los);
}

// The key a character is typed with.
inline int zahlfall_tastencode(QChar c) {
    if (c == QLatin1Char(',')) return Qt::Key_Comma;
    if (c == QLatin1Char('.')) return Qt::Key_Period;
    if (c == QLatin1Char('-')) return Qt::Key_Minus;
    if (c == QLatin1Char(' ')) return Qt::Key_Space;
    return c.toUpper().unicode();
}

// Types the text into the box key by key over all it holds (Ctrl+A, then each character as its
// key), as the user types.
inline void zahl_tippen(QLineEdit* box, const QString& text) {
    box->setFocus();
    zahlfall_taste(box, Qt::Key_A, Qt::ControlModifier);
    zahlfall_taste(box, Qt::Key_Delete, Qt::NoModifier);
    for (const QChar c : text) zahlfall_taste(box, zahlfall_tastencode(c), Qt::NoModifier, QString(c));
}

// Pastes the text over all the box holds (Ctrl+A, Ctrl+V), as the user pastes.
inline void zahl_einfuegen(QLineEdit* box, const QString& text) {
    box->setFocus();
    QApplication::clipboard()->setText(text);
    zahlfall_taste(box, Qt::Key_A, Qt::ControlModifier);
    zahlfall_taste(box, Qt::Key_V, Qt::ControlModifier);
}

// The two ways to give a box a text.
enum class Zahlweg { getippt, eingefuegt };

inline void zahl_geben(QLineEdit* box, const QString& text, Zahlweg weg) {
    if (weg == Zahlweg::getippt)
        zahl_tippen(box, text);
    else
        zahl_einfuegen(box, text);
}

inline const char* zahlweg_name(Zahlweg weg) { return weg == Zahlweg::getippt ? "getippt" : "eingefügt"; }

// No number box of the window keeps a count of characters, whatever set it up: a text pasted
// whole reaches the reader as it was pasted.
inline void zahlboxen_ohne_zeichengrenze(const QWidget* fenster) {
    for (const QLineEdit* box : fenster->findChildren<QLineEdit*>())
        if (dynamic_cast<const grundlage::Zahlpruefung*>(box->validator()))
            EXPECT_EQ(box->maxLength(), QLineEdit().maxLength()) << box->objectName().toStdString();
}
