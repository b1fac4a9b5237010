/*
 * Books the opening balance of a year in one of two ways and loads a chart into a year with hardly
 * any journal records. In the takeover, the closing balance of a closed year is first read into
 * the global Uebernahmeseiten and then booked row by row against the EBK account. By hand, single
 * rows are booked one at a time, and a completing step then moves what remains on the EBK account
 * to the EK account. Both ways end with Jahresstatus 0, JahrOffen 1 and a stored year. The longer
 * operations handle failure in a local function, which later failing returns must go through.
 */
#include "closing/eroeffnung.h"

#include "accounts/kontenplan_export.h"
#include "accounts/kontenplan_tabelle.h"
#include "books/buchen.h"
#include "books/buecherdateien.h"
#include "books/buechersicherung.h"
#include "books/jahr_anlegen.h"
#include "books/jahr_oeffnen.h"
#include "books/jahreskopf.h"
#include "books/jahresspeicherung.h"
#include "books/jahresuebernahme.h"
#include "books/kontenblattleser.h"
#include "books/startwerte.h"
#include "closing/schlusssalden.h"
#include "foundation/formate.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/steuerarten.h"
#include "platform/geld.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "platform/satzdatei.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>
#include <memory>

namespace {

// Keeps an account's number together with its cell, because a lookup leaves the cell in the global
// Kontoposition, where the next lookup replaces it.
struct Systemkonto {
    QString nummer;  // 5 characters
    int klasse = -1, slot = -1;
};

// The system account at its cell, looked up in the chart; false when the cell holds no
// used account.
bool systemkonto_finden(int klasse, int slot, Systemkonto& k) {
    // The bounds are tested before kontozelle is called with these values; negative ones such as
    // -1 are refused here too.
    if (klasse < 0 || klasse >= KLASSEN || slot < 0 || slot >= SLOTS) return false;
    if (!kontozelle(klasse, slot).ist_konto()) return false;
    QString nummer = kontozelle(klasse, slot).Nummer;
    if (trimmen(nummer).isEmpty() || !konto_pruefen(nummer)) return false;
    k = {nummer, Kontoposition.Klasse, Kontoposition.Slot};
    return true;
}

// The state stored in the header of the year folder, read with that folder current.
int16_t gespeicherter_jahresstatus(const QString& ordner) {
    const QString jetzt = Mandantenkontext.Jahresordner;
    // The header functions take no folder and work in the current one, so the global is switched
    // for the read and put back below on the error path as well.
    Mandantenkontext.Jahresordner = ordner;
    int16_t status = 0;
    try {
        kopfdatei_oeffnen();
        const double wert = zahl_lesen(kopfsatz_lesen(13));
        // The range is tested before the cast, since converting a double that does not fit int16_t
        // is undefined in C++; a stored 40000 becomes 0.
        status = wert >= -32768 && wert <= 32767 ? int16_t(wert) : int16_t(0);
    } catch (const Laufzeitfehler&) {
        status = 0;  // no header: not a closed year
    }
    buecherdatei_schliessen(3);
    Mandantenkontext.Jahresordner = jetzt;
    return status;
}

// Fills the journal record of one opening booking and posts it as booking kind 1.
bool eroeffnung_buchen(const QString& beleg, const QString& datum, const Systemkonto& soll, const Systemkonto& haben,
                       double betrag, const QString& text1, QObject* form) {
    // The rounded amount is turned into text once; the journal record gets this text and the
    // posting the number read back from it, so both carry the same two decimals.
    const QString text = betrag_formatieren(cent_runden(betrag), 1, 0, 0, 2);
    journalsatz_fuellen_einfach(beleg, datum, soll.nummer, haben.nummer, text, text1);
    return buchung_verbuchen(Buchungsart[1].Code, form ? int16_t(-1) : int16_t(0), form, 0, soll.klasse, soll.slot,
                             haben.klasse, haben.slot, zahl_lesen(text));
}

}  // namespace

// The larger column is returned, not the difference: Links 500 and Rechts 200 give 500, while 0
// and 300 give -300. A tie goes to Links, so an empty row yields 0.
double uebernahme_saldo(const Uebernahmezeile& z) { return z.Links >= z.Rechts ? z.Links : -z.Rechts; }

QString uebernahme_konto(const Uebernahmezeile& z) {
    QString t = z.Text;
    while (t.startsWith(QLatin1Char(' '))) t.remove(0, 1);
    return t.left(5);
}

bool eroeffnungsbilanz_einlesen(QString& fehler) {
    // Emptied first, so a refused reading leaves no old rows behind: eroeffnungsbilanz_buchen
    // rejects two empty pages.
    Uebernahmeseiten = {};
    const QString neu = Mandantenkontext.Jahresordner;
    // A closed year has status -1. An unreadable header comes back as 0 and is therefore refused
    // as well.
    if (AlterJahresordner.isEmpty() || gespeicherter_jahresstatus(AlterJahresordner) != -1) {
        fehler = QStringLiteral(
            "Das gewählte Jahr ist noch nicht abgeschlossen ! "
            "Die Eröffnungsbilanz kann nur aus einem abgeschlossenen Jahr übernommen werden.");
        return false;
    }
    Mandantenkontext.Jahresordner = AlterJahresordner;
    const bool gelesen = schlusssalden_lesen();
    Mandantenkontext.Jahresordner = neu;
    if (!gelesen) {
        fehler = QStringLiteral("Die Schlußbilanz des gewählten Jahres kann nicht gelesen werden !");
        return false;
    }
    for (int seite = BILANZ_AKTIV; seite <= BILANZ_PASSIV; ++seite) {
        bilanzzeilen_aufbauen(seite);
        const Bilanzseite& b = Bilanztabelle[size_t(seite)];
        Uebernahmeseite& u = Uebernahmeseiten[size_t(seite)];
        for (int r = 1; r <= b.anzahl; ++r) {
            const Bilanzzeile& z = b.zeilen[size_t(r)];
            Uebernahmezeile zeile;
            zeile.Text = z.Text;
            // Title rows are kept with both amounts at 0; they enter no sum, and the booking
            // passes over them.
            zeile.Titel = z.Ebene != 0;
            if (!zeile.Titel) {
                zeile.Links = z.Links;
                zeile.Rechts = z.Rechts;
                u.summe_links += Geld::aus_wert(z.Links).betrag();
                u.summe_rechts += Geld::aus_wert(z.Rechts).betrag();
            }
            u.zeilen.push_back(zeile);
        }
    }
    return true;
}

bool eroeffnungsdatum_gueltig(const QString& datum) {
    static const QRegularExpression muster(QStringLiteral("^(\\d\\d)\\.(\\d\\d)$"));
    const auto m = muster.match(datum);
    if (!m.hasMatch()) return false;
    bool ok = false;
    int jahr = trimmen(Buchungsjahr).toInt(&ok);
    if (!ok || jahr < 1) jahr = 2000;  // no year: every day of a leap year
    // QDate checks the day against month and year: 31.04 fails in any year, 29.02 passes in a leap
    // year and in the substitute year 2000.
    return QDate(jahr, m.captured(2).toInt(), m.captured(1).toInt()).isValid();
}

bool eroeffnungsbilanz_buchen(const QString& beleg, const QString& datum, QObject* form, QString& fehler,
                              int* gebucht) {
    if (gebucht) *gebucht = 0;
    // The tests up to the opening of the balance file post nothing, so they return directly; later
    // failures go through verworfen.
    if (Uebernahmeseiten[0].zeilen.empty() && Uebernahmeseiten[1].zeilen.empty()) {
        fehler = QStringLiteral("Bitte zuerst die Schlußbilanz des Vorjahres einlesen !");
        return false;
    }
    if (!eroeffnungsdatum_gueltig(datum)) {
        fehler = QStringLiteral("Falsches Datum ! Bitte ein Datum des Jahres (TT.MM) angeben.");
        return false;
    }
    Systemkonto ebk;
    if (!systemkonto_finden(Systemkonten.EBK_Klasse, Systemkonten.EBK_Slot, ebk)) {
        fehler = QStringLiteral("Dieses Konto gibt es nicht !");
        return false;
    }
    // The bookings reach the new year's balance file.
    if (!saldendatei_oeffnen()) {
        fehler = QStringLiteral("Datei wird bereits benutzt ! Bitte beenden !");
        return false;
    }
    warten_beginnen();
    // All or nothing: a failure removes the year made for the takeover (it can be run
    // again); a year made otherwise keeps its opening balance open.
    const auto verworfen = [&](const QString& was) {
        Uebernahmeseiten = {};
        NeuesJahrModus = 0;
        if (uebernahmejahr_aktiv()) {
            uebernahmejahr_verwerfen(AlterJahresordner);
            Jahresstatus = 0;
            fehler =
                was + QStringLiteral("\rDas neue Jahr wurde nicht angelegt; die Übernahme kann wiederholt werden.");
        } else {
            // Status 2 is what eroeffnungsbilanz_abschluss_buchen asks for, so the year can still
            // be completed by hand. This branch does not take back rows already posted, hence the
            // hint to check the journal.
            Jahresstatus = 2;
            JahrOffen = 0;
            jahresspeicherung_ausfuehren();
            fehler =
                was + QStringLiteral(
                          "\rBitte die Buchungen im Journal prüfen und fehlende in der Eröffnungsbilanz nachholen.");
        }
        warten_beenden();
        return false;
    };
    // One run for all rows: the books are held for it and flushed once at its end.
    buchungslauf_beginnen();
    for (int seite = 0; seite <= 1; ++seite)
        for (const Uebernahmezeile& z : Uebernahmeseiten[size_t(seite)].zeilen) {
            if (z.Titel) continue;
            const double v = cent_runden(uebernahme_saldo(z));
            QString nummer = uebernahme_konto(z);
            if (!konto_pruefen(nummer)) continue;  // an account the chart no longer has
            const Systemkonto konto{nummer, Kontoposition.Klasse, Kontoposition.Slot};
            if (v == 0) continue;
            const QString text1 = seite == 0 ? QStringLiteral("EBK :") + konto.nummer + QLatin1Char('/') + ebk.nummer
                                             : QStringLiteral("EBK :") + ebk.nummer + QLatin1Char('/') + konto.nummer;
            // The sign picks the sides and the amount goes out positive: v = 500 puts konto in
            // Soll and ebk in Haben, v = -300 puts ebk in Soll and konto in Haben with 300. The
            // order of the numbers in text1 follows the page instead.
            const bool ok = v > 0 ? eroeffnung_buchen(beleg, datum, konto, ebk, v, text1, form)
                                  : eroeffnung_buchen(beleg, datum, ebk, konto, -v, text1, form);
            if (!ok) {
                // The run is ended before verworfen discards or stores the year, so no run stays
                // open behind the failure.
                buchungslauf_beenden();
                return verworfen(QStringLiteral("Die Eröffnungsbilanz konnte nicht vollständig gebucht werden !"));
            }
            if (gebucht) ++*gebucht;
            statuszeile_setzen(konto.nummer + QLatin1Char('/') + ebk.nummer + QStringLiteral(" : ") + zahl_text(v),
                               QString());
        }
    // The result of ending the run counts as well: rows that were posted but could not be stored
    // are a failure.
    if (!buchungslauf_beenden())
        return verworfen(QStringLiteral("Die Eröffnungsbilanz konnte nicht vollständig gespeichert werden !"));
    // Set before the store, which takes no arguments and so has to find the year's state in the
    // globals.
    Jahresstatus = 0;
    JahrOffen = 1;
    NeuesJahrModus = 0;
    if (!jahresspeicherung_ausfuehren()) return verworfen(QStringLiteral("Das Jahr konnte nicht gespeichert werden !"));
    // Only the booked and stored year takes its place among the client's years.
    QString grund;
    if (uebernahmejahr_aktiv()) {
        if (!uebernahmejahr_abschliessen(grund)) return verworfen(grund);
        // The year is already booked and complete here, so a balance file that does not open is
        // reported but does not turn the result into a failure.
        if (!saldendatei_oeffnen())
            meldung_zeigen(QStringLiteral("Datei wird bereits benutzt ! Bitte beenden !"), MB_AUSRUF,
                           QStringLiteral("Fehler !"));
    }
    // With the rows gone, a second call is refused at the top instead of booking the opening
    // balance twice.
    Uebernahmeseiten = {};
    warten_beenden();
    return true;
}

void uebernahme_abbrechen() {
    NeuesJahrModus = 0;
    Uebernahmeseiten = {};
    // The year made for the takeover goes with it: no half-made year stays behind.
    if (uebernahmejahr_aktiv()) uebernahmejahr_verwerfen(AlterJahresordner);
}

bool eroeffnungsbilanz_abschluss_buchen(const QString& beleg, const QString& datum, QObject* form,
                                        Eroeffnungsabschluss& ergebnis, QString& fehler) {
    ergebnis = {};
    // Success sets the status to 0, so a further call for the same year ends here.
    if (Jahresstatus != 2) {
        fehler = QStringLiteral("Die Eröffnungsbilanz dieses Jahres ist bereits abgeschlossen !");
        return false;
    }
    Systemkonto ebk, ek;
    if (!systemkonto_finden(Systemkonten.EBK_Klasse, Systemkonten.EBK_Slot, ebk) ||
        !systemkonto_finden(Systemkonten.EK_Klasse, Systemkonten.EK_Slot, ek)) {
        fehler = QStringLiteral("Dieses Konto gibt es nicht !");
        return false;
    }
    if (!eroeffnungsdatum_gueltig(datum)) {
        fehler = QStringLiteral("Falsches Datum ! Bitte ein Datum des Jahres (TT.MM) angeben.");
        return false;
    }
    // Every record after the header counts, whatever its booking kind; the file is held for
    // the pass (a posting of another program: error 70).
    const Kontenblattergebnis gelesen = konto_durchlaufen(
        ebk.nummer, Kontenblattsperre::ausschliesslich, Kontenblattfehlend::fehler,
        [&ergebnis](const Kontenblattzeile& z) {
            ergebnis.soll = (Geld::aus_wert(ergebnis.soll) + Geld::aus_wert(z.soll())).wert();
            ergebnis.haben = (Geld::aus_wert(ergebnis.haben) + Geld::aus_wert(z.haben())).wert();
        },
        2);
    if (!gelesen.ok) {
        // The pass may have added some records before it failed; the partial totals are cleared so
        // they are not taken for a result.
        ergebnis = {};
        fehler = gelesen.meldung() + QStringLiteral("\rDie Eröffnungsbilanz bleibt offen.");
        return false;
    }
    ergebnis.altes_eigenkapital = ergebnis.haben - ergebnis.soll;
    const double d = cent_runden(std::abs(ergebnis.altes_eigenkapital));
    const QString text1 = QStringLiteral("AB Eigenkapital");

    // All or nothing: the books are copied first; when the booking or the store of the year
    // fails, the books are put back and the opening balance stays open.
    Buechersicherung sicherung(QStringLiteral("EROEFFNUNG.SIK"), QStringLiteral("Abschluß der Eröffnungsbilanz"));
    QString grund;
    if (!sicherung.anlegen(grund)) {
        fehler = grund + QStringLiteral("\rDie Eröffnungsbilanz bleibt offen.");
        return false;
    }
    // The copied books cover the files; these values live in memory and have to be put back
    // separately.
    const int16_t status = Jahresstatus, offen = JahrOffen;
    const KennzahlenwerteSatz kennzahlen = Kennzahlenwerte;
    const auto letzte = LetzteBuchungen;
    const auto zurueck = [&](const QString& was) {
        Jahresstatus = status;
        JahrOffen = offen;
        Kennzahlenwerte = kennzahlen;
        LetzteBuchungen = letzte;
        ergebnis.gebucht = false;
        QString fehler2;
        if (sicherung.zurueckschreiben(fehler2))
            fehler = was + QStringLiteral(
                               "\rDie Bücher sind wieder wie vor dem Abschluß; die Eröffnungsbilanz bleibt offen.");
        else
            fehler = was + QStringLiteral("\rDie Bücher konnten nicht zurückgeschrieben werden: ") + fehler2 +
                     QStringLiteral("\rDer Stand vor dem Abschluß liegt im Ordner ") + sicherung.ordner() +
                     QLatin1Char('.');
        return false;
    };
    // Equal totals need no booking, yet the year is still opened and stored below.
    if (d > 0) {
        // Soll 8000 and Haben 10000 on ebk give d = 2000: ebk takes it in Soll and ek in Haben,
        // which leaves ebk even at 10000. With the larger total in Soll the sides swap.
        const bool ok = ergebnis.haben > ergebnis.soll ? eroeffnung_buchen(beleg, datum, ebk, ek, d, text1, form)
                                                       : eroeffnung_buchen(beleg, datum, ek, ebk, d, text1, form);
        if (!ok) return zurueck(QStringLiteral("Die Buchung des Eigenkapitals ist fehlgeschlagen !"));
        ergebnis.gebucht = true;
    }
    // Stored with its sign, so a Soll surplus gives a negative old equity; it has to be set before
    // the store.
    Kennzahlenwerte.Altes_Eigenkapital = ergebnis.altes_eigenkapital;
    Jahresstatus = 0;
    JahrOffen = 1;
    if (!jahresspeicherung_ausfuehren()) return zurueck(QStringLiteral("Das Jahr konnte nicht gespeichert werden !"));
    // This comes after the store, because zurueck needs the copied books if the store fails.
    if (!sicherung.abschliessen(false, grund)) return zurueck(grund);
    if (!saldendatei_oeffnen())
        meldung_zeigen(QStringLiteral("Datei wird bereits benutzt ! Bitte beenden !"), MB_AUSRUF,
                       QStringLiteral("Fehler !"));
    return true;
}

bool eroeffnungszeile_buchen(Eroeffnungszeile& zeile, QObject* form, QString& fehler, int& fehlerfeld) {
    // The lookup works on a copy, and the row's text is replaced only when the account was
    // accepted, so a refused entry stays as it was.
    const auto konto = [](QString& text, Systemkonto& k) {
        QString t = text;
        if (trimmen(t).isEmpty() || !konto_pruefen(t) ||
            !kontozelle(Kontoposition.Klasse, Kontoposition.Slot).ist_konto())
            return false;
        k = {t, Kontoposition.Klasse, Kontoposition.Slot};
        text = t;
        return true;
    };
    Systemkonto soll, haben;
    // Preset for both account tests. fehlerfeld names the refused entry: 1 Soll, 2 Haben, 3 date,
    // 4 amount.
    fehler = QStringLiteral("Dieses Konto gibt es nicht !");
    if (!konto(zeile.Soll, soll)) {
        fehlerfeld = 1;
        return false;
    }
    if (!konto(zeile.Haben, haben)) {
        fehlerfeld = 2;
        return false;
    }
    if (!eroeffnungsdatum_gueltig(zeile.Datum)) {
        fehlerfeld = 3;
        fehler = QStringLiteral("Falsches Datum ! Bitte ein Datum des Jahres (TT.MM) angeben.");
        return false;
    }
    // The amount is booked as the window read it: none is refused, and one with more than cents
    // too, never rounded away.
    if (!zeile.Betrag) {
        fehlerfeld = 4;
        fehler = QStringLiteral("Der Betrag ist nicht eindeutig ! Bitte z. B. 1234,50 oder 1.234,50 eingeben.");
        return false;
    }
    const double betrag = *zeile.Betrag;
    // An amount must equal its value rounded to cents: 1234.5 passes, 12.345 does not. Infinite
    // and NaN values are refused before the comparison.
    if (!std::isfinite(betrag) || cent_runden(betrag) != betrag) {
        fehlerfeld = 4;
        fehler = QStringLiteral(
            "Der Betrag hat mehr als 2 Nachkommastellen ! Bitte z. B. 1234,50 oder 1.234,50 "
            "eingeben.");
        return false;
    }
    // From here on no single entry is to blame: a failed posting returns false with fehlerfeld 0.
    fehlerfeld = 0;
    fehler.clear();
    journalsatz_fuellen_einfach(zeile.Beleg, zeile.Datum, soll.nummer, haben.nummer,
                                betrag_formatieren(betrag, 1, 0, 0, 2), zeile.Text1, zeile.Text2, zeile.Text3);
    if (!buchung_verbuchen(Buchungsart[1].Code, form ? int16_t(-1) : int16_t(0), form, 0, soll.klasse, soll.slot,
                           haben.klasse, haben.slot, betrag)) {
        fehler = QStringLiteral("Die Buchung ist fehlgeschlagen !");
        return false;
    }
    return true;
}

int64_t journalsaetze_des_jahres() {
    const QFileInfo journal(datei_finden(jahresordner() + QStringLiteral("FJOURNAL.KON")));
    // A missing journal counts as 0 records, and the integer division ignores an incomplete last
    // record.
    return journal.exists() ? journal.size() / JOURNALSATZ_LAENGE : 0;
}

// A journal with no record or one still allows a new chart; from the second record on it is
// refused.
bool kontenplan_ladbar() { return journalsaetze_des_jahres() < 2; }

bool kontenplan_uebernehmen(QString datei, QString& fehler) {
    fehler.clear();
    if (!kontenplan_ladbar()) {
        fehler = KONTENPLAN_SCHON_GELADEN;
        return false;
    }
    // A failure here returns with fehler empty, before the year's own table is replaced.
    if (!kontenplan_laden(datei)) return false;
    warten_beginnen();
    // The year's chart, tax keys and account files as they were, to go back to.
    const auto alte_konten = std::make_unique<Kontenplantabelle>(Kontentabelle);
    const auto alte_steuerarten = Steuerarten;
    QStringList neue_dateien;
    const auto zurueck = [&] {
        Kontentabelle = *alte_konten;
        Steuerarten = alte_steuerarten;
        for (const QString& d : neue_dateien) QFile::remove(d);
        warten_beenden();
        return false;
    };
    Kontentabelle = Exportkontentabelle;
    const QString heute = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    for (int slot = 0; slot < SLOTS; ++slot)
        for (int klasse = 0; klasse < KLASSEN; ++klasse) {
            const KontoSatz& k = kontozelle(klasse, slot);
            if (!k.ist_konto() || !kontotext_als_dateiname_ok(k.Nummer)) continue;
            const QString pfad = kontenblatt_pfad(aktuelles_jahr(), k.Nummer);
            // An existing account file is kept and not noted, so zurueck deletes just the files
            // made in this call.
            if (QFileInfo::exists(pfad)) continue;
            if (!kontenblatt_anlegen(k.Nummer, heute)) return zurueck();  // reported
            neue_dateien << pfad;
        }
    // A ready chart brings its VAT accounts for the tax keys.
    const bool steuern = kontenplan_steuerarten_setzen(Kontenplantext, Kontentabelle);
    // The chart is the year's chart at once, stored as closing the opening balance stores it.
    if (!jahresspeicherung_ausfuehren()) return zurueck();
    if (steuern && !steuerarten_speichern()) {
        // The new chart is already on disk at this point. zurueck restores the tables in memory
        // and removes the new files, so the second store must come after it.
        zurueck();
        jahresspeicherung_ausfuehren();  // the former chart back on disk (a failure is reported)
        return false;
    }
    warten_beenden();
    return true;
}
