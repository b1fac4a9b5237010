// The code prompt Form15 and the change of codes.
#include "testhilfe.h"

#include "foundation/globale.h"
#include "foundation/hostmodul.h"
#include "foundation/windows/Form15.h"
#include "foundation/zugriffscodes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

class Codeabfrage : public OrdnerTest {
protected:
    void SetUp() override {
        OrdnerTest::SetUp();
        for (auto& b : Zugriffsrechte.Benutzer) b = ZugriffscodeSatz();
        Zugriffscode.clear();
    }
    void TearDown() override {
        hostmodul().fenster_zeigen = [](const QString&) {};
        Zugriffscode.clear();
        OrdnerTest::TearDown();
    }
    // Types into the open prompt once it is shown, then presses the key or the button.
    static void antworten(const QString& text, bool taste) {
        QTimer::singleShot(0, [text, taste] {
            auto* f = qobject_cast<grundlage::Form15*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            f->Text1->setText(text);
            if (taste) {
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(f->Text1, &enter);
            } else {
                f->befehl1->click();
            }
        });
    }
};

TEST_F(Codeabfrage, SteuerelementeUndEingabe) {
    Zugriffscode = QStringLiteral("vorher");
    grundlage::Form15 f;
    EXPECT_EQ(f.objectName(), QStringLiteral("Form15"));
    auto* text = f.findChild<QLineEdit*>(QStringLiteral("Text1"));
    auto* knopf = f.findChild<QPushButton*>(QStringLiteral("befehl1"));
    ASSERT_NE(text, nullptr);
    ASSERT_NE(knopf, nullptr);
    EXPECT_EQ(text->maxLength(), 50);  // as many characters as the rights dialog stores
    EXPECT_EQ(text->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(f.font().bold());
    f.show();
    EXPECT_TRUE(text->text().isEmpty());  // no row of "X" telling the code's length
    // Escape does not close the prompt.
    f.reject();
    EXPECT_TRUE(f.isVisible());
    text->setText(QString(60, QLatin1Char('z')));
    knopf->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(Zugriffscode, QString(50, QLatin1Char('z')));
    EXPECT_TRUE(text->text().isEmpty());
}

TEST_F(Codeabfrage, ZugriffscodeAendernOeffnetRechtedialogNurMitRecht9) {
    QStringList gezeigt;
    hostmodul().fenster_zeigen = [&gezeigt](const QString& name) { gezeigt << name; };
    ASSERT_TRUE(zugriffscode_setzen(0, QStringLiteral("chef")));
    ASSERT_TRUE(zugriffscode_setzen(1, QStringLiteral("kasse")));
    Zugriffsrechte.Benutzer[0].recht(9) = -1;
    Zugriffsrechte.Benutzer[1].recht(9) = 1;  // not exactly True
    Zugriffsrechte.Benutzer[2].recht(9) = 0;  // user 2: no code, no right 9

    antworten(QStringLiteral("kasse"), true);
    grundlage::zugriffscode_aendern();
    EXPECT_TRUE(gezeigt.isEmpty());
    EXPECT_EQ(ModalerDialog, 0);

    antworten(QString(), false);  // empty answer: user 2 has no code but no right 9 either
    grundlage::zugriffscode_aendern();
    EXPECT_TRUE(gezeigt.isEmpty());

    antworten(QStringLiteral("chef"), false);
    grundlage::zugriffscode_aendern();
    EXPECT_EQ(gezeigt, QStringList{QStringLiteral("Form65")});
    EXPECT_TRUE(Zugriffscode.isEmpty());  // the typed code is not kept
}
