#include "booking/buchungslogik.h"

bool buchungsbetrag_lesen(const QString& text, double& betrag)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    int i = 0;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        ++i;
    int ziffern = 0, punkte = 0;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            ++ziffern;
        else if (c == QLatin1Char('.') && punkte == 0)
            ++punkte;
        else
            return false;
    }
    if (ziffern == 0)
        return false;
    bool ok = false;
    const double wert = t.toDouble(&ok);
    if (!ok)
        return false;
    betrag = wert;
    return true;
}
