// The print of the booking templates.
#include "listentest.h"

#include "booking/vorbuchungsliste_druck.h"
#include "books/nebendateien.h"

// Prints the booking templates to the recording printer sink and checks the texts and columns of
// one template together with the order of the lines. The templates and the number of the last one
// are globals, so the teardown puts the presets back and sets the number to 0 before the base
// class cleans up.
class VorbuchungslisteDruck : public ListenTest {
protected:
    void TearDown() override {
        vorbuchungsliste_vorbelegen();
        Vorbuchungen_Letzter = 0;
        ListenTest::TearDown();
    }
};

TEST_F(VorbuchungslisteDruck, EineZeileJeVorlageAnDenFestenSpalten) {
    // Brings back entry 0, "- keine -", which the order check below looks for.
    vorbuchungsliste_vorbelegen();
    VorbuchungSatz& v = Vorbuchungsliste[1];
    // Texts are kept at a fixed width of 40, so an empty one is 40 blanks. Accounts are padded to
    // five characters and come out trimmed: "4210 " prints as "4210".
    v.Name = text_fest(QStringLiteral("Miete"), 40);
    v.Text1 = text_fest(QStringLiteral("Büromiete"), 40);
    v.Text2 = text_fest(QStringLiteral("Hinterhaus"), 40);
    v.Text3 = text_fest(QString(), 40);
    v.Soll = QStringLiteral("4210 ");
    v.Haben = QStringLiteral("1200 ");
    v.Betrag = 800;
    Vorbuchungen_Letzter = 1;
    Druck_Zeile = 1;
    vorbuchungsliste_drucken(ZIEL_DRUCKER);
    const auto& ops = drucker_.operationen;
    EXPECT_NE(text_suchen(ops, QStringLiteral("Vorbuchungen 2024, Stand: ") + heute()), nullptr);
    EXPECT_EQ(zeile(ops, QStringLiteral("Miete")),
              QStringList({"Miete", QStringLiteral("Büromiete"), "4210", "1200", "800,00"}));
    // Name, text and accounts are checked by their left edge, at 7, 14 and 16 cm.
    EXPECT_NEAR(auf_zeile(ops, QStringLiteral("Miete"), QStringLiteral("Büromiete"))->x1, 7 * 567, 1e-6);
    EXPECT_NEAR(auf_zeile(ops, QStringLiteral("Miete"), QStringLiteral("4210"))->x1, 14 * 567, 1e-6);
    EXPECT_NEAR(auf_zeile(ops, QStringLiteral("Miete"), QStringLiteral("1200"))->x1, 16 * 567, 1e-6);
    // The amount is right-aligned, so its end is checked, at 19 cm and with a wider tolerance.
    EXPECT_NEAR(ende(*auf_zeile(ops, QStringLiteral("Miete"), QStringLiteral("800,00"))), 19 * 567, 0.01);
    // Entry 0 comes first; the second text has a line of its own, the empty third none.
    const Druckoperation* keine = text_suchen(ops, QStringLiteral("- keine -"));
    const Druckoperation* miete = text_suchen(ops, QStringLiteral("Miete"));
    const Druckoperation* zusatz = text_suchen(ops, QStringLiteral("Hinterhaus"));
    // All three pointers are dereferenced below, so the test stops here if one text was not
    // printed.
    ASSERT_TRUE(keine && miete && zusatz);
    EXPECT_LT(keine->y1, miete->y1);
    EXPECT_GT(zusatz->y1, miete->y1);
    EXPECT_NEAR(zusatz->x1, DruckLayout.Rand_links * 567, 1e-6);
}
