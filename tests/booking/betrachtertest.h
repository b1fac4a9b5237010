#pragma once
// A year of the client FIRMA for the book viewers: the accounts 1000 (cash), 1200, 4000
// and 8400, the journal with its header record, and bookings posted through the books'
// own posting routine; the print targets record what the reports draw.
#include "kontentest.h"
#include "druckhilfe.h"

#include "books/buchung_aendern.h"
#include "foundation/einstellungswerte.h"
#include "platform/laufzeit.h"

#include <QString>

class BetrachterTest : public DruckTestAuf<KontenTest> {
protected:
    void SetUp() override {
        DruckTestAuf<KontenTest>::SetUp();
        Sort = 0;
        Gitter_Platz = 0;
        Gitter_Journal = 0;
        Gitter_Kontoauszug = 0;
        Spalte_Kontoauszug = 0;
        EURO_WAEHRUNG = 0;
        KASSENKONTO.clear();
        KASSEX = 0;
        KASSEY = 0;
        konto_eintragen(1, 0, QStringLiteral("1000"), QStringLiteral("KA"));
        konto_eintragen(1, 1, QStringLiteral("1200"), QStringLiteral("BA"));
        konto_eintragen(4, 0, QStringLiteral("4000"));
        konto_eintragen(8, 0, QStringLiteral("8400"), QStringLiteral("ERL"));
        jahr_anlegen();
        journal_kopf_schreiben(QStringLiteral("01.01"));
    }
    void TearDown() override {
        Sort = 0;
        Gitter_Platz = 0;
        Spalte_Kontoauszug = 0;
        EURO_WAEHRUNG = 0;
        KASSENKONTO.clear();
        DruckTestAuf<KontenTest>::TearDown();
    }

    // Booking i (1-based): odd i 1000 to 8400, even i 8400 to 1000, amount i + 0.25,
    // document "B<i>", date day i % 28 + 1 of month i % 12 + 1, text "Buchung <i>".
    static double betrag(int i) { return i + 0.25; }
    static QString beleg(int i) { return QStringLiteral("B%1").arg(i); }
    static QString datum(int i) {
        return QStringLiteral("%1.%2")
            .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
            .arg(i % 12 + 1, 2, 10, QLatin1Char('0'));
    }
    // Posts bookings 1 to n; the journal then holds n + 1 records, the file of 1000 too.
    void buchungen(int n) {
        buchungslauf_beginnen();
        for (int i = 1; i <= n; ++i) {
            const bool ungerade = i % 2 == 1;
            ASSERT_TRUE(buchen(beleg(i), datum(i), ungerade ? QStringLiteral("1000") : QStringLiteral("8400"),
                               ungerade ? QStringLiteral("8400") : QStringLiteral("1000"), betrag(i),
                               QStringLiteral("Buchung %1").arg(i)));
        }
        ASSERT_TRUE(buchungslauf_beenden());
    }
    // Soll minus Haben of account 1000 over bookings 1 to n.
    static double saldo_1000(int n) {
        double s = 0;
        for (int i = 1; i <= n; ++i) s += i % 2 == 1 ? betrag(i) : -betrag(i);
        return s;
    }
    // The printed texts of the recording.
    QStringList gedruckt() const {
        QStringList t;
        for (const Druckoperation& op : drucker_.operationen)
            if (op.art == Druckoperationsart::Text) t << op.text;
        return t;
    }
};
