// The options dialog of the DTA run, driven by its controls' names.
#include "zahlungstest.h"

#include "payments/windows/form92.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

TEST_F(ZahlungsTest, Form92VorgabenUndWahl) {
    Form92 f;
    auto* banken = f.findChild<QComboBox*>(QStringLiteral("Combo1"));
    ASSERT_NE(banken, nullptr);
    ASSERT_EQ(banken->count(), 2);
    EXPECT_EQ(banken->itemText(1), text_fest(QStringLiteral("Volksbank"), 27));
    EXPECT_EQ(banken->currentIndex(), -1);
    EXPECT_TRUE(f.findChild<QRadioButton*>(QStringLiteral("Option1(0)"))->isChecked());
    EXPECT_TRUE(f.findChild<QRadioButton*>(QStringLiteral("Option2(0)"))->isChecked());
    EXPECT_TRUE(f.findChild<QRadioButton*>(QStringLiteral("Option3(6)"))->isChecked());
    EXPECT_EQ(f.findChild<QRadioButton*>(QStringLiteral("Option3(8)"))->text(), QStringLiteral("VL mit Sparzulage"));
    for (const char* c : {"Check1", "Check2", "Check3"})
        EXPECT_TRUE(f.findChild<QCheckBox*>(QString::fromLatin1(c))->isChecked());
    // OK without choosing anything: the defaults and no bank.
    f.findChild<QComboBox*>(QStringLiteral("Drive1"))->setCurrentText(QStringLiteral("/media/diskette"));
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
    g.findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(false);
    g.findChild<QCheckBox*>(QStringLiteral("Check3"))->setChecked(false);
    g.reject();  // no way out but OK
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
