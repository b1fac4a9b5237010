#include "books/buecherports.h"
#include "books/dauerbuchungen.h"

#include "books/buecherdateien.h"
#include "books/nebendateien.h"
#include "books/termine.h"
#include "foundation/formate.h"
#include "foundation/globale.h"
#include "foundation/zugriffscodes.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QFileInfo>

#include <algorithm>
#include <vector>

QDate naechste_faelligkeit(const QDate& datum, int16_t intervallart) {
    if (!datum.isValid()) return {};
    int monate = 0;
    switch (intervallart) {
    case 0: return datum.addDays(1);
    case 1: return datum.addDays(7);
    case 2: return datum.addDays(14);
    case 3: monate = 1; break;
    case 4: monate = 3; break;
    case 5: monate = 6; break;
    default: monate = 12; break;
    }
    // QDate::addMonths keeps the day where the target month has it, else its last day.
    return datum.addMonths(monate);
}

namespace {
bool dauerbuchungslauf_laeuft = false;

// The records of the open year's journal: a booking window that posted has added some.
int64_t dauerbuchung_journalsaetze() {
    const QFileInfo journal(datei_finden(jahresordner() + QStringLiteral("FJOURNAL.KON")));
    return journal.exists() ? journal.size() / JOURNALSATZ_LAENGE : 0;
}
}  // namespace

bool dauerbuchungslauf_aktiv() { return dauerbuchungslauf_laeuft; }

void dauerbuchungen_ausfuehren() { dauerbuchungen_ausfuehren(QDateTime::currentDateTime()); }

void dauerbuchungen_ausfuehren(const QDateTime& jetzt) {
    if (dauerbuchungslauf_laeuft || !Buecherports.dauerbuchungsfenster || !recht_vorhanden(1)) return;
    // The booking window is modal: the timer's next checks come while it is open.
    dauerbuchungslauf_laeuft = true;
    struct Laufende {
        ~Laufende() { dauerbuchungslauf_laeuft = false; }
    } laufende;
    // The entries as the run found them: each change puts the list in memory anew.
    const int anzahl = std::clamp<int>(Dauerbuchungen_Anzahl, 0, DAUERBUCHUNGEN_MAX);
    const std::vector<DauerbuchungSatz> eintraege(Dauerbuchungsliste.begin() + 1,
                                                  Dauerbuchungsliste.begin() + anzahl + 1);
    for (const DauerbuchungSatz& s : eintraege) {
        const QDate faellig = datum_aus_tagzahl(s.Faelligkeit);
        if (!faellig.isValid() || !(QDateTime(faellig, QTime(0, 0)) < jetzt)) continue;
        Dauerbuchungsvorschlag v;
        v.Text1 = text_fest(s.Beleg, 9);
        v.Text2 = faellig.toString(QStringLiteral("dd.MM"));
        v.Kombo3 = text_fest(s.Soll, 5);
        v.Kombo4 = text_fest(s.Haben, 5);
        v.Text5 = betrag_formatieren(static_cast<const double&>(s.Betrag), 1, 0, 0, 2);
        v.Text6 = text_fest(s.Text1, 40);
        v.Text7 = text_fest(s.Text2, 40);
        v.Text8 = text_fest(s.Text3, 40);
        const int64_t gebucht_vorher = dauerbuchung_journalsaetze();
        ModalerDialog = -1;
        Buecherports.dauerbuchungsfenster(v);
        ModalerDialog = 0;
        // An entry the user did not post moves on only when the user says so; otherwise it
        // stays due and is offered again by the next run.
        if (dauerbuchung_journalsaetze() == gebucht_vorher &&
            meldung_zeigen(
                QStringLiteral("Die Dauerbuchung \"") + rechts_trimmen(s.Name) +
                    QStringLiteral("\" wurde nicht gebucht. Soll die nächste Fälligkeit trotzdem gesetzt werden ?"),
                MB_JANEIN + MB_FRAGE, QStringLiteral("Dauerbuchung")) != ANTWORT_JA)
            continue;
        const QDate naechste = naechste_faelligkeit(faellig, s.Intervallart);
        DauerbuchungSatz weiter = s;
        weiter.Faelligkeit = double(tagnummer(naechste));
        // Stored at once into the file as it stands, so an exit before the list window stores it
        // offers nothing twice; an entry another workstation changed meanwhile stays as stored.
        if (!dauerbuchungen_aendern({s, weiter}, true).angewandt()) continue;
        termin_eintragen(naechste.toString(QStringLiteral("dd.MM.yyyy")), standard_uhrzeit_text(),
                         QStringLiteral("DAUERBUCHUNG"), text_fest(s.Text1, 40), 0, 0, 0, 0, 4);
    }
}
