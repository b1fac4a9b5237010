#pragma once
// Reading the journal of a year back: the last records for the journal window's grid,
// one record with its texts and split lines, the check mark of a booking, and the text
// search over the whole journal. Every operation opens the journal of the year folder
// it is given, so a window keeps showing the year it was opened on.
#include "books/buecherdateien.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// A lock of the whole file for the reads of a viewer: taken (waiting a moment for another
// holder) when made, given up when the scope ends, also after an error.
class Ansichtssperre {
public:
    explicit Ansichtssperre(Satzdatei& datei) : wache_(Sperrwache::sperren_warten(datei)) {}

private:
    Sperrwache wache_;
};
// Reads record nr under a lock of that record; with aendern, a change the function makes
// (returning true) is written back under the same lock. A record past the end is error 63.
Satz ansichtssatz_bearbeiten(Satzdatei& datei, int64_t nr, const std::function<bool(Satz&)>& aendern = {});
// Turns the check mark (offset 170 of journal and account-file records alike: -1 becomes
// 0, anything else -1) of record nr and returns the new mark.
int16_t ansichtsmarkierung_umschalten(Satzdatei& datei, int64_t nr);

// The grid shows the last 1951 records of a journal; a search lists at most 681 lines.
inline constexpr int64_t JOURNAL_GITTERSAETZE = 1951;
inline constexpr int ANSICHT_SUCHZEILEN = 681;

// The journal of a year folder (with its trailing "/").
QString journalpfad(const QString& jahresordner);

// The first record of the grid: 1, or the record count minus 1950 above 1950 records.
int64_t journal_erster_satz(int64_t anzahl);

// The records of the grid, read under a lock of the whole journal.
struct Journalansicht {
    int64_t ErsterSatz = 1;
    int64_t Satzanzahl = 0;
    std::vector<JournalSatz> Saetze;  // records ErsterSatz to Satzanzahl
};
// Throws Laufzeitfehler (53 when there is no journal, 59 when its last record is cut off).
void journalansicht_laden(const QString& jahresordner, bool saetze_lesen, Journalansicht& ansicht);

// The seven cells of a grid row: Beleg, Datum, Soll-K., Haben-K., Betrag, Text, K.
std::array<QString, 7> journal_gitterzeile(const JournalSatz& satz, bool platz_vor_text);

// One record under a lock of that record. Throws Laufzeitfehler.
JournalSatz journal_satz_lesen(const QString& jahresordner, int64_t nr);
// Turns the check mark of record nr (-1 becomes 0, anything else -1) under a lock of the
// record and writes it back; returns the new mark. Throws Laufzeitfehler.
int16_t journal_markierung_umschalten(const QString& jahresordner, int64_t nr);

// The texts shown for a chosen booking: " 50:" + text 1, then texts 2 and 3 on lines of
// their own (with the record number) or only the three texts.
QString buchungstexte(int64_t nr, const QString& text1, const QString& text2, const QString& text3, QChar umbruch);
QString buchungstexte(const QString& text1, const QString& text2, const QString& text3, QChar umbruch);

// One line of a search result and the record it shows.
struct Suchtreffer {
    int64_t Satz = 0;
    QString Zeile;
};
// Searches every record of the journal for the term (exact, letter case counts; an empty
// term matches every record) and lists at most 681 lines. Throws Laufzeitfehler.
QList<Suchtreffer> journal_durchsuchen(const QString& jahresordner, const QString& begriff);

// An amount of the viewers: display text with 2 decimals, zero empty; euro -1 converts
// with the Euro display on.
QString ansichtsbetrag(double betrag, int euro = -1);
// An amount under the grids (totals, balances, stocks, the selection sum): as above with
// the Euro conversion, but zero shows as zero.
QString ansichtssumme(double betrag);
