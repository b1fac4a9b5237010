#include "calculation/documents/textdateischreiber.h"

#include "platform/codepage.h"
#include "platform/geld.h"
#include "platform/laufzeit.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

// The digits of the old Str conversion: at most 15 significant digits, no zero before
// the point, the exponent form ("1E+20", "1.5E-05") outside 1E-4 up to 1E15. Built from
// the shortest exact digits; a value that needs more than 15 goes the rounding way.
void Textdateischreiber::zahlzeichen(double wert) {
    char puffer[64];
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::scientific);
    const char* p = puffer;
    const char* ende = r.ptr;
    bool negativ = false;
    if (*p == '-') {
        negativ = true;
        ++p;
    }
    char ziffern[32];
    int anzahl = 0;
    for (; p < ende && *p != 'e'; ++p)
        if (*p != '.' && anzahl < 31) ziffern[anzahl++] = *p;
    int exponent = 0;
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), ende, exponent);
    // Subnormal values carry fewer digits than the rounding to 15 shows.
    if (anzahl > 15 || std::fabs(wert) < std::numeric_limits<double>::min()) {
        std::snprintf(puffer, sizeof puffer, "%.15G", wert);
        const char* q = puffer;
        if (wert > 0) inhalt_ += ' ';
        if (q[0] == '-') {
            inhalt_ += '-';
            ++q;
        }
        if (q[0] == '0' && q[1] == '.') ++q;
        inhalt_ += q;
        return;
    }
    inhalt_ += negativ ? '-' : ' ';
    if (exponent < -4 || exponent >= 15) {
        inhalt_ += ziffern[0];
        if (anzahl > 1) {
            inhalt_ += '.';
            inhalt_.append(ziffern + 1, anzahl - 1);
        }
        inhalt_ += exponent < 0 ? "E-" : "E+";
        const int betrag = exponent < 0 ? -exponent : exponent;
        if (betrag < 10) inhalt_ += '0';
        inhalt_ += QByteArray::number(betrag);
    } else if (exponent >= 0) {
        const int vor = exponent + 1;
        inhalt_.append(ziffern, std::min(anzahl, vor));
        for (int i = anzahl; i < vor; ++i) inhalt_ += '0';
        if (anzahl > vor) {
            inhalt_ += '.';
            inhalt_.append(ziffern + vor, anzahl - vor);
        }
    } else {
        inhalt_ += '.';
        for (int i = 1; i < -exponent; ++i) inhalt_ += '0';
        inhalt_.append(ziffern, anzahl);
    }
}

void Textdateischreiber::betrag(double wert) {
    // An amount of whole cents is written from its cents, never cut to 15 digits; any other
    // number as the runtime writes it.
    const Geld g = Geld::aus_wert(wert);
    if (wert == 0.0 || !std::isfinite(wert) || std::fabs(wert) >= 1e15 || g.wert() != wert) {
        zahl(wert);
        return;
    }
    inhalt_ += g.zahlform().toLatin1();
    inhalt_ += "\r\n";
}
