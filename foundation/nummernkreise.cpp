#include "foundation/nummernkreise.h"

#include "foundation/einstellungsgruppen.h"
#include "foundation/einstellungsspeicher.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "platform/inidatei.h"
#include "platform/meldung.h"
#include "platform/laufzeit.h"

#include <algorithm>
#include <limits>

namespace {

QString nummernabschnitt(const QString& vorsatz) { return vorsatz + QStringLiteral("Nummern"); }

int32_t nummer_lesen(const QString& abschnitt, const QString& schluessel, const QString& datei) {
    constexpr double vorgabe = 1;
    return einstellung_ganzzahl32(ini_zahl_lesen(abschnitt, schluessel, zahl_text(vorgabe), datei), vorgabe, abschnitt,
                                  schluessel);
}

}  // namespace

QString rechnungsschluessel(int art) { return QStringLiteral("Rechnung(") + zahl_text(art) + QLatin1Char(')'); }

void nummern_lesen(const QString& vorsatz) {
    const QString datei = mandantendatei_pfad();
    const QString abschnitt = nummernabschnitt(vorsatz);
    Nummernkreise.Beleg = nummer_lesen(abschnitt, QStringLiteral("Beleg"), datei);
    Nummernkreise.KD = nummer_lesen(abschnitt, QStringLiteral("KD"), datei);
    for (int i = 0; i <= DOKUMENTARTEN_LETZTE; ++i)
        Nummernkreise.Rechnung[static_cast<size_t>(i)] = nummer_lesen(abschnitt, rechnungsschluessel(i), datei);
}

bool nummern_speichern() {
    if (Mandantenkontext.Mandantendatei.isEmpty()) return true;
    warten_beginnen();
    const QString abschnitt = nummernabschnitt(Abschnittsvorsatz());
    QList<Profilwert> werte{{abschnitt, QStringLiteral("Beleg"), zahl_text(Nummernkreise.Beleg)},
                            {abschnitt, QStringLiteral("KD"), zahl_text(Nummernkreise.KD)}};
    for (int i = 0; i <= DOKUMENTARTEN_LETZTE; ++i)
        werte.append({abschnitt, rechnungsschluessel(i), zahl_text(Nummernkreise.Rechnung[static_cast<size_t>(i)])});
    const QString datei = mandantendatei_pfad();
    const Speicherergebnis ergebnis =
        speicherergebnis_aus(profil_schreiben_mehrere(datei, werte), datei, static_cast<int>(werte.size()));
    warten_beenden();
    einstellungen_schreibfehler_melden(ergebnis);
    return ergebnis.ok();
}

std::optional<int32_t> dokumentnummer_ziehen(int art) {
    if (art < 0 || art > DOKUMENTARTEN_LETZTE) return std::nullopt;
    int32_t& naechste = Nummernkreise.Rechnung[static_cast<size_t>(art)];
    if (Mandantenkontext.Mandantendatei.isEmpty()) {
        if (naechste >= std::numeric_limits<int32_t>::max()) return std::nullopt;
        return naechste++;
    }
    const QString datei = mandantendatei_pfad();
    const std::optional<qint64> gezogen = profil_zaehler_ziehen(
        datei, nummernabschnitt(Abschnittsvorsatz()), rechnungsschluessel(art), 1, std::numeric_limits<int32_t>::max());
    if (!gezogen) {
        meldung_zeigen(QStringLiteral("Die nächste Dokumentnummer konnte nicht vergeben werden: die Datei ") + datei +
                           QStringLiteral(" ist nicht beschreibbar."),
                       MB_KRITISCH, QStringLiteral("Fehler !"));
        return std::nullopt;
    }
    naechste = static_cast<int32_t>(*gezogen + 1);
    return static_cast<int32_t>(*gezogen);
}

bool dokumentnummer_vermerken(int art, const QString& nummer) {
    if (art < 0 || art > DOKUMENTARTEN_LETZTE) return true;
    bool zahl = false;
    const qint64 n = nummer.trimmed().toLongLong(&zahl);
    if (!zahl || n < 1 || n >= std::numeric_limits<int32_t>::max()) return true;
    int32_t& naechste = Nummernkreise.Rechnung[static_cast<size_t>(art)];
    if (Mandantenkontext.Mandantendatei.isEmpty()) {
        naechste = std::max(naechste, static_cast<int32_t>(n + 1));
        return true;
    }
    const QString datei = mandantendatei_pfad();
    const std::optional<qint64> stand =
        profil_zaehler_anheben(datei, nummernabschnitt(Abschnittsvorsatz()), rechnungsschluessel(art), 1, n + 1);
    if (!stand) {
        meldung_zeigen(QStringLiteral("Die Dokumentnummer") + zahl_text(static_cast<double>(n)) +
                           QStringLiteral(" konnte nicht als vergeben vermerkt werden: die Datei ") + datei +
                           QStringLiteral(" ist nicht beschreibbar."),
                       MB_KRITISCH, QStringLiteral("Fehler !"));
        return false;
    }
    naechste = static_cast<int32_t>(std::clamp<qint64>(*stand, 1, std::numeric_limits<int32_t>::max()));
    return true;
}
