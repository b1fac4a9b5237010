/*
 * Looks up accounts in the chart, posts single bookings and keeps the list of the last five. A
 * caller fills the shared Journalsatz, for instance with journalsatz_fuellen; buchung_verbuchen
 * then checks it, builds both account records and the journal record from it, and hands them to
 * the store in one call. konto_pruefen leaves the cell it found in the shared Kontoposition. The
 * lookup runs on an index of the chart that is rebuilt when it may be out of date. A booking that
 * fails is reported in a message and by false.
 */
#include "books/buchen.h"

#include "books/buchungsspeicher.h"
#include "books/gitterzellen.h"
#include "foundation/benachrichtigung.h"
#include "foundation/dateidienste.h"
#include "foundation/formate.h"
#include "foundation/meldungen.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>

#include <cmath>
#include <limits>

namespace {

// The error is set first because the text is read back from aktueller_fehler.
void buchungsfehler_zeigen(const QString& titel, const Laufzeitfehler& f) {
    fehler_setzen(f.nummer, f.text);
    fehler_anzeigen(QStringLiteral("Ein Fehler ist aufgetreten !") + QLatin1Char('\r') + aktueller_fehler().text,
                    MB_KRITISCH, titel + zahl_text(f.nummer));
}

void buchung_abweisen(const QString& grund) {
    fehler_anzeigen(QStringLiteral("Die Buchung wurde nicht ausgeführt:") + QLatin1Char('\r') + grund, MB_KRITISCH,
                    QStringLiteral("Buchen: Fehler !"));
}

bool position_gueltig(int klasse, int slot) { return klasse >= 0 && klasse < KLASSEN && slot >= 0 && slot < SLOTS; }

const KontoSatz& zelle(int klasse, int slot) {
    return Kontentabelle[static_cast<size_t>(klasse)][static_cast<size_t>(slot)];
}

// A side of a booking: the account text names a file, and a given position must be a
// cell in the table (negative: the side has no balance) whose account is that account.
bool seite_pruefen(const QString& konto, int klasse, int slot, const QString& seite) {
    if (!kontotext_als_dateiname_ok(konto)) {
        buchung_abweisen(seite + QStringLiteral("-Konto \"") + rechts_trimmen(konto) +
                         QStringLiteral("\" ist kein gültiges Konto."));
        return false;
    }
    // One negative half is enough to mean no balance; the account text has been checked by then
    // all the same.
    if (klasse < 0 || slot < 0) return true;
    if (!position_gueltig(klasse, slot)) {
        buchung_abweisen(seite + QStringLiteral("-Konto \"") + rechts_trimmen(konto) +
                         QStringLiteral("\" hat keinen Platz im Kontenplan."));
        return false;
    }
    const KontoSatz& k = zelle(klasse, slot);
    // Both texts are brought to 5 characters so that trailing blanks make no difference. A cell
    // that is no account passes here, and buchung_verbuchen then gives that side no balance.
    if (k.ist_konto() && text_fest(k.Nummer, 5) != text_fest(konto, 5)) {
        buchung_abweisen(seite + QStringLiteral("-Konto \"") + rechts_trimmen(konto) +
                         QStringLiteral("\" steht nicht an diesem Platz des Kontenplans."));
        return false;
    }
    return true;
}

// The open year's folder exists: looked at once per folder.
bool jahresordner_vorhanden() {
    // Only a folder that was found is remembered, so a missing one is looked for again on the next
    // booking.
    static QString geprueft;
    const QString ordner = jahresordner();
    if (ordner.isEmpty()) return false;
    if (ordner == geprueft) return true;
    if (!QFileInfo(datei_finden(ordner)).isDir()) return false;
    geprueft = ordner;
    return true;
}

// What shows the balances (the open trial-balance window) follows single bookings, told the
// accounts whose balance changed; a bulk run or a press announces them once at its end (the
// posting store).
void saldenliste_nachfuehren(const QStringList& konten) {
    if (buchungslauf_aktiv() || buchungsabschnitt_offen()) return;
    emit benachrichtigung().gebucht(konten);
}

}  // namespace

// --- account lookup ------------------------------------------------------------------

namespace {
// The chart's numbers and short codes to their cells (klasse * SLOTS + slot), the last in
// slot-major order where several cells share one. Built when the chart loads or is stored,
// and again whenever a cell no longer holds what the index says.
struct Kontenindex {
    bool gueltig = false;
    QHash<QString, int> nummern, kurzzeichen;
};
Kontenindex& kontenindex() {
    static Kontenindex i;
    return i;
}

bool nicht_leer(const QString& t) {
    for (const QChar c : t)
        if (c != QLatin1Char(' ')) return true;
    return false;
}

void kontenindex_aufbauen() {
    Kontenindex& i = kontenindex();
    i.nummern.clear();
    i.kurzzeichen.clear();
    // insert replaces an earlier entry, so with the slot in the outer loop a number in class 0,
    // slot 4 wins over the same one in class 1, slot 3.
    for (int slot = 0; slot < SLOTS; ++slot)
        for (int klasse = 0; klasse < KLASSEN; ++klasse) {
            const KontoSatz& k = zelle(klasse, slot);
            if (nicht_leer(k.Nummer)) i.nummern.insert(k.Nummer, klasse * SLOTS + slot);
            if (nicht_leer(k.Kurzzeichen)) i.kurzzeichen.insert(k.Kurzzeichen, klasse * SLOTS + slot);
        }
    i.gueltig = true;
}

// The cell of a 5-character text by number, else by short code; -1 when none. A number
// match takes precedence.
int kontenindex_suchen(const QString& konto) {
    Kontenindex& i = kontenindex();
    // A number is returned at once if its cell still holds it. A short code found in the first
    // pass is not returned yet: the index is rebuilt first, because a number entered since would
    // take precedence. A short code or an unknown text therefore costs a rebuild on each lookup.
    for (int versuch = 0; versuch < 2; ++versuch) {
        if (!i.gueltig) kontenindex_aufbauen();
        const int n = i.nummern.value(konto, -1);
        const int k = n < 0 ? i.kurzzeichen.value(konto, -1) : -1;
        const int z = n >= 0 ? n : k;
        // The index holds what the chart held when it was built: a cell that changed since,
        // or a text it does not know, builds it again once.
        if (z >= 0 &&
            (n >= 0 ? zelle(z / SLOTS, z % SLOTS).Nummer : zelle(z / SLOTS, z % SLOTS).Kurzzeichen) == konto &&
            (n >= 0 || versuch == 1))
            return z;
        if (z < 0 && versuch == 1) return -1;
        i.gueltig = false;
    }
    return -1;
}
}  // namespace

// Only marks the index; the rebuild waits for the next lookup, so many changes in a row cost one.
void kontenindex_erneuern() { kontenindex().gueltig = false; }

// konto is changed in place: brought to 5 characters, and on a match replaced by the account's
// number, also where a short code was typed. Kontoposition counts only after true: it keeps its
// old value when nothing is found, and is set although false is returned when the cell has a short
// code but no number.
bool konto_pruefen(QString& konto) {
    konto = text_fest(konto, 5);
    if (trimmen(konto).isEmpty()) return false;
    const int z = kontenindex_suchen(konto);
    if (z < 0) return false;
    const int klasse = z / SLOTS, slot = z % SLOTS;
    Kontoposition.Klasse = static_cast<int16_t>(klasse);
    Kontoposition.Slot = static_cast<int16_t>(slot);
    konto = text_fest(zelle(klasse, slot).Nummer, 5);
    return !trimmen(konto).isEmpty();
}

// A blank code is allowed. Any other must not equal another account's number, since
// kontenindex_suchen prefers numbers and the code would lead to that account. The cell's own
// number may be the same text.
bool kurzzeichen_zulaessig(const QString& kurzzeichen, int klasse, int slot) {
    const QString k = text_fest(kurzzeichen, 5);
    if (trimmen(k).isEmpty()) return true;
    for (int s = 0; s < SLOTS; ++s)
        for (int c = 0; c < KLASSEN; ++c)
            if ((c != klasse || s != slot) && zelle(c, s).ist_konto() && zelle(c, s).Nummer == k) return false;
    return true;
}

// --- the journal record ----------------------------------------------------------------

void journalsatz_fuellen(int32_t soll_satznummer, int32_t haben_satznummer, const QString& beleg, const QString& datum,
                         const QString& soll, const QString& haben, const QString& betrag, const QString& text1,
                         const QString& text2, const QString& text3, int16_t splittkennung, int16_t markierung,
                         int16_t frei1, int16_t frei2, double frei3, double frei4, int16_t frei5,
                         const std::array<QString, 8>& splittkonten, const std::array<double, 8>& splittbetraege) {
    // Fills the shared record in memory only. buchung_verbuchen later replaces Splittkennung by
    // its argument, clears Markierung and the Frei fields, and sets the record numbers after
    // storing.
    JournalSatz& j = Journalsatz;
    j.SollSatznummer = soll_satznummer;
    j.HabenSatznummer = haben_satznummer;
    j.Beleg = text_fest(beleg, 9);
    j.Datum = text_fest(datum, 5);
    j.Soll = text_fest(soll, 5);
    j.Haben = text_fest(haben, 5);
    j.Betrag = zahl_lesen(betrag);
    j.Text1 = text_fest(text1, 40);
    j.Text2 = text_fest(text2, 40);
    j.Text3 = text_fest(text3, 40);
    j.Splittkennung = splittkennung;
    j.Markierung = markierung;
    j.Frei1 = frei1;
    j.Frei2 = frei2;
    j.Frei3 = frei3;
    j.Frei4 = frei4;
    j.Frei5 = frei5;
    for (size_t i = 0; i < 8; ++i) {
        j.Splittkonten[i] = text_fest(splittkonten[i], 5);
        j.Splittbetraege[i] = splittbetraege[i];
    }
}

void journalsatz_fuellen_einfach(const QString& beleg, const QString& datum, const QString& soll, const QString& haben,
                                 const QString& betrag, const QString& text1, const QString& text2,
                                 const QString& text3) {
    // Entries 0 and 4 open the debit and credit halves of the split arrays; for an amount of 250
    // both hold 250 and the other six stay 0.
    const double b = zahl_lesen(betrag);
    journalsatz_fuellen(0, 0, beleg, datum, soll, haben, betrag, text1, text2, text3, 0, 0, 0, 0, 0, 0, 0,
                        {soll, {}, {}, {}, haben, {}, {}, {}}, {b, 0, 0, 0, b, 0, 0, 0});
}

// --- posting -------------------------------------------------------------------------------

bool buchung_verbuchen(const QString& code, int16_t zeigen, QObject* form, int16_t splittkennung, int soll_klasse,
                       int soll_slot, int haben_klasse, int haben_slot, double betrag) {
    JournalSatz& j = Journalsatz;
    // Everything is checked before the first write.
    if (!jahresordner_vorhanden()) {
        buchung_abweisen(QStringLiteral("Es ist kein Jahr geöffnet."));
        return false;
    }
    // The argument betrag moves the balances, while j.Betrag goes into the records, so both are
    // tested. isfinite also catches NaN, which the comparison with 1e15 would let through.
    if (!std::isfinite(betrag) || !std::isfinite(j.Betrag) || std::fabs(betrag) >= 1e15) {
        buchung_abweisen(QStringLiteral("Der Betrag ist ungültig."));
        return false;
    }
    if (code.size() > 5) {
        buchung_abweisen(QStringLiteral("Die Buchungsart ist ungültig."));
        return false;
    }
    if (!seite_pruefen(j.Soll, soll_klasse, soll_slot, QStringLiteral("Soll")) ||
        !seite_pruefen(j.Haben, haben_klasse, haben_slot, QStringLiteral("Haben")))
        return false;

    // The two account-file records.
    KontenblattSatz& k = Kontenblattsatz;
    // Starts from a new record so that nothing of the last booking stays in fields not set below.
    k = KontenblattSatz();
    k.Buchungsartcode = text_fest(code, 5);
    k.Beleg = j.Beleg;
    k.Datum = j.Datum;
    k.Text1 = j.Text1;
    k.Text2 = j.Text2;
    k.Text3 = j.Text3;
    k.Splittkonten = j.Splittkonten;
    k.Splittbetraege = j.Splittbetraege;
    k.Gegenkonto = j.Haben;
    k.Sollbetrag = j.Betrag;
    k.Habenbetrag = 0;
    k.Splittkennung = splittkennung;
    k.Frei2 = 0;
    Buchungssaetze b;
    b.soll_konto = j.Soll;
    b.haben_konto = j.Haben;
    // Taken before the fields are turned round for the credit side, as one shared record serves
    // both. For 100 the debit record holds 100 and 0 with the credit account as Gegenkonto, the
    // credit record 0 and 100 with the debit account.
    b.soll = k.satz();
    k.Gegenkonto = j.Soll;
    k.Sollbetrag = 0;
    k.Habenbetrag = j.Betrag;
    b.haben = k.satz();

    // The journal record; its record numbers are set when the account files are locked.
    j.Splittkennung = splittkennung;
    j.Markierung = 0;
    j.Frei1 = j.Frei2 = j.Frei5 = 0;
    j.Frei3 = j.Frei4 = 0;
    b.journal = j.satz();

    // The balances of the sides that are accounts of the chart.
    b.betrag = betrag;
    // A side with a negative position, or on a cell that is no account, gets no balance number;
    // its account record is handed to the store all the same.
    if (position_gueltig(soll_klasse, soll_slot) && zelle(soll_klasse, soll_slot).ist_konto())
        b.soll_saldo = zellensatz(soll_klasse, soll_slot);
    if (position_gueltig(haben_klasse, haben_slot) && zelle(haben_klasse, haben_slot).ist_konto())
        b.haben_saldo = zellensatz(haben_klasse, haben_slot);

    int32_t soll_nr = 0, haben_nr = 0;
    try {
        // A failure caught here ends with a message and false; the record numbers in Journalsatz,
        // Satznummer and the last bookings are then not updated.
        buchung_speichern(b, soll_nr, haben_nr);
    } catch (const Saldengrenzfehler& f) {
        buchung_abweisen(f.text);
        return false;
    } catch (const Kontenblattschreibfehler& f) {
        buchungsfehler_zeigen(QStringLiteral("Buchensave: Fehler !"), Laufzeitfehler(f.nummer, f.text));
        return false;
    } catch (const Buchungsfehler& f) {
        buchungsfehler_zeigen(QStringLiteral("Buchen: Fehler !"), Laufzeitfehler(f.nummer, f.text));
        return false;
    }
    j.SollSatznummer = soll_nr;
    j.HabenSatznummer = haben_nr;
    Satznummer = haben_nr;
    // A zero amount moves no balance. Where both sides share one cell, its account is named once.
    if (betrag != 0 && (b.soll_saldo > 0 || b.haben_saldo > 0)) {
        QStringList konten;
        if (b.soll_saldo > 0) konten << j.Soll.trimmed();
        if (b.haben_saldo > 0 && b.haben_saldo != b.soll_saldo) konten << j.Haben.trimmed();
        saldenliste_nachfuehren(konten);
    }

    if (zeigen == -1) {
        // Shifting frees the last entry for the new booking; with form null the list is kept up
        // but not drawn.
        letzte_buchungen_schieben();
        LetzteBuchungSatz& z = LetzteBuchungen[4];
        z.Betrag = zahl_linksbuendig(betrag_formatieren(j.Betrag, 0, -1, -1, 2), 15);
        z.Beleg = text_fest(j.Beleg, 9);
        z.Soll = text_fest(j.Soll, 9);
        z.Haben = text_fest(j.Haben, 9);
        z.Text = text_fest(j.Text1, 40);
        z.Datum = text_fest(j.Datum, 5);
        letzte_buchungen_zeigen(0, form);
    }
    return true;
}

// --- balances ---------------------------------------------------------------------------------

QString saldengrenze_pruefen(double betrag, int klasse, int slot, int seite) {
    if (betrag == 0 || !position_gueltig(klasse, slot) ||
        !datei_pruefen(jahresordner(), QStringLiteral("FSALDEN.DAT"), -1))
        return {};
    Satzdatei& d = buecherdatei(5);
    if (!d.offen()) d.oeffnen(datei_finden(jahresordner() + QStringLiteral("FSALDEN.DAT")), SALDOSATZ_LAENGE);
    // Records count from 1: class 0, slot 0 is record 1 and class 1, slot 0 is record SLOTS + 1.
    const int r = klasse * SLOTS + slot + 1;
    Satz satz(SALDOSATZ_LAENGE);
    d.lesen(r, satz);
    return saldenzugang_pruefen(SaldoSatz::aus_satz(satz), betrag, seite, zelle(klasse, slot).Nummer);
}

// --- the last five bookings -------------------------------------------------------------------

void letzte_buchungen_schieben() {
    // Runs upwards, or entries would be overwritten before being moved. Entry 4 stands in 3 as
    // well until the caller overwrites it.
    for (size_t i = 0; i < 4; ++i) LetzteBuchungen[i] = LetzteBuchungen[i + 1];
}

void letzte_buchungen_zeigen(int gitterindex, QObject* form) {
    if (form == nullptr) return;
    // The grid is looked up once for its 30 cells.
    QObject* gitter = form->findChild<QObject*>(QStringLiteral("gitter(%1)").arg(gitterindex));
    for (int zeile = 0; zeile < 5; ++zeile) {
        const LetzteBuchungSatz& z = LetzteBuchungen[static_cast<size_t>(zeile)];
        gitterzelle_schreiben(gitter, zeile, 0, z.Beleg);
        gitterzelle_schreiben(gitter, zeile, 1, z.Datum);
        gitterzelle_schreiben(gitter, zeile, 2, z.Soll);
        gitterzelle_schreiben(gitter, zeile, 3, z.Haben);
        gitterzelle_schreiben(gitter, zeile, 4, trimmen(z.Betrag));
        gitterzelle_schreiben(gitter, zeile, 5, z.Text);
    }
}

void letzte_buchungen_laden() {
    try {
        journal_oeffnen(1);
        Satzdatei& d = buecherdatei(1);
        // Held until the records are read, so that the count and the records belong together.
        d.sperren_warten();
        const int64_t anzahl = d.anzahl();
        // A header record 1 (":angelegt", no accounts) is no booking.
        int64_t erster = 1;
        if (anzahl >= 1) {
            const JournalSatz kopf = JournalSatz::aus_satz(d.lesen(1));
            if (trimmen(kopf.Soll).isEmpty() && trimmen(kopf.Haben).isEmpty()) erster = 2;
        }
        const int64_t buchungen = anzahl - erster + 1;
        // With 12 records and a header the last five are 8 to 12; with 3, records 2 and 3 go to
        // entries 0 and 1. A journal holding just the header gives n = 0.
        const int64_t n = buchungen < 5 ? std::max<int64_t>(buchungen, 0) : 5;
        for (int64_t i = 0; i < n; ++i) {
            const JournalSatz j = JournalSatz::aus_satz(d.lesen(anzahl - n + 1 + i));
            LetzteBuchungSatz& z = LetzteBuchungen[static_cast<size_t>(i)];
            z.Betrag = zahl_linksbuendig(betrag_formatieren(j.Betrag, 0, 0, -1, 2), 15);
            z.Beleg = text_fest(j.Beleg, 9);
            z.Soll = text_fest(j.Soll, 9);
            z.Haben = text_fest(j.Haben, 9);
            z.Text = text_fest(j.Text1, 40);
            z.Datum = text_fest(j.Datum, 5);
        }
        d.entsperren();
    } catch (const Laufzeitfehler&) {
    }
    // Reached after a Laufzeitfehler too; entries filled by then remain, and no message is shown.
    buecherdatei_schliessen(1);
}
