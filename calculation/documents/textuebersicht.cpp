#include "calculation/documents/textuebersicht.h"

#include "calculation/worksheet/kalkulationsdokument.h"
#include "foundation/formate.h"
#include "platform/laufzeit.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace {

const QString TEXTUEBERSICHT_ZEILENENDE = QStringLiteral("\r\n");

// An amount as the overview shows it: every digit and its sign, empty for zero.
QString textuebersicht_betrag(double wert) { return betrag_formatieren(wert, 0, 0, 0, preis_dezimalen()).trimmed(); }

// The width of the number columns: 11 characters, or where an amount of the document is wider,
// that amount and the blank before it, so that every amount stands whole.
int textuebersicht_breite(const Kalkulationsdokument& d) {
    QStringList betraege;
    for (int n = 1; n <= std::min<int>(d.Zeilenanzahl, ZEILEN_HOECHSTZAHL); ++n) {
        const Dokumentzeile& z = d.zeile(n);
        betraege << textuebersicht_betrag(z.Menge) << textuebersicht_betrag(z.EP) << textuebersicht_betrag(z.GP);
    }
    return zahlspalte_breite(11, betraege);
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
    // An amount right-aligned in its column; empty columns for zero.
    const int breite = textuebersicht_breite(d);
    const auto zahl = [breite](double wert) { return zahl_rechtsbuendig(textuebersicht_betrag(wert), breite); };
    static const QRegularExpression umbruch(QStringLiteral("\r\n|\r|\n"));
    for (int n = 1; n <= std::min<int>(d.Zeilenanzahl, ZEILEN_HOECHSTZAHL); ++n) {
        const Dokumentzeile& z = d.zeile(n);
        if (z.Zeilenart == ZA_POSITION || z.Zeilenart == ZA_ALTERNATIV) t += zahl(z.Menge) + QLatin1Char(' ');
        if (z.Zeilenart != ZA_STRICH && z.Zeilenart != ZA_DOPPELSTRICH) {
            const QStringList reihen = (z.Textwahl == 0 ? z.Langtext : z.Kurztext).split(umbruch);
            for (qsizetype r = 0; r < reihen.size(); ++r) {
                if (r > 0) t += QString(breite + 1, QLatin1Char(' '));
                t += reihen[r].leftJustified(40, QLatin1Char(' '), true) + QLatin1Char(' ');
                if (r + 1 < reihen.size()) t += e;
            }
            t += zahl(z.EP) + QLatin1Char(' ');
        }
        if (textuebersicht_mit_gp(z.Zeilenart)) t += zahl(z.GP);
        // The rules stand under the line totals.
        if (z.Zeilenart == ZA_STRICH) t += QString(2 * breite + 44, QLatin1Char(' ')) + QString(breite - 1, u'-');
        if (z.Zeilenart == ZA_DOPPELSTRICH) t += QString(2 * breite + 44, QLatin1Char(' ')) + QString(breite - 1, u'=');
        t += e;
    }
    return t;
}
