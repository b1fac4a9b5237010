#pragma once
// The writer of the suite's text document files, the calculation document (.REC) and the
// letter (.RIF): one value a line in code page 1252, every line ended by CR LF, numbers in
// the form of the old runtime's Str conversion.
#include "platform/codepage.h"

#include <QByteArray>
#include <QString>

#include <cmath>
#include <cstdint>
#include <utility>

class Textdateischreiber {
public:
    explicit Textdateischreiber(qsizetype groesse = 256) { inhalt_.reserve(groesse); }

    // A text of one line: a line break in it would shift every following field of the file,
    // so each becomes one blank (CR LF counts as one break).
    void text(const QString& t) {
        if (t.contains(QLatin1Char('\r')) || t.contains(QLatin1Char('\n'))) {
            QString einzeilig = t;
            einzeilig.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
            einzeilig.replace(QLatin1Char('\r'), QLatin1Char(' '));
            einzeilig.replace(QLatin1Char('\n'), QLatin1Char(' '));
            zeile(einzeilig);
        } else {
            zeile(t);
        }
    }
    // A line as it stands: one line of a text of several lines, or a text whose length the
    // file gives before it.
    void zeile(const QString& t) {
        const qsizetype n = t.size();
        const QChar* c = t.constData();
        for (qsizetype i = 0; i < n; ++i)
            inhalt_ += c[i].unicode() < 0x80 ? char(c[i].unicode()) : zeichen_nach_ansi(c[i]);
        inhalt_ += "\r\n";
    }
    // The number form of the old Str conversion (as zahl_text writes it).
    void zahl(double wert) {
        if (wert == 0.0 || !std::isfinite(wert)) {
            inhalt_ += " 0\r\n";
            return;
        }
        zahlzeichen(wert);
        inhalt_ += "\r\n";
    }
    // An amount: one in whole cents in fixed decimals at every size, as the number form writes
    // it below 1E13 (" 12.3", "-.5", " 35184372088831.99"), never cut to 15 digits or written
    // with an exponent, so that it reads back to its cent; any other value as zahl.
    void betrag(double wert);
    // A 16-bit integer written directly: its number form and one blank after it.
    void ganzzahl(int16_t wert) {
        if (wert >= 0) inhalt_ += ' ';
        inhalt_ += QByteArray::number(wert);
        inhalt_ += " \r\n";
    }
    QByteArray fertig() { return std::move(inhalt_); }

private:
    // The digits of a number that is not 0.
    void zahlzeichen(double wert);
    QByteArray inhalt_;
};
