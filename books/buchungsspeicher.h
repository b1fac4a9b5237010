#pragma once
// Where posting writes: the journal, the account files and FSALDEN.DAT of the open year,
// their paths resolved once per year folder, and the marker FBUCHEN.LAU of a posting that
// is under way.
//
// A posting locks the journal as a whole, then its account files and balance records, so
// every record number is known before the first write.
//
// A press (a single booking, or the postings of one press of the booking window) keeps its
// writes until its end. Then they go, with their file names and positions, into the log
// FBUCHEN.LAU (kept at a fixed length, so its flush moves data only), which is flushed:
// from then on the press is safe. The files are written next; their flush, and after it
// the emptying of the log, follow on a background thread, so a press waits for one flush.
// A failed write takes the press back.
//
// A bulk run writes the marker FBUCHEN.LAU instead (books/laufmarke.h): the journal's
// record count with its anchor and, before an account file is first written, that file's
// record count, each with a check sum, flushed before any file it names is written; at its
// end the files are flushed and the marker is emptied. The log and its replay are in
// books/buchungsprotokoll.h, the flush in the background in books/hintergrundsicherung.h.
//
// What a killed program (or a power loss) left is repaired by the next one that takes the
// journal lock (the year load, a posting): a log is worked into the files (what the journal
// and the account files lack is written, then the balances are summed again from the
// account files on disk); after a bulk
// run the bookings after the marked journal count stay that have both account-file
// records, the rest is cut off the journal and the account files, and the balance file is
// rebuilt. A marker file that is damaged, stale or names other files is not acted on: the
// year opens as it is, the message names the file and says what to do, and posting is
// refused until it is seen to. In the normal case the files are byte for byte what
// posting always wrote.
#include "books/buecherdateien.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// One booking ready to be written: the journal record (its record numbers at 0 and 8 are
// set when it is written), the two account-file records, and the FSALDEN.DAT records of
// the two accounts (0: no balance for that side).
struct Buchungssaetze {
    QString soll_konto, haben_konto;
    Satz journal{JOURNALSATZ_LAENGE};
    Satz soll{KONTENBLATTSATZ_LAENGE};
    Satz haben{KONTENBLATTSATZ_LAENGE};
    int soll_saldo = 0, haben_saldo = 0;
    double betrag = 0;
};

// A write of a booking that failed; what it wrote is taken back. The number and text are
// those of the failed lock, read or write.
struct Buchungsfehler {
    int nummer = 0;
    QString text;
    Buchungsfehler(int n, QString t) : nummer(n), text(std::move(t)) {}
    virtual ~Buchungsfehler() = default;
};
// The failure concerned an account file (locked by another program, unreadable, a write
// refused).
struct Kontenblattschreibfehler : Buchungsfehler {
    using Buchungsfehler::Buchungsfehler;
};

// A booking whose balance would pass what the balance file keeps to the cent
// (GELD_HOECHSTENS_CENT); refused before anything is written, its text says so.
struct Saldengrenzfehler : Buchungsfehler {
    using Buchungsfehler::Buchungsfehler;
};
// The refusal's text when betrag added on seite (1 debit, 2 credit) to the balance record
// alt of konto would take its total or its balance past GELD_HOECHSTENS_CENT; empty when
// it may be booked. Every road that writes a balance asks it before its first write.
QString saldenzugang_pruefen(const SaldoSatz& alt, double betrag, int seite, const QString& konto);
// The same for the record's two totals (SummeSoll, SummeHaben) as they stand.
QString saldenzugang_der_summen(double summe_soll, double summe_haben, double betrag, int seite, const QString& konto);

// Writes the booking and returns its two account-file record numbers. Throws
// Buchungsfehler. Outside a span the booking is its own press. In a press the writes are
// kept until its end (the files show them from then on).
void buchung_speichern(Buchungssaetze& b, int32_t& soll_nr, int32_t& haben_nr);
// One record of a booking changed in place: the journal's (konto empty) or that of the
// account's file, its record number (from 1); neu makes the new record of the record as it
// stands, locked (throws Laufzeitfehler to refuse the change).
struct Satzaenderung {
    QString konto;
    int64_t nr = 0;
    std::function<QByteArray(const QByteArray&)> neu;
};
// Changes a booking in place as one press through the log (a kill leaves the books as before
// or after): the records, and the difference of the amount on the balance records of its two
// sides (0: none). Throws Laufzeitfehler (nothing changed).
void buchung_ersetzen(const std::vector<Satzaenderung>& saetze, const QString& soll_konto, int soll_saldo,
                      const QString& haben_konto, int haben_saldo, double differenz);
// True when the balances of the current span live in memory (a bulk run).
bool buchungslauf_aktiv();
// In a bulk run: the file (an account file just made) is flushed with the run's files at
// its end (true). Outside a run false: the caller flushes it.
bool buchungslauf_spaeter_sichern(const QString& pfad);

// A press of the booking window: its postings (the booking and its VAT line, the lines
// of a split booking) are flushed together at the end. False when the flush failed
// (reported); the marker then stays and the next opener repairs. A press or a bulk run
// that changed balances announces them once at its end (the notifier's gebucht: the open
// trial-balance window follows), a single booking outside them at once.
void buchungsabschnitt_beginnen();
bool buchungsabschnitt_beenden();
// A part of the open press failed (reported): the press writes nothing at its end, and
// buchungsabschnitt_beenden() answers false.
void buchungsabschnitt_verwerfen();
// True while a press is under way (its balances reach the files at its end).
bool buchungsabschnitt_offen();

// Checks the marker of the open year when the year is loaded and repairs an interrupted
// posting; what was repaired is shown once. Nothing happens while another program posts.
// Also called before the books are written other than by posting (the balance rebuild, a
// booking changed), so that no press log is worked in over a later change.
void buchungen_pruefen();

// The year's books are made anew from another source (the journal conversion): what the
// marker or the log says of them no longer applies and is dropped.
void buchungsmarke_verwerfen();

// Closes every file the posting store holds (the year is left).
void buchungsspeicher_schliessen();

// For tests: the flush in the background waits (the log keeps the presses' entries) until
// released, or until something waits for it.
void buchungsprotokoll_anhalten(bool anhalten);
