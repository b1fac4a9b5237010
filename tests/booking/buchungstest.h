#pragma once
// A year for the booking tests: cash 1000 (cash type), bank 1200, debtor 1400 (debtor
// type), creditor 1600 (creditor type), tax accounts 1570 and 1770, expense 4000 and
// revenue 8000 (both with the VAT flag), rent 4210; tax keys 1 (1570, 15 %), 2 (1770,
// 7 %), 8 (1770, 19 %) and 12 (1570, 16 %); and the expected bytes of what a posting
// writes.
#include "jahrtest.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <vector>

// One journal or account-file booking as the tests expect it.
struct Erwartet {
    const char* beleg;
    const char* datum;
    const char* soll;
    const char* haben;
    double betrag;
    const char* text1;
    const char* text2 = "";
    const char* text3 = "";
    int16_t splitt = 0;
    std::array<const char*, 8> splittkonten{};  // empty: Soll 1 = soll, Haben 1 = haben
    std::array<double, 8> splittbetraege{};
    const char* code = "00000";
};

class BuchungsTest : public JahrTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The journal record the booking leaves, with its two account-file record numbers.
    static QByteArray journalsatz(const Erwartet& e, double soll_nr, double haben_nr);
    // The account-file record of the debit side (soll true) or the credit side.
    static QByteArray kontenblattsatz(const Erwartet& e, bool soll);
    static QByteArray saldosatz(double summe_soll, double summe_haben);

    // The account file of an account: header, then the given records.
    QByteArray kontenblatt(const char* konto) const {
        return inhalt(QStringLiteral("F%1.KON").arg(QLatin1String(konto)));
    }
    QByteArray kontenblatt_erwartet(const std::vector<QByteArray>& saetze) const;
    // The balance record of a cell.
    QByteArray saldo(int klasse, int slot) const {
        return satz_bytes(QStringLiteral("FSALDEN.DAT"), SALDOSATZ_LAENGE, zellensatz(klasse, slot));
    }
    // Every balance record but those given is still zero.
    bool andere_salden_null(const std::vector<std::pair<int, int>>& zellen) const;
    // The books after exactly these postings, in this order, into the fresh year: the
    // journal, every account file touched (the counter-account file of split bookings
    // without header), every balance record (the others still zero).
    void buecher_pruefen(const std::vector<Erwartet>& buchungen) const;
    // The three postings of the split example: debit 4000 over 100 in line 0 and 4210 over
    // 50 in line 1 against credit 1200 over 150 in line 0, texts "Aufteilung" and "April".
    static std::vector<Erwartet> beispielsplitt(const char* beleg, const char* datum, const char* text3_zeile0,
                                                const char* text3_zeile1);
    // Nothing was posted: empty journal, account files with their header only, no balance.
    void nichts_gebucht() const;
};
