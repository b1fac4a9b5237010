// The accounting lists of a year as a firm has it, printed into PDF files and read back:
// many accounts with long names, bookings with four- and five-digit amounts and long texts,
// several pages each. No page has a word drawn over another or outside the printable area,
// and the amounts printed are the bookings'.
#include "listentest.h"

#include "druckseiten.h"

#include "accounts/kontenplan_druck.h"
#include "accounts/kontoauszug_druck.h"
#include "booking/journal_druck.h"
#include "booking/saldenliste_druck.h"

#include <functional>

namespace {

// Picks which amounts collected while booking are looked up in the PDF: none, those of all ninety
// bookings, or only those posted to account 1110.
enum class Betraege { keine, alle, konto_1110 };
struct Listenart {
    // Labels the page images and, without hyphens, forms the test name, so it has to stay unique
    // in the suite.
    const char* name;
    std::function<void()> drucken;
    Betraege betraege;  // the booked amounts that must appear on it
    int seiten;         // at least
};

// Each list type gets a freshly built year: SetUp books it and notes every amount as text, and the
// test then looks for those texts in the printed PDF.
class ListenPdfTest : public ListenTest, public ::testing::WithParamInterface<Listenart> {
protected:
    void SetUp() override {
        ListenTest::SetUp();
        // Has to follow the base SetUp, which sets it to 0.
        Druck_Zeile = 1;
        const char* namen[] = {"Geschäftsausstattung Büro Gießen", "Forderungen aus Lieferungen und Leistungen",
                               "Vorsteuer 19 % aus Rechnungen über Anlagegüter",
                               "Erlöse Heizungsbau, Wartung und Störungsdienst"};
        for (int slot = 0; slot < 12; ++slot) {
            for (int klasse : {0, 1, 4, 8}) {
                const QString nummer = QString::number(klasse * 1000 + 100 + slot * 10);
                konto_eintragen(klasse, slot, nummer, slot == 0 && klasse == 1 ? QStringLiteral("KA") : QString());
                // The appended number keeps names distinct, since classes 0, 4 and 8 share the
                // same base name in a slot.
                Kontentabelle[static_cast<size_t>(klasse)][static_cast<size_t>(slot)].Namen1 =
                    text_fest(QString::fromUtf8(namen[(klasse + slot) % 4]) + QStringLiteral(" ") + nummer, 40);
            }
        }
        jahr_anlegen();
        for (int i = 0; i < 90; ++i) {
            // Every third amount has five digits before the comma (12345,67 up to 21051,76), the
            // others four (1035,72 up to 4178,20). Both series rise with i and never meet, so no
            // two bookings share an amount.
            const qint64 cent = i % 3 == 0 ? 1234567 + i * 10007 : 100001 + i * 3571;
            const double betrag = static_cast<double>(cent) / 100;
            // Days stop at 28, so every day and month pair is a valid date.
            const QString datum = QStringLiteral("%1.%2")
                                      .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                                      .arg(1 + i % 12, 2, 10, QLatin1Char('0'));
            const QString soll = i % 2 ? QStringLiteral("1110") : QString::number(4100 + (i % 12) * 10);
            // 5 and 12 have no common factor, so twelve bookings in a row reach all twelve revenue
            // accounts 8100 to 8210; i = 1 gives 8150.
            const QString haben = QString::number(8000 + 100 + ((i * 5) % 12) * 10);
            ASSERT_TRUE(buchen(QStringLiteral("RE-%1").arg(24000 + i), datum, soll, haben, betrag,
                               QStringLiteral("Rechnung Müller-Lüdenscheidt, Umbau Heizungsanlage Nr. %1").arg(i)));
            // Built from whole cents to avoid rounding: 103572 becomes "1035,72", without a
            // thousands separator.
            const QString text = QStringLiteral("%1,%2").arg(cent / 100).arg(cent % 100, 2, 10, QLatin1Char('0'));
            betraege_ << text;
            if (i % 2) konto_1110_ << text;
        }
        // Drops messages from the setup, so that the test sees only those raised by printing.
        meldungen_.leeren();
    }
    QStringList betraege_, konto_1110_;
};

TEST_P(ListenPdfTest, SeitenSauberUndBetraegeDerBuchungen) {
    firma_eintragen();
    const QString pdf = pdf_drucken_nach(QStringLiteral("liste.pdf"));
    GetParam().drucken();
    ASSERT_TRUE(meldungen_.meldungen().isEmpty()) << meldungen_.meldungen().first().text.toStdString();
    const PdfDokument d = pdf_seiten_pruefen(pdf);
    pdf_fuer_druckbilder(pdf, QString::fromUtf8(GetParam().name));
    EXPECT_GE(d.seiten.size(), GetParam().seiten);
    const QStringList gedruckt = pdf_betraege(d);
    const QStringList& erwartet = GetParam().betraege == Betraege::alle ? betraege_ : konto_1110_;
    // Lists without booked amounts end here, after the page checks; the fallback to konto_1110_
    // above is not used for them.
    if (GetParam().betraege == Betraege::keine) return;
    // Checks one direction only: further amounts in the PDF, such as totals, do not fail the test.
    for (const QString& b : erwartet) EXPECT_TRUE(gedruckt.contains(b)) << b.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Listen, ListenPdfTest,
    ::testing::Values(Listenart{"saldenliste", [] { saldenliste_drucken(ZIEL_DRUCKER, 0, 9); }, Betraege::keine, 1},
                      Listenart{"journal", [] { journal_drucken(ZIEL_DRUCKER); }, Betraege::alle, 2},
                      Listenart{
                          "kontoauszug",
                          [] { kontoauszug_drucken(ZIEL_DRUCKER, QStringLiteral("1110"), KONTOAUSZUG_DRUCKMENUE, 0); },
                          Betraege::konto_1110, 1},
                      Listenart{"kontenplan", [] { kontenplan_lang_drucken(ZIEL_DRUCKER, 1); }, Betraege::keine, 1},
                      Listenart{"kontenplan-kurz", [] { kontenplan_kurz_drucken(ZIEL_DRUCKER); }, Betraege::keine, 1}),
    [](const ::testing::TestParamInfo<Listenart>& i) {
        // GoogleTest allows no hyphen in test names, so "kontenplan-kurz" becomes
        // "kontenplankurz".
        return QString::fromUtf8(i.param.name).remove(QLatin1Char('-')).toStdString();
    });

}  // namespace
