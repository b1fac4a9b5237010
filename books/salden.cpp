/*
 * Computes account totals and keeps the balance file usable. kontosummen_berechnen sums one
 * account file between two date keys and leaves its result in the globals Kontosummen, Laufsaldo
 * and Monatssummen, so a caller must use them before the next call. The rebuild works in the
 * posting log and then hands over to saldendatei_aufbauen. saldenliste_fuellen sums no account
 * files: it reads the stored records of one class, shows them in the grid and reuses Kontosummen
 * for the class totals, which replaces those of the last account.
 */
#include "books/salden.h"

#include "books/buchungsspeicher.h"
#include "books/gitterzellen.h"
#include "books/kontenblattleser.h"
#include "books/saldenaufbau.h"
#include "foundation/formate.h"
#include "foundation/meldungen.h"
#include "platform/geld.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QDir>
#include <QFileInfo>
#include <QVariant>

namespace {

// A two-character part of a date as the locale-free conversion reads it; false when it
// holds no number at all.
bool datumsteil(const QString& teil, int& wert) {
    const QString t = trimmen(teil);
    if (t.isEmpty()) return false;
    const QChar c = t.at(0);
    if (!c.isDigit() && c != QLatin1Char('+') && c != QLatin1Char('-')) return false;
    // Two digits are worked out directly: "07" gives 0 * 10 + 7 = 7. A lone digit or a signed part
    // goes through zahl_lesen, and the cast drops any fraction.
    if (t.size() == 2 && c.isDigit() && t.at(1).isDigit()) {
        wert = (c.unicode() - '0') * 10 + (t.at(1).unicode() - '0');
        return true;
    }
    wert = static_cast<int>(zahl_lesen(t));
    return true;
}

QString saldenbetrag(double wert, int null_zeigen) { return betrag_formatieren(wert, 0, null_zeigen, -1, 2); }

}  // namespace

bool datumsschluessel(const QString& datum, int& schluessel) {
    int tag = 0, monat = 0;
    // mid gives an empty text where datum is too short, so "15." fails at the month; schluessel
    // then keeps its old value.
    if (!datumsteil(datum.mid(0, 2), tag) || !datumsteil(datum.mid(3, 2), monat)) return false;
    // For days 1 to 31 the keys rise with the calendar: "31.01" gives 31 + 31 = 62, "01.02" gives
    // 1 + 62 = 63. Neither part is checked for its range here.
    schluessel = tag + monat * 31;
    return true;
}

// True does not mean that a file was read: a cell outside the chart, or an account text that
// cannot be a file name, also returns true with Kontosummen at 0.
bool kontosummen_berechnen(int16_t speichern, const QString& konto, int slot, int klasse, int von_tag, int von_monat,
                           int bis_tag, int bis_monat) {
    // Cleared ahead of the early returns, so that neither the totals nor the error of the previous
    // account can be taken for this one's.
    Kontosummen = {0, 0};
    Kontosummenfehler = Kontenblattergebnis();
    // An empty text selects the cell, whose number is then looked up in the chart in memory. With
    // an account text the cell plays no part in finding the file, so klasse and slot need not be
    // valid.
    const bool zelle = trimmen(konto).isEmpty();
    if (zelle && (klasse < 0 || klasse >= KLASSEN || slot < 0 || slot >= SLOTS)) return true;
    const QString name = zelle ? Kontentabelle[static_cast<size_t>(klasse)][static_cast<size_t>(slot)].Nummer : konto;
    // Only the four numbers start again; Datum, the date of the month closing, must survive a new
    // summing.
    for (MonatssummenSatz& m : Monatssummen) m.Werte = {0, 0, 0, 0};
    Laufsaldo = 0;
    // The same key as in datumsschluessel, so the bounds compare directly with the keys of the
    // lines: 01.01. to 31.03. becomes 32 to 124.
    const int von = von_tag + von_monat * 31;
    const int bis = bis_tag + bis_monat * 31;
    Kontensumme summe;
    if (kontotext_als_dateiname_ok(name)) {
        Kontosummenfehler = kontenblatt_summe(kontenblatt_pfad(aktuelles_jahr(), name), von, bis, summe);
        // A file that could not be read in full gives no totals; the caller reports it.
        if (!Kontosummenfehler.ok) return false;
    }
    Laufsaldo = summe.laufsaldo.wert();
    // The pairs hold Soll and Haben of the months 0 to 12; the first two numbers of each row keep
    // the 0 set above.
    for (size_t m = 0; m < 13; ++m) {
        Monatssummen[m].Werte[2] = summe.monate[m][0].wert();
        Monatssummen[m].Werte[3] = summe.monate[m][1].wert();
    }
    Kontosummen = {summe.soll.wert(), summe.haben.wert()};
    if (zelle && speichern == -1) {
        Satz satz(SALDOSATZ_LAENGE);
        saldosatz_setzen(satz.daten().data(), summe.soll.wert(), summe.haben.wert());
        saldendatei().schreiben(zellensatz(klasse, slot), satz);
    }
    return true;
}

bool salden_aufbauen() {
    // A press's log not yet worked in would later write over the rebuilt balances.
    buchungen_pruefen();
    return saldendatei_aufbauen();
}

// For callers that have no use for the result, such as saldendatei_pruefen.
void salden_neu_aufbauen() { salden_aufbauen(); }

void saldendatei_lesefehler_melden(const QString& pfad, int fehlernummer, const QString& folge, const QString& titel) {
    meldung_zeigen(QStringLiteral("Die Saldendatei ") + QDir::toNativeSeparators(pfad) +
                       QStringLiteral(" kann nicht gelesen werden (") + fehlertext(fehlernummer) +
                       QStringLiteral(").\r") + folge,
                   MB_KRITISCH, titel);
}

void saldendatei_pruefen() {
    try {
        const Satzdatei& d = saldendatei();
        // Both the record count of the open file and the size on disk must fit; either one being
        // off starts the rebuild. A Laufzeitfehler on the way ends the check without a message.
        if (d.anzahl() * SALDOSATZ_LAENGE != SALDENDATEI_LAENGE || QFileInfo(d.pfad()).size() != SALDENDATEI_LAENGE)
            salden_neu_aufbauen();
    } catch (const Laufzeitfehler&) {
    }
}

bool saldo_loeschen(int klasse, int slot) {
    if (klasse < 0 || klasse >= KLASSEN || slot < 0 || slot >= SLOTS) return false;
    try {
        // Without a file there are no totals to clear, which counts as done. This is asked before
        // saldendatei(), because that call opens the file.
        if (!datei_existiert(jahresordner() + QStringLiteral("FSALDEN.DAT"))) return true;
        Satzdatei& d = saldendatei();
        const int r = zellensatz(klasse, slot);
        // Waits while another program holds this record. The write and the sync both come before
        // the guard leaves its scope, so whoever gets the record next finds it cleared.
        const Sperrwache sperre = Sperrwache::saetze_sperren_warten(d, r, r);
        d.schreiben(r, Satz(SALDOSATZ_LAENGE));
        d.sync();
        return true;
    } catch (const Laufzeitfehler& f) {
        fehlerbox_zeigen(QStringLiteral("Fehler !"), f.nummer, f.text);
        return false;
    }
}

void saldenliste_zelle_setzen(QObject* form, int zeile, int spalte, const QString& text) {
    if (form == nullptr) return;
    gitterzelle_schreiben(form->findChild<QObject*>(QStringLiteral("Gitter(0)")), zeile, spalte, text);
}

void saldenliste_fuellen(int16_t& klasse, QObject* form) {
    Kontosummen = {0, 0};
    if (klasse > 9 || klasse < 0) klasse = 0;
    // The class's totals in whole cents, exact at every size.
    Geld summe_soll, summe_haben;
    try {
        Satzdatei& d = saldendatei();
        Satz s(SALDOSATZ_LAENGE);
        for (int slot = 0; slot < SLOTS; ++slot) {
            // The amounts come from the balance file, the number and short code from the chart in
            // memory. Every slot of the class gets its row, whether it holds an account or not.
            d.lesen(zellensatz(klasse, slot), s);
            const SaldoSatz z = SaldoSatz::aus_satz(s);
            summe_soll += Geld::aus_wert(z.SummeSoll);
            summe_haben += Geld::aus_wert(z.SummeHaben);
            // Renewed after each record, so when a read fails midway the footer below still shows
            // the totals of the rows read until then.
            Kontosummen = {summe_soll.wert(), summe_haben.wert()};
            const KontoSatz& k = Kontentabelle[static_cast<size_t>(klasse)][static_cast<size_t>(slot)];
            saldenliste_zelle_setzen(form, slot + 1, 0, k.Nummer);
            saldenliste_zelle_setzen(form, slot + 1, 1, k.Kurzzeichen);
            saldenliste_zelle_setzen(form, slot + 1, 2, saldenbetrag(z.SummeSoll, 0));
            saldenliste_zelle_setzen(form, slot + 1, 3, saldenbetrag(z.SummeHaben, 0));
            saldenliste_zelle_setzen(form, slot + 1, 4, saldenbetrag(z.SaldoSoll, 0));
            saldenliste_zelle_setzen(form, slot + 1, 5, saldenbetrag(z.SaldoHaben, 0));
        }
    } catch (const Laufzeitfehler& f) {
        fehler_setzen(f.nummer, f.text);
        fehler_anzeigen(QStringLiteral("Es ist ein Fehler aufgetreten: ") + QLatin1Char('\r') + aktueller_fehler().text,
                        MB_INFORMATION, QStringLiteral("Salden-Auflisten: Fehler !") + zahl_text(f.nummer));
    }
    // Without a window the call still serves to put the class totals into Kontosummen.
    if (form == nullptr) return;
    const auto beschriften = [form](const char* name, const QString& text) {
        if (QObject* o = form->findChild<QObject*>(QLatin1String(name))) o->setProperty("text", text);
    };
    // The footer: the Soll and the Haben total of the class, each the sum of its column, and
    // the class's balance on the side of the greater total. The balance is the difference of
    // the two totals as they are shown (converted once, to the cent), never the sum of the
    // balance column (an account's balance on the other side nets against it).
    double soll = Kontosummen[0], haben = Kontosummen[1];
    beschriften("Bezeichnung1", betrag_formatieren(soll, 0, -1, -1, 2));
    beschriften("Bezeichnung8", betrag_formatieren(haben, 0, -1, -1, 2));
    // With Soll 1200.50 and Haben 1500.00 the balance 299.50 goes to Bezeichnung10 and
    // Bezeichnung9 shows zero. Equal totals take the same way and give zero on both sides.
    const Geld s = Geld::aus_wert(soll), h = Geld::aus_wert(haben);
    const bool soll_groesser = s > h;
    const QString null = betrag_formatieren(0.0, 0, -1, 0, 2);
    const QString saldo = betrag_formatieren((soll_groesser ? s - h : h - s).wert(), 0, -1, 0, 2);
    beschriften("Bezeichnung9", soll_groesser ? saldo : null);
    beschriften("Bezeichnung10", soll_groesser ? null : saldo);
}
