#include "foundation/uebergabetexte.h"

#include "foundation/globale.h"
#include "platform/codepage.h"
#include "platform/dateien.h"
#include "platform/meldung.h"

int16_t uebergabetext_lesen(int16_t kurztext) {
    // Empty first, so that a missing file leaves no lines of an earlier hand-over.
    Uebergabetexte = QStringList(UEBERGABETEXTE_MAX + 1);
    const QString name = kurztext != 0 ? QStringLiteral("kurztext.txt") : QStringLiteral("langtext.txt");
    // The writers replace the file whole, so one read sees one hand-over. It lies in the
    // suite's per-user folder, which no other user can write to; a link there is not read.
    QByteArray inhalt;
    if (!eigene_datei_lesen(windowsordner_ermitteln() + name, inhalt)) return 0;

    int anzahl = 0;
    qsizetype anfang = 0;
    const qsizetype n = inhalt.size();
    while (anfang < n) {
        // A line ends at CR (with or without LF) or at a bare LF.
        qsizetype ende = anfang;
        while (ende < n && inhalt[ende] != '\r' && inhalt[ende] != '\n') ++ende;
        ++anzahl;
        if (anzahl <= UEBERGABETEXTE_GRENZE) {
            const QString zeile = ansi_nach_text(inhalt.constData() + anfang, ende - anfang);
            if (anzahl < Uebergabetexte.size())
                Uebergabetexte[anzahl] = zeile;
            else
                Uebergabetexte.append(zeile);
        }
        if (ende < n && inhalt[ende] == '\r') ++ende;
        if (ende < n && inhalt[ende] == '\n') ++ende;
        anfang = ende;
    }
    if (anzahl > UEBERGABETEXTE_GRENZE) {
        meldung_zeigen(QStringLiteral("Der übergebene Text hat ") + QString::number(anzahl) +
                           QStringLiteral(" Zeilen, übernommen werden nur die ersten ") +
                           QString::number(UEBERGABETEXTE_GRENZE) + QStringLiteral(" !"),
                       MB_AUSRUF, QStringLiteral("Übergabe"));
        return UEBERGABETEXTE_GRENZE;
    }
    return static_cast<int16_t>(anzahl);
}
