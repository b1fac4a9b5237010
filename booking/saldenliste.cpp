/*
 * Puts the rebuild of the balances behind a user right and turns the class-range dialog's input
 * into the state the print reads. Both period texts pass through druckdatum_lesen, and the shared
 * print state is written only after both have been accepted.
 */
#include "booking/saldenliste.h"

#include "books/salden.h"
#include "foundation/druckeinstellungen.h"
#include "foundation/meldungen.h"
#include "foundation/zugriffscodes.h"
#include "platform/meldung.h"
#include "printing/druckmodul.h"

#include <QDate>
#include <QStringList>

namespace {
// The trial-balance right of the user's rights.
constexpr int SALDENLISTE_RECHT = 2;

// Takes one or two digits; the length limit keeps toInt far from overflow. On false wert is
// unchanged.
bool saldenliste_zahlteil(const QString& teil, int& wert) {
    if (teil.isEmpty() || teil.size() > 2) return false;
    for (QChar c : teil)
        if (!c.isDigit()) return false;
    wert = teil.toInt();
    return true;
}
}  // namespace

bool saldenliste_berechnen(int16_t& klasse, QObject* form) {
    if (!recht_vorhanden(SALDENLISTE_RECHT)) {
        kein_zugriff_anzeigen();
        return false;
    }
    const bool ok = salden_aufbauen();
    // Runs after the rebuild so that it can show new totals, and also when the rebuild failed;
    // only the rebuild decides the result.
    saldenliste_fuellen(klasse, form);
    return ok;
}

bool druckdatum_lesen(const QString& text, int16_t& tag, int16_t& monat) {
    QString t = text.trimmed();
    // A comma serves as the point: "1,3" becomes "1.3" and gives day 1, month 3.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    const QStringList teile = t.split(QLatin1Char('.'));
    int d = 0, m = 0;
    if (teile.size() != 2 || !saldenliste_zahlteil(teile[0], d) || !saldenliste_zahlteil(teile[1], m)) return false;
    // A leap year, so that 29.02 is a day of the period in every year.
    if (!QDate(2000, m, d).isValid()) return false;
    tag = static_cast<int16_t>(d);
    monat = static_cast<int16_t>(m);
    return true;
}

bool druckklassen_uebernehmen(int von_klasse, int bis_klasse, const QString& von_datum, const QString& bis_datum) {
    int16_t vt = 0, vm = 0, bt = 0, bm = 0;
    if (!druckdatum_lesen(von_datum, vt, vm) || !druckdatum_lesen(bis_datum, bt, bm)) {
        fehler_anzeigen(QStringLiteral("Falsches Datum ! Dieses Datum existiert nicht !"), MB_AUSRUF,
                        QStringLiteral("Kontenklasse drucken"));
        return false;
    }
    // Each end is limited on its own: 12 becomes 9 and -1 becomes 0.
    druckklasse_von = static_cast<int16_t>(std::clamp(von_klasse, 0, 9));
    druckklasse_bis = static_cast<int16_t>(std::clamp(bis_klasse, 0, 9));
    DruckLayout.Von_Tag = vt;
    DruckLayout.Von_Monat = vm;
    DruckLayout.Bis_Tag = bt;
    DruckLayout.Bis_Monat = bm;
    return true;
}
