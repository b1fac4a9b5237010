#include "payments/ueberweisungen_buchen.h"

#include "books/buchen.h"
#include "books/buecherdateien.h"
#include "books/rechnungsimport.h"
#include "books/startwerte.h"
#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "foundation/nebendateiliste.h"
#include "foundation/stammdaten.h"
#include "payments/dta.h"
#include "payments/ueberweisungen.h"
#include "platform/datenbank.h"
#include "platform/datenbank_typen.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <algorithm>
#include <optional>

namespace {

const QString BUCHUNGSTITEL = QStringLiteral("Überweisungen buchen");

}  // namespace

QString ueberweisung_buchungstext(const QString& bankname, const QString& empf_name) {
    return (QStringLiteral("ÜW:") + text_fest(bankname, 27) + QLatin1Char('/') + empf_name).left(40);
}

QString ueberweisungen_buchung_unmoeglich(const QDate& heute) {
    if (Jahresstatus == -1) return QStringLiteral("Das Jahr ist abgeschlossen, es kann nicht mehr gebucht werden !");
    if (Jahresstatus == 2)
        return QStringLiteral("Die Eröffnungsbilanz ist noch offen, es kann noch nicht gebucht werden !");
    if (JahrOffen != 1 && JahrOffen != -1) return QStringLiteral("Es ist kein Jahr zum Buchen geöffnet !");
    bool ok = false;
    const int jahr = trimmen(Buchungsjahr).toInt(&ok);
    if (!ok || !QDate(jahr, heute.month(), heute.day()).isValid())
        return QStringLiteral("Den ") + heute.toString(QStringLiteral("dd.MM.")) + trimmen(Buchungsjahr) +
               QStringLiteral(" gibt es nicht, es kann heute nicht gebucht werden !");
    return {};
}

void ueberweisungen_verbuchen(QObject* aufrufer) { ueberweisungen_verbuchen_am(aufrufer, QDate::currentDate()); }

void ueberweisungen_verbuchen_am(QObject* aufrufer, const QDate& heute) {
    // Without an ordering bank of a run nothing can be taken for posting.
    if (!dta_bank_gueltig()) return;
    const QString grund = ueberweisungen_buchung_unmoeglich(heute);
    if (!grund.isEmpty()) {
        meldung_zeigen(grund, MB_KRITISCH, BUCHUNGSTITEL);
        return;
    }
    if (meldung_zeigen(QStringLiteral("Sollen die Überweisungen gebucht werden ?"), MB_JANEIN + MB_FRAGE,
                       QStringLiteral("Buchen")) != ANTWORT_JA)
        return;
    statuszeile_setzen(QStringLiteral("Prüfe Banken ..."), QString());
    const QString name = DtaAuswahl.Auftraggeberbank;
    const int bank = eigene_bank_suchen(name);
    if (bank < 0) return;
    const BankSatz& b = Bankliste.Eintrag[size_t(bank)];
    const QString datum = heute.toString(QStringLiteral("dd.MM"));
    const QString code = Buchungsart[size_t(std::clamp<int>(IST_B_ART, 0, int(Buchungsart.size()) - 1))].Code;
    // Changes held back go into the file first, as the first mark stores them; then the
    // transfers are posted as the file holds them now.
    if (ueberweisungen_offen() && !ueberweisungen_speichern()) return;
    if (!ueberweisungen_lesen()) return;
    for (const UeberweisungSatz& u : ueberweisungen_eintraege()) {
        if (u.AUFTR_BANK != name || u.gebucht()) continue;
        statuszeile_setzen(QStringLiteral("Bank:") + text_fest(b.Konto, 10), QString());
        const QString text1 = ueberweisung_buchungstext(b.Name, u.EMPF_NAME);
        const QString betrag = zahl_text(u.BETRAG);
        statuszeile_setzen(QStringLiteral("Buchung: ") + u.SOLL + QLatin1Char('/') + u.HABEN + QLatin1Char(' ') +
                               betrag + QLatin1Char(' ') + text1,
                           QString());
        QString soll = text_fest(u.SOLL, 5);
        const bool soll_da = konto_pruefen(soll);
        const KontopositionSatz soll_platz = Kontoposition;
        QString haben = text_fest(u.HABEN, 5);
        const bool haben_da = soll_da && konto_pruefen(haben);
        if (!soll_da || !haben_da) {
            meldung_zeigen(QStringLiteral("Ich kann hierzu keine Buchung durchführen !") + QLatin1Char('\r') + text1,
                           MB_KRITISCH, BUCHUNGSTITEL);
            continue;
        }
        const KontopositionSatz haben_platz = Kontoposition;
        journalsatz_fuellen_einfach(u.BELEG, datum, soll, haben, betrag, text1, u.VERW1, u.VERW2);
        if (!buchung_verbuchen(code, 0, aufrufer, 0, soll_platz.Klasse, soll_platz.Slot, haben_platz.Klasse,
                               haben_platz.Slot, u.BETRAG))
            return;  // the books reported the failure; what follows is not posted
        // Marked in the file as it stands at once: a later offer or run skips it. A mark that
        // cannot be stored (reported), or of a transfer another workstation changed or deleted
        // meanwhile (said), ends the run, so nothing is booked that could be booked again.
        UeberweisungSatz gebucht = u;
        gebucht.Reserve1 = -1;
        const std::optional<Ueberweisungsergebnis> r = ueberweisungen_aendern({u, gebucht}, true);
        if (!r) return;
        if (!r->angewandt()) {
            meldung_zeigen(
                datenbank_fehlertext(r->ausgang == Eintragsausgang::fremd_geaendert ? DB_VON_ANDEREM_GEAENDERT
                                                                                    : DB_SATZ_GELOESCHT),
                MB_AUSRUF, BUCHUNGSTITEL);
            return;
        }
    }
}
