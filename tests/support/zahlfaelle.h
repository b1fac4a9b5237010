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

#include <cmath>
#include <optional>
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
