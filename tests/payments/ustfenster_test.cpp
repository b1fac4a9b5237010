// The VAT return window driven by its controls: the pages and grids as loaded, "Berechnen"
// after its question, the amounts as the grids show them, the tax office from the address
// book; and the bare advance-return window.
#include "jahrtest.h"
#include "fensterhilfe.h"

#include "accounts/kontenports.h"
#include "accounts/nachbardienste.h"
#include "accounts/ust_erklaerung.h"
#include "foundation/firmenstammdaten.h"
#include "foundation/globale.h"
#include "foundation/einstellungsspeicher.h"
#include "foundation/meldungen.h"
#include "foundation/stammdaten.h"
#include "payments/windows/Form97.h"
#include "platform/inidatei.h"
#include "platform/meldung.h"
#include "programs/ZELVO_NT/fensterliste.h"

#include <QComboBox>
#include <QDate>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

using namespace zahlungen;

namespace {

// A cell that holds no item gives a null string, which compares equal to an empty one. The checks
// for "no amount" therefore pass for a cell without an item as well as for one with empty text.
QString zelle(QTableWidget* t, int r, int c) {
    const QTableWidgetItem* i = t->item(r, c);
    return i ? i->text() : QString();
}

}  // namespace

class Ustfenster : public JahrTest {
protected:
    void SetUp() override {
        JahrTest::SetUp();
        Buchungsjahr = QStringLiteral("2024");
        konto_eintragen(1, 0, QStringLiteral("1200"));
        konto_eintragen(8, 0, QStringLiteral("8400"));
        konto_eintragen(1, 2, QStringLiteral("1776"));
        konto_eintragen(1, 3, QStringLiteral("1576"));
        // UStKennung names the line of the return, UStSpalte its column, counted from 0. The
        // revenue account gets no UStSpalte here and relies on it being 0.
        Kontentabelle[8][0].UStKennung = 32;  // base, column 1
        Kontentabelle[1][2].UStKennung = 32;
        Kontentabelle[1][2].UStSpalte = 1;
        Kontentabelle[1][3].UStKennung = 62;
        Kontentabelle[1][3].UStSpalte = 1;
        jahr_anlegen();
        // The first account is debited, the second credited. The bank ends at 100 + 19 - 26.60 =
        // 92.40, but it is tied to no line and so must not turn up in any grid.
        ASSERT_TRUE(
            buchen(QStringLiteral("R1"), QStringLiteral("10.03"), QStringLiteral("1200"), QStringLiteral("8400"), 100));
        ASSERT_TRUE(
            buchen(QStringLiteral("R1"), QStringLiteral("10.03"), QStringLiteral("1200"), QStringLiteral("1776"), 19));
        // The input tax is larger than the output tax of 19, so the final line comes out negative
        // and its sign can be checked.
        ASSERT_TRUE(buchen(QStringLiteral("E1"), QStringLiteral("11.03"), QStringLiteral("1576"),
                           QStringLiteral("1200"), 26.6));
        // Has to be filled before a window is constructed, because loading copies these fields
        // into the text boxes. Postcode and place are held apart here and joined with a blank in
        // the window, as in "50667 Köln".
        Firmenstammdaten = {};
        Firmenstammdaten.Name1 = QStringLiteral("Müller & Söhne GmbH");
        Firmenstammdaten.Name2 = QStringLiteral("Schreinerei");
        Firmenstammdaten.Strasse = QStringLiteral("Hauptstraße 1");
        Firmenstammdaten.PLZ = QStringLiteral("50667");
        Firmenstammdaten.Ort = QStringLiteral("Köln");
        Firmenstammdaten.Telefon = QStringLiteral("0221 1234");
        Firmenstammdaten.Finanzamt = QStringLiteral("FA Köln-Altstadt");
        Firmenstammdaten.Steuer_Nummer = QStringLiteral("214/5678/0123");
        Dienstfenster d;
        // The lambda holds a pointer to this fixture, so TearDown must replace the service before
        // the fixture is destroyed.
        d.funktion_fehlt_zeigen = [this] { ++fehlt_; };
        dienstfenster_setzen(d);
    }
    // Runs even when an ASSERT ends a test early, for instance between switching EURO_WAEHRUNG on
    // and off again. The resets therefore belong here and not only in the test bodies.
    void TearDown() override {
        dienstfenster_setzen({});
        Kontenports.adressbuch_anzeigen = nullptr;
        Firmenstammdaten = {};
        EURO_WAEHRUNG = 0;
        Buchungsjahr.clear();
        ust_betraege_leeren();
        JahrTest::TearDown();
    }
    int fehlt_ = 0;
};

TEST_F(Ustfenster, SeitenUndGitterWieGeladen) {
    UstErklaerung[32].Betrag2 = 55;  // left by an earlier computation
    Form97 f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Umsatzsteuererklärung"));
    auto* liste = kind<QListWidget>(&f, QStringLiteral("Outline1"));
    ASSERT_EQ(liste->count(), 8);
    EXPECT_EQ(liste->item(0)->text(), QStringLiteral("Finanzamt"));
    EXPECT_EQ(liste->item(7)->text(), QStringLiteral("Formular F"));
    EXPECT_EQ(liste->currentRow(), 0);
    // The window is never shown in this test, so isVisible would be false for each page. isHidden
    // reports the page's own state and works without showing the window.
    EXPECT_FALSE(kind<QWidget>(&f, QStringLiteral("Pic_Kenn(0)"))->isHidden());
    EXPECT_TRUE(kind<QWidget>(&f, QStringLiteral("Pic_Kenn(4)"))->isHidden());
    liste->setCurrentRow(4);
    EXPECT_FALSE(kind<QWidget>(&f, QStringLiteral("Pic_Kenn(4)"))->isHidden());
    EXPECT_TRUE(kind<QWidget>(&f, QStringLiteral("Pic_Kenn(0)"))->isHidden());

    // The years run around today's and the open year; today's is chosen.
    const int heute = QDate::currentDate().year();
    auto* jahr = kind<QComboBox>(&f, QStringLiteral("Combo1"));
    EXPECT_EQ(jahr->itemText(0), QStringLiteral("1990"));
    // The open year is 2024, yet today's year is the one chosen. Run in 2026, the box would show
    // 2026 and end with 2031.
    EXPECT_EQ(jahr->currentText(), QString::number(heute));
    EXPECT_EQ(jahr->itemText(jahr->count() - 1), QString::number(heute + 5));
    auto* monat = kind<QComboBox>(&f, QStringLiteral("Combo2"));
    // The entry for the whole year comes first, then the twelve months, so a month's number is
    // also its index.
    ASSERT_EQ(monat->count(), 13);
    EXPECT_EQ(monat->currentText(), QStringLiteral("- Jahreserklärung -"));
    EXPECT_EQ(monat->itemText(12), QStringLiteral("Dezember"));

    const std::pair<const char*, QString> felder[] = {
        {"Text15", QStringLiteral("Müller & Söhne GmbH")}, {"Text16", QStringLiteral("Schreinerei")},
        {"Text17", QStringLiteral("Hauptstraße 1")},       {"Text18", QStringLiteral("50667 Köln")},
        {"Text19", QStringLiteral("0221 1234")},           {"Text1", QStringLiteral("FA Köln-Altstadt")},
        {"Text20", QStringLiteral("214/5678/0123")},
    };
    for (const auto& [name, text] : felder)
        EXPECT_EQ(kind<QLineEdit>(&f, QString::fromLatin1(name))->text(), text) << name;

    // Each grid: a heading row and a row for each of its lines, in order; no amounts yet.
    struct Gitterart {
        // erste and letzte are indexes into UstErklaerung, both included. spalten also counts the
        // number and text columns, so 3 means one amount column and 4 means two.
        int erste, letzte, spalten;
        const char* letzter_kopf;
    };
    // Lines between these ranges, such as 61 or 90, appear in no grid.
    const Gitterart arten[] = {{29, 30, 3, "Betrag"},
                               {32, 60, 4, "Steuer"},
                               {62, 68, 3, "Steuer"},
                               {87, 89, 4, "zurückzuzahlen"},
                               {92, 113, 3, "Steuer"}};
    for (int g = 0; g < 5; ++g) {
        SCOPED_TRACE(g);
        auto* t = kind<QTableWidget>(&f, QStringLiteral("gitter(%1)").arg(g));
        const Gitterart& a = arten[g];
        ASSERT_EQ(t->rowCount(), a.letzte - a.erste + 2);
        ASSERT_EQ(t->columnCount(), a.spalten);
        EXPECT_EQ(zelle(t, 0, 0), QStringLiteral("Zeile"));
        EXPECT_EQ(zelle(t, 0, 1), QStringLiteral("Steuertext"));
        EXPECT_EQ(zelle(t, 0, a.spalten - 1), QString::fromUtf8(a.letzter_kopf));
        EXPECT_EQ(t->columnWidth(1), 8400 / 15);
        for (int zeile = a.erste; zeile <= a.letzte; ++zeile) {
            const int r = zeile - a.erste + 1;
            EXPECT_EQ(zelle(t, r, 0), QLatin1Char(' ') + QString::number(zeile));
            EXPECT_EQ(zelle(t, r, 1), UstErklaerung[static_cast<size_t>(zeile)].Zeilentext);
            for (int c = 2; c < a.spalten; ++c) EXPECT_EQ(zelle(t, r, c), QString()) << zeile;
        }
    }
    // The loop compares the grid with the table it is filled from and would not notice a wrong
    // text in both. This pins one text to a literal.
    EXPECT_EQ(zelle(f.gitter[1], 1, 1).left(20), QStringLiteral("Lieferungen und sons"));
    // The 55 set before construction is gone, so loading the window clears the table as well as
    // leaving the grids empty.
    EXPECT_EQ(UstErklaerung[32].Betrag2, 0);
}

TEST_F(Ustfenster, BerechnenNachDerFrageMitVorzeichenUndEuro) {
    Form97 f;
    // The answer must be queued before the click, since click runs the handler, question included,
    // before it returns.
    meldungen_.antworten({ANTWORT_NEIN});
    f.befehl6->click();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text,
              QStringLiteral("Wollen Sie jetzt eine Umsatzsteuerberechnung durchführen ?"));
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Umsatzsteuer"));
    EXPECT_EQ(meldungen_.meldungen()[0].stil, MB_JANEIN | MB_FRAGE);
    EXPECT_EQ(zelle(f.gitter[1], 1, 3), QString());

    // Drops the question recorded by the first click, so the count of 2 below covers only the
    // second: the question and the closing message.
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_JA, ANTWORT_OK});
    f.befehl6->click();
    ASSERT_EQ(meldungen_.meldungen().size(), 2);
    EXPECT_EQ(meldungen_.meldungen()[1].titel, QStringLiteral("UST"));
    EXPECT_EQ(meldungen_.meldungen()[1].stil, MB_INFORMATION);
    // Line 32 in C: 100.00 base, 19.00 tax; D: 26.60 input tax; F: 19.00 - 26.60 = -7.60.
    EXPECT_EQ(zelle(f.gitter[1], 1, 2), QStringLiteral("100,00"));
    EXPECT_EQ(zelle(f.gitter[1], 1, 3), QStringLiteral("19,00"));
    EXPECT_EQ(zelle(f.gitter[1], 2, 3), QString());                 // line 33: a zero shows nothing
    EXPECT_EQ(zelle(f.gitter[1], 29, 3), QStringLiteral("19,00"));  // line 60
    EXPECT_EQ(zelle(f.gitter[2], 1, 2), QStringLiteral("26,60"));   // line 62
    EXPECT_EQ(zelle(f.gitter[4], 22, 0), QStringLiteral(" 113"));
    EXPECT_EQ(zelle(f.gitter[4], 22, 2), QStringLiteral("-7,60"));  // a refund keeps its sign

    EURO_WAEHRUNG = -1;
    // Only refills the grids from the table; nothing is computed again.
    f.ust_gitter_fuellen();
    EXPECT_EQ(zelle(f.gitter[1], 1, 2), QStringLiteral("52,90"));  // 100 DM at 0.529
    EXPECT_EQ(UstErklaerung[32].Betrag1, 100);                     // shown converted, held in DM
    f.close();

    // Opened again: the amounts of the last computation are gone.
    EURO_WAEHRUNG = 0;
    // f still exists until the test ends, so this is a second window sharing the same table. Its
    // loading clears the amounts that f had computed.
    Form97 g;
    EXPECT_EQ(zelle(g.gitter[1], 1, 3), QString());
    EXPECT_EQ(UstErklaerung[113].Betrag2, 0);
}

TEST_F(Ustfenster, KnoepfeFinanzamtUndDatum) {
    Form97 f;
    for (QPushButton* k : {f.befehl5, f.befehl7, f.befehl8}) k->click();
    EXPECT_EQ(fehlt_, 3);

    // A cancelled pick changes nothing; a picked address without a postcode gives " Ort".
    Kontenports.adressbuch_anzeigen = [](int16_t, int16_t) { return false; };
    // The typed text shows that a cancelled pick does not reload the field from the company data.
    f.Text20->setText(QStringLiteral("getippt"));
    f.Command1->click();
    EXPECT_EQ(f.Text1->text(), QStringLiteral("FA Köln-Altstadt"));
    EXPECT_EQ(f.Text20->text(), QStringLiteral("getippt"));
    // The picked address does not come back through the return value, which only says that one was
    // chosen. It travels through ABLAGE.INI, so section and key names here must match those the
    // window reads.
    Kontenports.adressbuch_anzeigen = [](int16_t auswahl, int16_t zeigen) {
        EXPECT_EQ(auswahl, -1);
        EXPECT_EQ(zeigen, -1);
        ini_schreiben(QStringLiteral("Nexaro_Zwischenspeicher"), QStringLiteral("nachname"),
                      QStringLiteral("Finanzamt Ulm"), QStringLiteral("ABLAGE.INI"));
        ini_schreiben(QStringLiteral("Nexaro_Zwischenspeicher"), QStringLiteral("straße"),
                      QStringLiteral("Olgastraße 4"), QStringLiteral("ABLAGE.INI"));
        ini_schreiben(QStringLiteral("Nexaro_Zwischenspeicher"), QStringLiteral("ort1"), QStringLiteral("Ulm"),
                      QStringLiteral("ABLAGE.INI"));
        return true;
    };
    f.Command1->click();
    EXPECT_EQ(f.Text1->text(), QStringLiteral("Finanzamt Ulm"));
    EXPECT_EQ(f.Text3->text(), QStringLiteral("Olgastraße 4"));
    EXPECT_EQ(f.Text2->text(), QStringLiteral("Ulm"));
    EXPECT_EQ(f.Text4->text(), QStringLiteral(" Ulm"));
    // An accepted pick also replaces the typed tax number with the one from the company data.
    EXPECT_EQ(f.Text20->text(), QStringLiteral("214/5678/0123"));

    f.Command2->click();
    EXPECT_EQ(f.Text10->text(), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
}

TEST_F(Ustfenster, VoranmeldungIstEineLeereKnopfleiste) {
    Form119 f;
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Umsatzsteuervoranmeldung"));
    EXPECT_FALSE(warten_aktiv());
    // Buttons with the same names count up fehlt_ in Form97. Here a click must neither call that
    // service, nor raise a message, nor close the window.
    for (QPushButton* k : {f.Befehl1, f.befehl6, f.befehl5, f.befehl7, f.befehl8}) k->click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(fehlt_, 0);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_EQ(f.befehl6->text(), QStringLiteral("Berechnen"));
}

TEST_F(Ustfenster, NochmalGeoeffnetKommtDasOffeneFensterNachVorn) {
    ASSERT_TRUE(fensterliste_zeigen(QStringLiteral("Form97"), nullptr));
    Form97* erstes = Form97::offen();
    ASSERT_NE(erstes, nullptr);
    // Serves as a marker: a window built anew or loaded again would lose it.
    erstes->Text10->setText(QStringLiteral("getippt"));
    ASSERT_TRUE(fensterliste_zeigen(QStringLiteral("Form97"), nullptr));
    int offen = 0;
    // The cast gives null for widgets of other classes, so each Form97 adds 1 and the rest add 0.
    for (QWidget* w : QApplication::topLevelWidgets()) offen += qobject_cast<Form97*>(w) != nullptr;
    EXPECT_EQ(offen, 1);
    EXPECT_EQ(Form97::offen(), erstes);
    EXPECT_TRUE(erstes->isVisible());
    EXPECT_EQ(erstes->Text10->text(), QStringLiteral("getippt"));
    // The window was opened through the list and has no owner in this test. Deleting it keeps it
    // from staying open for the tests that follow.
    delete erstes;
}
