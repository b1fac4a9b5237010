#pragma once
// The one walk through a whole account file F<name>.KON: the fields of its 286-byte record
// by name, the lock the pass holds, every record handed to the caller, and a result that
// names the file when it could not be opened, locked or read. Every reader of whole account
// files (balances, closing balances, opening balance, statistics, P&L overview, interest,
// lists) goes through it, so that none of them counts a file it could not read as empty.
#include "books/buecherdateien.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstring>
#include <functional>

// The fields of an account-file record (KontenblattSatz) as byte offsets.
namespace Kontenblattfeld {
constexpr int Buchungsartcode = 0;  // 5 characters
constexpr int Beleg = 13;           // 9 characters
constexpr int Datum = 22;           // 5 characters "dd.mm"
constexpr int Gegenkonto = 27;      // 5 characters
constexpr int Sollbetrag = 32;      // Double
constexpr int Habenbetrag = 40;     // Double
}  // namespace Kontenblattfeld

// One record of an account file as the walk hands it: its bytes (KONTENBLATTSATZ_LAENGE of
// them) and its record number (1 is the file's header).
struct Kontenblattzeile {
    const char* daten = nullptr;
    int64_t nummer = 0;

    double soll() const { return satzzahl(daten + Kontenblattfeld::Sollbetrag); }
    double haben() const { return satzzahl(daten + Kontenblattfeld::Habenbetrag); }
    // The date field as text ("dd.mm").
    QString datum() const;
    QString buchungsartcode() const;
    // True when the booking kind is the five characters given ("00000": a normal booking).
    bool hat_code(const char* code) const {
        return std::memcmp(daten + Kontenblattfeld::Buchungsartcode, code, 5) == 0;
    }
    // The date key and month of the date field (see datumsschluessel_bytes).
    bool datumsschluessel(int& schluessel, int& monat, bool& monat_ok) const {
        return datumsschluessel_bytes(daten + Kontenblattfeld::Datum, schluessel, monat, monat_ok);
    }
    // The whole record decoded.
    KontenblattSatz satz() const;
};

// The lock a walk holds over the whole file.
enum class Kontenblattsperre {
    keine,            // no lock (a file this program holds locked already)
    lesend,           // a shared lock, waited for: a posting of another program waits for the pass
    ausschliesslich,  // the file's lock, not waited for: a file held elsewhere is error 70
};

// A missing file: no bookings, or an error (53) of its own.
enum class Kontenblattfehlend { leer, fehler };

// The outcome of a walk. ok false: the file could not be opened, locked or read; datei names
// it, fehlernummer is the old error number. What the callback received then is not the
// whole file and must not be shown or stored as such.
struct Kontenblattergebnis {
    bool ok = true;
    bool vorhanden = false;  // the file exists
    int64_t saetze = 0;      // records handed over
    QString datei;
    int fehlernummer = 0;

    explicit operator bool() const { return ok; }
    // "Die Kontodatei <Pfad> kann nicht gelesen werden (<Fehlertext>)."
    QString meldung() const;
};

// Walks an open account file from record ab to its last whole record under whatever lock
// the caller holds, and returns the number of records handed over. Throws Laufzeitfehler
// (62 when fewer records could be read than the file counts).
int64_t kontenblatt_saetze_durchlaufen(const Satzdatei& datei,
                                       const std::function<void(const Kontenblattzeile&)>& leser, int64_t ab = 1);
// Walks the account file at pfad from record 1 to its last whole record under the lock,
// handing every record to leser (with ab = 2 from the first booking on, the header left
// out). Errors of the file are returned, not thrown; an error thrown by leser passes
// through after the lock is released.
Kontenblattergebnis kontenblatt_durchlaufen(const QString& pfad, Kontenblattsperre sperre, Kontenblattfehlend fehlend,
                                            const std::function<void(const Kontenblattzeile&)>& leser, int64_t ab = 1);
// The same for the account file of an account of the open year. An account text that can
// name no file (separators, control characters) has no file: as a missing one.
Kontenblattergebnis konto_durchlaufen(const QString& konto, Kontenblattsperre sperre, Kontenblattfehlend fehlend,
                                      const std::function<void(const Kontenblattzeile&)>& leser, int64_t ab = 1);

// The failed walks of a run over several files, reported once: the files named, one a line.
class Kontenblattfehler {
public:
    // Takes a walk's outcome; false when it failed (then it is kept for the message).
    bool nehmen(const Kontenblattergebnis& e);
    bool leer() const { return dateien_.isEmpty(); }
    const QStringList& dateien() const { return dateien_; }
    // "Die Kontodatei ... kann nicht gelesen werden" / "Die Kontodateien ... können nicht
    // gelesen werden", each with its reason, followed by folge (what the caller did instead).
    QString meldung(const QString& folge) const;
    // Shows the message once as a critical box with the title.
    void melden(const QString& titel, const QString& folge) const;

private:
    QStringList dateien_, gruende_;
    QList<int> nummern_;
};
