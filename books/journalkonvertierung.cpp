// The conversion of the journal of a year older than "4.03-24.415".
#include "books/jahr_oeffnen.h"

#include "books/buchen.h"
#include "books/buchung_aendern.h"
#include "books/buecherdateien.h"
#include "books/jahr_anlegen.h"
#include "books/jahresspeicherung.h"
#include "books/rechnungsimport.h"
#include "books/salden.h"
#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>

namespace {

const QString KONVERTIEREN = QStringLiteral("Konvertieren");

// Records the error as the current one before showing it. The error's own text is preferred; the
// general text of the number stands in when it is empty.
void konvertierung_fehler_zeigen(const Laufzeitfehler& f) {
    fehler_setzen(f.nummer, f.text);
    fehler_anzeigen(QStringLiteral("Ein Fehler ist aufgetreten !") + QLatin1Char('\r') +
                        (f.text.isEmpty() ? fehlertext(f.nummer) : f.text),
                    MB_KRITISCH, QStringLiteral("Konvertieren: Fehler !") + zahl_text(f.nummer));
}

// Every account file of the chart made anew with only its header record; the accounts
// keep their creation dates.
void konvertierung_kontenblaetter_erneuern(const QString& heute) {
    // Two full passes: the old files are all removed and the user told before the first new one is
    // made.
    for (int slot = 0; slot < SLOTS; ++slot)
        for (int klasse = 0; klasse < KLASSEN; ++klasse) {
            KontoSatz& k = Kontentabelle[size_t(klasse)][size_t(slot)];
            // Free table places and account texts that cannot name a file are skipped, in both
            // passes alike.
            if (!k.ist_konto() || !kontotext_als_dateiname_ok(k.Nummer)) continue;
            const QString pfad = kontenblatt_pfad(aktuelles_jahr(), k.Nummer);
            if (QFileInfo::exists(pfad)) QFile::remove(pfad);
        }
    meldung_zeigen(QStringLiteral("Die Konten wurden gelöscht !"), MB_INFORMATION, KONVERTIEREN);
    for (int slot = 0; slot < SLOTS; ++slot)
        for (int klasse = 0; klasse < KLASSEN; ++klasse) {
            KontoSatz& k = Kontentabelle[size_t(klasse)][size_t(slot)];
            if (!k.ist_konto() || !kontotext_als_dateiname_ok(k.Nummer)) continue;
            // Saved across kontenblatt_anlegen, which is handed today's date, so the table keeps
            // the account's own creation date.
            const QString angelegt = k.Anlegen;
            kontenblatt_anlegen(k.Nummer, heute + QStringLiteral(":anlegt"));
            k.Anlegen = angelegt;
        }
}

// Puts the old journal back in place of the new one after a posting failed.
void konvertierung_zuruecknehmen(const QString& ordner) {
    // Slot 11 is the old journal being read, slot 1 the new one; both are closed before their
    // files are removed or renamed.
    buecherdatei_schliessen(11);
    buecherdatei_schliessen(1);
    // The new journal has to go first, because QFile::rename does not overwrite an existing file.
    // Afterwards FJOURNAL.OLD is free again, so the conversion can be started once more.
    QFile::remove(datei_finden(ordner + QStringLiteral("FJOURNAL.KON")));
    QFile::rename(datei_finden(ordner + QStringLiteral("FJOURNAL.OLD")), ordner + QStringLiteral("FJOURNAL.KON"));
}

}  // namespace

// Renames the old journal, makes the account files and the journal header anew, then posts each
// old record again through the normal booking path. True only when every posting succeeded. The
// checks that can refuse the conversion all come before the first account file is deleted.
bool journal_konvertieren(QObject* form) {
    const QString frage = QStringLiteral("Wegen einer größeren Umstrukturierung, bzw. Verbesserung ") +
                          QStringLiteral("des Programmes, ist es leider nötig, daß das Journal umbenannt ") +
                          QStringLiteral("und alle Konten gelöscht werden. Danach werden alle Buchungen ") +
                          QStringLiteral("erneut aus dem Journal herausgebucht. Wollen Sie in die neue Version ") +
                          QStringLiteral("wechseln? Eine Fortführung ist ansonsten nicht möglich !");
    if (meldung_zeigen(frage, MB_JANEIN + MB_FRAGE, KONVERTIEREN) != ANTWORT_JA) return false;
    const QString ordner = jahresordner();
    // The rename below needs this name free. A successful conversion leaves the file behind, so
    // this also stops a second run until the user has moved it.
    if (datei_existiert(ordner + QStringLiteral("FJOURNAL.OLD"))) {
        meldung_zeigen(QStringLiteral("Die Datei FJOURNAL.OLD gibt es bereits. Bitte umbenennen oder löschen !"),
                       MB_INFORMATION, KONVERTIEREN);
        return false;
    }
    // Nothing is deleted unless there is an old journal to post the bookings from again.
    const QFileInfo journal(datei_finden(ordner + QStringLiteral("FJOURNAL.KON")));
    if (!journal.exists()) return false;
    // Old records have a fixed length, so a remainder means another format or a cut file. The
    // journal still has its own name at this point.
    if (journal.size() % ALTJOURNALSATZ_LAENGE != 0) {
        meldung_zeigen(QStringLiteral("Das Journal FJOURNAL.KON hat nicht das alte Format und wird nicht konvertiert !"),
                       MB_AUSRUF, KONVERTIEREN);
        return false;
    }
    QFile::rename(journal.absoluteFilePath(), ordner + QStringLiteral("FJOURNAL.OLD"));
    // Shows whether the rename worked: if the old name is still there, the conversion stops with
    // the account files untouched.
    if (datei_existiert(ordner + QStringLiteral("FJOURNAL.KON"))) {
        meldung_zeigen(QStringLiteral("Die Datei FKONTEN.KON existiert immer noch ?"), MB_FRAGE, KONVERTIEREN);
        return false;
    }
    const QString heute = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    konvertierung_kontenblaetter_erneuern(heute);
    try {
        // The new journal needs its header before the first booking is posted into it.
        journal_kopf_schreiben(heute);
    } catch (const Laufzeitfehler& f) {
        buecherdatei_schliessen(1);
        konvertierung_fehler_zeigen(f);
        konvertierung_zuruecknehmen(ordner);
        return false;
    }
    if (!saldendatei_oeffnen())
        meldung_zeigen(QStringLiteral("FSALDEN-Datei wird bereits benutzt ! Bitte beenden !"), MB_AUSRUF,
                       QStringLiteral("Fehler !"));

    // All old records are posted under this one booking kind, so the code is fetched once before
    // the loop.
    const QString artcode = buchungsartcode(IST_B_ART);
    bool vollstaendig = true;
    buchungslauf_beginnen();
    try {
        altjournal_oeffnen(11);
        Satzdatei& alt = buecherdatei(11);
        // Locked for the whole pass, so the number of records taken next stays right while they
        // are read.
        alt.sperren_warten();
        const int64_t anzahl = alt.anzahl();
        Satz s(ALTJOURNALSATZ_LAENGE);
        // The first posting that fails ends the loop; the records after it are not read.
        for (int64_t nr = 1; nr <= anzahl && vollstaendig; ++nr) {
            alt.lesen(nr, s);
            const JournalSatz a = JournalSatz::aus_altsatz(s);
            // A record without accounts holds no booking.
            if (!trimmen(a.Soll).isEmpty() || !trimmen(a.Haben).isEmpty()) {
                // The lists hold eight accounts and eight amounts, with the debit account in the
                // first place and the credit account in the fifth. A booking of 100 from 1000 to
                // 8400 gives {1000, -, -, -, 8400, -, -, -} and {100, 0, 0, 0, 100, 0, 0, 0}.
                journalsatz_fuellen(0, 0, a.Beleg, a.Datum, a.Soll, a.Haben, zahl_text(a.Betrag), a.Text1, a.Text2,
                                    a.Text3, 0, 0, 0, 0, 0, 0, 0, {a.Soll, {}, {}, {}, a.Haben, {}, {}, {}},
                                    {a.Betrag, 0, 0, 0, a.Betrag, 0, 0, 0});
                Journalsatz.Betrag = a.Betrag;  // the amount exactly as stored
                // The balances are rebuilt from the account files afterwards: no cell here.
                vollstaendig = buchung_verbuchen(artcode, 0, form, 0, -1, -1, -1, -1, a.Betrag);
            }
            // Counts from zero: with 101 records the display runs from 0 to 100, out of 100.
            // Skipped records are counted as well.
            statuszeile_setzen(QStringLiteral("Konv.:") + zahl_text(double(nr - 1)) + QLatin1Char('/') +
                                   zahl_text(double(anzahl - 1)) + QLatin1Char(':') + a.Beleg + QLatin1Char(' ') +
                                   a.Datum + QLatin1Char(' ') + a.Soll + QLatin1Char('/') + a.Haben,
                               QString());
        }
        alt.entsperren();
        buecherdatei_schliessen(11);
    } catch (const Laufzeitfehler& f) {
        buecherdatei_schliessen(11);
        konvertierung_fehler_zeigen(f);
        // The error is turned into the flag rather than a return, so that the booking run is still
        // ended below.
        vollstaendig = false;
    }
    // buchungslauf_beenden has to stand on the left: the other way round, && would skip it after a
    // failed posting and the run would stay open.
    vollstaendig = buchungslauf_beenden() && vollstaendig;
    if (!vollstaendig) {
        konvertierung_zuruecknehmen(ordner);
        return false;
    }
    // Waits until the run has ended, when the account files hold all the bookings the balances are
    // built from.
    salden_aufbauen();
    meldung_zeigen(QStringLiteral("Alle Buchungen sind durchgeführt worden ..."), MB_OK, Programmname);
    meldung_zeigen(QStringLiteral("Bitte lassen Sie den Monatsabschluß erneut durchrechnen, da hier das alte Format "
                                  "nicht mehr unterstützt wird ..."),
                   MB_OK, Programmname);
    // Comes last, so the year is stored with the rebuilt balances; the failed paths above return
    // without storing.
    jahresspeicherung_ausfuehren();
    return true;
}
