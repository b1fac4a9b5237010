// The encodings of FBUCHEN.LAU without files: the press log's entries (torn at every byte,
// damaged, of another cycle) and the bulk-run marker (check sums, names, the older layout).
#include "books/buchungsprotokoll.h"
#include "books/laufmarke.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

Protokolleintrag eintrag(int64_t journal, const QString& konto, char fuellung) {
    Protokolleintrag e;
    e.journal_anzahl = journal;
    e.journal_summe = 0x1122334455667788ull + uint64_t(journal);
    e.schreiben.push_back({QStringLiteral("FJOURNAL.KON"), journal * 280, QByteArray(280, fuellung)});
    e.schreiben.push_back({QStringLiteral("F%1.KON").arg(konto), 274, QByteArray(274, char(fuellung + 1))});
    e.schreiben.push_back({QStringLiteral("FSALDEN.DAT"), 32 * 17, QByteArray(32, char(fuellung + 2))});
    return e;
}

// Three entries of one cycle, as the log holds them one after the other.
QByteArray drei_eintraege(std::vector<qsizetype>& enden) {
    QByteArray log;
    for (int n = 0; n < 3; ++n) {
        log += protokolleintrag_kodieren(
            0xABCDEF01, uint64_t(n + 1),
            protokolleintrag_inhalt(eintrag(n, QStringLiteral("12%1").arg(n), char('a' + n))));
        enden.push_back(log.size());
    }
    return log;
}

}  // namespace

TEST(Buchungsprotokoll, EintraegeKommenWieGeschriebenZurueck) {
    std::vector<qsizetype> enden;
    const QByteArray log = drei_eintraege(enden) + QByteArray(4096, '\0');
    const Protokollinhalt p = protokoll_dekodieren(log);
    ASSERT_EQ(p.eintraege.size(), 3u);
    EXPECT_TRUE(p.fremd.isEmpty());
    for (int n = 0; n < 3; ++n) {
        const Protokolleintrag soll = eintrag(n, QStringLiteral("12%1").arg(n), char('a' + n));
        const Protokolleintrag& ist = p.eintraege[size_t(n)];
        EXPECT_EQ(ist.journal_anzahl, soll.journal_anzahl);
        EXPECT_EQ(ist.journal_summe, soll.journal_summe);
        ASSERT_EQ(ist.schreiben.size(), soll.schreiben.size());
        for (size_t i = 0; i < soll.schreiben.size(); ++i) {
            EXPECT_EQ(ist.schreiben[i].name, soll.schreiben[i].name);
            EXPECT_EQ(ist.schreiben[i].position, soll.schreiben[i].position);
            EXPECT_EQ(ist.schreiben[i].bytes, soll.schreiben[i].bytes);
        }
    }
    // The header's fields at their offsets: tag, cycle, number, length, check sum.
    EXPECT_EQ(log.left(8), QByteArray("ZELVOPRO"));
    EXPECT_EQ(zahl64(log.constData() + 8), 0xABCDEF01);
    EXPECT_EQ(zahl64(log.constData() + 16), 1);
    EXPECT_EQ(zahl64(log.constData() + 24), enden[0] - PROTOKOLL_KOPF);
}

// A power loss may leave an entry cut anywhere: only the entries before it count.
TEST(Buchungsprotokoll, EinZerrissenerEintragUndWasFolgtFallenWeg) {
    std::vector<qsizetype> enden;
    const QByteArray log = drei_eintraege(enden);
    for (qsizetype schnitt = 0; schnitt <= log.size(); ++schnitt) {
        QByteArray zerrissen = log.left(schnitt) + QByteArray(log.size() - schnitt, '\0');
        size_t ganze = 0;
        while (ganze < enden.size() && enden[ganze] <= schnitt) ++ganze;
        ASSERT_EQ(protokoll_dekodieren(zerrissen).eintraege.size(), ganze) << "cut at " << schnitt;
    }
    // A byte changed in the second entry (its header, its content): the first entry stays.
    for (const qsizetype stelle : {enden[0] + 3, enden[0] + 30, enden[0] + PROTOKOLL_KOPF + 20, enden[1] - 1}) {
        QByteArray verdorben = log;
        verdorben[stelle] = char(verdorben[stelle] ^ 0x40);
        EXPECT_EQ(protokoll_dekodieren(verdorben).eintraege.size(), 1u) << stelle;
    }
    // An entry of another cycle after the first one ends the log.
    QByteArray fremd =
        log.left(enden[0]) +
        protokolleintrag_kodieren(0x99, 2, protokolleintrag_inhalt(eintrag(1, QStringLiteral("1400"), 'x')));
    EXPECT_EQ(protokoll_dekodieren(fremd).eintraege.size(), 1u);
}

TEST(Buchungsprotokoll, NurDieBuecherdateienDesJahres) {
    for (const char* gut : {"FJOURNAL.KON", "FSALDEN.DAT", "F1200.KON", "F8400.KON", "FAugust.KON", "F1234567.KON"})
        EXPECT_TRUE(buecherdatei_name_ok(QLatin1String(gut))) << gut;
    for (const char* schlecht : {"..\\X", "../X", "/tmp/X", "fkonten.rel", "FKONTEN.REL", "FBUCHEN.LAU", "fjournal.kon",
                                 "F..\\X.KON", "F../X.KON", "Fa/b.KON", "Fa\\b.KON", "F:X.KON", "F.KON",
                                 "F12345678.KON", "F1200 .KON", "F1200.KON/", "C:\\F1200.KON", "F1200.kon"})
        EXPECT_FALSE(buecherdatei_name_ok(QLatin1String(schlecht))) << schlecht;
    EXPECT_FALSE(kontenblatt_name_ok(QStringLiteral("FJOURNAL.KON")));

    // A whole entry that names another file is kept apart, with the name.
    Protokolleintrag e = eintrag(0, QStringLiteral("1200"), 'q');
    e.schreiben.push_back({QStringLiteral("..\\X"), 0, QByteArray("boese")});
    const Protokollinhalt p = protokoll_dekodieren(protokolleintrag_kodieren(5, 1, protokolleintrag_inhalt(e)));
    ASSERT_EQ(p.eintraege.size(), 1u);
    EXPECT_EQ(p.fremd, QStringList{QStringLiteral("..\\X")});
}

TEST(Laufmarke, KopfUndEintraegeMitPruefsummen) {
    const QByteArray kopf = laufmarke_kopf(1200, 0x0102030405060708ull);
    ASSERT_EQ(kopf.size(), LAUFMARKE_KOPF);
    EXPECT_EQ(kopf.left(8), QByteArray("ZELVOLA2"));
    EXPECT_EQ(zahl64(kopf.constData() + 8), 1200);
    EXPECT_EQ(uint64_t(zahl64(kopf.constData() + 16)), 0x0102030405060708ull);
    const QByteArray marke = kopf + laufmarke_eintrag(kopf, QStringLiteral("F1200.KON"), 7) +
                             laufmarke_eintrag(kopf, QStringLiteral("FAugust.KON"), 0);
    ASSERT_EQ(marke.size(), LAUFMARKE_KOPF + 2 * LAUFMARKE_EINTRAG);
    EXPECT_EQ(marke.mid(LAUFMARKE_KOPF, 16), QByteArray("F1200.KON       "));

    Laufmarke m;
    QStringList fremd;
    ASSERT_EQ(laufmarke_dekodieren(marke, m, fremd), Laufmarkenbefund::ganz);
    EXPECT_EQ(m.journal_anzahl, 1200);
    EXPECT_EQ(m.reihenfolge, (QStringList{QStringLiteral("F1200.KON"), QStringLiteral("FAugust.KON")}));
    EXPECT_EQ(m.kontenblaetter.value(QStringLiteral("F1200.KON")), 7);

    // Every single changed byte is found; an entry of another marker's header is too.
    for (qsizetype stelle = 0; stelle < marke.size(); ++stelle) {
        QByteArray verdorben = marke;
        verdorben[stelle] = char(verdorben[stelle] ^ 0x01);
        Laufmarke v;
        QStringList f;
        EXPECT_EQ(laufmarke_dekodieren(verdorben, v, f), Laufmarkenbefund::beschaedigt) << stelle;
    }
    const QByteArray anderer_kopf = laufmarke_kopf(1, 0);
    Laufmarke v;
    EXPECT_EQ(laufmarke_dekodieren(marke + laufmarke_eintrag(anderer_kopf, QStringLiteral("F1400.KON"), 1), v, fremd),
              Laufmarkenbefund::beschaedigt);
    // A part of an entry at the end (a write a kill cut) counts as not there.
    ASSERT_EQ(laufmarke_dekodieren(marke + laufmarke_eintrag(kopf, QStringLiteral("F1400.KON"), 3).left(31), v, fremd),
              Laufmarkenbefund::ganz);
    EXPECT_EQ(v.reihenfolge.size(), 2);
    // A negative count is refused before any use.
    EXPECT_EQ(laufmarke_dekodieren(kopf + laufmarke_eintrag(kopf, QStringLiteral("F1200.KON"), -5), v, fremd),
              Laufmarkenbefund::beschaedigt);
}

TEST(Laufmarke, FremdeNamenUndDieAeltereForm) {
    const QByteArray kopf = laufmarke_kopf(3, 9);
    for (const char* name : {"F", "Fk", "FKONTEN.REL", "..\\X", "FJOURNAL.KON"}) {
        Laufmarke m;
        QStringList fremd;
        EXPECT_EQ(laufmarke_dekodieren(kopf + laufmarke_eintrag(kopf, QLatin1String(name), 0), m, fremd),
                  Laufmarkenbefund::fremd)
            << name;
        EXPECT_EQ(fremd, QStringList{QLatin1String(name)});
    }
    // The older layout: the tag and a count, no check sum.
    QByteArray alt(32, '\0');
    std::memcpy(alt.data(), "ZELVOLAU", 8);
    alt[8] = 1;
    Laufmarke m;
    QStringList fremd;
    EXPECT_EQ(laufmarke_dekodieren(alt, m, fremd), Laufmarkenbefund::alt);
}

// An entry names the accounts whose files it writes and the split bookings' counter account,
// and carries what a record changed in place held before; an entry without them (the layout
// before) reads as before. The end of the last whole entry is where the take-over mark goes.
TEST(Buchungsprotokoll, KontenSplittkontoUndVorherKommenZurueck) {
    Protokolleintrag e = eintrag(4, QStringLiteral("1600"), 'k');
    e.konten = {QStringLiteral("1600"), QStringLiteral("8400 ")};
    e.splittkonto = QStringLiteral("-DoB-");
    e.schreiben.push_back({QStringLiteral("FJOURNAL.KON"), 280, QByteArray(280, 'n'), QByteArray(280, 'v')});
    const QByteArray eintrag_bytes = protokolleintrag_kodieren(7, 1, protokolleintrag_inhalt(e));
    const Protokollinhalt p = protokoll_dekodieren(eintrag_bytes + QByteArray(64, '\0'));
    ASSERT_EQ(p.eintraege.size(), 1u);
    const Protokolleintrag& ist = p.eintraege[0];
    EXPECT_EQ(ist.konten, e.konten);
    EXPECT_EQ(ist.splittkonto, e.splittkonto);
    ASSERT_EQ(ist.schreiben.size(), 4u);
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(ist.schreiben[i].vorher.isEmpty());
    EXPECT_EQ(ist.schreiben[3].vorher, QByteArray(280, 'v'));
    EXPECT_EQ(ist.schreiben[3].bytes, QByteArray(280, 'n'));
    EXPECT_EQ(p.zyklus, 7u);
    EXPECT_EQ(p.ende, eintrag_bytes.size());

    const Protokollinhalt alt = protokoll_dekodieren(
        protokolleintrag_kodieren(7, 1, protokolleintrag_inhalt(eintrag(4, QStringLiteral("1600"), 'k'))));
    ASSERT_EQ(alt.eintraege.size(), 1u);
    EXPECT_TRUE(alt.eintraege[0].konten.isEmpty());
    EXPECT_TRUE(alt.eintraege[0].splittkonto.isEmpty());
    EXPECT_EQ(alt.eintraege[0].schreiben.size(), 3u);
}
