#pragma once
// Posting: every booking reaches the books through buchung_verbuchen, which writes it
// into the Soll and the Haben account file, appends it to the journal and adds it to
// both accounts' totals in FSALDEN.DAT.
//
// How a program posts: fill Journalsatz (journalsatz_fuellen), check the accounts
// (konto_pruefen), then buchung_verbuchen. The postings of one press of a window go between
// buchungsabschnitt_beginnen and buchungsabschnitt_beenden, a bulk run between
// buchungslauf_beginnen and buchungslauf_beenden; a booking changed in place goes through
// buchung_ersetzen (books/buchung_aendern.h for the change of a booking). Each of these
// writes through the press log or the bulk run's marker (books/buchungsspeicher.h), so that
// a kill leaves the books as before or after; no program writes the journal, an account file
// or a balance record of a booking by any other way.
#include "books/buchungsspeicher.h"
#include "books/buecherdateien.h"
#include "foundation/einstellungswerte.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>

// Class and slot of the account found by the last konto_pruefen.
struct KontopositionSatz {
    int16_t Klasse = 0;
    int16_t Slot = 0;
};
inline KontopositionSatz Kontoposition;

// The booking being posted (filled by journalsatz_fuellen) and the account-file record
// posting builds from it.
inline JournalSatz Journalsatz;
inline KontenblattSatz Kontenblattsatz;

// The Haben account file's record number of the booking buchung_verbuchen posted last (32 bits).
inline int32_t Satznummer = 0;

// The last five bookings shown in booking grids: row 0 oldest, row 4 newest.
struct LetzteBuchungSatz {
    QString Beleg;   // 9
    QString Soll;    // 9
    QString Haben;   // 9
    QString Betrag;  // 15, formatted; a wider amount whole
    QString Text;    // 40
    QString Datum;   // 5
};
inline std::array<LetzteBuchungSatz, 5> LetzteBuchungen;

// The class the trial-balance window shows (posting refreshes the open window when the
// setting BS_Saldenliste is on: the notifier's gebucht).
inline int16_t Saldenklasse = 0;

// Looks an account up by number or short code. The text becomes exactly 5 characters;
// when found it holds the account's number and Kontoposition is set. A number match
// takes precedence over a short-code match.
bool konto_pruefen(QString& konto);
// False when the short code of the cell (klasse, slot) equals the number of another account.
bool kurzzeichen_zulaessig(const QString& kurzzeichen, int klasse, int slot);

// Fills the global Journalsatz. Texts are cut or blank-filled to their widths; the amount
// text is read the locale-free way (not a number: 0).
void journalsatz_fuellen(int32_t soll_satznummer, int32_t haben_satznummer, const QString& beleg, const QString& datum,
                         const QString& soll, const QString& haben, const QString& betrag, const QString& text1,
                         const QString& text2, const QString& text3, int16_t splittkennung, int16_t markierung,
                         int16_t frei1, int16_t frei2, double frei3, double frei4, int16_t frei5,
                         const std::array<QString, 8>& splittkonten, const std::array<double, 8>& splittbetraege);
// The usual form of a booking that is not split: Soll and amount as split Soll 1, Haben
// and amount as split Haben 1.
void journalsatz_fuellen_einfach(const QString& beleg, const QString& datum, const QString& soll, const QString& haben,
                                 const QString& betrag, const QString& text1, const QString& text2 = {},
                                 const QString& text3 = {});

// Posts the global Journalsatz. Everything is checked before the first write; the writes
// stop at the first failure, which is reported. True when the booking is complete.
// form: the calling window (grid "gitter(0)") when zeigen is -1.
bool buchung_verbuchen(const QString& code, int16_t zeigen, QObject* form, int16_t splittkennung, int soll_klasse,
                       int soll_slot, int haben_klasse, int haben_slot, double betrag);

// The refusal's text when that addition would pass the limit of the balance file
// (saldenzugang_pruefen), read without a write; empty when it may be booked or the year has no
// balance file. Throws Laufzeitfehler when the file cannot be read.
QString saldengrenze_pruefen(double betrag, int klasse, int slot, int seite);

void letzte_buchungen_schieben();
void letzte_buchungen_zeigen(int gitterindex, QObject* form);
void letzte_buchungen_laden();

// A bulk run (re-posting, journal conversion, takeover): the journal, the balance file and
// the account files it writes stay open and locked for the run (at most a bounded number
// of account files at once), the balances are kept in memory and written once, and
// everything is flushed to disk once at its end. Another program that posts meanwhile
// gets the "in use" answer. Returns false when the final write or flush failed (reported).
void buchungslauf_beginnen();
bool buchungslauf_beenden();
