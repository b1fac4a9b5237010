/*
 * Keeps one month's budget plan in program-wide lists, fills in the booked amounts and stores the
 * plan in its month's file. budgetplan_aufbauen or budget_monat_laden must come first: they fill
 * Budgetliste and set Budgetplan_Zeitraum, which says which month the plan belongs to and, in
 * Gelesen, what its file held when last loaded or stored. Editing, comparing and clearing then
 * change the plan in memory, and budget_monat_speichern finds what to write by comparing the plan
 * with Gelesen. Entry 0 belongs to no account, so the loops that change entries begin at 1.
 */
#include "planning/budget.h"

#include "accounts/kontenarten.h"
#include "books/buchen.h"
#include "books/buecherdateien.h"
#include "books/salden.h"
#include "foundation/dateidienste.h"
#include "foundation/einstellungswerte.h"
#include "foundation/formate.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/nebendateiliste.h"
#include "foundation/textdateien.h"
#include "foundation/zahleingabe.h"
#include "platform/geld.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The used accounts of the chart in chart order: class 0 to 9, within a class slot 0 to 330.
template <typename F>
void budgetkonten_durchlaufen(F&& f) {
    for (int klasse = 0; klasse < KLASSEN; ++klasse)
        for (int slot = 0; slot < SLOTS; ++slot) {
            const KontoSatz& k = Kontentabelle[size_t(klasse)][size_t(slot)];
            if (k.ist_konto()) f(k, klasse, slot);
        }
}

}  // namespace

QStringList budget_jahresliste(int aktuelles_jahr, int offenes_jahr) {
    return jahresliste_um(aktuelles_jahr, offenes_jahr);
}

QString budgetdateiname_bilden(int monat, int jahr) {
    if (monat < 1 || monat > 12 || jahr < 1000 || jahr > 9999) return {};
    // The name table is filled on demand, because the next line indexes it with the month number
    // itself, 1 to 12.
    if (Monatsnamen.size() < 13 || Monatsnamen[1].isEmpty()) monatsnamen_vorbelegen();
    // Four underscores are appended before the second cut, so a short name is padded and a long
    // one is not: "Mai" in 2025 gives "Mai_2025".
    return (Monatsnamen[monat].left(4) + QStringLiteral("____")).left(4) + QString::number(jahr);
}

int budget_jahr_lesen(const QString& text) {
    const double wert = zahl_lesen(trimmen(text));
    // A number with a fraction, such as 2025.5, fails the floor comparison and gives 0 instead of
    // being cut to a year.
    return wert >= 1000 && wert <= 9999 && wert == std::floor(wert) ? int(wert) : 0;
}

// The test for the active structure matches the one in budgetplan_aufbauen, which sizes the
// selection. If the two differed, budget_vergleichen would look up lines of one structure in the
// selection of the other.
int16_t budget_zeile(const KontoSatz& k) { return Gliederungen.aktive_gliederung != 0 ? k.Art3 : k.Art1; }

void budgetplan_aufbauen(int monat, int jahr) {
    Budgetliste.clear();
    Budgetliste << budget_leereintrag();
    budgetkonten_durchlaufen([](const KontoSatz& k, int, int) {
        // The size counts the blank entry 0, so up to BUDGET_MAX accounts fit. The return ends
        // only this call; the walk goes on and the remaining accounts are left out.
        if (Budgetliste.size() > BUDGET_MAX) return;
        BudgetSatz s = budget_leereintrag();
        s.Konto = text_fest(k.Nummer, 5);
        s.Kurzzeichen = text_fest(k.Kurzzeichen, 5);
        s.Zeile = budget_zeile(k);
        Budgetliste << s;
    });
    Budget_Letzter = int16_t(Budgetliste.size() - 1);
    const Gliederung& g = Gliederungen.gliederung[Gliederungen.aktive_gliederung == 0 ? 0 : 1];
    Budgetauswahl.LetzteZeile = g.letzte_zeile;
    Budgetauswahl.Gliederung = Gliederungen.aktive_gliederung == 0 ? 0 : 1;
    // One more than the last line, so that a line number serves directly as the index.
    Budgetauswahl.Zeilen = QList<bool>(g.letzte_zeile + 1, false);
    // Datei_bekannt is false for a fresh plan: budgeteintrag_aendern then has no file state to
    // check against, and budget_in_zeitraum_speichern asks before it replaces an existing file.
    Budgetplan_Zeitraum = Budgetzeitraum{monat, jahr, false, {}};
}

QList<int> budgeteintraege_suchen(const QString& konto) {
    const QString schluessel = text_fest(konto, 5);
    QList<int> treffer;
    if (trimmen(schluessel).isEmpty()) return treffer;
    // Budget_Letzter and the list are separate globals, so the loop keeps within both.
    for (int i = 1; i <= Budget_Letzter && i < Budgetliste.size(); ++i)
        if (text_fest(Budgetliste[i].Konto, 5) == schluessel) treffer << i;
    return treffer;
}

bool budgeteintrag_aendern(const Budgeteingabe& e, Eintragsergebnis<BudgetSatz>* abgelehnt) {
    if (trimmen(text_fest(e.Konto, 5)).isEmpty()) return false;
    // The fields go into a copy. Budgetliste is replaced only after the last check has passed, so
    // a refusal at the second of two entries leaves the first unchanged too.
    QList<BudgetSatz> plan = Budgetliste;
    QList<Eintragsaenderung<BudgetSatz>> pruefen;
    const Budgetzeitraum& z = Budgetplan_Zeitraum;
    const QList<BudgetSatz>& gelesen = z.Gelesen.eintraege;
    for (int i : budgeteintraege_suchen(e.Konto)) {
        BudgetSatz& s = plan[i];
        s.Konto = text_fest(e.Konto, 5);
        s.BetragSoll = zahl_lesen(e.Soll);
        s.BetragIst = zahl_lesen(e.Ist);
        s.Text1 = text_fest(e.Text1, 40);
        s.Text2 = text_fest(e.Text2, 40);
        s.Text3 = text_fest(e.Text3, 40);
        // The plan and the entries read are matched by place: index i must mean the same entry in
        // both. An entry beyond the end of those read has no earlier state and is not checked.
        if (z.Datei_bekannt && i < gelesen.size()) pruefen << Eintragsaenderung<BudgetSatz>{gelesen[i], s};
    }
    if (!pruefen.isEmpty()) {
        // Checked against the file as it stands, nothing written.
        Nebendateiliste<Budgetdatei, BudgetSatz> liste(budget_art());
        for (const Eintragsaenderung<BudgetSatz>& a : pruefen) {
            // Each check gets its own copy of the state read, so the base of the next store stays
            // as it was.
            Budgetdatei stand = z.Gelesen;
            bool gelesen_ok = false;
            const Eintragsergebnis<BudgetSatz> r =
                liste.aendern(budget_dateipfad(z.Monat, z.Jahr) + QStringLiteral(".BUD"), stand, a, false, &gelesen_ok);
            // A result counts as a refusal only when gelesen_ok was set. Otherwise the edit still
            // goes into the plan.
            if (gelesen_ok && !r.angewandt()) {
                if (abgelehnt) *abgelehnt = r;
                return false;
            }
        }
    }
    Budgetliste = std::move(plan);
    return true;
}

void budgeteintrag_wie_gespeichert(const BudgetSatz& gespeichert) {
    Budgetzeitraum& z = Budgetplan_Zeitraum;
    for (int i : budgeteintraege_suchen(gespeichert.Konto)) {
        Budgetliste[i] = gespeichert;
        // The base gets the same entry as the plan. If only the plan were set, the next store
        // would see a difference here and send it to the file as a change by the user.
        if (z.Datei_bekannt && i < z.Gelesen.eintraege.size()) z.Gelesen.eintraege[i] = gespeichert;
    }
}

bool budget_vergleichen(int monat, int jahr) {
    if (QString::number(jahr) != trimmen(Buchungsjahr)) {
        meldung_zeigen(QStringLiteral("Kann nur vom selben Jahr\rwie Buchungsjahr einen Vergleich durchführen !"),
                       MB_AUSRUF, QStringLiteral("Budget !"));
        return false;
    }
    warten_beginnen();
    // The actual amounts are taken only when every account file was read.
    std::vector<std::pair<int, double>> ist;
    Kontenblattfehler fehler;
    QString zu_gross;
    for (int i = 1; i <= Budget_Letzter && i < Budgetliste.size(); ++i) {
        const BudgetSatz& s = Budgetliste[i];
        if (trimmen(s.Konto).isEmpty()) {
            statuszeile_setzen(QStringLiteral("finde kein Konto ..."), QString());
            continue;
        }
        QString konto = s.Konto;
        if (!konto_pruefen(konto)) continue;
        statuszeile_setzen(QStringLiteral("Vergleiche und berechne: ") + konto, QString());
        // The place is taken from the program-wide Kontoposition, so it has to be read after
        // konto_pruefen for this account and before another account is looked up.
        const int klasse = Kontoposition.Klasse, slot = Kontoposition.Slot;
        // The line comes from the chart as it stands, not from the Zeile kept in the entry.
        const int zeile = budget_zeile(Kontentabelle[size_t(klasse)][size_t(slot)]);
        // An entry whose line is not selected, or lies outside the selection, keeps its actual
        // amount.
        if (zeile < 0 || zeile >= Budgetauswahl.Zeilen.size() || !Budgetauswahl.Zeilen[zeile]) continue;
        if (!kontosummen_berechnen(0, QString(), slot, klasse, 1, monat, 31, monat)) {
            // The loop goes on after a failure, so that one message at the end can name the other
            // unreadable files as well.
            fehler.nehmen(Kontosummenfehler);
            continue;
        }
        // With 420.50 in Kontosummen[0] and 1500.00 in Kontosummen[1] the amount is 1079.50; an
        // account with more Soll than Haben gets a negative one.
        const double betrag = (Geld::aus_wert(Kontosummen[1]) - Geld::aus_wert(Kontosummen[0])).wert();
        // The budget file keeps an amount to the cent as far as a box takes one: a month's sum
        // beyond would make the whole file unreadable at its next reading.
        if (!(std::fabs(betrag) <= BETRAG_CENT_HOECHSTENS)) {
            // The negated comparison also catches a value that is not a number. Nothing will be
            // taken over after this, so the loop can stop.
            zu_gross = konto;
            break;
        }
        ist.emplace_back(i, betrag);
    }
    // Every way out of the loop passes here, so the wait state ends before a message is shown.
    warten_beenden();
    // An amount that is too large is reported first and alone, even when files failed before it.
    if (!zu_gross.isEmpty()) {
        meldung_zeigen(
            QStringLiteral("Die Summe des Kontos ") + trimmen(zu_gross) +
                QStringLiteral(" ist größer als 9.999.999.999.999,99 !\rDer Vergleich wird nicht durchgeführt."),
            MB_AUSRUF, QStringLiteral("Budget !"));
        return false;
    }
    if (!fehler.leer()) {
        fehler.melden(QStringLiteral("Budget !"), QStringLiteral("Der Vergleich wird nicht durchgeführt."));
        return false;
    }
    for (const auto& [i, betrag] : ist) Budgetliste[i].BetragIst = betrag;
    return true;
}

void budget_gleichsetzen() {
    warten_beginnen();
    for (int i = 1; i <= Budget_Letzter && i < Budgetliste.size(); ++i) {
        statuszeile_setzen(QStringLiteral("Ändere : ") + Budgetliste[i].Konto, QString());
        // This covers the whole plan, including entries that the last comparison skipped: their
        // targets take whatever actual amount they hold.
        Budgetliste[i].BetragSoll = Budgetliste[i].BetragIst;
    }
    warten_beenden();
}

void budget_leeren() {
    for (int i = 1; i <= Budget_Letzter && i < Budgetliste.size(); ++i) {
        BudgetSatz& s = Budgetliste[i];
        s.BetragSoll = s.BetragIst = 0;
        // The empty texts keep the fixed width of 40 that budgeteintrag_aendern gives them.
        s.Text1 = s.Text2 = s.Text3 = text_fest({}, 40);
    }
}

QString budget_dateipfad(int monat, int jahr) {
    const QString name = budgetdateiname_bilden(monat, jahr);
    if (trimmen(Budget_Pfad).isEmpty() || name.isEmpty()) return {};
    return ordner_abschliessen(rechts_trimmen(Budget_Pfad)) + name;
}

bool budgetdatei_vorhanden(int monat, int jahr) {
    const QString name = budgetdateiname_bilden(monat, jahr);
    return !name.isEmpty() && !trimmen(Budget_Pfad).isEmpty() &&
           datei_pruefen(rechts_trimmen(Budget_Pfad), name + QStringLiteral(".BUD"), -1);
}

bool budget_monat_laden(int monat, int jahr) {
    if (!budgetdatei_vorhanden(monat, jahr)) return false;
    budget_laden(rechts_trimmen(Budget_Pfad), budgetdateiname_bilden(monat, jahr), -1);
    // The snapshot has to follow budget_laden, since it is taken from the program-wide plan that
    // the call has just filled.
    Budgetplan_Zeitraum = Budgetzeitraum{monat, jahr, true, budgetdatei_aus_speicher()};
    return true;
}

bool budget_monat_speichern(int monat, int jahr, QList<Eintragsausgang>* abgelehnt) {
    const QString pfad = budget_dateipfad(monat, jahr);
    if (pfad.isEmpty()) return false;
    const Budgetzeitraum z = Budgetplan_Zeitraum;
    // Only a plan that belongs to this very month has a base in the file. A plan loaded for March
    // and stored as April takes the other branch and replaces April's file whole.
    if (z.Datei_bekannt && z.Monat == monat && z.Jahr == jahr) {
        // The plan was read from this file: each entry changed since goes onto the file as it
        // stands (entries as the plan keeps them, place by place over those read).
        const Budgetdatei jetzt = budgetdatei_aus_speicher();
        // Entry 0 is no account's: it stays as the file holds it.
        const QList<Eintragsaenderung<BudgetSatz>> aenderungen =
            platzweise_aenderungen(budget_art(), z.Gelesen.eintraege.mid(1), jetzt.eintraege.mid(1));
        const bool auswahl_geaendert =
            jetzt.auswahl_letzte != z.Gelesen.auswahl_letzte || jetzt.auswahl != z.Gelesen.auswahl;
        bool geschrieben = false;
        const QList<Eintragsergebnis<BudgetSatz>> r =
            budget_aendern(pfad, z.Gelesen, aenderungen, auswahl_geaendert, geschrieben);
        // Period and base stay as they were after a failed store, so the next attempt finds the
        // same changes again.
        if (!geschrieben) return false;
        // The outcomes are appended, so entries the caller's list already holds stay in it.
        if (abgelehnt)
            for (const Eintragsergebnis<BudgetSatz>& e : r) *abgelehnt << e.ausgang;
    } else if (!budget_speichern(pfad)) {
        return false;
    }
    // The plan as its file gives it back is the base of the next store.
    Budgetplan_Zeitraum =
        Budgetzeitraum{monat, jahr, true, nebendatei_wie_gespeichert(budget_art(), budgetdatei_aus_speicher())};
    return true;
}

bool budget_in_zeitraum_speichern(QList<Eintragsausgang>* abgelehnt) {
    const Budgetzeitraum z = Budgetplan_Zeitraum;
    if (budget_dateipfad(z.Monat, z.Jahr).isEmpty()) return false;
    if (!z.Datei_bekannt && budgetdatei_vorhanden(z.Monat, z.Jahr) &&
        meldung_zeigen(QStringLiteral("Die Planung für ") + Monatsnamen.value(z.Monat) + QLatin1Char(' ') +
                           QString::number(z.Jahr) +
                           QStringLiteral(" ist bereits gespeichert.\rPlanung auf Platte überschreiben ?"),
                       MB_JANEIN + MB_FRAGE, QStringLiteral("Überschreiben ?")) != ANTWORT_JA)
        return false;
    // After a yes Datei_bekannt is still false, so the call below replaces the file whole instead
    // of merging changes.
    return budget_monat_speichern(z.Monat, z.Jahr, abgelehnt);
}

Budgetuebersicht budgetuebersicht_aufbauen(int offenes_jahr) {
    Budgetuebersicht u;
    u.Jahr = offenes_jahr;
    u.Konten << budget_leereintrag();
    budgetkonten_durchlaufen([&u](const KontoSatz& k, int, int) {
        BudgetSatz s = budget_leereintrag();
        s.Konto = text_fest(k.Nummer, 5);
        s.Kurzzeichen = text_fest(k.Kurzzeichen, 5);
        u.Konten << s;
    });
    std::array<BudgetSatz, 25> leer;
    leer.fill(budget_leereintrag());
    // Every cell starts as a blank entry, and months without a file stay that way. Column 0 is
    // unused, so that January is column 1.
    u.Zellen = QList<std::array<BudgetSatz, 25>>(u.Konten.size(), leer);
    // The reader fills the program-wide plan and structure selection: the budget window's
    // own are put back afterwards.
    const QList<BudgetSatz> plan = Budgetliste;
    const int16_t letzter = Budget_Letzter;
    const BudgetauswahlSatz auswahl = Budgetauswahl;
    for (int k = 0; k < 2; ++k)
        for (int m = 1; m <= 12; ++m) {
            const QString name = budgetdateiname_bilden(m, offenes_jahr + k);
            if (name.isEmpty() || !datei_pruefen(rechts_trimmen(Budget_Pfad), name + QStringLiteral(".BUD"), -1))
                continue;
            // The file is read directly and not through budget_monat_laden, which would also move
            // Budgetplan_Zeitraum to the month read.
            budget_laden(rechts_trimmen(Budget_Pfad), name, 0);
            for (int i = 0; i <= Budget_Letzter && i < Budgetliste.size(); ++i) {
                const int r = uebersichtskonto_suchen(u, Budgetliste[i].Konto);
                // March of the open year goes to column 3, March of the next to 3 + 12 = 15.
                // Entries whose account is not in the chart give row 0 and are dropped.
                if (r > 0) u.Zellen[r][size_t(m + 12 * k)] = Budgetliste[i];
            }
        }
    Budgetliste = plan;
    Budget_Letzter = letzter;
    Budgetauswahl = auswahl;
    return u;
}

int uebersichtskonto_suchen(const Budgetuebersicht& u, const QString& konto) {
    const QString schluessel = text_fest(konto, 5);
    int treffer = 0;
    // There is no early exit: a later row whose short code equals the text wins over an earlier
    // row whose account number does.
    for (int r = 1; r < u.Konten.size(); ++r)
        if (text_fest(u.Konten[r].Konto, 5) == schluessel || text_fest(u.Konten[r].Kurzzeichen, 5) == schluessel)
            treffer = r;
    return treffer;
}
