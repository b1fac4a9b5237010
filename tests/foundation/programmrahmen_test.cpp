// The frame of every program: Qt's own dialogs and buttons speak German.
#include "testhilfe.h"

#include "foundation/windows/programmrahmen.h"

#include <QDialogButtonBox>
#include <QPushButton>

TEST(Programmrahmen, QtSprichtDeutsch) {
    ASSERT_TRUE(grundlage::qt_uebersetzung_laden());
    EXPECT_TRUE(grundlage::qt_uebersetzung_laden());  // a second call loads nothing twice
    QDialogButtonBox knoepfe(QDialogButtonBox::Cancel | QDialogButtonBox::Save | QDialogButtonBox::Yes |
                             QDialogButtonBox::No);
    EXPECT_EQ(knoepfe.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    EXPECT_EQ(knoepfe.button(QDialogButtonBox::Save)->text(), QStringLiteral("Speichern"));
    EXPECT_EQ(knoepfe.button(QDialogButtonBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Ja"));
}
