#pragma once
// The DTAUS exchange file for the bank: the choices and control totals of the last run,
// the payment keys, the character conversion, the three record layouts (A header, C one
// transfer, E trailer) with one field codec, the check of every transfer before a file is
// made, the whole file as bytes, and the file itself, written under a temporary name and
// renamed to DTAUS0 once its E record is on disk.
#include "foundation/stammdaten.h"
#include "payments/ueberweisungssatz.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QVector>

#include <array>
#include <cstdint>

// The choices of the options dialog of the last run.
struct DtaAuswahlSatz {
    QString Auftraggeberbank;         // the chosen bank's name padded to 27; empty: none chosen
    QString Laufwerk;                 // the folder the file goes to
    int16_t Lastschrift = 0;          // 0 "Gutschrift", 1 "Lastschrift"
    int16_t Bankdiskette = 0;         // 0 "Kundendiskette", 1 "Bankdiskette"
    int16_t Zahlungsart = 0;          // 0 to 9, index of Textschluessel
    int16_t Begleitzettel_Kopie = 0;  // -1: print the copy of the accompanying slip
    int16_t Absenderkopf = 0;         // -1: the slip carries the firm's letterhead
    int16_t Kontrolliste = 0;         // -1: print the control list
};
inline DtaAuswahlSatz DtaAuswahl;

// The control totals of the last run and the transfers it wrote.
struct DtaSummenSatz {
    int16_t Anzahl = 0;                        // C records written
    double Summe = 0;                          // DM
    double Kontensumme = 0;                    // sum of the recipients' account numbers
    double BLZ_Summe = 0;                      // sum of the recipients' bank codes
    int16_t Bankindex = 0;                     // index in Bankliste of the ordering bank; past the last: none found
    QVector<UeberweisungSatz> Ueberweisungen;  // the transfers in the file, in file order
};
inline DtaSummenSatz DtaSummen;

// True when the last run found its ordering bank and that bank is still in the list.
bool dta_bank_gueltig();
// The first own bank (1 to the last index) whose name in 27 characters is the name; -1
// when none is (an empty name never matches).
int eigene_bank_suchen(const QString& name);

struct Textschluesseleintrag {
    const char* schluessel;
    const char* beschriftung;
};
inline constexpr std::array<Textschluesseleintrag, 10> Textschluessel{{
    {"04000", "Lastschrift (Abbuchungsauftragsverfahren)"},
    {"05000", "Lastschrift (Einzugsermächtigungsverfahren)"},
    {"05005", "Lastschrift aus Zahlung im Electronic Cash"},
    {"05006", "dto. mit ausländischen Karten"},
    {"05008", "Lastschrift aus Kreditkartenumsätzen"},
    {"05015", "Lastschrift aus Zahlung an Kassenterminal"},
    {"51000", "Überweisungs-Gutschrift (kommerz. Zahlung)"},
    {"53000", "Lohn-,Gehalts-,Renten-Gutschrift"},
    {"54XXJ", "VL mit Sparzulage"},
    {"56000", "Bezüge öffentlicher Kassen"},
}};
// Keys 0 to 5 are direct debits, 6 to 9 credit transfers.
inline bool zahlungsart_lastschrift(int zahlungsart) { return zahlungsart >= 0 && zahlungsart <= 5; }

// The text in the DTAUS character set, of the same length: upper case (ß stays ß), then
// every character outside "A-Z 0-9 blank . , & - / + * $ %" becomes "[" for Ä, "\" for Ö,
// "]" for Ü, "~" for ß and "." for anything else.
QString dta_text_wandeln(const QString& text);

// The numeric value of an account number or bank code: blanks anywhere skipped, reading
// stops at the first character that is neither digit nor blank; nothing gives 0.
double ziffernwert(const QString& text);
// An amount in pfennig: its whole cents by the cent rule (in_cent: half up on the decimal
// value of 15 significant digits, so that leftovers of the floating point vanish).
int64_t betrag_in_pfennig(double betrag);

// The A record (header), 128 bytes. Offsets are 0-based.
struct DtaASatz {
    // 0, 4 "0128"; 4, 1 "A"
    QString Kennzeichen;  // 5, 1: "G" credit transfers, "L" direct debits
    QString Absender;     // 6, 1: "K" customer diskette, "B" bank diskette
    QString BLZ;          // 7, 8: the ordering bank's code, number, converted
    // 15, 8 "00000000"
    QString Name;  // 23, 27: the firm's name, text, converted
    QDate Datum;   // 50, 6: "DDMMYY"
    // 56, 4 blanks
    QString Konto;  // 60, 10: the ordering bank's account, number, converted
    // 70, 10 blanks; 80, 48 blanks

    QByteArray satz() const;
    static DtaASatz aus_satz(const QByteArray& satz);
};

// The C record (one transfer), 256 bytes: 187 bytes and two extension parts of 29.
struct DtaCSatz {
    // 0, 4 "0245"; 4, 1 "C"
    QString Erstbeauftragt_BLZ;  // 5, 8: the ordering bank's code, number, converted
    QString EMPF_BLZ;            // 13, 8: number, converted
    QString EMPF_KONTO;          // 21, 10: number, converted
    // 31, 13 "0000000000000"
    QString Textschluessel;  // 44, 5
    // 49, 1 blank
    int64_t Pfennig = 0;  // 50, 11: right-aligned, zero-filled
    QString Auftr_BLZ;    // 61, 8: number, converted
    QString Auftr_Konto;  // 69, 10: number, converted
    // 79, 11 "00000000000"; 90, 3 blanks
    QString EMPF_NAME;  // 93, 27: text, converted
    // 120, 8 blanks
    QString AG;     // 128, 27: text, converted
    QString VERW1;  // 155, 27: text, converted
    // 182, 3 blanks; 185, 2 "02" extension parts; 187, 2 "02"
    QString VERW2;  // 189, 27: text, converted
    // 216, 2 "02"
    QString VERW3;  // 218, 27: text, converted
    // 245, 11 blanks

    QByteArray satz() const;
    static DtaCSatz aus_satz(const QByteArray& satz);
};

// The E record (trailer with the control totals), 128 bytes.
struct DtaESatz {
    // 0, 4 "0128"; 4, 1 "E"; 5, 5 blanks
    int64_t Anzahl = 0;       // 10, 7: number of C records
    int64_t Summe = 0;        // 17, 13: sum of the C amounts in pfennig
    int64_t Kontensumme = 0;  // 30, 17
    int64_t BLZ_Summe = 0;    // 47, 17
    // 64, 13 "0000000000000"; 77, 51 blanks

    QByteArray satz() const;
    static DtaESatz aus_satz(const QByteArray& satz);
};

inline constexpr int DTA_A_LAENGE = 128;
inline constexpr int DTA_C_LAENGE = 256;
inline constexpr int DTA_E_LAENGE = 128;

// Why a transfer (or the run's own bank and choices) cannot go into a file; empty when it
// can. Checked before anything is written: an 8-digit bank code, an account of digits
// only, an amount above 0 that fits its field, and a payment key of the file's kind.
QString dta_auswahl_pruefen(const DtaAuswahlSatz& auswahl, const BankSatz& bank);
QString dta_ueberweisung_pruefen(const UeberweisungSatz& u);

// The whole file for the transfers of one ordering bank: the A record, one C record each
// in the order given, the E record. summen (when given) receives the control totals.
QByteArray dtaus_bilden(const QVector<UeberweisungSatz>& ueberweisungen, const BankSatz& bank,
                        const DtaAuswahlSatz& auswahl, const QString& firmenname, const QDate& heute,
                        DtaSummenSatz* summen = nullptr);

// The file DTAUS0 in one folder. The records go to a temporary file of that folder,
// readable by the owner alone; abschliessen puts it on disk and renames it to DTAUS0 in
// one step, replacing an older file. Until then DTAUS0 is untouched, and a file that is
// not finished is removed. Errors are thrown as Laufzeitfehler with the old numbers
// (76 path not found, 70 permission denied, 61 disk full, 57 device error).
class Dtausdatei {
public:
    explicit Dtausdatei(const QString& ordner);
    ~Dtausdatei();
    Dtausdatei(const Dtausdatei&) = delete;
    Dtausdatei& operator=(const Dtausdatei&) = delete;
    Dtausdatei(Dtausdatei&& andere) noexcept;
    Dtausdatei& operator=(Dtausdatei&& andere) noexcept;

    void oeffnen();
    void schreiben(const QByteArray& daten);
    void abschliessen();
    void verwerfen();
    QString zielpfad() const;

private:
    QString ordner_;
    QString temp_;
    int fd_ = -1;
    int64_t laenge_ = 0;
};

// Writes the bytes as DTAUS0 into the folder (Dtausdatei); throws as it does.
void dtaus_schreiben(const QString& ordner, const QByteArray& daten);
