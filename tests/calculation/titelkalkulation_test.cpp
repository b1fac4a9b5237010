// The title calculation Form109 driven by its control names: the list built from the
// current document, the weighted factors per title, "Ändern" giving every line of a title
// its title's factors, titles out of range and earlier documents' titles left alone.
#include "kalkulationstest.h"

#include "articles/artikelbefehle.h"
#include "calculation/windows/Form109.h"
#include "calculation/worksheet/titelkalkulation.h"
#include "foundation/meldungen.h"
#include "platform/meldung.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <memory>
#include <vector>

using namespace kalkulation;

namespace {

class TitelkalkulationTest : public KalkulationsTest {
protected:
    void SetUp() override {
        KalkulationsTest::SetUp();
        Kostenarten = {QStringLiteral("Material"), QStringLiteral("Lager"), QStringLiteral("Fremd"),
                       QStringLiteral("Maschinen"), QStringLiteral("Lohn")};
    }
    void TearDown() override {
        meldungsanzeige_setzen({});
        dienstfenster_setzen({});
        KalkulationsTest::TearDown();
    }
    std::unique_ptr<Form109> titelkalkulation_oeffnen() {
        auto f = std::make_unique<Form109>();
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        return f;
    }
};

Dokumentzeile titelkalkulation_position(double menge, double material, double faktor, int16_t titel) {
    Dokumentzeile z = position(menge, material, faktor);
    z.Titel = titel;
    return z;
}

// Two titles: "Rohbau" with 1 × 10 at 1.5 and 1 × 30 at 2.5 (weighted 2.25), "Ausbau" with 2 × 5 at 2.
void titelkalkulation_dokument() {
    dokument_fuellen({zeile_der_art(ZA_TITELKOPF, QStringLiteral("Rohbau")), titelkalkulation_position(1, 10, 1.5, 1),
                      titelkalkulation_position(1, 30, 2.5, 1), zeile_der_art(ZA_TITELSUMME),
                      zeile_der_art(ZA_TITELKOPF, QStringLiteral("Ausbau")), titelkalkulation_position(2, 5, 2, 2),
                      zeile_der_art(ZA_TITELSUMME), position(1, 7, 3)});
    dokument_berechnen();
}

}  // namespace

TEST_F(TitelkalkulationTest, ZeigtDieTitelDesDokumentsMitIhrenGewichtetenFaktoren) {
    titelkalkulation_dokument();
    auto f = titelkalkulation_oeffnen();
    ASSERT_EQ(f->gitter->rowCount(), 3);
    EXPECT_EQ(f->gitter->item(0, 2)->text(), QStringLiteral("Material"));
    EXPECT_EQ(f->gitter->item(1, 1)->text(), QStringLiteral("Rohbau"));
    EXPECT_EQ(f->gitter->item(1, 2)->text(), QStringLiteral("40,00"));
    EXPECT_EQ(f->gitter->item(1, 3)->text(), QStringLiteral("2,2500"));
    EXPECT_EQ(f->gitter->item(2, 12)->text(), QStringLiteral("20,00"));

    f->titel_waehlen(1);
    EXPECT_EQ(f->Label7->text(), QStringLiteral(" 1"));
    EXPECT_EQ(f->Text6->text(), QStringLiteral("Rohbau"));
    EXPECT_EQ(f->Text[0]->text(), QStringLiteral("2.2500"));
    EXPECT_EQ(f->Text[1]->text(), QStringLiteral("0.0000"));
}

TEST_F(TitelkalkulationTest, AendernGibtDenZeilenJedesTitelsDessenFaktoren) {
    titelkalkulation_dokument();
    Dokument.zeile(6).Titel = 1200;  // a title number beyond the list: no title
    Dokument.zeile(6).Faktor_Material = 4;
    auto f = titelkalkulation_oeffnen();
    f->titel_waehlen(1);
    for (QLineEdit* box : {f->Text[0], f->Text[1]}) box_tippen(box, QStringLiteral("1,2"));
    EXPECT_EQ(f->Text[1]->text(), QStringLiteral("1.2"));  // every box takes the comma as point
    f->Text6->setText(QStringLiteral("Rohbau neu"));
    f->befehl3->click();
    EXPECT_DOUBLE_EQ(Dokument.zeile(2).Faktor_Material, 1.2);
    EXPECT_DOUBLE_EQ(Dokument.zeile(3).Faktor_Material, 1.2);
    EXPECT_DOUBLE_EQ(Dokument.zeile(3).Faktor_Lager, 1.2);
    EXPECT_DOUBLE_EQ(Dokument.zeile(6).Faktor_Material, 4);  // out of range: kept, no crash
    EXPECT_DOUBLE_EQ(Dokument.zeile(8).Faktor_Material, 3);  // outside any title: kept
    EXPECT_EQ(Dokument_gespeichert, 0);
    EXPECT_EQ(f->gitter->item(1, 1)->text(), QStringLiteral("Rohbau neu"));
    EXPECT_EQ(f->Label7->text(), QString());
    // "Ändern" prices the document at once, as storing would.
    EXPECT_DOUBLE_EQ(Dokument.zeile(2).EP, 12);
    const std::vector<Dokumentzeile> berechnet = Dokument.Zeilen;
    dokument_berechnen();
    EXPECT_EQ(Dokument.Zeilen, berechnet);
    // Without a chosen title "Ändern" changes nothing.
    const auto vorher = Dokument.Zeilen;
    f->befehl3->click();
    EXPECT_EQ(Dokument.Zeilen, vorher);
}

TEST_F(TitelkalkulationTest, TitelEinesFrueherenDokumentsGebenKeineNullfaktoren) {
    titelkalkulation_dokument();
    { auto alt = titelkalkulation_oeffnen(); }
    // A new document whose lines still carry title numbers but has no title heads.
    dokument_fuellen({titelkalkulation_position(1, 10, 1.5, 1), titelkalkulation_position(1, 10, 2, 2)});
    auto f = titelkalkulation_oeffnen();
    EXPECT_EQ(f->gitter->rowCount(), 1);
    EXPECT_FALSE(titelfaktoren_aendern(Dokument, titeleingabe_laden(1)));
    Titeleingabe ohne_liste;
    ohne_liste.titel = 1;
    ohne_liste.faktoren[0].wert = 1.1;
    EXPECT_FALSE(titelfaktoren_aendern(Dokument, ohne_liste));
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).Faktor_Material, 1.5);

    // A title opened but never closed holds no factors: only the chosen one is given out.
    dokument_fuellen({zeile_der_art(ZA_TITELKOPF, QStringLiteral("offen")), titelkalkulation_position(1, 10, 1.5, 1),
                      zeile_der_art(ZA_TITELKOPF, QStringLiteral("auch offen")),
                      titelkalkulation_position(1, 10, 2, 2)});
    auto g = titelkalkulation_oeffnen();
    Titeleingabe offen = titeleingabe_laden(1);
    offen.faktoren[0].wert = 1.1;
    ASSERT_TRUE(titelfaktoren_aendern(Dokument, offen));
    EXPECT_DOUBLE_EQ(Dokument.zeile(2).Faktor_Material, 1.1);
    EXPECT_DOUBLE_EQ(Dokument.zeile(4).Faktor_Material, 2);
}

TEST_F(TitelkalkulationTest, OkFragtUndSchliesstMitOderOhneHinweis) {
    titelkalkulation_dokument();
    for (const int antwort : {ANTWORT_NEIN, ANTWORT_JA}) {
        QStringList gezeigt;
        meldungsanzeige_setzen([&](const QString& text, int, const QString&) {
            gezeigt << text;
            return antwort;
        });
        Dienstfenster dienste;
        dienste.funktion_fehlt_zeigen = [&gezeigt] { gezeigt << QStringLiteral("nicht verfügbar"); };
        dienstfenster_setzen(dienste);
        auto f = titelkalkulation_oeffnen();
        f->show();
        f->befehl1->click();
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(gezeigt.size(), antwort == ANTWORT_JA ? 2 : 1) << gezeigt.join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(TitelkalkulationTest, AendernOhneEingabeAendertNichtsUndNurGeaenderteFaktorenWirken) {
    // "Rohbau": 1 × 10 at 1.5 and 1 × 20 at 2.5, weighted 65 / 30; "Ausbau": 2 × 5 at 2 and 1 × 5 at 3.
    dokument_fuellen({zeile_der_art(ZA_TITELKOPF, QStringLiteral("Rohbau")), titelkalkulation_position(1, 10, 1.5, 1),
                      titelkalkulation_position(1, 20, 2.5, 1), zeile_der_art(ZA_TITELSUMME),
                      zeile_der_art(ZA_TITELKOPF, QStringLiteral("Ausbau")), titelkalkulation_position(2, 5, 2, 2),
                      titelkalkulation_position(1, 5, 3, 2), zeile_der_art(ZA_TITELSUMME)});
    dokument_berechnen();
    const auto vorher = Dokument.Zeilen;
    const double netto = Nettosumme;
    Dokument_gespeichert = -1;
    auto f = titelkalkulation_oeffnen();
    f->titel_waehlen(1);
    EXPECT_EQ(f->Text[0]->text(), QStringLiteral("2.16666666666667"));
    f->befehl3->click();
    dokument_berechnen();
    EXPECT_EQ(geaenderte_zeilen(vorher), std::vector<int>());
    EXPECT_DOUBLE_EQ(Nettosumme, netto);
    EXPECT_EQ(Dokument_gespeichert, -1);

    // The labour factor typed for "Rohbau": its lines take it, every other factor and title stays.
    f->titel_waehlen(1);
    box_tippen(f->Text[4], QStringLiteral("1,2"));
    f->befehl3->click();
    for (int n : {2, 3}) EXPECT_DOUBLE_EQ(Dokument.zeile(n).Faktor_Lohn, 1.2) << n;
    EXPECT_DOUBLE_EQ(Dokument.zeile(2).Faktor_Material, 1.5);
    EXPECT_DOUBLE_EQ(Dokument.zeile(3).Faktor_Material, 2.5);
    EXPECT_DOUBLE_EQ(Dokument.zeile(6).Faktor_Material, 2);
    EXPECT_DOUBLE_EQ(Dokument.zeile(7).Faktor_Material, 3);
    EXPECT_DOUBLE_EQ(Dokument.zeile(6).Faktor_Lohn, 0);
    EXPECT_EQ(Dokument_gespeichert, 0);

    // A material factor typed takes effect at the next calculation.
    f->titel_waehlen(1);
    box_tippen(f->Text[0], QStringLiteral("1,25"));
    f->befehl3->click();
    dokument_berechnen();
    EXPECT_DOUBLE_EQ(Dokument.zeile(2).EP, 12.5);
    EXPECT_DOUBLE_EQ(Dokument.zeile(3).EP, 25);
    EXPECT_DOUBLE_EQ(Dokument.zeile(6).EP, 10);
    EXPECT_DOUBLE_EQ(Dokument.zeile(7).EP, 15);
}

// Title factors typed key by key that would price a line or the document's sum past what its
// 8-byte numbers keep to the cent (35.184.372.088.831,99) are refused in words naming the line
// and the limit: the lines and the title list stay; factors within it are taken.
TEST_F(TitelkalkulationTest, AendernUeberDieGrenzeWirdInWortenAbgelehnt) {
    for (const auto& [faktor, abgelehnt] : {std::pair{"1,1", false}, {"1,2", true}}) {
        SCOPED_TRACE(faktor);
        dokument_fuellen({zeile_der_art(ZA_TITELKOPF, QStringLiteral("Rohbau")),
                          titelkalkulation_position(1000000, 30000000, 1, 1), zeile_der_art(ZA_TITELSUMME)});
        dokument_berechnen();
        const auto vorher = Dokument.Zeilen;
        meldungen_.leeren();
        meldungen_.antworten({ANTWORT_OK});
        auto f = titelkalkulation_oeffnen();
        f->titel_waehlen(1);
        const Titelsumme eintrag = Titelliste[1];
        box_tippen(f->Text[0], QString::fromUtf8(faktor));
        f->befehl3->click();
        if (!abgelehnt) {
            EXPECT_TRUE(meldungen_.meldungen().isEmpty());
            EXPECT_DOUBLE_EQ(Dokument.zeile(2).Faktor_Material, 1.1);
            continue;
        }
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        const QString text = meldungen_.meldungen()[0].text;
        EXPECT_TRUE(text.contains(QStringLiteral("Zeile 2"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("35.184.372.088.831,99"))) << text.toStdString();
        EXPECT_EQ(geaenderte_zeilen(vorher), std::vector<int>());
        EXPECT_DOUBLE_EQ(Titelliste[1].Material_Faktor, eintrag.Material_Faktor);
    }
}
