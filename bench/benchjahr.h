#pragma once
// A fresh year of the client FIRMA, 2024, for the benchmarks: account i at class i % 10,
// slot i / 10, each with its account file and header, an empty journal and a complete
// balance file of zeros, opened.
#include "books/buchen.h"
#include "books/buecherdateien.h"
#include "foundation/mandantenkontext.h"
#include "platform/laufzeit.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QString>

#include <functional>

inline void benchjahr_anlegen(const QString& basis, int konten, const std::function<QString(int)>& nummer) {
    Mandantenkontext.Basispfad = basis;
    Mandantenkontext.Mandant = QStringLiteral("FIRMA");
    Mandantenkontext.Mandantenordner = basis + QStringLiteral("FIRMA/");
    Mandantenkontext.Jahresordner = basis + QStringLiteral("FIRMA/2024/");
    QDir().mkpath(Mandantenkontext.Jahresordner);
    for (auto& klasse : Kontentabelle)
        for (auto& k : klasse) k = KontoSatz();
    KontenblattSatz kopf;
    kopf.Beleg = QStringLiteral("ZEL-VO");
    kopf.Datum = QStringLiteral("01.01");
    kopf.Text1 = QStringLiteral("01.01.2024:anlegt: angelegt");
    for (int i = 0; i < konten; ++i) {
        KontoSatz& k = Kontentabelle[static_cast<size_t>(i % KLASSEN)][static_cast<size_t>(i / KLASSEN)];
        k.Nummer = text_fest(nummer(i), 5);
        k.Kurzzeichen = QString(5, QLatin1Char(' '));
        k.Klasse = static_cast<int16_t>(i % KLASSEN);
        k.Frei = 1;
        Satzdatei d;
        d.oeffnen(kontenblatt_pfad(QStringLiteral("2024"), k.Nummer), KONTENBLATTSATZ_LAENGE);
        d.schreiben(1, kopf.satz());
    }
    konten_speichern();
    QFile(Mandantenkontext.Jahresordner + QStringLiteral("FJOURNAL.KON")).open(QIODevice::WriteOnly);
    QFile s(Mandantenkontext.Jahresordner + QStringLiteral("FSALDEN.DAT"));
    s.open(QIODevice::WriteOnly);
    s.write(QByteArray(SALDENDATEI_LAENGE, '\0'));
    s.close();
    saldendatei_oeffnen();
}

// Posts the given number of bookings between random accounts (seed 4711, dated 15.06,
// amounts from 0.01 to 49,999.99) in one bulk run. False when a posting failed.
inline bool benchjahr_zufallsbuchungen(int konten, int buchungen, const std::function<QString(int)>& nummer) {
    QRandomGenerator zufall(4711);
    buchungslauf_beginnen();
    for (int n = 0; n < buchungen; ++n) {
        const int soll = zufall.bounded(konten);
        int haben = zufall.bounded(konten - 1);
        if (haben >= soll) ++haben;
        journalsatz_fuellen_einfach(QStringLiteral("B"), QStringLiteral("15.06"), nummer(soll), nummer(haben),
                                    zahl_text(zufall.bounded(1, 5000000) / 100.0), QStringLiteral("Benchmark"));
        if (!buchung_verbuchen(QStringLiteral("00000"), 0, nullptr, 0, soll % KLASSEN, soll / KLASSEN, haben % KLASSEN,
                               haben / KLASSEN, Journalsatz.Betrag)) {
            buchungslauf_beenden();
            return false;
        }
    }
    return buchungslauf_beenden();
}

inline void benchjahr_schliessen() {
    for (int i = 1; i < 16; ++i) buecherdatei_schliessen(i);
}
