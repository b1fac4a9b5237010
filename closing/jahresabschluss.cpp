/*
 * Closes a business year in two stages: a plan made in memory, then the write of that plan to the
 * books. The plan reads the year totals of the used accounts into a table, and four passes turn
 * the differences into bookings while updating that table, so a later pass sees what an earlier
 * one moved. The write starts with a copy of the books, posts the planned bookings in order as one
 * run and then writes the closing balances; a full year end also marks the year closed and stores
 * it. The stages share globals such as Schlusssalden and Systemkonten, so a snapshot of the
 * program's state is taken first and put back when planning or writing fails.
 */
#include "closing/jahresabschluss.h"

#include "accounts/jahresdienste.h"
#include "accounts/kontenarten.h"
#include "books/buchen.h"
#include "books/buechersicherung.h"
#include "books/buecherdateien.h"
#include "books/jahr_anlegen.h"
#include "books/jahreskopf.h"
#include "books/salden.h"
#include "books/startwerte.h"
#include "closing/bilanzkennzahlen.h"
#include "closing/schlusssalden.h"
#include "foundation/formate.h"
#include "foundation/meldungen.h"
#include "platform/geld.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QFileInfo>

namespace {

const QString TITEL = QStringLiteral("Jahresabschluß");

// The place of an account in the chart together with its number. Class and slot stay -1 until a
// lookup succeeds, so they must not be used as an index before that.
struct Kontostelle {
    QString nummer;  // 5 characters
    int klasse = -1, slot = -1;
};

// An account by number or short code; false when the chart has no used account of it.
bool konto_finden(const QString& text, Kontostelle& k) {
    // The check works on a copy because the text it leaves there becomes the account number; class
    // and slot are taken from the global Kontoposition straight after the call, before another
    // lookup can move it.
    QString t = text;
    if (!konto_pruefen(t)) return false;
    if (!kontozelle(Kontoposition.Klasse, Kontoposition.Slot).ist_konto()) return false;
    k = {t, Kontoposition.Klasse, Kontoposition.Slot};
    return true;
}

// The year totals of every used account, as the closing changes them.
using Summentabelle = std::array<std::array<Jahressummen, SLOTS>, KLASSEN>;

// Plans one booking that closes `geschlossen` against `gegen`: soll_ist_gegen tells on which
// side the counter account stands. Updates the totals in memory; no booking for a zero amount.
void buchung_planen(Abschlussplan& plan, Summentabelle& summen, const QString& beleg, const Kontostelle& soll,
                    const Kontostelle& haben, double differenz, const Kontostelle& geschlossen, bool gegen_im_soll) {
    // The amount is read back from its own formatted text, so Betrag and Betragtext cannot differ
    // by a fraction of a cent. A difference of 0.004 rounds to zero and gives no booking.
    const QString text = betrag_formatieren(cent_runden(differenz), 1, 0, 0, 2);
    const double betrag = zahl_lesen(text);
    if (!(betrag > 0)) return;
    if (soll.klasse == haben.klasse && soll.slot == haben.slot) return;  // an account is not closed into itself
    Abschlussbuchung b;
    b.Beleg = beleg;
    b.Soll = soll.nummer;
    b.Haben = haben.nummer;
    b.SollKlasse = soll.klasse;
    b.SollSlot = soll.slot;
    b.HabenKlasse = haben.klasse;
    b.HabenSlot = haben.slot;
    b.Betragtext = text;
    b.Betrag = betrag;
    b.Text1 = text_fest(QStringLiteral("Jahresabschluß: ") + soll.nummer + QLatin1Char('/') + haben.nummer, 40);
    const QString name = kontozelle(geschlossen.klasse, geschlossen.slot).Namen1;
    const QString gegen = gegen_im_soll ? soll.nummer : haben.nummer;
    // Text2 and Text3 read together as debit/credit: with the counter account in Soll it is
    // number, then "/" and the closed account's name; otherwise the name comes first and the
    // counter number follows the slash.
    b.Text2 = text_fest(gegen_im_soll ? gegen : name, 40);
    b.Text3 = text_fest(QLatin1Char('/') + (gegen_im_soll ? name : gegen), 40);
    plan.buchungen.push_back(b);
    // The totals follow the planned booking at once, because the next passes calculate from them.
    // Adding through Geld keeps sums of many bookings from drifting off the cent.
    auto& s = summen[size_t(soll.klasse)][size_t(soll.slot)];
    s.soll = (Geld::aus_wert(s.soll) + Geld::aus_wert(betrag)).wert();
    auto& h = summen[size_t(haben.klasse)][size_t(haben.slot)];
    h.haben = (Geld::aus_wert(h.haben) + Geld::aus_wert(betrag)).wert();
}

// Closes one account against its counter account: the cell gets the balance, the booking
// moves it (S > H: counter Soll, account Haben; S < H: account Soll, counter Haben).
void konto_schliessen(Abschlussplan& plan, Summentabelle& summen, const QString& beleg, const Kontostelle& konto,
                      const Kontostelle& gegen) {
    const Jahressummen s = summen[size_t(konto.klasse)][size_t(konto.slot)];
    // The cell keeps the signed balance from before the closing booking, positive for a debit
    // balance. With Soll 500 and Haben 200 it gets 300, the counter account is debited and this
    // account credited with 300, and the account then stands at 500/500. Equal totals give a cell
    // of 0 and no booking.
    Schlusssalden[size_t(konto.klasse)][size_t(konto.slot)] = (Geld::aus_wert(s.soll) - Geld::aus_wert(s.haben)).wert();
    if (s.soll > s.haben)
        buchung_planen(plan, summen, beleg, gegen, konto, s.soll - s.haben, konto, true);
    else if (s.soll < s.haben)
        buchung_planen(plan, summen, beleg, konto, gegen, s.haben - s.soll, konto, false);
}

// Opens and locks a books file for a moment: false with the reason when it is held.
bool sperrbar(const QString& name, QString& fehler) {
    // A trial only: the lock is released at once, so another program can still take the file
    // later. A file that does not exist counts as free.
    const QString pfad = datei_finden(jahresordner() + name);
    if (!QFileInfo::exists(pfad)) return true;
    try {
        Satzdatei d;
        d.oeffnen(pfad, 1, false);
        d.sperren();
        d.entsperren();
        return true;
    } catch (const Laufzeitfehler& f) {
        fehler = QStringLiteral("Die Datei %1 kann nicht gesperrt werden: %2").arg(name, fehlertext(f.nummer));
        return false;
    }
}

// What the program holds of the year and a failed closing puts back.
struct Speicherstand {
    // The initialisers copy the globals when the object is created, so it has to be created before
    // the closing changes them. It covers memory only; the files come back through
    // Buechersicherung, and Schlusssalden is not part of it.
    SystemkontenSatz systemkonten = Systemkonten;
    SystemkontennummernSatz nummern = Systemkontennummern;
    int16_t jahresstatus = Jahresstatus;
    KennzahlenwerteSatz kennzahlen = Kennzahlenwerte;
    std::array<LetzteBuchungSatz, 5> letzte = LetzteBuchungen;
    void zurueck() const {
        Systemkonten = systemkonten;
        Systemkontennummern = nummern;
        Jahresstatus = jahresstatus;
        Kennzahlenwerte = kennzahlen;
        LetzteBuchungen = letzte;
    }
};

// Fills the journal record first, then posts it. Class and slot come from the plan, so the posting
// goes to the very accounts whose totals were planned.
bool buchung_schreiben(const Abschlussbuchung& b, const QString& datum) {
    journalsatz_fuellen_einfach(b.Beleg, datum, b.Soll, b.Haben, b.Betragtext, b.Text1, b.Text2, b.Text3);
    return buchung_verbuchen(Buchungsart[2].Code, -1, nullptr, 0, b.SollKlasse, b.SollSlot, b.HabenKlasse, b.HabenSlot,
                             b.Betrag);
}

// Runs the whole closing; jahresende adds the key figures before it, and the closed state, the
// stored year and the rebuilt balance file after it. Up to the backup a failure ends as
// Abgewiesen; after it, failures go through zurueck and end as Zurueckgesetzt or Beschaedigt.
Abschlussergebnis abschluss_durchfuehren(const Abschlussauftrag& auftrag, bool jahresende) {
    Abschlussergebnis e;
    // Ends the wait state before the message box opens and returns the filled result, so a failing
    // step can leave with a single return.
    auto melden = [&e](Abschlussausgang a, const QString& text) {
        e.ausgang = a;
        e.meldung = text;
        warten_beenden();
        meldung_zeigen(text, MB_KRITISCH, TITEL);
        return e;
    };
    warten_beginnen();
    // Taken before the key figures are calculated, so that a change to Kennzahlenwerte is also
    // undone when planning or writing fails later.
    const Speicherstand stand;
    if (Jahresstatus != 0)
        return melden(
            Abschlussausgang::Abgewiesen,
            QStringLiteral("Dieses Jahr ist nicht zum Buchen geöffnet: der Jahresabschluß wird nicht durchgeführt."));
    if (jahresende && !bilanzkennzahlen_rechnen(0)) {
        // Said by the key figures, naming the file; the year is not closed without them.
        warten_beenden();
        e.ausgang = Abschlussausgang::Abgewiesen;
        e.meldung = QStringLiteral(
            "Die Bilanzkennzahlen können nicht berechnet werden: der Jahresabschluß wird nicht durchgeführt.");
        return e;
    }
    Abschlussplan plan;
    QString fehler;
    if (!jahresabschluss_planen(auftrag, plan, fehler)) {
        stand.zurueck();
        return melden(Abschlussausgang::Abgewiesen,
                      fehler + QStringLiteral("\rDer Jahresabschluß wird nicht durchgeführt."));
    }
    // The copy is made after the plan has passed its checks and before the first booking, so it
    // holds the books exactly as the plan read them.
    Buechersicherung sicherung(ABSCHLUSS_SICHERUNG, TITEL);
    if (!sicherung.anlegen(fehler)) {
        stand.zurueck();
        return melden(Abschlussausgang::Abgewiesen,
                      fehler + QStringLiteral("\rDer Jahresabschluß wird nicht durchgeführt."));
    }

    // From here on every failure puts the books back.
    auto zurueck = [&](const QString& was) {
        // The run is ended before the files are copied back, so no posting run is open over them.
        // Steps that fail after the run has ended also come through here, so this can be a second
        // call.
        buchungslauf_beenden();
        stand.zurueck();
        Schlusssalden = {};
        QString fehler2;
        if (sicherung.zurueckschreiben(fehler2))
            return melden(
                Abschlussausgang::Zurueckgesetzt,
                was + QStringLiteral("\rDie Bücher sind wieder wie vor dem Jahresabschluß; das Jahr bleibt offen."));
        return melden(Abschlussausgang::Beschaedigt,
                      was + QStringLiteral("\rDie Bücher konnten nicht zurückgeschrieben werden: ") + fehler2 +
                          QStringLiteral("\rDer Stand vor dem Jahresabschluß liegt im Ordner ") + sicherung.ordner() +
                          QLatin1Char('.'));
    };
    // The GuV account may have been chosen by the caller instead of taken from the system
    // accounts, so its position is recorded before the year is stored. int16_t is enough because
    // the plan checked the position against the chart.
    Systemkonten.GuV_Klasse = int16_t(plan.guv_klasse);
    Systemkonten.GuV_Slot = int16_t(plan.guv_slot);
    buchungslauf_beginnen();
    for (const Abschlussbuchung& b : plan.buchungen) {
        if (!buchung_schreiben(b, auftrag.Datum))
            return zurueck(QStringLiteral("Die Abschlußbuchung %1 %2/%3 über %4 ist fehlgeschlagen.")
                               .arg(trimmen(b.Beleg), trimmen(b.Soll), trimmen(b.Haben), trimmen(b.Betragtext)));
        ++e.buchungen;
        const QString konten = b.Soll + QLatin1Char('/') + b.Haben;
        const QString status = konten + QStringLiteral(" : ") + b.Betragtext;
        statuszeile_setzen(status, konten);
        if (auftrag.Fortschritt) auftrag.Fortschritt(e.buchungen, status);
    }
    // One flush of the whole year folder first: the run's flush of each file then finds
    // nothing left to write.
    buecher_auf_platte();
    // The result has to be checked although the single bookings succeeded: saving can still fail
    // when the run ends, and ABSCHLUS.SBK must not be written over unsaved bookings.
    if (!buchungslauf_beenden())
        return zurueck(QStringLiteral("Die Abschlußbuchungen konnten nicht gespeichert werden."));
    abschlussstempel_setzen();
    if (!schlusssalden_schreiben(&fehler))
        return zurueck(QStringLiteral("ABSCHLUS.SBK kann nicht geschrieben werden: ") + fehler);
    if (jahresende) {
        // The state is set before the store so that the year is saved as closed. If the store or
        // the rebuild then fails, zurueck brings back the old state in memory and the old files.
        Jahresstatus = -1;
        if (!jahresdaten_speichern(0)) return zurueck(QStringLiteral("Der Jahreskopf kann nicht gespeichert werden."));
        if (!salden_aufbauen()) return zurueck(QStringLiteral("Die Saldendatei kann nicht neu aufgebaut werden."));
    }
    // Done: the copy stays as the state before the closing.
    if (!sicherung.abschliessen(true, fehler)) return zurueck(fehler);
    warten_beenden();
    e.ausgang = Abschlussausgang::Abgeschlossen;
    return e;
}

}  // namespace

// All checks come before the first pass, so a refusal leaves Schlusssalden empty and the plan
// without bookings. The order of the passes matters: sub-accounts, profit and loss, result,
// balance sheet, each relying on totals the earlier ones have moved.
bool jahresabschluss_planen(const Abschlussauftrag& auftrag, Abschlussplan& plan, QString& fehler) {
    plan = Abschlussplan();
    Schlusssalden = {};
    int schluessel = 0;
    const QString datum = auftrag.Datum;
    // The bounds are 32 and 403, which day plus 31 times month gives for 01.01 and 31.12. The day
    // is tested separately because a day of 0 or 32 can still give a key inside the range: 00.02
    // would be 62.
    if (datum.size() != 5 || datum.at(2) != QLatin1Char('.') || !datumsschluessel(datum, schluessel) ||
        schluessel < 1 + 31 || schluessel > 31 + 12 * 31 || datum.left(2).toInt() < 1 || datum.left(2).toInt() > 31) {
        fehler = QStringLiteral("Das Abschlußdatum \"%1\" ist kein Datum dieses Jahres.").arg(datum);
        return false;
    }

    // The closing accounts.
    Kontostelle guv, sbk, ek;
    // Takes an account from a stored system position. An unset position, an unused cell or a blank
    // number counts as missing, and the range test must come first because the position is used as
    // an index.
    const auto systemkonto = [](int klasse, int slot, Kontostelle& k) {
        if (klasse < 0 || klasse >= KLASSEN || slot < 0 || slot >= SLOTS) return false;
        const KontoSatz& z = kontozelle(klasse, slot);
        if (!z.ist_konto() || trimmen(z.Nummer).isEmpty()) return false;
        k = {text_fest(z.Nummer, 5), klasse, slot};
        return true;
    };
    // A text that konto_finden refuses falls back to the system account; the error appears only
    // when that is missing too. SBK works the same way, while EK comes from the system accounts
    // alone.
    if (!konto_finden(auftrag.GuV, guv) && !systemkonto(Systemkonten.GuV_Klasse, Systemkonten.GuV_Slot, guv)) {
        fehler = QStringLiteral("Das GuV-Konto \"%1\" gibt es nicht !").arg(trimmen(auftrag.GuV));
        return false;
    }
    if (!konto_finden(auftrag.SBK, sbk) && !systemkonto(Systemkonten.SBK_Klasse, Systemkonten.SBK_Slot, sbk)) {
        fehler = QStringLiteral("Das Schlußbilanzkonto \"%1\" gibt es nicht !").arg(trimmen(auftrag.SBK));
        return false;
    }
    if (!systemkonto(Systemkonten.EK_Klasse, Systemkonten.EK_Slot, ek)) {
        fehler = QStringLiteral("Das Eigenkapitalkonto der System-Konten gibt es nicht !");
        return false;
    }
    // Two equal accounts would break the passes without a sign: buchung_planen drops a booking of
    // an account into itself, and the last pass leaves out SBK, so an EK in the same place would
    // never be closed.
    if ((guv.klasse == sbk.klasse && guv.slot == sbk.slot) || (guv.klasse == ek.klasse && guv.slot == ek.slot) ||
        (sbk.klasse == ek.klasse && sbk.slot == ek.slot)) {
        fehler = QStringLiteral("GuV-, Schlußbilanz- und Eigenkapitalkonto müssen verschiedene Konten sein.");
        return false;
    }

    // Every main account a sub-account names, and every account file: its totals, read
    // under its lock (a file held by another program stops the closing here).
    std::array<std::array<Kontostelle, SLOTS>, KLASSEN> hauptkonto;
    // The table is created with zero totals on the heap, as it has an entry for each slot of each
    // class. An account without a number is not read and starts from these zeros.
    auto summen = std::make_unique<Summentabelle>();
    for (int klasse = 0; klasse < KLASSEN; ++klasse)
        for (int slot = 0; slot < SLOTS; ++slot) {
            const KontoSatz& k = kontozelle(klasse, slot);
            if (!k.ist_konto()) continue;
            // Main accounts are resolved here, not in the closing pass, so that a missing one
            // refuses the closing before a booking is planned.
            if (ist_unterkonto(k) && !konto_finden(k.Unterkonto, hauptkonto[size_t(klasse)][size_t(slot)])) {
                fehler = QStringLiteral("Das Hauptkonto \"%1\" des Kontos %2 gibt es nicht !")
                             .arg(trimmen(k.Unterkonto), trimmen(k.Nummer));
                return false;
            }
            if (trimmen(k.Nummer).isEmpty()) continue;
            // The number leads to the account's file, so it is tested as a file name before the
            // file is read.
            if (!kontotext_als_dateiname_ok(k.Nummer)) {
                fehler = QStringLiteral("Das Konto \"%1\" hat keine gültige Nummer.").arg(trimmen(k.Nummer));
                return false;
            }
            try {
                (*summen)[size_t(klasse)][size_t(slot)] = jahressummen_lesen(k.Nummer);
            } catch (const Laufzeitfehler& f) {
                // Error 59 brings its own complete message, which is shown unchanged; other errors
                // get the account number in front and the general error text when they have none.
                fehler = f.nummer == 59 ? f.text
                                        : QStringLiteral("Das Kontenblatt des Kontos %1 kann nicht gelesen werden: %2")
                                              .arg(trimmen(k.Nummer), f.text.isEmpty() ? fehlertext(f.nummer) : f.text);
                return false;
            }
        }
    // The plan does not read these two files. They are tried now so that one held by another
    // program refuses the closing before the backup and the bookings.
    if (!sperrbar(QStringLiteral("FJOURNAL.KON"), fehler) || !sperrbar(QStringLiteral("FSALDEN.DAT"), fehler))
        return false;

    // Sub-accounts into their main accounts.
    for (int klasse = 0; klasse < KLASSEN; ++klasse)
        for (int slot = 0; slot < SLOTS; ++slot) {
            const KontoSatz& k = kontozelle(klasse, slot);
            if (!k.ist_konto() || !ist_unterkonto(k)) continue;
            // This pass comes first because a main account must contain its sub-accounts before it
            // is closed itself: a sub-account with 300 debit raises the main account's Soll by
            // 300, and that amount then moves on to GuV or SBK.
            konto_schliessen(plan, *summen, QStringLiteral("JA-UNT"), {text_fest(k.Nummer, 5), klasse, slot},
                             hauptkonto[size_t(klasse)][size_t(slot)]);
        }
    // Profit-and-loss accounts into GuV.
    for (int klasse = 0; klasse < KLASSEN; ++klasse)
        for (int slot = 0; slot < SLOTS; ++slot) {
            const KontoSatz& k = kontozelle(klasse, slot);
            // Kinds 1 and -1 go into GuV here and kind 0 goes into SBK below. Sub-accounts are
            // left out of both passes, since their balance already lies in the main account.
            const int art = abschlussart(k);
            if (!k.ist_konto() || ist_unterkonto(k) || (art != 1 && art != -1)) continue;
            // GuV is the counter account of this pass; its own balance is complete only after the
            // loop and is closed in the next step.
            if (klasse == guv.klasse && slot == guv.slot) continue;
            konto_schliessen(plan, *summen, QStringLiteral("JA-GUV"), {text_fest(k.Nummer, 5), klasse, slot}, guv);
        }
    // The result: GuV into EK (EK is the closed account, GuV the counter account).
    plan.guv_klasse = guv.klasse;
    plan.guv_slot = guv.slot;
    {
        // With Soll 8000 and Haben 10000 the year made a profit of 2000: the cell gets -2000, GuV
        // is debited and EK credited. A loss is booked the other way round, and equal totals need
        // no booking.
        const Jahressummen s = (*summen)[size_t(guv.klasse)][size_t(guv.slot)];
        Schlusssalden[size_t(guv.klasse)][size_t(guv.slot)] = (Geld::aus_wert(s.soll) - Geld::aus_wert(s.haben)).wert();
        if (s.soll > s.haben)
            buchung_planen(plan, *summen, QStringLiteral("JA-GUV"), ek, guv, s.soll - s.haben, ek, false);
        else if (s.soll < s.haben)
            buchung_planen(plan, *summen, QStringLiteral("JA-GUV"), guv, ek, s.haben - s.soll, ek, true);
    }
    // Balance-sheet accounts into SBK.
    for (int klasse = 0; klasse < KLASSEN; ++klasse)
        for (int slot = 0; slot < SLOTS; ++slot) {
            const KontoSatz& k = kontozelle(klasse, slot);
            // This pass runs last so that EK, when it is of kind 0, already carries the result:
            // 50000 credit plus a profit of 2000 goes into SBK as 52000.
            if (!k.ist_konto() || ist_unterkonto(k) || abschlussart(k) != 0) continue;
            // SBK collects the balances and is not closed itself, so its cell in Schlusssalden
            // stays 0.
            if (klasse == sbk.klasse && slot == sbk.slot) continue;
            konto_schliessen(plan, *summen, QStringLiteral("JA-SBK"), {text_fest(k.Nummer, 5), klasse, slot}, sbk);
        }
    return true;
}

Abschlussergebnis jahresabschluss_ausfuehren(const Abschlussauftrag& auftrag) {
    return abschluss_durchfuehren(auftrag, true);
}

// Goes through the same checks, backup and restore as the full closing, so the year must be in
// state 0 here too. The caller gets only success or failure; the reason has already been shown to
// the user.
bool jahresabschluss_buchen(const QString& guv, const QString& sbk) {
    Abschlussauftrag a;
    a.GuV = guv;
    a.SBK = sbk;
    a.Datum = Abschlussdatum;
    return abschluss_durchfuehren(a, false).ausgang == Abschlussausgang::Abgeschlossen;
}
