#pragma once
// The key figures of the open year (Kennzahlenwerte, kept with the year header): sums of
// the balance-sheet and of the profit-and-loss accounts, equity, the result and the
// balances of receivables, liabilities, bank and cash.
#include <array>
#include <cstdint>
#include <optional>

// Period 0: the whole year from the balance file; 1..12: that month from the account
// files. A year that is not open (closed, or its opening balance still open) shows
// "Jahresabschluß wurde bereits ausgeführt. ..." and keeps the stored figures. A zero old
// equity or zero expenses stay 0: whoever divides by them tests for zero.
// False when the balance file or an account file could not be read: said once, naming the
// files, and the figures stay as they were.
bool bilanzkennzahlen_rechnen(int16_t periode);

struct KennzahlenwerteSatz;

// The figures the key figures window shows, computed from the values without changing
// them. A ratio whose divisor is 0 has no value (its panel stays empty).
struct Kennzahlenauswertung {
    double Gewinn_Verlust = 0;                     // A - P, negative for a loss
    double Neues_Eigenkapital = 0;                 // EK + A - P
    std::optional<double> Einfache_Rentabilitaet;  // G * 100 / EK
    std::optional<double> Wirtschaftlichkeit;      // E * 100 / W
    double Cash_Flow = 0;                          // E - W
    // Return ratios with the liabilities as absolute values: G * 100 / (EK), / (EK + VKk),
    // / (EK + VKl), / (EK + VKk + VKl); the debt ratio (VKk + VKl) / EKn.
    std::array<std::optional<double>, 4> Rentabilitaet;
    std::optional<double> Verschuldungsgrad;
    // Liquidity: (K + B) / VKk and (B + K + Fk) / VKk, everything as absolute values.
    std::optional<double> Liquiditaet1, Liquiditaet2;
};
Kennzahlenauswertung kennzahlen_auswerten(const KennzahlenwerteSatz& w);
// The scale of the return bars: the largest absolute ratio (0.01 when all are 0 or missing).
double rentabilitaet_skala(const Kennzahlenauswertung& a);
