/*
 * Fills a document to ZEILEN_HOECHSTZAHL lines in repeating blocks of 100, where the line number
 * modulo 100 decides the kind of line. Cost values come from the line number by remainders, so
 * each call builds the same document. The last two lines are turned into VAT and total after the
 * loop.
 */
#pragma once
// The calculation document of the calculation benchmarks: 5,000 lines of positions with
// all cost kinds and wages, titles with their sums and summaries, subtotals, VAT and a total.
#include "calculation/worksheet/kalkulationsdokument.h"

inline Kalkulationsdokument volles_dokument() {
    Kalkulationsdokument d;
    d.Stundensaetze = {58.5, 72, 45};
    d.Kopf.Name = QStringLiteral("Bäckerei Müller");
    int titel = 0;
    for (int n = 1; n <= ZEILEN_HOECHSTZAHL; ++n) {
        Dokumentzeile& z = d.zeile(n);
        const int platz = n % 100;
        if (platz == 1) {
            z.Zeilenart = ZA_TITELKOPF;
            z.Langtext = QStringLiteral("Titel %1: Gewerk").arg(++titel);
        } else if (platz == 49) {
            z.Zeilenart = ZA_ZWISCHENSUMME;
        } else if (platz == 98) {
            z.Zeilenart = ZA_TITELSUMME;
        } else if (platz == 99) {
            z.Zeilenart = ZA_TITELZUSAMMENSTELLUNG;
            z.Titel = static_cast<int16_t>(titel);
        } else if (platz == 0) {
            z.Zeilenart = ZA_TEXT;
            z.Langtext = QStringLiteral("Hinweis zur Ausführung\r\nzweite Zeile");
        } else {
            z.Zeilenart = platz == 50 ? ZA_ALTERNATIV : ZA_POSITION;
            z.Artikelnummer = QStringLiteral("ART-%1").arg(n);
            z.Mengeneinheit = QStringLiteral("Stück");
            z.Menge = 1 + n % 17;
            z.Material = 12.5 + n % 50;
            z.Faktor_Material = 1.25;
            z.Lager = 0.5;
            z.Faktor_Lager = 1.1;
            z.Fremd = n % 3;
            z.Faktor_Fremd = 1.15;
            z.Maschinen = 2.75;
            z.Faktor_Maschinen = 1.3;
            z.Lohn = 15 + n % 45;
            // Runs through 0, 1 and 2, as many values as there are hourly rates above.
            z.Satzindex = static_cast<int16_t>(n % 3);
            z.Faktor_Lohn = 1.2;
            z.Position = QStringLiteral("%1.)").arg(n);
            z.Langtext = QStringLiteral("Leitung NYM-J 3x1,5 mm² verlegen\r\nin vorhandenen Rohren\r\nGröße %1").arg(n);
            z.Kurztext = QStringLiteral("Leitung verlegen");
        }
    }
    // Has to follow the loop, which gave these lines other kinds. Just the kind is replaced: the
    // Titel or Langtext set there stays.
    d.zeile(ZEILEN_HOECHSTZAHL - 1).Zeilenart = ZA_MWST;
    d.zeile(ZEILEN_HOECHSTZAHL).Zeilenart = ZA_SUMME;
    d.Zeilenanzahl = ZEILEN_HOECHSTZAHL;
    return d;
}
