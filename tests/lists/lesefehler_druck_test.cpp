// The lists with a books file held by another program: one message naming the file, and no
// list whose lines or totals stand for the whole books.
#include "listentest.h"

#include "accounts/kontoauszug_druck.h"
#include "booking/journal_druck.h"
#include "booking/saldenliste_druck.h"
#include "booking/summenliste_druck.h"
#include "books/buchungsspeicher.h"
#include "platform/satzdatei.h"

#include <functional>
#include <vector>

namespace {

class LesefehlerDruck : public ListenTest {
protected:
    KurzeSperrwartezeit kurz_;
    void SetUp() override {
        ListenTest::SetUp();
        konto_eintragen(1, 0, QStringLiteral("1000"), QStringLiteral("KA"));
        konto_eintragen(8, 0, QStringLiteral("8400"), QStringLiteral("ERL"));
        jahr_anlegen();
        ASSERT_TRUE(buchen(QStringLiteral("B-1"), QStringLiteral("05.01"), QStringLiteral("1000"),
                           QStringLiteral("8400"), 100));
        ASSERT_TRUE(buchen(QStringLiteral("B-2"), QStringLiteral("12.03"), QStringLiteral("1000"),
                           QStringLiteral("8400"), 0.25));
        buchungen_pruefen();
        meldungen_.leeren();
    }

public:
    bool gedruckt(const QString& text) const { return text_suchen(drucker_.operationen, text) != nullptr; }
};

struct Lesefall {
    const char* datei;
    int satzlaenge;
    std::function<void()> drucken;
    std::function<bool(const LesefehlerDruck&)> ohne_teilliste;
};

// Each list with the books file it reads and what it would show of a part of the books.
std::vector<Lesefall> lesefaelle() {
    return {
        {"F8400.KON", KONTENBLATTSATZ_LAENGE, [] { saldenliste_drucken(ZIEL_DRUCKER, 0, 9); },
         [](const LesefehlerDruck& t) {
             return !t.gedruckt(QStringLiteral("1000")) && !t.gedruckt(QStringLiteral("100,25"));
         }},
        {"FSALDEN.DAT", SALDOSATZ_LAENGE, [] { summenliste_drucken(ZIEL_DRUCKER); },
         [](const LesefehlerDruck& t) { return !t.gedruckt(QStringLiteral("Bilanzgruppe")); }},
        {"FJOURNAL.KON", JOURNALSATZ_LAENGE, [] { journal_zeitraum_drucken(ZIEL_DRUCKER, 32, 403); },
         [](const LesefehlerDruck& t) {
             return !t.gedruckt(QStringLiteral("B-1")) && !t.gedruckt(QStringLiteral("B-2"));
         }},
        {"F1000.KON", KONTENBLATTSATZ_LAENGE,
         [] { kontoauszug_drucken(ZIEL_DRUCKER, QStringLiteral("1000"), KONTOAUSZUG_KONTO, 0); },
         [](const LesefehlerDruck& t) {
             return !t.gedruckt(QStringLiteral("B-1")) && !t.gedruckt(QStringLiteral("Summen"));
         }},
        {"F1000.KON", KONTENBLATTSATZ_LAENGE, [] { kassenbuch_drucken(ZIEL_DRUCKER, 12, 3, QStringLiteral("1000")); },
         [](const LesefehlerDruck& t) {
             return !t.gedruckt(QStringLiteral("B-2")) && !t.gedruckt(QStringLiteral("Kassenendbestand"));
         }},
    };
}

TEST_F(LesefehlerDruck, KeineListeAusTeilenDerBuecher) {
    for (const Lesefall& f : lesefaelle()) {
        const QString name = QString::fromLatin1(f.datei);
        {
            Satzdatei andere;
            andere.oeffnen(pfad(name), f.satzlaenge);
            andere.sperren();
            drucker_.operationen.clear();
            meldungen_.leeren();
            f.drucken();
            ASSERT_EQ(meldungen_.meldungen().size(), 1) << f.datei;
            EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(name)) << meldungen_.meldungen()[0].text.toStdString();
            EXPECT_TRUE(f.ohne_teilliste(*this)) << f.datei;
        }
        // Free again, the same list prints the bookings.
        drucker_.operationen.clear();
        meldungen_.leeren();
        f.drucken();
        EXPECT_TRUE(meldungen_.meldungen().isEmpty()) << f.datei;
        EXPECT_FALSE(f.ohne_teilliste(*this)) << f.datei;
    }
}

// A journal or account file whose last record was cut in the middle is damaged: the list
// names it and prints nothing of it; cut back to whole records, it prints again.
TEST_F(LesefehlerDruck, KeineListeAusEinerZerrissenenDatei) {
    for (const Lesefall& f : lesefaelle()) {
        if (f.satzlaenge == SALDOSATZ_LAENGE) continue;  // the balance file has its fixed length
        const QString name = QString::fromLatin1(f.datei);
        QFile datei(pfad(name));
        const qint64 ganz = datei.size();
        ASSERT_TRUE(datei.open(QIODevice::Append));
        datei.write(QByteArray(f.satzlaenge / 2, 'x'));
        datei.close();
        drucker_.operationen.clear();
        meldungen_.leeren();
        f.drucken();
        ASSERT_EQ(meldungen_.meldungen().size(), 1) << f.datei;
        const QString text = meldungen_.meldungen()[0].text;
        EXPECT_TRUE(text.contains(name + QStringLiteral(" ist beschädigt"))) << text.toStdString();
        EXPECT_TRUE(f.ohne_teilliste(*this)) << f.datei;
        ASSERT_TRUE(datei.resize(ganz));
        drucker_.operationen.clear();
        meldungen_.leeren();
        f.drucken();
        EXPECT_TRUE(meldungen_.meldungen().isEmpty()) << f.datei;
        EXPECT_FALSE(f.ohne_teilliste(*this)) << f.datei;
    }
}

}  // namespace
