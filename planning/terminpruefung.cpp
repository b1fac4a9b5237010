#include "planning/terminpruefung.h"

#include "books/buecherdateien.h"
#include "books/dauerbuchungen.h"
#include "books/termine.h"
#include "foundation/benachrichtigung.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/nebendateiliste.h"
#include "foundation/zugriffscodes.h"
#include "books/termindatei.h"
#include "platform/meldung.h"

#include <algorithm>
#include <optional>

namespace {

bool pruefung_laeuft = false;

bool jahr_buchungsbereit() { return JahrOffen == 1 || JahrOffen == -1; }

// A past appointment: true when it was handled (and removed), false when it cannot be
// handled now and stays for a later tick. jetzt is the clock's moment.
bool vergangenen_termin_behandeln(int slot, const QDateTime& jetzt) {
    const TerminSatz termin = Terminliste.Termin[size_t(slot)];
    switch (termin.Art) {
    case TERMIN_DAUERBUCHUNG:
        // While a run of the standing bookings is open, its dates wait for it.
        if (!jahr_buchungsbereit() || dauerbuchungslauf_aktiv()) return false;
        dauerbuchungen_ausfuehren(jetzt);
        // The run has entered the next dates: the one handled is found again by its content.
        termin_sofort_aendern({termin, std::nullopt});
        return true;
    case TERMIN_DATENSICHERUNG:
        if (!jahr_buchungsbereit()) return false;
        meldung_zeigen(QStringLiteral("Achtung !\rDie Datensicherung kann auf Grund einer internen Verbesserung, "
                                      "derzeit nicht durchgeführt werden, da der Datenumfang, diese Routine derzeit "
                                      "nicht unterstützt. Wir arbeiten daran !"),
                       MB_INFORMATION, QStringLiteral("Datensicherung"));
        fenster_zeigen(QStringLiteral("Form46a"));
        // Shown once: otherwise notice and window would come again every tick.
        termin_sofort_aendern({termin, std::nullopt});
        return true;
    default:
        if (Alte_Termine == 1 || Alte_Termine == -1) termin_protokollieren(slot);
        termin_meldung_zeigen(slot, termin_datum_text(termin), termin_zeit_text(termin), termin.Textzeile1,
                              termin.Textzeile2, QStringLiteral("Der Termin ist vorbei ..."), true, jetzt);
        return true;
    }
}

}  // namespace

bool terminpruefung_aktiv() { return pruefung_laeuft; }

void termine_pruefen() { termine_pruefen(QDateTime::currentDateTime()); }

void termine_pruefen(const QDateTime& uhr) {
    // The pop-up and the windows the scan opens are modal, and the timer fires inside
    // them too: such a tick leaves the list to the scan that waits.
    if (pruefung_laeuft) return;
    pruefung_laeuft = true;
    struct Ende {
        ~Ende() { pruefung_laeuft = false; }
    } ende;
    const QTime zeit = uhr.time();
    const QDateTime jetzt = wanduhrzeit(uhr.date(), QTime(zeit.hour(), zeit.minute(), zeit.second()));
    const double jetzt_wert = datumswert(jetzt);
    for (int i = 1; i <= Terminliste.Anzahl; ++i) {
        const TerminSatz termin = Terminliste.Termin[size_t(i)];
        if (jetzt > termin_faelligkeit(termin)) {
            if (!vergangenen_termin_behandeln(i, uhr)) continue;
            emit benachrichtigung().hauptfenster_geaendert();
            return;
        }
        for (size_t w = 0; w < 4; ++w) {
            if (!vorwarnung_an(termin.Vorwarnung[w]) || !(termin.Vorwarnzeit[w] < jetzt_wert)) continue;
            termin_meldung_zeigen(i, termin_datum_text(termin), termin_zeit_text(termin), termin.Textzeile1,
                                  termin.Textzeile2, QStringLiteral("Der Termin wird angekündigt ..."), false, uhr);
            // The announced appointment, wherever the pop-up's choice has moved it.
            const int stelle = termin_finden(termin);
            if (stelle > 0) {
                TerminSatz ohne = termin;
                ohne.Vorwarnung[w] = 0;
                termin_sofort_aendern({termin, ohne});
            }
            return;
        }
    }
}

void erinnerung_berechnen(int intervall, const QDateTime& jetzt, const QString& zeit, QString& neues_datum,
                          QString& neue_zeit) {
    constexpr int tage[4] = {0, 1, 3, 7};
    intervall = std::clamp(intervall, 0, 3);
    if (intervall == 0) {
        const QDateTime spaeter = zeitpunkt_aus_datumswert(datumswert(jetzt) + VORWARNUNG_ABSTAND[0]);
        neues_datum = spaeter.date().toString(QStringLiteral("dd.MM.yyyy"));
        neue_zeit = spaeter.time().toString(QStringLiteral("hh:mm"));
        return;
    }
    neues_datum = jetzt.date().addDays(tage[intervall]).toString(QStringLiteral("dd.MM.yyyy"));
    neue_zeit = zeit;
}

void termin_meldung_zeigen(int slot, const QString& datum, const QString& zeit, const QString& text1,
                           const QString& text2, const QString& ueberschrift, bool vorbei, const QDateTime& jetzt) {
    const TerminSatz gezeigt = Terminliste.Termin[size_t(std::clamp(slot, 0, TERMINE_MAX))];
    ModalerDialog = -1;
    // The list is about to change under the appointment window: the pop-up closes it.
    Terminantwort antwort;
    if (Terminfensterports.meldung_zeigen)
        antwort = Terminfensterports.meldung_zeigen(Terminmeldung{datum, zeit, text1, text2, ueberschrift, vorbei});
    ModalerDialog = 0;
    if (vorbei) termin_sofort_aendern({gezeigt, std::nullopt});
    if (!antwort.wieder) return;
    QString neues_datum, neue_zeit;
    erinnerung_berechnen(antwort.intervall, jetzt, zeit, neues_datum, neue_zeit);
    termin_eintragen(neues_datum, neue_zeit, text1, text2, 0, 0, 0, 0, TERMIN_NORMAL);
}
