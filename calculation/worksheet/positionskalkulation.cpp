#include "calculation/worksheet/positionskalkulation.h"

#include "calculation/worksheet/preisberechnung.h"
#include "foundation/formate.h"
#include "platform/laufzeit.h"

QString positionsfeld_text(double wert, int dezimalen) {
    return betrag_formatieren(wert, 1, 0, 0, dezimalen).trimmed();
}

QString verkaufswert_text(int kostenart, double kosten, double faktor, double stundensatz) {
    return betrag_formatieren(verkaufswert(kostenart, kosten, faktor, stundensatz), 1, 0, 0, preis_dezimalen());
}

bool position_kalkulierbar(const Dokumentzeile& z) {
    return z.Zeilenart == ZA_POSITION || z.Zeilenart == ZA_ALTERNATIV;
}

Positionsfelder positionsfelder_fuellen(const Dokumentzeile& z) {
    return {positionsfeld_text(z.Material, 2),  positionsfeld_text(z.Faktor_Material, 4),
            positionsfeld_text(z.Lager, 2),     positionsfeld_text(z.Faktor_Lager, 4),
            positionsfeld_text(z.Fremd, 2),     positionsfeld_text(z.Faktor_Fremd, 4),
            positionsfeld_text(z.Maschinen, 2), positionsfeld_text(z.Faktor_Maschinen, 4),
            positionsfeld_text(z.Lohn, 2),      positionsfeld_text(z.Faktor_Lohn, 4)};
}

bool positionsfelder_uebernehmen(Kalkulationsdokument& d, int n, const Positionsfelder& felder, const QString& info) {
    if (n < 1 || n > ZEILEN_HOECHSTZAHL) return false;
    Dokumentzeile& z = d.zeile(n);
    if (!position_kalkulierbar(z)) return false;
    double* const ziele[10] = {&z.Material,  &z.Faktor_Material,  &z.Lager, &z.Faktor_Lager, &z.Fremd, &z.Faktor_Fremd,
                               &z.Maschinen, &z.Faktor_Maschinen, &z.Lohn,  &z.Faktor_Lohn};
    for (size_t i = 0; i < felder.size(); ++i) *ziele[i] = zahl_lesen(felder[i]);
    QString notiz = info;
    notiz.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    notiz.replace(QLatin1Char('\r'), QLatin1Char(' '));
    notiz.replace(QLatin1Char('\n'), QLatin1Char(' '));
    z.Zuschlag_Prozent = notiz;
    z.EP = einheitspreis(d, z);
    return true;
}
