#include "calculation/documents/textuebersicht.h"

#include "calculation/worksheet/kalkulationsdokument.h"
#include "foundation/formate.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace {

const QString TEXTUEBERSICHT_ZEILENENDE = QStringLiteral("\r\n");

// An amount in 11 columns, right-aligned; empty columns for zero.
QString textuebersicht_zahl(double wert) {
    return (QString(11, QLatin1Char(' ')) + betrag_formatieren(wert, 0, 0, 0, preis_dezimalen())).right(11);
}

bool textuebersicht_mit_gp(int16_t art) {
    return art == ZA_POSITION || art == ZA_ALTERNATIV || art == ZA_ZWISCHENSUMME || art == ZA_MWST || art == ZA_SUMME ||
           (art >= ZA_TITELSUMME && art <= ZA_LEER);
}

}  // namespace

QString textuebersicht_bilden(const Kalkulationsdokument& d) {
    const Dokumentkopf& k = d.Kopf;
    const QString e = TEXTUEBERSICHT_ZEILENENDE;
    const QString rechts(40, QLatin1Char(' '));
    QString t;
    t += k.Anrede + e + k.Name + e + k.Name2 + e + k.Strasse + e + e;
    t += k.PLZ + QLatin1Char(' ') + k.Ort + e + e;
    if (!k.Kundennummer.trimmed().isEmpty()) t += rechts + QStringLiteral("Kundennummer:") + k.Kundennummer;
    t += e;
    t += rechts + QStringLiteral("Nummer      :") + k.Dokumentnummer + e + e;
    t += k.Objekt + e + k.Projekt + e + e;
    static const QRegularExpression umbruch(QStringLiteral("\r\n|\r|\n"));
    for (int n = 1; n <= std::min<int>(d.Zeilenanzahl, ZEILEN_HOECHSTZAHL); ++n) {
        const Dokumentzeile& z = d.zeile(n);
        if (z.Zeilenart == ZA_POSITION || z.Zeilenart == ZA_ALTERNATIV)
            t += textuebersicht_zahl(z.Menge) + QLatin1Char(' ');
        if (z.Zeilenart != ZA_STRICH && z.Zeilenart != ZA_DOPPELSTRICH) {
            const QStringList reihen = (z.Textwahl == 0 ? z.Langtext : z.Kurztext).split(umbruch);
            for (qsizetype r = 0; r < reihen.size(); ++r) {
                if (r > 0) t += QString(12, QLatin1Char(' '));
                t += reihen[r].leftJustified(40, QLatin1Char(' '), true) + QLatin1Char(' ');
                if (r + 1 < reihen.size()) t += e;
            }
            t += textuebersicht_zahl(z.EP) + QLatin1Char(' ');
        }
        if (textuebersicht_mit_gp(z.Zeilenart)) t += textuebersicht_zahl(z.GP);
        if (z.Zeilenart == ZA_STRICH) t += QString(66, QLatin1Char(' ')) + QStringLiteral("----------");
        if (z.Zeilenart == ZA_DOPPELSTRICH) t += QString(66, QLatin1Char(' ')) + QStringLiteral("==========");
        t += e;
    }
    return t;
}
