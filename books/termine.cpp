#include "books/termine.h"

#include "books/buecherdateien.h"
#include "books/dauerbuchungen.h"
#include "foundation/einstellungswerte.h"
#include "foundation/hostmodul.h"
#include "foundation/zugriffscodes.h"
#include "foundation/formate.h"
#include "foundation/meldungen.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cmath>

namespace {
QDateTime terminzeitpunkt(const TerminSatz& t) {
    return QDateTime(datum_lesen(t.Datum), QTime::fromString(t.Uhrzeit, QStringLiteral("hh:mm")));
}
}  // namespace

void termin_eintragen(const QString& datum, const QString& uhrzeit, const QString& text1, const QString& text2,
                      int16_t erinnerung1, int16_t erinnerung2, int16_t erinnerung3, int16_t erinnerung4,
                      int16_t art) {
    if (Terminliste.size() >= TERMINE_MAX) {
        meldung_zeigen(QStringLiteral("Das Maximum ist erreicht !"), MB_KRITISCH, QStringLiteral("Termineingabe"));
        return;
    }
    if (trimmen(datum).isEmpty() || trimmen(uhrzeit).isEmpty()) return;
    TerminSatz neu{trimmen(datum), trimmen(uhrzeit), text1.left(40), text2.left(40),
                   {erinnerung1, erinnerung2, erinnerung3, erinnerung4}, art};
    const QDateTime zeitpunkt = terminzeitpunkt(neu);
    if (!zeitpunkt.isValid()) return;
    warten_beginnen();
    qsizetype stelle = 0;
    while (stelle < Terminliste.size() && terminzeitpunkt(Terminliste[stelle]) <= zeitpunkt) ++stelle;
    Terminliste.insert(stelle, neu);
    warten_beenden();
}

QString standard_uhrzeit_text() {
    const double anteil = Standard_Uhrzeit - std::floor(Standard_Uhrzeit);
    const int minuten = int(std::floor(anteil * 24 * 60 + 0.5)) % (24 * 60);
    return QTime(minuten / 60, minuten % 60).toString(QStringLiteral("hh:mm"));
}

void termindatei_lesen(const QString&, const QString&, int16_t) { Terminliste.clear(); }

void termindatei_schreiben() {}

void termine_pruefen(const QDateTime& jetzt) {
    if (JahrOffen != 1 && JahrOffen != -1) return;
    // The due appointments of the two kinds are taken out first: the run of the standing
    // bookings enters the next dates, which wait for the next check.
    QList<TerminSatz> faellig;
    for (qsizetype i = 0; i < Terminliste.size();) {
        const TerminSatz& t = Terminliste[i];
        const QDateTime zeitpunkt = terminzeitpunkt(t);
        // While a run of the standing bookings is open, their appointments wait for it.
        const bool wartet = t.Art == 4 && dauerbuchungslauf_aktiv();
        if (zeitpunkt.isValid() && zeitpunkt <= jetzt && (t.Art == 4 || t.Art == 1) && !wartet) {
            faellig << t;
            Terminliste.removeAt(i);
        } else {
            ++i;
        }
    }
    bool dauer_gelaufen = false;
    for (const TerminSatz& t : faellig) {
        if (t.Art == 4) {
            // One run books every standing booking that has fallen due.
            if (!dauer_gelaufen) dauerbuchungen_ausfuehren(jetzt);
            dauer_gelaufen = true;
        } else {
            meldung_zeigen(QStringLiteral("Achtung !\rDie Datensicherung kann auf Grund einer internen Verbesserung, "
                                          "derzeit nicht durchgeführt werden, da der Datenumfang, diese Routine derzeit "
                                          "nicht unterstützt. Wir arbeiten daran !"),
                           MB_INFORMATION, QStringLiteral("Datensicherung"));
            fenster_zeigen(QStringLiteral("Form46a"));
        }
        hostmodul().hauptfenster_aktualisieren();
        termindatei_schreiben();
    }
}

void termine_pruefen() { termine_pruefen(QDateTime::currentDateTime()); }
