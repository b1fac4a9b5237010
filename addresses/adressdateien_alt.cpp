#include "addresses/adressdateien_alt.h"

#include "addresses/adressdatenbank.h"
#include "foundation/dateidienste.h"
#include "foundation/meldungen.h"
#include "foundation/startschritte.h"
#include "foundation/textdateien.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QDir>

void adressdatei_alt_lesen(const QString& ordner_roh, const QString& name, int16_t meldung) {
    const QString ordner = ordner_abschliessen(ordner_roh);
    const QString datei = name + QStringLiteral(".ADR");
    if (!datei_pruefen(ordner, datei, meldung)) return;
    const QString pfad = datei_finden(QDir(ordner).filePath(datei));
    QStringList zeilen;
    {
        // Read under a shared lock, so no program rewrites the file meanwhile.
        Satzdatei sperre;
        try {
            sperre.oeffnen_lesend(pfad, 1);
            sperre.lesesperre_warten();
        } catch (const Laufzeitfehler&) {
            return;  // a file that cannot be opened is passed over, as every reading error here
        }
        if (!textdatei_lesen(pfad, zeilen)) return;
        sperre.entsperren();
    }
    Zeilenleser leser(zeilen);
    QString kennung;
    leser.posten(kennung);
    if (kennung_ab(kennung, QStringLiteral("NEXARO4"))) {
        int16_t letzter = -1;
        // n + 1 entries of three lines must follow the three head lines.
        const int hoechstens = static_cast<int>((zeilen.size() - 3) / 3) - 1;
        if (!leser.anzahl(letzter, std::max(hoechstens, -1), pfad)) {
            Adresskopf.clear();
            Adresskopf_Letzter = -1;
            return;  // reported by the reader as damage of the file
        }
        leser.zahl(Adresskopf_Zweitwert);
        std::vector<AdresskopfSatz> tabelle(static_cast<size_t>(letzter) + 1);
        for (AdresskopfSatz& e : tabelle) {
            leser.text(e.Text1, 30);
            leser.text(e.Text2, 30);
            leser.ganzzahl(e.Zahl);
        }
        Adresskopf = std::move(tabelle);
        Adresskopf_Letzter = letzter;
    }
    if (!kennung_ab(kennung, QStringLiteral("NEXARO5")))
        meldung_zeigen(
            QStringLiteral("Sie arbeiten noch mit einer älteren Nexaro-Version ! Dies ist leider nicht kompatibel !"),
            MB_INFORMATION, QStringLiteral("Nexaro"));
}

int16_t adressdatei_rel_oeffnen() {
    try {
        Adressdatei_REL.schliessen();
        QString basis = trimmen(Dateinamen.Adressen);
        if (basis.isEmpty()) basis = QStringLiteral("ADRESSEN");
        const QString pfad = datei_finden(QDir(adressordner_ermitteln()).filePath(basis + QStringLiteral(".REL")));
        Adressdatei_REL.oeffnen(pfad, ADRESSSATZ_REL_LAENGE);
        Adressdatei_REL_Anzahl = Adressdatei_REL.anzahl();
        return -1;
    } catch (const Laufzeitfehler& f) {
        meldung_zeigen(QStringLiteral("Ein Fehler ist aufgetreten :\r") + f.text, MB_KRITISCH,
                       QStringLiteral("Fehler !") + zahl_text(f.nummer));
        return 0;
    }
}

void adresssatz_rel_lesen(int64_t n) {
    if (!Adressdatei_REL.offen() || n < 1) return;
    try {
        Adressdatei_REL.lesen(n, Adresssatz_REL);
    } catch (const Laufzeitfehler&) {
        // errors of this reader are passed over; the record keeps what it held
    }
}

void adressdatei_rel_schliessen() { Adressdatei_REL.schliessen(); }
