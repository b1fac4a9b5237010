#pragma once
// A fresh year of the client FIRMA in the test's program folder: the chart in memory and
// in fkonten.rel, an account file with its header for every account, an empty journal and
// a complete, all-zero FSALDEN.DAT.
#include "testhilfe.h"

#include "books/buchen.h"
#include "books/buecherdateien.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>

// Bytes of a record built by hand at the offsets the layouts fix.
class Bytes {
public:
    explicit Bytes(int laenge) : b_(laenge, '\0') {}
    Bytes& text(int offset, int breite, const QByteArray& wert);
    Bytes& i16(int offset, int16_t wert);
    Bytes& f64(int offset, double wert);
    Bytes& roh(int offset, const QByteArray& wert);
    const QByteArray& daten() const { return b_; }

private:
    QByteArray b_;
};

struct Testkonto {
    int klasse;
    int slot;
    const char* nummer;
    const char* kurz;
};

class JahrTest : public OrdnerTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Sets the client context to FIRMA, year 2024, below the program folder.
    void kontext_setzen();
    // Puts an account into the chart (memory only).
    void konto_eintragen(int klasse, int slot, const QString& nummer, const QString& kurz = {});
    // Writes the chart, the account files with header, the journal and FSALDEN.DAT.
    void jahr_anlegen();
    // The header record of an account file as it is made when the year is created.
    static QByteArray kontenblatt_kopf(const QByteArray& datum);
    QString pfad(const QString& name) const { return jahresordner() + name; }
    QByteArray inhalt(const QString& name) const { return datei_lesen(pfad(name)); }
    QByteArray satz_bytes(const QString& name, int satzlaenge, int nr) const {
        return inhalt(name).mid((nr - 1) * satzlaenge, satzlaenge);
    }
    // Another workstation (a child of this process) stores the account nummer at (klasse, slot)
    // in the chart on disk and posts betrag from it to gegenkonto; the chart this process read
    // stays without it. False when the child failed.
    bool konto_eines_anderen_arbeitsplatzes(int klasse, int slot, const QString& nummer, const QString& gegenkonto,
                                            double betrag);
    // Fills the journal record of a plain booking and posts it at the accounts' positions.
    bool buchen(const QString& beleg, const QString& datum, const QString& soll, const QString& haben, double betrag,
                const QString& text = QStringLiteral("Test"));
};

// Runs the work in a child of this process (forked) that the write hook kills at the write
// after the first schreibvorgaenge writes of its own thread; the child closes the parent's
// books files first (their locks would be the parent's) and opens the balance file anew; the
// parent's flush in the background stays the parent's. True when SIGKILL ended it.
bool beim_schreiben_toeten(int64_t schreibvorgaenge, const std::function<void()>& arbeit);

// Resets the books state between tests.
void buecherzustand_zuruecksetzen();

// In a helper process: the client context of FIRMA, year 2024, below the base path, and the
// year's chart and balance file opened (false when either fails).
bool jahr_im_kindprozess_oeffnen(const QString& basis);
