#include "calculation/worksheet/positionskalkulation.h"

#include "calculation/worksheet/preisberechnung.h"
#include "calculation/worksheet/zeilenbefehle.h"
#include "foundation/formate.h"

#include <algorithm>

QString positionsfeld_text(double wert, int dezimalen) {
    return betrag_formatieren(wert, 1, 0, 0, dezimalen).trimmed();
}

QString kostenfeld_text(double wert, int mindestens, bool null_zeigen) {
    return betrag_formatieren(wert, 1, null_zeigen ? -1 : 0, 0, std::max(mindestens, dezimalstellen(wert))).trimmed();
}

int kostenfeld_stellen(double geladen) { return std::max(FAKTOR_MINDESTSTELLEN, dezimalstellen(geladen)); }

QString verkaufswert_text(int kostenart, double kosten, double faktor, double stundensatz) {
    return betrag_formatieren(verkaufswert(kostenart, kosten, faktor, stundensatz), 1, 0, 0, preis_dezimalen());
}

QString positionsfeld_anzeige(const Dokumentzeile& z, int feld) {
    return kostenfeld_text(z.*Positionskostenfelder[static_cast<size_t>(feld)],
                           feld % 2 == 0 ? KOSTEN_MINDESTSTELLEN : FAKTOR_MINDESTSTELLEN);
}

QString positionsnotiz(const QString& text) {
    QString notiz = text;
    notiz.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    notiz.replace(QLatin1Char('\r'), QLatin1Char(' '));
    notiz.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return notiz;
}

namespace {

// Line n with what the value changed in it and the unit price of its costs.
Dokumentzeile position_mit_wert(const Kalkulationsdokument& d, int n, const Dokumentzeile& wert) {
    Dokumentzeile z = d.zeile(n);
    for (double Dokumentzeile::*feld : Positionskostenfelder) z.*feld = wert.*feld;
    if (wert.Zuschlag_Prozent != z.Zuschlag_Prozent) z.Zuschlag_Prozent = positionsnotiz(wert.Zuschlag_Prozent);
    z.EP = einheitspreis(d, z);
    return z;
}

bool position_zeile(int n) { return n >= 1 && n <= ZEILEN_HOECHSTZAHL; }

}  // namespace

std::optional<QString> position_pruefen(const Kalkulationsdokument& d, int n, const Dokumentzeile& wert) {
    if (!position_zeile(n)) return std::nullopt;
    const Dokumentzeile z = position_mit_wert(d, n, wert);
    return eingabe_pruefen(d, Eingabezeile{z, Preisherkunft::Gespeichert});
}

bool position_uebernehmen(Kalkulationsdokument& d, int n, const Dokumentzeile& wert) {
    if (!position_zeile(n) || !position_kalkulierbar(d.zeile(n)) || position_pruefen(d, n, wert)) return false;
    const Dokumentzeile z = position_mit_wert(d, n, wert);
    if (z == d.zeile(n)) return false;
    d.zeile(n) = z;
    return true;
}

QString Faktorfeld::text(bool null_zeigen) const {
    return wert ? kostenfeld_text(*wert, FAKTOR_MINDESTSTELLEN, null_zeigen) : QString();
}
