/*
 * Keeps the firm's own banks in step with their file, one change at a time. The functions here
 * work through one shared change list, which bankaenderungen builds on first use together with the
 * rules for reading, ordering and comparing entries. Its callers pass the file name anew on each
 * call, along with the global Bankliste where the list itself is touched. banken_aendern makes or
 * holds back a change, banken_offen asks for held ones, and banken_speichern stores them.
 */
#include "foundation/bankbearbeitung.h"

#include "foundation/einstellungswerte.h"
#include "foundation/startschritte.h"
#include "foundation/textdateien.h"
#include "platform/codepage.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

namespace {

// bankliste_leeren works on the global list itself, so the list is saved first and put back
// afterwards; between the two steps Bankliste is empty for anyone who reads it.
BanklisteSatz banken_leer() {
    const BanklisteSatz vorher = Bankliste;
    bankliste_leeren();
    BanklisteSatz leer = Bankliste;
    Bankliste = vorher;
    return leer;
}

// How the banks lie in their file: slots 1 to the last index in the order of their names by
// character code, a new one before a stored one of a greater name; one bank is known again by
// its name when another workstation changed it. Bank codes and accounts: the owner's alone.
Nebendateiliste<BanklisteSatz, BankSatz>& bankaenderungen() {
    static Nebendateiliste<BanklisteSatz, BankSatz> liste([] {
        return Nebendateiart<BanklisteSatz, BankSatz>{
            .titel = QStringLiteral("Bankverbindungen"),
            .rechte = Dateirechte::nur_besitzer,
            .hoechstzahl = BANKLISTE_MAX,
            .neu_einsortieren = true,
            .leer = banken_leer,
            .lesen = bankdatei_lesen,
            .zeilen = bankdatei_zeilen,
            .eintraege =
                [](const BanklisteSatz& l) {
                    QList<BankSatz> e;
                    for (int i = 1; i <= l.Letzter && i <= BANKLISTE_MAX; ++i) e << l.Eintrag[size_t(i)];
                    return e;
                },
            .eintraege_setzen =
                [](BanklisteSatz& l, const QList<BankSatz>& e) {
                    // Slot 0 of an emptied list serves as the pattern of a blank bank. With three
                    // banks, slots 1 to 3 take them, the slots from 4 on are blanked so that no
                    // removed bank stays behind, and Letzter becomes 3.
                    const BankSatz leer = banken_leer().Eintrag[0];
                    for (int i = 1; i <= BANKLISTE_MAX; ++i) l.Eintrag[size_t(i)] = i <= e.size() ? e[i - 1] : leer;
                    l.Letzter = int16_t(e.size());
                },
            .einfuegestelle =
                [](const QList<BankSatz>& e, const BankSatz& neu) {
                    // Counts from 0, unlike the slots: with "Alpha" and "Delta" stored, "Beta"
                    // gives 1, which eintraege_setzen puts into slot 2. Without a greater name the
                    // bank goes to the end.
                    const QString name = rechts_trimmen(neu.Name);
                    for (qsizetype i = 0; i < e.size(); ++i)
                        if (e[i].Name > name) return int(i);
                    return int(e.size());
                },
            .gleich = [](const BankSatz& x, const BankSatz& y) { return x == y; },
            .derselbe = [](const BankSatz& x, const BankSatz& y) { return trimmen(x.Name) == trimmen(y.Name); },
            .fehler_melden = [](const QString& ziel, const QString& fehler) { speicherfehler_zeigen(ziel, fehler); },
        };
    }());
    return liste;
}

}  // namespace

QString bankdatei() {
    return ordner_abschliessen(pfad_nativ(Banken_Pfad)) + Dateinamen.Banken + QStringLiteral(".BAN");
}

std::optional<BankSatz> bank_bilden(const QString& name, const QString& blz, const QString& konto,
                                    const QString& sachkonto) {
    // The ledger account sachkonto is not tested, so a bank may be made without one.
    if (name.isEmpty() || blz.isEmpty() || konto.isEmpty()) return std::nullopt;
    BankSatz b;
    b.Name = text_fest(name, 27);
    b.BLZ = text_fest(blz, 8);
    b.Konto = text_fest(konto, 10);
    b.Reserve = 0;
    b.Sachkonto = text_fest(sachkonto, 5);
    return b;
}

std::optional<Bankergebnis> banken_aendern(const Eintragsaenderung<BankSatz>& a, bool sofort) {
    bool geschrieben = false;
    const Bankergebnis r = bankaenderungen().aendern(bankdatei(), Bankliste, a, sofort, &geschrieben);
    if (!geschrieben) return std::nullopt;
    if (r.ausgang == Eintragsausgang::voll) {
        meldung_zeigen(QStringLiteral("Das Maximum ist erreicht !"), MB_KRITISCH,
                       QStringLiteral("Eigene Banken-Eingabe"));
        return std::nullopt;
    }
    return r;
}

bool banken_offen() { return bankaenderungen().offen(bankdatei()); }

bool banken_speichern(QList<Eintragsausgang>& abgelehnt) {
    bool ok = false;
    // Cleared first, so that the outcomes of an earlier call do not mix with these.
    abgelehnt.clear();
    for (const Bankergebnis& r : bankaenderungen().speichern(bankdatei(), Bankliste, ok)) abgelehnt << r.ausgang;
    return ok;
}

const Nebendateiart<BanklisteSatz, BankSatz>& banken_art() { return bankaenderungen().art(); }
