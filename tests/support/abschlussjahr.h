#pragma once
// A small client to close: a balance-sheet structure of titles (AKTIVA with two groups,
// PASSIVA with two, revenue, expenses, the sub-account and system lines), fixed assets,
// cash, bank, a debtor, a creditor, equity EK 3000, the expense 4000 and the rent group
// 4200 with its sub-accounts 4210 and 4220, the revenue 8400, and the system accounts EBK
// 8000, SBK 8010 and GuV 8020 (main-account field "EK") at their default cells; nine
// bookings of the year.
#include "jahrtest.h"

#include "accounts/kontenarten.h"
#include "books/buchen.h"
#include "books/jahr_anlegen.h"
#include "books/jahreskopf.h"
#include "closing/jahresabschluss.h"
#include "closing/schlusssalden.h"
#include "platform/laufzeit.h"
#include "platform/satzdatei.h"

#include <QDir>
#include <QDirIterator>
#include <map>

// On any fixture built on JahrTest (the print tests put it under their recording printer).
template <class Basis = JahrTest>
class AbschlussJahrAuf : public Basis {
protected:
    // Type lines of the structure in force.
    enum Zeile { AKTIVA, ANLAGE, UMLAUF, PASSIVA, KAPITAL, VERBINDL, ERTRAG, AUFWAND, UNTER, SYSTEM };

    void SetUp() override {
        Basis::SetUp();
        Gliederungen = GliederungenSatz();
        Gliederung& g = aktive_gliederung_bearbeiten();
        const struct {
            const char* text;
            int art, seite, ebene, summe;
            const char* kennung;
        } zeilen[] = {
            {"AKTIVA", 0, 0, 4, -1, ""},
            {"Anlagevermögen", 0, 0, 3, -1, ""},
            {"Umlaufvermögen", 0, 0, 3, -1, "01001"},
            {"PASSIVA", 0, 1, 4, -1, ""},
            {"Eigenkapital", 0, 1, 3, -1, ""},
            {"Verbindlichkeiten", 0, 1, 3, 0, "00100"},
            {"Erträge", 1, 2, 4, -1, ""},
            {"Aufwendungen", 1, 2, 4, -1, ""},
            {"Unterkonten", 2, 3, 1, 0, ""},
            {"System", 3, 3, 1, 0, ""},
        };
        g.letzte_zeile = SYSTEM;
        for (int i = 0; i <= SYSTEM; ++i) {
            KontenartSatz& z = g.zeilen[size_t(i)];
            z.TEXT = kontenart_text(QString::fromUtf8(zeilen[i].text));
            z.ART = int16_t(zeilen[i].art);
            z.ART3 = int16_t(zeilen[i].seite);
            z.KOMMENTAR = int16_t(zeilen[i].ebene);
            z.INDEX3 = int16_t(zeilen[i].summe);
            z.ART2 = kontenart_kennung(QString::fromLatin1(zeilen[i].kennung));
        }
        konto(0, 20, "0200", "BGA", "Betriebsausstattung", ANLAGE);
        konto(1, 0, "1000", "KA", "Kasse", UMLAUF);
        konto(1, 20, "1200", "BK", "Bank", UMLAUF);
        konto(1, 40, "1400", "DEB", "Forderungen", UMLAUF);
        konto(1, 60, "1600", "KRE", "Verbindlichkeiten", VERBINDL);
        konto(3, 0, "3000", "EK", "Eigenkapital", KAPITAL);
        konto(4, 0, "4000", "WE", "Wareneingang", AUFWAND);
        konto(4, 20, "4200", "RK", "Raumkosten", AUFWAND);
        konto(4, 21, "4210", "MIE", "Miete", UNTER, "4200");
        konto(4, 22, "4220", "STR", "Strom", UNTER, "RK");
        konto(8, 0, "8000", "EBK", "Eröffnungsbilanz", SYSTEM);
        konto(8, 1, "8010", "SBK", "Schlußbilanz", SYSTEM);
        konto(8, 2, "8020", "GuV", "Gewinn- und Verlust Konto", SYSTEM, "EK");
        konto(8, 40, "8400", "ERL", "Erlöse", ERTRAG);
        this->jahr_anlegen();
        Jahresstatus = 0;
        JahrOffen = 1;
        Buchungsjahr = QStringLiteral("2024");
        ASSERT_TRUE(jahresdaten_schreiben());
    }
    void TearDown() override {
        Gliederungen = GliederungenSatz();
        Schlusssalden = {};
        Buchungsjahr.clear();
        Basis::TearDown();
    }

    void konto(int klasse, int slot, const char* nummer, const char* kurz, const char* name, int zeile,
               const char* haupt = "") {
        this->konto_eintragen(klasse, slot, QString::fromLatin1(nummer), QString::fromLatin1(kurz));
        KontoSatz& k = Kontentabelle[size_t(klasse)][size_t(slot)];
        k.Namen1 = text_fest(QString::fromUtf8(name), 40);
        k.Unterkonto = text_fest(QString::fromLatin1(haupt), 5);
        kontenart_index_setzen(k, int16_t(zeile));
    }

    // The closing of the year into GuV 8020 and SBK 8010 on 31.12.
    static Abschlussauftrag abschlussauftrag() {
        Abschlussauftrag a;
        a.GuV = QStringLiteral("8020");
        a.SBK = QStringLiteral("8010");
        return a;
    }

    // The nine bookings of the year (balances: 0200 3000, 1000 349.75, 1200 9720, 1400
    // 1000, 1600 -2500, 3000 -10000, 4000 2500, 4210 800, 4220 130.25, 8400 -5000).
    void jahr_buchen() {
        ASSERT_TRUE(buchen("1", "01.01", "1200", "3000", 10000));
        ASSERT_TRUE(buchen("2", "05.02", "0200", "1200", 3000));
        ASSERT_TRUE(buchen("3", "10.03", "1400", "8400", 5000));
        ASSERT_TRUE(buchen("4", "11.03", "1200", "1400", 4000));
        ASSERT_TRUE(buchen("5", "12.04", "4000", "1600", 2500));
        ASSERT_TRUE(buchen("6", "01.05", "4210", "1200", 800));
        ASSERT_TRUE(buchen("7", "02.05", "4220", "1000", 150.25));
        ASSERT_TRUE(buchen("8", "03.05", "1000", "1200", 500));
        ASSERT_TRUE(buchen("9", "04.06", "1200", "4220", 20));
    }
    bool buchen(const char* beleg, const char* datum, const char* soll, const char* haben, double betrag) {
        return Basis::buchen(QString::fromLatin1(beleg), QString::fromLatin1(datum), QString::fromLatin1(soll),
                             QString::fromLatin1(haben), betrag);
    }
    // A booking of a given kind (normal "00000", opening "00001", closing "00010") at the
    // accounts' positions, with the journal's document number beleg and text.
    bool buchen_art(const char* code, const char* datum, const char* soll, const char* haben, double betrag,
                    const char* beleg = "A", const char* text = "Art") {
        QString s = QString::fromLatin1(soll), h = QString::fromLatin1(haben);
        if (!konto_pruefen(s)) return false;
        const KontopositionSatz ps = Kontoposition;
        if (!konto_pruefen(h)) return false;
        const KontopositionSatz ph = Kontoposition;
        journalsatz_fuellen_einfach(QString::fromLatin1(beleg), QString::fromLatin1(datum), s, h, zahl_text(betrag),
                                    QString::fromLatin1(text));
        return buchung_verbuchen(QString::fromLatin1(code), 0, nullptr, 0, ps.Klasse, ps.Slot, ph.Klasse, ph.Slot,
                                 Journalsatz.Betrag);
    }

    // Every file below the year folder with its bytes, once the presses' flush in the
    // background has emptied their log.
    std::map<QString, QByteArray> buecher() const {
        buchungen_pruefen();
        std::map<QString, QByteArray> b;
        QDirIterator it(jahresordner(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            b[QDir(jahresordner()).relativeFilePath(p)] = this->datei_lesen(p);
        }
        return b;
    }

    // The balance (Soll and Haben total) of a cell in FSALDEN.DAT.
    SaldoSatz saldo(int klasse, int slot) const {
        return SaldoSatz::aus_satz(
            Satz(this->satz_bytes(QStringLiteral("FSALDEN.DAT"), SALDOSATZ_LAENGE, zellensatz(klasse, slot))));
    }
};
using AbschlussJahr = AbschlussJahrAuf<>;

// The fixture year with its nine bookings; what a test sets on the closing is reset after it.
class GebuchtesAbschlussJahr : public AbschlussJahr {
protected:
    void SetUp() override {
        AbschlussJahr::SetUp();
        jahr_buchen();
        this->meldungen_.leeren();
    }
    void TearDown() override {
        satzdatei_testfehler_setzen(-1, 0);
        AbschlussJahr::TearDown();
    }
};
