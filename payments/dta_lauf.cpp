/*
 * Leads the user through one export. dta_datei_schreiben_am resets the choices and totals, asks
 * for the options and hands over to lauf, which finds the bank, checks its transfers, writes the
 * file, prints the slips and goes on to posting and deletion. The steps share the globals
 * DtaAuswahl and DtaSummen, and the new totals reach DtaSummen only after the write has succeeded.
 */
#include "payments/zahlungsports.h"
#include "payments/dta_lauf.h"

#include "foundation/firmenstammdaten.h"
#include "foundation/formate.h"
#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "payments/ueberweisungen.h"
#include "payments/ueberweisungen_buchen.h"
#include "payments/ueberweisungsdruck.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "printing/druckmodul.h"

#include <QList>

namespace {

const QString DTA_TITEL = QStringLiteral("Überweisungen-DTA");

void datentraegerfehler(const QString& text) {
    fehler_anzeigen(QStringLiteral("Datenträger-Fehler ") + text, MB_KRITISCH, DTA_TITEL);
}

// The run from its diskette prompt to its printouts; returns where step 12 takes over.
void lauf(QObject* aufrufer, const QDate& heute) {
    // Without the own bank of the transfers there is nothing to write: said before any
    // diskette is asked for, with where the bank is set.
    if (eigene_bank_suchen(DtaAuswahl.Auftraggeberbank) < 0) {
        const QString was = Bankliste.Letzter < 1 ? QStringLiteral("Es ist noch keine eigene Bank angegeben.")
                                                  : QStringLiteral("Die gewählte Auftraggeberbank \"") +
                                                        rechts_trimmen(DtaAuswahl.Auftraggeberbank) +
                                                        QStringLiteral("\" ist keine Ihrer eigenen Banken.");
        meldung_zeigen(was + QLatin1Char('\r') +
                           QStringLiteral("Ihre Bankverbindungen tragen Sie unter Eingabe > Firmen-Stammdaten "
                                          "(Fenster \"Stammdaten\", eigene Banken) ein.") +
                           QLatin1Char('\r') + QStringLiteral("Es wurde keine Datei geschrieben !"),
                       MB_AUSRUF, DTA_TITEL);
        // One past the last entry marks that no bank was found: with 3 banks the index is 4, and
        // dta_bank_gueltig answers false.
        DtaSummen.Bankindex = static_cast<int16_t>(Bankliste.Letzter + 1);
        return;
    }
    // On cancel the totals are already zero, while Bankindex still belongs to the run before.
    if (meldung_zeigen(QStringLiteral("Bitte Diskette in Laufwerk ") + DtaAuswahl.Laufwerk +
                           QStringLiteral(" einlegen und bestätigen !"),
                       MB_OKABBRECHEN + MB_AUSRUF, QStringLiteral("Datenträgeraustausch")) != ANTWORT_OK)
        return;
    statuszeile_setzen(QStringLiteral("Prüfe Banken ..."), QString());
    const int bank = eigene_bank_suchen(DtaAuswahl.Auftraggeberbank);
    if (bank < 0) {
        DtaSummen.Bankindex = static_cast<int16_t>(Bankliste.Letzter + 1);
        return;
    }
    DtaSummen.Bankindex = static_cast<int16_t>(bank);
    const BankSatz& b = Bankliste.Eintrag[size_t(bank)];

    // The transfers as the run shows them: those it may remove afterwards.
    const QList<UeberweisungSatz> gezeigt = ueberweisungen_eintraege();
    // Every transfer of the bank is checked before anything is written.
    QVector<UeberweisungSatz> auswahl;
    // The list counts from 1. Transfers of other banks stay out because the file has one A record
    // and so one ordering bank.
    for (int i = 1; i <= Ueberweisungsliste.Anzahl && i <= UEBERWEISUNGEN_MAX; ++i)
        if (Ueberweisungsliste.Eintrag[size_t(i)].AUFTR_BANK == DtaAuswahl.Auftraggeberbank)
            auswahl.append(Ueberweisungsliste.Eintrag[size_t(i)]);
    // The choices and the bank are checked first. The loop then stops at the first transfer that
    // fails, so the message names one recipient and one reason.
    QString fehler = dta_auswahl_pruefen(DtaAuswahl, b);
    for (qsizetype i = 0; fehler.isEmpty() && i < auswahl.size(); ++i) {
        const QString grund = dta_ueberweisung_pruefen(auswahl[i]);
        if (!grund.isEmpty())
            fehler = QStringLiteral("Überweisung an ") + rechts_trimmen(auswahl[i].EMPF_NAME) + QStringLiteral(":") +
                     QLatin1Char('\r') + grund;
    }
    // One bad transfer stops the whole file; the others are not written without it.
    if (!fehler.isEmpty()) {
        meldung_zeigen(QStringLiteral("Es wurde keine Datei geschrieben !") + QLatin1Char('\r') + fehler, MB_KRITISCH,
                       DTA_TITEL);
        return;
    }

    statuszeile_setzen(QStringLiteral("Öffne Datei ..."), QString());
    DtaSummenSatz summen;
    // The totals go into a local copy, so a failed write leaves DtaSummen with its zeros and does
    // not report transfers that were not written.
    const QByteArray daten = dtaus_bilden(auswahl, b, DtaAuswahl, Firmenstammdaten.Name1, heute, &summen);
    statuszeile_setzen(QStringLiteral("Datensatz E"), QString());
    // The file and its rows of the transfer database together, or neither.
    try {
        dtaus_mit_datenbank_schreiben(DtaAuswahl.Laufwerk, daten, dta_datenbankzeilen(auswahl, b), heute);
    } catch (const Laufzeitfehler& f) {
        // An error that brings its own text shows it, otherwise the text comes from the number.
        // The return skips printing, posting and deletion.
        datentraegerfehler(f.text.isEmpty() ? fehlertext(f.nummer) : f.text);
        return;
    }
    // dtaus_bilden does not fill Bankindex; without this line the assignment would set it to 0 and
    // the printouts would get no valid bank.
    summen.Bankindex = DtaSummen.Bankindex;
    DtaSummen = summen;

    // The Dtausdatei here only supplies the path: constructing it opens nothing, and its
    // destructor finds nothing to remove.
    meldung_zeigen(QStringLiteral("Die Überweisungen wurden übertragen ...") + QLatin1Char('\r') +
                       QStringLiteral("Datei: ") + Dtausdatei(DtaAuswahl.Laufwerk).zielpfad() + QLatin1Char('\r') +
                       QStringLiteral("Summe:") +
                       betrag_formatieren(static_cast<const double&>(DtaSummen.Summe), 0, -1, -1, 2) +
                       QLatin1Char('\r') + QStringLiteral("Anzahl:") + zahl_text(DtaSummen.Anzahl),
                   MB_INFORMATION, QStringLiteral("DTA"));
    meldung_zeigen(
        QStringLiteral("Jetzt muß nur noch der Begleitzettel für Ihre Bank ausgedruckt werden. Bitte stellen "
                       "Sie Ihren Drucker für einen Ausdruck ein !"),
        MB_AUSRUF, QStringLiteral("Bericht drucken"));
    int16_t ziel = druckziel_waehlen(QStringLiteral("Ausdruck des Überweisungs-Begleitzettels ..."));
    begleitzettel_drucken(ziel, DtaSummen.Bankindex, 0);
    // These flags use -1 for yes. The copy asks for its own print target instead of reusing the
    // one chosen for the original.
    if (DtaAuswahl.Begleitzettel_Kopie == -1) {
        ziel = druckziel_waehlen(QStringLiteral("Ausdruck des Überweisungs-Begleitzettels (Kopie) ..."));
        begleitzettel_drucken(ziel, DtaSummen.Bankindex, 1);
    }
    if (DtaAuswahl.Kontrolliste == -1) {
        meldung_zeigen(QStringLiteral("Bitte Papier für die Kontrolliste einlegen und anpassen !"), MB_KRITISCH,
                       QStringLiteral("Kontrolliste"));
        ziel = druckziel_waehlen(QStringLiteral("Ausdruck der Überweisungs-Kontrolliste ..."));
        kontrolliste_drucken(ziel, DtaSummen.Bankindex);
    }
    // Posting comes before the question about deletion, which may take the entries out of the
    // pending list.
    ueberweisungen_verbuchen_am(aufrufer, heute);
    if (meldung_zeigen(QStringLiteral("Sollen alle Überweisungen gelöscht werden ?"), MB_JANEIN + MB_FRAGE,
                       QStringLiteral("Überweisungen")) == ANTWORT_JA)
        ueberweisungen_loeschen_und_speichern(gezeigt);
}

}  // namespace

// The ordering bank's name, code and account come from bank, not from the transfer. VERW4 is kept
// here although the C record has no field for it. The rows keep the order of the transfers.
QVector<UeberweisungsdatenbankSatz> dta_datenbankzeilen(const QVector<UeberweisungSatz>& ueberweisungen,
                                                        const BankSatz& bank) {
    QVector<UeberweisungsdatenbankSatz> zeilen;
    zeilen.reserve(ueberweisungen.size());
    for (const UeberweisungSatz& u : ueberweisungen) {
        UeberweisungsdatenbankSatz z;
        z.EMPF_NAME = rechts_trimmen(u.EMPF_NAME);
        z.EMPF_KONTO = trimmen(u.EMPF_KONTO);
        z.EMPF_BLZ = trimmen(u.EMPF_BLZ);
        z.EMPF_BANK = trimmen(u.EMPF_BANK);
        z.AUFTR_BANK = bank.Name;
        z.AUFTR_BLZ = trimmen(bank.BLZ);
        z.KONTO = trimmen(bank.Konto);
        z.BETRAG = u.BETRAG;
        z.VERW1 = u.VERW1;
        z.VERW2 = u.VERW2;
        z.VERW3 = u.VERW3;
        z.VERW4 = u.VERW4;
        z.AG = u.AG;
        z.BELEG = u.BELEG;
        z.SOLL = u.SOLL;
        z.HABEN = u.HABEN;
        z.BUCHEN = u.BUCHEN;
        z.DTA = -1;
        zeilen.append(z);
    }
    return zeilen;
}

void dta_datei_schreiben(QObject* aufrufer) { dta_datei_schreiben_am(aufrufer, QDate::currentDate()); }

void dta_datei_schreiben_am(QObject* aufrufer, const QDate& heute) {
    ueberweisungen_einmal_laden();
    DtaAuswahl = {};
    // Index 6 is the first credit transfer key and fits Lastschrift, which the reset has set to 0;
    // with a debit key dta_auswahl_pruefen would refuse the defaults.
    DtaAuswahl.Zahlungsart = 6;
    DtaAuswahl.Begleitzettel_Kopie = DtaAuswahl.Absenderkopf = DtaAuswahl.Kontrolliste = -1;
    ModalerDialog = -1;
    // Without a dialog function the run counts as cancelled.
    const bool gewaehlt = Zahlungsports.optionen_abfragen && Zahlungsports.optionen_abfragen(DtaAuswahl);
    ModalerDialog = 0;
    // The old totals and transfers go even when the dialog was cancelled. The bank index alone
    // survives, until lauf stores a new one.
    const int16_t bankindex = DtaSummen.Bankindex;
    DtaSummen = {};
    DtaSummen.Bankindex = bankindex;
    if (gewaehlt) lauf(aufrufer, heute);
    // Also reached after a cancel and after the early returns of lauf.
    druck_status_zuruecksetzen();
}
