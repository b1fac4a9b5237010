#pragma once
// What the road tests of the tradesman's day share: the client's bookkeeping year with its
// chart (receivables 1400, VAT 1776 under tax key 2 at 19 %, revenue 8400 carrying VAT, and
// any further accounts), its account files, journal and balance file; and the readers of
// what the day wrote: the journal's bookings, an account's balance record and a stored
// document, each decoded by the books' and the documents' own codecs.
#include "books/buecherdateien.h"
#include "books/jahr_anlegen.h"
#include "books/kontodienste.h"
#include "calculation/documents/dokumentdatei.h"
#include "calculation/worksheet/kalkulationsdokument.h"
#include "foundation/steuerarten.h"
#include "platform/codepage.h"
#include "platform/laufzeit.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <initializer_list>

struct Tageskonto {
    int klasse;
    int slot;
    const char* nummer;
    int16_t art2 = 0;  // -1: the account carries VAT
};

// The accounts put into the chart in memory, the tax keys at their defaults with key 2 the
// VAT of 19 % on 1776, and both stored in the year folder with an account file for every
// account, the journal's header and an all-zero FSALDEN.DAT.
inline void tagesjahr_anlegen(const QString& jahresordner, std::initializer_list<Tageskonto> konten) {
    for (const Tageskonto& t : konten) {
        KontoSatz& k = Kontentabelle[size_t(t.klasse)][size_t(t.slot)];
        k = KontoSatz();
        k.Nummer = text_fest(QString::fromLatin1(t.nummer), 5);
        k.Namen1 = text_fest(QStringLiteral("Konto ") + QString::fromLatin1(t.nummer), 40);
        k.Klasse = int16_t(t.klasse);
        k.Frei = 1;
        k.Art2 = t.art2;
    }
    kontenindex_erneuern();
    steuerarten_vorbelegen();
    Steuerarten[2].Konto = QStringLiteral("1776 ");
    Steuerarten[2].Satz = 19;
    Steuerarten[2].Text1 = QStringLiteral("Umsatzsteuer 19 %");
    ASSERT_TRUE(steuerarten_speichern());
    ASSERT_TRUE(konten_speichern());
    konten_dateien_anlegen();
    QFile s(jahresordner + QStringLiteral("FSALDEN.DAT"));
    ASSERT_TRUE(s.open(QIODevice::WriteOnly));
    ASSERT_EQ(s.write(QByteArray(SALDENDATEI_LAENGE, '\0')), SALDENDATEI_LAENGE);
}

inline QByteArray tagesdatei(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The balance record of an account's cell in FSALDEN.DAT.
inline SaldoSatz tagessaldo(const QString& jahresordner, int klasse, int slot) {
    const QByteArray b = tagesdatei(jahresordner + QStringLiteral("FSALDEN.DAT"));
    return SaldoSatz::aus_satz(Satz(b.mid((klasse * SLOTS + slot) * SALDOSATZ_LAENGE, SALDOSATZ_LAENGE)));
}

// The journal's bookings, its header record left out.
inline QList<JournalSatz> tagesbuchungen(const QString& jahresordner) {
    QList<JournalSatz> l;
    const QByteArray b = tagesdatei(jahresordner + QStringLiteral("FJOURNAL.KON"));
    for (int i = 0; i + JOURNALSATZ_LAENGE <= b.size(); i += JOURNALSATZ_LAENGE) {
        const JournalSatz j = JournalSatz::aus_satz(Satz(b.mid(i, JOURNALSATZ_LAENGE)));
        if (j.Betrag != 0) l << j;
    }
    return l;
}

// A stored document read back from its file.
inline Kalkulationsdokument tagesdokument(const QString& pfad) {
    Kalkulationsdokument d;
    bool erkannt = false;
    const auto fehler = dokumentdatei_auswerten(tagesdatei(pfad), d, erkannt);
    EXPECT_TRUE(erkannt && !fehler) << pfad.toStdString();
    return d;
}
