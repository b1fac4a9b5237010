/*
 * Turns the input of single and split bookings into journal postings. Each press runs inside one
 * posting section and passes the checks of right, date, accounts and amounts before its first
 * posting goes out. A posting fills the shared Journalsatz and then hands it to buchung_verbuchen,
 * so those two steps belong together in that order. The result separates a rejected press from one
 * posted in part or in full, since postings already made are not taken back here when a later one
 * fails. Besides this, the code reads an account's balance from the year folder and notes the day
 * of the last booking.
 */
#include "booking/buchungslogik.h"

#include "accounts/jahresdienste.h"
#include "books/buchen.h"
#include "books/buecherdateien.h"
#include "foundation/einstellungsspeicher.h"
#include "foundation/einstellungswerte.h"
#include "foundation/formate.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/steuerarten.h"
#include "foundation/zugriffscodes.h"
#include "platform/laufzeit.h"
#include "platform/dateien.h"
#include "platform/meldung.h"
#include "platform/satzdatei.h"

#include <QFileInfo>

#include <QDate>

#include <cmath>

namespace {

const QString buchungslogik_fehlertitel = QStringLiteral("Fehler");

// Looks an account text up; true with its number and cell.
bool buchungslogik_konto(const QString& text, QString& nummer, KontopositionSatz& position) {
    nummer = text;
    if (!konto_pruefen(nummer)) return false;
    // The lookup leaves its cell in the global Kontoposition. Copying it at once lets a caller
    // look up a second account and still hold the cell of the first.
    position = Kontoposition;
    return true;
}

// The cell must come from a successful lookup. Nothing is checked here, and a negative class or
// slot would turn into a huge index through the cast.
const KontoSatz& buchungslogik_zelle(const KontopositionSatz& p) {
    return Kontentabelle[static_cast<size_t>(p.Klasse)][static_cast<size_t>(p.Slot)];
}

// Reports the missing right itself, so callers only have to return.
bool buchungslogik_recht() {
    if (recht_vorhanden(1)) return true;
    buchungsmeldung(QStringLiteral("Sie haben keine Berechtigung zum Buchen !"), MB_KRITISCH, QStringLiteral("Buchen"));
    return false;
}

// A counter-account text must name one file of the year folder and no account.
bool buchungslogik_gegenkonto_pruefen(const QString& gegenkonto) {
    if (!kontotext_als_dateiname_ok(gegenkonto) || !kontozeichen_zulaessig(gegenkonto)) {
        buchungsmeldung(QStringLiteral("Der Text der Splitting-Gegenbuchung \"") + rechts_trimmen(gegenkonto) +
                            QStringLiteral("\" kann kein Kontenblatt benennen !"),
                        MB_KRITISCH, QStringLiteral("Buchen"));
        return false;
    }
    QString t = gegenkonto;
    // Here the lookup has to fail. Split postings pass -1 for the cell of this side, which would
    // not fit a text that is an account of the chart. The lookup runs on a copy because it takes
    // its text by a changeable reference.
    if (konto_pruefen(t)) {
        buchungsmeldung(QStringLiteral("Der Text der Splitting-Gegenbuchung \"") + rechts_trimmen(gegenkonto) +
                            QStringLiteral("\" ist ein Konto des Kontenplans ! Bitte in den Einstellungen ändern."),
                        MB_KRITISCH, QStringLiteral("Buchen"));
        return false;
    }
    return true;
}

// The words for an amount that is not to the cent: said, never rounded away.
QString betrag_nicht_in_cent(double betrag) {
    // Fifteen significant digits show 12.345 as it was typed, without the binary remainder of the
    // double.
    return QStringLiteral("Der Betrag ") + QString::number(betrag, 'g', 15) +
           QStringLiteral(
               " hat mehr als 2 Nachkommastellen ! Bitte den Betrag auf den Cent genau eingeben (123.45) ...");
}

}  // namespace

// Ends a running wait state before the message box opens. SOUND_OKOFF is 0 only while the wait
// ends and then gets its old value back, so the user's setting is unchanged when the message is
// shown.
int buchungsmeldung(const QString& text, int stil, const QString& titel) {
    if (warten_aktiv()) {
        const int16_t klang = SOUND_OKOFF;
        SOUND_OKOFF = 0;
        warten_beenden();
        SOUND_OKOFF = klang;
    }
    return meldung_zeigen(text, stil, titel);
}

// An amount passes when rounding to the cent leaves it as it is: 12.34 does, 12.345 does not. NaN
// and infinity fail first. Zero and negative amounts pass, so callers must check the sign
// themselves.
bool buchungsbetrag_in_cent(double betrag) { return std::isfinite(betrag) && cent_runden(betrag) == betrag; }

bool buchungsdatum_pruefen(const QString& datum) {
    const QString fehler = buchungsdatum_fehler(datum);
    if (fehler.isEmpty()) return true;
    buchungsmeldung(fehler, MB_KRITISCH, buchungslogik_fehlertitel);
    return false;
}

// Every key outside 1 to STEUERARTEN_MAX becomes 0, which stands for no tax key and is still a
// valid index into Steuerarten.
int steuerschluessel_gueltig(int schluessel) {
    return schluessel >= 1 && schluessel <= STEUERARTEN_MAX ? schluessel : 0;
}

// Works out the tax posting that belongs to a gross booking and writes nothing. Each early return
// leaves vorhanden false; konten_bekannt tells an unknown account apart from a booking that simply
// has no tax.
Steuerzeile steuerzeile_ermitteln(const QString& soll, const QString& haben, double brutto, int steuerschluessel) {
    Steuerzeile z;
    QString s, h;
    KontopositionSatz ps, ph;
    const bool soll_da = buchungslogik_konto(soll, s, ps);
    const bool haben_da = soll_da && buchungslogik_konto(haben, h, ph);
    z.konten_bekannt = soll_da && haben_da;
    if (!z.konten_bekannt) return z;
    // The keys as the year's file holds them now: another workstation may have changed them.
    steuerarten_auffrischen();
    const int schluessel = steuerschluessel_gueltig(steuerschluessel);
    const bool soll_ust = buchungslogik_zelle(ps).Art2 == -1;
    const bool haben_ust = buchungslogik_zelle(ph).Art2 == -1;
    // Exactly one of the two accounts must carry the mark Art2 == -1. With none or both marked it
    // is not clear which side the tax belongs to, and no line is made.
    if (soll_ust == haben_ust) return z;
    const SteuerartSatz& art = Steuerarten[static_cast<size_t>(schluessel)];
    QString steuerkonto = art.Konto;
    if (schluessel == 0 || !konto_pruefen(steuerkonto)) return z;
    const double satz = art.Satz;
    // A rate of -100 would make the divisor below zero.
    if (100 + satz == 0) return z;
    // The tax is taken out of the gross amount, not added to it: 119.00 at a rate of 19 gives
    // 19.00, and 100.00 gives 15.97. A gross of 0.01 rounds to 0 and gets no line.
    z.Betrag = cent_runden(brutto * satz / (100 + satz));
    if (z.Betrag == 0) return z;
    // The marked account is relieved of the tax on the side opposite to its booking. If it was
    // debited, the tax account is debited and the marked account credited; if it was credited, the
    // other way round.
    z.Soll = soll_ust ? steuerkonto : h;
    z.Haben = soll_ust ? s : steuerkonto;
    z.vorhanden = true;
    return z;
}

// Writes one journal posting between two accounts. Unknown accounts and amounts that round to 0 or
// less return false without a message from here, before Journalsatz is touched.
bool einzelbuchung_schreiben(const QString& beleg, const QString& datum, const QString& soll, const QString& haben,
                             double betrag, const QString& text1, const QString& text2, const QString& text3,
                             const QString& buchungsartcode, QObject* form) {
    QString s, h;
    KontopositionSatz ps, ph;
    if (!buchungslogik_konto(soll, s, ps) || !buchungslogik_konto(haben, h, ph)) return false;
    const double b = cent_runden(betrag);
    // Written as a negation so that NaN is turned away too. An amount of 0.004 has become 0 by now
    // and is refused.
    if (!(b > 0)) return false;
    journalsatz_fuellen_einfach(beleg, datum, s, h, festkomma_text(b, 2), text1, text2, text3);
    // The amount is taken back from Journalsatz, so the accounts are posted with the same figure
    // the journal record holds.
    return buchung_verbuchen(buchungsartcode, -1, form, 0, ps.Klasse, ps.Slot, ph.Klasse, ph.Slot, Journalsatz.Betrag);
}

namespace {
// The postings of one press are flushed to disk together at its end; a flush that fails
// (reported) leaves the press not done.
template <typename F>
Buchungsausgang als_ein_druck(F buchen) {
    buchungsabschnitt_beginnen();
    Buchungsausgang a = Buchungsausgang::Abgewiesen;
    try {
        a = buchen();
    } catch (...) {
        // The section is closed on an exception as well, otherwise it would stay open for the next
        // press. The exception then goes on to the caller.
        buchungsabschnitt_beenden();
        throw;
    }
    return buchungsabschnitt_beenden() ? a : Buchungsausgang::Abgewiesen;
}

Buchungsausgang einzelbuchung_buchen_im_druck(const Einzelbuchungsdaten& d, QObject* form, bool* keine_ust);

Buchungsausgang splittbuchung_buchen_im_druck(const Splittbuchungsdaten& d, QObject* form);
}  // namespace

// keine_ust may be null. It becomes true only when automatic tax was asked for, the booking itself
// was posted and no tax line came out of it.
Buchungsausgang einzelbuchung_buchen(const Einzelbuchungsdaten& d, QObject* form, bool* keine_ust) {
    return als_ein_druck([&] { return einzelbuchung_buchen_im_druck(d, form, keine_ust); });
}

Buchungsausgang splittbuchung_buchen(const Splittbuchungsdaten& d, QObject* form) {
    return als_ein_druck([&] { return splittbuchung_buchen_im_druck(d, form); });
}

namespace {
Buchungsausgang einzelbuchung_buchen_im_druck(const Einzelbuchungsdaten& d, QObject* form, bool* keine_ust) {
    if (keine_ust) *keine_ust = false;
    if (!buchungslogik_recht()) return Buchungsausgang::Abgewiesen;
    if (!buchungsdatum_pruefen(d.Datum)) return Buchungsausgang::Abgewiesen;
    QString s, h;
    KontopositionSatz ps, ph;
    const bool soll_da = buchungslogik_konto(d.Soll, s, ps);
    if (!soll_da)
        buchungsmeldung(QStringLiteral("Dieses Konto gibt es nicht !"), MB_KRITISCH, buchungslogik_fehlertitel);
    // Looked up even when the debit account is unknown, so one press reports both wrong accounts.
    const bool haben_da = buchungslogik_konto(d.Haben, h, ph);
    if (!haben_da)
        buchungsmeldung(QStringLiteral("Dieses Konto gibt es nicht !"), MB_KRITISCH, buchungslogik_fehlertitel);
    if (!soll_da || !haben_da) return Buchungsausgang::Abgewiesen;
    const double betrag = d.Betrag;
    if (!buchungsbetrag_in_cent(betrag)) {
        buchungsmeldung(betrag_nicht_in_cent(betrag), MB_KRITISCH, buchungslogik_fehlertitel);
        return Buchungsausgang::Abgewiesen;
    }
    // NaN and infinity were refused by the cent check above; what is left to catch here is 0 and
    // negative amounts.
    if (!(betrag > 0)) {
        buchungsmeldung(QStringLiteral("Bitte positiven Betrag eingeben (123.45) ..."), MB_KRITISCH,
                        buchungslogik_fehlertitel);
        return Buchungsausgang::Abgewiesen;
    }
    // The VAT line is settled before the first write.
    Steuerzeile ust;
    if (d.Steuerautomatik) ust = steuerzeile_ermitteln(s, h, betrag, d.Steuerschluessel);

    if (!einzelbuchung_schreiben(d.Beleg, d.Datum, s, h, betrag, d.Text1, d.Text2, d.Text3, d.Buchungsartcode, form))
        return Buchungsausgang::Abgewiesen;
    if (!d.Steuerautomatik) return Buchungsausgang::Gebucht;
    // No tax line is not a failure: the booking stands and the user is told in the status line.
    if (!ust.vorhanden) {
        if (keine_ust) *keine_ust = true;
        statuszeile_setzen(QStringLiteral("Es wird keine Umsatzsteuer gebucht !"), QStringLiteral("keine USt."));
        return Buchungsausgang::Gebucht;
    }
    // The booking is already written at this point. If its tax posting fails, the result is
    // Teilweise and the message names the amount to post by hand; entering everything again would
    // post the booking twice.
    if (!einzelbuchung_schreiben(d.Beleg, d.Datum, ust.Soll, ust.Haben, ust.Betrag,
                                 QStringLiteral("USt:") + rechts_trimmen(d.Text1), d.Text2, d.Text3, d.Buchungsartcode,
                                 form)) {
        buchungsmeldung(QStringLiteral("Die Buchung ist gebucht, ihre Umsatzsteuer-Buchung über ") +
                            trimmen(betrag_formatieren(ust.Betrag, 1, -1, 0, 2)) +
                            QStringLiteral(" aber nicht ! Bitte die Umsatzsteuer von Hand buchen."),
                        MB_KRITISCH, QStringLiteral("Buchen"));
        return Buchungsausgang::Teilweise;
    }
    return Buchungsausgang::Gebucht;
}
}  // namespace

// --- split bookings ---------------------------------------------------------------------------

Splittsummen splittsummen_ermitteln(const Splittbuchungsdaten& d) {
    // An amount without an account counts 0, just as it is passed over when posting, so the sums
    // shown match what would be booked.
    Splittsummen s;
    for (size_t i = 0; i < 4; ++i) {
        const Splittzeilendaten& z = d.Zeilen[i];
        if (!rechts_trimmen(z.Soll).isEmpty()) s.Soll[i] = Geld::aus_wert(z.BetragSoll);
        if (!rechts_trimmen(z.Haben).isEmpty()) s.Haben[i] = Geld::aus_wert(z.BetragHaben);
        s.SummeSoll += s.Soll[i];
        s.SummeHaben += s.Haben[i];
    }
    return s;
}

// Geld compares exactly: 0.10 + 0.20 equals 0.30 here, which it would not as doubles.
bool splittsummen_gleich_angezeigt(const Splittsummen& s) { return s.SummeSoll == s.SummeHaben; }

namespace {
Buchungsausgang splittbuchung_buchen_im_druck(const Splittbuchungsdaten& d, QObject* form) {
    if (!buchungslogik_recht()) return Buchungsausgang::Abgewiesen;
    const QString datum = rechts_trimmen(d.Datum);
    if (!buchungsdatum_pruefen(datum)) return Buchungsausgang::Abgewiesen;

    // Every line is checked before the first is posted.
    std::array<QString, 8> konten;
    // Index k holds the debit sides of the four lines at 0 to 3 and their credit sides at 4 to 7.
    // The credit side of the second line (i = 1, seite = 1) is k = 5. An empty konten[k] marks a
    // side that is not used.
    std::array<double, 8> betraege{};
    std::array<KontopositionSatz, 8> positionen{};
    bool fehler = false;
    for (size_t i = 0; i < 4; ++i) {
        const Splittzeilendaten& z = d.Zeilen[i];
        const QString texte[2] = {z.Soll, z.Haben};
        const double seitenbetraege[2] = {z.BetragSoll, z.BetragHaben};
        for (size_t seite = 0; seite < 2; ++seite) {
            const size_t k = i + 4 * seite;
            const QString konto = text_fest(texte[seite], 5);
            const double betrag = seitenbetraege[seite];
            // Amounts are checked before the account, so a wrong amount rejects the press even on
            // a side without an account.
            if (!buchungsbetrag_in_cent(betrag)) {
                buchungsmeldung(betrag_nicht_in_cent(betrag), MB_KRITISCH, buchungslogik_fehlertitel);
                return Buchungsausgang::Abgewiesen;
            }
            if (betrag < 0) {
                buchungsmeldung(QStringLiteral("Bitte positiven Betrag eingeben (123.45) ..."), MB_KRITISCH,
                                buchungslogik_fehlertitel);
                return Buchungsausgang::Abgewiesen;
            }
            if (trimmen(konto).isEmpty()) continue;  // no account: the side counts 0
            QString nummer;
            if (!buchungslogik_konto(konto, nummer, positionen[k])) {
                buchungsmeldung(seite == 0 ? QStringLiteral("Dieses Soll-Konto existiert nicht !")
                                           : QStringLiteral("Dieses Haben-Konto existiert nicht !"),
                                MB_OK, {});
                // The loop goes on after an unknown account, so one press reports all of them; the
                // press is rejected after the loop.
                fehler = true;
                continue;
            }
            konten[k] = nummer;
            betraege[k] = betrag;
        }
    }
    if (fehler) return Buchungsausgang::Abgewiesen;

    // Both sides in whole cents (every amount is to the cent, checked above).
    Geld summe_soll, summe_haben;
    for (size_t i = 0; i < 4; ++i) {
        summe_soll += Geld::aus_wert(betraege[i]);
        summe_haben += Geld::aus_wert(betraege[i + 4]);
    }
    // Each side is posted against the same counter account, so equal sums bring that account back
    // to zero. Debits of 60 and 40 with a credit of 100 put 100 on both of its sides.
    if (summe_soll != summe_haben) {
        buchungsmeldung(QStringLiteral("Die Soll- und Haben-Seite haben keine gleiche Summe !"), MB_KRITISCH,
                        QStringLiteral("Buchen"));
        return Buchungsausgang::Abgewiesen;
    }
    // The sums are equal here and no amount is negative, so this catches a booking with nothing to
    // post.
    if (summe_soll <= Geld()) return Buchungsausgang::Abgewiesen;
    const QString gegenkonto = splitt_gegenkonto();
    if (!buchungslogik_gegenkonto_pruefen(gegenkonto)) return Buchungsausgang::Abgewiesen;

    // The postings: line by line, the debit side before the credit side.
    int gebucht = 0, zu_buchen = 0;
    // Uses the same condition as the posting loop below, so the "x von y" in the message for a
    // partial booking adds up.
    for (size_t k = 0; k < 8; ++k)
        if (!konten[k].isEmpty() && Geld::aus_wert(betraege[k]) > Geld()) ++zu_buchen;
    for (size_t i = 0; i < 4; ++i) {
        for (size_t seite = 0; seite < 2; ++seite) {
            const size_t k = i + 4 * seite;
            const Geld betrag = Geld::aus_wert(betraege[k]);
            if (konten[k].isEmpty() || betrag <= Geld()) continue;
            const QString soll = seite == 0 ? konten[k] : gegenkonto;
            const QString haben = seite == 0 ? gegenkonto : konten[k];
            // Each posting passes all eight accounts and amounts along, not only its own pair.
            journalsatz_fuellen(0, 0, d.Beleg, datum, soll, haben, betrag.festkomma_text(), rechts_trimmen(d.Text1),
                                rechts_trimmen(d.Text2), d.Zeilen[i].Text3, -1, 0, 0, 0, 0, 0, 0, konten, betraege);
            const KontopositionSatz p = positionen[k];
            // The account's cell goes in the debit or the credit position according to its side;
            // the counter account has no cell and gets -1, -1.
            const bool ok =
                seite == 0
                    ? buchung_verbuchen(d.Buchungsartcode, -1, form, -1, p.Klasse, p.Slot, -1, -1, betrag.wert())
                    : buchung_verbuchen(d.Buchungsartcode, -1, form, -1, -1, -1, p.Klasse, p.Slot, betrag.wert());
            if (!ok) {
                // If the first posting fails, nothing has been booked and the press counts as
                // rejected. After that, the postings already made stay, and the user is told how
                // many.
                if (gebucht == 0) return Buchungsausgang::Abgewiesen;
                buchungsmeldung(QStringLiteral("Die Splitting-Buchung ist nur zum Teil gebucht: ") +
                                    QString::number(gebucht) + QStringLiteral(" von ") + QString::number(zu_buchen) +
                                    QStringLiteral(" Zeilen ! Bitte den Rest von Hand buchen."),
                                MB_KRITISCH, QStringLiteral("Buchen"));
                return Buchungsausgang::Teilweise;
            }
            ++gebucht;
        }
    }
    return Buchungsausgang::Gebucht;
}

}  // namespace

// Reads the balance as debit minus credit: 500.00 against 200.00 gives 300.00, and a credit
// surplus is negative. stand is set only when true is returned.
bool kontostand_lesen(int klasse, int slot, double& stand) {
    if (klasse < 0 || klasse >= KLASSEN || slot < 0 || slot >= SLOTS) return false;
    const QString pfad = datei_finden(jahresordner() + QStringLiteral("FSALDEN.DAT"));
    // Without a year folder the path would be a bare file name, so that case is refused too.
    if (jahresordner().isEmpty() || !QFileInfo(pfad).isFile()) return false;
    const int r = zellensatz(klasse, slot);
    try {
        Satzdatei d;
        d.oeffnen(pfad, SALDOSATZ_LAENGE, false);
        // The record is locked around the read so that another workstation cannot change it
        // meanwhile, and it is released before the result is looked at.
        d.satz_sperren(r, r);
        Satz satz(SALDOSATZ_LAENGE);
        const bool gelesen = d.lesen(r, satz);
        d.satz_entsperren(r, r);
        if (!gelesen) return false;
        const SaldoSatz s = SaldoSatz::aus_satz(satz);
        stand = s.SummeSoll - s.SummeHaben;
        return true;
    } catch (const Laufzeitfehler&) {
        // A runtime error while opening, locking or reading counts as no balance and is not
        // reported here.
        return false;
    }
}

void letzte_buchung_vermerken() {
    if (Mandantenkontext.Mandantendatei.isEmpty()) return;
    // Compared below as text, so this format has to stay the one the key is written in.
    const QString heute = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    // The file is written only when the key does not hold today's date yet.
    if (ini_lesen(QStringLiteral("Fenster"), QStringLiteral("Letzte_Buchung"), {}, mandantendatei_pfad()) == heute)
        return;
    ini_schreiben(QStringLiteral("Fenster"), QStringLiteral("Letzte_Buchung"), heute, mandantendatei_pfad());
}
