#pragma once
// The books of one client and one year: the record layouts of the year folder's files,
// the chart of accounts in memory, the fixed file numbers and their openers.
#include "platform/satzdatei.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>

// Sizes of the chart: 10 classes (0 to 9) by 331 slots (0 to 330).
constexpr int KLASSEN = 10;
constexpr int SLOTS = 331;
constexpr int KONTENZELLEN = KLASSEN * SLOTS;  // 3310 records of fkonten.rel and FSALDEN.DAT

// Record lengths of the books files.
constexpr int KOPFSATZ_LAENGE = 40;
constexpr int KONTOSATZ_LAENGE = 302;
constexpr int KONTOSATZ_LAENGE_403 = 168;
constexpr int KONTOSATZ_LAENGE_ALT = 153;
constexpr int JOURNALSATZ_LAENGE = 298;
constexpr int ALTJOURNALSATZ_LAENGE = 168;
constexpr int KONTENBLATTSATZ_LAENGE = 286;
constexpr int SALDOSATZ_LAENGE = 32;
constexpr qint64 SALDENDATEI_LAENGE = qint64(KONTENZELLEN) * SALDOSATZ_LAENGE;  // 105,920

// The version this program writes after "FIBU" in record 1 of fkonten.dat.
inline const QString VERSIONSKENNUNG = QStringLiteral("5.06-50.696");

// Record number of a cell in fkonten.rel and FSALDEN.DAT.
inline int zellensatz(int klasse, int slot) { return klasse * SLOTS + slot + 1; }

// One account of the chart (302 bytes).
struct KontoSatz {
    QString Nummer;                                // 0, 5
    QString Kurzzeichen;                           // 5, 5
    QString Namen1;                                // 10, 40
    QString Namen2;                                // 50, 40
    QString Namen3;                                // 90, 40
    QString Unterkonto;                            // 130, 5
    QString Anlegen;                               // 135, 8
    int16_t Klasse = 0;                            // 143
    int16_t Frei = 0;                              // 145: 1 = the cell holds an account
    int16_t Art1 = 0;                              // 147
    int16_t Art2 = 0;                              // 149
    int16_t Art3 = 0;                              // 151
    QString Erloeskonto;                           // 153, 5
    int16_t Uebertrag1 = 0;                        // 158, carried over from the older layout
    int16_t Uebertrag2 = 0;                        // 160, carried over from the older layout
    QByteArray Reserviert = QByteArray(14, '\0');  // 162, carried as read
    int16_t UStSpalte = 0;                         // 176
    int16_t UStKennung = 0;                        // 178
    int16_t Gliederungszeile = 0;                  // 180
    QString Adressschluessel;                      // 182, 40
    QString Zusatztext1;                           // 222, 40, carried as read
    QString Zusatztext2;                           // 262, 40, carried as read

    bool ist_konto() const { return Frei == 1; }
    Satz satz() const;
    static KontoSatz aus_satz(const Satz& satz);
    // The older layouts: 168 bytes (versions "4.03-24.411" to below "4.08") and 153 bytes.
    static KontoSatz aus_satz_403(const Satz& satz);
    static KontoSatz aus_satz_alt(const Satz& satz);
    Satz satz_403() const;
    Satz satz_alt() const;
};

// One booking of the journal (298 bytes).
struct JournalSatz {
    double SollSatznummer = 0;               // 0
    double HabenSatznummer = 0;              // 8
    QString Beleg;                           // 16, 9
    QString Datum;                           // 25, 5
    QString Soll;                            // 30, 5
    QString Haben;                           // 35, 5
    double Betrag = 0;                       // 40
    QString Text1, Text2, Text3;             // 48, 88, 128, 40 each
    int16_t Splittkennung = 0;               // 168
    int16_t Markierung = 0;                  // 170
    int16_t Frei1 = 0;                       // 172
    int16_t Frei2 = 0;                       // 174
    double Frei3 = 0;                        // 176
    double Frei4 = 0;                        // 184
    int16_t Frei5 = 0;                       // 192
    std::array<QString, 8> Splittkonten;     // 194, 8 x 5: Soll 1 to 4, Haben 1 to 4
    std::array<double, 8> Splittbetraege{};  // 234, 8 x 8

    Satz satz() const;
    static JournalSatz aus_satz(const Satz& satz);
    // Decodes into this record, its texts' memory used again: a reader of many records
    // keeps one JournalSatz and allocates no text per field.
    void lesen(const Satz& satz);
    // The old journal record of FJOURNAL.OLD: the first 168 bytes.
    static JournalSatz aus_altsatz(const Satz& satz);
};

// One booking of an account file (286 bytes); record 1 is the file's header.
struct KontenblattSatz {
    QString Buchungsartcode;                       // 0, 5
    double Frei1 = 0;                              // 5
    QString Beleg;                                 // 13, 9
    QString Datum;                                 // 22, 5
    QString Gegenkonto;                            // 27, 5
    double Sollbetrag = 0;                         // 32
    double Habenbetrag = 0;                        // 40
    QString Text1, Text2, Text3;                   // 48, 88, 128
    int16_t Splittkennung = 0;                     // 168
    int16_t Frei2 = 0;                             // 170
    QByteArray Reserviert = QByteArray(10, '\0');  // 172
    std::array<QString, 8> Splittkonten;           // 182
    std::array<double, 8> Splittbetraege{};        // 222

    Satz satz() const;
    static KontenblattSatz aus_satz(const Satz& satz);
    // Decodes into this record (see JournalSatz::lesen).
    void lesen(const Satz& satz);
};

// The totals of one account (32 bytes).
struct SaldoSatz {
    double SummeSoll = 0;
    double SummeHaben = 0;
    double SaldoSoll = 0;
    double SaldoHaben = 0;

    Satz satz() const;
    static SaldoSatz aus_satz(const Satz& satz);
};
// The record buffer of file 5.
inline SaldoSatz Saldosatz;
// Recomputes the balance pair of the global Saldosatz.
void saldo_ausgleichen();

// A chart of accounts by cell: [klasse][slot].
using Kontentafel = std::array<std::array<KontoSatz, SLOTS>, KLASSEN>;
// The chart of accounts of the open year: Kontentabelle[klasse][slot].
inline Kontentafel Kontentabelle;

// The lookup of accounts by number and short code (konto_pruefen) keeps an index of the
// chart; it is built anew after this call (the chart was loaded or stored).
void kontenindex_erneuern();

// The highest slot and class index of the year header (records 10 and 11): the bounds
// of the fkonten.rel readers. Checked against the table before any read.
inline int16_t Hoechster_Slot = SLOTS - 1;
inline int16_t Hoechste_Klasse = KLASSEN - 1;

// State of the open year.
inline int16_t JahrOffen = 0;       // 1 or -1 while a year is open in normal state
inline int16_t Jahresstatus = 0;    // 0 normal, 2 opening balance open, -1 closed
inline int16_t NeuesJahrModus = 0;  // -1 while the next year is being made

// Record counts of the files just opened (file length / record length).
inline double Journallaenge = 0;
inline double Kontenblattlaenge = 0;

// The books files under their fixed numbers: 1 journal, 2 account file, 3 fkonten.dat or
// fkonten.rel, 5 FSALDEN.DAT, 6 month-closing file, 11 FJOURNAL.OLD.
Satzdatei& buecherdatei(int dateinummer);
void buecherdatei_schliessen(int dateinummer);

// Year folder of the current client context, with a trailing "/".
QString jahresordner();
// The account file of an account text: "F" + the first seven characters, trimmed, + ".KON",
// in the year folder (case-insensitive lookup of an existing file).
QString kontenblatt_pfad(const QString& jahr, const QString& konto);
// True when the text can name an account file (no path separators, no control characters).
bool kontotext_als_dateiname_ok(const QString& konto);

// The openers. They throw Laufzeitfehler on errors the callers handle.
void kopfdatei_oeffnen();
QString kopfsatz_lesen(int nummer);
// A text longer than 38 characters leaves the record empty.
void kopfsatz_schreiben(int nummer, const QString& text, int dateinummer);
void kontendatei_oeffnen();
void kontendatei_oeffnen_403();
void kontendatei_oeffnen_alt();
void kontosatz_schreiben(int slot, int klasse);
bool konto_speichern(int slot, int klasse);
bool konten_speichern();
bool kontendatei_lesen();
bool kontendatei_lesen_403();
bool kontendatei_lesen_alt();
// The chart as the open file d (fkonten.rel, records of satzlaenge bytes in the layout of
// that length) holds it now, into tafel: the cells within the bounds of the year header, read
// at once under a lock of the whole file as the three readers above read it, which then take
// it as the Kontentabelle. Throws Laufzeitfehler when it cannot be read.
void kontendatei_einlesen(Satzdatei& d, int satzlaenge, Kontentafel& tafel);
// The record length fkonten.rel of a year of that header version is read with: the layout
// whose full size (header records 10 and 11) the file has, else the version's layout. The
// chart converted to the current layout replaces the older file whole, so its size tells
// the layout even when the header still names the older version, or already the new one.
int kontendatei_satzlaenge(const QString& version);
void journal_oeffnen(int dateinummer);
// The record count of a journal or account file that a reader takes whole: a file whose
// length is not a whole number of records (its last record cut in the middle) is damaged,
// and throws Laufzeitfehler 59, so that no figure is made from what stands before the cut.
int64_t ganze_saetze(const Satzdatei& datei);
// The message of a books file a reader could not take: "<art> <file> ist beschädigt
// (...)." for a damaged one (59), else "<art> <file> kann nicht gelesen werden (...)."
QString buecherdatei_fehlermeldung(const QString& art, const QString& pfad, int fehlernummer);

// The new journal's header record 1: Datum the first five characters of the date text,
// Text1 ":angelegt", every other field empty.
void journal_kopf_schreiben(const QString& datum);
void altjournal_oeffnen(int dateinummer);
void kontenblatt_oeffnen(const QString& jahr, const QString& konto, int dateinummer);
// The same without the message: for callers that report the error themselves. With
// anlegen false a missing file is error 53.
void kontenblatt_oeffnen_ohne_meldung(const QString& jahr, const QString& konto, int dateinummer, bool anlegen);
bool saldendatei_oeffnen();

// --- readers of whole account files ------------------------------------------------

// (The walk through a whole account file is in books/kontenblattleser.h.)
// A Double of a record at its bytes (8 bytes, little-endian).
inline double satzzahl(const char* p) {
    uint64_t u = 0;
    for (int i = 7; i >= 0; --i) u = (u << 8) | static_cast<unsigned char>(p[i]);
    double d;
    std::memcpy(&d, &u, 8);
    return d;
}
// The date key (day + month * 31) of the 5 "dd.mm" bytes of a record's date field, as
// datumsschluessel reads the text; the month alone in monat. False when there is no key;
// monat_ok false when the month part holds no number.
bool datumsschluessel_bytes(const char* datum, int& schluessel, int& monat, bool& monat_ok);
// The account file name of an account text: "F" + its first seven characters + ".KON".
QString kontenblatt_name(const QString& konto);
// The counter-account text of split bookings: the first 5 characters of BUCHUNG_DOP_TEXT
// ("-DoB-" when it is blank); the booking window posts the counter side to its account file.
QString splitt_gegenkonto();
// The same of another text of that setting (the one the client settings file holds).
QString splitt_gegenkonto(const QString& dop_text);

// The trimmed year of the current context (the last component of the year folder).
QString aktuelles_jahr();
