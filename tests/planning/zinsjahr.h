#pragma once
// The year of the interest tests: the bank account 1200 (short code BANK) and its
// counter-account 1800, with their files.
#include "jahrtest.h"

class Zinsjahr : public JahrTest {
protected:
    void SetUp() override {
        JahrTest::SetUp();
        konto_eintragen(1, 20, QStringLiteral("1200"), QStringLiteral("BANK"));
        konto_eintragen(1, 80, QStringLiteral("1800"));
        jahr_anlegen();
    }
    // Debits (betrag > 0) or credits the bank account on the date.
    bool bank(const QString& datum, double betrag) {
        const QString bank = QStringLiteral("1200"), gegen = QStringLiteral("1800");
        return betrag > 0 ? buchen(QStringLiteral("1"), datum, bank, gegen, betrag)
                          : buchen(QStringLiteral("1"), datum, gegen, bank, -betrag);
    }
};
