/*
 * Changes all lines of a document in one pass and supplies the input rules and the question for
 * the values asked beforehand. Each command walks the lines from 1 to Zeilenanzahl.
 * Dokument_gespeichert is reset only when the document handed in is Dokument itself, so work on
 * another one leaves that flag alone.
 */
#include "calculation/worksheet/dokumentweit.h"

#include "calculation/worksheet/positionskalkulation.h"
#include "calculation/worksheet/preisberechnung.h"
#include "calculation/worksheet/zeilenbefehle.h"
#include "platform/laufzeit.h"

Zahlregel faktorregel() {
    return {FAKTOR_MINDESTSTELLEN, BETRAG_HOECHSTENS, true,
            QStringLiteral("Ein Faktor hat höchstens %1 Nachkommastellen ...").arg(FAKTOR_MINDESTSTELLEN),
            QStringLiteral("Ein Faktor ist höchstens 99.999.999,99 ...")};
}

// The sign is allowed, so the same box takes 5 as a surcharge and -5 as a reduction.
Zahlregel prozentregel() {
    return {FAKTOR_MINDESTSTELLEN, BETRAG_HOECHSTENS, true,
            QStringLiteral("Ein Zu-/Abschlag hat höchstens %1 Nachkommastellen ...").arg(FAKTOR_MINDESTSTELLEN),
            QStringLiteral("Ein Zu-/Abschlag ist höchstens 99.999.999,99 % ...")};
}

QString faktorfrage(int art) {
    // Same order as the factor fields in einheitlichen_faktor_setzen; art 4 asks for the
    // "Lohnfaktor".
    static const char* const namen[] = {"Materialfaktor", "Lagerfaktor", "Fremdleistungsfaktor", "Maschinenfaktor",
                                        "Lohnfaktor"};
    if (art < 0 || art > 4) return {};
    return QStringLiteral("Geben Sie bitte Ihren ") + QString::fromUtf8(namen[art]) +
           QStringLiteral(" für das komplette Angebot an (Beispiel 1,24):");
}

QString einheitlichen_faktor_setzen(Kalkulationsdokument& d, int art, double faktor) {
    if (art < 0 || art > 4) return {};
    // The change is written against k, the document the limit check hands in, and must not touch d
    // directly.
    QString grenze = zeilen_in_grenzen_aendern(d, [art, faktor](Kalkulationsdokument& k) {
        for (int n = 1; n <= k.Zeilenanzahl; ++n) {
            Dokumentzeile& z = k.zeile(n);
            if (z.Zeilenart == ZA_POSITION || z.Zeilenart == ZA_ALTERNATIV) {
                double* felder[] = {&z.Faktor_Material, &z.Faktor_Lager, &z.Faktor_Fremd, &z.Faktor_Maschinen,
                                    &z.Faktor_Lohn};
                *felder[art] = faktor;
                // The unit price has to be set before zeile_berechnen below, which runs for every
                // line, sums included.
                z.EP = kostenpreis(k, z);
            }
            zeile_berechnen(k, n);
        }
    });
    if (!grenze.isEmpty()) return grenze;
    // Reached only when the limits held, so a refused factor does not mark the document as
    // changed.
    if (&d == &Dokument) Dokument_gespeichert = 0;
    return {};
}

void positionen_durchnummerieren(Kalkulationsdokument& d) {
    // Counts labels given, not lines: positions priced 12, 0 and 8 get 1, their old label, and 2.
    int k = 1;
    for (int n = 1; n <= d.Zeilenanzahl; ++n) {
        Dokumentzeile& z = d.zeile(n);
        if ((z.Zeilenart == ZA_POSITION || z.Zeilenart == ZA_ALTERNATIV) && z.EP > 0)
            z.Position = zahl_text(k++) + QStringLiteral(".)");
    }
    // The labels are stored with the document: closing without storing must not lose them.
    if (&d == &Dokument) Dokument_gespeichert = 0;
}

void textwahl_alle_setzen(Kalkulationsdokument& d, int16_t wahl) {
    for (int n = 1; n <= d.Zeilenanzahl; ++n) d.zeile(n).Textwahl = wahl;
    if (&d == &Dokument) Dokument_gespeichert = 0;
}
