/*
 * Builds the small year that the booking tests post into and works out, byte for byte, what the
 * books must hold afterwards. SetUp fills the global tables, paths and file names before
 * jahr_anlegen() runs, and TearDown clears or presets much of that shared state again. A test
 * describes its postings as Erwartet values; journalsatz, kontenblattsatz and saldosatz turn them
 * into record bytes, and buecher_pruefen compares these with the files. Record numbers and sums
 * are recomputed from the list of postings alone, so the list must be in posting order.
 */
#include "buchungstest.h"

#include "accounts/kontenarten.h"
#include "books/nebendateien.h"
#include "books/rechnungsimport.h"
#include "books/termine.h"
#include "foundation/einstellungswerte.h"
#include "foundation/mandantenkontext.h"
#include "foundation/startschritte.h"
#include "foundation/steuerarten.h"
#include "foundation/zugriffscodes.h"
#include "platform/laufzeit.h"

#include <QFile>

#include <map>

void BuchungsTest::SetUp() {
    JahrTest::SetUp();
    zugriffsrechte_vorbelegen();
    Gliederungen = GliederungenSatz();
    // A reference into the global set, so the lines below change the active outline itself and not
    // a copy.
    Gliederung& g = Gliederungen.gliederung[static_cast<size_t>(aktive_gliederungsnummer())];
    g.letzte_zeile = 4;
    g.zeilen[1].ART2 = KENNUNG_KASSE;
    g.zeilen[2].ART2 = KENNUNG_DEBITOR_KURZ;
    g.zeilen[3].ART2 = KENNUNG_KREDITOR_LANG;
    g.zeilen[4].ART2 = KENNUNG_NORMAL;
    // The art column is the outline row set above: 1 cash, 2 debtor, 3 creditor, 4 normal. The
    // slot follows no single rule from the number (1200 is in slot 2, 1570 in slot 5, 4210 in slot
    // 21), so each is given explicitly; balances are looked up by this class and slot pair.
    const struct {
        int klasse, slot;
        const char *nummer, *kurz;
        int art;
        bool ust;
    } konten[] = {
        {1, 0, "1000", "KA", 1, false},  {1, 2, "1200", "BK", 4, false},   {1, 4, "1400", "DEB", 2, false},
        {1, 5, "1570", "VST", 4, false}, {1, 6, "1600", "KRE", 3, false},  {1, 7, "1770", "UST", 4, false},
        {4, 0, "4000", "WE", 4, true},   {4, 21, "4210", "MIE", 4, false}, {8, 0, "8000", "ERL", 4, true},
    };
    for (const auto& k : konten) {
        konto_eintragen(k.klasse, k.slot, QString::fromLatin1(k.nummer), QString::fromLatin1(k.kurz));
        KontoSatz& z = Kontentabelle[static_cast<size_t>(k.klasse)][static_cast<size_t>(k.slot)];
        kontenart_index_setzen(z, static_cast<int16_t>(k.art));
        if (k.ust) z.Art2 = -1;
    }
    // The preset has to run before the four assignments, which replace single keys in it. The
    // accounts carry a trailing blank to fill the five characters of an account field.
    steuerarten_vorbelegen();
    Steuerarten[1] = {QStringLiteral("1570 "), 15, QStringLiteral("Vorsteuer 15"), {}, {}, 0};
    Steuerarten[2] = {QStringLiteral("1770 "), 7, QStringLiteral("Umsatzsteuer 7"), {}, {}, 0};
    Steuerarten[8] = {QStringLiteral("1770 "), 19, QStringLiteral("Umsatzsteuer 19"), {}, {}, 0};
    Steuerarten[12] = {QStringLiteral("1570 "), 16, QStringLiteral("Vorsteuer 16"), {}, {}, 0};
    // The leading '-' matters: buecher_pruefen recognises the counter account of split bookings by
    // it and expects that file without a header.
    BUCHUNG_DOP_TEXT = QStringLiteral("-DoB-");
    IST_B_ART = 0;
    Debitoren_Letzter = Kreditoren_Letzter = 0;
    Terminliste.leeren();
    OP_Debitoren_Pfad = OP_Kreditoren_Pfad = Termin_Pfad = programmordner();
    Dateinamen.OP_Debitoren = Dateinamen.OP_Kreditoren = QStringLiteral("FIRMA");
    Dateinamen.Termin = QStringLiteral("TERMINE");
    Mandantenkontext.Mandantendatei = QStringLiteral("ZELVO0.INI");
    jahr_anlegen();
    // Cleared last, so a test that counts messages sees only those it caused itself.
    meldungen_.leeren();
}

void BuchungsTest::TearDown() {
    steuerarten_vorbelegen();
    Gliederungen = GliederungenSatz();
    BUCHUNG_DOP_TEXT.clear();
    Debitoren_Letzter = Kreditoren_Letzter = 0;
    Terminliste.leeren();
    OP_Debitoren_Pfad.clear();
    OP_Kreditoren_Pfad.clear();
    Termin_Pfad.clear();
    Dateinamen = DateinamenSatz();
    JahrTest::TearDown();
}

// Split columns 0 to 3 are the debit lines and 4 to 7 the credit lines. A simple posting is laid
// out as a split with one line on each side: its credit account goes to byte 194 + 5 * 4 = 214 and
// its amount to byte 234 + 8 * 4 = 266.
QByteArray BuchungsTest::journalsatz(const Erwartet& e, double soll_nr, double haben_nr) {
    Bytes b(JOURNALSATZ_LAENGE);
    b.f64(0, soll_nr).f64(8, haben_nr).text(16, 9, e.beleg).text(25, 5, e.datum).text(30, 5, e.soll);
    b.text(35, 5, e.haben).f64(40, e.betrag).text(48, 40, e.text1).text(88, 40, e.text2).text(128, 40, e.text3);
    b.i16(168, e.splitt);
    // A null first split account marks a simple posting. An unused line of a real split may be
    // null or "", and both give an empty field.
    const bool einfach = e.splittkonten[0] == nullptr;
    for (int i = 0; i < 8; ++i) {
        const char* k = einfach ? (i == 0   ? e.soll
                                   : i == 4 ? e.haben
                                            : "")
                                : (e.splittkonten[i] ? e.splittkonten[i] : "");
        b.text(194 + 5 * i, 5, k);
        b.f64(234 + 8 * i, einfach ? (i == 0 || i == 4 ? e.betrag : 0) : e.splittbetraege[i]);
    }
    return b.daten();
}

// The record names the opposite account, not the one whose file it is in. For 800 from 1200 to
// 4210, the 4210 file gets "1200" with 800 at byte 32 and 0 at byte 40; the 1200 file gets "4210"
// with the two amounts swapped. The split block starts 12 bytes earlier than in the journal
// record.
QByteArray BuchungsTest::kontenblattsatz(const Erwartet& e, bool soll) {
    Bytes b(KONTENBLATTSATZ_LAENGE);
    b.text(0, 5, e.code).text(13, 9, e.beleg).text(22, 5, e.datum).text(27, 5, soll ? e.haben : e.soll);
    b.f64(32, soll ? e.betrag : 0).f64(40, soll ? 0 : e.betrag);
    b.text(48, 40, e.text1).text(88, 40, e.text2).text(128, 40, e.text3).i16(168, e.splitt);
    const bool einfach = e.splittkonten[0] == nullptr;
    for (int i = 0; i < 8; ++i) {
        const char* k = einfach ? (i == 0   ? e.soll
                                   : i == 4 ? e.haben
                                            : "")
                                : (e.splittkonten[i] ? e.splittkonten[i] : "");
        b.text(182 + 5 * i, 5, k);
        b.f64(222 + 8 * i, einfach ? (i == 0 || i == 4 ? e.betrag : 0) : e.splittbetraege[i]);
    }
    return b.daten();
}

// The balance stands on the larger side only: sums 150 and 100 give 50 and 0, sums 100 and 150
// give 0 and 50. Equal sums leave both at 0.
QByteArray BuchungsTest::saldosatz(double summe_soll, double summe_haben) {
    Bytes b(SALDOSATZ_LAENGE);
    b.f64(0, summe_soll).f64(8, summe_haben);
    b.f64(16, summe_soll >= summe_haben ? summe_soll - summe_haben : 0);
    b.f64(24, summe_soll >= summe_haben ? 0 : summe_haben - summe_soll);
    return b.daten();
}

QByteArray BuchungsTest::kontenblatt_erwartet(const std::vector<QByteArray>& saetze) const {
    QByteArray b = kontenblatt_kopf("01.01.2024");
    for (const QByteArray& s : saetze) b += s;
    return b;
}

bool BuchungsTest::andere_salden_null(const std::vector<std::pair<int, int>>& zellen) const {
    const QByteArray alle = inhalt(QStringLiteral("FSALDEN.DAT"));
    // Without the exact length a missing or short file could not be compared cell by cell, so it
    // counts as a failure.
    if (alle.size() != SALDENDATEI_LAENGE) return false;
    for (int klasse = 0; klasse < KLASSEN; ++klasse)
        for (int slot = 0; slot < SLOTS; ++slot) {
            bool ausgenommen = false;
            for (const auto& z : zellen) ausgenommen = ausgenommen || (z.first == klasse && z.second == slot);
            if (ausgenommen) continue;
            // zellensatz counts records from 1, so record 1 starts at byte 0.
            if (alle.mid((zellensatz(klasse, slot) - 1) * SALDOSATZ_LAENGE, SALDOSATZ_LAENGE) !=
                QByteArray(SALDOSATZ_LAENGE, '\0'))
                return false;
        }
    return true;
}

void BuchungsTest::buecher_pruefen(const std::vector<Erwartet>& buchungen) const {
    QByteArray journal;
    std::map<QString, std::vector<QByteArray>> blaetter;
    std::map<std::pair<int, int>, std::pair<double, double>> summen;
    for (const Erwartet& e : buchungen) {
        const QString s = QString::fromLatin1(e.soll), h = QString::fromLatin1(e.haben);
        blaetter[s].push_back(kontenblattsatz(e, true));
        // Read after the push, so it is this posting's own record number. The header counts as
        // record 1, which makes the first posting number 2; in the headerless counter account it
        // is number 1.
        const auto soll_nr = double(blaetter[s].size() + (s.startsWith(u'-') ? 0 : 1));
        blaetter[h].push_back(kontenblattsatz(e, false));
        const auto haben_nr = double(blaetter[h].size() + (h.startsWith(u'-') ? 0 : 1));
        journal += journalsatz(e, soll_nr, haben_nr);
        // The check works on a copy, so s stays intact as the key of blaetter. Kontoposition has
        // to be read before the second check moves it on to the credit account. An account that
        // fails the check adds to no balance.
        QString t = s;
        if (konto_pruefen(t)) {
            auto& z = summen[{Kontoposition.Klasse, Kontoposition.Slot}];
            // Rounded after each addition, because the sums are later compared as raw bytes and a
            // tiny binary remainder would already differ.
            z.first = cent_runden(z.first + e.betrag);
        }
        t = h;
        if (konto_pruefen(t)) {
            auto& z = summen[{Kontoposition.Klasse, Kontoposition.Slot}];
            z.second = cent_runden(z.second + e.betrag);
        }
    }
    // Compared as hex so that a failure prints readable bytes.
    EXPECT_EQ(inhalt(QStringLiteral("FJOURNAL.KON")).toHex(), journal.toHex());
    for (const auto& [konto, saetze] : blaetter) {
        SCOPED_TRACE(konto.toStdString());
        QByteArray erwartet = konto.startsWith(u'-') ? QByteArray() : kontenblatt_kopf("01.01.2024");
        for (const QByteArray& b : saetze) erwartet += b;
        EXPECT_EQ(kontenblatt(konto.toLatin1().constData()).toHex(), erwartet.toHex());
    }
    std::vector<std::pair<int, int>> zellen;
    for (const auto& [zelle, z] : summen) {
        SCOPED_TRACE(testing::Message() << zelle.first << "/" << zelle.second);
        EXPECT_EQ(saldo(zelle.first, zelle.second).toHex(), saldosatz(z.first, z.second).toHex());
        zellen.push_back(zelle);
    }
    // Catches an amount that landed in a cell none of the postings names.
    EXPECT_TRUE(andere_salden_null(zellen));
}

void BuchungsTest::nichts_gebucht() const {
    EXPECT_TRUE(inhalt(QStringLiteral("FJOURNAL.KON")).isEmpty());
    for (const char* k : {"1000", "1200", "1400", "1570", "1600", "1770", "4000", "4210", "8000"})
        EXPECT_EQ(kontenblatt(k), kontenblatt_kopf("01.01.2024")) << k;
    EXPECT_FALSE(QFile::exists(pfad(QStringLiteral("F-DoB-.KON"))));
    EXPECT_TRUE(andere_salden_null({}));
}

std::vector<Erwartet> BuchungsTest::beispielsplitt(const char* beleg, const char* datum, const char* text3_zeile0,
                                                   const char* text3_zeile1) {
    Erwartet e{beleg,
               datum,
               "4000",
               "-DoB-",
               100,
               "Aufteilung",
               "April",
               text3_zeile0,
               -1,
               {"4000", "4210", "", "", "1200", "", "", ""},
               {100, 50, 0, 0, 150, 0, 0, 0}};
    Erwartet e2 = e, e3 = e;
    e2.soll = "-DoB-";
    e2.haben = "1200";
    e2.betrag = 150;
    e3.soll = "4210";
    e3.betrag = 50;
    e3.text3 = text3_zeile1;
    return {e, e2, e3};
}
