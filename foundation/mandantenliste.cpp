#include "foundation/mandantenliste.h"

#include "foundation/einstellungsspeicher.h"
#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

namespace {

QString mandantenliste_datei() { return Programmordner + QStringLiteral("ZELVO.INI"); }

const QString& mandantenabschnitt() {
    static const QString s = QStringLiteral("Mandanten");
    return s;
}

// "Mand 0", "Pfad 12": the index in the decimal form with its leading blank.
QString listenschluessel(const char* wort, int index) { return QLatin1String(wort) + zahl_text(index); }

QString vorgabe_mandant(int index) {
    if (index == 0) return QStringLiteral("FIRMA");
    if (index >= 19) return QStringLiteral("DEMO");
    return QStringLiteral("Mandant") + QString::number(index);
}

}  // namespace

void mandantenliste_lesen() {
    const QString datei = mandantenliste_datei();
    // ini_lesen shows a read error itself and gives the empty text.
    for (int i = 0; i < MANDANTEN_ANZAHL; ++i)
        Mandantenliste[i].Mandant =
            ini_lesen(mandantenabschnitt(), listenschluessel("Mand", i), vorgabe_mandant(i), datei);
    for (int i = 0; i < MANDANTEN_ANZAHL; ++i) {
        Mandantenliste[i].Basispfad =
            pfad_nativ(ini_lesen(mandantenabschnitt(), listenschluessel("Pfad", i), Programmordner, datei));
        Mandantenliste[i].Bemerkung =
            text_fest(ini_lesen(mandantenabschnitt(), listenschluessel("Name", i), QString(), datei), BEMERKUNG_LAENGE);
    }
}

bool mandantenliste_speichern() {
    const QString datei = mandantenliste_datei();
    bool alles_geschrieben = true;
    for (int i = 0; i < MANDANTEN_ANZAHL; ++i) {
        const Mandanteneintrag& e = Mandantenliste[i];
        alles_geschrieben &= ini_schreiben_ok(mandantenabschnitt(), listenschluessel("Mand", i), e.Mandant, datei);
        alles_geschrieben &= ini_schreiben_ok(mandantenabschnitt(), listenschluessel("Pfad", i), e.Basispfad, datei);
        alles_geschrieben &= ini_schreiben_ok(mandantenabschnitt(), listenschluessel("Name", i),
                                              text_fest(e.Bemerkung, BEMERKUNG_LAENGE), datei);
    }
    if (!alles_geschrieben) {
        fehler_anzeigen(QStringLiteral("Die Mandantenliste konnte nicht vollständig gespeichert werden:") +
                            QLatin1Char('\r') + pfad_nativ(datei),
                        MB_KRITISCH, QStringLiteral("Fehler !"));
    }
    return alles_geschrieben;
}
