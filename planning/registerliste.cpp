/*
 * Holds the parts of the register code that do not depend on the record type: the yearly factor,
 * the owner key of a list, the check of the count line, the error box and the date conversion. The
 * templates in the header call the key and the count check while loading.
 */
#include "planning/registerliste.h"

#include "foundation/dateidienste.h"
#include "foundation/formate.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/nebendateilader.h"
#include "foundation/textdateien.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "platform/sperrdatei.h"

#include <QFileInfo>
#include <QSet>

#include <cmath>

double zahlperiode_faktor(int periode) {
    // The order follows Zahlperiodentexte: 100 per "Viertel-Jahr", code 5, gives 100 * 4 = 400 a
    // year.
    static constexpr std::array<double, ZAHLPERIODEN> faktoren = {1, 12, 52, 365, 2, 4};
    return zahlperiode_gueltig(periode) ? faktoren[size_t(periode)] : 0;
}

QString register_herkunft(const QString& ordner, const QString& name) {
    // Folder and file name are put in upper case, so a different spelling of the same path does
    // not make register_zuordnen empty the list.
    return Mandantenkontext.Mandantenordner + QLatin1Char('|') + ordner_abschliessen(pfad_nativ(ordner)).toUpper() +
           name.toUpper();
}

bool registeranzahl_lesen(Zeilenleser& leser, int hoechstens, const QString& pfad, int16_t& anzahl) {
    QString zeile;
    if (!leser.zeile(zeile)) {
        nebendatei_unlesbar(pfad, QStringLiteral("Die Zeile der Anzahl fehlt."));
        return false;
    }
    const double wert = std::nearbyint(zahl_lesen(zeile));
    // The range is checked before the cast to int16_t and before the count is used as a slot
    // index. The negated form also rejects a value that is not a number.
    if (!(wert >= 0 && wert <= hoechstens)) {
        nebendatei_unlesbar(pfad, QStringLiteral("Zeile 2:") + zahl_text(wert) +
                                      QStringLiteral(" Einträge, höchstens ") + QString::number(hoechstens) +
                                      QStringLiteral(" sind möglich"));
        return false;
    }
    anzahl = int16_t(wert);
    return true;
}

void registerdatei_fehler_melden(const QString& ziel, const QString& fehler, const QString& titel) {
    constexpr int nummer = 75;
    QString text = QStringLiteral("Ein Fehler ist aufgetreten !") + QLatin1Char('\r') + fehlertext(nummer) +
                   QLatin1Char('\r') + QStringLiteral("Die Datei ") + ziel +
                   QStringLiteral(" wurde nicht gespeichert.");
    if (!fehler.isEmpty()) text += QLatin1Char(' ') + fehler;
    fehler_anzeigen(text, MB_KRITISCH, titel + QStringLiteral(": Fehler !") + zahl_text(nummer));
}

QString registerdatum_text(double tag) {
    // Day numbers of the years 100 to 9999; anything else (a foreign file) shows no date.
    if (!(tag >= -657434 && tag < 2958466)) return {};
    // Rounding down drops a time of day, before day 0 as well: -1.5 becomes day -2.
    return datum_aus_tagnummer(int64_t(std::floor(tag))).toString(QStringLiteral("dd.MM.yyyy"));
}

bool registerdatum_lesen(const QString& text, double& tag) {
    const QDate d = datum_lesen(text);
    // On failure tag keeps its former value.
    if (!d.isValid()) return false;
    tag = double(tagnummer(d));
    return true;
}
