// The frame of every program: Qt's own dialogs and buttons speak German, and Enter in a
// dialog presses only the button the user chose.
#include "testhilfe.h"

#include "foundation/windows/programmrahmen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <map>

TEST(Programmrahmen, QtSprichtDeutsch) {
    ASSERT_TRUE(grundlage::qt_uebersetzung_laden());
    EXPECT_TRUE(grundlage::qt_uebersetzung_laden());  // a second call loads nothing twice
    QDialogButtonBox knoepfe(QDialogButtonBox::Cancel | QDialogButtonBox::Save | QDialogButtonBox::Yes |
                             QDialogButtonBox::No);
    EXPECT_EQ(knoepfe.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    EXPECT_EQ(knoepfe.button(QDialogButtonBox::Save)->text(), QStringLiteral("Speichern"));
    EXPECT_EQ(knoepfe.button(QDialogButtonBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Ja"));
}

namespace {

// A dialog with boxes of every kind and two buttons, "D" first in the focus order, and a
// count of the presses of each button.
struct Enterdialog {
    QDialog dialog;
    QPushButton* datum = nullptr;
    QPushButton* ok = nullptr;
    std::map<QString, int> gedrueckt;

    Enterdialog() {
        auto* aufbau = new QVBoxLayout(&dialog);
        const auto feld = [&](QWidget* w, const char* name) {
            w->setObjectName(QLatin1String(name));
            aufbau->addWidget(w);
        };
        feld(new QLineEdit, "Text1");
        auto* liste = new QComboBox;
        liste->addItems({QStringLiteral("RECHNUNG"), QStringLiteral("ANGEBOT")});
        feld(liste, "Combo1");
        feld(new QCheckBox(QStringLiteral("Fax:")), "Check1");
        feld(new QSpinBox, "Zahl1");
        feld(new QPlainTextEdit, "Text9");
        datum = new QPushButton(QStringLiteral("D"));
        ok = new QPushButton(QStringLiteral("OK"));
        for (QPushButton* k : {datum, ok}) {
            aufbau->addWidget(k);
            QObject::connect(k, &QPushButton::clicked, &dialog, [this, k] { ++gedrueckt[k->text()]; });
        }
    }
    void zeigen() {
        dialog.show();
        dialog.activateWindow();
        QApplication::processEvents();
    }
    void enter(const char* name) {
        QWidget* w = dialog.findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(w, nullptr) << name;
        w->setFocus();
        QKeyEvent druck(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(w, &druck);
        QKeyEvent los(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(w, &los);
    }
};

constexpr const char* ENTERFELDER[] = {"Text1", "Combo1", "Check1", "Zahl1", "Text9"};

}  // namespace

// Enter in a box of a dialog presses no button by itself: not the first button of the
// dialog when it is shown, nor a button that had the focus once.
TEST(Programmrahmen, EnterInEinemFeldDruecktKeinenKnopf) {
    Enterdialog d;
    d.zeigen();
    for (const char* feld : ENTERFELDER) {
        d.enter(feld);
        EXPECT_TRUE(d.gedrueckt.empty()) << feld;
    }
    EXPECT_FALSE(d.datum->isDefault());
    d.datum->setFocus();
    for (const char* feld : ENTERFELDER) d.enter(feld);
    EXPECT_TRUE(d.gedrueckt.empty());
    EXPECT_TRUE(d.dialog.isVisible());
}

// Enter on a button that has the focus presses that one; a default the dialog names is
// pressed from any box.
TEST(Programmrahmen, EnterDruecktDenKnopfMitDemFokusOderDenGenanntenVorgabeknopf) {
    {
        Enterdialog d;
        d.zeigen();
        d.enter("Text1");
        d.datum->setFocus();
        QKeyEvent druck(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(d.datum, &druck);
        EXPECT_EQ(d.gedrueckt, (std::map<QString, int>{{QStringLiteral("D"), 1}}));
    }
    Enterdialog d;
    d.ok->setDefault(true);
    d.zeigen();
    for (const char* feld : {"Text1", "Combo1", "Check1", "Zahl1"}) d.enter(feld);
    EXPECT_EQ(d.gedrueckt, (std::map<QString, int>{{QStringLiteral("OK"), 4}}));
    // The buttons of a standard button box (a message box's) stay as Qt makes them.
    QDialog frage;
    auto* aufbau = new QVBoxLayout(&frage);
    aufbau->addWidget(new QLineEdit);
    auto* kasten = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No);
    aufbau->addWidget(kasten);
    frage.show();
    QApplication::processEvents();
    EXPECT_TRUE(kasten->button(QDialogButtonBox::Yes)->autoDefault());
    EXPECT_TRUE(kasten->button(QDialogButtonBox::No)->autoDefault());
}
