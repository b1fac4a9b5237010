/*
 * Turns failures of the settings store into message boxes and gives the number readers a fallback.
 * The two conversion functions catch an overflow, report it with section, key and value through
 * the shared error box, and return the default. The write report works from a collected result, so
 * many refused keys end in one box.
 */
#include "foundation/einstellungsfehler.h"

#include "foundation/meldungen.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

void einstellungsfehler_zeigen(int nummer, const QString& fehlertext_, const QString& zusatz) {
    fehler_setzen(nummer, fehlertext_);
    QString text =
        QStringLiteral("Ein Fehler ist aufgetreten ! Nr.:") + zahl_text(nummer) + QLatin1Char('\r') + fehlertext_;
    if (!zusatz.isEmpty()) text += QLatin1Char('\r') + zusatz;
    fehler_anzeigen(text, 0, QStringLiteral("Fehler !") + zahl_text(nummer));
}

void einstellungsueberlauf_melden(const Laufzeitfehler& f, const QString& abschnitt, const QString& schluessel,
                                  const QString& wert) {
    einstellungsfehler_zeigen(
        f.nummer, f.text,
        QLatin1Char('[') + abschnitt + QStringLiteral("] ") + schluessel + QStringLiteral(" =") + wert);
}

void einstellungen_schreibfehler_melden(const Speicherergebnis& ergebnis) {
    // Checked apart from ok(): keys changed elsewhere are told even when no file refused a write,
    // and both boxes can appear in turn.
    if (!ergebnis.anderswo_geaendert.isEmpty())
        meldung_zeigen(QStringLiteral("Diese Einstellungen wurden inzwischen an einem anderen Arbeitsplatz geändert "
                                      "und nicht überschrieben: ") +
                           ergebnis.anderswo_geaendert.join(QStringLiteral(", ")),
                       MB_INFORMATION, QStringLiteral("Einstellungen"));
    if (ergebnis.ok()) return;
    // Reported as the old path/file access error, with the files concerned; the error
    // being reported is not set, so no "(keine Zugriffsberechtigung)" follows the names.
    constexpr int nummer = 75;
    const QString text = QStringLiteral("Ein Fehler ist aufgetreten ! Nr.:") + zahl_text(nummer) + QLatin1Char('\r') +
                         fehlertext(nummer) + QLatin1Char('\r') +
                         QStringLiteral("Die Einstellungen wurden nicht gespeichert: ") +
                         ergebnis.abgelehnte_dateien.join(QStringLiteral(", "));
    fehler_anzeigen(text, 0, QStringLiteral("Fehler !") + zahl_text(nummer));
}

int16_t einstellung_ganzzahl16(double wert, double vorgabe, const QString& abschnitt, const QString& schluessel) {
    try {
        return ganzzahl16(wert);
    } catch (const Laufzeitfehler& f) {
        einstellungsueberlauf_melden(f, abschnitt, schluessel, zahl_text(wert));
        // Stands outside the try, so the default itself must fit 16 bits; a stored 40000 with
        // default -1 gives the box and then -1.
        return ganzzahl16(vorgabe);
    }
}

int32_t einstellung_ganzzahl32(double wert, double vorgabe, const QString& abschnitt, const QString& schluessel) {
    try {
        return ganzzahl32(wert);
    } catch (const Laufzeitfehler& f) {
        einstellungsueberlauf_melden(f, abschnitt, schluessel, zahl_text(wert));
        // The same path with the limits of 32 bits: 40000 passes here, 3000000000 gives the
        // default.
        return ganzzahl32(vorgabe);
    }
}
