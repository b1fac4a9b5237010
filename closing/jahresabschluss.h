#pragma once
// The year-end closing: every balance of the open year booked away (sub-accounts into
// their main accounts, profit-and-loss accounts into GuV, the result into EK, balance-sheet
// accounts into SBK), ABSCHLUS.SBK written, the year marked closed and stored.
//
// All or nothing: the whole closing is planned and checked before the first booking
// (accounts, account files that can be opened and locked, the date); the books files of
// the year folder are copied into a backup folder inside it; when a booking, the file or
// the store of the year fails, the books are put back from that copy and the year stays
// open, with a message naming what failed. A closing that a kill or a power loss stopped
// half-way is put back the same way when the year is opened next.
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

// One closing booking as it is planned.
struct Abschlussbuchung {
    QString Beleg;        // "JA-UNT", "JA-GUV", "JA-SBK"
    QString Soll, Haben;  // account numbers, 5 characters
    int SollKlasse = 0, SollSlot = 0, HabenKlasse = 0, HabenSlot = 0;
    QString Betragtext;  // the amount as the journal takes it
    double Betrag = 0;
    QString Text1, Text2, Text3;
};

// The closing of a year, settled before anything is written.
struct Abschlussplan {
    std::vector<Abschlussbuchung> buchungen;
    int guv_klasse = 0, guv_slot = 0;  // the GuV account the result was taken from
};

// What the closing asks for: the GuV and the SBK account (number or short code) and the
// booking date "dd.mm".
struct Abschlussauftrag {
    QString GuV, SBK;
    QString Datum = QStringLiteral("31.12");
    // Called after each closing booking with its number (1-based) and the status text (the
    // status line shows it already); empty: nothing is called.
    std::function<void(int nummer, const QString& status)> Fortschritt;
};

enum class Abschlussausgang {
    Abgewiesen,      // a check failed (reported): nothing was written
    Abgeschlossen,   // every booking, ABSCHLUS.SBK and the year header are written; the year is closed
    Zurueckgesetzt,  // a write failed (reported); the books are as they were, the year is open
    Beschaedigt,     // a write failed and the books could not be put back (reported, the backup names the way)
};

struct Abschlussergebnis {
    Abschlussausgang ausgang = Abschlussausgang::Abgewiesen;
    QString meldung;    // what failed, as shown
    int buchungen = 0;  // closing bookings made
};

// The folder inside the year folder that holds the copy of the books during the closing.
inline const QString ABSCHLUSS_SICHERUNG = QStringLiteral("ABSCHLUSS.SIK");

// Plans the closing from the chart, the structure in force, the system accounts and the
// year totals of the account files (each read under a lock). Fills the cells of
// Schlusssalden that the closing sets (every other cell 0). False with the reason when a
// check fails; nothing is written either way.
bool jahresabschluss_planen(const Abschlussauftrag& auftrag, Abschlussplan& plan, QString& fehler);

// The whole closing of the open year (the key figures, then the bookings and the rest).
// Every failure is reported to the user with the title "Jahresabschluß".
Abschlussergebnis jahresabschluss_ausfuehren(const Abschlussauftrag& auftrag);

// The closing bookings and ABSCHLUS.SBK for the given GuV and SBK accounts, dated
// Abschlussdatum; true when all were written (a failure puts the books back, reported).
// Does not change the year state and does not store the year.
inline QString Abschlussdatum = QStringLiteral("31.12");
bool jahresabschluss_buchen(const QString& guv, const QString& sbk);
