// The options dialog of the DTA run, driven by its controls' names, and the main window's
// transfer items.
#include "zahlungstest.h"

#include "programs/ZELVO_NT/MDIForm1.h"
#include "foundation/einstellungsspeicher.h"
#include "foundation/mandantenkontext.h"
#include "foundation/zugriffscodes.h"
#include "payments/ueberweisungsdruck.h"
#include "payments/windows/Form92.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

using namespace zahlungen;

// The controls are found by the object names the dialog gives them, so renaming one breaks the
// lookup here. The first dialog is accepted with its defaults, the second with each group and two
// of the boxes changed. A second instance is needed because the first is already accepted.
TEST_F(ZahlungsTest, Form92VorgabenUndWahl) {
    Form92 f;
    auto* banken = f.findChild<QComboBox*>(QStringLiteral("Combo1"));
    ASSERT_NE(banken, nullptr);
    ASSERT_EQ(banken->count(), 2);
    EXPECT_EQ(banken->itemText(1), text_fest(QStringLiteral("Volksbank"), 27));
    // No bank is preselected, which is why OK without a choice hands back an empty
    // Auftraggeberbank below.
    EXPECT_EQ(banken->currentIndex(), -1);
    EXPECT_TRUE(f.findChild<QRadioButton*>(QStringLiteral("Option1(0)"))->isChecked());
    EXPECT_TRUE(f.findChild<QRadioButton*>(QStringLiteral("Option2(0)"))->isChecked());
    // The index in the control's name is the value that reaches Zahlungsart: Option3(6) gives 6,
    // and Option3(1), clicked in the second dialog, gives 1.
    EXPECT_TRUE(f.findChild<QRadioButton*>(QStringLiteral("Option3(6)"))->isChecked());
    EXPECT_EQ(f.findChild<QRadioButton*>(QStringLiteral("Option3(8)"))->text(), QStringLiteral("VL mit Sparzulage"));
    for (const char* c : {"Check1", "Check2", "Check3"})
        EXPECT_TRUE(f.findChild<QCheckBox*>(QString::fromLatin1(c))->isChecked());
    // OK without choosing anything: the defaults and no bank.
    f.findChild<QComboBox*>(QStringLiteral("Drive1"))->setCurrentText(QStringLiteral("/media/diskette"));
    // click() runs the slot at once, so result() and auswahl() can be read on the next line
    // without exec().
    f.findChild<QPushButton*>(QStringLiteral("Befehl1"))->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.auswahl().Auftraggeberbank, QString());
    EXPECT_EQ(f.auswahl().Laufwerk, QStringLiteral("/media/diskette"));
    EXPECT_EQ(f.auswahl().Zahlungsart, 6);
    EXPECT_EQ(f.auswahl().Kontrolliste, -1);

    Form92 g;
    g.findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentIndex(1);
    g.findChild<QRadioButton*>(QStringLiteral("Option1(1)"))->click();
    g.findChild<QRadioButton*>(QStringLiteral("Option2(1)"))->click();
    g.findChild<QRadioButton*>(QStringLiteral("Option3(1)"))->click();
    // Check2 stays checked on purpose: two fields at 0 and Absenderkopf at -1 show which box feeds
    // which field.
    g.findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(false);
    g.findChild<QCheckBox*>(QStringLiteral("Check3"))->setChecked(false);
    g.reject();  // no way out but OK
    // The click on Befehl1 after this proves that the dialog still takes an OK once reject() was
    // called.
    EXPECT_EQ(g.result(), QDialog::Rejected);
    g.findChild<QPushButton*>(QStringLiteral("Befehl1"))->click();
    const DtaAuswahlSatz& a = g.auswahl();
    EXPECT_EQ(a.Auftraggeberbank, text_fest(QStringLiteral("Volksbank"), 27));
    EXPECT_EQ(a.Lastschrift, 1);
    EXPECT_EQ(a.Bankdiskette, 1);
    EXPECT_EQ(a.Zahlungsart, 1);
    EXPECT_EQ(a.Begleitzettel_Kopie, 0);
    EXPECT_EQ(a.Absenderkopf, -1);
    EXPECT_EQ(a.Kontrolliste, 0);
}

TEST_F(ZahlungsTest, HauptfensterDrucktUndSichertMitRecht) {
    zugriffsrechte_vorbelegen();
    // A slip layout set up: the print asks for its target.
    Mandantenkontext.Mandantendatei = QStringLiteral("ZELVO1.INI");
    ini_schreiben(QStringLiteral("Mandant-FIRMA-Ueberweisungen"), QStringLiteral("FO_UW1_EMPF_LINKS"),
                  QStringLiteral("3"), mandantendatei_pfad());
    QStringList gewaehlt;
    // Starting from the current observer keeps its other callbacks; only the print choice is
    // replaced, by one that records the title.
    Druckbeobachter b = druckbeobachter();
    b.druckerauswahl_zeigen = [&](const QString& titel) { gewaehlt << titel; };
    druckbeobachter_setzen(b);
    {
        buchhaltungsprogramm::MDIForm1 f;
        f.ausloesen(QStringLiteral("überweisung_drucken2"));
        EXPECT_EQ(gewaehlt, QStringList{QStringLiteral("Ausdruck der Überweisungen ...")});
        f.ausloesen(QStringLiteral("überweisung_sichern"));
        EXPECT_EQ(dialoge_, 1);
        // Without the transfer right neither does anything.
        Zugriffsrechte.Benutzer[0].recht(22) = 0;
        // Right 22 was taken away while the window is open, so the counts that stay as they were
        // show that the right is looked up when the item is triggered, not when the window is
        // built.
        const qsizetype gedruckt = gewaehlt.size();
        f.ausloesen(QStringLiteral("überweisung_drucken2"));
        f.ausloesen(QStringLiteral("überweisung_sichern"));
        EXPECT_EQ(gewaehlt.size(), gedruckt);
        EXPECT_EQ(dialoge_, 1);
    }
    // Zugriffsrechte is global: without this the cleared right would carry over into later tests.
    zugriffsrechte_vorbelegen();
}

TEST_F(ZahlungsTest, AusdruckenAusDemMenueLiestListeUndLayout) {
    Mandantenkontext.Mandantendatei = QStringLiteral("ZELVO1.INI");
    ASSERT_TRUE(ueberweisung(QStringLiteral("Anton"), 10));
    ASSERT_TRUE(ueberweisungen_speichern());
    // The transfer is stored first and the list emptied afterwards; with Geladen reset as well,
    // Anton can reach the paper only by being read back from the file.
    ueberweisungen_loeschen();
    Ueberweisungsliste.Geladen = false;
    ini_schreiben(QStringLiteral("Mandant-FIRMA-Ueberweisungen"), QStringLiteral("FO_UW1_EMPF_LINKS"),
                  QStringLiteral("3"), mandantendatei_pfad());
    QStringList gewaehlt;
    Druckbeobachter b = druckbeobachter();
    b.druckerauswahl_zeigen = [&](const QString& titel) { gewaehlt << titel; };
    druckbeobachter_setzen(b);
    antwort(QStringLiteral("Überweisungen"), ANTWORT_NEIN);
    ueberweisungen_ausdrucken(nullptr);
    EXPECT_EQ(gewaehlt, QStringList{QStringLiteral("Ausdruck der Überweisungen ...")});
    const Druckoperation* empf = text_suchen(drucker_.operationen, text_fest(QStringLiteral("Anton"), 27));
    ASSERT_NE(empf, nullptr);
    // The layout value 3 written to the ini above must arrive as the position 3 * 567 = 1701.
    EXPECT_EQ(empf->x1, 3 * 567);
}
