#include "letters/windows/briefablauf.h"

#include "foundation/mandantenkontext.h"
#include "foundation/startschritte.h"
#include "foundation/windows/begleitmodul.h"
#include "platform/meldung.h"

#include <QStringList>

namespace briefprogramm {

bool brief_sichern(QObject* fenster) {
    if (Briefdokument.Briefdatei.isEmpty()) return brief_speichern_unter(fenster);
    QString name = Briefdokument.Briefdatei;
    if (!brief_speichern(name)) return false;
    Briefdokument.Briefdatei = name;
    Briefdokument.Dokument_gespeichert = -1;
    return true;
}

bool brief_speichern_unter(QObject* fenster) {
    const QString gewaehlt =
        dateiauswahl_zeigen(fenster, 15, 2, Mandantenkontext.Mandantenordner + Briefdokument.Briefdatei);
    if (gewaehlt.isEmpty()) return false;
    QString pfad = briefpfad(gewaehlt);
    if (pfad.isEmpty()) {
        meldung_zeigen(QStringLiteral("Der Name \"%1\" führt aus dem Mandantenordner hinaus.").arg(gewaehlt),
                       MB_OK + MB_KRITISCH, QStringLiteral("Scrivano"));
        return false;
    }
    if (!brief_speichern(pfad)) return false;
    Briefdokument.Briefdatei = pfad;
    fenstertitel_setzen();
    Briefanzeige_aktuell.texte_anzeigen();
    Briefdokument.Dokument_gespeichert = -1;
    return true;
}

bool brief_oeffnen(QObject* fenster) {
    // A changed letter is offered for storing before another one replaces it.
    if (!brief_speicherfrage(fenster, true)) return false;
    const QString gewaehlt =
        dateiauswahl_zeigen(fenster, 15, 1, Mandantenkontext.Mandantenordner + Briefdokument.Briefdatei);
    if (gewaehlt.isEmpty()) {
        // The letter stays, but no longer under its name: its next store asks for one.
        Briefdokument.Briefdatei.clear();
        return false;
    }
    QString pfad = briefpfad(gewaehlt);
    if (pfad.isEmpty()) return false;
    // Read into a copy first: a file that is no letter or a damaged one leaves the letter
    // on the worksheet as it was, with its own name.
    const BriefdokumentSatz vorher = Briefdokument;
    brief_leeren();
    if (!brief_laden(pfad)) {
        Briefdokument = vorher;
        Briefanzeige_aktuell.kopf_anzeigen();
        return false;
    }
    Briefdokument.Briefdatei = pfad;
    Briefanzeige_aktuell.kopf_anzeigen();
    Briefanzeige_aktuell.texte_anzeigen();
    Briefdokument.Dokument_gespeichert = -1;
    fenstertitel_setzen();
    return true;
}

bool brief_speicherfrage(QObject* fenster, bool mit_abbrechen) {
    if (Briefdokument.Dokument_gespeichert != 0) return true;
    const int antwort =
        meldung_zeigen(QStringLiteral("Wollen Sie dieses Dokument abspeichern ?"),
                       (mit_abbrechen ? MB_JANEINABBRECHEN : MB_JANEIN) + MB_FRAGE, QStringLiteral("Scrivano"));
    if (antwort == ANTWORT_NEIN) return true;
    if (antwort != ANTWORT_JA) return false;
    return brief_sichern(fenster);
}

void brieffenster_schliessen(int16_t nummer) {
    QStringList namen;
    if (nummer != 58) namen << QStringLiteral("Form330");
    if (nummer != 94) namen << QStringLiteral("Form94");
    if (nummer != 87) namen << QStringLiteral("Form87a");
    grundlage::begleitfenster_schliessen(namen);
}

}  // namespace briefprogramm
