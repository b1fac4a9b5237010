#pragma once
// The income tax of a taxable income by the general tariff in the form of 1990: a
// tax-free zone, a proportional zone of 19 %, a progression zone and a top zone of 53 %.

// divisor 1: single table, 2: splitting (the caller multiplies the result by it).
// einkommen receives x, the largest multiple of 54 not above the income per divisor;
// ergebnis receives the tax of x in whole DM. An income that is not a number gives 0.
void einkommensteuer_berechnen(double& ergebnis, int divisor, double& einkommen);
