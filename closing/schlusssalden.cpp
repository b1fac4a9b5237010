/*
 * Works out account balances for the year, keeps them in the closing-balance file and lays them
 * out as balance-sheet rows. The shared table Schlusssalden sits in the middle: it is filled
 * either from the account files or from ABSCHLUS.SBK, and both the file writer and the row builder
 * take their values from it, so it must be filled before a side is built. Building a side puts
 * title and account rows into Bilanztabelle first and subtotals last, because a subtotal is summed
 * from the rows below its title.
 */
#include "closing/schlusssalden.h"

#include "accounts/kontenarten.h"
#include "books/buchen.h"
#include "books/salden.h"
#include "foundation/dateidienste.h"
#include "foundation/meldungen.h"
#include "platform/geld.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QDateTime>
#include <memory>
#include <QFileInfo>

namespace {

double& saldo(SchlusssaldenTabelle& t, int klasse, int slot) {
    return t[static_cast<size_t>(klasse)][static_cast<size_t>(slot)];
}

// The title indented by its level as the structure lists it; a level outside 1..4 by
// eight blanks.
QString zeilentext_titel(const KontenartSatz& z) {
    const bool ebene = z.KOMMENTAR >= 1 && z.KOMMENTAR <= 4;
    return text_fest(ebene ? kontenart_zeilentext(z) : QString(8, QLatin1Char(' ')) + z.TEXT, 45);
}

}  // namespace

bool ist_unterkonto(const KontoSatz& k) { return !trimmen(k.Unterkonto).isEmpty(); }

// The 99 matches none of the ART values that schlusssalden_vorberechnen looks for, so a main
// account without a type line keeps balance 0 there.
int abschlussart(const KontoSatz& k) {
    const KontenartSatz* z = kontenart_des_kontos(k);
    return z ? z->ART : 99;
}

QString bilanzseite_titel(int seite) {
    switch (seite) {
    case BILANZ_AKTIV: return QStringLiteral("AKTIV-Seite");
    case BILANZ_PASSIV: return QStringLiteral("PASSIV-Seite");
    default: return QStringLiteral("Gewinn- und Verlustrechnung");
    }
}

void abschlussstempel_setzen() {
    // The clock is read once, so date and time belong to the same instant even around midnight.
    const QDateTime jetzt = QDateTime::currentDateTime();
    Abschlussstempel = jetzt.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral("  ") +
                       jetzt.toString(QStringLiteral("hh:mm:ss"));
}

// --- the file ---------------------------------------------------------------------------------

QByteArray schlusssalden_inhalt(const SchlusssaldenTabelle& tabelle) {
    QStringList zeilen{QStringLiteral("SBK1")};
    // The order of the pairs does not matter for reading back: schlusssalden_lesen finds the cell
    // by account number, not by position.
    for (int slot = 0; slot < SLOTS; ++slot)
        for (int klasse = 0; klasse < KLASSEN; ++klasse) {
            const KontoSatz& k = kontozelle(klasse, slot);
            if (!k.ist_konto()) continue;
            zeilen << text_fest(k.Nummer, 5) << Geld::aus_wert(tabelle[size_t(klasse)][size_t(slot)]).zahlform();
        }
    return textzeilen_verbinden(zeilen);
}

bool schlusssalden_schreiben(QString* fehler) {
    return datei_atomar_schreiben(jahresordner() + QStringLiteral("ABSCHLUS.SBK"), schlusssalden_inhalt(Schlusssalden),
                                  fehler);
}

bool schlusssalden_lesen() {
    warten_beginnen();
    // Cleared before reading, so an account that the file does not list ends with 0 and not with a
    // balance of the year open before.
    Schlusssalden = {};
    bool gelesen = false;
    QStringList zeilen;
    if (datei_pruefen(jahresordner(), QStringLiteral("ABSCHLUS.SBK"), -1) &&
        textdatei_lesen(datei_finden(jahresordner() + QStringLiteral("ABSCHLUS.SBK")), zeilen)) {
        // Just the text before the first comma of the first line is compared, so a tag line with
        // further fields still counts. With another tag the function returns false without a
        // message.
        if (!zeilen.isEmpty() && trimmen(zeilen.first().section(QLatin1Char(','), 0, 0)) == QLatin1String("SBK1")) {
            gelesen = true;
            for (qsizetype i = 1; i + 1 < zeilen.size(); i += 2) {
                QString nummer = zeilen.at(i);
                if (!konto_pruefen(nummer)) continue;
                // Kontoposition is where the lookup by konto_pruefen leaves the cell, so it has to
                // be used before another account is looked up.
                saldo(Schlusssalden, Kontoposition.Klasse, Kontoposition.Slot) = zahl_lesen(zeilen.at(i + 1));
            }
        }
    } else {
        // The wait state ends before the message opens, as this branch does not reach the call
        // further down.
        warten_beenden();
        meldung_zeigen(
            QStringLiteral("! Achtung !\rIch kann den Jahresabschluß nicht finden ...\r-> Fehler im System !"),
            MB_KRITISCH, QStringLiteral("Fehler"));
        return false;
    }
    warten_beenden();
    return gelesen;
}

// --- totals -----------------------------------------------------------------------------------

Kontenblattergebnis jahressummen_durchlaufen(const QString& nummer, Kontenblattsperre sperre,
                                             Kontenblattfehlend fehlend, Jahressummen& s) {
    s = Jahressummen();
    // A record without a readable date counts under the date before it.
    int schluessel = 0;
    // The bounds are day + 31 * month: 1 January gives 32 and 31 December gives 403. Both ends
    // count as part of the year.
    constexpr int von = 1 + 1 * 31, bis = 31 + 12 * 31;
    const Kontenblattergebnis e = konto_durchlaufen(nummer, sperre, fehlend, [&](const Kontenblattzeile& z) {
        int k = 0, monat = 0;
        bool monat_ok = false;
        // An unreadable date leaves schluessel alone. Before the first readable date it is still
        // 0, which lies below von, so such leading records are not counted.
        if (z.datumsschluessel(k, monat, monat_ok)) schluessel = k;
        if (schluessel < von || schluessel > bis) return;
        s.soll = (Geld::aus_wert(s.soll) + Geld::aus_wert(z.soll())).wert();
        s.haben = (Geld::aus_wert(s.haben) + Geld::aus_wert(z.haben())).wert();
    });
    // A pass that fails midway has already added some records; the partial totals are dropped so
    // that no caller takes them for a result.
    if (!e.ok) s = Jahressummen();
    return e;
}

Jahressummen jahressummen_lesen(const QString& nummer, bool fehlend_erlaubt) {
    Jahressummen s;
    // Held by another program: error 70, nothing waits.
    const Kontenblattergebnis e =
        jahressummen_durchlaufen(nummer, Kontenblattsperre::ausschliesslich,
                                 fehlend_erlaubt ? Kontenblattfehlend::leer : Kontenblattfehlend::fehler, s);
    // A damaged file is said as such, with its name.
    if (!e.ok) throw Laufzeitfehler(e.fehlernummer, e.fehlernummer == 59 ? e.meldung() : QString());
    return s;
}

bool schlusssalden_vorberechnen() {
    warten_beginnen();
    // Computed apart and taken only when every account file was read: an interim balance
    // with an unread account at 0 would balance wrongly without a sign.
    auto salden = std::make_unique<SchlusssaldenTabelle>();
    Kontenblattfehler fehler;
    // Reads one account and stores its balance: 1500 Soll and 400 Haben give 1100, a debit
    // balance. A failed read is collected in fehler and the run goes on, so the one message at the
    // end can name several files.
    auto setzen = [&](int klasse, int slot) {
        Jahressummen s;
        if (fehler.nehmen(jahressummen_durchlaufen(kontozelle(klasse, slot).Nummer, Kontenblattsperre::lesend,
                                                   Kontenblattfehlend::leer, s)))
            saldo(*salden, klasse, slot) = s.soll - s.haben;
    };
    // Pass 0 takes the sub-accounts, pass 1 the accounts with ART 1 or -1, pass 2 those with ART
    // 0. A cell depends on its own account file alone, so the pass order decides when a file is
    // read, not what comes out.
    for (int durchgang = 0; durchgang < 3; ++durchgang)
        for (int klasse = 0; klasse < KLASSEN; ++klasse)
            for (int slot = 0; slot < SLOTS; ++slot) {
                const KontoSatz& k = kontozelle(klasse, slot);
                if (durchgang == 0) {
                    if (ist_unterkonto(k) && !trimmen(k.Nummer).isEmpty()) setzen(klasse, slot);
                    continue;
                }
                // Sub-accounts were done in pass 0; taking them again would read their files
                // twice.
                if (!k.ist_konto() || ist_unterkonto(k)) continue;
                const int art = abschlussart(k);
                if ((durchgang == 1 && (art == 1 || art == -1)) || (durchgang == 2 && art == 0)) setzen(klasse, slot);
            }
    warten_beenden();
    if (!fehler.leer()) {
        fehler.melden(QStringLiteral("Zwischenbilanz"), QStringLiteral("Die Zwischenbilanz wird nicht berechnet."));
        return false;
    }
    // Table and stamp change together and after the error check, so the stamp keeps matching the
    // balances when a run is refused.
    Schlusssalden = *salden;
    abschlussstempel_setzen();
    return true;
}

// --- the balance-sheet rows -------------------------------------------------------------------

void bilanzzeilen_aufbauen(int seite) {
    if (seite < 0 || seite > 2) return;
    Bilanzseite& b = Bilanztabelle[size_t(seite)];
    b.anzahl = 0;
    b.summe_links = b.summe_rechts = Geld();
    // The rows are blanked in place and the vector keeps its size, so a shorter build leaves no
    // rows of the previous one behind.
    for (Bilanzzeile& z : b.zeilen) z = Bilanzzeile();
    const Gliederung& g = aktive_gliederung();

    // The used main accounts of each type line, slot 0..330 outside, class 0..9 inside.
    std::vector<std::vector<std::pair<int, int>>> konten(GLIEDERUNG_ZEILEN);
    // Sorting the accounts by type line once spares a search of the whole chart for each title. An
    // account whose index lies outside the structure gets no row on any side.
    for (int slot = 0; slot < SLOTS; ++slot)
        for (int klasse = 0; klasse < KLASSEN; ++klasse) {
            const KontoSatz& k = kontozelle(klasse, slot);
            if (!k.ist_konto() || ist_unterkonto(k)) continue;
            const int zeile = kontenart_index(k);
            if (zeile >= 0 && zeile < GLIEDERUNG_ZEILEN) konten[size_t(zeile)].emplace_back(klasse, slot);
        }

    auto neue_zeile = [&b]() -> Bilanzzeile* {
        // The count is raised before it is used as index, so the first row is 1 and row 0 stays
        // blank. Once the side is full, both loops below stop and the remaining rows are left out.
        if (b.anzahl >= BILANZZEILEN) return nullptr;  // no room beyond the last row
        return &b.zeilen[size_t(++b.anzahl)];
    };
    for (int i = 0; i <= g.letzte_zeile && i < GLIEDERUNG_ZEILEN; ++i) {
        const KontenartSatz& art = g.zeilen[size_t(i)];
        // ART3 assigns a structure line to its side; the accounts of a skipped line are skipped
        // with it.
        if (art.ART3 != seite) continue;
        Bilanzzeile* t = neue_zeile();
        if (!t) break;
        t->Text = zeilentext_titel(art);
        t->Ebene = (art.KOMMENTAR >= 1 && art.KOMMENTAR <= 4) ? art.KOMMENTAR : 0;
        t->Summenkennung = art.INDEX3;
        for (const auto& [klasse, slot] : konten[size_t(i)]) {
            Bilanzzeile* z = neue_zeile();
            if (!z) break;
            const KontoSatz& k = kontozelle(klasse, slot);
            z->Text = text_fest(QString(8, QLatin1Char(' ')) + text_fest(k.Nummer, 5), 45);
            z->Kurzzeichen = text_fest(k.Kurzzeichen, 5);
            z->Name = text_fest(k.Namen1, 40);
            const double v = Schlusssalden[size_t(klasse)][size_t(slot)];
            // A balance of -250 shows as 250 in Rechts but goes into summe_rechts as -250, so that
            // sum stays negative or 0. A balance of exactly 0 lands in Links.
            if (v < 0) {
                z->Rechts = -v;
                b.summe_rechts += Geld::aus_wert(v);
            } else {
                z->Links = v;
                b.summe_links += Geld::aus_wert(v);
            }
        }
    }
    bilanzzeilen_summieren(seite, b.anzahl);
}

void bilanzzeilen_summieren(int seite, int anzahl) {
    if (seite < 0 || seite > 2) return;
    Bilanzseite& b = Bilanztabelle[size_t(seite)];
    // Keeps the loop inside the rows that a side has, whatever count the caller passes.
    anzahl = std::min(anzahl, BILANZZEILEN);
    for (int r = 0; r <= anzahl; ++r) {
        Bilanzzeile& z = b.zeilen[size_t(r)];
        z.Zwischensumme = 0;
        if (z.Ebene > 0) z.Zwischensumme = bilanzgruppe_summieren(r, anzahl, seite, z.Ebene);
    }
}

// The side is used as an index unchecked here, so callers must pass 0 to 2.
double bilanzgruppe_summieren(int zeile, int anzahl, int seite, int ebene) {
    return bilanzgruppe_summe(Bilanztabelle[size_t(seite)].zeilen, zeile, anzahl, ebene).wert();
}

Geld bilanzgruppe_summe(std::span<const Bilanzzeile> zeilen, int zeile, int anzahl, int ebene) {
    Geld summe;
    // The group ends at the next title of the same or an outer level (a result row too).
    for (int k = zeile + 1; k <= anzahl && k < int(zeilen.size()); ++k) {
        const Bilanzzeile& z = zeilen[size_t(k)];
        // A higher number is the outer level here, and account rows have level 0, so they never
        // end a group. For a title of level 2 followed by 300 left, 100 right, a level 1 title, 50
        // left and another level 2 title, the sum is 300 - 100 + 50 = 250. The inner title adds
        // nothing, as its own amounts are 0.
        if (z.Ebene >= ebene) break;
        summe += Geld::aus_wert(z.Links) - Geld::aus_wert(z.Rechts);
    }
    return summe.betrag();
}
