#include "printing/textumbruch.h"

#include <algorithm>

QStringList druck_text_umbrechen(const QString& text, const Druckschrift& f, double breite) {
    const Schriftmetrik& m = schriftmetrik();
    breite = std::max(breite, 567.0);  // margins that leave no room still give a line of a centimetre
    QString normal = text;
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normal.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList zeilen;
    for (const QString& absatz : normal.split(QLatin1Char('\n'))) {
        QString rest = absatz;
        while (m.textbreite(f, rest) > breite && rest.size() > 1) {
            // The longest head of the rest that fits; then back to its last blank.
            qsizetype passt = 1;
            qsizetype unten = 1, oben = rest.size() - 1;
            while (unten <= oben) {
                const qsizetype mitte = (unten + oben) / 2;
                if (m.textbreite(f, rest.left(mitte)) <= breite) {
                    passt = mitte;
                    unten = mitte + 1;
                } else {
                    oben = mitte - 1;
                }
            }
            // The last blank within it, or after the last hyphen inside a word.
            qsizetype schnitt = passt;
            const qsizetype blank = rest.lastIndexOf(QLatin1Char(' '), passt);
            qsizetype strich = rest.lastIndexOf(QLatin1Char('-'), passt - 1);
            while (strich > 0 && rest.at(strich - 1) == QLatin1Char(' '))
                strich = rest.lastIndexOf(QLatin1Char('-'), strich - 1);
            if (strich > 0 && strich + 1 > blank)
                schnitt = strich + 1;
            else if (blank > 0)
                schnitt = blank;
            QString kopf = rest.left(schnitt);
            while (kopf.endsWith(QLatin1Char(' '))) kopf.chop(1);
            zeilen.append(kopf);
            rest = rest.mid(schnitt);
            while (rest.startsWith(QLatin1Char(' '))) rest.remove(0, 1);
        }
        zeilen.append(rest);
    }
    return zeilen;
}
