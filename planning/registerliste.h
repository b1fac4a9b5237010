#pragma once
// What the small personal-finance registers share (contracts, magazines, exemption
// orders): the period of a recurring amount with its yearly factor, the program-wide
// list of one register with its sorted insertion and its deletion, and the reading and
// writing of a register's text file.
//
// A list belongs to the client and the file it was read for: a reader that is handed
// another client or another file first empties the list, so that no entry of one client
// is ever stored into another client's file.
#include "foundation/nebendateilader.h"
#include "foundation/nebendateiliste.h"
#include "foundation/textdateien.h"
#include "platform/codepage.h"
#include "platform/laufzeit.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>

// Zahlperiode: the period of a contribution, 0 "Jahr" to 5 "Viertel-Jahr".
constexpr int ZAHLPERIODEN = 6;
inline const std::array<QString, ZAHLPERIODEN> Zahlperiodentexte = {
    QStringLiteral("Jahr"), QStringLiteral("Monat"),    QStringLiteral("Woche"),
    QStringLiteral("Tag"),  QStringLiteral("Halbjahr"), QStringLiteral("Viertel-Jahr")};
inline bool zahlperiode_gueltig(int periode) { return periode >= 0 && periode < ZAHLPERIODEN; }
// The factor that turns an amount of the period into a yearly one; 0 for a code outside 0 to 5.
double zahlperiode_faktor(int periode);

// One register in memory: slots 0 to Max, entries 1 to Anzahl; slot 0 belongs to no entry
// but is written to the file and read back.
template <typename Satz, int Max>
struct Registerliste {
    static constexpr int Hoechstzahl = Max;
    std::array<Satz, Max + 1> Slots{};
    int16_t Anzahl = 0;
    QString Herkunft;  // the client and file the entries belong to
};

// Where a new entry of that name goes: behind every entry whose name does not sort after
// it, compared by the code-page bytes (upper case before lower case, umlauts last).
template <typename Satz, int Max>
int register_einfuegestelle(const Registerliste<Satz, Max>& liste, const QString& name) {
    const QByteArray neu = text_nach_ansi(name);
    for (int i = 1; i <= liste.Anzahl; ++i)
        if (text_nach_ansi(liste.Slots[size_t(i)].sortiername()) > neu) return i;
    return liste.Anzahl + 1;
}

// Inserts the entry at its sorted place; false (nothing changed) when the list is full.
template <typename Satz, int Max>
bool register_einfuegen(Registerliste<Satz, Max>& liste, const Satz& satz) {
    if (liste.Anzahl >= Max) return false;
    const int stelle = register_einfuegestelle(liste, satz.sortiername());
    for (int i = liste.Anzahl + 1; i > stelle; --i) liste.Slots[size_t(i)] = liste.Slots[size_t(i - 1)];
    liste.Slots[size_t(stelle)] = satz;
    ++liste.Anzahl;
    return true;
}

// Removes entry i (1 to Anzahl); the slot of the old last entry is cleared. Any other
// index changes nothing and gives false.
template <typename Satz, int Max>
bool register_loeschen(Registerliste<Satz, Max>& liste, int i) {
    if (i < 1 || i > liste.Anzahl) return false;
    for (int k = i; k < liste.Anzahl; ++k) liste.Slots[size_t(k)] = liste.Slots[size_t(k + 1)];
    liste.Slots[size_t(liste.Anzahl)] = Satz{};
    --liste.Anzahl;
    return true;
}

// The owner of a list read from ordner/name: the client folder and the file.
QString register_herkunft(const QString& ordner, const QString& name);

// Empties the list when it belongs to another client or file than herkunft.
template <typename Satz, int Max>
void register_zuordnen(Registerliste<Satz, Max>& liste, const QString& herkunft) {
    if (liste.Herkunft == herkunft) return;
    liste = Registerliste<Satz, Max>{};
    liste.Herkunft = herkunft;
}

// Reads the count line of a register file (behind its tag) into anzahl: true when the line is
// there and its number lies within 0 to hoechstens. Otherwise the file at pfad is reported
// as damaged and false is given.
bool registeranzahl_lesen(Zeilenleser& leser, int hoechstens, const QString& pfad, int16_t& anzahl);

// Reads a register file's lines into neu: liest(tag) says whether a file with that tag is this
// register's; lesen(leser, slot, tag) reads one record. False for another register's file (not
// reported) or a count outside the table (reported).
template <typename Satz, int Max, typename Kennung, typename Lesen>
bool registerdatei_lesen(Zeilenleser& l, Registerliste<Satz, Max>& neu, const QString& pfad, const Kennung& liest,
                         const Lesen& lesen) {
    QString kennung;
    l.zeile(kennung);
    if (!liest(kennung)) return false;  // another register's file: not reported
    int16_t n = 0;
    if (!registeranzahl_lesen(l, Max, pfad, n)) return false;
    for (int i = 0; i <= n; ++i) lesen(l, neu.Slots[size_t(i)], kennung);
    neu.Anzahl = n;
    return true;
}

// Reads ordner/name + endung into the list through the side-file loader (registerdatei_lesen).
// Missing folder or file, or another register's file: nothing read, nothing shown. A damaged
// file (count outside the table, a line missing, a number that is none) is reported and not
// read, and a store keeps its bytes aside. In either case the list keeps its entries (unless
// it belonged to another client or file); slots above the count read keep what they held.
template <typename Satz, int Max, typename Kennung, typename Lesen>
void registerdatei_laden(Registerliste<Satz, Max>& liste, const QString& ordner, const QString& name,
                         const QString& endung, Kennung liest, Lesen lesen) {
    register_zuordnen(liste, register_herkunft(ordner, name));
    nebendatei_laden(ordner, name + endung, 0, liste, liste,
                     [&liest, &lesen](Zeilenleser& l, Registerliste<Satz, Max>& neu, const QString& pfad) {
                         return registerdatei_lesen(l, neu, pfad, liest, lesen);
                     });
}

// The lines of a register file: the tag, the count, then slots 0 to the count.
template <typename Satz, int Max, typename Schreiben>
QStringList registerzeilen(const Registerliste<Satz, Max>& liste, const QString& kennung, Schreiben schreiben) {
    QStringList z{kennung, zahlposten(liste.Anzahl)};
    for (int i = 0; i <= liste.Anzahl && i <= Max; ++i) schreiben(z, liste.Slots[size_t(i)]);
    return z;
}

// Says that the register file at ziel was not stored (the former file staying as it was), with
// the standard error box under the title.
void registerdatei_fehler_melden(const QString& ziel, const QString& fehler, const QString& titel);

// How a register lies in its file, for its changes entry by entry (foundation/nebendateiliste.h):
// a new entry goes to the place of its name (register_einfuegestelle), a changed one keeps its
// place; the entry a window showed is found again by all its fields, another's change of it by
// its name. Slot 0 stays as the file holds it.
template <typename Satz, int Max, typename Kennung, typename Lesen>
Nebendateiart<Registerliste<Satz, Max>, Satz> registerart(
    const QString& titel, Kennung liest, Lesen lesen,
    std::function<QStringList(const Registerliste<Satz, Max>&)> zeilen) {
    using Liste = Registerliste<Satz, Max>;
    Nebendateiart<Liste, Satz> a;
    a.titel = titel;
    a.hoechstzahl = Max;
    a.neu_einsortieren = false;
    a.leer = [] { return Liste{}; };
    a.lesen = [liest, lesen](Zeilenleser& l, Liste& neu, const QString& pfad) {
        return registerdatei_lesen(l, neu, pfad, liest, lesen);
    };
    a.zeilen = std::move(zeilen);
    a.eintraege = [](const Liste& l) {
        QList<Satz> e;
        for (int i = 1; i <= l.Anzahl && i <= Max; ++i) e << l.Slots[size_t(i)];
        return e;
    };
    a.eintraege_setzen = [](Liste& l, const QList<Satz>& e) {
        for (int i = 1; i <= Max; ++i) l.Slots[size_t(i)] = i <= e.size() ? e[i - 1] : Satz{};
        l.Anzahl = int16_t(e.size());
    };
    a.einfuegestelle = [](const QList<Satz>& e, const Satz& neu) {
        const QByteArray name = text_nach_ansi(neu.sortiername());
        for (qsizetype i = 0; i < e.size(); ++i)
            if (text_nach_ansi(e[i].sortiername()) > name) return int(i);
        return int(e.size());
    };
    a.gleich = [](const Satz& x, const Satz& y) { return x == y; };
    a.derselbe = [](const Satz& x, const Satz& y) { return trimmen(x.sortiername()) == trimmen(y.sortiername()); };
    a.fehler_melden = [titel](const QString& ziel, const QString& fehler) {
        registerdatei_fehler_melden(ziel, fehler, titel);
    };
    return a;
}

// A date of a register as text "dd.mm.yyyy" from its day number (empty for a day number
// beyond the years 100 to 9999), and back: a text that denotes no date gives false.
QString registerdatum_text(double tag);
bool registerdatum_lesen(const QString& text, double& tag);
