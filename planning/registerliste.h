#pragma once
// What the small personal-finance registers share (contracts, magazines, exemption
// orders): the period of a recurring amount with its yearly factor, the program-wide
// list of one register with its sorted insertion and its deletion, and the reading and
// writing of a register's text file.
//
// A list belongs to the client and the file it was read for: a reader that is handed
// another client or another file first empties the list, so that no entry of one client
// is ever stored into another client's file.
#include "foundation/textdateien.h"
#include "platform/codepage.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

// Zahlperiode: the period of a contribution, 0 "Jahr" to 5 "Viertel-Jahr".
constexpr int ZAHLPERIODEN = 6;
inline const std::array<QString, ZAHLPERIODEN> Zahlperiodentexte = {
    QStringLiteral("Jahr"),     QStringLiteral("Monat"),    QStringLiteral("Woche"),
    QStringLiteral("Tag"),      QStringLiteral("Halbjahr"), QStringLiteral("Viertel-Jahr")};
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

// Remembers for this program run that the register file was not read, and reports it as
// damaged when a reason is given: the next store keeps its bytes aside (as
// <file>.beschaedigt) before it replaces it.
void registerdatei_unlesbar(const QString& pfad, const QString& grund);
// The file was read whole: a store replaces it without keeping it aside.
void registerdatei_gelesen(const QString& pfad);

// Reads the lines of ordner/datei under the file lock. False without a message when the
// folder or the file is missing; a file that exists but cannot be read is reported.
bool registerdatei_lesen(const QString& ordner, const QString& datei, QStringList& zeilen, QString& pfad);

// The count line and the lines of slots 0 to the count: true when the count lies within 0
// to hoechstens and the file holds every line of those slots (zeilen_je_satz each, after
// the kopfzeilen). Otherwise the file is reported as damaged and false is given.
bool registerumfang_pruefen(const QStringList& zeilen, int kopfzeilen, int zeilen_je_satz, int hoechstens,
                            const QString& pfad, int16_t& anzahl);

// A reader over the lines of a register file that stands at its first record (behind the
// tag line and the count line).
Zeilenleser registersaetze(const QStringList& zeilen);

// Reads ordner/name + endung into the list. je_satz(tag) gives the lines of one record
// for the file's tag, 0 when a file with that tag is not read; lesen(leser, slot, tag)
// reads one record. Missing folder or file: nothing read, nothing shown. A damaged file is
// reported and not read. In either case the list keeps its entries (unless it belonged to
// another client or file); slots above the count read keep what they held.
template <typename Satz, int Max, typename Zeilenzahl, typename Lesen>
void registerdatei_laden(Registerliste<Satz, Max>& liste, const QString& ordner, const QString& name,
                         const QString& endung, Zeilenzahl je_satz, Lesen lesen) {
    register_zuordnen(liste, register_herkunft(ordner, name));
    QStringList zeilen;
    QString pfad;
    if (!registerdatei_lesen(ordner, name + endung, zeilen, pfad)) return;
    const QString kennung = zeilen.value(0);
    const int zeilen_je_satz = je_satz(kennung);
    if (zeilen_je_satz <= 0) {
        registerdatei_unlesbar(pfad, {});  // another register's file: not read, not reported
        return;
    }
    int16_t n = 0;
    if (!registerumfang_pruefen(zeilen, 2, zeilen_je_satz, Max, pfad, n)) return;
    Registerliste<Satz, Max> neu = liste;
    Zeilenleser l = registersaetze(zeilen);
    for (int i = 0; i <= n; ++i) lesen(l, neu.Slots[size_t(i)], kennung);
    if (!l.schaden().isEmpty()) {
        registerdatei_unlesbar(pfad, l.schaden());
        return;
    }
    neu.Anzahl = n;
    liste = std::move(neu);
    registerdatei_gelesen(pfad);
}

// The lines of a register file: the tag, the count, then slots 0 to the count.
template <typename Satz, int Max, typename Schreiben>
QStringList registerzeilen(const Registerliste<Satz, Max>& liste, const QString& kennung, Schreiben schreiben) {
    QStringList z{kennung, zahlposten(liste.Anzahl)};
    for (int i = 0; i <= liste.Anzahl && i <= Max; ++i) schreiben(z, liste.Slots[size_t(i)]);
    return z;
}

// Writes the register file through a temporary file and a rename under the file lock (a
// file refused on reading is kept aside first, and the user is told where); a failure is shown with the standard error box under the title and gives false, the
// former file staying as it was.
bool registerdatei_schreiben(const QString& pfad, const QStringList& zeilen, const QString& titel);

// A date of a register as text "dd.mm.yyyy" from its day number (empty for a day number
// beyond the years 100 to 9999), and back: a text that denotes no date gives false.
QString registerdatum_text(double tag);
bool registerdatum_lesen(const QString& text, double& tag);
