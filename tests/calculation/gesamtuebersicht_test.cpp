// The overall calculation grid Form105 and the material list frame Form141 driven by
// their control names: prices by line kind, costs for every line, Euro conversion of the
// money columns only, the row after a full document, and copying the selected cells.
#include "kalkulationstest.h"

#include "articles/artikelbefehle.h"
#include "calculation/windows/Form105.h"
#include "calculation/windows/Form141.h"
#include "calculation/worksheet/gesamtuebersicht.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/meldungen.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>

#include <memory>

using namespace kalkulation;

namespace {

// Each test fills the global document first and only then opens the grid or builds its rows,
// because the expected texts come from what the document held at that moment.
class GesamtuebersichtTest : public KalkulationsTest {
protected:
    void SetUp() override {
        // The base fixture goes first, so the cost kind names set below are the ones the tests
        // see; the first of them makes up the heading "Material %".
        KalkulationsTest::SetUp();
        Kostenarten = {QStringLiteral("Material"), QStringLiteral("Lager"), QStringLiteral("Fremd"),
                       QStringLiteral("Maschinen"), QStringLiteral("Lohn")};
    }
    std::unique_ptr<Form105> gesamtuebersicht_oeffnen() {
        auto f = std::make_unique<Form105>();
        // The unique_ptr owns the window. If closing it also deleted it, it would be freed twice.
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        return f;
    }
};

QString gesamtuebersicht_zelle(const Form105& f, int z, int s) {
    // A cell without an item reads as empty, so an expected empty text accepts both a missing item
    // and a blank one.
    const QTableWidgetItem* i = f.gitter->item(z, s);
    return i ? i->text() : QString();
}

}  // namespace

TEST_F(GesamtuebersichtTest, PreiseNachZeilenartUndKostenFuerJedeZeile) {
    Dokumentzeile normal = position(2, 10, 1.5);
    normal.Lohn = 30;
    normal.Faktor_Lohn = 1.2;
    normal.Langtext = QStringLiteral("Fliesen");
    Dokumentzeile alternativ = position(1, 5, 2);
    alternativ.Zeilenart = ZA_ALTERNATIV;
    // With no price this alternative leaves column 4 blank, where the one above, worth 1 × 5 × 2 =
    // 10, shows "NEP".
    Dokumentzeile alternativ_null = position(1, 0, 0);
    alternativ_null.Zeilenart = ZA_ALTERNATIV;
    Dokumentzeile titel = zeile_der_art(ZA_TITELKOPF, QStringLiteral("Bad"));
    // A title head has no price, but a cost on it must still appear in column 5.
    titel.Material = 3;
    dokument_fuellen({normal, alternativ, alternativ_null, zeile_der_art(ZA_ZWISCHENSUMME), zeile_der_art(ZA_STRICH),
                      zeile_der_art(ZA_DOPPELSTRICH), titel});
    dokument_berechnen();
    auto f = gesamtuebersicht_oeffnen();
    // One heading row, seven document lines and one empty row at the end, so document line n
    // stands in grid row n.
    ASSERT_EQ(f->gitter->rowCount(), 9);
    EXPECT_EQ(gesamtuebersicht_zelle(*f, 0, 6), QStringLiteral("Material %"));
    EXPECT_EQ(gesamtuebersicht_zelle(*f, 1, 0), QStringLiteral("Fliesen"));
    EXPECT_EQ(gesamtuebersicht_zelle(*f, 1, 3), QStringLiteral("51,00"));  // 15 + 30 min at 60 × 1.2
    EXPECT_EQ(gesamtuebersicht_zelle(*f, 1, 4), QStringLiteral("102,00"));
    EXPECT_EQ(gesamtuebersicht_zelle(*f, 1, 13), QStringLiteral("30,00"));
    EXPECT_EQ(gesamtuebersicht_zelle(*f, 1, 14), QStringLiteral("1,2000"));
    EXPECT_EQ(gesamtuebersicht_zelle(*f, 2, 4), QStringLiteral("NEP"));
    EXPECT_EQ(gesamtuebersicht_zelle(*f, 3, 4), QString());
    EXPECT_EQ(gesamtuebersicht_zelle(*f, 4, 3), QString());
    // The subtotal leaves out the alternative: 102 from the first position, not 112.
    EXPECT_EQ(gesamtuebersicht_zelle(*f, 4, 4), QStringLiteral("102,00"));
    EXPECT_EQ(gesamtuebersicht_zelle(*f, 5, 4), QStringLiteral("----------"));
    EXPECT_EQ(gesamtuebersicht_zelle(*f, 6, 4), QStringLiteral("=========="));
    EXPECT_EQ(gesamtuebersicht_zelle(*f, 7, 0), QStringLiteral("Bad"));
    EXPECT_EQ(gesamtuebersicht_zelle(*f, 7, 3), QString());
    EXPECT_EQ(gesamtuebersicht_zelle(*f, 7, 4), QString());
    EXPECT_EQ(gesamtuebersicht_zelle(*f, 7, 5), QStringLiteral("3,00"));
    for (int s = 0; s < GESAMTUEBERSICHT_SPALTEN; ++s) EXPECT_EQ(gesamtuebersicht_zelle(*f, 8, s), QString()) << s;

    // Insert copies the selected cells.
    f->gitter->setRangeSelected(QTableWidgetSelectionRange(1, 0, 2, 1), true);
    QKeyEvent einfg(QEvent::KeyPress, Qt::Key_Insert, Qt::NoModifier);
    QApplication::sendEvent(f.get(), &einfg);
    // Tabs part the columns and CR LF the rows, with none after the last. The second row starts
    // with a tab because its text cell is empty.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Fliesen\t2,00\r\n\t1,00"));
}

TEST_F(GesamtuebersichtTest, EuroAnzeigeRechnetNurGeldspaltenUm) {
    Dokumentzeile z = position(1, 10, 2);
    z.Lohn = 60;
    z.Faktor_Lohn = 1;
    dokument_fuellen({z});
    dokument_berechnen();
    // Both settings are global, so they are saved here and put back before the first check,
    // whatever its result.
    const int16_t waehrung = EURO_WAEHRUNG;
    const double faktor = EURO_FAKTOR;
    EURO_WAEHRUNG = -1;
    EURO_FAKTOR = 2;
    const QStringList r = gesamtuebersicht_zeilen(Dokument).front();
    EURO_WAEHRUNG = waehrung;
    EURO_FAKTOR = faktor;
    // Material 10 doubles to 20, while the factor stays 2 and the labour minutes stay 60.
    EXPECT_EQ(r[5], QStringLiteral("20,00"));
    EXPECT_EQ(r[6], QStringLiteral("2,0000"));
    EXPECT_EQ(r[13], QStringLiteral("60,00"));
}

TEST_F(GesamtuebersichtTest, LeeresUndVollesDokument) {
    dokument_fuellen({});
    auto leer = gesamtuebersicht_oeffnen();
    EXPECT_EQ(leer->gitter->rowCount(), 2);
    // A full document: the slot after its last line is read from nowhere and stays empty.
    dokument_fuellen(std::vector<Dokumentzeile>(ZEILEN_HOECHSTZAHL, position(1, 1, 1)));
    const QList<QStringList> zeilen = gesamtuebersicht_zeilen(Dokument);
    ASSERT_EQ(zeilen.size(), ZEILEN_HOECHSTZAHL + 1);
    EXPECT_EQ(zeilen.back().join(QString()), QString());
    // Joining an empty list also gives an empty text, so the width is checked separately.
    EXPECT_EQ(zeilen.back().size(), GESAMTUEBERSICHT_SPALTEN);
}

TEST_F(GesamtuebersichtTest, MateriallisteZeigtNurDenHinweis) {
    int hinweise = 0;
    Dienstfenster dienste;
    dienste.funktion_fehlt_zeigen = [&hinweise] { ++hinweise; };
    dienstfenster_setzen(dienste);
    kalkulation::Form141 f;
    f.setAttribute(Qt::WA_DeleteOnClose, false);
    // The window is never shown, so isVisible would be false for every button; isHidden tells that
    // this one was hidden explicitly.
    EXPECT_TRUE(f.befehl2->isHidden());
    f.befehl4->click();
    f.befehl5->click();
    // The callback refers to the local counter, so it is taken out before the counter goes out of
    // scope.
    dienstfenster_setzen({});
    EXPECT_EQ(hinweise, 2);
}
